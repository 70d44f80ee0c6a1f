#include "ParioRules.h"
#include <CatalogueText.h>

#include <cmath>

namespace pario {

const QStringList& ModelCodes()
{
    static const QStringList codes = [] {
        QStringList c;
        for (const char* f : {"300T", "400T", "450T GT"})
            c << QStringLiteral("%1 R").arg(QLatin1String(f)) << QStringLiteral("%1 L").arg(QLatin1String(f));
        for (const char* f : {"450 GT", "450 BE", "450", "600 GT", "800 GT", "1000 GT"}) {
            const QString s = QLatin1String(f);
            c << s + QStringLiteral(" R") << s + QStringLiteral(" L") << s + QStringLiteral(" R OUT")
              << s + QStringLiteral(" L OUT");
        }
        return c;
    }();
    return codes;
}

Family FamilyOf(const QString& m)
{
    auto has = [&](const char* a) { return m.contains(QLatin1String(a)); };
    auto starts = [&](const char* a) { return m.startsWith(QLatin1String(a)); };
    if (starts("300T"))
        return Family::T300;
    if (starts("400T"))
        return Family::T400;
    if (starts("450T GT"))
        return Family::GT450T;
    if (starts("450 GT"))
        return Family::GT450;
    if (starts("450 BE"))
        return Family::BE450;
    if (starts("450 R") || starts("450 L"))
        return Family::P450;
    if (has("1000 GT R") || has("1000 GT L"))
        return Family::GT1000;
    if (has("600 GT R") || has("600 GT L"))
        return Family::GT600;
    if (has("800 GT R") || has("800 GT L"))
        return Family::GT800;
    return Family::Unknown;
}

QString FamilyName(Family f)
{
    switch (f) {
    case Family::T300: return QStringLiteral("300T");
    case Family::T400: return QStringLiteral("400T");
    case Family::GT450T: return QStringLiteral("450T GT");
    case Family::GT450: return QStringLiteral("450 GT");
    case Family::BE450: return QStringLiteral("450 BE");
    case Family::P450: return QStringLiteral("450");
    case Family::GT600: return QStringLiteral("600 GT");
    case Family::GT800: return QStringLiteral("800 GT");
    case Family::GT1000: return QStringLiteral("1000 GT");
    case Family::Unknown: break;
    }
    return {};
}

bool IsTModel(const QString& m)
{
    const Family f = FamilyOf(m);
    return f == Family::T300 || f == Family::T400;
}

bool HasGT(const QString& m) { return m.toUpper().contains(QLatin1String("GT")); }

bool HidesMountingAndHand(Family f) { return f == Family::T300 || f == Family::T400 || f == Family::GT450T; }

QString RebuildModel(const QString& modele, int handItem, int mountingItem)
{
    const Family f = FamilyOf(modele);
    if (f == Family::Unknown)
        return modele;
    QString m = FamilyName(f) + (handItem == 1 ? QStringLiteral(" L") : QStringLiteral(" R"));
    if (!HidesMountingAndHand(f) && mountingItem == 1)
        m += QStringLiteral(" OUT");
    return m;
}

QString SizeCode(const QString& m)
{
    switch (FamilyOf(m)) {
    case Family::T300:
    case Family::T400: return QStringLiteral("3");
    case Family::GT450T:
    case Family::GT450:
    case Family::BE450:
    case Family::P450: return QStringLiteral("4");
    case Family::GT600: return QStringLiteral("6");
    case Family::GT800: return QStringLiteral("8");
    case Family::GT1000: return QStringLiteral("12");
    case Family::Unknown: break;
    }
    return {};
}

int UnitDrawingNumber(const QString& m, int preheatItem, int postheatItem)
{
    if (!IsTModel(m))
        return 10;
    const bool pre = preheatItem == 1, post = postheatItem == 1;
    return pre ? (post ? 16 : 12) : (post ? 14 : 10);
}

int CoilDrawingNumber(int applicationItem)
{
    if (applicationItem < 0 || applicationItem > 4)
        return -1;
    return 100 + (applicationItem >= 3 ? 3 : applicationItem);
}

int ValveKitBase(const QString& m)
{
    switch (FamilyOf(m)) {
    case Family::T300: return 110;
    case Family::T400: return 120;
    case Family::GT450T:
    case Family::GT450:
    case Family::BE450:
    case Family::P450: return 130;
    case Family::GT600: return 140;
    case Family::GT800: return 150;
    case Family::GT1000: return 160;
    case Family::Unknown: break;
    }
    return 0;
}

int ValveKitDrawingNumber(const QString& m, int valveKitItem, int applicationItem)
{
    if (valveKitItem == 2)
        return 100001;
    if (valveKitItem != 1)
        return -1;
    const int base = ValveKitBase(m);
    if (base == 0)
        return -1;
    static const int offset[5] = {1, 4, 3, 0, 0};
    if (applicationItem < 0 || applicationItem > 4)
        return -1;
    return base + offset[applicationItem];
}

ValveKitState ValveKitForApplication(int applicationItem)
{
    if (applicationItem >= 3)
        return {2, false};
    return {1, true};
}

int DrawingPanel::width() const { return int(std::lround(double(baseWidth) * double(scale))); }
int DrawingPanel::height() const { return int(std::lround(double(baseHeight) * double(scale))); }

DrawingPanel DrawingPanelOf(const QString& m)
{
    switch (FamilyOf(m)) {
    case Family::T300:
    case Family::T400:
    case Family::GT450T: return {1.0f, 667, 540};
    case Family::GT450: return {1.2f, 556, 450};
    case Family::BE450:
    case Family::P450:
    case Family::GT600:
    case Family::GT800: return {1.0f, 657, 567};
    case Family::GT1000:
    case Family::Unknown: break;
    }
    return {1.0f, 720, 570};
}

int CoilPictureHeight(const QString& m)
{
    switch (FamilyOf(m)) {
    case Family::GT800: return 182;
    case Family::GT1000: return 142;
    case Family::Unknown: return 0;
    default: return 159;
    }
}

QStringList BarCodeParts(const BarCodeInputs& in)
{
    const QString& m = in.modele;
    const bool t = m == QLatin1String("300T R") || m == QLatin1String("400T R") || m == QLatin1String("300T L")
        || m == QLatin1String("400T L") || m == QLatin1String("450T GT R") || m == QLatin1String("450T GT L");
    const bool out = in.mountingItem == 1;
    const bool big = m.contains(QLatin1String("1000 GT"));
    QStringList p;
    p << in.firstArticleCode;
    p << (t ? QStringLiteral("0") : (out ? QStringLiteral("2") : QStringLiteral("0")));
    p << (HasGT(m) ? QStringLiteral("0") : (in.fanControlItem == 0 ? QStringLiteral("3") : QStringLiteral("0")));
    p << (t ? QStringLiteral("02") : (out ? QStringLiteral("03") : (big ? QStringLiteral("00") : QStringLiteral("02"))));
    p << (t ? QStringLiteral("02") : (out ? QStringLiteral("02") : (big ? QStringLiteral("00") : QStringLiteral("02"))));
    p << (t ? QStringLiteral("01") : (out ? QStringLiteral("06") : QStringLiteral("01")));
    p << QStringLiteral("01") << QStringLiteral("0");
    p << ((in.langueID >= 1 && in.langueID <= 6) ? QString::number(in.langueID) : QStringLiteral("1"));
    p << (in.debitLS ? QStringLiteral("2") : QStringLiteral("1"));
    p << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0");
    return p;
}

QString GetBarCode(const BarCodeInputs& in)
{
    if (in.barCodeQCSetting != 1)
        return {};
    const QString code = BarCodeParts(in).join(QString());
    return code.size() == 23 ? code : QString();
}

Suffixes GetDescription(BaControl sender, int idx, const BaTexts& t)
{
    Suffixes s;
    if (sender == BaControl::Application) {
        s.txt1 = kv::CaptionInLine(t.txt0803);
        s.txt2 = QStringLiteral("(") + t.applicationItemText + QStringLiteral(")");
    } else if (sender == BaControl::ValveKit && idx == 1) {
        s.txt1 = kv::CaptionInLine(t.txt0802);
    }
    return s;
}

} // namespace pario
