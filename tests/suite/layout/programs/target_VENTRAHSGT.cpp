// What the layout check of VENTRAHSGT sweeps.
#include "Targets.h"
#include <HsgtProgram.h>
#include <VentraHsGtProfile.h>

// Describes one program to the layout sweep, with its profile, intended overlaps, preset and
// expected forms, and returns that description without sweeping anything. Unlike a target with a
// mark or a state, it tells no variants of a form apart, so the expected patterns are plain names.
// Each pattern holds the qualified class name followed by the object name, so moving a form
// between the hsgt and kv namespaces means changing its entry, or the sweep would report that form
// as not reached.
kvlayout::Target kvlayout::target_VENTRAHSGT() {
    kvlayout::Target t;
    t.key = QStringLiteral("VENTRAHSGT");
    // The lambda captures nothing, so it stays valid after this function has returned.
    t.profile = [] {
        kv::ProgramProfile p = kv::ventraHsGtProfile();
        hsgt::installProgramSeams(p);
        return p;
    };
    // The first pattern covers BitBtnWithColor1 to BitBtnWithColor4 and the price grid, the second
    // the panel in front of them. Only overlaps between these two sides are excused by this entry.
    t.overlays = {kvlayout::stacked(QStringLiteral("the external coil panel comes to the front over the configuration form "
                                                   "(its buttons and price grid) while the external coil section is chosen"),
                                    QStringLiteral("hsgt::TFrm_Main Frm_Main"),
                                    QStringLiteral("BitBtnWithColor[1-4]|StringGridDetail"), QStringLiteral("PanelHRzBA")),
                  kvlayout::coilFormLayers()};
    // A dealer's preset that offers the quotation's certificate without its graph: the
    // with-graph choice and its caption disabled.
    t.machine = {{QStringLiteral("Kalvor Group\\VENTRA HS GT Serie\\Customize"), QStringLiteral("RadioButtonAvecGraphLOT6.Enabled"),
                  QStringLiteral("False")}};
    // The forms the user reaches in this program.
    t.expect = {QStringLiteral("kv::TFrm_Menu Frm_Menu"),
                QStringLiteral("hsgt::TFrm_Main Frm_Main"),
                QStringLiteral("hsgt::TFrm_Detail_ZEK Frm_Detail_ZEK"),
                QStringLiteral("hsgt::TFrm_Options Frm_Options"),
                QStringLiteral("hsgt::TFrm_Plan Frm_Plan"),
                QStringLiteral("hsgt::TFrm_Test_Room Frm_Test_Room"),
                QStringLiteral("hsgt::TFrm_detail_HR Frm_detail_HR"),
                QStringLiteral("hsgt::TFrm_detail_KWin Frm_detail_KWin"),
                QStringLiteral("hsgt::TFrm_detail_filtre Frm_detail_filtre"),
                QStringLiteral("kv::TFrm_About Frm_About"),
                QStringLiteral("kv::TFrm_Company Frm_Company"),
                QStringLiteral("kv::TFrm_HRzBA_batteries Frm_HRzBA_batteries"),
                QStringLiteral("kv::TFrm_Help_Unit Frm_Help_Unit"),
                QStringLiteral("kv::TFrm_MarkUp Frm_MarkUp"),
                QStringLiteral("kv::TFrm_Unit Frm_Unit"),
                QStringLiteral("kv::TFrm_devise Frm_devise"),
                QStringLiteral("kv::TFrm_language Frm_language"),
                QStringLiteral("kv::quotation::TFrm_Offert_a Frm_Offert_a")};
    return t;
}
