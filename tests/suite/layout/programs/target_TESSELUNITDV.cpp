// What the layout check of TESSELUNITDV sweeps.
#include "Targets.h"
#include <TesselProfile.h>
#include <TesselProgram.h>

kvlayout::Target kvlayout::target_TESSELUNITDV() {
    kvlayout::Target t;
    t.key = QStringLiteral("TESSELUNITDV");
    t.profile = [] {
        kv::ProgramProfile p = kv::tesselUnitDvProfile();
        tessel::installProgramSeams(p);
        return p;
    };
    // The unit drawing's panel spans the middle of the form; the version, colour and fan-control
    // groups and the price grid lie above its white margins (the unit keeps clear of them).
    t.overlays = {kvlayout::stacked(QStringLiteral("the option groups and the price grid lie over the unit drawing's margins"),
                                    QStringLiteral("tessel::TFrm_Main Frm_Main"), QStringLiteral("Panel1/PanelDessin/Image0"),
                                    QStringLiteral("Panel1/(wwRadioGroupVARD|wwRadioGroupColor|wwRadioGroupKitCO2)(/.*)?|Panel1/StringGridDetail"))};
    return t;
}
