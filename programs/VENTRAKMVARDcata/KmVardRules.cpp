/*
 * Turns the form's choices into keys, price grids, texts, picture zones and pressure drops, with
 * no state kept beyond constant tables. A model name is looked up for its base, the key functions
 * add offsets to that base, and the grid functions pass each key with its description to one local
 * helper that appends the matching price rows. The air-path half lists component codes from the
 * choices, evaluates them one by one into an array of records owned by the caller, then sums those
 * records. That array is shared by both paths, so clearing it comes before evaluating and
 * evaluating before summing.
 */
#include "KmVardRules.h"

#include <CatalogueLines.h>
#include <CatalogueState.h>
#include <DrawingZones.h>
#include <KvNumber.h>

namespace ventrakmvard {

// The bases do not follow the chart order: VTKMt 13 has 7000, above the 5000 of 14 and the 6000 of
// 16. A base therefore has to be looked up and cannot be worked out from the row's position.
const std::vector<SizeRow>& sizeTable() {
    // The table is a constant static, so the row pointers that sizeOf hands out stay valid until
    // the program ends.
    static const std::vector<SizeRow> t = {
        {QStringLiteral("VTKMt 05"), QStringLiteral("5"), 1000, true, true, true},
        {QStringLiteral("VTKMt 08"), QStringLiteral("8"), 2000, true, true, true},
        {QStringLiteral("VTKMt 10"), QStringLiteral("10"), 3000, false, true, false},
        {QStringLiteral("VTKMt 12"), QStringLiteral("12"), 4000, false, false, false},
        {QStringLiteral("VTKMt 13"), QStringLiteral("13"), 7000, true, false, false},
        {QStringLiteral("VTKMt 14"), QStringLiteral("14"), 5000, false, false, false},
        {QStringLiteral("VTKMt 16"), QStringLiteral("16"), 6000, true, false, false},
    };
    return t;
}

const SizeRow* sizeOf(const QString& model) {
    for (const SizeRow& s : sizeTable())
        if (s.model == model) return &s;
    return nullptr;
}

// The 0 for an unknown model is not an error mark further on: the key functions still add their
// offsets to it and return a number of 0 or more. Code that must tell an unknown size apart has to
// test sizeOf for null.
int sizeBase(const QString& model) {
    const SizeRow* s = sizeOf(model);
    return s ? s->base : 0;
}

int coilBase(const QString& model) { return sizeBase(model) + 500; }

// Both frames share one centre: 356 + 306 / 2 and 341 + 336 / 2 are both 509, and the vertical
// middle is 311.5 in each. The width 306 is also what kmvardUnitZone tests to pick its small
// tables, so changing it here moves the small sizes to the large zones.
DrawingArea drawingArea(const QString& model) {
    const bool small = model == QLatin1String("VTKMt 05") || model == QLatin1String("VTKMt 08");
    if (small) return {356, 150, 306, 323, 263, 153};
    return {341, 135, 336, 353, 293, 168};
}

// The three frames are centred on the same point, x 509 and y 303, for example 209 + 600 / 2 and
// 172 + 262 / 2. A model outside the table gets the 600 × 212 frame.
QRect coilDrawingArea(const QString& model) {
    if (model == QLatin1String("VTKMt 05") || model == QLatin1String("VTKMt 08")) return {259, 197, 500, 212};
    if (model == QLatin1String("VTKMt 14") || model == QLatin1String("VTKMt 16")) return {209, 172, 600, 262};
    return {209, 197, 600, 212};
}

std::array<QString, 4> streamCornerKeys(int hand)
{
    // The Right unit's outdoor air enters top left and leaves as supply top right; the Left
    // one's supply runs the other way along the bottom.
    if (hand == 1)
        return {QStringLiteral("txt0509"), QStringLiteral("txt0511"), QStringLiteral("txt0510"), QStringLiteral("txt0508")};
    return {QStringLiteral("txt0508"), QStringLiteral("txt0510"), QStringLiteral("txt0511"), QStringLiteral("txt0509")};
}

int unitNumber(const KmVardChoices& c, int base) {
    // Indexed by fan, pre-filter, then post-heater. For VTKMt 10, Right, PREMIUM, ZA, with
    // pre-filter and hot water the number is 3000 + 100 + 11 = 3111, and the Left unit is 3123.
    // The codes below 12 plus the Left offset of 12 fill 12 to 23, so the two hands never share a
    // number.
    static const int kCodes[2][2][4] = {{{6, 10, 8, 38}, {7, 11, 9, 39}}, {{0, 4, 2, 32}, {1, 5, 3, 33}}};
    if (c.fan < 0 || c.fan > 1 || c.postHeating < 0 || c.postHeating > 3) return -1;
    return base + (c.hand == 1 ? 12 : 0) + (c.rotor == 0 ? 100 : 0) + kCodes[c.fan][c.prefilter ? 1 : 0][c.postHeating];
}

int connectionCode(int group, int item) {
    // Columns follow the Connection enum, and the codes are not in rising order: CT/MS is 71 in
    // the first row while MS is 72. Each group has its own ten, from 60 to 99, which keeps the
    // four connections of one unit on different numbers and clear of the unit codes, whose highest
    // offset is 151.
    static const int kCodes[4][5] = {{70, 72, 73, 71, 79}, {60, 66, 61, 65, 69}, {80, 82, 81, 83, 89}, {90, 94, 91, 93, 99}};
    if (group < 0 || group > 3 || item < 0 || item > 4) return -1;
    return kCodes[group][item];
}

int connectionNumber(const KmVardChoices& c, int group, int base) {
    // An out-of-range group becomes item -1 before the array is read, and connectionCode then
    // refuses it, so no bad index reaches the choices.
    const int item = group >= 0 && group < 4 ? c.connection[size_t(group)] : -1;
    const int code = connectionCode(group, item);
    if (code < 0) return -1;
    const int duct = c.duct == 0 ? 100 : c.duct == 1 ? 200 : c.duct == 2 ? 300 : 0;
    // SMO counts only where the item contains a damper. VTKMt 13, group 5, CT/SC, slip clamps and
    // SMO2 give 7000 + 81 + 200 + 40000 = 47281; with plain SC the 40000 is left out.
    const int smo = (item == kCTSC || item == kCTMSSC) ? (c.smo == 1 ? 20000 : c.smo == 2 ? 40000 : 0) : 0;
    return base + code + duct + smo;
}

int insulationKey(const KmVardChoices& c, int base) { return c.insulation == 1 ? 997 + base : -1; }
// This key carries no size base, so the model filter applied to the rows beforehand is what ties
// the line to a size.
int mountingKitKey(const KmVardChoices& c) { return c.kitMontage ? 10000 : -1; }

int coilApplicationKey(int item, int cb) {
    // Items 5 and 6 reuse the codes of items 2 and 3, so they price the same coil rows. They
    // differ in the description text, and item 5 also differs from item 2 in valveKitKey.
    static const int kCodes[7] = {0, 1, 2, 3, 4, 2, 3};
    if (item < 0 || item > 6) return -1;
    return cb + kCodes[item];
}

int coilSideKey(int item, bool left, int cb) {
    if (item < 0 || item > 4) return -1;
    // The left side takes offsets 50 to 54 and the right side 60 to 64. On VTKMt 12 the coil base
    // is 4500, so item 3 on the right gives 4563.
    return cb + (left ? 50 : 60) + item;
}

int valveKitKey(const KmVardChoices& c, int cb) {
    switch (c.valveKit) {
    // 9999 is the value that the lines helper drops, so choosing no valve kit adds no row to the
    // coil grid.
    case 0: return 9999;
    case 1: {
        const int a = c.coilApplication;
        // The extra follows the coil application and not its order in the list. On VTKMt 16 the
        // coil base is 6500, so application 1 gives 6514 and application 5 gives 6512; an
        // application without a case here stays at 6510.
        const int extra = a == 0 ? 1 : a == 1 ? 4 : a == 2 ? 3 : a == 5 ? 2 : 0;
        return cb + 10 + extra;
    }
    case 2: return 100001;
    default: return -1;
    }
}

std::array<QString, 5> connectionItems(int duct, const QString& none) {
    switch (duct) {
    case 0: return {none, QStringLiteral("MS"), QStringLiteral("CT"), QStringLiteral("CT/MS"), QStringLiteral("ER")};
    case 2: return {none, QStringLiteral("MS30"), QStringLiteral("CT"), QStringLiteral("CT/MS30"), QStringLiteral("ER")};
    default:
        return {QStringLiteral("SC"), QStringLiteral("MS/SC"), QStringLiteral("CT/SC"), QStringLiteral("CT/MS/SC"),
                QStringLiteral("ER")};
    }
}

Availability availability(const QString& model, int duct) {
    Availability a;
    const SizeRow* s = sizeOf(model);
    const bool small = s && s->smallConnections;
    for (int i = 0; i < 4; ++i) a.connection[size_t(i)] = !small;
    // ER is the exact opposite of the other four items, so a size offers either ER alone or the
    // four others, never a mix.
    a.connection[4] = small;
    // Tested before the duct connection, because on these sizes the duct choice has no effect on
    // the coil sides. VTKMt 10 does not come in here: its top connections are ER alone, but its
    // coil sides follow the duct.
    if (s && s->erOnlyCoil) {
        a.coilSide = {false, false, false, false, true};
    } else if (duct == 0) {
        a.coilSide = {true, true, false, false, false};
    } else if (duct == 1) {
        a.coilSide = {false, false, false, true, false};
    } else {
        a.coilSide = {true, false, true, false, false};
    }
    return a;
}

int defaultConnection(const QString& model) {
    const SizeRow* s = sizeOf(model);
    return s && s->smallConnections ? kER : kSC;
}

// Applying it twice gives back the first array: {1, 2, 3, 4} becomes {3, 4, 1, 2}, then {1, 2, 3,
// 4} again.
std::array<int, 4> mirroredConnections(const std::array<int, 4>& c) { return {c[2], c[3], c[0], c[1]}; }

QString kmvardBarCode(const KmVardChoices& c, const kv::BarCodeInputs& in) {
    if (in.barCodeQC != 1) return {};
    QString s = in.firstArticle;
    if (c.antifreeze == 0) s += u'A';
    else if (c.antifreeze == 1) s += u'0';
    else return {};
    // Rows are the airflow kit, columns the post-heater. Both electric heaters share a digit here;
    // the 230 V one is told apart by its own digit near the end of the code.
    static const char* kPiece3[2][4] = {{"0", "2", "1", "1"}, {"3", "5", "4", "4"}};
    if (c.kitCA < 0 || c.kitCA > 1 || c.postHeating < 0 || c.postHeating > 3) return {};
    s += QLatin1String(kPiece3[c.kitCA][c.postHeating]);
    // The two orders match mirroredConnections: on the Left unit groups 6, 4, 5, 3 hold what
    // groups 4, 6, 3, 5 held on the Right. A change of hand therefore leaves this part of the code
    // as it was, and the swap and these orders have to change together.
    const std::array<int, 4> order = c.hand == 1 ? std::array<int, 4>{kGroup6, kGroup4, kGroup5, kGroup3}
                                                 : std::array<int, 4>{kGroup4, kGroup6, kGroup3, kGroup5};
    for (int k = 0; k < 4; ++k) {
        const int item = c.connection[size_t(order[size_t(k)])];
        QString piece;
        switch (item) {
        case kSC: piece = kv::connectionPairCode(kv::ConnectionKind::SC, c.smo); break;
        case kMSSC: piece = kv::connectionPairCode(kv::ConnectionKind::MSSC, c.smo); break;
        case kCTSC: piece = kv::connectionPairCode(kv::ConnectionKind::CTSC, c.smo); break;
        case kCTMSSC: piece = kv::connectionPairCode(kv::ConnectionKind::CTMSSC, c.smo); break;
        // The round connection's piece depends on its place in the order above and not on its
        // group: 02 in the first two places, 01 in the last two.
        case kER: piece = QLatin1String(k < 2 ? "02" : "01"); break;
        default: return {};
        }
        // One connection without a piece voids the whole code, since a shorter string would shift
        // the digits behind it.
        if (piece.isEmpty()) return {};
        s += piece;
    }
    s += u'0';
    s += kv::installManualDigit(in.installManualId);
    s += in.debitLS ? u'2' : u'1';
    s += c.postHeating == 3 ? u'1' : u'0';
    s += QLatin1String("000");
    // The length adds up as 6 for the article, 1 + 1, four pairs for 8, then 1 + 1 + 1 + 1 + 3,
    // which makes 23. An article or piece of another length shows up here and yields an empty
    // code.
    return s.size() == 23 ? s : QString();
}

std::array<QString, 5> kmvardDescription(Control control, int idx, const DescriptionInputs& in, const TextOf& T) {
    std::array<QString, 5> d;
    // Filled for slip clamps alone. Where the connection is nothing but the clamp, mid(2) cuts the
    // leading space and plus sign and keeps the space before the text; with an empty suffix it
    // stays empty, so item 0 then shows just the caption in brackets.
    const QString suffix = in.duct == 1 ? QStringLiteral(" + ") + T(QStringLiteral("txt0791")) : QString();
    const QString round = T(QStringLiteral("txt0347")) + QStringLiteral(" / ") + T(QStringLiteral("txt0348"));
    const QString cap = QStringLiteral(" (") + in.caption + u')';
    switch (control) {
    case Control::Connection:
        switch (idx) {
        case kSC: d[0] = suffix.mid(2) + cap; break;
        case kMSSC: d[0] = T(QStringLiteral("txt0650")) + suffix + cap; break;
        case kCTSC: d[0] = T(QStringLiteral("txt0624")) + suffix + cap; break;
        case kCTMSSC:
            d[0] = T(QStringLiteral("txt0624")) + QStringLiteral(" + ") + T(QStringLiteral("txt0650")) + suffix + cap;
            break;
        case kER: d[0] = round + cap; break;
        default: break;
        }
        break;
    case Control::KitCA:
        if (idx == 0) d[0] = T(QStringLiteral("txt0858"));
        break;
    case Control::KitMontage: d[0] = T(QStringLiteral("txt0788")); break;
    case Control::CoilSide:
        if (idx == 1 || idx == 2) d[0] = T(QStringLiteral("txt0650")) + suffix;
        else if (idx == 3) d[0] = suffix.mid(2);
        else if (idx == 4) d[0] = round;
        break;
    case Control::CoilApplication:
        d[0] = T(QStringLiteral("txt0803"));
        d[1] = in.coilCaption + QStringLiteral(" (") + in.coilItem + u')';
        break;
    case Control::CoilMounting:
        if (idx == 1) d[0] = T(QStringLiteral("txt0353"));
        break;
    case Control::ValveKit:
        if (idx == 1) d[0] = T(QStringLiteral("txt0802"));
        break;
    case Control::Other: break;
    }
    return d;
}

namespace {
// The lines of one drawing number with the descriptions of the sending control (rows 1 to 5),
// the hot-water ("IBA") and electric ("KW") rows with the post-heater's caption and item.
void lines(const QVector<kv::PrixRow>& rows, int nodessin, const std::array<QString, 5>& d, const PriceInputs& in,
           int postHeating, kv::PriceGrid& g) {
    // Only 9999 stops here. The -1 of a missing choice is still handed to appendDrawingLines as a
    // drawing number.
    if (nodessin == 9999) return;
    kv::LineTexts t;
    t.description = d;
    t.describedRows = 5;
    t.electricMarker = QStringLiteral("KW");
    t.postHeatingCaption = in.postHeatingCaption;
    t.hotWaterItem = in.postHeatingItems[1];
    // Takes the text of whichever post-heater item is selected, electric or not; the marker KW
    // decides which rows use it. The coil grid passes -1, which leaves this text unset.
    if (postHeating >= 0 && postHeating < 4) t.electricItem = in.postHeatingItems[size_t(postHeating)];
    kv::appendDrawingLines(rows, nodessin, t, in.settings, g);
}
} // namespace

kv::PriceGrid kmvardPrix(const QVector<kv::PrixRow>& all, const KmVardChoices& c, const PriceInputs& in) {
    // Filtering by model comes first because some keys, such as 10000 and 100001, are the same for
    // each size.
    const QVector<kv::PrixRow> rows = kv::FilterPrixRows(all, in.model, true);
    const int base = sizeBase(in.model);
    kv::PriceGrid g;
    const std::array<QString, 5> none{};
    lines(rows, unitNumber(c, base), none, in, c.postHeating, g);
    // Top connections in the order 4, 3, 5, 6.
    for (int group : {kGroup4, kGroup3, kGroup5, kGroup6}) {
        DescriptionInputs di;
        di.duct = c.duct;
        di.caption = in.connectionCaptions[size_t(group)];
        lines(rows, connectionNumber(c, group, base), kmvardDescription(Control::Connection, c.connection[size_t(group)], di, in.T),
              in, c.postHeating, g);
    }
    DescriptionInputs di;
    di.duct = c.duct;
    // The airflow kit has no drawing number of its own, so its text goes out with -1.
    lines(rows, -1, kmvardDescription(Control::KitCA, c.kitCA, di, in.T), in, c.postHeating, g);
    lines(rows, insulationKey(c, base), none, in, c.postHeating, g);
    // The key alone tells whether the kit is ticked; the index 1 is a filler that the description
    // for this control does not read.
    lines(rows, mountingKitKey(c), kmvardDescription(Control::KitMontage, 1, di, in.T), in, c.postHeating, g);
    // Has to follow the last lines call, so that the finished grid covers each row appended above.
    kv::FinishGrid(g, in.settings);
    return g;
}

kv::PriceGrid kmvardPrixBA(const QVector<kv::PrixRow>& all, const KmVardChoices& c, const PriceInputs& in) {
    const QVector<kv::PrixRow> rows = kv::FilterPrixRows(all, in.model, true);
    const int cb = coilBase(in.model);
    kv::PriceGrid g;
    DescriptionInputs di;
    di.duct = c.duct;
    di.coilCaption = in.coilCaption;
    // Without a valid application the item text stays empty and the array is not read; the key on
    // the next call is then -1 as well.
    if (c.coilApplication >= 0 && c.coilApplication < 7) di.coilItem = in.coilItems[size_t(c.coilApplication)];
    lines(rows, coilApplicationKey(c.coilApplication, cb),
          kmvardDescription(Control::CoilApplication, c.coilApplication, di, in.T), in, -1, g);
    lines(rows, coilSideKey(c.bal, true, cb), kmvardDescription(Control::CoilSide, c.bal, di, in.T), in, -1, g);
    lines(rows, coilSideKey(c.bar, false, cb), kmvardDescription(Control::CoilSide, c.bar, di, in.T), in, -1, g);
    lines(rows, -1, kmvardDescription(Control::CoilMounting, c.coilMounting, di, in.T), in, -1, g);
    lines(rows, valveKitKey(c, cb), kmvardDescription(Control::ValveKit, c.valveKit, di, in.T), in, -1, g);
    kv::FinishGrid(g, in.settings);
    return g;
}

// ---------------------------------------------------------------------------
// Zones and hints

int kmvardUnitZone(int x, int y, const QString& model, int hand, bool prefilter, int postHeating) {
    using kv::zones::ZoneRow;
    // [small right, small left, large right, large left][zone 1 .. 7]: zone, x0, x1, y0, y1.
    static const ZoneRow table[4][7] = {
        {{1, 47, 101, 56, 138}, {2, 44, 123, 148, 216}, {3, 44, 55, 148, 216}, {4, 135, 177, 52, 220},
         {5, 200, 220, 142, 217}, {6, 203, 286, 26, 102}, {7, 238, 291, 142, 225}},
        {{1, 205, 259, 56, 138}, {2, 183, 262, 148, 216}, {3, 251, 262, 148, 216}, {4, 129, 171, 52, 220},
         {5, 86, 106, 142, 217}, {6, 20, 103, 26, 102}, {7, 15, 68, 142, 225}},
        {{1, 48, 110, 53, 153}, {2, 65, 139, 160, 251}, {3, 58, 65, 160, 251}, {4, 149, 193, 52, 251},
         {5, 223, 242, 147, 256}, {6, 214, 321, 26, 98}, {7, 261, 324, 155, 255}},
        {{1, 226, 288, 53, 153}, {2, 197, 271, 160, 251}, {3, 271, 278, 160, 251}, {4, 143, 187, 52, 251},
         {5, 94, 113, 147, 256}, {6, 15, 122, 26, 98}, {7, 12, 75, 155, 255}}};
    const bool small = drawingArea(model).width == 306;
    kv::zones::ZoneTable rows;
    // Rows 0 and 1 are the small picture, 2 and 3 the large one, the odd ones for Left. The Left
    // tables are mirror images: x becomes 306 - x or 336 - x with the ends swapped, so 47 to 101
    // turns into 205 to 259. An edit to one hand needs the mirrored edit in the other.
    for (const ZoneRow& r : table[(small ? 0 : 2) + (hand == 1 ? 1 : 0)]) {
        // On the small picture zone 3 lies inside zone 2, and the later match wins. The point (50,
        // 180) on the Right unit is zone 3 with the pre-filter; without it the row is dropped and
        // the same point falls to zone 2.
        if (r.zone == 3 && !prefilter) continue;
        if (r.zone == 5 && postHeating == 0) continue;
        rows.push_back(r);
    }
    return kv::zones::ZoneAt(rows, x, y);
}

QString connectionHint(int item, int duct, const TextOf& T) {
    if (item < kSC || item > kER) return {};
    // A blank set of choices with just the duct filled in, because the shared hint function
    // expects a whole configuration. The top left side stands in for whichever group asked, as
    // this function is not told the corner.
    kv::RotaryChoices c;
    c.duct = duct;
    return kv::sideHint(c, kv::kSideTL, item, T);
}

QString coilSideHint(int item, int duct, const TextOf& T) {
    return item >= 0 && item <= 4 ? kv::sectionSideHint(duct, item, T) : QString();
}

// ---------------------------------------------------------------------------
// Top-connection view

TopViewParts kmvardTopView(const QString& model, int hand, int duct, const std::array<int, 4>& items) {
    TopViewParts t;
    const SizeRow* size = sizeOf(model);
    const bool right = hand != 1;
    // Ordered top left, bottom left, top right, bottom right, whereas streamCornerKeys puts top
    // right second. The two hold the same key for each corner, so a change must be made in both,
    // with the middle entries swapped.
    t.openingKeys = right ? std::array<QString, 4>{"txt0508", "txt0511", "txt0510", "txt0509"}
                          : std::array<QString, 4>{"txt0509", "txt0510", "txt0511", "txt0508"};
    // The opening keys are already set at this point, so an unknown size still returns its
    // captions, with empty frame and corner names.
    if (!size) return t;
    // The split is by smallConnections and not by drawing area, so VTKMt 10 takes the 1200 parts:
    // its Left frame is TOPL1200CADRE.
    const QString base = (right ? QStringLiteral("TOPR") : QStringLiteral("TOPL")) +
                         (size->smallConnections ? QStringLiteral("1200") : QStringLiteral("2000"));
    t.frame = base + QStringLiteral("CADRE");
    // Tags stand in group order 3, 4, 5, 6, so they start at the bottom left and not at the top.
    static const char* tags[4] = {"BL", "TL", "TR", "BR"};
    for (int g = 0; g < 4; ++g) {
        const int item = items[size_t(g)];
        if (item < kSC || item > kER || duct < 0 || duct > 2) continue;
        t.corner[size_t(g)] = base + QLatin1String(tags[g]) + kv::sideOptionCode(item, duct, false);
    }
    return t;
}

std::pair<QString, QString> mixingBoxDimensions(const QString& model) {
    static const std::pair<const char*, std::pair<const char*, const char*>> k[] = {
        {"VTKMt 05", {"468", "468"}}, {"VTKMt 08", {"368", "828"}}, {"VTKMt 10", {"568", "568"}},
        {"VTKMt 12", {"568", "568"}}, {"VTKMt 13", {"568", "568"}}, {"VTKMt 14", {"568", "828"}},
        {"VTKMt 16", {"568", "828"}}};
    // This table is separate from sizeTable, so a new size needs a row here too; without one both
    // texts come back empty.
    for (const auto& [m, d] : k)
        if (model == QLatin1String(m)) return {QString::fromLatin1(d.first), QString::fromLatin1(d.second)};
    return {};
}

// ---------------------------------------------------------------------------
// Air paths

int kmvardSingIndex(const QString& code, const QString& air) {
    // Any text other than the supply name counts as extract air for the mixing sections and
    // internal parts. The codes in the list below ignore the air, which is why ER has one record
    // for both paths.
    const bool neuf = air == kAirNeuf;
    static const std::pair<const char*, int> fixed[] = {
        {"CTtl", kSingCTtl},           {"CTtr", kSingCTtr},       {"CTbl", kSingCTbl},
        {"CTbr", kSingCTbr},           {"FILTREpul", kSingFILTREpul}, {"preFILTREpul", kSingPreFILTREpul},
        {"FILTREext", kSingFILTREext}, {"KWout400", kSingKWout400}, {"KWout230", kSingKWout230},
        {"ER", kSingER}};
    for (const auto& [c, i] : fixed)
        if (code == QLatin1String(c)) return i;
    if (code == QLatin1String("MSa")) return neuf ? kSingMSaNeuf : kSingMSaVicie;
    if (code == QLatin1String("MSp")) return neuf ? kSingMSpNeuf : kSingMSpVicie;
    if (code == QLatin1String("INTERNE")) return neuf ? kSingINTERNENeuf : kSingINTERNEVicie;
    // On the extract path CTp shares the record of CTbl, so evaluating one after the other
    // replaces the first result.
    if (code == QLatin1String("CTp") && air == kAirVicie) return kSingCTbl;
    return -1;
}

bool kmvardComputed(const QString& code) {
    // The mixing sections and ER are absent, so kmvardComponent passes them on as not computed.
    // AUCT and AUCTp are computed but have no record, so their figures exist only in the returned
    // result.
    static const QStringList codes = {"CTbl", "CTtr", "CTbr", "CTtl", "AUCT", "FILTREext", "FILTREpul",
                                      "preFILTREpul", "INTERNE", "KWout400", "KWout230", "CTp", "AUCTp"};
    return codes.contains(code);
}

kv::CalcResult kmvardComponent(const QString& model, const QString& code, const QString& air, const kv::SingRow& row,
                               float Q, float tin, SingRecords& records) {
    const int i = kmvardSingIndex(code, air);
    return kv::rotaryComponent(model, code, row, Q, tin, i >= 0 ? &records[size_t(i)] : nullptr, kmvardComputed(code),
                               false);
}

namespace {
// The codes of a connection item: the mixing section of the path's first or second group,
// the group's damper, both, or the round connection.
void connectionCodes(int item, const QString& damper, bool first, QStringList& out) {
    // The mixing code follows the position along the path, while the damper code passed in follows
    // the group. Items that are neither mixing, damper nor round add nothing.
    const QString ms = first ? QStringLiteral("MSa") : QStringLiteral("MSp");
    switch (item) {
    case kMSSC: out << ms; break;
    case kCTSC: out << damper; break;
    case kCTMSSC: out << damper << ms; break;
    case kER: out << QStringLiteral("ER"); break;
    default: break;
    }
}
} // namespace

QStringList supplyPathCodes(const KmVardChoices& c) {
    QStringList out;
    // Only the electric heaters have a component code. Hot water adds none here; its air drop
    // reaches supplyPathTotal as the nvPdcAir text.
    if (c.postHeating == 2) out << QStringLiteral("KWout400");
    if (c.postHeating == 3) out << QStringLiteral("KWout230");
    if (c.prefilter) out << QStringLiteral("preFILTREpul");
    out << QStringLiteral("FILTREpul");
    const bool right = c.hand == 0;
    // The hand swaps which group comes first. On a Left unit with CT/MS on group 5 and CT on group
    // 4, the codes after the filter are CTtr, MSa, CTtl.
    const int first = right ? kGroup4 : kGroup5, second = right ? kGroup5 : kGroup4;
    auto damper = [](int g) { return g == kGroup4 ? QStringLiteral("CTtl") : QStringLiteral("CTtr"); };
    connectionCodes(c.connection[size_t(first)], damper(first), true, out);
    connectionCodes(c.connection[size_t(second)], damper(second), false, out);
    return out;
}

QStringList extractPathCodes(const KmVardChoices& c) {
    QStringList out{QStringLiteral("FILTREext")};
    const bool right = c.hand == 0;
    // Right runs from group 6 to group 3, Left the other way round, so MSa and MSp change groups
    // with the hand while CTbl and CTbr stay with theirs.
    const int first = right ? kGroup6 : kGroup3, second = right ? kGroup3 : kGroup6;
    auto damper = [](int g) { return g == kGroup3 ? QStringLiteral("CTbl") : QStringLiteral("CTbr"); };
    connectionCodes(c.connection[size_t(first)], damper(first), true, out);
    connectionCodes(c.connection[size_t(second)], damper(second), false, out);
    return out;
}

std::vector<int> supplyPathRecords() {
    // The internal-parts record is not in this list and no path code fills it, so it keeps what
    // the caller stored there and the totals read it as found. The extract list leaves out its own
    // in the same way.
    return {kSingCTtl, kSingCTtr, kSingPreFILTREpul, kSingFILTREpul, kSingMSaNeuf, kSingMSpNeuf, kSingKWout400,
            kSingKWout230, kSingER};
}

std::vector<int> extractPathRecords() {
    // ER is in both lists, so running one path clears the round connection's record left by the
    // other.
    return {kSingCTbr, kSingCTbl, kSingFILTREext, kSingMSaVicie, kSingMSpVicie, kSingER};
}

double supplyPathTotal(const SingRecords& r, const kv::TROTOR_OUTPUT& rotor, const QString& nvPdcAir, bool pourLot6) {
    if (pourLot6) return double(r[kSingFILTREpul].PDC) + rotor[25] + double(r[kSingINTERNENeuf].PDC);
    double sum = 0;
    // Each supply record is added whether or not its component was chosen. The clearing at the
    // start of the path is what keeps values of an earlier configuration out of the sum.
    for (int i : {kSingCTtr, kSingCTtl, kSingMSpNeuf, kSingMSaNeuf, kSingKWout400, kSingKWout230, kSingPreFILTREpul,
                  kSingFILTREpul, kSingINTERNENeuf})
        sum += double(r[size_t(i)].PDC);
    sum += rotor[25];
    // Added for any post-heater choice, because the choices are not passed in; the caller leaves
    // the text empty when no coil drop applies. Text that is not a number counts as 0.
    if (!nvPdcAir.isEmpty()) sum += kv::strToFloatDef(nvPdcAir, 0.0);
    return sum;
}

double extractPathTotal(const SingRecords& r, const kv::TROTOR_OUTPUT& rotor, bool pourLot6) {
    if (pourLot6) return double(r[kSingFILTREext].PDC) + rotor[40] + double(r[kSingINTERNEVicie].PDC);
    double sum = 0;
    for (int i : {kSingCTbl, kSingCTbr, kSingMSpVicie, kSingMSaVicie, kSingFILTREext, kSingINTERNEVicie})
        sum += double(r[size_t(i)].PDC);
    return sum + rotor[40];
}

kv::PathTotal kmvardPath(bool supply, const KmVardChoices& c, const PathInputs& in, bool pourLot6, SingRecords& r) {
    // Runs before any component is evaluated, since the sum reads records that this configuration
    // may not fill.
    for (int i : supply ? supplyPathRecords() : extractPathRecords()) kv::InitSingul(r[size_t(i)]);
    const QString air = supply ? kAirNeuf : kAirVicie;
    const float q = supply ? in.supplyAirflow : in.extractAirflow;
    kv::PathTotal t;
    for (const QString& code : supply ? supplyPathCodes(c) : extractPathCodes(c)) {
        // Without a row source a blank row is used, so the component evaluation reports the
        // missing data and no empty function is called.
        const kv::SingRow row = in.rows ? in.rows(in.model, code) : kv::SingRow{};
        t.result = kmvardComponent(in.model, code, air, row, q, float(in.rotor[14]), r);
        // The early return leaves the total unset and the records of the components before the
        // failing one filled, so the result has to be checked before the total is used.
        if (!t.result.ok()) return t;
    }
    t.pdc = supply ? supplyPathTotal(r, in.rotor, in.nvPdcAir, pourLot6) : extractPathTotal(r, in.rotor, pourLot6);
    return t;
}

} // namespace ventrakmvard
