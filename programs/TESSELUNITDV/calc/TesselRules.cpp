/*
 * Turns the choices of a unit configuration into the values the rest of the program looks things
 * up by. A version item gives a model code, and the code gives the drawing number by which the
 * price rows are picked; size code, drawing zones and options depend on the code too. The model
 * codes and drawing numbers sit in two parallel tables indexed by version item. The functions keep
 * no state between calls: the zone tables, the path recipe and the options profile are constants
 * built on first use and handed out by reference.
 */
#include "TesselRules.h"

#include <KvNumber.h>

namespace tessel {

using kv::zones::ZoneRow;
using kv::zones::ZoneTable;

namespace {
// The index is the version item, so this table, the drawing numbers below and the list in
// VersionItems must keep the same order. The drawing numbers do not rise with the index: item 1
// ("1000 VDI") has 30 and item 2 ("VARD 1000") has 20.
const char* const kCodes[kVersionCount] = {"1000", "1000 VDI", "VARD 1000", "VARD 1000 VDI", "IFP 1000", "IFP 1000 VDI"};
// The unit drawing numbers (RAL 9002) of the codes above.
const int kDrawings[kVersionCount] = {10, 30, 20, 40, 50, 60};
} // namespace

QStringList VersionItems()
{
    return {QStringLiteral("TESSEL UNIT DV"),      QStringLiteral("TESSEL UNIT DV (VDI)"),
            QStringLiteral("TESSEL UNIT DV VARD"), QStringLiteral("TESSEL UNIT DV VARD (VDI)"),
            QStringLiteral("TESSEL UNIT DV IFP"),  QStringLiteral("TESSEL UNIT DV IFP (VDI)")};
}

QString ModeleOfVersion(int item)
{
    return item >= 0 && item < kVersionCount ? QString::fromLatin1(kCodes[item]) : QString();
}

// The match is exact and case-sensitive, so "VARD 1000" gives 2 and never stops at the "1000" it
// contains.
int VersionOfModele(const QString& modele)
{
    for (int i = 0; i < kVersionCount; ++i)
        if (modele == QLatin1String(kCodes[i]))
            return i;
    return -1;
}

// The -1 is returned before the colour is added; otherwise an unknown code in colour item 1 would
// become drawing 0. For example "VARD 1000 VDI" is item 3, so 40, and 41 with colour item 1.
int DrawingNumber(const QString& modele, int colourItem)
{
    const int v = VersionOfModele(modele);
    if (v < 0)
        return -1;
    return kDrawings[v] + (colourItem == 1 ? 1 : 0);
}

// The colour plays no part here: "IFP 1000" gives 150 in either colour.
int Co2DrawingNumber(const QString& modele)
{
    const int v = VersionOfModele(modele);
    return v < 0 ? -1 : 100 + kDrawings[v];
}

// A negative item, as with no selection, also falls to 2000.
int CoilDrawingNumber(int applicationItem) { return applicationItem <= 1 ? 2000 : 3000; }

QString SizeCode(const QString& modele)
{
    return modele.contains(QLatin1String("1000")) ? QStringLiteral("10") : QString();
}

const ZoneTable& ZoneTableOf(const QString& modele)
{
    // Tested in this order; a later row overrides an earlier one.
    static const ZoneTable plain{{5, 340, 510, 330, 410}, {4, 436, 496, 423, 435}, {3, 63, 129, 390, 413},
                                 {8, 355, 600, 200, 320}, {6, 511, 587, 420, 435}, {7, 87, 167, 370, 399},
                                 {9, 92, 239, 170, 368}};
    static const ZoneTable ifp{{5, 310, 480, 386, 407}, {4, 336, 396, 423, 435}, {3, 63, 129, 390, 413},
                               {8, 400, 635, 280, 385}, {6, 460, 540, 420, 435}, {7, 87, 167, 370, 399},
                               {9, 59, 123, 230, 370}};
    static const ZoneTable none;
    if (!modele.contains(QLatin1String("1000")))
        return none;
    // The test is by substring, so the VDI variants share the table of their base code and VARD
    // codes use the plain one.
    return modele.contains(QLatin1String("IFP")) ? ifp : plain;
}

// Zones 4 and 7 carry the filter text of the current configuration, so their hints have to be
// built again when a filter changes. Zone 4 reads "txt0296 (supplyFilter) - (txt0508)".
QString ZoneHint(int zone, const HintTexts& t)
{
    const QString o = QStringLiteral(" ("), c = QStringLiteral(")");
    switch (zone) {
    case 3: return t.txt0355 + o + t.txt0511 + c;
    case 4: return t.txt0296 + o + t.supplyFilter + QStringLiteral(") - (") + t.txt0508 + c;
    case 5: return t.txt9310; // the counterflow plate exchanger
    case 6: return t.txt0466 + o + t.txt0510 + c;
    case 7: return t.txt0296 + o + t.extractFilter + QStringLiteral(") - (") + t.txt0509 + c;
    case 8: return t.txt0510;
    case 9: return t.txt0509;
    default: return {};
    }
}

const kv::PathRecipe& PathRecipe()
{
    using namespace kv;
    static const kv::PathRecipe recipe = [] {
        kv::PathRecipe r;
        r.productKey = QStringLiteral("PARIODV");
        r.frostLimitSection = QStringLiteral("TESSEL UNIT DV Serie\\DefaultValues");
        // The list runs in a fixed order with the heaters between INTERNE and ER; with
        // post-heating alone it is INTERNE, KWout, ER, FILTREpul.
        r.supply = [](const PathInputs& in) {
            QStringList c{QStringLiteral("INTERNE")};
            if (in.preheatElectric)
                c << QStringLiteral("KWin");
            if (in.postheatElectric)
                c << QStringLiteral("KWout");
            c << QStringLiteral("ER") << QStringLiteral("FILTREpul");
            return c;
        };
        r.extract = [](const PathInputs&) {
            return QStringList{QStringLiteral("INTERNE"), QStringLiteral("FILTREext"), QStringLiteral("SR")};
        };
        r.supplyReset = {iSingAUCT, iSingCTpul, iSingFILTREpul, iSingMSbpul, iSingERpul, iSingAU,
                         iSingMStpul, iSingSRpul, iSingINTERNEpul, iSingKWin, iSingKWout};
        r.extractReset = {iSingCText, iSingFILTREext, iSingMSbext, iSingERext,
                          iSingVK, iSingSRext, iSingMStext, iSingINTERNEext};
        // The two groups together name the same eleven components as supplyReset, and extractSum
        // the same eight as extractReset. A component added to a sum belongs in the reset list as
        // well, or a value from an earlier calculation could stay in the total.
        r.supplySum = {{iSingAU, iSingAUCT, iSingCTpul, iSingERpul, iSingMSbpul, iSingKWin, iSingKWout, iSingFILTREpul},
                       {iSingMStpul, iSingSRpul, iSingINTERNEpul}};
        // The Lot 6 sums take the filter and the internal part alone; heaters and dampers stay out
        // of them.
        r.supplyLot6 = {{iSingFILTREpul}, {iSingINTERNEpul}};
        r.extractSum = {{iSingCText, iSingERext, iSingMSbext, iSingFILTREext},
                        {iSingVK, iSingMStext, iSingSRext, iSingINTERNEext}};
        r.extractLot6 = {{iSingFILTREext}, {iSingINTERNEext}};
        return r;
    }();
    return recipe;
}

UnitPrice Prix(const QVector<kv::PrixRow>& prix, const QString& modele, int colourItem, int fanControlItem,
               const kv::PriceSettings& s)
{
    UnitPrice u;
    const QVector<kv::PrixRow> rows = kv::FilterPrixRows(prix, modele, false);
    const int d = DrawingNumber(modele, colourItem);
    // DetailPrix returns the next free line, which is where the CO2 rows go on below.
    int k = kv::DetailPrix(rows, d, 0, u.grid.lines, s);
    // The weight is the one of the last row the listing went through.
    const kv::PrixRow* last = nullptr;
    for (const kv::PrixRow& r : rows)
        if (r.nodessin == d)
            last = &r;
    // A weight that is not a number is passed on as its original text. The CO2 rows have another
    // drawing number, so they do not change the weight.
    if (last)
        u.poidsUnite = last->poids ? kv::floatToStrFixed(*last->poids, 4, 1) : last->poidsText;
    if (fanControlItem == 1)
        k = kv::DetailPrix(rows, Co2DrawingNumber(modele), k, u.grid.lines, s);
    // The list is cut to the lines really filled before FinishGrid completes the grid.
    u.grid.lines.resize(k);
    kv::FinishGrid(u.grid, s);
    return u;
}

kv::PriceGrid PrixBA(const QVector<kv::PrixRow>& prix, const QString& modele, int applicationItem,
                     const kv::PriceSettings& s)
{
    kv::PriceGrid g;
    const QVector<kv::PrixRow> rows = kv::FilterPrixRows(prix, modele, true);
    int k = kv::DetailPrixBA(rows, {}, CoilDrawingNumber(applicationItem), 0, g.lines, s);
    // The side sections and the mounting have drawing number -1: no rows.
    g.lines.resize(k);
    kv::FinishGrid(g, s);
    return g;
}

QStringList BarCodeParts(const BarCodeInputs& in)
{
    // Languages outside 2 to 6 are coded as 1.
    const QString lang = in.langueID >= 2 && in.langueID <= 6 ? QString::number(in.langueID) : QStringLiteral("1");
    return {in.firstArticleCode,
            QStringLiteral("4"),
            in.postheatItem == 1 ? QStringLiteral("1") : QStringLiteral("0"),
            QStringLiteral("04"),
            QStringLiteral("00"),
            QStringLiteral("00"),
            QStringLiteral("00"),
            QStringLiteral("0"),
            lang,
            in.debitLS ? QStringLiteral("2") : QStringLiteral("1"),
            in.fanControlItem == 1 ? QStringLiteral("2") : QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("0")};
}

QString GetBarCode(const BarCodeInputs& in)
{
    if (in.barCodeQCSetting != 1)
        return {};
    const QString code = BarCodeParts(in).join(QString());
    // The thirteen parts after the article code take 17 characters, so a code results when the
    // article code has exactly 6. An empty first cell therefore gives no code at all, not a
    // shortened one.
    return code.size() == 23 ? code : QString();
}

const kv::OptionsProfile& OptionsProfileOf()
{
    using B = kv::OptionPreset::Base;
    // The size goes through SizeCode, so the options follow the same "1000" rule as the zones.
    static const kv::OptionsProfile p = [] {
        kv::OptionsProfile o{
            QStringLiteral("TESSELUNITDV"),
            [](const QString& modele) { return SizeCode(modele); },
            {
                {QStringLiteral("510095"), 1, B::No, {}},
                {QStringLiteral("372146"), 1, B::No, {}},
                {QStringLiteral("372147"), 1, B::No, QStringLiteral("DAZODEDIROV.ICO")},
            },
        };
        // An article on request reads so in the grid, never as a price of 0.
        o.zeroPriceShownKey = QStringLiteral("txt0715");
        return o;
    }();
    return p;
}

} // namespace tessel
