#pragma once
// Test support: a temporary run tree with the sample catalogue built from data/*.sql,
// the engine's installation file and XDG folders pointing inside it.

#include <KvDb.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace kvtest {

struct RunTree {
    QTemporaryDir tmp;
    QString root;        // <tmp>/KalvorDev (development layout) or <tmp>/opt
    QString programDir;  // root/VENTRA HS GT Serie/ (trailing separator)
    QString commonDir;   // root/Common Files
    QString appData;     // XDG_DATA_HOME
    QString configHome;  // XDG_CONFIG_HOME
    QString configDirs;  // XDG_CONFIG_DIRS
    QString programTitle;    // the program's folder name ("VENTRA HS GT Serie")
    QString productDatabase; // its database ("DatasVENTRAHSGT"), empty for none

    // development: the tree's root is the development marker folder.
    explicit RunTree(bool development = true, const QString& title = QStringLiteral("VENTRA HS GT Serie"),
                     const QString& database = QStringLiteral("DatasVENTRAHSGT"));
    // Writes "EDBEngine.ini" into a folder (the installation file of the builder).
    static void writeEngineIni(const QString& folder);
    // Builds NAME.EDBCat in folder from data/NAME/*.sql, without registering it anywhere.
    static void buildDatabase(const QString& name, const QString& folder);
    // The sample databases where the development layout expects them.
    void buildSampleDatabases();
    // Adds language 5 (Español) with its text tables to the tree's shared database, as the
    // translation editor leaves it after translating the project's own texts: the sample
    // offers only its four reference languages.
    void addTranslatedLanguage();
    // The same in the installed (group) layout below XDG_DATA_HOME.
    void buildInstalledDatabases();
    void writeMachineSettings(const QByteArray& ini);
    // The machine settings of the sample installation (data/machine/machine.ini), as the run
    // tree ships them.
    void writeSampleMachineSettings();
    static QByteArray sampleMachineSettings();
    QString userSettingsFile() const;
    QByteArray userSettings() const;
};

} // namespace kvtest

#include <ProgramProfile.h>

namespace kvtest {
// The profile of the plate-exchanger program as the framework tests use it.
kv::ProgramProfile testProfile();
} // namespace kvtest

#include <ostream>
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
