#pragma once
// The fan-unit selectors' candidate records: one record per unit of the range and fan type,
// with the unit's catalogue data, its fan's raw curve texts, the fitted curves, the duty
// point, the fan's operating points and its electrical and efficiency figures. Scalar
// figures are texts in the program's number format, as the lists, the detail forms and the
// documents show them; "0" marks a figure of an unusable candidate.

#include <FanSteps.h>
#include <SplineU.h>

#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

namespace kv::fanunit {

// Points of every fitted curve and the margins of the candidate chart (which also bound
// the system curve).
inline constexpr int NbrePoints = 50;
inline constexpr int MargeV = 25;
inline constexpr int MargeH = 25;

// What sets one fan-unit range apart: its unit table, its fan-type codes, its duty limits
// and the size code of a unit name.
struct FanUnitProfile {
    QString unitTable;                  // the range table of the product database
    QString typeEc = QStringLiteral("ZEK"); // TYPE of the units with EC fans
    QString typeAc = QStringLiteral("AC");  // TYPE of the units with AC fans
    int airflowLimit = 4400;            // m3/h
    int pressureLimit = 950;            // Pa
    // Size code by a text the unit name contains; tested in order, the last match wins.
    std::vector<std::pair<QString, QString>> sizeCodes;
    QString sizeCode(const QString& unitName) const;
    // The l/s limit: the airflow limit / 3.6, rounded.
    int airflowLimitLs() const;
    // The range table's price column and its internal pressure-drop coefficients (A, B) by
    // casing configuration ("MONO", "DUO", "QUATTRO"); no entry for a configuration: PDC_A, PDC_B.
    QString priceColumn = QStringLiteral("PV");
    std::vector<std::pair<QString, std::pair<QString, QString>>> pdcColumns;
    std::pair<QString, QString> pdcColumnsOf(const QString& configuration) const;
    // EC types the EC list switches between (type, caption key), one radio button each;
    // empty: the list shows the type of the start form only.
    std::vector<std::pair<QString, QString>> ecTypeButtons;
    // The bounds of the fitted pressure curve (fansteps::BoundRule): the EC and the AC
    // evaluations' feasibility limits, and the axes of the mini and detail charts (each
    // value above the bound so far raising it to 1.02 times that value, or 1.02 times the
    // largest value).
    fansteps::BoundRule ecBounds = fansteps::BoundRule::Largest;
    fansteps::BoundRule acBounds = fansteps::BoundRule::Largest;
    bool runningAxisBounds = false;
    // The AC list's mini chart labels its airflow axis in thousands with "x1000" below it,
    // always in m³/h (true), or in whole numbers of the user's airflow unit (false).
    bool acMiniChartInThousands = true;
    // The detail form: its close button's caption key, whether its caption is the translated
    // range name (else the program title), and the sizes built with one fan only (their
    // detail form sets the casing configuration to "MONO").
    QString detailCloseKey = QStringLiteral("txt0672");
    // The design captions of the EC and AC detail forms when they are not translated.
    QString detailCaptionEc, detailCaptionAc;
    // The plan viewer's two drawing choices of the detail form (the unit's article code, the
    // drawing of its EB code), as the range names them.
    QStringList planDrawingChoices;
    // The option catalogue's FAN words of the two fan kinds (an option reserved to the
    // other kind is left out), and whether an option's TYPE may name the casing
    // configuration (else only options without a TYPE) and its MODELE the EC type of the
    // list (EC units; else MODELE is not looked at).
    QString optionFanEc = QStringLiteral("ZEK");
    QString optionFanAc = QStringLiteral("AC");
    bool optionsByConfiguration = false;
    bool optionsByEcModel = false;
    // The option catalogue's CODE of the units' spare fans (empty: none): such a row is the
    // spare fan of the unit whose fan maker's article code (EB) is its ID, and is offered to
    // that unit only, not to the other units of its size and fan kind.
    QString spareFanCode;
    bool detailCaptionTranslated = true;
    std::vector<QString> singleFanSizes;
    // The evaluation: the outlet section multiplied by the fan name's prefix (two inlets,
    // double or triple fans), the EC airflow-range filter, a system curve sampled until it
    // leaves the fan curve's bounds (else the chart box), and the text key of the message
    // naming the units (or fans) whose catalogue data cannot be used, %1 their codes.
    std::vector<std::pair<QString, int>> outletMultiples{{QStringLiteral("DP"), 2}};
    int outletMultiple(const QString& fanName) const;
    bool airflowRangeFilter = true;
    bool systemCurveToBounds = false;
    QString badCatalogueKey = QStringLiteral("txt9620");
    // The message names the fans (false: the units).
    bool badCatalogueNamesFans = false;
};

// One row of the range table.
struct FanUnitRow {
    QString LIBELLE, TYPE, CODEID, PV, VENTILO, PDC_A, PDC_B, POIDS, DELAImin, EB;
};

using TFandataEc = std::array<QString, 75>;
using TFandataAc = std::array<QString, 75>;

// The fields both records share, in the order of the EC record where they agree.
struct FanCandidateBase {
    QString kev, taille, codeid, id, nom, test;
    QString m3h_A, pa_A, m3h_B, pa_B, m3h_C, pa_C;
    QString padyn, padispo;
    QString watt_B, cosphi;
    QString rpmA, rpmB, rpmC;
    QString NstatFan, NTotFan;
    QString sect_h, sect_l, ad, blades;
    PlotArray splineM3HPAIn{}, splineM3HPAOut{};
    PlotArray splineM3HRPMIn{}, splineM3HRPMOut{};
    PlotArray splineM3HWIn{}, splineM3HWOut{};
    PlotArray courbesystIn{}, courbesystOut{};
    int nCourbeSyst = 0; // samples in courbesystIn
    QString BMG;
    QString pdc_int, pa_tot, pv, poids, delaimin, EBid;
    // Not a field of the catalogue: the unit could not be evaluated because a catalogue
    // text is not a number (the list names its CODEID once).
    bool badCatalogueText = false;
};

// EC fan candidate.
struct TECM_fans : FanCandidateBase {
    QString moteur;
    TFandataEc donnees;
    QString watt_A, watt_C, amp;
    QString NstatMot_A, NstatMot_B, NstatMot_C;
    QString plagemin, plagemax, graphmin, graphmax, calib_prot, TensionAlim;
    // Impeller efficiencies (fan efficiency over motor efficiency) at A and B.
    QString NAerStat_A, NAerTot_A, NAerStat_B, NAerTot_B;
    QString tension, frequence; // first three characters of the supply text, frequency
    QString pamin, pamax, tmin, tmoy, tmax, motor, ipclass, thclass, conformity;
    QString amin, amoy, amax, wmin, wmoy, wmax;
    PlotArray splineM3HAIn{}, splineM3HAOut{};
};

// AC fan candidate.
struct ZOR_fans : FanCandidateBase {
    TFandataAc donnees;
    QString ecart;  // distance of C from the required point; "999999" when unusable
    QString amp_B;  // current at B
    QString tension, frequence;
    PlotArray splineM3HAIn{}, splineM3HAOut{};
    bool tri = false;
    QString poles, speed, capa;
    QString pamin, pamax, tmin, tmax;
    // The single-fan lists: the operating point C with the motor's efficiency there.
    QString motorid, padynA, padynC, watt_C, amp_C, NstatMot_C, NAerStat_C, NAerTot_C;
    QString motor, ipclass, thclass, conformity, esb, amin, amax, wmin, wmax;
    QString m3hTmin, m3hTmax; // airflows where the fan curve reaches pamin and pamax
};

// The voltage a list, a detail form and a sheet show for an EC fan: "230" for the supply
// text "230 V", otherwise "3 x 400" (the supply the current is computed for).
QString EcVoltageText(const QString& tensionAlim);

} // namespace kv::fanunit
