// The external coil section's blocks drawn on a PDF kit and read back: where each block ends,
// the rows of the four coil applications, the airflow unit, the module labels over the
// picture, the cross-section texts, the mixing boxes, the production list's frame and the
// price summary.

#include <DocCoilSection.h>
#include <KvNumber.h>
#include <PageFixture.h>

#include <QRegularExpression>

#include <map>

#include <gtest/gtest.h>

using namespace kv::doc;
using namespace ecotest;

namespace {

struct Word {
    double x = -1, y = -1; // top left, points
};

// The words of a pdftotext -bbox page, in reading order.
QVector<QPair<QString, Word>> words(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString bbox = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression re(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    QVector<QPair<QString, Word>> out;
    for (auto it = re.globalMatch(bbox); it.hasNext();) {
        const auto m = it.next();
        out.push_back({m.captured(3), Word{m.captured(1).toDouble(), m.captured(2).toDouble()}});
    }
    return out;
}

QVector<Word> find(const QVector<QPair<QString, Word>>& ws, const QString& word)
{
    QVector<Word> out;
    for (const auto& w : ws)
        if (w.first == word) out << w.second;
    return out;
}

struct Section : Page {
    CoilSectionValues values;
    CoilSectionInputs in;
    QStringList description{QStringLiteral("Duct coil line one."), QStringLiteral("Duct coil line two.")};
    QList<int> headers;
    std::map<int, float> lengths, weights;

    Section()
    {
        ctx.descriptionLines = [this](const QString& key) {
            return key == QLatin1String("HR_BAext") ? description : QStringList{};
        };
        ctx.header = [this](int start, const QString&) { headers << start; };
        values.drawingNumbers = [](const CoilPanel& c) {
            auto side = [](int i) { return i == 1 ? 105 : i == 2 ? 106 : -1; };
            return std::array<int, 3>{side(c.left), 100 + c.application, side(c.right)};
        };
        values.crossSection = [](const QString& m) {
            return m == QLatin1String("450 R") ? std::array<QString, 2>{QStringLiteral("320"), QStringLiteral("500")}
                                               : std::array<QString, 2>{};
        };
        values.connectionDiameter = [](const QString& m) { return m.contains(QLatin1String("450")); };
        values.mixingBoxDimensions = [](const QString&) {
            return std::array<QString, 2>{QStringLiteral("365"), QStringLiteral("825")};
        };
        in.modele = QStringLiteral("450 R");
        in.coil.NVapplication = QStringLiteral("HEATING");
        in.coil.NVmodele = QStringLiteral("CW-450");
        in.coil.NVAirDebit = QStringLiteral("3600");
        in.coil.NVTAirIn = QStringLiteral("-5,0");
        in.coil.NVHRIn = QStringLiteral("80,0");
        in.coil.NVPuissanceSensible = QStringLiteral("4,10");
        in.gridBA = {{QStringLiteral("BAE450"), QStringLiteral("Coil section 450"), QStringLiteral("1200,00"), QStringLiteral("EUR")},
                     {QString(), QStringLiteral("Total"), QStringLiteral("1200,00"), QStringLiteral("EUR")}};
        in.panel.widthBAL = in.panel.widthBAR = 0;
        in.panel.application = 1;
        in.conditions.devise = QStringLiteral("EUR");
        in.conditions.remise = QStringLiteral("25");
        in.conditions.quantite = QStringLiteral("2");
        in.taille = [this](int n, int) { return lengths.count(n) ? lengths[n] : 0.0f; };
        in.poids = [this](int n, int, int) { return weights.count(n) ? weights[n] : 0.0f; };
        EXPECT_TRUE(begin());
    }
    QString finish()
    {
        EXPECT_TRUE(end());
        return pdfText(file);
    }
    // Layout units to the points pdftotext reports.
    double px(double x) const { return std::trunc(x * ctx.echelleX) * 72.0 / 254.0; }
    double py(double y) const { return std::trunc(y * ctx.echelleY) * 72.0 / 254.0; }
};

} // namespace

TEST(CoilSectionBlocks, EveryBlockEndsWhereTheNextStarts)
{
    struct Case {
        const char* what;
        std::function<void(Section&)> arrange;
        std::function<void(CoilSection&, int)> block;
        int height; // PosCourante - start; 0: unchanged
    };
    auto codes = [](Section& s, int n) {
        s.in.gridBA.clear();
        for (int i = 0; i < n; ++i)
            s.in.gridBA << QStringList{QStringLiteral("C%1").arg(i), QStringLiteral("line"), QStringLiteral("1")};
        s.in.gridBA << QStringList{QString(), QStringLiteral("Total"), QStringLiteral("1")};
    };
    const Case cases[] = {
        {"header", {}, [](CoilSection& c, int s) { c.PrintEntetePDF(s); }, 90},
        {"schema", {}, [](CoilSection& c, int s) { c.PrintSchemaPDF(s); }, 114},
        {"production of 1 code", [&](Section& s) { codes(s, 1); }, [](CoilSection& c, int s) { c.PrintProductionPDF(s); }, 26},
        {"production of 3 codes", [&](Section& s) { codes(s, 3); }, [](CoilSection& c, int s) { c.PrintProductionPDF(s); }, 26},
        {"production of 4 codes", [&](Section& s) { codes(s, 4); }, [](CoilSection& c, int s) { c.PrintProductionPDF(s); }, 34},
        {"production of 6 codes", [&](Section& s) { codes(s, 6); }, [](CoilSection& c, int s) { c.PrintProductionPDF(s); }, 34},
        // No codes, or more than twelve: n lines framed 14 + 8 n, the next block 4 below.
        {"production of no code", [&](Section& s) { codes(s, 0); }, [](CoilSection& c, int s) { c.PrintProductionPDF(s); }, 18},
        {"production of 13 codes", [&](Section& s) { codes(s, 13); }, [](CoilSection& c, int s) { c.PrintProductionPDF(s); }, 58},
        {"description of 2 lines", {}, [](CoilSection& c, int s) { c.PrintDescriptionPDF(s); }, 28},
        {"missing description", [](Section& s) { s.description.clear(); }, [](CoilSection& c, int s) { c.PrintDescriptionPDF(s); }, 12},
        {"coil results", {}, [](CoilSection& c, int s) { c.PrintBatteriePDF(s); }, 58},
        {"unknown application", [](Section& s) { s.in.coil.NVapplication = QStringLiteral("DRYING"); },
         [](CoilSection& c, int s) { c.PrintBatteriePDF(s); }, 58},
        {"connections", {}, [](CoilSection& c, int s) { c.PrintERSRPDF(s); }, 18},
        {"indoor mounting", {}, [](CoilSection& c, int s) { c.PrintVEXPDF(s); }, 0},
        {"outdoor mounting", [](Section& s) { s.in.panel.mounting = 1; }, [](CoilSection& c, int s) { c.PrintVEXPDF(s); }, 18},
        {"condensate kit", {}, [](CoilSection& c, int s) { c.PrintTKPDF(s); }, 0},
        {"no mixing box", {}, [](CoilSection& c, int s) { c.PrintMSPDF(s); }, 0},
        {"a mixing box", [](Section& s) { s.in.panel.right = 1; }, [](CoilSection& c, int s) { c.PrintMSPDF(s); }, 80},
        {"price detail of 1 line", {}, [](CoilSection& c, int s) { c.PrintDetailPrixPDF(s, 1); }, 42},
        {"price summary", {}, [](CoilSection& c, int s) { c.PrintPrixPDF(s); }, 34},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Section s;
        if (k.arrange) k.arrange(s);
        s.posCourante = 200;
        CoilSection c(s.ctx, s.values, s.in);
        k.block(c, 200);
        EXPECT_EQ(s.posCourante, 200 + k.height);
        if (k.height) {
            EXPECT_EQ(s.posBloc, 200 + k.height);
        }
        s.finish();
    }
}

TEST(CoilSectionBlocks, RowsOfTheApplications)
{
    struct Case {
        const char* application;
        bool sensible;  // txt0171 in column 1
        bool humidity;  // "txt0293": air inlet with its humidity
        bool water;     // water side (txt0291) or refrigerant side (txt0193)
        const char* title;
    };
    const Case cases[] = {{"HEATING", false, false, true, "T0286 - BAext+"},
                          {"COOLING", true, true, true, "T0292 - BAext-"},
                          {"CONDENSING", false, false, false, "T0295 - BAextDX"},
                          {"EVAPORATING", true, true, false, "T0328 - BAextDX"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.application);
        Section s;
        s.in.coil.NVapplication = QString::fromLatin1(k.application);
        CoilSection c(s.ctx, s.values, s.in);
        c.PrintBatteriePDF(100);
        const QString t = s.finish();
        EXPECT_NE(t.indexOf(QString::fromLatin1(k.title)), -1);
        EXPECT_EQ(t.indexOf(QStringLiteral("T0171 :")) != -1, k.sensible);
        EXPECT_EQ(t.indexOf(QStringLiteral("T0293 :")) != -1, k.humidity);
        EXPECT_EQ(t.indexOf(QStringLiteral("T0155 :")) != -1, !k.humidity);
        EXPECT_EQ(t.indexOf(QStringLiteral("T0291 :")) != -1, k.water);
        EXPECT_EQ(t.indexOf(QStringLiteral("T0193 :")) != -1, !k.water);
        if (k.humidity) {
            // The humidity follows the air temperature; the cooling coil's unit names both.
            const QString line = lineWith(t, QStringLiteral("T0293 :"));
            EXPECT_NE(line.indexOf(QStringLiteral("-5,0 / 80,0")), -1) << line.toStdString();
            EXPECT_EQ(line.indexOf(QStringLiteral("°C / %")) != -1, QLatin1String(k.application) == QLatin1String("COOLING"))
                << line.toStdString();
        }
    }
}

TEST(CoilSectionBlocks, AirflowInTheUsersUnit)
{
    for (bool ls : {false, true}) {
        Section s;
        s.in.debitLS = ls;
        CoilSection c(s.ctx, s.values, s.in);
        c.PrintBatteriePDF(100);
        const QString line = lineWith(s.finish(), QStringLiteral("T0110 :"));
        EXPECT_NE(line.indexOf(ls ? QStringLiteral("1000 l/s") : QStringLiteral("3600 m³/h")), -1) << line.toStdString();
    }
    // An airflow that is not an integer text ends the document.
    Section s;
    s.in.coil.NVAirDebit = QStringLiteral("36,5");
    CoilSection c(s.ctx, s.values, s.in);
    EXPECT_THROW(c.PrintBatteriePDF(100), kv::ConvertError);
    s.finish();
}

TEST(CoilSectionBlocks, ModuleLabelsAndCrossSection)
{
    Section s;
    s.in.panel.widthBAC = 315; // 123 layout units
    s.in.panel.widthBAR = 51;  // 20
    s.in.panel.right = 2;      // duct connection: drawing 106
    s.lengths[106] = 300;
    s.weights[106] = 12.5f;
    CoilSection c(s.ctx, s.values, s.in);
    c.PrintCotesPoidsPDF(100);
    ASSERT_TRUE(s.end());
    const auto ws = words(s.file);
    // No left module: no label of its own. The centre module's labels, zero included; the
    // right module's beside it.
    const QVector<Word> kg = find(ws, QStringLiteral("kg")), mm = find(ws, QStringLiteral("mm"));
    EXPECT_EQ(kg.size(), 2);
    EXPECT_EQ(find(ws, QStringLiteral("0,0")).size(), 1);
    EXPECT_EQ(find(ws, QStringLiteral("12,5")).size(), 1);
    EXPECT_EQ(find(ws, QStringLiteral("300")).size(), 1);
    // Weights at line 103, lengths at 202, both centred in 40-unit boxes: the centre module's
    // around 150 + 61, the right one's around 150 + 123 + 10.
    const Word w0 = find(ws, QStringLiteral("0,0")).value(0), w1 = find(ws, QStringLiteral("12,5")).value(0);
    EXPECT_NEAR(w0.y, s.py(103), 2.0);
    EXPECT_GT(w0.x, s.px(191));
    EXPECT_LT(w0.x, s.px(211));
    EXPECT_GT(w1.x, s.px(263));
    EXPECT_LT(w1.x, s.px(283));
    EXPECT_NEAR(find(ws, QStringLiteral("300")).value(0).y, s.py(202), 2.0);
    // Cross-section of "450 R" beside the right module, around 200 + 123 + 10.
    const Word h = find(ws, QStringLiteral("320")).value(0), b = find(ws, QStringLiteral("500")).value(0);
    EXPECT_NEAR(h.y, s.py(144), 2.0);
    EXPECT_NEAR(b.y, s.py(160), 2.0);
    EXPECT_GT(h.x, s.px(313));
    EXPECT_LT(h.x, s.px(353));
    EXPECT_EQ(find(ws, QStringLiteral("(H)")).size(), 1);
    EXPECT_EQ(find(ws, QStringLiteral("(B)")).size(), 1);
    EXPECT_EQ(mm.size(), 4); // two lengths, H and B
}

TEST(CoilSectionBlocks, ModelOutsideTheCrossSectionTable)
{
    Section s;
    s.in.modele = QStringLiteral("2000 GT R");
    CoilSection c(s.ctx, s.values, s.in);
    c.PrintCotesPoidsPDF(100);
    const QString t = s.finish();
    EXPECT_NE(t.indexOf(QStringLiteral("mm (H)")), -1);
    EXPECT_EQ(lineWith(t, QStringLiteral("(H)")), QStringLiteral("mm (H)"));
    EXPECT_EQ(lineWith(t, QStringLiteral("(B)")), QStringLiteral("mm (B)"));
}

TEST(CoilSectionBlocks, MixingBoxesSideBySide)
{
    struct Case {
        int left, right;
        QVector<double> origins;
    };
    const Case cases[] = {{1, 1, {35, 220}}, {0, 1, {35}}, {1, 2, {35}}, {2, 0, {}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(k.left).arg(k.right).toStdString());
        Section s;
        s.in.panel.left = k.left;
        s.in.panel.right = k.right;
        CoilSection c(s.ctx, s.values, s.in);
        c.PrintMSPDF(100);
        ASSERT_TRUE(s.end());
        const auto ws = words(s.file);
        // D2 over each drawing at X + 38, D1 right-aligned to X + 17.
        const QVector<Word> d2 = find(ws, QStringLiteral("825")), d1 = find(ws, QStringLiteral("365"));
        ASSERT_EQ(d2.size(), k.origins.size());
        ASSERT_EQ(d1.size(), k.origins.size());
        for (int i = 0; i < k.origins.size(); ++i) {
            EXPECT_NEAR(d2[i].x, s.px(k.origins[i] + 38), 1.0);
            EXPECT_NEAR(d2[i].y, s.py(114), 2.0);
            EXPECT_LT(d1[i].x, s.px(k.origins[i] + 17));
        }
        EXPECT_EQ(find(ws, QStringLiteral("MS")).size(), k.origins.isEmpty() ? 0 : 1);
    }
}

TEST(CoilSectionBlocks, PriceSummaryAndMountingLine)
{
    Section s;
    s.in.coeffRemise = 0.75;
    s.in.panel.mounting = 1;
    s.values.mountingSuffix = QStringLiteral(" - OUT");
    CoilSection c(s.ctx, s.values, s.in);
    c.PrintVEXPDF(100);
    c.PrintPrixPDF(s.posCourante);
    c.PrintERSRPDF(s.posCourante);
    const QString t = s.finish();
    EXPECT_NE(t.indexOf(QStringLiteral("T0353 - OUT")), -1);
    EXPECT_NE(lineWith(t, QStringLiteral("T0071 :")).indexOf(QStringLiteral("900,00 EUR")), -1);
    EXPECT_NE(lineWith(t, QStringLiteral("T0072 :")).indexOf(QStringLiteral("25 % (2 T0091)")), -1);
    // Both air streams' connection, with the diameter the values give for "450 R".
    EXPECT_EQ(t.count(QStringLiteral("T0347 - ER Ø 250 mm")), 2);
}
