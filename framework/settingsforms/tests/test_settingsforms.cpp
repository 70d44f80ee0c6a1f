#include <KvMessageAnswer.h>
#include <KvTestTree.h>

#include <KvNumber.h>
#include <KvSys.h>
#include <KvUi.h>
#include <Src_About.h>
#include <Src_Company.h>
#include <Src_devise.h>
#include <Src_DM1.h>
#include <Src_MarkUp.h>

#include <QApplication>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QFile>
#include <QTimer>
#include <functional>
#include <map>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv;
using kvtest::RunTree;

namespace {
struct Dialogs {
    QStringList texts;
    int answer = QMessageBox::Ok;
    Dialogs() {
        ui::setDialogRunner([this](QMessageBox& d) { texts << d.text(); return answer; });
    }
    ~Dialogs() { ui::setDialogRunner({}); }
};

struct Env {
    RunTree tree;
    std::unique_ptr<TDM1> dm;
    QStringList messages;
    explicit Env(const QByteArray& machine = {}) {
        tree.buildSampleDatabases();
        QDir().mkpath(tree.programDir + "Drawings/menu");
        QFile::copy(QStringLiteral(KV_DATA_DIR) + "/Drawings/menu/logoAbout.svg", tree.programDir + "Drawings/menu/logoAbout.svg");
        if (!machine.isEmpty()) tree.writeMachineSettings(machine);
        dm = std::make_unique<TDM1>(kvtest::testProfile(), StartEnvironment{tree.programDir, tree.appData});
        dm->onMessage = [this](const QString& m) { messages << m; };
        dm->DataModuleCreate();
    }
    QString user(const char* name) { return dm->settings().readString("Commun\\User", name); }
};
} // namespace

TEST(CurrencyForm, StoresTheCurrentRow) {
    Env e;
    Dialogs d;
    {
        TFrm_devise f(*e.dm, nullptr);
        f.show();
        auto& t = *e.dm->TblDEVISE1;
        EXPECT_EQ(t.asString("DEVISE"), "EUR");
        EXPECT_EQ(f.Label1->text(), "EUR");
        EXPECT_EQ(f.model()->headerData(1, Qt::Horizontal).toString(), e.dm->Text("txt0034"));
        ASSERT_TRUE(t.findKey({"USD"}));
        EXPECT_EQ(f.Label1->text(), "USD");
        f.close();
    }
    EXPECT_EQ(e.user("devise"), "USD");
    EXPECT_EQ(e.user("taux"), "1,08");
    EXPECT_EQ(e.user("decimales"), "2");
    EXPECT_EQ(e.user("coeff"), "1");
    EXPECT_FLOAT_EQ(e.dm->S.Taux, 1.08f);
    EXPECT_EQ(e.dm->S.Devise, "USD");
    EXPECT_TRUE(d.texts.isEmpty());
    // A stored code that no longer exists leaves the grid on its first row.
    e.dm->S.Devise = "XYZ";
    TFrm_devise again(*e.dm, nullptr);
    again.show();
    EXPECT_EQ(e.dm->TblDEVISE1->recNo(), 0);
}

TEST(CurrencyForm, RefusesARowWithoutRateOrWithBrokenDecimals) {
    Env e;
    Dialogs d;
    struct Case { QVariant taux, coeff, dec; };
    for (Case c : {Case{QVariant(), 1.0, 2}, Case{1.2, QVariant(), 2}, Case{1.2, 1.0, 2.5}, Case{"abc", 1.0, 2}}) {
        d.texts.clear();
        e.dm->KalvorGroupSession.exec("DatasKalvorGroup", "DELETE FROM devise WHERE DEVISE='XXX'");
        e.dm->KalvorGroupSession.exec("DatasKalvorGroup", "INSERT INTO devise VALUES ('XXX', :t, :c, :d)",
                                      {{"t", c.taux}, {"c", c.coeff}, {"d", c.dec}});
        e.dm->TblDEVISE1->refresh();
        const QByteArray before = e.tree.userSettings();
        {
            TFrm_devise f(*e.dm, nullptr);
            f.show();
            ASSERT_TRUE(e.dm->TblDEVISE1->findKey({"XXX"}));
            f.BitBtnWithColor2Click();
        }
        ASSERT_EQ(d.texts.size(), 1);
        EXPECT_TRUE(d.texts[0].contains("XXX"));
        EXPECT_EQ(e.tree.userSettings(), before);
        EXPECT_EQ(e.dm->S.Devise, "EUR");
        EXPECT_FLOAT_EQ(e.dm->S.Taux, 1.0f);
    }
}

namespace {
// Runs the dialog's own modal loop; `act` runs inside it, as the user does.
void runModal(QDialog& d, const std::function<void()>& act) {
    QTimer::singleShot(0, &d, [&d, act] {
        QApplication::setActiveWindow(&d);
        act();
        QTimer::singleShot(0, &d, [&d] {
            if (d.isVisible()) d.reject(); // left open by the case: Escape's road
        });
    });
    d.exec();
}

void retype(QLineEdit* e, const QString& text) {
    QTest::mouseClick(e, Qt::LeftButton);
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
}
} // namespace

namespace {
// Opens the cell's editor by a double click on its own rectangle.
QLineEdit* editCell(QTableView* grid, int row, int column) {
    const QRect r = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}
int rowOf(TDM1& dm, const QString& code) {
    auto& t = *dm.TblDEVISE1;
    for (int r = 0; r < t.recordCount(); ++r)
        if (t.valueAt(r, "DEVISE").toString() == code) return r;
    return -1;
}
} // namespace

namespace {
// The shared currency table as stored: code -> "rate coefficient decimals".
std::map<QString, QString> storedCurrencies(TDM1& dm) {
    std::map<QString, QString> out;
    const db::Rows r = dm.KalvorGroupSession.select("DatasKalvorGroup", "SELECT DEVISE, TAUX, COEFF, DECIMALES FROM devise");
    for (size_t i = 0; i < r.rows.size(); ++i)
        out[r.value(i, "DEVISE").toString()] = QStringLiteral("%1 %2 %3").arg(r.value(i, "TAUX").toDouble()).arg(r.value(i, "COEFF").toDouble())
                                                   .arg(r.value(i, "DECIMALES").toInt());
    return out;
}
} // namespace

// The form opened as the programs open it (its own modal loop), in front as the user's window
// is: a rate typed into a cell by keys and Return (or the keypad's Enter) pressed there as the
// display delivers it, to the window with the focus. Return ends the cell's edit: the value is
// written, the form stays open on that row, no button of the navigator is pressed; OK then
// stores that row, and the shared table holds the typed rate in that row and nothing else
// changed (no row jumped to, CHF first of all).
TEST(CurrencyForm, ReturnEndsTheCellsEdit) {
    struct Case { const char* code; Qt::Key key; Qt::KeyboardModifiers mods; const char* typed; double rate; const char* stored; };
    const Case cases[] = {{"USD", Qt::Key_Return, Qt::NoModifier, "1.2", 1.2, "1,2"},
                          {"GBP", Qt::Key_Enter, Qt::KeypadModifier, "0,9", 0.9, "0,9"},
                          {"EUR", Qt::Key_Return, Qt::NoModifier, "1,05", 1.05, "1,05"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Env e;
        auto expected = storedCurrencies(*e.dm);
        ASSERT_EQ(expected.size(), 4u);
        const QString code = QString::fromLatin1(c.code);
        const QStringList before = expected[code].split(' ');
        expected[code] = QStringLiteral("%1 %2 %3").arg(c.rate).arg(before.value(1), before.value(2));
        kvtest::MessageAnswer answer;
        TFrm_devise f(*e.dm, nullptr);
        bool active = false, open = false, editorClosed = false;
        QString current;
        int gridRow = -1;
        QTimer::singleShot(0, &f, [&] {
            f.activateWindow();
            QApplication::setActiveWindow(&f);
            active = QTest::qWaitForWindowActive(&f, 5000);
            const int row = rowOf(*e.dm, code);
            QLineEdit* ed = editCell(f.JvDBGrid1, row, 1);
            if (!ed) return f.reject();
            QTest::keyClick(f.windowHandle(), Qt::Key_A, Qt::ControlModifier);
            for (QChar ch : QString::fromLatin1(c.typed))
                QTest::keyClick(f.windowHandle(), ch.toLatin1());
            QTest::keyClick(f.windowHandle(), c.key, c.mods);
            QTest::qWait(50);
            open = f.isVisible();
            current = f.Label1->text();
            gridRow = f.JvDBGrid1->currentIndex().row();
            editorClosed = !f.JvDBGrid1->viewport()->isAncestorOf(QApplication::focusWidget());
            if (open) QTest::mouseClick(f.BitBtnWithColor2, Qt::LeftButton);
            if (f.isVisible()) f.reject();
        });
        f.exec();
        EXPECT_TRUE(active);
        EXPECT_TRUE(open) << "the key closed the form";
        EXPECT_EQ(current.toStdString(), c.code);
        EXPECT_EQ(gridRow, rowOf(*e.dm, code));
        EXPECT_TRUE(editorClosed);
        EXPECT_TRUE(answer.seen.isEmpty()) << answer.seen.join("|").toStdString();
        EXPECT_EQ(storedCurrencies(*e.dm), expected);
        EXPECT_EQ(e.user("devise").toStdString(), c.code);
        EXPECT_EQ(e.user("taux").toStdString(), c.stored);
    }
}

namespace {
// The form's own modal loop: USD's cell in `column` typed into by keys, Return, then OK.
void typeIntoUsdCellThenOk(TFrm_devise& f, TDM1& dm, int column, const QString& text) {
    runModal(f, [&] {
        QLineEdit* ed = editCell(f.JvDBGrid1, rowOf(dm, "USD"), column);
        ASSERT_TRUE(ed);
        ed->selectAll();
        QTest::keyClick(ed, Qt::Key_Delete);
        QTest::keyClicks(ed, text);
        QTest::keyClick(ed, Qt::Key_Return);
        QTest::qWait(20);
        QTest::mouseClick(f.BitBtnWithColor2, Qt::LeftButton);
    });
}
} // namespace

// A rate or coefficient must be a number above 0, the decimals a whole number from 0 to 6,
// the code 1 to 5 letters or digits: anything else is answered once in the cell and the table
// keeps its value.
TEST(CurrencyForm, TypedCellsRefusedInTheCell) {
    struct Case { int column; QString typed; };
    const Case cases[] = {{1, "abc"}, {1, "0"}, {1, "-1"}, {1, ""}, {1, "2147483647,5,1"}, {1, QString(300, u'x')},
                          {2, "'1;2\""}, {3, "1,5"}, {3, "7"}, {3, "-1"}, {0, ""}, {0, "A;B"}, {0, QString(300, u'%')}};
    for (const Case& c : cases) {
        Env e;
        kvtest::MessageAnswer answer;
        TFrm_devise f(*e.dm, nullptr);
        typeIntoUsdCellThenOk(f, *e.dm, c.column, c.typed);
        const std::string what = std::to_string(c.column) + " " + c.typed.left(20).toStdString();
        EXPECT_EQ(answer.seen.size(), 1) << what << " " << answer.seen.join("|").toStdString();
        const int usd = rowOf(*e.dm, "USD");
        ASSERT_GE(usd, 0) << what;
        EXPECT_DOUBLE_EQ(e.dm->TblDEVISE1->valueAt(usd, "TAUX").toDouble(), 1.08) << what;
        EXPECT_DOUBLE_EQ(e.dm->TblDEVISE1->valueAt(usd, "COEFF").toDouble(), 1.0) << what;
        EXPECT_EQ(e.dm->TblDEVISE1->valueAt(usd, "DECIMALES").toInt(), 2) << what;
        QStringList texts;
        for (int r = 0; r < e.dm->TblDEVISE1->recordCount(); ++r)
            for (const char* col : {"TAUX", "COEFF", "DECIMALES"})
                if (e.dm->TblDEVISE1->valueAt(r, col).typeId() == QMetaType::QString) texts << e.dm->TblDEVISE1->valueAt(r, "DEVISE").toString();
        EXPECT_TRUE(texts.isEmpty()) << what << ": text written into " << texts.join(",").toStdString();
    }
}

// A rate takes up to 1000, a coefficient up to 10 (with the mark-up's 10 the largest price is
// 100 000 times its list price): the bound itself is accepted and stored, a figure past it
// (the 99 999 999 that cut the grid's prices and overprinted the documents' totals) answered
// once in the cell, naming the bound, and the table keeps its value.
TEST(CurrencyForm, RatesAndCoefficientsTakeUpToTheirBound) {
    struct Case { int column; const char* typed; bool accepted; double stored; const char* bound; };
    const Case cases[] = {
        {1, "1000", true, 1000, "1000"},         {1, "0,000001", true, 0.000001, "1000"},
        {1, "1000,000001", false, 1.08, "1000"}, {1, "99999999", false, 1.08, "1000"},
        {2, "10", true, 10, "10"},               {2, "10,5", false, 1.0, "10"},
        {2, "1000", false, 1.0, "10"},
    };
    for (const Case& c : cases) {
        Env e;
        kvtest::MessageAnswer answer;
        TFrm_devise f(*e.dm, nullptr);
        typeIntoUsdCellThenOk(f, *e.dm, c.column, QString::fromLatin1(c.typed));
        const std::string what = std::to_string(c.column) + " " + c.typed;
        const char* column = c.column == 1 ? "TAUX" : "COEFF";
        // the shared table as stored, read by SQL
        const db::Rows r = e.dm->KalvorGroupSession.select("DatasKalvorGroup", QStringLiteral("SELECT %1 FROM devise WHERE DEVISE='USD'").arg(QString::fromLatin1(column)));
        ASSERT_EQ(r.rows.size(), 1u) << what;
        EXPECT_DOUBLE_EQ(r.value(0, column).toDouble(), c.stored) << what;
        if (c.accepted) {
            EXPECT_TRUE(answer.seen.isEmpty()) << what << " " << answer.seen.join("|").toStdString();
            EXPECT_DOUBLE_EQ(strToFloat(e.user(c.column == 1 ? "taux" : "coeff")), c.stored) << what;
        } else {
            ASSERT_EQ(answer.seen.size(), 1) << what << " " << answer.seen.join("|").toStdString();
            EXPECT_TRUE(answer.seen[0].contains(QString::fromLatin1(c.typed))) << answer.seen[0].toStdString();
            EXPECT_TRUE(answer.seen[0].contains(QStringLiteral(" %1").arg(QString::fromLatin1(c.bound)))) << answer.seen[0].toStdString();
        }
    }
}

namespace {
// The text a grid's delegate gives a cell to paint (its own initStyleOption, called virtually).
struct PaintedText : QStyledItemDelegate {
    static QString of(QTableView* grid, const QModelIndex& index) {
        QStyleOptionViewItem o;
        auto* d = static_cast<QStyledItemDelegate*>(grid->itemDelegate());
        (d->*(&PaintedText::initStyleOption))(&o, index);
        return o.text;
    }
};
} // namespace

// The smallest rate and coefficient the table takes are shown and edited written out, as typed
// ("0,000001", not the general format's "1E-6"), and a code that reads as a number stays as typed.
TEST(CurrencyForm, TheSmallestRateIsShownWrittenOut) {
    Env e;
    e.dm->KalvorGroupSession.exec("DatasKalvorGroup", "INSERT INTO devise VALUES ('1E5', 0.000001, 0.000001, 2)");
    TFrm_devise f(*e.dm, nullptr);
    runModal(f, [&] {
        const int row = rowOf(*e.dm, "1E5");
        ASSERT_GE(row, 0);
        QAbstractItemModel* m = f.JvDBGrid1->model();
        EXPECT_EQ(PaintedText::of(f.JvDBGrid1, m->index(row, 0)), QStringLiteral("1E5"));
        EXPECT_EQ(PaintedText::of(f.JvDBGrid1, m->index(row, 1)), QStringLiteral("0,000001"));
        EXPECT_EQ(PaintedText::of(f.JvDBGrid1, m->index(row, 2)), QStringLiteral("0,000001"));
        QLineEdit* ed = editCell(f.JvDBGrid1, row, 1);
        ASSERT_TRUE(ed);
        EXPECT_EQ(ed->text(), QStringLiteral("0,000001"));
        QTest::keyClick(ed, Qt::Key_Escape);
    });
}

// A row stored with a rate past the bound by an earlier version is said once when the form
// opens (with the bounds), and closing on it stores nothing: the user's currency stays.
TEST(CurrencyForm, AStoredRatePastItsBoundIsFlaggedAndNotTaken) {
    Env e;
    e.dm->KalvorGroupSession.exec("DatasKalvorGroup", "INSERT INTO devise VALUES ('XXX', 99999999, 1.0, 2)");
    e.dm->TblDEVISE1->refresh();
    kvtest::MessageAnswer answer;
    TFrm_devise f(*e.dm, nullptr);
    runModal(f, [&] {
        QTest::qWait(50);
        ASSERT_TRUE(e.dm->TblDEVISE1->findKey({"XXX"}));
        QTest::mouseClick(f.BitBtnWithColor2, Qt::LeftButton);
    });
    ASSERT_EQ(answer.seen.size(), 2) << answer.seen.join("|").toStdString();
    EXPECT_TRUE(answer.seen[0].contains("XXX") && answer.seen[0].contains("1000") && answer.seen[0].contains(" 10"))
        << answer.seen[0].toStdString();
    EXPECT_TRUE(answer.seen[1].contains("XXX")) << answer.seen[1].toStdString();
    EXPECT_EQ(e.user("devise"), "EUR");
    EXPECT_FLOAT_EQ(e.dm->S.Taux, 1.0f);
}

// A currency row stored with text for its rate is read as it is and said once when the form
// opens; the form opens all the same.
TEST(CurrencyForm, StoredTextFlaggedWhenTheFormOpens) {
    Env e;
    e.dm->KalvorGroupSession.exec("DatasKalvorGroup", "INSERT INTO devise VALUES ('XXX', 'abc', 1.0, 2)");
    e.dm->TblDEVISE1->refresh();
    kvtest::MessageAnswer answer;
    TFrm_devise f(*e.dm, nullptr);
    int rows = 0;
    runModal(f, [&] {
        QTest::qWait(50);
        rows = f.model()->rowCount();
        QTest::mouseClick(f.BitBtnWithColor2, Qt::LeftButton);
    });
    EXPECT_EQ(rows, 5);
    ASSERT_EQ(answer.seen.size(), 1);
    EXPECT_TRUE(answer.seen[0].contains("XXX"));
    EXPECT_EQ(e.user("devise"), "EUR");
}

// Typed by keys and closed by OK: a factor of 0,5 to 10 is stored (a point is the comma);
// anything else is answered once and the stored mark-up stays.
TEST(MarkUpForm, KeyFilterAndStoredValue) {
    struct Case { QString typed; QString stored; int messages; };
    const Case cases[] = {
        {"1.15", "1,15", 0}, {"1,25", "1,25", 0}, {"10", "10", 0},
        {"", "1,3", 1}, {"abc", "1,3", 1}, {"0", "1,3", 1}, {"-2", "1,3", 1}, {"0,4", "1,3", 1},
        {"115", "1,3", 1}, {"2147483647", "1,3", 1}, {QString(300, u'7'), "1,3", 1}, {"'1;5\"", "1,3", 1},
        {"1,123456", "1,3", 1},
    };
    for (const Case& c : cases) {
        Env e;
        e.dm->settings().writeString("Commun\\User", "MarkupKalvorGroup", "1,3");
        kvtest::MessageAnswer answer;
        TFrm_MarkUp f(*e.dm, nullptr);
        runModal(f, [&] {
            EXPECT_EQ(f.Edit1->text(), "1,3");
            EXPECT_EQ(f.windowTitle(), QString(e.dm->Text("txt0789")).remove('&'));
            retype(f.Edit1, c.typed);
            QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
        });
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(answer.seen.size(), c.messages) << c.typed.left(20).toStdString() << " " << answer.seen.join("|").toStdString();
        EXPECT_EQ(e.user("MarkupKalvorGroup"), c.stored) << c.typed.left(20).toStdString();
        EXPECT_DOUBLE_EQ(e.dm->S.Markup, strToFloat(c.stored)) << c.typed.left(20).toStdString();
        if (c.messages) {
            EXPECT_TRUE(answer.seen.value(0).contains("0,5") && answer.seen.value(0).contains("10")) << answer.seen.value(0).toStdString();
        }
    }
}

// Return and Escape reach the dialog: Return closes it (as OK) with an accepted factor and
// stays with a refused one; Escape closes it.
TEST(MarkUpForm, ReturnAndEscapeReachTheDialog) {
    Env e;
    kvtest::MessageAnswer answer;
    {
        TFrm_MarkUp f(*e.dm, nullptr);
        bool stayed = false, closedByReturn = false;
        runModal(f, [&] {
            retype(f.Edit1, "0");
            QTest::keyClick(f.Edit1, Qt::Key_Return);
            stayed = f.isVisible();
            retype(f.Edit1, "1.2");
            QTest::keyClick(f.Edit1, Qt::Key_Return);
            closedByReturn = !f.isVisible();
        });
        EXPECT_TRUE(stayed);
        EXPECT_TRUE(closedByReturn);
        EXPECT_EQ(answer.seen.size(), 1);
    }
    EXPECT_EQ(e.user("MarkupKalvorGroup"), "1,2");
    {
        TFrm_MarkUp f(*e.dm, nullptr);
        bool closedByEscape = false;
        QTimer::singleShot(0, &f, [&] {
            QApplication::setActiveWindow(&f);
            retype(f.Edit1, "1,4");
            QTest::keyClick(f.Edit1, Qt::Key_Escape);
            closedByEscape = !f.isVisible();
            if (f.isVisible()) f.close();
        });
        f.exec();
        EXPECT_TRUE(closedByEscape);
    }
    EXPECT_EQ(answer.seen.size(), 1);
}

// A refused mark-up met on the way to the OK button (Tab) gives the focus back to the edit, its
// text selected: the keys typed next go into it and OK stores them (they went to the button
// and were lost).
TEST(MarkUpForm, ARefusalGivesTheFocusBackToTheEdit) {
    Env e;
    e.dm->settings().writeString("Commun\\User", "MarkupKalvorGroup", "1,3");
    kvtest::MessageAnswer answer;
    TFrm_MarkUp f(*e.dm, nullptr);
    QWidget* focusAfter = nullptr;
    QString shownAfter;
    runModal(f, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f, 5000));
        retype(f.Edit1, "20");
        QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
        QTest::qWait(50);
        focusAfter = f.focusWidget(); // where the form's keys go
        shownAfter = f.Edit1->text();
        for (QChar ch : QStringLiteral("1,5")) QTest::keyClick(f.windowHandle(), ch.toLatin1());
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    });
    EXPECT_EQ(answer.seen.size(), 1) << answer.seen.join("|").toStdString();
    EXPECT_EQ(focusAfter, f.Edit1);
    EXPECT_EQ(shownAfter, "1,3");
    EXPECT_EQ(e.user("MarkupKalvorGroup"), "1,5");
    EXPECT_DOUBLE_EQ(e.dm->S.Markup, 1.5);
}

// A mark-up stored before the check (115 for 1,15) is read as it is, said once when the form
// opens, and kept when the form closes unchanged.
TEST(MarkUpForm, StoredValueFlaggedWhenTheFormOpens) {
    Env e;
    e.dm->settings().writeString("Commun\\User", "MarkupKalvorGroup", "115");
    e.dm->readUserPriceSettings();
    EXPECT_DOUBLE_EQ(e.dm->S.Markup, 115);
    kvtest::MessageAnswer answer;
    TFrm_MarkUp f(*e.dm, nullptr);
    runModal(f, [&] {
        QTest::qWait(50);
        EXPECT_EQ(f.Edit1->text(), "115");
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    });
    ASSERT_EQ(answer.seen.size(), 1);
    EXPECT_TRUE(answer.seen[0].contains("115"));
    EXPECT_EQ(e.user("MarkupKalvorGroup"), "115");
}

TEST(UnitForm, StoresTheChoice) {
    Env e;
    TFrm_Unit f(*e.dm, nullptr);
    f.show();
    EXPECT_EQ(f.windowTitle(), "VENTRA HS GT Serie");
    EXPECT_EQ(f.wwRadioGroup1->title(), e.dm->Text("txt0718"));
    f.wwRadioGroup1->setItemIndex(1);
    EXPECT_TRUE(e.dm->S.DebitLS);
    EXPECT_FALSE(e.dm->S.DebitLSAvant);
    f.close();
    EXPECT_EQ(e.user("DebitL/S"), "1");
}

TEST(CompanyForm, ValuesWarningSchemeAndPartnerLock) {
    Env e;
    Dialogs d;
    {
        TFrm_Company f(*e.dm, nullptr);
        f.show();
        QApplication::processEvents();
        EXPECT_TRUE(d.texts.isEmpty());
        f.Edit1->setText("Jane");
        f.Edit9->setText("https://www.example.com/x://y");
        f.Edit9Exit();
        EXPECT_EQ(f.Edit9->text(), "www.example.com/x://y");
        EXPECT_TRUE(d.texts.isEmpty());
        const QString s30(30, 'a');
        for (QLineEdit* x : {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5}) x->setText(s30);
        f.Edit2Change();
        EXPECT_TRUE(d.texts.isEmpty()); // 5 × 30 + 5 × 3 = 165 with an empty telephone
        f.Edit6->setText(QString(20, '1'));
        f.Edit2Change();
        EXPECT_EQ(d.texts.size(), 1); // 185 characters
        f.Edit7->setText("fax");
        f.Edit2Change();
        EXPECT_EQ(d.texts.size(), 1); // still too long: said once
        EXPECT_EQ(d.texts[0], e.dm->Text("txt9005"));
        f.close(); // the close box stores as OK does
    }
    EXPECT_EQ(d.texts.size(), 1);
    EXPECT_EQ(e.user("username"), QString(30, 'a'));
    EXPECT_EQ(e.user("Web"), "www.example.com/x://y");
    EXPECT_EQ(e.user("FAX"), "fax");
    EXPECT_EQ(TFrm_Company::RemoveHttpfromText("no scheme"), "no scheme");

    Env partner("[Kalvor Group\\Commun]\nIconName=truve.ico\n");
    TFrm_Company f(*partner.dm, nullptr);
    f.show();
    EXPECT_TRUE(f.Edit1->isEnabled());
    EXPECT_TRUE(f.Edit8->isEnabled());
    for (QLineEdit* x : {f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6, f.Edit7, f.Edit9}) EXPECT_FALSE(x->isEnabled());
}

// Typed by keys: the length warning comes once, when the box that made the data too long is
// left, and takes no key of what follows ("Dealer SPRL" typed afterwards is stored whole).
TEST(CompanyForm, WarningOnceWhenTheBoxIsLeft) {
    Env e;
    kvtest::MessageAnswer answer;
    TFrm_Company f(*e.dm, nullptr);
    int whileTyping = -1;
    runModal(f, [&] {
        for (QLineEdit* x : {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5}) retype(x, QString(30, 'b'));
        retype(f.Edit6, QString(20, '2')); // 5 × 30 + 20 + 5 × 3 = 185 characters
        whileTyping = int(answer.seen.size());
        QTest::keyClick(f.Edit6, Qt::Key_Tab);
        QTest::qWait(20);
        retype(f.Edit1, "Dealer SPRL" + QString(180, 'c'));
        QTest::keyClick(f.Edit1, Qt::Key_Tab);
        QTest::qWait(20);
        retype(f.Edit2, "Main street 1");
        QTest::mouseClick(f.BitBtnWithColor2, Qt::LeftButton);
    });
    EXPECT_EQ(whileTyping, 0);
    EXPECT_EQ(answer.seen.size(), 1) << answer.seen.join("|").toStdString(); // once while too long
    EXPECT_EQ(e.user("username"), "Dealer SPRL" + QString(180, 'c'));
    EXPECT_EQ(e.user("adresse1"), "Main street 1");
    EXPECT_EQ(e.user("tel"), QString(20, '2'));
}

TEST(AboutForm, TextsLogoAndLink) {
    Env e("[Kalvor Group\\Kalvor Group Suite]\nSuiteVersion=4.2\nSuiteDate=01/03/2026\n");
    Version::setProgramVersion("2.3.0.17");
    e.dm->settings().writeString("Commun\\User", "Adresse1", "Main street 1");
    e.dm->settings().writeString("Commun\\User", "Tel", "0123");
    e.dm->settings().writeString("Commun\\User", "Web", "javascript:alert(1)");
    QStringList opened;
    TFrm_About::opener() = [&](const QString& u) { opened << u; };
    {
        TFrm_About f(*e.dm, nullptr);
        f.show();
        EXPECT_FALSE(f.Image1->pixmap().isNull());
        EXPECT_EQ(f.ProductName->text(), "VENTRA HS GT Serie");
        const QStringList lines = f.RichEdit1->toPlainText().split('\n');
        ASSERT_EQ(lines.size(), 13);
        EXPECT_EQ(lines[2], "Version 2.3.0.17");
        EXPECT_EQ(lines[6], "Main street 1");
        EXPECT_EQ(lines[11], "Tel.0123");
        EXPECT_EQ(f.Label1->text(), "Suite: 4.2 - 01/03/2026");
        f.LabelURLClick();
        EXPECT_TRUE(opened.isEmpty()); // not a web address
        f.LabelURL->setText("www.example.com");
        f.LabelURLClick();
        EXPECT_EQ(opened, QStringList{"https://www.example.com"});
    }
    Version::setProgramVersion({});
    e.dm->settings().writeString("Commun\\Path", "logopathAbout", "/nonexistent.bmp");
    EXPECT_ANY_THROW(TFrm_About(*e.dm, nullptr));
    Env bare;
    bare.dm->settings().writeString("Commun\\Path", "logopathAbout", "");
    TFrm_About f(*bare.dm, nullptr);
    f.show();
    EXPECT_EQ(f.Label1->text(), "Suite:  - ");
}

TEST(HelpForm, Labels) {
    Env e;
    TFrm_Help_Unit f(*e.dm, nullptr);
    f.show();
    EXPECT_EQ(f.Label1->text(), e.dm->Text("txt0323"));
    EXPECT_EQ(f.Label2->text(), "dB re. 1 pW (10⁻¹² W)");
    EXPECT_EQ(f.Label4->text(), "dB re. 20 µPa");
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("VENTRA HS GT Serie");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
