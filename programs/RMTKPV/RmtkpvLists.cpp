/*
 * Runs the AC or EC list modally on a fan table that stays open for exactly as long as the list
 * does; the fan type goes into the shared selection first.
 */
#include "RmtkpvLists.h"

#include "RmtkpvData.h"
#include "Src_Choix_AC.h"
#include "Src_Choix_ECM.h"

#include <KvUi.h>

#include <FanUnitProgram.h>
#include <FanUnitState.h>
#include <Src_DM1.h>

namespace kv::rmtkpv {

void OpenFanList(TDM1& dm, QWidget* startForm, bool ac)
{
    fanunit::FanUnitSelection& sel = fanunit::SelectionOf(dm);
    sel.TypeFan = ac ? fanunit::Program().profile.typeAc : fanunit::Program().profile.typeEc;
    db::Table& fans = ac ? *Rmtkpv(dm).TblFAN_AC1 : *dm.TblFAN_ECM1;
    // exec() blocks until the list is dismissed.
    fans.open();
    if (ac) {
        TFrm_Choix_AC form(dm);
        ui::centreOnOwner(&form, startForm);
        form.exec();
    } else {
        TFrm_Choix_ECM form(dm);
        ui::centreOnOwner(&form, startForm);
        form.exec();
    }
    fans.close();
}

} // namespace kv::rmtkpv
