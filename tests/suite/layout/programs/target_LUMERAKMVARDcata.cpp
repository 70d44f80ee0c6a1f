// What the layout check of LUMERAKMVARDcata sweeps.
#include "Targets.h"
#include <LumeraProfile.h>

kvlayout::Target kvlayout::target_LUMERAKMVARDcata() {
    kvlayout::Target t;
    t.key = QStringLiteral("LUMERAKMVARD");
    t.profile = [] {
        return lumera::lumeraKmVardProfile();
    };
    // The model chart unrolls row by row (100 ms a row); a click on a row opens its size.
    t.settleMs = 150;
    t.actions = [](QWidget* form) { return kvlayout::chartRowActions(form); };
    return t;
}
