#pragma once
// The printing form of VENTRA ZDV: the plate catalogues' document with this range's choices,
// the side views of its two ends, the weights and lengths of its drawing numbers, the heaters
// of its supply lines and the fire-bypass page after the technical part.
//
//   ventrazdv::TFrm_Impressions f(dm, form.documentInputs(), form.zdvChoices());
//   f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf); f.AllBox1.setFileName(path);
//   f.PrintOffreVTDVPDF(choix, nochoix, PEB, LOT6, GRAPHLOT6);

#include "ZdvRules.h"

#include <PlateImpressions.h>

namespace ventrazdv {

class TFrm_Impressions : public kv::PlateCatalogueImpressions {
public:
    TFrm_Impressions(kv::TDM1& dm, kv::CatalogueDocInputs in, const ZdvChoices& choices);

    // The whole document; LOT6 and GRAPHLOT6 change nothing in it.
    bool PrintOffreVTDVPDF(const QString& choix, int nochoix, bool PEB, bool LOT6, bool GRAPHLOT6);

    void PrintSchemaVTDVPDF(int start) { PrintUnitSchemaPDF(start); }
    void PrintSchemaLateralVTDVPDF(int start) { PrintSchemaLateralVTKMPDF(start); }
    void PrintPrefiltreVTDVPDF(int start) { PrintPrefiltreVTKMPDF(start); }
    void PrintfiltreVTDVPDF(int start) { PrintfiltreVTKMPDF(start); }
    // The fire-bypass description with the section's airflows, then its drawing for the
    // hand with the four dimensions and the air-stream names.
    void PrintFireBypassDetailPDF(int start);
    void PrintSchemaFireBypassPDF(int start);

    kv::PlateDocChoices plateChoices() const override;
    int NbreKW() const override;
    QString TensionKW() const override;
    SchemaNumbers schemaNumbers() const override;
    QString bodyLengthText(double mm) const override;

    const ZdvChoices zdv;

protected:
    void PrintSideViewsPDF(int start) override { PrintSchemaLateralVTDVPDF(start); }
    void PrintOwnPages(const QString& choix, int nochoix) override;
    // The fire-bypass page, two when its drawing follows a long description on a page of its own.
    int ownPageCount() override { return zdv.fireBypass ? (fireBypassSchemaOnNextPage() ? 2 : 1) : 0; }
    bool fireBypassSchemaOnNextPage();
    kv::SideViewLayers documentSideView(const QString& gd) const override;
    double sideViewDivisor() const override { return 4.5; }
    kv::doc::HeaterCount heaters() const override;

private:
    QString m_circularDiameter; // DIA of the size's "ERtl" component, "NA" without one
};

} // namespace ventrazdv
