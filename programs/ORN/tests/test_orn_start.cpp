// ORN's start form: the airflow, the coil-face velocities, the size checks and the row
// carried over to another size.
#include "OrnTestProgram.h"

#include <ComposerRules.h>
#include <KvTestHelpers.h>

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace orntest;

namespace {
struct Opened {
    int count = 0;
    Opened() {
        kv::ComposerStartPart::openComposer() = [this](kv::TDM1&, QWidget*) { ++count; };
    }
    ~Opened() { kv::ComposerStartPart::openComposer() = {}; }
};
} // namespace

TEST(OrnStart, ProgramTitleButtonsAndHints) {
    Program pr;
    EXPECT_TRUE(pr.start().windowTitle().endsWith(" Serie (PROGRAMMATION)")) << pr.start().windowTitle().toStdString();
    auto& part = pr.part();
    ASSERT_EQ(part.SizeButtons.size(), 11u);
    int shown = 0;
    for (auto* b : part.SizeButtons) shown += b->isVisibleTo(&pr.start()) ? 1 : 0;
    EXPECT_EQ(shown, 6);
    auto* u3 = part.button("SpeedButtonU3");
    ASSERT_NE(u3, nullptr);
    EXPECT_EQ(u3->geometry(), QRect(278, 660, 120, 60));
    EXPECT_TRUE(u3->toolTip().contains("630 x 630 mm"));
    EXPECT_TRUE(u3->toolTip().endsWith("ZEK U3 EC")) << u3->toolTip().toStdString();
    EXPECT_TRUE(pr.part().button("SpeedButtonM8")->toolTip().endsWith("DP ZEK M8 EC"));
    // The three program sections are written at start, no InitialValues.
    const QByteArray ini = pr.tree.userSettings();
    EXPECT_TRUE(ini.contains("SoundTestRoom"));
    EXPECT_TRUE(ini.contains("TFluidInEvaporating"));
    EXPECT_FALSE(ini.contains("InitialValues"));
}

TEST(OrnStart, HoverColoursTheSizeAndMovesTheFocus) {
    Program pr;
    auto& part = pr.part();
    auto colour = [](QWidget* b) { return b->palette().color(QPalette::ButtonText); };
    part.Edit1MouseMove();
    EXPECT_EQ(pr.start().focusWidget(), part.Edit1);
    part.sizeMouseMove(3); // U3
    EXPECT_EQ(colour(part.SizeButtons[3]), QColor(0, 0, 128));
    EXPECT_EQ(colour(part.SizeButtons[2]), QColor(0x66, 0x66, 0x66));
    EXPECT_EQ(pr.start().focusWidget(), part.Button2); // the airflow edit loses the caret
    part.sizeMouseMove(0); // a hidden size is handled the same
    EXPECT_EQ(colour(part.SizeButtons[0]), QColor(0, 0, 128));
    part.Panel1MouseMove();
    for (auto* b : part.SizeButtons) EXPECT_EQ(colour(b), QColor(0x66, 0x66, 0x66)) << b->objectName().toStdString();
    // A real mouse move over a button goes through the same handler.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(part.SizeButtons[4], &move);
    EXPECT_EQ(colour(part.SizeButtons[4]), QColor(0, 0, 128));
}

TEST(OrnStart, VelocitiesPerSizeWithTwoDecimals) {
    Program pr;
    pr.part().Edit1->setText("3000");
    // U3 face 580 x 580 mm: 3000 / (0,3364 × 3600) = 2,477 m/s.
    EXPECT_TRUE(pr.part().button("SpeedButtonU3")->text().endsWith("\n2,48 m/s")) << pr.part().button("SpeedButtonU3")->text().toStdString();
    // U1 and U2 share a coil type and show the same velocity.
    EXPECT_EQ(pr.part().button("SpeedButtonU1")->text().section('\n', 1), pr.part().button("SpeedButtonU2")->text().section('\n', 1));
    EXPECT_EQ(pr.S().DebitExtraction, 3000);
    EXPECT_EQ(pr.S().DebitPulsion, "3000");
    EXPECT_EQ(pr.part().Edit1LS->text(), "833");
    pr.part().Edit1->clear();
    EXPECT_TRUE(pr.part().button("SpeedButtonU3")->text().endsWith("\n0,00 m/s"));
    EXPECT_EQ(pr.part().Edit1LS->text(), "");
}

TEST(OrnStart, AirflowCapInBothUnits) {
    {
        // A number above the cap is answered and not taken: the airflow before stays.
        Program pr;
        kvtest::typeAndLeave(pr.part().Edit1, "8800");
        EXPECT_EQ(pr.part().Edit1LS->text(), "2444");
        kvtest::typeAndLeave(pr.part().Edit1, "9000");
        ASSERT_EQ(pr.dialogs.seen.size(), 1);
        EXPECT_TRUE(pr.dialogs.seen[0].endsWith(" 8800 m³/h"));
        EXPECT_EQ(pr.part().Edit1->text(), "8800");
        EXPECT_EQ(pr.part().Edit1LS->text(), "2444");
        // A digit string too long for a whole number is above the cap as well.
        kvtest::typeAndLeave(pr.part().Edit1, "99999999999");
        EXPECT_EQ(pr.dialogs.seen.size(), 2);
        EXPECT_EQ(pr.part().Edit1->text(), "8800");
    }
    {
        Program pr(true);
        EXPECT_TRUE(pr.part().Edit1LS->isVisibleTo(&pr.start()));
        EXPECT_FALSE(pr.part().Edit1->isVisibleTo(&pr.start()));
        kvtest::typeAndLeave(pr.part().Edit1LS, "2444");
        kvtest::typeAndLeave(pr.part().Edit1LS, "2500");
        ASSERT_EQ(pr.dialogs.seen.size(), 1);
        EXPECT_TRUE(pr.dialogs.seen[0].endsWith(" 2444 l/s"));
        EXPECT_EQ(pr.part().Edit1LS->text(), "2444");
        EXPECT_EQ(pr.part().Edit1->text(), "8798");
    }
}

TEST(OrnStart, HalvesGoToEven) {
    EXPECT_EQ(kv::ComposerLsFromM3h(9), 2);   // 2,5
    EXPECT_EQ(kv::ComposerLsFromM3h(27), 8);  // 7,5
    EXPECT_EQ(kv::ComposerLsFromM3h(1000), 278);
    EXPECT_EQ(kv::ComposerM3hFromLs(2444), 8798);
    EXPECT_EQ(kv::ComposerM3hFromLs(5), 18);
}

TEST(OrnStart, SizeChecks) {
    Program pr;
    Opened opened;
    pr.part().sizeClick(3); // U3 with an empty airflow
    ASSERT_EQ(pr.dialogs.seen.size(), 1);
    EXPECT_EQ(opened.count, 0);
    EXPECT_EQ(pr.dm().S.ModeleHR, "ORN U3");
    pr.part().Edit1->setText("1000");
    pr.part().sizeClick(0); // U0: 800 m³/h
    ASSERT_EQ(pr.dialogs.seen.size(), 2);
    EXPECT_TRUE(pr.dialogs.seen[1].endsWith(" 800 m³/h")) << pr.dialogs.seen[1].toStdString();
    EXPECT_EQ(opened.count, 0);
    pr.part().sizeClick(1); // U1: 1000 passes
    EXPECT_EQ(opened.count, 1);
    EXPECT_EQ(pr.dm().S.ModeleHR, "ORN U1");
}

TEST(OrnStart, RowCarriedToAnotherSize) {
    Program pr;
    Opened opened;
    auto& c = kv::ComposerOf(pr.dm());
    const auto& cat = c.catalogue(pr.dm());
    auto& S = c.S;
    for (const char* d : {"450001", "450032"}) kv::composer::AppendModule(S, *cat.find("ORN U3", d), "x");
    const int w3 = S.Modules[1].imagewidth;
    pr.part().Edit1->setText("2000");
    pr.part().sizeClick(8); // M8: resized from its own rows
    EXPECT_EQ(opened.count, 1);
    EXPECT_EQ(S.Modules[1].cid1, cat.find("ORN M8", "450001")->cid1);
    EXPECT_EQ(S.Modules[1].Dim_Larg, "1430");
    EXPECT_EQ(S.Modules[1].imagewidth, w3);
    EXPECT_EQ(pr.dm().S.ModeleHR, "ORN M8");
    // P1 offers no carbon filter: nothing opens, nothing is said, the model is P1.
    const QString p1 = pr.dm().S.ModeleHR = "";
    pr.part().Edit1->setText("1000");
    pr.part().sizeClick(9);
    EXPECT_EQ(opened.count, 1);
    EXPECT_TRUE(pr.dialogs.seen.isEmpty());
    EXPECT_EQ(pr.dm().S.ModeleHR, "ORN P1");
    EXPECT_EQ(S.Modules[1].cid1, cat.find("ORN P1", "450001")->cid1); // the modules it offers are refreshed
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
