#include "LauncherProducts.h"

#include <QDir>

namespace kv::launcher {

const std::vector<Product>& products()
{
    // accepts: Application, Indoor/outdoor, Air flows, Fan type, Heat recovery,
    // Post heating/cooling, Supply air direction, Eurovent
    static const std::vector<Product> table = {
        {"KOIL", "KOIL", "KOIL Serie/KOIL", false, {1, 1, 1, 3, 3, 1, Any, 2}},
        {"TESSELUNITDV", "TESSEL UNIT DV", "TESSEL UNIT DV Serie/TESSELUNITDV", false, {1, 1, 2, 1, 1, 2, 1, 2}},
        {"KORDA", "KORDA", "KORDA Serie/KORDA", false, {2, Any, 1, 1, 3, 2, Any, 2}},
        {"KEV", "KEV", "KEV Serie/KEV", false, {2, 2, 1, 1, 3, 2, 1, 2}},
        {"RMTKPV", "RMTKPV", "RMTKPV Serie/RMTKPV", false, {2, 1, 1, 1, 3, 2, Any, 2}},
        {"VENTRAHS", "VENTRA HS", "VENTRA HS Catalog/VENTRAHScata", true, {1, 1, 2, 2, 1, 1, 1, 1}},
        {"VENTRAHSGT", "VENTRA HS GT", "VENTRA HS GT Serie/VENTRAHSGT", false, {1, 1, 2, 1, 1, 1, 1, 2}},
        {"VENTRAZDV", "VENTRA DV", "VENTRA ZDV Catalog/VENTRAZDVcata", true, {1, Any, 2, 2, 1, 1, 1, 1}},
        {"VENTRADVVARD", "VENTRA DV VARD", "VENTRA DV VARD Catalog/VENTRADVVARDcata", true, {1, 1, 2, 2, 1, 1, 2, 1}},
        {"VENTRAKM", "VENTRA KM", "VENTRA KM Catalog/VENTRAKMcata", true, {1, Any, 2, 2, 2, 1, 1, 1}},
        {"VENTRAKMVARD", "VENTRA KM VARD", "VENTRA KM VARD Catalog/VENTRAKMVARDcata", true, {1, 1, 2, 2, 2, 1, 2, 1}},
        {"VENTRAORN", "VENTRA ORN", "VENTRA ORN Catalog/VENTRAORNcata", true, {1, Any, 1, 1, 3, 1, 1, 1}},
        {"PARIODV", "PARIO DV", "PARIO DV Serie/PARIODV", false, {1, Any, 2, 1, 1, 1, Any, 2}},
        {"ORN", "ORN", "ORN Serie/ORN", false, {1, Any, 1, 3, 3, 1, 1, 2}},
        {"LUMERADVVARD", "LUMERA DV VARD", "LUMERA DV VARD Catalog/LUMERADVVARDcata", true, {1, 1, 2, 2, 1, 1, 2, 1}},
        {"LUMERAKMVARD", "LUMERA KM VARD", "LUMERA KM VARD Catalog/LUMERAKMVARDcata", true, {1, 1, 2, 2, 2, 1, 2, 1}},
        {"LUMERADVMODA", "LUMERA DV MODA", "LUMERA DV MODA Catalog/LUMERADVMODAcata", true, {1, 1, 2, 2, 1, 1, Any, 1}},
    };
    return table;
}

bool passesCriteria(const Product& p, const std::array<int, CriterionCount>& items)
{
    for (int c = 0; c < CriterionCount; ++c) {
        int item = items[c];
        if (item == 0) continue;
        if (item < 0) return false;
        if (p.accepts[c] != Any && p.accepts[c] != item) return false;
    }
    return true;
}

QString KVGFolder(const QString& folder)
{
    const QChar sep = QDir::separator();
    QString f = folder;
    if (f.isEmpty()) return folder;
    f.chop(1);
    qsizetype pos = f.lastIndexOf(sep);
    if (pos < 0) return folder;
    // On Linux every folder but the root has a parent ("/" itself has none).
    return f.left(pos + 1);
}

bool settingToBool(const QString& text, bool* ok)
{
    QString t = text.trimmed();
    if (ok) *ok = true;
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    bool isNum = false;
    long long n = t.toLongLong(&isNum);
    if (isNum) return n != 0;
    if (ok) *ok = false;
    return false;
}

} // namespace kv::launcher
