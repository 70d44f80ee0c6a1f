#include "HsgtModels.h"

namespace hsgt {

namespace {
const int kSizes[] = {450, 600, 1000, 1300, 1600, 2000};
}

const QStringList& ModelCodes()
{
    static const QStringList codes = [] {
        QStringList l;
        for (int s : kSizes) {
            l << QString::number(s) + QStringLiteral(" GT R");
            l << QString::number(s) + QStringLiteral(" GT L");
        }
        return l;
    }();
    return codes;
}

bool IsKnownModel(const QString& modele) { return ModelCodes().contains(modele); }
bool IsRightModel(const QString& modele) { return IsKnownModel(modele) && modele.endsWith(QLatin1Char('R')); }
bool IsLeftModel(const QString& modele) { return IsKnownModel(modele) && modele.endsWith(QLatin1Char('L')); }

int ModelSize(const QString& modele)
{
    if (!IsKnownModel(modele))
        return 0;
    return modele.section(QLatin1Char(' '), 0, 0).toInt();
}

QString ModelWithSide(const QString& modele, bool right)
{
    const int s = ModelSize(modele);
    if (s == 0)
        return modele;
    return QString::number(s) + (right ? QStringLiteral(" GT R") : QStringLiteral(" GT L"));
}

QString SizeCode(const QString& modele)
{
    switch (ModelSize(modele)) {
    case 450: return QStringLiteral("4");
    case 600: return QStringLiteral("6");
    case 1000: return QStringLiteral("10");
    case 1300: return QStringLiteral("13");
    case 1600: return QStringLiteral("16");
    case 2000: return QStringLiteral("20");
    default: return QString();
    }
}

bool HasNoErConnection(const QString& modele)
{
    const int s = ModelSize(modele);
    return s == 1600 || s == 2000;
}

int UnitDrawingNumber(const QString& modele)
{
    if (IsRightModel(modele)) return 10;
    if (IsLeftModel(modele)) return 20;
    return 0;
}

int PreheaterDrawingNumber(const QString& modele)
{
    if (IsRightModel(modele)) return 15;
    if (IsLeftModel(modele)) return 25;
    return 0;
}

int CoilDrawingNumber(const QString& modele, int applicationItem)
{
    if (!IsKnownModel(modele) || applicationItem < 0 || applicationItem > 4)
        return -1;
    const int base = IsRightModel(modele) ? 50 : 60;
    return base + (applicationItem >= 3 ? 3 : applicationItem);
}

int ValveKitBase(const QString& modele)
{
    int b = 0;
    switch (ModelSize(modele)) {
    case 450: b = 110; break;
    case 600: b = 120; break;
    case 1000: b = 130; break;
    case 1300: b = 140; break;
    case 1600: b = 140; break;
    case 2000: b = 150; break;
    default: return 0;
    }
    return IsRightModel(modele) ? b : b + 100;
}

int ValveKitDrawingNumber(const QString& modele, int valveKitItem, int applicationItem)
{
    if (!IsKnownModel(modele))
        return -1;
    switch (valveKitItem) {
    case 0: return 9999;
    case 1: {
        int off = 0;
        switch (applicationItem) {
        case 0: off = 1; break;
        case 1: off = 4; break;
        case 2: off = 3; break;
        case 3:
        case 4: off = 0; break;
        default: return -1;
        }
        return ValveKitBase(modele) + off;
    }
    case 2: return 100001;
    default: return -1;
    }
}

int PumpDrawingNumber(bool ticked) { return ticked ? 70 : -1; }

int CoilPictureHeight(const QString& modele)
{
    switch (ModelSize(modele)) {
    case 450:
    case 600: return 159;
    case 1000: return 182;
    case 1300:
    case 1600:
    case 2000: return 142;
    default: return 0;
    }
}

} // namespace hsgt
