#include "RmtkpvLists.h"

#include "RmtkpvData.h"

#include <FanUnitProgram.h>
#include <FanUnitState.h>
#include <Src_DM1.h>

namespace kv::rmtkpv {

void OpenFanList(TDM1& dm, QWidget* startForm, bool ac)
{
    (void)startForm;
    fanunit::FanUnitSelection& sel = fanunit::SelectionOf(dm);
    sel.TypeFan = ac ? fanunit::Program().profile.typeAc : fanunit::Program().profile.typeEc;
    db::Table& fans = ac ? *Rmtkpv(dm).TblFAN_AC1 : *dm.TblFAN_ECM1;
    fans.open();
    fans.close();
}

} // namespace kv::rmtkpv
