// The translation editor under the offscreen platform: typed texts, colours, pages,
// new terms, language administration and the zip export.

#include "KvTestTree.h"

#include <LanguageAdmin.h>
#include <Src_Language.h>
#include <KvSys.h>
#include <KvZip.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using kv::TDM1;
using kv::TFrm_language;
using kvtest::RunTree;
using Nav = TFrm_language::Nav;

namespace {

// Holds what every test below starts from: sample databases on disk, a data module opened on them,
// and the list of messages that module reports. A test proves that something went quietly by
// finding messages empty, and that an error was said once by counting its entries. The editor
// keeps a reference to the data module, so a test must declare the fixture before the editor for
// the editor to be destroyed first.
struct Fixture {
    RunTree tree;
    std::unique_ptr<TDM1> dm;
    QStringList messages;
    explicit Fixture(int langueId = 1, bool deletesReferenceLanguages = false, bool listsAtCreation = false) {
        tree.buildSampleDatabases();
        tree.addTranslatedLanguage(); // Español, the translated language of these tests
        kv::ProgramProfile p = kvtest::testProfile();
        p.editorDeletesReferenceLanguages = deletesReferenceLanguages;
        p.editorOpensLanguageListsAtCreation = listsAtCreation;
        dm = std::make_unique<TDM1>(p, kv::StartEnvironment{tree.programDir, tree.appData});
        // Connected before DataModuleCreate so that anything reported while the data module starts
        // is collected too.
        dm->onMessage = [this](const QString& m) { messages << m; };
        dm->DataModuleCreate();
        // A constructor cannot use ASSERT, because that macro returns from the function. A failed
        // start is therefore recorded here and the test goes on to its own checks.
        EXPECT_TRUE(dm->createdOk());
        // Six languages, as these tests count them: the four reference ones, Español with its
        // tables and Italiano without (the sample's other documentation languages go).
        dm->KalvorGroupSession.exec(TDM1::SharedDatabase, "DELETE FROM Traductions WHERE LANGUEID IN (7, 9)");
        // The id is also the two-digit suffix of the language's tables: Fixture(5) makes Español
        // the user's language, and its texts are in languages05.
        dm->setLangueID(langueId);
    }
    // Shows the editor without a modal loop, so the test keeps control. The page must be set
    // before show, since showing binds the tables. The window is activated because many tests move
    // the focus to trigger the exit handlers, and the events are run so that activation is over
    // when the editor is returned.
    std::unique_ptr<TFrm_language> editor(int page = 0, bool terms = false) {
        auto f = std::make_unique<TFrm_language>(*dm);
        f->setStartPage(page, terms);
        f->show();
        f->activateWindow();
        QApplication::processEvents();
        return f;
    }
    // Reads the first cell of the first row, so the statement must return at least one row. SELECT
    // COUNT(*) does so even on an empty table.
    int count(const QString& sql) { return dm->KalvorGroupSession.select(TDM1::SharedDatabase, sql).rows.at(0).at(0).toInt(); }
    bool exists(const QString& table) { return kv::language::tableExists(*dm, table); }
};

// Finds a row by the key text in column 0, and returns -1 when the key is absent. Tests look the
// row up again after an edit instead of relying on an earlier position.
int rowOf(kv::LanguageGridModel* m, const QString& key) {
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->cell(r, 0).toString() == key) return r;
    return -1;
}

// Types a text into a cell the way a user does: current cell, editor, text, Enter.
void typeInto(kv::KvDBGrid* g, int row, int col, const QString& text) {
    // The grid takes the focus first, so that a later focus change counts as leaving it, which is
    // what stores the row. The text itself goes in through the model, without opening a cell
    // editor.
    g->setFocus();
    g->setCurrentIndex(g->model()->index(row, col));
    QApplication::processEvents();
    // On success the row is left in edit, not yet stored. A failed ASSERT in this helper returns
    // from the helper and not from the test that called it.
    ASSERT_TRUE(g->model()->setData(g->model()->index(row, col), text));
}

// Changes the selector by visible name, which must match exactly, letter case included. Choosing
// the language that is already current changes no index and so triggers no rebinding.
void selectLanguage(QComboBox* c, const QString& name) {
    const int i = c->findText(name);
    ASSERT_GE(i, 0) << name.toStdString();
    c->setCurrentIndex(i);
}

// The colours the tests expect: a yellow background with a white font for a used text without
// translation, the light background once it is translated, and the grey font for a text that the
// search box does not match.
const QColor kYellow(0xFF, 0xFF, 0x00), kWhite(0xFF, 0xFF, 0xFF), kLight(0xF0, 0xF0, 0xF0), kGrey(0x66, 0x66, 0x66);

} // namespace

// Covers the two ways a typed text gets stored, leaving the grid and closing the window, and then
// reads both texts back through the data module's lookup.
TEST(TranslationEditor, TypedTextIsStoredOnLeavingTheGridAndReadByTheTextLookup) {
    Fixture fx(5);
    EXPECT_EQ(fx.dm->Text("txt0006"), "Currency"); // empty in Spanish: language 1
    {
        // The inner block destroys the editor before the lookups at the end, so those can find
        // only what really reached the data module.
        auto f = fx.editor();
        EXPECT_EQ(f->windowTitle(), fx.dm->Text("txt0855") + " Serie");
        EXPECT_EQ(f->wwDBLookupComboRef1->currentText(), "English");
        EXPECT_EQ(f->wwDBLookupComboTrad1->currentText(), QString::fromUtf8("Español"));
        EXPECT_EQ(f->TblTrad1->tableName(), "languages05");
        auto* m = f->model(1);
        const int row = rowOf(m, "txt0006");
        ASSERT_GE(row, 0);
        // Untranslated and used: yellow, white, bold.
        auto st = f->cellStyle(1, row, 1);
        EXPECT_EQ(st.background, kYellow);
        EXPECT_EQ(st.font, kWhite);
        EXPECT_TRUE(st.bold);
        typeInto(f->wwDBGridTrad1, row, 1, "Moneda");
        EXPECT_EQ(f->TblTrad1->state(), kv::db::Table::State::Edit);
        // Leaving the grid stores the row.
        f->EditTrad1->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(f->TblTrad1->state(), kv::db::Table::State::Browse);
        st = f->cellStyle(1, rowOf(m, "txt0006"), 1);
        EXPECT_EQ(st.background, kLight);
        EXPECT_TRUE(st.bold);
        // A second text, left in edit, is stored when the window closes.
        typeInto(f->wwDBGridTrad1, rowOf(m, "txt0004"), 1, "Empresa");
        // QDialog's reject ends in done, which the editor overrides. The row still in edit has to
        // be stored on that path, although the dialog is being rejected.
        f->reject();
        EXPECT_FALSE(f->isVisible());
    }
    EXPECT_EQ(fx.dm->Text("txt0006"), "Moneda");
    EXPECT_EQ(fx.dm->Text("txt0004"), "Empresa");
    EXPECT_TRUE(fx.messages.isEmpty()) << fx.messages.join("|").toStdString();
}

TEST(TranslationEditor, KeyboardTypingAndAClickOnAnotherPageStoreTheText) {
    Fixture fx(5);
    // Gives the Spanish descriptions one row for each model of the master table, with no text, so
    // that page 1 has rows to edit further down.
    fx.dm->KalvorGroupSession.exec(TDM1::SharedDatabase, "INSERT INTO description05 (MODEL) SELECT MODEL FROM description00");
    auto f = fx.editor();
    auto* g = f->wwDBGridTrad1;
    auto* m = f->model(1);
    const int row = rowOf(m, "txt0006");
    g->setFocus();
    g->setCurrentIndex(m->index(row, 1));
    QApplication::processEvents();
    // Real key events are used here instead of typeInto, because the open cell editor is what this
    // test is about. The first key both opens the editor and must arrive in it as the letter M.
    QTest::keyClick(g, Qt::Key_M, Qt::ShiftModifier); // opens the cell editor, which takes the focus
    QApplication::processEvents();
    // If the focus were still on the grid, the remaining keys would go there and the text would be
    // incomplete, so the test stops at this point.
    ASSERT_NE(QApplication::focusWidget(), g);
    QTest::keyClicks(QApplication::focusWidget(), "oneda");
    QApplication::processEvents();
    ASSERT_TRUE(g->editing());
    // The editor is still open when the user clicks another page: the text is kept and stored.
    const QRect tab = f->PageControl1->tabRect(2);
    QTest::mouseClick(f->PageControl1, Qt::LeftButton, {}, tab.center());
    QApplication::processEvents();
    EXPECT_EQ(f->page(), 2);
    // The full word shows that neither the key that opened the editor nor those typed after it
    // were lost: M, then oneda, gives Moneda.
    EXPECT_EQ(fx.count("SELECT COUNT(*) FROM languages05 WHERE NOTXT='txt0006' AND LANGUE='Moneda'"), 1);
    EXPECT_EQ(f->TblTrad1->tableName(), "listeoptions05");
    // Long texts are edited in a multi-line box and keep their line breaks.
    f->PageControl1->setCurrentIndex(1);
    selectLanguage(f->wwDBLookupComboTrad1, QString::fromUtf8("Español"));
    auto* d = f->model(1);
    ASSERT_GT(d->rowCount(), 0);
    f->wwDBGridTrad1->setFocus();
    f->wwDBGridTrad1->setCurrentIndex(d->index(0, 1));
    // Opens the cell's editor without a key press, so that the widget it uses can be found and
    // filled directly.
    f->wwDBGridTrad1->edit(d->index(0, 1));
    QApplication::processEvents();
    auto* memo = f->wwDBGridTrad1->findChild<QPlainTextEdit*>();
    ASSERT_NE(memo, nullptr);
    memo->setPlainText("line one\nline two");
    f->EditTrad1->setFocus();
    QApplication::processEvents();
    const QString key = d->cell(0, 0).toString();
    // In SQLite char(10) is the line feed, so this matches only if the break between the two lines
    // was stored as that single character.
    EXPECT_EQ(fx.count("SELECT COUNT(*) FROM description05 WHERE MODEL='" + key + "' AND LANGUE='line one' || char(10) || 'line two'"), 1);
    EXPECT_TRUE(fx.messages.isEmpty()) << fx.messages.join("|").toStdString();
}

TEST(TranslationEditor, ColoursFollowTheProgramColumnAndTheSearchText) {
    Fixture fx;
    auto f = fx.editor();
    auto* ref = f->model(0);
    auto* trad = f->model(1);
    // txt9099 belongs to no row of this program: regular on both sides, no background.
    const int other = rowOf(trad, "txt9099");
    ASSERT_GE(other, 0);
    EXPECT_FALSE(f->cellStyle(0, rowOf(ref, "txt9099"), 1).bold);
    auto st = f->cellStyle(1, other, 1);
    EXPECT_FALSE(st.bold);
    EXPECT_FALSE(st.background.has_value());
    EXPECT_TRUE(f->cellStyle(0, rowOf(ref, "txt0006"), 1).bold);
    // Search texts in any letter case; an empty box highlights nothing.
    const int cur = rowOf(ref, "txt0006"); // "Currency"
    EXPECT_EQ(f->cellStyle(0, cur, 1).font, kGrey);
    // The text rren lies inside Currency, so the mixed-case search matches and the font changes.
    // The row of txt0004 does not contain it and stays grey.
    f->EditRef1->setText("rReN");
    EXPECT_EQ(f->cellStyle(0, cur, 1).font, QColor(0xFF, 0x00, 0xFF));
    EXPECT_EQ(f->cellStyle(0, rowOf(ref, "txt0004"), 1).font, kGrey);
    f->EditRef1->clear();
    EXPECT_EQ(f->cellStyle(0, cur, 1).font, kGrey);
    f->EditTrad1->setText("DEV");
    const int devise = rowOf(trad, "txt0006"); // languages05 is empty there
    // An empty cell cannot contain the search text, so this one keeps the white font of an
    // untranslated row even while the search box is filled.
    EXPECT_EQ(f->cellStyle(1, devise, 1).font, kWhite);
    selectLanguage(f->wwDBLookupComboRef1, QString::fromUtf8("Français"));
    EXPECT_EQ(f->TblRef1->tableName(), "languages02");
    // Pages without product columns: every row is used.
    f->PageControl1->setCurrentIndex(3);
    // The table name joins the page's family and the two-digit language id. The page has changed
    // but the reference language is still Français, id 2, which gives absorption02.
    EXPECT_EQ(f->TblRef1->tableName(), "absorption02");
    EXPECT_TRUE(f->cellStyle(0, 0, 1).bold);
    EXPECT_TRUE(f->cellStyle(1, 0, 1).bold);
    // The insert and delete buttons are shown on pages 4 and 5 only.
    EXPECT_TRUE(f->wwDBNavigatorRef1Add->isHidden());
    f->PageControl1->setCurrentIndex(4);
    EXPECT_FALSE(f->wwDBNavigatorRef1Add->isHidden());
    EXPECT_FALSE(f->wwDBNavigatorTrad1Del->isHidden());
    f->PageControl1->setCurrentIndex(3);
    EXPECT_TRUE(f->wwDBNavigatorTrad1Add->isHidden());
    // A language without tables (Italiano): its side stays empty, without a message.
    selectLanguage(f->wwDBLookupComboTrad1, "Italiano");
    EXPECT_FALSE(f->TblTrad1->active());
    EXPECT_EQ(trad->rowCount(), 0);
    EXPECT_TRUE(fx.messages.isEmpty());
}

TEST(TranslationEditor, AReferenceTableThatCannotBeOpenedIsReported) {
    Fixture fx;
    // Dropped before the editor opens and for one language only. Page 3 and page 5 use other
    // tables, so the editor must work on both sides of the broken page.
    fx.dm->KalvorGroupSession.exec(TDM1::SharedDatabase, "DROP TABLE livraison02");
    auto f = fx.editor(3);
    selectLanguage(f->wwDBLookupComboRef1, QString::fromUtf8("Français"));
    EXPECT_TRUE(f->TblRef1->active());
    EXPECT_TRUE(f->wwDBNavigatorRef1Add->isHidden());
    // The count has to be zero here, so that the single message found below is known to come from
    // the change to page 4.
    ASSERT_TRUE(fx.messages.isEmpty()) << fx.messages.join("|").toStdString();
    // The delivery terms of the reference language are missing: said once, nothing shown,
    // and the navigators are not updated.
    f->PageControl1->setCurrentIndex(4);
    ASSERT_EQ(fx.messages.size(), 1);
    EXPECT_TRUE(fx.messages[0].contains("livraison02")) << fx.messages[0].toStdString();
    EXPECT_FALSE(f->TblRef1->active());
    EXPECT_EQ(f->model(0)->rowCount(), 0);
    EXPECT_TRUE(f->wwDBNavigatorRef1Add->isHidden());
    // The payment terms are there: shown, with their navigators, and nothing more is said.
    f->PageControl1->setCurrentIndex(5);
    EXPECT_TRUE(f->TblRef1->active());
    EXPECT_GT(f->model(0)->rowCount(), 0);
    EXPECT_FALSE(f->wwDBNavigatorRef1Add->isHidden());
    // Still one: moving on to a page whose tables exist neither repeats the earlier error nor adds
    // another.
    EXPECT_EQ(fx.messages.size(), 1);
}

TEST(TranslationEditor, RowsFollowAndTheSplitterMovesTheHeader) {
    Fixture fx;
    auto f = fx.editor();
    auto* g = f->wwDBGridRef1;
    g->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(g->focusInside());
    const int row = rowOf(f->model(0), "txt0070");
    g->setCurrentIndex(g->model()->index(row, 1));
    QApplication::processEvents();
    // Only the reference grid was moved. The translation table must have gone to the same key by
    // itself, and its grid must stand on the row that its table reports.
    EXPECT_EQ(f->TblRef1->asString("NOTXT"), "txt0070");
    EXPECT_EQ(f->TblTrad1->asString("NOTXT"), "txt0070");
    EXPECT_EQ(f->wwDBGridTrad1->currentIndex().row(), f->TblTrad1->recNo());
    // A double click puts the row at the top of both grids, on the same key.
    f->wwDBGridRef1DblClick();
    QApplication::processEvents();
    EXPECT_EQ(g->topRow(), f->TblRef1->recNo());
    EXPECT_EQ(f->wwDBGridTrad1->topRow(), f->TblTrad1->recNo());
    EXPECT_EQ(f->TblTrad1->asString("NOTXT"), "txt0070");
    EXPECT_EQ(f->PanelRef->width(), 508);
    EXPECT_EQ(f->LabelTrad1->x(), 508 + 2 + 10);
    const int x0 = f->LabelTrad1->x(), c0 = f->wwDBLookupComboTrad1->x(), b0 = f->BtnNewLangue->x(), z0 = f->BtnZipLangue->x();
    EXPECT_EQ(f->BtnNewLangue->x() - c0, 185);
    EXPECT_EQ(f->BtnZipLangue->x() - c0, 210);
    f->Splitter1->setSizes({558, 458});
    // QSplitter does not emit its moved signal for setSizes, so the handler is called by hand. The
    // left panel grows from 508 to 558, and the four header controls on the right must all shift
    // by that same 50.
    f->Splitter1Moved();
    EXPECT_EQ(f->LabelTrad1->x() - x0, 50);
    EXPECT_EQ(f->wwDBLookupComboTrad1->x() - c0, 50);
    EXPECT_EQ(f->BtnNewLangue->x() - b0, 50);
    EXPECT_EQ(f->BtnZipLangue->x() - z0, 50);
}

TEST(TranslationEditor, AFailingPostKeepsTheRowAndRefusesPageSelectorAndClose) {
    Fixture fx;
    // The trigger makes each UPDATE that touches a row of languages05 fail with this text, while
    // reading that table and writing to the others still work. That gives a post that fails for as
    // long as the row is in edit.
    fx.dm->KalvorGroupSession.exec(TDM1::SharedDatabase,
                                   "CREATE TRIGGER refuse BEFORE UPDATE ON languages05 "
                                   "BEGIN SELECT RAISE(ABORT, 'the engine refuses this row'); END");
    auto f = fx.editor();
    auto* m = f->model(1);
    typeInto(f->wwDBGridTrad1, rowOf(m, "txt0006"), 1, "Moneda");
    // Leaving the grid: the engine's error, the row stays in edit with the typed text.
    f->EditTrad1->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(fx.messages.size(), 1);
    EXPECT_TRUE(fx.messages[0].contains("the engine refuses this row"));
    EXPECT_EQ(f->TblTrad1->state(), kv::db::Table::State::Edit);
    EXPECT_EQ(m->cell(rowOf(m, "txt0006"), 1).toString(), "Moneda");
    // Moving to another row is refused the same way.
    const int kept = f->TblTrad1->recNo();
    f->wwDBGridTrad1->setFocus();
    f->wwDBGridTrad1->setCurrentIndex(m->index(rowOf(m, "txt0004"), 1));
    QApplication::processEvents();
    EXPECT_EQ(fx.messages.size(), 2);
    EXPECT_EQ(f->TblTrad1->recNo(), kept);
    EXPECT_EQ(f->wwDBGridTrad1->currentIndex().row(), kept);
    EXPECT_EQ(f->TblTrad1->state(), kv::db::Table::State::Edit);
    f->EditTrad1->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(fx.messages.size(), 3);
    // Page change, selector change and close are refused.
    f->PageControl1->setCurrentIndex(2);
    EXPECT_EQ(f->PageControl1->currentIndex(), 0);
    EXPECT_EQ(f->page(), 0);
    selectLanguage(f->wwDBLookupComboTrad1, "Italiano");
    EXPECT_EQ(f->wwDBLookupComboTrad1->currentText(), QString::fromUtf8("Español"));
    EXPECT_EQ(f->TblTrad1->tableName(), "languages05");
    f->reject();
    EXPECT_TRUE(f->isVisible());
    // Three messages were counted before this step, and the refused page change, selector change
    // and close add one each, which makes six. Putting the tab and the selector back must not
    // attempt another post, or the count would be higher.
    EXPECT_EQ(fx.messages.size(), 6);
    // The navigator's cancel drops the edit; then everything goes again.
    f->wwDBNavigatorTrad1Cancel->click();
    // Cancel is the way out when a row cannot be stored: the table returns to browsing and the
    // cell shows its stored, empty text again. The page change and the close that follow then
    // succeed without a further message.
    EXPECT_EQ(f->TblTrad1->state(), kv::db::Table::State::Browse);
    EXPECT_EQ(m->cell(rowOf(m, "txt0006"), 1).toString(), "");
    f->PageControl1->setCurrentIndex(2);
    EXPECT_EQ(f->page(), 2);
    f->reject();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(fx.messages.size(), 6);
    EXPECT_EQ(fx.dm->Text("txt0006"), "Currency");
}

TEST(TranslationEditor, NewTermGetsItsMasterRowAndARowInEveryLanguage) {
    Fixture fx;
    // Opened before the editor and kept open, so that the count of 3 at the end shows that the
    // list picks up the new term without being reopened by the test.
    auto& pay = *fx.dm->TblPAYEMENT1; // what the quotation's payment list shows
    pay.open();
    EXPECT_EQ(pay.recordCount(), 2);
    {
        auto f = fx.editor(5, true);
        EXPECT_EQ(f->TblRef1->tableName(), "payement01");
        EXPECT_FALSE(f->TblRef1->readOnly());
        EXPECT_FALSE(f->wwDBNavigatorRef1Add->isHidden());
        f->navigate(0, Nav::Add);
        ASSERT_EQ(f->TblRef1->state(), kv::db::Table::State::Insert);
        // The sample holds two payment terms, so the next id is 3. Ids are stored as text, hence
        // the comparison with a string.
        EXPECT_EQ(f->TblRef1->asString("ID"), "3");
        auto* m = f->model(0);
        // The row being inserted is not in the table yet, so it cannot be found by its key. The
        // model tells at which row it is shown.
        typeInto(f->wwDBGridRef1, m->insertRow(), 1, "60 days end of month");
        f->EditRef1->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(f->TblRef1->state(), kv::db::Table::State::Browse);
        EXPECT_TRUE(fx.messages.isEmpty()) << fx.messages.join("|").toStdString();
        // The translation side shows the new row, untranslated.
        EXPECT_GE(rowOf(f->model(1), "3"), 0);
        EXPECT_EQ(f->cellStyle(1, rowOf(f->model(1), "3"), 1).background, kYellow);
        f->accept();
    }
    EXPECT_EQ(fx.count("SELECT COUNT(*) FROM payement00 WHERE ID='3'"), 1);
    // The text belongs to the language it was typed in. The other languages get the same id with a
    // null text, which is what makes the term appear there as untranslated.
    for (const char* t : {"payement02", "payement03", "payement04", "payement05"})
        EXPECT_EQ(fx.count(QString("SELECT COUNT(*) FROM %1 WHERE ID='3' AND LANGUE IS NULL").arg(t)), 1) << t;
    EXPECT_EQ(fx.count("SELECT COUNT(*) FROM payement01 WHERE ID='3' AND LANGUE='60 days end of month'"), 1);
    ASSERT_EQ(pay.recordCount(), 3);
    ASSERT_TRUE(pay.findKey({"3"}));
    EXPECT_EQ(pay.asString("LANGUE"), "60 days end of month");
}

TEST(TranslationEditor, TermIdsCountNumericallyOverEveryTableOfTheFamily) {
    Fixture fx;
    // Delivery: the last row in ID order is 7, so the next is 8 ...
    EXPECT_EQ(kv::language::nextTermId(*fx.dm, "livraison"), 8);
    // ... and once "10" exists (in one language table only), 11, not "10" + 1 in text order.
    fx.dm->KalvorGroupSession.exec(TDM1::SharedDatabase, "INSERT INTO livraison03 (ID, LANGUE) VALUES ('10', 'x')");
    fx.dm->KalvorGroupSession.exec(TDM1::SharedDatabase, "INSERT INTO livraison00 (ID) VALUES ('9')");
    // As text, "9" sorts after "10", so taking the last row in text order would also give 9 + 1 =
    // 10, an id already in use. Comparing the ids as numbers gives 11.
    EXPECT_EQ(kv::language::nextTermId(*fx.dm, "livraison"), 11);
    auto f = fx.editor(4, false);
    // From the menu the reference side is read only: no insert there; the translation side inserts.
    EXPECT_TRUE(f->TblRef1->readOnly());
    EXPECT_FALSE(f->wwDBNavigatorRef1Add->isEnabled());
    f->navigate(1, Nav::Add);
    EXPECT_EQ(f->TblTrad1->asString("ID"), "11");
    // Deleting the pending row only drops it.
    f->navigate(1, Nav::Del);
    EXPECT_EQ(f->TblTrad1->state(), kv::db::Table::State::Browse);
    EXPECT_EQ(fx.count("SELECT COUNT(*) FROM livraison00 WHERE ID='11'"), 0);
    // The dropped row left nothing in the tables, so the same id 11 is handed out again, as the
    // counts below expect.
    f->navigate(1, Nav::Add);
    typeInto(f->wwDBGridTrad1, f->model(1)->insertRow(), 1, "12 semanas");
    f->EditTrad1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(fx.count("SELECT COUNT(*) FROM livraison05 WHERE ID='11' AND LANGUE='12 semanas'"), 1);
    EXPECT_EQ(fx.count("SELECT COUNT(*) FROM livraison01 WHERE ID='11' AND LANGUE IS NULL"), 1);
    // Deleting a stored row stays in that table.
    ASSERT_TRUE(f->TblTrad1->findKey({"11"}));
    f->navigate(1, Nav::Del);
    EXPECT_EQ(fx.count("SELECT COUNT(*) FROM livraison05 WHERE ID='11'"), 0);
    EXPECT_EQ(fx.count("SELECT COUNT(*) FROM livraison00 WHERE ID='11'"), 1);
    EXPECT_TRUE(fx.messages.isEmpty()) << fx.messages.join("|").toStdString();
}

TEST(TranslationEditor, ProfileThatLetsReferenceLanguagesGoKeepsLanguageOneTheUsersAndTheDisplayedOne) {
    // The user's language is 2 and the profile allows reference languages to be deleted. What
    // remains protected is then language 1, language 2 and whichever language is shown as
    // reference.
    Fixture fx(2, true);
    auto f = fx.editor();
    f->BtnNewLangueClick();
    auto del = [&](int id) {
        // findKey searches by the table's current index. Without this index the number would not
        // be looked up as a language id.
        f->TblLangueDispo->setIndexName("LANGUEID");
        ASSERT_TRUE(f->TblLangueDispo->findKey({id}));
        // The grid's current row is set to the table's record as well, so that the deletion works
        // on the language just found.
        f->wwDBGrid1->setCurrentIndex(f->wwDBGrid1->model()->index(f->TblLangueDispo->recNo(), 0));
        f->deleteLanguageRow();
    };
    const int before = fx.count("SELECT COUNT(*) FROM Traductions");
    del(1); // language 1
    del(2); // the user's
    // Deutsch has id 4. Showing it as reference is the one thing that protects it under this
    // profile, as the successful deletion of id 3 shows.
    selectLanguage(f->wwDBLookupComboRef1, "Deutsch");
    del(4); // shown as reference
    EXPECT_EQ(fx.count("SELECT COUNT(*) FROM Traductions"), before);
    EXPECT_TRUE(fx.exists("languages04"));
    del(3); // a reference language that is none of these goes, with its tables
    EXPECT_EQ(fx.count("SELECT COUNT(*) FROM Traductions"), before - 1);
    EXPECT_FALSE(fx.exists("languages03"));
    EXPECT_FALSE(fx.exists("description03"));
    EXPECT_TRUE(fx.exists("languages01"));
    EXPECT_TRUE(fx.messages.isEmpty()) << fx.messages.join("|").toStdString();
}

TEST(TranslationEditor, AddTranslateSwitchAndDeleteALanguage) {
    Fixture fx;
    auto f = fx.editor();
    f->BtnNewLangueClick();
    EXPECT_TRUE(f->Panel2->isHidden());
    EXPECT_FALSE(f->PanelNewLangue->isHidden());
    f->Edit1->setText("Polski");
    f->BtnAddNewLangueClick();
    EXPECT_TRUE(f->Edit1->text().isEmpty());
    EXPECT_TRUE(fx.messages.isEmpty()) << fx.messages.join("|").toStdString();
    // The fixture removed the sample's languages 7 and 9, so the new language gets id 7 and its
    // tables end in 07.
    EXPECT_EQ(fx.count("SELECT COUNT(*) FROM Traductions WHERE LANGUEID=7 AND LANGUE='Polski' AND INSTALLMANUALID=1"), 1);
    for (const char* base : {"absorption", "description", "languages", "listeoptions", "livraison", "payement"}) {
        ASSERT_TRUE(fx.exists(QString(base) + "07")) << base;
        // A new language table starts with one row for each row of its master, the table ending in
        // 00, so every key can be translated at once.
        EXPECT_EQ(fx.count("SELECT COUNT(*) FROM " + QString(base) + "07"), fx.count("SELECT COUNT(*) FROM " + QString(base) + "00"))
            << base;
    }
    // Empty texts are not written alike in all families: null in the languages table, but an empty
    // string for both columns of listeoptions.
    EXPECT_EQ(fx.count("SELECT COUNT(*) FROM languages07 WHERE LANGUE IS NOT NULL"), 0);
    EXPECT_EQ(fx.count("SELECT COUNT(*) FROM listeoptions07 WHERE LANGUE='' AND URL=''"), fx.count("SELECT COUNT(*) FROM listeoptions00"));
    // The same name again adds nothing.
    f->Edit1->setText("Polski");
    f->BtnAddNewLangueClick();
    EXPECT_EQ(fx.count("SELECT COUNT(*) FROM Traductions"), 7);
    f->BtnCloseNewLangueClick();
    EXPECT_FALSE(f->Panel2->isHidden());

    // Translate one text in the new language; every used text shows as untranslated.
    selectLanguage(f->wwDBLookupComboTrad1, "Polski");
    EXPECT_EQ(f->TblTrad1->tableName(), "languages07");
    auto* m = f->model(1);
    EXPECT_EQ(f->cellStyle(1, rowOf(m, "txt0004"), 1).background, kYellow);
    typeInto(f->wwDBGridTrad1, rowOf(m, "txt0006"), 1, "Waluta");
    f->EditTrad1->setFocus();
    QApplication::processEvents();
    fx.dm->setLangueID(7);
    EXPECT_EQ(fx.dm->Text("txt0006"), "Waluta");
    EXPECT_EQ(fx.dm->Text("txt0004"), fx.dm->Text("txt0004")); // language 1 where empty
    fx.dm->setLangueID(1);
    // The expected value is read while language 1 is active. In language 7 txt0004 has no text, so
    // the lookup there must return this same English one.
    const QString english4 = fx.dm->Text("txt0004");
    fx.dm->setLangueID(7);
    EXPECT_EQ(fx.dm->Text("txt0004"), english4);

    // Forbidden deletions are cancelled without a message.
    f->BtnNewLangueClick();
    auto del = [&](int id) {
        ASSERT_TRUE(f->TblLangueDispo->findKey({id}));
        f->wwDBGrid1->setCurrentIndex(f->wwDBGrid1->model()->index(f->TblLangueDispo->recNo(), 0));
        f->deleteLanguageRow();
    };
    del(3);  // a reference language
    // Refused because language 7 was made the user's own a few lines above, not because of its id.
    del(7);  // the user's language
    selectLanguage(f->wwDBLookupComboRef1, "Deutsch");
    EXPECT_EQ(fx.count("SELECT COUNT(*) FROM Traductions"), 7);
    EXPECT_TRUE(fx.exists("languages07"));
    EXPECT_TRUE(fx.messages.isEmpty());
    // Takes the user off language 7. As long as it is the user's language it cannot be deleted, so
    // the last step of this test depends on this line.
    fx.dm->setLangueID(1);
    // The language shown as reference cannot be deleted either (the selector's text).
    f->TblLangueDispo->setIndexName("LANGUEID");
    EXPECT_EQ(f->wwDBLookupComboRef1->currentText(), "Deutsch");
    del(4);
    EXPECT_EQ(fx.count("SELECT COUNT(*) FROM Traductions"), 7);
    // Now it goes, with the keyboard's delete key: its six tables and its row.
    ASSERT_TRUE(f->TblLangueDispo->findKey({7}));
    f->wwDBGrid1->setFocus();
    f->wwDBGrid1->setCurrentIndex(f->wwDBGrid1->model()->index(f->TblLangueDispo->recNo(), 0));
    // Sends the key to the grid instead of calling deleteLanguageRow, so the way from the keyboard
    // to the deletion is covered too.
    QTest::keyClick(f->wwDBGrid1, Qt::Key_Delete);
    EXPECT_EQ(fx.count("SELECT COUNT(*) FROM Traductions"), 6);
    for (const char* base : {"absorption", "description", "languages", "listeoptions", "livraison", "payement"})
        EXPECT_FALSE(fx.exists(QString(base) + "07")) << base;
    // Polski was the language selected on the translation side. After the deletion it must be gone
    // from that selector's list, not just from the database.
    EXPECT_EQ(f->wwDBLookupComboTrad1->findText("Polski"), -1);
    EXPECT_TRUE(fx.messages.isEmpty()) << fx.messages.join("|").toStdString();
}

TEST(TranslationEditor, AddingALanguageIsAllOrNothing) {
    Fixture fx;
    // A table of the coming id exists already, with a row of its own.
    fx.dm->KalvorGroupSession.exec(TDM1::SharedDatabase, "CREATE TABLE description07 (MODEL VARCHAR(20), LANGUE CLOB)");
    // A row that the program would not write itself. It shows later whether the existing table was
    // dropped, emptied or filled again, on the failing attempt as well as on the successful one.
    fx.dm->KalvorGroupSession.exec(TDM1::SharedDatabase, "INSERT INTO description07 VALUES ('mine', 'kept')");
    // The delivery master is missing: filling livraison07 fails.
    fx.dm->KalvorGroupSession.exec(TDM1::SharedDatabase, "ALTER TABLE livraison00 RENAME TO livraison_saved");
    auto f = fx.editor();
    f->BtnNewLangueClick();
    f->Edit1->setText("Polski");
    f->BtnAddNewLangueClick();
    ASSERT_EQ(fx.messages.size(), 1);
    EXPECT_TRUE(fx.messages[0].contains("Polski"));
    EXPECT_EQ(fx.count("SELECT COUNT(*) FROM Traductions"), 6);
    // Checks the open table behind the language list as well as the database, so that no row of
    // the failed language stays visible in the panel.
    EXPECT_EQ(f->TblLangueDispo->recordCount(), 6);
    // The tables of the other five families must be gone, whether or not they were created before
    // the failure. description07 is not in the list because it was there beforehand and must
    // survive.
    for (const char* t : {"absorption07", "languages07", "listeoptions07", "livraison07", "payement07"}) EXPECT_FALSE(fx.exists(t)) << t;
    EXPECT_EQ(fx.count("SELECT COUNT(*) FROM description07"), 1);
    EXPECT_EQ(fx.count("SELECT COUNT(*) FROM description07 WHERE MODEL='mine' AND LANGUE='kept'"), 1);
    // With the master back, the language is added and the existing table left as it was.
    fx.dm->KalvorGroupSession.exec(TDM1::SharedDatabase, "ALTER TABLE livraison_saved RENAME TO livraison00");
    f->Edit1->setText("Polski");
    f->BtnAddNewLangueClick();
    EXPECT_EQ(fx.messages.size(), 1);
    EXPECT_EQ(fx.count("SELECT COUNT(*) FROM Traductions WHERE LANGUEID=7"), 1);
    EXPECT_TRUE(fx.exists("livraison07"));
    // Still the single row of its own: a table that already exists is accepted as it is and not
    // filled from its master.
    EXPECT_EQ(fx.count("SELECT COUNT(*) FROM description07"), 1);
}

TEST(TranslationEditor, StatementsOfANewLanguage) {
    // The statements come in the order they must run, the table before its index. Id 10 shows a
    // two-digit suffix as it stands, and id 7 further down shows the padding to 07. Of the two
    // families compared here, listeoptions has the additional URL column.
    const QStringList s = kv::language::createStatements("listeoptions", 10);
    EXPECT_EQ(s[0], "CREATE TABLE \"listeoptions10\"\n(\n\"NUM\" INTEGER,\n\"LANGUE\" VARCHAR(60) COLLATE \"UNI\",\n"
                    "\"URL\" VARCHAR(100) COLLATE \"UNI\"\n)");
    EXPECT_EQ(s[1], "CREATE INDEX \"listeoptions10_NUM\" ON \"listeoptions10\" (NUM ASC)");
    EXPECT_EQ(kv::language::createStatements("absorption", 7)[0],
              "CREATE TABLE \"absorption07\"\n(\n\"NUM\" VARCHAR(2) COLLATE \"UNI\",\n\"LANGUE\" VARCHAR(30) COLLATE \"UNI\"\n)");
    // Month and day are padded to two digits, so 7 March 2024 gives 2024_03_07.
    EXPECT_EQ(kv::language::exportFileName(QDate(2024, 3, 7)), "KalvorGroupTranslation_2024_03_07.zip");
}

namespace {
// Takes its list by value, so the caller's stays as it was. The order of entries in an archive
// does not matter to these tests, and sorting both sides removes it from the comparison.
QStringList sorted(QStringList l) {
    l.sort();
    return l;
}
// The file is closed, and its data written out, when the local QFile is destroyed at the end of
// the function.
void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}
// Fixes the program's clock at ten o'clock on the given day for as long as the object lives. The
// destructor removes the override, also when a failed ASSERT leaves the test early, so later tests
// see the normal clock.
struct ClockAt {
    explicit ClockAt(QDate d) { kv::Clock::setOverride([d] { return QDateTime(d, QTime(10, 0)); }); }
    ~ClockAt() { kv::Clock::setOverride({}); }
};
} // namespace

TEST(TranslationEditor, ExportZipsTheConfigurationFolderAndRestoresTheEngine) {
    Fixture fx;
    ClockAt clock(QDate(2024, 3, 7));
    const QString common = fx.tree.commonDir;
    // These files set up the selection: libraries and old files stay out of the archive in either
    // letter case, and so does the subfolder, while notes.txt goes in.
    writeFile(common + "/BoxLib.dll", "library");
    writeFile(common + "/BoxAdv.DLL", "library");
    writeFile(common + "/old.Old", "old");
    writeFile(common + "/older.OLD", "old");
    writeFile(common + "/notes.txt", "new notes");
    QDir(common).mkpath("sub");
    writeFile(common + "/sub/inner.txt", "inner");
    QTemporaryDir out;
    const QString zip = out.filePath("KalvorGroupTranslation_2024_03_07.zip");
    // The target archive exists already. An entry with a name of its own must be kept, and the one
    // named like a file of the folder must be replaced by the new content.
    kv::zip::addEntries(zip, {{"other.txt", "from an older export"}, {"notes.txt", "old notes"}});

    // One table is opened here and TblDEVISE1 is left closed. After the export the first must be
    // open again and the second still closed, so the export has to restore the earlier state and
    // not simply open everything.
    fx.dm->TblPAYEMENT1->open();
    const int tradRow = fx.dm->TblTraductions->recNo();
    auto f = fx.editor();
    QString proposed;
    f->chooseArchive = [&](const QString& name) { proposed = name; return zip; };
    f->BtnZipLangueClick();
    EXPECT_EQ(proposed, "KalvorGroupTranslation_2024_03_07.zip");
    EXPECT_TRUE(fx.messages.isEmpty()) << fx.messages.join("|").toStdString();
    EXPECT_EQ(sorted(kv::zip::entryNames(zip)),
              sorted({"DatasKalvorGroup.EDBCat", "EDBConfig.EDBCfg", "EDBEngine.ini", "notes.txt", "other.txt"}));
    EXPECT_EQ(kv::zip::readEntry(zip, "notes.txt"), "new notes");
    const QByteArray db = kv::zip::readEntry(zip, "DatasKalvorGroup.EDBCat");
    // The length is given because the SQLite header is 15 characters followed by a zero byte, 16
    // in all. Without it the literal would end at that zero byte and the byte itself would not be
    // compared.
    EXPECT_TRUE(db.startsWith(QByteArray("SQLite format 3\0", 16)));
    EXPECT_EQ(db.size(), QFileInfo(common + "/DatasKalvorGroup.EDBCat").size());
    // No journal was left behind, and no temporary file beside the archive.
    for (const QString& n : QDir(common).entryList(QDir::Files)) EXPECT_FALSE(n.contains("-journal") || n.contains("-wal")) << n.toStdString();
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList{"KalvorGroupTranslation_2024_03_07.zip"});
    // The engine and the tables are back: the data module reads, the editor shows its texts.
    EXPECT_TRUE(fx.dm->KalvorGroupEngine.active());
    EXPECT_TRUE(fx.dm->TblLANGUE1->active());
    EXPECT_TRUE(fx.dm->TblPAYEMENT1->active());
    EXPECT_TRUE(fx.dm->TblTraductions->active());
    EXPECT_EQ(fx.dm->TblTraductions->recNo(), tradRow);
    EXPECT_FALSE(fx.dm->TblDEVISE1->active());
    EXPECT_EQ(fx.dm->Text("txt0006"), "Currency");
    EXPECT_TRUE(f->TblLangueRef1->active());
    EXPECT_GT(f->model(0)->rowCount(), 0);
    // An archive saved into the configuration folder never holds itself.
    const QString inside = common + "/self.zip";
    f->chooseArchive = [&](const QString&) { return inside; };
    f->BtnZipLangueClick();
    EXPECT_FALSE(kv::zip::entryNames(inside).contains("self.zip"));
    // Cancelling the dialog does nothing.
    f->chooseArchive = [](const QString&) { return QString(); };
    f->BtnZipLangueClick();
    EXPECT_TRUE(fx.messages.isEmpty());
}

TEST(TranslationEditor, AFailingExportLeavesTheEngineUsableAndNoTemporaryFile) {
    Fixture fx;
    QTemporaryDir out;
    const QString zip = out.filePath("t.zip");
    kv::zip::addEntries(zip, {{"other.txt", "kept"}});
    QFile z(zip);
    ASSERT_TRUE(z.open(QIODevice::ReadOnly));
    const QByteArray before = z.readAll();
    z.close();
    auto f = fx.editor();
    f->chooseArchive = [&](const QString&) { return zip; };
    // Files may not grow beyond 16 KiB: writing the archive fails half way.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards.
    small.rlim_cur = 16384;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    f->BtnZipLangueClick();
    // Restored right after the export and before any check, because a failed ASSERT would leave
    // the test and keep the limit in force for everything that runs later.
    setrlimit(RLIMIT_FSIZE, &old);
    ASSERT_EQ(fx.messages.size(), 1);
    EXPECT_TRUE(fx.messages[0].startsWith("The translations could not be exported to " + zip));
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList{"t.zip"});
    ASSERT_TRUE(z.open(QIODevice::ReadOnly));
    // The existing archive must be the same byte for byte, so a write that fails half way may not
    // touch it.
    EXPECT_EQ(z.readAll(), before);
    EXPECT_TRUE(fx.dm->KalvorGroupEngine.active());
    EXPECT_TRUE(fx.dm->TblLANGUE1->active());
    EXPECT_EQ(fx.dm->Text("txt0006"), "Currency");
    // The editor goes on: a text typed now is stored.
    selectLanguage(f->wwDBLookupComboTrad1, QString::fromUtf8("Español"));
    typeInto(f->wwDBGridTrad1, rowOf(f->model(1), "txt0006"), 1, "Moneda");
    f->EditTrad1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(fx.count("SELECT COUNT(*) FROM languages05 WHERE NOTXT='txt0006' AND LANGUE='Moneda'"), 1);
}

TEST(TranslationEditor, OpenFunctionShowsTheEditorModallyAndReleasesIt) {
    Fixture fx;
    bool seen = false;
    // The open function below does not return until the editor closes, so the checks are queued
    // beforehand and run inside its event loop. The flag seen proves that they did run, and
    // closing the editor at their end lets the function return.
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TFrm_language*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        seen = true;
        EXPECT_EQ(f->page(), 4);
        EXPECT_FALSE(f->TblRef1->readOnly());
        EXPECT_FALSE(f->wwDBNavigatorRef1Add->isHidden());
        f->close();
    });
    kv::openTranslationEditor(*fx.dm, nullptr, 4, true);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                             [](QWidget* w) { return qobject_cast<TFrm_language*>(w) != nullptr; }));
}

TEST(LanguageEditor, LanguageListsOpenAtActivationOrAtCreationAsTheProgramSays) {
    for (const bool atCreation : {false, true}) {
        SCOPED_TRACE(atCreation ? "at creation" : "at activation");
        Fixture fx(1, false, atCreation);
        // Built directly instead of through the fixture's editor function, which would show it at
        // once. The lists have to be counted before the window is first shown.
        TFrm_language f(*fx.dm);
        EXPECT_EQ(f.wwDBLookupComboRef1->count(), atCreation ? 4 : 0);
        EXPECT_EQ(f.wwDBLookupComboTrad1->count() > 0, atCreation);
        f.show();
        QApplication::processEvents();
        // Either way the shown editor has both lists, filled once, and its texts bound.
        EXPECT_EQ(f.wwDBLookupComboRef1->count(), 4);
        EXPECT_GT(f.wwDBLookupComboTrad1->count(), 0);
        EXPECT_GT(f.wwDBGridRef1->model()->rowCount(), 0);
        EXPECT_TRUE(fx.messages.isEmpty()) << fx.messages.join("\n").toStdString();
    }
}

int main(int argc, char** argv) {
    // Set before QApplication is constructed, since that is when Qt chooses its platform plugin. A
    // value already in the environment is kept, so the tests can also be watched on a real
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
