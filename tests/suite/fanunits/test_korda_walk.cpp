// KORDA's main road on the assembled run tree, in its application loop and by input events:
// duty -> the unit picture (the one-fan casing) -> an EC fan type on the candidate list (the
// type a new user's access class lists) ->
// detail form -> options -> quotation form -> PDF with the price the form showed.
#include "FanUnitRoad.h"

#include <FanUnitState.h>
#include <KordaPlan.h>
#include <KordaProfile.h>
#include <FanDetailForm.h>
#include <Src_Choix_ECM.h>
#include <Src_Menu.h>

#include <QImage>
#include <QLabel>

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

// The plan window of the first candidate: the article code of its title block stands clear of
// the block's lines. A drawing line that runs through the code's label from its top to its
// bottom is one the code is printed over.
TEST(KordaWalk, ThePlanWindowsArticleCodeStandsClearOfTheTitleBlocksLines) {
    ProgramSession s(QStringLiteral("KORDA"), kordaProfile());
    auto* menu = qobject_cast<kv::TFrm_Menu*>(s.mainForm());
    ASSERT_NE(menu, nullptr);
    QString code;
    QImage shot;
    QRect at;
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        w.step(QStringLiteral("the duty typed on the start form"));
        typeInto(w, fanwalk::named<QLineEdit>(w, menu, QStringLiteral("wwEdit1")), QStringLiteral("3000"));
        typeInto(w, fanwalk::named<QLineEdit>(w, menu, QStringLiteral("wwEdit2")), QStringLiteral("200"));
        whenModal<kv::fanunit::CandidateListForm>(w, QStringLiteral("the candidate list"), [&](kv::fanunit::CandidateListForm* list) {
            whenModal<kv::fanunit::FanDetailForm>(w, QStringLiteral("the first candidate's detail form"), [&](kv::fanunit::FanDetailForm* d) {
                whenModal<kv::TFrm_Plan_Korda>(w, QStringLiteral("the plan window"), [&](kv::TFrm_Plan_Korda* p) {
                    w.step(QStringLiteral("the plan window read"));
                    code = p->Label8->text();
                    at = QRect(p->Label8->mapTo(p, QPoint(0, 0)), p->Label8->size());
                    shot = p->grab().toImage();
                    closeBox(w, p);
                });
                click(w, fanwalk::named<QPushButton>(w, d, QStringLiteral("BitBtn1")));
                fanwalk::backOn(w, d, QStringLiteral("the detail form"), QStringLiteral("BitBtn2"));
            });
            click(w, list->columns[0].but);
            fanwalk::backOn(w, list, QStringLiteral("the list"), QStringLiteral("BitBtn1"));
        });
        click(w, menu->Image1);
        fanwalk::backOn(w, menu, QStringLiteral("the start form"));
    });
    ASSERT_TRUE(r.ok()) << r.report();
    ASSERT_FALSE(code.isEmpty());
    ASSERT_FALSE(shot.isNull());
    const qreal dpr = shot.devicePixelRatio();
    const QRect px(QPoint(int(at.left() * dpr), int(at.top() * dpr)), QPoint(int(at.right() * dpr), int(at.bottom() * dpr)));
    QList<int> crossing;
    for (int x = px.left(); x <= px.right(); ++x) {
        bool dark = true;
        for (int y = px.top(); y <= px.bottom() && dark; ++y) dark = qGray(shot.pixel(x, y)) < 160;
        if (dark) crossing << x;
    }
    EXPECT_TRUE(crossing.isEmpty()) << code.toStdString() << " is crossed by a line at x " << crossing.first() / dpr;
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
