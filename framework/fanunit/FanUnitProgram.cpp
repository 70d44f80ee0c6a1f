#include "FanUnitProgram.h"

#include "FanUnitState.h"
#include "Src_Choix_AC.h"
#include "Src_Choix_ECM.h"

#include <KvUi.h>
#include <Src_DM1.h>

#include <memory>

namespace kv::fanunit {

FanUnitProgram& Program()
{
    static FanUnitProgram p;
    return p;
}

void OpenCandidateList(TDM1& dm, QWidget* startForm, bool ac)
{
    SelectionOf(dm).TypeFan = ac ? Program().profile.typeAc : Program().profile.typeEc;
    std::unique_ptr<CandidateListForm> form;
    if (ac)
        form = std::make_unique<TFrm_Choix_AC>(dm);
    else
        form = std::make_unique<TFrm_Choix_ECM>(dm);
    ui::centreOnOwner(form.get(), startForm);
    form->exec();
}

} // namespace kv::fanunit
