#pragma once
// The printing form of VENTRA DV VARD: the plate catalogues' document with this range's
// choices, the unit drawing with its top-connection strip and the top view on the first page,
// the silencer block after the fan, the heaters of its supply lines, the bypass figures under
// the antifreeze description, the circular connections of its ER/SR records and the external
// coil section's numbers (ends + 10 / + 20 of the section base, sleeves + 811 / + 812).
//
//   ventradvvard::TFrm_Impressions f(dm, form.documentInputs(), form.dvDocumentInputs());
//   f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf); f.AllBox1.setFileName(path);
//   f.PrintOffreVTDVtPDF(choix, nochoix, PEB, LOT6, GRAPHLOT6);

#include "DvVardRules.h"

#include <PlateImpressions.h>

#include <QSize>
#include <array>
#include <optional>

namespace ventradvvard {

// What the configuration form publishes for the documents besides the shared inputs: the
// range's choices and the files its unit picture and the nine strip pictures show (empty:
// none). Their sizes are the state's (the size's drawing area).
struct DvVardDocInputs {
    DvVardChoices choices;
    QString unitFile;
    std::array<QString, 9> stripFiles; // Image1g, 2g, 3g, 4g, 5, 4d, 3d, 2d, 1d
};

// The unit drawing block's geometry in layout units, from the widths of the nine strip
// pictures and the strip's and unit's heights in pixels (2,55 pixels a unit): the ten column
// edges (cumulative widths) and the top, middle and bottom rows below the block's top.
struct SchemaGeometry {
    std::array<int, 10> x{};
    int top = 0, middle = 0, bottom = 0;
};
SchemaGeometry schemaGeometry(const std::array<int, 9>& widths, int stripHeight, int unitHeight);
// The top view's size in layout units for a frame drawing of `pixels` (3,5 pixels a unit).
QSize topViewSize(QSize pixels);

// Electric heaters of the choices (0 .. 2) and the voltage of the supply they take.
int heaterCount(const DvVardChoices& c);
QString heaterVoltage(const DvVardChoices& c);

class TFrm_Impressions : public kv::PlateCatalogueImpressions {
public:
    TFrm_Impressions(kv::TDM1& dm, kv::CatalogueDocInputs in, DvVardDocInputs dv);

    // Both air paths recomputed (extract, then supply), then the whole document; LOT6 and
    // GRAPHLOT6 change nothing in it.
    bool PrintOffreVTDVtPDF(const QString& choix, int nochoix, bool PEB, bool LOT6, bool GRAPHLOT6);

    // The unit drawing under its strip, the connection and unit weights, the unit and strip
    // heights (169 units).
    void PrintSchemaVTDVtPDF(int start);
    // The top view with the dimensions A to I and the four air-stream names (159 units).
    void PrintSchemaTopVTDVtPDF(int start);
    // The silencer: description, attenuation by octave band, velocity and pressure drop;
    // nothing without a pressure drop.
    void PrintGDPDF(int start) override;
    // The post-heater control description; no document places it.
    void PrintRKWPDF(int start, int nochoix);
    void PrintPrefiltreVTDVtPDF(int start) { PrintPrefiltreVTKMPDF(start); }
    void PrintfiltreVTDVtPDF(int start) { PrintfiltreVTKMPDF(start); }

    // The working-point Ecodesign sheet and SFPint of the shared pages (no document prints
    // them; the figures the empty exchanger routines cannot give are none).
    void PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(int start, bool GRAPHLOT6) {
        CatalogueImpressions::PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(start, GRAPHLOT6);
    }
    QString Get_SFPint_auPtFct(const QString& DebitExt, const QString& DebitInt) {
        return CatalogueImpressions::Get_SFPint_auPtFct(DebitExt, DebitInt);
    }

    // The mixed supply temperature behind the modulating bypass when an exchanger result
    // gives one (never with this range's empty exchanger hooks).
    std::optional<float> bypassTemperature();

    kv::PlateDocChoices plateChoices() const override;
    int NbreKW() const override { return heaterCount(dv.choices); }
    QString TensionKW() const override { return heaterVoltage(dv.choices); }

    const DvVardDocInputs dv;

protected:
    void PrintUnitSchemaPDF(int start) override { PrintSchemaVTDVtPDF(start); }
    void PrintSideViewsPDF(int start) override { PrintSchemaTopVTDVtPDF(start); }
    QStringList antifreezeNoteLines(int method) override;
    kv::doc::HeaterCount heaters() const override;
    SectionNumbers sectionNumbers(bool filter) const override;
    QString sectionSleevePicture() const override { return QStringLiteral("mspx.wmf"); }
    const kv::MySING& ecodesignFilter(bool supply) override;
    QString ecodesignRotorType() const override { return {}; }

private:
    const kv::MySING& rec(const char* code) const;
};

} // namespace ventradvvard
