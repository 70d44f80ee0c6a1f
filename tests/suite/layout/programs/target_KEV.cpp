// What the layout check of KEV sweeps.
#include "Targets.h"
#include <KevProfile.h>

kvlayout::Target kvlayout::target_KEV() {
    kvlayout::Target t;
    t.key = QStringLiteral("KEV");
    t.profile = [] {
        kv::ProgramProfile p = kv::kevProfile();
        kv::installKevProgram(p);
        return p;
    };
    // The duty point the candidate lists are made for.
    t.enter = [](QWidget* form) {
        if (form->objectName() != QLatin1String("Frm_Menu")) return;
        kvlayout::type(form, QStringLiteral("wwEdit1"), QStringLiteral("2000"));
        kvlayout::type(form, QStringLiteral("wwEdit2"), QStringLiteral("200"));
    };
    return t;
}
