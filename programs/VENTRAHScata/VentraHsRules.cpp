#include "VentraHsRules.h"
#include <CatalogueText.h>

#include <CatalogueLines.h>

#include <QStringList>

namespace ventrahs {

namespace {
struct Size {
    const char* model;
    int base;
    char group;
};
constexpr Size kSizes[] = {
    {"VTHS02", 1000, 'A'},  {"VTHS02e", 21000, 'A'}, {"VTHS04", 2000, 'A'}, {"VTHS06", 3000, 'B'},
    {"VTHS08", 4000, 'B'},  {"VTHS10", 5000, 'C'},   {"VTHS11", 22000, 'C'}, {"VTHS12", 6000, 'C'},
    {"VTHS13", 7000, 'C'},  {"VTHS14", 8000, 'C'},   {"VTHS16", 9000, 'D'}, {"VTHS18", 10000, 'D'},
};
const Size* sizeOf(const QString& model) {
    for (const Size& s : kSizes)
        if (model == QLatin1String(s.model)) return &s;
    return nullptr;
}
bool oneOf(const QString& model, std::initializer_list<const char*> codes) {
    for (const char* c : codes)
        if (model == QLatin1String(c)) return true;
    return false;
}
} // namespace

int drawingBase(const QString& model) {
    const Size* s = sizeOf(model);
    return s ? s->base : 0;
}

bool smallModel(const QString& model) { return oneOf(model, {"VTHS02", "VTHS02e", "VTHS04", "VTHS06", "VTHS08"}); }

int combinationTerm(const Choices& c) {
    if (c.frost < 0 || c.frost > 3 || c.postHeating < 0 || c.postHeating > 3) return 0;
    static const int electric[4] = {2, 4, 5, 3};
    static const int other[4] = {1, 7, 8, 6};
    const int code = c.frost == 1 ? electric[c.postHeating] : other[c.postHeating];
    return code + (c.orientation == 1 ? 50 : 0);
}

int unitNumber(int base, const Choices& c) {
    const int fan = c.fan == 1 ? 400 : 0;
    const int term = combinationTerm(c);
    if (term == 0) return base + fan;
    return base + fan + (c.mounting == 1 ? 100 : 0) + (c.prefilter ? 25 : 0) + term;
}

int climateNumber(const Choices& c) {
    if (c.climate != 1) return -1;
    return c.frost == 3 && (c.postHeating == 1 || c.postHeating == 2) ? 100003 : 100000;
}

int pumpNumber(int base, const Choices& c) { return c.pump ? base + 310 : -1; }

int coilApplicationNumber(int base, int application) {
    static const int offsets[7] = {201, 202, 203, 204, 205, 203, 204};
    return application >= 0 && application < 7 ? base + offsets[application] : -1;
}

int coilSideNumber(int base, bool right, int item) {
    return item >= 0 && item < 5 ? base + (right ? 230 : 220) + item : -1;
}

int valveKitNumber(int base, int application, int kit) {
    if (kit == 2) return 100001;
    if (kit != 1) return -1;
    switch (application) {
    case 0: return base + 250;
    case 1: return base + 251;
    case 2:
    case 5: return base + 252;
    case 3:
    case 4:
    case 6: return base;
    default: return -1;
    }
}

int coilPumpNumber(int base, bool ticked) { return ticked ? base + 311 : -1; }

QString fanTypeHR(const QString& model, int fanItem, const QString& current) {
    if (fanItem == 0) return model == QLatin1String("VTHS02e") ? QStringLiteral("EBM") : QStringLiteral("ZA");
    if (fanItem == 1) return oneOf(model, {"VTHS16", "VTHS18"}) ? QStringLiteral("EBM") : QStringLiteral("KVG");
    return current;
}

SizeItems sizeItems(const QString& model) {
    SizeItems s;
    if (oneOf(model, {"VTHS02", "VTHS04", "VTHS11"})) s.kvg = false;
    else if (oneOf(model, {"VTHS12", "VTHS13", "VTHS16", "VTHS18"})) s.right = false;
    else if (model == QLatin1String("VTHS02e")) s.fanUnchanged = true;
    return s;
}

FanItems fanItemsForHand(const QString& model, int hand, int fanItem) {
    FanItems f;
    if (model == QLatin1String("VTHS02e")) {
        f.unchanged = true;
    } else if (oneOf(model, {"VTHS02", "VTHS04", "VTHS11"})) {
        f.kvg = false;
        if (fanItem == 1) f.choose = 0;
    } else if (oneOf(model, {"VTHS06", "VTHS08", "VTHS10", "VTHS14"})) {
        if (hand == 0) {
            f.kvg = false;
            if (fanItem == 1) f.choose = 0;
        }
    } else if (hand == 0) {
        // Right is not offered on these sizes: no fan at all.
        f.za = f.kvg = false;
        f.choose = -1;
    }
    return f;
}

QString firstFanType(const QString& model) {
    return model == QLatin1String("VTHS02e") ? QStringLiteral("EBM") : QStringLiteral("ZA");
}

bool otherFanTypeOffered(const QString& model, const QString& brandIcon) {
    if (brandIcon.toUpper() == QLatin1String("ZOLVAK.ICO")) return false;
    return !oneOf(model, {"VTHS02", "VTHS02e", "VTHS04", "VTHS11"});
}

QString qualityCode(const Choices& c, const BarCodeInputs& in) {
    if (in.barCodeQC != 1) return {};
    QString code = in.firstArticle;
    const bool hotWater = c.postHeating == 1 || c.postHeating == 2;
    switch (c.frost) {
    case 0:
    case 2: code += u'4'; break;
    case 1: code += u'5'; break;
    case 3: code += c.climate == 1 && hotWater ? u'C' : u'8'; break;
    default: break;
    }
    // fan control and climate choose the row, post-heating the character
    static const char* table[2][2] = {{"0221", "6887"}, {"3554", "9BBA"}};
    if (c.fanControl >= 0 && c.fanControl <= 1 && c.climate >= 0 && c.climate <= 1 && c.postHeating >= 0 &&
        c.postHeating <= 3)
        code += QLatin1Char(table[c.fanControl][c.climate][c.postHeating]);
    code += smallModel(in.model) ? QStringLiteral("02020101") : QStringLiteral("00000000");
    code += c.pump ? u'3' : u'0';
    code += kv::installManualDigit(in.installManualId);
    code += in.debitLS ? u'2' : u'1';
    code += QStringLiteral("0000");
    return code.size() == 23 ? code : QString();
}

std::array<QString, 4> GetDescription(const DescriptionInputs& in, const std::function<QString(const QString&)>& text) {
    std::array<QString, 4> t;
    const Choices& c = in.choices;
    if (in.sender == Priced::FanControl && in.idx == 0) t[0] = text(QStringLiteral("txt0858"));
    if (in.sender == Priced::Climate) {
        if (in.idx == 0) t[0] = text(QStringLiteral("txt0820"));
        if (in.idx == 1) {
            t[0] = text(QStringLiteral("txt0826"));
            if (c.climate == 1 && c.frost == 3 && (c.postHeating == 1 || c.postHeating == 2))
                t[0] += QStringLiteral(" + ") + text(QStringLiteral("txt0914"));
        }
    }
    if ((in.sender == Priced::CoilLeft || in.sender == Priced::CoilRight) && in.idx == 0)
        t[0] = text(QStringLiteral("txt0791"));
    if (in.sender == Priced::CoilApplication) {
        t[0] = kv::CaptionInLine(text(QStringLiteral("txt0803")));
        t[1] = in.coilCaption + QStringLiteral(" (") + in.applicationText + u')';
    }
    if (in.sender == Priced::ValveKit && in.idx == 1) t[0] = kv::CaptionInLine(text(QStringLiteral("txt0802")));
    if (in.sender == Priced::Pump || in.sender == Priced::CoilPump) t[0] = text(QStringLiteral("txt0878"));
    return t;
}

QChar zoneGroup(const QString& model) {
    const Size* s = sizeOf(model);
    return s ? QChar(QLatin1Char(s->group)) : QChar();
}

namespace {
using kv::zones::ZoneRow;
using kv::zones::ZoneTable;
// Rectangles as {zone, x0, x1, y0, y1}, zones in the order 1 to 9.
const ZoneTable& rectangles(QChar group, int hand) {
    static const ZoneTable rightA = {{1, 56, 106, 56, 106},   {2, 37, 50, 130, 255},  {3, 63, 85, 130, 255},
                                     {4, 155, 264, 44, 222},  {5, 259, 311, 43, 120}, {6, 310, 323, 130, 255},
                                     {7, 98, 145, 170, 217},  {8, 165, 230, 263, 289}, {9, 155, 264, 226, 256}};
    static const ZoneTable rightB = {{1, 92, 155, 184, 248},  {2, 36, 102, 36, 160},  {3, 118, 137, 37, 157},
                                     {4, 228, 340, 37, 128},  {4, 228, 340, 170, 261}, {5, 396, 416, 173, 260},
                                     {6, 373, 439, 37, 160},  {7, 149, 211, 37, 130}, {8, 249, 305, 268, 291},
                                     {9, 228, 340, 132, 167}};
    static const ZoneTable rightC = {{1, 75, 129, 204, 255},  {2, 30, 85, 30, 184},   {3, 98, 113, 30, 184},
                                     {4, 189, 280, 32, 106},  {4, 189, 280, 159, 267}, {5, 328, 343, 195, 267},
                                     {6, 308, 363, 30, 184},  {7, 123, 174, 81, 133}, {8, 207, 252, 273, 292},
                                     {9, 189, 280, 109, 155}};
    static const ZoneTable leftA = {{1, 254, 302, 195, 244}, {2, 310, 323, 44, 169}, {3, 274, 296, 44, 169},
                                    {4, 96, 205, 77, 256},   {5, 48, 70, 179, 256},  {6, 37, 50, 44, 169},
                                    {7, 214, 261, 82, 132},  {8, 129, 194, 263, 289}, {9, 96, 205, 44, 74}};
    static const ZoneTable leftB = {{1, 321, 384, 185, 248}, {2, 373, 439, 36, 160}, {3, 338, 357, 36, 160},
                                    {4, 136, 247, 37, 128},  {4, 136, 247, 170, 261}, {5, 60, 78, 173, 261},
                                    {6, 36, 102, 36, 160},   {7, 263, 327, 67, 129}, {8, 170, 226, 268, 291},
                                    {9, 136, 247, 132, 167}};
    static const ZoneTable leftC = {{1, 265, 318, 204, 256}, {2, 309, 363, 31, 185}, {3, 280, 295, 31, 185},
                                    {4, 112, 204, 33, 141},  {4, 112, 204, 193, 268}, {5, 51, 65, 194, 267},
                                    {6, 30, 85, 31, 185},    {7, 219, 271, 81, 133}, {8, 142, 187, 273, 292},
                                    {9, 112, 204, 144, 191}};
    static const ZoneTable leftD = {{1, 284, 340, 185, 242}, {2, 360, 405, 28, 144}, {3, 336, 350, 28, 144},
                                    {4, 99, 207, 28, 120},   {4, 99, 207, 179, 272}, {5, 25, 38, 156, 270},
                                    {6, 24, 70, 28, 144},    {7, 247, 304, 58, 115}, {8, 152, 191, 277, 292},
                                    {9, 99, 207, 122, 178}};
    static const ZoneTable none;
    const char g = group.toLatin1();
    if (hand == 0) return g == 'A' ? rightA : g == 'B' ? rightB : g == 'C' ? rightC : none;
    if (hand == 1) return g == 'A' ? leftA : g == 'B' ? leftB : g == 'C' ? leftC : g == 'D' ? leftD : none;
    return none;
}
} // namespace

ZoneTable zoneTable(const QString& model, int hand, const Choices& c) {
    ZoneTable out;
    for (const ZoneRow& r : rectangles(zoneGroup(model), hand)) {
        if (r.zone == 3 && c.frost != 1) continue;
        if (r.zone == 5 && (c.postHeating <= 0)) continue;
        out << r;
    }
    return out;
}

QString zoneHint(int zone, const Choices& c, const std::function<QString(const QString&)>& text,
                 const QString& filterSupply, const QString& filterExtract) {
    const QString heater = text(QStringLiteral("txt0334")) + QStringLiteral("\n+\n") + text(QStringLiteral("txt0537"));
    switch (zone) {
    case 1: return text(QStringLiteral("txt0355"));
    case 2: return text(QStringLiteral("txt0296")) + QStringLiteral(" (") + filterSupply + u')';
    case 3: return heater;
    case 4: return text(QStringLiteral("txt0568"));
    case 5: return c.postHeating == 3 ? heater : text(QStringLiteral("txt0619"));
    case 6: return text(QStringLiteral("txt0296")) + QStringLiteral(" (") + filterExtract + u')';
    case 7: return text(QStringLiteral("txt0466"));
    case 8: return text(QStringLiteral("txt0666"));
    case 9: return text(QStringLiteral("txt0627"));
    default: return {};
    }
}

QRect drawingPanel(const QString& model) {
    switch (zoneGroup(model).toLatin1()) {
    case 'A': return {329, 205, 360, 300};
    case 'B': return {271, 205, 476, 300};
    case 'C': return {312, 205, 394, 300};
    case 'D': return {294, 205, 431, 300};
    default: return {312, 205, 394, 300};
    }
}

QRect coilDrawingPanel(const QString& model) {
    if (oneOf(model, {"VTHS02", "VTHS02e", "VTHS04"})) return {259, 217, 500, 172};
    if (oneOf(model, {"VTHS06", "VTHS08"})) return {259, 197, 500, 212};
    if (oneOf(model, {"VTHS10", "VTHS12", "VTHS13"})) return {209, 197, 600, 212};
    return {209, 172, 600, 262};
}

} // namespace ventrahs
