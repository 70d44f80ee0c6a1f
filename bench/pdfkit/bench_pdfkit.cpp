// Speed of the PDF kit: the wrap rule over description texts, and whole documents
// drawn on the counting kit and on the PDF channel.

#include "KvFonts.h"
#include "PdfKit.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString kDescription = QStringLiteral(
    "Centrale de traitement d'air double flux à haut rendement avec échangeur à plaques "
    "contre-courant, ventilateurs EC à commutation électronique, filtres F7 et M5, "
    "régulation intégrée, by-pass motorisé 100 %, caisson autoportant en panneaux double "
    "peau de 50 mm, isolation laine minérale, bac à condensats inox.");

// Calls newPage only between pages, so pages = 10 makes nine newPage calls inside one
// beginDoc/endDoc pair, and pages = 0 draws nothing.
void drawDocument(kv::PdfKit& kit, int pages)
{
    kit.beginDoc();
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            kit.newPage();
        kit.setFont({QStringLiteral("Arial"), 8});
        // The 60 rows step by 35: the last starts at 440 + 59 * 35 = 2505 and its frame ends at
        // 2540, which stays above the bar code's top at 2600. More or taller rows would run into
        // it.
        double y = 440;
        for (int i = 0; i < 60; ++i) {
            kit.frameRect(134, y, 2020, y + 35);
            kit.textOut(157, y + 4, QStringLiteral("Article %1").arg(i));
            kit.textRect(1780, y + 4, 1990, y + 5, QStringLiteral("1234,56 EUR"), kv::HAlign::Right);
            y += 35;
        }
        kit.drawCode39(440, 2600, 1670, 2700, QStringLiteral("QC2026-1234"));
    }
    kit.endDoc();
}

void BM_WrapDescription(benchmark::State& state)
{
    const kv::PdfFont font{QStringLiteral("Arial"), 8};
    for (auto _ : state)
        benchmark::DoNotOptimize(kv::PdfKit::wrapText(kDescription, 1800, font));
}
BENCHMARK(BM_WrapDescription);

void BM_CountDocument(benchmark::State& state)
{
    for (auto _ : state) {
        // A new kit each time keeps the page count of one iteration out of the next; its
        // construction is part of the measured time.
        kv::PdfKit kit(kv::PdfKit::Mode::Count);
        drawDocument(kit, int(state.range(0)));
        benchmark::DoNotOptimize(kit.pageCount());
    }
}
BENCHMARK(BM_CountDocument)->Arg(10);

void BM_WritePdf(benchmark::State& state)
{
    // Created outside the loop, so making and removing the directory is not timed; every iteration
    // writes to the same path.
    QTemporaryDir dir;
    for (auto _ : state) {
        kv::PdfKit kit;
        kit.setWantShow(false);
        kit.setFileName(dir.filePath(QStringLiteral("bench.pdf")));
        drawDocument(kit, int(state.range(0)));
    }
}
BENCHMARK(BM_WritePdf)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must precede QGuiApplication, which picks its platform plugin while it is constructed. A
    // value already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    kv::registerSuiteFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
