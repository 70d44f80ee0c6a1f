// The KORDA program: start-up, the start form's duty and casing configurations, the EC list
// of the sample range (types, pressure drop by configuration, access classes, paging) and
// the main road in real modal loops (start form -> list -> detail -> back).

#include "../KordaPlan.h"
#include "../KordaProfile.h"

#include <FanDetailForm.h>
#include <KvTestHelpers.h>
#include <FanUnitProgram.h>
#include <QuotationHost.h>
#include <Src_Print_ECM.h>
#include <FanUnitAccessories.h>
#include <Src_Detail_ECM.h>
#include <Src_NR_Curves.h>
#include <plan/Src_Plan.h>
#include <FanUnitProgram.h>
#include <FanUnitState.h>
#include <KvNumber.h>
#include <KvTestTree.h>
#include <KvUi.h>
#include <MiniChart.h>
#include <ProgramBlock.h>
#include <Src_Choix_AC.h>
#include <Src_Choix_ECM.h>
#include <Src_Detail_AC.h>
#include <FanSound.h>
#include <Src_DM1.h>
#include <Src_Menu.h>
#include <Src_Verif.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace kv;
using kvtest::RunTree;

#include "KordaTestSupport.h"
using namespace kordatest;

namespace {
// The start form's one wording for a refused duty value: the field's caption and the whole
// numbers it takes, without offering an empty field.
QString oneWording(kv::TDM1& dm, QLabel* caption, const QString& typed, int most, int least = 1) {
    const QString text = caption->text().trimmed() + QStringLiteral(": ") +
                         dm.Text(QStringLiteral("txt9061")).arg(typed, QString::number(least), QString::number(most));
    return text;
}


QStringList shownModels(fanunit::CandidateListForm& f)
{
    QStringList out;
    for (auto& c : f.columns)
        out << (c.but->isHidden() ? QString() : c.but->text());
    return out;
}

const fanunit::TECM_fans* byName(const std::vector<fanunit::TECM_fans>& list, const QString& name)
{
    for (const auto& r : list)
        if (r.kev == name)
            return &r;
    return nullptr;
}

// Opens the EC list from a start form through `click` and runs `body` on it, then closes it.
void onList(TFrm_Menu& menu, const std::function<void()>& click, const std::function<void(fanunit::TFrm_Choix_ECM&)>& body)
{
    bool seen = false;
    whenModal([&] {
        auto* list = dynamic_cast<fanunit::TFrm_Choix_ECM*>(topDialog());
        ASSERT_TRUE(list);
        seen = true;
        body(*list);
        list->reject();
    });
    click();
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    (void)menu;
}

} // namespace

TEST(KordaStart, SettingsDatabasesAndProgramBlock)
{
    KordaTree tree;
    Messages msgs;
    ProgramProfile p = kordaProfile();
    installKordaProgram(p);
    ProgramRun run = startProgram(p, StartEnvironment{tree.programDir, tree.t.appData});
    ASSERT_TRUE(run.mainForm);
    auto* menu = qobject_cast<TFrm_Menu*>(run.mainForm.get());
    ASSERT_TRUE(menu);
    run.mainForm->show();
    auto& s = run.DM1->settings();
    EXPECT_EQ(s.readString("KORDA Serie\\SoundTestRoom", "z"), "20,40");
    EXPECT_EQ(s.readString("KORDA Serie\\SoundTestRoom", "R"), "600000000");
    EXPECT_EQ(s.readString("KORDA Serie\\PDF", "jpgquality"), "70");
    EXPECT_EQ(run.DM1->KalvorGroupEngine.databasePath("DatasKORDA").value_or(""), tree.programDir + "Datas");
    // The range name and " Serie", with no development mark though the tree is the
    // development layout.
    EXPECT_EQ(run.mainForm->windowTitle(), run.DM1->Text("txt0656") + " Serie");
    EXPECT_EQ(Frm_Verif(*run.DM1).windowTitle(), QString::fromUtf8("Vérification"));
    // As shipped: the unit picture only; the configuration pictures, their captions and the
    // fan-kind switch are built hidden, the switch on EC fans.
    EXPECT_FALSE(menu->Image1->pixmap().isNull());
    EXPECT_EQ(menu->Image1->geometry(), QRect(327, 250, 363, 340));
    ASSERT_EQ(menu->ConfigurationPictures.size(), 3u);
    const char* names[3][2] = {{"Image6", "Label9"}, {"Image7", "Label7"}, {"Image8", "Label5"}};
    const char* captions[3] = {"MONO", "DUO", "QUATTRO"};
    for (int i = 0; i < 3; ++i) {
        const auto& c = menu->ConfigurationPictures[size_t(i)];
        EXPECT_EQ(c.image->objectName(), names[i][0]);
        EXPECT_EQ(c.caption->objectName(), names[i][1]);
        EXPECT_EQ(c.caption->text(), captions[i]);
        EXPECT_FALSE(c.image->isVisible());
        EXPECT_FALSE(c.caption->isVisible());
        EXPECT_EQ(c.image->geometry(), QRect(203 + 250 * i, 595, 113, 107));
    }
    EXPECT_FALSE(menu->wwRadioGroup2->isVisible());
    EXPECT_EQ(menu->wwRadioGroup2->itemIndex(), 1);
    EXPECT_TRUE(msgs.seen.isEmpty()) << msgs.seen.join("\n").toStdString();
}

// The duty edits of a 6000 m³/h range.
TEST(KordaStartForm, AirflowLimitAndUnits)
{
    Korda k;
    Messages msgs;
    TFrm_Menu menu(*k.dm);
    menu.show();
    struct Case {
        const char *typed, *m3h, *ls;
        bool message;
    };
    // A number beyond the limit is answered and not taken: the airflow before stays.
    for (Case c : {Case{"6000", "6000", "1667", false}, Case{"6001", "6000", "1667", true},
                   Case{"100", "100", "28", false}, Case{"90", "90", "25", false}, Case{"", "", "", false}}) {
        msgs.seen.clear();
        kvtest::typeAndLeave(menu.wwEdit1, c.typed);
        EXPECT_EQ(menu.wwEdit1->text(), c.m3h) << c.typed;
        EXPECT_EQ(menu.wwEdit1LS->text(), c.ls) << c.typed;
        ASSERT_EQ(msgs.seen.size(), c.message ? 1 : 0) << c.typed;
        if (c.message) {
            EXPECT_EQ(msgs.seen[0], oneWording(*k.dm, menu.Label0, c.typed, 6000));
        }
    }
    kvtest::typeAndLeave(menu.wwEdit2, "950");
    msgs.seen.clear();
    kvtest::typeAndLeave(menu.wwEdit2, "951");
    EXPECT_EQ(menu.wwEdit2->text(), "950");
    ASSERT_EQ(msgs.seen.size(), 1);
    EXPECT_EQ(msgs.seen[0], oneWording(*k.dm, menu.Label3, "951", 950, 0));
    // l/s: 1667 writes 6001 m³/h, which that mode does not test; 1668 is refused.
    k.dm->settings().writeBool("Commun\\User", "DebitL/S", true);
    menu.FormActivate();
    EXPECT_TRUE(menu.wwEdit1LS->isVisible());
    kvtest::typeAndLeave(menu.wwEdit1LS, "1667");
    msgs.seen.clear();
    kvtest::typeAndLeave(menu.wwEdit1LS, "1668");
    ASSERT_EQ(msgs.seen.size(), 1);
    EXPECT_EQ(msgs.seen[0], oneWording(*k.dm, menu.Label0, "1668", 1667));
    EXPECT_EQ(menu.wwEdit1LS->text(), "1667");
    EXPECT_EQ(menu.wwEdit1->text(), "6001");
}

// Every picture sets the configuration first, also with an incomplete duty; the EC type
// changes only when the list opens.
TEST(KordaStartForm, PicturesSetTheConfigurationFirst)
{
    Korda k;
    Messages msgs;
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit1->setText("3000");
    k.sel().TypeFan = "previous";
    menu.Image7Click();
    EXPECT_EQ(k.sel().ConfigCaisson, "DUO");
    EXPECT_EQ(k.sel().TypeFan, "previous");
    ASSERT_EQ(msgs.seen.size(), 1);
    EXPECT_EQ(msgs.seen[0], k.dm->Text("txt0212"));
    QTest::mouseClick(menu.Image1, Qt::LeftButton);
    EXPECT_EQ(k.sel().ConfigCaisson, "MONO");
    EXPECT_EQ(msgs.seen.size(), 2);
    menu.Image8Click();
    EXPECT_EQ(k.sel().ConfigCaisson, "QUATTRO");
    EXPECT_EQ(msgs.seen.size(), 3);
}

// The configurations: the unit picture and MONO list ZEK3, DUO and QUATTRO list wZEK; the
// internal pressure drop A q^B comes from the configuration's pair, the price from PVMONO,
// the size from the unit name.
TEST(KordaList, ConfigurationsTypesAndPressureDrop)
{
    Korda k;
    Messages msgs;
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit1->setText("3000");
    menu.wwEdit2->setText("200");
    struct Case {
        std::function<void()> click;
        const char *config, *type, *unit, *pdc;
    };
    const Case cases[] = {
        {[&] { QTest::mouseClick(menu.Image1, Qt::LeftButton); }, "MONO", "ZEK3", "KORDA 6 ZEK3", "146"},
        {[&] { menu.Image6Click(); }, "MONO", "ZEK3", "KORDA 11 ZEK3", "44"},
        {[&] { menu.Image7Click(); }, "DUO", "wZEK", "KORDA 6 wZEK", "99"},
        {[&] { menu.Image8Click(); }, "QUATTRO", "wZEK", "KORDA 9 wZEK", "37"},
    };
    for (const Case& c : cases) {
        onList(menu, c.click, [&](fanunit::TFrm_Choix_ECM& list) {
            EXPECT_EQ(k.sel().ConfigCaisson, c.config);
            EXPECT_EQ(k.sel().TypeFan, c.type);
            ASSERT_EQ(list.RadioButtons.size(), 3u);
            EXPECT_TRUE(list.RadioButtons[0]->isChecked()) << "the first button whatever the type";
            EXPECT_EQ(list.RadioButtons[2]->text(), k.dm->Text("txt0722"));
            for (const auto& r : k.sel().ECM_fans)
                EXPECT_TRUE(r.kev.endsWith(c.type)) << r.kev.toStdString();
            const auto* r = byName(k.sel().ECM_fans, c.unit);
            ASSERT_TRUE(r) << c.unit;
            EXPECT_EQ(r->pdc_int, c.pdc) << c.unit;
        });
    }
    // The unit of the empty QUATTRO pair has no internal pressure drop; price and size.
    k.sel().ConfigCaisson = "QUATTRO";
    k.sel().TypeFan = "ZEK3";
    k.sel().PictureEcType.clear();
    onList(menu, [&] { fanunit::OpenCandidateList(*k.dm, &menu, false); }, [&](fanunit::TFrm_Choix_ECM&) {
        const auto* r = byName(k.sel().ECM_fans, "KORDA 11 ZEK3");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->pdc_int, "0");
        EXPECT_EQ(r->pv, "3480");
        EXPECT_EQ(r->taille, "11");
        EXPECT_EQ(byName(k.sel().ECM_fans, "KORDA 10 ZEK3")->taille, "10");
        EXPECT_EQ(byName(k.sel().ECM_fans, "KORDA 4 ZEK3")->taille, "4");
    });
    EXPECT_TRUE(msgs.seen.isEmpty()) << msgs.seen.join("\n").toStdString();
}

// Access classes of the ZEK5 fans ("A", "B", "C", "X") by the user's level, through the list's
// type button; the page stays where it was.
TEST(KordaList, TypeButtonsAndAccessClasses)
{
    Korda k;
    Messages msgs;
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit1->setText("2500");
    menu.wwEdit2->setText("150");
    struct Case {
        const char* level;
        QStringList shown;
    };
    for (const Case& c : {Case{"A", {"KORDA 7 ZEK5"}}, Case{"B", {"KORDA 6 ZEK5", "KORDA 7 ZEK5"}},
                          Case{"C", {"KORDA 6 ZEK5", "KORDA 7 ZEK5", "KORDA 9 ZEK5"}},
                          Case{"Z", {"KORDA 6 ZEK5", "KORDA 7 ZEK5", "KORDA 9 ZEK5"}}}) {
        k.dm->settings().writeString("Commun\\User", "AccesBMG", c.level);
        onList(menu, [&] { QTest::mouseClick(menu.Image1, Qt::LeftButton); }, [&](fanunit::TFrm_Choix_ECM& list) {
            list.PremierCandidat = 0;
            list.RadioButtons[1]->click();
            EXPECT_EQ(k.sel().TypeFan, "ZEK5");
            QStringList usable;
            for (const auto& r : k.sel().ECM_fans)
                if (r.NTotFan != "0")
                    usable << r.kev;
            usable.sort();
            EXPECT_EQ(usable, c.shown) << c.level;
            EXPECT_EQ(byName(k.sel().ECM_fans, "KORDA 11 ZEK5")->NTotFan, "0") << "class X is never shown";
        });
    }
    // A type switch starts the new type's list on its first page: from position 2 of ZEK3 to
    // the first unit of wZEK.
    k.dm->settings().writeString("Commun\\User", "AccesBMG", "A");
    onList(menu, [&] { QTest::mouseClick(menu.Image1, Qt::LeftButton); }, [&](fanunit::TFrm_Choix_ECM& list) {
        list.PremierCandidat = 2;
        list.RadioButtons[2]->click();
        EXPECT_EQ(list.PremierCandidat, 0);
        EXPECT_EQ(k.sel().TypeFan, "wZEK");
        ASSERT_EQ(k.sel().ECM_fans.size(), 3u);
        EXPECT_EQ(shownModels(list)[0], k.sel().ECM_fans[0].NTotFan == "0" ? QString() : k.sel().ECM_fans[0].kev);
    });
}

// The airflow range ends keep the fan; one m³/h outside drops it (KORDA 4: 300 .. 1500).
TEST(KordaList, AirflowRangeEnds)
{
    Korda k;
    Messages msgs;
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit2->setText("50");
    for (auto [airflow, kept] : {std::pair{"1500", true}, std::pair{"1501", false}, std::pair{"300", true},
                                 std::pair{"299", false}}) {
        menu.wwEdit1->setText(airflow);
        onList(menu, [&] { QTest::mouseClick(menu.Image1, Qt::LeftButton); }, [&](fanunit::TFrm_Choix_ECM&) {
            const auto* r = byName(k.sel().ECM_fans, "KORDA 4 ZEK3");
            ASSERT_TRUE(r);
            EXPECT_EQ(r->NTotFan != "0", kept) << airflow;
        });
    }
}

// The list chart's axes end at the running bound of the curve.
TEST(KordaList, RunningAxisBounds)
{
    PlotArray fan{};
    const double xs[] = {850, 900, 950, 987.7, 1000};
    for (int i = 0; i < fanunit::NbrePoints; ++i)
        fan[size_t(i)] = PlotPoint{xs[std::min(i, 4)], 600.0 - i};
    auto [x, y] = fanunit::MiniChartBounds(fan, 1, true);
    EXPECT_NEAR(x, 1007.454, 0.01); // 1.02 x 987.7: the last value above the bound so far
    EXPECT_NEAR(y, 612, 0.01);      // a falling series: 1.02 x the first value
    auto [xm, ym] = fanunit::MiniChartBounds(fan, 1, false);
    EXPECT_NEAR(xm, 1020, 0.01);
    // l/s: every rising airflow raises the bound, compared in m³/h with a bound in l/s.
    auto [xl, yl] = fanunit::MiniChartBounds(fan, 3.6f, true);
    EXPECT_NEAR(xl, 1.02 * 1000 / 3.6, 0.01);
    (void)ym;
    (void)yl;
    // The list panel: W 200, H 263 on the 250 x 313 picture.
    Korda k;
    fanunit::TFrm_Choix_ECM list(*k.dm);
    EXPECT_EQ(list.columns[0].box->size(), QSize(250, 313));
}

// The main road: 3000 m³/h, 200 Pa, the unit picture; the ZEK3 units best first with their
// charts, paging by one to n - 4, a candidate's detail form and back on the same page.
TEST(KordaSelection, StartFormListDetailAndBackInModalLoops)
{
    Korda k;
    Messages msgs;
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit1->setText("3000");
    menu.wwEdit2->setText("200");
    bool listSeen = false, detailSeen = false;
    whenModal([&] {
        auto* list = dynamic_cast<fanunit::TFrm_Choix_ECM*>(topDialog());
        ASSERT_TRUE(list);
        listSeen = true;
        auto& sel = k.sel();
        EXPECT_EQ(sel.TypeFan, "ZEK3");
        EXPECT_EQ(sel.ConfigCaisson, "MONO");
        EXPECT_EQ(list->windowTitle(), k.dm->Text("txt0656") + " Serie");
        ASSERT_EQ(sel.ECM_fans.size(), 6u);
        int usable = 0;
        double last = 1e9;
        for (const auto& r : sel.ECM_fans) {
            if (r.NTotFan == "0")
                break;
            const double v = strToFloat(r.NTotFan);
            EXPECT_LE(v, last);
            EXPECT_GT(v, 0);
            EXPECT_LE(v, 100);
            last = v;
            ++usable;
        }
        ASSERT_GE(usable, 5);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(list->columns[size_t(i)].but->text(), sel.ECM_fans[size_t(i)].kev);
        EXPECT_EQ(list->columns[0].val[0]->text(), "3000");
        EXPECT_EQ(list->columns[0].val[1]->text(), "200");
        EXPECT_EQ(list->columns[0].val[2]->text(), sel.ECM_fans[0].pdc_int);
        // A drawn chart: not one plain background colour.
        const QImage img = list->columns[0].box->pixmap().toImage();
        EXPECT_NE(img.pixel(125, 150), img.pixel(2, 2));
        for (int i = 1; i <= usable - 4; ++i) {
            QTest::mouseClick(list->BitBtn7, Qt::LeftButton);
            EXPECT_EQ(list->PremierCandidat, i);
        }
        QTest::mouseClick(list->BitBtn7, Qt::LeftButton);
        EXPECT_EQ(list->PremierCandidat, usable - 4);
        const int page = list->PremierCandidat;
        const QString id = list->columns[0].val[9]->text();
        whenModal([&, list, page, id] {
            QDialog* detail = topDialog();
            ASSERT_TRUE(detail);
            EXPECT_NE(detail, list);
            detailSeen = true;
            auto* form = dynamic_cast<fanunit::FanDetailForm*>(detail);
            ASSERT_TRUE(form);
            EXPECT_EQ(form->codeid, id);
            detail->reject();
            QTimer::singleShot(0, [&, list, page] {
                EXPECT_EQ(topDialog(), list);
                EXPECT_EQ(list->PremierCandidat, page);
                QTest::mouseClick(list->BitBtn1, Qt::LeftButton);
            });
        });
        QTest::mouseClick(list->columns[0].but, Qt::LeftButton);
    });
    QTest::mouseClick(menu.Image1, Qt::LeftButton);
    EXPECT_TRUE(listSeen);
    EXPECT_TRUE(detailSeen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(msgs.seen.isEmpty()) << msgs.seen.join("\n").toStdString();
}

// The detail form of a KORDA 4 (built with one fan) sets the MONO configuration; the form
// keeps the program title and closes with the key "txt0390"; another size keeps the
// configuration of the picture.
TEST(KordaDetail, SizeFourIsMonoTitleAndCloseButton)
{
    Korda k;
    Messages msgs;
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit1->setText("1000");
    menu.wwEdit2->setText("100");
    k.sel().TypeFan = "ZEK3";
    for (auto [unit, config] : {std::pair{"KORDA 4 ZEK3", "MONO"}, std::pair{"KORDA 6 ZEK3", "QUATTRO"}}) {
        fanunit::ChooseConfiguration(*k.dm, "QUATTRO", "ZEK3");
        bool seen = false;
        onList(menu, [&] { fanunit::OpenCandidateList(*k.dm, &menu, false); }, [&](fanunit::TFrm_Choix_ECM& list) {
            int at = -1;
            for (size_t i = 0; i < k.sel().ECM_fans.size(); ++i)
                if (k.sel().ECM_fans[i].kev == unit && k.sel().ECM_fans[i].NTotFan != "0")
                    at = int(i);
            ASSERT_GE(at, 0) << unit;
            list.PremierCandidat = at;
            list.Button1Click();
            const int panel = 0;
            ASSERT_EQ(list.columns[0].but->text(), unit);
            whenModal([&] {
                auto* form = dynamic_cast<fanunit::FanDetailForm*>(topDialog());
                ASSERT_TRUE(form);
                seen = true;
                EXPECT_EQ(k.sel().ConfigCaisson, config) << unit;
                EXPECT_EQ(form->windowTitle(), "KORDA ZEK");
                EXPECT_EQ(form->BitBtn2->text(), k.dm->Text("txt0390"));
                // The check form's ducted casing: Lpa + 3 + z + D per band, z = 20,40.
                TFrm_Verif& v = Frm_Verif(*k.dm);
                ASSERT_TRUE(v.StringGrid2);
                EXPECT_EQ(v.StringGrid2->cell(0, 0), "Total");
                EXPECT_EQ(v.StringGrid2->cell(1, 0), "63");
                EXPECT_EQ(v.StringGrid2->cell(8, 0), "8000");
                const float D[8] = {8, 7, 1.5f, -3, -1.5f, -4.9f, -2.5f, -3.5f};
                double energy = 0;
                for (int b = 0; b < 8; ++b) {
                    const double lpa = strToFloat(form->grids[4]->cell(b, 0));
                    const double casing = strToFloat(v.StringGrid2->cell(b + 1, 1));
                    EXPECT_NEAR(casing, lpa + 3 + 20.4 + D[b], 0.06) << b;
                    energy += std::pow(10.0, casing / 10);
                }
                EXPECT_NEAR(strToFloat(v.StringGrid2->cell(0, 1)), 10 * std::log10(energy), 0.06);
                form->BitBtn2->click();
            });
            QTest::mouseClick(list.columns[size_t(panel)].but, Qt::LeftButton);
        });
        EXPECT_TRUE(seen) << unit;
    }
}

// The accessories of a unit: the KORDA column, not reserved to the other fan kind, rated for
// the fan's current, of every size or the unit's, of every configuration or the unit's and,
// on EC units, of every EC type or the list's.
TEST(KordaAccessories, FilterByConfigurationAndType)
{
    Korda k;
    const auto& profile = fanunit::Program().profile;
    fanunit::TECM_fans ec;
    ec.amp = "2,5";
    ec.taille = "6";
    k.sel().ConfigCaisson = "DUO";
    k.sel().TypeFan = "wZEK";
    const auto f = fanunit::CatalogueOptionFilter("KORDA", profile, false, ec, k.sel());
    EXPECT_EQ(f.text, "(KORDA is not null) and (KORDA<>'') AND (FAN<>:otherfan) AND (AMP>=:current) AND "
                      "(TAILLE='' or TAILLE=:taille) AND (TYPE='' or TYPE=:config) AND (MODELE='' or MODELE=:modele)");
    EXPECT_EQ(f.params.value("otherfan").toString(), "AC");
    EXPECT_DOUBLE_EQ(f.params.value("current").toDouble(), 2.5);
    EXPECT_EQ(f.params.value("taille").toString(), "6");
    EXPECT_EQ(f.params.value("config").toString(), "DUO");
    EXPECT_EQ(f.params.value("modele").toString(), "wZEK");

    struct Case {
        bool ac;
        const char *current, *taille, *config, *type;
        QStringList ids;
    };
    const QStringList every{"370004", "370005", "370038"};
    const std::vector<Case> cases{
        {false, "2,5", "6", "DUO", "wZEK", every + QStringList{"370028", "370034", "370035", "370037"}},
        {false, "0,005", "4", "MONO", "ZEK3", every + QStringList{"370030", "370032", "370033"}},
        // The controls for sizes 4 and 6 (370030, 370027) on those sizes only.
        {false, "2,5", "9", "QUATTRO", "ZEK5", every + QStringList{"370029", "370036"}},
        {false, "2,5", "6", "DUO", "ZEK5", every + QStringList{"370027", "370029", "370034", "370035", "370037"}},
        {true, "1,5", "6", "DUO", "AC", every + QStringList{"370034", "370035", "370037", "370039"}},
        {true, "1,5", "7", "MONO", "AC", every + QStringList{"370039"}},
        {false, "100", "6", "DUO", "wZEK", {}},
        {false, "2,5", "6", "DUO') OR ('1'='1", "wZEK", every + QStringList{"370028", "370034"}},
    };
    for (const Case& c : cases) {
        k.sel().ConfigCaisson = c.config;
        k.sel().TypeFan = c.type;
        fanunit::ZOR_fans acRec;
        acRec.amp_B = c.current;
        acRec.taille = c.taille;
        fanunit::TECM_fans ecRec;
        ecRec.amp = c.current;
        ecRec.taille = c.taille;
        const fanunit::FanCandidateBase& r = c.ac ? static_cast<const fanunit::FanCandidateBase&>(acRec) : ecRec;
        const auto filter = fanunit::CatalogueOptionFilter("KORDA", profile, c.ac, r, k.sel());
        fanunit::SizeAccessoryArrays(*k.dm, filter);
        db::Table& t = *k.dm->TblListeOPTIONS1;
        t.setFilter(filter.text);
        t.setFilterParams(filter.params);
        t.setFiltered(true);
        t.open();
        QStringList ids;
        for (t.first(); !t.eof(); t.next())
            ids << t.asString("ID");
        t.close();
        t.setFiltered(false);
        ids.sort();
        QStringList want = c.ids;
        want.sort();
        EXPECT_EQ(ids, want) << c.config << " " << c.type << " " << c.current;
        for (const auto& a : k.dm->S.MyAccessories)
            EXPECT_EQ(a.size(), want.size()) << c.config;
    }
}

// A KORDA 4 opened under DUO: the configuration becomes MONO before the accessory arrays
// are sized, so the DUO coupling kit is not among them.
TEST(KordaAccessories, SizeFourSizesTheArraysAsMono)
{
    Korda k;
    Messages msgs;
    fanunit::TECM_fans r;
    r.kev = "KORDA 4 ZEK3";
    r.taille = "4";
    r.codeid = "910401";
    r.id = "KO0401";
    r.test = "4000";
    r.amp = "0,005";
    r.pv = "1650";
    k.sel().ECM_fans = {r};
    k.sel().ConfigCaisson = "DUO";
    k.sel().TypeFan = "ZEK3";
    fanunit::TFrm_Detail_ECM f(*k.dm);
    f.codeid = "KO0401";
    f.Tnumb = "4000";
    f.FormActivate();
    EXPECT_EQ(k.sel().ConfigCaisson, "MONO");
    for (const auto& a : k.dm->S.MyAccessories)
        EXPECT_EQ(a.size(), 6) << "every, ZEK3 control of sizes 4 and 6, motor protection, size-4 roof";
    EXPECT_EQ(k.dm->settings().readString("Commun\\LastOffre", "prix"), "1650");
}

// The worked example of the EC sound: 1699,2 m³/h at 249 Pa, 7 blades at 1200 rpm (140 Hz),
// a flat efficiency curve (r = 1, C = 0), z = 20,40.
TEST(KordaSound, WorkedExampleOnTheDetailForm)
{
    Korda k;
    Messages msgs;
    k.dm->KalvorGroupSession.exec(TDM1::SharedDatabase,
                                  "INSERT INTO AD (TYPEAD, RPM, M3_1, M3_2, M3_3, NSTAT1, NSTAT2, NSTAT3) "
                                  "VALUES ('AD-FLAT', 1200, 0, 1500, 3000, 50, 50, 50)");
    fanunit::TECM_fans r;
    r.kev = "KORDA 6 ZEK3";
    r.taille = "6";
    r.codeid = "910601";
    r.id = "KO0601";
    r.test = "4001";
    r.m3h_A = "1699,2";
    r.pa_tot = "249";
    r.padispo = "0";
    r.rpmA = "1200";
    r.m3h_B = "1699,2";
    r.pa_B = "249";
    r.rpmB = "1300";
    r.blades = "7";
    r.ad = "AD-FLAT";
    k.sel().ECM_fans = {r};
    k.sel().ConfigCaisson = "MONO";
    fanunit::TFrm_Detail_ECM f(*k.dm);
    f.codeid = "KO0601";
    f.Tnumb = "4001";
    f.FormActivate();
    auto row = [&](int g) {
        QStringList out;
        for (int c = 0; c < 9; ++c)
            out << f.grids[size_t(g)]->cell(c, 0);
        return out;
    };
    EXPECT_EQ(row(0), QStringList({"63", "125", "250", "500", "1000", "2000", "4000", "8000", "Hz"}));
    EXPECT_EQ(row(1), QStringList({"83,0", "80,0", "73,0", "66,0", "66,0", "61,0", "56,0", "51,0", "dBL"}));
    EXPECT_EQ(row(2), QStringList({"56,8", "63,9", "64,4", "62,8", "66,0", "62,2", "57,0", "49,9", "dBA"}));
    EXPECT_EQ(row(3), QStringList({"51,6", "45,3", "39,0", "32,7", "27,5", "18,6", "11,4", "7,5", "dBL"}));
    EXPECT_EQ(row(4), QStringList({"25,4", "29,2", "30,4", "29,5", "27,5", "19,8", "12,4", "6,4", "dBA"}));
    EXPECT_TRUE(f.L("Label36")->text().endsWith(" : 85,2"));
    EXPECT_TRUE(f.L("Label38")->text().endsWith(" : 71,4"));
    EXPECT_TRUE(f.L("Label41")->text().endsWith(" : 52,8"));
    EXPECT_TRUE(f.L("Label42")->text().endsWith(" : 35,8"));
    // Another room term moves the room spectra only.
    k.dm->settings().writeString("KORDA Serie\\SoundTestRoom", "z", "10,40");
    f.FormActivate();
    EXPECT_EQ(row(1)[0], "83,0");
    EXPECT_EQ(row(3)[0], "61,6");
    // The check form: the terms, and the ducted casing Lpa + 3 + z + D (not clipped).
    TFrm_Verif& v = Frm_Verif(*k.dm);
    EXPECT_EQ(v.StringGrid1->cell(1, 1), "53,0"); // B at 63 Hz
    EXPECT_EQ(v.StringGrid1->cell(2, 3), "2,0");  // the blade-pass band 125 Hz
    EXPECT_EQ(v.StringGrid1->cell(1, 3), "0,0");
    EXPECT_EQ(v.StringGrid2->cell(1, 1), floatToStrFixed(35.4f + 3 + 10.4f + 8, 5, 1));
    // No AD row: every cell "-", never another row's sound.
    k.sel().ECM_fans[0].ad = "NONE";
    f.FormActivate();
    EXPECT_EQ(row(1)[0], "-");
    EXPECT_EQ(row(4)[7], "-");
    EXPECT_TRUE(f.L("Label42")->text().endsWith(" : -"));
    EXPECT_EQ(v.StringGrid2->cell(0, 1), "-");
}

// The check form lives for the run: each showing captions the ducted-casing grid in the
// language of the moment, not in the one the form was made in.
TEST(KordaSound, CheckFormCaptionFollowsTheLanguageOfTheRun)
{
    Korda k;
    TFrm_Verif& v = Frm_Verif(*k.dm);
    ASSERT_TRUE(v.Label40);
    const struct {
        int language;
        const char* caption;
    } cases[] = {{1, "A-weighted sound power spectrum (ducted casing)"},
                 {2, "Spectre de puissance sonore pondérée A (caisson gainé)"},
                 {4, "A-bewertetes Schallleistungsspektrum (Gehäuse mit Kanalanschluss)"}};
    for (const auto& c : cases) {
        k.dm->setLangueID(c.language);
        v.show();
        EXPECT_EQ(v.Label40->text(), QString::fromUtf8(c.caption)) << c.language;
        v.close();
    }
}

// The NR chart of the detail form: the range title, the EC form's sound pressure spectrum.
TEST(KordaSound, NoiseRatingChartFromTheDetailForm)
{
    Korda k;
    Messages msgs;
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit1->setText("3000");
    menu.wwEdit2->setText("200");
    bool seen = false;
    onList(menu, [&] { QTest::mouseClick(menu.Image1, Qt::LeftButton); }, [&](fanunit::TFrm_Choix_ECM& list) {
        whenModal([&] {
            auto* form = dynamic_cast<fanunit::FanDetailForm*>(topDialog());
            ASSERT_TRUE(form);
            whenModal([&, form] {
                auto* nr = dynamic_cast<TFrm_NR_Curves*>(topDialog());
                ASSERT_TRUE(nr);
                seen = true;
                EXPECT_EQ(nr->windowTitle(), k.dm->Text("txt0656") + " Serie");
                EXPECT_GE(nr->drawings(), 1);
                nr->BitBtnWithColor2->click();
                QTimer::singleShot(0, [form] { form->BitBtn2->click(); });
            });
            form->BitBtn4->click();
        });
        QTest::mouseClick(list.columns[0].but, Qt::LeftButton);
    });
    EXPECT_TRUE(seen);
}

namespace {
QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

// The plan window from the detail form: the unit name, the configuration's drawing and the
// unit's dimensions; the PDF with the MONO stamps, the title block and the weight.
TEST(KordaPlan, WindowFromTheDetailFormAndItsPdf)
{
    Korda k;
    Messages msgs;
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit1->setText("3000");
    menu.wwEdit2->setText("200");
    const QString pdf = k.tree.t.root + "/plan.pdf";
    TFrm_Plan::showFinishedPdf() = false;
    TFrm_Plan_Korda::saveDialog() = [pdf](QWidget*) { return pdf; };
    struct Case {
        std::function<void()> click;
        const char* config;
        QString drawing;
        std::vector<int> outside; // DBText numbers placed off the window
    };
    const Case cases[] = {
        {[&] { menu.Image6Click(); }, "MONO", "KordaMono", {11, 12, 13}},
        {[&] { menu.Image7Click(); }, "DUO", "KordaDuo", {12, 13}},
        {[&] { menu.Image8Click(); }, "QUATTRO", "KordaQuattro", {}},
    };
    for (const Case& c : cases) {
        bool seen = false;
        QFile::remove(pdf);
        onList(menu, c.click, [&](fanunit::TFrm_Choix_ECM& list) {
            whenModal([&] {
                auto* form = dynamic_cast<fanunit::FanDetailForm*>(topDialog());
                ASSERT_TRUE(form);
                const QString unit = form->L("Label19")->text();
                const QString code = k.sel().CodeidFan;
                whenModal([&, form, unit, code] {
                    auto* plan = dynamic_cast<TFrm_Plan_Korda*>(topDialog());
                    ASSERT_TRUE(plan);
                    seen = true;
                    EXPECT_EQ(plan->pos(), QPoint(0, 0));
                    EXPECT_EQ(plan->Label6->text(), unit);
                    EXPECT_EQ(plan->Label10->text(), unit);
                    EXPECT_EQ(plan->Label7->text(), c.config);
                    EXPECT_EQ(plan->Label8->text(), code);
                    EXPECT_TRUE(plan->planPath().endsWith(c.drawing + ".wmf")) << plan->planPath().toStdString();
                    EXPECT_TRUE(plan->Image1->isVisible());
                    const auto row = KordaRow(*k.dm, code);
                    EXPECT_EQ(plan->DBText[1]->text(), row.at("A"));
                    EXPECT_EQ(plan->DBText[0]->text(), row.at(QString("D2_") + c.config));
                    for (int i = 1; i <= 13; ++i) {
                        const bool out = std::find(c.outside.begin(), c.outside.end(), i) != c.outside.end();
                        EXPECT_EQ(plan->DBText[size_t(i - 1)]->x() >= 1500, out) << c.config << " DBText" << i;
                    }
                    plan->BitBtnWithColor1->click();
                    ASSERT_TRUE(QFile::exists(pdf));
                    const QString text = pdfText(pdf);
                    EXPECT_TRUE(text.contains("Printed by " + k.dm->Text("txt0656") + " selection program")) << c.config;
                    EXPECT_TRUE(text.contains(k.dm->Text("txt0023") + " : " + row.at("POIDS") + " kg"));
                    EXPECT_TRUE(text.contains(unit));
                    EXPECT_TRUE(text.contains(code));
                    // The stamps only on the one-fan drawing.
                    EXPECT_EQ(text.contains(row.at("C_MONO")), QString(c.config) == "MONO") << c.config;
                    plan->BitBtnWithColor2->click();
                    QTimer::singleShot(0, [form] { form->BitBtn2->click(); });
                });
                form->BitBtn1->click();
            });
            QTest::mouseClick(list.columns[0].but, Qt::LeftButton);
        });
        EXPECT_TRUE(seen) << c.config;
    }
    EXPECT_TRUE(msgs.seen.isEmpty()) << msgs.seen.join("\n").toStdString();
    TFrm_Plan_Korda::saveDialog() = {};
}

namespace {

const fanunit::ZOR_fans* acByName(const std::vector<fanunit::ZOR_fans>& list, const QString& name)
{
    for (const auto& r : list)
        if (r.kev == name)
            return &r;
    return nullptr;
}

// Opens the AC list from the start form (the hidden fan-kind switch on AC) through `click`.
void onAcList(TFrm_Menu& menu, const std::function<void()>& click, const std::function<void(fanunit::TFrm_Choix_AC&)>& body)
{
    menu.wwRadioGroup2->setItemIndex(0);
    bool seen = false;
    whenModal([&] {
        auto* list = dynamic_cast<fanunit::TFrm_Choix_AC*>(topDialog());
        ASSERT_TRUE(list);
        seen = true;
        body(*list);
        list->reject();
    });
    click();
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace

// The AC list: the units of TYPE "AC", closest operating point first; the access class,
// the pole filter, and the casing configuration's pressure drop.
TEST(KordaAc, ListRankingFiltersAndConfigurations)
{
    Korda k;
    Messages msgs;
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit1->setText("1500");
    menu.wwEdit2->setText("100");
    onAcList(menu, [&] { QTest::mouseClick(menu.Image1, Qt::LeftButton); }, [&](fanunit::TFrm_Choix_AC& list) {
        auto& sel = k.sel();
        EXPECT_EQ(sel.TypeFan, "AC");
        ASSERT_EQ(sel.AC_fans.size(), 6u);
        double last = -1;
        bool excluded = false;
        for (const auto& r : sel.AC_fans) {
            EXPECT_TRUE(r.kev.endsWith(" AC")) << r.kev.toStdString();
            if (r.ecart == "999999") {
                excluded = true;
                EXPECT_EQ(r.m3h_A, "0");
                continue;
            }
            EXPECT_FALSE(excluded) << "excluded candidates come last";
            EXPECT_GE(strToFloat(r.ecart), last);
            last = strToFloat(r.ecart);
            EXPECT_EQ(r.m3h_B, r.m3h_A);
        }
        // Access class A: the fans of classes B, C and X are left out.
        for (const char* n : {"KORDA 9 AC", "KORDA 10 AC", "KORDA 11 AC"})
            EXPECT_EQ(acByName(sel.AC_fans, n)->ecart, "999999") << n;
        const auto* four = acByName(sel.AC_fans, "KORDA 4 AC");
        ASSERT_TRUE(four);
        ASSERT_NE(four->ecart, "999999");
        EXPECT_EQ(four->taille, "4");
        EXPECT_EQ(four->pv, "1420");
        // MONO pair of the unit picture: 0,00095 x 1500^1,6.
        EXPECT_EQ(four->pdc_int, QString::number(std::lround(0.00095 * std::pow(1500.0, 1.6))));
        EXPECT_EQ(four->pa_tot, QString::number(100 + std::lround(0.00095 * std::pow(1500.0, 1.6))));
        // The panel of a shown candidate: the mini chart's airflow axis in m³/h, no x1000.
        EXPECT_EQ(list.columns[0].but->text(), sel.AC_fans[0].kev);
        EXPECT_TRUE(list.RadioButton5->isChecked());
        EXPECT_FALSE(list.RadioButton8->isVisible());
        // 6 poles: only the 355 fan (the 6-pole 400 is of class B).
        list.RadioButton6->click();
        QStringList feasible;
        for (const auto& r : sel.AC_fans)
            if (r.ecart != "999999")
                feasible << r.kev;
        EXPECT_EQ(feasible, QStringList({"KORDA 7 AC"}));
        EXPECT_EQ(list.PremierCandidat, 0);
        EXPECT_TRUE(list.columns[1].but->isHidden());
    });
    // Class C: the 9 and 10 join, X never.
    k.dm->settings().writeString("Commun\\User", "AccesBMG", "C");
    onAcList(menu, [&] { QTest::mouseClick(menu.Image1, Qt::LeftButton); }, [&](fanunit::TFrm_Choix_AC&) {
        EXPECT_EQ(acByName(k.sel().AC_fans, "KORDA 11 AC")->ecart, "999999");
        EXPECT_NE(acByName(k.sel().AC_fans, "KORDA 9 AC")->ecart, "999999");
    });
    // DUO and QUATTRO pairs; the 7's QUATTRO pair is empty.
    struct Case {
        std::function<void()> click;
        const char* config;
        double a;
    };
    const Case cases[] = {{[&] { menu.Image7Click(); }, "DUO", 0.00067}, {[&] { menu.Image8Click(); }, "QUATTRO", 0.00048}};
    for (const Case& c : cases)
        onAcList(menu, c.click, [&](fanunit::TFrm_Choix_AC&) {
            EXPECT_EQ(k.sel().ConfigCaisson, c.config);
            EXPECT_EQ(acByName(k.sel().AC_fans, "KORDA 4 AC")->pdc_int,
                      QString::number(std::lround(c.a * std::pow(1500.0, 1.6))))
                << c.config;
            if (QString(c.config) == "QUATTRO") {
                EXPECT_EQ(acByName(k.sel().AC_fans, "KORDA 7 AC")->pdc_int, "0");
            }
        });
    EXPECT_TRUE(msgs.seen.isEmpty()) << msgs.seen.join("\n").toStdString();
}

// A fan row whose TRI is empty cannot be computed: its unit is left out and one message
// (txt9141) names its fan once.
TEST(KordaAc, EmptyThreePhaseFlagExcludesTheUnit)
{
    Korda k;
    Messages msgs;
    k.dm->KalvorGroupSession.exec(TDM1::SharedDatabase, "UPDATE Fan_ac SET TRI = NULL WHERE CODEID = 'KQ0401'");
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit1->setText("1500");
    menu.wwEdit2->setText("100");
    onAcList(menu, [&] { QTest::mouseClick(menu.Image1, Qt::LeftButton); }, [&](fanunit::TFrm_Choix_AC& list) {
        EXPECT_EQ(acByName(k.sel().AC_fans, "KORDA 4 AC")->ecart, "999999");
        EXPECT_NE(acByName(k.sel().AC_fans, "KORDA 6 AC")->ecart, "999999");
        list.RadioButton7->click(); // evaluated again: not named twice
    });
    ASSERT_EQ(msgs.seen.size(), 1);
    EXPECT_EQ(msgs.seen[0], k.dm->Text("txt9141").replace("%1", "KQ0401"));
}

// The AC panels in l/s: 3600 m³/h shows "1000", the axis in l/s; an excluded candidate's
// labels are written with its panel hidden; a three-phase supply reads "3 x 400".
TEST(KordaAc, PanelsInLitresPerSecond)
{
    Korda k;
    Messages msgs;
    k.dm->settings().writeString("Commun\\User", "AccesBMG", "C");
    TFrm_Menu menu(*k.dm);
    menu.show();
    k.dm->settings().writeBool("Commun\\User", "DebitL/S", true);
    menu.FormActivate();
    menu.wwEdit1LS->setText("1000");
    ASSERT_EQ(menu.wwEdit1->text(), "3600");
    menu.wwEdit2->setText("100");
    onAcList(menu, [&] { QTest::mouseClick(menu.Image1, Qt::LeftButton); }, [&](fanunit::TFrm_Choix_AC& list) {
        const auto& fans = k.sel().AC_fans;
        int shown = 0;
        for (size_t i = 0; i < 4 && i < fans.size(); ++i) {
            const auto& col = list.columns[i];
            if (fans[i].ecart == "999999") {
                EXPECT_TRUE(col.but->isHidden()) << i;
                EXPECT_TRUE(col.data->isHidden()) << i;
                EXPECT_EQ(col.val[9]->text(), fans[i].id) << "labels still written";
                continue;
            }
            ++shown;
            EXPECT_EQ(col.val[0]->text(), "1000");
            EXPECT_EQ(col.val[4]->text(), fans[i].tri ? "3 x " + fans[i].tension : fans[i].tension);
        }
        ASSERT_GE(shown, 1);
        // A drawn mini chart: not one plain colour.
        const QImage img = list.columns[0].box->pixmap().toImage();
        EXPECT_NE(img.pixel(125, 150), img.pixel(2, 2));
        const auto* nine = acByName(fans, "KORDA 9 AC");
        ASSERT_TRUE(nine);
        EXPECT_TRUE(nine->tri);
        EXPECT_EQ(nine->tension, "400");
    });
}

// The mini chart of an AC panel labels its airflow axis in whole numbers of the unit.
TEST(KordaAc, MiniChartAxisInTheUsersUnit)
{
    fanunit::ZOR_fans r;
    for (int i = 0; i < fanunit::NbrePoints; ++i)
        r.splineM3HPAOut[size_t(i)] = PlotPoint{3600.0 * i / 49, 500 - 500.0 * i / 49};
    QImage img(250, 313, QImage::Format_RGB32);
    QPainter p(&img);
    fanunit::MiniChartData d;
    d.fan = &r.splineM3HPAOut;
    d.system = &r.courbesystOut;
    d.m3h_A = "3600";
    d.pa_tot = "100";
    d.padispo = "0";
    d.ac = true;
    d.acThousands = fanunit::Program().profile.acMiniChartInThousands;
    d.runningBounds = true;
    d.coeffDebit = 3.6f;
    d.debitEnLS = true;
    Korda k; // the KORDA profile
    d.acThousands = fanunit::Program().profile.acMiniChartInThousands;
    const auto info = fanunit::DessinerCourbeMini(p, img.size(), d);
    EXPECT_FALSE(info.x1000);
    EXPECT_EQ(info.airflowUnit, "l/s");
    EXPECT_EQ(info.airflowNumbers.first(), floatToStrFixed(info.stepX, 4, 0));
    EXPECT_EQ(info.pointLabels, QStringList({"(A=B)"}));
}

namespace {
fanunit::ZOR_fans acRecord(const char* name, const char* taille, const char* padispo)
{
    fanunit::ZOR_fans r;
    r.kev = name;
    r.taille = taille;
    r.codeid = QString("94%1").arg(taille);
    r.id = "KQTEST";
    r.test = "3100";
    r.m3h_A = "1000";
    r.pa_A = "150";
    r.pdc_int = "10";
    r.pa_tot = "160";
    r.padispo = padispo;
    r.m3h_B = "1000";
    r.pa_B = "200";
    r.m3h_C = "1100";
    r.rpmA = "1300";
    r.rpmB = "1425";
    r.tri = true;
    r.tension = "400";
    r.watt_B = "150";
    r.amp_B = "0,40";
    r.pv = "1690";
    r.poles = "4";
    r.blades = "9";
    r.ad = "AD-AC";
    for (int i = 0; i < fanunit::NbrePoints; ++i)
        r.splineM3HPAOut[size_t(i)] = PlotPoint{200 + 1800.0 * i / 49, 400 - 400.0 * std::pow(i / 49.0, 2)};
    return r;
}
} // namespace

// The AC detail form: the rows at (A) or (B), the supply, l/s, the size-4 rule, the close
// key, the check button, the Tm limits, and the sound with the speed term.
TEST(KordaAc, DetailFormRowsSizeRuleAndSound)
{
    Korda k;
    Messages msgs;
    struct Case {
        const char *name, *taille, *padispo, *suffix, *rpm, *config;
    };
    for (Case c : {Case{"KORDA 6 AC", "6", "0", " (A)", "1300", "DUO"}, Case{"KORDA 6 AC", "6", "-1", " (B)", "1425", "DUO"},
                   Case{"KORDA 4 AC", "4", "40", " (A)", "1300", "MONO"}}) {
        k.sel().AC_fans = {acRecord(c.name, c.taille, c.padispo)};
        k.sel().ConfigCaisson = "DUO";
        fanunit::TFrm_Detail_AC f(*k.dm);
        f.codeid = "KQTEST";
        f.Tnumb = "3100";
        f.FormActivate();
        EXPECT_EQ(k.sel().ConfigCaisson, c.config) << c.name;
        EXPECT_EQ(f.L("Label6")->text(), k.dm->Text("txt0214") + c.suffix);
        EXPECT_EQ(f.L("Label43")->text(), k.dm->Text("txt0229") + c.suffix);
        EXPECT_EQ(f.L("Label16")->text(), c.rpm);
        EXPECT_EQ(f.L("Label13")->text(), "3 x 400");
        EXPECT_EQ(f.L("Label15")->text(), "0,40");
        EXPECT_EQ(f.BitBtn2->text(), k.dm->Text("txt0390"));
        EXPECT_EQ(k.sel().CodeidFan, k.sel().AC_fans[0].codeid);
        EXPECT_EQ(k.dm->settings().readString("Commun\\LastOffre", "prix"), "1690");
        // The check form's ducted casing grid is filled on the AC form too.
        EXPECT_EQ(Frm_Verif(*k.dm).StringGrid2->cell(0, 0), "Total");
    }
    // l/s: 1000 m³/h shows 278.
    k.dm->settings().writeBool("Commun\\User", "DebitL/S", true);
    k.dm->S.DebitLS = true;
    k.dm->settings().writeString("Commun\\User", "UpdateFan", "yes");
    fanunit::TFrm_Detail_AC f(*k.dm);
    f.codeid = "KQTEST";
    f.Tnumb = "3100";
    f.show();
    f.FormActivate();
    EXPECT_EQ(f.L("Label11LS")->text(), "278");
    EXPECT_EQ(f.L("Label21")->text(), "l/s");
    EXPECT_FALSE(f.BitBtn6->isVisible());
    k.dm->settings().writeString("Commun\\User", "UpdateFan", "YES");
    f.FormActivate();
    EXPECT_TRUE(f.BitBtn6->isVisible());
    f.hide();
    // The speed term: 4 poles at 1425 rpm with pressure to spare, 0 without.
    EXPECT_NEAR(AcSpeedTerm("4", 1425, 40), 0.5f, 1e-5);
    EXPECT_EQ(AcSpeedTerm("4", 1425, 0), 0.0f);
    EXPECT_EQ(AcSpeedTerm("4", 1425, -5), 0.0f);
    EXPECT_EQ(AcSpeedTerm("3", 1425, 40), 0.0f);
}

// The Tm limits on the AC chart: a fan without PAMAX draws no upper limit and no warning;
// a PAMAX above the shut-off pressure is cut to it.
TEST(KordaAc, ChartMotorTemperatureLimits)
{
    Korda k;
    Messages msgs;
    auto rec = acRecord("KORDA 7 AC", "7", "40");
    rec.pamax = "";
    rec.tmax = "";
    rec.pamin = "60";
    rec.tmin = "45";
    k.sel().AC_fans = {rec};
    fanunit::TFrm_Detail_AC f(*k.dm);
    f.codeid = "KQTEST";
    f.Tnumb = "3100";
    f.FormActivate();
    EXPECT_FALSE(f.chartInfo().qMax.has_value());
    EXPECT_TRUE(f.chartInfo().qMin.has_value());
    EXPECT_FALSE(f.chartInfo().warning);
    rec.pamax = "900";
    rec.tmax = "70";
    k.sel().AC_fans = {rec};
    f.FormActivate();
    EXPECT_EQ(k.sel().AC_fans[0].pamax, floatToStr(400)) << "cut to the shut-off pressure";
    ASSERT_TRUE(f.chartInfo().qMax.has_value());
    EXPECT_NEAR(*f.chartInfo().qMax, 200, 0.01) << "the marker on the curve's first point";
}

// The main road with the hidden switch on AC: the start form, the AC list, a panel's detail
// form with its chart and sound, the NR chart from the AC grids, and back.
TEST(KordaAc, StartFormListDetailAndNrInModalLoops)
{
    Korda k;
    Messages msgs;
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit1->setText("1500");
    menu.wwEdit2->setText("100");
    bool detailSeen = false, nrSeen = false;
    onAcList(menu, [&] { QTest::mouseClick(menu.Image1, Qt::LeftButton); }, [&](fanunit::TFrm_Choix_AC& list) {
        whenModal([&] {
            auto* form = dynamic_cast<fanunit::TFrm_Detail_AC*>(topDialog());
            ASSERT_TRUE(form);
            detailSeen = true;
            EXPECT_EQ(form->windowTitle(), "KORDA AC");
            EXPECT_EQ(form->L("Label19")->text(), k.sel().AC_fans[0].kev);
            const QImage img = form->chart();
            EXPECT_NE(img.pixel(275, 340), img.pixel(2, 2));
            EXPECT_NE(form->grids[1]->cell(0, 0), "-");
            EXPECT_NE(form->grids[1]->cell(0, 0), "");
            whenModal([&, form] {
                auto* nr = dynamic_cast<TFrm_NR_Curves*>(topDialog());
                ASSERT_TRUE(nr);
                nrSeen = true;
                EXPECT_EQ(nr->windowTitle(), k.dm->Text("txt0656") + " Serie");
                nr->BitBtnWithColor2->click();
                QTimer::singleShot(0, [form] { form->BitBtn2->click(); });
            });
            form->BitBtn4->click();
        });
        QTest::mouseClick(list.columns[0].but, Qt::LeftButton);
    });
    EXPECT_TRUE(detailSeen);
    EXPECT_TRUE(nrSeen);
    EXPECT_TRUE(msgs.seen.isEmpty()) << msgs.seen.join("\n").toStdString();
}

namespace {
int pdfPages(const QString& pdf)
{
    QProcess p;
    p.start("pdfinfo", {pdf});
    p.waitForFinished(20000);
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (l.startsWith("Pages:"))
            return l.mid(6).trimmed().toInt();
    return -1;
}
QString pdfPage(const QString& pdf, int page)
{
    QProcess p;
    p.start("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

// The sheets of a KORDA unit from its detail form: page 1 with the range's title, then the
// plan page of the casing configuration with the unit's name, configuration and code.
TEST(KordaDocuments, EcAndAcSheetsWithThePlanPage)
{
    Korda k;
    Messages msgs;
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit1->setText("1500");
    menu.wwEdit2->setText("100");
    const QString pdf = k.tree.t.root + "/sheet.pdf";
    struct Case {
        bool ac;
        std::function<void()> click;
        const char* config;
    };
    const Case cases[] = {{false, [&] { menu.Image7Click(); }, "DUO"}, {true, [&] { menu.Image6Click(); }, "MONO"}};
    for (const Case& c : cases) {
        menu.wwRadioGroup2->setItemIndex(c.ac ? 0 : 1);
        bool seen = false;
        whenModal([&] {
            auto* list = dynamic_cast<fanunit::CandidateListForm*>(topDialog());
            ASSERT_TRUE(list);
            whenModal([&, list] {
                auto* form = dynamic_cast<fanunit::FanDetailForm*>(topDialog());
                ASSERT_TRUE(form);
                seen = true;
                const QString unit = form->L("Label19")->text();
                quotation::DocumentJob job;
                job.nochoix = 1;
                job.LOT6 = false;
                job.channel = quotation::DocumentJob::Channel::Pdf;
                job.fileName = pdf;
                QString error;
                ASSERT_TRUE(KordaDocuments().print(*k.dm, c.ac, job, error)) << error.toStdString();
                EXPECT_EQ(pdfPages(pdf), 2) << c.config;
                const QString one = pdfPage(pdf, 1);
                EXPECT_TRUE(one.contains(k.dm->Text("txt0656"))) << one.toStdString();
                EXPECT_TRUE(one.contains(unit));
                const QString two = pdfPage(pdf, 2);
                EXPECT_TRUE(two.contains(unit)) << two.toStdString();
                EXPECT_TRUE(two.contains(c.config));
                EXPECT_TRUE(two.contains(k.sel().CodeidFan));
                EXPECT_TRUE(two.contains("Printed by " + k.dm->Text("txt0656")));
                EXPECT_TRUE(msgs.seen.isEmpty()) << msgs.seen.join("\n").toStdString();
                if (c.ac) {
                    // A missing drawing: the document ends without the plan page, a message names it.
                    QFile::remove(k.tree.programDir + "Drawings/KordaMono.svg");
                    ASSERT_TRUE(KordaDocuments().print(*k.dm, c.ac, job, error)) << error.toStdString();
                    EXPECT_EQ(pdfPages(pdf), 1);
                    const QStringList told = msgs.seen + k.dmMessages;
                    ASSERT_EQ(told.size(), 1) << told.join("\n").toStdString();
                    EXPECT_TRUE(told[0].contains("KordaMono")) << told[0].toStdString();
                }
                form->BitBtn2->click();
                QTimer::singleShot(0, [list] { list->reject(); });
            });
            QTest::mouseClick(list->columns[0].but, Qt::LeftButton);
        });
        c.click();
        EXPECT_TRUE(seen) << c.config;
    }
}

// The options table's casing rule before the common one, on every save.
TEST(KordaOptions, CasingRuleBeforeTheCommonRule)
{
    Korda k;
    k.profile.createStartForms(*k.dm);
    db::Table& t = *k.dm->TblOPTIONS1;
    t.open();
    struct Case {
        const char *config, *langue, *net;
        bool qtySet, base;
        const char* qty;
        bool wantBase;
    };
    const Case cases[] = {
        {"DUO", "KITD Coupling kit DUO", "", false, false, "1", true},
        {"DUO", "PARQ Partition wall QUATTRO", "", false, false, "", false},
        {"QUATTRO", "PARQ Partition wall QUATTRO", "", false, false, "1", true},
        {"DUO", "CLIP Clips duo", "", false, false, "", false},          // letter case counts
        {"MONO", "KITD Coupling kit DUO", "", true, true, "2", true},
        {"DUO", "KITD Coupling kit DUO", "(txt0108)", false, false, "1", false}, // net: never base
    };
    for (const Case& c : cases) {
        k.sel().ConfigCaisson = c.config;
        t.append();
        t.setValue("ID", "X");
        t.setValue("LANGUE", c.langue);
        t.setValue("NET", c.net);
        if (c.qtySet)
            t.setValue("QTY", 2);
        t.setValue("BASE", c.base);
        t.post();
        EXPECT_EQ(t.asString("QTY"), c.qty) << c.config << " " << c.langue;
        EXPECT_EQ(t.value("BASE").toBool(), c.wantBase) << c.config << " " << c.langue;
    }
    t.close();
}

// The default quantities of the options form's first filling: EC units only, by the EC
// list's ticked type button and the sizes 4 and 6.
TEST(KordaOptions, DefaultQuantitiesByTypeButtonAndSize)
{
    struct Case {
        bool ac;
        int button;
        const char* taille;
        QStringList ids; // base presets
    };
    const Case cases[] = {
        {false, 0, "9", {"370004"}}, {false, 0, "6", {"370030"}}, {false, 0, "4", {"370030"}},
        {false, 1, "9", {"370029"}}, {false, 1, "4", {"370027"}}, {false, 2, "9", {}},
        {true, 0, "9", {}},
    };
    for (const Case& c : cases) {
        fanunit::TECM_fans r;
        r.taille = c.taille;
        const auto presets = fanunit::ResolvePresets(kordaOptionPresets(), r, c.ac, c.button);
        QStringList base, plain;
        for (const auto& p : presets)
            (p.base == OptionPreset::Base::Yes ? base : plain) << p.id;
        EXPECT_EQ(base, c.ids) << c.button << " " << c.taille;
        EXPECT_EQ(plain, c.ac ? QStringList{} : QStringList{"370005"}) << c.button << " " << c.taille;
    }
    // The list's type button is the first at each opening, then the last clicked.
    Korda k;
    Messages msgs;
    k.sel().EcTypeButton = 2;
    fanunit::TFrm_Choix_ECM list(*k.dm);
    EXPECT_EQ(k.sel().EcTypeButton, 0);
    list.RadioButtons[1]->click();
    EXPECT_EQ(k.sel().EcTypeButton, 1);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("KORDA Serie");
    ui::registerFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
