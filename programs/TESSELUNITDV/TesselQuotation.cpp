#include "TesselQuotation.h"

#include <Src_DM1.h>

namespace tessel {

QString ProductText(const QString& modele) { return QStringLiteral("TESSEL UNIT DV ") + modele; }

bool PrintTesselDocument(kv::TDM1& dm, kv::PlateUnitState& st, const DocChoices& choices,
                         const kv::quotation::DocumentJob& job, QString& error)
{
    TFrm_Impressions f(dm, st, choices);
    kv::ApplyDocumentJob(f.AllBox1, job);
    f.onFailure = [&error](const QString& text) { error = text; };
    return f.PrintOffreHRyPDF(job.choix, job.nochoix, job.PEB, job.NS, job.LOT6, job.GRAPHLOT6);
}

bool ExportTesselCsv(kv::TDM1& dm, kv::PlateUnitState& st, const DocChoices& choices, const QString& fileNamePath,
                     QString& error)
{
    TFrm_Impressions f(dm, st, choices);
    f.onFailure = [&error](const QString& text) { error = text; };
    return f.ExportOffreCSV(fileNamePath);
}

QStringList TesselQuotationHost::delaiMinCells() const
{
    QStringList cells;
    for (const kv::PriceLine& l : m_st.detailGrid.lines)
        cells << l.delai;
    return cells;
}

// The CRM archive's model: the version's name.
QString TesselQuotationHost::productText() const
{
    const QString name = VariantName(choices().version);
    return name.isEmpty() ? ProductText(m_dm.S.ModeleHR) : name;
}

bool TesselQuotationHost::printDocument(const kv::quotation::DocumentJob& job, QString& error)
{
    return PrintTesselDocument(m_dm, m_st, choices(), job, error);
}

bool TesselQuotationHost::exportCsv(const QString& fileNamePath, QString& error)
{
    return ExportTesselCsv(m_dm, m_st, choices(), fileNamePath, error);
}

kv::quotation::QuotationProfile TesselQuotationHost::quotationProfile() const
{
    kv::quotation::QuotationProfile p;
    p.captionSuffix = QString(); // the range name alone
    p.archiveBoxVisible = false;
    p.soundDetailBox = false;
    // No Customize values: the Ecodesign box unticked and the pages without their graph.
    p.missingPresetsReadFalse = true;
    return p;
}

} // namespace tessel
