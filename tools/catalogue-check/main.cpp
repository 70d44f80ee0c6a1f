// catalogue-check --run-root <run tree> --source <source root>
// Lists, by program, what the built sample catalogue lacks or contradicts; exits with 1 when
// anything is listed, 2 when the run tree cannot be read.

#include "CatalogueCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString runRoot, source;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--run-root"))
            runRoot = args[++i];
        else if (args[i] == QLatin1String("--source"))
            source = args[++i];
    }
    if (runRoot.isEmpty() || source.isEmpty()) {
        std::fprintf(stderr, "usage: catalogue-check --run-root <run tree> --source <source root>\n");
        return 2;
    }
    if (!QFileInfo(runRoot + QStringLiteral("/Common Files/DatasKalvorGroup.EDBCat")).isFile()) {
        std::fprintf(stderr, "catalogue-check: no shared database under %s\n", qPrintable(runRoot));
        return 2;
    }
    try {
        const kv::check::Catalogue c(QDir(runRoot).absolutePath(), QDir(source).absolutePath());
        const kv::check::Report r = kv::check::checkCatalogue(c);
        if (r.empty()) {
            std::printf("catalogue-check: the catalogue holds together\n");
            return 0;
        }
        std::printf("%s", r.format().toUtf8().constData());
        std::printf("catalogue-check: %zu violations\n", r.items().size());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "catalogue-check: %s\n", e.what());
        return 2;
    }
}
