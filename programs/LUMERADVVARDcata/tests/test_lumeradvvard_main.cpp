// LUMERA DV VARD's start form and configuration form on the sample catalogue (offscreen).
#include "KvTestTree.h"

#include <CatalogueData.h>
#include <CatalogueStartForm.h>
#include <KvUi.h>
#include <LumeraDvVardProfile.h>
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

using namespace lumeradvvard;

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
    kvtest::RunTree tree{true, "LUMERA DV VARD Catalog", "DatasLUMERADVVARDcata"};
    kv::ProgramProfile p;
    kv::ProgramRun run;
    explicit Program(const QByteArray& machine = {}) {
        tree.buildSampleDatabases();
        copyFolder(QStringLiteral(KV_DATA_DIR) + "/Drawings/LUMERADVVARDcata", tree.programDir + "Drawings");
        if (!machine.isEmpty()) tree.writeMachineSettings("[Kalvor Group\\LUMERA DV VARD Serie\\Customize]\n" + machine);
        p = lumeraDvVardProfile();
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

TEST(LumeraDvVardStart, ChartRowsAndButtons) {
    Program pr;
    EXPECT_EQ(pr.dm().S.ModeleHR, "LMDVt13");
    auto* part = dynamic_cast<kv::CatalogueStartForm*>(pr.start().part());
    ASSERT_NE(part, nullptr);
    const auto& rows = part->PanelModel->rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].caption, "09");
    EXPECT_EQ(rows[2].caption, "12");
    EXPECT_EQ(part->PanelModel->pos(), QPoint(606, 330));
    ASSERT_EQ(part->SizeButtons.size(), 4u);
    EXPECT_EQ(part->SizeButtons[3]->objectName(), "SpeedButton13");
}

TEST(LumeraDvVardMain, FirstOpeningDrawingPricesWeightAndCode) {
    Program pr;
    auto f = pr.open("LMDVt05");
    EXPECT_EQ(f->wwRadioGroupRL->itemIndex(), 1);
    EXPECT_EQ(f->wwRadioGroup8->count(), 3);
    EXPECT_EQ(f->drawingNumber(), 2051);
    EXPECT_EQ(f->pictureShown, "LMDVt05_L1");
    EXPECT_EQ(codes(*f), QStringList({"010011", "310112"}));
    EXPECT_EQ(cell(*f, 1, 1), "Condensate pump " + pr.text("txt0878"));
    EXPECT_EQ(pr.cat().S.PoidsUnite, "221,5");
    EXPECT_EQ(pr.dm().S.CodeBarreQC, "010011" "4" "0" "02020101" "3" "1" "1" "0000");
    // The mounting and fan maker lie off the page.
    EXPECT_GE(f->wwRadioGroupHV->x(), 1018);
    EXPECT_GE(f->wwRadioGroupFAN->x(), 1018);
}

TEST(LumeraDvVardMain, DescriptionsOfTheFirstFourLinesAndTheHeaterMarkers) {
    Program pr;
    auto f = pr.open("LMDVt05");
    f->wwRadioGroupRL->clickItem(0);
    EXPECT_EQ(f->drawingNumber(), 2001);
    ASSERT_EQ(codes(*f).size(), 6); // five unit lines and the pump
    for (int r = 0; r < 4; ++r) EXPECT_TRUE(cell(*f, 1, r).endsWith(' ')) << r; // LIBELLE + " " + no description
    EXPECT_EQ(cell(*f, 1, 4), "");
    f->wwRadioGroup1->clickItem(1);
    f->wwRadioGroup8->clickItem(1); // hot water
    EXPECT_EQ(f->drawingNumber(), 2004);
    EXPECT_EQ(cell(*f, 1, 1), "KW_IN " + f->wwRadioGroup1->itemText(1));
    EXPECT_EQ(cell(*f, 1, 2), "IBA " + f->wwRadioGroup8->title() + "(" + f->wwRadioGroup8->itemText(1) + ")");
    f->wwRadioGroup8->clickItem(2); // electric
    EXPECT_EQ(f->drawingNumber(), 2003);
    EXPECT_EQ(cell(*f, 1, 2), "KW_OUT " + f->wwRadioGroup8->title() + "(" + f->wwRadioGroup8->itemText(2) + ")");
    // Both post-heaters leave no external post-heating or reversible coil.
    EXPECT_FALSE(f->wwRadioGroup9->isItemEnabled(1));
    EXPECT_FALSE(f->wwRadioGroup9->isItemEnabled(3));
}

TEST(LumeraDvVardMain, WeightFromTheUnitLinesOnlyAndAnEmptyGrid) {
    Program pr;
    auto f = pr.open("LMDVt09");
    f->wwCheckBoxPrefiltre->setChecked(true); // no price lines for the pre-filter's numbers
    EXPECT_EQ(codes(*f), QStringList({"310212"}));
    EXPECT_EQ(pr.cat().S.PoidsUnite, "0,0");
    f->wwCheckBoxPompe->setChecked(false);
    EXPECT_TRUE(codes(*f).isEmpty());
    EXPECT_EQ(pr.dm().S.CodeBarreQC, ""); // 17 characters
}

TEST(LumeraDvVardMain, ColdClimateLinesAndTheFallbackHand) {
    Program pr("wwRadioGroupClimate.ItemIndex=1\nwwRadioGroupClimate.Visible=true\n");
    auto f = pr.open("LMDVt12");
    EXPECT_EQ(f->wwRadioGroupClimate->itemIndex(), 1);
    const int kit = codes(*f).indexOf("520000");
    ASSERT_GE(kit, 0);
    EXPECT_EQ(cell(*f, 1, kit), "Cold climate kit " + pr.text("txt0826"));
    f->wwRadioGroupClimate->clickItem(0);
    EXPECT_FALSE(codes(*f).contains("520000"));
    // A hand change keeps the first fan type.
    f->wwRadioGroupRL->clickItem(0);
    EXPECT_EQ(pr.cat().S.FANtypeHR, "A");
    EXPECT_EQ(f->drawingNumber(), 6001);
}

// The main road in real modal loops: the chart's click opens the configuration form of the
// row pointed at; a choice redraws and reprices; back shows the start form again.
TEST(LumeraDvVardMain, StartChartConfigurationInModalLoops) {
    Program pr;
    auto& chart = *pr.start().findChild<kv::ModelChart*>("PanelModel");
    QWidget* bar = chart.panel("PanelM09tC");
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
        f->wwRadioGroup1->button(1)->click();
        f->wwRadioGroup8->button(1)->click();
        after = f->StringGridDetail->cell(2, f->StringGridDetail->rowCount() - 1);
        number = f->drawingNumber();
        QTest::mouseClick(f->BitBtnWithColor3, Qt::LeftButton);
    });
    QTest::mouseClick(chart.panel("PanelM05b"), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(model, "LMDVt09");
    EXPECT_EQ(startVisible, "hidden");
    EXPECT_EQ(number, 4054);
    EXPECT_NE(before, after);
    EXPECT_TRUE(pr.start().isVisible());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
