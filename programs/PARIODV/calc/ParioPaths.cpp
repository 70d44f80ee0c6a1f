#include "ParioPaths.h"

namespace pario {

using namespace kv;

const kv::PathRecipe& PathRecipe()
{
    static const kv::PathRecipe recipe = [] {
        kv::PathRecipe r;
        r.productKey = QStringLiteral("PARIODV");
        r.frostLimitSection = QStringLiteral("PARIO DV Serie\\DefaultValues");
        auto outdoor = [](const PathInputs& in) { return in.modeleHR.contains(QLatin1String("OUT")); };
        auto noEr = [](const PathInputs& in) { return in.modeleHR.startsWith(QLatin1String("1000 GT")); };
        r.supply = [=](const PathInputs& in) {
            QStringList c{QStringLiteral("INTERNE")};
            if (in.preheatElectric)
                c << QStringLiteral("KWin");
            if (in.postheatElectric)
                c << QStringLiteral("KWout");
            if (outdoor(in))
                c << QStringLiteral("AU");
            else if (!noEr(in))
                c << QStringLiteral("ER");
            c << QStringLiteral("FILTREpul") << QStringLiteral("SR");
            return c;
        };
        r.extract = [=](const PathInputs& in) {
            QStringList c{QStringLiteral("INTERNE")};
            if (!noEr(in))
                c << QStringLiteral("ER");
            c << QStringLiteral("FILTREext") << (outdoor(in) ? QStringLiteral("VK") : QStringLiteral("SR"));
            return c;
        };
        r.supplyReset = {iSingAUCT, iSingCTpul, iSingFILTREpul, iSingMSbpul, iSingERpul, iSingAU,
                         iSingMStpul, iSingSRpul, iSingINTERNEpul, iSingKWin, iSingKWout};
        r.extractReset = {iSingCText, iSingFILTREext, iSingMSbext, iSingERext,
                          iSingVK, iSingSRext, iSingMStext, iSingINTERNEext};
        r.supplySum = {{iSingAU, iSingAUCT, iSingCTpul, iSingERpul, iSingMSbpul, iSingKWin, iSingKWout, iSingFILTREpul},
                       {iSingMStpul, iSingSRpul, iSingINTERNEpul}};
        r.supplyLot6 = {{iSingFILTREpul}, {iSingINTERNEpul}};
        r.extractSum = {{iSingCText, iSingERext, iSingMSbext, iSingFILTREext},
                        {iSingVK, iSingMStext, iSingSRext, iSingINTERNEext}};
        r.extractLot6 = {{iSingFILTREext}, {iSingINTERNEext}};
        return r;
    }();
    return recipe;
}

} // namespace pario
