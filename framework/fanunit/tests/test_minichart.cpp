/*
 * Renders the small fan chart into an off-screen image and checks it two ways: the axis figures,
 * labels and flags that DessinerCourbeMini returns, and the colours of the painted pixels. The
 * helpers build a straight falling curve, wrap it in the chart's input and paint it, so a test can
 * change one field and draw again.
 */
#include "FanUnitFixtures.h"

#include <MiniChart.h>

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace fut;

namespace {

// Falls from (0, ymax) to (xmax, 0) in equal airflow steps, so the pressure at airflow q is ymax *
// (1 - q / xmax), which the pixel test relies on.
PlotArray line(double xmax, double ymax)
{
    PlotArray a{};
    // Dividing by NbrePoints - 1 puts the last point exactly at xmax. The double cast keeps the
    // pressure ratio from becoming an integer division, which would give 0 for every point but the
    // last.
    for (int i = 0; i < NbrePoints; ++i)
        a[size_t(i)] = PlotPoint{xmax * i / (NbrePoints - 1), ymax * (1 - double(i) / (NbrePoints - 1))};
    return a;
}

MiniChartInfo draw(const MiniChartData& d, QImage* out = nullptr)
{
    QImage img(250, 313, QImage::Format_RGB32);
    // A new QImage has undefined pixels. Black also differs from the yellow and grey the tests
    // look for, so those colours can only come from the chart.
    img.fill(Qt::black);
    QPainter p(&img);
    const MiniChartInfo info = DessinerCourbeMini(p, img.size(), d);
    // Painting ends before the image is copied out, so the copy holds the finished chart.
    p.end();
    if (out)
        *out = img;
    return info;
}

MiniChartData data(const PlotArray& fan, const QString& m3hA, const QString& paTot, const QString& padispo,
                   const QString& gmin = {}, const QString& gmax = {})
{
    MiniChartData d;
    // Only the address is kept: the array must outlive the returned data, so callers pass a named
    // local and not a temporary.
    d.fan = &fan;
    d.system = &fan;
    d.m3h_A = m3hA;
    d.pa_tot = paTot;
    d.padispo = padispo;
    d.test = "1234";
    d.graphmin = gmin;
    d.graphmax = gmax;
    return d;
}

} // namespace

TEST(MiniChart, AxesOfTheCurveInBothUnitsAndEmpty)
{
    const PlotArray fan = line(2000, 500);
    MiniChartData d = data(fan, "1000", "200", "10");
    const MiniChartInfo m3h = draw(d);
    // The axis runs a little past the curve: 7 steps of 300 reach 2100 for a curve ending at 2000.
    // The last number is 1800, one step short of the end.
    EXPECT_EQ(m3h.stepX, 300);
    EXPECT_EQ(m3h.nx, 7);
    EXPECT_EQ(m3h.airflowNumbers.last(), "1800");
    EXPECT_EQ(m3h.airflowUnit, "m³/h");
    d.coeffDebit = 3.6f;
    d.debitEnLS = true;
    const MiniChartInfo ls = draw(d);
    // 2000 m³/h / 3.6 is about 556 l/s, which 6 steps of 100 cover.
    EXPECT_EQ(ls.stepX, 100);
    EXPECT_EQ(ls.nx, 6);
    EXPECT_EQ(ls.airflowUnit, "l/s");
    const PlotArray empty{};
    const MiniChartInfo none = draw(data(empty, "0", "0", "0"));
    EXPECT_EQ(none.stepX, 1);
    EXPECT_EQ(none.nx, 10);
    EXPECT_EQ(none.stepY, 1);
    EXPECT_EQ(none.ny, 10);
}

TEST(MiniChart, AcLabelsInThousands)
{
    const PlotArray fan = line(2000, 500);
    MiniChartData d = data(fan, "1000", "200", "10");
    d.ac = true;
    const MiniChartInfo a = draw(d);
    EXPECT_TRUE(a.x1000);
    EXPECT_EQ(a.airflowNumbers.first(), "0,3");
    EXPECT_EQ(a.airflowNumbers.last(), "1,8");
    const PlotArray small = line(300, 500); // XMax 306: step 50
    // Only the fan curve is swapped; d.system still points to the 2000 m³/h line.
    d.fan = &small;
    const MiniChartInfo b = draw(d);
    EXPECT_EQ(b.stepX, 50);
    EXPECT_EQ(b.airflowNumbers.mid(0, 4), QStringList({"0,05", "0,10", "0,15", "0,2"}));
    EXPECT_FALSE(b.rangeBand);
}

// Without thousands the AC axis is labelled as the EC one: whole numbers of the shown unit.
TEST(MiniChart, AcLabelsInWholeNumbersOfTheUnit)
{
    const PlotArray fan = line(2000, 500);
    MiniChartData d = data(fan, "1000", "200", "10");
    d.ac = true;
    d.acThousands = false;
    const MiniChartInfo a = draw(d);
    EXPECT_FALSE(a.x1000);
    EXPECT_EQ(a.airflowNumbers.first(), "300");
    EXPECT_EQ(a.airflowNumbers.last(), "1800");
    EXPECT_EQ(a.airflowUnit, "m³/h");
    d.coeffDebit = 3.6f;
    d.debitEnLS = true;
    const MiniChartInfo ls = draw(d);
    EXPECT_FALSE(ls.x1000);
    EXPECT_EQ(ls.airflowNumbers.first(), "100");
    EXPECT_EQ(ls.airflowUnit, "l/s");
}

TEST(MiniChart, PointMarksByAvailablePressure)
{
    const PlotArray fan = line(2000, 500);
    MiniChartData d = data(fan, "1000", "200", "0");
    EXPECT_EQ(draw(d).pointLabels, QStringList({"(A=B)"}));
    d.padispo = "20";
    EXPECT_EQ(draw(d).pointLabels, QStringList({"(A)", "(B)"}));
    d.padispo = "-5";
    EXPECT_EQ(draw(d).pointLabels, QStringList({"(A)", "(B)"}));
}

TEST(MiniChart, RecommendedRangeIsYellowOnlyWithBothLimits)
{
    const PlotArray fan = line(2000, 500);
    MiniChartData d = data(fan, "1000", "200", "0", "400", "1600");
    QImage img;
    const MiniChartInfo with = draw(d, &img);
    EXPECT_TRUE(with.rangeBand);
    int yellow = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            yellow += img.pixelColor(x, y) == QColor(Qt::yellow);
    EXPECT_GT(yellow, 1000);
    d.graphmax = "";
    QImage none;
    EXPECT_FALSE(draw(d, &none).rangeBand);
    int after = 0;
    for (int y = 0; y < none.height(); ++y)
        for (int x = 0; x < none.width(); ++x)
            after += none.pixelColor(x, y) == QColor(Qt::yellow);
    EXPECT_EQ(after, 0);
    // The background is the form's grey outside the plot.
    EXPECT_EQ(none.pixelColor(2, 2), QColor(240, 240, 240));
}

// A range limit on a curve point reads that point (the first point too): the limit line
// reaches the curve and the band is closed on that side.
TEST(MiniChart, RangeLimitOnACurvePointReadsThePointAndKeepsTheCurve)
{
    const PlotArray fan = line(2000, 500);
    for (const char* gmin : {"0", "40,8163265306122"}) { // the first point, then an interior one
        QImage img;
        const MiniChartInfo info = draw(data(fan, "1000", "200", "0", gmin, "1600"), &img);
        ASSERT_TRUE(info.rangeBand);
        // The limits are texts with a decimal comma. 40,8163265306122 is 2000 / 49, the second
        // point of a 50-point curve.
        const double g = strToFloat(gmin);
        const int x = int(g * info.scaleX) + MargeH + 2;
        // Just right of the left limit, halfway up the curve's pressure there: inside the band.
        const double p = 500 * (1 - g / 2000);
        // Image rows count downwards, so the height is subtracted from the image's 313 rows. For
        // limit 0, p is 500 and the pixel sits at 250 Pa.
        const int y = 313 - MargeV - int(p * info.scaleY / 2);
        EXPECT_EQ(img.pixelColor(x, y), QColor(Qt::yellow)) << gmin;
    }
}
