#include <KvTestTree.h>

#include <KvControls.h>
#include <KvUi.h>
#include <ProgramForm.h>
#include <Src_DM1.h>

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kv;
using kvtest::RunTree;

namespace {

struct Started {
    RunTree tree;
    std::unique_ptr<TDM1> dm;
    Started() {
        tree.buildSampleDatabases();
        dm = std::make_unique<TDM1>(kvtest::testProfile(), StartEnvironment{tree.programDir, tree.appData});
        dm->onMessage = [](const QString&) {};
        dm->DataModuleCreate();
    }
};

struct CountingForm : ProgramForm {
    using ProgramForm::ProgramForm;
    int activations = 0;
    void FormActivate() override { ++activations; }
};

} // namespace

TEST(ProgramForm, FixedSizeAndActivatedOnceOverShowsAndHides) {
    Started s;
    CountingForm f(*s.dm, "Frm_Count", 320, 200);
    EXPECT_EQ(f.objectName(), "Frm_Count");
    EXPECT_EQ(f.size(), QSize(320, 200));
    EXPECT_FALSE(f.activated());
    f.show();
    f.hide();
    f.show();
    EXPECT_TRUE(f.activated());
    EXPECT_EQ(f.activations, 1);
}

TEST(ProgramForm, CaptionsFromKeysKeepTheTextWhenTheKeyIsMissing) {
    Started s;
    ProgramForm f(*s.dm, "Frm_Captions", 200, 100);
    QLabel* known = f.label("Label1", "x", 0, 0);
    QLabel* unknown = f.label("Label2", "keep", 0, 20);
    const auto text = s.dm->findText("txt0855");
    ASSERT_TRUE(text.has_value());
    f.caption(known, "txt0855", " :");
    f.caption(unknown, "txt_no_such_key");
    EXPECT_EQ(known->text(), *text + " :");
    EXPECT_EQ(unknown->text(), "keep");
    EXPECT_EQ(f.tr_("txt_no_such_key", "fallback"), "fallback");
    QPushButton* b = f.button("Button1", "&Old", 0, 40, 60, 20);
    EXPECT_FALSE(b->autoDefault());
}

TEST(Controls, HotkeyMarkersAreDropped) {
    EXPECT_EQ(ui::NoHotkey("&Calculer"), "Calculer");
    EXPECT_EQ(ui::NoHotkey("A && B"), "A & B");
    EXPECT_EQ(ui::NoHotkey("plain"), "plain");
}

TEST(Controls, StringGridKeepsCellsInsideItsSize) {
    ui::StringGrid g("StringGrid1", 3, 2, nullptr);
    g.setCell(2, 1, "x");
    g.setCell(3, 0, "outside");
    g.setCell(-1, 0, "outside");
    EXPECT_EQ(g.cell(2, 1), "x");
    EXPECT_EQ(g.cell(0, 0), "");
    g.clearCells();
    EXPECT_EQ(g.cell(2, 1), "");
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::registerFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
