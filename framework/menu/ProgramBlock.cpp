#include "ProgramBlock.h"

#include "Src_Menu.h"

#include <KvOpener.h>
#include <ProgramPictures.h>
#include <KvSys.h>
#include <KvUi.h>

#include <QApplication>
#include <QPointer>

namespace kv {

ProgramRun startProgram(const ProgramProfile& profile, StartEnvironment env) {
    QApplication::setApplicationName(profile.programName);
    // The title of the program's messages; each window keeps its own caption whole.
    ui::setMessageTitle(profile.displayTitle.isEmpty() ? profile.applicationTitle() : profile.displayTitle);
    ui::registerFonts();
    // Forms made without a parent sit over the form that opened them: only the main form's
    // closing ends the program.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) ui::installOpenerRule(*app);
    ProgramRun run;
    run.DM1 = std::make_unique<TDM1>(profile, env);
    TDM1& dm = *run.DM1;
    dm.GS_CALCULATION = profile.gsCalculation;
    dm.GS_K_CALCULATION = profile.gsKCalculation;
    dm.onMessage = [](const QString& m) { ui::messageDlg(nullptr, m); };
    dm.onDetailedMessage = [](const QString& m, const QString& details) { ui::messageDlg(nullptr, m, details); };
    // The platform's conversion messages in the user's language, whoever shows them.
    ui::setMessageTranslator([d = QPointer<TDM1>(&dm)](const QString& m) { return d ? d->translatePlatformMessages(m) : m; });
    if (profile.attachDataModule) profile.attachDataModule(dm);
    dm.DataModuleCreate();
    // Without its data no form of the program can work: the data module has said why,
    // and the program ends.
    if (!dm.createdOk()) return run;
    // A missing picture folder is said once, before the start form shows its empty places.
    watchPictures(dm);
    try {
        if (profile.createMainForm) run.mainForm.reset(profile.createMainForm(dm));
        else run.mainForm = std::make_unique<TFrm_Menu>(dm);
        QWidget* main = run.mainForm.get();
        dm.onMessage = [main](const QString& m) { ui::messageDlg(main, m); };
        dm.onDetailedMessage = [main](const QString& m, const QString& details) { ui::messageDlg(main, m, details); };
        if (profile.createStartForms) profile.createStartForms(dm);
    } catch (const std::exception& e) {
        dm.onMessage = [](const QString& m) { ui::messageDlg(nullptr, m); };
        dm.onDetailedMessage = [](const QString& m, const QString& details) { ui::messageDlg(nullptr, m, details); };
        dm.showTextMessage(QStringLiteral("txt9004"), {QString::fromUtf8(e.what())});
        run.mainForm.reset();
    }
    return run;
}

int runProgram(const ProgramProfile& profile, int& argc, char** argv, const QString& version) {
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(version);
    ProgramRun run = startProgram(profile);
    if (!run.mainForm) return 1;
    run.mainForm->show();
    const int rc = app.exec();
    run.mainForm.reset();
    return rc;
}

} // namespace kv
