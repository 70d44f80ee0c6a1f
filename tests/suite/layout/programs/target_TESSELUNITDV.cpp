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
    t.overlays = {kvlayout::stackedOnBlank(QStringLiteral("the option groups and the price grid lie over the unit drawing's blank margins"),
                                    QStringLiteral("tessel::TFrm_Main Frm_Main"), QStringLiteral("Panel1/PanelDessin/Image0"),
                                    QStringLiteral("Panel1/(wwRadioGroupVARD|wwRadioGroupColor|wwRadioGroupKitCO2)(/.*)?|Panel1/StringGridDetail"))};
    // The forms the user reaches in this program.
    t.expect = {QStringLiteral("kv::TFrm_Menu Frm_Menu"),
                QStringLiteral("tessel::TFrm_Main Frm_Main"),
                QStringLiteral("kv::TFrm_About Frm_About"),
                QStringLiteral("kv::TFrm_Company Frm_Company"),
                QStringLiteral("kv::TFrm_Detail_ZEK Frm_Detail_ZEK"),
                QStringLiteral("kv::TFrm_MarkUp Frm_MarkUp"),
                QStringLiteral("kv::TFrm_Options Frm_Options"),
                QStringLiteral("kv::TFrm_Plan Frm_Plan"),
                QStringLiteral("kv::TFrm_Unit Frm_Unit"),
                QStringLiteral("kv::TFrm_detail_HR Frm_detail_HR"),
                QStringLiteral("kv::TFrm_detail_filtre Frm_detail_filtre"),
                QStringLiteral("kv::TFrm_devise Frm_devise"),
                QStringLiteral("kv::TFrm_language Frm_language"),
                QStringLiteral("kv::quotation::TFrm_Offert_a Frm_Offert_a")};
    return t;
}
