// The ODBC layer against a real server (PostgreSQL through its ODBC driver).
#include "KvOdbc.h"
#include "PgTestDb.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

using namespace kv::odbc;

namespace {

// Each test gets a new object of this class, so it starts with a database of its own and an empty
// Sample table, and rows written by one test can't change the counts of another.
class OdbcPg : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come first: crm() builds its connection string from the database name that this
        // constructor makes up and creates.
        db = std::make_unique<kvtest::PgTestDb>();
        c = Connection::open(db->crm());
        c->execute(QStringLiteral("CREATE TABLE dbo.Sample (Id serial PRIMARY KEY, Name varchar(80), "
                                  "Qty integer, Price double precision, Made timestamp)"));
    }
    // Declared before c and so destroyed after it: the test's connection closes first, then the
    // database is dropped.
    std::unique_ptr<kvtest::PgTestDb> db;
    std::unique_ptr<Connection> c;
};

} // namespace

TEST_F(OdbcPg, BoundValuesComeBackTypedByNameWhateverTheCase)
{
    // The 250 ms are there on purpose: a timestamp cut to whole seconds would come back as
    // 17:45:03.000 and fail the comparison below.
    const QDateTime made(QDate(2026, 12, 21), QTime(17, 45, 3, 250));
    // The quote would end a literal if the text were pasted into the SQL, and the accented and
    // Greek letters show a wrong character conversion.
    const QString tricky = QStringLiteral("O'Brien'); DROP TABLE dbo.Sample; -- Été Ω");
    auto ins = c->prepare(QStringLiteral("INSERT INTO dbo.Sample (Name, Qty, Price, Made) VALUES (?, ?, ?, ?)"));
    ins->bind(1, tricky).bind(2, 7).bind(3, 1234.5).bind(4, made).execute();
    EXPECT_EQ(ins->rowsAffected(), 1);
    // The same prepared statement again, this time with NULLs of every type.
    ins->bindAll({Value::null(), Value::null(Type::Int), Value::null(Type::Double), Value::null(Type::DateTime)});
    // bindAll replaced all four earlier values, so nothing of the first row may show up in the
    // second.
    ins->execute();

    // The serial Id grows with each insert, so this order gives the filled row first and the NULL
    // row second.
    auto q = c->execute(QStringLiteral("SELECT Id, Name, Qty, Price, Made FROM dbo.Sample ORDER BY Id"));
    ASSERT_EQ(q->columnCount(), 5);
    ASSERT_TRUE(q->next());
    EXPECT_EQ(q->text(QStringLiteral("NAME")), tricky);
    EXPECT_EQ(q->value(QStringLiteral("qty")).type(), Type::Int);
    EXPECT_EQ(q->integer(QStringLiteral("Qty")), 7);
    EXPECT_EQ(q->value(QStringLiteral("Price")).type(), Type::Double);
    // 1234.5 has an exact binary form, so plain equality holds without a tolerance.
    EXPECT_EQ(q->real(QStringLiteral("price")), 1234.5);
    EXPECT_EQ(q->value(QStringLiteral("made")).type(), Type::DateTime);
    EXPECT_EQ(q->dateTime(QStringLiteral("Made")), made);
    ASSERT_TRUE(q->next());
    EXPECT_TRUE(q->isNull(QStringLiteral("Name")));
    EXPECT_TRUE(q->isNull(QStringLiteral("Qty")));
    EXPECT_TRUE(q->isNull(QStringLiteral("Price")));
    EXPECT_TRUE(q->isNull(QStringLiteral("Made")));
    EXPECT_FALSE(q->next());

    // The text went in as a value: the table is still there and a parameter finds the row.
    auto f = c->execute(QStringLiteral("SELECT COUNT(*) AS n FROM dbo.Sample WHERE Name = ?"), {Value::text(tricky)});
    ASSERT_TRUE(f->next());
    EXPECT_EQ(f->integer(QStringLiteral("N")), 1);
}

TEST_F(OdbcPg, LongTextsAreReadWhole)
{
    c->execute(QStringLiteral("CREATE TABLE dbo.Big (T text)"));
    QString big;
    // Letters run a to z over and over, so i = 27 gives "b". With the two characters added below,
    // the text has 5002 characters but 5005 bytes in UTF-8, which catches a length counted in the
    // wrong unit.
    for (int i = 0; i < 5000; ++i)
        big += QChar(u'a' + i % 26);
    big += QStringLiteral("ß€");
    c->execute(QStringLiteral("INSERT INTO dbo.Big (T) VALUES (?)"), {Value::text(big)});
    auto q = c->execute(QStringLiteral("SELECT T FROM dbo.Big"));
    ASSERT_TRUE(q->next());
    EXPECT_EQ(q->text(QStringLiteral("t")), big);
}

TEST_F(OdbcPg, UnknownColumnAndBadSqlGiveStateAndMessage)
{
    auto q = c->execute(QStringLiteral("SELECT 1 AS one"));
    ASSERT_TRUE(q->next());
    try {
        (void)q->value(QStringLiteral("two"));
        // FAIL() records the failure and returns from the test; it does not throw an Error that
        // the handler below would take for the expected one.
        FAIL() << "no error for an unknown column";
    } catch (const Error& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("42S22"));
        EXPECT_TRUE(e.text().contains(QStringLiteral("two")));
    }
    try {
        c->execute(QStringLiteral("SELECT * FROM dbo.NoSuchTable"));
        FAIL() << "no error for a missing table";
    } catch (const Error& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("42P01")) << e.what();
        // PostgreSQL folds unquoted names to lower case, so its message spells the table
        // differently from the query.
        EXPECT_TRUE(e.text().contains(QStringLiteral("nosuchtable"), Qt::CaseInsensitive)) << e.what();
        EXPECT_TRUE(e.text().contains(QStringLiteral("[42P01]"))) << e.what();
    }
    // The connection stays usable after an error.
    auto again = c->execute(QStringLiteral("SELECT 2 AS two"));
    ASSERT_TRUE(again->next());
    EXPECT_EQ(again->integer(QStringLiteral("two")), 2);
}

TEST_F(OdbcPg, NonFiniteNumbersNeverReachTheServer)
{
    auto ins = c->prepare(QStringLiteral("INSERT INTO dbo.Sample (Price) VALUES (?)"));
    EXPECT_THROW(ins->bind(1, std::numeric_limits<double>::quiet_NaN()), Error);
    EXPECT_THROW(ins->bind(1, std::numeric_limits<double>::infinity()), Error);
    // A refused value must not stay behind in marker 1; if it did, this call would send it.
    EXPECT_THROW(ins->execute(), Error); // nothing bound
    auto n = c->execute(QStringLiteral("SELECT COUNT(*) AS n FROM dbo.Sample"));
    ASSERT_TRUE(n->next());
    EXPECT_EQ(n->integer(QStringLiteral("n")), 0);
}

TEST_F(OdbcPg, TransactionsCommitOrRollBack)
{
    // Counts on the test's own connection, which also sees its uncommitted rows, so 0 after the
    // rollback means the row is really gone. COUNT(*) gives one non-null row even for an empty
    // table, which makes the dereference valid.
    auto count = [&] {
        auto q = c->execute(QStringLiteral("SELECT COUNT(*) AS n FROM dbo.Sample"));
        q->next();
        return *q->integer(QStringLiteral("n"));
    };
    c->begin();
    c->execute(QStringLiteral("INSERT INTO dbo.Sample (Name) VALUES (?)"), {Value::text(QStringLiteral("a"))});
    c->rollback();
    EXPECT_EQ(count(), 0);
    {
        Transaction t(*c);
        c->execute(QStringLiteral("INSERT INTO dbo.Sample (Name) VALUES (?)"), {Value::text(QStringLiteral("b"))});
        // The end of the scope must not undo this: the destructor rolls back only when commit()
        // was not reached.
        t.commit();
    }
    EXPECT_EQ(count(), 1);
    try {
        Transaction t(*c);
        c->execute(QStringLiteral("INSERT INTO dbo.Sample (Name) VALUES (?)"), {Value::text(QStringLiteral("c"))});
        // The server can't turn this text into an integer, so execute throws and t is destroyed
        // during unwinding. Its rollback also takes back row "c", which had gone in without error.
        c->execute(QStringLiteral("INSERT INTO dbo.Sample (Qty) VALUES (?)"), {Value::text(QStringLiteral("not a number"))});
        t.commit();
        FAIL() << "the second insert should fail";
    } catch (const Error&) {
    }
    EXPECT_FALSE(c->inTransaction());
    // PostgreSQL refuses further queries in a failed transaction until it is rolled back, so this
    // query working at all shows that the transaction has ended.
    EXPECT_EQ(count(), 1);
    // Another connection sees only committed rows.
    auto other = Connection::open(db->crm());
    auto q = other->execute(QStringLiteral("SELECT Name FROM dbo.Sample"));
    ASSERT_TRUE(q->next());
    EXPECT_EQ(q->text(QStringLiteral("name")), QStringLiteral("b"));
}

TEST_F(OdbcPg, QueryTimeoutStopsALongQuery)
{
    auto q = c->prepare(QStringLiteral("SELECT pg_sleep(5)"));
    // Replaces the connection's default of 30 seconds, under which the 5-second sleep would finish
    // and reach FAIL().
    q->setQueryTimeout(1);
    try {
        q->execute();
        FAIL() << "the query ran past its timeout";
    } catch (const Error& e) {
        EXPECT_TRUE(e.isTimeout()) << e.what();
    }
}

TEST(OdbcConnect, UnreachableServerFailsWithAConnectionError)
{
    // A port on which nothing listens: the server of the fixture is on another one.
    const QString port = kvtest::pgPort();
    const int closed = port.toInt() == 1 ? 2 : 1;
    ConnectOptions o;
    o.loginTimeoutSeconds = 3;
    // Passed through the options, so it becomes part of the connection string; the check below
    // makes sure that the error text doesn't repeat it.
    o.password = QStringLiteral("SeCrEt-Xy");
    try {
        Connection::open(QStringLiteral("Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=%1;Database=postgres;Uid=crm;").arg(closed), o);
        FAIL() << "connected to a closed port";
    } catch (const Error& e) {
        EXPECT_TRUE(e.isConnectionFailure()) << e.what();
        EXPECT_FALSE(e.text().contains(QStringLiteral("SeCrEt-Xy")));
        EXPECT_FALSE(e.sqlState().isEmpty());
    }
}

TEST(OdbcConnect, UnknownDsnAndEmptySettingAreErrors)
{
    // Without a "=" the setting is taken as a DSN name, here one that no ODBC file should define.
    EXPECT_THROW(Connection::open(QStringLiteral("NoSuchDsnHere")), Error);
    EXPECT_THROW(Connection::open(QString()), Error);
}

TEST(OdbcConnect, DataSourceNameFromTheUserFile)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QFile ini(QDir(home.path()).filePath(QStringLiteral(".odbc.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // pgPort() also points ODBCSYSINI to the fixture's driver list if there is one, so it has to
    // run before the connection that looks up this driver name.
    ini.write(QStringLiteral("[KalvorCrmTest]\nDriver=PostgreSQL Unicode\nServername=127.0.0.1\nPort=%1\n"
                             "Database=postgres\nUsername=crm\n").arg(kvtest::pgPort()).toUtf8());
    // Flushes the buffered text to disk, so that the driver manager finds the whole section when
    // it reads the file.
    ini.close();
    ::setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    ::setenv("ODBCINI", ini.fileName().toLocal8Bit().constData(), 1);
    auto c = Connection::open(QStringLiteral("KalvorCrmTest"));
    EXPECT_EQ(c->dbmsName(), QStringLiteral("PostgreSQL"));
    auto q = c->execute(QStringLiteral("SELECT current_user AS u"));
    ASSERT_TRUE(q->next());
    // The options carry no user, so this name can only have come from the Username line of the
    // file.
    EXPECT_EQ(q->text(QStringLiteral("u")), QStringLiteral("crm"));
}
