// The fan selection library through the fan forms' interface, on the sample fan data.
#include "FanLibrary.h"
#include "FanSelectionBinding.h"
#include "KvNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace kv;

namespace {

QString folder() { return QString::fromLocal8Bit(std::getenv("KV_FAN_SELECTION_DATA")); }

FanLibraryStep run(FanSelectionBinding& lib, double patm, double t, double pa, double m3h)
{
    return RunFanLibrary(lib, folder(),
                         FanLibraryInput(QStringLiteral("FSM-190-K1"), patm, t, floatToStrFixed(pa, 15, 0), 0,
                                         floatToStrFixed(m3h, 15, 3)));
}

double field(const FanLibraryStep& s, int n) { return strToFloat(s.answer.fields[n - 1]); }

} // namespace

TEST(FanSelectionBinding, AnswersOnTheSampleData)
{
    FanSelectionBinding lib;
    const FanLibraryStep s = run(lib, 1013, 20, 300, 1000);
    ASSERT_TRUE(s.ok) << s.folderResult << " " << s.calculationResult;
    EXPECT_EQ(s.answer.fields.size(), 26);
    EXPECT_EQ(s.answer.fields[0], QStringLiteral("FSM-190-K1"));
    EXPECT_GT(field(s, 2), 1000);
    EXPECT_LT(field(s, 2), 3300);
}

// Along a system parabola the speed grows with the airflow and the sound with 50 log10 of the
// speed; at another density the same speed gives the pressure times the density ratio and the
// sound plus 20 log10 of it.
TEST(FanSelectionBinding, FollowsTheFanLaws)
{
    FanSelectionBinding lib;
    const FanLibraryStep base = run(lib, 1013, 20, 300, 800);
    ASSERT_TRUE(base.ok);
    const double r = 1.25;
    const FanLibraryStep faster = run(lib, 1013, 20, 300 * r * r, 800 * r);
    ASSERT_TRUE(faster.ok);
    EXPECT_NEAR(field(faster, 2) / field(base, 2), r, 0.005 * r); // within 0.5 %
    for (int j = 0; j < 8; ++j)
        EXPECT_NEAR(faster.answer.spectrum1[size_t(j)] - base.answer.spectrum1[size_t(j)], 50 * std::log10(r), 0.05);
    // a colder, denser air at the same speed
    const double k = FanLibraryDensity(1013, -10) / FanLibraryDensity(1013, 20);
    const FanLibraryStep dense = run(lib, 1013, -10, 300 * k, 800);
    ASSERT_TRUE(dense.ok);
    EXPECT_NEAR(field(dense, 2) / field(base, 2), 1.0, 0.005);
    for (int j = 0; j < 8; ++j)
        EXPECT_NEAR(dense.answer.spectrum2[size_t(j)] - base.answer.spectrum2[size_t(j)], 20 * std::log10(k), 0.05);
}

TEST(FanSelectionBinding, FailuresAreNonZero)
{
    FanSelectionBinding lib;
    EXPECT_NE(lib.SetXmlPath("/nonexistent/folder/"), 0);
    EXPECT_TRUE(run(lib, 1013, 20, 300, 1000).ok); // the step sets the folder again
    FanLibraryStep s = RunFanLibrary(lib, folder(), QStringLiteral("NOPE;0;0;1,2;0;20;100;0,2;0;0;0"));
    EXPECT_FALSE(s.ok);
    EXPECT_TRUE(s.calculated);
    EXPECT_NE(s.calculationResult, 0);
    s = run(lib, 1013, 20, 5000, 1000); // above the full-speed curve
    EXPECT_FALSE(s.ok);
    EXPECT_NE(s.calculationResult, 0);
}
