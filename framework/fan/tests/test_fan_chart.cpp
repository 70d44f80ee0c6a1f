#include "FanChart.h"
#include "NrChart.h"
#include "FanEvaluation.h"
#include "FanFixtures.h"
#include "KvNumber.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

using namespace kv;

namespace {

const fixtures::Catalogue& catalogue()
{
    static const fixtures::Catalogue cat = fixtures::load(QStringLiteral(KV_FAN_FIXTURES));
    return cat;
}

const QSize FormPicture(548, 677);

struct Chart {
    QImage image;
    FanChartInfo info;
};

Chart draw(const TZEK_fans& d, float facteur = 1.0f, QSize size = FormPicture)
{
    Chart c{QImage(size, QImage::Format_RGB32), {}};
    c.image.fill(Qt::black);
    QPainter p(&c.image);
    c.info = DessinerCourbe(p, size, d, facteur);
    p.end();
    return c;
}

int countColour(const QImage& img, QRect box, QColor colour)
{
    int n = 0;
    box = box.intersected(img.rect());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            n += img.pixelColor(x, y) == colour;
    return n;
}

TZEK_fans evaluated(const char* code, const char* m3h, const char* pdcInt, const char* pdcExt)
{
    return FanEvaluation::RemplirDatas(catalogue().catalogueOf(QString::fromLatin1(code)),
                                       FanDuty{QString::fromLatin1(m3h), QString::fromLatin1(pdcInt), QString::fromLatin1(pdcExt)})
        .donnees;
}

} // namespace

TEST(FanChart, MarksTheOperatingPoint)
{
    const TZEK_fans d = evaluated("ZK100P", "1000", "220", "200");
    const Chart c = draw(d);
    ASSERT_TRUE(c.info.scaled);
    ASSERT_TRUE(c.info.operatingPoint);
    // Xmax = 1.02 x 1960 m3/h: step 300 and 7 divisions; pressures up to 1.02 x 850 Pa.
    EXPECT_EQ(c.info.stepX, 300);
    EXPECT_EQ(c.info.divX, 7);
    EXPECT_EQ(c.info.stepY, 200);
    EXPECT_EQ(c.info.divY, 5);
    const QPoint a = c.info.pointA;
    EXPECT_NEAR(a.x(), 1000 * c.info.scaleX + 35, 1);
    EXPECT_NEAR(a.y(), 677 - 420 * c.info.scaleY - 25, 1);
    // The red circle of A and the white inside it.
    EXPECT_GE(countColour(c.image, QRect(a.x() - 4, a.y() - 4, 9, 9), Qt::red), 8);
    EXPECT_EQ(c.image.pixelColor(a.x() + 1, a.y() - 1), QColor(Qt::white));
    // B above A (the fan has pressure to spare).
    EXPECT_LT(c.info.pointB.y(), a.y());
    EXPECT_GE(countColour(c.image, QRect(c.info.pointB.x() - 4, c.info.pointB.y() - 4, 9, 9), Qt::red), 8);
    // The usage band is filled, the system curve drawn, the margins grey.
    EXPECT_GT(countColour(c.image, c.image.rect(), Qt::yellow), 1000);
    EXPECT_GT(countColour(c.image, c.image.rect(), Qt::green), 100);
    EXPECT_EQ(c.image.pixelColor(5, 5), QColor(240, 240, 240));
    // The fan curve at free blow-off on the plot's right part is black.
    EXPECT_GT(countColour(c.image, QRect(35, 25, 548 - 70, 677 - 50), Qt::black), 300);
}

TEST(FanChart, FanShortOfPressureMarksBBelowA)
{
    const TZEK_fans d = evaluated("ZK045P", "700", "250", "200");
    const Chart c = draw(d);
    ASSERT_TRUE(c.info.operatingPoint);
    EXPECT_GT(c.info.pointB.y(), c.info.pointA.y());
}

TEST(FanChart, LitresPerSecondScalesTheAirflowAxis)
{
    const TZEK_fans d = evaluated("ZK100P", "1000", "220", "200");
    const Chart m3h = draw(d, 1.0f);
    const Chart ls = draw(d, 3.6f);
    ASSERT_TRUE(ls.info.scaled);
    EXPECT_EQ(ls.info.stepX, 100); // 1.02 x 1960 / 3.6 = 555 l/s
    EXPECT_EQ(ls.info.divX, 6);
    // A stays at the same fraction of the fan curve's airflow range.
    const double fracM3h = (m3h.info.pointA.x() - 35.0) / (1960 * m3h.info.scaleX);
    const double fracLs = (ls.info.pointA.x() - 35.0) / (1960 / 3.6 * ls.info.scaleX);
    EXPECT_NEAR(fracM3h, fracLs, 0.01);
}

TEST(FanChart, FailedEvaluationDrawsNoMarks)
{
    const TZEK_fans d = evaluated("ZK045P", "5000", "100", "0");
    const Chart c = draw(d);
    EXPECT_TRUE(c.info.scaled);
    EXPECT_FALSE(c.info.operatingPoint);
    // No red but the test reference at the top right.
    EXPECT_EQ(countColour(c.image, QRect(0, 60, 548, 677 - 60), Qt::red), 0);
}

TEST(FanChart, NoUsageBandWithoutItsLimits)
{
    TZEK_fans d = evaluated("ZK100P", "1000", "220", "200");
    d.graphmax.clear();
    EXPECT_EQ(countColour(draw(d).image, QRect(0, 0, 548, 677), Qt::yellow), 0);
}

TEST(FanChart, DegenerateInputsDoNotCrash)
{
    TZEK_fans empty;
    const Chart c = draw(empty);
    EXPECT_FALSE(c.info.scaled);
    EXPECT_EQ(c.image.pixelColor(200, 200), QColor(240, 240, 240));
    const Chart tiny = draw(evaluated("ZK100P", "1000", "220", "200"), 1.0f, QSize(60, 40));
    EXPECT_FALSE(tiny.info.scaled);
}

namespace {

// A falling fan curve of 50 points from 200 to 2000 m3/h, 600 Pa down to 0 Pa, and the
// system curve through 1200 m3/h, 300 Pa.
struct Selection {
    PlotArray fan{}, system{};
    FanChartData data;
    Selection()
    {
        for (int k = 0; k < NbrePoints; ++k) {
            const double q = 200 + 1800.0 * k / (NbrePoints - 1);
            fan[k] = {q, 600.0 * (1 - std::pow((q - 200) / 1800, 2))};
            const double qs = 2000.0 * k / (NbrePoints - 1);
            system[k] = {qs, 300.0 * std::pow(qs / 1200, 2)};
        }
        data.fan = &fan;
        data.nFan = NbrePoints;
        data.system = &system;
        data.nSystem = NbrePoints;
        data.m3hA = QStringLiteral("1200");
        data.paTot = QStringLiteral("300");
        data.padispo = QStringLiteral("50");
        data.test = QStringLiteral("4711");
    }
};

Chart drawStyled(const FanChartData& d, const FanChartStyle& s, float facteur = 1.0f, QSize size = QSize(548, 685))
{
    Chart c{QImage(size, QImage::Format_RGB32), {}};
    c.image.fill(Qt::black);
    QPainter p(&c.image);
    c.info = DrawFanChart(p, size, d, s, facteur);
    p.end();
    return c;
}

const QColor Grey(102, 102, 102);

} // namespace

TEST(SelectionChart, EcStyleColoursAndBand)
{
    Selection s;
    s.data.graphmin = QStringLiteral("600");
    s.data.graphmax = QStringLiteral("1600");
    const Chart c = drawStyled(s.data, FanChartStyle::ecSelection());
    ASSERT_TRUE(c.info.scaled);
    EXPECT_TRUE(c.info.band);
    EXPECT_GT(countColour(c.image, c.image.rect(), Qt::yellow), 1000);
    // Grey curve and frame, dark green system curve, no black and no light green.
    EXPECT_GT(countColour(c.image, c.image.rect(), Grey), 500);
    EXPECT_GT(countColour(c.image, c.image.rect(), QColor(0, 128, 0)), 100);
    EXPECT_EQ(countColour(c.image, c.image.rect(), QColor(Qt::green)), 0);
    EXPECT_EQ(countColour(c.image, c.image.rect(), QColor(Qt::black)), 0);
    // The frame's top left corner is grey, the grid silver.
    EXPECT_EQ(c.image.pixelColor(35, 25), Grey);
    EXPECT_GT(countColour(c.image, c.image.rect(), QColor(192, 192, 192)), 100);
    // Red circles around A and B.
    EXPECT_GE(countColour(c.image, QRect(c.info.pointA - QPoint(4, 4), QSize(9, 9)), Qt::red), 8);
}

TEST(SelectionChart, OneBandLimitOnlyDrawsNoBand)
{
    Selection s;
    s.data.graphmin = QStringLiteral("600");
    const Chart c = drawStyled(s.data, FanChartStyle::ecSelection());
    EXPECT_FALSE(c.info.band);
    EXPECT_EQ(countColour(c.image, c.image.rect(), Qt::yellow), 0);
}

TEST(SelectionChart, LitresPerSecondAxis)
{
    Selection s;
    const Chart c = drawStyled(s.data, FanChartStyle::ecSelection(), 3.6f);
    // 1.02 x 2000 / 3.6 = 566.7 l/s: step 100, 6 divisions; A at 1200 / 3.6 l/s.
    EXPECT_EQ(c.info.stepX, 100);
    EXPECT_EQ(c.info.divX, 6);
    EXPECT_EQ(c.info.pointA.x(), static_cast<int>(roundHalfEven(1200 / 3.6 * c.info.scaleX + 35)));
}

TEST(SelectionChart, EmptyCurveTakesDefaultAxes)
{
    PlotArray zero{};
    FanChartData d;
    d.fan = &zero;
    d.nFan = NbrePoints;
    const Chart c = drawStyled(d, FanChartStyle::ecSelection());
    ASSERT_TRUE(c.info.scaled);
    EXPECT_EQ(c.info.stepX, 1);
    EXPECT_EQ(c.info.divX, 10);
    EXPECT_EQ(c.info.stepY, 1);
    EXPECT_EQ(c.info.divY, 10);
    // The unit fan form's style leaves such a chart blank.
    EXPECT_FALSE(drawStyled(d, FanChartStyle::unitFanForm()).info.scaled);
}

TEST(SelectionChart, PointsAEqualsB)
{
    Selection s;
    s.data.padispo = QStringLiteral("0");
    const Chart c = drawStyled(s.data, FanChartStyle::ecSelection());
    ASSERT_TRUE(c.info.operatingPoint);
    EXPECT_EQ(c.info.pointA, c.info.pointB);
    // The thick red line ends at pa_tot: nothing thick above the point.
    const QPoint a = c.info.pointA;
    EXPECT_EQ(c.image.pixelColor(a.x() + 1, a.y() - 20), QColor(Qt::white));
}

TEST(SelectionChart, AcMotorTemperatureLimits)
{
    Selection s;
    MotorTemperatureLimits lim;
    lim.pamax = QStringLiteral("700"); // above the first point's 600 Pa
    lim.tmax = QStringLiteral("40");
    lim.pamin = QStringLiteral("150");
    lim.tmin = QStringLiteral("-20");
    lim.m3hC = 1200;
    lim.warning = QStringLiteral("Outside");
    s.data.limits = &lim;
    const Chart c = drawStyled(s.data, FanChartStyle::acSelection(), 1.0f, QSize(548, 677));
    // The upper limit moves onto the first point and is written back.
    EXPECT_EQ(lim.pamax, QStringLiteral("600"));
    ASSERT_TRUE(c.info.qMax);
    EXPECT_DOUBLE_EQ(*c.info.qMax, 200);
    ASSERT_TRUE(c.info.qMin);
    EXPECT_GT(*c.info.qMin, 1700);
    EXPECT_LT(*c.info.qMin, 1800);
    EXPECT_EQ(lim.pamin, QStringLiteral("150")); // on the curve: unchanged
    EXPECT_FALSE(c.info.warning);
    // Dark grey circles for A and B and for the limit marks.
    EXPECT_GE(countColour(c.image, QRect(c.info.pointA - QPoint(4, 4), QSize(9, 9)), Grey), 8);
    EXPECT_GE(countColour(c.image, QRect(c.info.markMin - QPoint(4, 4), QSize(9, 9)), Grey), 8);
    EXPECT_EQ(countColour(c.image, c.image.rect(), Qt::yellow), 0);
    // The parabola of the lower limit passes through the middle of its airflow range.
    const double qHalf = *c.info.qMin / 2;
    const int x = static_cast<int>(qHalf * c.info.scaleX) + 35;
    const int y = 677 - static_cast<int>(150 / 4.0 * c.info.scaleY) - 25;
    EXPECT_GT(countColour(c.image, QRect(x - 2, y - 2, 5, 5), Grey), 0);
}

TEST(SelectionChart, AcWarningOutsideTheLimits)
{
    struct Case {
        double m3hC;
        bool warning;
    };
    Selection s;
    // Upper limit at 600 Pa reads 200 m3/h; lower limit at 0 Pa (made 1 Pa) near 2000.
    for (const Case& k : {Case{200, false}, Case{199.9, true}, Case{1000, false}, Case{1999.9, true}}) {
        MotorTemperatureLimits lim;
        lim.pamax = QStringLiteral("600");
        lim.pamin = QStringLiteral("0");
        lim.m3hC = k.m3hC;
        lim.warning = QStringLiteral("Outside");
        s.data.limits = &lim;
        const Chart c = drawStyled(s.data, FanChartStyle::acSelection());
        EXPECT_EQ(lim.pamin, QStringLiteral("1"));
        ASSERT_TRUE(c.info.qMin);
        EXPECT_EQ(c.info.warning, k.warning) << k.m3hC;
        EXPECT_EQ(countColour(c.image, QRect(0, 0, 548, 24), Qt::red) > 0, k.warning) << k.m3hC;
    }
}

TEST(SelectionChart, AcLimitTheCurveNeverReaches)
{
    // A curve that stays above 100 Pa: a lower limit of 50 Pa is moved to the last point
    // (on the curve); an upper limit below the curve's last pressure is never reached.
    Selection s;
    for (int k = 0; k < NbrePoints; ++k)
        s.fan[k].y = 100 + s.fan[k].y;
    MotorTemperatureLimits lim;
    lim.pamax = QStringLiteral("60");
    lim.pamin = QStringLiteral("50");
    lim.m3hC = 5000; // outside both
    lim.warning = QStringLiteral("Outside");
    s.data.limits = &lim;
    const Chart c = drawStyled(s.data, FanChartStyle::acSelection());
    EXPECT_FALSE(c.info.qMax);
    EXPECT_EQ(lim.pamin, QStringLiteral("100"));
    ASSERT_TRUE(c.info.qMin);
    EXPECT_DOUBLE_EQ(*c.info.qMin, 2000);
    EXPECT_FALSE(c.info.warning);
    EXPECT_EQ(countColour(c.image, QRect(0, 0, 548, 24), Qt::red), 0);
    // Only one limit given: no warning either.
    MotorTemperatureLimits one;
    one.pamax = QStringLiteral("300");
    one.m3hC = 5000;
    one.warning = QStringLiteral("Outside");
    s.data.limits = &one;
    const Chart c1 = drawStyled(s.data, FanChartStyle::acSelection());
    EXPECT_TRUE(c1.info.qMax);
    EXPECT_FALSE(c1.info.qMin);
    EXPECT_FALSE(c1.info.warning);
}

namespace {

std::vector<CourbesNRRow> nrRows(std::initializer_list<int> numbers)
{
    // NR curves of the usual shape: N(f) = a + b NR, the level falling with frequency.
    static const double a[] = {35.5, 22.0, 12.0, 4.8, 0.0, -3.5, -6.1, -8.0};
    static const double b[] = {0.790, 0.870, 0.930, 0.974, 1.000, 1.015, 1.025, 1.030};
    std::vector<CourbesNRRow> rows;
    for (int nr : numbers) {
        CourbesNRRow r;
        r.NR = QString::number(nr);
        for (int k = 0; k < 8; ++k)
            r.N[k] = floatToStrFixed(a[k] + b[k] * nr, 5, 1);
        rows.push_back(r);
    }
    return rows;
}

struct NrDrawing {
    QImage image;
    NrChartInfo info;
};

NrDrawing drawNr(const std::vector<CourbesNRRow>& rows, const std::optional<std::array<double, 8>>& spectrum)
{
    NrDrawing d{QImage(1016, 699, QImage::Format_RGB32), {}};
    d.image.fill(Qt::black);
    QPainter p(&d.image);
    d.info = DrawNrChart(p, d.image.size(), rows, spectrum);
    return d;
}

} // namespace

TEST(NrChart, GeometryOfTheFormPicture)
{
    const NrDrawing d = drawNr(nrRows({20, 50}), std::nullopt);
    EXPECT_EQ(d.info.nx, 9);
    EXPECT_EQ(d.info.stepX, 1);
    EXPECT_EQ(d.info.ny, 11);
    EXPECT_EQ(d.info.stepY, 10);
    // Plot 916 × 599 pixels: 101.8 pixels per band, 5.45 per dB.
    EXPECT_NEAR(d.info.px, 101.8, 0.05);
    EXPECT_NEAR(d.info.py, 5.45, 0.005);
    EXPECT_EQ(d.info.curves, 2);
    EXPECT_FALSE(d.info.spectrumDrawn);
    EXPECT_EQ(d.image.pixelColor(10, 10), QColor(240, 240, 240));
    EXPECT_EQ(d.image.pixelColor(500, 300).red(), d.image.pixelColor(500, 300).green()); // no red
    EXPECT_GT(countColour(d.image, QRect(50, 50, 916, 599), QColor(0, 128, 0)), 500);
    // Band 1 (63 Hz) at 50 + 102, the NR 50 curve's 1000 Hz level (50 dB) near row 699 - 50 - 272.
    EXPECT_EQ(d.info.pixel(1, 0, 699), QPoint(152, 649));
    const QPoint p1000 = d.info.pixel(5, 50, 699);
    EXPECT_GT(countColour(d.image, QRect(p1000 - QPoint(2, 2), QSize(5, 5)), QColor(0, 128, 0)), 0);
}

TEST(NrChart, SpectrumWithAZeroBand)
{
    const std::array<double, 8> levels = {60, 55, 0, 45, 40, 35, 30, 25};
    const NrDrawing d = drawNr(nrRows({30}), levels);
    ASSERT_TRUE(d.info.spectrumDrawn);
    // The 0 dB band sits on the zero line, its drop line has no length, and the red line
    // passes there over the frame.
    EXPECT_EQ(d.info.spectrum[2], QPoint(50 + 305, 699 - 50));
    EXPECT_EQ(d.image.pixelColor(d.info.spectrum[2]), QColor(Qt::red));
    // A dotted drop line under the 60 dB point at 63 Hz.
    EXPECT_GT(countColour(d.image, QRect(d.info.spectrum[0].x(), d.info.spectrum[0].y() + 10, 1, 200), Qt::red), 50);
    EXPECT_LT(countColour(d.image, QRect(d.info.spectrum[0].x(), d.info.spectrum[0].y() + 10, 1, 200), Qt::red), 200);
}

TEST(NrChart, CurveUnderTheZeroLineStopsShort)
{
    // NR 0: the high bands are below 0 dB; points more than 3 pixels under the zero line
    // are not joined.
    const NrDrawing d = drawNr(nrRows({0}), std::nullopt);
    EXPECT_EQ(countColour(d.image, QRect(0, 699 - 50 + 4, 1016, 50 - 4), QColor(0, 128, 0)), 0);
    // Its last point lies under the plot: no label there (it stood under the scale's band
    // numbers); its first point, inside the plot, is labelled.
    const QPoint end = d.info.pixel(8, -8, 699); // N8000 of NR 0: -8 dB
    EXPECT_GT(end.y(), 699 - 50 + 40);
    EXPECT_EQ(countColour(d.image, QRect(end.x() + 5, end.y() - 5, 30, 14), QColor(102, 102, 102)), 0);
    const QPoint first = d.info.pixel(1, 35.5, 699); // N63 of NR 0
    EXPECT_GT(countColour(d.image, QRect(first.x() - 45, first.y() - 5, 40, 14), QColor(102, 102, 102)), 0);
    if (qEnvironmentVariableIsSet("KV_NR_PICTURE"))
        drawNr(nrRows({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110}), std::array<double, 8>{60, 55, 0, 45, 40, 35, 30, 25})
            .image.save(qEnvironmentVariable("KV_NR_PICTURE"));
}

TEST(NrChart, HighCurvesStayInsideThePlot)
{
    // NR 100 and 110 lie above the scale's top (110 dB) at the low bands: nothing of them is
    // drawn over the frame's margin, where the scale stands; inside the plot they show.
    const NrDrawing d = drawNr(nrRows({100, 110}), std::nullopt);
    ASSERT_EQ(d.info.curves, 2);
    const QColor green(0, 128, 0);
    EXPECT_EQ(countColour(d.image, QRect(0, 0, 1016, 50), green), 0);
    EXPECT_EQ(countColour(d.image, QRect(0, 0, 50, 699), green), 0);
    EXPECT_EQ(countColour(d.image, QRect(966, 0, 50, 699), green), 0);
    EXPECT_GT(countColour(d.image, QRect(50, 50, 916, 599), green), 300);
    // Their first points lie above the plot: their labels stand at their last points only,
    // none above the plot's top.
    EXPECT_EQ(countColour(d.image, QRect(50, 0, 916, 49), QColor(102, 102, 102)), 0);
    const QPoint end = d.info.pixel(8, 105.3, 699); // N8000 of NR 110
    EXPECT_GT(countColour(d.image, QRect(end.x() + 5, end.y() - 5, 40, 14), QColor(102, 102, 102)), 0);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
