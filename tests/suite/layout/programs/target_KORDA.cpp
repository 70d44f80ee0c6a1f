// What the layout check of KORDA sweeps.
#include "Targets.h"

#include <QPointer>
#include <KordaProfile.h>

kvlayout::Target kvlayout::target_KORDA() {
    kvlayout::Target t;
    t.key = QStringLiteral("KORDA");
    t.profile = [] {
        kv::ProgramProfile p = kv::kordaProfile();
        kv::installKordaProgram(p);
        return p;
    };
    // The duty point the candidate lists are made for, in l/s (the user's airflow unit here:
    // the charts' axes and curves in l/s).
    // The user keeps the fan data ("UpdateFan" = "YES"): the detail forms show their "Vérif"
    // button and its check form.
    t.user = {{QStringLiteral("Commun\\User"), QStringLiteral("DebitL/S"), QStringLiteral("1")},
              {QStringLiteral("Commun\\User"), QStringLiteral("UpdateFan"), QStringLiteral("YES")}};
    t.enter = [](QWidget* form) {
        if (form->objectName() != QLatin1String("Frm_Menu")) return;
        kvlayout::type(form, QStringLiteral("wwEdit1LS"), QStringLiteral("830"));
        kvlayout::type(form, QStringLiteral("wwEdit2"), QStringLiteral("250"));
    };
    // Last on the start form: a duty no unit meets (6000 m³/h, 1667 l/s, at 950 Pa), then its
    // list, which says so where its columns stand.
    t.actions = [](QWidget* form) {
        std::vector<kvlayout::Action> out;
        if (form->objectName() != QLatin1String("Frm_Menu")) return out;
        QPointer<QWidget> f(form);
        kvlayout::Action a{QStringLiteral("a duty no unit meets and its list"), [f] {
                               if (!f) return;
                               kvlayout::type(f, QStringLiteral("wwEdit1LS"), QStringLiteral("1667"));
                               kvlayout::type(f, QStringLiteral("wwEdit2"), QStringLiteral("950"));
                               if (auto* picture = f ? f->findChild<QWidget*>(QStringLiteral("Image1")) : nullptr)
                                   kvlayout::clickAt(picture, picture->rect().center());
                           }};
        a.last = true;
        out.push_back(a);
        return out;
    };
    t.state = [](QWidget* form) -> QString {
        auto* none = form->findChild<QWidget*>(QStringLiteral("LabelNoUnit"));
        return none && none->isVisible() ? QStringLiteral("no unit") : QString();
    };
    t.overlays = {kvlayout::stacked(QStringLiteral("the casing's dimensions are stamped on its plan drawing, each at its dimension line"),
                                    QStringLiteral(".*TFrm_Plan_Korda.*"), QStringLiteral("Panel1/Image1"),
                                    QStringLiteral("Panel1/(DBText[0-9]+|Label[1-5])")),
                  kvlayout::stacked(QStringLiteral("the unit's name, configuration, fan code and date fill the plan's title block"),
                                    QStringLiteral(".*TFrm_Plan_Korda.*"), QStringLiteral("Panel1/Image1"),
                                    QStringLiteral("Panel1/Label(7|8|9|10)"))};
    // The forms the user reaches in this program.
    t.expect = {QStringLiteral("kv::TFrm_Menu Frm_Menu"),
                QStringLiteral("kv::TFrm_About Frm_About"),
                QStringLiteral("kv::TFrm_Company Frm_Company"),
                QStringLiteral("kv::TFrm_Help_Unit Frm_Help_Unit"),
                QStringLiteral("kv::TFrm_MarkUp Frm_MarkUp"),
                QStringLiteral("kv::TFrm_NR_Curves Frm_NR_Curves"),
                QStringLiteral("kv::TFrm_Options Frm_Options"),
                QStringLiteral("kv::TFrm_Plan_Korda Frm_Plan"),
                QStringLiteral("kv::TFrm_Test_Room Frm_Test_Room"),
                QStringLiteral("kv::TFrm_Unit Frm_Unit"),
                QStringLiteral("kv::TFrm_devise Frm_devise"),
                QStringLiteral("kv::TFrm_language Frm_language"),
                QStringLiteral("kv::fanunit::TFrm_Choix_ECM Frm_Choix_ECM"),
                QStringLiteral("kv::fanunit::TFrm_Choix_ECM Frm_Choix_ECM \\[no unit\\]"),
                QStringLiteral("kv::fanunit::TFrm_Detail_ECM Frm_Detail_ECM"),
                QStringLiteral("kv::quotation::TFrm_Offert_a Frm_Offert_a"),
                QStringLiteral("kv::TFrm_Verif Frm_Verif")};
    return t;
}
