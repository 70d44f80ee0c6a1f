/*
 * Locates the staged run tree, builds throw-away copies of it and sets up a throw-away user to run
 * programs against them. Paths come from build-time macros, the program list from the launcher's
 * product table and the database registrations from the engine's configuration folder. A
 * RunTreeCopy takes its files from runRoot() or from an install, and a FreshUser supplies the
 * environment for a process started on it. Both own temporary folders that vanish with the object,
 * so they must outlive the processes using them. The last two functions tell which files a process
 * has mapped and which library folders an ELF file names.
 */
#include "SuiteTree.h"

#include <KvDb.h>
#include <LauncherProducts.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <elf.h>
#include <stdexcept>
#include <unistd.h>

namespace kvsuite {

QString runRoot() { return QStringLiteral(KV_RUN_ROOT); }

namespace {
// The program databases of the build, by program key (the others have none).
QString databaseOf(const QString& key) {
    // The database name can't be built from the key: some add "cata" and others don't. A key
    // missing here yields an empty name.
    static const std::pair<const char*, const char*> dbs[] = {
        {"VENTRAHSGT", "DatasVENTRAHSGT"},           {"KEV", "DatasKEV"},
        {"KORDA", "DatasKORDA"},                     {"PARIODV", "DatasPARIODV"},
        {"TESSELUNITDV", "DatasTESSELUNITDV"},       {"LUMERAKMVARD", "DatasLUMERAKMVARDcata"},
        {"VENTRAKM", "DatasVENTRAKMcata"},           {"VENTRAZDV", "DatasVENTRAZDVcata"},
        {"VENTRADVVARD", "DatasVENTRADVVARDcata"},   {"VENTRAKMVARD", "DatasVENTRAKMVARDcata"},
        {"VENTRAHS", "DatasVENTRAHScata"},           {"LUMERADVMODA", "DatasLUMERADVMODAcata"},
        {"LUMERADVVARD", "DatasLUMERADVVARDcata"},   {"ORN", "DatasORN"},
        {"VENTRAORN", "DatasVENTRAORNcata"}};
    for (auto [k, d] : dbs)
        if (key == QLatin1String(k)) return QString::fromLatin1(d);
    return {};
}
} // namespace

const SuiteProgram& launcher() {
    static const SuiteProgram l{QStringLiteral("KalvorDigitalCatalog"), QStringLiteral("Kalvor Digital Catalog"),
                                QStringLiteral("KalvorDigitalCatalog"), QString()};
    return l;
}

const std::vector<SuiteProgram>& programs() {
    // Built on the first call and then kept, so references handed out by programs() and program()
    // stay valid.
    static const std::vector<SuiteProgram> all = [] {
        std::vector<SuiteProgram> out;
        for (const auto& p : kv::launcher::products()) {
            const QString path = QString::fromLatin1(p.programPath);
            // The last slash parts folder from executable: "A B/Prog" gives folder "A B" and exe
            // "Prog".
            const int slash = path.lastIndexOf(u'/');
            const QString key = QString::fromLatin1(p.key);
            out.push_back({key, path.left(slash), path.mid(slash + 1), databaseOf(key)});
        }
        return out;
    }();
    return all;
}

const SuiteProgram& program(const QString& key) {
    // The launcher is searched only if the product table lists it; an unknown key throws instead
    // of returning an empty program.
    for (const auto& p : programs())
        if (p.key == key) return p;
    throw std::invalid_argument("no program " + key.toStdString());
}

std::vector<std::pair<QString, QString>> registeredDatabases(const QString& root) {
    kv::db::Engine e;
    e.setConfigFolder(root + QStringLiteral("/Common Files"));
    std::vector<std::pair<QString, QString>> out;
    // A name for which the engine gives no path is kept, with an empty path.
    for (const QString& n : e.databaseNames()) out.emplace_back(n, e.databasePath(n).value_or(QString()));
    return out;
}

namespace {
void linkOrCopy(const QString& from, const QString& to, bool copy) {
    QDir().mkpath(QFileInfo(to).path());
    // A failed hard link, for instance across file systems, falls through to a real copy.
    // QFile::copy never overwrites, so a target that already exists ends in the exception.
    if (!copy && ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) return;
    if (!QFile::copy(from, to)) throw std::runtime_error("cannot copy " + from.toStdString() + " to " + to.toStdString());
}
} // namespace

namespace {
// `cmake --install` of this build into `prefix`; throws with cmake's output when it fails.
void installInto(const QString& prefix) {
    QProcess cmake;
    // Merged so that the exception text below also carries what cmake wrote to its error channel.
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(KV_CMAKE_COMMAND), {QStringLiteral("--install"), QStringLiteral(KV_BUILD_DIR),
                                                  QStringLiteral("--prefix"), prefix});
    // Waits up to five minutes; a cmake that can't be started also ends here.
    if (!cmake.waitForFinished(300000) || cmake.exitStatus() != QProcess::NormalExit || cmake.exitCode() != 0)
        throw std::runtime_error("cmake --install failed: " + cmake.readAll().toStdString());
}

// A copy of every file of the tree as a user's copy leaves it: executables, libraries and
// pictures hard links (they are not written), the rest real copies.
void copyWhole(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        // `from` has no trailing slash, so rel keeps its leading one: "/run/lib/x" under "/run"
        // gives "/lib/x", ready to append to `to`.
        const QString rel = f.mid(from.size());
        const QFileInfo fi(f);
        const bool shared = fi.isExecutable() || rel.contains(QLatin1String("/Drawings/"));
        linkOrCopy(f, to + rel, !shared);
    }
}
} // namespace

RunTreeCopy::RunTreeCopy(Kind kind) : m_kind(kind), m_tmp(QStringLiteral(KV_SUITE_TMP) + QStringLiteral("/tree-XXXXXX")) {
    if (!m_tmp.isValid()) throw std::runtime_error("no temporary folder under " KV_SUITE_TMP);
    const QString from = runRoot();
    m_root = m_tmp.path() + QStringLiteral("/KalvorDev");
    if (kind == Kind::Install) {
        // The prefix is the parent of m_root, so root() relies on the install rules creating
        // KalvorDev inside it.
        installInto(m_tmp.path());
        return;
    }
    if (kind == Kind::Whole) {
        copyWhole(from, m_root);
        return;
    }
    // The launcher isn't added by programs(), so its folder is named here.
    QStringList folders{QStringLiteral("Common Files"), QStringLiteral("lib"), launcher().folder};
    for (const auto& p : programs()) folders << p.folder;
    for (const QString& folder : folders) {
        QDirIterator it(from + u'/' + folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            const QString rel = f.mid(from.size());
            // What a program writes (its databases, the engine's files) is copied; the
            // rest is shared read-only.
            const bool copy = folder == QLatin1String("Common Files") || rel.contains(QLatin1String("/Datas/"));
            // A hard link shares its content with the original, so writing to a linked database
            // would change the run tree itself.
            linkOrCopy(f, m_root + rel, copy);
        }
    }
    // Must follow the copying: the engine opens the copy's own configuration, so the run tree's
    // registrations stay as they are.
    kv::db::Engine e;
    e.setConfigFolder(commonDir());
    for (const QString& n : e.databaseNames()) {
        const QString path = e.databasePath(n).value_or(QString());
        // The added slash keeps a sibling such as "/b/run2" from matching "/b/run". Databases
        // registered outside the run tree, or without a path, keep their registration.
        if (!path.startsWith(from + u'/')) continue;
        e.execConfiguration(QStringLiteral("ALTER DATABASE \"%1\" PATH :p").arg(n),
                            {{QStringLiteral("p"), m_root + path.mid(from.size())}});
    }
}

QString machineSettingsDir() { return QStringLiteral(KV_MACHINE_DIR); }

FreshUser::FreshUser(bool machineSettings) {
    if (!QDir().mkpath(configDirs())) throw std::runtime_error("no machine folder for a new user");
    if (!machineSettings) return;
    const QString from = machineSettingsDir() + QStringLiteral("/Kalvor Group/machine.ini");
    const QString to = configDirs() + QStringLiteral("/Kalvor Group/machine.ini");
    // QFile::copy doesn't create folders, hence the mkpath first.
    if (!QDir().mkpath(QFileInfo(to).path()) || !QFile::copy(from, to))
        throw std::runtime_error(("the installation's machine settings cannot be copied: " + from).toStdString());
}

QProcessEnvironment FreshUser::environment(bool configDirsSet) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
    if (configDirsSet) env.insert(QStringLiteral("XDG_CONFIG_DIRS"), configDirs());
    else env.remove(QStringLiteral("XDG_CONFIG_DIRS"));
    // Without it, libraries resolve through the programs' own run paths, not through folders
    // inherited from the calling shell.
    env.remove(QStringLiteral("LD_LIBRARY_PATH"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
    // The temporary folder itself serves here: it already exists and is accessible to its owner
    // only, as XDG_RUNTIME_DIR requires.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    return env;
}

// The variables stay set after the call, so this object must live as long as the walk that uses
// them.
void FreshUser::applyToThisProcess() const {
    qputenv("XDG_CONFIG_HOME", configHome().toUtf8());
    qputenv("XDG_CONFIG_DIRS", configDirs().toUtf8());
    qputenv("XDG_DATA_HOME", dataHome().toUtf8());
}

QStringList mappedFiles(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    QStringList out;
    if (!maps.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // The path is the last field and the first to contain a slash; anonymous memory and
        // entries like [heap] have none. A library is mapped in several segments, hence the
        // duplicate check.
        const int slash = line.indexOf('/');
        if (slash < 0) continue;
        const QString file = QString::fromUtf8(line.mid(slash));
        if (!out.contains(file)) out << file;
    }
    return out;
}

QStringList runPath(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray elf = f.readAll();
    // The literal is split because "\x7fE" would read the E as another hex digit.
    if (elf.size() < qsizetype(sizeof(Elf64_Ehdr)) || !elf.startsWith("\x7f" "ELF") || elf[EI_CLASS] != ELFCLASS64) return {};
    const auto* eh = reinterpret_cast<const Elf64_Ehdr*>(elf.constData());
    auto section = [&](int i) { return reinterpret_cast<const Elf64_Shdr*>(elf.constData() + eh->e_shoff + i * eh->e_shentsize); };
    QStringList out;
    for (int i = 0; i < eh->e_shnum; ++i) {
        const Elf64_Shdr* sh = section(i);
        if (sh->sh_type != SHT_DYNAMIC) continue;
        // For a dynamic section, sh_link is the index of the string table its entries refer to.
        const Elf64_Shdr* strings = section(int(sh->sh_link));
        const auto* dyn = reinterpret_cast<const Elf64_Dyn*>(elf.constData() + sh->sh_offset);
        // The section may be padded after DT_NULL, so its size alone doesn't mark the end.
        for (size_t k = 0; k < sh->sh_size / sizeof(Elf64_Dyn) && dyn[k].d_tag != DT_NULL; ++k)
            if (dyn[k].d_tag == DT_RUNPATH || dyn[k].d_tag == DT_RPATH)
                out << QString::fromUtf8(elf.constData() + strings->sh_offset + dyn[k].d_un.d_val)
                           .split(u':', Qt::SkipEmptyParts);
    }
    return out;
}

} // namespace kvsuite
