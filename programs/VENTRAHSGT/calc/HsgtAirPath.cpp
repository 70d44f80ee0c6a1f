#include "HsgtAirPath.h"

#include "HsgtModels.h"

namespace hsgt {

const kv::PathRecipe& PathRecipe()
{
    static const kv::PathRecipe recipe = [] {
        kv::PathRecipe r;
        r.productKey = QStringLiteral("VENTRAHSGT");
        r.frostLimitSection = QStringLiteral("VENTRA HS GT Serie\\DefaultValues");
        r.supply = [](const PathInputs& in) {
            QStringList c{QStringLiteral("INTERNE")};
            if (in.preheatElectric)
                c << QStringLiteral("KWin");
            if (!HasNoErConnection(in.modeleHR))
                c << QStringLiteral("ER");
            c << QStringLiteral("FILTREpul") << QStringLiteral("SR");
            return c;
        };
        r.extract = [](const PathInputs& in) {
            QStringList c{QStringLiteral("INTERNE")};
            if (!HasNoErConnection(in.modeleHR))
                c << QStringLiteral("ER");
            c << QStringLiteral("FILTREext") << QStringLiteral("SR");
            return c;
        };
        r.supplyReset = {iSingAU, iSingAUCT, iSingCTpul, iSingERpul, iSingMSbpul,
                         iSingMStpul, iSingSRpul, iSingINTERNEpul, iSingFILTREpul, iSingKWin};
        r.extractReset = {iSingCText, iSingERext, iSingMSbext, iSingMStext,
                          iSingSRext, iSingINTERNEext, iSingFILTREext, iSingVK};
        r.supplySum = {{iSingAU, iSingAUCT, iSingCTpul, iSingERpul, iSingMSbpul, iSingKWin, iSingFILTREpul},
                       {iSingMStpul, iSingSRpul, iSingINTERNEpul}};
        r.supplyLot6 = {{iSingFILTREpul}, {iSingINTERNEpul}};
        r.extractSum = {{iSingCText, iSingERext, iSingMSbext, iSingFILTREext},
                        {iSingVK, iSingMStext, iSingSRext, iSingINTERNEext}};
        r.extractLot6 = {{iSingFILTREext}, {iSingINTERNEext}};
        return r;
    }();
    return recipe;
}

void InitSingAirNeuf(SingRecords& r) { kv::ResetRecords(r, PathRecipe().supplyReset); }

void InitSingAirVicie(SingRecords& r) { kv::ResetRecords(r, PathRecipe().extractReset); }

} // namespace hsgt
