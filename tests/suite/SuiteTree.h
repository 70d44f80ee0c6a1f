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

// A tree to run the suite on, in a temporary folder of the build (same file system).
//  - Kind::Programs: the program folders, the libraries and the common files of the run tree
//    (pictures, executables and libraries hard links, databases and the engine's files real
//    copies), its registrations pointing into the copy as every program's first start there
//    leaves them; no machine settings of its own (the new user's XDG_CONFIG_DIRS gives them).
//  - Kind::Whole: the whole run tree copied to another folder as a user would copy it
//    (libraries and machine settings too), the registrations left naming the build's tree:
//    each program re-points its databases at its start.
//  - Kind::Install: `cmake --install` of the build into a temporary prefix: no registration
//    until a program's first start.
class RunTreeCopy {
public:
    enum class Kind { Programs, Whole, Install };
    explicit RunTreeCopy(Kind kind = Kind::Programs);
    Kind kind() const { return m_kind; }
    QString root() const { return m_root; }
    QString commonDir() const { return m_root + QStringLiteral("/Common Files"); }
    QString libDir() const { return m_root + QStringLiteral("/lib"); }
    // A program's folder with its trailing separator.
    QString programDir(const SuiteProgram& p) const { return m_root + u'/' + p.folder + u'/'; }

private:
    Kind m_kind;
    QTemporaryDir m_tmp;
    QString m_root;
};

// The sample installation's machine settings that the build stages in the run tree
// (beside the program folders, where the programs find them).
QString machineSettingsDir();

// A new user of this installation for one program run: fresh user and data folders, and a
// machine folder of its own holding a copy of the installation's machine settings (so a
// test may change them without touching the run tree).
// With `machineSettings` false the machine folder stays empty: the programs find the
// installation's machine settings beside their folders, as without scripts/run.sh.
struct FreshUser {
    explicit FreshUser(bool machineSettings = true);
    QTemporaryDir home;
    QString configHome() const { return home.path() + QStringLiteral("/config"); }
    QString configDirs() const { return home.path() + QStringLiteral("/etc"); }
    QString dataHome() const { return home.path() + QStringLiteral("/data"); }
    // XDG_CONFIG_DIRS is left out of the environment when `configDirsSet` is false.
    QProcessEnvironment environment(bool configDirsSet = true) const;
    // Points this process's XDG folders at them (for in-process walks).
    void applyToThisProcess() const;
};

// The files a process has mapped (its executable and libraries), from /proc.
QStringList mappedFiles(qint64 pid);
// The RUNPATH (or RPATH) entries of an ELF file; empty when it has none or is no ELF file.
QStringList runPath(const QString& file);

} // namespace kvsuite
