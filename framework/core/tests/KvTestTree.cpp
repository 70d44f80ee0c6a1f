#include "KvTestTree.h"

#include <sqlite3.h>

#include <QFile>
#include <QSettings>

#ifndef KV_DATA_DIR
#error KV_DATA_DIR must name the data folder
#endif

namespace kvtest {

RunTree::RunTree(bool development, const QString& title, const QString& database)
    : programTitle(title), productDatabase(database) {
    root = tmp.path() + (development ? "/KalvorDev" : "/opt");
    programDir = root + "/" + title + "/";
    commonDir = root + "/Common Files";
    appData = tmp.path() + "/share";
    configHome = tmp.path() + "/config";
    configDirs = tmp.path() + "/xdg";
    QDir().mkpath(programDir);
    QDir().mkpath(appData);
    qputenv("XDG_DATA_HOME", appData.toUtf8());
    qputenv("XDG_CONFIG_HOME", configHome.toUtf8());
    qputenv("XDG_CONFIG_DIRS", configDirs.toUtf8());
}

void RunTree::writeEngineIni(const QString& folder) {
    QDir().mkpath(folder);
    QSettings ini(folder + "/EDBEngine.ini", QSettings::IniFormat);
    ini.setValue("Engine/Signature", "kv-test-signature");
    ini.setValue("Engine/EncryptionPassword", "test-encryption");
    ini.setValue("Engine/LoginPassword", "test-login");
    ini.sync();
}

void RunTree::addTranslatedLanguage() {
    QFile f(QStringLiteral(KV_TEST_FIXTURES "/translated_language.sql"));
    if (!f.open(QIODevice::ReadOnly)) throw kv::db::DbError("cannot read " + f.fileName());
    const QByteArray sql = f.readAll();
    const QByteArray file = QString(commonDir + "/DatasKalvorGroup.EDBCat").toUtf8();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw kv::db::DbError("cannot open " + QString::fromUtf8(file));
    }
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &err);
    const QString why = err ? QString::fromUtf8(err) : QString();
    sqlite3_free(err);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw kv::db::DbError("translated language: " + why);
}

void RunTree::buildDatabase(const QString& name, const QString& folder) {
    QTemporaryDir cfg;
    writeEngineIni(cfg.path());
    kv::db::Engine engine;
    engine.setConfigFolder(cfg.path());
    kv::db::Session session(engine);
    engine.execConfiguration("CREATE DATABASE \"" + name + "\" PATH :p", {{"p", folder}});
    QDir dir(QStringLiteral(KV_DATA_DIR) + "/" + name);
    for (const QString& f : dir.entryList({"*.sql"}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(f));
        if (!file.open(QIODevice::ReadOnly)) throw kv::db::DbError("cannot read " + file.fileName());
        session.transaction(name, [&] { session.exec(name, QString::fromUtf8(file.readAll())); });
    }
}

namespace {
void copySample(const QString& common, const QString& product, const QString& database) {
    // Each database built once per test program, then copied.
    static QTemporaryDir cache;
    static QStringList built;
    for (const QString& name : {QStringLiteral("DatasKalvorGroup"), database}) {
        if (name.isEmpty() || built.contains(name)) continue;
        RunTree::buildDatabase(name, cache.path());
        built << name;
    }
    RunTree::writeEngineIni(common);
    QFile::copy(cache.path() + "/DatasKalvorGroup.EDBCat", common + "/DatasKalvorGroup.EDBCat");
    if (database.isEmpty()) return;
    QDir().mkpath(product);
    QFile::copy(cache.path() + "/" + database + ".EDBCat", product + "/" + database + ".EDBCat");
}
} // namespace

void RunTree::buildSampleDatabases() { copySample(commonDir, programDir + "Datas", productDatabase); }

void RunTree::buildInstalledDatabases() {
    copySample(appData + "/Kalvor Group/Common Files", appData + "/Kalvor Group/" + programTitle + "/Datas", productDatabase);
}

void RunTree::writeMachineSettings(const QByteArray& ini) {
    QDir().mkpath(configDirs + "/Kalvor Group");
    QFile f(configDirs + "/Kalvor Group/machine.ini");
    f.open(QIODevice::WriteOnly);
    f.write(ini);
}

QByteArray RunTree::sampleMachineSettings() {
    QFile f(QStringLiteral(KV_DATA_DIR) + "/machine/machine.ini");
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void RunTree::writeSampleMachineSettings() { writeMachineSettings(sampleMachineSettings()); }

QString RunTree::userSettingsFile() const { return configHome + "/Kalvor Group/user.ini"; }

QByteArray RunTree::userSettings() const {
    QFile f(userSettingsFile());
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace kvtest

namespace kvtest {
kv::ProgramProfile testProfile() {
    kv::ProgramProfile p;
    p.programName = "VENTRAHSGT";
    p.title = "VENTRA HS GT Serie";
    p.productColumn = "VENTRAHSGT";
    p.databaseName = "DatasVENTRAHSGT";
    p.startPicture = "Drawings/menu/StartVENTRAHSGT.wmf";
    p.settingsDefaults = {
        {"VENTRA HS GT Serie\\SoundTestRoom", {{"LAST", "1"}, {"AB", "3,9"}, {"L", "3"}, {"d", "3"}}},
        {"VENTRA HS GT Serie\\InitialValues", {{"DebitPulsion", "1000"}, {"TempPulsion", "-10"}, {"HRPulsion", "90"},
                                                {"DebitExtraction", "1000"}, {"TempExtraction", "22"},
                                                {"HRExtraction", "50"}, {"Patm", "1013"}}},
    };
    p.sizeButtons = {{"SpeedButton450", "450 GT L", " 450 GT", true, {}},
                     {"SpeedButton600", "600 GT L", " 600 GT", true, {}},
                     {"SpeedButton1000", "1000 GT L", " 1000 GT", true, {}},
                     {"SpeedButton1300", "1300 GT L", " 1300 GT", true, "DAZODEDIROV.ICO"},
                     {"SpeedButton1600", "1600 GT L", " 1600 GT", true, {}},
                     {"SpeedButton2000", "2000 GT L", " 2000 GT", false, {}}};
    return p;
}
} // namespace kvtest
