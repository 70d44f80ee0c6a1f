// Installations that cannot give VENTRA HS GT all it needs, each on a copy of the run tree, in
// this test process: a settings folder that takes no file, a database whose pages are
// overwritten in the middle, and the plan a quotation prints removed. The program says once what it cannot read or write, naming the folder, database or
// file in the user's language, and goes on with what it has; it writes no document from what
// it could not read.

#include "RelocatedSuite.h"

#include <ConfiguratorWalk.h>
#include <QuotationFormBase.h>
#include <Src_DM1.h>
#include <menu/Src_Menu.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace kvsuite;

namespace {

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// Overwrites the pages that hold a table of a database file (its rows, not the file's header
// or catalogue): the file still opens, and what reads the table meets the damage.
void overwritePagesOf(const QString& file, const QString& table) {
    QList<qint64> pages;
    int pageSize = 0;
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name=?1", -1, &st, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        const QByteArray name = table.toUtf8();
        sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW) pages << sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW) pageSize = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    ASSERT_FALSE(pages.isEmpty()) << table.toStdString();
    ASSERT_GT(pageSize, 0);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    for (qint64 p : pages) {
        ASSERT_TRUE(f.seek((p - 1) * pageSize));
        f.write(QByteArray(pageSize, '\x5a'));
    }
}

// The start form's size clicked with a duty, `onForm` run on the configuration form that
// opens; the form is left by its "New" menu when `onForm` has not closed it.
void onConfigurationForm(Walk& w, ProgramSession& s, const std::function<void(QWidget*)>& onForm) {
    kv::TFrm_Menu* start = cfg::startForm(w, s);
    if (!start) return;
    cfg::throughSize(
        w, start, {"900", "850"}, start->sizeButton(QStringLiteral("SpeedButton1000")),
        [](QWidget* x) { return x->objectName() == QLatin1String("Frm_Main"); },
        [&](QWidget* f) {
            QPointer<QWidget> form(f);
            onForm(f);
            if (form && form->isVisible()) {
                w.step(QStringLiteral("the configuration form left by \"New\""));
                click(w, cfg::control<QAbstractButton>(w, f, QStringLiteral("Menu1")));
            }
        });
}

// The offer chain of the configuration form to the quotation form's PDF button with `pdf`
// typed into the save dialog; the quotation form is closed by its close box when it stays.
void quotationPdf(Walk& w, QWidget* form, const QString& pdf) {
    w.step(QStringLiteral("the offer button"));
    cfg::throughOfferChain(w, 2, true, [&w, pdf](kv::quotation::QuotationFormBase* q) {
        QPointer<QWidget> guard(q);
        whenModal<QFileDialog>(w, QStringLiteral("the PDF named in the save dialog"), [&w, pdf](QFileDialog* d) { saveAs(w, d, pdf); });
        w.step(QStringLiteral("the quotation form's PDF button"));
        click(w, q->BitBtn2);
        if (guard && guard->isVisible()) closeBox(w, guard);
    });
    click(w, cfg::control<QAbstractButton>(w, form, QStringLiteral("BitBtnWithColor1")));
}

bool gridShowsFigures(QTableWidget* grid) {
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            if (grid->item(r, c) && !grid->item(r, c)->text().trimmed().isEmpty()) return true;
    return false;
}

const QString kHsgt = QStringLiteral("VENTRAHSGT");

} // namespace

// A file where the user's settings folder should be: no user can write there (root neither).
// The first write that fails is said once, naming the folder; the program goes on with what the
// user sets: the company typed on the company form is there when the form opens again.
TEST(DamagedInstallation, ASettingsFolderThatTakesNoFileIsSaidOnceAndTheProgramGoesOn) {
    MessageAnswers answers;
    QString folder;
    ProgramSession s(kHsgt, groupProfile(kHsgt), [&folder] {
        folder = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Kalvor Group");
        QFile f(folder);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a folder");
    });
    ASSERT_NE(s.mainForm(), nullptr) << answers.texts().join(u'\n').toStdString();
    ASSERT_EQ(answers.messages.size(), 1) << answers.texts().join(u'\n').toStdString();
    EXPECT_EQ(answers.messages[0].text, s.dm().Text(QStringLiteral("txt9430")).replace(QStringLiteral("%1"), native(folder)));
    const QString company = QStringLiteral("Settings Nowhere Ltd");
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        QWidget* start = s.mainForm();
        for (int round = 0; round < 2; ++round) {
            w.step(round == 0 ? QStringLiteral("the company typed") : QStringLiteral("the company form again"));
            whenModalWidget(
                w, QStringLiteral("the company form"), [](QWidget* x) { return x->objectName() == QLatin1String("Frm_Company"); },
                [&w, round, company](QWidget* f) {
                    auto* name = cfg::control<QLineEdit>(w, f, QStringLiteral("Edit1"));
                    if (!name) return;
                    if (round == 0) typeInto(w, name, company);
                    else if (name->text() != company) w.fail(QStringLiteral("the company form shows \"%1\"").arg(name->text()));
                    click(w, cfg::control<QPushButton>(w, f, QStringLiteral("BitBtnWithColor2")));
                });
            click(w, cfg::control<QAbstractButton>(w, start, QStringLiteral("Menu1")));
        }
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_EQ(answers.messages.size(), 1) << answers.texts().join(u'\n').toStdString();
    EXPECT_FALSE(QFileInfo(folder).isDir());
}

namespace {
struct DatabaseDamage {
    const char* name;
    const char* table;     // the table whose pages are overwritten
    bool formOpens;        // the size's configuration form opens
    bool quotationReached; // the configuration form still offers its quotation
};
class DamagedProgramDatabase : public ::testing::TestWithParam<DatabaseDamage> {};
} // namespace

// VENTRA HS GT's database with the pages of one table overwritten: its price rows (read when
// a size opens its configuration form) or its Ecodesign rows (read by the quotation's
// document). The damage is said once, naming the database and its file, with the engine's
// text in the details, on the screen; without its price rows the size opens no form (the
// start form stays); no PDF is written. Both cases run in one test program too.
TEST_P(DamagedProgramDatabase, IsSaidOnceAndNoQuotationIsWritten) {
    const DatabaseDamage& c = GetParam();
    RunTreeCopy tree;
    const QString file = tree.programDir(program(kHsgt)) + QStringLiteral("Datas/DatasVENTRAHSGT.EDBCat");
    overwritePagesOf(file, QString::fromLatin1(c.table));
    MessageAnswers answers;
    ProgramSession s(kHsgt, groupProfile(kHsgt), {}, {RunTreeCopy::Kind::Programs, &tree, true});
    ASSERT_NE(s.mainForm(), nullptr) << answers.texts().join(u'\n').toStdString();
    const QString pdf = s.outDir() + QStringLiteral("/damaged.pdf");
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        if (!c.formOpens) {
            // Without its price rows the size opens no form: the start form stays on top.
            kv::TFrm_Menu* start = cfg::startForm(w, s);
            if (!start) return;
            w.step(QStringLiteral("the airflows typed on the start form"));
            typeInto(w, start->Edit1, QStringLiteral("900"));
            typeInto(w, start->Edit4, QStringLiteral("850"));
            w.step(QStringLiteral("the size clicked"));
            click(w, start->sizeButton(QStringLiteral("SpeedButton1000")));
            QCoreApplication::processEvents();
            if (topWindow() != start) w.fail(QStringLiteral("the start form is not on top"));
            return;
        }
        onConfigurationForm(w, s, [&](QWidget* f) {
            w.step(QStringLiteral("the configuration form looked at"));
            auto* grid = cfg::control<QTableWidget>(w, f, QStringLiteral("StringGridDetail"));
            auto* offer = cfg::control<QAbstractButton>(w, f, QStringLiteral("BitBtnWithColor1"));
            if (!grid || !offer) return;
            QCoreApplication::processEvents();
            if (!c.quotationReached) {
                if (gridShowsFigures(grid)) w.fail(QStringLiteral("the price grid shows figures read from a damaged database"));
                if (offer->isEnabled()) w.fail(QStringLiteral("the offer button is enabled"));
                return;
            }
            if (!offer->isEnabled()) return w.fail(QStringLiteral("the offer button is disabled"));
            quotationPdf(w, f, pdf);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_TRUE(s.opened.isEmpty()) << s.opened.join(u' ').toStdString();
    ASSERT_EQ(answers.messages.size(), 1) << answers.texts().join(u'\n').toStdString();
    const MessageAnswers::Message& m = answers.messages[0];
    EXPECT_EQ(m.text, s.dm().Text(QStringLiteral("txt9434"))
                          .replace(QStringLiteral("%1"), QStringLiteral("DatasVENTRAHSGT"))
                          .replace(QStringLiteral("%2"), native(file)));
    EXPECT_TRUE(m.details.contains(QLatin1String("malformed"))) << m.details.toStdString();
    EXPECT_TRUE(m.screen.contains(m.geometry)) << "the message lies off the screen";
}

INSTANTIATE_TEST_SUITE_P(Suite, DamagedProgramDatabase,
                         ::testing::Values(DatabaseDamage{"PriceRows", "prix", false, false},
                                           DatabaseDamage{"EcodesignRows", "CertifLOT6", true, true}),
                         [](const ::testing::TestParamInfo<DatabaseDamage>& info) { return std::string(info.param.name); });

// The plan drawing that VENTRA HS GT's quotation prints for the unit removed: the quotation
// says once that the picture is missing, naming it, and writes no PDF.
TEST(DamagedInstallation, WithoutThePlanItPrintsTheQuotationIsNotWritten) {
    RunTreeCopy tree;
    MessageAnswers answers;
    ProgramSession s(kHsgt, groupProfile(kHsgt), {}, {RunTreeCopy::Kind::Programs, &tree, true});
    ASSERT_NE(s.mainForm(), nullptr) << answers.texts().join(u'\n').toStdString();
    const QString pdf = s.outDir() + QStringLiteral("/without plan.pdf");
    QString plan;
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        onConfigurationForm(w, s, [&](QWidget* f) {
            w.step(QStringLiteral("the unit's plan removed"));
            const QString code = cfg::cellText(cfg::control<QTableWidget>(w, f, QStringLiteral("StringGridDetail")), 0, 0);
            plan = tree.programDir(program(kHsgt)) + QStringLiteral("Drawings/") + code + QStringLiteral(".wmf");
            const QString file = kv::TDM1::pictureFile(plan);
            if (code.isEmpty() || !QFile::remove(file)) return w.fail(QStringLiteral("no plan drawing %1").arg(file));
            quotationPdf(w, f, pdf);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    ASSERT_EQ(answers.messages.size(), 1) << answers.texts().join(u'\n').toStdString();
    const QString missing = s.dm().Text(QStringLiteral("txt9437")).replace(QStringLiteral("%1"), native(plan));
    EXPECT_TRUE(answers.messages[0].text.contains(s.dm().Text(QStringLiteral("txt9300")).replace(QStringLiteral("%1"), missing)))
        << answers.messages[0].text.toStdString();
}
