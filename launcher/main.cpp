// KalvorDigitalCatalog: the launcher of the suite.

#include "LauncherData.h"
#include "Src_Menu.h"

#include <KvUi.h>
#include <ProgramPictures.h>

#include <QApplication>
#include <QPointer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KalvorDigitalCatalog"));
    // The title of its messages; the launcher's window keeps its own caption whole.
    kv::ui::setMessageTitle(QStringLiteral("Kalvor Group Suite"));
    kv::ui::registerFonts();

    // Messages go to the menu once it exists.
    QPointer<QWidget> owner;
    auto dm = kv::launcher::createLauncherDM({}, [&owner](const QString& text) { kv::ui::messageDlg(owner, text); });
    // Without the shared data the launcher has no tile to offer: it has said why, and ends.
    if (!dm->createdOk()) return 1;
    dm->onDetailedMessage = [&owner](const QString& text, const QString& details) { kv::ui::messageDlg(owner, text, details); };
    // A missing picture folder is said once; the tiles' places name the pictures they miss.
    kv::watchPictures(*dm);
    kv::launcher::LauncherData data(*dm);
    kv::launcher::TFrm_Menu menu(*dm, data);
    owner = &menu;
    menu.show();
    return app.exec();
}
