/*
 * Turns laboratory tests held in two dBase tables into rows of a fan table. ReadLaboTests joins
 * the tables on the test number into LaboTest records, in which an empty number stays distinct
 * from zero. ImportLaboTest first has ImportValues make the whole list of columns and values and
 * only then appends a row, so a test that does not convert leaves the table untouched. It reports
 * failures as a text, not as an exception.
 */
#include "RmtkpvLabo.h"

#include <KvDb.h>
#include <KvNumber.h>
#include <Src_DM1.h>

#include <QDir>

#include <algorithm>
#include <cmath>
#include <map>

namespace kv::rmtkpv {

// A folder from the setting is returned unchecked; ReadLaboTests tests that it exists.
QString MisFolder(TDM1& dm)
{
    const QString set = dm.settings().machineValue(QStringLiteral("Kalvor Group\\BDE"), QStringLiteral("MIS"));
    if (!set.isEmpty())
        return set;
    return dm.commonDataFolder() + QStringLiteral("/MIS");
}

std::vector<LaboTest> ReadLaboTests(const QString& folder, QString& error)
{
    std::vector<LaboTest> out;
    if (!QDir(folder).exists()) {
        error = QDir::toNativeSeparators(folder) + QStringLiteral(": the folder does not exist");
        return out;
    }
    const auto labo = dbase::Table::read(dbase::tableFile(folder, QStringLiteral("labo")), &error);
    if (!labo)
        return out;
    const auto data = dbase::Table::read(dbase::tableFile(folder, QStringLiteral("labodata")), &error);
    if (!data)
        return out;
    // The points of each test number (the first row of a number when there are several).
    std::map<double, size_t> points;
    // Rows without a number are left out; emplace keeps the entry already there, so a later row of
    // the same number changes nothing.
    for (size_t r = 0; r < data->size(); ++r)
        if (auto n = data->number(r, QStringLiteral("TNUMB")))
            points.emplace(*n, r);
    for (size_t r = 0; r < labo->size(); ++r) {
        if (labo->text(r, QStringLiteral("NIVEAU")) != QLatin1String("4"))
            continue;
        const auto n = labo->number(r, QStringLiteral("TNUMB"));
        if (!n)
            continue;
        // The numbers are matched as exact doubles; a test without a row of points is dropped
        // without an error.
        const auto p = points.find(*n);
        if (p == points.end())
            continue;
        LaboTest t;
        t.TNUMB = *n;
        auto s = [&](const char* f) { return labo->text(r, QString::fromLatin1(f)); };
        auto d = [&](const char* f) { return labo->number(r, QString::fromLatin1(f)); };
        t.NAME = s("NAME");
        t.CODEID = s("CODEID");
        t.NIVEAU = s("NIVEAU");
        t.condtext = s("CONDTEXT");
        t.voltage = s("VOLTAGE");
        t.freq = s("FREQ");
        t.acces = s("ACCES");
        t.MOTOR = s("MOTOR");
        const dbase::Value tri = labo->value(r, QStringLiteral("TRI_PHASES"));
        // A value that is not a logical leaves the field empty, which ImportValues writes as
        // false.
        if (const auto* b = std::get_if<bool>(&tri))
            t.tri_phases = *b;
        t.speed = d("SPEED");
        t.pamin = d("PAMIN");
        t.pamax = d("PAMAX");
        t.tmin1 = d("TMIN1");
        t.tmax1 = d("TMAX1");
        t.AMIN = d("AMIN");
        t.AMAX = d("AMAX");
        t.WMIN = d("WMIN");
        t.WMAX = d("WMAX");
        t.AMOY = d("AMOY");
        t.WMOY = d("WMOY");
        t.TMOY1 = d("TMOY1");
        // The second index is the place in kPointValues, not the value's number: k = 0, v = 1
        // reads C1_4 and k = 14, v = 5 reads C15_15, both from the labodata row found above.
        for (int k = 0; k < 15; ++k)
            for (size_t v = 0; v < kPointValues.size(); ++v)
                t.C[size_t(k)][v] = data->number(p->second, QStringLiteral("C%1_%2").arg(k + 1).arg(kPointValues[v]));
        out.push_back(std::move(t));
    }
    // Stable, so tests with the same number keep their order in labo.
    std::stable_sort(out.begin(), out.end(), [](const LaboTest& a, const LaboTest& b) { return a.TNUMB < b.TNUMB; });
    return out;
}

QString PointText(double v, int decimals) { return floatToStrFixed(v, 6, decimals); }

// Throws ConvertError when a point lacks a value, so a caller has to catch it; missing header
// figures only give empty texts.
std::vector<ImportValue> ImportValues(const LaboTest& t, bool ac)
{
    std::vector<ImportValue> o;
    auto text = [](const std::optional<double>& v) { return v ? floatToStr(*v) : QString(); };
    auto add = [&](const char* c, const QVariant& v) { o.push_back({QString::fromLatin1(c), v}); };
    add("CODEID", t.CODEID);
    add("LIBELLE", t.NAME);
    add("TENSION", t.voltage);
    add("FREQUENCE", t.freq);
    add("TEST", t.TNUMB);
    if (ac) {
        add("CONDENS", t.condtext);
        add("TRI", t.tri_phases.value_or(false));
        add("SPEED", t.speed ? QString::number(std::llround(*t.speed)) : QString());
    }
    add("BMG", t.acces);
    add("PAMIN", text(t.pamin));
    add("PAMAX", text(t.pamax));
    add("TMIN", text(t.tmin1));
    if (!ac)
        add("TMOY", text(t.TMOY1));
    add("TMAX", text(t.tmax1));
    if (ac)
        add("MOTOR", t.MOTOR);
    add("AMIN", text(t.AMIN));
    if (!ac)
        add("AMOY", text(t.AMOY));
    add("AMAX", text(t.AMAX));
    add("WMIN", text(t.WMIN));
    if (!ac)
        add("WMOY", text(t.WMOY));
    add("WMAX", text(t.WMAX));
    // Point n: airflow (value 4), pressure (3), speed (8), power (15), current (13). A point at
    // exactly 0 m3/h and 0 Pa is no point: its five columns stay empty.
    for (int n = 0; n < 15; ++n) {
        // Places in kPointValues: 0 pressure, 1 airflow, 3 speed, 4 current, 5 power; place 2 is
        // read but not written.
        const auto& c = t.C[size_t(n)];
        const auto& p = c[0];
        const auto& q = c[1];
        // Both must be present and zero: 0 m3/h at 120 Pa is a real point, and a missing airflow
        // does not count as zero.
        const bool none = q && p && *q == 0 && *p == 0;
        // Two digits: n = 0 gives M3H_01, n = 14 gives M3H_15.
        const QString k = QStringLiteral("%1").arg(n + 1, 2, 10, QLatin1Char('0'));
        auto point = [&](const char* col, const std::optional<double>& v, int dec) {
            // Tested before the missing value, so an empty point may lack its speed, power or
            // current; at any other point one missing value refuses the whole test.
            if (none) {
                o.push_back({QString::fromLatin1(col) + k, QString()});
                return;
            }
            if (!v)
                throw ConvertError(QStringLiteral("'' is not a valid floating point value"));
            o.push_back({QString::fromLatin1(col) + k, PointText(*v, dec)});
        };
        point("M3H_", q, 0);
        point("PSTAT_", p, 0);
        point("RPM_", c[3], 0);
        point("WATT_", c[5], 0);
        point("AMP_", c[4], 2);
    }
    return o;
}

namespace {
// Widths of the text columns the import writes (the point columns are 6 wide).
int widthOf(const QString& column)
{
    static const std::map<QString, int> w = {{QStringLiteral("CODEID"), 6},  {QStringLiteral("LIBELLE"), 25},
                                             {QStringLiteral("TENSION"), 6}, {QStringLiteral("FREQUENCE"), 6},
                                             {QStringLiteral("BMG"), 1},     {QStringLiteral("CONDENS"), 10},
                                             {QStringLiteral("SPEED"), 2},   {QStringLiteral("MOTOR"), 50}};
    // A column not listed counts as 6 wide, which covers the points and limits such as PAMIN.
    const auto it = w.find(column);
    return it == w.end() ? 6 : it->second;
}
} // namespace

bool ImportLaboTest(db::Table& fans, const LaboTest& t, bool ac, QStringList& cut, QString& error)
{
    std::vector<ImportValue> values;
    try {
        values = ImportValues(t, ac); // a point that does not convert: nothing appended
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
        return false;
    }
    try {
        fans.append();
        for (ImportValue& v : values) {
            // TEST and TRI are not texts and go in uncut. A LIBELLE of 30 characters keeps its
            // first 25 and is named in `cut`, which is added to and not cleared here.
            if (v.value.typeId() == QMetaType::QString) {
                const QString s = v.value.toString();
                const int w = widthOf(v.column);
                if (s.size() > w) {
                    cut << v.column;
                    v.value = s.left(w);
                }
            }
            fans.setValue(v.column, v.value);
        }
        fans.post();
    } catch (const std::exception& e) {
        // If append itself failed there may be no new row to cancel, hence the test of the state.
        if (fans.state() == db::Table::State::Insert)
            fans.cancel();
        error = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

} // namespace kv::rmtkpv
