/*
 * Runs the programs' database statements on SQLite files. Engine keeps the registry of database
 * names and folders in a configuration file and opens one Connection per database on first use;
 * Session logs in and routes each statement to the registry or to a Connection. Query holds the
 * rows of one statement, while Table loads a whole filtered and ordered row set into memory, edits
 * one record in a buffer and reloads after each write. A Connection attaches other registered
 * databases as statements name them, after comparing their signature with the engine's. The
 * settings must be loaded before any database is opened, which Engine::start sees to.
 */
#include "KvDb.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>

#include <algorithm>
#include <utility>

#include <KvNumber.h>
#include <sqlite3.h>

namespace kv::db {

// ---------------------------------------------------------------------------
// SQL helpers

QString quotedStr(const QString& text) {
    QString s = text;
    // Doubling the quote keeps it inside the literal: O'Neil becomes 'O''Neil'.
    s.replace(u'\'', QStringLiteral("''"));
    return u'\'' + s + u'\'';
}

// Names compare without regard to case and the first match counts; -1 when there is none.
int Rows::column(const QString& name) const {
    for (int i = 0; i < columns.size(); ++i)
        if (QString::compare(columns[i], name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// An unknown column and a row past the end both give an invalid QVariant, so a caller cannot tell
// them from a NULL.
QVariant Rows::value(size_t row, const QString& name) const {
    int c = column(name);
    if (c < 0 || row >= rows.size()) return {};
    return rows[row][c];
}

namespace {

// Applies fn to the parts of sql outside single-quoted literals.
QString mapOutsideLiterals(const QString& sql, const std::function<QString(const QString&)>& fn) {
    // chunk gathers text outside literals and is handed to fn when a literal begins and once more
    // at the end, so fn may receive an empty text. Literals go to the output untouched.
    QString out, chunk;
    bool inLit = false;
    for (int i = 0; i < sql.size(); ++i) {
        QChar c = sql[i];
        if (!inLit && c == u'\'') {
            out += fn(chunk);
            chunk.clear();
            inLit = true;
            out += c;
        } else if (inLit) {
            out += c;
            if (c == u'\'') {
                // Two quotes in a row are one quote within the literal: both are copied and the
                // literal goes on. A single quote ends it.
                if (i + 1 < sql.size() && sql[i + 1] == u'\'') { out += sql[++i]; }
                else inLit = false;
            }
        } else {
            chunk += c;
        }
    }
    out += fn(chunk);
    return out;
}

// SQLite passes lengths in bytes, hence the halving to UTF-16 units. The order must stay the same
// as that of uniCollationCompare: an index written in one order and searched in another misses
// rows.
int uniCompare(void*, int la, const void* a, int lb, const void* b) {
    QStringView sa(static_cast<const char16_t*>(a), la / 2);
    QStringView sb(static_cast<const char16_t*>(b), lb / 2);
    int r = sa.compare(sb, Qt::CaseInsensitive);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// The separator between the two parts keeps pairs such as "ab" with "c" and "a" with "bc" from
// giving the same hash.
QString hashOf(const QString& signature, const QString& secret) {
    return QString::fromLatin1(
        QCryptographicHash::hash((signature + u'\x1f' + secret).toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace

QString translateSql(const QString& sql, const QString& ownDatabase) {
    // Quotes and blanks around either name are optional. The look-behind refuses a match that
    // starts inside a longer name or after another qualifier.
    static const QRegularExpression info(QStringLiteral(R"re((?<![\w."])"?Information"?\s*\.\s*"?Tables"?(?![\w"]))re"),
                                         QRegularExpression::CaseInsensitiveOption);
    // The subquery offers the columns Name and Type; NOCASE makes a comparison with a table name
    // ignore the case of ASCII letters.
    const QString infoSub = QStringLiteral(
        "(SELECT name COLLATE NOCASE AS Name, type AS Type FROM main.sqlite_master WHERE type='table')");
    QRegularExpression own;
    if (!ownDatabase.isEmpty())
        own = QRegularExpression(QStringLiteral(R"re((?<![\w."])"?%1"?\s*\.(?=\s*["\w]))re")
                                     .arg(QRegularExpression::escape(ownDatabase)),
                                 QRegularExpression::CaseInsensitiveOption);
    // With the own database Sales, "Sales"."Orders" becomes main."Orders", while the text
    // 'Sales.x' in a literal stays as it is. An empty own name, as on the configuration
    // connection, leaves qualifiers alone.
    return mapOutsideLiterals(sql, [&](const QString& part) {
        QString p = part;
        p.replace(info, infoSub);
        if (!ownDatabase.isEmpty()) p.replace(own, QStringLiteral("main."));
        return p;
    });
}

EngineSettings EngineSettings::load(const QString& folder) {
    const QString path = QDir(folder).filePath(QStringLiteral("EDBEngine.ini"));
    // QSettings reads a missing file as an empty one, so without this test the message would speak
    // of an incomplete file.
    if (!QFileInfo::exists(path))
        throw DbError(QStringLiteral("The engine configuration file %1 does not exist").arg(path));
    QSettings ini(path, QSettings::IniFormat);
    EngineSettings s;
    s.signature = ini.value(QStringLiteral("Engine/Signature")).toString();
    s.encryptionPassword = ini.value(QStringLiteral("Engine/EncryptionPassword")).toString();
    s.loginPassword = ini.value(QStringLiteral("Engine/LoginPassword")).toString();
    // All three values are needed: the signature marks the databases and both passwords go into
    // the hashes that Engine::start stores or compares.
    if (ini.status() != QSettings::NoError || s.signature.isEmpty() || s.encryptionPassword.isEmpty()
        || s.loginPassword.isEmpty())
        throw DbError(QStringLiteral("The engine configuration file %1 is incomplete").arg(path));
    return s;
}

// ---------------------------------------------------------------------------
// Connection

// Finds the file of another registered database for a statement that names it, or
// throws the engine's message for it (gone, or not of this engine); nullopt when the
// name is no registered database (a table alias, for example).
using AttachResolver = std::function<std::optional<QString>(const QString& name)>;
using DamageReport = std::function<void(const DbDamaged&)>;

// One SQLite handle together with the databases attached to it. setSignature has to be called
// before a statement names another database, because attachNamed compares the signature found
// there with the one set here.
class Connection {
public:
    Connection(const QString& file, QString ownName, AttachResolver resolver = {}, DamageReport damaged = {})
        : m_own(std::move(ownName)), m_file(file), m_resolve(std::move(resolver)), m_damaged(std::move(damaged)) {
        // SQLITE_OPEN_CREATE makes a missing file come into being empty, so callers that expect an
        // existing database test for the file first.
        int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &m_db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            QString msg = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
            // SQLite may hand out a handle even when opening fails. It is closed here, after its
            // message is read, since the destructor does not run when a constructor throws.
            if (m_db) sqlite3_close(m_db);
            m_db = nullptr;
            throw DbError(QStringLiteral("Cannot open %1: %2").arg(file, msg));
        }
        // A statement that meets another process's lock keeps trying for up to two seconds before
        // it fails as busy.
        sqlite3_busy_timeout(m_db, 2000);
        sqlite3_create_collation_v2(m_db, "UNI", SQLITE_UTF16_ALIGNED, nullptr, uniCompare, nullptr);
        // Foreign keys declared in a schema are not enforced on this connection.
        sqlite3_exec(m_db, "PRAGMA foreign_keys=OFF", nullptr, nullptr, nullptr);
    }
    ~Connection() {
        if (m_db) sqlite3_close(m_db);
    }
    sqlite3* handle() const { return m_db; }

    // Runs every statement in the text, one after the other, and returns the rows of the last one
    // that has columns. Parameters are matched by name without regard to case; a named one without
    // a value throws, and values the text does not use are ignored. With plain set, the text is
    // neither translated nor searched for database names.
    Rows run(const QString& sqlIn, const Params& params, int* changes = nullptr, bool plain = false) {
        const QString sql = plain ? sqlIn : translateSql(sqlIn, m_own);
        // Must come before the prepare below, where SQLite already looks up the schema names.
        // Working on the translated text means that the own database appears as main and is not
        // looked up.
        if (m_resolve && !plain) attachNamed(sql);
        Rows out;
        QByteArray utf8 = sql.toUtf8();
        const char* tail = utf8.constData();
        const char* end = tail + utf8.size();
        int total = 0;
        while (tail < end) {
            sqlite3_stmt* st = nullptr;
            // Prepares one statement and moves tail to the start of the next. tail points into
            // utf8, which therefore has to live as long as the loop.
            int rc = sqlite3_prepare_v2(m_db, tail, int(end - tail), &st, &tail);
            if (rc != SQLITE_OK) {
                // The message is taken first because the check in failIfDamaged runs statements of
                // its own, which replace the handle's last error.
                const QString msg = error(sql);
                failIfDamaged(rc, msg);
                throw DbError(msg);
            }
            if (!st) continue; // blank or comment
            for (int i = 1; i <= sqlite3_bind_parameter_count(st); ++i) {
                const char* n = sqlite3_bind_parameter_name(st, i);
                // A nameless "?" has nothing to be looked up by and stays unbound, which SQLite
                // treats as NULL.
                if (!n) continue;
                // Skips the leading ":" so that ":n" finds the key "n".
                QString name = QString::fromUtf8(n + 1);
                QVariant v;
                bool found = false;
                for (auto it = params.begin(); it != params.end(); ++it)
                    if (QString::compare(it.key(), name, Qt::CaseInsensitive) == 0) { v = it.value(); found = true; break; }
                if (!found) {
                    sqlite3_finalize(st);
                    throw DbError(QStringLiteral("Parameter %1 not found").arg(name));
                }
                bind(st, i, v);
            }
            const int ncol = sqlite3_column_count(st);
            // A statement without columns leaves the earlier result alone, so a SELECT followed by
            // an UPDATE in one text still returns the SELECT's rows.
            if (ncol > 0) {
                out.columns.clear();
                out.rows.clear();
                for (int c = 0; c < ncol; ++c) out.columns << QString::fromUtf8(sqlite3_column_name(st, c));
            }
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                QVariantList row;
                row.reserve(ncol);
                for (int c = 0; c < ncol; ++c) row << columnValue(st, c);
                out.rows.push_back(std::move(row));
            }
            if (rc != SQLITE_DONE) {
                QString msg = error(sql);
                // Finalized before anything throws: sqlite3_close refuses to close a handle that
                // still has an open statement.
                sqlite3_finalize(st);
                failIfDamaged(rc, msg);
                throw DbError(msg);
            }
            total += sqlite3_changes(m_db);
            sqlite3_finalize(st);
        }
        if (changes) *changes = total;
        return out;
    }

    // The other databases attached right now (upper-cased names), for tests.
    QStringList attached() const {
        QStringList out;
        for (const auto& a : m_attached) out << a.key;
        return out;
    }

private:
    // One attached database. key serves comparisons, name is the schema name used in ATTACH and
    // again in DETACH, and lastUse holds the m_clock value of the last statement that named it.
    struct Attached {
        QString key;  // upper-cased name
        QString name; // as the statement spelt it first
        QString file;
        quint64 lastUse = 0;
    };

    // A statement that met a damaged file: the database whose pages cannot be read (this
    // one or an attached one, as the engine's own check finds it) is named in DbDamaged.
    void failIfDamaged(int rc, const QString& msg) {
        // Extended result codes carry the primary code in their low byte: 267 & 0xff is 11,
        // SQLITE_CORRUPT.
        const int primary = rc & 0xff;
        if (primary != SQLITE_CORRUPT && primary != SQLITE_NOTADB) return;
        if (m_checking) return; // the check below met it: that database is the damaged one
        m_checking = true;
        // This database is the answer unless it proves sound and an attached one does not.
        QString name = m_own, file = m_file;
        // quick_check(1) stops at the first problem and gives the single row "ok" when there is
        // none. A check that itself throws counts as not sound; m_checking keeps that inner
        // failure from starting another check.
        auto sound = [this](const QString& schema) {
            try {
                const Rows r = runPlain(QStringLiteral("PRAGMA %1.quick_check(1)").arg(schema), {});
                return !r.rows.empty() && r.rows[0].value(0).toString() == QLatin1String("ok");
            } catch (const DbError&) {
                return false;
            }
        };
        if (sound(QStringLiteral("main")))
            for (const Attached& a : m_attached)
                if (!sound(quotedName(a.name))) {
                    name = a.name;
                    file = a.file;
                    break;
                }
        // Cleared before the throw, so that the next damaged statement is examined again.
        m_checking = false;
        const DbDamaged d(name, file, msg);
        // The report goes out before the throw, so it is made even if a caller swallows the
        // exception.
        if (m_damaged) m_damaged(d);
        throw d;
    }

    // Doubles quotes inside the name: a"b becomes "a""b".
    static QString quotedName(const QString& name) { return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

    // The qualifiers of a statement ("X" in "X.table" or "X"."table"), outside literals;
    // remembered per statement text, so a statement run again pays only a lookup.
    const QStringList& qualifiers(const QString& sql) {
        auto it = m_qualifiers.constFind(sql);
        if (it != m_qualifiers.constEnd()) return *it;
        // Group 1 is a quoted qualifier, group 2 a bare one. A name or quote must follow the dot,
        // so neither "1.5" nor "t.*" counts, and in A.B.C the look-behind leaves A as the one
        // match.
        static const QRegularExpression qual(
            QStringLiteral(R"re((?<![\w."])(?:"((?:[^"]|"")+)"|([A-Za-z_]\w*))\s*\.(?=\s*["A-Za-z_]))re"));
        QStringList names;
        mapOutsideLiterals(sql, [&](const QString& part) {
            for (auto m = qual.globalMatch(part); m.hasNext();) {
                auto hit = m.next();
                QString n = hit.captured(1).isEmpty() ? hit.captured(2) : hit.captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\""));
                const QString key = n.toUpper();
                // main and temp exist on each SQLite connection and need no attaching.
                if (key == QLatin1String("MAIN") || key == QLatin1String("TEMP")) continue;
                bool seen = false;
                // Sales and SALES are one database; the spelling met first is kept.
                for (const QString& k : names) seen = seen || k.toUpper() == key;
                if (!seen) names << n;
            }
            // The walk is used just to read the parts; its result is dropped.
            return part;
        });
        // Statements with values written into their text would make the cache grow without end, so
        // it is emptied as a whole past 4096 texts.
        if (m_qualifiers.size() > 4096) m_qualifiers.clear();
        return *m_qualifiers.insert(sql, names);
    }

    // Attaches the registered databases a statement names and that are not attached yet,
    // detaching the least recently used others when SQLite's limit would be passed.
    void attachNamed(const QString& sql) {
        // The reference points into m_qualifiers. It stays valid during the loop because the
        // statements run from here are plain ones and do not pass through qualifiers().
        const QStringList& names = qualifiers(sql);
        if (names.isEmpty()) return;
        // One tick per statement, so the databases one statement names share the same lastUse.
        ++m_clock;
        QStringList wanted; // upper-cased registered names this statement needs
        for (const QString& n : names) {
            const QString key = n.toUpper();
            // Table aliases look like qualifiers too; remembering them saves asking the registry
            // each time. A database registered later would stay hidden by this set, but
            // execConfiguration drops the connections, and the sets with them, whenever a path is
            // registered.
            if (m_notRegistered.contains(key)) continue;
            bool found = false;
            for (auto& a : m_attached)
                if (a.key == key) { a.lastUse = m_clock; found = true; }
            if (found) { wanted << key; continue; }
            const std::optional<QString> file = m_resolve(n);
            if (!file) { m_notRegistered.insert(key); continue; }
            wanted << key;
            // The value -1 reads the limit without changing it.
            const int limit = sqlite3_limit(m_db, SQLITE_LIMIT_ATTACHED, -1);
            // No eviction can help here: with a limit of 10, the eleventh registered name in one
            // statement throws.
            if (wanted.size() > limit)
                throw DbError(QStringLiteral("The statement names more than %1 other databases [%2]").arg(limit).arg(sql.simplified().left(300)));
            while (int(m_attached.size()) >= limit) evictOneExcept(wanted, sql);
            // The path travels as a parameter, so quotes in a folder name need no escaping.
            Params p{{QStringLiteral("f"), *file}};
            runPlain(QStringLiteral("ATTACH DATABASE :f AS %1").arg(quotedName(n)), p);
            // Listed before the signature is read, so that failIfDamaged can name this database if
            // its pages turn out to be unreadable.
            m_attached.push_back({key, n, *file, m_clock});
            // A file of another engine stays out and fails the statement that names it.
            bool signed_ = false;
            try {
                Rows r = runPlain(QStringLiteral("SELECT SIGNATURE FROM %1.EDBSignature").arg(quotedName(n)), {});
                // A missing signature table, an empty one and a different signature all leave the
                // flag false and lead to the same refusal.
                signed_ = !r.rows.empty() && r.rows[0][0].toString() == m_signature;
            } catch (const DbError&) {
            }
            if (!signed_) {
                detach(m_attached.size() - 1);
                throw DbError(QStringLiteral("The database %1 does not carry the engine's signature (%2)").arg(n, *file));
            }
        }
    }

    void evictOneExcept(const QStringList& keep, const QString& sql) {
        std::vector<size_t> order;
        for (size_t i = 0; i < m_attached.size(); ++i)
            if (!keep.contains(m_attached[i].key)) order.push_back(i);
        // Oldest use first. The sorted indexes stay right because the list changes with the first
        // successful detach, which also ends the function.
        std::sort(order.begin(), order.end(), [this](size_t a, size_t b) { return m_attached[a].lastUse < m_attached[b].lastUse; });
        for (size_t i : order) {
            // A database inside an open transaction cannot be detached: try the next.
            if (detach(i)) return;
        }
        throw DbError(QStringLiteral("too many attached databases - max %1 [%2]")
                          .arg(sqlite3_limit(m_db, SQLITE_LIMIT_ATTACHED, -1))
                          .arg(sql.simplified().left(300)));
    }

    // The entry is erased after DETACH has succeeded, so m_attached and SQLite keep the same
    // picture; on failure nothing changes and the caller may try another.
    bool detach(size_t i) {
        try {
            runPlain(QStringLiteral("DETACH DATABASE %1").arg(quotedName(m_attached[i].name)), {});
        } catch (const DbError&) {
            return false;
        }
        m_attached.erase(m_attached.begin() + std::ptrdiff_t(i));
        return true;
    }

    // A statement of the layer itself: neither translated nor scanned for qualifiers.
    Rows runPlain(const QString& sql, const Params& params) { return run(sql, params, nullptr, true); }

public:
    void setSignature(const QString& s) { m_signature = s; }

private:
    static void bind(sqlite3_stmt* st, int i, const QVariant& v) {
        // An invalid or null QVariant is stored as SQL NULL, not as an empty text or 0.
        if (!v.isValid() || v.isNull()) { sqlite3_bind_null(st, i); return; }
        switch (v.typeId()) {
        case QMetaType::Bool: sqlite3_bind_int(st, i, v.toBool() ? 1 : 0); break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort: sqlite3_bind_int64(st, i, v.toLongLong()); break;
        case QMetaType::Double:
        case QMetaType::Float: sqlite3_bind_double(st, i, v.toDouble()); break;
        case QMetaType::QByteArray: {
            QByteArray b = v.toByteArray();
            // SQLITE_TRANSIENT makes SQLite take its own copy; b is gone before the statement is
            // stepped.
            sqlite3_bind_blob(st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        // Types not listed above, dates among them, are stored as the text QVariant::toString
        // gives.
        default: {
            QByteArray s = v.toString().toUtf8();
            sqlite3_bind_text(st, i, s.constData(), int(s.size()), SQLITE_TRANSIENT);
        }
        }
    }
    static QVariant columnValue(sqlite3_stmt* st, int c) {
        // The type stored in this very cell decides, not the column's declaration, so one column
        // can yield integers in some rows and doubles or texts in others.
        switch (sqlite3_column_type(st, c)) {
        case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(st, c)));
        case SQLITE_FLOAT: return QVariant(sqlite3_column_double(st, c));
        case SQLITE_TEXT:
            return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                              sqlite3_column_bytes(st, c)));
        case SQLITE_BLOB:
            return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, c)), sqlite3_column_bytes(st, c)));
        default: return QVariant();
        }
    }
    // The SQL is joined to one line and cut to 300 characters to keep messages readable.
    // sqlite3_errmsg tells of the latest call on the handle, so this has to be called right after
    // the failure.
    QString error(const QString& sql) const {
        return QStringLiteral("%1 [%2]").arg(QString::fromUtf8(sqlite3_errmsg(m_db)), sql.simplified().left(300));
    }

    sqlite3* m_db = nullptr;
    QString m_own;
    QString m_file;
    AttachResolver m_resolve;
    DamageReport m_damaged;
    // True while failIfDamaged runs its own checks.
    bool m_checking = false;
    QString m_signature;
    std::vector<Attached> m_attached;
    // Statement text to the database names found in it; filled by qualifiers().
    QHash<QString, QStringList> m_qualifiers;
    // Upper-cased qualifiers the resolver did not know, such as table aliases.
    QSet<QString> m_notRegistered;
    quint64 m_clock = 0;
};

// ---------------------------------------------------------------------------
// Engine

Engine::Engine() = default;
// Defined after Connection because deleting the connections the engine owns needs the complete
// type.
Engine::~Engine() = default;

QString Engine::configFile() const { return QDir(m_configFolder).filePath(QStringLiteral("EDBConfig.EDBCfg")); }

// The registry stores folders, and the file is named after the database: Sales in /data is
// /data/Sales.EDBCat.
QString Engine::databaseFile(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name + QStringLiteral(".EDBCat"));
}

void Engine::setActive(bool on) {
    if (on == active()) return;
    if (on) {
        start();
    } else {
        // Connections go before the configuration, since their resolvers look names up in
        // m_config.
        closeConnections();
        m_config.reset();
    }
}

void Engine::start() {
    // Runs ahead of the folder test, so the hook still has the chance to set the folder.
    if (beforeStart) beforeStart(*this);
    if (m_configFolder.isEmpty()) throw DbError(QStringLiteral("The engine has no configuration folder"));
    m_settings = EngineSettings::load(m_configFolder);
    if (!QDir().mkpath(m_configFolder))
        throw DbError(QStringLiteral("The folder %1 cannot be created").arg(m_configFolder));
    // Kept in a local until all checks have passed: a start that throws leaves m_config as it was.
    // With neither own name nor resolver, this connection attaches nothing.
    auto config = std::make_unique<Connection>(configFile(), QString());
    // NAME is NOCASE, so databases are found, and duplicates refused, without regard to the case
    // of ASCII letters. IF NOT EXISTS lets each start run the same text.
    config->run(QStringLiteral("CREATE TABLE IF NOT EXISTS DATABASES (NAME TEXT COLLATE NOCASE PRIMARY KEY, PATH TEXT);"
                               "CREATE TABLE IF NOT EXISTS ENGINE (SIGNATURE TEXT, ENCRYPTIONHASH TEXT, LOGINHASH TEXT);"),
                {});
    Rows e = config->run(QStringLiteral("SELECT SIGNATURE, ENCRYPTIONHASH, LOGINHASH FROM ENGINE"), {});
    const QString encHash = hashOf(m_settings.signature, m_settings.encryptionPassword);
    // A new installation (another signature) keys the configuration afresh; the databases
    // carry their own signature, checked when each is opened. With the same signature the
    // stored passwords must match the installation file.
    if (e.rows.empty() || e.rows[0][0].toString() != m_settings.signature) {
        m_loginHash = hashOf(m_settings.signature, m_settings.loginPassword);
        // The old row goes first, because the code above reads the first row of ENGINE as the one
        // that counts.
        config->run(QStringLiteral("DELETE FROM ENGINE"), {});
        config->run(QStringLiteral("INSERT INTO ENGINE VALUES (:s, :e, :l)"),
                    {{QStringLiteral("s"), m_settings.signature}, {QStringLiteral("e"), encHash},
                     {QStringLiteral("l"), m_loginHash}});
    } else {
        if (e.rows[0][1].toString() != encHash)
            throw DbError(QStringLiteral("The encryption password of %1 does not match the engine's").arg(configFile()));
        // Taken from the stored row, not from the settings: a login password changed in the ini
        // under the same signature is then refused by checkLogin.
        m_loginHash = e.rows[0][2].toString();
    }
    m_config = std::move(config);
}

bool Engine::checkLogin(const QString& password) const {
    return active() && hashOf(m_settings.signature, password) == m_loginHash;
}

// Returns the folder, not the file, and starts the engine when it is not active yet. nullopt means
// that the name is not registered.
std::optional<QString> Engine::databasePath(const QString& name) {
    if (!active()) start();
    Rows r = m_config->run(QStringLiteral("SELECT PATH FROM DATABASES WHERE NAME=:n"), {{QStringLiteral("n"), name}});
    if (r.rows.empty()) return std::nullopt;
    return r.rows[0][0].toString();
}

QStringList Engine::databaseNames() {
    if (!active()) start();
    QStringList names;
    for (const auto& row : m_config->run(QStringLiteral("SELECT NAME FROM DATABASES ORDER BY NAME"), {}).rows)
        names << row[0].toString();
    return names;
}

// Proves that the database file exists and carries the signature, or creates it with one. The
// connection used here closes on return; Engine::connection opens the lasting one.
void Engine::openDatabaseFile(const QString& name, const QString& folder, bool mayCreate) {
    const QString file = databaseFile(folder, name);
    if (!QFileInfo::exists(file)) {
        // Refused here because opening a Connection on a missing file would create an empty
        // database.
        if (!mayCreate) throw DbError(QStringLiteral("The database file %1 does not exist").arg(file));
        if (!QDir().mkpath(folder)) throw DbError(QStringLiteral("The folder %1 cannot be created").arg(folder));
        Connection c(file, name);
        c.run(QStringLiteral("CREATE TABLE EDBSignature (SIGNATURE TEXT NOT NULL)"), {});
        c.run(QStringLiteral("INSERT INTO EDBSignature VALUES (:s)"), {{QStringLiteral("s"), m_settings.signature}});
        return;
    }
    Connection c(file, name);
    Rows r;
    try {
        r = c.run(QStringLiteral("SELECT SIGNATURE FROM EDBSignature"), {});
    } catch (const DbError&) {
        // Replaces SQLite's message about a missing table with one that names the file.
        throw DbError(QStringLiteral("The file %1 is not a database of this engine").arg(file));
    }
    if (r.rows.empty() || r.rows[0][0].toString() != m_settings.signature)
        throw DbError(QStringLiteral("The database %1 does not carry the engine's signature").arg(file));
}

// Handles CREATE DATABASE name PATH 'folder' and the ALTER form, where the folder may also be a
// parameter such as :p. Other statements go to the configuration file unchanged.
Rows Engine::execConfiguration(const QString& sql, const Params& params) {
    if (!active()) start();
    static const QRegularExpression stmt(
        QStringLiteral(R"re(^\s*(CREATE|ALTER)\s+DATABASE\s+(?:"((?:[^"]|"")+)"|(\w+))\s+PATH\s+(?:'((?:[^']|'')*)'|:(\w+))\s*;?\s*$)re"),
        QRegularExpression::CaseInsensitiveOption);
    auto m = stmt.match(sql);
    if (!m.hasMatch()) return m_config->run(sql, params);
    const bool create = m.captured(1).compare(QLatin1String("CREATE"), Qt::CaseInsensitive) == 0;
    // The name comes from group 2 when quoted, with doubled quotes undone, and from group 3 when
    // bare.
    QString name = m.captured(2).isEmpty() ? m.captured(3) : m.captured(2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    QString path = m.captured(4).replace(QStringLiteral("''"), QStringLiteral("'"));
    // Group 5 is the parameter's name; its value replaces the path, which is empty in this form.
    if (!m.captured(5).isEmpty()) {
        bool found = false;
        for (auto it = params.begin(); it != params.end(); ++it)
            if (QString::compare(it.key(), m.captured(5), Qt::CaseInsensitive) == 0) { path = it.value().toString(); found = true; }
        if (!found) throw DbError(QStringLiteral("Parameter %1 not found").arg(m.captured(5)));
    }
    const auto stored = databasePath(name);
    if (create && stored) throw DbError(QStringLiteral("The database %1 already exists").arg(name));
    if (!create && !stored) throw DbError(QStringLiteral("The database %1 does not exist").arg(name));
    // Opens the files already in the folder (never over them), or starts an empty database.
    openDatabaseFile(name, path, true);
    Params p{{QStringLiteral("n"), name}, {QStringLiteral("p"), path}};
    if (create) m_config->run(QStringLiteral("INSERT INTO DATABASES (NAME, PATH) VALUES (:n, :p)"), p);
    else m_config->run(QStringLiteral("UPDATE DATABASES SET PATH=:p WHERE NAME=:n"), p);
    // Open connections may still use the old path or remember the name as unregistered. References
    // obtained from connection() end here too.
    closeConnections();
    return {};
}

void Engine::closeConnections() { m_connections.clear(); }

// Returns the open connection of a database, or checks its file and opens one. The reference lasts
// until closeConnections, which execConfiguration calls after registering a path.
Connection& Engine::connection(const QString& database) {
    if (!active()) start();
    const QString key = database.toUpper();
    auto it = m_connections.find(key);
    if (it != m_connections.end()) return *it->second;
    auto path = databasePath(database);
    if (!path) throw DbError(QStringLiteral("The database %1 does not exist").arg(database));
    openDatabaseFile(database, *path, false);
    // The other registered databases are attached when a statement names them, so any
    // number can be registered; a missing or foreign one fails only the statement that
    // names it.
    auto resolve = [this, own = database](const QString& name) -> std::optional<QString> {
        // The own database is already main on this connection, so it must not be attached a second
        // time.
        if (name.compare(own, Qt::CaseInsensitive) == 0) return std::nullopt;
        if (!active()) start();
        // The file carries the name as registered; statements may spell it otherwise.
        Rows r = m_config->run(QStringLiteral("SELECT NAME, PATH FROM DATABASES WHERE NAME=:n"), {{QStringLiteral("n"), name}});
        if (r.rows.empty()) return std::nullopt;
        const QString file = databaseFile(r.rows[0][1].toString(), r.rows[0][0].toString());
        // Tested here because ATTACH would create the missing file as an empty database.
        if (!QFileInfo::exists(file)) throw DbError(QStringLiteral("The database file %1 does not exist").arg(file));
        return file;
    };
    auto conn = std::make_unique<Connection>(databaseFile(*path, database), database, resolve,
                                             [this](const DbDamaged& d) { damaged(d); });
    conn->setSignature(m_settings.signature);
    // The map takes over the pointer, not the object, so the reference stays good after the move.
    Connection& ref = *conn;
    m_connections.emplace(key, std::move(conn));
    return ref;
}

void Engine::damaged(const DbDamaged& d) {
    ++m_damaged;
    if (onDamaged) onDamaged(d);
}

// Looks without opening: a database that has no connection yet gives an empty list.
QStringList Engine::attachedDatabases(const QString& database) {
    auto it = m_connections.find(database.toUpper());
    return it == m_connections.end() ? QStringList() : it->second->attached();
}

// ---------------------------------------------------------------------------
// Session

void Session::connect() {
    if (!m_engine.active()) m_engine.setActive(true);
    // Compares the password in the settings with the hash the engine took from its configuration
    // when it started.
    if (!m_engine.checkLogin(m_engine.settings().loginPassword))
        throw DbError(QStringLiteral("The session login was refused"));
    m_connected = true;
}

// Logs in on the first statement. The name "Configuration", in any case, stands for the registry
// and cannot reach a database of that name.
Rows Session::select(const QString& database, const QString& sql, const Params& params) {
    if (!m_connected) connect();
    if (database.compare(QLatin1String("Configuration"), Qt::CaseInsensitive) == 0)
        return m_engine.execConfiguration(sql, params);
    return m_engine.connection(database).run(sql, params);
}

int Session::exec(const QString& database, const QString& sql, const Params& params) {
    if (!m_connected) connect();
    if (database.compare(QLatin1String("Configuration"), Qt::CaseInsensitive) == 0) {
        m_engine.execConfiguration(sql, params);
        // Configuration statements report no number of changed rows.
        return 0;
    }
    int changes = 0;
    m_engine.connection(database).run(sql, params, &changes);
    return changes;
}

// SQLite keeps this number per connection, so it has to be read before another insert runs on the
// same database.
qint64 Session::lastInsertId(const QString& database) {
    return sqlite3_last_insert_rowid(m_engine.connection(database).handle());
}

void Session::transaction(const QString& database, const std::function<void()>& body) {
    // Outside the try: if BEGIN fails, as it does inside an open transaction, there is nothing of
    // this call to roll back. The body must not register a database, since that closes the
    // connection holding the transaction.
    exec(database, QStringLiteral("BEGIN"));
    try {
        body();
    } catch (...) {
        // A failing ROLLBACK is swallowed so that the caller sees the body's own exception.
        try { exec(database, QStringLiteral("ROLLBACK")); } catch (...) {}
        throw;
    }
    exec(database, QStringLiteral("COMMIT"));
}

// ---------------------------------------------------------------------------
// Query

void Query::open() {
    // If the statement throws, the rows and position of the previous open are still there.
    m_rows = m_session.select(m_database, m_sql, m_params);
    m_pos = 0;
    m_active = true;
}

int Query::execSql() { return m_session.exec(m_database, m_sql, m_params); }

QVariant Query::value(const QString& field) const {
    int c = m_rows.column(field);
    // An unknown field is an error even on an empty result, whereas a known one past the last row
    // gives an invalid QVariant.
    if (c < 0) throw DbError(QStringLiteral("Field %1 not found").arg(field));
    return eof() ? QVariant() : m_rows.rows[m_pos][c];
}

QString Query::asString(const QString& field) const {
    QVariant v = value(field);
    // QVariant would write a decimal point; floatToStr gives the programs' comma, so 1.5 reads
    // "1,5".
    if (v.typeId() == QMetaType::Double) return kv::floatToStr(v.toDouble());
    return v.toString();
}

// ---------------------------------------------------------------------------
// Table

Table::Table(Session& session, QString database, QString tableName, QObject* parent)
    : QObject(parent), m_session(session), m_database(std::move(database)), m_tableName(std::move(tableName)) {}

void Table::setTableName(const QString& name) {
    // The loaded rows and rowids belong to the old table; a later post under a new name would
    // write to the wrong one.
    if (active()) throw DbError(QStringLiteral("Cannot rename the open table %1").arg(m_tableName));
    m_tableName = name;
}

// Splits at semicolons and commas and trims each part: "A; B,C" gives A, B and C.
QStringList Table::splitFields(const QString& s) const {
    QStringList out;
    for (const QString& f : s.split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts))
        out << f.trimmed();
    return out;
}

// The index is given as a list of fields, which load() turns into the ORDER BY. An open table
// stays on the current record, found again by its rowid.
void Table::setIndexName(const QString& index) {
    if (index == m_index) return;
    m_index = index;
    if (active()) load(m_pos >= 0 ? m_rowids[m_pos] : -1);
}

void Table::setFilter(const QString& filter) {
    m_filter = filter;
    // With filtering off the text is just kept for later, so no reload is needed.
    if (active() && m_filtered) load();
}

void Table::setFilterParams(const Params& params) {
    m_filterParams = params;
    if (active() && m_filtered) load();
}

void Table::setFiltered(bool on) {
    if (m_filtered == on) return;
    m_filtered = on;
    if (active()) load();
}

// The values belong, by position, to the fields of the index name; without an index name the range
// has no effect.
void Table::setRange(const QVariantList& start, const QVariantList& end) {
    m_range = std::make_pair(start, end);
    if (active()) load();
}

void Table::cancelRange() {
    m_range.reset();
    if (active()) load();
}

void Table::setMasterSource(Table* master, const QString& masterFields, const QString& detailFields) {
    // Without this the former master would go on reloading this table. Passing no master ends the
    // link.
    if (m_master) disconnect(m_master, nullptr, this, nullptr);
    m_master = master;
    m_masterFields = splitFields(masterFields);
    m_detailFields = splitFields(detailFields);
    if (m_master) {
        connect(m_master, &Table::currentChanged, this, &Table::onMasterChanged);
        connect(m_master, &Table::rowsChanged, this, &Table::onMasterChanged);
    }
}

void Table::onMasterChanged() {
    // Reloading moves the position and replaces the rows under an edit, so a table in Edit or
    // Insert state does not follow its master.
    if (active() && m_state == State::Browse) load();
}

// Add the calculated fields before their values are read: the list of values for a row gets its
// length when that row is calculated.
void Table::addCalcField(const QString& name) { m_calcNames << name; }

void Table::invalidateCalcFields() {
    // An empty slot means not calculated yet; ensureCalc fills it at the next read.
    m_calc.assign(m_rows.size(), std::nullopt);
}

void Table::setCalcValue(const QString& name, const QVariant& value) {
    // m_calcRow is set while ensureCalc runs the callback; at other times the call does nothing.
    if (m_calcRow < 0 || m_calcRow >= int(m_calc.size())) return;
    int i = -1;
    for (int k = 0; k < m_calcNames.size(); ++k)
        if (QString::compare(m_calcNames[k], name, Qt::CaseInsensitive) == 0) i = k;
    if (i < 0) throw DbError(QStringLiteral("Field %1 not found").arg(name));
    auto& slot = m_calc[m_calcRow];
    if (!slot) slot = QVariantList(m_calcNames.size());
    (*slot)[i] = value;
}

// Calculates a row's fields when one of them is first read, and keeps them. m_inCalc stops a read
// inside the callback from starting another calculation.
void Table::ensureCalc(int row) const {
    if (m_calcNames.isEmpty() || row < 0 || row >= int(m_calc.size()) || m_calc[row] || m_inCalc) return;
    auto* self = const_cast<Table*>(this);
    m_inCalc = true;
    const int saved = m_pos;
    // The position moves to the row for the duration of the callback, so that value() reads that
    // row's fields; it is put back on both ways out.
    self->m_pos = row;
    m_calcRow = row;
    // Filled before the callback so that reading a calculated field not yet set gives an invalid
    // value.
    m_calc[row] = QVariantList(m_calcNames.size());
    try {
        if (onCalcFields) self->onCalcFields(*self);
    } catch (...) {
        self->m_pos = saved;
        m_calcRow = -1;
        m_inCalc = false;
        throw;
    }
    self->m_pos = saved;
    m_calcRow = -1;
    m_inCalc = false;
}

void Table::open() {
    if (active()) return;
    // Runs while the table is still closed, so a filter, range or index set here costs no extra
    // load.
    if (beforeOpen) beforeOpen(*this);
    // Set before loading because load() emits signals, and a listener that reads values from an
    // inactive table would get an exception.
    m_state = State::Browse;
    try {
        load();
    } catch (...) {
        m_state = State::Inactive;
        throw;
    }
}

// Drops the rows and any unposted edit without a signal. Filter, range, index and master link stay
// for the next open.
void Table::close() {
    m_state = State::Inactive;
    m_rows.clear();
    m_rowids.clear();
    m_calc.clear();
    m_columns.clear();
    m_columnIndex.clear();
    m_exactIndex.clear();
    m_pos = -1;
    m_eof = m_bof = true;
}

void Table::refresh() {
    // An empty table has no rowid to return to; -1 tells load() to start at the first row.
    if (active()) load(m_pos >= 0 ? m_rowids[m_pos] : -1);
}

// Builds one SELECT from filter, range, master link and index, and replaces all rows in memory.
// The current row is the one with keepRowid or, when it is gone, the first.
void Table::load(qint64 keepRowid) {
    QStringList where;
    Params params;
    if (m_filtered && !m_filter.trimmed().isEmpty()) {
        where << u'(' + m_filter + u')';
        for (auto it = m_filterParams.cbegin(); it != m_filterParams.cend(); ++it) params[it.key()] = it.value();
    }
    // The index fields give both the columns of the range and the sort order.
    const QStringList idx = splitFields(m_index);
    // Each field is bounded on its own: index "A;B" from (1, 5) to (2, 9) asks for A >= 1, B >= 5,
    // A <= 2 and B <= 9. Shorter lists bound just the leading fields.
    if (m_range) {
        for (int i = 0; i < idx.size() && i < m_range->first.size(); ++i) {
            where << QStringLiteral("(\"%1\" >= :rs%2)").arg(idx[i]).arg(i);
            params[QStringLiteral("rs%1").arg(i)] = m_range->first[i];
        }
        for (int i = 0; i < idx.size() && i < m_range->second.size(); ++i) {
            where << QStringLiteral("(\"%1\" <= :re%2)").arg(idx[i]).arg(i);
            params[QStringLiteral("re%1").arg(i)] = m_range->second[i];
        }
    }
    bool noMasterRow = false;
    if (m_master) {
        // A closed or empty master means no detail rows. The condition "0" added below still runs
        // the query, so the columns are known.
        if (!m_master->active() || m_master->isEmpty()) noMasterRow = true;
        for (int i = 0; i < m_detailFields.size() && !noMasterRow; ++i) {
            where << QStringLiteral("(\"%1\" = :m%2)").arg(m_detailFields[i]).arg(i);
            params[QStringLiteral("m%1").arg(i)] = m_master->value(m_masterFields.value(i, m_detailFields[i]));
        }
    }
    // The rowid travels as an extra first column, by which post and remove find the record; it is
    // taken off again below before the rows are kept.
    QString sql = QStringLiteral("SELECT rowid AS \"__rowid\", * FROM \"%1\"").arg(m_tableName);
    if (noMasterRow) where << QStringLiteral("0");
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    if (!idx.isEmpty()) {
        QStringList order;
        for (const QString& f : idx) order << u'"' + f + u'"';
        // rowid breaks ties, so records with equal index values keep their order from one load to
        // the next.
        sql += QStringLiteral(" ORDER BY ") + order.join(u',') + QStringLiteral(", rowid");
    } else {
        sql += QStringLiteral(" ORDER BY rowid");
    }
    // A statement that fails throws here, before any member has changed.
    Rows r = m_session.select(m_database, sql, params);
    m_columns = r.columns.mid(1);
    m_columnIndex.clear();
    // Runs backwards because a later insert replaces an earlier one: of two columns whose names
    // differ in case alone, the first one wins.
    for (int i = m_columns.size() - 1; i >= 0; --i) m_columnIndex.insert(m_columns[i].toCaseFolded(), i);
    // Each column's own spelling, mapped to the position the case-folded name finds.
    m_exactIndex.clear();
    for (const QString& c : std::as_const(m_columns)) m_exactIndex.insert(c, m_columnIndex.value(c.toCaseFolded()));
    m_rows.clear();
    m_rowids.clear();
    for (auto& row : r.rows) {
        m_rowids.push_back(row[0].toLongLong());
        row.removeFirst();
        m_rows.push_back(std::move(row));
    }
    m_calc.assign(m_rows.size(), std::nullopt);
    int pos = m_rows.empty() ? -1 : 0;
    if (keepRowid >= 0)
        for (size_t i = 0; i < m_rowids.size(); ++i)
            if (m_rowids[i] == keepRowid) pos = int(i);
    // Position and flags are set before the signals, since listeners such as a detail table read
    // the current row at once.
    m_pos = pos;
    m_bof = true;
    m_eof = m_rows.empty();
    emit rowsChanged();
    emit currentChanged();
}

void Table::setPos(int row, bool notify) {
    // Leaving an inserted row is a move even to the row it was appended at.
    if (beforeScroll && !m_rows.empty() &&
        (m_state == State::Insert || std::clamp(row, 0, int(m_rows.size()) - 1) != m_pos))
        beforeScroll(*this);
    // Leaving a record saves it. post() reloads the rows, so their number has to be looked at
    // afresh below.
    if (m_state == State::Edit || m_state == State::Insert) post();
    if (m_rows.empty()) { m_pos = -1; m_eof = m_bof = true; return; }
    const int clamped = std::clamp(row, 0, int(m_rows.size()) - 1);
    // Compared with the position after the save, so the signal is sent when the move itself
    // changes the row.
    const bool moved = clamped != m_pos;
    m_pos = clamped;
    if (moved && notify) emit currentChanged();
}

// The flags are set after the move because a save inside setPos reloads and resets them.
void Table::first() { setPos(0); m_bof = true; m_eof = m_rows.empty(); }
void Table::last() { setPos(int(m_rows.size()) - 1); m_eof = true; m_bof = m_rows.empty(); }
void Table::next() {
    // The end is reported on the attempt to pass the last row, so a loop until eof still visits
    // that row. The position does not change and a pending edit is not saved here.
    if (m_pos + 1 >= int(m_rows.size())) { m_eof = true; return; }
    setPos(m_pos + 1);
    m_bof = false;
    m_eof = false;
}
void Table::prior() {
    // The mirror of next(): the start is reported when a step before the first row is tried.
    if (m_pos <= 0) { m_bof = true; return; }
    setPos(m_pos - 1);
    m_bof = false;
    m_eof = false;
}
void Table::moveTo(int row) { setPos(row); m_bof = m_eof = false; }

QStringList Table::fieldNames() const { return m_columns + m_calcNames; }

int Table::fieldIndex(const QString& name) const {
    // Names compare without regard to case; the first column of a name counts. A name spelt
    // as the column is found without folding it (row readers ask for thousands of them).
    if (const auto it = m_exactIndex.constFind(name); it != m_exactIndex.cend()) return *it;
    // Calculated fields are not found here, which is why valueAt and hasField search their names
    // separately.
    return m_columnIndex.value(name.toCaseFolded(), -1);
}

bool Table::hasField(const QString& name) const {
    if (fieldIndex(name) >= 0) return true;
    for (const QString& c : m_calcNames)
        if (QString::compare(c, name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QVariant Table::valueAt(int row, const QString& field) const {
    if (!active()) throw DbError(QStringLiteral("The table %1 is not open").arg(m_tableName));
    // append() leaves m_pos where it was, so in Insert state the current position reads the new
    // record from the buffer, even at -1 in an empty table.
    const bool editing = (m_state == State::Edit || m_state == State::Insert) && row == m_pos;
    int i = fieldIndex(field);
    if (i >= 0) {
        if (editing) return m_buffer.value(i);
        if (row < 0 || row >= int(m_rows.size())) return {};
        return m_rows[row][i];
    }
    for (int k = 0; k < m_calcNames.size(); ++k) {
        if (QString::compare(m_calcNames[k], field, Qt::CaseInsensitive) != 0) continue;
        // During the callback the half-filled slot is read directly, so one calculated field can
        // build on another set before it.
        if (m_inCalc && row == m_calcRow) return m_calc[row] ? (*m_calc[row])[k] : QVariant();
        if (row < 0 || row >= int(m_rows.size())) return {};
        ensureCalc(row);
        return m_calc[row] ? (*m_calc[row])[k] : QVariant();
    }
    throw DbError(QStringLiteral("%1: field %2 not found").arg(m_tableName, field));
}

QVariant Table::value(const QString& field) const { return valueAt(m_pos, field); }

QString Table::asString(const QString& field) const {
    QVariant v = value(field);
    if (v.typeId() == QMetaType::Double) return kv::floatToStr(v.toDouble());
    return v.toString();
}

void Table::setValue(const QString& field, const QVariant& value) {
    if (m_state != State::Edit && m_state != State::Insert)
        throw DbError(QStringLiteral("%1 is not in edit or insert state").arg(m_tableName));
    int i = fieldIndex(field);
    // Calculated fields end up here too: they cannot be edited.
    if (i < 0) throw DbError(QStringLiteral("%1: field %2 not found").arg(m_tableName, field));
    m_buffer[i] = value;
    // Marks the column for post(), which writes the marked columns and no others.
    m_dirty[i] = true;
}

// Searches the loaded rows, not the database, so records outside the filter or range are not
// found. A key shorter than the index compares the leading fields alone.
bool Table::findKey(const QVariantList& key) {
    const QStringList idx = splitFields(m_index);
    if (idx.isEmpty()) throw DbError(QStringLiteral("%1 has no index").arg(m_tableName));
    QList<int> cols;
    for (const QString& f : idx) cols << fieldIndex(f);
    for (size_t r = 0; r < m_rows.size(); ++r) {
        bool match = true;
        for (int k = 0; k < key.size() && k < cols.size() && match; ++k) {
            const QVariant& a = m_rows[r][cols[k]];
            const QVariant& b = key[k];
            // One text is enough to compare both as text, with regard to case: the key "7" finds
            // the number 7. Otherwise the values are compared as numbers too, so 5 finds 5.0,
            // while a NULL does not pass for 0.
            if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
                match = a.toString() == b.toString();
            else
                match = a == b || (a.canConvert<double>() && b.canConvert<double>() && a.toDouble() == b.toDouble() && !a.isNull());
        }
        if (match) { setPos(int(r)); return true; }
    }
    return false;
}

// Compares the values as text in the loaded rows and goes to the first match. With partial set, an
// empty text matches the first row.
bool Table::locate(const QString& field, const QVariant& value, bool caseInsensitive, bool partial) {
    const int c = fieldIndex(field);
    if (c < 0) throw DbError(QStringLiteral("%1: field %2 not found").arg(m_tableName, field));
    const QString want = value.toString();
    const auto cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (size_t r = 0; r < m_rows.size(); ++r) {
        const QString have = m_rows[r][c].toString();
        if (partial ? have.startsWith(want, cs) : QString::compare(have, want, cs) == 0) {
            setPos(int(r));
            return true;
        }
    }
    return false;
}

void Table::append() {
    if (m_readOnly) throw DbError(QStringLiteral("%1 is read only").arg(m_tableName));
    // There is a single buffer, so an open edit is saved before it is overwritten.
    if (m_state == State::Edit || m_state == State::Insert) post();
    if (beforeInsert) beforeInsert(*this);
    m_buffer = QVariantList(m_columns.size());
    m_dirty.assign(m_columns.size(), false);
    if (m_master)
        for (int i = 0; i < m_detailFields.size(); ++i) {
            int c = fieldIndex(m_detailFields[i]);
            // The linking fields are filled from the master's current row and marked, so the new
            // record belongs to it without the caller's help.
            if (c >= 0) { m_buffer[c] = m_master->value(m_masterFields.value(i)); m_dirty[c] = true; }
        }
    // Set before onNewRecord, which could not call setValue otherwise.
    m_state = State::Insert;
    if (onNewRecord) onNewRecord(*this);
}

void Table::edit() {
    if (m_readOnly) throw DbError(QStringLiteral("%1 is read only").arg(m_tableName));
    if (m_state == State::Edit || m_state == State::Insert) return;
    // With no record to edit, a new one is begun.
    if (m_pos < 0) { append(); return; }
    m_buffer = m_rows[m_pos];
    m_dirty.assign(m_columns.size(), false);
    m_state = State::Edit;
}

void Table::post() {
    if (m_state != State::Edit && m_state != State::Insert) return;
    // Runs before the marked columns are gathered, so values it sets are written as well. If it
    // throws, the record stays in edit.
    if (beforePost) beforePost(*this);
    QStringList cols, marks;
    Params p;
    for (int i = 0; i < m_columns.size(); ++i) {
        // Unmarked columns are left out: an insert takes their defaults, and an update does not
        // overwrite what others changed in them.
        if (!m_dirty[i]) continue;
        cols << u'"' + m_columns[i] + u'"';
        marks << QStringLiteral(":v%1").arg(i);
        p[QStringLiteral("v%1").arg(i)] = m_buffer[i];
    }
    qint64 rowid = -1;
    if (m_state == State::Insert) {
        // SQL has no INSERT with an empty column list, so a record without any value set needs
        // this form.
        QString sql = cols.isEmpty() ? QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES").arg(m_tableName)
                                     : QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                           .arg(m_tableName, cols.join(u','), marks.join(u','));
        m_session.exec(m_database, sql, p);
        rowid = m_session.lastInsertId(m_database);
    } else {
        rowid = m_rowids[m_pos];
        if (!cols.isEmpty()) {
            QStringList sets;
            for (int i = 0; i < cols.size(); ++i) sets << cols[i] + u'=' + marks[i];
            p[QStringLiteral("rowid")] = rowid;
            m_session.exec(m_database,
                           QStringLiteral("UPDATE \"%1\" SET %2 WHERE rowid=:rowid").arg(m_tableName, sets.join(u',')), p);
        }
    }
    // Reached once the statement has succeeded; a refused write leaves state and buffer as they
    // were, ready for correction. It precedes the load so that listeners read the stored row, not
    // the buffer.
    m_state = State::Browse;
    // Reading the record back brings in defaults and its place in the order. If the filter now
    // hides it, the first row becomes current.
    load(rowid);
}

void Table::cancel() {
    // The rows were not touched by the edit and append() did not move the position, so the former
    // record simply shows again.
    if (m_state == State::Edit || m_state == State::Insert) m_state = State::Browse;
}

void Table::remove() {
    if (m_readOnly) throw DbError(QStringLiteral("%1 is read only").arg(m_tableName));
    // An unposted record is not in the database yet; dropping the buffer is enough.
    if (m_state == State::Insert) { cancel(); return; }
    m_state = State::Browse;
    if (m_pos < 0) return;
    // The hook can refuse by returning false. An open edit has been abandoned by then.
    if (beforeDelete && !beforeDelete(*this)) return;
    const int pos = m_pos;
    m_session.exec(m_database, QStringLiteral("DELETE FROM \"%1\" WHERE rowid=:r").arg(m_tableName),
                   {{QStringLiteral("r"), m_rowids[pos]}});
    load();
    // load() went to the first row; this returns to the place of the deleted one, where the
    // following record now stands. With five rows and the last (4) deleted, min(4, 3) picks the
    // new last row.
    if (!m_rows.empty()) m_pos = std::min(pos, int(m_rows.size()) - 1);
    // load() signalled for its first row, so the final position needs a signal of its own.
    emit currentChanged();
}

} // namespace kv::db
