// The fan-unit selectors (KEV, KORDA, RMTKPV) on the assembled run tree, by real input: a type
// button starts its list on the first page, a duty no unit meets is said in one line on the
// list, RMTKPV's maintenance grids keep what the user typed, and an EC unit without its
// Ecodesign table prints a sheet that says why, and one with its table prints the figures the
// list shows for the unit at the row's nominal point; an emptied fan type of RMTKPV is not
// stored empty, and KEV's options form offers a unit its own spare fan only.
#include "EcodesignRows.h"

#include <FanMenus.h>
#include <FanUnitRoad.h>

#include <KevProfile.h>
#include <KordaPlan.h>
#include <KordaProfile.h>
#include <KvNumber.h>
#include <KvSettings.h>
#include <LanguageGrid.h>
#include <RmtkpvDetailForm.h>
#include <RmtkpvListForm.h>
#include <RmtkpvProfile.h>
#include <Src_Choix.h>
#include <Src_Choix_ECM.h>
#include <Src_Menu.h>
#include <Src_UpdateFan.h>
#include <Src_devise.h>
#include <Src_MarkUp.h>
#include <testroom/Src_Test_Room.h>

#include <FanDetailForm.h>
#include <KvPdfRead.h>
#include <OptionsForm.h>
#include <QuotationFormBase.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <map>
#include <set>
#include <QtTest/QTest>
#include <sqlite3.h>
#include <gtest/gtest.h>

using namespace kvsuite;
using fanwalk::named;

namespace {

kv::ProgramProfile korda() {
    kv::ProgramProfile p = kv::kordaProfile();
    kv::installKordaProgram(p);
    return p;
}
kv::ProgramProfile kev() {
    kv::ProgramProfile p = kv::kevProfile();
    kv::installKevProgram(p);
    return p;
}
kv::ProgramProfile rmtkpv() {
    kv::ProgramProfile p = kv::rmtkpvProfile();
    kv::installRmtkpvProgram(p);
    return p;
}

// The duty on the start form, then the unit picture: `onList` runs on the EC list, which it
// closes.
void toTheList(Walk& w, ProgramSession& s, const QString& airflow, const QString& pressure,
               const std::function<void(kv::fanunit::CandidateListForm*)>& onList) {
    auto* menu = qobject_cast<kv::TFrm_Menu*>(s.mainForm());
    if (!menu) return w.fail(QStringLiteral("the main form is not the start form"));
    w.step(QStringLiteral("the duty %1 m³/h, %2 Pa typed on the start form").arg(airflow, pressure));
    typeInto(w, named<QLineEdit>(w, menu, QStringLiteral("wwEdit1")), airflow);
    typeInto(w, named<QLineEdit>(w, menu, QStringLiteral("wwEdit2")), pressure);
    whenModal<kv::fanunit::CandidateListForm>(w, QStringLiteral("the candidate list"), [&](kv::fanunit::CandidateListForm* l) {
        onList(l);
        fanwalk::backOn(w, l, QStringLiteral("the list"), QStringLiteral("BitBtn1"));
    });
    w.step(QStringLiteral("the unit picture clicked"));
    click(w, menu->Image1);
}

// The line the list says when no unit meets the duty: in the columns' place, in view, with
// nothing of the blank columns around it and nothing in the status bar.
QString statusLine(kv::fanunit::CandidateListForm* l) {
    EXPECT_TRUE(l->StatusBar1->currentMessage().isEmpty()) << l->StatusBar1->currentMessage().toStdString();
    if (!l->LabelNoUnit->isVisible()) return QString();
    const QRect at(l->LabelNoUnit->mapTo(l, QPoint(0, 0)), l->LabelNoUnit->size());
    EXPECT_TRUE(QRect(0, 100, l->width(), 620).contains(at)) << "the line stands outside the columns' place";
    for (const auto& c : l->columns) EXPECT_FALSE(c.pan->isVisible()) << "a blank column stands around the line";
    return l->LabelNoUnit->text();
}

// On the quotation form before its PDF button: the Ecodesign box ticked.
void tickEcodesignBox(Walk& w, kv::quotation::QuotationFormBase* q) {
    w.step(QStringLiteral("the Ecodesign box ticked"));
    if (!q->wwCheckBoxLOT6->isVisible()) return w.fail(QStringLiteral("the quotation form offers no Ecodesign box"));
    if (!q->wwCheckBoxLOT6->isChecked()) tick(w, q->wwCheckBoxLOT6);
}

bool columnShown(kv::fanunit::CandidateListForm* l, int k) { return l->columns[size_t(k)].data->isVisible(); }

// A cell of a data-bound grid typed into as a user does: a click makes it current, F2 opens its
// editor, the text replaces the cell's and Return hands it over.
void typeIntoGridCell(Walk& w, QTableView* grid, int row, int column, const QString& text) {
    const QModelIndex at = grid->model()->index(row, column);
    grid->scrollTo(at);
    w.step(QStringLiteral("\"%1\" typed into row %2, column %3").arg(text).arg(row).arg(column));
    click(w, grid->viewport(), grid->visualRect(at).center());
    key(w, grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor || !grid->isAncestorOf(editor)) return w.fail(QStringLiteral("no cell editor opened"));
    editor->selectAll();
    if (text.isEmpty()) QTest::keyClick(editor, Qt::Key_Delete); // the cell emptied
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

// The message boxes shown while it lives, each read and closed.
class Messages : public QObject {
public:
    Messages() { qApp->installEventFilter(this); }
    ~Messages() override { qApp->removeEventFilter(this); }
    QStringList texts;
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* box = qobject_cast<QMessageBox*>(o);
        if (e->type() == QEvent::Show && box && box->isWindow()) {
            texts << box->text();
            QTimer::singleShot(0, box, [box] { box->accept(); });
        }
        return false;
    }
};

// Calls `shown` with every window shown while it lives.
class Shows : public QObject {
public:
    explicit Shows(std::function<void(QWidget*)> shown) : m_shown(std::move(shown)) { qApp->installEventFilter(this); }
    ~Shows() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) m_shown(static_cast<QWidget*>(o));
        return false;
    }

private:
    std::function<void(QWidget*)> m_shown;
};

// The rows of a query on a database file of the run tree, read by SQLite itself (each row its
// columns as texts); `values` are bound in order.
std::vector<QStringList> sqliteRows(const QString& database, const QString& sql, const QStringList& values = {}) {
    std::vector<QStringList> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(database).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << database.toStdString();
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
        std::vector<QByteArray> bound;
        for (const QString& v : values) bound.push_back(v.toUtf8());
        for (size_t i = 0; i < bound.size(); ++i)
            sqlite3_bind_text(st, int(i + 1), bound[i].constData(), int(bound[i].size()), SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList row;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
            out.push_back(row);
        }
    } else {
        ADD_FAILURE() << sql.toStdString() << ": " << sqlite3_errmsg(db);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

} // namespace

// KORDA: with the list paged on, another type button shows its own list from the first unit.
TEST(FanUnitMends, KordaTypeButtonStartsItsListOnTheFirstPage) {
    ProgramSession s(QStringLiteral("KORDA"), korda());
    int paged = 0;
    bool firstShown = false;
    QString firstUnit, expected;
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        toTheList(w, s, QStringLiteral("1500"), QStringLiteral("100"), [&](kv::fanunit::CandidateListForm* l) {
            auto* next = named<QPushButton>(w, l, QStringLiteral("BitBtn7"));
            for (int i = 0; next && i < 3; ++i) {
                w.step(QStringLiteral("the next button"));
                click(w, next);
            }
            paged = l->PremierCandidat;
            w.step(QStringLiteral("the ZEK5 type button"));
            tick(w, named<QRadioButton>(w, l, QStringLiteral("RadioButton2")));
            firstShown = columnShown(l, 0);
            firstUnit = l->columns[0].but->text();
            const auto& fans = l->selection().ECM_fans;
            expected = fans.empty() ? QString() : fans.front().kev;
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    ASSERT_GT(paged, 0) << "the first list did not page on";
    EXPECT_TRUE(firstShown);
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(firstUnit.toStdString(), expected.toStdString());
}

// KEV and KORDA: a duty no unit meets leaves the list without columns and says so in one line;
// a duty units meet says nothing.
TEST(FanUnitMends, AListWithoutAUnitForTheDutySaysSo) {
    struct Case {
        const char* key;
        kv::ProgramProfile (*profile)();
        const char *airflow, *pressure; // the largest duty the start form takes
    };
    for (const Case c : {Case{"KEV", &kev, "4400", "950"}, Case{"KORDA", &korda, "6000", "950"}}) {
        for (const bool met : {false, true}) {
            SCOPED_TRACE(std::string(c.key) + (met ? " met" : " not met"));
            ProgramSession s(QString::fromLatin1(c.key), c.profile());
            QString line;
            bool anyColumn = false;
            const LoopResult r = runInApplicationLoop([&](Walk& w) {
                toTheList(w, s, met ? QStringLiteral("2000") : QString::fromLatin1(c.airflow),
                          met ? QStringLiteral("150") : QString::fromLatin1(c.pressure),
                          [&](kv::fanunit::CandidateListForm* l) {
                              line = statusLine(l);
                              for (int k = 0; k < 4; ++k) anyColumn = anyColumn || columnShown(l, k);
                          });
            });
            EXPECT_TRUE(r.ok()) << r.report();
            EXPECT_EQ(anyColumn, met);
            EXPECT_EQ(line.toStdString(), met ? std::string() : s.dm().Text(QStringLiteral("txt9040")).toStdString());
        }
    }
}

// RMTKPV: the duty typed on its EC list that no fan meets is said in one line.
TEST(FanUnitMends, RmtkpvListWithoutAFanForTheDutySaysSo) {
    ProgramSession s(QStringLiteral("RMTKPV"), rmtkpv());
    auto* menu = qobject_cast<kv::TFrm_Menu*>(s.mainForm());
    ASSERT_NE(menu, nullptr);
    QString opened, none, some, cleared;
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        whenModal<kv::rmtkpv::DutyListForm>(w, QStringLiteral("the EC fan list"), [&](kv::rmtkpv::DutyListForm* l) {
            // Opened without a duty the list shows every fan's curves: no line says none is found.
            waitUntil(w, [l] { return !l->Timer1.isActive(); }, QStringLiteral("the list filled"), 10000);
            opened = statusLine(l);
            auto duty = [&](const char* airflow, const char* pressure) {
                w.step(QStringLiteral("the duty %1 m³/h, %2 Pa typed on the list").arg(QString::fromLatin1(airflow), QString::fromLatin1(pressure)));
                typeInto(w, named<QLineEdit>(w, l, QStringLiteral("Edit1")), QString::fromLatin1(airflow));
                typeInto(w, named<QLineEdit>(w, l, QStringLiteral("Edit2")), QString::fromLatin1(pressure));
                waitUntil(w, [l] { return !l->Timer1.isActive(); }, QStringLiteral("the list filled again"), 10000);
                return statusLine(l);
            };
            none = duty("9999", "9999");
            some = duty("1000", "150");
            cleared = duty("", "");
            fanwalk::backOn(w, l, QStringLiteral("the list"), QStringLiteral("BitBtn1"));
        });
        w.step(QStringLiteral("the EC picture clicked"));
        click(w, named<QWidget>(w, menu, QStringLiteral("Image7")));
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_EQ(none.toStdString(), s.dm().Text(QStringLiteral("txt9040")).toStdString());
    EXPECT_TRUE(some.isEmpty()) << some.toStdString();
    EXPECT_TRUE(opened.isEmpty()) << opened.toStdString();
    EXPECT_TRUE(cleared.isEmpty()) << cleared.toStdString();
}

// RMTKPV: a list left without a duty, or with one of its two fields only, lists every fan
// (the first of the EC list has no outlet section in the catalogue); the first fan's complete
// document is written, the technical sheet and the drawing without the sound page, and says
// nothing but what the detail form shows.
TEST(FanUnitMends, RmtkpvFanWithoutADutyPrintsItsSheetAndDrawing) {
    struct Case {
        bool ac;
        const char *airflow, *pressure;
    };
    for (const Case c : {Case{false, "", ""}, Case{false, "1000", ""}, Case{false, "", "150"}, Case{true, "", ""},
                         Case{true, "1000", ""}}) {
        SCOPED_TRACE(std::string(c.ac ? "AC" : "EC") + " airflow '" + c.airflow + "' pressure '" + c.pressure + "'");
        ProgramSession s(QStringLiteral("RMTKPV"), rmtkpv());
        auto* menu = qobject_cast<kv::TFrm_Menu*>(s.mainForm());
        ASSERT_NE(menu, nullptr);
        const QString pdf = s.outDir() + QStringLiteral("/no-duty.pdf");
        Messages messages;
        QString fan;
        bool soundOffered = true;
        const LoopResult r = runInApplicationLoop([&](Walk& w) {
            whenModal<kv::rmtkpv::DutyListForm>(w, QStringLiteral("the fan list"), [&](kv::rmtkpv::DutyListForm* l) {
                w.step(QStringLiteral("the duty's fields typed as the case has them"));
                if (*c.airflow) typeInto(w, named<QLineEdit>(w, l, QStringLiteral("Edit1")), QString::fromLatin1(c.airflow));
                if (*c.pressure) typeInto(w, named<QLineEdit>(w, l, QStringLiteral("Edit2")), QString::fromLatin1(c.pressure));
                auto* first = named<QPushButton>(w, l, QStringLiteral("BitBtn2"));
                if (!first || !waitUntil(w, [&] { return !l->Timer1.isActive() && first->isVisible(); },
                                         QStringLiteral("a fan on the list"), 10000))
                    return;
                if (!l->selection().SansPointDemande) w.fail(QStringLiteral("the list took a duty"));
                whenModal<kv::rmtkpv::DetailForm>(w, QStringLiteral("the first fan's detail form"), [&](kv::rmtkpv::DetailForm* d) {
                    // The AC form puts the speed after the designation, the sheet prints the designation.
                    fan = d->L(QStringLiteral("Label19"))->text().section(QStringLiteral(" (S"), 0, 0);
                    whenModalWidget(
                        w, QStringLiteral("the quotation form"),
                        [](QWidget* x) { return x->objectName() == QLatin1String("Frm_Offert_a"); }, [&](QWidget* q) {
                        w.step(QStringLiteral("every page chosen"));
                        auto* kinds = named<kv::quotation::KvRadioGroup>(w, q, QStringLiteral("wwRadioGroup1"));
                        if (!kinds) return;
                        soundOffered = kinds->button(1)->isEnabled();
                        tick(w, kinds->button(3));
                        fanwalk::whenSaveDialog(w, pdf);
                        click(w, named<QPushButton>(w, q, QStringLiteral("BitBtn2")));
                        if (q->isVisible()) key(w, q, Qt::Key_Escape);
                    });
                    click(w, named<QPushButton>(w, d, QStringLiteral("BitBtn5")));
                    fanwalk::backOn(w, d, QStringLiteral("the detail form"), QStringLiteral("BitBtn2"));
                });
                w.step(QStringLiteral("the first fan opened"));
                click(w, first);
                fanwalk::backOn(w, l, QStringLiteral("the list"), QStringLiteral("BitBtn1"));
            });
            w.step(c.ac ? QStringLiteral("the AC picture clicked") : QStringLiteral("the EC picture clicked"));
            click(w, named<QWidget>(w, menu, c.ac ? QStringLiteral("Image6") : QStringLiteral("Image7")));
        });
        EXPECT_TRUE(r.ok()) << r.report();
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
        EXPECT_FALSE(soundOffered);
        ASSERT_TRUE(QFileInfo::exists(pdf)) << r.report();
        EXPECT_FALSE(fan.isEmpty());
        const QString text = kvtest::pdfText(pdf).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
        EXPECT_TRUE(text.contains(fan)) << fan.toStdString() << "\n" << text.toStdString();
        EXPECT_EQ(kvtest::pdfPages(pdf), 2); // the sheet and the drawing
        EXPECT_TRUE(s.opened.contains(pdf)) << s.opened.join(u' ').toStdString();
    }
}

// RMTKPV maintenance: what the user types into the fan grid of the EC and AC imports and into
// the AD editor is stored when the user leaves the row and when the form closes, and shows
// again when the form opens again.
TEST(FanUnitMends, RmtkpvMaintenanceGridsKeepTheEdits) {
    struct Case {
        const char* item;   // the maintenance list's text key
        const char* field;  // the column typed into
        const char* value;
    };
    for (const Case c : {Case{"txt0387", "LIBELLE", "Edited EC fan"}, Case{"txt0392", "LIBELLE", "Edited AC fan"},
                         Case{"txt0394", "RPM", "1234"}}) {
        for (const bool leaveRow : {true, false}) {
            SCOPED_TRACE(std::string(c.item) + (leaveRow ? " row left" : " form closed"));
            ProgramSession s(QStringLiteral("RMTKPV"), rmtkpv(), [] {
                kv::SettingsStore().writeString(QStringLiteral("Commun\\User"), QStringLiteral("UpdateFan"), QStringLiteral("YES"));
            });
            auto* menu = qobject_cast<kv::TFrm_Menu*>(s.mainForm());
            ASSERT_NE(menu, nullptr);
            const QString item = kv::ui::NoHotkey(s.dm().Text(QString::fromLatin1(c.item)));
            QString shown;
            // The fan tables' row check warns of the sample rows' empty mandatory fields when a
            // row is stored; each warning is read and closed.
            Messages warnings;
            const LoopResult r = runInApplicationLoop([&](Walk& w) {
                auto* list = named<QComboBox>(w, menu, QStringLiteral("wwDBComboBox2"));
                auto grid = [&](QWidget* f) { return f->findChild<kv::KvDBGrid*>(QStringLiteral("DBGrid2")); };
                auto column = [&](kv::KvDBGrid* g) {
                    auto* m = qobject_cast<kv::LanguageGridModel*>(g ? g->model() : nullptr);
                    return m ? m->fieldColumn(QString::fromLatin1(c.field)) : -1;
                };
                whenModalWidget(
                    w, QStringLiteral("the maintenance form"), [](QWidget* x) { return x->objectName().startsWith(QLatin1String("Frm_UpdateFan")); },
                    [&](QWidget* f) {
                        kv::KvDBGrid* g = grid(f);
                        const int col = column(g);
                        if (!g || col < 0 || g->model()->rowCount() < 2) return w.fail(QStringLiteral("the grid has no two rows to edit"));
                        typeIntoGridCell(w, g, 0, col, QString::fromLatin1(c.value));
                        if (leaveRow) {
                            w.step(QStringLiteral("a cell of the next row clicked"));
                            click(w, g->viewport(), g->visualRect(g->model()->index(1, col)).center());
                        }
                        w.step(QStringLiteral("the form closed by its close box"));
                        closeBox(w, f);
                    });
                w.step(QStringLiteral("the maintenance item chosen"));
                choose(w, list, item);
                whenModalWidget(
                    w, QStringLiteral("the maintenance form again"), [](QWidget* x) { return x->objectName().startsWith(QLatin1String("Frm_UpdateFan")); },
                    [&](QWidget* f) {
                        kv::KvDBGrid* g = grid(f);
                        const int col = column(g);
                        if (g && col >= 0) shown = g->model()->index(0, col).data().toString();
                        closeBox(w, f);
                    });
                w.step(QStringLiteral("the maintenance item chosen again"));
                choose(w, list, item);
            });
            EXPECT_TRUE(r.ok()) << r.report();
            EXPECT_EQ(shown.toStdString(), c.value);
        }
    }
}

// RMTKPV's EC fan table in the user's language: a needed field refuses 0 and an emptied cell
// alike with what it takes, never offering to leave it empty, and keeps its stored value; an
// edit given back by Escape on the grid shows the stored row again and stores nothing (the
// shared database read with SQLite, the form opened again shows the stored value).
TEST(FanUnitMends, RmtkpvNeededFieldsOfferNoEmptyFieldAndEscapeGivesBackTheStoredRow) {
    struct Typed {
        const char* field;
        const char* typed;
        const char* said[2]; // French, English
    };
    const Typed typed[] = {
        {"SECT_H", "0",
         {"SECT_H: « 0 » n'est pas accepté ici : veuillez taper un nombre entier de 1 à 9999.",
          "SECT_H: \"0\" is not accepted here: please type a whole number from 1 to 9999."}},
        {"SECT_H", "",
         {"SECT_H: Ce champ ne peut pas rester vide : veuillez taper un nombre entier de 1 à 9999.",
          "SECT_H: This field cannot stay empty: please type a whole number from 1 to 9999."}},
        {"TYPEAD", "",
         {"TYPEAD : cette colonne ne peut pas rester vide. La valeur précédente est conservée.",
          "TYPEAD: this column cannot stay empty. The value before is kept."}},
    };
    for (int language : {2, 1}) {
        SCOPED_TRACE(language);
        ProgramSession s(QStringLiteral("RMTKPV"), rmtkpv(), [&] {
            kv::SettingsStore store;
            store.writeString(QStringLiteral("Commun\\User"), QStringLiteral("UpdateFan"), QStringLiteral("YES"));
            store.writeInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), language);
        });
        auto* menu = qobject_cast<kv::TFrm_Menu*>(s.mainForm());
        ASSERT_NE(menu, nullptr);
        const QString shared = s.tree.commonDir() + QStringLiteral("/DatasKalvorGroup.EDBCat");
        const QString item = kv::ui::NoHotkey(s.dm().Text(QStringLiteral("txt0387")));
        auto storedOf = [&](const QString& code, const char* field) {
            const auto r = sqliteRows(shared, QStringLiteral("SELECT \"%1\" FROM FAN_ECM WHERE CODEID = ?").arg(QLatin1String(field)), {code});
            return r.empty() ? QStringLiteral("<no row>") : r[0].value(0);
        };
        QString code, storedPamax, shownAfterEscape, shownAgain;
        QStringList said, afterEscape, storedAfter;
        bool openAfterEscape = false;
        std::vector<std::pair<QString, QString>> shownAndStored; // per typed case
        const LoopResult r = runInApplicationLoop([&](Walk& w) {
            auto* list = named<QComboBox>(w, menu, QStringLiteral("wwDBComboBox2"));
            auto gridOf = [](QWidget* f) { return f->findChild<kv::KvDBGrid*>(QStringLiteral("DBGrid2")); };
            whenModalWidget(
                w, QStringLiteral("the EC maintenance form"), [](QWidget* x) { return x->objectName() == QLatin1String("Frm_UpdateFan_ECM"); },
                [&](QWidget* f) {
                    kv::KvDBGrid* g = gridOf(f);
                    auto* m = qobject_cast<kv::LanguageGridModel*>(g ? g->model() : nullptr);
                    if (!m || m->rowCount() < 2) return w.fail(QStringLiteral("the grid has no two rows"));
                    const int codeCol = m->fieldColumn(QStringLiteral("CODEID"));
                    // A row whose typed fields are filled, and the row below or above it.
                    int row = -1;
                    for (int k = 0; k < m->rowCount() && row < 0; ++k) {
                        bool filled = true;
                        for (const Typed& t : typed)
                            filled = filled && !g->model()->index(k, m->fieldColumn(QLatin1String(t.field))).data().toString().isEmpty();
                        if (filled) row = k;
                    }
                    if (row < 0) return w.fail(QStringLiteral("no row has the fields filled"));
                    const int other = row + 1 < m->rowCount() ? row + 1 : row - 1;
                    code = g->model()->index(row, codeCol).data().toString();
                    for (const Typed& t : typed) {
                        const int col = m->fieldColumn(QLatin1String(t.field));
                        Messages messages;
                        // The form in front again after the message, as the user's click on it.
                        f->activateWindow();
                        QTest::qWait(50);
                        typeIntoGridCell(w, g, row, col, QString::fromLatin1(t.typed));
                        waitUntil(w, [&] { return !messages.texts.isEmpty(); }, QStringLiteral("the refusal"), 10000);
                        click(w, g->viewport(), g->visualRect(g->model()->index(other, col)).center());
                        QTest::qWait(50);
                        said << messages.texts;
                        shownAndStored.emplace_back(g->model()->index(row, col).data().toString(), storedOf(code, t.field));
                    }
                    // Another cell of the row edited, then Escape on the grid.
                    const int pamax = m->fieldColumn(QStringLiteral("PAMAX"));
                    storedPamax = storedOf(code, "PAMAX");
                    Messages messages;
                    f->activateWindow();
                    QTest::qWait(50);
                    typeIntoGridCell(w, g, row, pamax, QStringLiteral("777"));
                    w.step(QStringLiteral("Escape on the grid"));
                    key(w, g, Qt::Key_Escape);
                    QTest::qWait(50);
                    openAfterEscape = f->isVisible();
                    shownAfterEscape = g->model()->index(row, pamax).data().toString();
                    click(w, g->viewport(), g->visualRect(g->model()->index(other, pamax)).center());
                    QTest::qWait(50);
                    afterEscape = messages.texts;
                    w.step(QStringLiteral("the form closed by its close box"));
                    closeBox(w, f);
                });
            w.step(QStringLiteral("the EC maintenance chosen"));
            choose(w, list, item);
            whenModalWidget(
                w, QStringLiteral("the EC maintenance form again"), [](QWidget* x) { return x->objectName() == QLatin1String("Frm_UpdateFan_ECM"); },
                [&](QWidget* f) {
                    kv::KvDBGrid* g = gridOf(f);
                    auto* m = qobject_cast<kv::LanguageGridModel*>(g ? g->model() : nullptr);
                    if (m)
                        for (int k = 0; k < m->rowCount(); ++k)
                            if (m->index(k, m->fieldColumn(QStringLiteral("CODEID"))).data().toString() == code)
                                shownAgain = m->index(k, m->fieldColumn(QStringLiteral("PAMAX"))).data().toString();
                    closeBox(w, f);
                });
            w.step(QStringLiteral("the EC maintenance chosen again"));
            choose(w, list, item);
        });
        EXPECT_TRUE(r.ok()) << r.report();
        QStringList expected;
        for (const Typed& t : typed) expected << QString::fromUtf8(t.said[language == 2 ? 0 : 1]);
        EXPECT_EQ(said, expected);
        ASSERT_EQ(shownAndStored.size(), std::size(typed));
        for (size_t i = 0; i < shownAndStored.size(); ++i) {
            EXPECT_FALSE(shownAndStored[i].second.isEmpty()) << typed[i].field << " stored empty";
            EXPECT_EQ(shownAndStored[i].first, shownAndStored[i].second) << typed[i].field << ": the cell does not show the stored value";
        }
        EXPECT_TRUE(openAfterEscape) << "Escape closed the form";
        EXPECT_NE(storedPamax, QStringLiteral("777"));
        EXPECT_EQ(shownAfterEscape, storedPamax) << "Escape did not give back the stored row";
        EXPECT_TRUE(afterEscape.isEmpty()) << afterEscape.join(u'\n').toStdString();
        EXPECT_EQ(storedOf(code, "PAMAX"), storedPamax);
        EXPECT_EQ(shownAgain, storedPamax);
    }
}

// KEV's options form offers a unit its own spare fan, not the spare fans of the other units
// of its size: the KEV 710 EC-1 opened from the list, the spare fans its options form offers
// held against the units' fan codes of the product database.
TEST(FanUnitMends, KevOptionsOfferTheUnitsOwnSpareFanOnly) {
    ProgramSession s(QStringLiteral("KEV"), kev());
    const QString product = s.tree.programDir(s.program()) + QStringLiteral("Datas/DatasKEV.EDBCat");
    std::map<QString, QString> spareOf; // unit -> its fan maker's code
    for (const QStringList& u : sqliteRows(product, QStringLiteral("SELECT LIBELLE, EB FROM kev")))
        if (!u.value(1).isEmpty()) spareOf[u.value(0)] = u.value(1);
    const QString unit = QStringLiteral("KEV 710 EC-1");
    ASSERT_TRUE(spareOf.count(unit));
    fanwalk::FanUnitRoad road;
    road.airflow = QStringLiteral("3000");
    road.pressure = QStringLiteral("150");
    road.candidate = unit;
    road.pdfName = QStringLiteral("kev-spare.pdf");
    QStringList offered;
    road.onOptions = [&](Walk& w, kv::TFrm_Options* o) {
        auto* grid = named<QTableWidget>(w, o, QStringLiteral("wwDBGrid1"));
        for (int k = 0; grid && k < grid->rowCount(); ++k)
            if (grid->item(k, 0)) offered << grid->item(k, 0)->text();
    };
    const LoopResult r = fanwalk::walkFanUnitRoad(s, road);
    ASSERT_TRUE(r.ok()) << r.report();
    EXPECT_EQ(road.unit, unit);
    QStringList spares;
    for (const auto& [name, eb] : spareOf)
        if (offered.contains(eb)) spares << name;
    EXPECT_EQ(spares, QStringList{unit}) << offered.join(u' ').toStdString();
}

// KEV's quotation form: the print button's dialog with "Print to File" chosen writes the
// document to the file named there (no printer is asked for).
TEST(FanUnitMends, PrintToFileInThePrintDialogWritesThatFile) {
    ProgramSession s(QStringLiteral("KEV"), kev());
    const QString file = s.outDir() + QStringLiteral("/printed.pdf");
    QString unit;
    Messages messages;
    bool toFile = false;
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        toTheList(w, s, QStringLiteral("2000"), QStringLiteral("150"), [&](kv::fanunit::CandidateListForm* l) {
            whenModal<kv::fanunit::FanDetailForm>(w, QStringLiteral("the first candidate's detail form"), [&](kv::fanunit::FanDetailForm* d) {
                if (QLabel* name = named<QLabel>(w, d, QStringLiteral("Label19"))) unit = name->text();
                whenModal<kv::TFrm_Options>(w, QStringLiteral("the options form"), [&](kv::TFrm_Options* o) {
                    whenModal<kv::quotation::QuotationFormBase>(w, QStringLiteral("the quotation form"), [&](kv::quotation::QuotationFormBase* q) {
                        whenModal<QPrintDialog>(w, QStringLiteral("the print dialog"), [&](QPrintDialog* p) {
                            QComboBox* printers = nullptr;
                            for (QComboBox* c : p->findChildren<QComboBox*>())
                                for (int i = 0; i < c->count(); ++i)
                                    if (c->itemText(i).contains(QStringLiteral("Print to File"))) printers = c;
                            if (!printers) {
                                w.fail(QStringLiteral("the print dialog offers no \"Print to File\""));
                                return p->reject();
                            }
                            for (int i = 0; i < printers->count(); ++i)
                                if (printers->itemText(i).contains(QStringLiteral("Print to File"))) {
                                    if (printers->currentIndex() != i) choose(w, printers, printers->itemText(i));
                                }
                            auto* name = p->findChild<QLineEdit*>(QStringLiteral("filename"));
                            if (!name || !name->isEnabled()) {
                                w.fail(QStringLiteral("the print dialog has no file name field"));
                                return p->reject();
                            }
                            toFile = true;
                            typeInto(w, name, file, false);
                            w.step(QStringLiteral("the print dialog's Print"));
                            QAbstractButton* print = nullptr;
                            if (auto* box = p->findChild<QDialogButtonBox*>()) print = box->button(QDialogButtonBox::Ok);
                            if (!print) return p->accept();
                            click(w, print);
                        });
                        w.step(QStringLiteral("the quotation form's print button"));
                        click(w, q->BitBtn1);
                        if (q->isVisible()) key(w, q, Qt::Key_Escape);
                    });
                    click(w, named<QPushButton>(w, o, QStringLiteral("BitBtnWithColor1")));
                });
                click(w, named<QPushButton>(w, d, QStringLiteral("BitBtn5")));
                fanwalk::backOn(w, d, QStringLiteral("the detail form"), QStringLiteral("BitBtn2"));
            });
            w.step(QStringLiteral("the first candidate opened"));
            click(w, named<QPushButton>(w, l, QStringLiteral("BitBtn2")));
        });
    });
    EXPECT_TRUE(toFile) << r.report();
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
    ASSERT_TRUE(QFileInfo::exists(file)) << r.report();
    EXPECT_TRUE(kvtest::pdfText(file).contains(unit)) << unit.toStdString();
    EXPECT_FALSE(s.opened.contains(file));
}

// KEV and KORDA take the duty on the start form: a field cleared after a visit to the list is
// refused with the start form's message before any list opens; a pressure of 0 is a duty, and
// its unit's quotation is written with what the screen showed.
TEST(FanUnitMends, StartFormDutyClearedIsRefusedAndAZeroPressurePrints) {
    struct Case {
        const char* key;
        kv::ProgramProfile (*profile)();
    };
    for (const Case c : {Case{"KEV", &kev}, Case{"KORDA", &korda}}) {
        for (const char* cleared : {"wwEdit1", "wwEdit2"}) {
            SCOPED_TRACE(std::string(c.key) + " " + cleared + " cleared");
            ProgramSession s(QString::fromLatin1(c.key), c.profile());
            auto* menu = qobject_cast<kv::TFrm_Menu*>(s.mainForm());
            ASSERT_NE(menu, nullptr);
            Messages messages;
            int lists = 0;
            const LoopResult r = runInApplicationLoop([&](Walk& w) {
                toTheList(w, s, QStringLiteral("2000"), QStringLiteral("150"), [&](kv::fanunit::CandidateListForm*) { ++lists; });
                w.step(QStringLiteral("%1 cleared, the unit picture clicked again").arg(QString::fromLatin1(cleared)));
                typeInto(w, named<QLineEdit>(w, menu, QString::fromLatin1(cleared)), QString());
                // A list that opens all the same is counted and closed.
                Shows shown([&](QWidget* x) {
                    if (auto* l = dynamic_cast<kv::fanunit::CandidateListForm*>(x)) {
                        ++lists;
                        QTimer::singleShot(0, l, [l] { l->close(); });
                    }
                });
                click(w, menu->Image1);
                waitUntil(w, [&] { return !messages.texts.isEmpty(); }, QStringLiteral("the start form's message"), 5000);
            });
            EXPECT_TRUE(r.ok()) << r.report();
            EXPECT_EQ(lists, 1);
            EXPECT_EQ(messages.texts.join(u'|').toStdString(), s.dm().Text(QStringLiteral("txt0212")).toStdString());
        }
        SCOPED_TRACE(std::string(c.key) + " 2000 m³/h at 0 Pa");
        ProgramSession s(QString::fromLatin1(c.key), c.profile());
        Messages messages;
        fanwalk::FanUnitRoad road;
        road.pressure = QStringLiteral("0");
        const LoopResult r = fanwalk::walkFanUnitRoad(s, road);
        ASSERT_TRUE(r.ok()) << r.report();
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
        fanwalk::expectFanUnitDocument(s, road);
    }
}

// An EC unit whose Ecodesign row the copy of the tree lacks, or whose row names no typology:
// its quotation with the Ecodesign box ticked ends with the sheet's heading and the line that
// says why it shows no figures, on the page after the plan, the page the sheet always takes.
TEST(FanUnitMends, EcodesignSheetWithoutItsTableSaysWhy) {
    struct Case {
        const char* key;
        const char* sql;
        const char* line;
        int language; // the user's language (2 French, 3 Dutch)
    };
    const Case cases[] = {
        {"KEV", "DELETE FROM CertifLOT6", "txt9084", 2},
        {"KORDA", "UPDATE CertifLOT6 SET TYPOLOGIE=''", "txt9085", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QString::fromLatin1(c.key);
        // The pages of the same quotation with the sample's rows: the sheet keeps its page.
        int withTable = 0;
        for (const bool changed : {false, true}) {
            RunTreeCopy tree;
            if (changed) ecorows::change(tree, key, c.sql);
            const int language = c.language;
            ProgramSession s(
                key, key == QLatin1String("KEV") ? kev() : korda(),
                [language] { kv::SettingsStore().writeInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), language); },
                {RunTreeCopy::Kind::Programs, &tree, true});
            fanwalk::FanUnitRoad road;
            road.airflow = QStringLiteral("3000");
            road.pressure = QStringLiteral("250");
            road.onQuotation = tickEcodesignBox;
            const LoopResult r = fanwalk::walkFanUnitRoad(s, road);
            ASSERT_TRUE(r.ok()) << r.report();
            fanwalk::expectFanUnitDocument(s, road);
            const QStringList pages = kvtest::pdfPagesText(kvtest::pdfText(road.pdf));
            const QString heading = s.dm().Text(QStringLiteral("txt0857"));
            ASSERT_FALSE(pages.isEmpty());
            EXPECT_TRUE(pages.last().contains(heading)) << pages.last().toStdString();
            if (!changed) {
                withTable = kvtest::pdfPages(road.pdf);
                EXPECT_TRUE(pages.last().contains(s.dm().Text(QStringLiteral("txt0727")))) << pages.last().toStdString();
                continue;
            }
            EXPECT_EQ(kvtest::pdfPages(road.pdf), withTable);
            EXPECT_EQ(ecorows::expectSheetWithLine(road.pdf, pages, heading, s.dm().Text(QString::fromLatin1(c.line)),
                                                   s.dm().Text(QStringLiteral("txt0727")), s.dm().Text(QStringLiteral("txt0753"))),
                      pages.size() - 1);
        }
    }
}

namespace {
// The shared currency table of the session's tree, read by SQL: code -> "rate coefficient decimals".
std::map<QString, QString> storedCurrencies(kv::TDM1& dm) {
    std::map<QString, QString> out;
    const kv::db::Rows r = dm.KalvorGroupSession.select(QStringLiteral("DatasKalvorGroup"),
                                                        QStringLiteral("SELECT DEVISE, TAUX, COEFF, DECIMALES FROM devise"));
    for (size_t i = 0; i < r.rows.size(); ++i)
        out[r.value(i, QStringLiteral("DEVISE")).toString()] = QStringLiteral("%1 %2 %3")
                                                                    .arg(r.value(i, QStringLiteral("TAUX")).toDouble())
                                                                    .arg(r.value(i, QStringLiteral("COEFF")).toDouble())
                                                                    .arg(r.value(i, QStringLiteral("DECIMALES")).toInt());
    return out;
}
} // namespace

// The start form's currency menu: a rate typed into the last row's cell and Return pressed
// there ends the cell's edit; the form stays open on that row and OK stores it. The shared
// currency table then holds the typed rate in that row and nothing else changed; the user's
// currency is that row, not the first one.
TEST(FanUnitMends, CurrencyFormReturnKeepsTheEditedRow) {
    struct Case {
        const char* key;
        kv::ProgramProfile (*profile)();
    };
    for (const Case c : {Case{"KEV", &kev}, Case{"KORDA", &korda}}) {
        SCOPED_TRACE(c.key);
        ProgramSession s(QString::fromLatin1(c.key), c.profile());
        auto* menu = qobject_cast<kv::TFrm_Menu*>(s.mainForm());
        ASSERT_NE(menu, nullptr);
        auto expected = storedCurrencies(s.dm());
        ASSERT_GE(expected.size(), 2u);
        const QString last = expected.rbegin()->first; // the grid's order is the code's
        Messages messages;
        QString shownAfterReturn;
        bool openAfterReturn = false;
        const LoopResult r = runInApplicationLoop([&](Walk& w) {
            whenModal<kv::TFrm_devise>(w, QStringLiteral("the currency form"), [&](kv::TFrm_devise* f) {
                QTableView* grid = f->JvDBGrid1;
                const int row = grid->model()->rowCount() - 1;
                if (grid->model()->index(row, 0).data().toString() != last) return w.fail(QStringLiteral("the grid's last row is not ") + last);
                const QStringList parts = expected[last].split(u' ');
                expected[last] = QStringLiteral("%1 %2 %3").arg(1.2).arg(parts.value(1), parts.value(2));
                w.step(QStringLiteral("the rate of %1 typed into its cell").arg(last));
                const QRect cell = grid->visualRect(grid->model()->index(row, 1));
                doubleClick(w, grid->viewport(), cell.center());
                auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                if (!editor || !grid->isAncestorOf(editor)) return w.fail(QStringLiteral("the cell opened no editor"));
                QTest::keyClick(f->windowHandle(), Qt::Key_A, Qt::ControlModifier);
                for (const char ch : {'1', '.', '2'}) QTest::keyClick(f->windowHandle(), ch);
                w.step(QStringLiteral("Return in the cell"));
                QTest::keyClick(f->windowHandle(), Qt::Key_Return);
                QTest::qWait(50);
                openAfterReturn = f->isVisible();
                shownAfterReturn = f->Label1->text();
                if (!openAfterReturn) return;
                w.step(QStringLiteral("the form's OK"));
                click(w, f->BitBtnWithColor2);
            });
            w.step(QStringLiteral("the currency menu"));
            click(w, named<QToolButton>(w, menu, QStringLiteral("Menu3")));
            fanwalk::backOn(w, menu, QStringLiteral("the start form"));
        });
        EXPECT_TRUE(r.ok()) << r.report();
        EXPECT_TRUE(openAfterReturn) << "Return closed the currency form";
        EXPECT_EQ(shownAfterReturn.toStdString(), last.toStdString());
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
        EXPECT_EQ(storedCurrencies(s.dm()), expected);
        EXPECT_EQ(s.dm().settings().readString(QStringLiteral("Commun\\User"), QStringLiteral("devise")).toStdString(), last.toStdString());
        EXPECT_EQ(s.dm().settings().readString(QStringLiteral("Commun\\User"), QStringLiteral("taux")).toStdString(), "1,2");
    }
}


// KORDA's mark-up form (the shared one): a refused mark-up met on the way to OK by Tab gives the
// focus back to the edit, so that the keys typed next go into it; OK then stores them (the keys
// went to the OK button and the mark-up stayed as it was).
TEST(FanUnitMends, MarkUpRefusalGivesTheFocusBackToTheEdit) {
    ProgramSession s(QStringLiteral("KORDA"), korda());
    auto* menu = qobject_cast<kv::TFrm_Menu*>(s.mainForm());
    ASSERT_NE(menu, nullptr);
    Messages messages;
    bool focusBack = false;
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        whenModal<kv::TFrm_MarkUp>(w, QStringLiteral("the mark-up form"), [&](kv::TFrm_MarkUp* m) {
            w.step(QStringLiteral("20 typed and Tab"));
            click(w, m->Edit1);
            QTest::keyClick(m->windowHandle(), Qt::Key_A, Qt::ControlModifier);
            for (const char ch : {'2', '0'}) QTest::keyClick(m->windowHandle(), ch);
            QTest::keyClick(m->windowHandle(), Qt::Key_Tab);
            waitUntil(w, [&] { return !messages.texts.isEmpty(); }, QStringLiteral("the mark-up's refusal"), 5000);
            QTest::qWait(50);
            focusBack = m->focusWidget() == m->Edit1; // where the form's keys go
            // the window system gives the form its activation back once the message has gone
            m->activateWindow();
            if (!QTest::qWaitForWindowActive(m, 5000)) w.fail(QStringLiteral("the mark-up form is not active again"));
            w.step(QStringLiteral("1,5 typed next"));
            for (const char ch : {'1', ',', '5'}) QTest::keyClick(m->windowHandle(), ch);
            click(w, m->BitBtn1);
        });
        w.step(QStringLiteral("the mark-up menu"));
        click(w, named<QToolButton>(w, menu, QStringLiteral("Menu6")));
        fanwalk::backOn(w, menu, QStringLiteral("the start form"));
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_EQ(messages.texts.size(), 1) << messages.texts.join(u'|').toStdString();
    EXPECT_TRUE(focusBack);
    EXPECT_EQ(s.dm().settings().readString(QStringLiteral("Commun\\User"), QStringLiteral("MarkupKalvorGroup")).toStdString(), "1,5");
    EXPECT_DOUBLE_EQ(s.dm().S.Markup, 1.5);
}

// KEV's start form: every refusal of its airflow is said in one wording, the field and the
// whole numbers it takes (above the limit it said "... must not exceed 4400 m³/h", below it
// "... or leave the field empty"), and the emptied field the picture then refuses is offered by
// no message.
TEST(FanUnitMends, KevStartFormSaysOneWordingPerFieldAndOffersNoEmptyField) {
    ProgramSession s(QStringLiteral("KEV"), kev());
    auto* menu = qobject_cast<kv::TFrm_Menu*>(s.mainForm());
    ASSERT_NE(menu, nullptr);
    kv::TDM1& dm = s.dm();
    Messages messages;
    QStringList said;
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        for (const char* typed : {"4401", "0", "9999999"}) {
            w.step(QStringLiteral("%1 typed as the airflow").arg(QString::fromLatin1(typed)));
            click(w, menu->wwEdit1);
            QTest::keyClick(menu->windowHandle(), Qt::Key_A, Qt::ControlModifier);
            for (const char* c = typed; *c; ++c) QTest::keyClick(menu->windowHandle(), *c);
            QTest::keyClick(menu->windowHandle(), Qt::Key_Tab);
            waitUntil(w, [&] { return messages.texts.size() > said.size(); }, QStringLiteral("the airflow's refusal"), 5000);
            said = messages.texts;
            // the window system gives the start form its activation back once the message has gone
            menu->activateWindow();
            if (!QTest::qWaitForWindowActive(menu, 5000)) w.fail(QStringLiteral("the start form is not active again"));
        }
    });
    EXPECT_TRUE(r.ok()) << r.report();
    const QString caption = menu->Label0->text().trimmed();
    const int limit = dm.profile().airflowLimit;
    ASSERT_EQ(said.size(), 3) << said.join(u'|').toStdString();
    int i = 0;
    for (const char* typed : {"4401", "0", "9999999"}) {
        const QString one = caption + QStringLiteral(": ") +
                            dm.Text(QStringLiteral("txt9061")).arg(QString::fromLatin1(typed), QStringLiteral("1"), QString::number(limit));
        EXPECT_EQ(said[i++], one) << typed;
    }
    const QString offering = dm.Text(QStringLiteral("txt9063")).arg(QStringLiteral("0"), QStringLiteral("1"), QString::number(limit));
    for (const QString& t : said) EXPECT_FALSE(t.endsWith(offering.section(u':', -1))) << t.toStdString();
}

// KEV's sound test room (the form every program shares), reached from a unit's detail form: the
// free field's distance emptied shows, says and stores the 3 m the calculation takes for it (the
// document printed "Free field (d=m)"), and a "-2" typed next names 3 as the value kept (it said
// "The previous value  is kept.").
TEST(FanUnitMends, TestRoomEmptiedDistanceIsTheThreeMetresCalculated) {
    ProgramSession s(QStringLiteral("KEV"), kev());
    Messages messages;
    QString emptied, afterRefusal, refusal, distanceCaption;
    QStringList emptiedSaid;
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        toTheList(w, s, QStringLiteral("2000"), QStringLiteral("150"), [&](kv::fanunit::CandidateListForm* l) {
            whenModal<kv::fanunit::FanDetailForm>(w, QStringLiteral("the first unit's detail form"), [&](kv::fanunit::FanDetailForm* d) {
                whenModal<kv::TFrm_Test_Room>(w, QStringLiteral("the sound test room"), [&](kv::TFrm_Test_Room* t) {
                    w.step(QStringLiteral("the free field chosen"));
                    tick(w, t->RadioButton1);
                    distanceCaption = t->Label22->text().trimmed();
                    w.step(QStringLiteral("the distance emptied"));
                    const qsizetype atEmpty = messages.texts.size();
                    click(w, t->Edit4);
                    QTest::keyClick(t->windowHandle(), Qt::Key_End);
                    for (int k = 0; k < 10; ++k) QTest::keyClick(t->windowHandle(), Qt::Key_Backspace);
                    QTest::keyClick(t->windowHandle(), Qt::Key_Tab);
                    waitUntil(w, [&] { return messages.texts.size() > atEmpty; }, QStringLiteral("the emptied distance's message"), 5000);
                    emptied = t->Edit4->text();
                    emptiedSaid = messages.texts.mid(atEmpty);
                    // the window system gives the form its activation back once the message has gone
                    t->activateWindow();
                    if (!QTest::qWaitForWindowActive(t, 5000)) w.fail(QStringLiteral("the test room is not active again"));
                    w.step(QStringLiteral("-2 typed as the distance"));
                    const qsizetype before = messages.texts.size();
                    click(w, t->Edit4);
                    QTest::keyClick(t->windowHandle(), Qt::Key_A, Qt::ControlModifier);
                    for (const char ch : {'-', '2'}) QTest::keyClick(t->windowHandle(), ch);
                    QTest::keyClick(t->windowHandle(), Qt::Key_Tab);
                    waitUntil(w, [&] { return messages.texts.size() > before; }, QStringLiteral("the distance's refusal"), 5000);
                    refusal = messages.texts.value(before);
                    afterRefusal = t->Edit4->text();
                    w.step(QStringLiteral("the test room closed"));
                    click(w, t->BitBtnWithColor2);
                });
                w.step(QStringLiteral("the test room's button"));
                click(w, named<QPushButton>(w, d, QStringLiteral("BitBtn3")));
                fanwalk::backOn(w, d, QStringLiteral("the detail form"), QStringLiteral("BitBtn2"));
            });
            w.step(QStringLiteral("the first unit opened"));
            click(w, named<QPushButton>(w, l, QStringLiteral("BitBtn2")));
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_EQ(emptied, QStringLiteral("3"));
    EXPECT_EQ(emptiedSaid, QStringList{s.dm().Text(QStringLiteral("txt9545")).arg(distanceCaption, QStringLiteral("3"))});
    EXPECT_EQ(afterRefusal, QStringLiteral("3"));
    EXPECT_EQ(refusal, s.dm().Text(QStringLiteral("txt9220")).arg(distanceCaption, QStringLiteral("3")));
    const QString room = s.dm().profile().title + QStringLiteral("\\SoundTestRoom");
    EXPECT_EQ(s.dm().settings().readString(room, QStringLiteral("L")), QStringLiteral("3"));
    EXPECT_EQ(s.dm().settings().readString(room, QStringLiteral("d")), QStringLiteral("3"));
    EXPECT_TRUE(s.dm().TextSoundTestRoom().endsWith(QStringLiteral("(d=3m)"))) << s.dm().TextSoundTestRoom().toStdString();
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }

namespace {

// The value cell of a row of the Ecodesign sheet's table (rows of 20 sheet units from 130, the
// value column from 320 to 430 of the 467,6 × 674,4 sheet), as the page reads: its words.
QString sheetValue(const kvdoccheck::Page& page, int row) {
    const double sx = page.size.width() / 467.6, sy = page.size.height() / 674.4;
    const QRectF cell(QPointF(320 * sx, (130 + 20 * row) * sy), QPointF(430 * sx, (150 + 20 * row) * sy));
    QStringList words;
    for (const kvdoccheck::Word& w : page.words)
        if (cell.contains(w.box.center())) words << w.text;
    return words.join(u' ');
}

double figure(const QString& text) {
    double v = 0;
    return kv::tryStrToFloat(text, v) ? v : std::nan("");
}

// The eight band levels printed left of the lowest "dBA" unit cell of a page (the sound
// block's last grid, the A-weighted sound pressure in the test room), in band order; empty
// when the page prints no such row.
std::vector<double> lowestWeightedBands(const kvdoccheck::Page& page) {
    const kvdoccheck::Word* unit = nullptr;
    for (const kvdoccheck::Word& w : page.words)
        if (w.text == QLatin1String("dBA") && (!unit || w.box.center().y() > unit->box.center().y())) unit = &w;
    if (!unit) return {};
    std::vector<std::pair<double, double>> cells; // x, level
    for (const kvdoccheck::Word& w : page.words) {
        const double v = figure(w.text);
        if (!std::isnan(v) && std::abs(w.box.center().y() - unit->box.center().y()) < 2.0 && w.box.right() < unit->box.left())
            cells.emplace_back(w.box.center().x(), v);
    }
    std::sort(cells.begin(), cells.end());
    if (cells.size() < 8) return {};
    std::vector<double> out;
    for (size_t k = cells.size() - 8; k < cells.size(); ++k) out.push_back(cells[k].second);
    return out;
}

// The ducted casing's A-weighted sound power from the room's A-weighted sound pressure bands:
// Lpa + 3 + z + D per band (z 20,4 dB, the default test room), and their energy total.
double casingSoundOf(const std::vector<double>& lpa) {
    const double D[8] = {8, 7, 1.5, -3, -1.5, -4.9, -2.5, -3.5};
    double sum = 0;
    for (size_t k = 0; k < 8; ++k) sum += std::pow(10.0, (lpa[k] + 3 + 20.4 + D[k]) / 10.0);
    return 10 * std::log10(sum);
}

} // namespace

// An EC unit's quotation at its Ecodesign row's nominal point, the Ecodesign box ticked: the
// sheet's nominal airflow and pressure are the duty typed, its internal pressure drop and power
// input are those the list showed for the unit at that duty, its static fan efficiency the
// list's (external + internal pressure) × airflow / power, and its internal specific fan power
// the list's internal drop over that efficiency (KEV 710 EC-1 at 1,05 m³/s and 250 Pa: 106 Pa
// and 809 W on the list, where the sheet printed 194 Pa, 805 W, 58,0 % and 759 W/(m³/s)); its
// casing sound power the one the first page's sound block gives there (69 dB(A), not 58).
TEST(FanUnitMends, EcodesignSheetPrintsTheListsFiguresAtTheNominalPoint) {
    struct Case {
        const char* key;
        const char* unit;
        const char* airflow; // m³/h of the row's nominal airflow
        const char* nominal; // the row's nominal airflow, m³/s
    };
    const Case cases[] = {
        {"KEV", "KEV 710 EC-1", "3780", "1,05"},
        // The second unit of its size: the sheet prints its own row, not the size's first.
        {"KEV", "KEV 400 EC-2", "1944", "0,54"},
        {"KORDA", "KORDA 6 ZEK3", "2736", "0,76"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        const QString key = QString::fromLatin1(c.key);
        ProgramSession s(key, key == QLatin1String("KEV") ? kev() : korda());
        fanwalk::FanUnitRoad road;
        road.airflow = QString::fromLatin1(c.airflow);
        road.pressure = QStringLiteral("250");
        road.candidate = QString::fromLatin1(c.unit);
        road.onQuotation = tickEcodesignBox;
        const LoopResult r = fanwalk::walkFanUnitRoad(s, road);
        ASSERT_TRUE(r.ok()) << r.report();
        fanwalk::expectFanUnitDocument(s, road);
        ASSERT_EQ(road.listFigures.size(), 10);
        // The list's column: airflow, external pressure, internal pressure drop, …, power (row 6).
        EXPECT_EQ(road.listFigures[0].toStdString(), road.airflow.toStdString());
        const double q = figure(road.airflow) / 3600, pExt = figure(road.listFigures[1]);
        const double pInt = figure(road.listFigures[2]), power = figure(road.listFigures[5]);
        ASSERT_GT(power, 0) << road.listFigures.join(u' ').toStdString();
        const double eta = (pExt + pInt) * q / power * 100;

        const kvdoccheck::Document doc = kvdoccheck::readPdf(road.pdf);
        ASSERT_TRUE(doc.error.isEmpty()) << doc.error.toStdString();
        ASSERT_FALSE(doc.pages.isEmpty());
        const kvdoccheck::Page& sheet = doc.pages.last();
        EXPECT_EQ(sheetValue(sheet, 6).toStdString(), QString::fromLatin1(c.nominal).toStdString());
        EXPECT_NEAR(figure(sheetValue(sheet, 6)) * 3600, figure(road.airflow), 0.5);
        EXPECT_EQ(sheetValue(sheet, 11).toStdString(), road.pressure.toStdString());
        EXPECT_EQ(sheetValue(sheet, 12).toStdString(), road.listFigures[2].toStdString());
        EXPECT_EQ(sheetValue(sheet, 7).toStdString(), road.listFigures[5].toStdString());
        // Printed to one decimal and a whole number.
        EXPECT_NEAR(figure(sheetValue(sheet, 14)), eta, 0.06) << sheetValue(sheet, 14).toStdString();
        EXPECT_NEAR(figure(sheetValue(sheet, 8)), pInt / (eta / 100), 1.0) << sheetValue(sheet, 8).toStdString();
        // The casing's sound power is the one the first page's sound block gives at the same
        // point (its bands printed to a tenth, the sheet's figure to a whole decibel).
        const std::vector<double> lpa = lowestWeightedBands(doc.pages.first());
        ASSERT_EQ(lpa.size(), 8u);
        EXPECT_NEAR(figure(sheetValue(sheet, 17)), casingSoundOf(lpa), 0.6) << sheetValue(sheet, 17).toStdString();
    }
}
