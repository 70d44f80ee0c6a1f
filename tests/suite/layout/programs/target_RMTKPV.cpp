// What the layout check of RMTKPV sweeps.
#include "Targets.h"
#include <RmtkpvProfile.h>

kvlayout::Target kvlayout::target_RMTKPV() {
    kvlayout::Target t;
    t.key = QStringLiteral("RMTKPV");
    t.profile = [] {
        kv::ProgramProfile p = kv::rmtkpvProfile();
        kv::installRmtkpvProgram(p);
        return p;
    };
    t.overlays = {kvlayout::stacked(QStringLiteral("a fan picture's caption shows on it while the pointer is over it"),
                                    QStringLiteral("kv::TFrm_Menu Frm_Menu"), QStringLiteral("Panel1/Image(6|7)"),
                                    QStringLiteral("Panel1/Label(7|9)"))};
    return t;
}
