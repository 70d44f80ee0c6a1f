/*
 * Creates, fills and drops the per-language tables of the shared database, adds rows for new terms
 * and packs the configuration folder into a zip. A table name is a family base plus the suffix
 * TDM1::C00 gives for the language id, and the table with suffix 00 is the master whose keys fill
 * a new table. Making and dropping tables borrows the data module's QryConfiguration, which a
 * QueryHome guard hands back; listing tables and adding term rows go through KalvorGroupSession.
 * The export closes the tables and the engine, reads the folder, writes the archive and restores
 * the recorded state.
 */
#include "LanguageAdmin.h"

#include <KvZip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <KvNumber.h>
#include <sqlite3.h>

namespace kv::language {

using db::DbError;
using db::Table;

// The editor indexes this array with its tab number, so moving an entry would bind that tab to
// another family.
const std::array<Family, 6>& pageFamilies() {
    static const std::array<Family, 6> f{{
        {QStringLiteral("languages"), QStringLiteral("NOTXT"), true, false},
        {QStringLiteral("description"), QStringLiteral("MODEL"), true, false},
        {QStringLiteral("listeoptions"), QStringLiteral("NUM"), true, false},
        {QStringLiteral("absorption"), QStringLiteral("NUM"), false, false},
        {QStringLiteral("livraison"), QStringLiteral("ID"), false, true},
        {QStringLiteral("payement"), QStringLiteral("ID"), false, true},
    }};
    return f;
}

const std::array<QString, 6>& creationOrder() {
    static const std::array<QString, 6> o{QStringLiteral("absorption"), QStringLiteral("description"),
                                          QStringLiteral("languages"), QStringLiteral("listeoptions"),
                                          QStringLiteral("livraison"), QStringLiteral("payement")};
    return o;
}

namespace {

struct Column { const char* name; const char* type; bool collate; };

// The key column stands first in each family. The grid relies on it, because it bars its leading
// column from editing. The names are compared with exact case, and an unknown base throws.
std::vector<Column> columnsOf(const QString& base) {
    if (base == QLatin1String("absorption")) return {{"NUM", "VARCHAR(2)", true}, {"LANGUE", "VARCHAR(30)", true}};
    if (base == QLatin1String("description")) return {{"MODEL", "VARCHAR(20)", true}, {"LANGUE", "CLOB", true}};
    if (base == QLatin1String("languages")) return {{"NOTXT", "VARCHAR(8)", true}, {"LANGUE", "VARCHAR(150)", true}};
    if (base == QLatin1String("listeoptions"))
        return {{"NUM", "INTEGER", false}, {"LANGUE", "VARCHAR(60)", true}, {"URL", "VARCHAR(100)", true}};
    if (base == QLatin1String("livraison") || base == QLatin1String("payement"))
        return {{"ID", "VARCHAR(2)", true}, {"LANGUE", "VARCHAR(50)", true}};
    throw DbError(QStringLiteral("Unknown table family %1").arg(base));
}

QString keyOf(const QString& base) {
    for (const Family& f : pageFamilies())
        if (f.base == base) return f.key;
    throw DbError(QStringLiteral("Unknown table family %1").arg(base));
}

const QString& shared() { return TDM1::SharedDatabase; }

// Points the data module's query back at the engine's configuration when leaving.
struct QueryHome {
    TDM1& dm;
    ~QueryHome() {
        // QryConfiguration is shared with the rest of the data module, so this runs on a throw as
        // well and leaves no parameter or database of this code behind.
        dm.QryConfiguration->close();
        dm.QryConfiguration->params().clear();
        dm.QryConfiguration->setDatabase(QStringLiteral("Configuration"));
    }
};

// The data module's query, pointed at the shared database for one statement.
db::Query& sharedQuery(TDM1& dm, const QString& sql) {
    db::Query& q = *dm.QryConfiguration;
    q.close();
    q.params().clear();
    // Set again for each statement, because the guard inside tableExists points the query back at
    // Configuration in the middle of createLanguageTables.
    q.setDatabase(shared());
    q.setSql(sql);
    return q;
}

} // namespace

QStringList createStatements(const QString& base, int id) {
    const QString table = base + TDM1::C00(id);
    const auto cols = columnsOf(base);
    // For livraison and id 5 the first statement names the table livraison05, with ID VARCHAR(2)
    // and LANGUE VARCHAR(50), both collated UNI, one column to a line.
    QStringList lines{QStringLiteral("CREATE TABLE \"%1\"").arg(table), QStringLiteral("(")};
    for (size_t i = 0; i < cols.size(); ++i) {
        QString line = QStringLiteral("\"%1\" %2").arg(QLatin1String(cols[i].name), QLatin1String(cols[i].type));
        if (cols[i].collate) line += QStringLiteral(" COLLATE \"UNI\"");
        if (i + 1 < cols.size()) line += u',';
        lines << line;
    }
    lines << QStringLiteral(")");
    // Index names are unique within a database: the table's name leads.
    const QString key = keyOf(base);
    // One arg call fills every %1 and %2 together: languages05 with key NOTXT gives the index
    // languages05_NOTXT on languages05.
    return {lines.join(u'\n'),
            QStringLiteral("CREATE INDEX \"%1_%2\" ON \"%1\" (%2 ASC)").arg(table, key)};
}

bool tableExists(TDM1& dm, const QString& table) {
    QueryHome home{dm};
    db::Query& q = sharedQuery(dm, QStringLiteral("SELECT * FROM Information.Tables WHERE Name=:name"));
    q.setParam(QStringLiteral("name"), table);
    q.open();
    const bool found = q.recordCount() > 0;
    q.close();
    return found;
}

QStringList languageTables(TDM1& dm, const QString& base) {
    db::Rows r = dm.KalvorGroupSession.select(shared(), QStringLiteral("SELECT Name FROM Information.Tables"));
    // The pattern is anchored at both ends, so a longer name that merely starts with the base does
    // not match. Case is ignored, which lets ListeOptions05 count as a table of listeoptions.
    const QRegularExpression re(QStringLiteral("^%1(-?\\d+)$").arg(QRegularExpression::escape(base)),
                                QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (const auto& row : r.rows) {
        const QString name = row.value(0).toString();
        const auto m = re.match(name);
        if (!m.hasMatch()) continue;
        int id = 0;
        // The suffix must be written exactly as C00 writes its number: languages5 yields id 5,
        // whose suffix is 05, so it is left out. Id 0 drops the master.
        if (!tryStrToInt(m.captured(1), id) || id == 0 || TDM1::C00(id) != m.captured(1)) continue;
        out << name;
    }
    out.sort(Qt::CaseInsensitive);
    return out;
}

QStringList createLanguageTables(TDM1& dm, int id) {
    QueryHome home{dm};
    QStringList made;
    for (const QString& base : creationOrder()) {
        const QString table = base + TDM1::C00(id);
        // An existing table keeps its rows and texts, so a second run for the same id adds just
        // what is absent.
        if (tableExists(dm, table)) continue;
        for (const QString& sql : createStatements(base, id)) sharedQuery(dm, sql).execSql();
        const QString key = keyOf(base);
        if (base == QLatin1String("listeoptions")) {
            db::Query& q = sharedQuery(dm, QStringLiteral("INSERT INTO \"%1\" (\"NUM\", \"LANGUE\", \"URL\") "
                                                          "SELECT \"NUM\", :empty, :empty FROM \"%2\" ORDER BY rowid")
                                               .arg(table, base + QStringLiteral("00")));
            // In Qt, QString("") is empty but not null, unlike QString(), so LANGUE and URL are
            // given an empty text.
            q.setParam(QStringLiteral("empty"), QString(""));
            q.execSql();
        } else {
            // Just the key column is listed, so LANGUE, which has no default, starts as NULL. The
            // master's row order is kept through rowid.
            sharedQuery(dm, QStringLiteral("INSERT INTO \"%1\" (\"%3\") SELECT CAST(\"%3\" AS TEXT) FROM \"%2\" ORDER BY rowid")
                                .arg(table, base + QStringLiteral("00"), key))
                .execSql();
        }
        made << table;
    }
    return made;
}

void dropLanguageTables(TDM1& dm, int id) {
    QueryHome home{dm};
    // These names go straight into the statement and are not looked up in the families. SQLite
    // ignores case in table names, so ListeOptions reaches the table made as listeoptions.
    for (const char* base : {"absorption", "description", "languages", "ListeOptions", "livraison", "payement"}) {
        try {
            sharedQuery(dm, QStringLiteral("DROP TABLE \"%1%2\"").arg(QLatin1String(base), TDM1::C00(id))).execSql();
        } catch (const std::exception&) {
            // A table that is not there is skipped.
        }
    }
}

int nextTermId(TDM1& dm, const QString& base) {
    // languageTables leaves the master out, so it is put in front here. Reading the language
    // tables too keeps a number from being reused while one of them still holds it.
    QStringList tables{base + QStringLiteral("00")};
    tables << languageTables(dm, base);
    int highest = 0;
    for (const QString& t : tables) {
        db::Rows r = dm.KalvorGroupSession.select(shared(), QStringLiteral("SELECT \"ID\" FROM \"%1\"").arg(t));
        for (const auto& row : r.rows) {
            int v = 0;
            // IDs are stored as text but compared as numbers: 9, 10 and A1 give 11, since A1 does
            // not convert and is passed over. With no numeric ID the result is 1.
            if (tryStrToInt(row.value(0).toString(), v)) highest = std::max(highest, v);
        }
    }
    return highest + 1;
}

void insertTermRows(TDM1& dm, const QString& base, const QString& id, const QString& except) {
    const db::Params p{{QStringLiteral("id"), id}};
    dm.KalvorGroupSession.exec(shared(), QStringLiteral("INSERT INTO \"%1\" (\"ID\") VALUES (:id)").arg(base + QStringLiteral("00")), p);
    for (const QString& t : languageTables(dm, base)) {
        // The excepted table gets its row from the caller's own post, and a row inserted here
        // would double it. Case is ignored because the list carries the spelling of the catalogue.
        if (t.compare(except, Qt::CaseInsensitive) == 0) continue;
        dm.KalvorGroupSession.exec(shared(), QStringLiteral("INSERT INTO \"%1\" (\"ID\") VALUES (:id)").arg(t), p);
    }
}

QString exportFileName(const QDate& date) {
    // In Qt's date formats MM is the two-digit month; lower-case mm would be minutes.
    return QStringLiteral("KalvorGroupTranslation_") + date.toString(QStringLiteral("yyyy_MM_dd")) + QStringLiteral(".zip");
}

namespace {

bool isSqliteFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // The length is given because the signature ends in a zero byte that belongs to it. A file
    // shorter than 16 bytes reads short and does not match.
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

// A consistent copy of a database file: read through SQLite in one read transaction
// (a hot journal left by a crash is rolled back first).
QByteArray databaseCopy(const QString& path) {
    sqlite3* db = nullptr;
    // Without the create flag a missing file is an error instead of a new empty database. Write
    // access is needed for the rollback of a hot journal.
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    auto fail = [&](const QString& why) {
        const QString msg = QStringLiteral("%1: %2").arg(path, why);
        // SQLite can hand out a connection even when opening fails, and it must still be closed.
        // The message is built beforehand, since its text belongs to the connection.
        if (db) sqlite3_close(db);
        return DbError(msg);
    };
    if (rc != SQLITE_OK) throw fail(db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory"));
    sqlite3_busy_timeout(db, 2000);
    sqlite3_int64 size = 0;
    unsigned char* data = sqlite3_serialize(db, "main", &size, 0);
    if (!data) throw fail(QString::fromUtf8(sqlite3_errmsg(db)));
    QByteArray copy(reinterpret_cast<const char*>(data), qsizetype(size));
    // With flags 0 sqlite3_serialize returns memory the caller owns. QByteArray has made its own
    // copy by now, so the buffer can go back to SQLite.
    sqlite3_free(data);
    sqlite3_close(db);
    return copy;
}

std::vector<zip::Entry> folderEntries(const QString& folder, const QString& archivePath) {
    const QFileInfo archive(archivePath);
    const QString archiveAbs = QDir::cleanPath(archive.absoluteFilePath());
    const QString archiveCanon = archive.canonicalFilePath();
    std::vector<zip::Entry> out;
    // Subfolders and symbolic links are not listed, and the entries follow the order of the file
    // names.
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& fi : files) {
        if (zip::matchesMasks(fi.fileName(), ExportMasks)) continue;
        // The archive may lie in the folder being packed and must not pack itself. The canonical
        // path also catches another spelling or a link, but it is empty while the archive does not
        // exist.
        if (QDir::cleanPath(fi.absoluteFilePath()) == archiveAbs
            || (!archiveCanon.isEmpty() && fi.canonicalFilePath() == archiveCanon))
            continue;
        zip::Entry e;
        e.name = fi.fileName();
        if (isSqliteFile(fi.filePath())) {
            e.data = databaseCopy(fi.filePath());
        } else {
            QFile f(fi.filePath());
            if (!f.open(QIODevice::ReadOnly)) throw DbError(QStringLiteral("%1: %2").arg(fi.filePath(), f.errorString()));
            e.data = f.readAll();
        }
        out.push_back(std::move(e));
    }
    return out;
}

// Brings the engine back and every table of the data module to its recorded state.
class EngineRestore {
public:
    explicit EngineRestore(TDM1& dm) : m_dm(dm) {
        // The state is taken before stop() closes anything. QPointer turns null if a table is
        // destroyed meanwhile, and the destructor then skips it.
        for (Table* t : dm.findChildren<Table*>(Qt::FindDirectChildrenOnly))
            m_tables.push_back({QPointer<Table>(t), t->active(), t->recNo()});
    }
    ~EngineRestore() {
        try {
            // The engine comes up before the tables that need it. Errors are reported and not
            // thrown, because an exception leaving a destructor ends the program.
            m_dm.KalvorGroupEngine.setActive(true);
        } catch (const std::exception& e) {
            m_dm.reportError(QString::fromUtf8(e.what()));
        }
        for (const auto& s : m_tables) {
            if (!s.table || !s.open) continue;
            try {
                s.table->open();
                // A row number is used again only if the reopened table still has that row: with 5
                // rows, recorded row 4 is restored and row 5 is not.
                if (s.recNo > 0 && s.recNo < s.table->recordCount()) s.table->moveTo(s.recNo);
            } catch (const std::exception& e) {
                m_dm.reportError(QString::fromUtf8(e.what()));
            }
        }
    }
    void stop() {
        for (const auto& s : m_tables)
            if (s.table) s.table->close();
        m_dm.KalvorGroupEngine.setActive(false);
    }

private:
    struct Saved { QPointer<Table> table; bool open; int recNo; };
    TDM1& m_dm;
    std::vector<Saved> m_tables;
};

} // namespace

void exportConfiguration(TDM1& dm, const QString& archivePath) {
    // Pending edits are stored first: closing the tables would lose them.
    for (Table* t : dm.findChildren<Table*>(Qt::FindDirectChildrenOnly))
        if (t->state() == Table::State::Edit || t->state() == Table::State::Insert) t->post();
    const QString folder = dm.KalvorGroupEngine.configFolder().isEmpty() ? dm.commonDataFolder()
                                                                         : dm.KalvorGroupEngine.configFolder();
    // From here on a return or a throw reopens the engine and tables. A failed post above leaves
    // before anything is closed.
    EngineRestore restore(dm);
    restore.stop();
    // The folder is read completely before addEntries starts, so a file that cannot be read throws
    // before the archive is written.
    zip::addEntries(archivePath, folderEntries(folder, archivePath));
}

} // namespace kv::language
