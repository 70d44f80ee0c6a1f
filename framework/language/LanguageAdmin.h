#pragma once
// Language administration of the translation editor, without widgets: the per-language
// tables of a new language, the rows of new payment and delivery terms, the deletion of a
// language's tables and the zip export of the engine's configuration folder.

#include <Src_DM1.h>

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

namespace kv::language {

// One family of per-language tables.
struct Family {
    QString base;        // "languages": master "languages00", language tables "languages05"
    QString key;         // key column and index
    bool productColumns; // the master marks the rows of each program
    bool terms;          // payment and delivery terms: rows may be added and deleted
};

// The families in the order of the editor's pages 0 to 5.
const std::array<Family, 6>& pageFamilies();
// The families in the order the tables of a new language are made.
const std::array<QString, 6>& creationOrder();

// The two statements that make a language's table of a family: CREATE TABLE, CREATE INDEX.
QStringList createStatements(const QString& base, int id);

bool tableExists(TDM1& dm, const QString& table);
// The tables of a family's languages (base followed by a language suffix, not "00").
QStringList languageTables(TDM1& dm, const QString& base);

// Makes and fills the six tables of language id, skipping every table that exists.
// Runs inside the caller's transaction; returns the tables made.
QStringList createLanguageTables(TDM1& dm, int id);
// Drops the six tables of language id, each on its own (a missing table is skipped).
void dropLanguageTables(TDM1& dm, int id);

// The id of a new payment or delivery term: 1 + the highest numeric ID of the master and
// of every language table of the family.
int nextTermId(TDM1& dm, const QString& base);
// The master row and an empty row in every language table but `except` for a new term.
void insertTermRows(TDM1& dm, const QString& base, const QString& id, const QString& except);

// "KalvorGroupTranslation_yyyy_mm_dd.zip"
QString exportFileName(const QDate& date);
inline const QString ExportMasks = QStringLiteral("*.dll;*.Old");

// Writes the engine's configuration folder into the archive: every connection of the
// engine closed first, database files taken as consistent copies under their own names,
// every other regular file of the folder but those matching ExportMasks. The engine and
// the open state of every table of the data module are restored in every case; a failure
// is raised after the restore.
void exportConfiguration(TDM1& dm, const QString& archivePath);

} // namespace kv::language
