// What the layout check of ORN sweeps.
#include "Targets.h"
#include <OrnProfile.h>

kvlayout::Target kvlayout::target_ORN() {
    kvlayout::Target t;
    t.key = QStringLiteral("ORN");
    t.profile = [] {
        return orn::ornProfile();
    };
    // The supply airflow the sizes are offered for.
    t.enter = [](QWidget* form) {
        if (form->objectName() == QLatin1String("Frm_Menu")) kvlayout::type(form, QStringLiteral("Edit1"), QStringLiteral("5000"));
    };
    t.overlays = {kvlayout::stacked(QStringLiteral("the module pictures lie on the plan canvas"),
                                    QStringLiteral(".*TFrm_Main Frm_Main"), QStringLiteral("Panel2/Image0"),
                                    QStringLiteral("Panel2/Image([1-9]|10)"))};
    return t;
}
