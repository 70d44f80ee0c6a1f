// The documents of the plate-exchanger programs (VENTRA HS GT, PARIO DV, TESSEL UNIT DV),
// written on the assembled run tree from configurations that together print every block
// (pre- and post-heaters, the external coil section, casing, options on the unit and
// delivered apart, the certificates and Ecodesign sheets), read back and checked.
#include "ConfigurationRoad.h"

#include <HsgtProgram.h>
#include <ParioDvProfile.h>
#include <ParioProgram.h>
#include <TesselProfile.h>
#include <TesselProgram.h>
#include <VentraHsGtProfile.h>

#include <gtest/gtest.h>

using namespace kvdocs;

namespace {
// The start form's duty: supply airflow, temperature and humidity, extract the same.
QVector<QPair<QString, QString>> duty(const QString& airflow) {
    return {{"Edit1", airflow}, {"Edit2", "-10"}, {"Edit3", "90"}, {"Edit4", airflow}, {"Edit5", "22"}, {"Edit6", "50"}};
}
} // namespace

TEST(Documents, VENTRAHSGT) {
    ConfigurationRoad road = sizeButtonRoad(duty("1000"), QStringLiteral("SpeedButton1000"));
    road.planButton = QStringLiteral("BitBtnWithColor4");
    road.more = plateUnitForms();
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
    ConfigurationRoad road = sizeButtonRoad(duty("450"), QStringLiteral("SpeedButton450UP"));
    road.planButton = QStringLiteral("BitBtnWithColor4");
    road.more = plateUnitForms();
    expectClean(configurationDocuments(
        QStringLiteral("PARIODV"),
        [] {
            kv::ProgramProfile p = kv::parioDvProfile();
            pario::installProgramSeams(p);
            return p;
        },
        {{"outdoor, pre- and post-heater, casing, external coil section", "450T GT R",
          {{"wwRadioGroupVEX", 1}, {"wwRadioGroup1", 1}, {"wwRadioGroup8", 1}, {"wwCheckBoxHabillage", 1},
           {"wwCheckBox1", 1}, {"BitBtnWithColor5"}}},
         {"left hand", "450T GT R", {{"wwRadioGroupRL", 1}}}},
        road));
}

TEST(Documents, TESSELUNITDV) {
    ConfigurationRoad road = sizeButtonRoad(duty("800"), QStringLiteral("Image1"));
    road.planButton = QStringLiteral("BitBtnWithColor4");
    road.more = plateUnitForms();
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
