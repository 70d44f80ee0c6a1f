#include "TestPrint.h"

#include "FakeExchanger.h"
#include "Hsgt.h"

#include <gtest/gtest.h>

using namespace hsgt;

namespace {

TEST(FormRules, MemoChoixDefaultsAndRestore)
{
    const MemoChoix m = MemoChoix::Defaults();
    for (int i = 0; i < 23; ++i)
        EXPECT_EQ(m.b[i], (i == 17 || i == 22) ? 1 : 0) << i;
    auto all = [](int) { return true; };
    auto no1 = [](int i) { return i != 1; };
    EXPECT_EQ(RestoredItem(1, 3, all, 0), 1);
    EXPECT_EQ(RestoredItem(1, 3, no1, 0), 0);  // a disabled valve-kit item falls back to 0
    EXPECT_EQ(RestoredItem(0, 2, [](int i) { return i != 0; }, 1), 1); // orientation falls back to Left
    EXPECT_EQ(RestoredItem(7, 3, all, 0), 0);
    EXPECT_TRUE(RestoredCheck(1, true));
    EXPECT_FALSE(RestoredCheck(1, false));
    EXPECT_FALSE(RestoredCheck(0, true));
}

TEST(FormRules, ValveKitFollowsTheApplication)
{
    for (int app : {0, 1, 2}) {
        const ValveKitState v = ValveKitForApplication(app);
        EXPECT_EQ(v.selected, 1);
        EXPECT_TRUE(v.item1Enabled);
    }
    for (int app : {3, 4}) {
        const ValveKitState v = ValveKitForApplication(app);
        EXPECT_EQ(v.selected, 2);
        EXPECT_FALSE(v.item1Enabled);
    }
}

TEST(FormRules, PanelOutlineAndZoneActions)
{
    EXPECT_EQ(DrawingPanelGeometry(1018, 1.0f), QRect(149, 90, 720, 465));
    const QVector<QPoint> p = MountingOutline(50, 50, 50, 315, 50, 12);
    ASSERT_EQ(p.size(), 5);
    EXPECT_EQ(p[0], QPoint(40, 1));
    EXPECT_EQ(p[1], QPoint(475, 1));
    EXPECT_EQ(p[2], QPoint(475, 11));
    EXPECT_EQ(p[4], p[0]);
    EXPECT_EQ(ZoneClickAction(6), ZoneAction::SupplyFanForm);
    EXPECT_EQ(ZoneClickAction(3), ZoneAction::ExtractFanForm);
    EXPECT_EQ(ZoneFormTag(7), 7);
    EXPECT_EQ(ZoneFormTag(8), 0);
    EXPECT_EQ(ZoneClickAction(0), ZoneAction::None);
}

TEST(Exchanger, DutyAndHrTexts)
{
    DutyValues d;
    QString err;
    ASSERT_TRUE(DutyFromTexts("1000", "-12,5", "85", "950", "22", "40", d, &err));
    EXPECT_EQ(d.tExt, -12.5);
    EXPECT_EQ(d.debitInt, 950.0);
    EXPECT_FALSE(DutyFromTexts("1000", "-12.5", "85", "950", "22", "40", d, &err));
    EXPECT_TRUE(err.contains("-12.5"));
    HrRow hr;
    ASSERT_TRUE(HrRowFromTexts("150", "1100", "62", "500", hr));
    EXPECT_EQ(hr.debitMax, 1100.0);
    EXPECT_FALSE(HrRowFromTexts("", "1100", "62", "500", hr));
}

TEST(Exchanger, PortFromTheLibraryExports)
{
    int gsCalls = 0;
    auto gs = [&](const TGS_INPUT&, TGS_OUTPUT& out) { ++gsCalls; out.fill(0); };
    // Moist-air export: mode 1 gives the humidity ratio, mode 2 the relative humidity.
    auto therm = [](const TTHERM_INPUT& in, TTHERM_OUTPUT& out) {
        out.fill(0);
        if (in[0] == 1) {
            out[7] = test::humidityRatio(in[2], in[3], in[1]);
        } else if (in[0] == 2) {
            out[6] = test::relativeHumidity(in[2], in[3], in[1]);
            if (out[6] > 105) out[0] = 4;
        } else {
            out[0] = 100;
        }
    };
    const ExchangerPort p = MakeExchangerPort(gs, therm);
    TGS_INPUT in{};
    TGS_OUTPUT out{};
    p.calculate(in, out);
    EXPECT_EQ(gsCalls, 1);
    const double x = p.humidityRatio(-10, 80, 1013);
    EXPECT_NEAR(x, test::humidityRatio(-10, 80, 1013), 1e-12);
    EXPECT_NEAR(p.relativeHumidity(-10, x, 1013), 80.0, 1e-9);
    // Heating keeps the moisture and lowers the relative humidity.
    const DutyValues d = PreheatedDuty(p, DutyValues{1000, -10, 80, 900, 22, 40}, 5.0, 1013);
    EXPECT_EQ(d.tExt, 5.0);
    EXPECT_LT(d.hrExt, 80.0 / 2);
    EXPECT_NEAR(p.humidityRatio(5.0, d.hrExt, 1013), x, 1e-9);
    // A refused moist-air state keeps the outdoor humidity.
    const DutyValues cooled = PreheatedDuty(p, DutyValues{1000, 20, 95, 900, 22, 40}, -20.0, 1013);
    EXPECT_EQ(cooled.hrExt, 95.0);
    // Without the moist-air export nothing is recomputed.
    const ExchangerPort bare = MakeExchangerPort(gs, nullptr);
    EXPECT_EQ(PreheatedDuty(bare, DutyValues{1000, -10, 80, 900, 22, 40}, 5.0, 1013).hrExt, 80.0);
}

TEST(AirPathText, TotalForTheFanForm)
{
    PathTotal t;
    t.pdc = 123.6;
    EXPECT_EQ(PathTotalText(t), "124");
    t.result.status = CalcStatus::ExchangerRefused;
    EXPECT_TRUE(PathTotalText(t).isEmpty());
}

} // namespace
