// What the layout check of VENTRAKMcata sweeps.
#include "Targets.h"
#include <VentraKmProfile.h>

kvlayout::Target kvlayout::target_VENTRAKMcata() {
    kvlayout::Target t;
    t.key = QStringLiteral("VENTRAKM");
    t.profile = [] {
        return ventrakm::ventraKmProfile();
    };
    // The model chart unrolls row by row (100 ms a row); a click on a row opens its size.
    t.settleMs = 150;
    t.actions = [](QWidget* form) { return kvlayout::chartRowActions(form); };
    return t;
}
