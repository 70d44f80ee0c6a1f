#include "FanUnitCsv.h"

#include "FanUnitState.h"

#include <DmRecords.h>
#include <Src_DM1.h>

namespace kv::fanunit {

namespace {
template <class Fans>
const FanCandidateBase* candidateAt(const Fans& fans, int index) {
    if (index < 0 || size_t(index) >= fans.size()) return nullptr;
    return &fans[size_t(index)];
}
} // namespace

OffreCsvLists FanUnitCsvLists(TDM1& dm, bool ac) {
    OffreCsvLists lists([&dm](const QString& code) { return dm.IdM3forCSV(code); });
    const FanUnitSelection& sel = SelectionOf(dm);
    const FanCandidateBase* unit = ac ? candidateAt(sel.AC_fans, sel.IndexFan) : candidateAt(sel.ECM_fans, sel.IndexFan);
    if (unit) lists.addBase(unit->codeid, unit->kev, QStringLiteral("0"));
    TDM1State& st = dm.state();
    lists.addBaseAccessories(AccessoiresBase(st), OffreCsvLists::countWithQuantity(AccessoiresBase(st)));
    lists.addOptionAccessories(AccessoiresOption(st), OffreCsvLists::countWithQuantity(AccessoiresOption(st)));
    return lists;
}

bool ExportFanUnitCsv(TDM1& dm, bool ac, const QString& fileNamePath, QString& error) {
    OffreCsvError failure;
    if (FanUnitCsvLists(dm, ac).write(fileNamePath, failure)) return true;
    error = dm.Text(failure.key);
    for (int i = 0; i < failure.args.size(); ++i)
        error.replace(QStringLiteral("%") + QString::number(i + 1), failure.args[i]);
    return false;
}

} // namespace kv::fanunit
