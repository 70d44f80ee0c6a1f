#include "LumeraRules.h"

namespace lumera {

namespace {
int postHeatingOffset(int item) {
    switch (item) {
    case 0: return 1;
    case 1: return 7;
    case 2: return 6;
    default: return 0;
    }
}
} // namespace

std::array<QString, 4> streamCaptionKeys(int orientation) {
    // The Left unit is the Right one turned over: its streams change places top to bottom.
    if (orientation == 1)
        return {QStringLiteral("txt0511"), QStringLiteral("txt0508"), QStringLiteral("txt0509"), QStringLiteral("txt0510")};
    return {QStringLiteral("txt0509"), QStringLiteral("txt0510"), QStringLiteral("txt0511"), QStringLiteral("txt0508")};
}

int unitDrawingNumber(int base, const Choices& c) {
    int n = base;
    if (c.orientation == 1) n += 50;
    if (c.frost == 0 || c.frost == 1) n += postHeatingOffset(c.postHeating);
    return n;
}

int unitPriceNumber(int base, const Choices& c) {
    int n = base;
    if (c.fan == 1) n += 400;
    if (c.frost == 0 || c.frost == 1) {
        if (c.prefilter) n += 25;
        if (c.mounting == 1) n += 100;
        if (c.orientation == 1) n += 50;
        n += postHeatingOffset(c.postHeating);
    }
    return n;
}

int climatePriceNumber(const Choices& c) { return c.climate == 1 ? 100000 : -1; }

int pumpPriceNumber(int base, const Choices& c) { return c.pump ? base + 310 : -1; }

QString qualityCode(const Choices& c, const BarCodeInputs& in) {
    if (in.barCodeQC != 1) return {};
    QString code = in.firstArticle.size() == 6 ? in.firstArticle : QString();
    code += c.frost == 0 ? u'A' : u'0';
    // fan control and climate choose the row, post-heating the character
    static const char* table[2][2] = {{"021", "687"}, {"354", "9BA"}};
    const int kit = c.fanControl == 1 ? 1 : 0;
    const int cold = c.climate == 1 ? 1 : 0;
    if (c.postHeating >= 0 && c.postHeating <= 2) code += QLatin1Char(table[kit][cold][c.postHeating]);
    const bool small = in.model == QLatin1String("LMKMt04") || in.model == QLatin1String("LMKMt05");
    code += small ? QStringLiteral("02020101") : QStringLiteral("00000000");
    code += c.pump ? u'3' : u'0';
    if (in.langueMI >= 1 && in.langueMI <= 7) code += QString::number(in.langueMI);
    else if (in.langueMI == 8) code += u'9';
    else if (in.langueMI == 9) code += u'E';
    else code += u'1';
    code += in.debitLS ? u'2' : u'1';
    code += QStringLiteral("0000");
    return code.size() == 23 ? code : QString();
}

} // namespace lumera
