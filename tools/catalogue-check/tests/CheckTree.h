/*
 * Builds throwaway run trees on disk for the tests. Constructing a Tree writes a small shared
 * database, a program database and one source file; a test then adds its own tables, rows and
 * files with exec and write, and calls check last. The static helpers only compose SQL text, which
 * has to be handed to exec. Everything lies in one temporary folder that is removed together with
 * the Tree.
 */
#pragma once
// Small run trees for the catalogue checker's tests: the shared database, one program's
// database, its pictures and its sources.

#include <CatalogueCheck.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <gtest/gtest.h>

namespace checktest {

using namespace kv::check;


// Opening creates the database when it is absent and otherwise keeps its content, so repeated
// calls add to the same file. One string may hold several statements; they run in order up to the
// first that fails. A failed ASSERT leaves only this function, not the calling test.
inline void exec(const QString& file, const QString& sql)
{
    QDir().mkpath(QFileInfo(file).path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    // EXPECT lets the function go on after a failure, so the message is still freed and the
    // database closed.
    EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

// Replaces the content of an existing file. The data is on disk on return, since QFile closes when
// it leaves scope.
inline void write(const QString& file, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A run tree with the shared database and one program (KEV's key and folder), and sources.
struct Tree {
    // All paths below derive from this folder, so they are valid only while the Tree lives.
    QTemporaryDir dir;
    QString run() const { return dir.path() + "/run"; }
    QString src() const { return dir.path() + "/src"; }
    QString shared() const { return run() + "/Common Files/DatasKalvorGroup.EDBCat"; }
    QString product() const { return run() + "/KEV Serie/Datas/DatasKEV.EDBCat"; }
    QString drawings() const { return run() + "/KEV Serie/Drawings/"; }
    CheckedProgram program;

    Tree()
    {
        program.key = "KEV";
        program.folder = "KEV Serie";
        program.sourceDir = "programs/KEV";
        program.productColumn = "KEV";
        // Baseline rows that tell products apart: txt0003 has an empty KEV column, and the two
        // options share the ID 370005 but are marked for KEV and KORDA respectively.
        exec(shared(),
             "CREATE TABLE Traductions (LANGUEID INTEGER, LANGUE TEXT, INSTALLMANUALID INTEGER);"
             "INSERT INTO Traductions VALUES (1,'English',1),(2,'Français',2),(5,'Español',5);"
             "CREATE TABLE languages00 (NOTXT TEXT, KEV TEXT);"
             "CREATE TABLE languages01 (NOTXT TEXT, LANGUE TEXT);"
             "CREATE TABLE languages02 (NOTXT TEXT, LANGUE TEXT);"
             "INSERT INTO languages00 VALUES ('txt0001','x'),('txt0002','x'),('txt0003','');"
             "INSERT INTO languages01 VALUES ('txt0001','One'),('txt0002','Two'),('txt0003','Three');"
             "INSERT INTO languages02 VALUES ('txt0001','Un'),('txt0002','Deux'),('txt0003','Trois');"
             "CREATE TABLE listeoptions00 (NUM INTEGER PRIMARY KEY, ID TEXT, CODE TEXT, KEV TEXT, KORDA TEXT);"
             "CREATE TABLE listeoptions01 (NUM INTEGER, LANGUE TEXT, URL TEXT);"
             "CREATE TABLE listeoptions02 (NUM INTEGER, LANGUE TEXT, URL TEXT);"
             "INSERT INTO listeoptions00 VALUES (1,'370005','INT','X',''),(2,'370005','OTHER','','X');"
             "INSERT INTO listeoptions01 VALUES (1,'Repair switch',''),(2,'Other',''); "
             "INSERT INTO listeoptions02 VALUES (1,'Interrupteur',''),(2,'Autre','');"
             "CREATE TABLE AD (TYPEAD TEXT, RPM REAL, M3_1 REAL, M3_2 REAL, M3_3 REAL, NSTAT1 REAL, NSTAT2 REAL, NSTAT3 REAL);"
             "INSERT INTO AD VALUES ('AD-1', 3000, 0, 1000, 2000, 30, 60, 40);");
        // Left empty, so that a test inserts just the product rows it needs.
        exec(product(), "CREATE TABLE kev (LIBELLE TEXT, TYPE TEXT, CODEID TEXT, VENTILO TEXT, EB TEXT);");
        // The key in the comment has no row in the language tables, so a scan that took comments
        // for code would meet an unknown key. The key in the string literal has its texts.
        write(src() + "/programs/KEV/Kev.cpp", "// \"txt0009\" in a comment is no key\n"
                                               "QString a = QStringLiteral(\"txt0001\");\n");
    }
    // A list passed in replaces the default program altogether. The drawings folder is created
    // first, so it exists even when the test wrote no picture.
    Report check(std::vector<CheckedProgram> programs = {})
    {
        if (programs.empty())
            programs.push_back(program);
        QDir().mkpath(drawings());
        return checkCatalogue(Catalogue(run(), src(), programs));
    }
    // A size's HR rows (the ZA and the KVG fan) and a price row for every drawing number of
    // from .. to.
    static QString sizeTables(const QString& model, const QString& rotor, int from, int to)
    {
        // The recursive query counts from %3 up to %4: 1 to 3 gives drawing numbers 1, 2 and 3.
        // The first number is inserted unconditionally, so there is at least one price row. The
        // tables are created here, so the text can run once per database.
        return QStringLiteral("CREATE TABLE HR (MODELE TEXT, ROTORtype TEXT, FANtype TEXT, FLUX TEXT);"
                              "INSERT INTO HR VALUES ('%1','%2','ZA','PULSION'),('%1','%2','KVG','PULSION');"
                              "CREATE TABLE prix (TYPEHR TEXT, NODESSIN INTEGER, CODEID TEXT, LIBELLE TEXT);"
                              "WITH RECURSIVE n(v) AS (SELECT %3 UNION ALL SELECT v + 1 FROM n WHERE v < %4) "
                              "INSERT INTO prix SELECT '%1', v, 'X', 'X' FROM n;")
            .arg(model, rotor).arg(from).arg(to);
    }
    // extraRows is complete SQL run after the table is created, normally INSERT statements.
    static QString fanTable(const QString& extraRows)
    {
        QString cols = "CODEID TEXT, LIBELLE TEXT, SECT_H TEXT, SECT_L TEXT, TYPEAD TEXT, BMG TEXT";
        // Adds M3H_01 to WATT_03, the index padded to two digits. With the six columns above that
        // makes 18, the number of values an INSERT without a column list must give.
        for (const char* p : {"M3H", "PSTAT", "RPM", "WATT"})
            for (int i = 1; i <= 3; ++i)
                cols += QStringLiteral(", %1_%2 TEXT").arg(p).arg(i, 2, 10, QLatin1Char('0'));
        return "CREATE TABLE Fan_ecm (" + cols + ");" + extraRows;
    }
};


} // namespace checktest
