#include "LumeraDvVardRules.h"

#include <CatalogueLines.h>

namespace lumeradvvard {

int heaterOffset(const Choices& c) {
    static const int plain[] = {1, 7, 6}, preheated[] = {2, 4, 3};
    const int post = c.postHeating >= 0 && c.postHeating <= 2 ? c.postHeating : 0;
    return c.frost == 1 ? preheated[post] : plain[post];
}

int drawingNumber(int base, const Choices& c) { return base + (c.hand == 1 ? 50 : 0) + heaterOffset(c); }

int priceNumber(int base, const Choices& c) {
    return drawingNumber(base, c) + (c.fan == 1 ? 400 : 0) + (c.mounting == 1 ? 100 : 0) + (c.prefilter ? 25 : 0);
}

std::array<QString, 4> airPathKeys(const Choices& c) {
    const bool left = (c.hand == 1) != (c.mounting == 1);
    if (left)
        return {QStringLiteral("txt0508"), QStringLiteral("txt0509"), QStringLiteral("txt0511"), QStringLiteral("txt0510")};
    return {QStringLiteral("txt0509"), QStringLiteral("txt0508"), QStringLiteral("txt0510"), QStringLiteral("txt0511")};
}

QString qualityCode(const Choices& c, const BarCodeInputs& in) {
    static const char* control[2][2][3] = {{{"0", "2", "1"}, {"6", "8", "7"}}, {{"3", "5", "4"}, {"9", "B", "A"}}};
    QString code = in.firstArticle;
    switch (c.frost) {
    case 0: case 2: code += u'4'; break;
    case 1: code += u'5'; break;
    case 3: code += c.climate == 1 && c.postHeating == 1 ? u'C' : u'8'; break;
    default: break;
    }
    if (c.fanControl >= 0 && c.fanControl <= 1 && c.climate >= 0 && c.climate <= 1 && c.postHeating >= 0 &&
        c.postHeating <= 2)
        code += QLatin1String(control[c.fanControl][c.climate][c.postHeating]);
    const bool small = in.model == QLatin1String("LMDVt05") || in.model == QLatin1String("LMDVt09");
    code += small ? QStringLiteral("02020101") : QStringLiteral("00000000");
    code += c.pump ? u'3' : u'0';
    code += kv::installManualDigit(in.installManualId);
    code += in.debitLS ? u'2' : u'1';
    code += QStringLiteral("0000");
    return code.size() == 23 ? code : QString();
}

} // namespace lumeradvvard
