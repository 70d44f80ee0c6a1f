#include "RmtkpvData.h"

#include <DataModuleOwned.h>
#include <KvUi.h>
#include <PdfKit.h>
#include <Src_DM1.h>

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

void FanTableBeforeScroll(db::Table& table, const QStringList& fields)
{
    if (table.state() != db::Table::State::Edit && table.state() != db::Table::State::Insert)
        return;
    for (const QString& f : fields)
        if (table.asString(f).isEmpty())
            ui::messageDlg(nullptr, QStringLiteral("Le champ ") + f + QStringLiteral(" doit être rempli"));
}

void AttachRmtkpvDataModule(TDM1& dm)
{
    RmtkpvData& d = Rmtkpv(dm);
    d.TblFAN_AC1 = std::make_unique<db::Table>(dm.KalvorGroupSession, TDM1::SharedDatabase, QStringLiteral("Fan_ac"));
    d.TblFAN_AC1->setIndexName(QStringLiteral("CODEID"));
    d.TBLNSTATRPMAC1 =
        std::make_unique<db::Table>(dm.KalvorGroupSession, TDM1::SharedDatabase, QStringLiteral("NstatRpmAC"));
    d.TBLNSTATRPMAC1->setIndexName(QStringLiteral("MOTORID"));
    dm.TblFAN_ECM1->beforeScroll = [](db::Table& t) { FanTableBeforeScroll(t, EcFanMandatoryFields()); };
    d.TblFAN_AC1->beforeScroll = [](db::Table& t) { FanTableBeforeScroll(t, AcFanMandatoryFields()); };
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
