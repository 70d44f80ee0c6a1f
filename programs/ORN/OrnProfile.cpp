#include "OrnProfile.h"

#include "OrnCoilForm.h"
#include "OrnDetailForms.h"
#include "OrnFan.h"
#include "OrnImpressions.h"

#include <ComposerPressure.h>
#include <ComposerQuotation.h>
#include <ComposerStart.h>
#include <KvUi.h>
#include <ComposerState.h>
#include <Src_DM1.h>
#include <Src_Language.h>
#include <Src_Main.h>
#include <Src_Verif.h>

namespace orn {

namespace {
// The marker of a module line: its pressure drop computed; a click asks for the module's
// form, and a line that cannot be computed says so then (the silent refresh does not).
kv::MarkerColour markerPressureDrop(kv::TDM1& dm, QWidget* owner, int line, bool open) {
    kv::ComposerState& s = kv::ComposerOf(dm).S;
    const kv::composer::PdcTexts texts{dm.findText(QStringLiteral("txt0259")).value_or(QString()),
                                       dm.findText(QStringLiteral("txt0260")).value_or(QString())};
    kv::composer::PdcOutcome r = kv::composer::PdcOutcome::Failed;
    try {
        r = kv::composer::CalculPDC2(s, line, dm.S.ModeleHR, kv::composer::SingularityLookup(dm, QStringLiteral("ORN")), texts);
    } catch (const std::exception& e) {
        dm.reportError(QString::fromUtf8(e.what()));
    }
    if (r == kv::composer::PdcOutcome::Done && open) OpenModuleForm(dm, owner, line);
    if (r != kv::composer::PdcOutcome::Failed) return kv::MarkerColour::Green;
    if (open)
        kv::ui::messageDlg(owner, dm.Text(QStringLiteral("txt9502"))
                                      .replace(QStringLiteral("%1"), s.Lignes[size_t(line)].sing)
                                      .replace(QStringLiteral("%2"), dm.S.ModeleHR));
    return kv::MarkerColour::Red;
}

kv::ComposerProfile makeComposer() {
    kv::ComposerProfile c;
    c.modelPrefix = QStringLiteral("ORN");
    c.programColumn = QStringLiteral("ORN");
    c.databaseName = QStringLiteral("DatasORN");
    c.rangeKey = QStringLiteral("txt0925");
    c.replacedText = QStringLiteral("ORN");
    c.settingsTitle = QStringLiteral("ORN Serie");
    c.specialShown = false;
    c.descriptionKey = QStringLiteral("ORN");
    auto hidden = QRect(1100, 580, 120, 60); // designed off the visible zigzag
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
    c.airflowCap = 8800;
    c.fcaLimits = {{"ORN U3", 1500}, {"ORN U4", 3250}, {"ORN M3", 2500},
                   {"ORN M4", 2500}, {"ORN M6", 4000}, {"ORN M8", 4000}};
    for (const char* s : {"U0", "U2", "U3", "U4", "M4", "M8", "P1", "P2"})
        c.optionSizeCodes[QStringLiteral("ORN ") + QString::fromLatin1(s)] = QString::fromLatin1(s);
    c.doubleFanModels = {QStringLiteral("ORN M6"), QStringLiteral("ORN M8")};
    c.calculPDC2 = &markerPressureDrop;
    c.openQuotation = &kv::OpenComposerQuotation;
    c.openFan = &OpenFanModule;
    c.openCoil = &OpenCoilModule;
    kv::quotation::QuotationProfile& q = c.quotation;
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
    c.printDocument = &PrintOrnDocument;
    c.exportCsv = &ExportOrnCsv;
    return c;
}
} // namespace

const kv::ComposerProfile& ornComposer() {
    static const kv::ComposerProfile c = makeComposer();
    return c;
}

kv::ProgramProfile ornProfile() {
    kv::ProgramProfile p;
    p.programName = QStringLiteral("ORN");
    p.title = QStringLiteral("ORN Serie");
    p.productColumn = QStringLiteral("ORN");
    p.databaseName = QStringLiteral("DatasORN");
    p.rangeKey = QStringLiteral("txt0925");
    const QString t = p.title;
    p.settingsDefaults = {
        kv::soundTestRoomDefaults(t),
        kv::pdfDefaults(t),
        {t + QStringLiteral("\\DefaultValues"),
         {{"SeaLevel", "0"}, {"TAirInHeating", "-10"}, {"TAirInCooling", "30"}, {"TAirInCondensing", "-10"},
          {"TAirInEvaporating", "30"}, {"HRAirInHeating", "95"}, {"HRAirInCooling", "50"},
          {"HRAirInCondensing", "95"}, {"HRAirInEvaporating", "50"}, {"TFluidInHeating", "80"},
          {"TFluidInCooling", "7"}, {"TFluidInCondensing", "40"}, {"TFluidInEvaporating", "5"},
          {"TFluidOutHeating", "60"}, {"TFluidOutCooling", "12"}, {"TFluidOutCondensing", ""},
          {"TFluidOutEvaporating", ""}}},
    };
    p.attachDataModule = [](kv::TDM1& dm) { kv::ComposerOf(dm).profile = &ornComposer(); };
    kv::InstallComposerStart(p);
    p.createStartForms = [](kv::TDM1& dm) {
        kv::Frm_Verif(dm);
        kv::Frm_Main(dm);
    };
    p.openTranslationEditor = [](kv::TDM1& dm, QWidget* owner) { kv::openTranslationEditor(dm, owner); };
    return p;
}

} // namespace orn
