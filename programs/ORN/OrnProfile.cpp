/*
 * Builds the profile through which the shared composer runs ORN. makeComposer starts from the
 * common modular-unit profile and then sets ORN's names, text keys and functions: the marker's
 * pressure drop, the fan and coil forms, the quotation, the printed documents and the CSV export.
 * ornComposer keeps one such profile for the whole run, and ornProfile wraps it in the program
 * profile. Control comes back here when the composer calls one of the stored function pointers,
 * such as markerPressureDrop.
 */
#include "OrnProfile.h"

#include "OrnCoilForm.h"
#include "OrnDetailForms.h"
#include "OrnFan.h"
#include "OrnImpressions.h"

#include <ComposerPressure.h>
#include <ComposerProgram.h>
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
        // The outcome starts as Failed, so an exception here is reported and still ends in a red
        // marker.
        r = kv::composer::CalculPDC2(s, line, dm.S.ModeleHR, kv::composer::SingularityLookup(dm, QStringLiteral("ORN")), texts);
    } catch (const std::exception& e) {
        dm.reportError(QString::fromUtf8(e.what()));
    }
    // Only a Done outcome opens a form. Any other outcome except Failed also turns the marker
    // green, but a click on it opens nothing.
    if (r == kv::composer::PdcOutcome::Done && open) OpenModuleForm(dm, owner, line);
    if (r != kv::composer::PdcOutcome::Failed) return kv::MarkerColour::Green;
    if (open)
        kv::ui::messageDlg(owner, dm.Text(QStringLiteral("txt9502"))
                                      .replace(QStringLiteral("%1"), s.Lignes[size_t(line)].sing)
                                      .replace(QStringLiteral("%2"), dm.S.ModeleHR));
    return kv::MarkerColour::Red;
}

kv::ComposerProfile makeComposer() {
    kv::ComposerProfile c = kv::composer::ModularUnitProfile(QStringLiteral("ORN"));
    c.programColumn = QStringLiteral("ORN");
    c.databaseName = QStringLiteral("DatasORN");
    c.rangeKey = QStringLiteral("txt0925");
    c.replacedText = QStringLiteral("ORN");
    c.settingsTitle = QStringLiteral("ORN Serie");
    c.specialShown = false;
    c.descriptionKey = QStringLiteral("ORN");
    c.calculPDC2 = &markerPressureDrop;
    c.openQuotation = &kv::OpenComposerQuotation;
    c.openFan = &OpenFanModule;
    c.openCoil = &OpenCoilModule;
    c.printDocument = &PrintOrnDocument;
    c.exportCsv = &ExportOrnCsv;
    return c;
}
} // namespace

const kv::ComposerProfile& ornComposer() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const kv::ComposerProfile c = makeComposer();
    return c;
}

kv::ProgramProfile ornProfile() {
    return kv::composer::ComposerProgramProfile(ornComposer(), {QStringLiteral("ORN"), QString(), true, QString()});
}

} // namespace orn
