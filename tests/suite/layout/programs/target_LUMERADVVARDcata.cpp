// What the layout check of LUMERADVVARDcata sweeps.
#include "Targets.h"
#include <LumeraDvVardProfile.h>

kvlayout::Target kvlayout::target_LUMERADVVARDcata() {
    kvlayout::Target t;
    t.key = QStringLiteral("LUMERADVVARD");
    t.profile = [] {
        return lumeradvvard::lumeraDvVardProfile();
    };
    // The model chart unrolls row by row (100 ms a row); a click on a row opens its size.
    t.settleMs = 150;
    t.actions = [](QWidget* form) { return kvlayout::chartRowActions(form); };
    return t;
}
