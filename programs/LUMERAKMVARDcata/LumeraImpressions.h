#pragma once
// The printing form of LUMERA KM VARD: the catalogue unit documents (quotation, technical
// sheet, order form with price part, plan, external coil section and certificate) with the
// range's keys, and its own unit pages (rotary exchanger, wheel-speed antifreeze).
//
//   TFrm_Impressions f(dm, documentChoices(form));
//   f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf); f.AllBox1.setFileName(path);
//   f.PrintOffreVTHSPDF(choix, nochoix, PEB, LOT6, GRAPHLOT6);

#include <CatalogueUnitImpressions.h>

namespace lumera {

using DocChoices = kv::CatalogueUnitDocInputs;

// The range's description keys and heater rules.
kv::CatalogueUnitDocKeys lumeraDocKeys();

class TFrm_Impressions : public kv::CatalogueUnitImpressions {
public:
    TFrm_Impressions(kv::TDM1& dm, DocChoices choices);

    void PrintHRROT2PDF(int start);
    void PrintAntigelStandardPDF(int start);

protected:
    void unitSection(const QString& choix, int nochoix) override;
};

} // namespace lumera
