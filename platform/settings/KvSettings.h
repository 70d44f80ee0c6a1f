#pragma once
// The settings store that stands in for the registry.
//
// Two roots: the current user (read and write) and the local machine (read only).
// A section is a backslash path below the root ("Commun\User"); values are texts;
// section and value names match without regard to letter case, and a value name may
// hold "/" ("DebitL/S"). The user root is the file "$XDG_CONFIG_HOME/Kalvor Group/user.ini"
// (default ~/.config). The machine root is a list of files read in order, the first that
// holds a value giving it: the installation's own "etc/xdg/Kalvor Group/machine.ini" beside
// the program folders, then "Kalvor Group/machine.ini" in each folder of $XDG_CONFIG_DIRS
// (default /etc/xdg). The machine files hold sections below "Software\" ("Kalvor Group\Commun").
//
// File format: "[section]" lines and "name=value" lines; "\\", "\n", "\r" and "\t" are
// escaped in values. A file that cannot be read as such is damaged: it is reported once,
// read as empty, and copied to "<file>.damaged" before the first write replaces it.
// Every write rewrites the file atomically (QSaveFile).

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace kv {

// Case-insensitive ordered map key.
struct CaseLess {
    bool operator()(const QString& a, const QString& b) const {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    }
};

class IniFile {
public:
    explicit IniFile(QString path);

    const QString& path() const { return m_path; }
    // Re-reads the file when it changed on disk since the last read.
    void refresh();
    bool damaged() const { return m_damaged; }

    bool hasValue(const QString& section, const QString& name);
    // Missing value: std::nullopt semantics through the bool.
    bool value(const QString& section, const QString& name, QString& out);
    // Writes and saves at once. Returns false (and sets error()) when the file cannot be written.
    bool setValue(const QString& section, const QString& name, const QString& value);
    bool removeValue(const QString& section, const QString& name);
    QStringList valueNames(const QString& section);
    QString error() const { return m_error; }
    // Between beginBatch and endBatch the writes are saved once, at the end.
    void beginBatch() { if (m_batch == 0) refresh(); ++m_batch; }
    bool endBatch();

    // Called once per damaged file read (argument: the file's path).
    std::function<void(const QString&)> onDamaged;
    // Called at the first write that fails (the file's path, the system's reason); the
    // values written stay in effect in memory, later failures are not reported again.
    std::function<void(const QString& path, const QString& reason)> onWriteFailed;

private:
    struct Section {
        QString name; // as first written
        std::map<QString, std::pair<QString, QString>, CaseLess> values; // key -> (name, value)
        std::vector<QString> order;
    };
    bool save();
    bool failed(const QString& reason);
    void parse(const QByteArray& data);
    Section* find(const QString& section);

    QString m_path;
    std::map<QString, Section, CaseLess> m_sections;
    std::vector<QString> m_sectionOrder;
    qint64 m_stampSize = -2;
    qint64 m_stampTime = -2;
    bool m_damaged = false;
    bool m_damageSaved = false;
    bool m_reported = false;
    bool m_writeReported = false;
    QString m_error;
    int m_batch = 0;
    bool m_pending = false;
};

// Normalises a section path: "/" and "\" runs become one "\", no leading or trailing "\".
QString normaliseSection(const QString& section);

class SettingsStore {
public:
    // Paths from the environment (XDG variables), read at construction.
    SettingsStore();
    // The settings of a program in `programFolder`: the installation's machine file beside
    // it first, then those of the environment.
    explicit SettingsStore(const QString& programFolder);
    SettingsStore(const QString& userFile, const QString& machineFile);
    SettingsStore(const QString& userFile, const QStringList& machineFiles);

    static QString defaultUserFile();
    // The machine file of the first folder of $XDG_CONFIG_DIRS (default /etc/xdg).
    static QString defaultMachineFile();
    // The machine files of every folder of $XDG_CONFIG_DIRS in order (default /etc/xdg);
    // relative folders are skipped.
    static QStringList defaultMachineFiles();
    // The installation's own machine file for a program folder (a folder of the installation's
    // root): <root>/etc/xdg/Kalvor Group/machine.ini.
    static QString installationMachineFile(const QString& programFolder);
    // That file, then the environment's, each once.
    static QStringList machineFilesFor(const QString& programFolder);

    IniFile& user() { return *m_user; }
    // The first machine file (the installation's own, for a program's store).
    IniFile& machine() { return *m_machine.front(); }
    const std::vector<std::unique_ptr<IniFile>>& machineFiles() const { return m_machine; }

    // --- current user ---
    // The default only when the value is missing; an empty stored text stays empty.
    QString readString(const QString& section, const QString& name, const QString& def = QString());
    // The default when missing or not a whole number.
    int readInteger(const QString& section, const QString& name, int def);
    bool readBool(const QString& section, const QString& name, bool def);
    bool valueExists(const QString& section, const QString& name);
    bool writeString(const QString& section, const QString& name, const QString& value);
    bool writeInteger(const QString& section, const QString& name, int value);
    bool writeBool(const QString& section, const QString& name, bool value);
    bool deleteValue(const QString& section, const QString& name);

    // --- local machine, read only; key below "Software\" ---
    // The value of the first machine file that holds it; empty when none holds it or it is empty.
    QString machineValue(const QString& key, const QString& name);
    bool machineHasValue(const QString& key, const QString& name);
    // The machine file that holds the value; when none does, the first one (where it belongs).
    QString machineFileOf(const QString& key, const QString& name);

    // Groups the user writes of a routine into one save.
    class Batch {
    public:
        explicit Batch(SettingsStore& s) : m_s(s) { m_s.user().beginBatch(); }
        ~Batch() { m_s.user().endBatch(); }
    private:
        SettingsStore& m_s;
    };

    // Damaged files are reported here (argument: the file's path).
    void setDamagedReporter(std::function<void(const QString&)> reporter);
    // The first user write that fails is reported here (the folder of the user file, the
    // system's reason); the program goes on with the values in memory.
    void setWriteFailedReporter(std::function<void(const QString& folder, const QString& reason)> reporter);

private:
    std::unique_ptr<IniFile> m_user;
    std::vector<std::unique_ptr<IniFile>> m_machine;
};

} // namespace kv
