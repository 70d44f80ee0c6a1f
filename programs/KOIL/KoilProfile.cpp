#include "KoilProfile.h"

namespace kv {

ProgramProfile koilProfile()
{
    ProgramProfile p;
    p.programName = QStringLiteral("KOIL");
    p.title = QStringLiteral("KOIL Serie");
    p.productColumn = QStringLiteral("KOIL");
    p.rangeKey = QStringLiteral("txt0657");
    p.readsCoeffNet = false; // no product database (databaseName stays empty)
    const QString t = p.title;
    // Written at every start where missing, in this order, after the four common sections.
    p.settingsDefaults = {
        {t + QStringLiteral("\\PDF"), {{"jpgquality", "70"}, {"jpgdpi", "200"}}},
        {t + QStringLiteral("\\DefaultValues"),
         {{"SeaLevel", "0"},
          {"TAirInHeating", "-10"},
          {"TAirInCooling", "30"},
          {"TAirInCondensing", "-10"},
          {"TAirInEvaporating", "30"},
          {"HRAirInHeating", "95"},
          {"HRAirInCooling", "50"},
          {"HRAirInCondensing", "95"},
          {"HRAirInEvaporating", "50"},
          {"TFluidInHeating", "80"},
          {"TFluidInCooling", "7"},
          {"TFluidInCondensing", "40"},
          {"TFluidInEvaporating", "5"},
          {"TFluidOutHeating", "60"},
          {"TFluidOutCooling", "12"},
          {"TFluidOutCondensing", ""},
          {"TFluidOutEvaporating", ""}}},
        {t + QStringLiteral("\\Special"), {{"KOILSpecial", "no"}}},
        {t + QStringLiteral("\\Prices Settings"),
         {{"ShowPrixAvecDetail", "1"}, {"ShowPrixBrut", "1"}, {"ShowPrixNetCoeff", "0,75"}}},
    };
    return p;
}

} // namespace kv
