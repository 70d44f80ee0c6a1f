// What the layout check of VENTRAZDVcata sweeps.
#include "Targets.h"
#include <VentraZdvProfile.h>

kvlayout::Target kvlayout::target_VENTRAZDVcata() {
    kvlayout::Target t;
    t.key = QStringLiteral("VENTRAZDV");
    t.profile = [] {
        return ventrazdv::ventraZdvProfile();
    };
    // The model chart unrolls row by row (100 ms a row); a click on a row opens its size.
    t.settleMs = 150;
    t.actions = [](QWidget* form) { return kvlayout::chartRowActions(form); };
    return t;
}
