// The composer's add on a nine-module row: checks, the module, the price lines with their
// markers' kinds, the plan's scale and layout.
#include <ComposerDocuments.h>
#include <ComposerPressure.h>
#include <ComposerRules.h>
#include <FanChart.h>
#include <FanLibrary.h>
#include <KvNumber.h>

#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QImage>
#include <QPainter>

#include <cmath>

using namespace kv;
using namespace kv::composer;

namespace {
ComposerCatalogue catalogue() {
    ComposerCatalogue c;
    const char* sings[] = {"ZEK", "YA-2+", "G4", "MK3", "CT", "KW", "GD", "MS", "F7", "GR"};
    for (int i = 0; i < 10; ++i) {
        DessinRow r;
        r.model = "ORN U3";
        r.dessin = QString::number(450000 + i);
        r.largeur = 400 + 60 * i;
        r.balargeur = r.largeur;
        r.hauteur = 630;
        r.cid1 = QString("A%1").arg(i);
        r.cid2 = i % 3 == 0 ? QString("B%1").arg(i) : QString();
        r.l30 = r.largeur;
        r.p30 = 630;
        r.h30 = 630;
        c.rows.push_back(r);
        c.prix[r.cid1] = PrixArticle{r.cid1, sings[i], QString("L%1").arg(i), "1200", "1,2", "", "30", "1,1", "4", "1"};
        if (!r.cid2.isEmpty()) c.prix[r.cid2] = PrixArticle{r.cid2, "", "X", "100", "1,2", "", "3", "1,1", "4", "1"};
    }
    return c;
}
} // namespace

static void BM_AddOnNineModules(benchmark::State& state) {
    const ComposerCatalogue cat = catalogue();
    ComposerProfile prof;
    ComposerState base;
    for (int i = 0; i < 9; ++i) AppendModule(base, cat.rows[size_t(i)], "p");
    Remplirprix(base, cat, "ORN U3", PriceSettings{}, "ORN U3 ");
    for (auto _ : state) {
        ComposerState s = base;
        const DessinRow& r = cat.rows[9];
        auto check = CheckCandidate(s, prof, cat, "ORN U3", r, "3000");
        benchmark::DoNotOptimize(check);
        AppendModule(s, r, "p");
        AutoscaleMin(s, cat, "ORN U3");
        auto g = Remplirprix(s, cat, "ORN U3", PriceSettings{}, "ORN U3 ");
        int red = 0;
        for (int j = 1; j <= s.NbLignes; ++j) red += KindOfLine(s.Lignes[size_t(j)]) == LineKind::Fan;
        MsPictureVariant(s, "D/");
        auto texts = PlanTexts(s);
        auto bands = Bands(s);
        benchmark::DoNotOptimize(g);
        benchmark::DoNotOptimize(texts);
        benchmark::DoNotOptimize(bands);
        benchmark::DoNotOptimize(red);
    }
}
BENCHMARK(BM_AddOnNineModules);

// The marker refresh of a twenty-line row: the pressure drop of every line from its
// singularity row (filters, dampers, boxes, heater, silencer), extract side after the box.
static void BM_MarkerRefreshTwentyLines(benchmark::State& state) {
    ComposerState base;
    base.DebitPulsion = "3000";
    base.DebitExtraction = 2700;
    const char* sings[] = {"G4", "F7", "CT", "MK2", "GD", "KW", "G4", "CT", "GD", "F7",
                           "MK3", "G4", "CT", "GD", "F7", "KW", "MK2", "G4", "CT", "GD"};
    base.NbLignes = 20;
    for (int j = 1; j <= 20; ++j) {
        base.Lignes[size_t(j)].sing = sings[j - 1];
        base.Lignes[size_t(j)].codeid = QString("A%1").arg(j);
    }
    const SingLookup lookup = [](SingQuery, const QString&, const QString& code) -> std::optional<SingRow> {
        SingRow r;
        r.a = 20;
        r.b = 2.5f;
        r.c = 1.8f;
        r.h = 592;
        r.l = 592;
        r.p = 300;
        r.qty = 2;
        r.dimExt = "630 x 630";
        r.kwText = "15";
        r.kw = 15;
        r.txt1 = "2 x 7,5";
        r.txt2 = "400 V";
        r.idsing = code;
        return r;
    };
    const PdcTexts texts{"Panel", "Bag"};
    for (auto _ : state) {
        ComposerState s = base;
        int done = 0;
        for (int j = 1; j <= s.NbLignes; ++j) done += CalculPDC2(s, j, "ORN U3", lookup, texts) == PdcOutcome::Done;
        benchmark::DoNotOptimize(done);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_MarkerRefreshTwentyLines)->Unit(benchmark::kMicrosecond);

namespace {
// One EC fan of the range by the fan laws (4300 m³/h at most), its motor, power factor and
// sound rows, as the catalogue holds them.
FanCatalogue twinFanCatalogue() {
    FanCatalogue c;
    c.idventilo = "ZO0701";
    FanEcmRow& f = c.fan;
    f.CODEID = "ZO0701";
    f.LIBELLE = "DP ZEK M6 EC fan";
    f.MOTEUR = "M";
    f.SECT_H = "290";
    f.SECT_L = "690";
    f.TYPEAD = "AD";
    f.BLADES = "7";
    f.GRAPHMIN = "860";
    f.GRAPHMAX = "4300";
    f.TENSION = "400 V";
    const double qmax = 4300, p0 = 300 + 4300 / 12;
    for (int i = 0; i < 15; ++i) {
        const double q = qmax * i / 14, p = p0 * (1 - (q / qmax) * (q / qmax));
        f.M3H[size_t(i)] = floatToStr(std::round(q));
        f.PSTAT[size_t(i)] = floatToStr(std::round(p));
        f.RPM[size_t(i)] = floatToStr(std::round(3200 - 500.0 * i / 14));
        f.WATT[size_t(i)] = floatToStr(std::round(std::max(40.0, q / 3600 * std::max(p, 30.0) / 0.55 + 25)));
    }
    NstatRPMZEKRow m;
    const char* eff[] = {"62", "70,5", "75,8", "79,2", "81,6", "83,3", "84,5", "85,4", "86", "86,4"};
    for (int i = 0; i < 10; ++i) {
        m.RPM[size_t(i)] = QString::number(350 * (i + 1));
        m.N[size_t(i)] = eff[i];
    }
    c.motor = m;
    const char* wabs[] = {"1", "10", "25", "50", "100", "200", "400", "700", "1200", "2500"};
    const char* cos[] = {"40", "50", "60", "70", "80", "85", "90", "92", "94", "95"};
    for (int i = 0; i < 10; ++i) {
        c.cosPhi.WABS[size_t(i)] = wabs[i];
        c.cosPhi.COSPHI[size_t(i)] = cos[i];
    }
    ADRow ad;
    ad.TYPEAD = "AD";
    ad.RPM = 3200;
    const double m3[] = {0, 2000, 4000, 6000, 8000}, ns[] = {30, 52, 60, 55, 40};
    for (int i = 0; i < 5; ++i) {
        ad.M3[size_t(i)] = m3[i];
        ad.NSTAT[size_t(i)] = ns[i];
    }
    c.ad = ad;
    return c;
}
} // namespace

// The fan form's work for the two fans of an "ORN M6": evaluation with both fans' curves,
// the sound with the room step, and the chart on the form's picture.
static void BM_TwinFanEvaluationChartAndSound(benchmark::State& state) {
    const FanCatalogue cat = twinFanCatalogue();
    CatalogueFanVariant v;
    v.evaluation.twinFans = true;
    v.evaluation.dpDoubleOutlet = true;
    v.evaluation.wattAAtLeastOne = true;
    v.evaluation.voltageAsCurrent = true;
    v.soundBase = RoomSoundBase::RoomSidePower;
    QImage img(548, 677, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const FanFormEvaluation e = EvaluateCatalogueFan(cat, FanDuty{"6000", "180", "50"}, 20.4, v);
        if (!e.feasible || !e.soundOk) {
            state.SkipWithError("no operating point");
            break;
        }
        img.fill(QColor(240, 240, 240));
        QPainter p(&img);
        const FanChartInfo info = DessinerCourbe(p, img.size(), e.eval.donnees, 1.0f, FanChartStyle::composerFanForm());
        p.end();
        benchmark::DoNotOptimize(info);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_TwinFanEvaluationChartAndSound)->Unit(benchmark::kMillisecond);

// A ten-module quotation as a PDF file: page 1 the header with the unit's schema (ten module
// pictures), a description of thirty lines; page 2 the header, the production list, the price
// detail and the price block.
static void BM_TenModuleQuotationWithSchema(benchmark::State& state) {
    ComposerState s;
    const char* pics[] = {"450001", "450030", "450040", "450042", "450050", "450060", "450010", "450031", "450041",
                          "450001"};
    s.NbModules = 10;
    s.NbLignes = 10;
    s.DebitPulsion = "3000";
    for (int k = 1; k <= 10; ++k) {
        Mydessin& m = s.Modules[size_t(k)];
        m.dessin = QStringLiteral(KV_DATA_DIR) + "/Drawings/ORN/" + pics[k - 1] + ".svg";
        m.imagewidth = 60 + 10 * k;
        m.imageheight = 160;
        m.Bawidth = m.imagewidth;
        m.Dim_Long = QString::number(200 + 50 * k);
        m.Dim_haut = m.Dim_Larg = "630";
        m.poids = m.poidsAvecPE = "42,5";
        MyPrix& l = s.Lignes[size_t(k)];
        l.codeid = QString::number(100300 + k);
        l.libelle = QString("Module %1 of the unit").arg(k);
        l.prix = "1250";
        l.detail = QString("M%1").arg(k);
    }
    s.Toiture = s.Socle = true;
    QStringList description;
    for (int i = 0; i < 30; ++i) description << QString("Line %1 of the unit's description, as the memo wraps it.").arg(i);
    QTemporaryDir dir;
    for (auto _ : state) {
        PdfKit kit;
        kit.setFileName(dir.filePath("ten.pdf"));
        kit.setWantShow(false);
        if (!kit.beginDoc()) {
            state.SkipWithError("no PDF");
            break;
        }
        int pc = 10, pb = 10, np = 1;
        eco::DocContext ctx;
        ctx.kit = &kit;
        ctx.posCourante = &pc;
        ctx.posBloc = &pb;
        ctx.noPage = &np;
        ctx.text = [](const QString& k) { return k; };
        ctx.descriptionLines = [&](const QString&) { return description; };
        composer::ComposerPageValues v;
        composer::SetComposerHeaderLayout(v.header);
        v.designation = composer::UnitDesignation(s, "ORN U3", "ORN", "ORN", false);
        v.header.nbrePages = 2;
        composer::PrintComposerHeader(ctx, s, v, "Quotation", 10);
        doc::PrintDescriptionPDF(ctx, "ORN", pc);
        kit.newPage();
        ++np;
        pc = pb = 10;
        composer::PrintComposerHeader(ctx, s, v, "Quotation", 10);
        composer::PrintProductionPDF(ctx, s, pc);
        QVector<QStringList> grid;
        for (int j = 1; j <= 10; ++j) grid.push_back({s.Lignes[size_t(j)].codeid, s.Lignes[size_t(j)].libelle, "1250", "EUR"});
        grid.push_back({"", "", "12500", "EUR"});
        doc::PriceView pv;
        doc::PrintDetailPrixPDF(ctx, pv, grid, pc, 10);
        doc::DocConditions c;
        c.PB = "12500";
        doc::PrintPrixPDF(ctx, pv, c, pc);
        kit.endDoc();
    }
}
BENCHMARK(BM_TenModuleQuotationWithSchema)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the chart's fonts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
