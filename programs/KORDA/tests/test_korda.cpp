// The KORDA program: start-up, the start form's duty and casing configurations, the EC list
// of the sample range (types, pressure drop by configuration, access classes, paging) and
// the main road in real modal loops (start form -> list -> detail -> back).

#include "../KordaPlan.h"
#include "../KordaProfile.h"

#include <FanDetailForm.h>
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
#include <Src_Choix_ECM.h>
#include <Src_DM1.h>
#include <Src_Menu.h>
#include <Src_Verif.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace kv;
using kvtest::RunTree;

namespace {

// A run tree with the KORDA program folder and both sample databases.
struct KordaTree {
    RunTree t;
    QString programDir;
    KordaTree()
    {
        programDir = t.root + "/KORDA Serie/";
        RunTree::writeEngineIni(t.commonDir);
        RunTree::buildDatabase("DatasKalvorGroup", t.commonDir);
        RunTree::buildDatabase("DatasKORDA", programDir + "Datas");
        QDir().mkpath(programDir + "Drawings/menu");
        QFile::copy(KV_DATA_DIR "/Drawings/menu/logoIntro.svg", programDir + "Drawings/menu/logoIntro.svg");
        for (const char* f : {"StartKORDA", "KordaMono", "KordaDuo", "KordaQuattro", "Blank"})
            QFile::copy(QStringLiteral(KV_DATA_DIR "/Drawings/KORDA/%1.svg").arg(f),
                        programDir + QStringLiteral("Drawings/%1.svg").arg(f));
    }
};

struct Messages {
    QStringList seen;
    Messages()
    {
        ui::setDialogRunner([this](QMessageBox& d) {
            seen << d.text();
            return int(QMessageBox::Ok);
        });
    }
    ~Messages() { ui::setDialogRunner({}); }
};

struct Korda {
    KordaTree tree;
    ProgramProfile profile = kordaProfile();
    std::unique_ptr<TDM1> dm;
    QStringList dmMessages;
    Korda()
    {
        installKordaProgram(profile);
        dm = std::make_unique<TDM1>(profile, StartEnvironment{tree.programDir, tree.t.appData});
        dm->onMessage = [this](const QString& m) { dmMessages << m; };
        dm->DataModuleCreate();
    }
    ~Korda() { fanunit::Program().openDetail = {}; }
    fanunit::FanUnitSelection& sel() { return fanunit::SelectionOf(*dm); }
};

void whenModal(std::function<void()> body)
{
    QTimer::singleShot(0, [body] { body(); });
}

QDialog* topDialog() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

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
    EXPECT_TRUE(run.mainForm->windowTitle().startsWith(run.DM1->Text("txt0656") + " Serie"))
        << run.mainForm->windowTitle().toStdString();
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
    for (Case c : {Case{"6001", "6000", "1667", true}, Case{"6000", "6000", "1667", false},
                   Case{"100", "100", "28", false}, Case{"90", "90", "25", false}, Case{"", "", "", false}}) {
        msgs.seen.clear();
        menu.wwEdit1->setText(c.typed);
        EXPECT_EQ(menu.wwEdit1->text(), c.m3h) << c.typed;
        EXPECT_EQ(menu.wwEdit1LS->text(), c.ls) << c.typed;
        ASSERT_EQ(msgs.seen.size(), c.message ? 1 : 0) << c.typed;
        if (c.message)
            EXPECT_EQ(msgs.seen[0], k.dm->Text("txt0326") + QString::fromUtf8(" 6000 m³/h"));
    }
    msgs.seen.clear();
    menu.wwEdit2->setText("951");
    EXPECT_EQ(menu.wwEdit2->text(), "950");
    ASSERT_EQ(msgs.seen.size(), 1);
    EXPECT_EQ(msgs.seen[0], k.dm->Text("txt0396") + " 950 Pa");
    // l/s: 1668 is held at 1667 and writes 6001 m³/h, which that mode does not test.
    k.dm->settings().writeBool("Commun\\User", "DebitL/S", true);
    menu.FormActivate();
    EXPECT_TRUE(menu.wwEdit1LS->isVisible());
    msgs.seen.clear();
    menu.wwEdit1LS->setText("1668");
    ASSERT_EQ(msgs.seen.size(), 1);
    EXPECT_EQ(msgs.seen[0], k.dm->Text("txt0326") + " 1667 l/s");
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
    // The AC side of the switch opens nothing in this program.
    menu.wwEdit2->setText("200");
    menu.wwRadioGroup2->setItemIndex(0);
    QTest::mouseClick(menu.Image1, Qt::LeftButton);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(k.sel().ConfigCaisson, "MONO");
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
        {[&] { QTest::mouseClick(menu.Image1, Qt::LeftButton); }, "MONO", "ZEK3", "KORDA 6 ZEK3", "81"},
        {[&] { menu.Image6Click(); }, "MONO", "ZEK3", "KORDA 11 ZEK3", "44"},
        {[&] { menu.Image7Click(); }, "DUO", "wZEK", "KORDA 6 wZEK", "55"},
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

// Access classes of the ZEK5 fans ("B", "C", "X") by the user's level, through the list's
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
    for (const Case& c : {Case{"A", {}}, Case{"B", {"KORDA 6 ZEK5"}}, Case{"C", {"KORDA 6 ZEK5", "KORDA 9 ZEK5"}},
                          Case{"Z", {"KORDA 6 ZEK5", "KORDA 9 ZEK5"}}}) {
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
    // A type switch keeps the page: from position 2 of ZEK3 to position 2 of wZEK.
    k.dm->settings().writeString("Commun\\User", "AccesBMG", "A");
    onList(menu, [&] { QTest::mouseClick(menu.Image1, Qt::LeftButton); }, [&](fanunit::TFrm_Choix_ECM& list) {
        list.PremierCandidat = 2;
        list.RadioButtons[2]->click();
        EXPECT_EQ(list.PremierCandidat, 2);
        EXPECT_EQ(k.sel().TypeFan, "wZEK");
        ASSERT_EQ(k.sel().ECM_fans.size(), 3u);
        EXPECT_EQ(shownModels(list)[0], k.sel().ECM_fans[2].NTotFan == "0" ? QString() : k.sel().ECM_fans[2].kev);
        EXPECT_TRUE(shownModels(list)[1].isEmpty()) << "beyond the end of the list";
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
                EXPECT_EQ(form->windowTitle(), "KORDA Serie");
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
    const QStringList every{"370004", "370005", "370036", "370037", "370038"};
    const std::vector<Case> cases{
        {false, "2,5", "6", "DUO", "wZEK", every + QStringList{"370027", "370034", "370035"}},
        {false, "0,005", "4", "MONO", "ZEK3", every + QStringList{"370029", "370032", "370033"}},
        {false, "2,5", "9", "QUATTRO", "ZEK5", every},
        {true, "1,5", "6", "DUO", "AC", every + QStringList{"370030", "370034", "370035"}},
        {true, "1,5", "7", "MONO", "AC", every + QStringList{"370030"}},
        {false, "100", "6", "DUO", "wZEK", {}},
        {false, "2,5", "6", "DUO') OR ('1'='1", "wZEK", every + QStringList{"370027", "370034"}},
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
        EXPECT_EQ(a.size(), 8) << "every, ZEK3 control, motor protection, size-4 roof";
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
