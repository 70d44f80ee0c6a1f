// What the layout check of VENTRAKMVARDcata sweeps.
#include "Targets.h"
#include <VentraKmVardProfile.h>

kvlayout::Target kvlayout::target_VENTRAKMVARDcata() {
    kvlayout::Target t;
    t.key = QStringLiteral("VENTRAKMVARD");
    t.profile = [] {
        return ventrakmvard::ventraKmVardProfile();
    };
    // The model chart unrolls row by row (100 ms a row); a click on a row opens its size.
    t.settleMs = 150;
    t.actions = [](QWidget* form) { return kvlayout::chartRowActions(form); };
    return t;
}
