// The four duties end to end through the coil library (when this build binds it).
#include "KoilFixture.h"

#include <KvNumber.h>

#include <gtest/gtest.h>

using namespace koiltest;

TEST(KoilEndToEnd, EveryDutyOfItsCatalogueRowShowsAResult)
{
    if (!kv::RealCoilLibrary().DLLv5)
        GTEST_SKIP() << "this build has no coil library";
    kv::CoilLibraryBinding() = kv::RealCoilLibrary();
    KoilForm k;
    auto& f = k.f();
    struct Case { int duty; const char* coil; double tAirIn; };
    for (const Case& c : {Case{0, "YC 7-2", -10}, Case{1, "YC 7-2", 30}, Case{2, "YC 7-4", -10},
                          Case{3, "YC 7-4DX", 30}}) {
        SCOPED_TRACE(c.coil + std::string(" ") + std::to_string(c.duty));
        k.messages.clear();
        k.duty(c.duty);
        k.coil(c.coil);
        k.fillInputs("3600");
        ASSERT_TRUE(f.BitBtn2->isEnabled());
        f.CalculerBatterie();
        settle();
        EXPECT_TRUE(k.messages.isEmpty()) << k.messages.join("|").toStdString();
        ASSERT_TRUE(f.PanelResultat->isVisibleTo(&f));
        const kv::ParametresDllv5& p = k.dm->state().Coil.params;
        EXPECT_GT(p.r_NOMINALCAPACITY, 1000);
        EXPECT_FALSE(k.dm->state().Coil.code.isEmpty());
        const bool heats = c.duty == 0 || c.duty == 2;
        if (heats) {
            EXPECT_GT(p.r_AIROUTLETTEMPERATURE, c.tAirIn);
        } else {
            EXPECT_LT(p.r_AIROUTLETTEMPERATURE, c.tAirIn);
        }
        // The air side carries the capacity: 1 m³/s of air, about 1,2 kg/m³ × 1,006 kJ/(kg K).
        if (c.duty == 0) {
            const double airW = 1.0 * 1.3 * 1006 * (p.r_AIROUTLETTEMPERATURE - c.tAirIn);
            EXPECT_NEAR(airW, p.r_NOMINALCAPACITY, 0.12 * p.r_NOMINALCAPACITY);
        }
        EXPECT_EQ(f.L["Label72b"]->text(), kv::floatToStrFixed(p.r_NOMINALCAPACITY / 1000, 8, 2));
    }
}
