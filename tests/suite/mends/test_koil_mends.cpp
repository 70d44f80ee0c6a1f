// KOIL's coil form on the assembled run tree, by real input: Return on the calculate button
// calculates once; Return on the calculation's message closes the message and calculates
// nothing more; an airflow beyond the coil's face is refused naming its field, with the face's
// limit in the unit shown, and nothing of it is shown or printed; a field's own message on the
// special-coil panel leaves the panel open with every value typed on it; a condenser's and an
// evaporator's refrigerant temperatures are shown and printed as temperatures, and their
// refrigerant flow agrees with the saturation tables.
#include <FanMenus.h>
#include <DutyWalk.h>

#include <KvNumber.h>
#include <KvSettings.h>
#include <PdfCheck.h>
#include <sqlite3.h>

#include <cmath>

#include <KoilProfile.h>
#include <KoilQuotation.h>
#include <QuotationFormBase.h>
#include <Src_Language.h>
#include <Src_detail_Batteries.h>

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kvsuite;
using fanwalk::named;

namespace {

kv::ProgramProfile program() {
    kv::ProgramProfile profile = kv::koilProfile();
    koil::Seams().openQuotation = koil::OpenKoilQuotation;
    profile.createMainForm = [](kv::TDM1& dm) -> QWidget* { return koil::CreateMainForm(dm); };
    profile.openTranslationEditor = [](kv::TDM1& dm, QWidget* owner) { kv::openTranslationEditor(dm, owner); };
    return profile;
}

// Message boxes shown while it lives; every one after the first closed again at once (a loop
// of messages would otherwise hold the walk).
class Messages : public QObject {
public:
    Messages() { qApp->installEventFilter(this); }
    ~Messages() override { qApp->removeEventFilter(this); }
    int shown = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* box = qobject_cast<QMessageBox*>(o);
        if (e->type() == QEvent::Show && box && box->isWindow() && ++shown > 1)
            QTimer::singleShot(0, box, [box] { box->reject(); });
        return false;
    }
};

// A key as the display delivers it: the press to the widget with the focus, the release, as
// soon as the key comes up, to the window that has the input focus then. When the press closed
// a message, that is the form below (the display reverts the focus to it at once), and the
// release reaches the form's focus widget before the message's loop has returned.
void keyAsTyped(QWidget* window, Qt::Key k) {
    QWidget* down = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyPress(down, k);
    QWidget* up = QApplication::focusWidget();
    if (!up || !up->isVisible()) up = topWindow() ? (topWindow()->focusWidget() ? topWindow()->focusWidget() : topWindow()) : nullptr;
    if (up) QTest::keyRelease(up, k);
}

// The quotation forms shown while it lives, counted and closed at once.
class QuotationsOpened : public QObject {
public:
    QuotationsOpened() { qApp->installEventFilter(this); }
    ~QuotationsOpened() override { qApp->removeEventFilter(this); }
    int shown = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* q = dynamic_cast<kv::quotation::QuotationFormBase*>(o)) {
                ++shown;
                QTimer::singleShot(0, q, [q] { q->close(); });
            }
        return false;
    }
};

// A catalogue coil's finned length and height (mm) read from the shared table of the run tree,
// a reference of its own for the face the form must hold the airflow to.
std::pair<double, double> catalogueFace(ProgramSession& s, const QString& type) {
    const QByteArray path = (s.tree.commonDir() + QStringLiteral("/DatasKalvorGroup.EDBCat")).toUtf8();
    sqlite3* db = nullptr;
    std::pair<double, double> lh{0, 0};
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT KOIL_L, KOIL_H FROM batterie WHERE KOIL_TYPE = ?", -1, &q, nullptr) == SQLITE_OK) {
            const QByteArray t = type.toUtf8();
            sqlite3_bind_text(q, 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(q) == SQLITE_ROW) lh = {sqlite3_column_double(q, 0), sqlite3_column_double(q, 1)};
            sqlite3_finalize(q);
        }
    }
    sqlite3_close(db);
    return lh;
}

// The heating duty of the preset coil with its conditions typed, the airflow left to the case.
void heatingDuty(Walk& w, koil::TFrm_detail_batteries* form) {
    w.step(QStringLiteral("the heating duty's conditions typed"));
    tick(w, form->wwRadioGroup1->button(0));
    const std::pair<const char*, const char*> inputs[] = {
        {"Edit33", "0"}, {"Edit4", "10"}, {"Edit5", "50"}, {"Edit6", "80"}, {"Edit7", "60"}};
    for (const auto& [name, value] : inputs)
        typeInto(w, named<QLineEdit>(w, form, QString::fromLatin1(name)), QString::fromLatin1(value));
}

QString shownText(koil::TFrm_detail_batteries* form, const char* label) {
    QLabel* l = form->L.value(QString::fromLatin1(label));
    return l ? l->text() : QString();
}

} // namespace

// The face of YC 7-2 (800 x 500 mm, 0,40 m²) takes 6 m/s: 8640 m³/h, 2400 l/s. The issue's
// 999999 l/s typed and Calculate clicked is refused naming the airflow field with 2400 l/s
// (it calculated 2500 m/s and printed it); 8640 m³/h typed, then the smaller YC 5-2 chosen,
// is refused at Calculate with that coil's limit in m³/h; nothing of a refused airflow is shown
// or printable. The largest airflow each coil takes calculates, at 6,00 m/s at most.
TEST(KoilMends, AnAirflowBeyondTheCoilsFaceIsRefusedNamingItsFieldAndTheLimitInTheUnitShown) {
    for (const bool ls : {true, false}) {
        ProgramSession s(QStringLiteral("KOIL"), program(), [ls] {
            kv::SettingsStore st;
            st.writeBool(QStringLiteral("Commun\\User"), QStringLiteral("DebitL/S"), ls);
        });
        auto* form = dynamic_cast<koil::TFrm_detail_batteries*>(s.mainForm());
        ASSERT_NE(form, nullptr);
        kv::TDM1& dm = s.dm();
        const auto [l72, h72] = catalogueFace(s, QStringLiteral("YC 7-2"));
        const auto [l52, h52] = catalogueFace(s, QStringLiteral("YC 5-2"));
        ASSERT_GT(l72 * h72, 0);
        ASSERT_GT(l52 * h52, 0);
        // the largest airflow of each face at 6 m/s, whole in the unit shown
        const long long most72 = ls ? (long long)std::floor(l72 * h72 * 1e-6 * 6 * 1000 + 1e-9)
                                    : (long long)std::floor(l72 * h72 * 1e-6 * 6 * 3600 + 1e-9);
        const long long most52 = ls ? (long long)std::floor(l52 * h52 * 1e-6 * 6 * 1000 + 1e-9)
                                    : (long long)std::floor(l52 * h52 * 1e-6 * 6 * 3600 + 1e-9);
        const QString unit = ls ? QStringLiteral(" l/s") : QStringLiteral(" m³/h");
        const LoopResult r = runInApplicationLoop([&](Walk& w) {
            duties::MessageWatch messages;
            heatingDuty(w, form);
            QLineEdit* airflow = ls ? form->Edit32LS : form->Edit32;
            const QString caption = form->Label32->text().trimmed();
            auto refusedWithNothingShown = [&](const QString& what) {
                if (form->PanelResultat->isVisible()) w.fail(what + QStringLiteral(": a result is shown"));
                if (dm.state().Coil.calculated.valid) w.fail(what + QStringLiteral(": the calculation counts"));
                w.step(what + QStringLiteral(": print refused without a calculation"));
                // a quotation form that opens all the same is a failure, closed at once
                QuotationsOpened quotations;
                click(w, form->findChild<QPushButton*>(QStringLiteral("BitBtnPrint")));
                if (quotations.shown) w.fail(what + QStringLiteral(": the print button opened the quotation form"));
                if (const QStringList print = messages.take(); print != QStringList{dm.Text("txt9510")})
                    w.fail(QStringLiteral("printing said \"%1\"").arg(print.join(u'|')));
            };

            w.step(QStringLiteral("999999 typed as the airflow and Calculate clicked"));
            duties::typeKeys(w, airflow, QStringLiteral("999999"), false);
            click(w, form->BitBtn2);
            {
                const QStringList said = messages.take();
                if (said.size() != 1 || !said[0].startsWith(caption) ||
                    !said[0].contains(QStringLiteral(" %1").arg(most72)) || said[0].contains(QStringLiteral("777")))
                    w.fail(QStringLiteral("said \"%1\", not once the field and %2").arg(said.join(u'|')).arg(most72));
            }
            refusedWithNothingShown(QStringLiteral("999999"));

            w.step(QStringLiteral("the largest airflow of YC 7-2 calculated"));
            typeInto(w, airflow, QString::number(most72));
            click(w, form->BitBtn2);
            if (const QStringList said = messages.take(); !said.isEmpty()) w.fail(QStringLiteral("said ") + said.join(u'|'));
            if (!form->PanelResultat->isVisible()) w.fail(QStringLiteral("no result for the largest airflow"));
            {
                const double v = kv::strToFloatDef(shownText(form, "Label76b"), -1);
                const double dp = kv::strToFloatDef(shownText(form, "Label79b"), -1);
                // the velocity of the airflow over the face, worked out here
                const double m3s = ls ? most72 / 1000.0 : most72 / 3600.0;
                const double expected = m3s / (l72 * h72 * 1e-6);
                if (!(v > 0 && v <= 6.0 && std::fabs(v - expected) < 0.01))
                    w.fail(QStringLiteral("the result shows %1 m/s (the airflow over the face gives %2)").arg(shownText(form, "Label76b")).arg(expected));
                if (!(dp > 0 && dp < 5000)) w.fail(QStringLiteral("the result shows an air drop of %1 Pa").arg(shownText(form, "Label79b")));
            }

            w.step(QStringLiteral("the smaller YC 5-2 chosen for that airflow and Calculate clicked"));
            choose(w, form->JvDBLookupCombo1, QStringLiteral("YC 5-2"));
            click(w, form->BitBtn2);
            {
                const QString expected = dm.Text("txt9214").arg(caption, QString::number(most52) + unit);
                if (const QStringList said = messages.take(); said != QStringList{expected})
                    w.fail(QStringLiteral("said \"%1\" instead of once \"%2\"").arg(said.join(u'|'), expected));
                if (airflow->text() != QString::number(most72)) w.fail(QStringLiteral("the airflow typed is gone: ") + airflow->text());
                if (!airflow->hasFocus()) w.fail(QStringLiteral("the airflow field has not the focus"));
            }
            refusedWithNothingShown(QStringLiteral("the airflow of YC 7-2 on YC 5-2"));

            w.step(QStringLiteral("the largest airflow of YC 5-2 calculated"));
            typeInto(w, airflow, QString::number(most52));
            click(w, form->BitBtn2);
            if (const QStringList said = messages.take(); !said.isEmpty()) w.fail(QStringLiteral("said ") + said.join(u'|'));
            if (!form->PanelResultat->isVisible()) w.fail(QStringLiteral("no result for YC 5-2's largest airflow"));
            if (!(kv::strToFloatDef(shownText(form, "Label76b"), 99) <= 6.0))
                w.fail(QStringLiteral("YC 5-2 shows %1 m/s").arg(shownText(form, "Label76b")));

            w.step(QStringLiteral("one more than its largest airflow typed and the field left"));
            duties::typeKeys(w, airflow, QString::number(most52 + 1), true);
            {
                const QStringList said = messages.take();
                if (said.size() != 1 || !said[0].startsWith(caption) || !said[0].contains(QString::number(most52)))
                    w.fail(QStringLiteral("said \"%1\"").arg(said.join(u'|')));
                if (airflow->text() != QString::number(most52)) w.fail(QStringLiteral("the field shows ") + airflow->text());
            }
        });
        EXPECT_TRUE(r.ok()) << (ls ? "l/s: " : "m³/h: ") << r.report();
    }
}

// Special-coil mode, "Autre / Other", its panel opened: LENGHT 800 -> 1000, then a refused NROWS
// and a refused superheating, each with its message: the panel stays open with LENGHT 1000 and
// the other values typed (it closed and came back with 800), and its OK stores 1000. A coil has
// one row and one circuit at least: NROWS 0 and NCIRCUITS 0 are refused naming their field (they
// were taken without a word, and Calculate answered "Calculation error (1006)" naming none), 1
// is taken.
TEST(KoilMends, AFieldsOwnMessageLeavesTheSpecialCoilPanelOpenWithWhatWasTyped) {
    ProgramSession s(QStringLiteral("KOIL"), program(), [] {
        kv::SettingsStore st;
        st.writeString(QStringLiteral("KOIL Serie\\Special"), QStringLiteral("KOILSpecial"), QStringLiteral("YES"));
    });
    auto* form = dynamic_cast<koil::TFrm_detail_batteries*>(s.mainForm());
    ASSERT_NE(form, nullptr);
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        duties::MessageWatch messages;
        w.step(QStringLiteral("the special coil chosen and its panel opened"));
        choose(w, form->JvDBLookupCombo1, QString::fromLatin1(kv::CoilOtherText));
        click(w, form->SpeedButton2);
        QWidget* panel = form->PanelBA;
        if (!panel->isVisible()) return w.fail(QStringLiteral("the special-coil panel is not open"));
        const QString lengthBefore = form->Edit45->text();
        w.step(QStringLiteral("LENGHT 1000 typed"));
        typeInto(w, form->Edit45, QStringLiteral("1000"));
        if (lengthBefore == QLatin1String("1000")) w.fail(QStringLiteral("the panel opened with 1000 already"));
        struct Refused {
            const char* what;
            QLineEdit* field;
            const char* typed;
            const char* names = nullptr; // the field's caption the message begins with
        };
        for (const Refused& c : {Refused{"NROWS -2", form->Edit47, "-2", "NROWS"}, Refused{"NROWS 0", form->Edit47, "0", "NROWS"},
                                 Refused{"NCIRCUITS 0", form->Edit48, "0", "NCIRCUITS"}, Refused{"superheating 500", form->Edit8, "500"}}) {
            w.step(QStringLiteral("%1 typed and the field left").arg(QString::fromLatin1(c.what)));
            const QString before = c.field->text();
            duties::typeKeys(w, c.field, QString::fromLatin1(c.typed), true);
            const QStringList said = messages.take();
            if (said.size() != 1) w.fail(QStringLiteral("said \"%1\" instead of one message").arg(said.join(u'|')));
            else if (c.names && !said[0].startsWith(QString::fromLatin1(c.names)))
                w.fail(QStringLiteral("%1 said \"%2\", not naming %3").arg(QString::fromLatin1(c.what), said[0], QString::fromLatin1(c.names)));
            if (!panel->isVisible()) w.fail(QStringLiteral("the panel closed on the field's message"));
            if (form->Edit45->text() != QLatin1String("1000"))
                w.fail(QStringLiteral("LENGHT shows %1 after the message").arg(form->Edit45->text()));
            if (c.field->text() != before) w.fail(QStringLiteral("the refused field shows %1").arg(c.field->text()));
        }
        for (QLineEdit* e : {form->Edit47, form->Edit48}) {
            w.step(QStringLiteral("1 typed into %1").arg(e->objectName()));
            const QString before = e->text();
            typeInto(w, e, QStringLiteral("1"));
            if (const QStringList said = messages.take(); !said.isEmpty()) w.fail(QStringLiteral("1 said ") + said.join(u'|'));
            typeInto(w, e, before);
        }
        w.step(QStringLiteral("the panel's OK"));
        click(w, form->BitBtn1);
        if (panel->isVisible()) w.fail(QStringLiteral("the panel's OK left it open"));
        if (s.dm().state().Coil.params.length != 1000)
            w.fail(QStringLiteral("the special coil stored a length of %1 mm").arg(s.dm().state().Coil.params.length));
        w.step(QStringLiteral("the panel opened again"));
        click(w, form->SpeedButton2);
        if (form->Edit45->text() != QLatin1String("1000")) w.fail(QStringLiteral("LENGHT shows %1").arg(form->Edit45->text()));
        click(w, form->BitBtn1);
        if (const QStringList said = messages.take(); !said.isEmpty()) w.fail(QStringLiteral("said ") + said.join(u'|'));
    });
    EXPECT_TRUE(r.ok()) << r.report();
}

// A fixed air outlet lies on the air's side of the fluid's inlet: water entering at 45 °C heats
// the air to below 45 °C (50 was taken, the field's range was -40 to 60 °C whatever the fluid),
// water entering at 6 °C cools it to above 6 °C (5 was taken). A refusal names the field and the
// bound next to the fluid's inlet; a figure on the air's side is taken.
TEST(KoilMends, AFixedAirOutletIsBoundedByTheFluidsInlet) {
    ProgramSession s(QStringLiteral("KOIL"), program());
    auto* form = dynamic_cast<koil::TFrm_detail_batteries*>(s.mainForm());
    ASSERT_NE(form, nullptr);
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        duties::MessageWatch messages;
        struct Case {
            int application; // 0 heating, 1 cooling
            const char *airIn, *fluidIn, *fluidOut, *typed;
            const char* bound; // the figure a refusal names; null: taken
        };
        const Case cases[] = {{0, "10", "45", "35", "50", "44,99"}, {0, "10", "45", "35", "45", "44,99"},
                              {0, "10", "45", "35", "44", nullptr},  {1, "28", "6", "12", "5", "6,01"},
                              {1, "28", "6", "12", "6", "6,01"},     {1, "28", "6", "12", "20", nullptr}};
        for (const Case& c : cases) {
            const QString what = QStringLiteral("%1 °C as the fixed outlet of water entering at %2 °C")
                                     .arg(QString::fromLatin1(c.typed), QString::fromLatin1(c.fluidIn));
            w.step(what);
            tick(w, form->wwRadioGroup1->button(c.application));
            typeInto(w, form->Edit4, QString::fromLatin1(c.airIn));
            typeInto(w, form->Edit5, QStringLiteral("50"));
            typeInto(w, form->Edit6, QString::fromLatin1(c.fluidIn));
            typeInto(w, form->Edit7, QString::fromLatin1(c.fluidOut));
            typeInto(w, form->Edit95, QString());
            messages.take();
            duties::typeKeys(w, form->Edit95, QString::fromLatin1(c.typed), true);
            const QStringList said = messages.take();
            const QString caption = form->Label95->text().trimmed().remove(QRegularExpression(QStringLiteral(":+$"))).trimmed();
            if (!c.bound) {
                if (!said.isEmpty()) w.fail(what + QStringLiteral(" said \"%1\"").arg(said.join(u'|')));
                if (form->Edit95->text() != QLatin1String(c.typed)) w.fail(what + QStringLiteral(": the field shows ") + form->Edit95->text());
            } else {
                if (said.size() != 1 || !said[0].startsWith(caption) || !said[0].contains(QString::fromLatin1(c.bound)))
                    w.fail(what + QStringLiteral(" said \"%1\", not once the field and %2").arg(said.join(u'|'), QString::fromLatin1(c.bound)));
                if (form->Edit95->text() == QLatin1String(c.typed)) w.fail(what + QStringLiteral(": the field took it"));
            }
        }
    });
    EXPECT_TRUE(r.ok()) << r.report();
}

// A cooling duty with water warmer than the air: the calculation says why it cannot rate the
// coil. Return on the calculate button shows that message once; Return closes it and the form
// is on top again with its inputs.
TEST(KoilMends, ReturnOnTheCalculationsMessageClosesItAndCalculatesNoMore) {
    ProgramSession s(QStringLiteral("KOIL"), program());
    auto* form = dynamic_cast<koil::TFrm_detail_batteries*>(s.mainForm());
    ASSERT_NE(form, nullptr);
    Messages messages;
    QString text;
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        w.step(QStringLiteral("the cooling duty chosen"));
        auto* duty = named<kv::ui::RadioGroup>(w, form, QStringLiteral("wwRadioGroup1"));
        if (duty) tick(w, duty->button(1));
        w.step(QStringLiteral("a catalogue coil chosen"));
        choose(w, named<QComboBox>(w, form, QStringLiteral("JvDBLookupCombo1")), QStringLiteral("YC 7-2"));
        w.step(QStringLiteral("air at 30 °C, water at 40/45 °C"));
        const std::pair<const char*, const char*> inputs[] = {
            {"Edit32", "3600"}, {"Edit33", "0"}, {"Edit4", "30"}, {"Edit5", "50"}, {"Edit6", "40"}, {"Edit7", "45"}};
        for (const auto& [name, value] : inputs) typeInto(w, named<QLineEdit>(w, form, QString::fromLatin1(name)), QString::fromLatin1(value));
        auto* calc = named<QPushButton>(w, form, QStringLiteral("BitBtn2"));
        if (!calc || !calc->isEnabled()) return w.fail(QStringLiteral("the calculate button is not offered"));
        w.step(QStringLiteral("the calculate button given the focus"));
        calc->setFocus(Qt::TabFocusReason);
        whenModal<QMessageBox>(w, QStringLiteral("the calculation's message closed with Return"), [&](QMessageBox* box) {
            text = box->text();
            keyAsTyped(box, Qt::Key_Return);
        });
        w.step(QStringLiteral("Return on the calculate button"));
        keyAsTyped(form, Qt::Key_Return);
        w.step(QStringLiteral("back on the coil form"));
        if (topWindow() != form) w.fail(QStringLiteral("the coil form is not on top"));
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_FALSE(text.isEmpty());
    EXPECT_EQ(messages.shown, 1) << text.toStdString();
}

namespace {

// The saturated states of the refrigerant tables (tools/coilfit/data, the property library's
// figures): R134a and R407C at a dew temperature, the liquid at the bubble point of that
// pressure. A reference of their own for what the coil's refrigerant side shows.
struct Saturated {
    double glide, cpL, cpV, hL, hV; // K, J/(kg K), J/kg
};
const Saturated kR134a40{0, 1498.411, 1144.508, 256409.3, 419428.5};
const Saturated kR407C40{5.093971, 1608.108, 1301.848, 252165.6, 424434.4};
const Saturated kR134a05{0, 1355.156, 920.5946, 206752.2, 401492.3};
const Saturated kR134a50{0, 1566.148, 1246.06, 271623.2, 423437};
const Saturated kR407C05{6.152423, 1411.632, 985.7769, 198367.8, 411752.9};
const Saturated kR407C50{4.669616, 1718.492, 1473.922, 269197.5, 426046.8};

double shownNumber(koil::TFrm_detail_batteries* form, const char* label) {
    return kv::strToFloatDef(shownText(form, label).trimmed(), std::nan(""));
}

// The result panel's row of a refrigerant temperature: caption, figure, unit.
struct Row {
    QString caption, value, unit;
};
Row shownRow(koil::TFrm_detail_batteries* form, const char* label) {
    const QString l = QString::fromLatin1(label);
    auto text = [&](const QString& n) { return form->L.value(n) ? form->L.value(n)->text().trimmed() : QString(); };
    QString caption = text(l);
    while (caption.endsWith(u':')) caption.chop(1);
    return {caption.trimmed(), text(l + u'b'), text(l + u'c')};
}

// The PDF's text holds a caption and its figure on one row: the figure follows the caption
// within the next few pieces of text.
bool pdfShowsRow(const QString& text, const QString& caption, const QString& value) {
    for (qsizetype at = text.indexOf(caption); at >= 0; at = text.indexOf(caption, at + 1)) {
        const QString after = text.mid(at + caption.size(), 80);
        if (after.contains(value)) return true;
    }
    return false;
}

} // namespace

// A condenser (R134a and the blend R407C at 40 °C) and an evaporator (R134a and R407C at 5 °C)
// rated on the run tree: the two refrigerant rows the library fills with the liquid-side and the
// vapour-side temperatures show those temperatures in °C under captions that say they are
// temperatures (they read "Subcooling 38,0 °C" and "Inlet superheat 95,0 °C"), on the screen and
// on the printed coil page alike. The figures are held against the saturation tables: the
// liquid at the bubble point less the 2 K (3 K) subcooling, the vapour at the dew point plus
// the 55 K (5 K) superheat. The refrigerant mass flow times the tables' enthalpy change
// (saturated states, the superheat and subcooling at the saturated specific heats) gives the
// capacity shown: the R407C evaporator's flow lay 5 % below it.
TEST(KoilMends, TheRefrigerantsTemperaturesAreShownAndPrintedAsTemperatures) {
    struct Case {
        int duty;
        const char *coil, *refrigerant, *saturation, *air, *humidity;
        Saturated sat;  // at the saturation temperature of the duty
        Saturated line; // evaporating: at the condensing temperature of the liquid line
        double liquid, vapour; // °C the rows must show
    };
    const Case cases[] = {
        {2, "YC 7-4", "R134a", "40", "25", "40", kR134a40, kR134a40, 40 - 0 - 2, 40 + 55},
        {2, "YC 7-4", "R407C", "40", "25", "40", kR407C40, kR407C40, 40 - 5.093971 - 2, 40 + 55},
        {3, "YC 7-4DX", "R134a", "5", "27", "50", kR134a05, kR134a50, 50 - 3, 5 + 5},
        {3, "YC 7-4DX", "R407C", "5", "27", "50", kR407C05, kR407C50, 50 - 4.669616 - 3, 5 + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.refrigerant) + (c.duty == 2 ? " condensing" : " evaporating"));
        ProgramSession s(QStringLiteral("KOIL"), program());
        auto* form = dynamic_cast<koil::TFrm_detail_batteries*>(s.mainForm());
        ASSERT_NE(form, nullptr);
        kv::TDM1& dm = s.dm();
        const QString pdf = s.outDir() + QStringLiteral("/koil-refrigerant.pdf");
        Row liquid, vapour;
        double capacity = 0, massFlow = 0;
        const LoopResult r = runInApplicationLoop([&](Walk& w) {
            duties::MessageWatch messages;
            w.step(QStringLiteral("the refrigerant duty, a catalogue coil and its conditions"));
            tick(w, form->wwRadioGroup1->button(c.duty));
            choose(w, form->JvDBLookupCombo1, QString::fromLatin1(c.coil));
            choose(w, form->ComboBox2, QString::fromLatin1(c.refrigerant));
            const std::pair<const char*, const char*> inputs[] = {{"Edit33", "0"},           {"Edit32", "3600"},
                                                                  {"Edit4", c.air},          {"Edit5", c.humidity},
                                                                  {"Edit6", c.saturation}};
            for (const auto& [name, value] : inputs)
                typeInto(w, duties::named<QLineEdit>(w, form, QString::fromLatin1(name)), QString::fromLatin1(value));
            w.step(QStringLiteral("calculated"));
            click(w, form->BitBtn2);
            if (const QStringList said = messages.take(); !said.isEmpty()) w.fail(QStringLiteral("said ") + said.join(u'|'));
            if (!form->PanelResultat->isVisible()) return w.fail(QStringLiteral("no result"));
            liquid = shownRow(form, "Label87");
            vapour = shownRow(form, "Label88");
            capacity = shownNumber(form, "Label72b");
            massFlow = shownNumber(form, "Label84b");
            w.step(QStringLiteral("printed"));
            whenModal<kv::quotation::QuotationFormBase>(w, QStringLiteral("the quotation form"), [&](kv::quotation::QuotationFormBase* q) {
                typeInto(w, named<QLineEdit>(w, q, QStringLiteral("Edit7")), QStringLiteral("3 months")); // the validity
                fanwalk::whenSaveDialog(w, pdf);
                click(w, named<QPushButton>(w, q, QStringLiteral("BitBtn2")));
            });
            click(w, form->findChild<QPushButton*>(QStringLiteral("BitBtnPrint")));
        });
        ASSERT_TRUE(r.ok()) << r.report();

        for (const auto& [row, expected, what] : {std::tuple{liquid, c.liquid, "liquid"}, std::tuple{vapour, c.vapour, "vapour"}}) {
            SCOPED_TRACE(what);
            // a temperature in °C, captioned as a temperature, never as a subcooling or superheat
            EXPECT_EQ(row.unit, QStringLiteral("°C"));
            EXPECT_NEAR(kv::strToFloatDef(row.value, -999), expected, 0.06) << row.value.toStdString();
            EXPECT_TRUE(row.caption.contains(QStringLiteral("temperature"), Qt::CaseInsensitive)) << row.caption.toStdString();
            for (const char* key : {"txt0204", "txt0205", "txt0206"})
                EXPECT_NE(row.caption, dm.Text(QString::fromLatin1(key))) << row.caption.toStdString();
        }
        EXPECT_NE(liquid.caption, vapour.caption);

        Walk read;
        const QString text = fanwalk::writtenPdf(read, pdf);
        ASSERT_TRUE(read.failures.isEmpty()) << read.failures.join(u'\n').toStdString();
        // the page says what the screen says, and no subcooling or superheat in °C
        EXPECT_TRUE(pdfShowsRow(text, liquid.caption, liquid.value)) << text.toStdString();
        EXPECT_TRUE(pdfShowsRow(text, vapour.caption, vapour.value)) << text.toStdString();
        for (const char* key : {"txt0204", "txt0205", "txt0206"})
            EXPECT_FALSE(text.contains(dm.Text(QString::fromLatin1(key)))) << key << "\n" << text.toStdString();
        // and shows every caption whole, clear of its figure
        for (const kvdoccheck::Violation& v : kvdoccheck::check(kvdoccheck::readPdf(pdf)))
            ADD_FAILURE() << "page " << v.page << ": " << v.what.toStdString();

        // the refrigerant side's heat from the tables' enthalpies at the shown mass flow (kg/h)
        double dh = 0;
        if (c.duty == 2) {
            const double vapourIn = c.sat.hV + c.sat.cpV * (c.vapour - 40);
            const double liquidOut = c.sat.hL - c.sat.cpL * 2;
            dh = vapourIn - liquidOut;
        } else {
            const double vapourOut = c.sat.hV + c.sat.cpV * 5;
            const double liquidIn = c.line.hL - c.line.cpL * 3;
            dh = vapourOut - liquidIn;
        }
        const double tableCapacity = massFlow / 3600 * dh / 1000; // kW
        EXPECT_NEAR(tableCapacity, capacity, 0.02 * capacity);
    }
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
