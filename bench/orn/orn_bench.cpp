// The composer's add on a nine-module row: checks, the module, the price lines with their
// markers' kinds, the plan's scale and layout.
#include <ComposerPressure.h>
#include <ComposerRules.h>

#include <benchmark/benchmark.h>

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
        AutoscaleMin(s, cat);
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

BENCHMARK_MAIN();
