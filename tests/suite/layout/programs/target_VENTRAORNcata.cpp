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
    // The composer prints a unit of one module before its buttons clear the unit and close it.
    t.actions = [](QWidget* form) {
        std::vector<kvlayout::Action> out = kvlayout::chartRowActions(form);
        if (form->objectName() == QLatin1String("Frm_Main")) out.push_back(kvlayout::composerPrintAction(form, QStringLiteral("BtnType1")));
        return out;
    };
    t.actionsFirst = true;
    t.overlays = {kvlayout::stacked(QStringLiteral("the module pictures lie on the plan canvas"),
                                    QStringLiteral(".*TFrm_Main Frm_Main"), QStringLiteral("Panel2/Image0"),
                                    QStringLiteral("Panel2/Image([1-9]|10)"))};
    // The forms the user reaches in this program.
    t.expect = {QStringLiteral("kv::TFrm_Menu Frm_Menu"),
                QStringLiteral("kv::TFrm_Main Frm_Main"),
                QStringLiteral("kv::TFrm_Special Frm_Special"),
                QStringLiteral("kv::TFrm_About Frm_About"),
                QStringLiteral("kv::TFrm_Company Frm_Company"),
                QStringLiteral("kv::TFrm_MarkUp Frm_MarkUp"),
                QStringLiteral("kv::TFrm_Options Frm_Options"),
                QStringLiteral("kv::TFrm_Unit Frm_Unit"),
                QStringLiteral("kv::TFrm_devise Frm_devise"),
                QStringLiteral("kv::TFrm_language Frm_language"),
                QStringLiteral("kv::quotation::TFrm_Offert_a Frm_Offert_a")};
    return t;
}
