// What the layout check of VENTRAHSGT sweeps.
#include "Targets.h"
#include <HsgtProgram.h>
#include <VentraHsGtProfile.h>

kvlayout::Target kvlayout::target_VENTRAHSGT() {
    kvlayout::Target t;
    t.key = QStringLiteral("VENTRAHSGT");
    t.profile = [] {
        kv::ProgramProfile p = kv::ventraHsGtProfile();
        hsgt::installProgramSeams(p);
        return p;
    };
    t.overlays = {kvlayout::stacked(QStringLiteral("the external coil panel comes to the front over the configuration form "
                                                   "(its buttons and price grid) while the external coil section is chosen"),
                                    QStringLiteral("hsgt::TFrm_Main Frm_Main"),
                                    QStringLiteral("BitBtnWithColor[1-4]|StringGridDetail"), QStringLiteral("PanelHRzBA")),
                  kvlayout::coilFormLayers()};
    return t;
}
