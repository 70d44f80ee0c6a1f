// LUMERA DV MODA's start form and configuration form on the sample catalogue (offscreen).
#include "KvTestTree.h"

#include <CatalogueData.h>
#include <CatalogueStartForm.h>
#include <KvUi.h>
#include <LumeraDvModaProfile.h>
#include <ModelChart.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <Src_Main.h>
#include <Src_Menu.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace lumeradvmoda;

namespace {

void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDir d(from);
    for (const QString& f : d.entryList(QDir::Files)) QFile::copy(d.filePath(f), to + "/" + f);
}

struct Dialogs {
    QStringList seen;
    Dialogs() { kv::ui::setDialogRunner([this](QMessageBox& d) { seen << d.text(); return int(QMessageBox::Ok); }); }
    ~Dialogs() { kv::ui::setDialogRunner({}); }
};

// The program on a fresh run tree with the sample catalogue and its drawings.
struct Program {
    Dialogs dialogs;
    kvtest::RunTree tree{true, "LUMERA DV MODA Catalog", "DatasLUMERADVMODAcata"};
    kv::ProgramProfile p;
    kv::ProgramRun run;
    explicit Program(const QByteArray& machine = {}) {
        tree.buildSampleDatabases();
        copyFolder(QStringLiteral(KV_DATA_DIR) + "/Drawings/LUMERADVMODAcata", tree.programDir + "Drawings");
        if (!machine.isEmpty()) tree.writeMachineSettings("[Kalvor Group\\LUMERA DV MODA Serie\\Customize]\n" + machine);
        p = lumeraDvModaProfile();
        run = kv::startProgram(p, kv::StartEnvironment{tree.programDir, tree.appData});
        start().show(); // loads the duty inputs
    }
    kv::TDM1& dm() { return *run.DM1; }
    kv::CatalogueData& cat() { return *dm().Catalogue; }
    kv::TFrm_Menu& start() { return *static_cast<kv::TFrm_Menu*>(run.mainForm.get()); }
    QString text(const char* key) { return dm().findText(QString::fromLatin1(key)).value_or(QString()); }
    std::unique_ptr<TFrm_Main> open(const QString& model) {
        dm().S.ModeleHR = model;
        auto f = std::make_unique<TFrm_Main>(dm(), &start());
        f->show();
        return f;
    }
};

QString cell(TFrm_Main& f, int col, int row) { return f.StringGridDetail->cell(col, row); }
QStringList codes(TFrm_Main& f) {
    QStringList out;
    for (int r = 0; r < f.StringGridDetail->rowCount() - 1; ++r)
        if (!cell(f, 0, r).isEmpty()) out << cell(f, 0, r);
    return out;
}

} // namespace

TEST(LumeraDvModaStart, ChartRowsButtonsAndModelInForce) {
    Program pr;
    EXPECT_EQ(pr.dm().S.ModeleHR, "LMDVf20"); // the last size the chart walks
    auto* part = dynamic_cast<kv::CatalogueStartForm*>(pr.start().part());
    ASSERT_NE(part, nullptr);
    const auto& rows = part->PanelModel->rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].caption, "05");
    EXPECT_EQ(rows[3].caption, "20");
    // LMDVf20's supply fans: 900 … 3720 m³/h, the largest of the range; the scale ends 5 % above.
    EXPECT_FLOAT_EQ(rows[3].minimum, 900);
    EXPECT_FLOAT_EQ(rows[3].maximum, 3720);
    EXPECT_FLOAT_EQ(part->PanelModel->scaleEnd(), 1.05f * 3720);
    EXPECT_EQ(part->PanelModel->pos(), QPoint(574, 265));
    ASSERT_EQ(part->SizeButtons.size(), 4u);
    EXPECT_EQ(part->SizeButtons[0]->objectName(), "SpeedButtonDVf05");
    EXPECT_FALSE(part->SizeButtons[0]->isVisible());
    EXPECT_FALSE(pr.start().Edit1->isVisibleTo(&pr.start())); // the duty inputs stay hidden
}

TEST(LumeraDvModaMain, FirstOpeningLeftHandPumpDrawingPricesAndCode) {
    Program pr;
    auto f = pr.open("LMDVf13");
    EXPECT_EQ(f->wwRadioGroupRL->itemIndex(), 1);
    EXPECT_EQ(f->wwRadioGroup1->itemIndex(), 2); // no preset: the design state
    EXPECT_TRUE(f->wwCheckBoxPompe->isChecked());
    EXPECT_FALSE(f->wwRadioGroupClimate->isVisibleTo(f.get())); // no preset: hidden
    EXPECT_EQ(f->drawingNumber(), 6051);
    EXPECT_EQ(f->pictureShown, "LMDVf13_HL1");
    EXPECT_EQ(codes(*f), QStringList({"030010", "310311"})); // the unit and the pump rows
    EXPECT_EQ(cell(*f, 1, 1), "Condensate pump " + pr.text("txt0878"));
    EXPECT_EQ(cell(*f, 1, f->StringGridDetail->rowCount() - 1), "Total");
    EXPECT_EQ(pr.cat().S.PoidsUnite, "331,6");
    EXPECT_EQ(pr.dm().S.CodeBarreQC, "030010" "4" "0" "00000000" "3" "1" "1" "0000");
    // The chart's largest model: the weight rounds to four significant digits.
    f.reset();
    auto g = pr.open("LMDVf20");
    EXPECT_EQ(pr.cat().S.PoidsUnite, "456,8");
}

TEST(LumeraDvModaMain, HeaterLabelsAndDrawingNumbers) {
    Program pr;
    auto f = pr.open("LMDVf05");
    f->wwRadioGroupRL->clickItem(0);
    f->wwRadioGroupHV->clickItem(1);
    f->wwRadioGroup1->clickItem(1);
    f->wwRadioGroup8->clickItem(1);
    EXPECT_EQ(f->drawingNumber(), 2103);
    EXPECT_EQ(f->pictureShown, "LMDVf05_VR3");
    ASSERT_GE(codes(*f).size(), 3);
    EXPECT_EQ(cell(*f, 1, 1), "KW_IN " + f->wwRadioGroup1->itemText(1));
    EXPECT_EQ(cell(*f, 1, 2), "KW_OUT " + f->wwRadioGroup8->title() + "(" + f->wwRadioGroup8->itemText(1) + ")");
    EXPECT_TRUE(f->wwRadioGroup8->title().startsWith(' '));
    f->wwRadioGroupRL->clickItem(1);
    f->wwRadioGroupFAN->clickItem(1);
    EXPECT_EQ(f->drawingNumber(), 2553);
    EXPECT_EQ(pr.cat().S.FANtypeHR, "B");
}

TEST(LumeraDvModaMain, RightHandResetsTheSecondFanMaker) {
    Program pr;
    auto f = pr.open("LMDVf10");
    ASSERT_TRUE(f->wwRadioGroupFAN->isItemEnabled(1)); // the left hand offers "KVG"
    f->wwRadioGroupFAN->clickItem(1);
    EXPECT_EQ(f->wwRadioGroupFAN->itemIndex(), 1);
    f->wwRadioGroupRL->clickItem(0);
    EXPECT_EQ(f->wwRadioGroupFAN->itemIndex(), 0);
    EXPECT_FALSE(f->wwRadioGroupFAN->isItemEnabled(1));
    EXPECT_EQ(f->drawingNumber(), 4001);
    f->wwRadioGroupRL->clickItem(1);
    EXPECT_TRUE(f->wwRadioGroupFAN->isItemEnabled(1));
}

TEST(LumeraDvModaMain, PostHeatingAndExternalCoilInterlocks) {
    Program pr;
    auto f = pr.open("LMDVf13");
    f->wwRadioGroup8->clickItem(1); // electric post-heating: no external post-heating or reversible coil
    EXPECT_FALSE(f->wwRadioGroup9->isItemEnabled(1));
    EXPECT_FALSE(f->wwRadioGroup9->isItemEnabled(3));
    EXPECT_TRUE(f->wwRadioGroup9->isItemEnabled(2));
    f->wwRadioGroup8->clickItem(0);
    EXPECT_TRUE(f->wwRadioGroup9->isItemEnabled(3));
    // A reversible external coil opens the coil page and leaves no electric post-heating.
    f->wwRadioGroup9->clickItem(3);
    EXPECT_TRUE(f->PanelLPBA->inFront());
    EXPECT_FALSE(f->wwRadioGroup8->isItemEnabled(1));
    EXPECT_EQ(f->PanelLPBA->wwRadioGroupBAC->itemIndex(), 5);
    // No coil-section base in this range: the coil grid holds its total row only.
    EXPECT_EQ(f->PanelLPBA->StringGridBA->cell(0, 0), "");
    f->close(); // refused while the coil page is in front
    EXPECT_TRUE(f->isVisible());
    f->PanelLPBA->BitBtnWithColor4->click();
    EXPECT_FALSE(f->PanelLPBA->inFront());
    // An external post-heating coil chosen first falls back to none with electric post-heating.
    f->wwRadioGroup9->setItemIndexChangeOnly(1);
    f->wwRadioGroup8->setItemEnabled(1, true);
    f->wwRadioGroup8->clickItem(1);
    EXPECT_EQ(f->wwRadioGroup9->itemIndex(), 0);
}

TEST(LumeraDvModaMain, VerticalCaptionsFollowTheModel) {
    Program pr;
    for (const char* model : {"LMDVf20", "LMDVf05"}) {
        auto f = pr.open(model);
        f->wwRadioGroupHV->clickItem(1); // left hand
        const bool plain = QString(model) == "LMDVf20";
        EXPECT_EQ(f->Label3->text(), " " + pr.text(plain ? "txt0508" : "txt0509") + " ") << model;
        EXPECT_EQ(f->Label6->text(), " " + pr.text(plain ? "txt0510" : "txt0511") + " ") << model;
    }
}

TEST(LumeraDvModaMain, SystemCloseRestoresPresetsBackKeepsChoices) {
    Program pr("wwRadioGroup1.ItemIndex=1\nwwRadioGroupClimate.ItemIndex=1\nwwRadioGroupClimate.Visible=true\n");
    {
        auto f = pr.open("LMDVf10");
        EXPECT_EQ(f->wwRadioGroup1->itemIndex(), 1);
        EXPECT_EQ(f->wwRadioGroupClimate->itemIndex(), 1);
        EXPECT_TRUE(f->wwRadioGroupClimate->isVisibleTo(f.get()));
        EXPECT_TRUE(codes(*f).contains("510000")); // the cold-climate kit
        f->wwRadioGroup1->clickItem(3);
        f->close(); // the system menu's close
    }
    {
        auto f = pr.open("LMDVf10");
        EXPECT_EQ(f->wwRadioGroup1->itemIndex(), 1);
        f->wwRadioGroup1->clickItem(3);
        f->wwRadioGroupClimate->clickItem(0);
        f->BitBtnWithColor3->click();
    }
    auto f = pr.open("LMDVf10");
    EXPECT_EQ(f->wwRadioGroup1->itemIndex(), 3);
    EXPECT_EQ(f->wwRadioGroupClimate->itemIndex(), 0);
    EXPECT_FALSE(codes(*f).contains("510000"));
}

TEST(LumeraDvModaMain, UnreadablePresetGivesTheDesignStateAndOneMessage) {
    Program pr("wwRadioGroup1.ItemIndex=two\n");
    auto f = pr.open("LMDVf05");
    EXPECT_EQ(f->wwRadioGroup1->itemIndex(), 2);
    EXPECT_EQ(pr.dialogs.seen.filter("wwRadioGroup1.ItemIndex").size(), 1) << pr.dialogs.seen.join(" | ").toStdString();
}

// The main road in real modal loops: the chart's click hides the start form and opens the
// configuration form of the row pointed at; a choice redraws and reprices; back shows the
// start form again.
TEST(LumeraDvModaMain, StartChartConfigurationInModalLoops) {
    Program pr;
    auto& chart = *pr.start().findChild<kv::ModelChart*>("PanelModel");
    QWidget* bar = chart.panel("PanelM13tC");
    ASSERT_NE(bar, nullptr);
    QMouseEvent mv(QEvent::MouseMove, QPointF(10, 5), bar->mapToGlobal(QPointF(10, 5)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(bar, &mv);
    QString model, startVisible, before, after;
    int number = 0;
    QTimer::singleShot(200, [&] {
        auto* f = dynamic_cast<TFrm_Main*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        startVisible = pr.start().isVisible() ? "shown" : "hidden";
        model = pr.dm().S.ModeleHR;
        before = f->StringGridDetail->cell(2, f->StringGridDetail->rowCount() - 1);
        f->wwRadioGroup8->button(1)->click();
        after = f->StringGridDetail->cell(2, f->StringGridDetail->rowCount() - 1);
        number = f->drawingNumber();
        QTest::mouseClick(f->BitBtnWithColor3, Qt::LeftButton);
    });
    QTest::mouseClick(chart.panel("PanelM05b"), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(model, "LMDVf13");
    EXPECT_EQ(startVisible, "hidden");
    EXPECT_EQ(number, 6056);
    EXPECT_NE(before, after);
    EXPECT_FALSE(after.isEmpty());
    EXPECT_TRUE(pr.start().isVisible());
    EXPECT_TRUE(pr.dm().S.GardeChoix);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
