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
    // The user keeps the fan data ("UpdateFan" = "YES"): the detail forms show their "Vérif"
    // button and its check form.
    t.user = {{QStringLiteral("Commun\\User"), QStringLiteral("UpdateFan"), QStringLiteral("YES")}};
    // The duty point the candidate lists are made for: no pressure beyond the unit's own (the
    // system curve then runs low and far to the right).
    t.enter = [](QWidget* form) {
        if (form->objectName() != QLatin1String("Frm_Menu")) return;
        kvlayout::type(form, QStringLiteral("wwEdit1"), QStringLiteral("2000"));
        kvlayout::type(form, QStringLiteral("wwEdit2"), QStringLiteral("0"));
    };
    // The forms the user reaches in this program.
    t.expect = {QStringLiteral("kv::TFrm_Menu Frm_Menu"),
                QStringLiteral("kv::TFrm_About Frm_About"),
                QStringLiteral("kv::TFrm_Company Frm_Company"),
                QStringLiteral("kv::TFrm_Help_Unit Frm_Help_Unit"),
                QStringLiteral("kv::TFrm_MarkUp Frm_MarkUp"),
                QStringLiteral("kv::TFrm_NR_Curves Frm_NR_Curves"),
                QStringLiteral("kv::TFrm_Options Frm_Options"),
                QStringLiteral("kv::TFrm_Plan Frm_Plan"),
                QStringLiteral("kv::TFrm_Test_Room Frm_Test_Room"),
                QStringLiteral("kv::TFrm_Unit Frm_Unit"),
                QStringLiteral("kv::TFrm_devise Frm_devise"),
                QStringLiteral("kv::TFrm_language Frm_language"),
                QStringLiteral("kv::fanunit::TFrm_Choix_ECM Frm_Choix_ECM"),
                QStringLiteral("kv::fanunit::TFrm_Detail_ECM Frm_Detail_ECM"),
                QStringLiteral("kv::quotation::TFrm_Offert_a Frm_Offert_a"),
                QStringLiteral("kv::TFrm_Verif Frm_Verif")};
    return t;
}
