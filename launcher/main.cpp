// KalvorDigitalCatalog: the launcher of the suite.

#include "LauncherData.h"
#include "Src_Menu.h"

#include <KvFonts.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kalvor Group Suite"));
    kv::registerSuiteFonts();

    QPointer<QWidget> owner;
    auto show = [&owner](const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok, owner);
        box.exec();
    };
    auto dm = kv::launcher::createLauncherDM({}, show);
    kv::launcher::LauncherData data(*dm);
    kv::launcher::TFrm_Menu menu(*dm, data);
    owner = &menu;
    menu.show();
    return app.exec();
}
