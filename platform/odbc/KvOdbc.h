#pragma once
// A small layer on unixODBC for the CRM databases: connections by connection string or DSN
// name, prepared statements whose values are always bound parameters, typed result reading by
// column name (letter case ignored), transactions, timeouts and clear error texts.
//
// Every call that talks to the driver throws kv::odbc::Error on failure; what() and text()
// give "[SQLSTATE] message" of each diagnostic record the driver returned.
// A connection and its statements belong to one thread; statements must be destroyed before
// the connection that prepared them.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace kv::odbc {

// One diagnostic record of the driver manager or driver.
struct Diagnostic {
    QString sqlState; // five characters, e.g. "08001"
    int nativeError = 0;
    QString message;
};

class Error : public std::runtime_error {
public:
    Error(QString context, std::vector<Diagnostic> records);
    // Raised by the layer itself (bad argument, unknown column): SQLSTATE "HY000" style state.
    Error(QString context, QString sqlState, QString message);

    const std::vector<Diagnostic>& records() const { return records_; }
    // The first record's state, empty when there is none.
    QString sqlState() const;
    // "context: [08001] message; [01000] message".
    QString text() const { return text_; }
    // States of a login or query timeout (HYT00, HYT01) or a cancelled query.
    bool isTimeout() const;
    // Class 08: the connection could not be made or was lost.
    bool isConnectionFailure() const;

private:
    static std::string build(const QString& context, const std::vector<Diagnostic>& records);
    std::vector<Diagnostic> records_;
    QString text_;
};

enum class Type { Text, Int, Double, DateTime };

// A parameter or column value. A NULL keeps the type it stands for, because servers that
// type their parameters (PostgreSQL) need the type of a NULL too.
class Value {
public:
    Value() = default; // NULL text
    static Value null(Type type = Type::Text);
    static Value text(const QString& s);
    static Value integer(std::int64_t i);
    static Value real(double d); // a NaN or infinity is refused when bound
    static Value timestamp(const QDateTime& t); // local date and time, milliseconds kept

    bool isNull() const { return null_; }
    Type type() const { return type_; }

    // Conversions for reading: NULL gives the empty text, std::nullopt or an invalid date.
    // Integers and doubles convert to text in the programs' number format (decimal comma);
    // a text converts to a number when it is one in that format.
    QString toText() const;
    std::optional<std::int64_t> toInt() const;
    std::optional<double> toDouble() const;
    QDateTime toDateTime() const;

    bool operator==(const Value& o) const;

private:
    Type type_ = Type::Text;
    bool null_ = true;
    QString text_;
    std::int64_t int_ = 0;
    double double_ = 0.0;
    QDateTime dateTime_;
};

struct ConnectOptions {
    // Seconds to wait for the login (SQL_ATTR_LOGIN_TIMEOUT); 0 means the driver's default.
    int loginTimeoutSeconds = 10;
    // Default query timeout of every statement of this connection (SQL_ATTR_QUERY_TIMEOUT).
    int queryTimeoutSeconds = 30;
    // Credentials kept outside the connection setting (a prompt or a protected file): they are
    // appended as UID and PWD when not empty, each braced so any character passes.
    QString user;
    QString password;
};

// The full connection string used for a setting: a text holding "=" is a connection string;
// anything else is a DSN name. Credentials are appended as described above.
QString buildConnectionString(const QString& connectionStringOrDsn, const QString& user = {},
                              const QString& password = {});
// Braces a connection-string attribute value when it holds ";", "{", "}", "=" or blanks.
QString quoteAttributeValue(const QString& value);
// True when a connection string sets a password (PWD or Password), letter case ignored.
bool connectionStringHasPassword(const QString& connectionString);

class Connection;

// A prepared statement. Parameters are "?" markers, numbered from 1.
class Statement {
public:
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds a value to the marker `index` (1-based); kept until rebound.
    Statement& bind(int index, const Value& value);
    Statement& bind(int index, const QString& s) { return bind(index, Value::text(s)); }
    Statement& bind(int index, const char* s) { return bind(index, Value::text(QString::fromUtf8(s))); }
    Statement& bind(int index, int i) { return bind(index, Value::integer(i)); }
    Statement& bind(int index, std::int64_t i) { return bind(index, Value::integer(i)); }
    Statement& bind(int index, double d) { return bind(index, Value::real(d)); }
    Statement& bind(int index, const QDateTime& t) { return bind(index, Value::timestamp(t)); }
    // Binds every value from marker 1 on.
    Statement& bindAll(const std::vector<Value>& values);

    void setQueryTimeout(int seconds);

    // Runs the statement with the bound values; an open result is closed first.
    void execute();
    // Rows changed by the last INSERT, UPDATE or DELETE; -1 when the driver cannot tell.
    std::int64_t rowsAffected() const { return rowsAffected_; }

    // Result reading: the columns of the current result and the next row.
    int columnCount() const { return static_cast<int>(columns_.size()); }
    QString columnName(int i) const; // 0-based
    // Index of a column by name, letter case ignored; -1 when there is none.
    int columnIndex(const QString& name) const;
    bool hasColumn(const QString& name) const { return columnIndex(name) >= 0; }
    // Moves to the next row; false at the end of the result.
    bool next();
    // Values of the current row. An unknown column name throws Error ("42S22").
    const Value& value(int i) const;
    const Value& value(const QString& name) const;
    QString text(const QString& name) const { return value(name).toText(); }
    std::optional<std::int64_t> integer(const QString& name) const { return value(name).toInt(); }
    std::optional<double> real(const QString& name) const { return value(name).toDouble(); }
    QDateTime dateTime(const QString& name) const { return value(name).toDateTime(); }
    bool isNull(const QString& name) const { return value(name).isNull(); }
    // Closes the open result, if any.
    void close();

private:
    friend class Connection;
    struct Param;
    struct Column {
        QString name;
        QString folded; // lower case
        Type type = Type::Text;
        short sqlType = 0;
    };
    Statement(Connection& c, const QString& sql);
    void describeResult();
    Value readColumn(int i);
    [[noreturn]] void fail(const QString& context);

    Connection& connection_;
    void* stmt_ = nullptr;
    QString sql_;
    std::vector<std::unique_ptr<Param>> params_;
    std::vector<Column> columns_;
    std::vector<Value> row_;
    bool open_ = false;
    bool onRow_ = false;
    std::int64_t rowsAffected_ = -1;
};

class Connection {
public:
    // Connects without a prompt. Throws Error with the driver's diagnostics on failure.
    static std::unique_ptr<Connection> open(const QString& connectionStringOrDsn,
                                            const ConnectOptions& options = {});
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    std::unique_ptr<Statement> prepare(const QString& sql);
    // prepare + bind + execute in one call.
    std::unique_ptr<Statement> execute(const QString& sql, const std::vector<Value>& values = {});

    // Manual commit mode from begin() until commit() or rollback(), which go back to
    // auto-commit. Without begin() every statement commits by itself.
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const { return inTransaction_; }

    // The server product ("PostgreSQL", "Microsoft SQL Server").
    QString dbmsName() const;
    int queryTimeoutSeconds() const { return queryTimeout_; }

private:
    friend class Statement;
    Connection() = default;
    void endTransaction(bool commit);
    [[noreturn]] void fail(const QString& context);

    void* env_ = nullptr;
    void* dbc_ = nullptr;
    bool connected_ = false;
    bool inTransaction_ = false;
    int queryTimeout_ = 30;
};

// Rolls back on destruction unless committed.
class Transaction {
public:
    explicit Transaction(Connection& c) : c_(c) { c_.begin(); }
    ~Transaction();
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Connection& c_;
    bool done_ = false;
};

} // namespace kv::odbc
