// The RMTKPV EC list on the sample fans: the curves alone without a duty, a typed duty that
// refills and ranks the list 10 ms after the last key, the four-character cut and the l/s
// conversion, paging with and without a duty, the series buttons, the designation list and
// the access classes, and the mini curves of the four columns.

#include "RmtkpvFixture.h"

#include "../RmtkpvCharts.h"
#include "../Src_Choix_ECM.h"

#include <KvNumber.h>

#include <QPainter>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv;
using namespace rmtkpvtest;
using kv::rmtkpv::TFrm_Choix_ECM;

namespace {

struct EcList {
    Messages messages; // answered at once
    RmtkpvRun run;
    std::unique_ptr<TFrm_Choix_ECM> form;
    explicit EcList(const std::function<void(SettingsStore&)>& settings = {},
                    const std::function<void(TDM1&)>& catalogue = {})
        : run(settings)
    {
        if (catalogue)
            catalogue(*run.dm);
        run.dm->TblFAN_ECM1->open();
        form = std::make_unique<TFrm_Choix_ECM>(*run.dm);
        form->show();
    }
    ~EcList()
    {
        form.reset();
        run.dm->TblFAN_ECM1->close();
    }
    const std::vector<fanunit::TECM_fans>& fans() { return run.sel().ECM_fans; }
    // The fans of this program's sample rows (the shared table holds the other programs' too).
    QStringList ids()
    {
        QStringList out;
        for (const auto& f : fans())
            if (f.id.startsWith("RE"))
                out << f.id;
        return out;
    }
    QStringList shown()
    {
        QStringList out;
        for (auto& c : form->columns)
            out << (c.but->isHidden() ? QString() : c.but->text());
        return out;
    }
    void type(QLineEdit* e, const QString& text)
    {
        e->clear();
        QTest::keyClicks(e, text);
        waitForRefill(form->Timer1); // the list refills 10 ms after the last change
    }
};

} // namespace

TEST(RmtkpvEcList, WithoutADutyEveryAllowedFanShowsItsCurve)
{
    EcList l;
    EXPECT_TRUE(l.messages.seen.isEmpty()) << l.messages.seen.join("|").toStdString();
    EXPECT_EQ(l.form->windowTitle(), "RMTKPV Serie - ZEK");
    EXPECT_TRUE(l.run.sel().SansPointDemande);
    EXPECT_EQ(l.ids(), QStringList({"RE0101", "RE0102", "RE0201", "RE0203", "RE0301", "RE0401", "RE0501", "RE0601"}));
    const auto& f = l.fans(); // the shared table's fans, in code order
    EXPECT_EQ(l.shown(), QStringList({f[0].nom, f[1].nom, f[2].nom, f[3].nom}));
    for (auto& c : l.form->columns)
        EXPECT_TRUE(c.data->isHidden());
    // Every fan can be paged to, the last one included.
    for (size_t i = 0; i < f.size(); ++i)
        l.form->BitBtn7Click();
    EXPECT_EQ(l.form->PremierCandidat, int(f.size()) - 4);
    EXPECT_EQ(l.shown().last(), f.back().nom);
    l.form->BitBtn6Click();
    EXPECT_EQ(l.form->PremierCandidat, int(f.size()) - 5);
}

// A fan whose catalogue curve holds a text that is not a number is left out of the list, and
// one message says so and names the fan, whatever the duty typed afterwards.
TEST(RmtkpvEcList, AFanWithUnusableCatalogueDataIsNamedOnce)
{
    EcList l({}, [](TDM1& dm) {
        dm.KalvorGroupSession.exec(TDM1::SharedDatabase, "UPDATE Fan_ecm SET PSTAT_03 = 'x' WHERE CODEID = 'RE0301'");
    });
    l.type(l.form->Edit1, "2000");
    l.type(l.form->Edit2, "200");
    ASSERT_FALSE(l.run.sel().SansPointDemande);
    // Left out: no operating point, ranked behind every feasible fan.
    for (const auto& f : l.fans())
        if (f.id == "RE0301" || f.id == "RE0401") {
            EXPECT_EQ(f.m3h_A == "0", f.id == "RE0301") << f.id.toStdString();
        }
    const QString text = l.run.dm->Text("txt9141");
    ASSERT_TRUE(text.contains("%1"));
    ASSERT_EQ(l.messages.seen.size(), 1) << l.messages.seen.join("|").toStdString();
    EXPECT_EQ(l.messages.seen[0], QString(text).replace("%1", "RE0301"));
}

TEST(RmtkpvEcList, TypedDutyRanksOnTotalEfficiencyAndPagesTheFeasibleFans)
{
    EcList l;
    l.type(l.form->Edit1, "2000");
    EXPECT_TRUE(l.run.sel().SansPointDemande); // no pressure yet
    l.type(l.form->Edit2, "200");
    ASSERT_FALSE(l.run.sel().SansPointDemande);
    const auto& f = l.fans();
    ASSERT_GE(f.size(), 8u);
    int feasible = 0;
    while (feasible < int(f.size()) && f[size_t(feasible)].m3h_A != "0")
        ++feasible;
    EXPECT_GE(feasible, 5);
    for (int i = 1; i < feasible; ++i)
        EXPECT_GE(strToFloat(f[size_t(i - 1)].NTotFan), strToFloat(f[size_t(i)].NTotFan));
    for (const auto& r : f)
        if (r.id == "RE0203") { // too small for 2000 m3/h
            EXPECT_EQ(r.m3h_A, "0");
        }
    EXPECT_EQ(f.back().m3h_A, "0");
    // The first column shows the best fan with its values.
    auto& c = l.form->columns[0];
    EXPECT_EQ(c.but->text(), f[0].nom);
    EXPECT_TRUE(c.data->isVisible());
    EXPECT_EQ(c.val[0]->text(), "2000");
    EXPECT_EQ(c.val[9]->text(), f[0].id);
    EXPECT_EQ(c.notest->text(), f[0].test);
    const bool atA = strToFloat(f[0].padispo) >= 0;
    EXPECT_TRUE(c.cap[5]->text().endsWith(atA ? " (A)" : " (B)"));
    EXPECT_EQ(c.val[8]->text(), atA ? f[0].NAerTot_A : f[0].NAerTot_B);
    EXPECT_EQ(c.val[2]->text(), fanunit::EcVoltageText(f[0].TensionAlim));
    // Paging stops with the last feasible fan in the fourth column.
    for (size_t i = 0; i < f.size(); ++i)
        l.form->BitBtn7Click();
    EXPECT_EQ(l.form->PremierCandidat, feasible - 4);
    // A new key starts from the first candidate again.
    l.type(l.form->Edit2, "150");
    EXPECT_EQ(l.form->PremierCandidat, 0);
}

TEST(RmtkpvEcList, EditsKeepFourCharactersAndConvertLitresPerSecond)
{
    {
        EcList l;
        l.type(l.form->Edit1, "12345");
        EXPECT_EQ(l.form->Edit1->text(), "1234");
        EXPECT_EQ(l.form->Edit1LS->text(), "343");
        l.type(l.form->Edit2, "99999");
        EXPECT_EQ(l.form->Edit2->text(), "9999");
        QTest::keyClicks(l.form->Edit2, "a-,");
        EXPECT_EQ(l.form->Edit2->text(), "9999");
    }
    {
        EcList l([](SettingsStore& s) { s.writeBool("Commun\\User", "DebitL/S", true); });
        l.run.dm->S.DebitLS = true;
        l.form->FormActivate();
        EXPECT_TRUE(l.form->Edit1LS->isVisible());
        EXPECT_FALSE(l.form->Edit1->isVisible());
        EXPECT_EQ(l.form->Label123->text(), "l/s");
        l.type(l.form->Edit1LS, "278");
        QTest::keyClick(l.form->Edit1LS, Qt::Key_Return);
        EXPECT_EQ(l.form->Edit1->text(), "1001");
        // More than 2777 l/s would not fit the four m3/h digits: refused once, when the field
        // is left, the airflow before kept in both edits.
        Messages msgs;
        QTest::keyClick(l.form->Edit1LS, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(l.form->Edit1LS, "2778");
        EXPECT_TRUE(msgs.seen.isEmpty()); // typing is not answered
        EXPECT_EQ(l.form->Edit1->text(), "1001");
        QTest::keyClick(l.form->Edit1LS, Qt::Key_Return);
        ASSERT_EQ(msgs.seen.size(), 1);
        // Named by the field's caption.
        QString caption = l.form->Label121->text().simplified();
        while (caption.endsWith(u':'))
            caption.chop(1);
        EXPECT_EQ(msgs.seen[0], caption.trimmed() + ": " + l.run.dm->numberRefusal(NumberRule{1, 2777, 0, true}, "2778"));
        EXPECT_EQ(l.form->Edit1LS->text(), "278");
        EXPECT_EQ(l.form->Edit1->text(), "1001");
        l.type(l.form->Edit1LS, "2777");
        EXPECT_EQ(l.form->Edit1->text(), "9997");
    }
}

// A figure the duty edits cannot take is answered once when the field is left, in the user's
// language, and the figure before comes back; the list stays computed from that one (the keys
// never make "1.15" into 115 nor "-3" into 3).
TEST(RmtkpvEcList, BadFiguresInTheDutyEditsAreRefusedOnceAndTheDutyKept)
{
    struct Case {
        const char* field;
        const char* typed;
        const char* shown; // what the field shows before it is left (letters do not go in)
        bool refused;
    };
    const Case cases[] = {
        {"Edit1", "1.15", "1,15", true}, {"Edit1", "-3", "-3", true}, {"Edit1", "0", "0", true},
        {"Edit1", "abc", "2000", false}, {"Edit1", "2147483647", "2147", false},
        {"Edit2", "1.5", "1,5", true},   {"Edit2", "-3", "-3", true}, {"Edit2", "0", "0", false},
        {"Edit2", "12345", "1234", false},
    };
    EcList l([](SettingsStore& s) { s.writeString("Commun\\User", "Languageid", "2"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        for (auto [edit, duty] : {std::pair{l.form->Edit1, "2000"}, std::pair{l.form->Edit2, "200"}}) {
            l.type(edit, duty);
            QTest::keyClick(edit, Qt::Key_Return);
        }
        QLineEdit* e = QString(c.field) == "Edit1" ? l.form->Edit1 : l.form->Edit2;
        const QString before = e->text();
        Messages msgs;
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, c.typed);
        EXPECT_EQ(e->text(), c.shown);
        waitForRefill(l.form->Timer1);
        const bool airflow = e == l.form->Edit1;
        const QString now = c.refused ? before : QString(c.shown);
        QString q = airflow ? now : QString("2000"), p = airflow ? QString("200") : now;
        if (q.isEmpty() || p.isEmpty()) q = p = QString(); // the curves alone
        EXPECT_EQ(l.form->listDuty().airflow, q);
        EXPECT_EQ(l.form->listDuty().pressure, p);
        QTest::keyClick(e, Qt::Key_Return);
        if (c.refused) {
            ASSERT_EQ(msgs.seen.size(), 1);
            EXPECT_FALSE(msgs.seen[0].contains("is not a valid")) << msgs.seen[0].toStdString();
            EXPECT_TRUE(msgs.seen[0].contains(c.shown)) << msgs.seen[0].toStdString();
            // The message names the field it refuses, by the caption beside it.
            const QString caption = (airflow ? l.form->Label121 : l.form->Label122)->text().simplified().remove(u':').trimmed();
            ASSERT_FALSE(caption.isEmpty());
            EXPECT_TRUE(msgs.seen[0].startsWith(caption + ": ")) << msgs.seen[0].toStdString();
            EXPECT_EQ(e->text(), before);
        } else {
            EXPECT_TRUE(msgs.seen.isEmpty());
            EXPECT_EQ(e->text(), c.shown);
        }
    }
}

TEST(RmtkpvEcList, SeriesDesignationAndTheReturnToTheAccessFilter)
{
    EcList l;
    l.form->RadioButtons[1]->click(); // "DD"
    EXPECT_EQ(l.ids(), QStringList({"RE0101", "RE0102"}));
    for (const auto& r : l.fans())
        EXPECT_TRUE(r.nom.startsWith("DD")) << r.nom.toStdString();
    l.form->RadioButtons[5]->click(); // "BW": the class C fan stays out for class A
    EXPECT_EQ(l.ids(), QStringList({"RE0601"}));
    const int at = l.form->JvDBLookupCombo1->findText("DM 3x250 EC");
    ASSERT_GT(at, 0);
    l.form->JvDBLookupCombo1->setCurrentIndex(at);
    EXPECT_EQ(l.ids(), QStringList({"RE0501"}));
    EXPECT_TRUE(l.form->RadioButtons[5]->isChecked()); // the buttons stay
    // A series button resets the designation.
    l.form->RadioButtons[2]->click();
    EXPECT_EQ(l.form->JvDBLookupCombo1->currentIndex(), 0);
    EXPECT_EQ(l.ids(), QStringList({"RE0203", "RE0201"})); // in designation order
    // Activation again (the return from a detail form): the access class alone, the
    // controls as they were.
    l.form->FormActivate();
    EXPECT_EQ(l.ids().size(), 8);
    EXPECT_TRUE(l.form->RadioButtons[2]->isChecked());
}

TEST(RmtkpvEcList, AccessClassesInTheListAndTheDesignations)
{
    auto names = [](QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    };
    {
        EcList l([](SettingsStore& s) { s.writeString("Commun\\User", "AccesBMG", "B"); });
        EXPECT_TRUE(l.ids().contains("RE0202"));
        EXPECT_FALSE(l.ids().contains("RE0602"));
        EXPECT_FALSE(l.ids().contains("RE0701"));
        const QStringList n = names(l.form->JvDBLookupCombo1);
        EXPECT_EQ(n.first(), "< - >");
        EXPECT_TRUE(n.contains("DS 315 EC"));
        EXPECT_FALSE(n.contains("BW 500 EC"));
        EXPECT_FALSE(n.contains("DD 10/10 EC"));
    }
    {
        EcList l([](SettingsStore& s) { s.writeString("Commun\\User", "AccesBMG", "C"); });
        EXPECT_TRUE(l.ids().contains("RE0602"));
        EXPECT_FALSE(l.ids().contains("RE0701")); // "X" is never listed
        EXPECT_TRUE(names(l.form->JvDBLookupCombo1).contains("BW 500 EC"));
    }
}

TEST(RmtkpvEcList, ColumnsBeyondTheListAndInfeasibleFansAreEmpty)
{
    EcList l;
    l.type(l.form->Edit1, "2000");
    l.type(l.form->Edit2, "200");
    auto& sel = l.run.sel();
    sel.ECM_fans.resize(5);
    sel.ECM_fans[4].m3h_A = "0";
    sel.ECM_fans[4].pa_A = "0";
    l.form->PremierCandidat = 3;
    l.form->Button1Click();
    EXPECT_FALSE(l.form->columns[0].but->isHidden());
    EXPECT_TRUE(l.form->columns[1].but->isHidden()); // infeasible
    EXPECT_TRUE(l.form->columns[2].but->isHidden()); // beyond the list
    EXPECT_TRUE(l.form->columns[3].data->isHidden());
    const QImage img = l.form->columns[3].box->pixmap().toImage();
    EXPECT_EQ(img.pixelColor(125, 150), QColor(240, 240, 240));
}

TEST(RmtkpvMiniCurve, ScaleTitleDutyLinesAndPoints)
{
    fanunit::TECM_fans r;
    for (int i = 0; i < 50; ++i)
        r.splineM3HPAOut[size_t(i)] = PlotPoint{1000.0 * i / 49, 500 * (1 - (i / 49.0) * (i / 49.0))};
    rmtkpv::MiniCurveData d;
    d.fan = &r.splineM3HPAOut;
    d.system = &r.courbesystOut;
    d.test = "5000";
    d.id = "RE0101";
    d.m3h_A = d.m3h_B = "500";
    d.pa_A = "300";
    d.pa_B = "375";
    d.padispo = "75";
    d.duty = true;
    d.edit1 = "1200"; // beyond the curve
    d.edit2 = "300";
    QImage img(250, 313, QImage::Format_RGB32);
    QPainter p(&img);
    rmtkpv::MiniCurveInfo info = rmtkpv::DrawMiniCurve(p, img.size(), d);
    // Largest airflow 1000: the bound lies in (1000, 1100], 200 x 6 divisions.
    EXPECT_EQ(info.x.step, 200);
    EXPECT_EQ(info.x.n, 6);
    EXPECT_EQ(info.airflowLabels, QStringList({"200", "400", "600", "800", "1000"}));
    EXPECT_EQ(info.y.range(), 550);
    EXPECT_EQ(info.title, "5000");
    EXPECT_FALSE(info.dutyVertical);
    EXPECT_TRUE(info.dutyHorizontal);
    EXPECT_EQ(info.pointLabels, QStringList({"(A)", "(B)"}));
    d.accesC = true;
    d.padispo = "0";
    info = rmtkpv::DrawMiniCurve(p, img.size(), d);
    EXPECT_EQ(info.title, "5000/RE0101");
    EXPECT_EQ(info.pointLabels, QStringList({"(A=B)"}));
    // Without a duty: no system curve, no points.
    d.duty = false;
    d.edit1 = d.edit2 = "";
    info = rmtkpv::DrawMiniCurve(p, img.size(), d);
    EXPECT_FALSE(info.system);
    EXPECT_TRUE(info.pointLabels.isEmpty());
    EXPECT_FALSE(info.dutyHorizontal);
    // l/s: the bound and the axis are divided by 3.6.
    d.coeff = 3.6f;
    d.ls = true;
    info = rmtkpv::DrawMiniCurve(p, img.size(), d);
    EXPECT_EQ(info.unit, "l/s");
    EXPECT_EQ(info.x.step, 50);
    EXPECT_EQ(info.x.n, 7); // 1.1 x 1000 / 3.6 = 305.6
}

TEST(RmtkpvCharts, RunningBoundAndDynamicScale)
{
    PlotArray c{};
    const double ys[3] = {100, 109, 105};
    for (int i = 0; i < 3; ++i)
        c[size_t(i)] = PlotPoint{10.0 * (i + 1), ys[i]};
    const rmtkpv::CurveBound b = rmtkpv::RunningBound(c, 3, 1);
    EXPECT_FLOAT_EQ(b.y, 110);
    EXPECT_FLOAT_EQ(b.x, 33);
    EXPECT_DOUBLE_EQ(rmtkpv::OutletArea(300, 500, "DM 3"), 0.45);
    EXPECT_DOUBLE_EQ(rmtkpv::OutletArea(300, 500, "DF 3"), 0.3);
    EXPECT_DOUBLE_EQ(rmtkpv::OutletArea(300, 500, "DF 3", 1), 0.15);
    // An area of 0 (a fan without outlet dimensions): no airflow gives a dynamic pressure, so
    // the scale has no ticks and no numbers (not nine stacked at its left end).
    const rmtkpv::DynamicScale z = rmtkpv::DynamicPressureScale(3000, 1, 0);
    EXPECT_EQ(z.axis.step, 1);
    EXPECT_TRUE(z.labels.isEmpty());
    EXPECT_TRUE(z.airflows.empty());
    const rmtkpv::DynamicScale s = rmtkpv::DynamicPressureScale(3600, 1, 0.1);
    EXPECT_NEAR(s.pdMax, 9.81 * (10 / 4.04) * (10 / 4.04), 1e-9);
    // The tick of a dynamic pressure sits at the airflow that gives it.
    const double q = s.airflows[0], v = q / 3600 / 0.1;
    EXPECT_NEAR(9.81 * (v / 4.04) * (v / 4.04), s.axis.step, 1e-9);
}

TEST(RmtkpvEcList, FiveCandidatesFromTheFourthFillTwoColumns)
{
    EcList l;
    l.type(l.form->Edit1, "2000");
    l.type(l.form->Edit2, "200");
    auto& sel = l.run.sel();
    ASSERT_GE(sel.ECM_fans.size(), 5u);
    sel.ECM_fans.resize(5);
    for (auto& r : sel.ECM_fans) // every one feasible
        if (r.m3h_A == "0") {
            r.m3h_A = "2000";
            r.pa_A = "200";
        }
    l.form->PremierCandidat = 3;
    l.form->Button1Click();
    EXPECT_EQ(l.shown(), QStringList({sel.ECM_fans[3].nom, sel.ECM_fans[4].nom, QString(), QString()}));
    for (int k = 2; k < 4; ++k) {
        EXPECT_TRUE(l.form->columns[size_t(k)].data->isHidden());
        const QImage img = l.form->columns[size_t(k)].box->pixmap().toImage();
        EXPECT_EQ(img.pixelColor(10, 10), QColor(240, 240, 240));
        EXPECT_EQ(img.pixelColor(200, 280), QColor(240, 240, 240));
    }
}

TEST(RmtkpvEcList, PagingAfterTheReturnKeepsThePosition)
{
    EcList l;
    l.type(l.form->Edit1, "2000");
    l.type(l.form->Edit2, "200");
    l.form->BitBtn7Click();
    l.form->BitBtn7Click();
    ASSERT_EQ(l.form->PremierCandidat, 2);
    const QStringList before = l.shown();
    ASSERT_EQ(before[0], l.fans()[2].nom);
    // Back from a detail form: the list is filled again but the first column stays on the
    // third fan; previous and next page on from there.
    l.form->FormActivate();
    EXPECT_EQ(l.form->PremierCandidat, 2);
    EXPECT_EQ(l.form->Edit1->text(), "2000");
    EXPECT_EQ(l.shown(), before);
    l.form->BitBtn6Click();
    EXPECT_EQ(l.form->PremierCandidat, 1);
    EXPECT_EQ(l.shown()[0], l.fans()[1].nom);
    l.form->BitBtn7Click();
    EXPECT_EQ(l.shown(), before);
}

TEST(RmtkpvEcList, ARefillReadsTheFanTableAgainAfterAnEdit)
{
    // The list keeps the rows it read between keystrokes; a row edited and posted on the fan
    // table reloads it, and the next refill shows the new figures.
    EcList l;
    l.type(l.form->Edit1, "2000");
    l.type(l.form->Edit2, "200");
    const auto at = [&](const QString& id) {
        for (const auto& f : l.fans())
            if (f.id == id)
                return f;
        return fanunit::TECM_fans{};
    };
    ASSERT_NE(at("RE0101").m3h_A, "0");
    db::Table& t = *l.run.dm->TblFAN_ECM1;
    ASSERT_TRUE(t.locate("CODEID", "RE0101"));
    t.edit();
    t.setValue("LIBELLE", "RE EDITED 1");
    t.post();
    l.type(l.form->Edit2, "210");
    EXPECT_EQ(at("RE0101").nom, "RE EDITED 1");
}
