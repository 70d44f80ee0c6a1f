// What the layout check of PARIODV sweeps.
#include "Targets.h"
#include <ParioDvProfile.h>
#include <ParioProgram.h>

kvlayout::Target kvlayout::target_PARIODV() {
    kvlayout::Target t;
    t.key = QStringLiteral("PARIODV");
    t.profile = [] {
        kv::ProgramProfile p = kv::parioDvProfile();
        pario::installProgramSeams(p);
        return p;
    };
    t.overlays = {kvlayout::stacked(QStringLiteral("the end view is laid over the unit drawing"),
                                    QStringLiteral("pario::TFrm_Main Frm_Main"), QStringLiteral("Panel1/PanelDessin/Image0"),
                                    QStringLiteral("Panel1/PanelLateral/Image1")),
                  kvlayout::coilFormLayers()};
    return t;
}
