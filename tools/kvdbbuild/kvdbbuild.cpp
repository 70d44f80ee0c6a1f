// Catalogue builder: turns the SQL text files of one database into its SQLite file.
//
//   kvdbbuild db  --out FILE --signature SIG file1.sql file2.sql ...
//   kvdbbuild ini --out FILE --signature SIG --encryption PWD --login PWD
//   kvdbbuild dbf --out FILE --signature - table.csv
//   kvdbbuild register --out STAMP --signature - --config FOLDER NAME=FOLDER...
//
// register: the engine's "Configuration" database in FOLDER (beside its installation
// file) lists each database NAME with its folder, as a first start of each program
// leaves it; STAMP is touched when done.
//
// A dBase table from a CSV text (UTF-8, ";" between values): its first line names the
// fields as NAME:TYPE:LENGTH[:DECIMALS] (C, N, F or L), every further line is one record.
//
// The SQL files run in the order given, statement by statement; the first failing
// statement names its file and line and fails the build. The result is written to a
// temporary file beside FILE and renamed over it only when complete, so a half-built
// database is never left behind.

#include "KvCollation.h"
#include "KvDb.h"

#include <KvDbaseWrite.h>

#include <QString>

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Args {
    std::string mode;
    std::map<std::string, std::string> opts;
    std::vector<std::string> files;
};

bool parseArgs(int argc, char** argv, Args& a)
{
    if (argc < 2) return false;
    a.mode = argv[1];
    for (int i = 2; i < argc; ++i) {
        std::string s = argv[i];
        if (s.rfind("--", 0) == 0) {
            if (i + 1 >= argc) return false;
            a.opts[s.substr(2)] = argv[++i];
        } else {
            a.files.push_back(s);
        }
    }
    return a.opts.count("out") && a.opts.count("signature");
}

fs::path tempBeside(const fs::path& target)
{
    return target.parent_path() / (target.filename().string() + ".tmp");
}

int fail(const std::string& msg)
{
    std::cerr << "kvdbbuild: " << msg << "\n";
    return 1;
}

bool runFile(sqlite3* db, const std::string& file, std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ": cannot be read";
        return false;
    }
    std::string line, stmt;
    int lineNo = 0, stmtLine = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (stmt.empty()) {
            // skip blank lines and comment-only lines between statements
            auto p = line.find_first_not_of(" \t");
            if (p == std::string::npos || line.compare(p, 2, "--") == 0) continue;
            stmtLine = lineNo;
        }
        stmt += line;
        stmt += '\n';
        if (sqlite3_complete(stmt.c_str())) {
            char* msg = nullptr;
            if (sqlite3_exec(db, stmt.c_str(), nullptr, nullptr, &msg) != SQLITE_OK) {
                std::ostringstream os;
                os << file << ":" << stmtLine << ": error: " << (msg ? msg : "SQL error");
                sqlite3_free(msg);
                error = os.str();
                return false;
            }
            stmt.clear();
        }
    }
    auto p = stmt.find_first_not_of(" \t\n");
    if (p != std::string::npos) {
        error = file + ":" + std::to_string(stmtLine) + ": error: statement not terminated";
        return false;
    }
    return true;
}

int buildDb(const Args& a)
{
    fs::path target = a.opts.at("out");
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    fs::path tmp = tempBeside(target);
    fs::remove(tmp, ec);
    sqlite3* db = nullptr;
    if (sqlite3_open(tmp.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return fail(tmp.string() + ": cannot be created");
    }
    kv::registerUniCollation(db);
    std::string error;
    bool ok = sqlite3_exec(db, "PRAGMA journal_mode=DELETE; BEGIN;", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const auto& f : a.files) {
        if (!ok) break;
        ok = runFile(db, f, error);
    }
    if (ok) {
        sqlite3_stmt* st = nullptr;
        ok = sqlite3_exec(db, "CREATE TABLE EDBSignature(SIGNATURE TEXT NOT NULL);", nullptr, nullptr, nullptr) == SQLITE_OK &&
             sqlite3_prepare_v2(db, "INSERT INTO EDBSignature(SIGNATURE) VALUES (?1)", -1, &st, nullptr) == SQLITE_OK;
        if (ok) {
            const std::string& sig = a.opts.at("signature");
            sqlite3_bind_text(st, 1, sig.c_str(), static_cast<int>(sig.size()), SQLITE_TRANSIENT);
            ok = sqlite3_step(st) == SQLITE_DONE;
        }
        sqlite3_finalize(st);
        ok = ok && sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!ok) error = target.string() + ": " + sqlite3_errmsg(db);
    }
    sqlite3_close(db);
    if (!ok) {
        fs::remove(tmp, ec);
        return fail(error);
    }
    fs::rename(tmp, target, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return fail(target.string() + ": cannot be written");
    }
    return 0;
}

int writeIni(const Args& a)
{
    for (const char* k : {"encryption", "login"})
        if (!a.opts.count(k)) return fail(std::string("ini: --") + k + " is missing");
    fs::path target = a.opts.at("out");
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    fs::path tmp = tempBeside(target);
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << "[Engine]\n"
            << "Signature=" << a.opts.at("signature") << "\n"
            << "EncryptionPassword=" << a.opts.at("encryption") << "\n"
            << "LoginPassword=" << a.opts.at("login") << "\n";
        if (!out) {
            fs::remove(tmp, ec);
            return fail(target.string() + ": cannot be written");
        }
    }
    fs::permissions(tmp, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read, ec);
    fs::rename(tmp, target, ec);
    if (ec) return fail(target.string() + ": cannot be written");
    return 0;
}

int writeDbf(const Args& a)
{
    if (a.files.size() != 1) return fail("dbf: one CSV file is needed");
    std::error_code ec;
    fs::create_directories(fs::path(a.opts.at("out")).parent_path(), ec);
    QString error;
    if (!kv::dbase::writeTableFromCsv(QString::fromStdString(a.files[0]), QString::fromStdString(a.opts.at("out")), &error))
        return fail(error.toStdString());
    return 0;
}

int registerDatabases(const Args& a)
{
    if (!a.opts.count("config")) return fail("register needs --config FOLDER");
    try {
        kv::db::Engine engine;
        engine.setConfigFolder(QString::fromStdString(a.opts.at("config")));
        for (const std::string& entry : a.files) {
            const auto eq = entry.find('=');
            if (eq == std::string::npos) return fail("register takes NAME=FOLDER, not " + entry);
            const QString name = QString::fromStdString(entry.substr(0, eq));
            const QString folder = QString::fromStdString(entry.substr(eq + 1));
            const auto stored = engine.databasePath(name);
            if (stored && *stored == folder) continue;
            engine.execConfiguration(QStringLiteral("%1 DATABASE \"%2\" PATH :p").arg(stored ? "ALTER" : "CREATE", name),
                                     {{QStringLiteral("p"), folder}});
        }
    } catch (const kv::db::DbError& e) {
        return fail(e.message().toStdString());
    }
    std::ofstream(a.opts.at("out")) << "registered\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Args a;
    if (!parseArgs(argc, argv, a) || (a.mode != "db" && a.mode != "ini" && a.mode != "dbf" && a.mode != "register")) {
        std::cerr << "usage: kvdbbuild db --out FILE --signature SIG FILE.sql...\n"
                     "       kvdbbuild ini --out FILE --signature SIG --encryption PWD --login PWD\n"
                     "       kvdbbuild dbf --out FILE --signature - TABLE.csv\n"
                     "       kvdbbuild register --out STAMP --signature - --config FOLDER NAME=FOLDER...\n";
        return 2;
    }
    if (a.mode == "dbf") return writeDbf(a);
    if (a.mode == "register") return registerDatabases(a);
    return a.mode == "db" ? buildDb(a) : writeIni(a);
}
