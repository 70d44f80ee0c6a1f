// KORDA's main road on the assembled run tree, in its application loop and by input events:
// duty -> the unit picture (the one-fan casing) -> an EC fan type on the candidate list (the
// type a new user's access class lists) ->
// detail form -> options -> quotation form -> PDF with the price the form showed.
#include "FanUnitRoad.h"

#include <FanUnitState.h>
#include <KordaPlan.h>
#include <KordaProfile.h>

using namespace kvsuite;

namespace {
kv::ProgramProfile kordaProfile() {
    kv::ProgramProfile p = kv::kordaProfile();
    kv::installKordaProgram(p);
    return p;
}
} // namespace

TEST(KordaWalk, CasingAndEcFanTypeToThePdfWithTheScreensPrice) {
    ProgramSession s(QStringLiteral("KORDA"), kordaProfile());
    fanwalk::FanUnitRoad road;
    road.airflow = QStringLiteral("2500");
    road.pressure = QStringLiteral("150");
    road.pdfName = QStringLiteral("korda-ec.pdf");
    QString typeShown;
    road.onList = [&](Walk& w, kv::fanunit::CandidateListForm* list) {
        w.step(QStringLiteral("the third EC fan type chosen on the list"));
        auto* type = fanwalk::named<QRadioButton>(w, list, QStringLiteral("RadioButton3"));
        kvsuite::tick(w, type);
        if (type && !type->isChecked()) w.fail(QStringLiteral("the type button is not ticked"));
        typeShown = kv::fanunit::SelectionOf(s.dm()).TypeFan;
    };
    const LoopResult r = fanwalk::walkFanUnitRoad(s, road);
    ASSERT_TRUE(r.ok()) << r.report();
    EXPECT_EQ(typeShown, QStringLiteral("wZEK"));
    EXPECT_EQ(kv::fanunit::SelectionOf(s.dm()).ConfigCaisson, QStringLiteral("MONO"));
    EXPECT_TRUE(road.unit.endsWith(QStringLiteral("wZEK"))) << road.unit.toStdString();
    fanwalk::expectFanUnitDocument(s, road);
}

// The AC road behind the start form's fan-kind switch, hidden as shipped: the walk sets it to
// "A" as the program's own state and walks the rest by input, to the AC sheet's PDF.
TEST(KordaWalk, AcFanKindToThePdfWithTheScreensPrice) {
    ProgramSession s(QStringLiteral("KORDA"), kordaProfile());
    fanwalk::FanUnitRoad road;
    road.ac = true;
    road.airflow = QStringLiteral("2500");
    road.pressure = QStringLiteral("150");
    road.pdfName = QStringLiteral("korda-ac.pdf");
    const LoopResult r = fanwalk::walkFanUnitRoad(s, road);
    ASSERT_TRUE(r.ok()) << r.report();
    EXPECT_EQ(kv::fanunit::SelectionOf(s.dm()).ConfigCaisson, QStringLiteral("MONO"));
    fanwalk::expectFanUnitDocument(s, road);
}

// Every menu form of the start form and of the detail form (KORDA's own plan window), each
// closed as a user would.
TEST(KordaWalk, MenuFormsOfTheStartAndDetailFormsLeaveThemOnTopUnchanged) {
    ProgramSession s(QStringLiteral("KORDA"), kordaProfile());
    fanwalk::FanUnitRoad road;
    road.airflow = QStringLiteral("3000");
    road.pressure = QStringLiteral("200");
    const auto plan = fanwalk::menuForm<kv::TFrm_Plan_Korda>(QStringLiteral("the KORDA plan window"), QStringLiteral("BitBtn1"),
                                                             fanwalk::Close::CloseBox);
    const LoopResult r = fanwalk::walkFanUnitMenus(s, road, plan);
    EXPECT_TRUE(r.ok()) << r.report();
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
