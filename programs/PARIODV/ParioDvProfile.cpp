#include "ParioDvProfile.h"

#if defined(KV_HAVE_GS_KVG)
#include <GS_KVG.h>
#endif

#include <map>

namespace kv {

namespace {

// The start picture of each model code (the form sets the R codes, the configuration form
// the others); a code not listed shows the fallback picture.
QString startPicture(const QString& model) {
    static const std::map<QString, QString> files{
        {"300T R", "300UPECO_0"},       {"400T R", "300UPECO_0"},       {"300T L", "300UPECOL_0"},
        {"400T L", "300UPECOL_0"},      {"450 GT R", "450_0"},          {"450 GT L", "450L_0"},
        {"450 GT R OUT", "450VEX_0"},   {"450 GT L OUT", "450LVEX_0"},  {"450 BE R", "450ECO_0"},
        {"450 R", "450ECO_0"},          {"450 BE L", "450ECOL_0"},      {"450 L", "450ECOL_0"},
        {"450 BE R OUT", "450ECOVEX_0"}, {"450 R OUT", "450ECOVEX_0"},  {"450 BE L OUT", "450ECOLVEX_0"},
        {"450 L OUT", "450ECOLVEX_0"},  {"450T GT R", "450UP_0"},       {"450T GT L", "450UPL_0"},
        {"600 GT R", "600_0"},          {"600 GT L", "600L_0"},         {"600 GT R OUT", "600VEX_0"},
        {"600 GT L OUT", "600LVEX_0"},  {"800 GT R", "800_0"},          {"800 GT L", "800L_0"},
        {"800 GT R OUT", "800VEX_0"},   {"800 GT L OUT", "800LVEX_0"},  {"1000 GT R", "1200_0"},
        {"1000 GT L", "1200L_0"},       {"1000 GT R OUT", "1200VEX_0"}, {"1000 GT L OUT", "1200LVEX_0"},
    };
    auto it = files.find(model);
    return it == files.end() ? QString() : it->second + QStringLiteral(".wmf");
}

SizeButton size(const char* name, const char* model, const char* caption, const char* key, int x, int y,
                const char* preset = nullptr) {
    SizeButton b;
    b.objectName = QString::fromLatin1(name);
    b.model = QString::fromLatin1(model);
    b.caption = QString::fromLatin1(caption);
    b.captionKey = QString::fromLatin1(key);
    b.geometry = QRect(x, y, 150, 50);
    if (preset) b.preset = QString::fromLatin1(preset);
    return b;
}

} // namespace

ProgramProfile parioDvProfile() {
    ProgramProfile p;
    p.programName = QStringLiteral("PARIODV");
    p.title = QStringLiteral("PARIO DV Serie");
    p.productColumn = QStringLiteral("PARIODV");
    p.databaseName = QStringLiteral("DatasPARIODV");
    p.rangeKey = QStringLiteral("txt0544");
    p.editorOpensLanguageListsAtCreation = true;
    p.startPicture = QStringLiteral("Drawings/800_0.wmf");
    p.gsCalculation = parioDvExchanger();
    p.gsKCalculation = parioDvKExchanger();
    p.gsKModels = {QStringLiteral("300T R"), QStringLiteral("300T L"), QStringLiteral("400T R"), QStringLiteral("400T L")};
    p.settingsDefaults = exchangerProgramSections(p.title);
    // Five sizes in the row below the picture; the four preset sizes in a column at the
    // right, above the outlet box that the preview shows.
    p.sizeButtons = {
        size("SpeedButton450", "450 GT R", "450 GT", "txt0544", 114, 630),
        size("SpeedButton450UP", "450T GT R", "450T GT", "txt0544", 274, 630),
        size("SpeedButton600", "600 GT R", "600 GT", "txt0544", 438, 630),
        size("SpeedButton800", "800 GT R", "800 GT", "txt0544", 594, 630),
        size("SpeedButton1000", "1000 GT R", "1000 GT", "txt0544", 754, 630),
        size("SpeedButton300UPECO", "300T R", "300T", "txt0900", 860, 40, "SpeedButton300UPECO.Visible"),
        size("SpeedButton400UPECO", "400T R", "400T", "txt0900", 860, 95, "SpeedButton400UPECO.Visible"),
        size("SpeedButton450ECO", "450 BE R", "450 BE", "txt0544", 860, 150, "SpeedButton450ECO.Visible"),
        size("SpeedButton450ECOHP", "450 R", "450", "txt0544", 860, 205, "SpeedButton450ECOHP.Visible"),
    };
    p.airflowLimit = 1050;
    // A duty is taken only where a size shown rates it (450 GT from 150 m³/h up to 1050).
    p.airflowBySizes = true;
    p.decimalAirflowFactor = true;
    p.unitPicture = &startPicture;
    p.unitPictureFallback = QStringLiteral("800_0.wmf");

    StartFormLayout& f = p.startForm;
    f.clientSize = QSize(1018, 742);
    f.unitPicture = QRect(277, 200, 464, 400);
    f.introLogo = QPoint(359, 50);
    f.supplyInlet = QPoint(40, 415);
    f.extractInlet = QPoint(760, 415);
    f.supplyOutlet = QPoint(760, 280);
    f.exhaustOutlet = QPoint(40, 280);
    f.wetEfficiency = QRect(402, 570, 100, 16);
    f.dryEfficiency = QRect(516, 570, 100, 16);
    f.efficienciesRightAligned = true;
    f.languageCombo = QPoint(898, 2);
    return p;
}

#if defined(KV_HAVE_GS_KVG)
std::function<void(double*, double*)> parioDvExchanger() {
    return [](double* in, double* out) { GS_CALCULATION(nullptr, nullptr, in, nullptr, nullptr, out); };
}
std::function<void(double*, double*)> parioDvKExchanger() {
    return [](double* in, double* out) { GS_K_CALCULATION(nullptr, nullptr, in, nullptr, nullptr, out); };
}
#else
std::function<void(double*, double*)> parioDvExchanger() { return {}; }
std::function<void(double*, double*)> parioDvKExchanger() { return {}; }
#endif

} // namespace kv
