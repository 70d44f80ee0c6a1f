// KEV's main road on the assembled run tree, in its application loop and by input events:
// duty -> EC (and AC) candidate list -> detail form -> options -> quotation form -> PDF with
// the price the form showed.
#include "FanUnitRoad.h"

#include <KevProfile.h>
#include <Src_Plan.h>

using namespace kvsuite;

namespace {
kv::ProgramProfile kevProfile() {
    kv::ProgramProfile p = kv::kevProfile();
    kv::installKevProgram(p);
    return p;
}
} // namespace

TEST(KevWalk, EcRoadFromTheDutyToThePdfWithTheScreensPrice) {
    ProgramSession s(QStringLiteral("KEV"), kevProfile());
    fanwalk::FanUnitRoad road;
    road.pdfName = QStringLiteral("kev-ec.pdf");
    const LoopResult r = fanwalk::walkFanUnitRoad(s, road);
    ASSERT_TRUE(r.ok()) << r.report();
    fanwalk::expectFanUnitDocument(s, road);
}

// The AC road lies behind the start form's fan-type switch, hidden as shipped: the walk sets
// it to "A" as the program's own state, and walks the rest by input.
TEST(KevWalk, AcRoadFromTheDutyToThePdfWithTheScreensPrice) {
    ProgramSession s(QStringLiteral("KEV"), kevProfile());
    fanwalk::FanUnitRoad road;
    road.ac = true;
    road.pdfName = QStringLiteral("kev-ac.pdf");
    const LoopResult r = fanwalk::walkFanUnitRoad(s, road);
    ASSERT_TRUE(r.ok()) << r.report();
    fanwalk::expectFanUnitDocument(s, road);
}

// Every menu form of the start form and of the EC and the AC detail form, each closed as a user
// would.
TEST(KevWalk, MenuFormsOfTheStartAndDetailFormsLeaveThemOnTopUnchanged) {
    const auto plan = fanwalk::menuForm<kv::TFrm_Plan>(QStringLiteral("the plan viewer"), QStringLiteral("BitBtn1"),
                                                       fanwalk::Close::Button, QStringLiteral("BitBtnWithColor2"));
    for (const bool ac : {false, true}) {
        ProgramSession s(QStringLiteral("KEV"), kevProfile());
        fanwalk::FanUnitRoad road;
        road.ac = ac;
        const LoopResult r = fanwalk::walkFanUnitMenus(s, road, plan);
        EXPECT_TRUE(r.ok()) << (ac ? "AC: " : "EC: ") << r.report();
    }
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
