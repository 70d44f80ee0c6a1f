// The KEV program: start-up and settings, the start form's duty, and the selection's main
// road in real modal loops (start form -> candidate list -> detail -> back).

#include "../KevProfile.h"

#include <FanUnitCatalogue.h>
#include <KvTestHelpers.h>
#include <FanUnitProgram.h>
#include <FanUnitState.h>
#include <KvNumber.h>
#include <KvTestTree.h>
#include <KvUi.h>
#include <PdfKit.h>
#include <ProgramBlock.h>
#include <Src_Choix_AC.h>
#include <Src_Choix_ECM.h>
#include <Src_DM1.h>
#include <Src_Menu.h>
#include <Src_Verif.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace kv;
using kvtest::RunTree;

namespace {

// A run tree with the KEV program folder and both sample databases.
struct KevTree {
    RunTree t;
    QString programDir;
    KevTree()
    {
        programDir = t.root + "/KEV Serie/";
        RunTree::writeEngineIni(t.commonDir);
        RunTree::buildDatabase("DatasKalvorGroup", t.commonDir);
        RunTree::buildDatabase("DatasKEV", programDir + "Datas");
        // The pictures the start form loads.
        QDir().mkpath(programDir + "Drawings/menu");
        QFile::copy(KV_DATA_DIR "/Drawings/menu/logoIntro.svg", programDir + "Drawings/menu/logoIntro.svg");
        QFile::copy(KV_DATA_DIR "/Drawings/KEV/StartKEV.svg", programDir + "Drawings/StartKEV.svg");
    }
};

// The start form's one wording for a refused duty value: the field's caption and the whole
// numbers it takes, without offering an empty field.
QString oneWording(kv::TDM1& dm, QLabel* caption, const QString& typed, int most, int least = 1) {
    const QString text = caption->text().trimmed() + QStringLiteral(": ") +
                         dm.Text(QStringLiteral("txt9061")).arg(typed, QString::number(least), QString::number(most));
    return text;
}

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

struct Kev {
    KevTree tree;
    ProgramProfile profile = kevProfile();
    std::unique_ptr<TDM1> dm;
    QStringList dmMessages;
    Kev()
    {
        installKevProgram(profile);
        dm = std::make_unique<TDM1>(profile, StartEnvironment{tree.programDir, tree.t.appData});
        dm->onMessage = [this](const QString& m) { dmMessages << m; };
        dm->DataModuleCreate();
    }
    ~Kev() { fanunit::Program().openDetail = {}; }
};

// Runs `body` once the modal loop of the window on top has started.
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

} // namespace

TEST(KevStart, SettingsAndDatabasesOfTheProgram)
{
    Kev k;
    ASSERT_TRUE(k.dm->createdOk()) << k.dmMessages.join("\n").toStdString();
    auto& s = k.dm->settings();
    EXPECT_EQ(s.readString("KEV Serie\\SoundTestRoom", "AB"), "3,9");
    EXPECT_EQ(s.readString("KEV Serie\\SoundTestRoom", "z"), "20,40");
    EXPECT_EQ(s.readString("KEV Serie\\PDF", "jpgdpi"), "200");
    EXPECT_EQ(s.readString("Commun\\User", "AccesBMG"), "A");
    EXPECT_TRUE(s.user().valueNames("KEV Serie\\InitialValues").isEmpty());
    EXPECT_TRUE(s.user().valueNames("KEV Serie\\DefaultValues").isEmpty());
    EXPECT_EQ(k.dm->KalvorGroupEngine.databasePath("DatasKEV").value_or(""), k.tree.programDir + "Datas");
    EXPECT_EQ(k.dm->findText("txt0671").value_or(""), "KEV");
}

TEST(KevStart, ProgramBlockMakesTheStartAndCheckForms)
{
    KevTree tree;
    Messages msgs;
    ProgramProfile p = kevProfile();
    installKevProgram(p);
    ProgramRun run = startProgram(p, StartEnvironment{tree.programDir, tree.t.appData});
    ASSERT_TRUE(run.mainForm);
    auto* menu = qobject_cast<TFrm_Menu*>(run.mainForm.get());
    ASSERT_TRUE(menu);
    run.mainForm->show();
    EXPECT_EQ(run.mainForm->windowTitle(), "KEV Serie (PROGRAMMATION)");
    EXPECT_EQ(Frm_Verif(*run.DM1).windowTitle(), QString::fromUtf8("Vérification"));
    PdfKit& kit = fanunit::AllBox1(*run.DM1);
    EXPECT_EQ(kit.libraryPath(), tree.t.root + "/Common Files");
    EXPECT_FALSE(kit.wantShow());
    EXPECT_EQ(kit.orientation(), QPageLayout::Portrait);
    EXPECT_TRUE(menu->wwEdit1->text().isEmpty()) << "the duty is never restored";
    EXPECT_TRUE(menu->wwEdit2->text().isEmpty());
    EXPECT_EQ(menu->wwRadioGroup2->itemIndex(), 1);
    EXPECT_FALSE(menu->Image1->pixmap().isNull());
    EXPECT_TRUE(msgs.seen.isEmpty()) << msgs.seen.join("\n").toStdString();
    EXPECT_FALSE(menu->wwRadioGroup2->isVisible());
}

// The sample range at the reference duty: the kinds of fans the lists must show.
TEST(KevSampleData, RangeAtTwoThousandAndOneHundredFifty)
{
    Kev k;
    const fanunit::FanUnitProfile p = kevFanUnitProfile();
    const auto units = fanunit::ReadEcUnits(*k.dm, p);
    ASSERT_EQ(units.size(), 11u);
    QSet<QString> classes, supplies;
    bool doubleInlet = false, graphMinOnFirst = false;
    QStringList noRange;
    for (const auto& u : units) {
        ASSERT_TRUE(u.fan.has_value()) << u.unit.CODEID.toStdString();
        classes << u.fan->BMG;
        supplies << u.fan->TENSION;
        doubleInlet = doubleInlet || u.fan->LIBELLE.startsWith("DP");
        if (u.fan->GRAPHMAX.isEmpty()) noRange << u.fan->CODEID;
        graphMinOnFirst = graphMinOnFirst || u.fan->GRAPHMIN == u.fan->M3H[0];
        EXPECT_FALSE(u.fan->M3H[14].isEmpty()) << "15 curve points";
    }
    EXPECT_EQ(classes, (QSet<QString>{"A", "B", "C", "X"}));
    EXPECT_EQ(supplies, (QSet<QString>{"230 V", "400 V"}));
    EXPECT_TRUE(doubleInlet);
    // Every fan with its recommended range: the fan maintenance form asks for an empty one (the
    // chart of a fan without a range is drawn from a fixture of its own).
    EXPECT_TRUE(noRange.isEmpty()) << noRange.join(", ").toStdString();
    EXPECT_TRUE(graphMinOnFirst);
    const auto e = fanunit::RemplirDatasEc(p, units, fanunit::ReadEcTables(*k.dm), {"2000", "150"}, "A");
    EXPECT_TRUE(e.badCatalogueUnits.isEmpty());
    int usable = 0;
    for (const auto& r : e.fans) {
        if (r.NTotFan == "0") continue;
        ++usable;
        EXPECT_EQ(r.BMG, "A");
        const double pdc = strToFloat(r.pdc_int);
        EXPECT_GE(pdc, 20);
        EXPECT_LE(pdc, 150);
        // The working power lies inside the power-factor row (1 to 2500 W).
        const double w = strToFloat(strToFloat(r.padispo) >= 0 ? r.watt_A : r.watt_B);
        EXPECT_GE(w, 1);
        EXPECT_LE(w, 2500);
    }
    EXPECT_GE(usable, 6);
    // The fan whose airflow range excludes 2000 m³/h is not offered.
    for (const auto& r : e.fans) {
        if (r.plagemin == "2500") {
            EXPECT_EQ(r.NTotFan, "0");
        }
    }
    const auto ac = fanunit::ReadAcUnits(*k.dm, p);
    QSet<QString> poles;
    bool mono = false, tri = false;
    for (const auto& u : ac) {
        ASSERT_TRUE(u.fan.has_value());
        poles << u.fan->POLES;
        mono = mono || !u.fan->TRI;
        tri = tri || u.fan->TRI;
        EXPECT_FALSE(u.fan->AMP[0].isEmpty());
        EXPECT_FALSE(u.fan->PAMAX.isEmpty());
    }
    EXPECT_EQ(poles, (QSet<QString>{"2", "4", "6"}));
    EXPECT_TRUE(mono && tri);
    int acUsable = 0;
    for (const auto& r : fanunit::RemplirDatasAc(p, ac, {"2000", "150"}, {}, "A").fans)
        acUsable += r.ecart != "999999";
    EXPECT_GE(acUsable, 4);
}

// The duty edits: limits, the m³/h and l/s coupling, keys, nothing stored.
TEST(KevStartForm, DutyLimitsAndUnits)
{
    Kev k;
    Messages msgs;
    TFrm_Menu menu(*k.dm);
    menu.show();
    struct Case {
        const char* typed;
        const char* m3h;
        const char* ls;
        bool message;
    };
    // A number beyond the limit is answered and not taken: the airflow before stays.
    for (Case c : {Case{"9", "9", "3", false}, Case{"27", "27", "8", false}, Case{"4401", "27", "8", true},
                   Case{"4400", "4400", "1222", false}, Case{"0", "4400", "1222", true}, Case{"", "", "", false}}) {
        msgs.seen.clear();
        kvtest::typeAndLeave(menu.wwEdit1, c.typed);
        EXPECT_EQ(menu.wwEdit1->text(), c.m3h) << c.typed;
        EXPECT_EQ(menu.wwEdit1LS->text(), c.ls) << c.typed;
        EXPECT_EQ(msgs.seen.size(), c.message ? 1 : 0) << c.typed;
    }
    msgs.seen.clear();
    kvtest::typeAndLeave(menu.wwEdit1, "4401");
    ASSERT_EQ(msgs.seen.size(), 1);
    EXPECT_EQ(msgs.seen[0], oneWording(*k.dm, menu.Label0, "4401", 4400));
    EXPECT_EQ(menu.wwEdit1->text(), "");
    for (auto [typed, kept, message] : {std::tuple{"950", "950", false}, std::tuple{"951", "950", true}}) {
        msgs.seen.clear();
        kvtest::typeAndLeave(menu.wwEdit2, typed);
        EXPECT_EQ(menu.wwEdit2->text(), kept);
        EXPECT_EQ(msgs.seen.size(), message ? 1 : 0);
    }
    // Keys: letters dropped, a point is a comma (never "15"); the whole number is checked when
    // the field is left, the pressure before kept.
    msgs.seen.clear();
    menu.wwEdit2->selectAll();
    QTest::keyClicks(menu.wwEdit2, "1a-,5.");
    EXPECT_EQ(menu.wwEdit2->text(), "1-,5,");
    EXPECT_TRUE(msgs.seen.isEmpty());
    QTest::keyClick(menu.wwEdit2, Qt::Key_Return);
    EXPECT_EQ(msgs.seen.size(), 1);
    EXPECT_EQ(menu.wwEdit2->text(), "950");
    // l/s mode: the l/s edit is shown and drives the m³/h edit.
    k.dm->settings().writeBool("Commun\\User", "DebitL/S", true);
    menu.FormActivate();
    EXPECT_TRUE(menu.wwEdit1LS->isVisible());
    EXPECT_FALSE(menu.wwEdit1->isVisible());
    EXPECT_EQ(menu.Label2->text(), "l/s");
    kvtest::typeAndLeave(menu.wwEdit1LS, "1222");
    EXPECT_EQ(menu.wwEdit1->text(), "4399");
    msgs.seen.clear();
    kvtest::typeAndLeave(menu.wwEdit1LS, "1223");
    ASSERT_EQ(msgs.seen.size(), 1);
    EXPECT_EQ(msgs.seen[0], oneWording(*k.dm, menu.Label0, "1223", 1222));
    EXPECT_EQ(menu.wwEdit1LS->text(), "1222");
    EXPECT_EQ(menu.wwEdit1->text(), "4399");
    menu.wwEdit1LS->clear();
    EXPECT_EQ(menu.wwEdit1->text(), "");
    // The duty is never written to the settings.
    EXPECT_TRUE(k.dm->settings().user().valueNames("KEV Serie\\InitialValues").isEmpty());
}

// Every refusal of a duty field is said in one wording, the field's caption and the whole
// numbers it takes (above the limit it said "must not exceed 4400 m³/h", below it "... or leave
// the field empty", an empty field the pictures then refuse): no message offers an empty field.
TEST(KevStartForm, OneWordingPerDutyFieldAndNoneOffersAnEmptyField)
{
    Kev k;
    Messages msgs;
    TFrm_Menu menu(*k.dm);
    menu.show();
    struct Case {
        QLineEdit* edit;
        QLabel* caption;
        const char* typed;
        int least, most;
    };
    const Case cases[] = {
        {menu.wwEdit1, menu.Label0, "4401", 1, 4400}, {menu.wwEdit1, menu.Label0, "0", 1, 4400},
        {menu.wwEdit1, menu.Label0, "12,5", 1, 4400}, {menu.wwEdit1, menu.Label0, "-3", 1, 4400},
        {menu.wwEdit1, menu.Label0, "2147483647", 1, 4400},
        {menu.wwEdit2, menu.Label3, "951", 0, 950},   {menu.wwEdit2, menu.Label3, "1,5", 0, 950},
        {menu.wwEdit2, menu.Label3, "-1", 0, 950},
    };
    for (const Case& c : cases) {
        msgs.seen.clear();
        kvtest::typeAndLeave(c.edit, QString::fromLatin1(c.typed));
        ASSERT_EQ(msgs.seen.size(), 1) << c.typed;
        EXPECT_EQ(msgs.seen[0], oneWording(*k.dm, c.caption, QString::fromLatin1(c.typed), c.most, c.least)) << c.typed;
        const QString offering = c.caption->text().trimmed() + QStringLiteral(": ") +
                                 k.dm->Text(QStringLiteral("txt9063")).arg(QString::fromLatin1(c.typed), QString::number(c.least), QString::number(c.most));
        EXPECT_NE(msgs.seen[0], offering) << c.typed;
    }
}

TEST(KevStartForm, PictureClickWithAMissingValueOpensNothing)
{
    Kev k;
    Messages msgs;
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit1->setText("2000");
    bool opened = false;
    ProgramProfile& p = const_cast<ProgramProfile&>(k.dm->profile());
    p.openFanUnitList = [&](TDM1&, QWidget*, bool) { opened = true; };
    QTest::mouseClick(menu.Image1, Qt::LeftButton);
    EXPECT_FALSE(opened);
    ASSERT_EQ(msgs.seen.size(), 1);
    EXPECT_EQ(msgs.seen[0], k.dm->Text("txt0212"));
    menu.wwEdit2->setText("150");
    QTest::mouseClick(menu.Image1, Qt::LeftButton);
    EXPECT_TRUE(opened);
}

// The main road: 2000 m³/h, 150 Pa, a click on the picture; the EC list best first, four at a
// time; Next and Previous by one; a candidate's detail form and back: same page, evaluated again.
TEST(KevSelection, StartFormListDetailAndBackInModalLoops)
{
    Kev k;
    Messages msgs;
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit1->setText("2000");
    menu.wwEdit2->setText("150");

    int details = 0;
    QString detailCodeid, detailTest;
    fanunit::Program().openDetail = [&](TDM1& dm, bool ac, const QString& codeid, const QString& tnumb) {
        EXPECT_FALSE(ac);
        ++details;
        detailCodeid = codeid;
        detailTest = tnumb;
        QDialog detail;
        detail.setObjectName("Frm_Detail_ECM");
        whenModal([&] {
            ASSERT_EQ(topDialog(), &detail);
            // While the detail form is open the user's access class changes.
            dm.settings().writeString("Commun\\User", "AccesBMG", "C");
            topDialog()->reject();
        });
        detail.exec();
    };

    bool listSeen = false;
    whenModal([&] {
        auto* list = dynamic_cast<fanunit::TFrm_Choix_ECM*>(topDialog());
        ASSERT_TRUE(list);
        listSeen = true;
        auto& sel = fanunit::SelectionOf(*k.dm);
        EXPECT_EQ(sel.TypeFan, "ZEK");
        EXPECT_EQ(list->windowTitle(), "KEV Serie");
        // Best first: usable candidates ranked on total efficiency, at least six of them.
        int usable = 0;
        double last = 1e9;
        for (const auto& r : sel.ECM_fans) {
            if (r.NTotFan == "0") break;
            const double v = strToFloat(r.NTotFan);
            EXPECT_LE(v, last);
            last = v;
            ++usable;
        }
        EXPECT_GE(usable, 6);
        EXPECT_EQ(sel.ECM_fans.size(), 11u);
        QStringList first4;
        for (int i = 0; i < 4; ++i) first4 << sel.ECM_fans[size_t(i)].kev;
        EXPECT_EQ(shownModels(*list), first4);
        EXPECT_EQ(list->columns[0].val[0]->text(), "2000");
        EXPECT_EQ(list->columns[0].val[1]->text(), "150");
        // Paging by one up to the last feasible candidate.
        for (int i = 1; i <= usable - 4; ++i) {
            QTest::mouseClick(list->BitBtn7, Qt::LeftButton);
            EXPECT_EQ(list->PremierCandidat, i);
        }
        QTest::mouseClick(list->BitBtn7, Qt::LeftButton);
        EXPECT_EQ(list->PremierCandidat, usable - 4);
        EXPECT_EQ(list->columns[3].but->text(), sel.ECM_fans[size_t(usable - 1)].kev);
        QTest::mouseClick(list->BitBtn6, Qt::LeftButton);
        EXPECT_EQ(list->PremierCandidat, usable - 5);
        // A candidate's detail form, then back on the same page with the list evaluated again.
        const int page = list->PremierCandidat;
        const QString second = list->columns[1].but->text();
        const QString secondId = list->columns[1].val[9]->text();
        QTest::mouseClick(list->columns[1].but, Qt::LeftButton);
        EXPECT_EQ(details, 1);
        EXPECT_EQ(detailCodeid, secondId);
        EXPECT_FALSE(detailTest.isEmpty());
        QTimer::singleShot(0, [&, list, page, usable] {
            EXPECT_EQ(topDialog(), list);
            EXPECT_EQ(list->PremierCandidat, page);
            int now = 0;
            for (const auto& r : fanunit::SelectionOf(*k.dm).ECM_fans)
                now += r.NTotFan != "0";
            EXPECT_GT(now, usable) << "evaluated again with the new access class";
            QTest::mouseClick(list->BitBtn1, Qt::LeftButton);
        });
    });
    QTest::mouseClick(menu.Image1, Qt::LeftButton);
    EXPECT_TRUE(listSeen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(msgs.seen.isEmpty()) << msgs.seen.join("\n").toStdString();
}

TEST(KevSelection, AirflowsInLitresPerSecondAndTheAcList)
{
    Kev k;
    Messages msgs;
    k.dm->settings().writeBool("Commun\\User", "DebitL/S", true);
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit1LS->setText("556");
    menu.wwEdit2->setText("150");
    EXPECT_EQ(menu.wwEdit1->text(), "2002");
    bool seen = false;
    whenModal([&] {
        auto* list = dynamic_cast<fanunit::TFrm_Choix_ECM*>(topDialog());
        ASSERT_TRUE(list);
        seen = true;
        EXPECT_EQ(list->columns[0].unit[0]->text(), "l/s");
        EXPECT_EQ(list->columns[0].val[0]->text(), "556"); // 2002 / 3,6 = 556,1
        list->reject();
    });
    QTest::mouseClick(menu.Image1, Qt::LeftButton);
    EXPECT_TRUE(seen);

    // The AC list through the hidden switch: ranked on the distance, pole filter back to page 1.
    menu.wwRadioGroup2->setItemIndex(0);
    seen = false;
    whenModal([&] {
        auto* list = dynamic_cast<fanunit::TFrm_Choix_AC*>(topDialog());
        ASSERT_TRUE(list);
        seen = true;
        auto& sel = fanunit::SelectionOf(*k.dm);
        EXPECT_EQ(sel.TypeFan, "AC");
        ASSERT_EQ(sel.AC_fans.size(), 5u);
        EXPECT_NE(sel.AC_fans[0].ecart, "999999");
        EXPECT_FALSE(list->columns[0].cap[7]->isVisibleTo(list)); // rows 8 and 9 hidden
        list->PremierCandidat = 1;
        list->RadioButton7->click(); // 4 poles only
        EXPECT_EQ(list->PremierCandidat, 0);
        for (const auto& r : sel.AC_fans) {
            if (r.ecart != "999999") {
                EXPECT_EQ(r.poles, "4");
            }
        }
        list->reject();
    });
    QTest::mouseClick(menu.Image1, Qt::LeftButton);
    EXPECT_TRUE(seen);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("KEV Serie");
    ui::registerFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
