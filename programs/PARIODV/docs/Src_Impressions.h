#pragma once
// The printing form of PARIO DV: the plate-exchanger units' printing form (framework/plateunit
// PlateUnitImpressions.h) with PARIO DV's values: its description, control-box and exchanger
// keys by model, the casing block, the supply and production lines of AlimKW, the outdoor
// units' damper and extension blocks, the IRS detail, the certificate rows by article code
// and its coil-section drawing numbers.
//
// Use (the quotation host, ParioDocuments.h):
//   TFrm_Impressions f(dm, StateOf(dm), choices);
//   f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf); f.AllBox1.setFileName(path);
//   if (f.PrintOffreHRkPDF(title, kind, peb, ns, lot6, graph) && csv) f.ExportOffreCSV(pathWithoutSuffix);

#include <ParioState.h>
#include <PlateUnitImpressions.h>
#include <Src_Main.h>

namespace kv { class TDM1; }

namespace pario {

// The configuration form's choices the documents read (its controls while it is open).
using DocChoices = kv::PlateUnitDocChoices;
// The choices the configuration form kept when it last closed (no casing: it is not kept).
DocChoices DocChoicesOf(const ParioState& st);
// The choices as the open configuration form shows them.
DocChoices DocChoicesOf(const TFrm_Main& form);

class TFrm_Impressions : public kv::PlateUnitImpressions {
public:
    TFrm_Impressions(kv::TDM1& dm, ParioState& st, DocChoices choices);

    // The whole document; true when it was written (PDF renamed into place) or sent.
    bool PrintOffreHRkPDF(const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6, bool GRAPHLOT6)
    {
        return PrintOffre(choix, nochoix, PEB, NS, LOT6, GRAPHLOT6);
    }
    // The estimate of the pages (the blocks' heights in pages of 570 units and the separate
    // pages); the printed total is the counting pass's real count.
    int GetNbrePage(int nochoix, bool PEB, bool NS, bool LOT6) override;

    // --- PARIO DV's blocks ---
    void PrintfiltreHRkPDF(int start);
    void PrintERSRHRkPDF(int start);
    void PrintAUVKHRkPDF(int start);
    void PrintVEXBAHRkPDF(int start);
    void PrintVentiloPDF(int start);
    void PrintAlimentationPDF(int start);
    void PrintProductionPDF(int start) override;
    void PrintCasingPDF(int start, int nochoix);
    void PrintSectionBAPDF(const QString& choix, int nochoix) override;

    // --- PARIO DV's values ---
    QString UnitDescriptionKey() const override;  // "Quelto" and the model's key
    QString ControlBoxKey() const override;       // "CBHRkECO" / "CBHRk"
    QString ExchangerKey() const override;        // "HR_PPE" / "HR"
    bool CasingPrinted() const;                   // casing ticked on a T model
    int NbreKW() const;                           // electric heaters chosen, 0..2

protected:
    QString rangeKey() const override { return QStringLiteral("txt0544"); }
    QString heaterDescriptionKey(const kv::MySING& heater) const override { return heater.sing + QStringLiteral("Ext"); }
    void layoutTechnicalPages(const QString& choix, int nochoix) override;
    bool irsBlock() const override { return true; }
    bool csvWithCoil() const override { return choices.coil; }
    QVariantMap pebRow() override;
    kv::eco::CertifLOT6Row lot6Row() override;
    void adjustCertificateData(kv::eco::CertificateData& d) override;
    kv::eco::EcodesignConfig ecodesignConfig() override;
    QString ecodesignGraphFile() override;
    kv::doc::CoilSectionValues coilValues() override;
};

} // namespace pario
