#include "Src_Choix_ECM.h"

#include "FanUnitCatalogue.h"
#include "FanUnitProgram.h"

#include <Src_DM1.h>


namespace kv::fanunit {

TFrm_Choix_ECM::TFrm_Choix_ECM(TDM1& dm, QWidget* parent)
    : CandidateListForm(dm, false, QStringLiteral("Frm_Choix_ECM"), parent)
{
}

void TFrm_Choix_ECM::RemplirDatas()
{
    TDM1& dm = tdm1();
    const FanUnitProfile& profile = Program().profile;
    evaluateList(
        [&](const Duty& duty, const QString& acces) {
            Evaluation<TECM_fans> e = RemplirDatasEc(profile, ReadEcUnits(dm, profile), ReadEcTables(dm), duty, acces);
            selection().ECM_fans = std::move(e.fans);
            return e.badCatalogueUnits;
        },
        [this] { selection().ECM_fans.clear(); });
}

} // namespace kv::fanunit
