// The documents of the catalogue programs, written on the assembled run tree from
// configurations that together print every block the range can print (heaters of each
// kind, frost protection of each kind, the coil section with its side parts, connections
// with dampers, sleeves and circular ends, kits, certificates, options on the unit and
// delivered apart), read back and checked.
#include "ConfigurationRoad.h"

#include <LumeraDvModaProfile.h>
#include <LumeraDvVardProfile.h>
#include <LumeraProfile.h>
#include <VentraDvVardProfile.h>
#include <VentraHsProfile.h>
#include <VentraKmProfile.h>
#include <VentraKmVardProfile.h>
#include <VentraZdvProfile.h>

#include <gtest/gtest.h>

using namespace kvdocs;

// A step pairs a control's name with the value it gets, as in {"wwRadioGroup1", 3}, while a button
// stands by its name alone. BitBtnWithColor4 closes the two lists that have a coil, after
// wwRadioGroup9 and the BAL and BAR groups that describe it. Across the three configurations
// wwRadioGroup1 takes 3 for the by-pass, 1 for the electric pre-heater and 0 for no frost
// protection.
TEST(Documents, VENTRAHS) {
    // The profile goes in as a callable, so it is built when it is called and not here. No reasons
    // follow as a second argument, although both pump boxes are ticked; LUMERADVMODA and
    // LUMERAKMVARD, which tick one of them each, do pass a reason for it.
    expectClean(catalogueDocuments(
        QStringLiteral("VENTRAHS"), [] { return ventrahs::ventraHsProfile(); },
        {{"by-pass frost protection, electric post-heater, post-cooling coil, cold climate", "VTHS12",
          {{"wwRadioGroup1", 3}, {"wwRadioGroupClimate", 1}, {"wwRadioGroup8", 3}, {"wwCheckBoxPompe", 1},
           {"wwRadioGroup9", 2}, {"wwRadioGroupBAL", 1}, {"wwRadioGroupBAR", 1}, {"wwCheckBoxBAPompe", 1},
           {"BitBtnWithColor4"}}},
         {"electric pre-heater, hot-water post-heater, KVG fans", "VTHS16",
          {{"wwRadioGroupFAN", 1}, {"wwRadioGroup1", 1}, {"wwRadioGroup8", 1}}},
         {"no frost protection, reversible coil, right hand", "VTHS08",
          {{"wwRadioGroupRL", 0}, {"wwRadioGroup1", 0}, {"wwRadioGroup9", 3}, {"wwRadioGroupBAL", 4},
           {"wwRadioGroupBAR", 4}, {"BitBtnWithColor4"}}}}));
}

// The by-pass is item 4 of wwRadioGroup1 in this range but item 3 in VENTRAHS, so an index cannot
// be carried from one range to another by its title. The BAL and BAR groups take 4 in the
// configuration titled with circular ends and 1 in the one titled with sleeves.
TEST(Documents, VENTRAZDV) {
    // wwCheckBox1 is ticked ahead of the BAL and BAR groups, and BitBtnBA closes both lists. The
    // coil sections of VENTRADVVARD, VENTRAKMVARD and VENTRAKM keep the same order.
    expectClean(catalogueDocuments(
        QStringLiteral("VENTRAZDV"), [] { return ventrazdv::ventraZdvProfile(); },
        {{"outdoor with hoods and dampers, by-pass, cold climate, fire by-pass, coil section with circular ends", "RIRA06",
          {{"wwRadioGroupVEX", 1}, {"wwRadioGroup3", 5}, {"wwRadioGroup4", 6}, {"wwRadioGroupT2TB2", 1},
           {"wwRadioGroup1", 4}, {"wwRadioGroupClimate", 1}, {"wwCheckBoxFireBP", 1}, {"wwRadioGroup8", 2},
           {"wwCheckBoxKitMontage", 1}, {"wwCheckBoxPrefiltre", 1}, {"wwCheckBox1", 1}, {"wwRadioGroupBAL", 4},
           {"wwRadioGroupBAR", 4}, {"wwRadioGroupBAVEX", 1}, {"BitBtnBA"}}},
         {"left hand, electric pre-heater, hot-water post-heater, dampers, coil section with sleeves", "RIRA12",
          {{"wwRadioGroupRL", 1}, {"wwRadioGroupDUCT", 0}, {"wwRadioGroup1", 1}, {"wwRadioGroup8", 1},
           {"wwRadioGroup3", 3}, {"wwRadioGroupSMO", 2}, {"wwRadioGroupFAN", 1}, {"wwCheckBox1", 1},
           {"wwRadioGroupBAC", 2}, {"wwRadioGroupBAL", 1}, {"wwRadioGroupBAR", 1}, {"BitBtnBA"}}}}));
}

// The pair after the configurations names wwCheckBoxSilencieux, which the first configuration
// ticks, and gives the reason it is listed. The two belong together: when that step is renamed or
// dropped, the pair has to follow. The second configuration takes its circular connections from
// item 4 of wwRadioGroup5 and wwRadioGroup6.
TEST(Documents, VENTRADVVARD) {
    expectClean(catalogueDocuments(
        QStringLiteral("VENTRADVVARD"), [] { return ventradvvard::ventraDvVardProfile(); },
        {{"by-pass, electric post-heater, silencer, dampers, coil section", "VOZId12",
          {{"wwRadioGroup1", 4}, {"wwRadioGroup8", 3}, {"wwCheckBoxSilencieux", 1}, {"wwRadioGroup3", 2},
           {"wwRadioGroup4", 1}, {"wwCheckBoxKitMontage", 1}, {"wwCheckBoxPrefiltre", 1}, {"wwCheckBox1", 1},
           {"wwRadioGroupBAL", 3}, {"wwRadioGroupBAR", 3}, {"BitBtnBA"}}},
         {"left hand, electric pre-heater, hot-water post-heater, circular connections", "ZURUv05",
          {{"wwRadioGroupRL", 1}, {"wwRadioGroup1", 1}, {"wwRadioGroup8", 1}, {"wwRadioGroupDUCT", 2},
           {"wwRadioGroup5", 4}, {"wwRadioGroup6", 4}}}}),
                {{QStringLiteral("wwCheckBoxSilencieux"),
                  QStringLiteral("the range keeps its silencer box beyond the form's client area, where the user cannot tick it")}});
}

// Three values of wwRadioGroup8 are covered: 2 for the electric post-heater, 1 for the hot-water
// coil and 3 for the 230 V post-heater. In VENTRADVVARD the electric post-heater is item 3
// instead. The space in "VTKMt 13" belongs to the model code, unlike in VTKM16 of the next test.
TEST(Documents, VENTRAKMVARD) {
    expectClean(catalogueDocuments(
        QStringLiteral("VENTRAKMVARD"), [] { return ventrakmvard::ventraKmVardProfile(); },
        {{"premium wheel with frost protection, electric post-heater, dampers, kit, coil section", "VTKMt 13",
          {{"wwRadioGroupROTOR", 0}, {"wwRadioGroup1", 1}, {"wwRadioGroup8", 2}, {"wwCheckBoxPrefiltre", 1},
           {"wwRadioGroup3", 2}, {"wwRadioGroup4", 1}, {"wwRadioGroup5", 3}, {"wwRadioGroupDUCT", 1},
           {"wwCheckBoxKitMontage", 1}, {"wwRadioGroupT2TB2", 1}, {"wwCheckBox1", 1}, {"wwRadioGroupBAL", 3},
           {"wwRadioGroupBAR", 3}, {"BitBtnBA"}}},
         {"frost protection, hot-water coil, left hand", "VTKMt 16",
          {{"wwRadioGroup1", 1}, {"wwRadioGroup8", 1}, {"wwRadioGroupRL", 1},
           {"wwRadioGroupDUCT", 0}}},
         {"no frost protection, 230 V post-heater, circular connections", "VTKMt 05",
          {{"wwRadioGroup1", 0}, {"wwRadioGroup8", 3}}}}));
}

// wwRadioGroup1 is 1 with frost protection and 0 without it. The coil section has different
// connections on its two sides, 5 in wwRadioGroupBAL and 3 in wwRadioGroupBAR, and this is the one
// test here that sets wwRadioGroupBAV3V.
TEST(Documents, VENTRAKM) {
    expectClean(catalogueDocuments(
        QStringLiteral("VENTRAKM"), [] { return ventrakm::ventraKmProfile(); },
        {{"outdoor, frost protection, electric post-heater, dampers, kit, coil section", "VTKM16",
          {{"wwRadioGroupVEX", 1}, {"wwRadioGroup1", 1}, {"wwRadioGroupROTOR", 0}, {"wwRadioGroup8", 2},
           {"wwRadioGroupT2TB2", 1}, {"wwRadioGroup3", 1}, {"wwRadioGroup4", 2}, {"wwRadioGroup5", 3},
           {"wwCheckBoxPrefiltre", 1}, {"wwCheckBoxKitMontage", 1}, {"wwCheckBox1", 1}, {"wwRadioGroupBAL", 5},
           {"wwRadioGroupBAR", 3}, {"wwRadioGroupBAV3V", 0}, {"BitBtnBA"}}},
         {"hot-water coil, left hand", "VTKM08",
          {{"wwRadioGroup8", 1}, {"wwRadioGroup1", 0}, {"wwRadioGroupRL", 1},
           {"wwRadioGroup6", 5}}}}));
}

// The profile comes from the namespace lumera, not from one named after the program. Both controls
// in the reasons are set by the first configuration: item 2 of wwRadioGroup9 chooses the
// post-cooling coil, and wwCheckBoxBAPompe is the pump that goes with it.
TEST(Documents, LUMERAKMVARD) {
    expectClean(catalogueDocuments(
        QStringLiteral("LUMERAKMVARD"), [] { return lumera::lumeraKmVardProfile(); },
        {{"electric post-heater, post-cooling coil", "LMKMt12",
          {{"wwRadioGroup1", 1}, {"wwRadioGroup8", 2}, {"wwRadioGroup9", 2},
           {"wwRadioGroupBAL", 1}, {"wwRadioGroupBAR", 1}, {"wwCheckBoxBAPompe", 1}, {"BitBtnWithColor4"}}},
         {"hot-water post-heater, no frost protection", "LMKMt05", {{"wwRadioGroup1", 0}, {"wwRadioGroup8", 1}}}}),
                {{QStringLiteral("wwRadioGroup9"),
                  QStringLiteral("the range keeps its external coil group beyond the form's client area, where the user cannot choose it")},
                 {QStringLiteral("wwCheckBoxBAPompe"),
                  QStringLiteral("the pump of the external coil, which the range does not offer either")}});
}

// The three configurations differ first in wwRadioGroup1: 3 for the by-pass, 1 for the electric
// pre-heater, 0 for none. The pump box is ticked in the first one, hence its reason below; item 1
// of wwRadioGroupHV makes the second unit vertical.
TEST(Documents, LUMERADVMODA) {
    expectClean(catalogueDocuments(
        QStringLiteral("LUMERADVMODA"), [] { return lumeradvmoda::lumeraDvModaProfile(); },
        {{"by-pass frost protection, post-heater, pump", "LMDVf13",
          {{"wwRadioGroup1", 3}, {"wwRadioGroup8", 1}, {"wwCheckBoxPompe", 1}}},
         {"electric pre-heater, vertical", "LMDVf10", {{"wwRadioGroup1", 1}, {"wwRadioGroupHV", 1}}},
         {"no frost protection", "LMDVf05", {{"wwRadioGroup1", 0}}}}),
                {{QStringLiteral("wwCheckBoxPompe"),
                  QStringLiteral("the range keeps its pump box beyond the form's client area, where the user cannot tick it")}});
}

// Two heater groups are enough for each title: 1 and 2 give the electric pre-heater with the
// electric post-heater, 3 and 1 the by-pass with the hot-water one.
TEST(Documents, LUMERADVVARD) {
    expectClean(catalogueDocuments(
        QStringLiteral("LUMERADVVARD"), [] { return lumeradvvard::lumeraDvVardProfile(); },
        {{"electric pre-heater, electric post-heater", "LMDVt09", {{"wwRadioGroup1", 1}, {"wwRadioGroup8", 2}}},
         {"by-pass, hot-water post-heater", "LMDVt13", {{"wwRadioGroup1", 3}, {"wwRadioGroup8", 1}}}}));
}

int main(int argc, char** argv) { return kvsuite::suiteMain(argc, argv); }
