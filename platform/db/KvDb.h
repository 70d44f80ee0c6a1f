#pragma once
// The embedded SQL engine layer on SQLite.
//
// Engine: a configuration folder holding the installation file "EDBEngine.ini"
// ([Engine] Signature, EncryptionPassword, LoginPassword) and the "Configuration"
// database "EDBConfig.EDBCfg" with the table DATABASES(NAME, PATH). The engine carries
// out "CREATE DATABASE "X" PATH '...'" and "ALTER DATABASE "X" PATH '...'" itself.
// A database NAME registered with PATH P is the SQLite file P/NAME.EDBCat; each carries
// a table EDBSignature(SIGNATURE) with the engine's signature, checked when it is opened.
// SQLite has no encryption here: the passwords are stored (as hashes) and checked only.
//
// Each database is reached through its own SQLite connection; another registered database
// is attached under its name when a statement names it, so "DatasA.t1 JOIN DatasB.t2"
// works with any number of registered databases (the least recently used are detached
// at SQLite's limit). The engine's
// own SQL is accepted: the "UNI" collation (case-insensitive Unicode), CLOB, and
// "Information.Tables" (answered from SQLite's catalogue). Values are always bound.

#include <QObject>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

struct sqlite3;

namespace kv::db {

class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// A database whose file the engine finds damaged (pages that cannot be read as a database):
// the registered name, its file and the engine's own text.
class DbDamaged : public DbError {
public:
    DbDamaged(QString database, QString file, const QString& message)
        : DbError(message), m_database(std::move(database)), m_file(std::move(file)) {}
    QString database() const { return m_database; }
    QString file() const { return m_file; }

private:
    QString m_database, m_file;
};

using Params = QVariantMap; // parameter name (without ":") -> value

struct Rows {
    QStringList columns;
    std::vector<QVariantList> rows;
    int column(const QString& name) const; // case-insensitive, -1 when missing
    QVariant value(size_t row, const QString& name) const;
};

// Rewrites the engine's own SQL for SQLite (see above). ownDatabase is the database whose
// connection runs the statement: its qualifier becomes "main".
QString translateSql(const QString& sql, const QString& ownDatabase);
// A text as a quoted SQL string literal (single quotes, embedded quotes doubled).
QString quotedStr(const QString& text);

struct EngineSettings {
    QString signature;
    QString encryptionPassword;
    QString loginPassword;
    // Reads "<folder>/EDBEngine.ini"; throws DbError when the file or a value is missing.
    static EngineSettings load(const QString& folder);
};

class Connection; // one SQLite connection

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs when the engine is about to start (first access, or setActive(true)).
    std::function<void(Engine&)> beforeStart;

    void setConfigFolder(const QString& folder) { m_configFolder = folder; }
    QString configFolder() const { return m_configFolder; }
    void setTempFolder(const QString& folder) { m_tempFolder = folder; }
    QString tempFolder() const { return m_tempFolder; }
    QString configFile() const; // <configFolder>/EDBConfig.EDBCfg

    bool active() const { return m_config != nullptr; }
    void setActive(bool on); // starting may throw DbError
    const EngineSettings& settings() const { return m_settings; }

    // A statement on the "Configuration" database: SELECT on DATABASES, CREATE DATABASE
    // and ALTER DATABASE ... PATH. Starts the engine when needed.
    Rows execConfiguration(const QString& sql, const Params& params = {});
    std::optional<QString> databasePath(const QString& name);
    QStringList databaseNames();

    // The connection of a registered database (opened on first use; throws when unknown).
    Connection& connection(const QString& database);
    void closeConnections();
    // The other databases attached to a database's open connection right now.
    QStringList attachedDatabases(const QString& database);

    // Checks the session's login password against the one stored at creation.
    bool checkLogin(const QString& password) const;

    // Every read or write that met a damaged database, also one its caller went past: how
    // many so far (a document compares the count before and after it is made), and a call
    // for each.
    int damagedAccesses() const { return m_damaged; }
    std::function<void(const DbDamaged&)> onDamaged;

    static QString databaseFile(const QString& folder, const QString& name);

private:
    void start();
    void openDatabaseFile(const QString& name, const QString& folder, bool mayCreate);

    QString m_configFolder;
    QString m_tempFolder;
    EngineSettings m_settings;
    std::unique_ptr<Connection> m_config;
    QString m_loginHash;
    std::map<QString, std::unique_ptr<Connection>, std::less<>> m_connections; // key: upper-cased name
    int m_damaged = 0;
    void damaged(const DbDamaged& d);
};

class Session {
public:
    explicit Session(Engine& engine) : m_engine(engine) {}
    Engine& engine() { return m_engine; }
    // Starts the engine when needed and checks the login; throws DbError on failure.
    void connect();
    bool connected() const { return m_connected; }
    void disconnect() { m_connected = false; }

    Rows select(const QString& database, const QString& sql, const Params& params = {});
    int exec(const QString& database, const QString& sql, const Params& params = {}); // rows changed
    qint64 lastInsertId(const QString& database);
    void transaction(const QString& database, const std::function<void()>& body);

private:
    Engine& m_engine;
    bool m_connected = false;
};

// A query component: a statement with named parameters (":modele"), bound, never pasted.
class Query {
public:
    Query(Session& session, QString database = QString()) : m_session(session), m_database(std::move(database)) {}
    void setDatabase(const QString& d) { m_database = d; }
    QString database() const { return m_database; }
    void setSql(const QString& sql) { m_sql = sql; }
    void setSql(const QStringList& lines) { m_sql = lines.join(u'\n'); }
    QString sql() const { return m_sql; }
    void setParam(const QString& name, const QVariant& v) { m_params[name] = v; }
    Params& params() { return m_params; }

    void open();  // runs a SELECT and holds its rows
    void close() { m_rows = Rows{}; m_active = false; m_pos = 0; }
    int execSql(); // runs any other statement
    bool active() const { return m_active; }
    int recordCount() const { return int(m_rows.rows.size()); }
    bool eof() const { return m_pos >= m_rows.rows.size(); }
    void first() { m_pos = 0; }
    void next() { if (m_pos < m_rows.rows.size()) ++m_pos; }
    QVariant value(const QString& field) const;
    QString asString(const QString& field) const;
    const Rows& rows() const { return m_rows; }

private:
    Session& m_session;
    QString m_database;
    QString m_sql;
    Params m_params;
    Rows m_rows;
    size_t m_pos = 0;
    bool m_active = false;
};

// A table component: index order, filter, range, FindKey/Locate, master-detail link,
// calculated fields, editing with events, data-change notifications.
class Table : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    Table(Session& session, QString database, QString tableName, QObject* parent = nullptr);

    Session& session() { return m_session; }
    QString database() const { return m_database; }
    void setTableName(const QString& name); // only while closed
    QString tableName() const { return m_tableName; }
    // Index: the column (or ";"-separated columns) that orders the rows and FindKey searches.
    void setIndexName(const QString& index);
    QString indexName() const { return m_index; }
    // Filter: a condition in the engine's SQL ("(VENTRAHSGT is not null) and (VENTRAHSGT<>'')").
    void setFilter(const QString& filter);
    QString filter() const { return m_filter; }
    void setFiltered(bool on);
    bool filtered() const { return m_filtered; }
    // Values of the filter's named parameters (":fantype"), bound, never pasted.
    void setFilterParams(const Params& params);
    const Params& filterParams() const { return m_filterParams; }
    void setRange(const QVariantList& start, const QVariantList& end);
    void cancelRange();
    // Detail of master: rows whose detailFields equal the master's current masterFields.
    void setMasterSource(Table* master, const QString& masterFields, const QString& detailFields);
    void setReadOnly(bool on) { m_readOnly = on; }
    bool readOnly() const { return m_readOnly; }

    // Calculated fields, computed per fetched row by onCalcFields (which calls setCalcValue).
    void addCalcField(const QString& name);
    std::function<void(Table&)> onCalcFields;
    std::function<void(Table&)> beforeOpen; // runs each time the table opens, before its rows are read
    void setCalcValue(const QString& name, const QVariant& value);
    void invalidateCalcFields();

    // Events. beforeDelete returning false cancels the delete silently.
    std::function<void(Table&)> beforePost;
    std::function<void(Table&)> beforeInsert;
    std::function<void(Table&)> onNewRecord;
    std::function<bool(Table&)> beforeDelete;
    // Runs before the cursor leaves the current row for another (the row still in its
    // state, edited or not); it cannot stop the move.
    std::function<void(Table&)> beforeScroll;

    void open();
    void close();
    void setActive(bool on) { on ? open() : close(); }
    bool active() const { return m_state != State::Inactive; }
    State state() const { return m_state; }
    void refresh();

    int recordCount() const { return int(m_rows.size()); }
    int recNo() const { return m_pos; } // 0-based, -1 when empty
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    bool isEmpty() const { return m_rows.empty(); }
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int row);

    QStringList fieldNames() const; // data fields then calculated fields
    bool hasField(const QString& name) const;
    QVariant value(const QString& field) const;
    QString asString(const QString& field) const;
    QVariant valueAt(int row, const QString& field) const; // computes calc fields of that row
    void setValue(const QString& field, const QVariant& value); // in Edit/Insert

    // Exact match on the index columns; stays on the current row when not found.
    bool findKey(const QVariantList& key);
    // First row whose field matches; stays when not found.
    bool locate(const QString& field, const QVariant& value, bool caseInsensitive = false, bool partial = false);

    void append();
    void edit();
    void post();
    void cancel();
    void remove();

signals:
    void currentChanged();  // the current row moved or its content changed
    void rowsChanged();     // rows reloaded (open, refresh, filter, post, delete)

private:
    void load(qint64 keepRowid = -1);
    void setPos(int row, bool notify = true);
    void ensureCalc(int row) const;
    int fieldIndex(const QString& name) const;
    QStringList splitFields(const QString& s) const;
    void onMasterChanged();

    Session& m_session;
    QString m_database;
    QString m_tableName;
    QString m_index;
    QString m_filter;
    Params m_filterParams;
    bool m_filtered = false;
    std::optional<std::pair<QVariantList, QVariantList>> m_range;
    Table* m_master = nullptr;
    QStringList m_masterFields, m_detailFields;
    bool m_readOnly = false;

    QStringList m_columns;            // data columns (without the rowid)
    QHash<QString, int> m_columnIndex; // case-folded column name -> position
    QHash<QString, int> m_exactIndex;  // column name as spelt -> the same position
    std::vector<qint64> m_rowids;
    std::vector<QVariantList> m_rows;
    QStringList m_calcNames;
    mutable std::vector<std::optional<QVariantList>> m_calc;
    mutable int m_calcRow = -1;       // row whose calc values are being computed
    mutable bool m_inCalc = false;
    int m_pos = -1;
    bool m_eof = true;
    bool m_bof = true;
    State m_state = State::Inactive;
    QVariantList m_buffer;            // edit/insert buffer
    std::vector<bool> m_dirty;
};

} // namespace kv::db
