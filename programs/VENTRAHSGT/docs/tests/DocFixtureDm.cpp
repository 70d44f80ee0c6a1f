// The data module of the document tests (its header stays out of the other fixture units).

#include "DocFixture.h"

#include <KvSys.h>
#include <Src_DM1.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#ifndef HSGTDOCS_DATA_DIR
#error HSGTDOCS_DATA_DIR must name the data folder
#endif

namespace docstest {

namespace {
void copyTree(const QString& from, const QString& to, const QStringList& filters = {}) {
    QDirIterator it(from, filters, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString rel = QDir(from).relativeFilePath(f);
        QDir().mkpath(QFileInfo(to + "/" + rel).path());
        QFile::copy(f, to + "/" + rel);
    }
}
} // namespace

DocWorld::DocWorld() {
    tree.buildSampleDatabases();
    copyTree(QStringLiteral(HSGTDOCS_DATA_DIR) + "/Drawings/docs", tree.programDir + "Drawings/docs");
    // The unit plans (named by article code); the zone pictures are not printed.
    copyTree(QStringLiteral(HSGTDOCS_DATA_DIR) + "/Drawings/VENTRAHSGT", tree.programDir + "Drawings/VENTRAHSGT",
             {QStringLiteral("6*.svg")});
    out = tree.tmp.path() + "/out";
    QDir().mkpath(out);
    kv::Clock::setOverride([] { return QDateTime(QDate(2026, 3, 14), QTime(10, 30)); });
    kv::Version::setProgramVersion(QStringLiteral("4.2.0.17"));
    dm = std::make_unique<kv::TDM1>(kvtest::testProfile(), kv::StartEnvironment{tree.programDir, tree.appData});
    dm->onMessage = [this](const QString& m) { messages << m; };
    dm->DataModuleCreate();
    messages.clear();
    docDm = std::make_unique<hsgt::DocDm>(*dm);
    st = &stateFor(*dm);
}

DocWorld::~DocWorld() { kv::Clock::setOverride({}); }

void DocWorld::exec(const QString& database, const QString& sql) { dm->KalvorGroupSession.exec(database, sql); }

} // namespace docstest
