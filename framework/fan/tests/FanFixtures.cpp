/*
 * Reads tab-separated sample tables into rows keyed by column name and copies them into the
 * catalogue's structs. load goes through the four tables one after the other; catalogueOf then
 * picks one fan and follows its MOTEUR and TYPEAD to the matching motor and AD rows.
 */
#include "FanFixtures.h"

#include "KvNumber.h"

#include <QFile>
#include <QStringList>

#include <stdexcept>

namespace kv::fixtures {

namespace {

using Row = std::map<QString, QString>;

// Blank lines are dropped, and an empty file gives no rows. The callers read cells with at(), so a
// column absent from the header throws std::out_of_range at the first row.
std::vector<Row> readTsv(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("missing fixture " + path.toStdString());
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    std::vector<Row> rows;
    if (lines.isEmpty())
        return rows;
    const QStringList header = lines.front().split(QLatin1Char('\t'));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(QLatin1Char('\t'));
        Row row;
        // A short line gets empty texts for its missing columns, and cells beyond the header are
        // ignored.
        for (qsizetype c = 0; c < header.size(); ++c)
            row[header[c]] = c < cells.size() ? cells[c] : QString();
        rows.push_back(row);
    }
    return rows;
}

// Pads to two digits: 1 gives "01", 10 gives "10".
QString two(int i) { return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')); }

// Keeps an empty cell apart from a real 0.
std::optional<double> number(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    return strToFloat(text);
}

} // namespace

Catalogue load(const QString& folder)
{
    Catalogue cat;
    for (const Row& r : readTsv(folder + QStringLiteral("/Fan_ecm.tsv"))) {
        FanEcmRow f;
        f.CODEID = r.at("CODEID");
        f.LIBELLE = r.at("LIBELLE");
        f.MOTEUR = r.at("MOTEUR");
        f.TEST = r.at("TEST");
        f.SECT_H = r.at("SECT_H");
        f.SECT_L = r.at("SECT_L");
        f.TYPEAD = r.at("TYPEAD");
        f.BLADES = r.at("BLADES");
        f.PLAGEMIN = r.at("PLAGEMIN");
        f.PLAGEMAX = r.at("PLAGEMAX");
        f.GRAPHMIN = r.at("GRAPHMIN");
        f.GRAPHMAX = r.at("GRAPHMAX");
        f.CALIB_PROT = r.at("CALIB_PROT");
        f.TENSION = r.at("TENSION");
        // Column numbers start at 1 and array indexes at 0: M3H[0] comes from M3H_01, M3H[14] from
        // M3H_15.
        for (int i = 0; i < 15; ++i) {
            f.M3H[i] = r.at("M3H_" + two(i + 1));
            f.PSTAT[i] = r.at("PSTAT_" + two(i + 1));
            f.RPM[i] = r.at("RPM_" + two(i + 1));
            f.WATT[i] = r.at("WATT_" + two(i + 1));
        }
        cat.fans.push_back(f);
    }
    for (const Row& r : readTsv(folder + QStringLiteral("/AD.tsv"))) {
        ADRow a;
        a.TYPEAD = r.at("TYPEAD");
        a.RPM = number(r.at("RPM"));
        for (int i = 0; i < 15; ++i) {
            // These names carry no leading zero, unlike those of the fan table: M3_1, not M3_01.
            a.M3[i] = number(r.at(QStringLiteral("M3_%1").arg(i + 1)));
            a.P[i] = number(r.at(QStringLiteral("P%1").arg(i + 1)));
            a.NSTAT[i] = number(r.at(QStringLiteral("NSTAT%1").arg(i + 1)));
        }
        // A repeated TYPEAD replaces the earlier row, whereas repeated fans are all kept in file
        // order.
        cat.ad[a.TYPEAD] = a;
    }
    for (const Row& r : readTsv(folder + QStringLiteral("/NstatRPMZEK.tsv"))) {
        NstatRPMZEKRow m;
        m.MOTEUR = r.at("MOTEUR");
        for (int i = 0; i < 10; ++i) {
            m.RPM[i] = r.at(QStringLiteral("RPM%1").arg(i + 1));
            m.N[i] = r.at(QStringLiteral("N%1").arg(i + 1));
        }
        cat.motors[m.MOTEUR] = m;
    }
    const std::vector<Row> cos = readTsv(folder + QStringLiteral("/WabsCosPhi.tsv"));
    // Only the first row counts; a table with none leaves cosPhi as constructed.
    if (!cos.empty()) {
        for (int i = 0; i < 10; ++i) {
            cat.cosPhi.WABS[i] = cos.front().at("WABS_" + two(i + 1));
            cat.cosPhi.COSPHI[i] = cos.front().at("COSPHI_" + two(i + 1));
        }
    }
    return cat;
}

FanCatalogue Catalogue::catalogueOf(const QString& codeId, const QString& idventilo) const
{
    FanCatalogue c;
    c.idventilo = idventilo;
    // The first fan with the code wins. An unknown code raises no error: c.fan stays as
    // constructed and the two lookups below run with its keys.
    for (const FanEcmRow& f : fans) {
        if (f.CODEID == codeId) {
            c.fan = f;
            break;
        }
    }
    // A key that is not found leaves the motor, and likewise the AD row below, as constructed.
    if (const auto m = motors.find(c.fan.MOTEUR); m != motors.end())
        c.motor = m->second;
    if (const auto a = ad.find(c.fan.TYPEAD); a != ad.end())
        c.ad = a->second;
    c.cosPhi = cosPhi;
    return c;
}

} // namespace kv::fixtures
