// Pointer moves over the drawing of "600 GT R": the hit test, the hint and, on a zone change,
// the cached zone picture put on the drawing.

#include <ParioDrawing.h>
#include <ParioDvProfile.h>

#include <KvTestTree.h>
#include <Src_DM1.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Setup {
    kvtest::RunTree tree{true, QStringLiteral("PARIO DV Serie"), QStringLiteral("DatasPARIODV")};
    std::unique_ptr<kv::TDM1> dm;
    QDialog form;
    QLabel* image0 = new QLabel(&form);
    QWidget* panel = new QWidget(&form);
    QLabel* image1 = new QLabel(panel);
    std::unique_ptr<pario::ParioDrawing> drawing;
    Setup()
    {
        tree.buildSampleDatabases();
        dm = std::make_unique<kv::TDM1>(kv::parioDvProfile(), kv::StartEnvironment{tree.programDir, tree.appData});
        dm->onMessage = [](const QString&) {};
        dm->DataModuleCreate();
        dm->S.ModeleHR = QStringLiteral("600 GT R");
        QDir().mkpath(tree.programDir + "Drawings");
        for (int z : {0, 3, 5}) {
            QImage img(720, 570, QImage::Format_RGB32);
            img.fill(QColor(200, 200, 200 - 10 * z));
            img.save(tree.programDir + QStringLiteral("Drawings/Z_%1.png").arg(z));
        }
        image0->setGeometry(0, 0, 720, 570);
        image0->setScaledContents(true);
        pario::DrawingContext c;
        c.echelle = [] { return 1.0f; };
        c.mountingItem = [] { return 0; };
        c.preheatItem = [] { return 0; };
        c.postheatItem = [] { return 0; };
        c.drawingNumber = [] { return 10; };
        c.zoneDrawing = [](int, int zone) { return QStringLiteral("Z_%1").arg(zone); };
        drawing = std::make_unique<pario::ParioDrawing>(*dm, &form, image0, panel, image1, c);
        form.show();
        // Every picture read once.
        for (auto [x, y] : {std::pair{300, 300}, std::pair{200, 200}, std::pair{5, 5}})
            drawing->Image0MouseMove(x, y);
    }
};

Setup& setup()
{
    static Setup s;
    return s;
}

void BM_MoveWithinAZone(benchmark::State& state)
{
    Setup& s = setup();
    int k = 0;
    for (auto _ : state) {
        // Two points of zone 5.
        s.drawing->Image0MouseMove(300 + (k & 1) * 10, 300 + (k & 1) * 30);
        ++k;
        benchmark::DoNotOptimize(s.drawing->NumZone);
    }
    if (s.drawing->NumZone != 5)
        state.SkipWithError("not in zone 5");
}

void BM_MoveIntoAnotherZoneWithACachedPicture(benchmark::State& state)
{
    Setup& s = setup();
    const int loads = s.drawing->pictures().loads();
    int k = 0;
    for (auto _ : state) {
        // Zone 5, then zone 3, and back: each move changes the zone and shows its picture.
        if (k++ & 1)
            s.drawing->Image0MouseMove(300, 300);
        else
            s.drawing->Image0MouseMove(200, 200);
        QApplication::processEvents(); // the drawing repainted
        benchmark::DoNotOptimize(s.drawing->zonePicture());
    }
    if (s.drawing->pictures().loads() != loads)
        state.SkipWithError("a picture was read again");
}

BENCHMARK(BM_MoveWithinAZone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveIntoAnotherZoneWithACachedPicture)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
