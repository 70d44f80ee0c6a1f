#include "CurveReadOff.h"

#include <gtest/gtest.h>

using namespace kv;

TEST(ReadOffCurve, TableOfCases)
{
    PlotArray c{};
    c[0] = {100, 500};
    c[1] = {200, 400};
    c[2] = {300, 200};
    c[3] = {400, 0};
    const PlotArray before = c;
    struct Case {
        double x;
        float expected;
    };
    const Case cases[] = {
        {100, 500},  // exactly the first abscissa
        {200, 400},  // an inner abscissa
        {400, 0},    // the last abscissa
        {300, 200},  // inner
        {150, 450},  // inside a segment
        {250, 300},
        {99.999, 0}, // outside
        {400.001, 0},
        {-5, 0},
    };
    for (const Case& k : cases)
        EXPECT_FLOAT_EQ(ReadOffCurve(c, 4, k.x), k.expected) << k.x;
    // Never writes the curve.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c[i].x, before[i].x);
        EXPECT_EQ(c[i].y, before[i].y);
    }
}

TEST(ReadOffCurve, FewerThanTwoPointsReadZero)
{
    PlotArray c{};
    c[0] = {1, 7};
    EXPECT_EQ(ReadOffCurve(c, 1, 1), 0.0f);
    EXPECT_EQ(ReadOffCurve(c, 0, 1), 0.0f);
}

TEST(ReadOffCurve, ZeroWidthSegmentSkipped)
{
    PlotArray c{};
    c[0] = {1, 10};
    c[1] = {2, 20};
    c[2] = {2, 99};
    c[3] = {3, 30};
    EXPECT_FLOAT_EQ(ReadOffCurve(c, 4, 2), 99);   // the later segment starting at 2 counts
    EXPECT_FLOAT_EQ(ReadOffCurve(c, 4, 2.5), 64.5);
}

TEST(ReadOffCurveAt, FallingCurveTableOfCases)
{
    PlotArray c{};
    c[0] = {100, 500};
    c[1] = {200, 400};
    c[2] = {300, 200};
    c[3] = {400, 0};
    const PlotArray before = c;
    struct Case {
        double y;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {500, 100},  // the first point
        {400, 200},  // an inner point, read exactly
        {0, 400},    // the last point
        {450, 150},  // inside a segment
        {100, 350},
        {500.01, std::nullopt}, // above the curve
        {-1, std::nullopt},     // below it
    };
    for (const Case& k : cases) {
        const std::optional<double> v = ReadOffCurveAt(c, 4, k.y);
        ASSERT_EQ(v.has_value(), k.expected.has_value()) << k.y;
        if (v) {
            EXPECT_DOUBLE_EQ(*v, *k.expected) << k.y;
        }
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c[i].x, before[i].x);
        EXPECT_EQ(c[i].y, before[i].y);
    }
    // A flat or rising segment holds no value; one point is no curve.
    PlotArray flat{};
    flat[0] = {100, 300};
    flat[1] = {200, 300};
    flat[2] = {300, 350};
    EXPECT_FALSE(ReadOffCurveAt(flat, 3, 300));
    EXPECT_FALSE(ReadOffCurveAt(flat, 3, 320));
    EXPECT_FALSE(ReadOffCurveAt(c, 1, 500));
}
