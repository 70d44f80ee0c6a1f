// The change matrix of the eight catalogue programs. Per program a few configurations that
// between them take every choice the prints show at least once: each hand, each heater, the
// external coil section with a side of its own on each side (an end cap, slip clamps, MS30,
// ER) and its applications, the fan makers, duct connections, outdoor execution, insulation and
// climate, and typed quantities of an article every size offers and of one only the size
// offers (its spare filter set). Each is walked once through the single changes in turn
// (language, currency, New selection to a larger and a smaller size, hand, heating, duct
// connection), printing after each, then through the chains "size, then language, then hand"
// and the like; every print against that of a program started anew on the same choices.
#include "CatalogueMatrix.h"

using namespace matrix;

namespace {

const QString kRL = QStringLiteral("wwRadioGroupRL");
const QString kHeating = QStringLiteral("wwRadioGroup8");
const QString kDuct = QStringLiteral("wwRadioGroupDUCT");
const QString kFan = QStringLiteral("wwRadioGroupFAN");
const QString kAntifreeze = QStringLiteral("wwRadioGroup1");
const QString kSmo = QStringLiteral("wwRadioGroupSMO");
const QString kInsulation = QStringLiteral("wwRadioGroupT2TB2");
const QString kClimate = QStringLiteral("wwRadioGroupClimate");
const QString kHV = QStringLiteral("wwRadioGroupHV");

// The coil page's side items of the catalogues with a coil box: None, MS, MS30, SC, ER, ECAc.
enum Side { None = 0, MS = 1, MS30 = 2, SC = 3, ER = 4, ECAc = 5 };

Choices unit(const char* size, std::vector<std::pair<QString, int>> items, std::vector<std::pair<QString, int>> options) {
    Choices c;
    c.size = QString::fromLatin1(size);
    c.items = std::move(items);
    c.options = std::move(options);
    return c;
}

Choices withCoil(Choices c, int application, int left, int right, int coilItem = 1) {
    c.coil = true;
    c.application = application;
    c.coilSides = {left, right};
    c.coilItem = coilItem;
    return c;
}

const QString en = QStringLiteral("English"), fr = QStringLiteral("Français"), de = QStringLiteral("Deutsch");
const QString usd = QStringLiteral("USD");

// The chain of the fixed list every case ends with: another size, another language, the other
// hand, one print.
std::vector<Change> sizeLanguageHand(const char* size, const QString& lang) {
    return {newSelection(QString::fromLatin1(size), false), language(lang, false), hand()};
}

std::vector<Change> join(std::vector<Change> a, const std::vector<Change>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Case> cases() {
    return {
        // VENTRA KM: a right-hand 16 with its coil section's end cap on the left and slip clamps
        // on the right, taken to a larger size and then to the other hand (the sides mirrored).
        {"VentraKm16RightCoilEndCapSlipClamps", "VENTRAKM",
         withCoil(unit("16", {{kRL, 0}, {kHeating, 1}}, {{QStringLiteral("372210"), 3}, {QStringLiteral("372230"), 2}}), -1, ECAc,
                  SC),
         join({newSelection(QStringLiteral("20")), typed({{QStringLiteral("372210"), 3}, {QStringLiteral("372230"), 2}}, false),
               hand(), language(fr), currency(usd), heating(2), duct(2), newSelection(QStringLiteral("13"))},
              sizeLanguageHand("16", de))},
        // VENTRA KM: a left-hand 13 with KVG fans, the 3×230 V heater, standard ducts, SMO2 and
        // T2/TB2 insulation, no coil section.
        {"VentraKm13LeftKvgInsulation", "VENTRAKM",
         unit("13", {{kRL, 1}, {kFan, 1}, {kAntifreeze, 0}, {kHeating, 3}, {kDuct, 0}, {kSmo, 2}, {kInsulation, 1}},
              {{QStringLiteral("372194"), 2}, {QStringLiteral("372231"), 1}}),
         join({language(de), hand(), heating(0), duct(1), newSelection(QStringLiteral("18")),
               typed({{QStringLiteral("372194"), 2}}, false), currency(usd), newSelection(QStringLiteral("08"))},
              {hand(false), language(en, false), heating(1)})},

        // VENTRA ZDV: a right-hand 04 with the coil section's end cap on the left, ER on the
        // right, the size's own spare filter set typed; the hand at once, then larger sizes.
        {"VentraZdv04RightCoilEndCap", "VENTRAZDV",
         withCoil(unit("04", {{kRL, 0}, {kHeating, 1}}, {{QStringLiteral("372211"), 3}, {QStringLiteral("372404"), 2}}), -1, ECAc,
                  ER),
         join({hand(), language(fr), newSelection(QStringLiteral("05"), false),
               typed({{QStringLiteral("372211"), 3}, {QStringLiteral("372405"), 2}}), hand(), heating(2), currency(usd), duct(2),
               newSelection(QStringLiteral("04"))},
              sizeLanguageHand("12", de))},
        // VENTRA ZDV: a left-hand 13 for the cold climate, the 3×400 V pre-heater, standard
        // ducts, the 3×400 V post-heater.
        {"VentraZdv13LeftColdClimate", "VENTRAZDV",
         unit("13", {{kRL, 1}, {kClimate, 1}, {kAntifreeze, 1}, {kDuct, 0}, {kHeating, 2}}, {{QStringLiteral("372194"), 2}}),
         join({language(de), heating(0), hand(), newSelection(QStringLiteral("18")), duct(1), newSelection(QStringLiteral("08")),
               currency(usd)},
              {hand(false), language(en, false), heating(1)})},

        // VENTRA DV VARD: a right-hand 08 with a cooling coil section (ER on both sides, the
        // valve kit), the 4-row water heater, the size's spare filter set and the service.
        {"VentraDvVard08RightCoolingCoil", "VENTRADVVARD",
         withCoil(unit("08", {{kRL, 0}, {kHeating, 2}}, {{QStringLiteral("373211"), 2}, {QStringLiteral("373408"), 2}}), 2, ER,
                  ER),
         join({language(fr), hand(), newSelection(QStringLiteral("12")),
               typed({{QStringLiteral("373211"), 2}, {QStringLiteral("373412"), 2}}, false), heating(3), duct(2), currency(usd),
               newSelection(QStringLiteral("05"))},
              sizeLanguageHand("08", de))},
        // VENTRA DV VARD: a left-hand 14 with KVG fans, airflow modulation, the 3-row water
        // heater, standard ducts, T2/TB2 insulation and the cold climate.
        {"VentraDvVard14LeftKvgColdClimate", "VENTRADVVARD",
         unit("14", {{kRL, 1}, {kFan, 1}, {kAntifreeze, 3}, {kHeating, 1}, {kDuct, 0}, {kInsulation, 1}, {kClimate, 1}},
              {{QStringLiteral("372194"), 3}}),
         join({language(de), hand(), heating(0), newSelection(QStringLiteral("18")), currency(usd),
               newSelection(QStringLiteral("10"))},
              {hand(false), language(en, false), heating(3)})},

        // VENTRA KM VARD: a right-hand 13 with a condensing coil section and its sides as the
        // page opens them (SC), taken to size 05 (ER only) and larger again.
        {"VentraKmVard13RightCondensingCoil", "VENTRAKMVARD",
         withCoil(unit("13", {{kRL, 0}, {kHeating, 1}}, {{QStringLiteral("372210"), 2}}), 3, -1, -1),
         join({newSelection(QStringLiteral("05")), typed({{QStringLiteral("372210"), 2}}, false), hand(), language(fr),
               newSelection(QStringLiteral("16")), heating(2), duct(2), currency(usd)},
              sizeLanguageHand("08", de))},
        // VENTRA KM VARD: a left-hand 08 with KVG fans, the 3×230 V heater, standard ducts, SMO2.
        {"VentraKmVard08LeftKvg", "VENTRAKMVARD",
         unit("08", {{kRL, 1}, {kFan, 1}, {kHeating, 3}, {kDuct, 0}, {kSmo, 2}},
              {{QStringLiteral("372211"), 2}, {QStringLiteral("372194"), 2}}),
         join({language(de), hand(), heating(0), duct(1), newSelection(QStringLiteral("16")), currency(usd),
               newSelection(QStringLiteral("05"))},
              {hand(false), language(en, false), heating(1)})},

        // VENTRA HS: an 11 with the external cooling coil between SC on the left and MS30 on the
        // right, taken to size 04 and back to 11, then through the other changes.
        {"VentraHs11CoolingCoilSides", "VENTRAHS",
         withCoil(unit("11", {{kRL, 1}}, {{QStringLiteral("372211"), 2}, {QStringLiteral("372520"), 1}}), -1, SC, MS30, 2),
         join({newSelection(QStringLiteral("04")), newSelection(QStringLiteral("11")),
               typed({{QStringLiteral("372211"), 2}}, false), language(fr), hand(), heating(3), currency(usd),
               newSelection(QStringLiteral("14"))},
              sizeLanguageHand("11", de))},
        // VENTRA HS: a right-hand 04 with the electric pre-heater, the 4-row water heater, the
        // cold climate and the size's own spare filter set.
        {"VentraHs04RightColdClimate", "VENTRAHS",
         unit("04", {{kRL, 0}, {kAntifreeze, 1}, {kHeating, 2}, {kClimate, 1}},
              {{QStringLiteral("372404"), 2}, {QStringLiteral("372211"), 1}}),
         join({language(de), hand(), heating(0), newSelection(QStringLiteral("08")), currency(usd),
               newSelection(QStringLiteral("02"))},
              {hand(false), language(en, false), heating(1)})},

        // LUMERA DV MODA: a vertical left-hand 05 at the start's airflow, its hand changed and
        // changed back, then New selection from a right-hand unit.
        {"LumeraDvModa05VerticalLeft",
         "LUMERADVMODA",
         unit("05", {{kHV, 1}, {kRL, 1}}, {{QStringLiteral("372230"), 2}}),
         {hand(false), hand(), newSelection(QStringLiteral("10")), typed({{QStringLiteral("372432"), 2}}, false), hand(),
          language(fr), heating(1), currency(usd), newSelection(QStringLiteral("05")), hand()}},
        // LUMERA DV MODA: a horizontal right-hand 10 with modulation via bypass, the electric
        // heater, the size's spare filter set and the weather hood.
        {"LumeraDvModa10HorizontalRight", "LUMERADVMODA",
         unit("10", {{kHV, 0}, {kRL, 0}, {kAntifreeze, 3}, {kHeating, 1}},
              {{QStringLiteral("372432"), 2}, {QStringLiteral("372535"), 1}}),
         join({language(de), hand(), heating(0), newSelection(QStringLiteral("13")), currency(usd)}, sizeLanguageHand("10", en))},

        // LUMERA DV VARD: a right-hand 09 with the electric pre-heater, the water heater and
        // the size's spare filter set.
        {"LumeraDvVard09Right", "LUMERADVVARD",
         unit("09", {{kRL, 0}, {kAntifreeze, 1}, {kHeating, 1}}, {{QStringLiteral("372442"), 2}, {QStringLiteral("372240"), 1}}),
         join({language(fr), hand(), heating(2), newSelection(QStringLiteral("12")),
               typed({{QStringLiteral("372240"), 2}}, false), currency(usd), newSelection(QStringLiteral("05"))},
              sizeLanguageHand("09", de))},

        // LUMERA KM VARD: a right-hand 12 with the electric heater, no rotor modulation and the
        // size's spare filter set.
        {"LumeraKmVard12Right", "LUMERAKMVARD",
         unit("12", {{kRL, 0}, {kAntifreeze, 0}, {kHeating, 2}}, {{QStringLiteral("372412"), 2}, {QStringLiteral("372210"), 1}}),
         join({language(fr), hand(), heating(1), newSelection(QStringLiteral("16")),
               typed({{QStringLiteral("372210"), 2}}, false), currency(usd), newSelection(QStringLiteral("04"))},
              sizeLanguageHand("12", de))},
    };
}

} // namespace

int main(int argc, char** argv) { return matrixMain(argc, argv, cases()); }
