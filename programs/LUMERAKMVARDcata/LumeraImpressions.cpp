#include "LumeraImpressions.h"

#include <PdfKit.h>

namespace lumera {

kv::CatalogueUnitDocKeys lumeraDocKeys() {
    kv::CatalogueUnitDocKeys k;
    k.product = QStringLiteral("LUMERAKMVARD");
    k.controlBox = k.controlBoxEstimate = QStringLiteral("CB_LUMERA");
    k.kwIn = QStringLiteral("KWin_LUMERA");
    k.kwOut = QStringLiteral("KWout_LUMERA");
    k.exchanger = QStringLiteral("HR_ROT");
    k.hotWater = QStringLiteral("NV_LUMERA");
    k.filter = QStringLiteral("GF_LUMERA");
    k.electricPostHeating = 2;
    k.hotWaterPostHeating = {1};
    // The second supply at x 250 and no note of the extra supplies.
    k.production = {250, false, false};
    return k;
}

TFrm_Impressions::TFrm_Impressions(kv::TDM1& dm, DocChoices c)
    : kv::CatalogueUnitImpressions(dm, std::move(c), lumeraDocKeys()) {}

void TFrm_Impressions::unitSection(const QString& choix, int nochoix) {
    NoPage = 1;
    Ligne = 10;
    PrintEntetePDF(choix, 10);
    PrintDescriptionPDF(Ligne);
    kit().setFont(kv::PdfFont{});
    PrintAlimentationPDF(Ligne);
    const QString fanKey = choices.fan == 0 ? QStringLiteral("ZEK_composite") : QStringLiteral("ZEK_alu");
    if (m_doc.DescriptionExists(fanKey)) breakForDescription(choix, nochoix, fanKey);
    PrintVentiloPDF(Ligne);
    if (m_doc.DescriptionExists(keys.controlBox)) breakForDescription(choix, nochoix, keys.controlBox);
    PrintCB4PDF(Ligne, nochoix);
    breakForDescription(choix, nochoix, keys.exchanger);
    PrintHRROT2PDF(Ligne);
    if (choices.frost != 0) {
        breakForDescription(choix, nochoix, QStringLiteral("ANTIFREEZEKMStandard"));
        PrintAntigelStandardPDF(Ligne);
    } else {
        breakForDescription(choix, nochoix, keys.antifreeze[0]);
        PrintAntigelDisclaimerPDF(Ligne);
    }
    if (choices.climate == 1) {
        breakForDescription(choix, nochoix, QStringLiteral("COLDCLIMATE"));
        PrintColdClimatePDF(Ligne, choices.climate);
    }
    if (choices.postHeating == keys.electricPostHeating) {
        breakForDescription(choix, nochoix, keys.kwOut);
        PrintKWPDF(QStringLiteral("KWout"), Ligne);
    }
    if (keys.hotWaterPostHeating.contains(choices.postHeating)) {
        breakForDescription(choix, nochoix, keys.hotWater);
        PrintBatteriePDF(Ligne);
    }
    breakForDescription(choix, nochoix, keys.filter);
    PrintfiltreVTHSPDF(Ligne);
    companyLine();
    if (nochoix == kFicheTechnique) bottomLines();
}

void TFrm_Impressions::PrintHRROT2PDF(int start) {
    titled(T(QStringLiteral("txt0698")) + QStringLiteral(" - KM"), keys.exchanger, start);
}

void TFrm_Impressions::PrintAntigelStandardPDF(int start) {
    titled(T(QStringLiteral("txt0794")), QStringLiteral("ANTIFREEZEKMStandard"), start);
}

} // namespace lumera
