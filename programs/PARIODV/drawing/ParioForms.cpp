#include "ParioForms.h"

#include <KvControls.h>
#include <OptionsForm.h>
#include <ParioOptions.h>
#include <Src_DM1.h>
#include <Src_HRzBA_batteries.h>
#include <Src_Plan.h>

namespace pario {

void OpenOptionsForm(QWidget* owner, kv::TDM1& dm, const bool& optionsBuilt)
{
    kv::TFrm_Options f(dm, OptionsProfileOf(), optionsBuilt, owner);
    kv::ui::ExecModal(f);
    f.FormCloseWork();
}

void OpenPlan(QWidget* owner, kv::TDM1& dm, const QString& planName)
{
    kv::PlanOptions o;
    o.captionKey = dm.profile().rangeKey;
    o.rangeKey = dm.profile().rangeKey;
    o.planCode = [planName](int) { return planName; };
    kv::TFrm_Plan f(dm, o, owner);
    kv::ui::ExecModal(f);
}

void OpenCoilForm(QWidget* owner, kv::TDM1& dm, int applicationItem)
{
    kv::OpenExternalCoilForm(owner, dm, applicationItem);
}

} // namespace pario
