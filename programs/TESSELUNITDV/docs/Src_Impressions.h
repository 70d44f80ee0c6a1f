#pragma once
// The printing form of TESSEL UNIT DV: the plate-exchanger units' printing form (framework/
// plateunit PlateUnitImpressions.h) with TESSEL UNIT DV's values: title "txt0712" and the
// model line, the description "Brevant", the supply and production lines of the HR row or
// the post-heater, the fan block without its sound part, the measured sound, the control box
// "CBHRyZEK5", the heaters "KWin"/"KWout", the exchanger "HR", the filters "HRy_GF", the
// dampers whenever a damper has a code, the coil section under the "HRyBA" values and the
// certificates by the version's name.
//
// Use (the quotation host, TesselQuotation.h):
//   TFrm_Impressions f(dm, PlateUnitStateOf(dm), choices);
//   kv::ApplyDocumentJob(f.AllBox1, job);
//   if (f.PrintOffreHRyPDF(title, kind, peb, ns, lot6, graph) && csv) f.ExportOffreCSV(pathWithoutSuffix);

#include <PlateUnitImpressions.h>

#include <QString>
#include <optional>

namespace kv { class TDM1; }

namespace tessel {

class TFrm_Main;

using DocChoices = kv::PlateUnitDocChoices;
// The choices as the open configuration form shows them.
DocChoices DocChoicesOf(const TFrm_Main& form);
// Without the form: the version of the model code, no heater, no coil section.
DocChoices DocChoicesOf(const kv::TDM1& dm);

// The version's certificate name ("TESSEL UNIT DV VARD 1000 VDI"); empty outside 0 … 5.
QString VariantName(int version);

// The measured sound level at airflow q (m³/h) of the points (airflow, dBA) in table order:
// the leading complete points, fitted by the spline into 50 points and read off; none with
// fewer than two points or with q outside the measured range.
std::optional<double> MeasuredSoundLevel(const QVector<QPair<QString, QString>>& points, double q);
// The measured points (airflow, dBA) of a model: the first BruitMesure row of the program and
// the model (exact match on both); none without a row or when the table cannot be read.
QVector<QPair<QString, QString>> MeasuredSoundPoints(kv::TDM1& dm, const QString& modele);
// The casing's A-weighted sound power level (dB(A)) at airflow q (m³/h): the measured sound
// pressure level (at 3 m in free field, the unit ducted on all its connections) plus the
// spreading over the sphere of that radius; none where MeasuredSoundLevel gives none.
std::optional<double> CasingSoundPower(kv::TDM1& dm, const QString& modele, double q);

class TFrm_Impressions : public kv::PlateUnitImpressions {
public:
    TFrm_Impressions(kv::TDM1& dm, kv::PlateUnitState& st, DocChoices choices);

    bool PrintOffreHRyPDF(const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6, bool GRAPHLOT6)
    {
        return PrintOffre(choix, nochoix, PEB, NS, LOT6, GRAPHLOT6);
    }
    // The estimate of the pages in pages of 560 units and the separate pages; the printed
    // total is the counting pass's real count.
    int GetNbrePage(int nochoix, bool PEB, bool NS, bool LOT6) override;

    // --- TESSEL UNIT DV's blocks ---
    void PrintAlimentationPDF(int start);
    void PrintProductionPDF(int start) override;
    void PrintVentiloPDF(int start);
    void PrintBruitMesureHRyPDF(int start);
    void PrintfiltreHRyPDF(int start);
    void PrintERSRHRyPDF(int start);
    void PrintAUVKHRyPDF(int start);
    void PrintSectionBAPDF(const QString& choix, int nochoix) override;
    // The coil section's condensate kit and mixing boxes: nothing.
    void PrintHRyBATKPDF(int /*start*/) {}
    void PrintHRyBAMSPDF(int /*start*/) {}

    // The internal specific fan power of the Ecodesign pass, whole number; "-" when it cannot
    // be computed.
    QString Get_SFPint_auPtFct(const QString& DebitExt, const QString& DebitInt);

    QString UnitDescriptionKey() const override { return QStringLiteral("Brevant"); }
    QString ControlBoxKey() const override { return QStringLiteral("CBHRyZEK5"); }
    QString ExchangerKey() const override { return QStringLiteral("HR"); }

protected:
    QString rangeKey() const override { return QStringLiteral("txt0712"); }
    QString heaterDescriptionKey(const kv::MySING& heater) const override { return heater.sing; }
    void adjustHeader(kv::doc::HeaderValues& h) override;
    void layoutTechnicalPages(const QString& choix, int nochoix) override;
    QVariantMap pebRow() override;
    double pebDateBottom() const override { return 95; }
    kv::eco::CertifLOT6Row lot6Row() override;
    kv::eco::EcodesignConfig ecodesignConfig() override;
    QString ecodesignGraphFile() override;
    void adjustSoundDetail(kv::doc::SoundDetailValues& v) override;
    kv::doc::CoilSectionValues coilValues() override;

private:
    kv::doc::SupplyRecord supplyRecord(bool positionHr);
    kv::doc::HeaterCount postHeater() const;
    kv::doc::SupplyRecord m_hrSupply; // the HR row as the supply block left it
};

} // namespace tessel
