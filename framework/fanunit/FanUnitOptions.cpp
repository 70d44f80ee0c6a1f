#include "FanUnitOptions.h"

#include "FanDetailForm.h"
#include "FanUnitAccessories.h"
#include "FanUnitProgram.h"
#include "FanUnitState.h"

#include <KvUi.h>
#include <OptionsForm.h>
#include <Src_DM1.h>

#include <algorithm>

namespace kv::fanunit {

QVector<OptionPreset> ResolvePresets(const QVector<FanUnitOptionPreset>& presets, const FanCandidateBase& r,
                                     bool ac, int ecTypeButton)
{
    QVector<OptionPreset> out;
    for (const FanUnitOptionPreset& p : presets) {
        if (p.ecOnly && ac)
            continue;
        if (p.ecTypeButton >= 0 && (ac || ecTypeButton != p.ecTypeButton))
            continue;
        if (!p.inSizes.isEmpty() && !p.inSizes.contains(r.taille))
            continue;
        if (p.notInSizes.contains(r.taille))
            continue;
        if (!p.onlySize.isEmpty() && r.taille != p.onlySize)
            continue;
        if (!p.notSize.isEmpty() && r.taille == p.notSize)
            continue;
        OptionPreset o;
        o.id = p.ebid ? r.EBid : p.id;
        if (p.ebid && o.id.isEmpty())
            continue; // no maker's code: no row to preset
        o.code = p.code;
        o.qty = 1;
        o.base = p.base ? OptionPreset::Base::Yes : OptionPreset::Base::No;
        out.push_back(o);
    }
    // The form takes the first preset that matches a row: the last of the list comes first.
    std::reverse(out.begin(), out.end());
    return out;
}

OptionsProfile FanUnitOptionsProfile(const QString& programColumn, const FanUnitProfile& profile, bool ac,
                                     const FanCandidateBase& r, const FanUnitSelection& selection,
                                     const QVector<FanUnitOptionPreset>& presets)
{
    OptionsProfile o;
    o.programColumn = programColumn;
    o.numField = false; // the fan-unit programs' options table has no NUM
    o.columnTitleKeys = {QStringLiteral("txt0098"), QStringLiteral("txt0099"), QStringLiteral("txt0100"),
                         QStringLiteral("txt0101"), QStringLiteral("txt0102")};
    const OptionFilter f = CatalogueOptionFilter(programColumn, profile, ac, r, selection);
    o.filterText = f.text;
    o.filterParams = f.params;
    o.presets = ResolvePresets(presets, r, ac, selection.EcTypeButton);
    return o;
}

void OpenFanUnitOptions(FanDetailForm& detail, const QVector<FanUnitOptionPreset>& presets)
{
    const FanCandidateBase* r = detail.shownRecord();
    if (!r)
        return;
    TDM1& dm = detail.tdm1();
    dm.readUserPriceSettings();
    FanUnitSelection& sel = SelectionOf(dm);
    TFrm_Options f(dm, FanUnitOptionsProfile(dm.profile().productColumn, Program().profile, detail.ac(), *r, sel, presets),
                   sel.OptionsKept, nullptr);
    f.setProperty("Tag", detail.ac() ? 0 : 1);
    ui::ExecModal(f);
    f.FormCloseWork();
}

} // namespace kv::fanunit
