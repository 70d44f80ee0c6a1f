#include "PlateUnitGlue.h"

#include <ParioDvProfile.h>
#include <ParioEcodesign.h>
#include <ParioState.h>
#include <Src_DM1.h>

namespace kv::certif {

ProgramGlue ParioGlue()
{
    ProgramGlue g;
    g.profile = parioDvProfile();
    g.keyColumn = QStringLiteral("CODEID");
    g.configOf = [](TDM1& dm, const QString& model) {
        dm.S.ModeleHR = model;
        return pario::EcodesignConfigOf(dm, pario::StateOf(dm), pario::DocChoices{});
    };
    return g;
}

} // namespace kv::certif
