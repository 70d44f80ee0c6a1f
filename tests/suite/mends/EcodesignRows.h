#pragma once
// The Ecodesign rows of a program's database on a copy of the run tree changed before the
// program starts (a unit's row taken out, a typology emptied), and the checks of the sheet the
// program then prints without a table: its line in the user's language instead of the table
// and the footnote, and nothing the document check calls a fault on its page.

#include <KvPdfRead.h>
#include <PdfCheck.h>
#include <SuiteTree.h>

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <sqlite3.h>

namespace ecorows {

// Runs `sql` on the program's own database in `tree`; it must change a row.
inline void change(const kvsuite::RunTreeCopy& tree, const QString& key, const char* sql) {
    const QString file = tree.programDir(kvsuite::program(key)) + QStringLiteral("Datas/Datas") + key + QStringLiteral(".EDBCat");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK)
        << file.toStdString();
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    const std::string why = error ? error : "";
    sqlite3_free(error);
    const int changed = sqlite3_changes(db);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << why;
    ASSERT_GT(changed, 0) << sql;
}

// The sheet's page of `pdf` (its pages' texts given) as the one page that shows `heading`:
// `line` on it whole, neither the table's first label nor the footnote, and no fault the
// document check finds there (a sheet without its rows is a blank band). Returns its index.
inline qsizetype expectSheetWithLine(const QString& pdf, const QStringList& pages, const QString& heading,
                                     const QString& line, const QString& tableLabel, const QString& footnote) {
    EXPECT_FALSE(line.isEmpty());
    const QStringList sheets = pages.filter(heading);
    EXPECT_EQ(sheets.size(), 1) << pages.join(u'\f').toStdString();
    if (sheets.size() != 1) return -1;
    const QString& sheet = sheets[0];
    EXPECT_TRUE(sheet.simplified().contains(line)) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(tableLabel)) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(footnote.left(30))) << sheet.toStdString();
    const kvdoccheck::Document doc = kvdoccheck::readPdf(pdf);
    const qsizetype at = pages.indexOf(sheet);
    EXPECT_TRUE(doc.error.isEmpty()) << doc.error.toStdString();
    EXPECT_EQ(doc.pages.size(), pages.size());
    if (at < 0 || at >= doc.pages.size()) return -1;
    QStringList faults;
    for (const kvdoccheck::Violation& v : kvdoccheck::checkPage(doc.pages[at]))
        faults << QStringLiteral("page %1: %2").arg(v.page).arg(v.what);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    return at;
}

} // namespace ecorows
