/*
 * Finds sizes in a catalogue's profile and turns that profile into the settings and the
 * ProgramProfile the framework runs on. The lookups read the profile's own size list, and sizeCode
 * goes through model. catalogueProgramProfile copies names and limits across, takes the section
 * defaults from catalogueProgramSections and leaves a callback that attaches the catalogue data to
 * the data module once it is called.
 */
#include "CatalogueProfile.h"

#include "CatalogueData.h"

#include <Src_DM1.h>

#include <algorithm>

namespace kv {

// The pointer leads into the models vector, so it holds only while this profile lives and its
// vector is unchanged. Codes compare case-sensitively, and the first of two equal codes wins.
const CatalogueModel* CatalogueProfile::model(const QString& code) const {
    for (const CatalogueModel& m : models)
        if (m.code == code) return &m;
    return nullptr;
}

QString CatalogueProfile::sizeCode(const QString& code) const {
    const CatalogueModel* m = model(code);
    return m ? m->sizeCode : QString();
}

QString CatalogueProfile::customizeKey() const {
    return TDM1::GroupName + u'\\' + registryTitle + QStringLiteral("\\Customize");
}

std::vector<SettingsDefaults> catalogueProgramSections(const QString& t, bool antifreeze, bool dutyOrder) {
    std::vector<SettingsDefaults> s = {
        {t + QStringLiteral("\\SoundTestRoom"),
         {{"LAST", "1"}, {"AB", "3,9"}, {"AD", "4,4"}, {"AE", "2,3"}, {"ABCD", "8"}, {"EFGH", "11"}, {"DCGH", "11"},
          {"CBFG", "11"}, {"BFEA", "11"}, {"AEHD", "11"}, {"L", "3"}, {"d", "3"}, {"Q", "1"}, {"Config", "1"},
          {"R", "600000000"}, {"z", "20,40"}}},
        {t + QStringLiteral("\\PDF"), {{"jpgquality", "70"}, {"jpgdpi", "200"}}},
        {t + QStringLiteral("\\InitialValues"),
         {{"DebitPulsion", "1000"}, {"DebitExtraction", "1000"}, {"TempPulsion", "-10"}, {"HRPulsion", "90"},
          {"TempExtraction", "22"}, {"HRExtraction", "50"}, {"Patm", "1013"}}},
        {t + QStringLiteral("\\DefaultValues"),
         {{"SeaLevel", "0"}, {"TAirInHeating", "-10"}, {"TAirInCooling", "30"}, {"HRAirInHeating", "90"},
          {"HRAirInCooling", "50"}, {"TFluidInHeating", "80"}, {"TFluidInCooling", "7"}, {"TFluidInCondensing", "30"},
          {"TFluidInEvaporating", "5"}, {"TFluidOutHeating", "60"}, {"TFluidOutCooling", "12"},
          {"TFluidInExternalHeating", "80"}, {"TFluidInExternalCooling", "7"}, {"TFluidInExternalCondensing", "30"},
          {"TFluidInExternalEvaporating", "5"}, {"TFluidOutExternalHeating", "60"}, {"TFluidOutExternalCooling", "12"},
          {"TAntifreeze", "1"}, {"ExternalStaticPressure", "200"}}},
    };
    // Same keys and values as above, only reordered. s[2] here and s[3] below count on the order
    // of the sections in the list, so a section inserted before them must shift both indexes.
    if (dutyOrder)
        s[2].values = {{"DebitPulsion", "1000"}, {"TempPulsion", "-10"}, {"HRPulsion", "90"}, {"DebitExtraction", "1000"},
                       {"TempExtraction", "22"}, {"HRExtraction", "50"}, {"Patm", "1013"}};
    if (!antifreeze) {
        auto& v = s[3].values;
        // remove_if only moves the kept pairs forward; erase then cuts the leftover tail. The
        // other keys keep their order.
        v.erase(std::remove_if(v.begin(), v.end(), [](const auto& x) { return x.first == QLatin1String("TAntifreeze"); }),
                v.end());
    }
    return s;
}

// The attach callback captures c by value, so it can still run after the caller's profile is gone.
ProgramProfile catalogueProgramProfile(const CatalogueProfile& c) {
    ProgramProfile p;
    p.programName = c.programName;
    p.title = c.registryTitle;
    p.folderTitle = c.applicationTitle;
    p.displayTitle = c.displayTitle;
    p.productColumn = c.productKey;
    p.databaseName = c.databaseName;
    p.rangeKey = c.titleKey;
    p.titleSuffix = QStringLiteral(" Catalog");
    p.settingsDefaults = catalogueProgramSections(c.registryTitle, c.antifreezeDefault, c.initialValuesInDutyOrder);
    p.datasheetCompanion = c.datasheetCompanion;
    p.airflowLimit = c.airflowLimit;
    p.editorDeletesReferenceLanguages = c.editorDeletesReferenceLanguages;
    // No exchanger library: CalculGS finds no calculation and leaves its results at 0.
    p.attachDataModule = [c](TDM1& dm) { CatalogueData::attach(dm, c); };
    return p;
}

} // namespace kv
