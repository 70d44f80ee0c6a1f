// Writes the computed figures of the plate-exchanger programs' certificate rows: for each
// program, data/<database>/66_lot6_figures.sql, one UPDATE of each CertifLOT6 row with the
// figures the program evaluates at the row's declared point, and one of each CertifPEB row
// with the exchanger's efficiencies at its four airflows; for the fan-unit programs, each row's
// casing sound power at its nominal point. The rows themselves
// (codes, typology, declared point, filters, texts) come from the programs' sample generators;
// this reads them from a built run tree, so build first, run this, commit its output and
// build again.
//
// Usage: kv_ecodesign_rows --run-root <run tree> --source <repository> [--program KEY]...
// Exits 1 when a row's point cannot be evaluated (the unit does not reach it), naming them.

#include "FanUnitCertificates.h"
#include "PlateUnitCertificates.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

QString quoted(const QString& s) { return u'\'' + QString(s).replace(u'\'', QStringLiteral("''")) + u'\''; }

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString runRoot, source;
    QStringList programs;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--run-root")) runRoot = args[i + 1];
        else if (args[i] == QLatin1String("--source")) source = args[i + 1];
        else if (args[i] == QLatin1String("--program")) programs << args[i + 1];
    }
    if (runRoot.isEmpty() || source.isEmpty()) {
        std::fprintf(stderr, "usage: kv_ecodesign_rows --run-root <run tree> --source <repository> [--program KEY]...\n");
        return 2;
    }
    if (programs.isEmpty()) programs = kv::certif::PlateUnitPrograms() + kv::certif::FanUnitPrograms();
    int failures = 0;
    auto save = [&failures, &source](const QString& database, const QString& sql) {
        const QString out = QDir(source).absoluteFilePath(QStringLiteral("data/%1/66_lot6_figures.sql").arg(database));
        QSaveFile file(out);
        if (!file.open(QIODevice::WriteOnly) || file.write(sql.toUtf8()) < 0 || !file.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
            ++failures;
        }
    };
    for (const QString& key : programs) {
        QString error;
        if (kv::certif::FanUnitPrograms().contains(key)) {
            std::unique_ptr<kv::certif::FanUnitCertificates> p = kv::certif::FanUnitCertificates::open(key, runRoot, &error);
            if (!p) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                ++failures;
                continue;
            }
            QString sql = QStringLiteral(
                              "-- The computed figures of the Ecodesign information rows (table CertifLOT6) of %1: each\n"
                              "-- row's casing sound power at its nominal point, as the program evaluates the unit (its\n"
                              "-- candidate at the duty and its detail form's sound through the default test room).\n"
                              "-- Written by tools/ecodesign-rows (kv_ecodesign_rows) from a built run tree; edit the\n"
                              "-- programs or their sample generators, build, and run it again, not this file.\n\n")
                              .arg(p->databaseName());
            for (const kv::certif::FanRowFigures& row : p->rows()) {
                if (!row.fault.isEmpty()) {
                    std::fprintf(stderr, "%s %s %s: %s\n", qPrintable(key), qPrintable(row.code), qPrintable(row.configuration),
                                 qPrintable(row.fault));
                    ++failures;
                    continue;
                }
                QStringList set;
                for (const kv::certif::Column& c : row.columns) set << QStringLiteral("\"%1\"=%2").arg(c.name, quoted(c.text));
                QString where = QStringLiteral("\"CODEID\"=%1").arg(quoted(row.code));
                if (!row.configuration.isEmpty())
                    where += QStringLiteral(" AND \"CONFIGURATION\"=%1").arg(quoted(row.configuration));
                sql += QStringLiteral("UPDATE \"CertifLOT6\" SET %1 WHERE %2;\n").arg(set.join(QStringLiteral(", ")), where);
            }
            save(p->databaseName(), sql);
            continue;
        }
        std::unique_ptr<kv::certif::PlateUnitProgram> p = kv::certif::PlateUnitProgram::open(key, runRoot, &error);
        if (!p) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            ++failures;
            continue;
        }
        QString sql = QStringLiteral(
                          "-- The computed figures of the certificate rows of %1: each Ecodesign information row's\n"
                          "-- (table CertifLOT6) at the point the row declares, and each energy-performance row's\n"
                          "-- (table CertifPEB) efficiencies at its four airflows, as the program evaluates the unit.\n"
                          "-- Written by tools/ecodesign-rows (kv_ecodesign_rows) from a built run tree; edit the\n"
                          "-- programs or their sample generators, build, and run it again, not this file.\n\n")
                          .arg(p->databaseName());
        for (const kv::certif::RowPoint& row : p->rows()) {
            const kv::certif::RowFigures f = p->figures(row);
            if (!f.fault.isEmpty()) {
                // The largest point below, in hundredths of a m³/s, that the unit reaches: what
                // the row's generator may declare instead.
                QString reached;
                for (int step = int(row.airflow / 36.0) - 1; step > 0 && reached.isEmpty() && row.fault.isEmpty(); --step) {
                    kv::certif::RowPoint lower = row;
                    lower.airflow = step * 36.0;
                    if (lower.residential) lower.maxAirflow = lower.airflow / 0.7;
                    if (p->figures(lower).fault.isEmpty())
                        reached = QStringLiteral(" (it reaches %1 m³/s)").arg(step / 100.0);
                }
                std::fprintf(stderr, "%s %s (%s): %s%s\n", qPrintable(key), qPrintable(row.key), qPrintable(row.model),
                             qPrintable(f.fault), qPrintable(reached));
                ++failures;
                continue;
            }
            QStringList set;
            for (const kv::certif::Column& c : f.columns) set << QStringLiteral("\"%1\"=%2").arg(c.name, quoted(c.text));
            sql += QStringLiteral("UPDATE \"CertifLOT6\" SET %1 WHERE \"%2\"=%3;\n")
                       .arg(set.join(QStringLiteral(", ")), p->keyColumn(), quoted(row.key));
        }
        // The energy-performance certificate's efficiencies at its measured airflows.
        for (const kv::certif::PebPoint& row : p->pebRows()) {
            const kv::certif::PebFigures f = p->pebFigures(row);
            if (!f.fault.isEmpty()) {
                std::fprintf(stderr, "%s CertifPEB %s (%s): %s\n", qPrintable(key), qPrintable(row.key), qPrintable(row.model),
                             qPrintable(f.fault));
                ++failures;
                continue;
            }
            QStringList set;
            for (const kv::certif::Column& c : f.columns) set << QStringLiteral("\"%1\"=%2").arg(c.name, quoted(c.text));
            sql += QStringLiteral("UPDATE \"CertifPEB\" SET %1 WHERE \"%2\"=%3;\n")
                       .arg(set.join(QStringLiteral(", ")), p->keyColumn(), quoted(row.key));
        }
        save(p->databaseName(), sql);
    }
    return failures ? 1 : 0;
}
