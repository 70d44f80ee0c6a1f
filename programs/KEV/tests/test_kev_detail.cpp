// The KEV selection's road through the detail form, in real modal loops: start form ->
// EC list -> a candidate's detail form (chart, rows, spectra; test room, plan, noise-rating
// curves) -> back to the list, evaluated again.

#include "../KevProfile.h"

#include <FanDetailForm.h>
#include <FanUnitProgram.h>
#include <FanUnitState.h>
#include <KvNumber.h>
#include <KvTestTree.h>
#include <KvUi.h>
#include <Src_Choix_AC.h>
#include <Src_Choix_ECM.h>
#include <Src_Tm.h>
#include <Src_DM1.h>
#include <Src_Menu.h>
#include <Src_NR_Curves.h>
#include <plan/Src_Plan.h>
#include <testroom/Src_Test_Room.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv;
using kvtest::RunTree;

namespace {

struct KevRun {
    RunTree t;
    QString programDir;
    ProgramProfile profile = kevProfile();
    std::unique_ptr<TDM1> dm;
    QStringList messages;
    KevRun()
    {
        programDir = t.root + "/KEV Serie/";
        RunTree::writeEngineIni(t.commonDir);
        RunTree::buildDatabase("DatasKalvorGroup", t.commonDir);
        RunTree::buildDatabase("DatasKEV", programDir + "Datas");
        QDir().mkpath(programDir + "Drawings/menu");
        QFile::copy(KV_DATA_DIR "/Drawings/menu/logoIntro.svg", programDir + "Drawings/menu/logoIntro.svg");
        // The program's drawings and the shared ones (the test room's pictures).
        for (const char* folder : {"/Drawings/KEV/", "/Drawings/"})
            for (const QString& f : QDir(KV_DATA_DIR + QString::fromLatin1(folder)).entryList({"*.svg"}, QDir::Files))
                QFile::copy(KV_DATA_DIR + QString::fromLatin1(folder) + f, programDir + "Drawings/" + f);
        installKevProgram(profile);
        dm = std::make_unique<TDM1>(profile, StartEnvironment{programDir, t.appData});
        dm->onMessage = [this](const QString& m) { messages << m; };
        dm->DataModuleCreate();
        ui::setDialogRunner([this](QMessageBox& d) {
            messages << d.text();
            return int(QMessageBox::Ok);
        });
    }
    ~KevRun() { ui::setDialogRunner({}); }
};

QDialog* top() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

// Clicks `button`; `inChild` runs in the child's modal loop, which is closed after it.
void withChild(QPushButton* button, const std::function<void(QDialog*)>& inChild)
{
    QTimer::singleShot(0, [inChild] {
        QDialog* child = top();
        inChild(child);
        if (top() == child && child)
            child->close();
    });
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

TEST(KevDetail, ListCandidateDetailAndBack)
{
    KevRun k;
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit1->setText("2000");
    menu.wwEdit2->setText("150");
    bool detailSeen = false;
    QTimer::singleShot(0, [&] {
        auto* list = dynamic_cast<fanunit::TFrm_Choix_ECM*>(top());
        ASSERT_TRUE(list);
        auto& sel = fanunit::SelectionOf(*k.dm);
        const QString firstId = list->columns[0].val[9]->text();
        withChild(list->columns[0].but, [&](QDialog* d) {
            auto* detail = dynamic_cast<fanunit::FanDetailForm*>(d);
            ASSERT_TRUE(detail);
            detailSeen = true;
            EXPECT_EQ(detail->objectName(), "Frm_Detail_ECM");
            EXPECT_EQ(detail->codeid, firstId);
            EXPECT_EQ(detail->windowTitle(), "KEV Serie");
            ASSERT_GE(sel.IndexFan, 0);
            const auto& r = sel.ECM_fans[size_t(sel.IndexFan)];
            EXPECT_EQ(detail->L("Label19")->text(), r.kev);
            EXPECT_EQ(detail->L("Label11")->text(), "2000");
            EXPECT_EQ(sel.CodeidFan, r.codeid);
            EXPECT_TRUE(detail->chartInfo().scaled);
            EXPECT_TRUE(detail->soundPower().ok);
            EXPECT_EQ(sel.Detail.label("Label19"), r.kev);
            EXPECT_EQ(k.dm->settings().readString("Commun\\LastOffre", "prix", ""), r.pv);
            // The test room: a free-field room changes the sound pressure, not the power.
            const QString lw = detail->grids[1]->cell(4, 0), lp = detail->grids[3]->cell(4, 0);
            withChild(detail->BitBtn3, [&](QDialog* room) {
                auto* t = dynamic_cast<TFrm_Test_Room*>(room);
                ASSERT_TRUE(t);
                t->RadioButton1->click();
                t->Edit4->setText("1");
                t->BitBtnWithColor2Click();
            });
            EXPECT_EQ(detail->grids[1]->cell(4, 0), lw);
            EXPECT_NE(detail->grids[3]->cell(4, 0), lp);
            EXPECT_EQ(sel.Detail.StringGrid[3][4], detail->grids[3]->cell(4, 0));
            // The plan of the candidate, and its fan maker's drawing.
            withChild(detail->BitBtn1, [&](QDialog* p) {
                auto* plan = dynamic_cast<TFrm_Plan*>(p);
                ASSERT_TRUE(plan);
                EXPECT_EQ(plan->windowTitle(), *k.dm->findText("txt0721") + " Serie");
                EXPECT_TRUE(plan->planPath().endsWith(r.codeid + ".svg")) << plan->planPath().toStdString();
                EXPECT_TRUE(plan->planExists());
                plan->wwRadioGroup1->setItemIndex(1);
                EXPECT_TRUE(plan->planPath().endsWith(r.EBid + ".svg"));
            });
            // The noise-rating curves with the unit's spectrum.
            withChild(detail->BitBtn4, [&](QDialog* n) {
                auto* nr = dynamic_cast<TFrm_NR_Curves*>(n);
                ASSERT_TRUE(nr);
                EXPECT_TRUE(nr->chart().spectrumDrawn);
                EXPECT_EQ(nr->chart().curves, 12);
            });
        });
        EXPECT_TRUE(detailSeen);
        EXPECT_EQ(top(), list);
        list->close();
    });
    QTest::mouseClick(menu.Image1, Qt::LeftButton);
    EXPECT_TRUE(detailSeen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(k.messages.isEmpty()) << k.messages.join("\n").toStdString();
}

TEST(KevDetail, AcCandidateWithItsMotorTemperatureLimits)
{
    KevRun k;
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit1->setText("2000");
    menu.wwEdit2->setText("150");
    menu.wwRadioGroup2->setItemIndex(0); // the hidden switch on its AC item
    bool detailSeen = false;
    QTimer::singleShot(0, [&] {
        auto* list = dynamic_cast<fanunit::TFrm_Choix_AC*>(top());
        ASSERT_TRUE(list);
        auto& sel = fanunit::SelectionOf(*k.dm);
        withChild(list->columns[0].but, [&](QDialog* d) {
            auto* detail = dynamic_cast<fanunit::FanDetailForm*>(d);
            ASSERT_TRUE(detail);
            detailSeen = true;
            EXPECT_EQ(detail->objectName(), "Frm_Detail_AC");
            ASSERT_GE(sel.IndexFan, 0);
            const auto& r = sel.AC_fans[size_t(sel.IndexFan)];
            EXPECT_TRUE(detail->soundPower().ok); // the AC fans' sound type
            EXPECT_EQ(detail->L("Label13")->text(), r.tri ? "3 x " + r.tension : r.tension);
            EXPECT_TRUE(detail->L("Label3")->text().endsWith(" (B)"));
            // Both limits of the catalogue are on the chart.
            EXPECT_TRUE(detail->chartInfo().qMax.has_value());
            EXPECT_TRUE(detail->chartInfo().qMin.has_value());
            ASSERT_NE(detail->SpeedButton1, nullptr);
            QString tm;
            QTimer::singleShot(0, [&] {
                if (auto* f = dynamic_cast<fanunit::TFrm_Tm*>(top())) {
                    tm = f->objectName();
                    f->close();
                }
            });
            detail->SpeedButton1->click();
            EXPECT_EQ(tm, "Frm_Tm");
        });
        EXPECT_EQ(top(), list);
        list->close();
    });
    QTest::mouseClick(menu.Image1, Qt::LeftButton);
    EXPECT_TRUE(detailSeen);
    EXPECT_TRUE(k.messages.isEmpty()) << k.messages.join("\n").toStdString();
}
