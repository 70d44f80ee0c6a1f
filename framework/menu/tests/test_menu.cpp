/*
 * Runs the start form and the program start against a throwaway program tree, with real data
 * modules and databases but a substitute for the exchanger calculation. A test builds its tree,
 * writes any settings or damage into it, and only then starts the program, since the start reads
 * them. Message boxes go to a recorder instead of the screen, and modal forms are driven by a zero
 * timer queued before the call that blocks. The first tests work the form through its handlers and
 * typed keys, then compare fields, stored settings and exchanger records. The last ones go through
 * startProgram, both when it succeeds and when its data cannot be opened.
 */
#include <KvTestTree.h>
#include <KvTestHelpers.h>
#include <KvNumberField.h>

#include <KvUi.h>
#include <Src_DM1.h>
#include <Src_Menu.h>
#include <ProgramBlock.h>
#include <Src_MarkUp.h>

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTimer>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv;
using kvtest::RunTree;
using kv::ui::NumberField;

namespace {

// Answers message boxes in place of a user and keeps what each one showed. The runner is one
// global hook holding a pointer to this object, so the destructor empties it. Tests declare it
// before Program, because starting the form can already raise a message, and it then also outlives
// the form.
struct Dialogs {
    struct Seen { QString title, text; QStringList buttons; };
    std::vector<Seen> seen;
    // The button reported as pressed for every box, whichever buttons the box really has.
    int answer = QMessageBox::Ok;
    Dialogs() {
        ui::setDialogRunner([this](QMessageBox& d) {
            Seen s{d.windowTitle(), d.text(), {}};
            for (QAbstractButton* b : d.buttons()) s.buttons << b->text();
            seen.push_back(s);
            return answer;
        });
    }
    ~Dialogs() { ui::setDialogRunner({}); }
    // Gives an empty text when nothing was said, so a comparison with an expected message fails
    // instead of reading past the list.
    QString last() const { return seen.empty() ? QString() : seen.back().text; }
};

// A fake exchanger: state and results set by the test; positions 10..36 filled unless zero.
struct FakeGs {
    // Returned in out[0] as the outcome of the calculation; the tests change it between two mouse
    // moves.
    double state = 0;
    // When set, out[10] to out[36] stay 0 as in a calculation without results; the state and the
    // copied inputs are still returned.
    bool zeros = false;
    // Counts the runs, so that a test can prove that a mouse move made no calculation.
    int calls = 0;
    double lastPatm = 0;
    // The function put into the data module refers to this object, so it must live as long as
    // ratings are made.
    void install(TDM1& dm) {
        dm.GS_CALCULATION = [this](double* in, double* out) {
            ++calls;
            lastPatm = in[0];
            for (int i = 0; i < 37; ++i) out[i] = 0;
            // The nine inputs come back one place further on, in[1] in out[2] for example. A
            // changed duty therefore gives changed results, although the positions from 10 on are
            // the same for every call.
            for (int i = 0; i < 9; ++i) out[i + 1] = in[i];
            out[0] = state;
            if (zeros) return;
            for (int i = 10; i <= 36; ++i) out[i] = i;
            // Values whose rounding can be seen on the form: 84.44 is shown as 84,4, 81.26 as 81,3
            // and 17.25 as 17,3.
            out[13] = 17.25; out[14] = 35.5; out[16] = 81.26; out[17] = 84.44; out[19] = 9.1;
            out[26] = 2.5; out[27] = 96.0; out[32] = -9.1;
        };
    }
};

// One running program on a tree: its data module, its start form and the messages the data module
// reports. The form keeps a reference to the data module, so dm is declared first and is destroyed
// after it. The profile is taken by value, so its hooks have to be set before the constructor is
// called.
struct Program {
    RunTree& tree;
    std::unique_ptr<TDM1> dm;
    std::unique_ptr<TFrm_Menu> form;
    QStringList messages;
    explicit Program(RunTree& t, ProgramProfile profile = kvtest::testProfile()) : tree(t) {
        dm = std::make_unique<TDM1>(profile, StartEnvironment{t.programDir, t.appData});
        // Set before DataModuleCreate, so that what goes wrong while the databases are opened is
        // collected too.
        dm->onMessage = [this](const QString& m) { messages << m; };
        dm->DataModuleCreate();
        form = std::make_unique<TFrm_Menu>(*dm);
        form->show();
    }
    // Types as a user does and then leaves the field; the range check and its message come on
    // leaving, which setText alone does not bring about.
    void type(QLineEdit* e, const QString& text) { kvtest::typeAndLeave(e, text); }
    // Reads the stored start value from the settings, not from the field, to show that a refused
    // text left nothing behind there.
    QString setting(const char* name) { return dm->settings().readString("VENTRA HS GT Serie\\InitialValues", name); }
};

// Adds the sample databases and the start form's drawings. QFile::copy does not create folders,
// hence the mkpath first. Without the drawings the form reports missing pictures, and tests that
// count dialogs would count that one as well.
RunTree& sampleTree(RunTree& t) {
    t.buildSampleDatabases();
    QDir().mkpath(t.programDir + "Drawings/menu");
    QFile::copy(QStringLiteral(KV_DATA_DIR) + "/Drawings/menu/logoIntro.svg", t.programDir + "Drawings/menu/logoIntro.svg");
    QFile::copy(QStringLiteral(KV_DATA_DIR) + "/Drawings/menu/logoAbout.svg", t.programDir + "Drawings/menu/logoAbout.svg");
    QFile::copy(QStringLiteral(KV_DATA_DIR) + "/Drawings/menu/StartVENTRAHSGT.svg", t.programDir + "Drawings/menu/StartVENTRAHSGT.svg");
    return t;
}

// Finds the row by the language's own name, as chooseRow takes a row and not a language number.
// The -1 for an unknown name must be caught before chooseRow is called.
int languageRow(TDM1& dm, const QString& name) {
    for (int r = 0; r < dm.TblTraductions->recordCount(); ++r)
        if (dm.TblTraductions->valueAt(r, "LANGUE").toString() == name) return r;
    return -1;
}

} // namespace

TEST(StartForm, FrameCaptionsFollowTheLanguageAndTheChoiceSurvivesARestart) {
    RunTree t;
    sampleTree(t);
    Dialogs dialogs;
    {
        // The block ends the first program before the second starts on the same tree, so the
        // language can only come back from what was stored.
        Program p(t);
        auto& f = *p.form;
        EXPECT_EQ(f.geometry().size(), QSize(1024, 768));
        EXPECT_EQ(f.pos(), QPoint(0, 0));
        EXPECT_EQ(f.Menu3->text(), "Currency");
        EXPECT_EQ(f.windowTitle(), "VENTRA HS GT Serie (PROGRAMMATION)"); // run from the development tree
        EXPECT_EQ(f.GroupBox1->title().front(), ' ');
        EXPECT_EQ(f.sizeButton("SpeedButton450")->text(), "VENTRA HS\n 450 GT");
        // The menu row: each button fits its caption, left to right in the designed order.
        EXPECT_EQ(f.Menu2->x(), 0);
        // The buttons do not stand in the order of their numbers: Menu2 comes first, Menu1 touches
        // it, and Menu4 touches Menu6. A longer caption in another language must push the next
        // button along.
        EXPECT_EQ(f.Menu1->x(), f.Menu2->x() + f.Menu2->width());
        EXPECT_EQ(f.Menu4->x(), f.Menu6->x() + f.Menu6->width());
        f.wwDBLookupCombo1BeforeDropDown();
        const int fr = languageRow(*p.dm, "Français");
        ASSERT_GE(fr, 0);
        f.wwDBLookupCombo1->chooseRow(fr);
        EXPECT_EQ(p.dm->S.LangueID, 2);
        EXPECT_EQ(p.dm->S.InstallManualId, 2);
        EXPECT_EQ(f.Menu3->text(), "Devise");
        EXPECT_EQ(f.Label2->text(), p.dm->Text("txt0110"));
        EXPECT_TRUE(p.messages.isEmpty()) << p.messages.join("\n").toStdString();
    }
    Program again(t);
    EXPECT_EQ(again.form->Menu3->text(), "Devise");
    EXPECT_EQ(again.form->wwDBLookupCombo1->currentText(), "Français");
}

// The dialogs Qt draws itself speak the language chosen in the start form's list, from the
// first choice on and after each change: a save dialog's buttons and a colour dialog's title.
TEST(StartForm, QtsOwnDialogsSpeakTheLanguageChosen) {
    RunTree t;
    sampleTree(t);
    Dialogs dialogs;
    Program p(t);
    auto& f = *p.form;
    struct Case {
        const char* language;
        const char* save;   // the save dialog's accept button
        const char* cancel; // its cancel button
        const char* colour; // the colour dialog's title
    };
    // French stands first and last, so the test also covers going back to a language after others
    // have been loaded in between.
    const Case cases[] = {
        {"Français", "Enregistrer", "Annuler", "Sélectionner une couleur"},
        {"Deutsch", "Speichern", "Abbrechen", "Farbauswahl"},
        {"Nederlands", "Opslaan", "Annuleren", "Kleur selecteren"},
        {"English", "Save", "Cancel", "Select Color"},
        {"Français", "Enregistrer", "Annuler", "Sélectionner une couleur"},
    };
    // Collects the texts from the dialog's button boxes; this finds something only in dialogs
    // built from Qt widgets, which is why the native ones are switched off below.
    auto buttonsOf = [](QDialog& d) {
        QStringList out;
        for (auto* b : d.findChildren<QDialogButtonBox*>())
            for (QAbstractButton* x : b->buttons()) out << x->text();
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        f.wwDBLookupCombo1BeforeDropDown();
        const int row = languageRow(*p.dm, QString::fromUtf8(c.language));
        ASSERT_GE(row, 0);
        f.wwDBLookupCombo1->chooseRow(row);
        QFileDialog save(&f);
        save.setOption(QFileDialog::DontUseNativeDialog);
        save.setAcceptMode(QFileDialog::AcceptSave);
        QStringList seen;
        // exec blocks until the dialog closes, so the reading is queued beforehand and runs inside
        // the dialog's own event loop. The reject at its end is what lets exec return.
        QTimer::singleShot(0, &save, [&] {
            seen = buttonsOf(save);
            save.reject();
        });
        save.exec();
        EXPECT_TRUE(seen.contains(QString::fromUtf8(c.save))) << seen.join(" | ").toStdString();
        EXPECT_TRUE(seen.contains(QString::fromUtf8(c.cancel))) << seen.join(" | ").toStdString();
        QColorDialog colour(&f);
        colour.setOption(QColorDialog::DontUseNativeDialog);
        QString title;
        QTimer::singleShot(0, &colour, [&] {
            title = colour.windowTitle();
            seen = buttonsOf(colour);
            colour.reject();
        });
        colour.exec();
        EXPECT_EQ(title, QString::fromUtf8(c.colour));
        EXPECT_TRUE(seen.contains(QString::fromUtf8(c.cancel))) << seen.join(" | ").toStdString();
    }
}

TEST(StartForm, DutyInputsLimitsMessagesAndStoredValues) {
    RunTree t;
    sampleTree(t);
    Dialogs dialogs;
    Program p(t);
    auto& f = *p.form;
    EXPECT_EQ(f.Edit1->text(), "1000");
    // The l/s twin is the airflow divided by 3.6 and rounded: 1000 / 3.6 = 277.8, shown as 278.
    EXPECT_EQ(f.Edit1LS->text(), "278");
    // A typed airflow beyond the limit is answered and not taken: the one before is shown and
    // stored again (typing "2500" stored "2" and "25" on the way).
    p.type(f.Edit1, "2500");
    EXPECT_EQ(dialogs.last(), "The airflow must not exceed 2100 m³/h");
    EXPECT_EQ(f.Edit1->text(), "1000");
    EXPECT_EQ(f.Edit1LS->text(), "278");
    EXPECT_EQ(p.setting("debitpulsion"), "1000");
    // An empty airflow is refused and the one before comes back.
    p.type(f.Edit4, "");
    // The refusal is put together from the field's caption and its rule, so the expected text is
    // built the same way instead of being written out in one language.
    EXPECT_EQ(dialogs.last(), f.Label8->text().trimmed() + ": " + p.dm->numberRefusal(NumberField::of(f.Edit4)->rule(), ""));
    EXPECT_EQ(f.Edit4->text(), "1000");
    EXPECT_EQ(f.Edit4LS->text(), "278");
    EXPECT_EQ(p.setting("debitextraction"), "1000");

    // Each checked when it is left: a number beyond the range is answered with the form's
    // message, any other refused text with the refusal; either way the value before is shown
    // and stored again (`shown` null). A good value is taken.
    struct Case { QLineEdit* edit; const char* typed; const char* shown; QString message; const char* name; };
    // Takes the text as the field holds it, not as it was typed: letters are gone and the point is
    // a comma, so x1.5 is refused as 1,5.
    auto refusal = [&](QLineEdit* e, QLabel* caption, const QString& typed) {
        return caption->text().trimmed() + ": " + p.dm->numberRefusal(NumberField::of(e)->rule(), typed);
    };
    // The rows run in order on the same form, and each starts from the value the row before left.
    // So -5 is taken, then 50, which lies on the bound and still passes, and the last row's 51 is
    // refused and brings 50 back.
    const Case cases[] = {
        {f.Edit2, "-25", nullptr, "The temperature must lie within [-20°C..50°C]", "Temppulsion"},
        {f.Edit2, "60", nullptr, "The temperature must lie within [-20°C..50°C]", "Temppulsion"},
        {f.Edit5, "-1", nullptr, "The temperature must lie within [0°C..50°C]", "Tempextraction"},
        {f.Edit5, "51", nullptr, "The temperature must lie within [0°C..50°C]", "Tempextraction"},
        {f.Edit3, "120", nullptr, "   0 < % < 100   ", "HRpulsion"},
        {f.Edit6, "120", nullptr, "   0 < % < 100   ", "HRextraction"},
        {f.Edit5, "22,5", nullptr, refusal(f.Edit5, f.Label9, "22,5"), "Tempextraction"}, // stored whole
        {f.Edit2, "x1.5", nullptr, refusal(f.Edit2, f.Label3, "1,5"), "Temppulsion"}, // never 15
        {f.Edit1, "12a.-5", nullptr, refusal(f.Edit1, f.Label2, "12,-5"), "debitpulsion"},
        {f.Edit3, "45", "45", QString(), "HRpulsion"},
        {f.Edit2, "-5", "-5", QString(), "Temppulsion"},
        {f.Edit2, "50", "50", QString(), "Temppulsion"},
        {f.Edit2, "51", nullptr, "The temperature must lie within [-20°C..50°C]", "Temppulsion"},
    };
    for (const Case& c : cases) {
        const size_t before = dialogs.seen.size();
        // Both are read before typing, as a refused text must bring back the field and the stored
        // value alike; the keys typed on the way may already have stored parts of it.
        const QString textBefore = c.edit->text(), storedBefore = p.setting(c.name);
        p.type(c.edit, c.typed);
        EXPECT_EQ(c.edit->text(), c.shown ? QString::fromUtf8(c.shown) : textBefore) << c.typed;
        EXPECT_EQ(p.setting(c.name), c.shown ? QString::fromUtf8(c.shown) : storedBefore) << c.typed;
        if (!c.message.isEmpty()) {
            ASSERT_EQ(dialogs.seen.size(), before + 1) << c.typed;
            EXPECT_EQ(dialogs.last(), c.message);
            EXPECT_EQ(dialogs.seen.back().buttons, QStringList{"OK"});
        } else {
            EXPECT_EQ(dialogs.seen.size(), before) << c.typed;
        }
    }
    // While typing, letters are dropped and a point is the decimal comma; nothing is said.
    const size_t before = dialogs.seen.size();
    // The old number is selected so that the first key replaces it. The field is not left here, so
    // no check runs yet.
    f.Edit1->selectAll();
    QTest::keyClicks(f.Edit1, "12a.-5");
    EXPECT_EQ(f.Edit1->text(), "12,-5");
    EXPECT_EQ(dialogs.seen.size(), before);
    // Puts a good number in place of the unfinished text before the fields change over to l/s.
    p.type(f.Edit1, "1500");

    // The l/s inputs.
    p.dm->settings().writeString("Commun\\User", "DebitL/S", "1");
    f.FormActivate();
    EXPECT_TRUE(f.Edit1LS->isVisibleTo(&f));
    EXPECT_FALSE(f.Edit1->isVisibleTo(&f));
    EXPECT_EQ(f.Label5->text(), "l/s");
    // 583 is the m³/h limit in the other unit, 2100 / 3.6 = 583.3 rounded. It is taken, which
    // gives 600 a value to fall back to.
    p.type(f.Edit1LS, "583");
    p.type(f.Edit1LS, "600");
    EXPECT_EQ(dialogs.last(), "The airflow must not exceed 583 l/s");
    EXPECT_EQ(f.Edit1LS->text(), "583");
    // The way back is rounded too: 583 x 3.6 = 2098.8, shown and stored as 2099, so an airflow
    // typed in l/s need not meet the m³/h limit exactly.
    EXPECT_EQ(f.Edit1->text(), "2099");
    EXPECT_EQ(p.setting("debitpulsion"), "2099");
    p.type(f.Edit4LS, "250");
    EXPECT_EQ(f.Edit4->text(), "900");
    EXPECT_EQ(p.setting("debitextraction"), "900");
    EXPECT_EQ(p.dm->S.Duty->Edit4(), "900"); // always m³/h for the other forms
    EXPECT_EQ(p.dm->S.unitDuty().Edit1, "2099");
}

// What a size button's preview rated is what the configuration form reads: after pointing at
// other sizes and back, the exchanger records are those of the size pointed at last, equal to
// a rating of that size alone, and the preview shows them.
TEST(StartForm, HoverPreviewLeavesTheRecordsOfTheSizePointedAtLast) {
    RunTree t;
    sampleTree(t);
    Dialogs dialogs;
    Program p(t);
    FakeGs gs;
    gs.install(*p.dm);
    auto& f = *p.form;
    f.Edit1->setText("500");
    f.Edit4->setText("500");
    auto* b450 = f.sizeButton("SpeedButton450");
    auto* b1000 = f.sizeButton("SpeedButton1000");
    auto* b1600 = f.sizeButton("SpeedButton1600");
    ASSERT_TRUE(b450 && b1000 && b1600);
    // A snapshot of the rated model, the calculation's inputs and results, and what the form shows
    // of them. The defaulted comparison takes in every member, so a single stale value makes two
    // snapshots differ.
    struct Records {
        QString model;
        TGS_INPUT in;
        TGS_OUTPUT out;
        bool notCalculated;
        QStringList shown;
        bool operator==(const Records&) const = default;
    };
    auto records = [&] {
        // A hidden label counts as empty text, because its old caption may still be in it.
        QStringList shown{f.LabelRend1->isVisible() ? f.LabelRend1->text() : QString(),
                          f.LabelRend2->isVisible() ? f.LabelRend2->text() : QString()};
        for (QLineEdit* e : {f.Edit7, f.Edit8, f.Edit9, f.Edit10, f.Edit11, f.Edit12}) shown << e->text();
        return Records{p.dm->S.ModeleHR, p.dm->S.GSIn, p.dm->S.GSOut, p.dm->S.GSOutNotCalculated, shown};
    };
    f.SpeedButton1000MouseMove(b450);
    EXPECT_EQ(p.dm->S.ModeleHR, "450 GT L");
    ASSERT_TRUE(f.LabelRend1->isVisible());
    EXPECT_EQ(f.LabelRend1->text(), "84,4 % (w.b)");
    // The two labels come from different results: LabelRend1 shows the 84.44 of out[17] and
    // LabelRend2 the 81.26 of out[16].
    EXPECT_EQ(f.LabelRend2->text(), "81,3 % (d.b)");
    EXPECT_EQ(f.Edit7->text(), "17,3");
    EXPECT_EQ(f.Edit12->text(), "-9,1");
    EXPECT_TRUE(f.GroupBox3->isVisible());
    EXPECT_FALSE(f.Image1->pixmap().isNull());
    // Saves a picture of the form when the variable names a file; it has no part in the checks.
    if (qEnvironmentVariableIsSet("KV_SHOT2")) f.grab().save(qEnvironmentVariable("KV_SHOT2"));
    const Records of450 = records();
    EXPECT_FALSE(of450.notCalculated);

    // Another size in between, then 450 again: its own records, not the other size's.
    for (auto* between : {b1000, b1600}) {
        f.SpeedButton1000MouseMove(between);
        const Records other = records();
        EXPECT_NE(other.model, of450.model);
        EXPECT_FALSE(other == of450) << other.model.toStdString();
        f.SpeedButton1000MouseMove(b450);
        EXPECT_TRUE(records() == of450) << "after " << other.model.toStdString();
    }
    // 500 m³/h does not fit the 1600 size: no preview, and a click does nothing.
    f.SpeedButton1000MouseMove(b1600);
    EXPECT_FALSE(f.LabelRend1->isVisible());
    EXPECT_FALSE(f.GroupBox3->isVisible());
    int opened = 0;
    Records atOpening;
    // Takes the place of the configuration form. It runs inside the click, while the start form is
    // hidden, and copies the records at that moment, since a later rating would overwrite them.
    const_cast<ProgramProfile&>(p.dm->profile()).openConfiguration = [&](TDM1& dm, QWidget* start) {
        ++opened;
        EXPECT_FALSE(start->isVisible());
        EXPECT_EQ(dm.S.ModeleHR, "450 GT L");
        atOpening = records();
    };
    f.SpeedButton1000Click(b1600);
    EXPECT_EQ(opened, 0);
    // A changed Patm is rated with the new pressure.
    p.dm->settings().writeString("VENTRA HS GT Serie\\InitialValues", "Patm", "950");
    f.SpeedButton1000MouseMove(b450);
    // The pressure is read from the settings for each rating and is the first input, so a change
    // made elsewhere reaches the next mouse move without a restart.
    EXPECT_EQ(gs.lastPatm, 950);
    EXPECT_EQ(p.dm->S.GSIn[0], 950);
    const Records at950 = records();
    // Another caller of CalculGS with another duty: the next move rates the duty typed again.
    p.dm->CalculGS("700", "-10", "90", "700", "22", "50");
    EXPECT_NE(records().in, at950.in);
    f.SpeedButton1000MouseMove(b450);
    EXPECT_TRUE(records() == at950);
    f.SpeedButton1000Click(b450);
    EXPECT_EQ(opened, 1);
    // What the configuration form reads (the start form is hidden meanwhile, its preview too).
    EXPECT_EQ(atOpening.model, at950.model);
    EXPECT_EQ(atOpening.in, at950.in);
    EXPECT_EQ(atOpening.out, at950.out);
    EXPECT_EQ(atOpening.notCalculated, at950.notCalculated);
    EXPECT_TRUE(f.isVisible());
    // A duty typed while the pointer rests on the size (no move since): the click carries it.
    f.SpeedButton1000MouseMove(b450);
    // No mouse move follows the new numbers, so the click itself has to rate them. Inputs 1 and 4
    // are the two airflows, and both must have reached the opened form as 450.
    f.Edit1->setText("450");
    f.Edit4->setText("450");
    f.SpeedButton1000Click(b450);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(atOpening.in[1], 450);
    EXPECT_EQ(atOpening.in[4], 450);
    EXPECT_NE(atOpening.out, at950.out);
    const Records at450 = records();
    EXPECT_EQ(atOpening.in, at450.in);
    EXPECT_EQ(atOpening.out, at450.out);
    // Moving onto the background hides everything.
    f.Panel1MouseMove();
    EXPECT_FALSE(f.LabelRend1->isVisible());
    EXPECT_FALSE(f.Labeldiffdebits->isVisible());
}

TEST(StartForm, PreviewStatesShownAndHidden) {
    RunTree t;
    sampleTree(t);
    Dialogs dialogs;
    Program p(t);
    FakeGs gs;
    gs.install(*p.dm);
    auto& f = *p.form;
    // One size button serves the whole test; what changes is the outcome of the calculation and
    // the airflows.
    auto* b = f.sizeButton("SpeedButton450");
    // The imbalance line answers the state 5 only; every other outcome leaves it as it was.
    struct Case { double state; bool zeros; bool shown; const char* diff; };
    // Whether the preview appears depends on the results, not on the state alone: state 12 is
    // shown with values and hidden with zeros. The state 5 row is followed by three others, which
    // shows that its text stays.
    const Case cases[] = {
        {0, false, true, nullptr},   {14, false, true, nullptr}, {15, false, true, nullptr},
        {12, false, true, nullptr},  {12, true, false, nullptr}, {11, true, false, nullptr},
        {3, true, false, nullptr},   {5, true, false, "txt0595"}, {100, true, false, nullptr},
        {0, false, true, nullptr},   {12, true, false, nullptr},
    };
    int n = 0;
    for (const Case& c : cases) {
        gs.state = c.state;
        gs.zeros = c.zeros;
        const QString before = f.Labeldiffdebits->text();
        // The eleven rows give Edit1 the airflows 300 to 310, while Edit4 stays at 300.
        f.Edit1->setText(QString::number(300 + n++)); // a new key for the cache
        f.Edit4->setText("300");
        f.SpeedButton1000MouseMove(b);
        EXPECT_EQ(f.LabelRend1->isVisible(), c.shown) << c.state;
        EXPECT_EQ(f.GroupBox4->isVisible(), c.shown) << c.state;
        EXPECT_EQ(f.Labeldiffdebits->text(), c.diff ? p.dm->Text(c.diff) : before) << c.state;
    }
    EXPECT_EQ(f.Labeldiffdebits->text(), p.dm->Text("txt0595")); // kept since the state 5
    // An airflow that is not a number hides the preview and leaves the line.
    f.Edit1->setText("");
    f.SpeedButton1000MouseMove(b);
    EXPECT_FALSE(f.LabelRend1->isVisible());
    EXPECT_EQ(f.Labeldiffdebits->text(), p.dm->Text("txt0595"));
    // Airflows outside the size's range: no rating; the line is emptied only when the last
    // rating ended in the state 5 (here a 0), so it stays.
    f.Edit1->setText("1900");
    f.Edit4->setText("1900");
    // The count taken here must not move: 1900 m³/h is ruled out by the size's range before the
    // calculation is reached.
    const int calls = gs.calls;
    f.SpeedButton1000MouseMove(b);
    EXPECT_EQ(gs.calls, calls);
    EXPECT_FALSE(f.LabelRend1->isVisible());
    EXPECT_EQ(f.Labeldiffdebits->text(), p.dm->Text("txt0595"));
    // After a state 5 the same airflows empty it.
    gs.state = 5;
    gs.zeros = true;
    f.Edit1->setText("310");
    f.Edit4->setText("310");
    f.SpeedButton1000MouseMove(b);
    EXPECT_EQ(f.Labeldiffdebits->text(), p.dm->Text("txt0595"));
    f.Edit1->setText("1900");
    f.Edit4->setText("1900");
    f.SpeedButton1000MouseMove(b);
    EXPECT_TRUE(f.Labeldiffdebits->isVisible());
    EXPECT_EQ(f.Labeldiffdebits->text(), "");
}

TEST(StartForm, DealerBlockBrandIconAndDialogs) {
    RunTree t;
    sampleTree(t);
    // Both settings files are written before the program starts, as this icon name and the dealer
    // lines decide how the form is built. This brand takes away the 1300 and 2000 sizes but leaves
    // the 1000.
    t.writeMachineSettings("[Kalvor Group\\Commun]\nIconName=dazodedirov.ico\n");
    QDir().mkpath(t.configHome + "/Kalvor Group");
    QFile u(t.userSettingsFile());
    u.open(QIODevice::WriteOnly);
    u.write("[Commun\\Dealer]\nShowdealer=Yes\nDealer1=Dealer & Co\nDealer3=A much longer dealer line here\n");
    u.close();
    Dialogs dialogs;
    Program p(t);
    auto& f = *p.form;
    EXPECT_FALSE(f.sizeButton("SpeedButton1300")->isVisible());
    EXPECT_TRUE(f.sizeButton("SpeedButton1000")->isVisible());
    EXPECT_FALSE(f.sizeButton("SpeedButton2000")->isVisible());
    ASSERT_TRUE(f.Memo1->isVisible());
    const QStringList lines = f.Memo1->toPlainText().split('\n');
    EXPECT_EQ(lines.size(), 8);
    // Dealer2 is not given, and its line stays empty instead of the later ones moving up, so the
    // block keeps its eight lines.
    EXPECT_EQ(lines[1], "");
    // The block is as wide as its longest line plus 10 pixels, measured with the form's font.
    EXPECT_EQ(f.Memo1->width(), QFontMetrics(f.font()).horizontalAdvance("A much longer dealer line here") + 10);

    ui::messageDlg(&f, "Question?", ui::MsgDlgType::Confirmation, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(dialogs.seen.back().title, "Confirmation");
    EXPECT_EQ(dialogs.seen.back().buttons.size(), 2);
    EXPECT_TRUE(dialogs.seen.back().buttons.contains("Yes") && dialogs.seen.back().buttons.contains("No"));
    // The next box must follow the new language, both in the title that comes from its type and in
    // the buttons Qt names.
    p.dm->setLangueID(2);
    ui::messageDlg(&f, "Attention", ui::MsgDlgType::Warning, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(dialogs.seen.back().title, "Avertissement");
    EXPECT_TRUE(dialogs.seen.back().buttons.contains("Annuler"));
    // Without a type there is no word such as Warning for the title, so the application's display
    // name, set in main, is used, with OK as the only button.
    ui::messageDlg(&f, "Plain");
    EXPECT_EQ(dialogs.seen.back().title, QApplication::applicationDisplayName());
    EXPECT_EQ(dialogs.seen.back().buttons, QStringList{"OK"});
}

TEST(StartForm, MissingIntroLogoGivesItsMessageAndTheFormGoesOn) {
    RunTree t;
    sampleTree(t);
    QDir().mkpath(t.configHome + "/Kalvor Group");
    QFile u(t.userSettingsFile());
    u.open(QIODevice::WriteOnly);
    u.write("[Commun\\Path]\nLogoPathIntro=/nonexistent/logo.bmp\n");
    u.close();
    Dialogs dialogs;
    Program p(t);
    ASSERT_FALSE(dialogs.seen.empty());
    // The message is already there after the constructor, and it names the path, so the user can
    // tell which setting to correct.
    EXPECT_TRUE(dialogs.seen.front().text.contains("/nonexistent/logo.bmp"));
    EXPECT_TRUE(p.form->Image4->pixmap().isNull());
    EXPECT_TRUE(p.form->sizeButton("SpeedButton1300")->isVisible());
    EXPECT_EQ(p.form->Menu3->text(), "Currency");
    if (qEnvironmentVariableIsSet("KV_SHOT")) p.form->grab().save(qEnvironmentVariable("KV_SHOT"));
}

TEST(StartForm, UnitFormSwitchesTheAirflowInputs) {
    RunTree t;
    sampleTree(t);
    Dialogs dialogs;
    Program p(t);
    auto& f = *p.form;
    // Menu5Click returns only when the unit form is closed, so the clicks are queued first and run
    // while that form is the active modal window. Closing it lets the test go on.
    QTimer::singleShot(0, [&] {
        auto* unit = qobject_cast<TFrm_Unit*>(QApplication::activeModalWidget());
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->wwRadioGroup1->itemIndex(), 0);
        unit->wwRadioGroup1->item(1)->click();
        // The flag changes with the click, before the form closes; the start form's fields are
        // looked at only after Menu5Click has returned.
        EXPECT_TRUE(p.dm->S.DebitLS);
        unit->close();
    });
    f.Menu5Click();
    EXPECT_EQ(p.dm->settings().readString("Commun\\User", "DebitL/S"), "1");
    EXPECT_TRUE(f.Edit1LS->isVisibleTo(&f));
    EXPECT_EQ(f.Label11->text(), "l/s");
    // l/s then m³/h again before closing: the inputs stay as they are.
    QTimer::singleShot(0, [&] {
        auto* unit = qobject_cast<TFrm_Unit*>(QApplication::activeModalWidget());
        ASSERT_NE(unit, nullptr);
        unit->wwRadioGroup1->item(0)->click();
        unit->wwRadioGroup1->item(1)->click();
        unit->close();
    });
    f.Menu5Click();
    EXPECT_TRUE(f.Edit1LS->isVisibleTo(&f));
}


TEST(StartForm, TranslationEditorSeamAndFonts) {
    RunTree t;
    sampleTree(t);
    Dialogs dialogs;
    ProgramProfile profile = kvtest::testProfile();
    int editor = 0;
    bool hiddenMeanwhile = false;
    // Plays an editor that changes the language and then fails. The start form must still come
    // back, in the language now stored (4, German), and hand the exception's text to the message
    // handler.
    profile.openTranslationEditor = [&](TDM1& dm, QWidget* start) {
        ++editor;
        hiddenMeanwhile = !start->isVisible();
        dm.settings().writeString("Commun\\User", "Languageid", "4");
        throw std::runtime_error("editor failed");
    };
    Program p(t, profile);
    p.form->Menu2Click();
    EXPECT_EQ(editor, 1);
    EXPECT_TRUE(hiddenMeanwhile);
    EXPECT_TRUE(p.form->isVisible()); // shown again also after a failure
    EXPECT_EQ(p.form->Menu3->text(), "Währung");
    ASSERT_EQ(p.messages.size(), 1);
    EXPECT_EQ(p.messages[0], "editor failed");
    // QFontInfo tells which font is really used, where QFont would only repeat what was asked for;
    // a missing font would show up here as a substitute.
    const QFontInfo fi(p.form->Label2->font());
    EXPECT_EQ(fi.family(), "Tahoma");
    EXPECT_TRUE(fi.bold());
    EXPECT_EQ(fi.pixelSize(), 11);
}

TEST(StartForm, BrandIconReplacesTheProgramIcon) {
    RunTree t;
    sampleTree(t);
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(t.tmp.path() + "/brand.png"));
    const QString cwd = QDir::currentPath();
    // The icon name is a relative one, so the folder that holds brand.png is made the current one.
    // The current folder and the window icon belong to the whole process; both are put back for
    // the tests that follow.
    QDir::setCurrent(t.tmp.path());
    QApplication::setWindowIcon(QIcon());
    t.writeMachineSettings("[Kalvor Group\\Commun]\nIconName=KALVOR.ico\n");
    { Program p(t); }
    EXPECT_TRUE(QApplication::windowIcon().isNull());
    t.writeMachineSettings("[Kalvor Group\\Commun]\nIconName=brand.png\n");
    { Program p(t); }
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    // Cleared again so that the last part proves its own result: a missing icon file leaves the
    // icon empty and brings no message.
    QApplication::setWindowIcon(QIcon());
    t.writeMachineSettings("[Kalvor Group\\Commun]\nIconName=missing.ico\n");
    { Program p(t); EXPECT_TRUE(p.messages.isEmpty()); }
    EXPECT_TRUE(QApplication::windowIcon().isNull());
    QDir::setCurrent(cwd);
}


TEST(StartForm, InstalledProgramTitleAndData) {
    // An installed tree instead of the development one: the title has no suffix, and the program's
    // data is used from the application data folder rather than from the program folder.
    RunTree t(false);
    t.buildInstalledDatabases();
    Dialogs dialogs;
    Program p(t);
    EXPECT_TRUE(p.dm->createdOk()) << p.messages.join("\n").toStdString();
    EXPECT_EQ(p.form->windowTitle(), "VENTRA HS GT Serie");
    EXPECT_EQ(p.dm->KalvorGroupEngine.databasePath("DatasVENTRAHSGT").value_or(""),
              t.appData + "/Kalvor Group/VENTRA HS GT Serie/Datas");
    // The missing picture folder of this tree is reported; the form still opens with every size.
    EXPECT_EQ(dialogs.seen.size(), 1u);
    EXPECT_TRUE(p.form->sizeButton("SpeedButton1300")->isVisible());
}


TEST(ProgramBlock, StartsTheDataModuleTheStartFormAndTheFormsOfTheProfile) {
    RunTree t;
    sampleTree(t);
    Dialogs dialogs;
    ProgramProfile profile = kvtest::testProfile();
    int startForms = 0;
    // Must run once, and only after the data module has been created, as the forms made here read
    // from it.
    profile.createStartForms = [&](TDM1& dm) { ++startForms; EXPECT_TRUE(dm.createdOk()); };
    ProgramRun run = startProgram(profile, StartEnvironment{t.programDir, t.appData});
    ASSERT_TRUE(run.DM1->createdOk());
    EXPECT_EQ(startForms, 1);
    auto* menu = qobject_cast<TFrm_Menu*>(run.mainForm.get());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ui::messageTitle(), "VENTRA HS GT Serie");
    // The other forms reach the duty through this pointer. The menu converts to its DutyInputs
    // base in the comparison, so the two addresses need not be the same number.
    EXPECT_EQ(run.DM1->S.Duty, menu);
    EXPECT_FALSE(run.DM1->S.GardeChoix);
}

namespace {
// Uses a data module of its own to store the language in the tree and lets it go before the test
// starts the program. It needs whole databases, so it has to run before any damage is done.
void writeUserLanguage(const RunTree& t, int languageId) {
    // As the user left it in an earlier run.
    TDM1 dm(kvtest::testProfile(), StartEnvironment{t.programDir, t.appData});
    dm.onMessage = [](const QString&) {};
    dm.DataModuleCreate();
    dm.settings().writeString("Commun\\User", "Languageid", QString::number(languageId));
}
} // namespace

TEST(ProgramBlock, WithoutItsDataTheProgramSaysSoOnceAndEnds) {
    struct Case {
        const char* what;
        // Run on a complete tree just before the start, so each case has a single cause for its
        // failure.
        std::function<void(RunTree&)> damage;
        int language;
        QString expected; // the start of the one message
    };
    // The message follows the stored language while the shared database can be opened, even when
    // the program's own file is gone or damaged. With the shared one missing it is in English
    // although French (2) is stored. The last two cases store English anyway.
    const std::vector<Case> cases = {
        {"its database file is missing",
         [](RunTree& t) { QFile::remove(t.programDir + "Datas/DatasVENTRAHSGT.EDBCat"); }, 2,
         "Les données du programme ne peuvent pas être ouvertes : The database file"},
        {"its database file is damaged",
         [](RunTree& t) {
             QFile f(t.programDir + "Datas/DatasVENTRAHSGT.EDBCat");
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             // The file exists but holds no database, which takes another path than a missing file
             // and must still end in the one message.
             f.write(QByteArray(4096, 'x'));
         },
         3, "De programmagegevens kunnen niet worden geopend: "},
        {"the shared database is missing",
         [](RunTree& t) { QFile::remove(t.commonDir + "/DatasKalvorGroup.EDBCat"); }, 2,
         "The program data cannot be opened: The database file"},
        {"the engine's installation file is missing",
         [](RunTree& t) { QFile::remove(t.commonDir + "/EDBEngine.ini"); }, 1,
         "The program data cannot be opened: The engine configuration file"},
        {"the engine's installation file is incomplete",
         [](RunTree& t) {
             QFile f(t.commonDir + "/EDBEngine.ini");
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("[Engine]\nSignature=KalvorGroupSuite\n");
         },
         1, "The program data cannot be opened: The engine configuration file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunTree t;
        sampleTree(t);
        writeUserLanguage(t, c.language);
        c.damage(t);
        Dialogs dialogs;
        ProgramProfile profile = kvtest::testProfile();
        int startForms = 0;
        profile.createStartForms = [&](TDM1&) { ++startForms; };
        // The data module is returned even after a failure, so that createdOk can be asked; the
        // main form is null and the profile's forms are not made.
        ProgramRun run = startProgram(profile, StartEnvironment{t.programDir, t.appData});
        EXPECT_FALSE(run.DM1->createdOk());
        EXPECT_EQ(run.mainForm, nullptr);
        EXPECT_EQ(startForms, 0);
        ASSERT_EQ(dialogs.seen.size(), 1u);
        // Only the beginning is compared, since the rest depends on where the tree lies and on
        // what went wrong.
        EXPECT_TRUE(dialogs.last().startsWith(c.expected)) << dialogs.last().toStdString();
        // No empty database is left where the program's was missing.
        if (std::string(c.what) == "its database file is missing") {
            EXPECT_FALSE(QFile::exists(t.programDir + "Datas/DatasVENTRAHSGT.EDBCat"));
        }
    }
}

TEST(ProgramBlock, AMainFormThatCannotBeMadeEndsTheProgramWithItsMessage) {
    RunTree t;
    sampleTree(t);
    Dialogs dialogs;
    ProgramProfile profile = kvtest::testProfile();
    // The return type is written out because a lambda that only throws would be deduced as
    // returning nothing and would not fit the hook.
    profile.createMainForm = [](TDM1&) -> QWidget* { throw kv::db::DbError("no such table: HR"); };
    ProgramRun run = startProgram(profile, StartEnvironment{t.programDir, t.appData});
    EXPECT_EQ(run.mainForm, nullptr);
    ASSERT_EQ(dialogs.seen.size(), 1u);
    EXPECT_EQ(dialogs.last(), "The program data cannot be opened: no such table: HR");
}

TEST(ProgramBlock, StartsWithFortyRegisteredDatabases) {
    RunTree t;
    sampleTree(t);
    {   // The suite's other databases and copies, registered as other programs' starts leave them.
        kv::db::Engine e;
        e.setConfigFolder(t.commonDir);
        // 38 copies and the program's two databases make the 40 expected below. Each copy has its
        // own folder and name, and its file is in place before it is registered.
        for (int i = 0; i < 38; ++i) {
            const QString folder = t.root + QString("/Copy %1/Datas").arg(i);
            QDir().mkpath(folder);
            ASSERT_TRUE(QFile::copy(t.programDir + "Datas/DatasVENTRAHSGT.EDBCat", folder + QString("/DatasCopy%1.EDBCat").arg(i)));
            e.execConfiguration(QString("CREATE DATABASE \"DatasCopy%1\" PATH :p").arg(i), {{"p", folder}});
        }
    }
    Dialogs dialogs;
    ProgramRun run = startProgram(kvtest::testProfile(), StartEnvironment{t.programDir, t.appData});
    ASSERT_TRUE(run.DM1->createdOk());
    ASSERT_NE(run.mainForm, nullptr);
    EXPECT_TRUE(dialogs.seen.empty()) << dialogs.last().toStdString();
    EXPECT_EQ(run.DM1->KalvorGroupEngine.databaseNames().size(), 40);
    // The program's cross-database join with the shared fan table.
    auto r = run.DM1->KalvorGroupSession.select(
        "DatasVENTRAHSGT", "SELECT COUNT(*) FROM DatasVENTRAHSGT.HR t1 JOIN \"DatasKalvorGroup\".Fan_ecm t2 ON (t2.CODEID=t1.MAPPING)");
    EXPECT_GT(r.rows[0][0].toInt(), 0);
    // Registered databases are not all attached: after the join the list may hold one entry at
    // most, however many others the suite has.
    EXPECT_LE(run.DM1->KalvorGroupEngine.attachedDatabases("DatasVENTRAHSGT").size(), 1);
}

int main(int argc, char** argv) {
    // Lets the tests run without a display, but leaves a platform chosen by the caller alone. It
    // has to be set before QApplication is made, which is when the platform is loaded.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("VENTRA HS GT Serie");
    // Needs the application object, as Qt's font database works only once it exists, and must come
    // before the first form so that its fonts are found.
    ui::registerFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
