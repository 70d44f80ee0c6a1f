#pragma once
// The fan laboratory's tests (the dBase tables "labo" and "labodata" of the folder "MIS")
// and their import into the shared fan tables: one appended row per test with its header
// values and its 15 measured points.

#include <KvDbase.h>

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>
#include <vector>

namespace kv {
class TDM1;
namespace db {
class Table;
}
} // namespace kv

namespace kv::rmtkpv {

// One listed test: the fields of the laboratory query.
struct LaboTest {
    double TNUMB = 0;
    QString NAME, CODEID, NIVEAU, condtext, voltage, freq, acces, MOTOR;
    std::optional<bool> tri_phases;
    std::optional<double> speed, pamin, pamax, tmin1, tmax1, AMIN, AMAX, WMIN, WMAX, AMOY, WMOY, TMOY1;
    // Point n (0 .. 14): values 3, 4, 6, 8, 13 and 15 (pressure, airflow, -, speed, current, power).
    std::array<std::array<std::optional<double>, 6>, 15> C{};
};
inline constexpr std::array<int, 6> kPointValues = {3, 4, 6, 8, 13, 15};

// The folder of the laboratory tables: the machine setting "Kalvor Group\BDE" "MIS", else
// "MIS" beside the shared database.
QString MisFolder(TDM1& dm);
// The tests of level "4" that have their points (labo joined to labodata on TNUMB), by test
// number. A table that cannot be read gives the reason and an empty list.
std::vector<LaboTest> ReadLaboTests(const QString& folder, QString& error);

// The columns one import writes, in order, with their texts (TEST a number, TRI a logical);
// `ac` for the AC table.
struct ImportValue {
    QString column;
    QVariant value;
};
std::vector<ImportValue> ImportValues(const LaboTest& t, bool ac);
// The text of a point value: fixed, 6 significant digits, `decimals` decimals (exponent
// form from 1 000 000).
QString PointText(double v, int decimals);

// Appends the test to the fan table (open) and posts it. A text longer than its column is
// cut to the column's width and the column named in `cut`. False with the reason when the
// row could not be posted: nothing is posted then and no new row stays pending.
bool ImportLaboTest(db::Table& fans, const LaboTest& t, bool ac, QStringList& cut, QString& error);

} // namespace kv::rmtkpv
