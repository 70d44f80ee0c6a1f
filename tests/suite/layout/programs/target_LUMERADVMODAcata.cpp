// What the layout check of LUMERADVMODAcata sweeps.
#include "Targets.h"
#include <LumeraDvModaProfile.h>

kvlayout::Target kvlayout::target_LUMERADVMODAcata() {
    kvlayout::Target t;
    t.key = QStringLiteral("LUMERADVMODA");
    t.profile = [] {
        return lumeradvmoda::lumeraDvModaProfile();
    };
    // The model chart unrolls row by row (100 ms a row); a click on a row opens its size.
    t.settleMs = 150;
    t.actions = [](QWidget* form) { return kvlayout::chartRowActions(form); };
    return t;
}
