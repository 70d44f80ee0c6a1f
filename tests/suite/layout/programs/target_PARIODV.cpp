// What the layout check of PARIODV sweeps.
#include "Targets.h"
#include <ParioDvProfile.h>
#include <ParioProgram.h>
#include <ParioRules.h>
#include <Src_Main.h>

// Describes one program to the layout sweep: how to build its profile, which overlaps are
// intended, which settings to preset and which forms must be reached. Nothing is swept here; the
// two lambdas are only stored in the returned target, to be called later. The mark ties in with
// the expected forms: the family name it returns stands in parentheses in the first five patterns,
// so a changed family name needs its pattern changed too. Those parentheses are escaped because
// the entries are regular expressions.
kvlayout::Target kvlayout::target_PARIODV() {
    kvlayout::Target t;
    t.key = QStringLiteral("PARIODV");
    t.profile = [] {
        kv::ProgramProfile p = kv::parioDvProfile();
        // The seams go into the local profile before it is returned, so the caller receives it
        // complete.
        pario::installProgramSeams(p);
        return p;
    };
    // The covered control comes first and the covering one second, each as a path of object names
    // from the form down.
    t.overlays = {kvlayout::stacked(QStringLiteral("the end view is laid over the unit drawing"),
                                    QStringLiteral("pario::TFrm_Main Frm_Main"), QStringLiteral("Panel1/PanelDessin/Image0"),
                                    QStringLiteral("Panel1/PanelLateral/Image1")),
                  kvlayout::coilFormLayers()};
    // The four preset sizes shown, as the installation's presets show them to some dealers.
    const QString customize = QStringLiteral("Kalvor Group\\PARIO DV Serie\\Customize");
    // Each name gives one entry, for example "SpeedButton300UPECO.Visible" set to "True".
    for (const char* b : {"SpeedButton300UPECO", "SpeedButton400UPECO", "SpeedButton450ECO", "SpeedButton450ECOHP"})
        t.machine.push_back({customize, QString::fromLatin1(b) + QStringLiteral(".Visible"), QStringLiteral("True")});
    // The size the configuration form shows (the four preset sizes and the 450 GT, whose drawing
    // lays the control box over its supply fan, must each be looked at).
    t.mark = [](QWidget* form) -> QString {
        // The cast gives null for a form of another class, which then gets an empty mark.
        auto* main = dynamic_cast<pario::TFrm_Main*>(form);
        if (!main) return {};
        // The model is read at each call, so the mark follows the size chosen at that moment.
        const pario::Family f = pario::FamilyOf(main->tdm1().S.ModeleHR);
        return f == pario::Family::Unknown ? QString() : pario::FamilyName(f);
    };
    // The forms the user reaches in this program.
    t.expect = {QStringLiteral("pario::TFrm_Main Frm_Main \\(300T\\)"),
                QStringLiteral("pario::TFrm_Main Frm_Main \\(400T\\)"),
                QStringLiteral("pario::TFrm_Main Frm_Main \\(450 BE\\)"),
                QStringLiteral("pario::TFrm_Main Frm_Main \\(450\\)"),
                QStringLiteral("pario::TFrm_Main Frm_Main \\(450 GT\\)"),
                QStringLiteral("kv::TFrm_Menu Frm_Menu"),
                QStringLiteral("pario::TFrm_Main Frm_Main"),
                QStringLiteral("kv::TFrm_About Frm_About"),
                QStringLiteral("kv::TFrm_Company Frm_Company"),
                QStringLiteral("kv::TFrm_Detail_ZEK Frm_Detail_ZEK"),
                QStringLiteral("kv::TFrm_HRzBA_batteries Frm_HRzBA_batteries"),
                QStringLiteral("kv::TFrm_Help_Unit Frm_Help_Unit"),
                QStringLiteral("kv::TFrm_MarkUp Frm_MarkUp"),
                QStringLiteral("kv::TFrm_NR_Curves Frm_NR_Curves"),
                QStringLiteral("kv::TFrm_Options Frm_Options"),
                QStringLiteral("kv::TFrm_Plan Frm_Plan"),
                QStringLiteral("kv::TFrm_Test_Room Frm_Test_Room"),
                QStringLiteral("kv::TFrm_Unit Frm_Unit"),
                QStringLiteral("kv::TFrm_detail_HR Frm_detail_HR"),
                QStringLiteral("kv::TFrm_detail_filtre Frm_detail_filtre"),
                QStringLiteral("kv::TFrm_devise Frm_devise"),
                QStringLiteral("kv::TFrm_language Frm_language"),
                QStringLiteral("kv::quotation::TFrm_Offert_a Frm_Offert_a")};
    return t;
}
