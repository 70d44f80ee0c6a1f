/*
 * Exercises the database layer against real files in a temporary folder, from engine configuration
 * up to the grid model. One fixture builds two small databases for sessions, queries, tables and
 * events; the other registers forty to test how a connection attaches and detaches them. Each test
 * gets a fresh folder, engine and session, so tests may delete, copy or corrupt database files. An
 * ini file must exist in the configuration folder before the engine starts, since its signature
 * and passwords decide what can be opened.
 */
#include "KvDb.h"
#include "KvTableModel.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kv::db;

namespace {
// The passwords stay the same on each call, so two folders written with different sig values
// differ in the signature alone. The sync puts the file on disk before an engine looks for it.
void writeEngineIni(const QString& folder, const QString& sig = "sig-test") {
    QDir().mkpath(folder);
    QSettings ini(folder + "/EDBEngine.ini", QSettings::IniFormat);
    ini.setValue("Engine/Signature", sig);
    ini.setValue("Engine/EncryptionPassword", "enc-test");
    ini.setValue("Engine/LoginPassword", "login-test");
    ini.sync();
}

// Members are destroyed in reverse order: the session goes first, then the engine, and the
// temporary folder last, after its users are gone.
struct Fixture : ::testing::Test {
    QTemporaryDir tmp;
    QString common, product;
    Engine engine;
    std::unique_ptr<Session> session;
    void SetUp() override {
        common = tmp.path() + "/Common Files";
        product = tmp.path() + "/Prog/Datas";
        writeEngineIni(common);
        // The hook has to be set before the first execConfiguration call, because no explicit
        // setActive(true) comes before that call.
        engine.beforeStart = [this](Engine& e) { e.setConfigFolder(common); };
        session = std::make_unique<Session>(engine);
        engine.execConfiguration("CREATE DATABASE \"DatasShared\" PATH " + quotedStr(common));
        engine.execConfiguration("CREATE DATABASE \"DatasProd\" PATH " + quotedStr(product));
        // The rows are chosen for later tests. The languages00 keys go in as 2, 1, 3, 4, so index
        // order differs from insertion order, and PROD is 'x' twice, empty once and NULL once. In
        // languages02 the text for txt0002 is empty and txt0003 is absent, which gives the
        // language fallback two different reasons to run.
        session->exec("DatasShared",
                      "CREATE TABLE \"languages00\" (\"NOTXT\" VARCHAR(8) COLLATE \"UNI\", \"PROD\" VARCHAR(1), \"OTHER\" VARCHAR(1));"
                      "CREATE INDEX \"NOTXT\" ON \"languages00\" (NOTXT ASC);"
                      "CREATE TABLE languages01 (NOTXT VARCHAR(8) COLLATE \"UNI\", LANGUE VARCHAR(150) COLLATE \"UNI\");"
                      "CREATE TABLE languages02 (NOTXT VARCHAR(8), LANGUE VARCHAR(150));"
                      "CREATE TABLE description01 (MODEL VARCHAR(20), LANGUE CLOB);"
                      "INSERT INTO languages00 VALUES ('txt0002','x',''),('txt0001','x',''),('txt0003','','x'),('txt0004',NULL,'x');"
                      "INSERT INTO languages01 VALUES ('txt0001','One'),('txt0002','Two'),('txt0003','Three');"
                      "INSERT INTO languages02 VALUES ('txt0001','Un'),('txt0002','');");
        // MAPPING holds the CODEID values of Fan_ecm in the other database, which the
        // cross-database join relies on.
        session->exec("DatasProd", "CREATE TABLE HR (MODELE VARCHAR(15), DEBITMAX VARCHAR(5), MAPPING VARCHAR(6));"
                                   "INSERT INTO HR VALUES ('450 GT L','550','F1'),('600 GT L','750','F2');");
        session->exec("DatasShared", "CREATE TABLE Fan_ecm (CODEID VARCHAR(6), LIBELLE VARCHAR(25));"
                                     "INSERT INTO Fan_ecm VALUES ('F1','Fan one'),('F2','Fan two');");
    }
};
} // namespace

TEST_F(Fixture, ConfigurationRegistersAndRepoints) {
    // The name was registered as DatasShared, so finding it in lower case shows that the lookup
    // ignores case.
    Rows r = engine.execConfiguration("SELECT * FROM DATABASES WHERE NAME=" + quotedStr("datasshared"));
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.value(0, "path").toString(), common);
    EXPECT_THROW(engine.execConfiguration("CREATE DATABASE \"DatasShared\" PATH " + quotedStr(common)), DbError);
    // Re-pointing at another folder: a database there is opened, not replaced.
    const QString moved = tmp.path() + "/Moved";
    QDir().mkpath(moved);
    // The copy must be in place before the path changes; the count of 3 afterwards shows that its
    // rows survived the ALTER.
    ASSERT_TRUE(QFile::copy(Engine::databaseFile(common, "DatasShared"), Engine::databaseFile(moved, "DatasShared")));
    engine.execConfiguration("ALTER DATABASE \"DatasShared\" PATH " + quotedStr(moved));
    EXPECT_EQ(*engine.databasePath("DatasShared"), moved);
    EXPECT_EQ(session->select("DatasShared", "SELECT COUNT(*) FROM languages01").rows[0][0].toInt(), 3);
    // A folder path with a quote is taken as a literal.
    const QString odd = tmp.path() + "/it's";
    // Nothing has created this folder, so the file found below must come from the ALTER statement
    // itself.
    engine.execConfiguration("ALTER DATABASE \"DatasProd\" PATH " + quotedStr(odd));
    EXPECT_TRUE(QFile::exists(Engine::databaseFile(odd, "DatasProd")));
}

// Walks through the three ini values in turn, restoring each before the next is changed. The
// signature is checked when a database is used, the encryption password when the engine starts,
// and the login password when a session connects.
TEST_F(Fixture, SignatureIsChecked) {
    // Another installation file: the configuration is keyed afresh, but the databases
    // made with the old signature are refused.
    engine.setActive(false);
    // The ini is rewritten while the engine is inactive, so the following activation starts from
    // the new contents.
    writeEngineIni(common, "another");
    engine.setActive(true);
    EXPECT_THROW(session->select("DatasShared", "SELECT 1"), DbError);
    engine.setActive(false);
    writeEngineIni(common);
    engine.setActive(true);
    EXPECT_NO_THROW(session->select("DatasShared", "SELECT 1"));
    // Same signature, another password: refused.
    engine.setActive(false);
    {
        // The inner scope matters: QSettings writes its pending changes when it is destroyed,
        // which must happen before the engine is activated below.
        QSettings ini(common + "/EDBEngine.ini", QSettings::IniFormat);
        ini.setValue("Engine/EncryptionPassword", "changed");
    }
    EXPECT_THROW(engine.setActive(true), DbError);
    {
        QSettings ini(common + "/EDBEngine.ini", QSettings::IniFormat);
        ini.setValue("Engine/EncryptionPassword", "enc-test");
        ini.setValue("Engine/LoginPassword", "other-login");
    }
    // Activation succeeds although the login password is wrong; the refusal comes from the connect
    // of a new session.
    engine.setActive(true);
    Session s2(engine);
    EXPECT_THROW(s2.connect(), DbError);
    {
        QSettings ini(common + "/EDBEngine.ini", QSettings::IniFormat);
        ini.setValue("Engine/LoginPassword", "login-test");
    }
    // Restoring the ini is followed by a full stop and start, so the engine runs with the original
    // values again for the last check.
    engine.setActive(false);
    engine.setActive(true);
    // A database file made by another engine is refused.
    QTemporaryDir other;
    writeEngineIni(other.path(), "foreign");
    Engine e2;
    e2.setConfigFolder(other.path());
    e2.execConfiguration("CREATE DATABASE \"X\" PATH " + quotedStr(other.path() + "/x"));
    // The path already holds a database named X with the signature "foreign", so CREATE must
    // refuse it rather than open it or write over it.
    EXPECT_THROW(engine.execConfiguration("CREATE DATABASE \"X\" PATH " + quotedStr(other.path() + "/x")), DbError);
}

TEST_F(Fixture, EngineDialectAndCaseInsensitiveNames) {
    Rows t = session->select("DatasShared", "SELECT * FROM Information.Tables WHERE Name=" + quotedStr("LANGUAGES02"));
    ASSERT_EQ(t.rows.size(), 1u);
    // The search used capitals, yet the result keeps the spelling given when the table was
    // created.
    EXPECT_EQ(t.value(0, "Name").toString(), "languages02");
    // A missing table gives an empty result here, not an error.
    EXPECT_TRUE(session->select("DatasShared", "SELECT * FROM Information.Tables WHERE Name='languages09'").rows.empty());
    // A literal mentioning Information.Tables is left alone.
    EXPECT_EQ(session->select("DatasShared", "SELECT 'Information.Tables'").rows[0][0].toString(), "Information.Tables");
    // UNI: case-insensitive Unicode comparison.
    session->exec("DatasShared", "INSERT INTO languages01 VALUES ('txt0009','ÉTÉ')");
    // The match depends on the column's UNI collation, under which 'ÉTÉ' equals 'été'; the table
    // and column names also differ in case from their definitions.
    EXPECT_EQ(session->select("DatasShared", "SELECT NOTXT FROM LANGUAGES01 WHERE langue='été'").rows.size(), 1u);
    EXPECT_EQ(session->select("DatasShared", "SELECT notxt FROM Languages01 WHERE NOTXT='TXT0001'").rows.size(), 1u);
    // Cross-database join through the attached database.
    Rows j = session->select("DatasProd",
                             "SELECT t1.MODELE, t2.LIBELLE FROM DatasProd.HR t1 LEFT JOIN dataSSHARED.Fan_ecm t2 "
                             "ON (t2.codeid=t1.mapping) WHERE t1.modele=:m",
                             {{"m", "600 GT L"}});
    // The model '600 GT L' has mapping F2, and F2 in the shared database is 'Fan two'.
    ASSERT_EQ(j.rows.size(), 1u);
    EXPECT_EQ(j.value(0, "LIBELLE").toString(), "Fan two");
}

// Shows that parameter values reach the statement as data, that a query can be opened again with a
// new value, and that a parameter without a value is an error.
TEST_F(Fixture, QueryParametersAreBound) {
    Query q(*session, "DatasProd");
    q.setSql(QStringList{"select *", "from HR", "where (MODELE=:modele)"});
    // Pasted into the SQL text, this value would turn the condition into one that is true for both
    // rows. Bound as a value it is one long model name, so no row matches.
    q.setParam("modele", "450 GT L' OR '1'='1");
    q.open();
    EXPECT_EQ(q.recordCount(), 0);
    // The query is still open here; the second open must run again with the new value instead of
    // keeping the empty result.
    q.setParam("modele", "450 GT L");
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.asString("debitmax"), "550");
    Query missing(*session, "DatasProd");
    missing.setSql("SELECT * FROM HR WHERE MODELE=:nope");
    // setSql accepts the unset parameter, and the failure comes at open.
    EXPECT_THROW(missing.open(), DbError);
}

// Filter, range and index order work together on one open table. The filter keeps txt0001 and
// txt0002, since txt0003 has an empty PROD and txt0004 a NULL one.
TEST_F(Fixture, TableIndexFilterFindKeyAndLocate) {
    Table t(*session, "DatasShared", "languages00");
    t.setIndexName("NOTXT");
    t.setFilter("(PROD is not null) and (PROD<>'')");
    t.setFiltered(true);
    t.open();
    ASSERT_EQ(t.recordCount(), 2);
    EXPECT_EQ(t.asString("NOTXT"), "txt0001"); // index order
    EXPECT_TRUE(t.findKey({"txt0002"}));
    EXPECT_EQ(t.asString("notxt"), "txt0002");
    // A failed search must leave the cursor where it was, here on txt0002, as the next check
    // confirms.
    EXPECT_FALSE(t.findKey({"txt0003"})); // filtered out: stays
    EXPECT_EQ(t.asString("NOTXT"), "txt0002");
    // Without the third argument locate compares case exactly, even though the column was created
    // with the UNI collation; passing true makes it ignore case.
    EXPECT_FALSE(t.locate("NOTXT", "TXT0001"));
    EXPECT_TRUE(t.locate("NOTXT", "TXT0001", true));
    // Record numbers start at 0, so the first row in index order is 0.
    EXPECT_EQ(t.recNo(), 0);
    // The range is applied on top of the filter. Keys 2, 3 and 4 lie inside it, but the filter has
    // already dropped 3 and 4, which leaves one row.
    t.setRange({"txt0002"}, {"txt0009"});
    EXPECT_EQ(t.recordCount(), 1);
    // Removing the range and then the filter brings back the four rows without closing and
    // reopening the table.
    t.cancelRange();
    t.setFiltered(false);
    EXPECT_EQ(t.recordCount(), 4);
}

TEST_F(Fixture, BeforeScrollSeesTheEditedRowAndNeverStopsTheMove) {
    Table t(*session, "DatasShared", "languages00");
    t.setIndexName("NOTXT");
    std::vector<std::pair<int, Table::State>> seen;
    // Records the position and state as the handler sees them, which are those of the row being
    // left, not of the row being entered.
    t.beforeScroll = [&](Table& tb) { seen.emplace_back(tb.recNo(), tb.state()); };
    t.open();
    ASSERT_GE(t.recordCount(), 3);
    t.next(); // browsing
    t.edit();
    t.next(); // leaves an edited row: the handler sees it still in edit state
    // The pending edit does not hold the cursor back: it has moved on from row 1 to row 2.
    EXPECT_EQ(t.recNo(), 2);
    t.last();
    t.last(); // no move: no call
    // Three moves count: row 0 to 1, 1 to 2 and 2 to 3. The second last() starts on the last row
    // and adds nothing.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair(0, Table::State::Browse));
    EXPECT_EQ(seen[1], std::make_pair(1, Table::State::Edit));
    EXPECT_EQ(seen[2].second, Table::State::Browse);
}

TEST_F(Fixture, PrefixFilterWithBoundValue) {
    Table t(*session, "DatasShared", "languages00");
    t.setIndexName("NOTXT");
    // For the prefix 'txt000' the filter compares the first six characters of each key, which
    // matches the four rows.
    t.setFilter("substr(NOTXT, 1, length(:prefix)) = :prefix");
    t.setFilterParams({{"prefix", "txt000"}});
    t.setFiltered(true);
    t.open();
    const int all = t.recordCount();
    EXPECT_GT(all, 0);
    // Setting new parameters on the open table takes effect at once, with no further open call.
    // The whole text is compared as a prefix, and it is longer than the keys.
    t.setFilterParams({{"prefix", "txt0001' or '1'='1"}}); // a value, never SQL
    EXPECT_EQ(t.recordCount(), 0);
    // In SQLite the result of substr does not carry the column's collation, so the comparison is
    // exact although NOTXT itself ignores case.
    t.setFilterParams({{"prefix", "TXT000"}}); // the prefix is matched exactly
    EXPECT_EQ(t.recordCount(), 0);
}

// A calculated field of the master is filled by looking up a detail table that is itself linked to
// the master. The handler tries languages02 first and falls back to languages01, so it repeatedly
// closes, renames and reopens the detail while the master is being read.
TEST_F(Fixture, MasterDetailAndCalculatedFields) {
    Table master(*session, "DatasShared", "languages00");
    Table detail(*session, "DatasShared", "languages02");
    detail.setIndexName("NOTXT");
    // Links the detail's NOTXT to the master's NOTXT, so the detail shows the rows whose key
    // equals that of the master row in hand.
    detail.setMasterSource(&master, "NOTXT", "NOTXT");
    master.setIndexName("NOTXT");
    master.addCalcField("LANGUE");
    int calls = 0;
    master.onCalcFields = [&](Table& m) {
        ++calls;
        // The detail is closed before its table name changes and opened after, so the link is
        // applied to the newly named table.
        detail.close();
        detail.setTableName("languages02");
        detail.open();
        QString text = detail.isEmpty() ? QString() : detail.asString("LANGUE");
        // Covers both a missing row, as for txt0003, and a row with an empty text, as for txt0002.
        if (text.isEmpty()) {
            detail.close();
            detail.setTableName("languages01");
            detail.open();
            text = detail.isEmpty() ? QString() : detail.asString("LANGUE");
        }
        m.setCalcValue("LANGUE", text);
    };
    master.open();
    detail.open();
    EXPECT_EQ(master.asString("LANGUE"), "Un");
    master.next();
    EXPECT_EQ(master.asString("LANGUE"), "Two"); // empty in 02: falls back
    // The master's cursor is on row 1, so the handler must see row 2 while its field is computed;
    // otherwise the detail would look up the wrong key. Row 3, txt0004, has no text in either
    // table and gives an empty string.
    EXPECT_EQ(master.valueAt(2, "LANGUE").toString(), "Three");
    EXPECT_EQ(master.valueAt(3, "LANGUE").toString(), "");
    // The count is taken after the current row's field has been computed, so another read must
    // come from the stored value. After invalidateCalcFields the next read runs the handler once
    // more.
    const int before = calls;
    master.asString("LANGUE");
    EXPECT_EQ(calls, before); // computed once per fetched row
    master.invalidateCalcFields();
    master.asString("LANGUE");
    EXPECT_EQ(calls, before + 1);
    // The detail follows the master's current row.
    detail.close();
    // The handler last left the detail on whichever table it tried, so the table is named
    // explicitly before checking the link.
    detail.setTableName("languages01");
    detail.open();
    // Moving the master is enough to refresh the open detail; no reopen follows.
    master.findKey({"txt0003"});
    ASSERT_EQ(detail.recordCount(), 1);
    EXPECT_EQ(detail.asString("LANGUE"), "Three");
}

// Follows rows through append, edit, post and delete, with handlers that can change a value or
// refuse a deletion, and ends with an edit made through the grid model.
TEST_F(Fixture, EditingWithEvents) {
    session->exec("DatasProd", "CREATE TABLE options (ID VARCHAR(6), QTY SMALLINT, NET VARCHAR(8), BASE BOOLEAN, "
                               "NUM INTEGER PRIMARY KEY)");
    Table t(*session, "DatasProd", "options");
    int posts = 0;
    t.beforePost = [&](Table& tb) {
        ++posts;
        // The handler may still set fields, because it runs before the row is written. In the
        // first post QTY is unset, so BASE is stored as false despite the true given by the
        // caller; in the second QTY is 1 and BASE stays true.
        if (tb.asString("QTY").isEmpty()) tb.setValue("BASE", false);
    };
    // Returning false cancels the deletion, and remove() then returns without an exception.
    t.beforeDelete = [](Table& tb) { return tb.asString("ID") != "keep"; };
    t.open();
    t.append();
    t.setValue("ID", "510045");
    t.setValue("BASE", true);
    t.post();
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(t.recordCount(), 1);
    EXPECT_FALSE(t.value("BASE").toBool());
    // NUM is never set here. SQLite numbers an INTEGER PRIMARY KEY itself, and the value can be
    // read from the table after the post.
    EXPECT_EQ(t.value("NUM").toLongLong(), 1);
    t.edit();
    t.setValue("QTY", 1);
    t.setValue("BASE", true);
    t.post();
    EXPECT_TRUE(t.value("BASE").toBool());
    t.append();
    t.setValue("ID", "keep");
    t.post();
    // After a post the cursor stays on the appended row, so the remove() that follows is aimed at
    // "keep".
    EXPECT_EQ(t.asString("ID"), "keep");
    t.remove(); // cancelled silently
    EXPECT_EQ(t.recordCount(), 2);
    // The row with ID 510045 is first and passes the handler, which leaves "keep" as the only row.
    t.first();
    t.remove();
    EXPECT_EQ(t.recordCount(), 1);
    t.setReadOnly(true);
    EXPECT_THROW(t.edit(), DbError);
    // The model edits through the table.
    t.setReadOnly(false);
    TableModel model(t, {"ID", "QTY"});
    EXPECT_EQ(model.rowCount(), 1);
    // Column 1 is QTY in the model's field list. Since setData moves the table to the edited row,
    // the new value can be read directly from the table afterwards.
    EXPECT_TRUE(model.setData(model.index(0, 1), 3));
    EXPECT_EQ(t.value("QTY").toInt(), 3);
}

// ---------------------------------------------------------------------------
// Many registered databases: a connection attaches only what its statements name.

namespace {
// Sets up forty databases, each with a table T whose single row holds the database's own number
// and name. A result therefore tells which database answered, so a wrong attachment shows up as a
// wrong value.
struct ManyDatabases : ::testing::Test {
    static constexpr int kCount = 40; // the suite's 16 and 24 copies
    QTemporaryDir tmp;
    QString common;
    Engine engine;
    std::unique_ptr<Session> session;
    // Number 5 gives Datas05 in the folder P5/Datas; number 0 is the shared database in the common
    // folder.
    static QString name(int i) { return i == 0 ? QString("DatasShared") : QString("Datas%1").arg(i, 2, 10, QChar('0')); }
    QString folder(int i) const { return i == 0 ? common : tmp.path() + QString("/P%1/Datas").arg(i); }
    void SetUp() override {
        common = tmp.path() + "/Common Files";
        writeEngineIni(common);
        engine.beforeStart = [this](Engine& e) { e.setConfigFolder(common); };
        session = std::make_unique<Session>(engine);
        for (int i = 0; i < kCount; ++i) {
            engine.execConfiguration("CREATE DATABASE \"" + name(i) + "\" PATH " + quotedStr(folder(i)));
            session->exec(name(i), QString("CREATE TABLE T (ID INTEGER, NAME TEXT); INSERT INTO T VALUES (%1, '%2');")
                                       .arg(i).arg(name(i)));
        }
        session->exec("Datas01", "CREATE TABLE HR (MODELE TEXT, MAPPING TEXT); INSERT INTO HR VALUES ('450 GT L','F2');");
        session->exec("DatasShared", "CREATE TABLE Fan_ecm (CODEID TEXT, LIBELLE TEXT);"
                                     "INSERT INTO Fan_ecm VALUES ('F1','Fan one'),('F2','Fan two');");
        // The setup statements opened connections of their own; closing them lets each test start
        // with nothing attached.
        engine.closeConnections();
    }
};
} // namespace

TEST_F(ManyDatabases, StatementsAttachWhatTheyNameWithinTheLimit) {
    // Each case is one statement with either an expected value or a part of the expected error; an
    // invalid QVariant selects the error branch.
    struct Case {
        const char* what;
        QString database;
        QString sql;
        QVariant expected; // first column of the first row; invalid: the statement fails
        QString error;     // a part of the failure's message
    };
    const QString f10 = tmp.path() + "/P10/Datas/Datas10.EDBCat";
    const QString f11 = tmp.path() + "/P11/Datas/Datas11.EDBCat";
    // The sum case spells its four qualifiers differently, quoted, in lower case, with spaces
    // around the dot and in capitals, and must give 20 + 21 + 22 + 23 = 86. The last three cases
    // share one connection in this order, so the final one shows that two failed attachments do
    // not spoil it.
    const std::vector<Case> cases = {
        {"own tables name nothing", "Datas05", "SELECT NAME FROM T", "Datas05", {}},
        {"cross-database join", "Datas01",
         "SELECT t2.LIBELLE FROM Datas01.HR t1 LEFT JOIN DatasShared.Fan_ecm t2 ON (t2.CODEID=t1.MAPPING)", "Fan two", {}},
        {"four other databases", "Datas02",
         "SELECT (SELECT SUM(ID) FROM \"Datas20\".T) + (SELECT SUM(ID) FROM datas21.T) + (SELECT SUM(ID) FROM Datas22 . T)"
         " + (SELECT SUM(ID) FROM DATAS23.\"T\")",
         20 + 21 + 22 + 23, {}},
        {"a qualifier inside a literal is no name", "Datas03", "SELECT 'Datas30.T' FROM T", "Datas30.T", {}},
        {"an alias is no database", "Datas03", "SELECT x.NAME FROM T x", "Datas03", {}},
        {"a database whose file is gone", "Datas04", "SELECT NAME FROM Datas10.T", {}, "does not exist"},
        {"a database of another engine", "Datas04", "SELECT NAME FROM Datas11.T", {}, "signature"},
        {"the others still answer", "Datas04", "SELECT NAME FROM Datas12.T", "Datas12", {}},
    };
    ASSERT_TRUE(QFile::remove(f10));
    {   // Datas11 rewritten by another engine.
        // QFile::copy does not overwrite an existing file, so the old one is removed first.
        QFile::remove(f11);
        QTemporaryDir other;
        writeEngineIni(other.path(), "foreign");
        Engine e2;
        e2.setConfigFolder(other.path());
        e2.execConfiguration("CREATE DATABASE \"Datas11\" PATH " + quotedStr(other.path() + "/x"));
        // The second engine lets go of its file before the copy is taken.
        e2.closeConnections();
        ASSERT_TRUE(QFile::copy(other.path() + "/x/Datas11.EDBCat", f11));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.expected.isValid()) {
            try {
                session->select(c.database, c.sql);
                ADD_FAILURE() << "the statement did not fail";
            } catch (const DbError& e) {
                // The message is checked too, so a failure for another reason does not pass.
                EXPECT_TRUE(e.message().contains(c.error)) << e.message().toStdString();
            }
        } else {
            Rows r = session->select(c.database, c.sql);
            ASSERT_FALSE(r.rows.empty());
            EXPECT_EQ(r.rows[0][0].toString(), c.expected.toString());
        }
    }
    // Attachments last beyond the statement that needed them: Datas02 still has its four, while
    // Datas05 named no other database and has none.
    EXPECT_TRUE(engine.attachedDatabases("Datas05").isEmpty());
    EXPECT_EQ(engine.attachedDatabases("Datas02").size(), 4);
}

TEST_F(ManyDatabases, EveryDatabaseInTurnNeverPassesSqliteLimit) {
    // Every other database named in turn from one connection, twice over, and a join of
    // nine at once: the least recently used are detached, none is refused.
    for (int round = 0; round < 2; ++round)
        for (int i = 1; i < kCount; ++i) {
            // The second round asks again for databases that had to make room in the first, so
            // attaching after a detach is covered too.
            Rows r = session->select("DatasShared", "SELECT ID FROM " + name(i) + ".T");
            ASSERT_EQ(r.rows.size(), 1u);
            EXPECT_EQ(r.rows[0][0].toInt(), i);
            // Ten is SQLite's default limit for attached databases.
            EXPECT_LE(engine.attachedDatabases("DatasShared").size(), 10);
        }
    QStringList parts;
    for (int i = 31; i < 40; ++i) parts << "(SELECT ID FROM " + name(i) + ".T)";
    EXPECT_EQ(session->select("DatasShared", "SELECT " + parts.join(" + ")).rows[0][0].toInt(), 31 + 32 + 33 + 34 + 35 + 36 + 37 + 38 + 39);
    // More than SQLite can attach at once: the statement fails with a message, the
    // connection goes on.
    parts.clear();
    // Twelve databases in one statement exceed the limit of ten, and detaching cannot help because
    // the statement needs them together.
    for (int i = 1; i < 13; ++i) parts << "(SELECT ID FROM " + name(i) + ".T)";
    EXPECT_THROW(session->select("DatasShared", "SELECT " + parts.join(" + ")), DbError);
    EXPECT_EQ(session->select("DatasShared", "SELECT ID FROM Datas07.T").rows[0][0].toInt(), 7);
    // A transaction that writes into other databases attaches them and commits both.
    session->transaction("DatasShared", [&] {
        session->exec("DatasShared", "UPDATE Datas25.T SET NAME='changed'");
        session->exec("DatasShared", "UPDATE Datas26.T SET NAME='changed'");
    });
    // Read through the connections of Datas25 and Datas26, so the change must have been committed
    // to their files and not merely be visible where it was written.
    EXPECT_EQ(session->select("Datas25", "SELECT NAME FROM T").rows[0][0].toString(), "changed");
    EXPECT_EQ(session->select("Datas26", "SELECT NAME FROM T").rows[0][0].toString(), "changed");
    EXPECT_LE(engine.attachedDatabases("DatasShared").size(), 10);
}

namespace {
// The pages of a table overwritten in its file: the file opens, reading the table fails.
void overwriteTable(const QString& file, const QString& table, Session& s, const QString& db) {
    // The page list and page size have to be read while the file is still intact. In SQLite dbstat
    // gives a row for each page of a table.
    const Rows pages = s.select(db, "SELECT pageno FROM dbstat WHERE name=:t", {{"t", table}});
    const Rows size = s.select(db, "PRAGMA page_size");
    // In a helper this returns to the caller and does not end the test, which would go on with an
    // undamaged file.
    ASSERT_FALSE(pages.rows.empty());
    const qint64 pageSize = size.rows[0][0].toLongLong();
    // Closing the connections first keeps cached pages from hiding the damage.
    s.engine().closeConnections();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    for (const auto& r : pages.rows) {
        // Page numbers start at 1, so with a page size of 4096, page 3 begins at byte 8192. Page 1
        // holds the file header and the schema and is not part of the table, so the file can still
        // be opened.
        f.seek((r[0].toLongLong() - 1) * pageSize);
        f.write(QByteArray(int(pageSize), '\x5a'));
    }
}
} // namespace

// A statement that meets damaged pages throws DbDamaged naming the damaged database and its
// file (also when it is another database the statement names), counts it and reports it; the
// rest of the file stays readable.
TEST_F(Fixture, DamagedPagesNameTheirDatabase) {
    session->exec("DatasProd", "CREATE TABLE prix (NODESSIN INTEGER, PRIX TEXT);"
                               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<400) "
                               "INSERT INTO prix SELECT i, printf('%08d', i) FROM n;");
    const QString file = Engine::databaseFile(product, "DatasProd");
    overwriteTable(file, "prix", *session, "DatasProd");
    QStringList reported;
    engine.onDamaged = [&](const DbDamaged& d) { reported << d.database() + "|" + d.file(); };
    struct Case {
        const char* from; // the database the statement runs on
        const char* sql;
    };
    // The first statement runs on the damaged database itself, the second reaches it from
    // DatasShared. Both must blame DatasProd, not the database the statement was run on.
    for (const Case c : {Case{"DatasProd", "SELECT * FROM prix"}, Case{"DatasShared", "SELECT * FROM DatasProd.prix"}}) {
        SCOPED_TRACE(c.sql);
        const int before = engine.damagedAccesses();
        try {
            session->select(c.from, c.sql);
            ADD_FAILURE() << "the damaged table was read";
        } catch (const DbDamaged& d) {
            EXPECT_EQ(d.database(), "DatasProd");
            EXPECT_EQ(d.file(), file);
            EXPECT_TRUE(d.message().contains("malformed")) << d.message().toStdString();
        }
        EXPECT_EQ(engine.damagedAccesses(), before + 1);
    }
    // One report for each failed statement, with the same database and file both times.
    EXPECT_EQ(reported, QStringList(2, "DatasProd|" + file));
    // HR lies on pages of its own, which were not overwritten.
    EXPECT_EQ(session->select("DatasProd", "SELECT MODELE FROM HR ORDER BY MODELE").rows.size(), 2u);
    // An error that is no damage stays a plain DbError.
    try {
        // DbDamaged is caught ahead of DbError because it is the more specific type; in the other
        // order the wrong kind of error would go unnoticed.
        session->select("DatasProd", "SELECT * FROM nosuchtable");
        ADD_FAILURE();
    } catch (const DbDamaged&) {
        ADD_FAILURE() << "a missing table reported as damage";
    } catch (const DbError&) {
    }
    EXPECT_EQ(reported.size(), 2);
}
