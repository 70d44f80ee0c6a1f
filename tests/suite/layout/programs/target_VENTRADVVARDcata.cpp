// What the layout check of VENTRADVVARDcata sweeps.
#include "Targets.h"
#include <VentraDvVardProfile.h>

kvlayout::Target kvlayout::target_VENTRADVVARDcata() {
    kvlayout::Target t;
    t.key = QStringLiteral("VENTRADVVARD");
    t.profile = [] {
        return ventradvvard::ventraDvVardProfile();
    };
    // The model chart unrolls row by row (100 ms a row); a click on a row opens its size.
    t.settleMs = 150;
    t.actions = [](QWidget* form) { return kvlayout::chartRowActions(form); };
    return t;
}
