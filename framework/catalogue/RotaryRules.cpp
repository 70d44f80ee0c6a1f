#include "RotaryRules.h"

#include <DrawingZones.h>
#include <KvNumber.h>

#include <cmath>

namespace kv {

namespace {
// Item codes of the side groups (items 0 .. 7), top left, bottom left, bottom right, top right.
constexpr int kSideCodes[4][8] = {{70, 72, 73, 71, 79, 74, 75, 77},
                                  {60, 66, 61, 65, 69, 62, 63, 67},
                                  {80, 82, 81, 83, 89, 84, 85, 87},
                                  {90, 94, 91, 93, 99, 95, 96, 97}};
bool withServo(int item) { return item == 2 || item == 3 || item == 6; }
QString suffix(int duct, const TextOf& T) { return duct == 1 ? QStringLiteral(" + ") + T(QStringLiteral("txt0791")) : QString(); }
} // namespace

int unitNumber(const RotaryChoices& c) {
    int n = c.base;
    if (c.hand == 1) n += 12;
    if (c.rotor == 0) n += 100;
    if (c.fan == 0 || c.fan == 1) {
        if (c.fan == 0) n += 6;
        if (c.prefilter) n += 1;
        static constexpr int post[4] = {0, 4, 2, 32};
        if (c.postHeating >= 0 && c.postHeating <= 3) n += post[c.postHeating];
    }
    return n;
}

bool ecacCase(const RotaryChoices& c, int side) {
    if (side == kSideBL) return c.hand == 1 && (c.bar == 5 || c.gfr == 5);
    if (side == kSideBR) return c.hand == 0 && (c.bal == 5 || c.gfl == 5);
    return false;
}

int sideItemCode(const RotaryChoices& c, int side) {
    const int item = c.side[size_t(side)];
    if (side < 0 || side > 3 || item < 0 || item > 7) return -1;
    int code = kSideCodes[side][item];
    if (item == 7 && ecacCase(c, side)) code += 1;
    return code;
}

int sideNumber(const RotaryChoices& c, int side) {
    const int code = sideItemCode(c, side);
    if (code < 0) return -1;
    int n = c.base + code;
    if (withServo(c.side[size_t(side)])) n += c.smo == 1 ? 20000 : c.smo == 2 ? 40000 : 0;
    n += c.duct == 0 ? 100 : c.duct == 1 ? 200 : c.duct == 2 ? 300 : 0;
    return n;
}

int insulationKey(const RotaryChoices& c) { return c.insulation == 1 ? 997 + c.base : -1; }
int mountingKitKey(const RotaryChoices& c) { return c.kitMontage ? 100000 : -1; }
int outdoorKey(const RotaryChoices& c) { return c.mounting == 1 ? 999 + c.base : -1; }

QString rotaryBarCode(const RotaryChoices& c, const BarCodeInputs& in) {
    if (in.barCodeQC != 1) return {};
    QString code = in.firstArticle.size() == 6 ? in.firstArticle : QString();
    if (c.mounting == 0 && c.antifreeze == 0) code += u'A';
    else if (c.mounting == 0 && c.antifreeze == 1) code += u'0';
    else if (c.mounting == 1 && c.antifreeze == 0) code += u'B';
    else if (c.mounting == 1 && c.antifreeze == 1) code += u'2';
    const int post = c.postHeating == 3 ? 2 : c.postHeating; // both electric heaters read alike
    if ((c.kitCA == 0 || c.kitCA == 1) && post >= 0 && post <= 2) {
        static const char* digits[2] = {"021", "354"};
        code += QLatin1Char(digits[c.kitCA][post]);
    }
    auto sideCode = [&](int side, bool codeB) -> QString {
        const int item = c.side[size_t(side)];
        const int s = c.smo;
        switch (item) {
        case 0: case 7: return QStringLiteral("00");
        case 1: return QStringLiteral("05");
        case 2: return s == 0 ? QStringLiteral("24") : s == 1 ? QStringLiteral("04") : s == 2 ? QStringLiteral("09") : QString();
        case 3: return s == 0 ? QStringLiteral("27") : s == 1 ? QStringLiteral("07") : s == 2 ? QStringLiteral("17") : QString();
        case 4: return codeB ? QStringLiteral("01") : QStringLiteral("02");
        case 5: return QStringLiteral("03");
        case 6: return s == 0 ? QStringLiteral("28") : s == 1 ? QStringLiteral("08") : s == 2 ? QStringLiteral("18") : QString();
        default: return {};
        }
    };
    const bool right = c.hand == 0;
    code += sideCode(right ? kSideBL : kSideBR, false);
    code += sideCode(right ? kSideTR : kSideTL, false);
    code += sideCode(right ? kSideTL : kSideTR, true);
    code += sideCode(right ? kSideBR : kSideBL, true);
    code += u'0';
    static const char lang[] = "1234567";
    if (in.installManualId >= 1 && in.installManualId <= 7) code += QLatin1Char(lang[in.installManualId - 1]);
    else if (in.installManualId == 8) code += u'9';
    else if (in.installManualId == 9) code += u'E';
    else code += u'1';
    code += in.debitLS ? u'2' : u'1';
    code += c.postHeating == 3 ? u'1' : u'0';
    code += QStringLiteral("000");
    return code.size() == 23 ? code : QString();
}

SideStates sideStates(const RotaryChoices& c, const QString& none) {
    SideStates st;
    static const char* slip[8] = {"SC", "MS/SC", "CT/SC", "CT/MS/SC", "ER", "AU", "AU/CT", ""};
    static const char* standard[8] = {"", "MS", "CT", "CT/MS", "ER", "AU", "AU/CT", ""};
    static const char* metu[8] = {"", "MS30", "CT", "CT/MS30", "ER", "AU", "AU/CT", ""};
    const char* const* t = c.duct == 1 ? slip : c.duct == 2 ? metu : standard;
    for (int k = 0; k < 8; ++k) st.itemText[size_t(k)] = *t[k] ? QString::fromLatin1(t[k]) : none;
    const bool slipClamps = c.duct == 1;
    st.item7Shown = {slipClamps, slipClamps || ecacCase(c, kSideBL), slipClamps || ecacCase(c, kSideBR), slipClamps};
    static constexpr bool smallE[8] = {false, false, false, false, true, true, true, false};
    static constexpr bool otherE[8] = {true, true, true, true, false, true, true, true};
    for (int g = 0; g < 4; ++g) {
        const bool auSide = (g == kSideTL || g == kSideBL) ? c.hand == 0 : c.hand == 1;
        for (int k = 0; k < 8; ++k) {
            bool on = c.small ? smallE[k] : otherE[k];
            if (k == 5 || k == 6) on = on && auSide;
            st.enabled[size_t(g)][size_t(k)] = on;
        }
        st.texts[size_t(g)] = st.itemText;
        if (!st.item7Shown[size_t(g)] && c.side[size_t(g)] == 7) st.forced[size_t(g)] = 0;
    }
    // Sides of the external sections: None, MS, MS30, SC, ER, ECAc.
    std::array<bool, 6> section{true, false, false, false, false, false};
    if (c.small) section[4] = true;
    else if (c.duct == 0) section[1] = true;
    else if (c.duct == 1) section[3] = true;
    else if (c.duct == 2) section[2] = true;
    st.sectionLeft = section;
    st.sectionRight = section;
    st.sectionLeft[5] = c.hand == 0;
    st.sectionRight[5] = c.hand == 1;
    for (int g : {int(kSideBR), int(kSideBL)}) {
        if (!ecacCase(c, g)) continue;
        st.texts[size_t(g)][7] = QStringLiteral("ECAc");
        for (int k = 0; k < 7; ++k) st.enabled[size_t(g)][size_t(k)] = false;
        st.enabled[size_t(g)][7] = true;
        st.forced[size_t(g)] = 7;
    }
    return st;
}

std::array<QString, 2> rotaryDescription(LineControl control, int idx, const LineTextInputs& in, const TextOf& T) {
    const QString S = suffix(in.duct, T);
    const QString S2 = S.mid(2);
    const QString cap = QStringLiteral(" (") + in.caption + u')';
    auto t = [&](const char* k) { return T(QString::fromLatin1(k)); };
    switch (control) {
    case LineControl::Side:
        switch (idx) {
        case 0: return {S2 + cap, {}};
        case 1: return {t("txt0650") + S + cap, {}};
        case 2: return {t("txt0624") + S + cap, {}};
        case 3: return {t("txt0624") + QStringLiteral(" + ") + t("txt0650") + S + cap, {}};
        case 4: return {t("txt0347") + QStringLiteral(" / ") + t("txt0348") + cap, {}};
        case 5: return {t("txt0351") + S + cap, {}};
        case 6: return {t("txt0351") + QStringLiteral(" / ") + t("txt0624") + cap, {}};
        default: return {};
        }
    case LineControl::Mounting: return idx == 1 ? std::array<QString, 2>{t("txt0353"), {}} : std::array<QString, 2>{};
    case LineControl::KitCA: return idx == 0 ? std::array<QString, 2>{t("txt0858"), {}} : std::array<QString, 2>{};
    case LineControl::KitMontage: return {t("txt0788"), {}};
    case LineControl::SectionSide:
        switch (idx) {
        case 1: case 2: return {t("txt0650") + S, {}};
        case 3: return {S2, {}};
        case 4: return {t("txt0347") + QStringLiteral(" / ") + t("txt0348"), {}};
        case 5: return {t("txt0888"), {}};
        default: return {};
        }
    case LineControl::CoilApplication:
        return {t("txt0803"), in.coilCaption + QStringLiteral(" (") + in.coilItem + u')'};
    case LineControl::CoilValveKit: return idx == 1 ? std::array<QString, 2>{t("txt0802"), {}} : std::array<QString, 2>{};
    case LineControl::FilterClass: return {t("txt0899"), in.filterCaption};
    case LineControl::Other: break;
    }
    return {};
}

int unitZone(int x, int y, const RotaryChoices& c) {
    using zones::ZoneRow;
    // [hand Right small, Right other, Left small, Left other][zone 1 .. 7]
    static const ZoneRow table[4][7] = {
        {{1, 22, 73, 31, 111}, {2, 39, 119, 138, 236}, {3, 27, 39, 132, 242}, {4, 133, 194, 29, 220},
         {5, 212, 232, 126, 242}, {6, 217, 297, 12, 122}, {7, 252, 302, 145, 224}},
        {{1, 10, 71, 25, 111}, {2, 41, 113, 139, 240}, {3, 31, 40, 133, 246}, {4, 133, 189, 26, 229},
         {5, 213, 232, 135, 245}, {6, 218, 290, 10, 123}, {7, 250, 310, 149, 236}},
        {{1, 252, 302, 31, 111}, {2, 206, 286, 138, 236}, {3, 287, 299, 132, 242}, {4, 133, 194, 29, 220},
         {5, 92, 113, 126, 242}, {6, 28, 109, 12, 122}, {7, 22, 73, 145, 224}},
        {{1, 250, 310, 25, 111}, {2, 208, 280, 139, 240}, {3, 281, 291, 133, 246}, {4, 133, 189, 26, 229},
         {5, 88, 109, 135, 245}, {6, 31, 103, 10, 123}, {7, 12, 73, 149, 236}}};
    const int which = (c.hand == 1 ? 2 : 0) + (c.small ? 0 : 1);
    zones::ZoneTable rows;
    for (const ZoneRow& r : table[which]) {
        if (r.zone == 3 && !c.prefilter) continue;
        if (r.zone == 5 && c.postHeating == 0) continue;
        rows.push_back(r);
    }
    return zones::ZoneAt(rows, x, y);
}

QString sideHint(const RotaryChoices& c, int side, int item, const TextOf& T) {
    const QString S = suffix(c.duct, T);
    auto t = [&](const char* k) { return T(QString::fromLatin1(k)); };
    switch (item) {
    case 0: return S.mid(2);
    case 1: return t("txt0650") + S;
    case 2: return t("txt0624") + S;
    case 3: return t("txt0624") + QStringLiteral(" + ") + t("txt0650") + S;
    case 4: return t("txt0347") + QStringLiteral(" / ") + t("txt0348") + S;
    case 5: return t("txt0351") + S;
    case 6: return t("txt0351") + QStringLiteral(" / ") + t("txt0624") + S;
    case 7: return ecacCase(c, side) ? t("txt0888") : QString();
    default: return {};
    }
}

QString sectionSideHint(int duct, int item, const TextOf& T) {
    const QString S = suffix(duct, T);
    switch (item) {
    case 1: case 2: return T(QStringLiteral("txt0650")) + S;
    case 3: return S.mid(2);
    case 4: return T(QStringLiteral("txt0347")) + QStringLiteral(" / ") + T(QStringLiteral("txt0348"));
    case 5: return T(QStringLiteral("txt0888"));
    default: return {};
    }
}

QString servoHint(int item, const TextOf& T) {
    return item == 1 ? T(QStringLiteral("txt0918")) : item == 2 ? T(QStringLiteral("txt0919")) : QString();
}

QString unitZoneHint(int zone, int postHeating, const QString& filterPul, const QString& preFilterPul,
                     const QString& filterExt, const TextOf& T) {
    auto t = [&](const char* k) { return T(QString::fromLatin1(k)); };
    auto cls = [](const QString& s) { return QStringLiteral(" (") + s + u')'; };
    switch (zone) {
    case 1: return t("txt0355");
    case 2: return t("txt0296") + cls(filterPul);
    case 3: return t("txt0840") + cls(preFilterPul);
    case 4: return t("txt0568");
    case 5:
        if (postHeating == 1) return t("txt0619");
        if (postHeating == 2 || postHeating == 3) return t("txt0334") + QStringLiteral("\n+\n") + t("txt0537");
        return {};
    case 6: return t("txt0296") + cls(filterExt);
    case 7: return t("txt0466");
    default: return {};
    }
}

QString millimetres(double v) { return floatToStrFixed(v, 6, 0) + QStringLiteral(" mm"); }

QString optionHeightsCaption(bool small, double h1, double h2, double h4, double h5) {
    if (small) return millimetres(70);
    const double left = h1 > h2 ? h1 : h2;
    const double right = h4 > h5 ? h4 : h5;
    if (left == 0 && right == 0) return {};
    return floatToStrFixed(left, 6, 0) + QStringLiteral(" / ") + millimetres(right);
}

bool rotaryComputed(const QString& sing) {
    static const QStringList codes = {"CTtl", "CTbl", "CTtr", "CTbr", "FILTREext", "FILTREpul", "preFILTREpul",
                                      "KWout400", "KWout230", "extFILTREpul"};
    return codes.contains(sing);
}

void heaterOutlet(float kw, float Q, float tin, float& kwOut, float& tout) {
    kwOut = 0.0f;
    tout = 0.0f;
    if (kw == 0.0f) return;
    const double t = double(tin) + 860.0 * double(kw) / (0.29 * double(Q));
    if (t < 50.0) {
        tout = float(t);
        kwOut = kw;
    } else {
        tout = 50.0f;
        kwOut = float((50.0 - double(tin)) * 0.29 * double(Q) / 860.0);
    }
}

CalcResult rotaryComponent(const QString& model, const QString& sing, const SingRow& row, float Q, float tin,
                           MySING* record) {
    return rotaryComponent(model, sing, row, Q, tin, record, rotaryComputed(sing), true);
}

CalcResult rotaryComponent(const QString& model, const QString& sing, const SingRow& row, float Q, float tin,
                           MySING* record, bool computed, bool timesQty) {
    float v = 0.0f, pdc = 0.0f;
    if (computed) {
        const ComponentDrop d = EvaluateComponent(row, Q, timesQty);
        if (!d.result.ok()) {
            CalcResult r = d.result;
            r.model = model;
            r.component = sing;
            return r;
        }
        v = d.v;
        pdc = d.pdc;
    }
    if (!record) return {};
    const bool filter = sing == QLatin1String("FILTREext") || sing == QLatin1String("FILTREpul") ||
                        sing == QLatin1String("preFILTREpul") || sing == QLatin1String("extFILTREpul");
    FillSingRecord(*record, sing, row, Q, v, pdc, filter);
    if (sing == QLatin1String("KWout400") || sing == QLatin1String("KWout230")) {
        const float kw = float(row.kw.value_or(0.0));
        record->kw = 0.0f;
        record->Tin = 0.0f;
        record->Tout = 0.0f;
        if (kw != 0.0f) {
            float kwOut = 0, tout = 0;
            heaterOutlet(kw, Q, tin, kwOut, tout);
            record->Tin = tin;
            record->Tout = tout;
            record->kw = kwOut;
        }
    }
    return {};
}

// ---------------------------------------------------------------------------
// External sections

int coilApplicationOffset(int item) {
    static const int k[] = {0, 1, 2, 3, 4, 2, 3};
    return item >= 0 && item < 7 ? k[item] : -1;
}

std::array<int, 5> coilSectionKeys(int base, int bac, int bal, int bar, int bavex, int bav3v) {
    const int sb = base + 500;
    std::array<int, 5> keys{-1, -1, -1, -1, -1};
    if (coilApplicationOffset(bac) >= 0) keys[0] = sb + coilApplicationOffset(bac);
    if (bal >= 0) keys[1] = sb + 50 + bal;
    if (bar >= 0) keys[2] = sb + 60 + bar;
    keys[3] = bavex == 1 ? sb + 498 : -1;
    if (bav3v == 0) keys[4] = 9999;
    else if (bav3v == 1) {
        const int add = bac == 0 ? 1 : bac == 1 ? 4 : bac == 2 ? 3 : bac == 5 ? 2 : 0;
        keys[4] = sb + 10 + add;
    } else if (bav3v == 2) keys[4] = 100001;
    return keys;
}

std::array<int, 4> filterSectionKeys(int base, int gfl, int gfr, int gfvex) {
    const int sb = base + 500;
    return {sb + 100, gfl >= 0 ? sb + 50 + gfl : -1, gfr >= 0 ? sb + 60 + gfr : -1, gfvex == 1 ? sb + 498 : -1};
}

int coilCentreNumber(int base, int bac) {
    return coilApplicationOffset(bac) >= 0 ? base + 500 + coilApplicationOffset(bac) : -1;
}
int filterCentreNumber(int base, int gfc) { return gfc == 0 ? base + 600 : base; }
int sectionSideNumber(int base, bool left, int item) { return item >= 0 ? base + (left ? 550 : 560) + item : -1; }
bool coilEbaOnly(int bac) { return bac == 3 || bac == 4 || bac == 5; }
int sectionSideWidth(int larg, bool small) { return int(std::trunc(larg / (small ? 2.788 : 3.088))); }

PostHeatingAfterCoil postHeatingAfterCoil(int bac, bool heater230) {
    PostHeatingAfterCoil r;
    if (bac == 2 || bac == 4 || bac == 5 || bac == 6) r.enabled = {true, true, heater230};
    else r.reset = true;
    return r;
}

int sectionSidePreset(bool small, int duct) { return small ? 4 : duct == 1 ? 3 : 0; }

QString sideOptionCode(int item, int duct, bool coupled) {
    static const char* codes[7][3] = {{"NONE", "SC", "NONE"}, {"MS", "MSSC", "MS30"}, {"CT", "CTSC", "CT"},
                                      {"CTMS", "CTMSSC", "CTMS30"}, {"ER", "ER", "ER"}, {"AU", "AU", "AU"},
                                      {"AUCT", "AUCT", "AUCT"}};
    if (item >= 0 && item < 7) return QString::fromLatin1(codes[item][duct >= 0 && duct < 3 ? duct : 0]);
    return coupled ? QStringLiteral("ECAc") : QStringLiteral("NONE");
}

SideViewLayers sideViewLayers(const RotaryChoices& c, const QString& gd) {
    const bool d = gd == QLatin1String("D");
    const bool left = c.hand == 1;
    const QString stem = gd + (left ? QStringLiteral("i") : QString()) + (c.small ? QStringLiteral("05") : QStringLiteral("12"));
    // The lower connection's "none" is the coupling of an external section on the other side.
    const bool coupled = d ? left && (c.bar == 5 || c.gfr == 5) : !left && (c.bal == 5 || c.gfl == 5);
    SideViewLayers v;
    v.names[0] = stem + (c.mounting == 1 ? QStringLiteral("VEX") : QString());
    v.names[1] = stem + QStringLiteral("T_") + sideOptionCode(c.side[size_t(d ? kSideTL : kSideTR)], c.duct, false);
    v.names[2] = stem + QStringLiteral("B_") + sideOptionCode(c.side[size_t(d ? kSideBL : kSideBR)], c.duct, coupled);
    const bool inner = d != left; // Right "D" and Left "G" show the same pair of streams
    v.upperKey = inner ? QStringLiteral("txt0511") : QStringLiteral("txt0509");
    v.lowerKey = inner ? QStringLiteral("txt0508") : QStringLiteral("txt0510");
    return v;
}

} // namespace kv
