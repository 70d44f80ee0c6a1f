#include "ParioZones.h"

#include "ParioRules.h"

#include <QHash>

namespace pario {

namespace {

using kv::zones::ZoneRow;
using kv::zones::ZoneTable;

// Rows in drawing units (zone, X from, X to, Y from, Y to), in test order.
const ZoneTable kT300R = {
    {3, 424, 475, 343, 447}, {4, 187, 259, 121, 156}, {5, 241, 380, 243, 384}, {5, 270, 348, 213, 415},
    {6, 424, 475, 189, 286}, {7, 259, 329, 121, 156}, {8, 386, 479, 56, 79},   {9, 188, 280, 56, 79},
    {11, 341, 484, 118, 184}, {14, 202, 266, 29, 55}, {15, 401, 464, 29, 55},
};

const ZoneTable k450GTR = {
    {1, 82, 100, 119, 219},  {2, 82, 100, 229, 329},  {3, 115, 235, 135, 177}, {3, 155, 210, 120, 135},
    {4, 123, 155, 229, 331}, {5, 215, 338, 192, 328}, {5, 183, 371, 224, 295}, {6, 320, 325, 134, 178},
    {6, 320, 439, 161, 178}, {7, 406, 432, 229, 331}, {8, 455, 473, 120, 214}, {9, 455, 473, 229, 329},
    {11, 325, 439, 116, 161},
};
const ZoneTable k450GTROut = {
    {1, 82, 100, 119, 219},  {2, 18, 100, 221, 328},   {3, 115, 235, 135, 177}, {3, 155, 210, 120, 135},
    {4, 123, 155, 229, 331}, {5, 215, 338, 192, 328},  {5, 183, 371, 224, 295}, {6, 320, 325, 134, 178},
    {6, 320, 439, 161, 178}, {7, 406, 432, 229, 331},  {8, 455, 473, 120, 214}, {9, 455, 473, 229, 329},
    {11, 325, 439, 116, 161}, {12, 65, 490, 100, 111}, {13, 125, 430, 350, 398},
};

const ZoneTable k450TGTR = {
    {1, 155, 165, 67, 87},   {2, 350, 414, 67, 87},   {3, 195, 245, 94, 221},  {3, 180, 195, 126, 184},
    {4, 347, 444, 111, 207}, {5, 263, 410, 224, 360}, {5, 298, 375, 188, 394}, {6, 179, 227, 375, 438},
    {6, 219, 227, 295, 438}, {7, 411, 520, 328, 357}, {8, 167, 274, 67, 87},   {9, 414, 523, 67, 87},
    {11, 145, 219, 244, 375},
};

const ZoneTable k450R = {
    {1, 85, 100, 195, 290},  {2, 85, 100, 298, 392},  {3, 244, 347, 200, 249}, {4, 135, 160, 248, 340},
    {5, 290, 500, 250, 370}, {6, 135, 240, 340, 372}, {7, 511, 534, 293, 383}, {8, 555, 571, 195, 290},
    {9, 555, 571, 298, 392},
};
const ZoneTable k450ROut = {
    {1, 85, 100, 195, 290},  {2, 25, 100, 294, 389},  {3, 244, 347, 200, 249}, {4, 135, 160, 248, 340},
    {5, 290, 500, 250, 370}, {6, 135, 240, 340, 372}, {7, 511, 534, 293, 383}, {8, 555, 571, 195, 290},
    {9, 555, 571, 298, 392}, {12, 78, 578, 180, 190}, {13, 100, 557, 406, 450},
};

const ZoneTable k600GTR = {
    {1, 119, 135, 112, 225}, {2, 119, 135, 310, 422}, {3, 145, 259, 137, 247}, {4, 148, 171, 307, 443},
    {5, 269, 388, 280, 455}, {5, 223, 432, 327, 410}, {6, 397, 510, 137, 247}, {7, 484, 508, 307, 443},
    {8, 522, 537, 112, 225}, {9, 522, 537, 310, 422}, {10, 522, 571, 246, 289}, {11, 322, 413, 103, 146},
    {11, 418, 508, 103, 137},
};
const ZoneTable k600GTROut = {
    {1, 104, 135, 112, 225},  {2, 27, 135, 304, 456},   {3, 145, 259, 137, 247}, {4, 148, 171, 307, 443},
    {5, 269, 388, 280, 455},  {5, 223, 432, 327, 410},  {6, 397, 510, 137, 247}, {7, 484, 508, 307, 443},
    {8, 522, 537, 112, 225},  {9, 522, 537, 310, 422},  {10, 522, 571, 246, 289}, {11, 322, 413, 103, 146},
    {11, 418, 508, 103, 137}, {12, 102, 553, 90, 102},  {13, 156, 499, 477, 519},
};

const ZoneTable k800GTR = {
    {1, 112, 135, 88, 235},  {2, 112, 135, 317, 463}, {3, 155, 313, 101, 278},  {4, 156, 178, 325, 467},
    {5, 230, 430, 295, 471}, {6, 341, 501, 149, 280}, {7, 478, 501, 325, 467},  {8, 523, 543, 88, 235},
    {9, 523, 543, 317, 463}, {10, 522, 577, 254, 308}, {11, 328, 499, 88, 147},
};
const ZoneTable k800GTROut = {
    {1, 102, 134, 99, 213},   {2, 27, 134, 282, 478},   {3, 156, 314, 103, 279}, {4, 155, 177, 325, 467},
    {5, 230, 430, 295, 471},  {6, 341, 501, 149, 280},  {7, 478, 501, 325, 467}, {8, 523, 543, 88, 235},
    {9, 523, 543, 317, 463},  {10, 522, 577, 254, 308}, {11, 328, 499, 88, 147}, {12, 102, 553, 67, 79},
    {13, 157, 501, 499, 544},
};

// No zone 9; the zone-0 row after zone 8 clears part of the zone-6 rectangle.
const ZoneTable k1000GTR = {
    {1, 119, 135, 112, 270}, {3, 141, 312, 128, 305}, {4, 155, 177, 322, 458},  {5, 303, 416, 271, 444},
    {5, 262, 458, 313, 403}, {6, 407, 578, 128, 305}, {7, 541, 565, 322, 458},  {8, 584, 599, 112, 270},
    {0, 522, 537, 295, 437}, {10, 600, 633, 217, 261}, {11, 396, 437, 103, 153}, {11, 437, 570, 103, 128},
};
const ZoneTable k1000GTROut = {
    {1, 98, 135, 118, 230},   {2, 29, 135, 315, 465},   {3, 141, 312, 128, 305},  {4, 155, 177, 322, 458},
    {5, 303, 416, 271, 444},  {5, 262, 458, 313, 403},  {6, 407, 578, 128, 305},  {7, 541, 565, 322, 458},
    {8, 584, 599, 112, 270},  {0, 522, 537, 295, 437},  {10, 600, 633, 217, 261}, {11, 396, 437, 103, 153},
    {11, 437, 570, 103, 128}, {12, 89, 630, 90, 103},   {13, 156, 563, 475, 520},
};

// The right-hand codes with their tables.
const std::pair<const char*, const ZoneTable*> kRightHand[] = {
    {"300T R", &kT300R},         {"400T R", &kT300R},          {"450T GT R", &k450TGTR},
    {"450 GT R", &k450GTR},      {"450 GT R OUT", &k450GTROut}, {"450 BE R", &k450R},
    {"450 BE R OUT", &k450ROut}, {"450 R", &k450R},            {"450 R OUT", &k450ROut},
    {"600 GT R", &k600GTR},      {"600 GT R OUT", &k600GTROut}, {"800 GT R", &k800GTR},
    {"800 GT R OUT", &k800GTROut}, {"1000 GT R", &k1000GTR},   {"1000 GT R OUT", &k1000GTROut},
};

// The left-hand code of a right-hand one: the hand letter " R" becomes " L".
QString LeftHand(const QString& right)
{
    QString l = right;
    const qsizetype i = l.lastIndexOf(QStringLiteral(" R"));
    if (i >= 0)
        l[i + 1] = QLatin1Char('L');
    return l;
}

const QHash<QString, ZoneTable>& Tables()
{
    static const QHash<QString, ZoneTable> tables = [] {
        QHash<QString, ZoneTable> t;
        for (const auto& [code, table] : kRightHand) {
            const QString r = QString::fromLatin1(code);
            t.insert(r, *table);
            t.insert(LeftHand(r), kv::zones::ExchangeZones(*table, {kHandExchange[0], kHandExchange[1],
                                                                    kHandExchange[2], kHandExchange[3]}));
        }
        return t;
    }();
    return tables;
}

} // namespace

const ZoneTable& ZoneTableOf(const QString& modele)
{
    static const kv::zones::ZoneTable none;
    const auto& t = Tables();
    auto it = t.constFind(modele);
    return it == t.constEnd() ? none : *it;
}

QStringList ZoneTableModels()
{
    QStringList out;
    for (const auto& [code, table] : kRightHand)
        out << QString::fromLatin1(code);
    out << QStringLiteral("450 GT L") << QStringLiteral("600 GT L") << QStringLiteral("800 GT L")
        << QStringLiteral("1000 GT L");
    return out;
}

QString ZoneHint(int zone, const HintInputs& in, const std::function<QString(const QString& key)>& text)
{
    auto t = [&](const char* key) { return text ? text(QString::fromLatin1(key)) : QString(); };
    switch (zone) {
    case 1: return in.mountingItem == 0 ? t("txt0348") : in.mountingItem == 1 ? t("txt0352") : QString();
    case 2: return in.mountingItem == 0 ? t("txt0347") : in.mountingItem == 1 ? t("txt0351") : QString();
    case 3: return t("txt0355");
    case 4: return t("txt0296") + QStringLiteral(" (") + in.supplyFilterClass + QStringLiteral(") - ") + t("txt0358");
    case 5: return t("txt9310"); // the counterflow plate exchanger
    case 6: return t("txt0466");
    case 7: return t("txt0296") + QStringLiteral(" (") + in.extractFilterClass + QStringLiteral(") - ") + t("txt0359");
    case 8: return t("txt0348");
    case 9: return t("txt0347");
    case 10: return t("txt0625");
    case 11: return t("txt0626");
    case 12: return t("txt0353");
    case 13: return t("txt0364");
    case 14:
        return in.preheatItem == 1 ? t("txt0534") + QStringLiteral(" (") + t("txt0532") + QStringLiteral(")") : QString();
    case 15:
        return in.postheatItem == 1 ? t("txt0533") + QStringLiteral(" (") + t("txt0532") + QStringLiteral(")")
                                    : QString();
    default: return QString();
    }
}

QString SideViewName(const QString& modele, int zone)
{
    const auto file = [&](const char* suffix) {
        return QStringLiteral("Drawings/") + modele + QLatin1String(suffix) + QStringLiteral(".wmf");
    };
    const bool t = IsTModel(modele), t450 = FamilyOf(modele) == Family::GT450T;
    switch (zone) {
    case 1:
    case 2: return file(t || t450 ? "_t" : "_d");
    case 8:
    case 9:
    case 10:
        if (t)
            return QStringLiteral("Inconnu");
        return file(t450 ? "_t" : "_g");
    default: return QString();
    }
}

bool UsesLibraryFanForm(const QString& modele)
{
    const Family f = FamilyOf(modele);
    return f == Family::T300 || f == Family::T400 || f == Family::BE450 || f == Family::P450;
}

} // namespace pario
