// One calculation of a cooling catalogue coil through the KOIL coil form: the preparation of
// the arguments from the fields, the call of the coil library and the result panel (the aim
// is well under 50 ms per calculation); and the quotation of that coil with its drawing page
// as a PDF file (the aim is under 0,3 s).

#include "KvTestTree.h"

#include <KoilProfile.h>
#include <KvFonts.h>
#include <Src_Impressions.h>
#include <Src_DM1.h>
#include <Src_detail_Batteries.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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
        QDir().mkpath(program + QStringLiteral("Drawings/docs"));
        QFile::copy(QStringLiteral(KOIL_DATA_DIR "/Drawings/docs/logoPrint.svg"), program + QStringLiteral("Drawings/docs/logoPrint.svg"));
        QFile::copy(QStringLiteral(KOIL_DATA_DIR "/Drawings/KOIL/K07200.svg"), program + QStringLiteral("Drawings/K07200.svg"));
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

void QuotationWithDrawingPage(benchmark::State& state)
{
    static Setup s;
    s.form->CalculerBatterie();
    auto& st = s.dm->state();
    st.MyConditions.PB = QStringLiteral("1234,50");
    st.MyConditions.remise = QStringLiteral("10");
    st.MyConditions.quantite = QStringLiteral("1");
    QTemporaryDir out;
    for (auto _ : state) {
        koil::TFrm_Impressions f(*s.dm);
        f.AllBox1.setFileName(out.filePath(QStringLiteral("offre.pdf")));
        f.AllBox1.setWantShow(false);
        if (!f.PrintOffrePDF(QStringLiteral("Offre de prix"), 0))
            state.SkipWithError("the document failed");
    }
}
BENCHMARK(QuotationWithDrawingPage)->Unit(benchmark::kMillisecond);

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
