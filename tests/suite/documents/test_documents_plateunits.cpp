// The documents of the plate-exchanger programs (VENTRA HS GT, PARIO DV, TESSEL UNIT DV),
// written on the assembled run tree from configurations that together print every block
// (pre- and post-heaters, the external coil section, casing, options on the unit and
// delivered apart, the certificates and Ecodesign sheets), read back and checked.
#include "ConfigurationRoad.h"

#include <HsgtProgram.h>
#include <Src_HRzBA_batteries.h>
#include <ParioDvProfile.h>
#include <ParioProgram.h>
#include <TesselProfile.h>
#include <TesselProgram.h>
#include <VentraHsGtProfile.h>

#include <gtest/gtest.h>

using namespace kvdocs;

namespace {
// The forms the configuration forms show on the way: the fan and heater forms that the
// quotation confirms (closed), the coil form (calculated with the figures it proposes, then
// closed).
QVector<ModalAnswer> plateUnitForms() {
    static const QStringList confirmed{"Frm_Detail_ZEK",  "Frm_Detail_ZEKEBM", "Frm_detail_KWin",
                                       "Frm_detail_KWout", "Frm_detail_filtre", "Frm_detail_HR"};
    return {{QStringLiteral("a fan or heater form on the way"), [](QWidget* x) { return confirmed.contains(x->objectName()); },
             [](QWidget* x) { x->close(); }},
            {QStringLiteral("the coil form"), [](QWidget* x) { return dynamic_cast<kv::TFrm_HRzBA_batteries*>(x) != nullptr; },
             [](QWidget* x) {
                 dynamic_cast<kv::TFrm_HRzBA_batteries*>(x)->CalculerBatterie();
                 x->close();
             }}};
}

// The start form's duty: supply airflow, temperature and humidity, extract the same.
QVector<QPair<QString, QString>> duty(const QString& airflow) {
    return {{"Edit1", airflow}, {"Edit2", "-10"}, {"Edit3", "90"}, {"Edit4", airflow}, {"Edit5", "22"}, {"Edit6", "50"}};
}

// The plate units' road: the duty, the size (or picture) clicked, the plan button and the
// section forms.
ConfigurationRoad plateUnitRoad(const QString& airflow, const QString& sizeControl) {
    ConfigurationRoad r = sizeButtonRoad(duty(airflow), sizeControl);
    r.planButton = QStringLiteral("BitBtnWithColor4");
    r.more = plateUnitForms();
    return r;
}
} // namespace

TEST(Documents, VENTRAHSGT) {
    const ConfigurationRoad road = plateUnitRoad(QStringLiteral("1000"), QStringLiteral("SpeedButton1000"));
    expectClean(configurationDocuments(
        QStringLiteral("VENTRAHSGT"),
        [] {
            kv::ProgramProfile p = kv::ventraHsGtProfile();
            hsgt::installProgramSeams(p);
            return p;
        },
        {{"pre-heater, external coil section", "1000 GT L",
          {{"wwRadioGroup1", 1}, {"wwCheckBox1", 1}, {"BitBtnWithColor5"}}},
         {"right hand, no pre-heater", "1000 GT L", {{"wwRadioGroupRL", 0}, {"wwRadioGroup1", 0}}}},
        road));
}

TEST(Documents, PARIODV) {
    // The T sizes (heaters and casing) and the sizes without GT (fan control) are the
    // machine presets' to show.
    const QString customize = QStringLiteral("Kalvor Group\\PARIO DV Serie\\Customize");
    const QVector<UnitConfiguration::MachineValue> sizes{{customize, "SpeedButton300UPECO.Visible", "True"},
                                                         {customize, "SpeedButton450ECOHP.Visible", "True"}};
    const auto profile = [] {
        kv::ProgramProfile p = kv::parioDvProfile();
        pario::installProgramSeams(p);
        return p;
    };
    auto road = [](const char* airflow, const char* button) {
        return plateUnitRoad(QString::fromLatin1(airflow), QString::fromLatin1(button));
    };
    ProgramReport report = configurationDocuments(
        QStringLiteral("PARIODV"), profile,
        {{"pre- and post-heater, casing, external coil section", "300T R",
          {{"wwRadioGroup1", 1}, {"wwRadioGroup8", 1}, {"wwCheckBoxHabillage", 1}, {"wwCheckBox1", 1},
           {"BitBtnWithColor5"}},
          sizes}},
        road("300", "SpeedButton300UPECO"));
    for (const ProgramReport& more :
         {configurationDocuments(QStringLiteral("PARIODV"), profile,
                                 {{"outdoor", "450 GT R", {{"wwRadioGroupVEX", 1}}}},
                                 road("450", "SpeedButton450")),
          configurationDocuments(QStringLiteral("PARIODV"), profile,
                                 {{"constant torque", "450 R", {{"wwRadioGroupKitCA", 1}}, sizes}},
                                 road("450", "SpeedButton450ECOHP")),
          // The 800 GT's fans are 400 V fans: their supply line prints their voltage.
          configurationDocuments(QStringLiteral("PARIODV"), profile,
                                 {{"400 V fans", "800 GT R", {}, {}, {QStringLiteral("A (400 V)")}}},
                                 road("800", "SpeedButton800"))}) {
        report += more;
    }
    expectClean(report);
}

TEST(Documents, TESSELUNITDV) {
    const ConfigurationRoad road = plateUnitRoad(QStringLiteral("800"), QStringLiteral("Image1"));
    expectClean(configurationDocuments(
        QStringLiteral("TESSELUNITDV"),
        [] {
            kv::ProgramProfile p = kv::tesselUnitDvProfile();
            tessel::installProgramSeams(p);
            return p;
        },
        {{"CO2 kit, second colour", "1000", {{"wwRadioGroupKitCO2", 1}, {"wwRadioGroupColor", 1}}},
         {"the fourth version", "1000", {{"wwRadioGroupVARD", 3}}},
         {"the last version", "1000", {{"wwRadioGroupVARD", 5}}}},
        road));
}

int main(int argc, char** argv) { return kvsuite::suiteMain(argc, argv); }
