/*
 * Sets up the fan tables of the data module and checks a fan row before its table leaves it.
 * AttachRmtkpvDataModule creates the AC tables and puts FanTableBeforeScroll on the EC and AC fan
 * tables, each with its own list of mandatory fields. An empty mandatory field then either throws
 * FanRowIncomplete or only brings up a message, depending on what the database already holds for
 * that fan code. The two start functions read the user's access setting and the JPEG settings of
 * the PDF output.
 */
#include "RmtkpvData.h"

#include <DataModuleOwned.h>
#include <KvUi.h>
#include <PdfKit.h>
#include <Src_DM1.h>

#include <QSet>

namespace kv {

RmtkpvData& Rmtkpv(TDM1& dm)
{
    return OwnedByDataModule<RmtkpvData>(dm, "RmtkpvData");
}

QStringList EcFanMandatoryFields()
{
    return {QStringLiteral("TYPEAD"),   QStringLiteral("MOTEUR"),   QStringLiteral("BLADES"),
            QStringLiteral("SECT_H"),   QStringLiteral("SECT_L"),   QStringLiteral("PLAGEMIN"),
            QStringLiteral("PLAGEMAX"), QStringLiteral("GRAPHMIN"), QStringLiteral("GRAPHMAX")};
}

QStringList AcFanMandatoryFields()
{
    return {QStringLiteral("TYPEAD"), QStringLiteral("BLADES"), QStringLiteral("SECT_H"), QStringLiteral("SECT_L"),
            QStringLiteral("POLES")};
}

// The message is kept as UTF-8, so what() has to be read back as such; field carries the column
// name apart from the text.
FanRowIncomplete::FanRowIncomplete(const QString& f, const QString& message)
    : std::runtime_error(message.toStdString()), field(f)
{
}

namespace {

// The fields among `fields` that every stored row of the pending row's fan code leaves empty
// (none when no stored row has that code: a new row, or a code the edit changed).
QSet<QString> emptyWhenStored(db::Table& table, const QStringList& fields)
{
    QStringList columns;
    for (const QString& f : fields)
        columns << u'"' + f + u'"';
    const db::Rows stored = table.session().select(
        table.database(),
        QStringLiteral("SELECT %1 FROM \"%2\" WHERE CODEID=:code").arg(columns.join(u','), table.tableName()),
        {{QStringLiteral("code"), table.asString(QStringLiteral("CODEID"))}});
    QSet<QString> empty;
    if (stored.rows.empty())
        return empty;
    for (const QString& f : fields) {
        // One filled row is enough to drop the field: with two rows of the same code, BLADES empty
        // in one and "7" in the other, BLADES is not returned and leaving it blank is refused.
        bool everyEmpty = true;
        for (size_t r = 0; r < stored.rows.size(); ++r)
            everyEmpty = everyEmpty && stored.value(r, f).toString().trimmed().isEmpty();
        if (everyEmpty)
            empty.insert(f);
    }
    return empty;
}

} // namespace

// Acts only on a row being edited or inserted. An inserted row has no stored state to excuse it,
// so its first empty field in list order throws.
void FanTableBeforeScroll(TDM1& dm, db::Table& table, const QStringList& fields)
{
    const bool inserting = table.state() == db::Table::State::Insert;
    if (table.state() != db::Table::State::Edit && !inserting)
        return;
    QStringList empty;
    for (const QString& f : fields)
        if (table.asString(f).trimmed().isEmpty())
            empty << f;
    if (empty.isEmpty())
        return;
    // The grids head each column with its field's name: the messages name it so.
    const QSet<QString> emptyBefore = inserting ? QSet<QString>() : emptyWhenStored(table, empty);
    // All refusals come before the first message, so a row that is refused shows none of the
    // notices below.
    for (const QString& f : std::as_const(empty))
        if (!emptyBefore.contains(f))
            throw FanRowIncomplete(f, dm.Text(QStringLiteral("txt9730")).arg(f));
    // A row imported from the laboratory lacks these until they are typed: said, not refused.
    for (const QString& f : std::as_const(empty))
        ui::messageDlg(nullptr, dm.Text(QStringLiteral("txt9590")).arg(f));
}

void AttachRmtkpvDataModule(TDM1& dm)
{
    RmtkpvData& d = Rmtkpv(dm);
    d.TblFAN_AC1 = std::make_unique<db::Table>(dm.KalvorGroupSession, TDM1::SharedDatabase, QStringLiteral("Fan_ac"));
    d.TblFAN_AC1->setIndexName(QStringLiteral("CODEID"));
    d.TBLNSTATRPMAC1 =
        std::make_unique<db::Table>(dm.KalvorGroupSession, TDM1::SharedDatabase, QStringLiteral("NstatRpmAC"));
    d.TBLNSTATRPMAC1->setIndexName(QStringLiteral("MOTORID"));
    // The handlers hold dm by reference, so it must outlive both tables, and TblFAN_ECM1 must
    // exist before this call.
    dm.TblFAN_ECM1->beforeScroll = [&dm](db::Table& t) { FanTableBeforeScroll(dm, t, EcFanMandatoryFields()); };
    d.TblFAN_AC1->beforeScroll = [&dm](db::Table& t) { FanTableBeforeScroll(dm, t, AcFanMandatoryFields()); };
}

void ReadRmtkpvStartSettings(TDM1& dm)
{
    Rmtkpv(dm).AccesBMG =
        dm.settings().readString(QStringLiteral("Commun\\User"), QStringLiteral("AccesBMG"), QStringLiteral("A"));
}

void AllBox1Start(TDM1& dm, PdfKit& kit)
{
    const QString pdf = dm.profile().title + QStringLiteral("\\PDF");
    kit.setJpegQuality(dm.settings().readInteger(pdf, QStringLiteral("jpgquality"), 75));
    kit.setPictureResolution(dm.settings().readInteger(pdf, QStringLiteral("jpgdpi"), 200));
}

} // namespace kv
