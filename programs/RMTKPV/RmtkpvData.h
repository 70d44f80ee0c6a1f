#pragma once
// The RMTKPV program's part of the data module: the AC fan table and the AC motor table
// beside the framework's tables, the access class read at start, the edit checks of the two
// fan tables and the document start settings.

#include <KvDb.h>

#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

namespace kv {

class TDM1;
class PdfKit;

struct RmtkpvData {
    std::unique_ptr<db::Table> TblFAN_AC1;     // "Fan_ac", index CODEID
    std::unique_ptr<db::Table> TBLNSTATRPMAC1; // "NstatRpmAC", index MOTORID
    QString AccesBMG = QStringLiteral("A");    // Commun\User "AccesBMG", read once at start
    QString RoomConfigFilter;                  // the sound page's last filter of "RoomConfig" (none: all rows)
};

// The program's data of a data module (made on first use).
RmtkpvData& Rmtkpv(TDM1& dm);
// Makes the program's tables and the fan tables' edit checks (before the data module starts).
void AttachRmtkpvDataModule(TDM1& dm);
// Reads the access class (after the data module started).
void ReadRmtkpvStartSettings(TDM1& dm);

// The fields an edited fan row must fill, in the order they are checked.
QStringList EcFanMandatoryFields();
QStringList AcFanMandatoryFields();
// Leaving an edited or inserted row whose field the edit emptied (filled in the stored row,
// or any empty field of a new row): the row is neither stored nor left. `field` is the first
// such field in the checked order, what() the message to show.
struct FanRowIncomplete : std::runtime_error {
    FanRowIncomplete(const QString& field, const QString& message);
    QString field;
};
// Before the cursor leaves an edited or inserted row: throws FanRowIncomplete for a field the
// edit emptied; otherwise one warning per field that was empty before the edit, in order
// (the row is then stored and left). Browsing is not checked.
void FanTableBeforeScroll(TDM1& dm, db::Table& table, const QStringList& fields);

// A document begins on the kit: its JPEG quality and picture resolution from
// "RMTKPV Serie\PDF" (75 and 200 when missing).
void AllBox1Start(TDM1& dm, PdfKit& kit);

} // namespace kv
