/*
 * Wraps the ODBC C interface in objects that free their handles and turn failures into Error.
 * Connection::open yields a connection, which prepares statements; a statement is bound, executed
 * and then stepped with next, which copies a whole row into Values before value can hand them out.
 * Failures pass through fail, which reads the driver's diagnostics while the handle still has
 * them, or throw an Error with a state set by hand. A Statement uses its connection's handle, so
 * it must be destroyed before the Connection.
 */
#include "KvOdbc.h"

#include "KvNumber.h"

#include <sql.h>
#include <sqlext.h>

#include <cmath>
#include <cstring>

// toWide copies UTF-16 units byte for byte and fromWide reinterprets them in place; with four-byte
// units both would run over the wrong memory.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "unixODBC must use two-byte SQLWCHAR");

namespace kv::odbc {

namespace {

// The extra zero unit ends the string, as SQL_NTS requires, and gives an empty text a valid data
// pointer too.
std::vector<SQLWCHAR> toWide(const QString& s)
{
    std::vector<SQLWCHAR> w(static_cast<size_t>(s.size()) + 1, 0);
    if (!s.isEmpty())
        std::memcpy(w.data(), s.utf16(), static_cast<size_t>(s.size()) * sizeof(SQLWCHAR));
    return w;
}

// chars counts units without the closing zero. Zero or a negative length, which a driver may use
// as a mark, gives an empty text.
QString fromWide(const SQLWCHAR* w, qsizetype chars)
{
    if (chars <= 0)
        return {};
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(w), chars);
}

// Success with info counts as success, so a cut-off value passes too; code that cares about
// truncation has to look at the return code or length itself.
bool ok(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

// Must run before any other call on the same handle, because the next ODBC call discards the
// records. They are numbered from 1, and the first one that is not delivered ends the list; 20 is
// the most that are taken.
std::vector<Diagnostic> diagnostics(SQLSMALLINT handleType, SQLHANDLE handle)
{
    std::vector<Diagnostic> out;
    if (!handle)
        return out;
    for (SQLSMALLINT rec = 1; rec <= 20; ++rec) {
        SQLWCHAR state[6] = {0};
        SQLINTEGER native = 0;
        SQLWCHAR msg[2048] = {0};
        SQLSMALLINT len = 0;
        SQLRETURN rc = SQLGetDiagRecW(handleType, handle, rec, state, &native, msg,
                                      static_cast<SQLSMALLINT>(std::size(msg)), &len);
        if (!ok(rc))
            break;
        Diagnostic d;
        d.sqlState = fromWide(state, 5);
        d.nativeError = static_cast<int>(native);
        // The driver reports the full length even when the message did not fit: 3000 is brought
        // down to 2047, the units really in the buffer before the zero.
        qsizetype n = len;
        if (n >= static_cast<qsizetype>(std::size(msg)))
            n = static_cast<qsizetype>(std::size(msg)) - 1;
        d.message = fromWide(msg, n).trimmed();
        out.push_back(d);
    }
    return out;
}

Type typeOfSql(SQLSMALLINT t)
{
    switch (t) {
    case SQL_INTEGER:
    case SQL_SMALLINT:
    case SQL_TINYINT:
    case SQL_BIGINT:
    case SQL_BIT:
        return Type::Int;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        return Type::Double;
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP:
    case SQL_TYPE_DATE:
    case SQL_DATE:
        return Type::DateTime;
    // Types not listed above, a time without a date among them, are fetched as text, which
    // readColumn can take at any length.
    default:
        return Type::Text;
    }
}

} // namespace

// ---------------------------------------------------------------- Error

Error::Error(QString context, std::vector<Diagnostic> records)
    : std::runtime_error(build(context, records)), records_(std::move(records))
{
    // The base class is constructed before records_, so build has already used the records when
    // they are moved. The text is taken back from what(), which keeps both forms the same.
    text_ = QString::fromUtf8(std::runtime_error::what());
}

Error::Error(QString context, QString sqlState, QString message)
    : Error(std::move(context), std::vector<Diagnostic>{Diagnostic{std::move(sqlState), 0, std::move(message)}})
{
}

// Gives for instance "Reading a row: [08S01] link failure; [01000] more". Static in nature, as it
// runs before the object's own members exist.
std::string Error::build(const QString& context, const std::vector<Diagnostic>& records)
{
    QString t = context;
    if (records.empty()) {
        t += QStringLiteral(": no diagnostic from the driver");
    } else {
        t += QStringLiteral(": ");
        for (size_t i = 0; i < records.size(); ++i) {
            if (i)
                t += QStringLiteral("; ");
            t += QStringLiteral("[") + records[i].sqlState + QStringLiteral("] ") + records[i].message;
        }
    }
    return t.toStdString();
}

// The first record is the one that decides; the state is empty when the driver gave none.
QString Error::sqlState() const { return records_.empty() ? QString() : records_.front().sqlState; }

bool Error::isTimeout() const
{
    // Any record may carry the state, not just the first. Besides the two ODBC timeout states, a
    // cancelled statement counts: HY008 from ODBC and 57014 from PostgreSQL.
    for (const auto& r : records_)
        if (r.sqlState == QLatin1String("HYT00") || r.sqlState == QLatin1String("HYT01") ||
            r.sqlState == QLatin1String("57014") || r.sqlState == QLatin1String("HY008"))
            return true;
    return false;
}

bool Error::isConnectionFailure() const
{
    // SQLSTATE class 08 holds the connection errors, so the first two characters are enough.
    for (const auto& r : records_)
        if (r.sqlState.startsWith(QLatin1String("08")))
            return true;
    return false;
}

// ---------------------------------------------------------------- Value

Value Value::null(Type type)
{
    // A null keeps its type, because bind derives the parameter's SQL type from it. The null mark
    // is the default state, which the other factories clear.
    Value v;
    v.type_ = type;
    return v;
}

Value Value::text(const QString& s)
{
    Value v;
    v.null_ = false;
    v.text_ = s;
    return v;
}

Value Value::integer(std::int64_t i)
{
    Value v;
    v.type_ = Type::Int;
    v.null_ = false;
    v.int_ = i;
    return v;
}

Value Value::real(double d)
{
    Value v;
    v.type_ = Type::Double;
    v.null_ = false;
    v.double_ = d;
    return v;
}

Value Value::timestamp(const QDateTime& t)
{
    // An invalid date becomes a null of the same type, so a DateTime value that is not null holds
    // a valid date.
    if (!t.isValid())
        return null(Type::DateTime);
    Value v;
    v.type_ = Type::DateTime;
    v.null_ = false;
    v.dateTime_ = t;
    return v;
}

QString Value::toText() const
{
    // A null and an empty text look the same in the result; a caller that must tell them apart
    // asks isNull first.
    if (null_)
        return {};
    switch (type_) {
    case Type::Text:
        return text_;
    case Type::Int:
        return kv::intToStr(int_);
    case Type::Double:
        return kv::floatToStr(double_);
    case Type::DateTime:
        // Milliseconds are dropped: 14:30:05.250 gives "14:30:05".
        return dateTime_.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    return {};
}

std::optional<std::int64_t> Value::toInt() const
{
    if (null_)
        return std::nullopt;
    switch (type_) {
    case Type::Int:
        return int_;
    case Type::Double:
        // Whole numbers only: 3.0 gives 3 and 3.5 gives nothing. The bound stays below 2^63, about
        // 9.22e18, because casting a larger double to a 64-bit integer is undefined.
        if (std::isfinite(double_) && double_ == std::floor(double_) && std::fabs(double_) < 9.0e18)
            return static_cast<std::int64_t>(double_);
        return std::nullopt;
    case Type::Text: {
        int i = 0;
        if (kv::tryStrToInt(text_, i))
            return i;
        return std::nullopt;
    }
    case Type::DateTime:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<double> Value::toDouble() const
{
    if (null_)
        return std::nullopt;
    switch (type_) {
    case Type::Int:
        return static_cast<double>(int_);
    case Type::Double:
        return double_;
    case Type::Text: {
        double d = 0;
        // A text that parses as infinity or not-a-number is refused, though a real value is
        // returned as it is.
        if (kv::tryStrToFloat(text_, d) && std::isfinite(d))
            return d;
        return std::nullopt;
    }
    case Type::DateTime:
        return std::nullopt;
    }
    return std::nullopt;
}

QDateTime Value::toDateTime() const
{
    // Texts are not parsed as dates; anything but a DateTime gives an invalid QDateTime.
    if (null_ || type_ != Type::DateTime)
        return {};
    return dateTime_;
}

bool Value::operator==(const Value& o) const
{
    // Unlike in SQL, two nulls are equal here, even with different types. Otherwise the types must
    // match, so integer 1 differs from real 1.0.
    if (null_ || o.null_)
        return null_ == o.null_;
    if (type_ != o.type_)
        return false;
    switch (type_) {
    case Type::Text:
        return text_ == o.text_;
    case Type::Int:
        return int_ == o.int_;
    case Type::Double:
        return double_ == o.double_;
    case Type::DateTime:
        return dateTime_ == o.dateTime_;
    }
    return false;
}

// ---------------------------------------------------------------- connection strings

QString quoteAttributeValue(const QString& value)
{
    // Braces are added where the value would otherwise be misread: blanks at either end would be
    // trimmed, and the four signs below have a meaning of their own. "my;db" becomes "{my;db}" and
    // "a}b" becomes "{a}}b}"; an empty value stays bare.
    bool needs = value.isEmpty() ? false : (value.front().isSpace() || value.back().isSpace());
    for (QChar c : value)
        if (c == u';' || c == u'{' || c == u'}' || c == u'=')
            needs = true;
    if (!needs)
        return value;
    QString v = value;
    v.replace(QStringLiteral("}"), QStringLiteral("}}"));
    return QStringLiteral("{") + v + QStringLiteral("}");
}

QString buildConnectionString(const QString& connectionStringOrDsn, const QString& user,
                              const QString& password)
{
    QString s = connectionStringOrDsn.trimmed();
    // Without an equals sign the text cannot hold an attribute, so it is taken as a data source
    // name: "Sales" with the user "bob" gives "DSN=Sales;UID={bob};".
    if (!s.contains(u'='))
        s = QStringLiteral("DSN=") + quoteAttributeValue(s);
    if (!user.isEmpty() || !password.isEmpty()) {
        if (!s.endsWith(u';'))
            s += u';';
        // Braced always: a password may start with a blank or hold any character.
        auto braced = [](QString v) {
            // A closing brace inside the value would end it early, so it is doubled.
            v.replace(QStringLiteral("}"), QStringLiteral("}}"));
            return QStringLiteral("{") + v + QStringLiteral("}");
        };
        if (!user.isEmpty())
            s += QStringLiteral("UID=") + braced(user) + u';';
        if (!password.isEmpty())
            s += QStringLiteral("PWD=") + braced(password) + u';';
    }
    return s;
}

bool connectionStringHasPassword(const QString& connectionString)
{
    // Walks the attributes, skipping braced values, so a "pwd=" inside another value does not count.
    const QString s = connectionString;
    qsizetype i = 0;
    while (i < s.size()) {
        qsizetype eq = s.indexOf(u'=', i);
        // No further equals sign means no further attribute.
        if (eq < 0)
            break;
        QString key = s.mid(i, eq - i).trimmed().toLower();
        qsizetype j = eq + 1;
        while (j < s.size() && s[j].isSpace())
            ++j;
        if (j < s.size() && s[j] == u'{') {
            ++j;
            while (j < s.size()) {
                if (s[j] == u'}') {
                    // A doubled brace is one literal character and the value goes on; a single one
                    // closes it.
                    if (j + 1 < s.size() && s[j + 1] == u'}') {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
        }
        // Searched from behind the braced value, so a semicolon inside it does not end the
        // attribute: in "APP={a;pwd=b};DSN=x" the keys found are "app" and "dsn".
        qsizetype semi = s.indexOf(u';', j);
        QString value = s.mid(eq + 1, (semi < 0 ? s.size() : semi) - eq - 1).trimmed();
        if ((key == QLatin1String("pwd") || key == QLatin1String("password")) && !value.isEmpty())
            return true;
        if (semi < 0)
            break;
        i = semi + 1;
    }
    return false;
}

// ---------------------------------------------------------------- Connection

std::unique_ptr<Connection> Connection::open(const QString& connectionStringOrDsn,
                                             const ConnectOptions& options)
{
    // The object exists before the first handle, and each handle is stored as soon as it is
    // allocated. When a later step throws, the destructor frees what was reached so far.
    std::unique_ptr<Connection> c(new Connection());
    c->queryTimeout_ = options.queryTimeoutSeconds;
    SQLHENV env = SQL_NULL_HENV;
    // There is no handle yet to ask for diagnostics, so the record is written by hand.
    if (!ok(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
        throw Error(QStringLiteral("ODBC environment"), QStringLiteral("HY001"),
                    QStringLiteral("the ODBC driver manager could not allocate its environment"));
    c->env_ = env;
    // The driver manager wants the version declared before it allocates a connection on this
    // environment.
    if (!ok(SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0)))
        throw Error(QStringLiteral("ODBC environment"), diagnostics(SQL_HANDLE_ENV, env));
    SQLHDBC dbc = SQL_NULL_HDBC;
    if (!ok(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc)))
        throw Error(QStringLiteral("ODBC connection"), diagnostics(SQL_HANDLE_ENV, env));
    c->dbc_ = dbc;
    // Has to be set before connecting. The results are ignored, so a driver that lacks one of
    // these attributes can still connect; 0 or less leaves the driver's own limits.
    if (options.loginTimeoutSeconds > 0) {
        SQLSetConnectAttrW(dbc, SQL_ATTR_LOGIN_TIMEOUT,
                           reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(options.loginTimeoutSeconds)), 0);
        SQLSetConnectAttrW(dbc, SQL_ATTR_CONNECTION_TIMEOUT,
                           reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(options.loginTimeoutSeconds)), 0);
    }
    const QString full = buildConnectionString(connectionStringOrDsn, options.user, options.password);
    // What buildConnectionString makes of an empty source without user and password; caught here
    // so that the message tells what is missing.
    if (full.trimmed() == QLatin1String("DSN="))
        throw Error(QStringLiteral("Connecting to the database"), QStringLiteral("IM002"),
                    QStringLiteral("no connection string or data source name is set"));
    auto w = toWide(full);
    SQLWCHAR out[1024];
    SQLSMALLINT outLen = 0;
    // With no prompt allowed, an incomplete string fails instead of opening a driver's dialog.
    SQLRETURN rc = SQLDriverConnectW(dbc, nullptr, w.data(), SQL_NTS, out,
                                     static_cast<SQLSMALLINT>(std::size(out)), &outLen,
                                     SQL_DRIVER_NOPROMPT);
    // The connection string may hold a password: it never goes into an error text.
    std::memset(w.data(), 0, w.size() * sizeof(SQLWCHAR));
    // The driver writes the completed connection string here, which may repeat the password. Both
    // buffers are overwritten before the result is looked at, so the failing path is covered too.
    std::memset(out, 0, sizeof out);
    if (!ok(rc))
        c->fail(QStringLiteral("Connecting to the database"));
    // Set after success only, since the destructor disconnects on the strength of it.
    c->connected_ = true;
    return c;
}

// The order is fixed: an open transaction is rolled back first, because ODBC refuses to disconnect
// during one; then come the disconnect, the connection handle and last the environment it was
// allocated from.
Connection::~Connection()
{
    if (dbc_) {
        if (connected_) {
            if (inTransaction_)
                SQLEndTran(SQL_HANDLE_DBC, dbc_, SQL_ROLLBACK);
            SQLDisconnect(dbc_);
        }
        SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
    }
    if (env_)
        SQLFreeHandle(SQL_HANDLE_ENV, env_);
}

// Does not return. It reads the connection's diagnostics, so no other call on that handle may come
// between the failure and this one.
void Connection::fail(const QString& context)
{
    throw Error(context, diagnostics(SQL_HANDLE_DBC, dbc_));
}

std::unique_ptr<Statement> Connection::prepare(const QString& sql)
{
    return std::unique_ptr<Statement>(new Statement(*this, sql));
}

// Values go to the parameters by position, the first to number 1. The caller owns the returned
// statement, which stands before its first row: next must be called before value.
std::unique_ptr<Statement> Connection::execute(const QString& sql, const std::vector<Value>& values)
{
    auto st = prepare(sql);
    st->bindAll(values);
    st->execute();
    return st;
}

void Connection::begin()
{
    // Transactions do not nest; a second begin throws and leaves the first one open.
    if (inTransaction_)
        throw Error(QStringLiteral("Starting a transaction"), QStringLiteral("25000"),
                    QStringLiteral("a transaction is already open on this connection"));
    // ODBC has no call that starts a transaction. With autocommit off, the next statement opens
    // one, and it lasts until SQLEndTran.
    if (!ok(SQLSetConnectAttrW(dbc_, SQL_ATTR_AUTOCOMMIT,
                               reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(SQL_AUTOCOMMIT_OFF)),
                               SQL_IS_UINTEGER)))
        fail(QStringLiteral("Starting a transaction"));
    inTransaction_ = true;
}

void Connection::endTransaction(bool commit)
{
    const QString what = commit ? QStringLiteral("Committing") : QStringLiteral("Rolling back");
    if (!inTransaction_)
        throw Error(what, QStringLiteral("25000"), QStringLiteral("no transaction is open"));
    SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, dbc_, commit ? SQL_COMMIT : SQL_ROLLBACK);
    std::vector<Diagnostic> endDiag;
    // Collected now, because switching autocommit back on below would replace the diagnostics of
    // the failed end.
    if (!ok(rc))
        endDiag = diagnostics(SQL_HANDLE_DBC, dbc_);
    // Cleared even after a failure, so a failed commit is not followed by a rollback from
    // ~Transaction, which asks inTransaction first.
    inTransaction_ = false;
    // From here on single statements commit by themselves again.
    SQLSetConnectAttrW(dbc_, SQL_ATTR_AUTOCOMMIT,
                       reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(SQL_AUTOCOMMIT_ON)), SQL_IS_UINTEGER);
    if (!ok(rc))
        throw Error(what, endDiag);
}

void Connection::commit() { endTransaction(true); }
void Connection::rollback() { endTransaction(false); }

QString Connection::dbmsName() const
{
    SQLWCHAR buf[256] = {0};
    SQLSMALLINT len = 0;
    if (!ok(SQLGetInfoW(dbc_, SQL_DBMS_NAME, buf, sizeof buf, &len)))
        return {};
    // The length comes in bytes: 20 stands for the ten characters of "PostgreSQL".
    return fromWide(buf, len / static_cast<SQLSMALLINT>(sizeof(SQLWCHAR)));
}

Transaction::~Transaction()
{
    // Rolls back unless commit succeeded or the transaction was already ended on the connection
    // itself. The error is swallowed because an exception must not leave a destructor.
    if (!done_ && c_.inTransaction()) {
        try {
            c_.rollback();
        } catch (const Error&) {
            // The connection is gone; the server drops the transaction with it.
        }
    }
}

void Transaction::commit()
{
    c_.commit();
    // Reached only when the commit did not throw.
    done_ = true;
}

// ---------------------------------------------------------------- Statement

struct Statement::Param {
    // The driver keeps the addresses of these members from bind until execution. Each Param
    // therefore sits in its own heap block, which stays put when params_ grows.
    Value value;
    std::vector<SQLWCHAR> text;
    std::int64_t i = 0;
    double d = 0;
    SQL_TIMESTAMP_STRUCT ts{};
    // Length of the text in bytes, or the mark for null.
    SQLLEN ind = 0;
};

Statement::Statement(Connection& c, const QString& sql) : connection_(c), sql_(sql)
{
    SQLHSTMT st = SQL_NULL_HSTMT;
    // Reported through the connection, as the statement has no handle of its own yet.
    if (!ok(SQLAllocHandle(SQL_HANDLE_STMT, c.dbc_, &st)))
        c.fail(QStringLiteral("Creating a statement"));
    stmt_ = st;
    // Each statement starts with the connection's limit and may change it afterwards.
    setQueryTimeout(c.queryTimeout_);
    auto w = toWide(sql);
    if (!ok(SQLPrepareW(st, w.data(), SQL_NTS)))
        fail(QStringLiteral("Preparing the statement"));
}

Statement::~Statement()
{
    // Runs before params_ is destroyed, so the driver lets go of the buffers while they still
    // exist.
    if (stmt_)
        SQLFreeHandle(SQL_HANDLE_STMT, stmt_);
}

void Statement::fail(const QString& context)
{
    throw Error(context, diagnostics(SQL_HANDLE_STMT, stmt_));
}

void Statement::setQueryTimeout(int seconds)
{
    // 0 means no limit, and negative values are treated alike. The result is ignored, so a driver
    // without this attribute runs without a limit.
    if (seconds < 0)
        seconds = 0;
    SQLSetStmtAttrW(stmt_, SQL_ATTR_QUERY_TIMEOUT,
                    reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(seconds)), 0);
}

Statement& Statement::bindAll(const std::vector<Value>& values)
{
    // Earlier bindings are not cleared: after three values, a list of two replaces the first two
    // and leaves number 3 as it was.
    for (size_t i = 0; i < values.size(); ++i)
        bind(static_cast<int>(i + 1), values[i]);
    return *this;
}

Statement& Statement::bind(int index, const Value& value)
{
    if (index < 1)
        throw Error(QStringLiteral("Binding a parameter"), QStringLiteral("07009"),
                    QStringLiteral("parameter numbers start at 1"));
    if (value.type() == Type::Double && !value.isNull() && !std::isfinite(*value.toDouble()))
        throw Error(QStringLiteral("Binding a parameter"), QStringLiteral("22003"),
                    QStringLiteral("parameter %1 is not a finite number").arg(index));
    // Binding number 3 first leaves empty places for 1 and 2, which execute refuses until they are
    // filled.
    if (static_cast<size_t>(index) > params_.size())
        params_.resize(static_cast<size_t>(index));
    // Built aside and stored at the end, so the buffers of an earlier binding live on until the
    // driver has taken the new addresses.
    auto p = std::make_unique<Param>();
    p->value = value;
    SQLSMALLINT cType = SQL_C_WCHAR;
    SQLSMALLINT sqlType = SQL_WVARCHAR;
    SQLULEN size = 1;
    SQLSMALLINT digits = 0;
    SQLPOINTER ptr = nullptr;
    SQLLEN bufLen = 0;
    switch (value.type()) {
    case Type::Text: {
        const QString s = value.toText();
        p->text = toWide(s);
        // Never 0, as a driver may refuse a column size of zero; the true length 0 is told through
        // ind.
        size = static_cast<SQLULEN>(s.isEmpty() ? 1 : s.size());
        // A text of 4000 units still goes as ordinary variable text, one of 4001 as long text.
        if (size > 4000)
            sqlType = SQL_WLONGVARCHAR;
        ptr = p->text.data();
        // The buffer length includes the closing zero and ind does not: "abc" gives 8 and 6 bytes.
        bufLen = static_cast<SQLLEN>(p->text.size() * sizeof(SQLWCHAR));
        p->ind = static_cast<SQLLEN>(s.size() * sizeof(SQLWCHAR));
        break;
    }
    case Type::Int: {
        p->i = value.isNull() ? 0 : *value.toInt();
        // The buffer is 64 bits wide in both branches and only the SQL type differs: 2147483647
        // goes as INTEGER, 2147483648 as BIGINT.
        if (p->i >= INT32_MIN && p->i <= INT32_MAX) {
            // Most CRM keys are 32-bit integers; a 32-bit parameter suits every server.
            cType = SQL_C_SBIGINT;
            sqlType = SQL_INTEGER;
            size = 10;
        } else {
            cType = SQL_C_SBIGINT;
            sqlType = SQL_BIGINT;
            size = 19;
        }
        ptr = &p->i;
        bufLen = sizeof p->i;
        p->ind = 0;
        break;
    }
    case Type::Double:
        p->d = value.isNull() ? 0.0 : *value.toDouble();
        cType = SQL_C_DOUBLE;
        sqlType = SQL_DOUBLE;
        size = 15;
        ptr = &p->d;
        bufLen = sizeof p->d;
        p->ind = 0;
        break;
    case Type::DateTime: {
        const QDateTime t = value.toDateTime();
        // A null leaves the structure zeroed; the driver does not read it, because ind says null.
        if (t.isValid()) {
            const QDate d = t.date();
            const QTime tm = t.time();
            p->ts.year = static_cast<SQLSMALLINT>(d.year());
            p->ts.month = static_cast<SQLUSMALLINT>(d.month());
            p->ts.day = static_cast<SQLUSMALLINT>(d.day());
            p->ts.hour = static_cast<SQLUSMALLINT>(tm.hour());
            p->ts.minute = static_cast<SQLUSMALLINT>(tm.minute());
            p->ts.second = static_cast<SQLUSMALLINT>(tm.second());
            // ODBC counts the fraction in nanoseconds: 250 ms become 250000000.
            p->ts.fraction = static_cast<SQLUINTEGER>(tm.msec()) * 1000000u;
        }
        cType = SQL_C_TYPE_TIMESTAMP;
        sqlType = SQL_TYPE_TIMESTAMP;
        // The length of "yyyy-MM-dd HH:mm:ss.zzz", whose three decimals are the digits below.
        size = 23;
        digits = 3;
        ptr = &p->ts;
        bufLen = sizeof p->ts;
        p->ind = 0;
        break;
    }
    }
    // Comes after the switch, as its branches set ind for a value that is present.
    if (value.isNull())
        p->ind = SQL_NULL_DATA;
    SQLRETURN rc = SQLBindParameter(stmt_, static_cast<SQLUSMALLINT>(index), SQL_PARAM_INPUT, cType,
                                    sqlType, size, digits, ptr, bufLen, &p->ind);
    if (!ok(rc))
        fail(QStringLiteral("Binding parameter %1").arg(index));
    // Moves the pointer and not the Param, so the addresses just given to the driver stay valid.
    params_[static_cast<size_t>(index - 1)] = std::move(p);
    return *this;
}

// Ends the result but keeps the bindings, so the statement can run again with some or all
// parameters unchanged. References obtained from value end here.
void Statement::close()
{
    if (open_)
        SQLFreeStmt(stmt_, SQL_CLOSE);
    open_ = false;
    onRow_ = false;
    columns_.clear();
    row_.clear();
}

void Statement::execute()
{
    // A cursor left open by the last run would make SQLExecute fail.
    close();
    for (size_t i = 0; i < params_.size(); ++i)
        if (!params_[i])
            throw Error(QStringLiteral("Running the statement"), QStringLiteral("07002"),
                        QStringLiteral("parameter %1 is not bound").arg(i + 1));
    SQLRETURN rc = SQLExecute(stmt_);
    // An update or delete that touched no row reports this; it is a success with nothing to read.
    if (rc == SQL_NO_DATA) {
        rowsAffected_ = 0;
        return;
    }
    if (!ok(rc))
        fail(QStringLiteral("Running the statement"));
    // -1 stands for an unknown count, which drivers commonly report for a query.
    SQLLEN count = -1;
    if (ok(SQLRowCount(stmt_, &count)))
        rowsAffected_ = count;
    else
        rowsAffected_ = -1;
    describeResult();
}

void Statement::describeResult()
{
    SQLSMALLINT n = 0;
    if (!ok(SQLNumResultCols(stmt_, &n)))
        fail(QStringLiteral("Reading the result"));
    columns_.clear();
    row_.clear();
    // A statement without a result set, such as an insert: open_ stays false and next returns
    // false at once.
    if (n <= 0)
        return;
    // Set before the columns are described, so that after a failure there the next close still
    // ends the cursor.
    open_ = true;
    for (SQLSMALLINT i = 1; i <= n; ++i) {
        SQLWCHAR name[256] = {0};
        SQLSMALLINT nameLen = 0, dataType = 0, decimals = 0, nullable = 0;
        SQLULEN colSize = 0;
        if (!ok(SQLDescribeColW(stmt_, static_cast<SQLUSMALLINT>(i), name,
                                static_cast<SQLSMALLINT>(std::size(name)), &nameLen, &dataType,
                                &colSize, &decimals, &nullable)))
            fail(QStringLiteral("Reading the result columns"));
        Column c;
        // nameLen is the full length even when the name was cut, so it is limited to the 255 units
        // the buffer can hold.
        c.name = fromWide(name, std::min<qsizetype>(nameLen, 255));
        // Folded once here, so columnIndex has to fold the name it looks for and nothing else.
        c.folded = c.name.toLower();
        c.sqlType = dataType;
        c.type = typeOfSql(dataType);
        columns_.push_back(c);
    }
}

QString Statement::columnName(int i) const
{
    if (i < 0 || i >= columnCount())
        return {};
    return columns_[static_cast<size_t>(i)].name;
}

int Statement::columnIndex(const QString& name) const
{
    const QString f = name.toLower();
    // With two columns of one name, as a join may give, the first is found; the other needs its
    // position.
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].folded == f)
            return static_cast<int>(i);
    return -1;
}

bool Statement::next()
{
    // Cleared first, so that neither the end of the rows nor a failure leaves an old row readable.
    onRow_ = false;
    if (!open_)
        return false;
    SQLRETURN rc = SQLFetch(stmt_);
    if (rc == SQL_NO_DATA) {
        row_.clear();
        return false;
    }
    if (!ok(rc))
        fail(QStringLiteral("Reading a row"));
    // The old values go, and with them every reference that value handed out for the previous row.
    row_.clear();
    row_.reserve(columns_.size());
    // Columns are read in order: several drivers only allow SQLGetData left to right.
    for (int i = 0; i < columnCount(); ++i)
        row_.push_back(readColumn(i));
    // Set once the whole row is in: when a column throws midway, the partly filled row_ stays out
    // of reach.
    onRow_ = true;
    return true;
}

Value Statement::readColumn(int i)
{
    const Column& c = columns_[static_cast<size_t>(i)];
    // ODBC numbers columns from 1, the rest of this class from 0.
    const auto col = static_cast<SQLUSMALLINT>(i + 1);
    SQLLEN ind = 0;
    switch (c.type) {
    case Type::Int: {
        std::int64_t v = 0;
        if (!ok(SQLGetData(stmt_, col, SQL_C_SBIGINT, &v, sizeof v, &ind)))
            fail(QStringLiteral("Reading column %1").arg(c.name));
        // For a null the driver leaves v untouched, so ind alone tells it from a real 0.
        return ind == SQL_NULL_DATA ? Value::null(Type::Int) : Value::integer(v);
    }
    case Type::Double: {
        double v = 0;
        if (!ok(SQLGetData(stmt_, col, SQL_C_DOUBLE, &v, sizeof v, &ind)))
            fail(QStringLiteral("Reading column %1").arg(c.name));
        if (ind == SQL_NULL_DATA)
            return Value::null(Type::Double);
        return Value::real(v);
    }
    case Type::DateTime: {
        SQL_TIMESTAMP_STRUCT ts{};
        if (!ok(SQLGetData(stmt_, col, SQL_C_TYPE_TIMESTAMP, &ts, sizeof ts, &ind)))
            fail(QStringLiteral("Reading column %1").arg(c.name));
        if (ind == SQL_NULL_DATA)
            return Value::null(Type::DateTime);
        // Nanoseconds become milliseconds: 250000000 gives 250. A date that QDate rejects makes
        // the whole value null through Value::timestamp.
        QDateTime t(QDate(ts.year, ts.month, ts.day),
                    QTime(ts.hour, ts.minute, ts.second, static_cast<int>(ts.fraction / 1000000u)));
        return Value::timestamp(t);
    }
    case Type::Text:
        break;
    }
    QString s;
    SQLWCHAR buf[2048];
    // Long texts arrive in pieces of up to 2047 units, and ind tells what was left before the
    // call. For 5000 units it gives 5000, 2953 and 906 after division; the first two are limited
    // to 2047, and the third call reports plain success and ends the loop.
    for (;;) {
        SQLRETURN rc = SQLGetData(stmt_, col, SQL_C_WCHAR, buf, sizeof buf, &ind);
        // The previous piece was the last one; the text is complete.
        if (rc == SQL_NO_DATA)
            break;
        if (!ok(rc))
            fail(QStringLiteral("Reading column %1").arg(c.name));
        if (ind == SQL_NULL_DATA)
            return Value::null(Type::Text);
        const qsizetype room = static_cast<qsizetype>(std::size(buf)) - 1;
        // A driver that cannot tell the total has filled the buffer, so all of it but the closing
        // zero is taken.
        qsizetype chars = (ind == SQL_NO_TOTAL) ? room : static_cast<qsizetype>(ind / static_cast<SQLLEN>(sizeof(SQLWCHAR)));
        if (rc == SQL_SUCCESS_WITH_INFO && chars > room)
            chars = room; // truncated piece: the rest follows in the next call
        if (chars > room)
            chars = room;
        s += fromWide(buf, chars);
        if (rc == SQL_SUCCESS)
            break;
    }
    return Value::text(s);
}

const Value& Statement::value(int i) const
{
    // Holds before the first next, after the last row and after a failed fetch. The reference
    // returned below lasts until the next call of next or execute.
    if (!onRow_)
        throw Error(QStringLiteral("Reading a value"), QStringLiteral("24000"),
                    QStringLiteral("there is no current row"));
    if (i < 0 || i >= static_cast<int>(row_.size()))
        throw Error(QStringLiteral("Reading a value"), QStringLiteral("07009"),
                    QStringLiteral("there is no column %1").arg(i));
    return row_[static_cast<size_t>(i)];
}

const Value& Statement::value(const QString& name) const
{
    const int i = columnIndex(name);
    // A missing column throws instead of giving a null, so a misspelt name cannot pass for an
    // empty field.
    if (i < 0)
        throw Error(QStringLiteral("Reading a value"), QStringLiteral("42S22"),
                    QStringLiteral("the result has no column \"%1\"").arg(name));
    return value(i);
}

} // namespace kv::odbc
