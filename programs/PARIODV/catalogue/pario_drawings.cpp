// PARIO DV's configuration drawings: `pario_drawings --png <folder>` renders every zone picture
// and side view into a program's Drawings folder (run by the build); `pario_drawings --sql
// <file>` writes the dessins rows that name them (run by hand, the file is committed).
#include "ParioDrawingSet.h"

#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--png")) {
        QString error;
        if (!pario::WriteParioDrawings(args[2], &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        return 0;
    }
    if (args.size() == 3 && args[1] == QLatin1String("--sql")) {
        QSaveFile f(args[2]);
        if (!f.open(QIODevice::WriteOnly) || f.write(pario::ParioDessinSql()) < 0 || !f.commit()) {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(args[2]));
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "usage: pario_drawings --png <folder> | --sql <file>\n");
    return 2;
}
