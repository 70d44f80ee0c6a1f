// KOIL's coil form on the assembled run tree, typed as a user types: a value outside its field's
// range (150 % humidity, 200 °C air …) is refused when the field is left and the value before
// kept; inlet and outlet in the wrong order for the duty are refused at Calculate; each with one
// message naming the field, nothing calculated or printable from it; a decimal airflow in l/s is
// converted and rounded without a message at each keystroke; a condenser refuses an air inlet
// not colder than its subcooled liquid, naming the bound and the subcooling it takes; a fixed
// air outlet the coil cannot reach is refused naming the outlet it reaches.
#include "DutyWalk.h"

#include <KoilProfile.h>
#include <KvNumberField.h>
#include <KoilQuotation.h>
#include <Src_DM1.h>
#include <Src_detail_Batteries.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <KvSettings.h>
#include <gtest/gtest.h>

#include <KvNumber.h>
#include <QRegularExpression>

#include <cmath>
#include <tuple>

using namespace kvsuite;
using namespace duties;

namespace {

kv::ProgramProfile koilProfile() {
    kv::ProgramProfile p = kv::koilProfile();
    koil::Seams().openQuotation = koil::OpenKoilQuotation;
    p.createMainForm = [](kv::TDM1& dm) -> QWidget* { return koil::CreateMainForm(dm); };
    return p;
}

// The cooling duty of a catalogue coil with its conditions typed in.
void coolingDuty(Walk& w, koil::TFrm_detail_batteries* form) {
    w.step(QStringLiteral("the cooling duty and a catalogue coil"));
    tick(w, form->wwRadioGroup1->button(1));
    choose(w, form->JvDBLookupCombo1, QStringLiteral("YC 7-2"));
    w.step(QStringLiteral("the air and water conditions typed"));
    const std::pair<const char*, const char*> inputs[] = {
        {"Edit33", "0"}, {"Edit4", "30"}, {"Edit5", "50"}, {"Edit6", "7"}, {"Edit7", "12"}};
    for (const auto& [name, value] : inputs)
        typeInto(w, named<QLineEdit>(w, form, QString::fromLatin1(name)), QString::fromLatin1(value));
    QLineEdit* airflow = form->Edit32->isVisible() ? form->Edit32 : form->Edit32LS;
    typeInto(w, airflow, form->Edit32->isVisible() ? QStringLiteral("3600") : QStringLiteral("1000"));
}

QString caption(QLabel* l) { return l->text().trimmed(); }

// A field's caption as a message names it (without the label's colon).
QString captionNamed(QLabel* l) {
    QString t = l ? l->text().trimmed() : QString();
    while (t.endsWith(u':')) t.chop(1);
    return t.trimmed();
}

} // namespace

TEST(DutyInputs, KoilRefusesAnImpossibleDutyWithOneMessageNamingItsField) {
    ProgramSession s(QStringLiteral("KOIL"), koilProfile());
    auto* form = dynamic_cast<koil::TFrm_detail_batteries*>(s.mainForm());
    ASSERT_NE(form, nullptr);
    kv::TDM1& dm = s.dm();
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        MessageWatch messages;
        coolingDuty(w, form);
        w.step(QStringLiteral("the duty calculated"));
        click(w, form->BitBtn2);
        if (!form->PanelResultat->isVisible()) w.fail(QStringLiteral("the possible duty shows no result"));
        if (const QStringList none = messages.take(); !none.isEmpty())
            w.fail(QStringLiteral("messages for a possible duty: ") + none.join(u'|'));
        // A value outside the field's own range or no number at all: refused when the field is
        // left, once, naming the field (no message while typing); the value before comes back and
        // is the one calculated. `held` is what the field holds of the keys (signs are dropped).
        const std::tuple<const char*, QLineEdit*, QLabel*, const char*, const char*> single[] = {
            {"150 % humidity", form->Edit5, form->Label5, "150", "150"},
            {"2147483647 % humidity", form->Edit5, form->Label5, "2147483647", "2147483647"},
            {"air at 200 °C", form->Edit4, form->Label4, "200", "200"},
            {"an altitude of 8000 m", form->Edit33, form->Label33, "8000", "8000"},
            {"quotes and semicolons as the air inlet", form->Edit4, form->Label4, "O'Brien \"x\"; DROP TABLE devise;--", "--"},
            {"quotes and semicolons as the fluid inlet", form->Edit6, form->Label6, "-1'; 5--", "-15--"},
            {"minus signs as the fluid outlet", form->Edit7, form->Label7, "--", "--"},
        };
        for (const auto& [what, field, label, typed, held] : single) {
            w.step(QStringLiteral("%1 typed and the field left").arg(QString::fromUtf8(what)));
            const QString good = field->text();
            duties::typeKeys(w, field, QString::fromLatin1(typed), true);
            const kv::NumberRule rule = kv::ui::NumberField::of(field)->rule();
            const QString expected = caption(label) + QStringLiteral(": ") + dm.numberRefusal(rule, QString::fromLatin1(held));
            if (const QStringList said = messages.take(); said != QStringList{expected})
                w.fail(QStringLiteral("said \"%1\" instead of once \"%2\"").arg(said.join(u'|'), expected));
            if (field->text() != good) w.fail(QStringLiteral("the field shows \"%1\"").arg(field->text()));
            w.step(QStringLiteral("calculated with the value kept"));
            click(w, form->BitBtn2);
            if (!form->PanelResultat->isVisible()) w.fail(QStringLiteral("no result for the value kept"));
            if (const QStringList said = messages.take(); !said.isEmpty()) w.fail(QStringLiteral("said ") + said.join(u'|'));
        }
        // Inlet and outlet in the wrong order for the duty: refused at Calculate, once, naming
        // the field; nothing calculated or printable.
        struct Case {
            const char* what;
            QLineEdit* field;
            const char* typed;
            QString message;
        };
        const Case cases[] = {
            {"cooling water that leaves colder", form->Edit7, "5",
             dm.Text("txt9211").arg(caption(form->Label7), caption(form->Label6))},
            {"cooling water warmer than the air", form->Edit6, "40",
             dm.Text("txt9212").arg(caption(form->Label6), caption(form->Label4))},
        };
        for (const Case& c : cases) {
            w.step(QStringLiteral("%1 typed and Calculate clicked").arg(QString::fromUtf8(c.what)));
            const QString good = c.field->text();
            typeInto(w, c.field, QString::fromLatin1(c.typed));
            click(w, form->BitBtn2);
            const QStringList said = messages.take();
            if (said != QStringList{c.message})
                w.fail(QStringLiteral("said \"%1\" instead of once \"%2\"").arg(said.join(u'|'), c.message));
            if (form->PanelResultat->isVisible()) w.fail(QStringLiteral("a result is shown"));
            if (s.dm().state().Coil.calculated.valid) w.fail(QStringLiteral("the calculation counts"));
            w.step(QStringLiteral("print refused without a calculation"));
            click(w, form->findChild<QPushButton*>(QStringLiteral("BitBtnPrint")));
            if (const QStringList print = messages.take(); print != QStringList{dm.Text("txt9510")})
                w.fail(QStringLiteral("printing said \"%1\"").arg(print.join(u'|')));
            w.step(QStringLiteral("the good value typed back and calculated"));
            typeInto(w, c.field, good);
            click(w, form->BitBtn2);
            if (!form->PanelResultat->isVisible()) w.fail(QStringLiteral("the mended duty shows no result"));
            if (const QStringList after = messages.take(); !after.isEmpty())
                w.fail(QStringLiteral("messages for the mended duty: ") + after.join(u'|'));
        }
    });
    EXPECT_TRUE(r.ok()) << r.report();
}

TEST(DutyInputs, KoilTakesADecimalAirflowInLitresPerSecondWithoutAMessage) {
    // the airflow unit l/s, as the units form of an earlier run left it
    ProgramSession s(QStringLiteral("KOIL"), koilProfile(), [] {
        kv::SettingsStore st;
        st.writeBool(QStringLiteral("Commun\\User"), QStringLiteral("DebitL/S"), true);
    });
    auto* form = dynamic_cast<koil::TFrm_detail_batteries*>(s.mainForm());
    ASSERT_NE(form, nullptr);
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        MessageWatch messages;
        coolingDuty(w, form);
        if (!form->Edit32LS->isVisible()) return w.fail(QStringLiteral("the l/s airflow is not shown"));
        w.step(QStringLiteral("834.5 l/s typed key by key"));
        typeKeys(w, form->Edit32LS, QStringLiteral("834.5"), true);
        const QStringList said = messages.take();
        if (!said.isEmpty()) w.fail(QStringLiteral("messages while typing: ") + said.join(u'|'));
        if (form->Edit32LS->text() != QLatin1String("834,5"))
            w.fail(QStringLiteral("the l/s field shows \"%1\"").arg(form->Edit32LS->text()));
        if (form->Edit32->text() != QLatin1String("3004"))
            w.fail(QStringLiteral("the m³/h field shows \"%1\"").arg(form->Edit32->text()));
        w.step(QStringLiteral("calculated"));
        click(w, form->BitBtn2);
        if (!form->PanelResultat->isVisible()) w.fail(QStringLiteral("no result"));
        QLabel* shown = form->L.value(QStringLiteral("Label75bLS"));
        if (!shown || shown->text() != QLatin1String("834"))
            w.fail(QStringLiteral("the result shows %1 l/s").arg(shown ? shown->text() : QString()));
        const QStringList after = messages.take();
        if (!after.isEmpty()) w.fail(QStringLiteral("messages: ") + after.join(u'|'));
    });
    EXPECT_TRUE(r.ok()) << r.report();
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }

// The condensing duty on the run tree: the condensed refrigerant leaves as liquid at the
// condensing temperature less the glide of a blend and less the subcooling, so an air inlet no
// colder than that is refused at Calculate, once, naming the air inlet and the bound, with
// nothing calculated or printable; a little colder air is rated and heated. The bound is held
// against the glide of the saturation tables (dew minus bubble temperature at one pressure,
// R407C 5,094 K at 40 °C), not against the form's own figure.
TEST(DutyInputs, KoilCondenserRefusesAnAirInletNotColderThanTheSubcooledLiquid) {
    ProgramSession s(QStringLiteral("KOIL"), koilProfile());
    auto* form = dynamic_cast<koil::TFrm_detail_batteries*>(s.mainForm());
    ASSERT_NE(form, nullptr);
    kv::TDM1& dm = s.dm();
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        MessageWatch messages;
        w.step(QStringLiteral("the condensing duty and a catalogue coil"));
        tick(w, form->wwRadioGroup1->button(2));
        choose(w, form->JvDBLookupCombo1, QStringLiteral("YC 7-4"));
        struct Case {
            const char *refrigerant, *refused, *rated;
            double tableGlide; // K at 40 °C
        };
        for (const Case& c : {Case{"R134a", "38", "37,5", 0.0}, Case{"R407C", "33", "32,5", 5.094}}) {
            // the subcooling stays at the duty's 2 K (a field of the special-coil panel)
            w.step(QStringLiteral("%1 condensing at 40 °C with 2 K subcooling").arg(QString::fromLatin1(c.refrigerant)));
            if (form->Edit12->text() != QStringLiteral("2")) w.fail(QStringLiteral("the subcooling is ") + form->Edit12->text());
            choose(w, form->ComboBox2, QString::fromLatin1(c.refrigerant));
            const std::pair<const char*, const char*> inputs[] = {
                {"Edit33", "0"}, {"Edit5", "40"}, {"Edit6", "40"}, {"Edit32", "3600"}};
            for (const auto& [name, value] : inputs)
                typeInto(w, duties::named<QLineEdit>(w, form, QString::fromLatin1(name)), QString::fromLatin1(value));
            w.step(QStringLiteral("an air inlet of %1 °C and Calculate").arg(QString::fromLatin1(c.refused)));
            typeInto(w, form->Edit4, QString::fromLatin1(c.refused));
            click(w, form->BitBtn2);
            const QStringList said = messages.take();
            if (said.size() != 1) {
                w.fail(QStringLiteral("said \"%1\" instead of one message").arg(said.join(u'|')));
                continue;
            }
            // the subcooling's field is on the special-coil panel, which the form does not show:
            // the message names the subcooling by its meaning and the 2 K it takes, never by the
            // hidden field's caption
            const QString air = captionNamed(form->Label4), subcooling = dm.Text(QStringLiteral("txt9564")).arg(QStringLiteral("2"));
            const QString hidden = captionNamed(form->findChild<QLabel*>("Edit12_cap"));
            if (form->Edit12->isVisible()) w.fail(QStringLiteral("the subcooling's field is shown"));
            if (!said[0].startsWith(air) || !said[0].contains(captionNamed(form->Label6)) || !said[0].contains(subcooling))
                w.fail(QStringLiteral("the message does not name the air inlet, the condensing temperature and the subcooling of 2 K: ") + said[0]);
            if (said[0].contains(hidden))
                w.fail(QStringLiteral("the message names the hidden field \"%1\": %2").arg(hidden, said[0]));
            if (said[0].contains(dm.Text(QStringLiteral("txt0185"))))
                w.fail(QStringLiteral("the general calculation error: ") + said[0]);
            // the bound the message names, against the tables' bubble point less the subcooling
            static const QRegularExpression figure(QStringLiteral("(-?[0-9]+(?:,[0-9]+)?) °C"));
            const QRegularExpressionMatch m = figure.match(said[0]);
            const double expected = 40 - c.tableGlide - 2;
            if (!m.hasMatch() || std::abs(m.captured(1).replace(u',', u'.').toDouble() - expected) > 0.05)
                w.fail(QStringLiteral("the bound named is not %1 °C: %2").arg(expected).arg(said[0]));
            if (form->PanelResultat->isVisible()) w.fail(QStringLiteral("a result is shown"));
            if (s.dm().state().Coil.calculated.valid) w.fail(QStringLiteral("the calculation counts"));
            if (form->Edit4->text() != QString::fromLatin1(c.refused)) w.fail(QStringLiteral("the air inlet typed was changed"));
            w.step(QStringLiteral("print refused without a calculation"));
            click(w, form->findChild<QPushButton*>(QStringLiteral("BitBtnPrint")));
            if (const QStringList print = messages.take(); print != QStringList{dm.Text("txt9510")})
                w.fail(QStringLiteral("printing said \"%1\"").arg(print.join(u'|')));
            w.step(QStringLiteral("an air inlet of %1 °C calculated").arg(QString::fromLatin1(c.rated)));
            typeInto(w, form->Edit4, QString::fromLatin1(c.rated));
            click(w, form->BitBtn2);
            if (const QStringList after = messages.take(); !after.isEmpty())
                w.fail(QStringLiteral("messages for the colder air: ") + after.join(u'|'));
            if (!form->PanelResultat->isVisible()) {
                w.fail(QStringLiteral("the colder air shows no result"));
                continue;
            }
            // the air heated: its outlet on the result panel above its inlet
            const QStringList inOut = form->L["Label77b"]->text().split(u'/');
            const double in = kv::strToFloat(QString::fromLatin1(c.rated));
            if (inOut.size() != 2 || !(kv::strToFloat(inOut[1].trimmed()) > in))
                w.fail(QStringLiteral("the air is not heated: ") + form->L["Label77b"]->text());
        }
    });
    EXPECT_TRUE(r.ok()) << r.report();
}

// The heating duty on the run tree with a fixed air outlet the coil cannot reach (55 °C: hotter
// than it heats 3000 m³/h of 10 °C air on 80/60 water, yet below the water): refused at Calculate, once,
// naming the fixed outlet and the outlet the coil reaches, which the same coil's rating without a
// fixed outlet shows on its result panel; the fields keep what was typed, the focus is on the
// fixed outlet, nothing is calculated or printable. The figure named, typed, is rated.
TEST(DutyInputs, KoilRefusesAFixedAirOutletTheCoilCannotReach) {
    ProgramSession s(QStringLiteral("KOIL"), koilProfile());
    auto* form = dynamic_cast<koil::TFrm_detail_batteries*>(s.mainForm());
    ASSERT_NE(form, nullptr);
    kv::TDM1& dm = s.dm();
    auto shownOutletText = [&]() -> QString {
        const QStringList inOut = form->L["Label77b"]->text().split(u'/');
        return inOut.size() == 2 ? inOut[1].trimmed() : QString();
    };
    auto shownOutlet = [&]() -> double {
        const QString t = shownOutletText();
        return t.isEmpty() ? std::nan("") : kv::strToFloat(t);
    };
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        MessageWatch messages;
        w.step(QStringLiteral("the heating duty and a catalogue coil"));
        tick(w, form->wwRadioGroup1->button(0));
        choose(w, form->JvDBLookupCombo1, QStringLiteral("YC 7-2"));
        w.step(QStringLiteral("3000 m³/h of 10 °C air (50 %) on 80/60 water"));
        const std::pair<const char*, const char*> inputs[] = {
            {"Edit33", "0"}, {"Edit4", "10"}, {"Edit5", "50"}, {"Edit6", "80"}, {"Edit7", "60"}, {"Edit32", "3000"}};
        for (const auto& [name, value] : inputs)
            typeInto(w, duties::named<QLineEdit>(w, form, QString::fromLatin1(name)), QString::fromLatin1(value));
        w.step(QStringLiteral("rated without a fixed outlet"));
        click(w, form->BitBtn2);
        if (const QStringList said = messages.take(); !said.isEmpty()) w.fail(QStringLiteral("said ") + said.join(u'|'));
        if (!form->PanelResultat->isVisible()) return w.fail(QStringLiteral("the free rating shows no result"));
        const double free = shownOutlet();
        const QString freeText = shownOutletText();
        if (!(free > 10 && free < 55)) return w.fail(QStringLiteral("the free rating heats to ") + form->L["Label77b"]->text());
        w.step(QStringLiteral("a fixed outlet of 55 °C and Calculate"));
        typeInto(w, form->Edit95, QStringLiteral("55"));
        click(w, form->BitBtn2);
        const QStringList said = messages.take();
        if (said.size() != 1) return w.fail(QStringLiteral("said \"%1\" instead of one message").arg(said.join(u'|')));
        if (!said[0].startsWith(captionNamed(form->Label95) + u':'))
            w.fail(QStringLiteral("the message does not name the fixed outlet: ") + said[0]);
        if (said[0].contains(dm.Text(QStringLiteral("txt0185"))))
            w.fail(QStringLiteral("the general calculation error: ") + said[0]);
        static const QRegularExpression figure(QStringLiteral("(-?[0-9]+(?:,[0-9]+)?) °C"));
        const QRegularExpressionMatch m = figure.match(said[0]);
        const QString reached = m.hasMatch() ? m.captured(1) : QString();
        // the outlet named is the one the free rating's panel shows
        if (!m.hasMatch() || reached != freeText)
            w.fail(QStringLiteral("the outlet named is not the %1 °C the coil reaches: %2").arg(freeText, said[0]));
        if (form->PanelResultat->isVisible()) w.fail(QStringLiteral("a result is shown"));
        if (s.dm().state().Coil.calculated.valid) w.fail(QStringLiteral("the calculation counts"));
        if (QApplication::focusWidget() != form->Edit95) w.fail(QStringLiteral("the focus is not on the fixed outlet"));
        if (form->Edit95->text() != QLatin1String("55")) w.fail(QStringLiteral("the fixed outlet shows ") + form->Edit95->text());
        for (const auto& [name, value] : inputs)
            if (const auto* e = form->findChild<QLineEdit*>(QString::fromLatin1(name)); !e || e->text() != QString::fromLatin1(value))
                w.fail(QStringLiteral("%1 changed to \"%2\"").arg(QString::fromLatin1(name), e ? e->text() : QString()));
        w.step(QStringLiteral("print refused without a calculation"));
        click(w, form->findChild<QPushButton*>(QStringLiteral("BitBtnPrint")));
        if (const QStringList print = messages.take(); print != QStringList{dm.Text("txt9510")})
            w.fail(QStringLiteral("printing said \"%1\"").arg(print.join(u'|')));
        w.step(QStringLiteral("the outlet named typed and calculated"));
        typeInto(w, form->Edit95, reached);
        click(w, form->BitBtn2);
        if (const QStringList after = messages.take(); !after.isEmpty())
            w.fail(QStringLiteral("messages for the outlet named: ") + after.join(u'|'));
        if (!form->PanelResultat->isVisible()) return w.fail(QStringLiteral("the outlet named shows no result"));
        if (std::abs(shownOutlet() - kv::strToFloat(reached)) > 0.1 + 1e-9)
            w.fail(QStringLiteral("the outlet named is rated at ") + form->L["Label77b"]->text());
    });
    EXPECT_TRUE(r.ok()) << r.report();
}
