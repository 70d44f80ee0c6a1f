// From the program block to the start form shown: the data module (settings, the
// engine's configuration, both databases, the translations) and the start form, on a
// copy of the run tree with the databases of a fresh installation registered, and with
// the suite's 16 and 24 copies (40).
#include <HsgtProgram.h>
#include <ProgramBlock.h>
#include <RmtkpvProfile.h>
#include <SuiteTree.h>
#include <VentraHsGtProfile.h>

#include <KvDb.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

struct Tree {
    kvsuite::RunTreeCopy copy;
    kvsuite::FreshUser user;
};

// A copy of the run tree with `registered` databases in its configuration: the shared
// one and the program's own first, then the other programs', then copies.
std::unique_ptr<Tree> makeTree(const QString& programKey, int registered) {
    auto t = std::make_unique<Tree>();
    const auto& p = kvsuite::program(programKey);
    kv::db::Engine e;
    e.setConfigFolder(t->copy.commonDir());
    QStringList keep{QStringLiteral("DatasKalvorGroup")};
    if (!p.database.isEmpty()) keep << p.database;
    for (const QString& n : e.databaseNames())
        if (!keep.contains(n) && keep.size() < registered) keep << n;
    for (const QString& n : e.databaseNames())
        if (!keep.contains(n)) e.execConfiguration(QStringLiteral("DELETE FROM DATABASES WHERE NAME=:n"), {{"n", n}});
    const auto names = e.databaseNames();
    for (int i = int(names.size()); i < registered; ++i) {
        const QString folder = t->copy.root() + QStringLiteral("/Copies/%1/Datas").arg(i);
        QDir().mkpath(folder);
        const QString source = names[i % names.size()];
        QFile::copy(kv::db::Engine::databaseFile(*e.databasePath(source), source),
                    kv::db::Engine::databaseFile(folder, source + QString::number(i)));
        e.execConfiguration(QStringLiteral("CREATE DATABASE \"%1%2\" PATH :p").arg(source).arg(i), {{"p", folder}});
    }
    t->user.applyToThisProcess();
    return t;
}

kv::ProgramProfile profileOf(const QString& key) {
    if (key == QLatin1String("RMTKPV")) {
        kv::ProgramProfile p = kv::rmtkpvProfile();
        kv::installRmtkpvProgram(p);
        return p;
    }
    kv::ProgramProfile p = kv::ventraHsGtProfile();
    hsgt::installProgramSeams(p);
    return p;
}

void startToStartForm(benchmark::State& state, const QString& key) {
    auto tree = makeTree(key, int(state.range(0)));
    const kv::ProgramProfile profile = profileOf(key);
    const auto& p = kvsuite::program(key);
    kv::StartEnvironment env{tree->copy.programDir(p), tree->user.dataHome()};
    { kv::ProgramRun first = kv::startProgram(profile, env); } // a first start has registered it
    for (auto _ : state) {
        kv::ProgramRun run = kv::startProgram(profile, env);
        if (!run.mainForm) {
            state.SkipWithError("the program did not start");
            break;
        }
        run.mainForm->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(run.mainForm.get());
    }
}

void BM_VentraHsGtStart(benchmark::State& state) { startToStartForm(state, QStringLiteral("VENTRAHSGT")); }
void BM_RmtkpvStart(benchmark::State& state) { startToStartForm(state, QStringLiteral("RMTKPV")); }

} // namespace

BENCHMARK(BM_VentraHsGtStart)->Arg(2)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RmtkpvStart)->Arg(1)->Arg(40)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
