/*
 * Turns the choices of a configuration into article numbers, price lines, captions, screen zones
 * and a bar code, without drawing or storing anything itself. The model gives a size base, the
 * number functions add offsets to it, and -1 marks a choice that has no article. dvvardPrix and
 * dvvardPrixBA pair those numbers with descriptions and collect the matching lines of the price
 * rows into a grid. Captions and item texts are indexed by the same integers as the choices, so
 * the order of every list matters. The last functions work out humidity and convert between
 * exchanger array layouts.
 */
#include "DvVardRules.h"

#include <algorithm>
#include <cmath>

namespace ventradvvard {

const std::vector<SizeRow>& sizeTable() {
    // Built once on the first call and never changed, which is what lets sizeOf hand out pointers
    // into it.
    static const std::vector<SizeRow> t = {
        {"ZURUv05", 1000, "5", true, true, 950, 900},    {"RORIr08", 2000, "8", true, true, 1500, 1500},
        {"VOVAz10", 3000, "10", true, false, 1900, 1900}, {"VOZId12", 4000, "12", false, false, 2550, 2500},
        {"REZAz14", 5000, "14", false, false, 2850, 2800}, {"RADOd18", 6000, "18", false, false, 3700, 3700},
    };
    return t;
}

const SizeRow* sizeOf(const QString& model) {
    for (const SizeRow& s : sizeTable())
        if (s.model == model) return &s;
    return nullptr;
}

// An unknown model gives 0, not -1, so the numbers derived from it are bare offsets: callers see
// 800 from sectionBase where RORIr08 gives 2800.
int sizeBase(const QString& model) {
    const SizeRow* s = sizeOf(model);
    return s ? s->base : 0;
}
int sectionBase(const QString& model) { return sizeBase(model) + 800; }
int valveKitBase(const QString& model) { return sizeBase(model) + 910; }

// The nine strip widths add up to the second figure of their row, 314 or 318, so a change to one
// width has to be balanced in the others. An unknown model gets the larger sizes' layout.
DrawingArea drawingArea(const QString& model) {
    const SizeRow* s = sizeOf(model);
    if (s && s->compactDrawing) return {352, 314, 330, 274, {11, 61, 10, 61, 28, 61, 10, 61, 11}};
    return {350, 318, 329, 280, {11, 55, 18, 55, 40, 55, 18, 55, 11}};
}

// Adds a hundreds part for the antifreeze heater to a part for the post-heating: kAfPre230 with
// post-heating 4 gives 200 + 32 = 232. The airflow and bypass methods count as no heater. Zero is
// a valid answer, while -1 means that one of the two choices is out of range.
int heatingCode(const DvVardChoices& c) {
    static constexpr int post[5] = {0, 4, 54, 2, 32};
    if (c.postHeating < 0 || c.postHeating > 4) return -1;
    int pre = 0;
    switch (c.antifreeze) {
    case kAfNone: case kAfAirflow: case kAfBypass: pre = 0; break;
    case kAfPre400: pre = 100; break;
    case kAfPre230: pre = 200; break;
    default: return -1;
    }
    return pre + post[c.postHeating];
}

// Each option adds its own offset to the size base. For base 2000 with hand 1, fan 0, silencer,
// kAfPre400, post-heating 3 and prefilter the sum is 2000 + 12 + 6 + 300 + 102 + 1 = 2421.
// Silencer and prefilter are therefore part of the unit's article and have no price line of their
// own.
int unitNumber(const DvVardChoices& c, int base) {
    int n = base;
    if (c.hand == 1) n += 12;
    if (c.fan == 0) n += 6;
    if (c.silencer) n += 300;
    const int h = heatingCode(c);
    // Skips both 0 and the -1 of an unknown choice, which would otherwise shift the number to a
    // neighbouring article.
    if (h > 0) n += h;
    if (c.prefilter) n += 1;
    return n;
}

// The offsets keep the ranges apart: 600 to 634 plain, 650 to 684 for duct 1 and 700 to 734 for
// duct 2, all below the 800 of the coil section. Base 2000, group 0, item 1 and duct 1 give 2661.
// The first two offsets are not in ascending order.
int connectionNumber(const DvVardChoices& c, int group, int base) {
    static constexpr int offset[4] = {610, 600, 620, 630}; // wwRadioGroup3, 4, 5, 6
    if (group < 0 || group > 3) return -1;
    const int item = c.connection[size_t(group)];
    if (item < 0 || item > 4) return -1;
    int n = base + offset[group] + item;
    // Only the two items with a CT part carry the smo choice; for the others smo is ignored.
    if (item == kCTSC || item == kCTMSSC) n += c.smo == 1 ? 20000 : c.smo == 2 ? 40000 : 0;
    n += c.duct == 1 ? 50 : c.duct == 2 ? 100 : 0;
    return n;
}

// This key and the mounting kit's are the same for every size, whereas insulation is numbered per
// size (2920 for base 2000).
int climateKey(const DvVardChoices& c) { return c.climate == 1 ? 100005 : -1; }
int insulationKey(const DvVardChoices& c, int base) { return c.insulation == 1 ? base + 920 : -1; }
int mountingKitKey(const DvVardChoices& c) { return c.kitMontage ? 100000 : -1; }

// Seven applications share five numbers: the two reversible ones, 5 and 6, reuse those of cooling
// and condensing. With base 2000, applications 2 and 5 both give 2802.
int coilApplicationNumber(const DvVardChoices& c, int base) {
    static constexpr int offset[7] = {0, 1, 2, 3, 4, 2, 3};
    if (c.coilApplication < 0 || c.coilApplication > 6) return -1;
    return base + 800 + offset[c.coilApplication];
}
// Item 0 still gets a number, 2810 on the left for base 2000; only an item outside 0 to 4 gives
// -1.
int coilEndNumber(int item, bool left, int base) {
    if (item < 0 || item > 4) return -1;
    return base + 800 + (left ? 10 : 20) + item;
}
int coilMountingKey(const DvVardChoices&) { return -1; } // the group is hidden and stays indoors

// Hot-water post-heating is enough by itself. The coil's application counts only while the section
// is chosen, and the condensing, evaporating and reversible DX ones are left out.
bool waterCoilChosen(const DvVardChoices& c) {
    if (c.postHeating == kPhWater3r || c.postHeating == kPhWater4r) return true;
    // wwRadioGroupBAC: heating (2r), heating (4r), cooling, condensing, evaporating, reversible
    // (water), reversible (DX).
    const int a = c.coilApplication;
    return c.coilSection && (a == 0 || a == 1 || a == 2 || a == 5);
}

// Application 5 has its own kit here although it shares its section number with application 2: for
// base 2000 the kits are 2912 and 2913. Valve kit 0 returns 9999 and not -1, so it must not be
// taken for an out-of-range choice.
int valveKitKey(const DvVardChoices& c, int base) {
    switch (c.valveKit) {
    case 0: return 9999;
    case 1: {
        const int kit = base + 910;
        switch (c.coilApplication) {
        case 1: return kit + 4;
        case 2: return kit + 3;
        case 5: return kit + 2;
        default: return kit;
        }
    }
    case 2: return 100001;
    default: return -1;
    }
}

namespace {
// The members run x0, x1, y0, y1, not corner by corner, and both ends belong to the box.
struct Box {
    int x0, x1, y0, y1;
    bool holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};
// Zones 1 .. 9 by layout: right hand A, right hand B, left hand A, left hand B; zone 9 has a
// second rectangle (the tenth row).
constexpr Box kZones[10][4] = {
    {{19, 64, 166, 233}, {14, 61, 174, 241}, {248, 295, 166, 233}, {256, 306, 174, 241}},
    {{60, 140, 57, 75}, {58, 143, 56, 66}, {176, 251, 56, 75}, {176, 258, 56, 66}},
    {{60, 140, 46, 55}, {58, 143, 46, 55}, {176, 251, 46, 55}, {176, 258, 46, 55}},
    {{92, 232, 118, 221}, {85, 250, 102, 233}, {81, 224, 118, 221}, {68, 231, 102, 233}},
    {{256, 304, 131, 156}, {264, 309, 134, 156}, {10, 56, 131, 156}, {8, 55, 134, 156}},
    {{174, 250, 88, 98}, {173, 258, 75, 85}, {61, 139, 88, 98}, {60, 141, 75, 85}},
    {{249, 295, 166, 233}, {257, 305, 166, 235}, {17, 63, 166, 233}, {14, 61, 166, 235}},
    {{62, 124, 98, 110}, {60, 130, 85, 96}, {189, 250, 98, 110}, {189, 256, 85, 96}},
    {{256, 266, 37, 95}, {261, 270, 34, 97}, {9, 19, 37, 95}, {8, 18, 34, 97}},
    {{295, 305, 37, 95}, {301, 310, 34, 97}, {48, 58, 37, 95}, {48, 58, 34, 97}},
};
} // namespace

// Finds the part of the unit picture under a point, or 0. Zones of parts that are not chosen are
// passed over: for hand 0 in layout A the point (70, 50) is zone 3 with a prefilter and 0 without.
// The loop does not stop at a hit, so the higher zone would win if two boxes held the point.
int dvvardUnitZone(int x, int y, const DvVardChoices& c, bool layoutA) {
    // Hand picks the pair of columns and the layout the one within it: hand 1 in layout B reads
    // column 3.
    const int col = (c.hand == 1 ? 2 : 0) + (layoutA ? 0 : 1);
    int zone = 0;
    for (int z = 1; z <= 9; ++z) {
        if (z == 3 && !c.prefilter) continue;
        if (z == 5 && c.postHeating == kPhNone) continue;
        if (z == 8 && c.antifreeze != kAfPre400 && c.antifreeze != kAfPre230) continue;
        if (z == 9 && !c.silencer) continue;
        if (kZones[z - 1][col].holds(x, y) || (z == 9 && kZones[9][col].holds(x, y))) zone = z;
    }
    return zone;
}

// Handles the zones whose text differs in this range and leaves the others to the shared hint.
// Zone 8 needs no test because dvvardUnitZone reports it only with an electric antifreeze heater.
QString dvvardZoneHint(int zone, int postHeating, const QString& filterPul, const QString& preFilterPul,
                       const QString& filterExt, const TextOf& T) {
    auto t = [&](const char* k) { return T(QString::fromLatin1(k)); };
    auto electric = [&] { return t("txt0334") + QStringLiteral("\n+\n") + t("txt0537"); };
    switch (zone) {
    case 5: return postHeating == kPhElectric400 || postHeating == kPhElectric230 ? electric() : t("txt0619");
    case 8: return electric();
    case 9: return t("txt0912");
    default: return kv::unitZoneHint(zone, 0, filterPul, preFilterPul, filterExt, T);
    }
}

// The tallest connection sets the row, but never below 35: heights 0, 20, 0 and 60 give 60, and
// four zeros give 35. Small sizes ignore the heights.
double connectionHeight(bool small, const std::array<double, 4>& heights) {
    if (small) return 45;
    double h = 35;
    for (double v : heights) h = std::max(h, v);
    return h;
}

// Tells which ends of the coil section can be chosen, by position in the wwRadioGroupBAL list
// (none, MS, MS30, SC, ER). Small sizes allow ER only; the others allow none plus the one end that
// suits the duct.
std::array<bool, 5> coilEndItems(bool small, int duct) {
    if (small) return {false, false, false, false, true};
    switch (duct) {
    case 0: return {true, true, false, false, false};
    case 1: return {true, false, false, true, false};
    case 2: return {true, false, true, false, false};
    default: return {true, false, false, false, false};
    }
}

// Only the wording changes with the duct; the positions keep their meaning, so a stored item stays
// valid when the duct changes. Position 0 reads "SC" for duct 1 and the caller's text for none
// otherwise.
std::array<QString, 5> connectionItemTexts(int duct, const QString& none) {
    switch (duct) {
    case 1: return {"SC", "MS/SC", "CT/SC", "CT/MS/SC", "ER"};
    case 2: return {none, "MS30", "CT", "CT/MS30", "ER"};
    default: return {none, "MS", "CT", "CT/MS", "ER"};
    }
}

QString stripCentrePicture(const QString& model) {
    const SizeRow* s = sizeOf(model);
    if (!s) return {};
    return s->small ? QStringLiteral("05_5_PE") : QStringLiteral("12_5_PE");
}

// Keyed by control name. An item's position is the value stored in the choices, and itemOf relies
// on it, so entries must not be reordered.
std::map<QString, GroupTexts> dvvardCaptions(int hand, const TextOf& T) {
    auto t = [&](const char* k) { return T(QString::fromLatin1(k)); };
    auto spaced = [&](const char* k) { return u' ' + t(k) + u' '; };
    const QString v400 = t("txt0620") + QStringLiteral(" - 3x400V"), v230 = t("txt0620") + QStringLiteral(" - 3x230V");
    std::map<QString, GroupTexts> m;
    m["Form"] = {t("txt0661") + QStringLiteral(" Catalog"), {}};
    static const char* right[4] = {"txt0508", "txt0511", "txt0510", "txt0509"};
    // The right-hand list backwards: changing the hand mirrors the connections from side to side.
    static const char* left[4] = {"txt0509", "txt0510", "txt0511", "txt0508"};
    for (int g = 0; g < 4; ++g)
        m[QStringLiteral("wwRadioGroup%1").arg(g + 3)] = {spaced(hand == 1 ? left[g] : right[g]),
                                                          {"SC", "MS/SC", "CT/SC", "CT/MS/SC", "ER"}};
    m["wwRadioGroup8"] = {spaced("txt0533"),
                          {t("txt0519"), t("txt0619") + QStringLiteral(" (3r)"), t("txt0619") + QStringLiteral(" (4r)"), v400,
                           v230}};
    m["wwRadioGroup1"] = {spaced("txt0794"), {t("txt0810"), v400, v230, t("txt0795"), t("txt0796")}};
    m["wwRadioGroupKitCA"] = {spaced("txt0709"), {t("txt0711"), t("txt0710")}};
    m["wwRadioGroupRL"] = {spaced("txt0799"), {t("txt0800"), t("txt0801")}};
    m["wwRadioGroupT2TB2"] = {spaced("txt0875"), {t("txt0876"), t("txt0877")}};
    m["wwRadioGroupSMO"] = {spaced("txt0917"), {t("txt0519"), QStringLiteral("SMO1"), QStringLiteral("SMO2")}};
    m["wwCheckBox1"] = {t("txt0667"), {}};
    m["wwRadioGroupBAC"] = {t("txt0148"),
                            {t("txt0149") + QStringLiteral(" (2r)"), t("txt0149") + QStringLiteral(" (4r)"), t("txt0150"),
                             t("txt0151"), t("txt0152"), t("txt0881"), t("txt0882")}};
    m["wwRadioGroupBAL"] = {{}, {t("txt0519"), "MS", "MS30", "SC", "ER"}};
    // std::map keeps references to its entries valid when another is inserted, so one entry can be
    // copied into a new one in a single statement.
    m["wwRadioGroupBAR"] = m["wwRadioGroupBAL"];
    m["wwRadioGroupBAV3V"] = {t("txt0723"), {t("txt0519"), "Kit V3V+SMO+kit EBA", "Kit EBA control"}};
    m["BitBtnBA"] = {t("txt0029"), {}};
    m["wwCheckBoxKitMontage"] = {t("txt0788"), {}};
    m["wwRadioGroupDUCT"] = {spaced("txt0830"), {t("txt0831"), t("txt0791"), t("txt0832")}};
    m["wwCheckBoxPrefiltre"] = {t("txt0840"), {}};
    m["wwRadioGroupFAN"] = {spaced("txt0844"), {t("txt0845"), t("txt0846")}};
    m["wwRadioGroupClimate"] = {spaced("txt0819"), {t("txt0820"), t("txt0821")}};
    m["wwCheckBoxSilencieux"] = {t("txt0912"), {}};
    return m;
}

// Fills up to five description lines for one price entry; a control or index without a text gives
// five empty strings. With duct 1, kMSSC reads txt0650, " + ", txt0791 and then the group's
// caption in brackets.
std::array<QString, 5> dvvardDescription(Control control, int idx, const DescriptionInputs& in, const TextOf& T) {
    // Texts are looked up only for the case at hand (every lookup reads the language table).
    auto t = [&](const char* k) { return T(QString::fromLatin1(k)); };
    // The Slip Clamps suffix, and the same without its leading " +".
    auto suffix = [&] { return in.duct == 1 ? QStringLiteral(" + ") + t("txt0791") : QString(); };
    // mid(2) drops the blank and the plus but keeps the second blank; on the empty suffix of
    // another duct it gives an empty string.
    auto bare = [&] { return suffix().mid(2); };
    auto er = [&] { return t("txt0347") + QStringLiteral(" / ") + t("txt0348"); };
    auto one = [](const QString& d) { return std::array<QString, 5>{d, {}, {}, {}, {}}; };
    const QString c = QStringLiteral(" (") + in.caption + u')';
    switch (control) {
    case Control::Connection:
        switch (idx) {
        case kSC: return one(bare() + c);
        case kMSSC: return one(t("txt0650") + suffix() + c);
        case kCTSC: return one(t("txt0624") + suffix() + c);
        case kCTMSSC: return one(t("txt0624") + QStringLiteral(" + ") + t("txt0650") + suffix() + c);
        case kER: return one(er() + c);
        default: return {};
        }
    case Control::KitCA: return idx == 0 ? one(t("txt0858")) : std::array<QString, 5>{};
    case Control::Climate:
        return idx == 0 ? one(t("txt0820")) : idx == 1 ? one(t("txt0826")) : std::array<QString, 5>{};
    case Control::KitMontage: return one(t("txt0788"));
    case Control::Silencer: return one(t("txt0912"));
    case Control::SectionEnd:
        switch (idx) {
        case 1: case 2: return one(t("txt0650") + suffix());
        case 3: return one(bare());
        case 4: return one(er());
        default: return {};
        }
    case Control::CoilApplication:
        // Takes its second line from the prepared coil texts and not from idx, so dvvardPrixBA has
        // to fill them first.
        return {t("txt0803"), in.coilCaption + QStringLiteral(" (") + in.coilItem + u')', {}, {}, {}};
    case Control::CoilMounting: return idx == 1 ? one(t("txt0353")) : std::array<QString, 5>{};
    case Control::ValveKit: return idx == 1 ? one(t("txt0802")) : std::array<QString, 5>{};
    case Control::Other: break;
    }
    return {};
}

namespace {
const GroupTexts* find(const std::map<QString, GroupTexts>& cap, const QString& control) {
    auto it = cap.find(control);
    return it == cap.end() ? nullptr : &it->second;
}
QString captionOf(const std::map<QString, GroupTexts>& cap, const QString& control) {
    const GroupTexts* g = find(cap, control);
    return g ? g->caption : QString();
}
// The range check lets an unknown choice give an empty text instead of reading outside the list.
QString itemOf(const std::map<QString, GroupTexts>& cap, const QString& control, int idx) {
    const GroupTexts* g = find(cap, control);
    return g && idx >= 0 && idx < g->items.size() ? g->items[idx] : QString();
}
QString groupName(int group) { return QStringLiteral("wwRadioGroup%1").arg(group + 3); }
} // namespace

// Gathers the price lines of the unit and its accessories; the calls to add run in the order unit,
// connections, options. The coil section is left to dvvardPrixBA.
kv::PriceGrid dvvardPrix(const QVector<kv::PrixRow>& rows, const DvVardChoices& c, const PriceInputs& in) {
    const int base = sizeBase(in.model);
    const auto cap = in.captions.empty() ? dvvardCaptions(c.hand, in.T) : in.captions;
    const QString post = captionOf(cap, "wwRadioGroup8") + u'(' + itemOf(cap, "wwRadioGroup8", c.postHeating) + u')';
    const QString anti = captionOf(cap, "wwRadioGroup1") + u'(' + itemOf(cap, "wwRadioGroup1", c.antifreeze) + u')';
    // The markers have to be made from the same captions as the grid, in the form caption(item),
    // or text comparisons against them would miss.
    const kv::LineMarkers markers{post, anti, post, captionOf(cap, "wwCheckBoxSilencieux")};
    DescriptionInputs di;
    di.duct = c.duct;
    kv::PriceGrid g;
    auto add = [&](Control control, int idx, int nodessin) {
        kv::catalogueDetailLines(rows, nodessin, dvvardDescription(control, idx, di, in.T), &markers, in.settings, g.lines);
    };
    add(Control::Other, c.postHeating, unitNumber(c, base)); // sent for wwRadioGroup8: no description
    for (int group : {int(kGroup3), int(kGroup4), int(kGroup6), int(kGroup5)}) {
        // add reads di by reference, so the caption has to be set before each call; the groups are
        // taken in the order 3, 4, 6, 5.
        di.caption = captionOf(cap, groupName(group));
        add(Control::Connection, c.connection[size_t(group)], connectionNumber(c, group, base));
    }
    add(Control::KitCA, c.kitCA, -1); // the kit enters the QC code only
    add(Control::Climate, c.climate, climateKey(c));
    add(Control::Other, c.insulation, insulationKey(c, base));
    add(Control::KitMontage, 1, mountingKitKey(c));
    // Comes last because it works on the complete set of lines.
    kv::FinishGrid(g, in.settings);
    return g;
}

// Same scheme for the external coil section, without line markers. It does not look at
// coilSection, so the caller decides whether these lines are wanted.
kv::PriceGrid dvvardPrixBA(const QVector<kv::PrixRow>& rows, const DvVardChoices& c, const PriceInputs& in) {
    const int base = sizeBase(in.model);
    const auto cap = in.captions.empty() ? dvvardCaptions(c.hand, in.T) : in.captions;
    DescriptionInputs di;
    di.duct = c.duct;
    di.coilCaption = captionOf(cap, "wwCheckBox1");
    di.coilItem = itemOf(cap, "wwRadioGroupBAC", c.coilApplication);
    kv::PriceGrid g;
    auto add = [&](Control control, int idx, int nodessin) {
        kv::catalogueDetailLines(rows, nodessin, dvvardDescription(control, idx, di, in.T), nullptr, in.settings, g.lines);
    };
    add(Control::CoilApplication, c.coilApplication, coilApplicationNumber(c, base));
    add(Control::SectionEnd, c.bal, coilEndNumber(c.bal, true, base));
    add(Control::SectionEnd, c.bar, coilEndNumber(c.bar, false, base));
    add(Control::CoilMounting, c.coilMounting, coilMountingKey(c));
    add(Control::ValveKit, c.valveKit, valveKitKey(c, base));
    kv::FinishGrid(g, in.settings);
    return g;
}

// Builds the code from left to right, each choice adding its characters at a fixed place. A choice
// outside its range adds nothing, so the code comes out short and the length test at the end turns
// it into an empty string.
QString dvvardBarCode(const DvVardChoices& c, const kv::BarCodeInputs& in) {
    if (in.barCodeQC != 1) return {};
    QString code = in.firstArticle;
    // Antifreeze.
    switch (c.antifreeze) {
    case kAfNone: case kAfAirflow: code += u'4'; break;
    case kAfPre400: case kAfPre230: code += u'5'; break;
    case kAfBypass: code += u'8'; break;
    default: break;
    }
    // Fan control and climate (rows), post-heating none / hot water / electric (columns).
    static const char* control[4] = {"021", "687", "354", "9BA"};
    if ((c.kitCA == 0 || c.kitCA == 1) && (c.climate == 0 || c.climate == 1) && c.postHeating >= 0 &&
        c.postHeating <= 4) {
        const int col = c.postHeating == kPhNone ? 0 : c.postHeating <= kPhWater4r ? 1 : 2;
        // kitCA and climate pick the row, post-heating the column: kitCA 1, climate 0 and hot
        // water read row 2, "354", column 1, which is '5'.
        code += QLatin1Char(control[c.kitCA * 2 + c.climate][col]);
    }
    auto pair = [&](int group, const char* er) -> QString {
        switch (c.connection[size_t(group)]) {
        case kSC: return kv::connectionPairCode(kv::ConnectionKind::SC, c.smo);
        case kMSSC: return kv::connectionPairCode(kv::ConnectionKind::MSSC, c.smo);
        case kCTSC: return kv::connectionPairCode(kv::ConnectionKind::CTSC, c.smo);
        case kCTMSSC: return kv::connectionPairCode(kv::ConnectionKind::CTMSSC, c.smo);
        case kER: return QString::fromLatin1(er);
        default: return {};
        }
    };
    const bool right = c.hand == 0;
    // The groups are swapped in pairs for the other hand, so each place in the code keeps its air
    // stream. An ER connection is written 02 in the first two places and 01 in the last two.
    code += pair(right ? kGroup3 : kGroup6, "02");
    code += pair(right ? kGroup6 : kGroup3, "02");
    code += pair(right ? kGroup4 : kGroup5, "01");
    code += pair(right ? kGroup5 : kGroup4, "01");
    code += u'0';
    code += kv::installManualDigit(in.installManualId);
    code += in.debitLS ? u'2' : u'1';
    code += c.postHeating == kPhElectric230 ? u'1' : u'0';
    code += QStringLiteral("000");
    return code.size() == 23 ? code : QString();
}

// Gives a fraction, not a percentage. At 20 °C, 7 g/kg and 1013.25 hPa the vapour pressure is
// about 1128 Pa and saturation about 2348 Pa, so the result is near 0.48. Grams become kilograms
// and hPa become Pa first, because both pressures must share a unit.
double relativeHumidityAfterHeater(double T, double xGkg, double pHpa) {
    const double x = 0.001 * xGkg, P = pHpa * 100;
    const double ps = std::pow(10.0, 7.625 * T / (241.6 + T) + 2.7877);
    return (x * P / (0.622 + x)) / ps;
}

double relativeHumidityAfterKWin(double T, const std::array<double, 37>& gs) {
    return relativeHumidityAfterHeater(T, gs[11], gs[1]);
}

// Only the first nine elements are written; the other eleven keep what the caller put there.
void fillRecutechInWithHrIn(std::array<double, 20>& in, const std::array<double, 9>& hr) {
    for (size_t i = 0; i < hr.size(); ++i) in[i] = hr[i];
}

void fillRecutechOutWithHrOut(std::array<double, 56>& out, const std::array<double, 37>& hr) {
    // The status arrives as a double and is rounded before it is compared. A value outside -1 to
    // 15 meets no branch and leaves out[0] as it was.
    const long s = std::lround(hr[0]);
    if (s == -1 || s == 0) out[0] = 0;
    else if (s == 1) out[0] = 17;
    else if (s == 2) out[0] = 6;
    else if (s == 3) out[0] = 14;
    else if (s == 4) out[0] = 10;
    else if (s == 5) out[0] = 2;
    else if (s == 6) out[0] = 1;
    else if (s == 7) out[0] = 3;
    else if (s >= 8 && s <= 15) out[0] = 19;
    out[1] = hr[1] * 100;
    // Output element <- input element; the others are zero.
    static constexpr std::pair<int, int> map[] = {
        {3, 9},   {6, 36},  {7, 2},   {9, 3},   {10, 4},  {11, 11}, {13, 21}, {16, 5},  {18, 6},  {19, 7},
        {20, 24}, {22, 34}, {25, 22}, {27, 13}, {28, 14}, {29, 15}, {31, 21}, {32, 17}, {33, 16}, {34, 19},
        {37, 35}, {39, 26}, {40, 27}, {41, 28}, {43, 34}, {44, 30}, {45, 29}, {46, 32}};
    // Clearing starts at 2 to spare the status and pressure set above, and has to precede the copy
    // or it would wipe the mapped values. Input elements 21 and 34 each feed two outputs.
    for (size_t i = 2; i < out.size(); ++i) out[i] = 0;
    for (const auto& [o, i] : map) out[size_t(o)] = hr[size_t(i)];
}

} // namespace ventradvvard
