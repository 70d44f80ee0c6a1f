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
    FanUnitSelection& sel = SelectionOf(dm);
    const QString ec = sel.PictureEcType.isEmpty() ? Program().profile.typeEc : sel.PictureEcType;
    sel.TypeFan = ac ? Program().profile.typeAc : ec;
    std::unique_ptr<CandidateListForm> form;
    if (ac)
        form = std::make_unique<TFrm_Choix_AC>(dm);
    else
        form = std::make_unique<TFrm_Choix_ECM>(dm);
    ui::centreOnOwner(form.get(), startForm);
    form->exec();
}

void ChooseConfiguration(TDM1& dm, const QString& configuration, const QString& ecType)
{
    FanUnitSelection& sel = SelectionOf(dm);
    sel.ConfigCaisson = configuration;
    sel.PictureEcType = ecType;
}

} // namespace kv::fanunit
