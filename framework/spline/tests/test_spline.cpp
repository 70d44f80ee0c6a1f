/*
 * Checks the axis steps, the sorting and both spline solvers against values that can be worked out
 * by hand. The curve tests mostly feed points of a known line, parabola or cubic and compare the
 * samples with that function, so a wrong end condition shows up between the knots. Tests of
 * refused input put a marker of -1 into the output first and look for it afterwards.
 */
#include "SplineU.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace kv;

namespace {

// Puts the points at the front of the array and leaves the rest at (0, 0). The index is not
// checked, so pts may hold at most 100 points.
PlotArray make(const std::vector<PlotPoint>& pts)
{
    PlotArray a{};
    for (std::size_t i = 0; i < pts.size(); ++i)
        a[i] = pts[i];
    return a;
}

} // namespace

TEST(PasEchelle, TableOfCases)
{
    struct Case {
        double range;
        int wanted;
        double step;
        int divisions;
    };
    // Each row is range, wanted divisions, expected step, expected divisions. 1.02 * 612 = 624.24
    // fails with 50 (12.5 divisions) and gets 100, which needs 7. The pair 40000 and 40001 sits on
    // the edge of the table: 40000 / 5000 is exactly 8, one more needs 10000.
    const Case cases[] = {
        {800, 8, 100, 8},   {850, 8, 200, 5},    {1000, 8, 200, 5}, {2142, 8, 300, 8},
        {0, 8, 1, 10},      {0, 3, 1, 10},       {0.5, 8, 0.1, 5},  {1.02 * 612, 8, 100, 7},
        {40000, 8, 5000, 8}, {40001, 8, 10000, 5}, {7, 8, 1, 7},    {0.05, 8, 0.1, 1},
    };
    for (const Case& c : cases) {
        int div = c.wanted;
        const double step = PasEchelle(div, c.range);
        EXPECT_DOUBLE_EQ(step, c.step) << "range " << c.range;
        EXPECT_EQ(div, c.divisions) << "range " << c.range;
        // The axis always covers the range.
        EXPECT_GE(div * step, c.range);
    }
}

TEST(PasEchelle, StepTableHasTwentyDescendingSteps)
{
    ASSERT_EQ(PasEchelleSteps.size(), 20u);
    EXPECT_EQ(PasEchelleSteps.front(), 5000);
    EXPECT_EQ(PasEchelleSteps.back(), 0.1);
    // stepCovering relies on this order: it walks the table from the back and takes the first step
    // that fits.
    for (std::size_t i = 1; i < PasEchelleSteps.size(); ++i)
        EXPECT_GT(PasEchelleSteps[i - 1], PasEchelleSteps[i]);
}

TEST(PasEchelle, NegativeOrNonFiniteRangeLikeZero)
{
    // div is set back to 8 before the second call because the first one has already changed it to
    // 10.
    int div = 8;
    EXPECT_EQ(PasEchelle(div, -50), 1.0);
    EXPECT_EQ(div, 10);
    div = 8;
    EXPECT_EQ(PasEchelle(div, std::nan("")), 1.0);
    EXPECT_EQ(div, 10);
}

TEST(PasEchelle2, SameStepAsPasEchelleWithTheDivisionsKept)
{
    struct Case {
        int div;
        double range, step;
    } cases[] = {{9, 9, 1}, {13, 110, 10}, {8, 1100, 200}, {5, 6, 2}, {3, 0.25, 0.1}, {4, 1999, 500}, {2, 30000, 20000}};
    // PasEchelle gets its own copy dp because it replaces the count, while d must come back
    // unchanged. For 1100 in 8 divisions, 100 would need 11, so both give 200.
    for (const Case& c : cases) {
        int d = c.div, dp = c.div;
        EXPECT_DOUBLE_EQ(PasEchelle2(d, c.range), c.step) << c.range;
        EXPECT_EQ(d, c.div) << c.range;
        EXPECT_DOUBLE_EQ(PasEchelle(dp, c.range), c.step) << c.range;
    }
    int d = 4;
    EXPECT_DOUBLE_EQ(PasEchelle2(d, 0), 1);
    EXPECT_EQ(d, 10);
    d = 4;
    EXPECT_DOUBLE_EQ(PasEchelle2(d, -3), 0.1);
    EXPECT_EQ(d, 4);
}

TEST(TriPoints, StableSortByX)
{
    // The two points at x = 2 carry different y, 21 and 22, so an exchange of equal x would be
    // noticed.
    PlotArray a = make({{3, 30}, {1, 10}, {2, 21}, {2, 22}, {0, 0}});
    TriPoints(a, 5);
    const double xs[] = {0, 1, 2, 2, 3};
    const double ys[] = {0, 10, 21, 22, 30};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a[i].x, xs[i]);
        EXPECT_EQ(a[i].y, ys[i]);
    }
}

TEST(Spline, OnePointRepeated)
{
    PlotArray in = make({{5, 7}});
    PlotArray out{};
    EXPECT_EQ(Spline(in, 1, out, 50), SplineStatus::Degenerate);
    for (int k = 0; k < 50; ++k) {
        EXPECT_EQ(out[k].x, 5);
        EXPECT_EQ(out[k].y, 7);
    }
}

TEST(Spline, AllXEqualCopiesSortedInputThenRepeatsLast)
{
    PlotArray in = make({{2, 3}, {2, 1}, {2, 9}});
    PlotArray out{};
    EXPECT_EQ(Spline(in, 3, out, 6), SplineStatus::Degenerate);
    // The y values stay in input order 3, 1, 9, since sorting looks at x alone; from the fourth
    // point on, the last one repeats.
    const double ys[] = {3, 1, 9, 9, 9, 9};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(out[k].x, 2);
        EXPECT_EQ(out[k].y, ys[k]);
    }
}

TEST(Spline, TwoPointsStraightLine)
{
    PlotArray in = make({{10, 100}, {0, 0}});
    PlotArray out{};
    ASSERT_EQ(Spline(in, 2, out, 50), SplineStatus::Ok);
    EXPECT_DOUBLE_EQ(out[0].x, 0);
    EXPECT_DOUBLE_EQ(out[0].y, 0);
    // The last abscissa is 49 * (10 / 49), which may be off by a rounding error, hence a tolerance
    // here and an exact comparison at the start.
    EXPECT_NEAR(out[49].x, 10, 1e-12);
    EXPECT_NEAR(out[49].y, 100, 1e-9);
    for (int k = 0; k < 50; ++k)
        EXPECT_NEAR(out[k].y, 10 * out[k].x, 1e-9);
}

TEST(Spline, ThreePointsGiveTheParabola)
{
    PlotArray in = make({{0, 0}, {1, 1}, {2, 4}});
    PlotArray out{};
    ASSERT_EQ(Spline(in, 3, out, 50), SplineStatus::Ok);
    for (int k = 0; k < 50; ++k)
        EXPECT_NEAR(out[k].y, out[k].x * out[k].x, 1e-12) << k;
}

// With m = 4 the step is 1, so the four samples fall on the knots themselves; the next test looks
// between them.
TEST(Spline, FourPointsReproduceTheCubic)
{
    PlotArray in = make({{0, 0}, {1, 1}, {2, 8}, {3, 27}});
    PlotArray out{};
    ASSERT_EQ(Spline(in, 4, out, 4), SplineStatus::Ok);
    const double ys[] = {0, 1, 8, 27};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(out[k].x, k, 1e-12);
        EXPECT_NEAR(out[k].y, ys[k], 1e-9);
    }
}

TEST(Spline, CubicReproducedBetweenUnequalKnots)
{
    // Not a natural spline: the end conditions make any cubic exact, also between knots.
    auto f = [](double x) { return 2 - x + 0.5 * x * x - 0.1 * x * x * x; };
    PlotArray in = make({{0, f(0)}, {0.7, f(0.7)}, {2, f(2)}, {2.5, f(2.5)}, {4, f(4)}, {6, f(6)}});
    PlotArray out{};
    // The 50 samples are 6/49 apart, so nearly all of them lie between knots, where a natural
    // spline would miss this cubic.
    ASSERT_EQ(Spline(in, 6, out, 50), SplineStatus::Ok);
    for (int k = 0; k < 50; ++k)
        EXPECT_NEAR(out[k].y, f(out[k].x), 1e-9) << k;
}

TEST(Spline, InterpolatesItsKnotsAndIsSmooth)
{
    PlotArray in = make({{0, 900}, {200, 860}, {400, 780}, {600, 640}, {800, 420}, {1000, 0}});
    // fit sorts the array it is given, so it works on a copy and `in` stays as the reference.
    PlotArray pts = in;
    SplineFit fit;
    ASSERT_EQ(fit.fit(pts, 6), SplineStatus::Ok);
    int interval = 1;
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(fit.EvalSpline(interval, in[i].x), in[i].y, 1e-9);
    // Continuity of value and slope at an inner knot.
    const double h = 1e-6;
    // Each side keeps its own interval, so that neither slope depends on the search of the other.
    int i1 = 1, i2 = 1;
    const double left = (fit.EvalSpline(i1, 400) - fit.EvalSpline(i1, 400 - h)) / h;
    const double right = (fit.EvalSpline(i2, 400 + h) - fit.EvalSpline(i2, 400)) / h;
    EXPECT_NEAR(left, right, 1e-3);
}

TEST(Spline, UnsortedInputComesBackSortedWithTheSameFit)
{
    PlotArray sorted = make({{0, 5}, {1, 3}, {2, 4}, {3, 8}, {5, 1}});
    PlotArray unsorted = make({{3, 8}, {0, 5}, {5, 1}, {2, 4}, {1, 3}});
    PlotArray o1{}, o2{};
    ASSERT_EQ(Spline(sorted, 5, o1, 50), SplineStatus::Ok);
    ASSERT_EQ(Spline(unsorted, 5, o2, 50), SplineStatus::Ok);
    // The two runs may be compared exactly: after sorting, the fit sees the same numbers in the
    // same order.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(unsorted[i].x, sorted[i].x);
    for (int k = 0; k < 50; ++k) {
        EXPECT_EQ(o1[k].x, o2[k].x);
        EXPECT_EQ(o1[k].y, o2[k].y);
    }
}

TEST(Spline, OutputOfOnePointIsError2AndWritesNothing)
{
    // The two x differ, so the call passes the Degenerate branch and reaches the check on m.
    PlotArray in = make({{0, 0}, {1, 1}});
    PlotArray out{};
    out[0] = {-1, -1};
    testing::internal::CaptureStdout();
    EXPECT_EQ(Spline(in, 2, out, 1), SplineStatus::TooFewPoints);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error2\n");
    EXPECT_EQ(out[0].x, -1);
}

TEST(Spline, RepeatedInnerAbscissaRefusedWithoutOutput)
{
    // The first and last x differ, so the repeated 1 is found by fit and not by the test for equal
    // ends.
    PlotArray in = make({{0, 0}, {1, 1}, {1, 2}, {2, 4}});
    PlotArray out{};
    out[0] = {-1, -1};
    EXPECT_EQ(Spline(in, 4, out, 50), SplineStatus::DuplicateX);
    EXPECT_EQ(out[0].x, -1);
}

TEST(Spline, MoreThanHundredPointsRefused)
{
    PlotArray in{};
    PlotArray out{};
    // The count is refused before an element is read, so 101 does not reach past the 100 points of
    // the array.
    EXPECT_EQ(Spline(in, 101, out, 50), SplineStatus::TooManyPoints);
    // All ten points are (0, 0), which would be Degenerate; the count check comes first.
    EXPECT_EQ(Spline(in, 10, out, 101), SplineStatus::TooManyPoints);
}

TEST(EvalSpline, OutsideTheKnotsUsesTheEndIntervals)
{
    PlotArray pts = make({{0, 0}, {1, 1}, {2, 4}});
    SplineFit fit;
    ASSERT_EQ(fit.fit(pts, 3), SplineStatus::Ok);
    int interval = 1;
    // Below x(1): the first interval's parabola continues.
    EXPECT_NEAR(fit.EvalSpline(interval, -1), 1, 1e-12);
    // Beyond x(n): last point's coefficients (slope 4 there, curvature kept).
    interval = 1;
    // At the last point the coefficients are value 4, slope 4 and factor 1 for dx^2, so u = 3
    // gives 4 + 4 + 1 = 9. The interval comes back as n = 3, which the next call treats as 1.
    const double v = fit.EvalSpline(interval, 3);
    EXPECT_EQ(interval, 3);
    EXPECT_NEAR(v, 9, 1e-9);
}

// Natural cubic spline: (0,0), (1,1), (2,0) gives M1 = -3, so S(0,5) = S(1,5) = 0,6875.
TEST(NaturalSpline, ThreePointsByHand)
{
    PlotArray in = make({{2, 0}, {0, 0}, {1, 1}});
    PlotArray out{};
    ASSERT_EQ(natural::Spline(in, 3, out, 5), SplineStatus::Ok);
    EXPECT_DOUBLE_EQ(in[0].x, 0.0); // sorted in place
    // At x = 0.5 the cubic term gives -3 * 0.125 / 6 = -0.0625 and the linear one (1 + 0.5) * 0.5
    // = 0.75, together 0.6875.
    const double want[5][2] = {{0, 0}, {0.5, 0.6875}, {1, 1}, {1.5, 0.6875}, {2, 0}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(out[size_t(k)].x, want[k][0]) << k;
        EXPECT_NEAR(out[size_t(k)].y, want[k][1], 1e-12) << k;
    }
}

TEST(NaturalSpline, TwoPointsAreTheLineAndALineStaysALine)
{
    PlotArray in = make({{0, 10}, {100, 0}});
    PlotArray out{};
    ASSERT_EQ(natural::Spline(in, 2, out, 50), SplineStatus::Ok);
    for (int k = 0; k < 50; ++k)
        EXPECT_NEAR(out[size_t(k)].y, 10.0 - out[size_t(k)].x / 10.0, 1e-9);
    EXPECT_DOUBLE_EQ(out[49].x, 100.0);
    // The slope is 2 in each interval, so the right-hand sides and with them the second
    // derivatives are 0, in spite of the unequal widths.
    PlotArray line = make({{0, 1}, {1, 3}, {3, 7}, {4, 9}});
    ASSERT_EQ(natural::Spline(line, 4, out, 50), SplineStatus::Ok);
    for (int k = 0; k < 50; ++k)
        EXPECT_NEAR(out[size_t(k)].y, 1.0 + 2.0 * out[size_t(k)].x, 1e-9);
}

// Covers equal ends, a single point and, as a contrast, a repeated x inside a wider range, which
// is refused and leaves the marker in place.
TEST(NaturalSpline, EqualEndsCopyAndRepeatTheLastPoint)
{
    PlotArray in = make({{5, 1}, {5, 2}});
    PlotArray out{};
    EXPECT_EQ(natural::Spline(in, 2, out, 50), SplineStatus::Degenerate);
    EXPECT_DOUBLE_EQ(out[0].y, 1.0);
    EXPECT_DOUBLE_EQ(out[1].y, 2.0);
    EXPECT_DOUBLE_EQ(out[49].y, 2.0);
    PlotArray one = make({{7, 3}});
    EXPECT_EQ(natural::Spline(one, 1, out, 50), SplineStatus::Degenerate);
    EXPECT_DOUBLE_EQ(out[49].x, 7.0);
    PlotArray dup = make({{0, 0}, {1, 1}, {1, 2}, {2, 4}});
    out[0] = {-1, -1};
    EXPECT_EQ(natural::Spline(dup, 4, out, 50), SplineStatus::DuplicateX);
    EXPECT_DOUBLE_EQ(out[0].x, -1.0);
}
