// The RMTKPV fan-data maintenance: the laboratory tests of the sample tables (level "4",
// with their points, by test number), the conversion table of the import, the rows the EC
// and AC forms append, the sort list, the AD editor, and the road from the start form's
// maintenance list through an import to the EC list in real modal loops.

#include "RmtkpvFixture.h"

#include "../RmtkpvLabo.h"
#include "../Src_Choix_ECM.h"
#include "../Src_Liste_Plan.h"
#include "../Src_UpdateFan.h"

#include <KvDbaseWrite.h>
#include <KvNumber.h>
#include <Src_Menu.h>

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv;
using namespace rmtkpvtest;
using kv::rmtkpv::LaboTest;

namespace {

// The sample laboratory tables in the run tree's "MIS" folder.
QString writeSampleMis(const QString& folder)
{
    QDir().mkpath(folder);
    for (const char* t : {"labo", "labodata"}) {
        QString error;
        EXPECT_TRUE(dbase::writeTableFromCsv(QStringLiteral(KV_DATA_DIR "/MIS/%1.csv").arg(t),
                                             folder + QStringLiteral("/%1.dbf").arg(t), &error))
            << error.toStdString();
    }
    return folder;
}

struct Maintenance {
    Messages messages;
    RmtkpvRun run;
    QString mis;
    Maintenance() : run() { mis = writeSampleMis(rmtkpv::MisFolder(*run.dm)); }
    std::vector<LaboTest> tests()
    {
        QString error;
        auto t = rmtkpv::ReadLaboTests(mis, error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return t;
    }
    const LaboTest& test(std::vector<LaboTest>& all, double n)
    {
        for (const LaboTest& t : all)
            if (t.TNUMB == n)
                return t;
        ADD_FAILURE() << "no test " << n;
        return all.front();
    }
    int rows(const QString& table, const QString& code)
    {
        return run.dm->KalvorGroupSession
            .select(TDM1::SharedDatabase, QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE CODEID = :c").arg(table),
                    {{QStringLiteral("c"), code}})
            .rows[0][0]
            .toInt();
    }
    QVariant column(const QString& table, const QString& code, const QString& col)
    {
        const auto r = run.dm->KalvorGroupSession.select(
            TDM1::SharedDatabase, QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE CODEID = :c").arg(col, table),
            {{QStringLiteral("c"), code}});
        return r.rows.empty() ? QVariant() : r.rows.back()[0];
    }
};

QString valueOf(const std::vector<rmtkpv::ImportValue>& v, const QString& column)
{
    for (const auto& i : v)
        if (i.column == column)
            return i.value.toString();
    return QStringLiteral("<absent>");
}

} // namespace

TEST(RmtkpvLabo, TheListedTestsOfLevelFourWithTheirPoints)
{
    Maintenance m;
    std::vector<LaboTest> all = m.tests();
    QList<double> numbers;
    for (const LaboTest& t : all)
        numbers << t.TNUMB;
    // 9003 is of level "3", 9006 has no points.
    EXPECT_EQ(numbers, QList<double>({9001, 9002, 9004, 9005}));
    const LaboTest& a = m.test(all, 9005);
    EXPECT_EQ(a.NAME, QString::fromUtf8("Ventilé spécial EC"));
    EXPECT_EQ(a.MOTOR, QString::fromUtf8("Moteur EC à rotor extérieur"));
    EXPECT_EQ(a.pamin, 12.5);
    const LaboTest& b = m.test(all, 9004);
    EXPECT_FALSE(b.pamin);
    EXPECT_FALSE(b.tri_phases); // blank
    EXPECT_EQ(b.C[14][0], 0.0); // the 0/0 point
    EXPECT_EQ(b.C[14][1], 0.0);
    EXPECT_EQ(b.C[0][1], 0.0); // the shut-off point
    EXPECT_GT(*b.C[0][0], 0);
    EXPECT_EQ(m.test(all, 9002).condtext, QString::fromUtf8("4 µF"));
    EXPECT_EQ(m.test(all, 9002).tri_phases, false);
    EXPECT_EQ(m.test(all, 9001).tri_phases, true);
}

TEST(RmtkpvLabo, AFolderOrTableThatCannotBeReadGivesTheReason)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_TRUE(rmtkpv::ReadLaboTests(dir.filePath("none"), error).empty());
    EXPECT_TRUE(error.contains("none"));
    error.clear();
    EXPECT_TRUE(rmtkpv::ReadLaboTests(dir.path(), error).empty());
    EXPECT_TRUE(error.contains("labo.dbf"));
}

TEST(RmtkpvLabo, ConversionTableOfTheImport)
{
    struct Case {
        double v;
        int decimals;
        const char* text;
    };
    for (const Case& c : {Case{1.234, 2, "1,23"}, Case{1234.5, 0, "1235"}, Case{12.4, 0, "12"}, Case{0, 0, "0"},
                          Case{999999.4, 0, "999999"}, Case{-2.5, 0, "-3"}})
        EXPECT_EQ(rmtkpv::PointText(c.v, c.decimals), c.text) << c.v;
    LaboTest t;
    t.TNUMB = 77;
    t.CODEID = "RL9";
    t.pamin = 250;
    t.pamax = 12.5;
    for (int n = 0; n < 15; ++n)
        t.C[size_t(n)] = {100.0 - n, 10.0 * n, 1, 1400, 1.234, 99.6};
    t.C[3] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0}; // a 0/0 point
    t.C[0] = {300.0, 0.0, 0.0, 1450.0, 0.5, 50.0}; // shut-off: airflow 0, pressure 300
    t.C[5][0] = 0.0;                                 // airflow 50, pressure 0
    auto ec = rmtkpv::ImportValues(t, false);
    EXPECT_EQ(valueOf(ec, "PAMIN"), "250");
    EXPECT_EQ(valueOf(ec, "PAMAX"), "12,5");
    EXPECT_EQ(valueOf(ec, "TMIN"), ""); // empty stays empty
    EXPECT_EQ(valueOf(ec, "AMP_02"), "1,23");
    EXPECT_EQ(valueOf(ec, "WATT_02"), "100");
    EXPECT_EQ(valueOf(ec, "M3H_04"), "");
    EXPECT_EQ(valueOf(ec, "AMP_04"), "");
    EXPECT_EQ(valueOf(ec, "M3H_01"), "0");
    EXPECT_EQ(valueOf(ec, "PSTAT_01"), "300");
    EXPECT_EQ(valueOf(ec, "PSTAT_06"), "0");
    EXPECT_EQ(valueOf(ec, "M3H_06"), "50");
    EXPECT_EQ(valueOf(ec, "MOTOR"), "<absent>");
    EXPECT_EQ(valueOf(ec, "TRI"), "<absent>");
    EXPECT_EQ(ec.size(), 5u + 10u + 2u + 75u); // header, limits and means, points
    auto ac = rmtkpv::ImportValues(t, true);
    EXPECT_EQ(valueOf(ac, "TRI"), "false"); // empty: false
    EXPECT_EQ(valueOf(ac, "SPEED"), "");
    EXPECT_EQ(valueOf(ac, "TMOY"), "<absent>");
    EXPECT_EQ(valueOf(ac, "AMOY"), "<absent>");
    // The points follow one another: M3H, PSTAT, RPM, WATT, AMP of point 1, then point 2 ...
    const size_t first = size_t(std::find_if(ec.begin(), ec.end(), [](const auto& v) { return v.column == "M3H_01"; }) - ec.begin());
    EXPECT_EQ(ec[first + 4].column, "AMP_01");
    EXPECT_EQ(ec[first + 5].column, "M3H_02");
    // All points at zero: 75 empty columns.
    LaboTest z;
    for (auto& p : z.C)
        p = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    int empty = 0;
    for (const auto& v : rmtkpv::ImportValues(z, false))
        empty += v.column.contains('_') && v.value.toString().isEmpty();
    EXPECT_EQ(empty, 75);
    // A point value that is empty (not zero) does not convert.
    LaboTest e = t;
    e.C[2][5].reset();
    EXPECT_THROW(rmtkpv::ImportValues(e, false), ConvertError);
}

TEST(RmtkpvLabo, ImportsAppendOneRowPerClickAndAFailurePostsNothing)
{
    Maintenance m;
    std::vector<LaboTest> all = m.tests();
    db::Table& ec = *m.run.dm->TblFAN_ECM1;
    db::Table& ac = *Rmtkpv(*m.run.dm).TblFAN_AC1;
    ec.open();
    ac.open();
    QStringList cut;
    QString error;
    const LaboTest& t = m.test(all, 9001);
    ASSERT_TRUE(rmtkpv::ImportLaboTest(ec, t, false, cut, error)) << error.toStdString();
    ASSERT_TRUE(rmtkpv::ImportLaboTest(ec, t, false, cut, error));
    ASSERT_TRUE(rmtkpv::ImportLaboTest(ac, t, true, cut, error));
    EXPECT_EQ(m.rows("FAN_ECM", "RL0101"), 2);
    EXPECT_EQ(m.rows("Fan_ac", "RL0101"), 1);
    EXPECT_EQ(m.column("FAN_ECM", "RL0101", "LIBELLE").toString(), "DD 7/7 EC LAB");
    EXPECT_EQ(m.column("FAN_ECM", "RL0101", "TEST").toDouble(), 9001);
    EXPECT_EQ(m.column("FAN_ECM", "RL0101", "PAMIN").toString(), "120");
    EXPECT_EQ(m.column("FAN_ECM", "RL0101", "AMOY").toString(), "0,9");
    EXPECT_EQ(m.column("Fan_ac", "RL0101", "TRI").toBool(), true);
    EXPECT_TRUE(cut.isEmpty());
    // The motor text of 9005 is longer than nothing here, its name fits; the AC import of
    // 9002 writes the capacitor text and the speed.
    ASSERT_TRUE(rmtkpv::ImportLaboTest(ac, m.test(all, 9002), true, cut, error));
    EXPECT_EQ(m.column("Fan_ac", "RL0201", "CONDENS").toString(), QString::fromUtf8("4 µF"));
    EXPECT_EQ(m.column("Fan_ac", "RL0201", "SPEED").toString(), "1");
    // The 0/0 point and the shut-off point of 9004.
    ASSERT_TRUE(rmtkpv::ImportLaboTest(ec, m.test(all, 9004), false, cut, error));
    EXPECT_EQ(m.column("FAN_ECM", "RL0401", "M3H_15").toString(), "");
    EXPECT_EQ(m.column("FAN_ECM", "RL0401", "M3H_01").toString(), "0");
    EXPECT_EQ(m.column("FAN_ECM", "RL0401", "PAMIN").toString(), "");
    // A text longer than its column is cut and named.
    LaboTest longName = m.test(all, 9005);
    longName.CODEID = "RL0599X";
    ASSERT_TRUE(rmtkpv::ImportLaboTest(ec, longName, false, cut, error));
    EXPECT_EQ(cut, QStringList({"CODEID"}));
    EXPECT_EQ(m.rows("FAN_ECM", "RL0599"), 1);
    // A point that does not convert: nothing posted, no pending row.
    LaboTest bad = t;
    bad.CODEID = "RLBAD";
    bad.C[7][1].reset();
    const int before = ec.recordCount();
    EXPECT_FALSE(rmtkpv::ImportLaboTest(ec, bad, false, cut, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ec.state(), db::Table::State::Browse);
    EXPECT_EQ(ec.recordCount(), before);
    EXPECT_EQ(m.rows("FAN_ECM", "RLBAD"), 0);
    ec.close();
    ac.close();
}

TEST(RmtkpvLabo, TheSortListTakesOnlyTheTableIndexes)
{
    Maintenance m;
    db::Table& ec = *m.run.dm->TblFAN_ECM1;
    ec.open();
    EXPECT_TRUE(rmtkpv::SetFanTableIndex(ec, "LIBELLE"));
    EXPECT_EQ(ec.indexName(), "LIBELLE");
    QStringList names;
    for (ec.first(); !ec.eof(); ec.next())
        names << ec.asString("LIBELLE");
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(names, sorted);
    EXPECT_FALSE(rmtkpv::SetFanTableIndex(ec, "LIBELLE; DROP TABLE FAN_ECM"));
    EXPECT_FALSE(rmtkpv::SetFanTableIndex(ec, "MOTEUR"));
    EXPECT_EQ(ec.indexName(), "LIBELLE");
    ec.close();
}

TEST(RmtkpvRoad, MaintenanceImportThenTheFanInTheEcListInRealModalLoops)
{
    Maintenance m;
    m.run.dm->settings().writeString("Commun\\User", "UpdateFan", "YES");
    TFrm_Menu menu(*m.run.dm);
    menu.show();
    bool imported = false, listed = false;
    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<rmtkpv::TFrm_UpdateFan_ECM*>(QApplication::activeModalWidget());
        if (!f) { // never left open on a failure
            ADD_FAILURE() << "no import form";
            if (auto* d = topDialog())
                d->reject();
            return;
        }
        EXPECT_EQ(f->windowTitle(), "RMTKPV Serie - ZEK");
        EXPECT_EQ(f->DBGrid1->rowCount(), 4);
        EXPECT_EQ(f->DBGrid1->horizontalHeaderItem(0)->text(), "TEST");
        f->DBGrid1->selectRow(0); // 9001
        f->BitBtn1->click();
        imported = true;
        // Completed by hand: TYPEAD, motor and outlet through the fan grid.
        LanguageGridModel* g = f->fanModel;
        const int row = f->fans().recNo();
        EXPECT_EQ(f->fans().asString("CODEID"), "RL0101");
        const std::pair<const char*, const char*> values[] = {
            {"TYPEAD", "AD-EC"}, {"MOTEUR", "M3G112"}, {"BLADES", "7"},       {"SECT_H", "200"}, {"SECT_L", "250"},
            {"PLAGEMIN", "500"}, {"PLAGEMAX", "3000"}, {"GRAPHMIN", "300"}, {"GRAPHMAX", "3100"}};
        for (const auto& [col, v] : values)
            EXPECT_TRUE(g->setData(g->index(row, g->fieldColumn(col)), QString::fromLatin1(v))) << col;
        f->fans().post();
        f->accept();
    });
    menu.wwDBComboBox10Change(0);
    EXPECT_TRUE(imported);
    EXPECT_FALSE(m.run.dm->TblFAN_ECM1->active()); // closed with the form
    EXPECT_EQ(m.column("FAN_ECM", "RL0101", "TYPEAD").toString(), "AD-EC");
    // The new fan is offered by the EC list.
    QTimer::singleShot(0, [&] {
        auto* list = dynamic_cast<rmtkpv::TFrm_Choix_ECM*>(QApplication::activeModalWidget());
        if (!list) {
            ADD_FAILURE() << "no EC list";
            if (auto* d = topDialog())
                d->reject();
            return;
        }
        bool found = false;
        for (const auto& r : m.run.sel().ECM_fans)
            found = found || (r.id == "RL0101" && !r.badCatalogueText);
        listed = found;
        list->reject();
    });
    menu.configurationClick(1);
    EXPECT_TRUE(listed);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The fan grids' columns in the order the user completes a fan (its code, then the columns
// the laboratory leaves empty, then the measured points) and the row marker on the row the
// user clicked, in the EC and AC import forms opened from the start form's maintenance list.
TEST(RmtkpvMaintenance, TheFanGridsShowTheirColumnsInOrderAndTheMarkerFollowsTheClickedRow)
{
    auto names = [](const char* list) { return QString::fromLatin1(list).split(u' '); };
    QStringList points;
    for (const char* kind : {"M3H", "PSTAT", "RPM", "WATT", "AMP"})
        for (int n = 1; n <= 15; ++n)
            points << QStringLiteral("%1_%2").arg(QLatin1String(kind)).arg(n, 2, 10, QChar(u'0'));
    struct Case {
        const char* name;
        int entry; // of the maintenance list
        QStringList columns;
    };
    const Case cases[] = {
        {"EC", 0,
         names("TEST LIBELLE CODEID MOTEUR CALIB_PROT TYPEAD BLADES TENSION FREQUENCE SECT_H SECT_L BMG PLAGEMIN PLAGEMAX "
               "GRAPHMIN GRAPHMAX")
             + points + names("PAMIN TMIN PAMAX TMAX MOTOR IPCLASS THCLASS CONFORMITY AMIN AMAX WMIN WMAX AMOY WMOY TMOY")},
        {"AC", 1,
         names("TEST LIBELLE CODEID TYPEAD BLADES CONDENS POLES SPEED TRI TENSION FREQUENCE SECT_H SECT_L BMG PAMIN TMIN "
               "PAMAX TMAX MOTOR IPCLASS THCLASS CONFORMITY ESB")
             + points + names("AMIN AMAX WMIN WMAX")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Maintenance m;
        m.run.dm->settings().writeString("Commun\\User", "UpdateFan", "YES");
        TFrm_Menu menu(*m.run.dm);
        menu.show();
        QStringList shown;
        int testWidth = 0;
        QStringList markers;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* f = dynamic_cast<rmtkpv::UpdateFanForm*>(QApplication::activeModalWidget());
            if (!f) {
                ADD_FAILURE() << "no import form";
                if (auto* d = topDialog())
                    d->reject();
                return;
            }
            seen = true;
            QAbstractItemModel* g = f->DBGrid2->model();
            for (int col = 0; col < g->columnCount(); ++col)
                shown << g->headerData(col, Qt::Horizontal).toString().toUpper();
            testWidth = f->DBGrid2->columnWidth(0);
            // The user clicks a cell of the third row, then one of the second.
            auto markerRows = [&] {
                QStringList at;
                for (int r = 0; r < g->rowCount(); ++r)
                    if (g->headerData(r, Qt::Vertical).toString() == QStringLiteral("\u25B6"))
                        at << QString::number(r);
                return at.join(u',');
            };
            for (int row : {2, 1}) {
                const QRect cell = f->DBGrid2->visualRect(g->index(row, 1));
                QTest::mouseClick(f->DBGrid2->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
                QTest::qWait(20);
                markers << markerRows();
            }
            f->accept();
        });
        menu.wwDBComboBox10Change(c.entry);
        ASSERT_TRUE(seen);
        ASSERT_GE(shown.size(), c.columns.size());
        EXPECT_EQ(shown.mid(0, c.columns.size()), c.columns);
        EXPECT_EQ(testWidth, 40);
        EXPECT_EQ(markers, QStringList({QStringLiteral("2"), QStringLiteral("1")}));
    }
}

TEST(RmtkpvMaintenance, TheAdEditorInsertsEditsAndDeletesRows)
{
    Maintenance m;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<rmtkpv::TFrm_UpdateFan_AD*>(QApplication::activeModalWidget());
        if (!f) {
            ADD_FAILURE() << "no AD editor";
            if (auto* d = topDialog())
                d->reject();
            return;
        }
        ran = true;
        EXPECT_EQ(f->windowTitle(), "RMTKPV Serie - AD");
        db::Table& ad = *m.run.dm->TblAD1;
        const int before = ad.recordCount();
        f->DBNavigator1[4]->click(); // insert
        EXPECT_EQ(ad.state(), db::Table::State::Insert);
        ad.setValue("TYPEAD", "AD-NEW");
        ad.setValue("RPM", 1500);
        f->DBNavigator1[0]->click(); // first: the new row is stored
        EXPECT_EQ(ad.recordCount(), before + 1);
        EXPECT_TRUE(ad.locate("TYPEAD", "AD-NEW"));
        f->DBNavigator1[5]->click(); // delete, confirmed
        EXPECT_EQ(ad.recordCount(), before);
        f->accept();
    });
    rmtkpv::OpenRmtkpvMaintenance(*m.run.dm, nullptr, 2);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(m.run.dm->TblAD1->active());
    EXPECT_EQ(m.messages.seen.size(), 1); // the confirmation
}

namespace {

// The user in front of the maintenance forms' messages: each real message box is read and
// answered by its button a moment after it shows.
struct Answers {
    QStringList seen;
    QTimer poll;
    QList<QPointer<QMessageBox>> answered;
    Answers()
    {
        kv::ui::setDialogRunner({});
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || answered.contains(QPointer<QMessageBox>(box)))
                return;
            answered << box;
            seen << box->text();
            QTimer::singleShot(0, box, [b = QPointer<QMessageBox>(box)] {
                if (b && !b->buttons().isEmpty())
                    QTest::mouseClick(b->buttons().first(), Qt::LeftButton);
            });
        });
        poll.start();
    }
};

// A cell opened as the user opens it (a double click), its text replaced by typed keys and the
// edit ended by Return; the text the editor showed.
QString typeInto(QAbstractItemView* grid, int row, int column, const QString& text)
{
    // The form in front again, as after the user's click on it (a message that went leaves
    // it so a moment later).
    grid->window()->activateWindow();
    (void)QTest::qWaitForWindowActive(grid->window(), 2000);
    const QModelIndex idx = grid->model()->index(row, column);
    grid->scrollTo(idx);
    const QPoint at = grid->visualRect(idx).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::qWait(5);
    QPointer<QLineEdit> e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!e || !grid->viewport()->isAncestorOf(e))
        return QStringLiteral("<no editor>");
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
    const QString shown = e->text();
    QTest::keyClick(e, Qt::Key_Return);
    for (int i = 0; i < 20; ++i)
        QTest::qWait(5);
    return shown;
}

QString cellText(QAbstractItemView* grid, int row, int column)
{
    return grid->model()->index(row, column).data().toString();
}

// A row left for another, as the user clicks a cell of that row.
void leaveRow(QAbstractItemView* grid, int to)
{
    grid->window()->activateWindow();
    (void)QTest::qWaitForWindowActive(grid->window(), 2000);
    const QModelIndex idx = grid->model()->index(to, 0);
    grid->scrollTo(idx);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(idx).center());
    for (int i = 0; i < 20; ++i)
        QTest::qWait(5);
}

struct CellCase {
    const char* column;
    QString typed;
    const char* stored; // what the cell and the table then hold; nullptr: refused, the value before kept
};

QString sqlValue(Maintenance& m, const QString& table, const QString& key, const QString& keyValue, const QString& col)
{
    const auto r = m.run.dm->KalvorGroupSession.select(
        TDM1::SharedDatabase, QStringLiteral("SELECT \"%1\", typeof(\"%1\") FROM \"%2\" WHERE \"%3\" = :c").arg(col, table, key),
        {{QStringLiteral("c"), keyValue}});
    return r.rows.empty() ? QStringLiteral("<no row>") : r.rows[0][0].toString() + QStringLiteral(" (") + r.rows[0][1].toString() + u')';
}

// Types each case into its column of the grid's first row on the shown form, then leaves the
// row: a refused text is answered by one message naming the column and the cell keeps its
// value; an accepted one is shown and stored as the number or text it is.
void typeCases(Maintenance& m, QWidget* form, KvDBGrid* grid, LanguageGridModel* model, const QString& table,
               const QString& key, int row, const std::vector<CellCase>& cases)
{
    const QString keyValue = model->cell(row, model->fieldColumn(key)).toString();
    const int other = row > 0 ? row - 1 : row + 1;
    for (const CellCase& c : cases) {
        const int col = model->fieldColumn(QString::fromLatin1(c.column));
        ASSERT_GE(col, 0) << c.column;
        const QString before = cellText(grid, row, col);
        const QString storedBefore = sqlValue(m, table, key, keyValue, QString::fromLatin1(c.column));
        Answers answers;
        const QString shown = typeInto(grid, row, col, c.typed);
        const std::string what = std::string(c.column) + " <- '" + c.typed.left(40).toStdString() + "'";
        EXPECT_EQ(shown, c.typed) << what << ": the editor took other keys than were typed";
        EXPECT_TRUE(form->isVisible()) << what << ": Return closed the form";
        EXPECT_EQ(grid->currentIndex().row(), row) << what << ": Return moved the grid";
        if (!c.stored) {
            ASSERT_EQ(answers.seen.size(), 1) << what << ": " << answers.seen.join(" / ").toStdString();
            EXPECT_TRUE(answers.seen[0].contains(QString::fromLatin1(c.column))) << what << ": " << answers.seen[0].toStdString();
            EXPECT_EQ(cellText(grid, row, col), before) << what;
        } else {
            EXPECT_TRUE(answers.seen.isEmpty()) << what << ": " << answers.seen.join(" / ").toStdString();
            EXPECT_EQ(cellText(grid, row, col), QString::fromUtf8(c.stored)) << what;
        }
        leaveRow(grid, other);
        const QString storedAfter = sqlValue(m, table, key, keyValue, QString::fromLatin1(c.column));
        if (!c.stored) {
            EXPECT_EQ(storedAfter, storedBefore) << what << ": the table was written";
        } else {
            EXPECT_TRUE(storedAfter.startsWith(QString::fromUtf8(c.stored) + QStringLiteral(" ("))) << what << ": " << storedAfter.toStdString();
        }
        leaveRow(grid, row);
    }
}

const QString kQuotes = QStringLiteral("O'Brien \"x\"; DROP TABLE devise;--");

// The first row of the grid whose columns the row check wants filled are filled (its store
// then says nothing).
int completeRow(LanguageGridModel* model, const QStringList& mandatory)
{
    for (int r = 0; r < model->rowCount(); ++r) {
        bool complete = true;
        for (const QString& f : mandatory)
            complete = complete && !model->cell(r, model->fieldColumn(f)).toString().isEmpty();
        if (complete)
            return r;
    }
    ADD_FAILURE() << "no complete row";
    return 0;
}

} // namespace

TEST(RmtkpvMaintenance, TheFanGridsRefuseWhatMakesNoSenseInACellAndStoreTheRest)
{
    Maintenance m;
    m.run.dm->TblFAN_ECM1->open();
    {
        rmtkpv::TFrm_UpdateFan_ECM f(*m.run.dm);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        f.activateWindow();
        ASSERT_NE(f.fanModel, nullptr);
        const std::vector<CellCase> cases = {
            {"PAMIN", QStringLiteral("1.5"), "1,5"}, // the point as the decimal comma, not 15
            {"PAMIN", QStringLiteral("12,5"), "12,5"},
            {"PAMIN", QStringLiteral("1.15"), nullptr}, // one decimal
            {"PAMIN", QStringLiteral("abc"), nullptr},
            {"PAMIN", QStringLiteral("-3"), nullptr},
            {"M3H_02", QStringLiteral("1.15"), nullptr}, // a whole number
            {"M3H_02", QStringLiteral("2147483647"), nullptr},
            {"M3H_02", QStringLiteral(""), ""},          // a point left out
            {"M3H_02", QStringLiteral("250"), "250"},
            {"AMP_02", QStringLiteral("1.234"), nullptr}, // two decimals
            {"AMP_02", QStringLiteral("1.15"), "1,15"},
            {"TMIN", QStringLiteral("-3"), "-3"},         // a temperature below zero
            {"SECT_H", QStringLiteral("0"), nullptr},     // no outlet side of 0 mm
            {"TEST", QStringLiteral("abc"), nullptr},
            {"TEST", QStringLiteral("9001.5"), nullptr},
            {"TEST", QStringLiteral("9001"), "9001"},
            {"CODEID", QStringLiteral(""), nullptr},      // the row's key
            {"CODEID", QStringLiteral("RL0101X"), nullptr}, // 7 characters
            {"LIBELLE", QStringLiteral("Dealer SPRL ").repeated(25), nullptr},
            {"LIBELLE", kQuotes, nullptr},                // 34 characters
            {"MOTOR", kQuotes, "O'Brien \"x\"; DROP TABLE devise;--"},
            {"BMG", QStringLiteral("AB"), nullptr},
        };
        const int row = completeRow(f.fanModel, EcFanMandatoryFields());
        typeCases(m, &f, f.DBGrid2, f.fanModel, QStringLiteral("FAN_ECM"), QStringLiteral("CODEID"), row, cases);
        EXPECT_EQ(sqlValue(m, "FAN_ECM", "CODEID", f.fanModel->cell(row, f.fanModel->fieldColumn("CODEID")).toString(), "TEST"), "9001 (real)");
        f.reject();
    }
    m.run.dm->TblFAN_ECM1->close();
    EXPECT_EQ(m.rows("FAN_ECM", ""), 0);
    // The AC table's own columns.
    Rmtkpv(*m.run.dm).TblFAN_AC1->open();
    {
        rmtkpv::TFrm_UpdateFan_AC f(*m.run.dm);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        f.activateWindow();
        const std::vector<CellCase> cases = {
            {"TRI", QStringLiteral("abc"), nullptr}, // three-phase: 1 or 0
            {"TRI", QStringLiteral("0"), "0"},
            {"POLES", QStringLiteral("1,5"), nullptr},
            {"SPEED", QStringLiteral("-3"), nullptr},
            {"CONDENS", QStringLiteral("12345678901"), nullptr},
        };
        typeCases(m, &f, f.DBGrid2, f.fanModel, QStringLiteral("Fan_ac"), QStringLiteral("CODEID"),
                  completeRow(f.fanModel, AcFanMandatoryFields()), cases);
        f.reject();
    }
    Rmtkpv(*m.run.dm).TblFAN_AC1->close();
}

TEST(RmtkpvMaintenance, TheAdGridRefusesWhatMakesNoSenseAndStoresNumbersAsNumbers)
{
    Maintenance m;
    db::Table& ad = *m.run.dm->TblAD1;
    ad.setIndexName(QStringLiteral("TYPEAD"));
    ad.open();
    {
        rmtkpv::TFrm_UpdateFan_AD f(*m.run.dm);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        f.activateWindow();
        ASSERT_NE(f.model, nullptr);
        const std::vector<CellCase> cases = {
            {"RPM", QStringLiteral("1450,5"), "1450.5"}, // a floating-point number, not the text "1450,5"
            {"RPM", QStringLiteral("0"), nullptr},
            {"RPM", QStringLiteral("abc"), nullptr},
            {"M3_2", QStringLiteral("1.15"), "1.15"},
            {"M3_2", QStringLiteral("-3"), nullptr},
            {"NSTAT1", QStringLiteral("150"), nullptr}, // an efficiency in %
            {"TYPEAD", QStringLiteral(""), nullptr},
            {"TYPEAD", QStringLiteral("1234567890123456"), nullptr},
        };
        typeCases(m, &f, f.DBGrid2, f.model, QStringLiteral("AD"), QStringLiteral("TYPEAD"), 0, cases);
        EXPECT_TRUE(sqlValue(m, "AD", "TYPEAD", f.model->cell(0, 0).toString(), "RPM").endsWith("(real)"));
        f.reject();
    }
    ad.close();
}

TEST(RmtkpvMaintenance, EveryColumnOfTheGridsCarriesWhatItTakes)
{
    Maintenance m;
    db::Table& ec = *m.run.dm->TblFAN_ECM1;
    db::Table& ac = *Rmtkpv(*m.run.dm).TblFAN_AC1;
    db::Table& ad = *m.run.dm->TblAD1;
    for (db::Table* t : {&ec, &ac, &ad}) {
        t->open();
        const bool isAd = t == &ad;
        for (const QString& field : t->fieldNames()) {
            const rmtkpv::MaintenanceColumn c = rmtkpv::MaintenanceColumnOf(field, isAd);
            // Every stored value of the sample is one its column takes, so that typing it
            // again gives it back.
            for (int r = 0; r < t->recordCount(); ++r) {
                const QVariant v = t->valueAt(r, field);
                QVariant stored;
                const QString refusal = rmtkpv::CheckMaintenanceCell(*m.run.dm, field, c, v.toString(), stored);
                EXPECT_TRUE(refusal.isEmpty()) << t->tableName().toStdString() << "." << field.toStdString() << " row " << r
                                               << " '" << v.toString().toStdString() << "': " << refusal.toStdString();
                if (!refusal.isEmpty())
                    break;
            }
            if (c.kind == rmtkpv::MaintenanceColumn::Kind::Text) {
                EXPECT_GT(c.length, 0) << field.toStdString();
            }
        }
        t->close();
    }
    // A number column's longest text fits the column's six characters.
    for (const QString& f : ec.fieldNames() + ac.fieldNames()) {
        const rmtkpv::MaintenanceColumn c = rmtkpv::MaintenanceColumnOf(f, false);
        if (c.kind != rmtkpv::MaintenanceColumn::Kind::NumberText)
            continue;
        for (double v : {c.rule.min, c.rule.max})
            EXPECT_LE(QString::number(v, 'f', c.rule.decimals).size(), 6) << f.toStdString();
    }
}

TEST(RmtkpvMaintenance, EditsAreStoredWhenTheRowIsLeftAndWhenTheFormCloses)
{
    // Each way out of the form: its close box, Escape, and the row left before it.
    for (const char* way : {"close box", "Escape"}) {
        Maintenance m;
        m.run.dm->TblFAN_ECM1->open();
        QString code;
        {
            rmtkpv::TFrm_UpdateFan_ECM f(*m.run.dm);
            f.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
            f.activateWindow();
            Answers answers;
            const int col = f.fanModel->fieldColumn("PAMAX");
            const int row = completeRow(f.fanModel, EcFanMandatoryFields());
            code = f.fanModel->cell(row, f.fanModel->fieldColumn("CODEID")).toString();
            EXPECT_EQ(typeInto(f.DBGrid2, row, col, "777"), "777");
            // A refused text in another cell, its editor still open when the form closes.
            const int other = f.fanModel->fieldColumn("PAMIN");
            const QModelIndex idx = f.fanModel->index(row, other);
            QTest::mouseClick(f.DBGrid2->viewport(), Qt::LeftButton, Qt::NoModifier, f.DBGrid2->visualRect(idx).center());
            QTest::mouseDClick(f.DBGrid2->viewport(), Qt::LeftButton, Qt::NoModifier, f.DBGrid2->visualRect(idx).center());
            if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
                QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(e, "abc");
            } else {
                ADD_FAILURE() << "no editor";
            }
            const bool escape = QString::fromLatin1(way) == "Escape";
            if (escape) {
                // The first Escape closes the editor and drops its text; the row left for
                // another stores the edit, and Escape then closes the form.
                if (auto* e = QApplication::focusWidget())
                    QTest::keyClick(e, Qt::Key_Escape);
                leaveRow(f.DBGrid2, row > 0 ? row - 1 : row + 1);
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_Escape);
            } else {
                f.close(); // the refused text is answered as the editor closes
            }
            for (int i = 0; i < 20; ++i)
                QTest::qWait(5);
            EXPECT_FALSE(f.isVisible()) << way;
            EXPECT_EQ(answers.seen.size(), escape ? 0 : 1) << way << ": " << answers.seen.join(" / ").toStdString();
        }
        m.run.dm->TblFAN_ECM1->close();
        EXPECT_EQ(m.column("FAN_ECM", code, "PAMAX").toString(), "777") << way;
        EXPECT_EQ(m.column("FAN_ECM", code, "PAMIN").toString(), "0") << way;
    }
}

TEST(RmtkpvMaintenance, ANeededFieldIsRefusedAtItsCellWithoutOfferingAnEmptyFieldAndEscapeGivesBackTheRow)
{
    // What each needed field answers, 0 and an emptied cell alike: what it takes, never "or
    // leave the field empty".
    struct Said {
        const char* field;
        const char* typed;
        const char* en;
        const char* nl;
    };
    const Said said[] = {
        {"SECT_H", "0", "SECT_H: \"0\" is not accepted here: please type a whole number from 1 to 9999.",
         "SECT_H: \"0\" wordt hier niet aanvaard: typ een geheel getal van 1 tot 9999."},
        {"SECT_H", "", "SECT_H: This field cannot stay empty: please type a whole number from 1 to 9999.",
         "SECT_H: Dit veld mag niet leeg blijven: typ een geheel getal van 1 tot 9999."},
        {"GRAPHMAX", "", "GRAPHMAX: This field cannot stay empty: please type a whole number from 0 to 99999.",
         "GRAPHMAX: Dit veld mag niet leeg blijven: typ een geheel getal van 0 tot 99999."},
        {"TYPEAD", "", "TYPEAD: this column cannot stay empty. The value before is kept.",
         "TYPEAD: deze kolom mag niet leeg blijven. De vorige waarde blijft behouden."},
        {"MOTEUR", "", "MOTEUR: this column cannot stay empty. The value before is kept.",
         "MOTEUR: deze kolom mag niet leeg blijven. De vorige waarde blijft behouden."},
    };
    for (int language : {1, 3}) {
        SCOPED_TRACE(language);
        Maintenance m;
        m.run.dm->setLangueID(language);
        m.run.dm->TblFAN_ECM1->open();
        {
            rmtkpv::TFrm_UpdateFan_ECM f(*m.run.dm);
            f.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
            f.activateWindow();
            const int row = completeRow(f.fanModel, EcFanMandatoryFields());
            const int other = row > 0 ? row - 1 : row + 1;
            const QString code = f.fanModel->cell(row, f.fanModel->fieldColumn("CODEID")).toString();
            for (const Said& c : said) {
                const int col = f.fanModel->fieldColumn(c.field);
                const QString stored = m.column("FAN_ECM", code, c.field).toString();
                ASSERT_FALSE(stored.isEmpty()) << c.field;
                Answers answers;
                typeInto(f.DBGrid2, row, col, QString::fromLatin1(c.typed));
                EXPECT_EQ(answers.seen, QStringList{QString::fromUtf8(language == 1 ? c.en : c.nl)}) << c.field;
                EXPECT_EQ(cellText(f.DBGrid2, row, col), stored) << c.field;
                // Leaving the row says nothing more and stores what was there.
                leaveRow(f.DBGrid2, other);
                EXPECT_EQ(answers.seen.size(), 1) << c.field << ": " << answers.seen.join(" / ").toStdString();
                EXPECT_EQ(m.column("FAN_ECM", code, c.field).toString(), stored) << c.field;
                leaveRow(f.DBGrid2, row);
            }
            // An edit of the row given back by Escape on the grid: the cell shows the stored
            // value again, nothing is stored, and the form stays open.
            Answers answers;
            const int pamax = f.fanModel->fieldColumn("PAMAX");
            const QString storedPamax = m.column("FAN_ECM", code, "PAMAX").toString();
            ASSERT_NE(storedPamax, "777");
            EXPECT_EQ(typeInto(f.DBGrid2, row, pamax, "777"), "777");
            EXPECT_EQ(cellText(f.DBGrid2, row, pamax), "777");
            f.DBGrid2->setFocus();
            QTest::keyClick(f.DBGrid2, Qt::Key_Escape);
            for (int i = 0; i < 20; ++i)
                QTest::qWait(5);
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(cellText(f.DBGrid2, row, pamax), storedPamax);
            EXPECT_EQ(f.DBGrid2->currentIndex(), f.fanModel->index(row, pamax));
            EXPECT_EQ(m.run.dm->TblFAN_ECM1->state(), db::Table::State::Browse);
            leaveRow(f.DBGrid2, other);
            EXPECT_TRUE(answers.seen.isEmpty()) << answers.seen.join(" / ").toStdString();
            EXPECT_EQ(m.column("FAN_ECM", code, "PAMAX").toString(), storedPamax);
            f.close();
            for (int i = 0; i < 20; ++i)
                QTest::qWait(5);
            EXPECT_FALSE(f.isVisible());
        }
        m.run.dm->TblFAN_ECM1->close();
    }
}

TEST(RmtkpvMaintenance, StoredValuesTheirColumnRefusesAreSaidOnceWhenTheFormOpensAndKept)
{
    struct Case {
        const char* set; // SQL of the stored fault, empty: the sample as it is
        int messages;
        const char* named;
    };
    for (const Case& c : {Case{"", 0, ""},
                          Case{"UPDATE \"Fan_ecm\" SET PAMIN = 'abc', TEST = 'x' WHERE CODEID = 'ZE0450'", 1, "ZE0450 PAMIN"}}) {
        Maintenance m;
        if (*c.set) {
            ASSERT_EQ(m.run.dm->KalvorGroupSession.exec(TDM1::SharedDatabase, QString::fromLatin1(c.set)), 1);
        }
        m.run.dm->TblFAN_ECM1->open();
        {
            Answers answers;
            rmtkpv::TFrm_UpdateFan_ECM f(*m.run.dm);
            f.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
            for (int i = 0; i < 40; ++i)
                QTest::qWait(5);
            ASSERT_EQ(answers.seen.size(), c.messages) << c.set << ": " << answers.seen.join(" / ").toStdString();
            if (c.messages) {
                EXPECT_TRUE(answers.seen[0].contains(c.named)) << answers.seen[0].toStdString();
                EXPECT_TRUE(answers.seen[0].contains("ZE0450 TEST")) << answers.seen[0].toStdString();
            }
            f.reject();
        }
        m.run.dm->TblFAN_ECM1->close();
        if (*c.set) { // read as it is, not changed by the opening
            EXPECT_EQ(m.column("FAN_ECM", "ZE0450", "PAMIN").toString(), "abc");
        }
    }
}
