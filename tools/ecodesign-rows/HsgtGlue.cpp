#include "PlateUnitGlue.h"

#include <HsgtDocSections.h>
#include <HsgtFormState.h>
#include <Src_DM1.h>
#include <VentraHsGtProfile.h>

namespace kv::certif {

ProgramGlue HsgtGlue()
{
    ProgramGlue g;
    g.profile = ventraHsGtProfile();
    g.keyColumn = QStringLiteral("CODEID");
    g.configOf = [](TDM1& dm, const QString& model) {
        dm.S.ModeleHR = model;
        return hsgt::EcodesignConfigOf(dm, hsgt::StateOf(dm), 0);
    };
    return g;
}

} // namespace kv::certif
