// The candidate list forms on lists of our own: paging, blank columns, airflow units, the
// (A)/(B) rule, the first of two equal entries, the catalogue message.

#include <KvTestTree.h>

#include <FanUnitProgram.h>
#include <KvUi.h>
#include <Src_Choix_AC.h>
#include <Src_Choix_ECM.h>
#include <Src_DM1.h>

#include <QApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv;
using namespace kv::fanunit;
using kvtest::RunTree;

namespace {

struct Started {
    RunTree tree;
    std::unique_ptr<TDM1> dm;
    Started()
    {
        tree.buildSampleDatabases();
        dm = std::make_unique<TDM1>(kvtest::testProfile(), StartEnvironment{tree.programDir, tree.appData});
        dm->onMessage = [](const QString&) {};
        dm->DataModuleCreate();
    }
};

TECM_fans ec(const QString& kev, const QString& id, bool usable, const QString& padispo = "10")
{
    TECM_fans r;
    r.kev = kev;
    r.id = id;
    r.test = "T" + id;
    r.m3h_A = usable ? "2000" : "0";
    r.pa_A = usable ? "150" : "0";
    r.pdc_int = "45";
    r.pa_tot = "195";
    r.padispo = padispo;
    r.rpmA = "2400";
    r.rpmB = "2900";
    r.watt_A = "210";
    r.watt_B = "300";
    r.amp = "0,40";
    r.NstatMot_A = "80,0";
    r.NstatMot_B = "82,0";
    r.NstatFan = usable ? "45,0" : "0";
    r.NTotFan = usable ? "50,0" : "0";
    r.TensionAlim = "400 V";
    for (int i = 0; i < NbrePoints; ++i) {
        const double q = 3000.0 * i / (NbrePoints - 1);
        r.splineM3HPAOut[size_t(i)] = PlotPoint{q, 600 * (1 - q / 3000 * q / 3000)};
        r.courbesystOut[size_t(i)] = PlotPoint{q, 195 * (q / 2000) * (q / 2000)};
    }
    return r;
}

std::vector<TECM_fans> list(int usable, int total)
{
    std::vector<TECM_fans> v;
    for (int i = 0; i < total; ++i)
        v.push_back(ec(QStringLiteral("KEV %1").arg(i), QStringLiteral("F%1").arg(i), i < usable));
    return v;
}

} // namespace

TEST(CandidateList, PagingByOneUpToTheLastFeasibleCandidate)
{
    Started s;
    struct Case {
        int usable, total, lastPage;
    };
    for (Case c : {Case{7, 9, 3}, Case{4, 6, 0}, Case{2, 6, 0}, Case{0, 5, 0}, Case{6, 6, 2}}) {
        TFrm_Choix_ECM f(*s.dm);
        f.selection().ECM_fans = list(c.usable, c.total);
        f.Button1Click();
        f.BitBtn6Click();
        EXPECT_EQ(f.PremierCandidat, 0) << "Previous on the first page";
        for (int i = 0; i < 10; ++i)
            f.BitBtn7Click();
        EXPECT_EQ(f.PremierCandidat, c.lastPage) << c.usable;
        for (int k = 0; k < 4; ++k) {
            const bool shown = c.lastPage + k < c.usable;
            EXPECT_EQ(f.columns[size_t(k)].but->isHidden(), !shown) << c.usable << " column " << k;
            EXPECT_EQ(f.columns[size_t(k)].data->isHidden(), !shown);
        }
        if (c.usable >= 4) {
            EXPECT_EQ(f.columns[3].but->text(), QStringLiteral("KEV %1").arg(c.usable - 1));
        }
    }
}

TEST(CandidateList, ShortListsBlankColumnsAndClicksOnThemDoNothing)
{
    Started s;
    int opened = 0;
    Program().openDetail = [&](TDM1&, bool, const QString&, const QString&) { ++opened; };
    TFrm_Choix_ECM f(*s.dm);
    f.selection().ECM_fans = list(2, 2);
    f.Button1Click();
    EXPECT_FALSE(f.columns[1].but->isHidden());
    EXPECT_TRUE(f.columns[2].but->isHidden());
    EXPECT_TRUE(f.columns[3].but->isHidden());
    f.openCandidate(3);
    EXPECT_EQ(opened, 0);
    f.openCandidate(1);
    EXPECT_EQ(opened, 1);
    Program().openDetail = {};
}

TEST(CandidateList, AirflowInLitresPerSecondRoundsHalfToEven)
{
    Started s;
    TFrm_Choix_ECM f(*s.dm);
    auto v = list(4, 4);
    v[0].m3h_A = "9";
    v[1].m3h_A = "1000";
    f.selection().ECM_fans = v;
    s.dm->S.DebitLS = true;
    f.RefreshUniteDebit();
    f.Button1Click();
    EXPECT_EQ(f.CoeffDebit, 3.6f);
    EXPECT_EQ(f.columns[0].unit[0]->text(), "l/s");
    EXPECT_EQ(f.columns[0].val[0]->text(), "2");
    EXPECT_EQ(f.columns[1].val[0]->text(), "278");
    s.dm->S.DebitLS = false;
    f.RefreshUniteDebit();
    f.Button1Click();
    EXPECT_EQ(f.columns[0].val[0]->text(), "9");
    EXPECT_EQ(f.columns[0].unit[0]->text(), QString::fromUtf8("m³/h"));
}

TEST(CandidateList, PointRuleVoltageAndTheFirstOfTwoEqualEntries)
{
    Started s;
    TFrm_Choix_ECM f(*s.dm);
    auto v = list(4, 4);
    v[0].padispo = "0";
    v[1].padispo = "-5";
    v[1].TensionAlim = "230 V";
    v[3].id = v[2].id;
    v[3].test = v[2].test;
    f.selection().ECM_fans = v;
    f.Button1Click();
    auto& a = f.columns[0];
    auto& b = f.columns[1];
    for (int r = 3; r <= 8; ++r) {
        EXPECT_TRUE(a.cap[size_t(r)]->text().endsWith(" (A)")) << r;
        EXPECT_TRUE(b.cap[size_t(r)]->text().endsWith(" (B)")) << r;
    }
    EXPECT_EQ(a.val[3]->text(), "2400");
    EXPECT_EQ(a.val[5]->text(), "210");
    EXPECT_EQ(a.val[7]->text(), "80,0");
    EXPECT_EQ(b.val[3]->text(), "2900");
    EXPECT_EQ(b.val[5]->text(), "300");
    EXPECT_EQ(b.val[7]->text(), "82,0");
    EXPECT_EQ(a.val[4]->text(), "3 x 400");
    EXPECT_EQ(b.val[4]->text(), "230");
    EXPECT_EQ(f.columns[3].but->text(), "KEV 2"); // the first entry with that fan and test
    EXPECT_EQ(a.val[9]->text(), "F0");
    EXPECT_EQ(a.notest->text(), "TF0");
}

namespace {
struct Probe : TFrm_Choix_ECM {
    using TFrm_Choix_ECM::TFrm_Choix_ECM;
    QStringList bad;
    void RemplirDatas() override
    {
        evaluateList([this](const Duty&, const QString&) { return bad; }, [] {});
    }
};
} // namespace

TEST(CandidateList, UnreadableUnitsAreNamedOncePerOpening)
{
    Started s;
    QStringList seen;
    ui::setDialogRunner([&](QMessageBox& d) {
        seen << d.text();
        return int(QMessageBox::Ok);
    });
    {
        Probe f(*s.dm);
        f.bad = {"700010"};
        f.RemplirDatas();
        f.RemplirDatas();
        f.bad = {"700010", "700011"};
        f.RemplirDatas();
        ASSERT_EQ(seen.size(), 2);
        EXPECT_TRUE(seen[0].contains("700010"));
        EXPECT_FALSE(seen[1].contains("700010"));
        EXPECT_TRUE(seen[1].contains("700011"));
    }
    Probe again(*s.dm);
    again.bad = {"700010"};
    again.RemplirDatas();
    EXPECT_EQ(seen.size(), 3) << "a new opening names it again";
    ui::setDialogRunner({});
}

TEST(CandidateList, AcFormHidesItsEfficiencyRowsAndSupplyFilters)
{
    Started s;
    TFrm_Choix_AC f(*s.dm);
    f.show();
    EXPECT_TRUE(f.RadioButton5->isChecked());
    EXPECT_TRUE(f.RadioButton9->isChecked());
    EXPECT_FALSE(f.RadioButton8->isVisible());
    EXPECT_FALSE(f.RadioButton10->isVisible());
    EXPECT_FALSE(f.columns[0].cap[7]->isVisible());
    EXPECT_FALSE(f.columns[0].cap[8]->isVisible());
    EXPECT_FALSE(f.columns[0].cap[9]->isVisible());
    f.RadioButton7->setChecked(true);
    EXPECT_EQ(f.filters().poles, 4);
    f.RadioButton12->setChecked(true);
    EXPECT_EQ(f.filters().supply, AcFilters::Supply::ThreePhase400);
}
