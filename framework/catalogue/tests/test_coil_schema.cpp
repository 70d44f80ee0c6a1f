// The coil-section drawing of the documents read back from the PDF: scales and drawing
// numbers, weights above and lengths below each part, the coil's height and width, the roof
// of an outdoor section, and the frame alone for a model without a scale.
#include <CatalogueCoilSchema.h>
#include <KvFonts.h>
#include <PageFixture.h>

#include <QApplication>

#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

using namespace kv;
using namespace ecotest;

namespace {

// Figures of a VENTRA HS 06 coil section (drawing base 3000): post-cooling coil 3203, a mixing
// section 3221 on the left, nothing (3230) on the right.
CoilSectionFigures vths06Figures(QVector<int>* asked = nullptr) {
    CoilSectionFigures f;
    f.taille = [asked](int n, int) -> float {
        if (asked) asked->push_back(n);
        return n == 3203 ? 650.f : n == 3221 ? 300.f : 0.f;
    };
    f.poids = [](int n) -> float { return n == 3203 ? 58.4f : n == 3221 ? 21.f : 0.f; };
    f.hautLarg = [](int n) -> QStringList {
        return n == 3203 ? QStringList{QStringLiteral("600"), QStringLiteral("1050")} : QStringList{};
    };
    return f;
}

CoilSchemaInput vths06(int mounting) {
    CoilSchemaInput in;
    in.model = QStringLiteral("VTHS06");
    in.scale = coilSchemaScale(CatalogueProfile{}, in.model);
    in.application = 2;
    in.left = 1;
    in.right = 0;
    in.mounting = mounting;
    in.coil = {QString(), 456, 150};
    in.leftPart = {QString(), 44, 172};
    in.rightPart = {QString(), 0, 172};
    return in;
}

// Dark pixels of the page rendered at 150 dpi in a band of page units.
int darkPixels(const QString& pdf, double x1, double y1, double x2, double y2) {
    QProcess p;
    const QString stem = pdf + QStringLiteral("-img");
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-gray"),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stem});
    p.waitForFinished(30000);
    QImage img(stem + QStringLiteral(".png"));
    if (img.isNull()) return -1;
    const double sx = img.width() / 467.6, sy = img.height() / 674.4;
    int n = 0;
    for (int y = int(y1 * sy); y <= int(y2 * sy); ++y)
        for (int x = int(x1 * sx); x <= int(x2 * sx); ++x)
            if (qGray(img.pixel(x, y)) < 160) ++n;
    return n;
}

} // namespace

TEST(CoilSchema, ScalesAndDrawingNumbers) {
    struct Case { const char* model; double scale; int base; };
    for (const Case& c : {Case{"VTHS02", 2.15, 1000}, Case{"VTHS02e", 2.15, 21000}, Case{"VTHS06", 2.55, 3000},
                          Case{"VTHS14", 2.95, 8000}, Case{"VTHS18", 3.25, 10000}, Case{"LMKMt12", 0, -1}}) {
        const CoilSchemaScale s = coilSchemaScale(CatalogueProfile{}, QString::fromLatin1(c.model));
        EXPECT_DOUBLE_EQ(s.scale, c.scale) << c.model;
        EXPECT_EQ(s.base, c.base) << c.model;
    }
    // A profile's size takes its own scale and base.
    CatalogueProfile p;
    CatalogueModel m;
    m.code = QStringLiteral("LMKMt12");
    m.coilBase = 7000;
    m.coilScale = 2.55;
    p.models.push_back(m);
    EXPECT_EQ(coilSchemaScale(p, QStringLiteral("LMKMt12")).base, 7000);
    const int coil[] = {201, 202, 203, 204, 205, 203, 204};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(coilApplicationNumber(3000, i), 3000 + coil[i]);
    EXPECT_EQ(coilApplicationNumber(3000, 7), -1);
    EXPECT_EQ(coilApplicationNumber(-1, 0), -1);
    EXPECT_EQ(coilLeftNumber(3000, 4), 3224);
    EXPECT_EQ(coilRightNumber(3000, 0), 3230);
    EXPECT_EQ(coilRightNumber(3000, -1), -1);
}

TEST(CoilSchema, WeightsLengthsAndSizeOfAVths06Section) {
    Page page;
    ASSERT_TRUE(page.begin());
    QVector<int> asked;
    PrintVTHSBASchemaPDF(page.ctx, vths06(1), vths06Figures(&asked), 100);
    EXPECT_EQ(page.posCourante, 214);
    EXPECT_EQ(page.posBloc, 214);
    ASSERT_TRUE(page.end());
    const QString t = pdfText(page.file);
    // Weights on the top line: the mixing section left of the coil; the empty right part
    // prints nothing.
    const QString weights = lineWith(t, QStringLiteral("58,4 kg"));
    ASSERT_FALSE(weights.isEmpty()) << t.toStdString();
    EXPECT_LT(weights.indexOf(QStringLiteral("21,0 kg")), weights.indexOf(QStringLiteral("58,4 kg")));
    EXPECT_EQ(t.count(QStringLiteral(" kg")), 2);
    const QString lengths = lineWith(t, QStringLiteral("650 mm"));
    ASSERT_FALSE(lengths.isEmpty());
    EXPECT_LT(lengths.indexOf(QStringLiteral("300 mm")), lengths.indexOf(QStringLiteral("650 mm")));
    EXPECT_TRUE(t.contains(QStringLiteral("600 mm (H)")));
    EXPECT_TRUE(t.contains(QStringLiteral("1050 mm (B)")));
    // Lengths of the three parts' drawing numbers.
    EXPECT_TRUE(asked.contains(3221));
    EXPECT_TRUE(asked.contains(3203));
    EXPECT_TRUE(asked.contains(3230));
}

TEST(CoilSchema, RoofOnlyWhenMountedOutdoors) {
    // The roof's lower edge runs at start + 15 across the parts (x 145 - wL .. 155 + ...).
    int dark[2];
    for (int mounting : {0, 1}) {
        Page page;
        ASSERT_TRUE(page.begin());
        PrintVTHSBASchemaPDF(page.ctx, vths06(mounting), vths06Figures(), 100);
        ASSERT_TRUE(page.end());
        dark[mounting] = darkPixels(page.file, 200, 113.5, 300, 116);
    }
    EXPECT_EQ(dark[0], 0);
    EXPECT_GT(dark[1], 50);
}

TEST(CoilSchema, ModelWithoutScaleDrawsTheFrameOnly) {
    Page page;
    ASSERT_TRUE(page.begin());
    CoilSchemaInput in = vths06(1);
    in.model = QStringLiteral("LMKMt04");
    in.scale = coilSchemaScale(CatalogueProfile{}, in.model);
    PrintVTHSBASchemaPDF(page.ctx, in, vths06Figures(), 100);
    EXPECT_EQ(page.posCourante, 214);
    ASSERT_TRUE(page.end());
    const QString t = pdfText(page.file);
    EXPECT_FALSE(t.contains(QStringLiteral("kg")));
    EXPECT_FALSE(t.contains(QStringLiteral("mm")));
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kv::registerSuiteFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
