/*
 * Fills the two profiles a composer program is set up from. ModularUnitProfile produces a composer
 * profile with the sizes and the rules on model texts; ComposerProgramProfile copies titles,
 * columns and defaults out of a composer profile into the general program profile and adds hooks
 * for attaching the data module and opening the forms. Those hooks run later, so they capture what
 * they need: the language filter and the check flag by value, the composer profile as a pointer.
 * That pointer ends up in the state ComposerOf returns, where other composer code reads it.
 */
#include "ComposerProgram.h"

#include "ComposerStart.h"
#include "ComposerState.h"
#include "Src_Main.h"

#include <KvDb.h>
#include <Src_DM1.h>
#include <Src_Language.h>
#include <Src_Verif.h>

namespace kv::composer {

ProgramProfile ComposerProgramProfile(const ComposerProfile& c, const ComposerProgramNames& n) {
    ProgramProfile p;
    p.programName = n.programName;
    p.title = c.settingsTitle;
    p.folderTitle = n.folderTitle;
    p.productColumn = c.programColumn;
    p.databaseName = c.databaseName;
    p.rangeKey = c.rangeKey;
    p.titleSuffix = c.captionSuffix;
    const QString t = c.settingsTitle;
    // The sections are named after the title, so programs with different settings titles keep
    // separate defaults. Condensing and evaporating have an empty fluid outlet temperature, that
    // is, no preset figure.
    p.settingsDefaults = {
        soundTestRoomDefaults(t),
        pdfDefaults(t),
        {t + QStringLiteral("\\DefaultValues"),
         {{"SeaLevel", "0"}, {"TAirInHeating", "-10"}, {"TAirInCooling", "30"}, {"TAirInCondensing", "-10"},
          {"TAirInEvaporating", "30"}, {"HRAirInHeating", "95"}, {"HRAirInCooling", "50"},
          {"HRAirInCondensing", "95"}, {"HRAirInEvaporating", "50"}, {"TFluidInHeating", "80"},
          {"TFluidInCooling", "7"}, {"TFluidInCondensing", "40"}, {"TFluidInEvaporating", "5"},
          {"TFluidOutHeating", "60"}, {"TFluidOutCooling", "12"}, {"TFluidOutCondensing", ""},
          {"TFluidOutEvaporating", ""}}},
    };
    // An address, not a copy: c must outlive p and the data modules attached through it, so a
    // temporary must not be passed.
    const ComposerProfile* profile = &c;
    const QString languages = n.languageFilter;
    p.attachDataModule = [profile, languages](TDM1& dm) {
        ComposerOf(dm).profile = profile;
        if (!languages.isEmpty() && dm.TblTraductions) {
            dm.TblTraductions->setFilter(TDM1::languagesWithTextsFilter(languages));
            dm.TblTraductions->setFiltered(true);
        }
    };
    InstallComposerStart(p);
    const bool check = n.checkForm;
    p.createStartForms = [check](TDM1& dm) {
        if (check) Frm_Verif(dm);
        Frm_Main(dm);
    };
    p.openTranslationEditor = [](TDM1& dm, QWidget* owner) { openTranslationEditor(dm, owner); };
    return p;
}

ComposerProfile ModularUnitProfile(const QString& modelPrefix) {
    ComposerProfile c;
    c.modelPrefix = modelPrefix;
    const QRect hidden(1100, 580, 120, 60); // designed off the visible zigzag
    // Hidden sizes share the coil face of a shown one (U1 with U2, M3 with M4, M6 with M8). The
    // l/s limits are cut, not rounded: 1000 m³/h stands as 277, where ComposerLsFromM3h gives 278.
    c.sizes = {
        {"U0", "SpeedButtonU0", false, "KORN-U0", 800, 222, "430 x 430 mm", hidden},
        {"U1", "SpeedButtonU1", false, "KORN-U2", 1000, 277, "530 x 530 mm", hidden},
        {"U2", "SpeedButtonU2", true, "KORN-U2", 2900, 805, "530 x 530 mm", QRect(164, 580, 120, 60)},
        {"U3", "SpeedButtonU3", true, "KORN-U3", 3800, 1055, "630 x 630 mm", QRect(278, 660, 120, 60)},
        {"U4", "SpeedButtonU4", true, "KORN-U4", 4400, 1222, "890 x 890 mm", QRect(392, 580, 120, 60)},
        {"M3", "SpeedButtonM3", false, "KORN-M4", 3800, 1055, "630 x 890 mm", hidden},
        {"M4", "SpeedButtonM4", true, "KORN-M4", 4400, 1222, "630 x 890 mm", QRect(507, 660, 120, 60)},
        {"M6", "SpeedButtonM6", false, "KORN-M8", 7600, 2111, "630 x 1430 mm", hidden},
        {"M8", "SpeedButtonM8", true, "KORN-M8", 8800, 2444, "630 x 1430 mm", QRect(621, 580, 120, 60)},
        {"P1", "SpeedButtonP1", false, "KORN-P1", 1200, 333, "340 x 890 mm", hidden},
        {"P2", "SpeedButtonP2", true, "KORN-P2", 3600, 1000, "430 x 890 mm", QRect(736, 660, 120, 60)},
    };
    // Equals the highest limit in the table above, that of M8.
    c.airflowCap = 8800;
    const QString m = modelPrefix + u' ';
    // The keys are full model texts ("ORN U3"). A size left out here has no FCA limit, so
    // CheckCandidate gives no warning for it.
    c.fcaLimits = {{m + "U3", 1500}, {m + "U4", 3250}, {m + "M3", 2500}, {m + "M4", 2500}, {m + "M6", 4000}, {m + "M8", 4000}};
    for (const char* s : {"U0", "U2", "U3", "U4", "M4", "M8", "P1", "P2"})
        c.optionSizeCodes[m + QString::fromLatin1(s)] = QString::fromLatin1(s);
    // Survey doubles the fan count of these models, so two fan lines in an M8 count as four fans.
    c.doubleFanModels = {m + "M6", m + "M8"};
    quotation::QuotationProfile& q = c.quotation;
    q.captionSuffix = QStringLiteral(" Serie");
    q.companyKey = QStringLiteral("txt0067");
    q.documentKinds = {{QStringLiteral("txt0077"), QStringLiteral("Offre de prix"), QStringLiteral("Offre de prix")},
                       {QStringLiteral("txt0078"), QStringLiteral("Fiche technique"), QStringLiteral("Fiche technique")},
                       {QStringLiteral("txt0277"), QStringLiteral("Bon de commande KVG"), QStringLiteral("Bon de commande")},
                       {QStringLiteral("txt0027"), QStringLiteral("Plan"), QStringLiteral("Plan")}};
    q.crmPaymentDefault = 1;
    q.languageList = false;
    q.pebBox = false;
    q.graphPanel = false;
    q.lot6Box = false; // never ticked
    q.pdfWithoutArchiveCloses = true;
    return c;
}

} // namespace kv::composer
