// What the layout check of KOIL sweeps.
#include "Targets.h"
#include <KoilProfile.h>
#include <KoilQuotation.h>
#include <Src_Language.h>
#include <Src_detail_Batteries.h>
#include <KvUi.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

// Builds the target that drives the coil form through its duties and names the form states the
// sweep should meet. The input, state and action callbacks all look widgets up by object name and
// do nothing, or return an empty result, on forms other than Frm_detail_batteries. The actions
// change the duty, coil and fluid; the state callback reads the same widgets back as text, and the
// expected patterns are written against that text. Wording, word order and object names must
// therefore stay in step between them.
kvlayout::Target kvlayout::target_KOIL() {
    kvlayout::Target t;
    t.key = QStringLiteral("KOIL");
    t.profile = [] {
        kv::ProgramProfile p = kv::koilProfile();
        // This handler is set through koil::Seams() and not in p, unlike the two callbacks below,
        // which travel with the returned profile.
        koil::Seams().openQuotation = koil::OpenKoilQuotation;
        p.createMainForm = [](kv::TDM1& dm) -> QWidget* { return koil::CreateMainForm(dm); };
        p.openTranslationEditor = [](kv::TDM1& dm, QWidget* owner) { kv::openTranslationEditor(dm, owner); };
        return p;
    };
    // A coil duty: the airflow typed, the other inputs left to their defaults (a field left
    // empty takes its default).
    t.enter = [](QWidget* form) {
        if (form->objectName() != QLatin1String("Frm_detail_batteries")) return;
        kvlayout::type(form, QStringLiteral("Edit32"), QStringLiteral("3600"));
        for (const char* e : {"Edit33", "Edit4", "Edit5", "Edit6", "Edit7"}) kvlayout::type(form, QString::fromLatin1(e), QString());
    };
    t.overlays = {kvlayout::coilFormLayers()};
    // The coil form's state: the duty chosen, whether a calculation's results are shown, a
    // glycol as the fluid.
    t.state = [](QWidget* form) -> QString {
        if (form->objectName() != QLatin1String("Frm_detail_batteries")) return {};
        static const char* kinds[4] = {"heating", "cooling", "condensing", "evaporating"};
        auto* duty = form->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroup1"));
        auto* results = form->findChild<QWidget*>(QStringLiteral("PanelResultat"));
        auto* fluid = form->findChild<QComboBox*>(QStringLiteral("ComboBox2"));
        // A missing radio group counts as -1 and, like an index outside 0 to 3, gives "no duty"
        // instead of reading past the array.
        const int d = duty ? duty->itemIndex() : -1;
        QString st = d >= 0 && d < 4 ? QString::fromLatin1(kinds[d]) : QStringLiteral("no duty");
        // The suffixes are added in a fixed order: calculated, glycol, special. Duty 0 with its
        // results shown and a glycol chosen gives "heating calculated glycol", the very text one
        // expected pattern holds between its brackets.
        if (results && results->isVisible()) st += QStringLiteral(" calculated");
        if (fluid && fluid->isVisible() && fluid->currentText().contains(QLatin1String("glycol"), Qt::CaseInsensitive))
            st += QStringLiteral(" glycol");
        if (auto* special = form->findChild<QWidget*>(QStringLiteral("PanelKOIL")); special && special->isVisible())
            st += QStringLiteral(" special");
        return st;
    };
    // Each duty calculated in its turn (its item chosen, the inputs left to their defaults, the
    // Calculate button), its value list opened from the results' heading; a glycol for the
    // heating coil; the special coil's panel.
    t.actions = [](QWidget* form) {
        std::vector<kvlayout::Action> out;
        if (form->objectName() != QLatin1String("Frm_detail_batteries")) return out;
        // The actions run after this callback has returned, when the form may be gone. The
        // QPointer then turns null, which is why the steps test f again after a click or typing.
        QPointer<QWidget> f(form);
        auto calculate = [](QWidget* f) {
            if (auto* b = f->findChild<QPushButton*>(QStringLiteral("BitBtn2")); b && b->isVisible() && b->isEnabled())
                kvlayout::clickAt(b, b->rect().center());
        };
        // Takes a null form, since the calculation before it may have closed the form for good.
        // The double click lands 10 pixels from the heading's left edge, at half its height.
        auto valueList = [](QWidget* f) {
            auto* heading = f ? f->findChild<QLabel*>(QStringLiteral("Label51")) : nullptr;
            if (heading && heading->isVisible()) QTest::mouseDClick(heading, Qt::LeftButton, Qt::NoModifier, QPoint(10, heading->height() / 2));
        };
        // The duty's item, then the air and fluid temperatures of that duty (air inlet,
        // humidity, fluid inlet or condensing/evaporating temperature, fluid outlet).
        auto choose = [](QWidget* f, int item) {
            auto* duty = f->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroup1"));
            QAbstractButton* b = duty ? duty->item(item) : nullptr;
            // A duty already checked is not clicked again, but its temperatures are typed in
            // either case.
            if (b && b->isVisible() && b->isEnabled() && !b->isChecked()) kvlayout::clickAt(b, QPoint(6, b->height() / 2));
            kvlayout::typeCoilDuty(f, item);
        };
        // A catalogue coil of each duty (the direct-expansion ones for evaporating).
        static const char* kinds[4] = {"heating", "cooling", "condensing", "evaporating"};
        static const char* coils[4] = {"YC 7-2", "YC 7-2", "YC 7-4", "YC 7-4DX"};
        auto coil = [](QWidget* f, int k) {
            auto* lookup = f ? f->findChild<QComboBox*>(QStringLiteral("JvDBLookupCombo1")) : nullptr;
            if (!lookup) return;
            // findText gives -1 for a coil the list does not hold, and the current choice then
            // stays. A coil already selected is not chosen a second time.
            const int at = lookup->findText(QString::fromLatin1(coils[k]));
            if (at >= 0 && lookup->currentIndex() != at) kvlayout::chooseItem(lookup, QString::fromLatin1(coils[k]));
        };
        // Each duty adds two actions, eight in all, ahead of the three below. For k = 3 they use
        // the evaporating duty with coil YC 7-4DX. The helpers and k are captured by copy because
        // the actions outlive this call.
        for (int k = 0; k < 4; ++k) {
            out.push_back({QStringLiteral("calculated as %1").arg(QString::fromLatin1(kinds[k])), [f, k, choose, coil, calculate] {
                               if (!f) return;
                               choose(f, k);
                               coil(f, k);
                               if (f) calculate(f);
                           }});
            out.push_back({QStringLiteral("the value list of %1").arg(QString::fromLatin1(kinds[k])),
                           [f, k, choose, coil, calculate, valueList] {
                               // Repeats the choice and the calculation, so the value list does
                               // not depend on the action before it having run.
                               if (!f) return;
                               choose(f, k);
                               coil(f, k);
                               if (f) calculate(f);
                               valueList(f);
                           }});
        }
        out.push_back({QStringLiteral("a glycol for the heating coil"), [f, choose, coil, calculate] {
                           if (!f) return;
                           choose(f, 0);
                           coil(f, 0);
                           // If the glycol cannot be chosen the action ends here, so no
                           // calculation is started with another fluid under this title.
                           if (!kvlayout::chooseItem(f->findChild<QComboBox*>(QStringLiteral("ComboBox2")), QStringLiteral("glycol"))) return;
                           if (f) kvlayout::type(f, QStringLiteral("Edit3"), QStringLiteral("30"));
                           if (f) calculate(f);
                       }});
        // The duty and coil are set again because the actions before this one leave other choices
        // on the form.
        out.push_back({QStringLiteral("the quotation of a heating coil"), [f, choose, coil, calculate] {
                           if (!f) return;
                           choose(f, 0);
                           coil(f, 0);
                           if (f) calculate(f);
                           if (auto* p = f ? f->findChild<QPushButton*>(QStringLiteral("BitBtnPrint")) : nullptr; p && p->isVisible())
                               kvlayout::clickAt(p, p->rect().center());
                       }});
        // No duty is chosen here, so the one already set stays. The expected pattern for this
        // state accepts any text before "special" for that reason.
        out.push_back({QStringLiteral("the special coil's panel"), [f] {
                           if (!f || !kvlayout::chooseItem(f->findChild<QComboBox*>(QStringLiteral("JvDBLookupCombo1")), QStringLiteral("Other")))
                               return;
                           if (auto* b = f->findChild<QPushButton*>(QStringLiteral("SpeedButton2")); b && b->isVisible())
                               kvlayout::clickAt(b, b->rect().center());
                       },
                       {}, {-1, -1}, true});
        return out;
    };
    t.actionsFirst = true;
    // The special-coil mode switched on (its coils typed in on the special panel).
    t.user = {{QStringLiteral("KOIL Serie\\Special"), QStringLiteral("KOILSpecial"), QStringLiteral("YES")}};
    // The entries are regular expressions, and the doubled backslashes make the brackets around
    // the state literal. A form in the state "heating", not yet calculated, does not match the
    // first entry; "heating calculated" does.
    t.expect = {QStringLiteral("kv::TFrm_HRzBA_batteries Frm_detail_batteries \\[heating calculated\\]"),
                QStringLiteral("kv::TFrm_HRzBA_batteries Frm_detail_batteries \\[cooling calculated\\]"),
                QStringLiteral("kv::TFrm_HRzBA_batteries Frm_detail_batteries \\[condensing calculated\\]"),
                QStringLiteral("kv::TFrm_HRzBA_batteries Frm_detail_batteries \\[evaporating calculated\\]"),
                QStringLiteral("kv::TFrm_HRzBA_batteries Frm_detail_batteries \\[heating calculated glycol\\]"),
                QStringLiteral(".*TFrm_Verif.*"),
                QStringLiteral("kv::TFrm_HRzBA_batteries Frm_detail_batteries \\[.*special\\]"),
                QStringLiteral("kv::quotation::TFrm_Offert_a Frm_Offert_a"),
                QStringLiteral("kv::TFrm_language Frm_language"),
                QStringLiteral("kv::TFrm_Company Frm_Company"),
                QStringLiteral("kv::TFrm_devise Frm_devise"),
                QStringLiteral("kv::TFrm_MarkUp Frm_MarkUp"),
                QStringLiteral("kv::TFrm_Unit Frm_Unit"),
                QStringLiteral("kv::TFrm_About Frm_About")};
    return t;
}
