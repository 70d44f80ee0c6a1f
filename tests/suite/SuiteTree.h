#pragma once
// The assembled suite as the user runs it: the run tree that the build stages for
// scripts/run.sh (the launcher, every program, every database registered), its programs,
// and throw-away copies of it for tests that change what they touch.

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace kvsuite {

// The run tree of this build (its root carries the development marker).
QString runRoot();

struct SuiteProgram {
    QString key;      // the launcher's product key ("VENTRAHSGT")
    QString folder;   // its folder in the run tree ("VENTRA HS GT Serie")
    QString exe;      // its executable in that folder
    QString database; // its own database, empty for none
    QString path(const QString& root) const { return root + u'/' + folder + u'/' + exe; }
};

// The launcher and the 17 product programs, in the launcher's tile order after it.
const SuiteProgram& launcher();
const std::vector<SuiteProgram>& programs();
const SuiteProgram& program(const QString& key);

// The databases registered in a run tree's engine configuration: NAME -> PATH.
std::vector<std::pair<QString, QString>> registeredDatabases(const QString& root);

// A copy of the run tree in a temporary folder of the build (same file system: pictures
// and executables are hard links, databases and the engine's files real copies), its
// registrations pointing into the copy as every program's first start there leaves them.
class RunTreeCopy {
public:
    RunTreeCopy();
    QString root() const { return m_root; }
    QString commonDir() const { return m_root + QStringLiteral("/Common Files"); }
    // A program's folder with its trailing separator.
    QString programDir(const SuiteProgram& p) const { return m_root + u'/' + p.folder + u'/'; }

private:
    QTemporaryDir m_tmp;
    QString m_root;
};

// The sample installation's machine settings that the build stages in the run tree
// (XDG_CONFIG_DIRS of scripts/run.sh).
QString machineSettingsDir();

// A new user of this installation for one program run: fresh user and data folders, and a
// machine folder of its own holding a copy of the installation's machine settings (so a
// test may change them without touching the run tree).
struct FreshUser {
    FreshUser();
    QTemporaryDir home;
    QString configHome() const { return home.path() + QStringLiteral("/config"); }
    QString configDirs() const { return home.path() + QStringLiteral("/etc"); }
    QString dataHome() const { return home.path() + QStringLiteral("/data"); }
    QProcessEnvironment environment() const;
    // Points this process's XDG folders at them (for in-process walks).
    void applyToThisProcess() const;
};

} // namespace kvsuite
