#include "SuiteTree.h"

#include <KvDb.h>
#include <LauncherProducts.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>
#include <unistd.h>

namespace kvsuite {

QString runRoot() { return QStringLiteral(KV_RUN_ROOT); }

namespace {
// The program databases of the build, by program key (the others have none).
QString databaseOf(const QString& key) {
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
    static const std::vector<SuiteProgram> all = [] {
        std::vector<SuiteProgram> out;
        for (const auto& p : kv::launcher::products()) {
            const QString path = QString::fromLatin1(p.programPath);
            const int slash = path.lastIndexOf(u'/');
            const QString key = QString::fromLatin1(p.key);
            out.push_back({key, path.left(slash), path.mid(slash + 1), databaseOf(key)});
        }
        return out;
    }();
    return all;
}

const SuiteProgram& program(const QString& key) {
    for (const auto& p : programs())
        if (p.key == key) return p;
    throw std::invalid_argument("no program " + key.toStdString());
}

std::vector<std::pair<QString, QString>> registeredDatabases(const QString& root) {
    kv::db::Engine e;
    e.setConfigFolder(root + QStringLiteral("/Common Files"));
    std::vector<std::pair<QString, QString>> out;
    for (const QString& n : e.databaseNames()) out.emplace_back(n, e.databasePath(n).value_or(QString()));
    return out;
}

namespace {
void linkOrCopy(const QString& from, const QString& to, bool copy) {
    QDir().mkpath(QFileInfo(to).path());
    if (!copy && ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) return;
    if (!QFile::copy(from, to)) throw std::runtime_error("cannot copy " + from.toStdString() + " to " + to.toStdString());
}
} // namespace

RunTreeCopy::RunTreeCopy() : m_tmp(QStringLiteral(KV_SUITE_TMP) + QStringLiteral("/tree-XXXXXX")) {
    if (!m_tmp.isValid()) throw std::runtime_error("no temporary folder under " KV_SUITE_TMP);
    const QString from = runRoot();
    m_root = m_tmp.path() + QStringLiteral("/KalvorDev");
    QStringList folders{QStringLiteral("Common Files"), launcher().folder};
    for (const auto& p : programs()) folders << p.folder;
    for (const QString& folder : folders) {
        QDirIterator it(from + u'/' + folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            const QString rel = f.mid(from.size());
            // What a program writes (its databases, the engine's files) is copied; the
            // rest is shared read-only.
            const bool copy = folder == QLatin1String("Common Files") || rel.contains(QLatin1String("/Datas/"));
            linkOrCopy(f, m_root + rel, copy);
        }
    }
    kv::db::Engine e;
    e.setConfigFolder(commonDir());
    for (const QString& n : e.databaseNames()) {
        const QString path = e.databasePath(n).value_or(QString());
        if (!path.startsWith(from + u'/')) continue;
        e.execConfiguration(QStringLiteral("ALTER DATABASE \"%1\" PATH :p").arg(n),
                            {{QStringLiteral("p"), m_root + path.mid(from.size())}});
    }
}

QString machineSettingsDir() { return QStringLiteral(KV_MACHINE_DIR); }

FreshUser::FreshUser() {
    const QString from = machineSettingsDir() + QStringLiteral("/Kalvor Group/machine.ini");
    const QString to = configDirs() + QStringLiteral("/Kalvor Group/machine.ini");
    if (!QDir().mkpath(QFileInfo(to).path()) || !QFile::copy(from, to))
        throw std::runtime_error(("the installation's machine settings cannot be copied: " + from).toStdString());
}

QProcessEnvironment FreshUser::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), configDirs());
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    return env;
}

void FreshUser::applyToThisProcess() const {
    qputenv("XDG_CONFIG_HOME", configHome().toUtf8());
    qputenv("XDG_CONFIG_DIRS", configDirs().toUtf8());
    qputenv("XDG_DATA_HOME", dataHome().toUtf8());
}

} // namespace kvsuite
