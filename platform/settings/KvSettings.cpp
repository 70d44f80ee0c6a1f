/*
 * Keeps settings in INI files and serves them from memory. IniFile holds the sections and values
 * of one file, reads it again when its size or modification time changes, and rewrites it whole on
 * each change unless a batch is open. SettingsStore puts one user file, which it reads and writes,
 * beside a list of machine files, which it only reads and searches in order. The two sides are
 * separate: a value missing from the user file yields the caller's default, not a machine value.
 */
#include "KvSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace kv {

namespace {

// Keeps a value on one physical line, since parse splits the file at line feeds. The backslash is
// doubled so that unescapeValue can tell a literal backslash followed by n from an escaped line
// feed.
QString escapeValue(const QString& v) {
    QString out;
    out.reserve(v.size());
    for (QChar c : v) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default: out += c;
        }
    }
    return out;
}

// Returns false on an unknown escape or a lone backslash at the end, and out then holds only the
// part decoded so far. An unescaped path typed by hand, such as C:\data, fails at \d, and parse
// then treats the whole file as damaged.
bool unescapeValue(const QString& v, QString& out) {
    out.clear();
    for (int i = 0; i < v.size(); ++i) {
        QChar c = v[i];
        if (c != u'\\') { out += c; continue; }
        if (++i >= v.size()) return false;
        switch (v[i].unicode()) {
        case '\\': out += u'\\'; break;
        case 'n': out += u'\n'; break;
        case 'r': out += u'\r'; break;
        case 't': out += u'\t'; break;
        default: return false;
        }
    }
    return true;
}

// A variable that is set but empty counts as unset.
QString xdgFolder(const char* var, const QString& fallback) {
    const QString v = qEnvironmentVariable(var);
    return v.isEmpty() ? fallback : v;
}

const QString kMachineFile = QStringLiteral("/Kalvor Group/machine.ini");

} // namespace

// Gives one spelling for a section path: "a/b", "\a\b" and "a\\b\" all become "a\b". Letter case
// is left as it is.
QString normaliseSection(const QString& section) {
    QString s = section;
    s.replace(u'/', u'\\');
    QStringList parts = s.split(u'\\', Qt::SkipEmptyParts);
    return parts.join(u'\\');
}

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

// All or nothing: one malformed line marks the file damaged and leaves no sections at all.
// Comments and blank lines are not stored, so the next save writes the file without them.
void IniFile::parse(const QByteArray& data) {
    m_sections.clear();
    m_sectionOrder.clear();
    m_damaged = false;
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    QString text = decoder(data);
    // A zero byte is valid UTF-8, so the decoder does not report it and it needs its own test.
    if (decoder.hasError() || data.contains('\0')) {
        m_damaged = true;
        return;
    }
    Section* current = nullptr;
    const QStringList lines = text.split(u'\n');
    for (QString line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
        // A comment mark counts only in the first column. An indented one is read as a name=value
        // line.
        if (line.trimmed().isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']')) { m_damaged = true; break; }
            QString name = normaliseSection(line.mid(1, line.size() - 2));
            auto it = m_sections.find(name);
            // A section that appears twice is merged into its first occurrence.
            if (it == m_sections.end()) {
                it = m_sections.emplace(name, Section{}).first;
                it->second.name = name;
                m_sectionOrder.push_back(name);
            }
            current = &it->second;
            continue;
        }
        int eq = line.indexOf(u'=');
        // Catches a line without an equals sign (-1), an empty name (0) and a value before the
        // first section. Only the first sign splits, so "a=b=c" gives the name a and the value
        // "b=c".
        if (eq <= 0 || !current) { m_damaged = true; break; }
        QString name = line.left(eq);
        QString value;
        if (!unescapeValue(line.mid(eq + 1), value)) { m_damaged = true; break; }
        auto vit = current->values.find(name);
        if (vit == current->values.end()) {
            current->values.emplace(name, std::make_pair(name, value));
            current->order.push_back(name);
        } else {
            // For a repeated name the last value wins, while the first spelling and position stay.
            vit->second.second = value;
        }
    }
    if (m_damaged) {
        m_sections.clear();
        m_sectionOrder.clear();
    }
}

// Called before each read or change of the sections. Size and time are both -1 for a missing file,
// so its creation or removal also shows as a change.
void IniFile::refresh() {
    if (m_batch > 0) return; // the batch's own writes are not on disk yet
    QFileInfo fi(m_path);
    qint64 size = fi.exists() ? fi.size() : -1;
    qint64 time = fi.exists() ? fi.lastModified().toMSecsSinceEpoch() : -1;
    if (size == m_stampSize && time == m_stampTime) return;
    // Stamped before reading, so a damaged or unreadable file is not tried again until it changes.
    m_stampSize = size;
    m_stampTime = time;
    // A missing file is simply empty, not damaged.
    if (size < 0) {
        m_sections.clear();
        m_sectionOrder.clear();
        m_damaged = false;
        return;
    }
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly)) {
        m_sections.clear();
        m_sectionOrder.clear();
        m_damaged = true;
    } else {
        parse(f.readAll());
    }
    if (m_damaged && !m_reported) {
        // One report per object, even if the file changes and is still damaged.
        m_reported = true;
        if (onDamaged) onDamaged(m_path);
    }
}

// Does not refresh; callers do that first. The pointer must not be kept across a refresh, which
// may clear the sections.
IniFile::Section* IniFile::find(const QString& section) {
    auto it = m_sections.find(normaliseSection(section));
    return it == m_sections.end() ? nullptr : &it->second;
}

bool IniFile::hasValue(const QString& section, const QString& name) {
    QString dummy;
    return value(section, name, dummy);
}

// On false, out keeps what the caller had in it.
bool IniFile::value(const QString& section, const QString& name, QString& out) {
    refresh();
    Section* s = find(section);
    if (!s) return false;
    auto it = s->values.find(name);
    if (it == s->values.end()) return false;
    out = it->second.second;
    return true;
}

QStringList IniFile::valueNames(const QString& section) {
    refresh();
    QStringList names;
    if (Section* s = find(section))
        for (const QString& k : s->order) names << s->values.at(k).first;
    return names;
}

bool IniFile::setValue(const QString& section, const QString& name, const QString& value) {
    // save rewrites the whole file from memory, so changes made on disk by others must be read in
    // first or they would be lost.
    refresh();
    QString sec = normaliseSection(section);
    auto it = m_sections.find(sec);
    if (it == m_sections.end()) {
        it = m_sections.emplace(sec, Section{}).first;
        it->second.name = sec;
        m_sectionOrder.push_back(sec);
    }
    Section& s = it->second;
    auto vit = s.values.find(name);
    if (vit == s.values.end()) {
        s.values.emplace(name, std::make_pair(name, value));
        s.order.push_back(name);
    } else {
        if (vit->second.second == value && !m_damaged) return true; // nothing changes on disk
        vit->second.second = value;
    }
    return save();
}

// A section or name that is not there counts as success and writes nothing.
bool IniFile::removeValue(const QString& section, const QString& name) {
    refresh();
    Section* s = find(section);
    if (!s) return true;
    auto it = s->values.find(name);
    if (it == s->values.end()) return true;
    s->values.erase(it);
    // The order list must lose the name too, because save and valueNames look up each listed name
    // with at(). It may be listed in another letter case than the one asked for.
    for (auto oit = s->order.begin(); oit != s->order.end(); ++oit)
        if (QString::compare(*oit, name, Qt::CaseInsensitive) == 0) { s->order.erase(oit); break; }
    return save();
}

// Only the call that brings the count to zero saves, and only if a change is pending. Inside a
// batch setValue and removeValue return true before anything is on disk, so a write failure shows
// up here.
bool IniFile::endBatch() {
    if (m_batch > 0 && --m_batch == 0 && m_pending) return save();
    return true;
}

// Always returns false, so that save can leave with it. Each failure sets m_error, but the
// callback runs only for the first.
bool IniFile::failed(const QString& reason) {
    m_error = reason;
    // What was written stays in memory (the file's stamp is unchanged, so it is not read
    // again): the program goes on with it.
    if (!m_writeReported) {
        m_writeReported = true;
        if (onWriteFailed) onWriteFailed(m_path, reason);
    }
    return false;
}

bool IniFile::save() {
    m_error.clear();
    if (m_batch > 0) {
        m_pending = true;
        return true;
    }
    m_pending = false;
    QFileInfo fi(m_path);
    if (!QDir().mkpath(fi.absolutePath())) return failed(QStringLiteral("the folder cannot be created"));
    if (m_damaged && !m_damageSaved) {
        // Keep the damaged file for the user before it is replaced.
        const QString copy = m_path + QStringLiteral(".damaged");
        // QFile::copy does not overwrite, so an earlier copy has to go first.
        QFile::remove(copy);
        if (QFile::exists(m_path) && !QFile::copy(m_path, copy))
            return failed(QStringLiteral("cannot copy %1 to %2").arg(m_path, copy));
        m_damageSaved = true;
    }
    QByteArray out;
    // Follows the order lists, not the maps, so sections and values keep their places in the file.
    for (const QString& secName : m_sectionOrder) {
        const Section& s = m_sections.at(secName);
        out += '[' + s.name.toUtf8() + "]\n";
        for (const QString& k : s.order) {
            const auto& nv = s.values.at(k);
            out += nv.first.toUtf8() + '=' + escapeValue(nv.second).toUtf8() + '\n';
        }
        out += '\n';
    }
    QSaveFile f(m_path);
    // QSaveFile replaces the target only on commit, so a failed write leaves the earlier file as
    // it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size() || !f.commit()) return failed(f.errorString());
    m_damaged = false;
    // Takes the stamp of our own write, so the next refresh does not read the file back.
    QFileInfo after(m_path);
    m_stampSize = after.size();
    m_stampTime = after.lastModified().toMSecsSinceEpoch();
    return true;
}

// ---------------------------------------------------------------------------

QString SettingsStore::defaultUserFile() {
    return xdgFolder("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"))
           + QStringLiteral("/Kalvor Group/user.ini");
}

QString SettingsStore::defaultMachineFile() { return defaultMachineFiles().value(0); }

// Never returns an empty list, which defaultMachineFile relies on. Relative folders are ignored:
// "/a:b:/c" gives the files below /a and /c. If none is left, /etc/xdg is used.
QStringList SettingsStore::defaultMachineFiles() {
    QStringList out;
    for (const QString& folder : qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(folder)) out << folder + kMachineFile;
    if (out.isEmpty()) out << QStringLiteral("/etc/xdg") + kMachineFile;
    return out;
}

// For a program in /opt/x/bin the folder is /opt/x/etc/xdg. The ".." is resolved in the text
// alone, so the folders need not exist.
QString SettingsStore::installationMachineFile(const QString& programFolder) {
    return QDir::cleanPath(programFolder + QStringLiteral("/../etc/xdg")) + kMachineFile;
}

// The installation's file comes first and so wins over the system ones. A program in /bin leads to
// /etc/xdg, which may also be a default; the file is then listed once.
QStringList SettingsStore::machineFilesFor(const QString& programFolder) {
    QStringList out{installationMachineFile(programFolder)};
    auto same = [](const QString& a, const QString& b) {
        const QFileInfo fa(a), fb(b);
        // Canonical paths see through symbolic links but are empty for a missing file, hence the
        // plain comparison below when either is absent.
        if (fa.exists() && fb.exists()) return fa.canonicalFilePath() == fb.canonicalFilePath();
        return QDir::cleanPath(a) == QDir::cleanPath(b);
    };
    for (const QString& f : defaultMachineFiles()) {
        bool seen = false;
        for (const QString& o : out) seen = seen || same(o, f);
        if (!seen) out << f;
    }
    return out;
}

SettingsStore::SettingsStore() : SettingsStore(defaultUserFile(), defaultMachineFiles()) {}

SettingsStore::SettingsStore(const QString& programFolder)
    : SettingsStore(defaultUserFile(), machineFilesFor(programFolder)) {}

SettingsStore::SettingsStore(const QString& userFile, const QString& machineFile)
    : SettingsStore(userFile, QStringList{machineFile}) {}

SettingsStore::SettingsStore(const QString& userFile, const QStringList& machineFiles)
    : m_user(std::make_unique<IniFile>(userFile)) {
    for (const QString& f : machineFiles) m_machine.push_back(std::make_unique<IniFile>(f));
    // Keeps the list from being empty, as machineFileOf takes its front.
    if (m_machine.empty()) m_machine.push_back(std::make_unique<IniFile>(QString()));
}

void SettingsStore::setDamagedReporter(std::function<void(const QString&)> reporter) {
    m_user->onDamaged = reporter;
    for (auto& m : m_machine) m->onDamaged = reporter;
}

// Only the user file gets this reporter, since the store never writes machine files. The reporter
// receives the folder, not the file path.
void SettingsStore::setWriteFailedReporter(std::function<void(const QString& folder, const QString& reason)> reporter) {
    m_user->onWriteFailed = [reporter](const QString& path, const QString& reason) {
        if (reporter) reporter(QFileInfo(path).absolutePath(), reason);
    };
}

QString SettingsStore::readString(const QString& section, const QString& name, const QString& def) {
    QString v;
    return m_user->value(section, name, v) ? v : def;
}

// Text that is not a decimal number, or is beyond the range of int, gives def: " 12 " reads as 12,
// "0x10" as def.
int SettingsStore::readInteger(const QString& section, const QString& name, int def) {
    QString v;
    if (!m_user->value(section, name, v)) return def;
    bool ok = false;
    int i = v.trimmed().toInt(&ok, 10);
    return ok ? i : def;
}

// Any number but 0 is true. Words such as "true" are not numbers and give def.
bool SettingsStore::readBool(const QString& section, const QString& name, bool def) {
    return readInteger(section, name, def ? 1 : 0) != 0;
}

bool SettingsStore::valueExists(const QString& section, const QString& name) {
    return m_user->hasValue(section, name);
}

bool SettingsStore::writeString(const QString& section, const QString& name, const QString& value) {
    return m_user->setValue(section, name, value);
}

bool SettingsStore::writeInteger(const QString& section, const QString& name, int value) {
    return m_user->setValue(section, name, QString::number(value));
}

bool SettingsStore::writeBool(const QString& section, const QString& name, bool value) {
    return m_user->setValue(section, name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool SettingsStore::deleteValue(const QString& section, const QString& name) {
    return m_user->removeValue(section, name);
}

// The first file that has the value wins, even if the value is empty. An empty result can also
// mean that no file has it; machineHasValue tells the two apart.
QString SettingsStore::machineValue(const QString& key, const QString& name) {
    QString v;
    for (auto& m : m_machine)
        if (m->value(key, name, v)) return v;
    return QString();
}

bool SettingsStore::machineHasValue(const QString& key, const QString& name) {
    for (auto& m : m_machine)
        if (m->hasValue(key, name)) return true;
    return false;
}

// Names the file machineValue would read from, or the first in the list when none has the value.
QString SettingsStore::machineFileOf(const QString& key, const QString& name) {
    for (auto& m : m_machine)
        if (m->hasValue(key, name)) return m->path();
    return m_machine.front()->path();
}

} // namespace kv
