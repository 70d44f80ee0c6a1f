// What the layout check of ORN sweeps.
#include "Targets.h"
#include <OrnProfile.h>
#include <Src_Main.h>
#include <KvUi.h>

#include <algorithm>

#include <QPushButton>
#include <QRegularExpression>

namespace {
// Clicks the named button of `form` where the user clicks it (nothing when it is not shown).
void press(QWidget* form, const QString& name) {
    auto* b = form->findChild<QPushButton*>(name);
    if (b && b->isVisible() && b->isEnabled()) kvlayout::clickAt(b, b->rect().center());
}
} // namespace

kvlayout::Target kvlayout::target_ORN() {
    kvlayout::Target t;
    t.key = QStringLiteral("ORN");
    t.profile = [] {
        return orn::ornProfile();
    };
    // The supply airflow the sizes are offered for; on a coil's form the air and fluid
    // temperatures of its application (heating, cooling, condensing, evaporating), then the
    // calculation (the fans' forms open once the coils are calculated).
    t.enter = [](QWidget* form) {
        if (form->objectName() == QLatin1String("Frm_Menu")) kvlayout::type(form, QStringLiteral("Edit1"), QStringLiteral("5000"));
        if (form->objectName() != QLatin1String("Frm_detail_batteries")) return;
        QPointer<QWidget> f(form);
        auto* duty = form->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroup1"));
        kvlayout::typeCoilDuty(form, duty ? std::clamp(duty->itemIndex(), 0, 3) : 0);
        if (f) press(f, QStringLiteral("BitBtn2"));
    };
    t.overlays = {kvlayout::stacked(QStringLiteral("the module pictures lie on the plan canvas"),
                                    QStringLiteral(".*TFrm_Main Frm_Main"), QStringLiteral("Panel2/Image0"),
                                    QStringLiteral("Panel2/Image([1-9]|10)")),
                  kvlayout::stacked(QStringLiteral("the silencer's dimensions are written on its drawing"),
                                    QStringLiteral("orn::TFrm_detail_ms Frm_detail_ms"), QStringLiteral("Image1"),
                                    QStringLiteral("Label(H|L|P|22)")),
                  kvlayout::coilFormLayers()};
    // The composer: a module of every group added to the unit (the group's button, then the
    // add button), then each line's form through its marker while the marker is red (the fans
    // last: the composer asks for the other lines first).
    t.actions = [](QWidget* form) {
        std::vector<kvlayout::Action> out;
        if (form->objectName() != QLatin1String("Frm_Main")) return out;
        // A unit of a module of every kind (fans, coils, filters with the carbon filter, mixing
        // box, dampers, heater, silencer, empty section): each module's group button, the browser's next button until
        // it shows the module, the add button.
        static const std::pair<int, const char*> modules[] = {{8, "450002"}, {5, "450030"}, {6, "450040"}, {7, "450042"},
                                                              {3, "450021"}, {4, "450022"}, {4, "450024"}, {10, "450050"},
                                                              {6, "450060"}, {8, "450010"}, {8, "450001"}, {5, "450032"}};
        auto* composer = dynamic_cast<kv::TFrm_Main*>(form);
        for (const auto& [group, dessin] : modules) {
            if (!composer) break;
            const QString name = QString::fromLatin1(dessin);
            const QString button = QStringLiteral("BtnType%1").arg(group);
            QPointer<QWidget> f(form);
            out.push_back({QStringLiteral("module %1").arg(name), [f, composer, button, name] {
                               if (!f) return;
                               press(f, button);
                               for (int i = 0; i < 40 && f && !(composer->browserRow() && composer->browserRow()->dessin == name); ++i)
                                   press(f, QStringLiteral("DBNavigatorNext"));
                               if (f && composer->browserRow() && composer->browserRow()->dessin == name) press(f, QStringLiteral("BitBtn1"));
                           }});
        }
        // Each line's marker opens the line's form: the lines already confirmed (green) first,
        // then those still to confirm (red), then the red ones once more (a fan after the rest).
        static const QRegularExpression marker(QStringLiteral("^[pP]anelS[0-9]+$"));
        for (int round = 0; round < 3; ++round)
            for (QWidget* m : form->findChildren<QWidget*>()) {
                if (!marker.match(m->objectName()).hasMatch() || !m->isVisible() || m->property("red").toBool() != (round > 0))
                    continue;
                QPointer<QWidget> mp(m);
                out.push_back({QStringLiteral("the form of line %1%2").arg(m->objectName().mid(6), round == 2 ? QStringLiteral(" again") : QString()),
                               [mp] {
                                   if (mp) kvlayout::clickAt(mp, mp->rect().center());
                               },
                               mp});
            }
        out.push_back(kvlayout::composerPrintAction(form, QStringLiteral("BtnType8")));
        return out;
    };
    t.actionsFirst = true;
    t.expect = {QStringLiteral("kv::TFrm_Menu Frm_Menu"), QStringLiteral("kv::TFrm_Main Frm_Main"),
                QStringLiteral(".*Frm_Detail_ZEK"), QStringLiteral(".* Frm_detail_batteries"), QStringLiteral(".* Frm_Detail_GD"),
                QStringLiteral(".* Frm_detail_clapet"), QStringLiteral(".* Frm_detail_kw"), QStringLiteral(".* Frm_detail_filtre"),
                QStringLiteral(".* Frm_detail_ms"), QStringLiteral(".* Frm_DebitOut"),
                QStringLiteral("kv::TFrm_Options Frm_Options"), QStringLiteral("kv::quotation::TFrm_Offert_a Frm_Offert_a"),
                QStringLiteral("kv::TFrm_language Frm_language"), QStringLiteral("kv::TFrm_Company Frm_Company"),
                QStringLiteral("kv::TFrm_devise Frm_devise"), QStringLiteral("kv::TFrm_MarkUp Frm_MarkUp"),
                QStringLiteral("kv::TFrm_Unit Frm_Unit"), QStringLiteral("kv::TFrm_About Frm_About")};
    return t;
}
