// What the layout check of VENTRAHScata sweeps.
#include "Targets.h"
#include <VentraHsProfile.h>

kvlayout::Target kvlayout::target_VENTRAHScata() {
    kvlayout::Target t;
    t.key = QStringLiteral("VENTRAHS");
    t.profile = [] {
        return ventrahs::ventraHsProfile();
    };
    // The model chart unrolls row by row (100 ms a row); a click on a row opens its size.
    t.settleMs = 150;
    t.actions = [](QWidget* form) { return kvlayout::chartRowActions(form); };
    return t;
}
