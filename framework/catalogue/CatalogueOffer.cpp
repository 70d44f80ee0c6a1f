#include "CatalogueOffer.h"

#include <DocCsv.h>
#include <Src_DM1.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kv {

QVector<IrsRow> irsRows(TDM1& dm, const CatalogueProfile& p, const QString& model) {
    const QString pgm = p.singularityProgram.isEmpty() ? p.productKey : p.singularityProgram;
    const auto r = dm.KalvorGroupSession.select(TDM1::SharedDatabase,
        QStringLiteral("SELECT IDSING, COTEA, COTEB, COTEC, COTED FROM singularites "
                       "WHERE (PGM=:pgm) AND (groupe=:modele) AND (sing=:obstacle) ORDER BY rowid"),
        {{QStringLiteral("pgm"), pgm}, {QStringLiteral("modele"), model}, {QStringLiteral("obstacle"), QStringLiteral("IRS")}});
    QVector<IrsRow> out;
    for (const auto& row : r.rows)
        out << IrsRow{row[0].toString(), row[1].toString(), row[2].toString(), row[3].toString(), row[4].toString()};
    return out;
}

bool CheckIRSinOption(const QVector<IrsRow>& rows, const QVector<MyAccessories>& base,
                      const QVector<MyAccessories>& option) {
    if (rows.isEmpty()) return false;
    const QString& id = rows.front().IDSING;
    for (const auto* list : {&base, &option})
        for (const MyAccessories& a : *list)
            if (a.id == id) return true;
    return false;
}

bool ExportOffreCSV(TDM1& dm, const CatalogueProfile& p, const CatalogueCsvInput& in, const QString& FileNamePath,
                    OffreCsvError& error) {
    QVector<QStringList> kitLines;
    const CatalogueKitLine& kit = p.csvKitLine;
    if (!kit.code.isEmpty() && dm.S.BrandIcon.toUpper() == kit.brandIcon.toUpper())
        kitLines << QStringList{kit.code, kit.text, kit.monte};
    doc::DocDm docDm(dm);
    return doc::ExportOffreCSV(docDm, GridCells(in.detail, 0), GridCells(in.coil, 0), in.externalCoil, in.base,
                               OffreCsvLists::countWithQuantity(in.base), in.option,
                               OffreCsvLists::countWithQuantity(in.option), FileNamePath, error, kitLines);
}

QString datasheetSource(TDM1& dm, const CatalogueProfile& p, const QString& model, int langueId) {
    return datasheetSource(dm, p.productKey, model, langueId);
}

QString datasheetSource(TDM1& dm, const QString& pgm, const QString& model, int langueId) {
    const auto r = dm.KalvorGroupSession.select(TDM1::SharedDatabase,
        QStringLiteral("SELECT FICHIERPDF FROM Documentation WHERE (PGM=:pgm) AND "
                       "((MODELE IS NULL) OR (MODELE='') OR (MODELE=:modele)) AND "
                       "((LANGUEID=0) OR (LANGUEID=:langue)) ORDER BY MODELE DESC, LANGUEID DESC"),
        {{QStringLiteral("pgm"), pgm}, {QStringLiteral("modele"), model}, {QStringLiteral("langue"), langueId}});
    if (r.rows.empty()) return {};
    const QString file = r.rows[0][0].toString();
    if (file.isEmpty()) return {};
    return dm.programFolder() + QStringLiteral("Cata/") + file;
}

QString datasheetTarget(const QString& pdfFile) {
    const QFileInfo fi(pdfFile);
    const QString stem = fi.suffix().isEmpty() ? pdfFile : pdfFile.left(pdfFile.size() - fi.suffix().size() - 1);
    return stem + QStringLiteral("_Datasheet.pdf");
}

bool CopyAndOpenPDF(TDM1& dm, const QString& SourceFile, const QString& DestFile,
                    const std::function<void(const QUrl&)>& open, QString& error) {
    auto fail = [&](const QString& reason) {
        QString m = dm.Text(QStringLiteral("txt9661"));
        error = m.replace(QStringLiteral("%1"), QDir::toNativeSeparators(DestFile)).replace(QStringLiteral("%2"), reason);
        return false;
    };
    QFile src(SourceFile);
    if (!src.open(QIODevice::ReadOnly)) return fail(src.errorString());
    // Written whole beside the target, then put in its place: a failed copy leaves the old one.
    QSaveFile out(DestFile);
    if (!out.open(QIODevice::WriteOnly)) return fail(out.errorString());
    while (!src.atEnd()) {
        const QByteArray chunk = src.read(1 << 16);
        if (chunk.isEmpty() && src.error() != QFileDevice::NoError) {
            out.cancelWriting();
            return fail(src.errorString());
        }
        if (out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return fail(out.errorString());
        }
    }
    if (!out.commit()) return fail(out.errorString());
    // The copy carries the time of the save, not the catalogue file's.
    QFile dated(DestFile);
    if (!dated.open(QIODevice::ReadWrite) || !dated.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime))
        return fail(dated.errorString());
    dated.close();
    if (open) open(QUrl::fromLocalFile(DestFile));
    return true;
}

bool copyModelDatasheet(TDM1& dm, const CatalogueProfile& p, const QString& model, const QString& pdfFile,
                        const std::function<void(const QUrl&)>& open, QString& error) {
    return copyModelDatasheet(dm, p.productKey, model, pdfFile, open, error);
}

bool copyModelDatasheet(TDM1& dm, const QString& pgm, const QString& model, const QString& pdfFile,
                        const std::function<void(const QUrl&)>& open, QString& error) {
    const QString source = datasheetSource(dm, pgm, model, dm.S.LangueID);
    if (source.isEmpty() || !QFileInfo(source).isFile()) return true; // no datasheet: nothing to copy
    return CopyAndOpenPDF(dm, source, datasheetTarget(pdfFile), open, error);
}

} // namespace kv
