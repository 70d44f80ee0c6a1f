/*
 * Turns the form's choices into the unit's drawing and price number, its caption keys and its
 * quality code. The functions keep no state, so equal inputs give equal results.
 */
#include "LumeraDvModaRules.h"

#include <CatalogueLines.h>

namespace lumeradvmoda {

int unitNumber(int base, const Choices& c) {
    const bool pre = c.frost == 1, post = c.postHeating == 1;
    // Pre-heater alone gives 2, post-heater alone 6, both 3. Base 6000, vertical, post-heater
    // only, left hand: 6000 + 100 + 6 + 50 = 6156.
    const int term = pre ? (post ? 3 : 2) : (post ? 6 : 1);
    return base + (c.mounting == 1 ? 100 : 0) + (c.fan == 1 ? 400 : 0) + (c.prefilter ? 25 : 0) + term +
           (c.hand == 1 ? 50 : 0);
}

std::array<QString, 4> airPathKeys(const QString& model, const Choices& c) {
    const bool swapped = c.mounting == 1 && model != QLatin1String("LMDVf20");
    // Inequality acts as exclusive or: vertical LMDVf10 with hand 1 gets the other hand's
    // captions, vertical LMDVf20 keeps its own.
    const bool left = (c.hand == 1) != swapped;
    if (left)
        return {QStringLiteral("txt0508"), QStringLiteral("txt0509"), QStringLiteral("txt0511"), QStringLiteral("txt0510")};
    return {QStringLiteral("txt0509"), QStringLiteral("txt0508"), QStringLiteral("txt0510"), QStringLiteral("txt0511")};
}

QString qualityCode(const Choices& c, const BarCodeInputs& in) {
    static const char* frost[] = {"4", "5", "4", "8"};
    // [fan control][climate][electric post-heating]
    static const char* control[2][2][2] = {{{"0", "1"}, {"6", "7"}}, {{"3", "4"}, {"9", "A"}}};
    QString code = in.firstArticle;
    // An out-of-range choice adds no digit, so a six-character article ends at 22 characters and
    // the length test returns an empty code.
    if (c.frost >= 0 && c.frost <= 3) code += QLatin1String(frost[c.frost]);
    if (c.fanControl >= 0 && c.fanControl <= 1 && c.climate >= 0 && c.climate <= 1)
        code += QLatin1String(control[c.fanControl][c.climate][c.postHeating == 1 ? 1 : 0]);
    code += QStringLiteral("00000000");
    code += c.pump ? u'3' : u'0';
    code += kv::installManualDigit(in.installManualId);
    code += in.debitLS ? u'2' : u'1';
    code += QStringLiteral("0000");
    return code.size() == 23 ? code : QString();
}

} // namespace lumeradvmoda
