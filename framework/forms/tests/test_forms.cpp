#include <KvTestTree.h>

#include <KvControls.h>
#include <KvHideWhile.h>
#include <KvUi.h>
#include <ProgramForm.h>
#include <Src_Verif.h>
#include <Src_DM1.h>

#include <QApplication>
#include <QCloseEvent>
#include <QtTest/QTest>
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

// Each showing activates the form: a form made once and opened again (shown after a hide, a
// close or the end of its modal loop) is activated again; its return after hideWhile() kept
// it off screen for a child is the same showing.
TEST(ProgramForm, FixedSizeAndActivatedAtEachShowing) {
    Started s;
    CountingForm f(*s.dm, "Frm_Count", 320, 200);
    EXPECT_EQ(f.objectName(), "Frm_Count");
    EXPECT_EQ(f.size(), QSize(320, 200));
    EXPECT_FALSE(f.activated());
    f.show();
    EXPECT_TRUE(f.activated());
    EXPECT_EQ(f.activations, 1);
    f.hide();
    EXPECT_FALSE(f.activated());
    f.show();
    EXPECT_EQ(f.activations, 2);
    f.close();
    QTimer::singleShot(0, &f, [&f] { f.reject(); });
    f.exec();
    EXPECT_EQ(f.activations, 3);
    QTimer::singleShot(0, &f, [&f] {
        ui::hideWhile(&f, [] {});
        f.reject();
    });
    f.exec();
    EXPECT_EQ(f.activations, 4) << "the return after hideWhile is no new showing";
}

// The form runs modally; while it runs it opens a child, the child opens a grandchild, and
// every window closes through the application's active modal widget, as a user would.
int activationsAfterChildAndGrandchild(TDM1& dm, ProgramForm::Activation mode) {
    CountingForm form(dm, "Frm_Parent", 300, 200);
    form.setActivation(mode);
    int seenWhileGrandchild = -1;
    auto closeTop = [] {
        if (QWidget* w = QApplication::activeModalWidget()) static_cast<QDialog*>(w)->reject();
    };
    QTimer::singleShot(0, &form, [&] {
        QDialog child(nullptr);
        QTimer::singleShot(0, &child, [&] {
            QDialog grandchild(nullptr);
            QTimer::singleShot(0, &grandchild, closeTop);
            grandchild.exec();
            QApplication::processEvents();
            seenWhileGrandchild = form.activations;
            QTimer::singleShot(0, &child, closeTop);
        });
        child.exec();
        // After the child's loop ended, the form's loop runs the activation; then the form closes.
        QTimer::singleShot(0, &form, closeTop);
    });
    form.exec();
    EXPECT_EQ(seenWhileGrandchild, 1) << "a grandchild closing leaves the child on top";
    return form.activations;
}

TEST(ProgramForm, ActivatedAgainWhenAModalChildReturnsWhenChosen) {
    Started s;
    EXPECT_EQ(activationsAfterChildAndGrandchild(*s.dm, ProgramForm::Activation::Once), 1);
    EXPECT_EQ(activationsAfterChildAndGrandchild(*s.dm, ProgramForm::Activation::OnModalReturn), 2);
}

// Escape is the close box: the form's close handler runs and its refusal holds.
TEST(ProgramForm, EscapeClosesThroughTheCloseHandler) {
    struct Guarded : ProgramForm {
        using ProgramForm::ProgramForm;
        bool refuse = true;
        int closings = 0;
        void closeEvent(QCloseEvent* e) override {
            if (refuse) {
                e->ignore();
                return;
            }
            ++closings;
            ProgramForm::closeEvent(e);
        }
    };
    Started s;
    Guarded f(*s.dm, "Frm_Guarded", 200, 100);
    bool openAfterRefusal = false;
    QTimer::singleShot(0, &f, [&] {
        QTest::keyClick(&f, Qt::Key_Escape);
        openAfterRefusal = f.isVisible();
        f.refuse = false;
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    QTimer::singleShot(5000, &f, [&f] { f.done(42); }); // a last way out should Escape be ignored
    EXPECT_EQ(f.exec(), QDialog::Rejected);
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(f.closings, 1);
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

TEST(Verif, OneCheckFormPerDataModuleWithANineByNineGrid) {
    Started s;
    TFrm_Verif& v = Frm_Verif(*s.dm);
    EXPECT_EQ(&v, &Frm_Verif(*s.dm));
    EXPECT_EQ(v.windowTitle(), QString::fromUtf8("Vérification"));
    EXPECT_EQ(v.StringGrid1->objectName(), "StringGrid1");
    EXPECT_EQ(v.StringGrid1->rowCount(), 9);
    EXPECT_EQ(v.StringGrid1->columnCount(), 9);
    v.StringGrid1->setCell(8, 8, "x");
    EXPECT_EQ(Frm_Verif(*s.dm).StringGrid1->cell(8, 8), "x");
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
