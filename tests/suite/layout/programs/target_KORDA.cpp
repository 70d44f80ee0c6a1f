// What the layout check of KORDA sweeps.
#include "Targets.h"
#include <KordaProfile.h>

kvlayout::Target kvlayout::target_KORDA() {
    kvlayout::Target t;
    t.key = QStringLiteral("KORDA");
    t.profile = [] {
        kv::ProgramProfile p = kv::kordaProfile();
        kv::installKordaProgram(p);
        return p;
    };
    // The duty point the candidate lists are made for.
    t.enter = [](QWidget* form) {
        if (form->objectName() != QLatin1String("Frm_Menu")) return;
        kvlayout::type(form, QStringLiteral("wwEdit1"), QStringLiteral("3000"));
        kvlayout::type(form, QStringLiteral("wwEdit2"), QStringLiteral("250"));
    };
    t.overlays = {kvlayout::stacked(QStringLiteral("the casing's dimensions are written on its plan drawing"),
                                    QStringLiteral(".*TFrm_Plan_Korda.*"), QStringLiteral("Panel1/Image1"),
                                    QStringLiteral("Panel1/(DBText|Label)[0-9]+"))};
    return t;
}
