#include "VentraKmImpressions.h"

#include <DmRecords.h>
#include <KvNumber.h>
#include <Src_DM1.h>

namespace ventrakm {

bool TFrm_Impressions::PrintOffreVTKMPDF(const QString& choix, int nochoix, bool PEB, bool /*LOT6*/,
                                          bool /*GRAPHLOT6*/) {
    return runJob(choix, nochoix, [&] { layout(choix, nochoix, PEB); });
}

void TFrm_Impressions::layout(const QString& choix, int nochoix, bool PEB) {
    NoPage = 0;
    Ligne = PosY = 10;
    const bool technical = nochoix == kOffre || nochoix == kFicheTechnique;
    if (technical) PrintRotaryTechnicalPart(choix, nochoix);
    if (technical || nochoix == kBonCommande) PrintPricePart(choix, nochoix);
    if (inputs.choices.coilSection) PrintCoilSectionPart(choix, nochoix);
    if (inputs.filterSection) PrintFilterSectionPart(choix, nochoix);
    if (PEB) PrintPebPart();
}

// ---------------------------------------------------------------------------------------
// Page estimate

int TFrm_Impressions::GetNbrePage(int nochoix, bool PEB, bool LOT6) {
    int result = TechnicalPartPages(nochoix) + PricePartPages(nochoix);
    if (!m_cat.S.Mybatterie[kv::iBatterieExterne1].NVapplication.isEmpty()) result += 1; // BatterieNV2
    if (inputs.filterSection) result += 1;
    if (PEB) result += 1;
    if (LOT6) {
        result += 1;
        try {
            const auto cells = kv::GridCells(m_cat.S.StringGridDetail, 14);
            const auto rows = m_dm.KalvorGroupSession.select(
                m_dm.profile().databaseName, QStringLiteral("SELECT TYPOLOGIE FROM CertifLOT6 WHERE CODEID=:c"),
                {{QStringLiteral("c"), kv::doc::Cell(cells, 0, 0)}});
            if (!rows.rows.empty() && rows.rows[0][0].toString() == QLatin1String("txt0745")) result += 1;
        } catch (const std::exception&) {
        }
    }
    return result;
}

} // namespace ventrakm
