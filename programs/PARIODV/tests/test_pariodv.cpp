// The PARIO DV program: its data module (defaults, exchanger call per model, texts) and its
// start form (duty limits, preset sizes, unit pictures, preview), through the real start.

#include "../ParioDvProfile.h"
#include "../ParioProgram.h"
#include "KvGridShown.h"

#include <KvModalSession.h>
#include <KvTestHelpers.h>
#include <KvNumberField.h>
#include <KvTestTree.h>
#include <KvUi.h>
#include <LauncherProducts.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <Src_Language.h>
#include <Src_Company.h>
#include <Src_Menu.h>
#include <Src_MarkUp.h>
#include <Src_Main.h>
#include <Src_Offert_a.h>
#include <ParioState.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QImage>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv;

namespace {

const char* kIni = "PARIO DV Serie\\InitialValues";
const QString kData = QStringLiteral(KV_DATA_DIR);

struct Dialogs {
    QStringList seen;
    Dialogs() {
        ui::setDialogRunner([this](QMessageBox& d) {
            seen << d.text();
            return int(QMessageBox::Ok);
        });
    }
    ~Dialogs() { ui::setDialogRunner({}); }
    QString last() const { return seen.isEmpty() ? QString() : seen.back(); }
};

// A PARIO DV run tree: the sample databases, the program's start pictures and the intro logo.
struct Tree : kvtest::RunTree {
    Tree() : kvtest::RunTree(true, QStringLiteral("PARIO DV Serie"), QStringLiteral("DatasPARIODV")) {
        buildSampleDatabases();
        QDir().mkpath(programDir + "Drawings/menu");
        QDir src(kData + "/Drawings/PARIODV");
        for (const QString& f : src.entryList({"*.svg"}, QDir::Files)) QFile::copy(src.filePath(f), programDir + "Drawings/" + f);
        QFile::copy(kData + "/Drawings/menu/logoIntro.svg", programDir + "Drawings/menu/logoIntro.svg");
        QFile::copy(kData + "/Drawings/menu/logoAbout.svg", programDir + "Drawings/menu/logoAbout.svg");
    }
    void presets(const QByteArray& value) {
        writeMachineSettings("[Kalvor Group\\PARIO DV Serie\\Customize]\nSpeedButton300UPECO.Visible=" + value +
                             "\nSpeedButton400UPECO.Visible=" + value + "\nSpeedButton450ECO.Visible=" + value +
                             "\nSpeedButton450ECOHP.Visible=" + value + "\n");
    }
    void writeUserSettings(const QByteArray& ini) {
        QDir().mkpath(configHome + "/Kalvor Group");
        QFile u(userSettingsFile());
        u.open(QIODevice::WriteOnly);
        u.write(ini);
    }
};

// Records which export the data module called, with the input record it got.
struct RecordingExchanger {
    QStringList calls;
    double in[9] = {};
    void install(TDM1& dm) {
        auto rec = [this](const char* name) {
            return [this, name](double* i, double* out) {
                calls << QString::fromLatin1(name);
                for (int k = 0; k < 9; ++k) in[k] = i[k];
                for (int k = 0; k < 37; ++k) out[k] = 0;
                for (int k = 0; k < 9; ++k) out[k + 1] = i[k];
                for (int k = 10; k < 37; ++k) out[k] = k;
            };
        };
        dm.GS_CALCULATION = rec("GS_CALCULATION");
        dm.GS_K_CALCULATION = rec("GS_K_CALCULATION");
    }
};

ProgramProfile profile() {
    ProgramProfile p = parioDvProfile();
    pario::installProgramSeams(p);
    return p;
}

struct Started {
    ProgramRun run;
    TFrm_Menu* form = nullptr;
    QStringList messages;
    explicit Started(Tree& t, ProgramProfile p = profile()) {
        run = startProgram(p, StartEnvironment{t.programDir, t.appData});
        run.DM1->onMessage = [this](const QString& m) { messages << m; };
        form = qobject_cast<TFrm_Menu*>(run.mainForm.get());
        form->show();
    }
    TDM1& dm() { return *run.DM1; }
    QString setting(const char* name) { return dm().settings().readString(kIni, name); }
};

QImage pictureOf(const QString& file, QSize size) { return ui::loadPicture(file, size).toImage(); }

} // namespace

// ---------------------------------------------------------------------------
// Data module

TEST(ParioDataModule, FirstStartWritesEveryDefaultAndTheNextStartWritesNothing) {
    Tree t;
    {
        TDM1 dm(profile(), StartEnvironment{t.programDir, t.appData});
        dm.DataModuleCreate();
        ASSERT_TRUE(dm.createdOk()) << dm.pendingMessages.join("\n").toStdString();
        auto& s = dm.settings();
        struct V { const char* section; const char* name; const char* value; };
        for (V v : {V{"PARIO DV Serie\\SoundTestRoom", "LAST", "1"}, V{"PARIO DV Serie\\SoundTestRoom", "AE", "2,3"},
                    V{"PARIO DV Serie\\SoundTestRoom", "z", "20,40"}, V{"PARIO DV Serie\\SoundTestRoom", "R", "600000000"},
                    V{"PARIO DV Serie\\PDF", "jpgquality", "70"}, V{"PARIO DV Serie\\PDF", "jpgdpi", "200"},
                    V{kIni, "DebitPulsion", "1000"}, V{kIni, "TempPulsion", "-10"}, V{kIni, "HRExtraction", "50"},
                    V{kIni, "Patm", "1013"}, V{"PARIO DV Serie\\DefaultValues", "SeaLevel", "0"},
                    V{"PARIO DV Serie\\DefaultValues", "TFluidOutExternalCooling", "12"},
                    V{"Commun\\User", "DebitL/S", "0"}, V{"Commun\\User", "Devise", "EUR"},
                    V{"Commun\\Dealer", "Showdealer", "no"}})
            EXPECT_EQ(s.readString(v.section, v.name).toStdString(), v.value) << v.section << " " << v.name;
        EXPECT_EQ(s.user().valueNames("PARIO DV Serie\\SoundTestRoom").size(), 16);
        EXPECT_EQ(s.user().valueNames("PARIO DV Serie\\PDF").size(), 2);
        EXPECT_EQ(s.user().valueNames(kIni).size(), 7);
        EXPECT_EQ(s.user().valueNames("PARIO DV Serie\\DefaultValues").size(), 11);
        EXPECT_FALSE(s.valueExists("PARIO DV Serie\\DefaultValues", "TAntifreeze"));
        EXPECT_TRUE(s.user().valueNames("CrmSQL").isEmpty());
    }
    // The second start finds every value and leaves the file as it was.
    const QByteArray before = t.userSettings();
    const QDateTime old(QDate(2020, 1, 1), QTime(12, 0));
    {
        QFile f(t.userSettingsFile());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    TDM1 again(profile(), StartEnvironment{t.programDir, t.appData});
    again.DataModuleCreate();
    EXPECT_EQ(QFileInfo(t.userSettingsFile()).lastModified(), old);
    EXPECT_EQ(t.userSettings(), before);
}

TEST(ParioDataModule, EmptyValuesAreReplacedAndTheTruveBrandTakesTheMachineAddress) {
    Tree t;
    t.writeUserSettings("[Commun\\User]\nDevise=\nAdresse1=My street 1\nEmail=me@example.com\n"
                   "[PARIO DV Serie\\InitialValues]\nHRExtraction=\nPatm=990\n");
    t.writeMachineSettings("[Kalvor Group\\Commun]\nIconName=truve.ico\nAdresse1=Truve Street 9\nEmail=info@truve.example\n"
                           "Tel=+32 2 000 00 00\n");
    for (int start = 0; start < 2; ++start) {
        TDM1 dm(profile(), StartEnvironment{t.programDir, t.appData});
        dm.DataModuleCreate();
        auto& s = dm.settings();
        EXPECT_EQ(s.readString("Commun\\User", "Devise"), "EUR");
        EXPECT_EQ(s.readString(kIni, "HRExtraction"), "50");
        EXPECT_EQ(s.readString(kIni, "Patm"), "990"); // a value the user has stays
        EXPECT_EQ(s.readString("Commun\\User", "Adresse1"), "Truve Street 9");
        EXPECT_EQ(s.readString("Commun\\User", "Tel"), "+32 2 000 00 00");
        EXPECT_EQ(s.readString("Commun\\User", "Email"), "me@example.com");
        s.writeString("Commun\\User", "Adresse1", "Changed again"); // replaced at every start
    }
}

TEST(ParioDataModule, EachModelCallsItsPlateExportWithItsHrRow) {
    Tree t;
    TDM1 dm(profile(), StartEnvironment{t.programDir, t.appData});
    dm.DataModuleCreate();
    RecordingExchanger gs;
    gs.install(dm);
    struct Case { const char* model; const char* exportName; double key, width; };
    const Case cases[] = {{"300T L", "GS_K_CALCULATION", 35, 800}, {"400T R", "GS_K_CALCULATION", 45, 700},
                          {"450 GT R", "GS_CALCULATION", 45, 500}, {"1000 GT L OUT", "GS_CALCULATION", 80, 500},
                          {"450 R", "GS_CALCULATION", 35, 600}};
    for (const Case& c : cases) {
        gs.calls.clear();
        dm.S.ModeleHR = c.model;
        dm.CalculGS("800", "-10", "90", "750", "22", "50");
        EXPECT_EQ(gs.calls, QStringList{c.exportName}) << c.model;
        EXPECT_FALSE(dm.S.GSOutNotCalculated);
        EXPECT_EQ(gs.in[0], 1013);
        EXPECT_EQ(gs.in[1], 800);
        EXPECT_EQ(gs.in[4], 750);
        EXPECT_EQ(gs.in[7], c.key) << c.model;
        EXPECT_EQ(gs.in[8], c.width) << c.model;
    }
}

TEST(ParioDataModule, FlowsOutsideTheModelRangeCallNothingAndKeepTheOutput) {
    Tree t;
    TDM1 dm(profile(), StartEnvironment{t.programDir, t.appData});
    dm.DataModuleCreate();
    RecordingExchanger gs;
    gs.install(dm);
    dm.S.ModeleHR = "300T R"; // DEBITMIN 150, DEBITMAX 1000
    dm.CalculGS("1000", "-10", "90", "1000", "22", "50");
    ASSERT_EQ(gs.calls.size(), 1);
    const auto kept = dm.S.GSOut;
    for (auto duty : {std::pair{"1001", "1000"}, std::pair{"1000", "1001"}, std::pair{"149", "500"}}) {
        dm.CalculGS(duty.first, "-10", "90", duty.second, "22", "50");
        EXPECT_EQ(gs.calls.size(), 1) << duty.first << " " << duty.second;
        EXPECT_TRUE(dm.S.GSOutNotCalculated);
        EXPECT_EQ(dm.S.GSOut, kept);
    }
    // A text that is not a number reaches the caller.
    EXPECT_ANY_THROW(dm.CalculGS("1000", "abc", "90", "1000", "22", "50"));
}

TEST(ParioDataModule, AirPressureFromTheSettings) {
    Tree t;
    TDM1 dm(profile(), StartEnvironment{t.programDir, t.appData});
    dm.DataModuleCreate();
    RecordingExchanger gs;
    gs.install(dm);
    dm.S.ModeleHR = "600 GT R";
    for (auto c : {std::pair{"", 1013.0}, std::pair{"950", 950.0}, std::pair{"1002,5", 1002.5}}) {
        dm.settings().writeString(kIni, "Patm", c.first);
        dm.CalculGS("900", "-10", "90", "900", "22", "50");
        EXPECT_EQ(gs.in[0], c.second) << c.first;
    }
}

TEST(ParioDataModule, TextsOfTheProgramColumnWithTheLanguageOneFallback) {
    Tree t;
    TDM1 dm(profile(), StartEnvironment{t.programDir, t.appData});
    dm.DataModuleCreate();
    dm.KalvorGroupSession.exec(kv::TDM1::SharedDatabase, "UPDATE languages03 SET LANGUE='' WHERE NOTXT='txt0052'");
    dm.setLangueID(3);
    EXPECT_EQ(dm.Text("txt0006"), "Valuta");
    EXPECT_EQ(dm.Text("txt0052"), "Free field"); // left empty in languages03: language 1
    dm.setLangueID(1);
    EXPECT_EQ(dm.Text("txt0544"), "PARIO DV");
    EXPECT_EQ(dm.Text("txt0900"), "UP ECO");
    // Every key of the start form is among the program's rows.
    for (const char* k : {"txt0004", "txt0096", "txt0006", "txt0005", "txt0719", "txt0789", "txt0508", "txt0509",
                          "txt0510", "txt0511", "txt0110", "txt0174", "txt0156", "txt0007", "txt0544", "txt0900",
                          "txt0326", "txt0911", "txt0595", "txt0906", "txt0907", "txt0908", "txt0909", "txt0372",
                          "txt0086", "txt0087", "txt9003"})
        EXPECT_TRUE(dm.findText(k).has_value()) << k;
}

// ---------------------------------------------------------------------------
// Start form

TEST(ParioStartForm, AirflowLimitInBothUnits) {
    Tree t;
    Dialogs dialogs;
    Started p(t);
    auto& f = *p.form;
    EXPECT_EQ(f.Edit1->text(), "1000");
    // Beyond the limit: answered, the airflow before kept (shown and stored).
    kvtest::typeAndLeave(f.Edit1, "1051");
    EXPECT_EQ(dialogs.last(), "The airflow must not exceed 1050 m³/h");
    EXPECT_EQ(f.Edit1->text(), "1000");
    EXPECT_EQ(f.Edit1LS->text(), "278");
    EXPECT_EQ(p.setting("debitpulsion"), "1000");
    // The sizes offered rate 150 (450 GT) to 1050 m³/h: an airflow below is refused with the
    // field's bound, the one before kept; an empty airflow is refused too.
    const QString extract = f.Label8->text().trimmed();
    struct Case { const char* m3h; const char* ls; const char* stored; bool refused; };
    for (Case c : {Case{"9", "278", "1000", true}, Case{"149", "278", "1000", true}, Case{"150", "42", "150", false},
                   Case{"1050", "292", "1050", false}, Case{"", "292", "1050", true}}) {
        const int before = dialogs.seen.size();
        kvtest::typeAndLeave(f.Edit4, c.m3h);
        EXPECT_EQ(f.Edit4LS->text(), c.ls) << c.m3h;
        EXPECT_EQ(p.setting("debitextraction"), c.stored) << c.m3h;
        EXPECT_EQ(dialogs.seen.size(), before + (c.refused ? 1 : 0)) << c.m3h;
        if (c.refused && *c.m3h) {
            EXPECT_EQ(dialogs.last(), extract + ": \"" + c.m3h + "\" is not accepted here: please type a whole number from 150 to 1050.");
        }
    }
    const int shown = dialogs.seen.size();
    p.dm().settings().writeString("Commun\\User", "DebitL/S", "1");
    f.FormActivate();
    ASSERT_TRUE(f.Edit1LS->isVisibleTo(&f));
    // In l/s the whole figures whose m³/h a size rates: 291 (1047,6 m³/h); 292 would be 1051,2.
    kvtest::typeAndLeave(f.Edit1LS, "291");
    kvtest::typeAndLeave(f.Edit1LS, "292");
    EXPECT_EQ(dialogs.seen.size(), shown + 1);
    EXPECT_EQ(dialogs.last(), "The airflow must not exceed 291 l/s");
    EXPECT_EQ(f.Edit1LS->text(), "291");
    EXPECT_LE(p.setting("debitpulsion").toDouble(), 1050.0);
    EXPECT_GE(p.setting("debitpulsion").toDouble(), 1047.0);
}

TEST(ParioStartForm, TemperatureAndHumidityResetsAndKeys) {
    Tree t;
    Dialogs dialogs;
    Started p(t);
    auto& f = *p.form;
    // Each value typed beyond or outside the range is answered and not taken: the value before is
    // shown and stored again (`shown` null); a good one is taken.
    struct Case { QLineEdit* edit; const char* typed; const char* shown; const char* message; const char* name; };
    const Case cases[] = {
        {f.Edit2, "-21", nullptr, "The temperature must lie within [-20°C..50°C]", "Temppulsion"},
        {f.Edit2, "51", nullptr, "The temperature must lie within [-20°C..50°C]", "Temppulsion"},
        {f.Edit5, "-1", nullptr, "The temperature must lie within [0°C..50°C]", "Tempextraction"},
        {f.Edit5, "51", nullptr, "The temperature must lie within [0°C..50°C]", "Tempextraction"},
        {f.Edit3, "101", nullptr, "   0 < % < 100   ", "HRpulsion"},
        {f.Edit6, "101", nullptr, "   0 < % < 100   ", "HRextraction"},
        {f.Edit3, "-1", nullptr, "refused", "HRpulsion"}, // below the range: the refusal
        {f.Edit2, "12,5", nullptr, "refused", "Temppulsion"}, // a temperature is stored whole
        {f.Edit2, "-", nullptr, "refused", "Temppulsion"},
        {f.Edit2, "50", "50", nullptr, "Temppulsion"},
        {f.Edit6, "35", "35", nullptr, "HRextraction"},
    };
    for (const Case& c : cases) {
        const int before = dialogs.seen.size();
        const QString textBefore = c.edit->text(), storedBefore = p.setting(c.name);
        kvtest::typeAndLeave(c.edit, c.typed);
        EXPECT_EQ(c.edit->text(), c.shown ? QString::fromUtf8(c.shown) : textBefore) << c.typed;
        EXPECT_EQ(p.setting(c.name), c.shown ? QString::fromUtf8(c.shown) : storedBefore) << c.typed;
        EXPECT_EQ(dialogs.seen.size(), before + (c.message ? 1 : 0)) << c.typed;
        if (c.message && QLatin1String(c.message) == QLatin1String("refused")) {
            QLabel* caption = c.edit == f.Edit3 ? f.Label4 : f.Label3;
            EXPECT_EQ(dialogs.last(), caption->text().trimmed() + ": " +
                                          p.dm().numberRefusal(kv::ui::NumberField::of(c.edit)->rule(), QString::fromUtf8(c.typed)));
        } else if (c.message) {
            EXPECT_EQ(dialogs.last(), c.message);
        }
    }
    // "12,5" stored before (shown as it is) reaches the exchanger as 12.5.
    f.Edit2->setText("12,5");
    RecordingExchanger gs;
    gs.install(p.dm());
    f.SpeedButton1000MouseMove(f.sizeButton("SpeedButton600"));
    ASSERT_EQ(gs.calls.size(), 1);
    EXPECT_EQ(gs.in[2], 12.5);
    // Keys: letters dropped, a point is the decimal comma and a separator or minus goes in (never
    // "1,5" turned into 15); the whole number is checked when the field is left, once, and the
    // value before comes back.
    struct Keys { QLineEdit* edit; const char* keys; const char* result; };
    for (Keys k : {Keys{f.Edit1, "9-,a5", "9-,5"}, Keys{f.Edit2, "1,5", "1,5"}, Keys{f.Edit3, "4,5", "4,5"},
                   Keys{f.Edit5, "2.2", "2,2"}, Keys{f.Edit6, "4-", "4-"}, Keys{f.Edit4LS, "3-,1", "3-,1"}}) {
        const QString before = k.edit->text();
        const int shown = dialogs.seen.size();
        k.edit->selectAll();
        QTest::keyClicks(k.edit, k.keys);
        EXPECT_EQ(k.edit->text(), k.result) << k.keys;
        QTest::keyClick(k.edit, Qt::Key_Return);
        EXPECT_EQ(dialogs.seen.size(), shown + 1) << k.keys;
        EXPECT_EQ(k.edit->text(), before) << k.keys;
    }
}

TEST(ParioStartForm, PresetSizesFollowTheMachineValues) {
    const char* presetButtons[] = {"SpeedButton300UPECO", "SpeedButton400UPECO", "SpeedButton450ECO", "SpeedButton450ECOHP"};
    struct Case { const char* value; bool shown; };
    for (Case c : {Case{nullptr, false}, Case{"True", true}, Case{"true", true}, Case{"1", true}, Case{"False", false},
                   Case{"yes", false}, Case{"", false}}) {
        Tree t;
        Dialogs dialogs;
        if (c.value) t.presets(c.value);
        Started p(t);
        for (const char* name : presetButtons) {
            auto* b = p.form->sizeButton(name);
            ASSERT_NE(b, nullptr) << name;
            EXPECT_EQ(b->isVisible(), c.shown) << name << " " << (c.value ? c.value : "(none)");
        }
        for (const char* name : {"SpeedButton450", "SpeedButton450UP", "SpeedButton600", "SpeedButton800", "SpeedButton1000"})
            EXPECT_TRUE(p.form->sizeButton(name)->isVisible()) << name;
    }
}

TEST(ParioStartForm, LayoutOfTheForm) {
    Tree t;
    Dialogs dialogs;
    t.presets("True");
    Started p(t);
    auto& f = *p.form;
    EXPECT_EQ(f.size(), QSize(1018, 742));
    EXPECT_EQ(f.Image1->geometry(), QRect(277, 200, 464, 400));
    EXPECT_EQ(f.Image4->pos(), QPoint(359, 50));
    EXPECT_EQ(f.GroupBox1->geometry(), QRect(40, 415, 220, 100));
    EXPECT_EQ(f.GroupBox2->geometry(), QRect(760, 415, 220, 100));
    EXPECT_EQ(f.GroupBox3->geometry(), QRect(760, 280, 220, 100));
    EXPECT_EQ(f.GroupBox4->geometry(), QRect(40, 280, 220, 100));
    EXPECT_EQ(f.LabelRend1->geometry(), QRect(402, 570, 100, 16));
    EXPECT_EQ(f.LabelRend2->geometry(), QRect(516, 570, 100, 16));
    EXPECT_EQ(f.wwDBLookupCombo1->pos(), QPoint(898, 2));
    EXPECT_EQ(f.sizeButton("SpeedButton450")->geometry(), QRect(114, 630, 150, 50));
    EXPECT_EQ(f.sizeButton("SpeedButton1000")->geometry(), QRect(754, 630, 150, 50));
    // The preset sizes stand inside the form, clear of each other and of the outlet box.
    const char* column[] = {"SpeedButton300UPECO", "SpeedButton400UPECO", "SpeedButton450ECO", "SpeedButton450ECOHP"};
    for (int i = 0; i < 4; ++i) {
        const QRect g = f.sizeButton(column[i])->geometry();
        EXPECT_EQ(g, QRect(860, 40 + 55 * i, 150, 50)) << column[i];
        EXPECT_TRUE(f.rect().contains(g));
        EXPECT_FALSE(g.intersects(f.GroupBox3->geometry()));
        EXPECT_FALSE(g.intersects(f.wwDBLookupCombo1->geometry()));
    }
    EXPECT_EQ(f.sizeButton("SpeedButton300UPECO")->text(), "UP ECO\n300T");
    EXPECT_EQ(f.sizeButton("SpeedButton450ECOHP")->text(), "PARIO DV\n450");
}

TEST(ParioStartForm, UnitPictureOfTheHoveredModel) {
    Tree t;
    Dialogs dialogs;
    t.presets("True");
    Started p(t);
    auto& f = *p.form;
    const QString drawings = t.programDir + "Drawings/";
    const QSize size = f.Image1->size();
    f.SpeedButton1000MouseMove(f.sizeButton("SpeedButton1000"));
    EXPECT_EQ(f.Image1->pixmap().toImage(), pictureOf(drawings + "1200_0.svg", size));
    f.SpeedButton1000MouseMove(f.sizeButton("SpeedButton400UPECO"));
    EXPECT_EQ(f.Image1->pixmap().toImage(), pictureOf(drawings + "300UPECO_0.svg", size));
    // A code of the configuration form, a code with no picture, a missing file.
    p.dm().S.ModeleHR = "600 GT L OUT";
    f.ShowGoodImage(nullptr);
    EXPECT_EQ(f.Image1->pixmap().toImage(), pictureOf(drawings + "600LVEX_0.svg", size));
    p.dm().S.ModeleHR = "999 XY";
    f.ShowGoodImage(nullptr);
    EXPECT_EQ(f.Image1->pixmap().toImage(), pictureOf(drawings + "800_0.svg", size));
    ASSERT_TRUE(QFile::remove(drawings + "450ECO_0.svg"));
    f.SpeedButton1000MouseMove(f.sizeButton("SpeedButton450ECO"));
    EXPECT_EQ(f.Image1->pixmap().toImage(), pictureOf(drawings + "800_0.svg", size));
    EXPECT_TRUE(dialogs.seen.isEmpty());
}

TEST(ParioStartForm, AClickOpensTheConfigurationOnlyWithAShownPreview) {
    Tree t;
    Dialogs dialogs;
    ProgramProfile prof = profile();
    int opened = 0;
    QString model;
    prof.openConfiguration = [&](TDM1& dm, QWidget* start) {
        ++opened;
        model = dm.S.ModeleHR;
        EXPECT_FALSE(start->isVisible());
    };
    Started p(t, prof);
    auto& f = *p.form;
    auto* b800 = f.sizeButton("SpeedButton800");
    f.SpeedButton1000Click(b800); // no preview yet
    EXPECT_EQ(opened, 0);
    f.Edit1->setText("200"); // below the 800 size's range: the preview stays hidden
    f.SpeedButton1000MouseMove(b800);
    EXPECT_FALSE(f.LabelRend1->isVisible());
    f.SpeedButton1000Click(b800);
    EXPECT_EQ(opened, 0);
    f.Edit1->setText("900");
    f.Edit4->setText("900");
    f.SpeedButton1000MouseMove(b800);
    ASSERT_TRUE(f.LabelRend1->isVisible()) << f.Labeldiffdebits->text().toStdString();
    f.SpeedButton1000Click(b800);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(model, "800 GT R");
    EXPECT_TRUE(f.isVisible());
    // The program's own configuration form is shown modally; once it is closed the start form
    // is back.
    Started plain(t);
    plain.form->SpeedButton1000MouseMove(plain.form->sizeButton("SpeedButton800"));
    ASSERT_TRUE(plain.form->LabelRend1->isVisible());
    QString modal;
    bool startHidden = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            modal = w->objectName();
            startHidden = !plain.form->isVisible();
            w->close();
        }
    });
    plain.form->SpeedButton1000Click(plain.form->sizeButton("SpeedButton800"));
    EXPECT_EQ(modal, "Frm_Main");
    EXPECT_TRUE(startHidden);
    EXPECT_TRUE(plain.form->isVisible());
    EXPECT_TRUE(plain.messages.isEmpty()) << plain.messages.join("\n").toStdString();
}

TEST(ParioStartForm, AirflowImbalanceLine) {
    Tree t;
    Dialogs dialogs;
    Started p(t);
    if (!p.dm().GS_CALCULATION) GTEST_SKIP() << "built without the exchanger library";
    auto& f = *p.form;
    f.Edit1->setText("1000");
    f.Edit4->setText("300"); // a ratio above 2: the library's state 5
    f.SpeedButton1000MouseMove(f.sizeButton("SpeedButton450")); // 150..1050: both flows in range
    EXPECT_EQ(p.dm().S.GSOut[0], 5);
    EXPECT_FALSE(f.LabelRend1->isVisible());
    EXPECT_TRUE(f.Labeldiffdebits->isVisible());
    EXPECT_EQ(f.Labeldiffdebits->text(), "Supply / extract airflow ratio outside the permitted range");
    f.SpeedButton1000MouseMove(f.sizeButton("SpeedButton1000")); // 400..1050: 300 is outside, no rating
    EXPECT_TRUE(p.dm().S.GSOutNotCalculated);
    EXPECT_TRUE(f.Labeldiffdebits->isVisible());
    EXPECT_EQ(f.Labeldiffdebits->text(), "");
    EXPECT_FALSE(f.GroupBox3->isVisible());
    f.Panel1MouseMove();
    EXPECT_FALSE(f.Labeldiffdebits->isVisible());
}

TEST(ParioStartForm, TranslationEditorRunsModallyWhileTheStartFormIsHidden) {
    Tree t;
    Dialogs dialogs;
    Started p(t);
    auto& f = *p.form;
    bool checked = false;
    QTimer::singleShot(0, [&] {
        auto* editor = qobject_cast<TFrm_language*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->parentWidget(), &f);
        EXPECT_FALSE(f.isVisible());
        p.dm().settings().writeInteger("Commun\\User", "Languageid", 4); // as a language chosen meanwhile
        checked = true;
        editor->close();
    });
    f.Menu2Click();
    EXPECT_TRUE(checked);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Menu3->text(), "Währung"); // translated again after the editor
    EXPECT_EQ(f.sizeButton("SpeedButton600")->text(), "PARIO DV\n600 GT");
}

// From the launcher's tile: the program file it starts, the translated start form in every
// sample language, and a preview of the typed duty on every size with the exchanger library.
TEST(ParioStartForm, EveryLanguageAndEverySizePreviewsTheTypedDuty) {
    const auto& products = launcher::products();
    auto tile = std::find_if(products.begin(), products.end(), [](const launcher::Product& p) { return QString(p.key) == "PARIODV"; });
    ASSERT_NE(tile, products.end());
    EXPECT_STREQ(tile->programPath, "PARIO DV Serie/PARIODV");
    const QString run = QStringLiteral(KV_RUN_ROOT) + "/";
    EXPECT_TRUE(QFileInfo(run + tile->programPath).isExecutable());
    EXPECT_TRUE(QFileInfo::exists(run + "PARIO DV Serie/Datas/DatasPARIODV.EDBCat"));
    EXPECT_TRUE(QFileInfo::exists(run + "PARIO DV Serie/Drawings/800_0.svg"));

    ProgramProfile prof = profile();
    if (!prof.gsCalculation || !prof.gsKCalculation) GTEST_SKIP() << "built without the exchanger library";
    struct Lang { int id; const char* currency; const char* inlet; };
    const Lang langs[] = {{1, "Currency", "Outdoor air inlet"}, {2, "Devise", "Entrée d'air neuf"},
                          {3, "Valuta", "Buitenluchtinlaat"}, {4, "Währung", "Außenlufteintritt"},
                          {5, "Currency", "Outdoor air inlet"}};
    for (const Lang& l : langs) {
        Tree t;
        Dialogs dialogs;
        t.presets("True");
        t.writeUserSettings("[Commun\\User]\nLanguageid=" + QByteArray::number(l.id) + "\n");
        Started p(t, prof);
        auto& f = *p.form;
        EXPECT_EQ(f.windowTitle(), "PARIO DV Serie (PROGRAMMATION)") << l.id;
        EXPECT_EQ(f.Menu3->text(), l.currency) << l.id;
        EXPECT_EQ(f.GroupBox1->title(), QString(" ") + l.inlet + " ") << l.id;
        f.Edit1->setText("850");
        f.Edit2->setText("-5");
        f.Edit3->setText("80");
        f.Edit4->setText("800");
        f.Edit5->setText("21");
        f.Edit6->setText("45");
        ASSERT_EQ(f.SizeButtons.size(), 9u);
        for (auto* b : f.SizeButtons) {
            ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString();
            f.SpeedButton1000MouseMove(b);
            const std::string name = b->objectName().toStdString();
            EXPECT_EQ(p.dm().S.ModeleHR, b->property("model").toString()) << name;
            ASSERT_TRUE(f.LabelRend1->isVisible()) << name << " state " << p.dm().S.GSOut[0];
            EXPECT_TRUE(f.GroupBox3->isVisible() && f.GroupBox4->isVisible()) << name;
            EXPECT_EQ(p.dm().S.GSIn[1], 850);
            EXPECT_EQ(p.dm().S.GSIn[2], -5);
            EXPECT_EQ(p.dm().S.GSOut[2], 850); // the library's copy of the typed duty
            EXPECT_TRUE(f.LabelRend1->text().endsWith(" % (w.b)")) << name;
            // Supply air leaves warmer than the outdoor air and colder than the extract air.
            const double tSupply = f.Edit7->text().replace(',', '.').toDouble();
            EXPECT_GT(tSupply, -5) << name;
            EXPECT_LT(tSupply, 21) << name;
            EXPECT_FALSE(f.Image1->pixmap().isNull()) << name;
        }
        if (l.id == 2 && qEnvironmentVariableIsSet("KV_PARIO_SHOT")) {
            f.SpeedButton1000MouseMove(f.sizeButton("SpeedButton600"));
            f.grab().save(qEnvironmentVariable("KV_PARIO_SHOT"));
        }
        EXPECT_TRUE(dialogs.seen.isEmpty()) << dialogs.seen.join("\n").toStdString();
    }
}

// The framework's translation editor, about and mark-up forms under the PARIO DV range name
// ("txt0544"), opened from the start form's menus in real modal loops.
TEST(ParioSettingsForms, TranslationEditorNamesTheRangeAndOpensItsLanguageListsAtCreation) {
    Tree t;
    Dialogs dialogs;
    Started p(t);
    {
        TFrm_language editor(p.dm(), nullptr);
        // Before it is shown: the reference languages 1 to 4 and the translation languages above 4.
        EXPECT_EQ(editor.wwDBLookupComboRef1->count(), 4);
        EXPECT_GE(editor.wwDBLookupComboTrad1->count(), 1);
        editor.show();
        QApplication::processEvents();
        EXPECT_EQ(editor.windowTitle(), "PARIO DV Serie");
        EXPECT_EQ(editor.windowTitle(), p.dm().Text("txt0544") + " Serie");
    }
    EXPECT_TRUE(dialogs.seen.isEmpty()) << dialogs.seen.join("\n").toStdString();
}

TEST(ParioSettingsForms, AboutAndMarkUpFromTheStartFormsMenus) {
    Tree t;
    Dialogs dialogs;
    Started p(t);
    QString product, title;
    bool hiddenOwner = false;
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<TFrm_About*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        product = about->ProductName->text();
        title = about->windowTitle();
        about->close();
    });
    p.form->Menu4Click();
    EXPECT_EQ(product, "PARIO DV Serie"); // the range name, not the launcher's
    EXPECT_EQ(title, QString(p.dm().Text("txt0005")).remove('&'));
    QTimer::singleShot(0, [&] {
        auto* markUp = qobject_cast<TFrm_MarkUp*>(QApplication::activeModalWidget());
        ASSERT_NE(markUp, nullptr);
        hiddenOwner = !p.form->isVisible();
        markUp->Edit1->clear();
        QTest::keyClicks(markUp->Edit1, "1,35");
        markUp->close();
    });
    p.form->Menu6Click();
    EXPECT_FALSE(hiddenOwner); // the start form stays shown under the mark-up form
    EXPECT_DOUBLE_EQ(p.dm().S.Markup, 1.35);
    EXPECT_EQ(p.dm().settings().readString("Commun\\User", "MarkupKalvorGroup"), "1,35");
    EXPECT_TRUE(dialogs.seen.isEmpty()) << dialogs.seen.join("\n").toStdString();
}

// ---------------------------------------------------------------------------
// The main road, in the forms' real modal loops

namespace {

using Step = kvtest::ModalStep;
using Session = kvtest::ModalSession;
using kvtest::named;

QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
    return -1;
}

} // namespace

TEST(ParioMainRoad, FromTheStartFormThroughTheConfigurationToTheQuotationPdf) {
    Tree t;
    // The documents' logos and pictures beside the program's drawings.
    for (const char* sub : {"PARIODV", "docs"}) {
        const QString to = t.programDir + (QLatin1String(sub) == QLatin1String("docs") ? "Drawings/docs/" : "Drawings/");
        QDir().mkpath(to);
        QDir src(kData + "/Drawings/" + sub);
        for (const QString& f : src.entryList(QDir::Files)) QFile::copy(src.filePath(f), to + f);
    }
    Dialogs dialogs;
    Started p(t);
    auto& start = *p.form;
    start.Edit1->setText("900");
    start.Edit4->setText("900");
    QWidget* b800 = start.sizeButton("SpeedButton800");
    start.SpeedButton1000MouseMove(b800);
    ASSERT_TRUE(start.LabelRend1->isVisible());
    const QString pdf = t.root + QStringLiteral("/offers/Offer 800.pdf");
    QDir().mkpath(t.root + QStringLiteral("/offers"));

    pario::TFrm_Main* form = nullptr;
    bool startHidden = false, backOnMain = false;
    QString modelOnMain;
    ::testing::AssertionResult unitGrid = ::testing::AssertionFailure(), coilGrid = ::testing::AssertionFailure();
    QString total;
    auto chooseFan = [](QWidget* w) {
        auto* ok = w->findChild<QPushButton*>(QStringLiteral("BitBtnWithColor2"));
        ASSERT_TRUE(ok);
        ok->click();
    };
    Session s({
        {named("Frm_Main"),
         [&](QWidget* w) {
             form = dynamic_cast<pario::TFrm_Main*>(w);
             ASSERT_TRUE(form);
             startHidden = !start.isVisible();
             modelOnMain = p.dm().S.ModeleHR;
             // Both price grids show their rows down to the total.
             unitGrid = kvtest::priceGridShown(form->StringGridDetail);
             coilGrid = kvtest::priceGridShown(form->StringGridBA);
             total = form->StringGridDetail->cell(1, form->StringGridDetail->rowCount() - 1);
             form->BitBtnWithColor1->click(); // the offer: both fans are still to choose
         }},
        {named("Frm_Detail_ZEK"), chooseFan},
        {named("Frm_Detail_ZEK"), chooseFan},
        {named("Frm_Options"), [](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("BitBtnWithColor1"))->click(); }},
        {named("Frm_Offert_a"),
         [&](QWidget* w) {
             auto* q = dynamic_cast<kv::quotation::TFrm_Offert_a*>(w);
             ASSERT_TRUE(q);
             q->wwRadioGroup1->setItemIndex(0);
             q->wwCheckBoxLOT6->setChecked(false);
             q->wwCheckBoxNS->setChecked(true);
             q->Edit6->setText("10");
             QTest::mouseClick(q->BitBtn2, Qt::LeftButton);
         }},
        {[](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
         [&](QWidget* w) {
             auto* d = qobject_cast<QFileDialog*>(w);
             // The name typed without its extension (the dialog adds ".pdf"), then Save.
             auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
             auto* buttons = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
             ASSERT_TRUE(name && buttons);
             name->setText(QFileInfo(pdf).absoluteFilePath().chopped(4));
             QPushButton* save = buttons->button(QDialogButtonBox::Save);
             ASSERT_TRUE(save);
             save->click();
         }},
        {named("Frm_Main"),
         [&](QWidget*) {
             backOnMain = form->isVisible() && QApplication::activeModalWidget() == form;
             form->close();
         }},
    });
    start.SpeedButton1000Click(b800);
    EXPECT_TRUE(s.failure.isEmpty()) << s.failure.toStdString() << " after " << s.seen.join(", ").toStdString();
    EXPECT_TRUE(s.finished()) << s.seen.join(", ").toStdString();
    EXPECT_TRUE(startHidden);
    EXPECT_EQ(modelOnMain, "800 GT R");
    EXPECT_TRUE(unitGrid);
    EXPECT_TRUE(coilGrid);
    EXPECT_EQ(total, "Total");
    EXPECT_TRUE(backOnMain);
    EXPECT_TRUE(start.isVisible());
    // The quotation as the forms left it: technical pages, the price page and the plan page,
    // then the sound detail; every header's page total is the document's page count.
    ASSERT_TRUE(QFileInfo::exists(pdf)) << s.seen.join(", ").toStdString();
    const int pages = pdfPages(pdf);
    EXPECT_GE(pages, 4);
    const QString text = pdfText(pdf);
    const QStringList page = text.split(u'\f');
    ASSERT_GE(page.size(), pages);
    EXPECT_NE(text.indexOf(QStringLiteral("PARIO DV 800 GT R")), -1);
    for (int i = 0; i < pages - 2; ++i)
        EXPECT_NE(QString(page[i]).remove(u' ').indexOf(QStringLiteral("%1/%2").arg(i + 1).arg(pages)), -1) << i;
    // The duty typed on the start form, rated on the exchanger block.
    EXPECT_NE(text.indexOf(QRegularExpression(QStringLiteral("Airflow :\\s+900\\s+900"))), -1);
    // The price page with the discount typed on the quotation form, the plan page, the sound page.
    EXPECT_NE(page[pages - 3].indexOf(QStringLiteral("10 %")), -1) << page[pages - 3].toStdString();
    EXPECT_EQ(p.dm().settings().readString("Commun\\LastOffre", "remise"), "10");
    EXPECT_NE(page[pages - 2].indexOf(QStringLiteral("Printed by")), -1);
    EXPECT_NE(page[pages - 1].indexOf(p.dm().Text(QStringLiteral("txt9347"))), -1);
    EXPECT_TRUE(dialogs.seen.isEmpty()) << dialogs.seen.join("\n").toStdString();
    EXPECT_TRUE(p.messages.isEmpty()) << p.messages.join("\n").toStdString();
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::registerFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
