#include "VentraHsGtProfile.h"

#include <KvUi.h>
#include <Src_DM1.h>
#include <Src_Menu.h>

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kv::ProgramProfile profile = kv::ventraHsGtProfile();
    QApplication::setApplicationName(profile.programName);
    QApplication::setApplicationDisplayName(profile.title);
    QApplication::setApplicationVersion(QStringLiteral(KV_PROGRAM_VERSION));
    kv::ui::registerFonts();
    kv::TDM1 DM1(profile);
    DM1.GS_CALCULATION = kv::ventraHsGtExchanger();
    DM1.onMessage = [](const QString& m) { kv::ui::messageDlg(nullptr, m); };
    DM1.DataModuleCreate();
    kv::TFrm_Menu Frm_Menu(DM1);
    DM1.onMessage = [&Frm_Menu](const QString& m) { kv::ui::messageDlg(&Frm_Menu, m); };
    Frm_Menu.show();
    return app.exec();
}
