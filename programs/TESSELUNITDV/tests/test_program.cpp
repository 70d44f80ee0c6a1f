// The TESSEL UNIT DV program through its real start: the start form's unit picture as the preview
// target and the airflow limit, and the main road with real modal loops: the configuration form,
// both fan forms, the options form and the quotation form with the offer total.

#include <TesselProfile.h>
#include <TesselProgram.h>

#include <KvTestTree.h>
#include <KvUi.h>
#include <LauncherProducts.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <Src_Main.h>
#include <Src_Menu.h>
#include <fanform/Src_Detail_ZEK.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kv;

namespace {

const QString kData = QStringLiteral(KV_DATA_DIR);

struct Dialogs {
    QStringList seen;
    Dialogs()
    {
        ui::setDialogRunner([this](QMessageBox& d) {
            seen << d.text();
            return int(QMessageBox::Ok);
        });
    }
    ~Dialogs() { ui::setDialogRunner({}); }
    QString last() const { return seen.isEmpty() ? QString() : seen.back(); }
};

struct Tree : kvtest::RunTree {
    Tree() : kvtest::RunTree(true, QStringLiteral("TESSEL UNIT DV Serie"), QStringLiteral("DatasTESSELUNITDV"))
    {
        buildSampleDatabases();
        QDir().mkpath(programDir + "Drawings/menu");
        QDir src(kData + "/Drawings/TESSELUNITDV");
        for (const QString& f : src.entryList({"*.svg"}, QDir::Files))
            QFile::copy(src.filePath(f), programDir + "Drawings/" + f);
        QFile::copy(kData + "/Drawings/menu/logoIntro.svg", programDir + "Drawings/menu/logoIntro.svg");
    }
};

// 80 % recovery, 90 / 85 Pa, state 0 with results.
void fakeExchanger(double* in, double* out)
{
    for (int k = 0; k < 37; ++k)
        out[k] = k;
    out[0] = 0;
    for (int k = 0; k < 9; ++k)
        out[k + 1] = in[k];
    out[13] = in[2] + 0.8 * (in[5] - in[2]);
    out[26] = in[5] - 0.8 * (in[5] - in[2]);
    out[22] = 90;
    out[35] = 85;
}

ProgramProfile profile()
{
    ProgramProfile p = tesselUnitDvProfile();
    tessel::installProgramSeams(p);
    p.gsCalculation = fakeExchanger;
    return p;
}

struct Started {
    ProgramRun run;
    TFrm_Menu* form = nullptr;
    QStringList messages;
    explicit Started(Tree& t, ProgramProfile p = profile())
    {
        run = startProgram(p, StartEnvironment{t.programDir, t.appData});
        run.DM1->onMessage = [this](const QString& m) { messages << m; };
        form = qobject_cast<TFrm_Menu*>(run.mainForm.get());
        form->show();
    }
    TDM1& dm() { return *run.DM1; }
};

} // namespace

TEST(TesselProgram, LauncherTileAndTitle)
{
    bool found = false;
    for (const auto& p : kv::launcher::products())
        if (QString::fromLatin1(p.key) == "TESSELUNITDV") {
            found = true;
            EXPECT_EQ(QString::fromLatin1(p.programPath), "TESSEL UNIT DV Serie/TESSELUNITDV");
        }
    EXPECT_TRUE(found);
    Tree t;
    Started p(t);
    EXPECT_TRUE(p.form->windowTitle().startsWith("TESSEL UNIT DV Serie")) << p.form->windowTitle().toStdString();
    EXPECT_EQ(p.form->Image1->geometry(), QRect(299, 408, 420, 179));
    EXPECT_FALSE(p.form->sizeButton("SpeedButton1000")->isVisibleTo(p.form));
}

TEST(TesselStartForm, UnitPictureIsThePreviewTargetAndTheLimitIs1050)
{
    Tree t;
    Dialogs dialogs;
    ProgramProfile prof = profile();
    int opened = 0;
    prof.openConfiguration = [&](TDM1& dm, QWidget*) {
        ++opened;
        EXPECT_EQ(dm.S.ModeleHR, "1000");
        dm.S.ModeleHR = QStringLiteral("IFP 1000 VDI"); // as the configuration form leaves it
    };
    Started p(t, prof);
    auto& f = *p.form;
    f.Edit1->setText("1051");
    EXPECT_EQ(dialogs.last(), "The airflow must not exceed 1050 m³/h");
    EXPECT_EQ(f.Edit1->text(), "1050");
    f.SpeedButton1000Click(f.Image1); // no preview yet
    EXPECT_EQ(opened, 0);
    f.SpeedButton1000MouseMove(f.Image1);
    EXPECT_EQ(p.dm().S.ModeleHR, "1000");
    ASSERT_TRUE(f.LabelRend1->isVisible());
    EXPECT_TRUE(f.GroupBox3->isVisible());
    EXPECT_TRUE(f.GroupBox4->isVisible());
    EXPECT_TRUE(f.LabelRend1->text().endsWith(" % (w.b)"));
    f.SpeedButton1000Click(f.Image1);
    EXPECT_EQ(opened, 1);
    // The next hover sets "1000" again.
    f.SpeedButton1000MouseMove(f.Image1);
    EXPECT_EQ(p.dm().S.ModeleHR, "1000");
    // 292 l/s (1051 m³/h) still previews.
    p.dm().settings().writeString("Commun\\User", "DebitL/S", "1");
    f.FormActivate();
    f.Edit1LS->setText("291");
    f.Edit1LS->setText("292");
    EXPECT_EQ(f.Edit1->text(), "1051");
    f.SpeedButton1000MouseMove(f.Image1);
    EXPECT_TRUE(f.LabelRend1->isVisible());
}

TEST(TesselProgram, MainRoadWithRealModalLoops)
{
    Tree t;
    Dialogs dialogs;
    Started p(t);
    auto& f = *p.form;
    f.SpeedButton1000MouseMove(f.Image1);
    ASSERT_TRUE(f.LabelRend1->isVisible());
    QStringList modals;
    QString gross, productFans[2];
    bool fanChartsDrawn = true;
    std::function<void()> drive;
    drive = [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            QTimer::singleShot(10, drive);
            return;
        }
        modals << w->objectName();
        if (w->objectName() == "Frm_Main") {
            auto* m = static_cast<tessel::TFrm_Main*>(w);
            if (modals.count("Frm_Main") == 1) {
                m->wwRadioGroupVARD->clickItem(3);
                m->wwRadioGroupColor->clickItem(1);
                m->wwRadioGroupKitCO2->clickItem(1);
                EXPECT_TRUE(m->drawingFile().endsWith("TU41_0.svg"));
                QTimer::singleShot(0, drive);
                m->BitBtnWithColor1Click();
                // back from the quotation: close the configuration
                QTimer::singleShot(0, m, [m] { m->close(); });
                return;
            }
        } else if (auto* fan = dynamic_cast<kv::TFrm_Detail_ZEK*>(w)) {
            fanChartsDrawn = fanChartsDrawn && !fan->chart().isNull() && fan->feasible();
            EXPECT_FALSE(fan->Panelson && fan->Panelson->isVisibleTo(fan));
            EXPECT_FALSE(fan->BitBtnWithColor4->isVisibleTo(fan));
            productFans[fan->Tag == 6 ? 0 : 1] = fan->Label19->text();
            QTimer::singleShot(0, drive);
            fan->close();
            return;
        } else if (w->objectName() == "Frm_Offert_a") {
            if (auto* e = w->findChild<QLineEdit*>("Edit5"))
                gross = e->text();
            w->close();
            return;
        } else {
            QTimer::singleShot(0, drive);
            w->close();
            return;
        }
    };
    QTimer::singleShot(0, drive);
    f.SpeedButton1000Click(f.Image1);
    ASSERT_GE(modals.size(), 5) << modals.join(",").toStdString();
    EXPECT_EQ(modals[0], "Frm_Main");
    EXPECT_TRUE(fanChartsDrawn);
    EXPECT_FALSE(productFans[0].isEmpty());
    EXPECT_FALSE(productFans[1].isEmpty());
    EXPECT_EQ(modals.last(), "Frm_Offert_a") << modals.join(",").toStdString();
    EXPECT_EQ(gross, "4965,00");
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(p.messages.isEmpty()) << p.messages.join("\n").toStdString();
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::registerFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
