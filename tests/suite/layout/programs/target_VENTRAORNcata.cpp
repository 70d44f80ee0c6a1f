// What the layout check of VENTRAORNcata sweeps.
#include "Targets.h"
#include <VentraOrnProfile.h>

kvlayout::Target kvlayout::target_VENTRAORNcata() {
    kvlayout::Target t;
    t.key = QStringLiteral("VENTRAORN");
    t.profile = [] {
        return ventraorn::ventraOrnProfile();
    };
    // The model chart unrolls row by row (100 ms a row); a click on a row opens its size.
    t.settleMs = 150;
    t.actions = [](QWidget* form) { return kvlayout::chartRowActions(form); };
    t.overlays = {kvlayout::stacked(QStringLiteral("the module pictures lie on the plan canvas"),
                                    QStringLiteral(".*TFrm_Main Frm_Main"), QStringLiteral("Panel2/Image0"),
                                    QStringLiteral("Panel2/Image([1-9]|10)"))};
    return t;
}
