// One calculation of a cooling catalogue coil through the KOIL coil form: the preparation of
// the arguments from the fields, the call of the coil library and the result panel (the aim
// is well under 50 ms per calculation).

#include "KvTestTree.h"

#include <KoilProfile.h>
#include <KvFonts.h>
#include <Src_DM1.h>
#include <Src_detail_Batteries.h>

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>

namespace {

struct Setup {
    kvtest::RunTree tree;
    std::unique_ptr<kv::TDM1> dm;
    std::unique_ptr<koil::TFrm_detail_batteries> form;
    Setup()
    {
        tree.buildSampleDatabases();
        const QString program = tree.root + QStringLiteral("/KOIL Serie/");
        QDir().mkpath(program);
        dm = std::make_unique<kv::TDM1>(kv::koilProfile(), kv::StartEnvironment{program, tree.appData});
        dm->DataModuleCreate();
        form.reset(koil::CreateMainForm(*dm));
        form->show();
        auto& f = *form;
        f.wwRadioGroup1->clickItem(1);
        f.setLookupValue(QStringLiteral("YC 7-2"));
        f.Edit33->setText(QStringLiteral("0"));
        f.Edit32->setText(QStringLiteral("3600"));
        f.Edit4->setText(QStringLiteral("30"));
        f.Edit5->setText(QStringLiteral("50"));
        f.Edit6->setText(QStringLiteral("7"));
        f.Edit7->setText(QStringLiteral("12"));
    }
};

void CoolingCatalogueCoil(benchmark::State& state)
{
    static Setup s;
    auto& f = *s.form;
    for (auto _ : state) {
        f.CalculerBatterie();
        if (!f.PanelResultat->isVisible())
            state.SkipWithError("the calculation failed");
        benchmark::DoNotOptimize(f.L.value(QStringLiteral("Label72b"))->text());
    }
}
BENCHMARK(CoolingCatalogueCoil)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kv::registerSuiteFonts();
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
