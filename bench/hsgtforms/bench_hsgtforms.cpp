// A full recomputation of the configuration after one input change (the pre-heating choice):
// supply path, exchanger rating, supply path, extract path, unit price, as the configuration
// form runs them; once on the computations alone, once through the form's handler.

#include "BenchSetup.h"

#include <HsgtConfiguration.h>
#include <HsgtControls.h>
#include <Src_Main.h>

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

hsgtbench::Setup& setup()
{
    static hsgtbench::Setup s;
    return s;
}

void PreheatChangeComputations(benchmark::State& state)
{
    hsgt::HsgtDm& dm = setup().dm();
    hsgt::HsgtConfiguration cfg(dm, hsgt::StateOf(dm.tdm1()));
    bool electric = false;
    for (auto _ : state) {
        electric = !electric;
        cfg.preheatElectric = electric;
        cfg.CalculPDCAirNeuf(false);
        cfg.CalculGSFromDuty();
        cfg.CalculPDCAirNeuf(false);
        cfg.CalculPDCAirVicie(false);
        benchmark::DoNotOptimize(cfg.Prix(cfg.barCodeInputs(QString())));
    }
}
BENCHMARK(PreheatChangeComputations)->Unit(benchmark::kMicrosecond);

void PreheatChangeThroughTheForm(benchmark::State& state)
{
    hsgt::HsgtDm& dm = setup().dm();
    hsgt::execHook() = [](QDialog&) { return 0; }; // the pre-heater form is not shown here
    hsgt::messageHook() = [](QWidget*, const QString&) {};
    hsgt::TFrm_Main f(dm);
    f.FormActivate();
    int item = 0;
    for (auto _ : state) {
        item = 1 - item;
        f.wwRadioGroup1->setItemIndex(item); // change and click, as the user's click
        f.Trace.clear();
    }
    hsgt::execHook() = nullptr;
    hsgt::messageHook() = nullptr;
}
BENCHMARK(PreheatChangeThroughTheForm)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
