// VENTRA ZDV: one repricing of the unit (the prix rows of the model read from the sample
// catalogue, the price lines with their total, then the article code), as a zone move runs it.

#include <CataloguePrices.h>
#include <VentraZdvProfile.h>
#include <ZdvRules.h>

#include <KvTestTree.h>
#include <KvUi.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

struct Setup {
    kvtest::RunTree tree{true, QStringLiteral("VENTRA ZDV Catalog"), QStringLiteral("DatasVENTRAZDVcata")};
    kv::ProgramRun run;
    Setup() {
        kv::ui::setDialogRunner([](QMessageBox&) { return int(QMessageBox::Ok); });
        tree.buildSampleDatabases();
        run = kv::startProgram(ventrazdv::ventraZdvProfile(), kv::StartEnvironment{tree.programDir, tree.appData});
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void BM_PrixWithBarCode(benchmark::State& state) {
    auto& s = setup();
    kv::TDM1& dm = *s.run.DM1;
    ventrazdv::ZdvChoices c;
    c.postHeating = 2;
    c.connection = {1, 4, 2, 3};
    c.smo = 1;
    c.climate = 1;
    c.mounting = 1;
    const ventrazdv::PriceInputs in{"RIRA16", kv::priceSettings(dm), [&](const QString& k) { return dm.Text(k); }};
    for (auto _ : state) {
        c.hand = 1 - c.hand;
        const QVector<kv::PrixRow> rows = kv::readPrixRows(dm, in.model);
        const kv::PriceGrid g = ventrazdv::zdvPrix(rows, c, in);
        kv::BarCodeInputs b;
        b.firstArticle = g.lines.isEmpty() ? QString() : g.lines[0].code;
        b.installManualId = dm.S.InstallManualId;
        benchmark::DoNotOptimize(ventrazdv::zdvBarCode(c, b));
    }
}
BENCHMARK(BM_PrixWithBarCode)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
