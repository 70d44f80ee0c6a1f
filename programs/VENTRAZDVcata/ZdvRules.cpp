/*
 * Turns a set of choices into drawing numbers, prices, codes, texts and picture zones. The model
 * gives a base number, the choices add offsets to it, and the price functions use the sums as keys
 * to pick rows; -1 stands for a choice that has no number. Descriptions and price markers are
 * built from the caption map, so captions come first and FinishGrid last. The functions keep no
 * state between calls besides constant tables, and those that need texts fetch them through the
 * function T.
 */
#include "ZdvRules.h"

#include <CatalogueLines.h>
#include <DrawingZones.h>
#include <KvNumber.h>

#include <algorithm>

namespace ventrazdv {

// Bases are distinct multiples of 1000 and do not follow the size order (RIRA04 has 13000, RIRA05
// has 1000). Offsets below 1000 are added to them, so a new size needs a base of its own. The
// table is static, which keeps the pointers handed out by sizeOf valid.
const std::vector<SizeRow>& sizeTable() {
    static const std::vector<SizeRow> t = {
        {"RIRA04", 13000, "4", true, true, 800, 750},      {"RIRA05", 1000, "5", true, true, 1050, 1000},
        {"RIRA06", 12000, "6", true, true, 1350, 1300},    {"RIRA08", 2000, "8", true, true, 1650, 1600},
        {"RIRA10", 3000, "10", true, false, 1850, 1800},   {"RIRA12", 4000, "12", false, true, 2300, 2300},
        {"RIRA13", 7000, "13", false, true, 2500, 2700},   {"RIRA14", 5000, "14", false, false, 3000, 2900},
        {"RIRA16", 6000, "16", false, true, 3200, 3200},   {"RIRA18", 8000, "18", false, true, 4200, 4200},
        {"RIRA20", 9000, "20", false, true, 4700, 4700},   {"RIRA24", 10000, "24", false, true, 6300, 6200},
        {"RIRA26", 11000, "26", false, true, 7100, 7000},
    };
    return t;
}

// The match is exact, and an unknown model gives null, which callers must test.
const SizeRow* sizeOf(const QString& model) {
    for (const SizeRow& s : sizeTable())
        if (s.model == model) return &s;
    return nullptr;
}

int sizeBase(const QString& model) {
    const SizeRow* s = sizeOf(model);
    return s ? s->base : 0;
}

double widthDivisor(const QString& model) {
    const SizeRow* s = sizeOf(model);
    return !s ? 5.0 : s->small ? 4.6964 : 5.2321;
}

QString otherFanMaker(const QString& model) {
    static const QStringList ebm = {"RIRA18", "RIRA20", "RIRA24", "RIRA26"};
    return ebm.contains(model) ? QStringLiteral("EBM") : QStringLiteral("KVG");
}

namespace {
// Connection codes by group (PAV, AAF, PAF, AAV) and item 0 .. 7 for the right hand; the hand
// and ECAc cases are in connectionCode.
constexpr int kCodes[4][8] = {{70, 72, 73, 71, 79, 74, 75, 77},
                              {60, 66, 61, 65, 64, 62, 63, 67},
                              {80, 82, 81, 83, 89, 84, 85, 87},
                              {90, 94, 91, 93, 99, 95, 96, 97}};
// These items have a servo variant: connectionNumber shifts their number by SMO, and zdvBarCode
// codes them by SMO too.
bool withDamper(int item) { return item == 2 || item == 3 || item == 6; }
int sectionBase(int base) { return base + 500; }
} // namespace

// The offsets are spaced so that sums do not meet: fan, post-heating 0 to 2 and prefilter reach 11
// at most, below the 12 of the other hand. Base 3000 with hand 1, fan 0, antifreeze 2,
// post-heating 3 and prefilter gives 3000 + 12 + 6 + 200 + 32 + 1 = 3251. Antifreeze 0, 3 and 4
// add nothing and share one number.
int unitNumber(const ZdvChoices& c, int base) {
    int n = base;
    if (c.hand == 1) n += 12;
    if (c.fan == 0) n += 6;
    if (c.antifreeze == 1) n += 100;
    else if (c.antifreeze == 2) n += 200;
    static constexpr int post[4] = {0, 4, 2, 32};
    if (c.postHeating >= 0 && c.postHeating <= 3) n += post[c.postHeating];
    if (c.prefilter) n += 1;
    return n;
}

// Like unitNumber but without the antifreeze part, so the example there gives 3051 here.
int schemaBodyNumber(const ZdvChoices& c, int base) {
    int n = base + (c.hand == 1 ? 12 : 0);
    // With no valid fan choice the number is made from size and hand alone.
    if (c.fan != 0 && c.fan != 1) return n;
    if (c.fan == 0) n += 6;
    if (c.prefilter) n += 1;
    static constexpr int post[4] = {0, 4, 2, 32};
    if (c.postHeating >= 0 && c.postHeating <= 3) n += post[c.postHeating];
    return n;
}

// An end item 5 of a coil or filter section on the matching side changes the code of item 7: the
// right ends count for AAF on hand 1, the left ends for PAF on hand 0.
bool ecacCase(const ZdvChoices& c, int group) {
    if (group == kAAF) return c.hand == 1 && (c.bar == 5 || c.gfr == 5);
    if (group == kPAF) return c.hand == 0 && (c.bal == 5 || c.gfl == 5);
    return false;
}

int connectionCode(const ZdvChoices& c, int group) {
    if (group < 0 || group > 3) return -1;
    const int item = c.connection[size_t(group)];
    if (item < 0 || item > 7) return -1;
    // The table holds the right-hand codes of item 4, so only hand 1 departs from it, with 69 and
    // 86. In the ECAc case item 7 likewise gets 68 and 88 in place of 67 and 87.
    if (item == 4 && group == kAAF) return c.hand == 1 ? 69 : 64;
    if (item == 4 && group == kPAF) return c.hand == 1 ? 86 : 89;
    if (item == 7 && ecacCase(c, group)) return group == kAAF ? 68 : 88;
    return kCodes[group][item];
}

// Size base, code, servo and duct are added up: PAV item 3 on base 3000 with SMO 1 and duct 1
// gives 71 + 3000 + 20000 + 200 = 23271. The servo steps lie above the highest base, 13000, so the
// variants stay clear of plain numbers.
int connectionNumber(const ZdvChoices& c, int group, int base) {
    const int code = connectionCode(c, group);
    if (code < 0) return -1;
    int n = code + base;
    if (withDamper(c.connection[size_t(group)])) n += c.smo == 1 ? 20000 : c.smo == 2 ? 40000 : 0;
    // Duct 0 also adds 100; a duct outside 0 to 2 adds nothing.
    n += c.duct == 0 ? 100 : c.duct == 1 ? 200 : c.duct == 2 ? 300 : 0;
    return n;
}

int climateKey(const ZdvChoices& c) { return c.climate == 1 ? 100005 : -1; }
int fireBypassKey(const ZdvChoices& c, int base) { return c.fireBypass ? 400 + base + (c.hand == 1 ? 1 : 0) : -1; }
int insulationKey(const ZdvChoices& c, int base) { return c.insulation == 1 ? 997 + base : -1; }
int mountingKitKey(const ZdvChoices& c) { return c.kitMontage ? 100000 : -1; }
int outdoorKey(const ZdvChoices& c, int base) { return c.mounting == 1 ? 999 + base : -1; }

// Applications 5 and 6 reuse the bodies of 2 and 3: on base 3000 both 2 and 5 give 3502.
int coilBodyNumber(const ZdvChoices& c, int base) {
    static constexpr int offset[7] = {0, 1, 2, 3, 4, 2, 3};
    if (c.coilApplication < 0 || c.coilApplication > 6) return -1;
    return sectionBase(base) + offset[c.coilApplication];
}
// Left ends start at 50 and right ends at 60 above the section base, so item 5 gives 3555 and 3565
// on base 3000.
int coilLeftEndNumber(const ZdvChoices& c, int base) {
    return c.bal >= 0 && c.bal <= 5 ? sectionBase(base) + 50 + c.bal : -1;
}
int coilRightEndNumber(const ZdvChoices& c, int base) {
    return c.bar >= 0 && c.bar <= 5 ? sectionBase(base) + 60 + c.bar : -1;
}
// One key serves the coil and the filter section; 998 keeps it apart from the 999 of the unit
// itself.
int sectionMountingKey(int mounting, int base) { return mounting == 1 ? base + 998 : -1; }

int valveKitKey(const ZdvChoices& c, int base) {
    switch (c.valveKit) {
    case 0: return 9999;
    case 1: {
        int n = sectionBase(base) + 10;
        // On base 3000 applications 0, 1, 2 and 5 give 3511, 3514, 3513 and 3512; 3, 4 and 6 stay
        // at 3510.
        switch (c.coilApplication) {
        case 0: n += 1; break;
        case 1: n += 4; break;
        case 2: n += 3; break;
        case 5: n += 2; break;
        default: break;
        }
        return n;
    }
    case 2: return 100001;
    default: return -1;
    }
}

int filterBodyNumber(int base) { return sectionBase(base) + 100; }

// The keys are the control names that the price functions look up, and item order must match the
// indices stored in ZdvChoices, since itemText reads by index.
std::map<QString, GroupTexts> zdvCaptions(int hand, const TextOf& T) {
    auto t = [&](const char* k) { return T(QString::fromLatin1(k)); };
    auto spaced = [&](const char* k) { return u' ' + t(k) + u' '; };
    const QString v400 = t("txt0620") + QStringLiteral(" - 3x400V"), v230 = t("txt0620") + QStringLiteral(" - 3x230V");
    std::map<QString, GroupTexts> m;
    m["Form"] = {t("txt0525") + QStringLiteral(" Catalog"), {}};
    static const char* right[4] = {"txt0508", "txt0511", "txt0510", "txt0509"};
    static const char* left[4] = {"txt0509", "txt0510", "txt0511", "txt0508"};
    // Controls 3 to 6 stand for PAV, AAF, PAF and AAV; the left-hand list is the right-hand one
    // reversed, since the air streams change places with the hand.
    for (int g = 0; g < 4; ++g)
        m[QStringLiteral("wwRadioGroup%1").arg(g + 3)] = {spaced(hand == 1 ? left[g] : right[g]), {}};
    m["wwRadioGroupVEX"] = {spaced("txt0535"), {t("txt0528"), t("txt0529")}};
    m["wwRadioGroupBAVEX"] = m["wwRadioGroupVEX"];
    m["wwRadioGroup8"] = {spaced("txt0533"), {t("txt0519"), t("txt0619"), v400, v230}};
    m["wwRadioGroup1"] = {spaced("txt0794"), {t("txt0810"), v400, v230, t("txt0795"), t("txt0796")}};
    m["wwRadioGroupKitCA"] = {spaced("txt0709"), {t("txt0711"), t("txt0710")}};
    m["wwRadioGroupRL"] = {spaced("txt0799"), {t("txt0800"), t("txt0801")}};
    m["wwRadioGroupT2TB2"] = {spaced("txt0875"), {t("txt0876"), t("txt0877")}};
    m["wwRadioGroupSMO"] = {spaced("txt0917"), {t("txt0519"), QStringLiteral("SMO1"), QStringLiteral("SMO2")}};
    m["wwCheckBox1"] = {t("txt0667"), {}};
    m["wwRadioGroupBAC"] = {t("txt0148"),
                            {t("txt0149") + QStringLiteral(" (2r)"), t("txt0149") + QStringLiteral(" (4r)"), t("txt0150"),
                             t("txt0151"), t("txt0152"), t("txt0881"), t("txt0882")}};
    m["wwRadioGroupBAV3V"] = {t("txt0723"), {t("txt0519")}};
    m["wwRadioGroupBAL"] = {{}, {t("txt0519")}};
    m["wwRadioGroupBAR"] = {{}, {t("txt0519")}};
    m["wwCheckBoxGFext"] = {t("txt0887"), {}};
    m["wwRadioGroupGFC"] = {{}, {t("txt0887")}};
    m["wwRadioGroupGFL"] = {{}, {t("txt0519")}};
    m["wwRadioGroupGFR"] = {{}, {t("txt0519")}};
    m["wwCheckBoxKitMontage"] = {t("txt0788"), {}};
    m["wwCheckBoxFireBP"] = {t("txt0822"), {}};
    m["wwCheckBoxPrefiltre"] = {t("txt0840"), {}};
    m["wwRadioGroupDUCT"] = {spaced("txt0830"), {t("txt0831"), t("txt0791"), t("txt0832")}};
    m["wwRadioGroupFAN"] = {spaced("txt0844"), {t("txt0845"), t("txt0846")}};
    m["wwRadioGroupClimate"] = {spaced("txt0819"), {t("txt0820"), t("txt0821")}};
    m["BitBtnBA"] = {t("txt0029"), {}};
    m["BitBtnGF"] = {t("txt0029"), {}};
    return m;
}

std::map<QString, QStringList> zdvItemHints(const ZdvChoices& c, const TextOf& T) {
    // The rotary catalogues' hint rules are the same: only the fields they read are mapped.
    kv::RotaryChoices r;
    r.hand = c.hand;
    r.duct = c.duct;
    r.bal = c.bal;
    r.bar = c.bar;
    r.gfl = c.gfl;
    r.gfr = c.gfr;
    std::map<QString, QStringList> m;
    for (int g = 0; g < 4; ++g) {
        QStringList items;
        for (int k = 0; k < 8; ++k) items << kv::sideHint(r, g, k, T);
        m[QStringLiteral("wwRadioGroup%1").arg(g + 3)] = items;
    }
    // Section-end hints depend on duct and item alone, so one list of six serves all four groups.
    QStringList ends;
    for (int k = 0; k < 6; ++k) ends << kv::sectionSideHint(c.duct, k, T);
    for (const char* n : {"wwRadioGroupBAL", "wwRadioGroupBAR", "wwRadioGroupGFL", "wwRadioGroupGFR"})
        m[QString::fromLatin1(n)] = ends;
    m[QStringLiteral("wwRadioGroupSMO")] = {kv::servoHint(0, T), kv::servoHint(1, T), kv::servoHint(2, T)};
    return m;
}

// Picks the texts of a price line by control and item. Shared texts come in two parts and are
// padded with empty strings to five; Other has no text of its own and gives five empty strings,
// whatever its index.
std::array<QString, 5> zdvDescription(ZdvControl control, int idx, const kv::LineTextInputs& in, const TextOf& T) {
    auto two = [](const std::array<QString, 2>& d) { return std::array<QString, 5>{d[0], d[1], {}, {}, {}}; };
    using kv::LineControl;
    switch (control) {
    case ZdvControl::Connection: return two(kv::rotaryDescription(LineControl::Side, idx, in, T));
    case ZdvControl::SectionEnd: return two(kv::rotaryDescription(LineControl::SectionSide, idx, in, T));
    case ZdvControl::Mounting: return two(kv::rotaryDescription(LineControl::Mounting, idx, in, T));
    case ZdvControl::KitCA: return two(kv::rotaryDescription(LineControl::KitCA, idx, in, T));
    case ZdvControl::KitMontage: return two(kv::rotaryDescription(LineControl::KitMontage, idx, in, T));
    case ZdvControl::CoilApplication: return two(kv::rotaryDescription(LineControl::CoilApplication, idx, in, T));
    case ZdvControl::ValveKit: return two(kv::rotaryDescription(LineControl::CoilValveKit, idx, in, T));
    case ZdvControl::FilterBody: return two(kv::rotaryDescription(LineControl::FilterClass, idx, in, T));
    case ZdvControl::Climate:
        if (idx == 0) return {T(QStringLiteral("txt0820")), {}, {}, {}, {}};
        if (idx == 1) return {T(QStringLiteral("txt0826")), {}, {}, {}, {}};
        return {};
    case ZdvControl::FireBypass: return {T(QStringLiteral("txt0822")), {}, {}, {}, {}};
    case ZdvControl::Other: break;
    }
    return {};
}

// Markers turn into texts of the form caption(item), in the order hot water, chosen antifreeze,
// chosen post-heating; the two section grids pass null and get none. The converted markers live in
// this frame, so they must not be kept after the call.
int detailLines(const QVector<kv::PrixRow>& rows, int nodessin, const std::array<QString, 5>& d,
                const MarkerTexts* markers, const kv::PriceSettings& s, QVector<kv::PriceLine>& lines) {
    if (!markers) return kv::catalogueDetailLines(rows, nodessin, d, nullptr, s, lines);
    auto item = [](const QString& caption, const QString& selected) { return caption + u'(' + selected + u')'; };
    const kv::LineMarkers m{item(markers->postCaption, markers->postHotWater),
                            item(markers->antifreezeCaption, markers->antifreezeSelected),
                            item(markers->postCaption, markers->postSelected), std::nullopt};
    return kv::catalogueDetailLines(rows, nodessin, d, &m, s, lines);
}

namespace {
QString itemText(const std::map<QString, GroupTexts>& cap, const char* control, int idx) {
    auto it = cap.find(QString::fromLatin1(control));
    if (it == cap.end() || idx < 0 || idx >= it->second.items.size()) return {};
    return it->second.items[idx];
}
QString captionOf(const std::map<QString, GroupTexts>& cap, const char* control) {
    auto it = cap.find(QString::fromLatin1(control));
    return it == cap.end() ? QString() : it->second.caption;
}
kv::LineTextInputs lineInputs(const ZdvChoices& c, const std::map<QString, GroupTexts>& cap) {
    kv::LineTextInputs in;
    in.duct = c.duct;
    in.coilCaption = captionOf(cap, "wwCheckBox1");
    in.coilItem = itemText(cap, "wwRadioGroupBAC", c.coilApplication);
    in.filterCaption = captionOf(cap, "wwCheckBoxGFext");
    return in;
}
} // namespace

// Lines are appended in the order of the calls, unit first, then connections, then extras;
// FinishGrid works on the whole grid and so comes last.
kv::PriceGrid zdvPrix(const QVector<kv::PrixRow>& rows, const ZdvChoices& c, const PriceInputs& in) {
    const int base = sizeBase(in.model);
    // Captions handed in are used as they are; otherwise they are rebuilt for the hand, because
    // the connection captions depend on it.
    const auto cap = in.captions.empty() ? zdvCaptions(c.hand, in.T) : in.captions;
    kv::LineTextInputs li = lineInputs(c, cap);
    // The hot-water text is item 1 whatever is selected; the other two item texts follow the
    // selection.
    MarkerTexts mk{captionOf(cap, "wwRadioGroup8"), itemText(cap, "wwRadioGroup8", 1),
                   itemText(cap, "wwRadioGroup8", c.postHeating), captionOf(cap, "wwRadioGroup1"),
                   itemText(cap, "wwRadioGroup1", c.antifreeze)};
    kv::PriceGrid g;
    auto add = [&](ZdvControl control, int idx, int nodessin) {
        detailLines(rows, nodessin, zdvDescription(control, idx, li, in.T), &mk, in.settings, g.lines);
    };
    add(ZdvControl::Other, c.postHeating, unitNumber(c, base));
    for (int group : {int(kAAF), int(kPAV), int(kPAF), int(kAAV)}) {
        // The lambda holds li by reference, so the caption has to be set before add, or the line
        // would carry the previous group's name.
        li.caption = captionOf(cap, group == kPAV ? "wwRadioGroup3" : group == kAAF ? "wwRadioGroup4"
                                    : group == kPAF ? "wwRadioGroup5" : "wwRadioGroup6");
        add(ZdvControl::Connection, c.connection[size_t(group)], connectionNumber(c, group, base));
    }
    add(ZdvControl::KitCA, c.kitCA, -1); // the kit enters the article code only
    add(ZdvControl::Climate, c.climate, climateKey(c));
    add(ZdvControl::FireBypass, 1, fireBypassKey(c, base));
    add(ZdvControl::Other, c.insulation, insulationKey(c, base));
    add(ZdvControl::KitMontage, 1, mountingKitKey(c));
    add(ZdvControl::Mounting, c.mounting, outdoorKey(c, base));
    kv::FinishGrid(g, in.settings);
    return g;
}

// coilSection is not tested here, so the caller decides whether this grid is wanted.
kv::PriceGrid zdvPrixBA(const QVector<kv::PrixRow>& rows, const ZdvChoices& c, const PriceInputs& in) {
    const int base = sizeBase(in.model);
    const auto cap = in.captions.empty() ? zdvCaptions(c.hand, in.T) : in.captions;
    const kv::LineTextInputs li = lineInputs(c, cap);
    kv::PriceGrid g;
    auto add = [&](ZdvControl control, int idx, int nodessin) {
        detailLines(rows, nodessin, zdvDescription(control, idx, li, in.T), nullptr, in.settings, g.lines);
    };
    add(ZdvControl::CoilApplication, c.coilApplication, coilBodyNumber(c, base));
    add(ZdvControl::SectionEnd, c.bal, coilLeftEndNumber(c, base));
    add(ZdvControl::SectionEnd, c.bar, coilRightEndNumber(c, base));
    add(ZdvControl::Mounting, c.coilMounting, sectionMountingKey(c.coilMounting, base));
    add(ZdvControl::ValveKit, c.valveKit, valveKitKey(c, base));
    kv::FinishGrid(g, in.settings);
    return g;
}

kv::PriceGrid zdvPrixGF(const QVector<kv::PrixRow>& rows, const ZdvChoices& c, const PriceInputs& in) {
    const int base = sizeBase(in.model);
    const auto cap = in.captions.empty() ? zdvCaptions(c.hand, in.T) : in.captions;
    const kv::LineTextInputs li = lineInputs(c, cap);
    kv::PriceGrid g;
    auto add = [&](ZdvControl control, int idx, int nodessin) {
        detailLines(rows, nodessin, zdvDescription(control, idx, li, in.T), nullptr, in.settings, g.lines);
    };
    // The ends use the coil section's numbering, so gfl 2 and bal 2 on base 3000 both give 3552.
    const int sec = base + 500;
    add(ZdvControl::FilterBody, c.filterBody, filterBodyNumber(base));
    add(ZdvControl::SectionEnd, c.gfl, c.gfl >= 0 && c.gfl <= 5 ? sec + 50 + c.gfl : -1);
    add(ZdvControl::SectionEnd, c.gfr, c.gfr >= 0 && c.gfr <= 5 ? sec + 60 + c.gfr : -1);
    add(ZdvControl::Mounting, c.filterMounting, sectionMountingKey(c.filterMounting, base));
    kv::FinishGrid(g, in.settings);
    return g;
}

// The code is built from left to right with fixed widths: 6 for the article, 1 + 1 for heater and
// control, 4 times 2 for the connections, 4 single signs and 3 zeros, 23 in all. A part that
// cannot be coded is left out, so the length test at the end rejects the whole code.
QString zdvBarCode(const ZdvChoices& c, const kv::BarCodeInputs& in) {
    if (in.barCodeQC != 1) return {};
    QString code = in.firstArticle.size() == 6 ? in.firstArticle : QString();
    // Heater and mounting digit by antifreeze (rows) and mounting (columns).
    static const char* heater[5] = {"46", "57", "57", "46", "89"};
    if (c.antifreeze >= 0 && c.antifreeze <= 4 && (c.mounting == 0 || c.mounting == 1))
        code += QLatin1Char(heater[c.antifreeze][c.mounting]);
    // Fan control and climate (rows), post-heating (columns).
    static const char* control[4] = {"0211", "6877", "3544", "9BAA"};
    // The row is kitCA * 2 + climate: kit 1 with climate 0 is row 2, "3544", and post-heating 1
    // reads 5.
    if ((c.kitCA == 0 || c.kitCA == 1) && (c.climate == 0 || c.climate == 1) && c.postHeating >= 0 &&
        c.postHeating <= 3)
        code += QLatin1Char(control[c.kitCA * 2 + c.climate][c.postHeating]);
    auto connection = [&](int group, bool lower) -> QString {
        const int s = c.smo;
        // An SMO outside 0 to 2 gives no digits for a damper item, which makes the code too short
        // and the result empty.
        auto bySmo = [&](const char* a, const char* b, const char* d) {
            return QString::fromLatin1(s == 0 ? a : s == 1 ? b : s == 2 ? d : "");
        };
        switch (c.connection[size_t(group)]) {
        case 0: case 7: return QStringLiteral("00");
        case 1: return QStringLiteral("05");
        case 2: return bySmo("24", "04", "09");
        case 3: return bySmo("27", "07", "17");
        case 4: return lower ? QStringLiteral("01") : QStringLiteral("02");
        case 5: return QStringLiteral("03");
        case 6: return bySmo("28", "08", "18");
        default: return {};
        }
    };
    // The groups captioned txt0508, txt0509, txt0511, txt0510 in turn.
    const bool right = c.hand == 0;
    // Groups change with the hand so that a position in the code keeps its air stream.
    code += connection(right ? kPAV : kAAV, false);
    code += connection(right ? kAAV : kPAV, false);
    code += connection(right ? kAAF : kPAF, true);
    code += connection(right ? kPAF : kAAF, true);
    code += c.fireBypass ? u'2' : u'0';
    const int n = in.installManualId;
    // 1 to 7 are written as they are, 8 becomes 9, 9 becomes E, and other ids, 0 included, count
    // as 1.
    code += n >= 1 && n <= 7 ? QChar(u'0' + n) : n == 8 ? QChar(u'9') : n == 9 ? QChar(u'E') : QChar(u'1');
    code += in.debitLS ? u'2' : u'1';
    code += c.postHeating == 3 ? u'1' : u'0';
    code += QStringLiteral("000");
    return code.size() == 23 ? code : QString();
}

kv::RotaryChoices sharedChoices(const ZdvChoices& c, const QString& model) {
    kv::RotaryChoices r;
    const SizeRow* s = sizeOf(model);
    r.base = s ? s->base : 0;
    r.small = s && s->small;
    r.heater230 = true;
    r.hand = c.hand;
    r.fan = c.fan;
    r.postHeating = c.postHeating;
    r.antifreeze = c.antifreeze;
    r.mounting = c.mounting;
    r.duct = c.duct;
    r.smo = c.smo;
    r.kitCA = c.kitCA;
    r.insulation = c.insulation;
    r.prefilter = c.prefilter;
    r.kitMontage = c.kitMontage;
    r.coilSection = c.coilSection;
    r.side = c.connection;
    r.bal = c.bal;
    r.bar = c.bar;
    r.gfl = c.gfl;
    r.gfr = c.gfr;
    return r;
}

bool heater230Allowed(const QString& model, const QString& brandIcon) {
    static const QStringList large = {"RIRA18", "RIRA20", "RIRA24", "RIRA26"};
    return brandIcon.toUpper() != QLatin1String("ZOLVAK.ICO") && !large.contains(model);
}

// The result is a 1-based index into kZones, 0 meaning no zones. small is tested first, so the
// model checks decide among the larger sizes only.
int zoneSet(const QString& model) {
    const SizeRow* s = sizeOf(model);
    if (!s) return 0;
    if (s->small) return 1;
    if (model == QLatin1String("RIRA18")) return 3;
    static const QStringList set4 = {"RIRA20", "RIRA24", "RIRA26"};
    return set4.contains(model) ? 4 : 2;
}

namespace {
// [hand][set 1 .. 4][zone 1 .. 8]: x0, x1, y0, y1 in pixels of the 326 x 280 unit picture.
struct Box {
    int x0, x1, y0, y1;
};
// The boxes of hand 1 are figures of their own, not mirrored by calculation, so a change for one
// hand must be carried over to the other.
constexpr Box kZones[2][4][8] = {
    {{{20, 75, 142, 192}, {27, 90, 16, 116}, {17, 26, 10, 123}, {112, 273, 121, 229}, {288, 308, 150, 245},
      {231, 304, 16, 116}, {107, 158, 27, 81}, {106, 168, 102, 115}},
     {{20, 75, 142, 192}, {27, 90, 16, 116}, {17, 26, 10, 123}, {112, 273, 121, 229}, {288, 308, 150, 245},
      {231, 304, 16, 116}, {107, 158, 27, 81}, {106, 168, 102, 115}},
     {{20, 75, 142, 192}, {27, 65, 16, 116}, {17, 26, 10, 123}, {112, 273, 121, 229}, {288, 308, 150, 245},
      {270, 304, 16, 116}, {107, 158, 27, 81}, {84, 96, 10, 117}},
     {{19, 72, 145, 193}, {17, 49, 11, 124}, {17, 27, 11, 124}, {113, 273, 120, 229}, {291, 310, 150, 245},
      {276, 310, 11, 124}, {108, 156, 29, 95}, {65, 77, 11, 124}}},
    {{{235, 308, 142, 192}, {221, 294, 16, 116}, {294, 305, 10, 123}, {50, 210, 121, 229}, {15, 35, 150, 245},
      {17, 90, 16, 116}, {169, 215, 27, 81}, {153, 215, 102, 115}},
     {{230, 308, 142, 192}, {220, 294, 16, 116}, {294, 305, 10, 123}, {49, 209, 121, 229}, {14, 34, 150, 245},
      {17, 90, 16, 116}, {158, 214, 27, 81}, {153, 215, 102, 115}},
     {{230, 308, 142, 192}, {261, 294, 16, 116}, {294, 305, 10, 123}, {49, 209, 121, 229}, {14, 34, 150, 245},
      {17, 55, 16, 116}, {158, 214, 27, 81}, {229, 241, 10, 117}},
     {{253, 306, 145, 193}, {276, 310, 11, 124}, {298, 309, 11, 124}, {49, 211, 120, 229}, {15, 34, 150, 245},
      {17, 49, 11, 124}, {170, 217, 29, 95}, {249, 260, 11, 124}}}};
} // namespace

// Finds the part of the unit picture under the point. For RIRA05, set 1, hand 0, the point 130, 50
// lies in box 7 alone, whose hint is txt0466.
int unitZone(int x, int y, const ZdvChoices& c, const QString& model) {
    const int set = zoneSet(model);
    if (set == 0 || (c.hand != 0 && c.hand != 1)) return 0;
    kv::zones::ZoneTable rows;
    for (int z = 1; z <= 8; ++z) {
        // Parts the unit lacks have no zone. Some boxes overlap, as 2 and 3 do in set 4, so check
        // ZoneAt before changing the row order.
        if (z == 3 && !c.prefilter) continue;
        if (z == 5 && c.postHeating == 0) continue;
        if (z == 8 && c.antifreeze != 1 && c.antifreeze != 2) continue;
        const Box& b = kZones[c.hand][set - 1][z - 1];
        rows.push_back({z, b.x0, b.x1, b.y0, b.y1});
    }
    return kv::zones::ZoneAt(rows, x, y);
}

QString unitZoneHint(int zone, int postHeating, const TextOf& T) {
    auto t = [&](const char* k) { return T(QString::fromLatin1(k)); };
    // The heater hint has the "+" on a line of its own.
    const QString heaters = t("txt0334") + QStringLiteral("\n+\n") + t("txt0537");
    switch (zone) {
    case 1: return t("txt0355");
    case 2: case 6: return t("txt0296");
    case 3: return t("txt0840");
    case 4: return t("txt0568");
    case 5: return postHeating == 1 ? t("txt0619") : heaters;
    case 7: return t("txt0466");
    case 8: return heaters;
    default: return {};
    }
}

QString unitLengthCaption(const QString& model, double length) {
    static const QStringList split = {"RIRA20", "RIRA24", "RIRA26"};
    // For these sizes a length of 4700 reads "3020 + 1680 mm".
    if (split.contains(model)) return kv::floatToStrFixed(length - 1680.0, 6, 0) + QStringLiteral(" + 1680 mm");
    return kv::millimetres(length);
}

kv::SideViewLayers zdvSideView(const ZdvChoices& c, const QString& model, const QString& gd) {
    kv::SideViewLayers v = kv::sideViewLayers(sharedChoices(c, model), gd);
    // The lower ER connection of this range is drawn as "SR".
    if (v.names[2].endsWith(QLatin1String("B_ER"))) v.names[2].replace(v.names[2].size() - 2, 2, QStringLiteral("SR"));
    // Opening names: right "D" and left "G" show the outdoor-air inlet above the exhaust-air
    // outlet, the other two the extract-air inlet above the supply-air outlet.
    const bool outdoorSide = (gd == QLatin1String("D")) == (c.hand != 1);
    // outdoorSide holds for "D" on the right hand and for "G" on the left: comparing two booleans
    // flips the side with the hand. A gd other than "D" counts as "G".
    v.upperKey = outdoorSide ? QStringLiteral("txt0508") : QStringLiteral("txt0509");
    v.lowerKey = outdoorSide ? QStringLiteral("txt0511") : QStringLiteral("txt0510");
    return v;
}

bool ebaOnly(int coilApplication) { return coilApplication == 3 || coilApplication == 4 || coilApplication == 6; }

// Applications 2 and 4 count as cooling; 5 and 6 do so only while the coil section is not ticked.
// Cooling enables the post-heating entries, the third subject to heater230; otherwise the choice
// is reset.
kv::PostHeatingAfterCoil postHeatingAfterCoil(int coilApplication, bool coilSectionTicked, bool heater230) {
    kv::PostHeatingAfterCoil r;
    const bool reversible = coilApplication == 5 || coilApplication == 6;
    const bool cooling = coilApplication == 2 || coilApplication == 4 || (reversible && !coilSectionTicked);
    if (cooling) r.enabled = {true, true, heater230};
    else r.reset = true;
    return r;
}

// Keeps both electric heaters on one voltage, which suits heaterVoltage with its single value.
// Antifreeze 1 is 3x400V, so post-heating 3 (230 V) is closed and moved to 2; antifreeze 2 closes
// item 2 and moves it to 3 if heater230 permits.
PostHeatingByAntifreeze postHeatingByAntifreeze(int antifreeze, int postHeating, bool heater230) {
    PostHeatingByAntifreeze r;
    r.item3 = heater230;
    if (antifreeze == 1) {
        r.item3 = false;
        if (postHeating == 3) r.select = 2;
    } else if (antifreeze == 2) {
        r.item2 = false;
        if (heater230 && postHeating == 2) r.select = 3;
    }
    return r;
}

// Among applications 0 to 6 just 2 and 4 fail here, and post-heating 1 admits even those.
bool valveKitWithUnit(int postHeating, int coilApplication) {
    return postHeating == 1 || coilApplication == 0 || coilApplication == 1 || coilApplication == 3 ||
           coilApplication == 5 || coilApplication == 6;
}

// Whole numbers only: "1200" passes, while an empty text or "12.5" prints as "-".
QString fireBypassAirflow(const QString& text, bool litresPerSecond) {
    bool ok = false;
    const int m3h = text.trimmed().toInt(&ok);
    if (!ok) return QStringLiteral("-");
    return QString::number(litresPerSecond ? kv::lsFromM3h(m3h) : m3h);
}

// Rows are 8 units high. With y = 100, n1 = 20 and n2 = 10 the text ends at 356, the airflow lines
// stand at 360 and 368, the frame closes at 380 and the next block starts at 384. With za the
// second text and the airflow space drop out: the frame closes at 276 and the next block starts at
// 280.
FireBypassLayout fireBypassLayout(int y, int n1, int n2, bool za) {
    if (za) n2 = 0;
    FireBypassLayout l;
    l.textBottom = y + 8 * (n1 + n2 + 2);
    const int start = y + 8 * (n1 + n2 + 1);
    l.nominalLine = start + 12;
    l.maximumLine = start + 20;
    l.frameBottom = za ? l.textBottom : l.textBottom + 24;
    l.next = za ? l.textBottom + 4 : l.textBottom + 28;
    return l;
}

// The order is left upper, left lower, right upper, right lower, as PrintSchemaFireBypassPDF
// places them; the other hand swaps the sides.
std::array<QString, 4> fireBypassStreams(int hand) {
    if (hand == 0) return {QStringLiteral("txt0509"), QStringLiteral("txt0510"), QStringLiteral("txt0508"), QStringLiteral("txt0511")};
    return {QStringLiteral("txt0508"), QStringLiteral("txt0511"), QStringLiteral("txt0509"), QStringLiteral("txt0510")};
}

namespace {
bool preHeater(int antifreeze) { return antifreeze == 1 || antifreeze == 2; }
bool postHeater(int postHeating) { return postHeating == 2 || postHeating == 3; }
} // namespace

int heaterCount(int antifreeze, int postHeating) {
    return (preHeater(antifreeze) ? 1 : 0) + (postHeater(postHeating) ? 1 : 0);
}

// One 230 V choice is enough for 230. Without a heater the answer is still 400, so look at
// heaterCount first.
QString heaterVoltage(int antifreeze, int postHeating) {
    return antifreeze == 2 || postHeating == 3 ? QStringLiteral("230") : QStringLiteral("400");
}

// The leading space lets the suffix be appended directly. Both heaters give " KWin/KWout", one
// gives its own part, none an empty text.
QString heaterSuffix(int antifreeze, int postHeating, const QString& brandIcon) {
    const bool partner = brandIcon.toUpper() == QLatin1String("ZOLVAK.ICO");
    const QString in = partner ? QStringLiteral("EV") : QStringLiteral("KWin");
    const QString out = partner ? QStringLiteral("EN") : QStringLiteral("KWout");
    if (heaterCount(antifreeze, postHeating) == 2) return u' ' + in + u'/' + out;
    QString s;
    if (preHeater(antifreeze)) s += u' ' + in;
    if (postHeater(postHeating)) s += u' ' + out;
    return s;
}

double CalculPDCAirNeuf(bool) { return 0.0; }
double CalculPDCAirVicie(bool) { return 0.0; }
float OptimiserKWin(float) { return 0.0f; }
int OptimiserDebitAirNeuf(int) { return 0; }
int OptimiserBypassModulant(int) { return 0; }
float CalculMelangeAirByPassModulant() { return 0.0f; }

} // namespace ventrazdv
