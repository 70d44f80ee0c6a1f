// The extreme duties of the coil forms: in each application a coil form offers (heating and
// cooling water, condensing and evaporating refrigerant; chosen by a click on its item, the
// check's own duty of the application typed), the largest and smallest airflow and the highest
// and lowest air inlet, fluid inlet (or condensing / evaporating) and fluid outlet temperature
// that Calculate takes, each found by halving between a value calculated and one refused, each
// typed and calculated as the user does (the field typed, Tab, a click on Calculate). The plate
// units' external coil form is opened from the configuration form's coil picture once for each
// application of its coil panel. The results of each extreme are held against what a coil can
// do: the air's face velocity from 0 to 6 m/s, an air-side pressure drop up to 5000 Pa, a
// fluid's up to 1000 kPa (a refrigerant's up to 300 kPa), the air leaving between its inlet temperature and the fluid's (a
// condenser's hot gas), a liquid leaving between its inlet and the air's, a condensed
// refrigerant leaving below its condensing temperature and above the air's inlet, an
// evaporated one above its evaporating temperature and below the air's inlet, a capacity above
// 0 and no less than the air's sensible heat (no more for a coil that only heats); the value
// just past each extreme is refused with one message naming its field, no result shown, the
// other fields as they were and the form still up. The fan-unit duties the same way: the
// largest and smallest airflow and pressure the duty's fields take, the candidate list read at
// each, every candidate's figures held against what a fan can do (a speed and a power above 0,
// the power at least the air's, airflow times pressure, efficiencies from 0 to 100 %), an empty
// list saying so.
#include "BadInput.h"

#include <FormSweep.h>
#include <KvUi.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest/QTest>
#include <cmath>
#include <functional>
#include <optional>

namespace kvbadinput {

namespace {

// The figures of a result label ("  2,35", "30,0 / 18,5", "17 917 168"): blanks and
// thousands' spaces left out, the decimal comma read.
std::vector<double> figuresOf(const QString& text) {
    std::vector<double> out;
    static const QRegularExpression figure(QStringLiteral("-?[0-9][0-9 \u00a0\u202f]*(?:[,.][0-9]+)?"));
    auto it = figure.globalMatch(text);
    while (it.hasNext()) {
        QString f = it.next().captured(0);
        f.remove(u' ').remove(QChar(0x00a0)).remove(QChar(0x202f)).replace(u',', u'.');
        bool ok = false;
        const double v = f.toDouble(&ok);
        if (ok) out.push_back(v);
    }
    return out;
}

// The messages of one calculation, answered as the user answers them.
class Messages {
public:
    Messages() {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || m_handled.contains(box)) return;
            m_handled << box;
            seen << box->text().simplified();
            QPointer<QMessageBox> b(box);
            QTimer::singleShot(0, box, [b] {
                if (!b) return;
                const QList<QAbstractButton*> buttons = b->buttons();
                if (buttons.isEmpty()) b->reject();
                else QTest::mouseClick(buttons.first(), Qt::LeftButton);
            });
        });
        m_poll.start(5);
    }
    QStringList seen;

private:
    QTimer m_poll;
    QList<QPointer<QMessageBox>> m_handled;
};

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

} // namespace

namespace {
// The applications of the coil forms, in the order of their items.
const char* const kApplications[4] = {"heating", "cooling", "condensing", "evaporating"};
// The check's own duty of each application, typed when the check chooses it: air inlet
// temperature, humidity, fluid inlet (or condensing / evaporating temperature), fluid outlet
// (water coils only).
struct CoilDuty {
    const char* airIn;
    const char* humidity;
    const char* fluidIn;
    const char* fluidOut;
};
const CoilDuty kCoilDuties[4] = {{"-5", "80", "80", "60"}, {"30", "50", "7", "12"}, {"25", "50", "45", ""}, {"30", "50", "5", ""}};
// The check's duty of application `app` typed as the user does.
void typeOwnCoilDuty(QWidget* form, int app) {
    QPointer<QWidget> f(form);
    const CoilDuty& d = kCoilDuties[app];
    const char* values[4] = {d.airIn, d.humidity, d.fluidIn, d.fluidOut};
    for (int k = 0; k < 4 && f; ++k)
        if (*values[k]) kvlayout::type(form, QStringLiteral("Edit%1").arg(k + 4), QString::fromLatin1(values[k]));
    settle();
}
// The density of dry air at sea level (kg/m³) at `celsius`, and its specific heat (kJ/kg K).
double airDensity(double celsius) { return 101325.0 / (287.05 * (celsius + 273.15)); }
constexpr double kAirCp = 1.006;
} // namespace

void Typist::coilExtremes(QWidget* form) {
    static const QRegularExpression coilForm(QStringLiteral("^Frm_(detail|HRzBA)_batteries$"));
    if (!coilForm.match(form->objectName()).hasMatch()) return;
    const QString fname = QString::fromLatin1(form->metaObject()->className()) + u' ' + form->objectName();
    QPointer<QWidget> f(form);
    auto* group = form->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroup1"));
    // The applications the form offers (an item the user can click), the one it holds first.
    const int opened = group ? group->itemIndex() : -1;
    auto offers = [&](int i) {
        QAbstractButton* b = group ? group->item(i) : nullptr;
        return b && b->isVisible() && b->isEnabled() && group->isEnabled();
    };
    std::vector<int> offered;
    if (opened >= 0 && opened < 4) offered.push_back(opened);
    for (int i = 0; group && i < std::min(4, group->count()); ++i)
        if (i != opened && offers(i)) offered.push_back(i);
    if (offered.empty()) offered.push_back(-1);
    // The duty's fields as the form opened, typed back at the end.
    static const char* const dutyFields[] = {"Edit32", "Edit32LS", "Edit4", "Edit5", "Edit6", "Edit7"};
    QList<std::pair<QString, QString>> before;
    for (const char* n : dutyFields)
        if (auto* e = form->findChild<QLineEdit*>(QString::fromLatin1(n)); e && e->isVisible()) before << std::pair{e->objectName(), e->text()};
    for (const int app : offered) {
        if (!f || !f->isVisible()) {
            found(fname, QStringLiteral("wwRadioGroup1"), app >= 0 ? QString::fromLatin1(kApplications[app]) : QStringLiteral("the form's duty"),
                  QStringLiteral("the coil form closed before this application was calculated"));
            break;
        }
        const QString name = app >= 0 ? QString::fromLatin1(kApplications[app]) : QStringLiteral("the form's duty");
        const QString key = fname + QStringLiteral(" [") + name + u']';
        if (m_extremeForms.contains(key)) continue;
        if (app >= 0 && group->itemIndex() != app) {
            // The application chosen as the user does, then the check's own duty for it.
            Messages m;
            if (QApplication::activeWindow() != form) {
                form->activateWindow();
                (void)QTest::qWaitForWindowActive(form, 5000);
            }
            QAbstractButton* b = group->item(app);
            kvlayout::clickAt(b, QPoint(6, b->height() / 2));
            settle();
            if (!f) break;
            if (group->itemIndex() != app) {
                found(fname, QStringLiteral("wwRadioGroup1"), name, QStringLiteral("a click on the %1 item did not choose it").arg(name));
                continue;
            }
            typeOwnCoilDuty(form, app);
            for (const QString& said : m.seen)
                found(fname, QStringLiteral("wwRadioGroup1"), name, QStringLiteral("choosing the application and typing its duty was answered: ") + said.left(160));
        }
        if (!f) break;
        m_extremeForms << key;
        if (app >= 0) coilApplications << fname + QStringLiteral(" | ") + name;
        coilDutyExtremes(form, fname, app);
    }
    // The application the form opened with and its duty back, as the user leaves them.
    if (f && f->isVisible() && group && opened >= 0 && group->itemIndex() != opened) {
        Messages m;
        QAbstractButton* b = group->item(opened);
        kvlayout::clickAt(b, QPoint(6, b->height() / 2));
        settle();
        for (const auto& [field, text] : before) {
            auto* e = f ? form->findChild<QLineEdit*>(field) : nullptr;
            if (e && e->isVisible() && e->text() != text) kvlayout::type(form, field, text);
        }
        settle();
    }
}

void Typist::coilPanelExtremes(QWidget* form) {
    auto* panel = form->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroupBAC"));
    auto* picture = form->findChild<QWidget*>(QStringLiteral("ImageBAC"));
    if (!panel || !picture || !panel->isVisible() || !panel->isEnabled() || !picture->isVisible() || !picture->isEnabled()) return;
    const QString fname = QString::fromLatin1(form->metaObject()->className()) + u' ' + form->objectName();
    if (m_extremeForms.contains(fname + QStringLiteral(" | wwRadioGroupBAC"))) return;
    m_extremeForms << fname + QStringLiteral(" | wwRadioGroupBAC");
    QPointer<QWidget> f(form);
    const int before = panel->itemIndex();
    // Each application of the panel chosen as the user does, the coil form opened from the
    // picture: its applications not calculated yet are, then it is closed by its own button.
    auto open = [&](int item) {
        bool reached = false;
        // A message instead of the coil form is answered; the coil form's own are its
        // extremes' to answer.
        std::optional<Messages> m;
        m.emplace();
        QStringList said;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (reached || !w || !w->isVisible() || qobject_cast<QMessageBox*>(w)) return;
            if (w->objectName() != QLatin1String("Frm_HRzBA_batteries")) {
                // Another form than the coil form: not this check's, closed.
                if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
                else w->close();
                return;
            }
            reached = true;
            QPointer<QWidget> coil(w);
            said = m->seen;
            m.reset();
            QTimer::singleShot(0, w, [this, coil] {
                settle();
                if (!coil) return;
                coilExtremes(coil);
                auto* close = coil ? coil->findChild<QAbstractButton*>(QStringLiteral("BitBtnWithColor1")) : nullptr;
                if (close && close->isVisible()) kvlayout::clickAt(close, close->rect().center());
                settle();
                if (coil && coil->isVisible()) coil->close();
            });
        });
        poll.start(5);
        if (QApplication::activeWindow() != form) {
            form->activateWindow();
            (void)QTest::qWaitForWindowActive(form, 5000);
        }
        if (!f || !picture->isVisible()) return false;
        kvlayout::clickAt(picture, picture->rect().center());
        settle();
        poll.stop();
        if (!reached && item != before)
            found(fname, QStringLiteral("ImageBAC"), QStringLiteral("coil application %1").arg(item),
                  QStringLiteral("the coil picture opened no coil form: ") + (m ? m->seen : said).join(QStringLiteral(" / ")).left(160));
        return reached;
    };
    // A picture that opens no coil form (a catalogue's drawing): nothing to calculate.
    if (before < 0 || !open(before)) return;
    for (int i = 0; i < panel->count() && f && f->isVisible(); ++i) {
        QAbstractButton* b = panel->item(i);
        if (i == before || !b || !b->isVisible() || !b->isEnabled()) continue;
        QStringList said;
        if (panel->itemIndex() != i) {
            Messages m;
            kvlayout::clickAt(b, QPoint(6, b->height() / 2));
            settle();
            said = m.seen;
        }
        // An application the panel does not take, or whose picture goes, is said, not skipped.
        if (f && panel->itemIndex() == i && picture->isVisible()) open(i);
        else if (f)
            found(fname, QStringLiteral("wwRadioGroupBAC"), QStringLiteral("coil application %1").arg(i),
                  QStringLiteral("a click on the item did not choose it or hid the coil picture: ") + said.join(QStringLiteral(" / ")).left(160));
    }
    if (f && f->isVisible() && before >= 0 && panel->itemIndex() != before) {
        Messages m;
        if (QAbstractButton* b = panel->item(before)) kvlayout::clickAt(b, QPoint(6, b->height() / 2));
        settle();
    }
}

void Typist::coilDutyExtremes(QWidget* form, const QString& fname, int app) {
    QPointer<QWidget> f(form);
    auto* calculate = form->findChild<QAbstractButton*>(QStringLiteral("BitBtn2"));
    QWidget* results = form->findChild<QWidget*>(QStringLiteral("PanelResultat"));
    auto* airflowM3h = form->findChild<QLineEdit*>(QStringLiteral("Edit32"));
    auto* airflowLs = form->findChild<QLineEdit*>(QStringLiteral("Edit32LS"));
    QLineEdit* airflow = airflowM3h && airflowM3h->isVisible() ? airflowM3h : airflowLs;
    auto* airIn = form->findChild<QLineEdit*>(QStringLiteral("Edit4"));
    auto* fluidIn = form->findChild<QLineEdit*>(QStringLiteral("Edit6"));
    auto* fluidOut = form->findChild<QLineEdit*>(QStringLiteral("Edit7"));
    if (!calculate || !results || !airflow || !airflow->isVisible() || !airIn || !fluidIn || !calculate->isVisible())
        return; // no duty the form can calculate
    const QString appName = app >= 0 ? QString::fromLatin1(kApplications[app]) : QString();
    auto kaseOf = [&](const QString& kase) { return appName.isEmpty() ? kase : kase + QStringLiteral(", ") + appName; };
    // Without an airflow the user types one a coil of any size takes.
    if (airflow->text().trimmed().isEmpty())
        kvlayout::type(form, airflow->objectName(), airflow == airflowLs ? QStringLiteral("100") : QStringLiteral("360"));
    // Without a coil of the application the user chooses the first the list offers.
    if (!calculate->isEnabled()) {
        auto* lookup = form->findChild<QComboBox*>(QStringLiteral("JvDBLookupCombo1"));
        for (int i = 0; lookup && i < lookup->count(); ++i) {
            const QString t = lookup->itemText(i).trimmed();
            if (t.isEmpty() || lookup->itemData(i).toString() == QLatin1String("AUTRE")) continue;
            Messages m;
            kvlayout::chooseItem(lookup, t);
            settle();
            break;
        }
    }
    if (!f || !calculate->isEnabled()) {
        if (app >= 0)
            found(fname, QStringLiteral("BitBtn2"), kaseOf(QStringLiteral("extremes")), QStringLiteral("Calculate stays disabled with the %1 duty").arg(appName));
        return; // the duty is not complete (a coil to choose)
    }
    const QString airflowField = airflow->objectName();
    auto label = [form](const char* name) { return form->findChild<QLabel*>(QString::fromLatin1(name)); };
    auto shownText = [&](const char* name) { return label(name) ? label(name)->text().trimmed() : QString(); };
    auto caption = [&](const char* name) {
        QLabel* l = label(name);
        QString c = l ? l->text().simplified() : QString();
        while (c.endsWith(u':')) c.chop(1);
        return c.trimmed();
    };
    auto found = [&](const QString& field, const QString& kase, const QString& what) { findings << Finding{fname, field, kase, what}; };

    // One calculation of the duty with `text` in `e`: whether a result shows without a message,
    // and the other fields before and after.
    struct Calc {
        bool shown = false;
        bool refusedByField = false; // refused when the field was left: nothing to calculate
        bool closed = false;         // the form went away
        QStringList messages;
        QStringList othersBefore, othersAfter;
    };
    auto calc = [&](QLineEdit* e, const QString& text) -> Calc {
        Calc c;
        if (!f || !e) return c;
        // The form in front, as after the user's click on it (a message that went leaves it so):
        // only then does leaving the field reach it.
        if (QApplication::activeWindow() != form) {
            form->activateWindow();
            (void)QTest::qWaitForWindowActive(form, 5000);
        }
        c.othersBefore = fieldStates(form, e);
        Messages m;
        kvlayout::type(form, e->objectName(), text);
        settle();
        // Refused as the field was left: the user reads the message and the value before.
        c.refusedByField = !m.seen.isEmpty();
        if (f && !c.refusedByField && calculate->isEnabled()) kvlayout::clickAt(calculate, calculate->rect().center());
        settle();
        c.messages = m.seen;
        c.closed = !f || !f->isVisible();
        c.shown = !c.closed && results->isVisible() && m.seen.isEmpty();
        if (!c.closed) c.othersAfter = fieldStates(form, e);
        return c;
    };
    // The results of a calculated extreme, held against what a coil of the application can do.
    auto holdResults = [&](const QString& field, const QString& kase, const QString& typed) {
        ran << Finding{fname, field, kase, {}}.key();
        const std::vector<double> velocity = figuresOf(shownText("Label76b"));
        const std::vector<double> air = figuresOf(shownText("Label77b"));
        const std::vector<double> airDrop = figuresOf(shownText("Label79b"));
        const std::vector<double> fluidDrop = figuresOf(shownText("Label85b"));
        const std::vector<double> fluid = figuresOf(shownText("Label86b"));
        const std::vector<double> capacity = figuresOf(shownText("Label72b"));
        const QString at = QStringLiteral("at %1 = %2: ").arg(field, typed);
        // Shown to two decimals: the smallest airflows show 0,00.
        if (velocity.size() != 1 || velocity[0] < 0 || velocity[0] > 6.0 * 1.005)
            found(field, kase, at + QStringLiteral("an air velocity of '%1' m/s, not from 0 to 6").arg(shownText("Label76b")));
        if (airDrop.size() != 1 || airDrop[0] < 0 || airDrop[0] > 5000)
            found(field, kase, at + QStringLiteral("an air-side pressure drop of '%1' Pa, not from 0 to 5000").arg(shownText("Label79b")));
        if (label("Label85b") && label("Label85b")->isVisible() && (fluidDrop.size() != 1 || fluidDrop[0] < 0 || fluidDrop[0] > 1000))
            found(field, kase, at + QStringLiteral("a fluid-side pressure drop of '%1' kPa, not from 0 to 1000").arg(shownText("Label85b")));
        // A refrigerant's drop beyond a few K of its saturation temperature: no DX coil is
        // circuited for it (300 kPa shifts R410A evaporating at 5 °C by some 12 K).
        if ((app == 2 || app == 3) && label("Label85b") && label("Label85b")->isVisible() && fluidDrop.size() == 1 && fluidDrop[0] > 300)
            found(field, kase, at + QStringLiteral("a refrigerant pressure drop of '%1' kPa, above 300").arg(shownText("Label85b")));
        if (air.size() != 2 || fluid.empty()) {
            found(field, kase, at + QStringLiteral("the result shows no air temperatures in and out ('%1') or no fluid temperature ('%2')")
                                       .arg(shownText("Label77b"), shownText("Label86b")));
            return;
        }
        // The air leaves between its inlet temperature and the fluid's: a liquid's inlet, an
        // evaporating refrigerant's saturation temperature, a condensing one's hot gas (it
        // enters superheated: the inlet temperature its row shows, else the condensing
        // temperature).
        double hot = fluid[0];
        const std::vector<double> gas = figuresOf(shownText("Label88b"));
        if (app == 2 && gas.size() == 1 && gas[0] > hot) hot = gas[0];
        const double lo = std::min(air[0], hot) - 0.15, hi = std::max(air[0], hot) + 0.15;
        if (air[1] < lo || air[1] > hi)
            found(field, kase, at + QStringLiteral("the air leaves at %1 °C, not between its inlet's %2 °C and the fluid's %3 °C")
                                       .arg(air[1]).arg(air[0]).arg(hot));
        // A liquid leaves between its inlet temperature and the air's.
        if ((app == 0 || app == 1) && fluid.size() == 2) {
            const double flo = std::min(air[0], fluid[0]) - 0.15, fhi = std::max(air[0], fluid[0]) + 0.15;
            if (fluid[1] < flo || fluid[1] > fhi)
                found(field, kase, at + QStringLiteral("the liquid leaves at %1 °C, not between its inlet's %2 °C and the air's %3 °C")
                                           .arg(fluid[1]).arg(fluid[0]).arg(air[0]));
        }
        // A condensed refrigerant leaves as liquid below its condensing temperature (subcooled)
        // and above the air's inlet that cools it; an evaporated one as vapour above its
        // evaporating temperature (superheated) and below the air's inlet that warms it.
        if (app == 2 || app == 3) {
            const char* const rowName = app == 2 ? "Label87b" : "Label88b";
            const std::vector<double> leaving = figuresOf(shownText(rowName));
            const double t = fluid[0];
            if (leaving.size() != 1)
                found(field, kase, at + QStringLiteral("the leaving refrigerant's temperature shows '%1'").arg(shownText(rowName)));
            else if (app == 2 && !(leaving[0] < t && leaving[0] > air[0] - 0.05))
                found(field, kase, at + QStringLiteral("the liquid leaves at %1 °C, not below the condensing %2 °C and above the air's inlet %3 °C")
                                           .arg(leaving[0]).arg(t).arg(air[0]));
            else if (app == 3 && !(leaving[0] > t && leaving[0] < air[0] + 0.05))
                found(field, kase, at + QStringLiteral("the vapour leaves at %1 °C, not above the evaporating %2 °C and below the air's inlet %3 °C")
                                           .arg(leaving[0]).arg(t).arg(air[0]));
        }
        // The capacity is above 0 and no less than the air's sensible heat (its airflow at the
        // inlet's density); a coil that only heats gives no more than that heat.
        const bool ls = !(label("Label75b") && label("Label75b")->isVisible());
        std::vector<double> q = figuresOf(shownText(ls ? "Label75bLS" : "Label75b"));
        if (q.size() == 1 && ls) q[0] *= 3.6;
        if (q.size() == 1 && app >= 0) {
            const double sensible = q[0] / 3600.0 * airDensity(air[0]) * kAirCp * std::abs(air[1] - air[0]);
            const bool dry = app == 0 || app == 2;
            if (capacity.empty() || capacity[0] < 0 || (capacity[0] == 0 && sensible > 0.02))
                found(field, kase, at + QStringLiteral("a total capacity of '%1' kW, not above 0").arg(shownText("Label72b")));
            else if (capacity[0] < 0.6 * sensible - 0.02 || (dry && capacity[0] > 1.6 * sensible + 0.02))
                found(field, kase, at + QStringLiteral("a total capacity of %1 kW against the air's sensible heat of %2 kW (%3 m³/h from %4 to %5 °C)")
                                           .arg(capacity[0]).arg(sensible, 0, 'f', 2).arg(q[0]).arg(air[0]).arg(air[1]));
        }
    };
    // The value just past an extreme: refused with one message naming the field, no result,
    // the other fields as they were and the form still up.
    auto holdRefusal = [&](QLineEdit* e, const QString& fieldCaption, const QString& kase, const QString& typed, const Calc& c) {
        const QString field = e ? e->objectName() : QString();
        ran << Finding{fname, field, kase, {}}.key();
        if (c.closed) {
            found(field, kase, QStringLiteral("'%1' closed the form").arg(typed));
            return;
        }
        if (c.shown) {
            // Past an end of the check's own: no coil runs there.
            found(field, kase, QStringLiteral("'%1' was calculated").arg(typed));
            return;
        }
        if (c.messages.size() != 1)
            found(field, kase, QStringLiteral("'%1' was answered by %2 messages").arg(typed).arg(c.messages.size()));
        if (!c.refusedByField && results->isVisible())
            found(field, kase, QStringLiteral("'%1' was refused at Calculate and a result is still shown").arg(typed));
        if (c.refusedByField && e && Quantity::read(e->text()) == Quantity::read(typed))
            found(field, kase, QStringLiteral("'%1' was refused as the field was left and the field still shows it").arg(typed));
        if (!c.messages.isEmpty() && !fieldCaption.isEmpty() && !c.messages.first().contains(fieldCaption, Qt::CaseInsensitive))
            found(field, kase, QStringLiteral("'%1' was refused by a message that does not name '%2': %3").arg(typed, fieldCaption, c.messages.first().left(160)));
        if (c.othersAfter != c.othersBefore) {
            QStringList changed;
            for (const QString& s : c.othersAfter)
                if (!c.othersBefore.contains(s)) changed << s;
            found(field, kase, QStringLiteral("'%1' was refused and other fields changed: %2").arg(typed, changed.join(QStringLiteral("; ")).left(160)));
        }
        checkLanguage(Finding{fname, field, kase, {}}, c.messages);
    };
    // Halves between a value calculated (`good`) and one refused (`bad`) down to `step`: the
    // last one calculated and the first refused.
    auto edge = [&](QLineEdit* e, double good, double bad, double step, int decimals) {
        while (std::abs(bad - good) > step * 1.0001 && f) {
            double mid = (good + bad) / 2;
            mid = std::round(mid / step) * step;
            if (mid == good || mid == bad) break;
            if (calc(e, Quantity::text(mid, decimals)).shown) good = mid;
            else bad = mid;
        }
        return std::make_pair(good, bad);
    };

    const QString airflowBefore = airflow->text();
    const std::optional<double> start = Quantity::read(airflowBefore);
    ran << Finding{fname, airflowField, kaseOf(QStringLiteral("extremes")), {}}.key();
    Calc first = calc(airflow, airflowBefore);
    // A duty the form refuses (its defaults for an application just opened): the user types
    // one of the application.
    if (start && !first.shown && app >= 0 && f) {
        {
            Messages m;
            typeOwnCoilDuty(form, app);
        }
        first = calc(airflow, airflowBefore);
    }
    auto* fluidList = form->findChild<QComboBox*>(QStringLiteral("ComboBox2"));
    if (start && !first.shown && (app == 2 || app == 3) && f && fluidList && fluidList->isVisible() &&
        !fluidList->currentText().contains(QLatin1String("R410A"))) {
        // Not calculated with the refrigerant the form shows: a finding; the extremes go on with
        // the refrigerant the user then chooses.
        found(airflowField, kaseOf(QStringLiteral("extremes")),
              QStringLiteral("the duty (%1 = '%2', %3) is not calculated: %4")
                  .arg(airflowField, airflowBefore, fluidList->currentText(), first.messages.join(QStringLiteral(" / ")).left(160)));
        {
            Messages m;
            kvlayout::chooseItem(fluidList, QStringLiteral("R410A"));
            settle();
        }
        first = calc(airflow, airflowBefore);
        if (!first.shown) {
            found(airflowField, kaseOf(QStringLiteral("extremes with R410A")),
                  QStringLiteral("the duty (%1 = '%2', R410A) is not calculated: %3")
                      .arg(airflowField, airflowBefore, first.messages.join(QStringLiteral(" / ")).left(160)));
            return;
        }
    } else if (!start || !first.shown) {
        found(airflowField, kaseOf(QStringLiteral("extremes")),
              QStringLiteral("the duty the form holds (%1 = '%2') is not calculated: %3")
                  .arg(airflowField, airflowBefore, first.messages.join(QStringLiteral(" / ")).left(160)));
        return;
    }
    const QString airflowCaption = caption("Label32");
    // The largest airflow: doubled until refused (or past any unit's air), then halved.
    {
        double good = *start, bad = 0;
        for (double v = std::max(2.0, good * 2); v <= 2e7 && f; v *= 2) {
            if (calc(airflow, Quantity::text(std::round(v), 0)).shown) good = std::round(v);
            else {
                bad = std::round(v);
                break;
            }
        }
        const QString kase = kaseOf(QStringLiteral("largest airflow"));
        if (bad == 0) {
            found(airflowField, kase, QStringLiteral("Calculate takes any airflow (%1)").arg(Quantity::text(good, 0)));
        } else {
            const auto [largest, past] = edge(airflow, good, bad, 1, 0);
            const Calc c = calc(airflow, Quantity::text(past, 0));
            holdRefusal(airflow, airflowCaption, QStringLiteral("just past the ") + kase, Quantity::text(past, 0), c);
            if (calc(airflow, Quantity::text(largest, 0)).shown) holdResults(airflowField, kase, Quantity::text(largest, 0));
            extremes << QStringLiteral("%1 | %2: %3 %4").arg(fname, airflowField, kase, Quantity::text(largest, 0));
        }
    }
    // The smallest airflow from 1.
    if (f) {
        const QString kase = kaseOf(QStringLiteral("smallest airflow"));
        if (calc(airflow, QStringLiteral("1")).shown) {
            holdResults(airflowField, kase, QStringLiteral("1"));
            extremes << QStringLiteral("%1 | %2: %3 1").arg(fname, airflowField, kase);
            holdRefusal(airflow, airflowCaption, QStringLiteral("just past the ") + kase, QStringLiteral("0"), calc(airflow, QStringLiteral("0")));
        } else {
            const auto [smallest, below] = edge(airflow, *start, 1, 1, 0);
            const Calc c = calc(airflow, Quantity::text(below, 0));
            holdRefusal(airflow, airflowCaption, QStringLiteral("just past the ") + kase, Quantity::text(below, 0), c);
            if (calc(airflow, Quantity::text(smallest, 0)).shown) holdResults(airflowField, kase, Quantity::text(smallest, 0));
            extremes << QStringLiteral("%1 | %2: %3 %4").arg(fname, airflowField, kase, Quantity::text(smallest, 0));
        }
    }
    if (f) calc(airflow, airflowBefore);
    // The highest and lowest of each temperature the duty shows, to a tenth of a degree, each
    // from the duty's value (the others at theirs).
    struct Temperature {
        QLineEdit* edit;
        const char* caption;
        const char* what;
        double highest, lowest;
    };
    const bool water = fluidOut && fluidOut->isVisible();
    std::vector<Temperature> temperatures{{airIn, "Label4", "air inlet", 120, -100}, {fluidIn, "Label6", "fluid inlet", 200, -100}};
    if (water) temperatures.push_back({fluidOut, "Label7", "fluid outlet", 200, -100});
    for (const Temperature& t : temperatures) {
        if (!f || !t.edit->isVisible()) continue;
        const QString textBefore = t.edit->text();
        const std::optional<double> value = Quantity::read(textBefore);
        if (!value) continue;
        const QString field = t.edit->objectName(), fieldCaption = caption(t.caption);
        for (const auto& [which, end] : {std::pair<const char*, double>{"highest", t.highest}, {"lowest", t.lowest}}) {
            if (!f) break;
            const QString kase = kaseOf(QStringLiteral("%1 %2").arg(QString::fromLatin1(which), QString::fromLatin1(t.what)));
            if (calc(t.edit, Quantity::text(end, 1)).shown) {
                holdResults(field, kase, Quantity::text(end, 1));
                extremes << QStringLiteral("%1 | %2: %3 %4").arg(fname, field, kase, Quantity::text(end, 1));
                // The check's own end taken: a tenth past it is refused.
                const QString past = Quantity::text(end + (end > *value ? 0.1 : -0.1), 1);
                holdRefusal(t.edit, fieldCaption, QStringLiteral("just past the ") + kase, past, calc(t.edit, past));
                continue;
            }
            const auto [extreme, past] = edge(t.edit, *value, end, 0.1, 1);
            const Calc c = calc(t.edit, Quantity::text(past, 1));
            holdRefusal(t.edit, fieldCaption, QStringLiteral("just past the ") + kase, Quantity::text(past, 1), c);
            if (calc(t.edit, Quantity::text(extreme, 1)).shown) holdResults(field, kase, Quantity::text(extreme, 1));
            extremes << QStringLiteral("%1 | %2: %3 %4").arg(fname, field, kase, Quantity::text(extreme, 1));
        }
        // The field's value back, the duty calculated again.
        if (f) calc(t.edit, textBefore);
    }
}

void Typist::heatRecoveryExtremes(QWidget* form) {
    if (form->objectName() != QLatin1String("Frm_Menu")) return;
    const QString fname = QString::fromLatin1(form->metaObject()->className()) + u' ' + form->objectName();
    auto edit = [form](const char* name) { return form->findChild<QLineEdit*>(QString::fromLatin1(name)); };
    QLineEdit* supply = edit("Edit1");
    QLineEdit* extract = edit("Edit4");
    QLabel* efficiency = form->findChild<QLabel*>(QStringLiteral("LabelRend2"));
    QLineEdit* outs[6] = {edit("Edit7"), edit("Edit8"), edit("Edit9"), edit("Edit10"), edit("Edit11"), edit("Edit12")};
    if (!supply || !extract || !efficiency || !supply->isVisible() || !extract->isVisible() || !edit("Edit2") || !edit("Edit5"))
        return; // no heat-recovery duty on this start form
    for (QLineEdit* o : outs)
        if (!o) return;
    if (m_extremeForms.contains(fname)) return;
    m_extremeForms << fname;
    QPointer<QWidget> f(form);
    // The sizes the pointer rates the duty for.
    QList<QPointer<QAbstractButton>> sizes;
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        if (b->isVisible() && !b->property("model").toString().isEmpty()) sizes << b;
    if (sizes.isEmpty()) return;
    const Row* airflowRow = rowOf(m_program, QStringLiteral("Frm_Menu | Panel1/GroupBox1/Edit1"));
    const int most = airflowRow ? int(std::lround(airflowRow->quantity.max)) : 0;
    if (most <= 0) return;
    const int least = std::max(1, int(std::lround(airflowRow->quantity.min)));
    struct Duty {
        const char* name;
        int supply, extract;
        int outdoor, outdoorRh, indoor, indoorRh;
    };
    // The ends of the duty's rows: the largest airflows in the coldest and the hottest outdoor
    // air, a typical airflow in dry and in saturated air, the smallest airflow.
    const Duty duties[] = {
        {"largest airflow, coldest outdoor air", most, most, -20, 90, 20, 50},
        {"largest airflow, hottest outdoor air", most, most, 50, 0, 0, 100},
        {"half the largest airflow, saturated air", most / 2, most / 2, -20, 100, 50, 100},
        {"smallest airflow", least, least, -20, 90, 20, 50},
        {"supply twice the extract", most, most / 2, -20, 90, 20, 50},
    };
    const QString before[6] = {supply->text(), edit("Edit2")->text(), edit("Edit3")->text(), extract->text(), edit("Edit5")->text(), edit("Edit6")->text()};
    for (const Duty& d : duties) {
        if (!f) return;
        const QString values[6] = {QString::number(d.supply), QString::number(d.outdoor), QString::number(d.outdoorRh),
                                   QString::number(d.extract), QString::number(d.indoor), QString::number(d.indoorRh)};
        {
            Messages m;
            for (int i = 0; i < 6 && f; ++i) kvlayout::type(form, QStringLiteral("Edit%1").arg(i + 1), values[i]);
            settle();
            for (const QString& said : m.seen)
                found(fname, QStringLiteral("Edit1"), QString::fromLatin1(d.name), QStringLiteral("the duty was answered: ") + said.left(160));
        }
        ran << Finding{fname, QStringLiteral("Edit1"), QString::fromLatin1(d.name), {}}.key();
        int rated = 0;
        for (const QPointer<QAbstractButton>& b : sizes) {
            if (!f || !b || !b->isVisible()) continue;
            Messages m;
            QTest::mouseMove(b, b->rect().center() - QPoint(2, 0));
            QTest::mouseMove(b, b->rect().center());
            settle();
            if (!efficiency->isVisible()) continue; // the size does not take the duty
            ++rated;
            const QString at = QStringLiteral("%1 (%2): ").arg(QString::fromLatin1(d.name), b->objectName());
            auto value = [&](int i) { return Quantity::read(outs[i]->text().trimmed()); };
            const std::vector<double> e = figuresOf(efficiency->text());
            if (e.empty() || e[0] < 0 || e[0] > 100)
                found(fname, QStringLiteral("LabelRend2"), QString::fromLatin1(d.name), at + QStringLiteral("an efficiency of '%1'").arg(efficiency->text()));
            const double lo = std::min(d.outdoor, d.indoor) - 0.15, hi = std::max(d.outdoor, d.indoor) + 0.15;
            for (int i : {0, 3}) {
                const std::optional<double> t = value(i);
                if (!t || *t < lo || *t > hi)
                    found(fname, outs[i]->objectName(), QString::fromLatin1(d.name),
                          at + QStringLiteral("the air leaves at '%1' °C, not between the inlets' %2 and %3 °C").arg(outs[i]->text()).arg(d.outdoor).arg(d.indoor));
            }
            for (int i : {1, 4}) {
                const std::optional<double> rh = value(i);
                if (!rh || *rh < 0 || *rh > 100.05)
                    found(fname, outs[i]->objectName(), QString::fromLatin1(d.name), at + QStringLiteral("a relative humidity of '%1' %").arg(outs[i]->text()));
            }
            // The supply's heat: its airflow warmed (or cooled) from the outdoor air to its
            // outlet, dry air of 1,2 to 1,45 kg/m³ and 1,006 kJ/kgK (the outdoor air is not
            // dried on the way in), within a tenth.
            const std::optional<double> t = value(0), power = value(2);
            if (t && power && std::abs(*t - d.outdoor) >= 2) {
                const double heat = d.supply / 3600.0 * 1.006 * std::abs(*t - d.outdoor);
                if (std::abs(*power) < heat * 1.2 * 0.9 || std::abs(*power) > heat * 1.45 * 1.1)
                    found(fname, outs[2]->objectName(), QString::fromLatin1(d.name),
                          at + QStringLiteral("the supply's power '%1' kW, not the %2 to %3 kW of its airflow warmed from %4 to %5 °C")
                                   .arg(outs[2]->text()).arg(heat * 1.2 * 0.9, 0, 'f', 2).arg(heat * 1.45 * 1.1, 0, 'f', 2).arg(d.outdoor).arg(*t));
            }
            for (const QString& said : m.seen)
                found(fname, b->objectName(), QString::fromLatin1(d.name), at + QStringLiteral("rating the size was answered: ") + said.left(160));
        }
        extremes << QStringLiteral("%1 | %2: %3 size(s) rated").arg(fname, QString::fromLatin1(d.name)).arg(rated);
        if (d.supply == most && d.extract == most && rated == 0)
            found(fname, QStringLiteral("Edit1"), QString::fromLatin1(d.name), QStringLiteral("no size rates the largest airflow the form takes"));
    }
    // The duty back as it was.
    Messages m;
    for (int i = 0; i < 6 && f; ++i) kvlayout::type(form, QStringLiteral("Edit%1").arg(i + 1), before[i]);
    settle();
}

// The candidate columns of a list: the value labels of each row, by the list's layout (a unit
// list, or a single-fan list with its own duty fields), the columns 30 apart.
namespace {
struct FanRows {
    int airflow, pressure, speed, power;
    std::vector<int> efficiencies;
};
const FanRows& fanRowsOf(QWidget* list) {
    static const FanRows units{11, 12, 16, 14, {17, 18}};
    static const FanRows singles{11, 12, 16, 14, {17, 18, 19}};
    return list->findChild<QWidget*>(QStringLiteral("PanelDuty")) ? singles : units;
}
} // namespace

void Typist::holdCandidates(QWidget* list, const QString& fname, const QString& field, const QString& kase, const QString& at) {
    ran << Finding{fname, field, kase, {}}.key();
    const FanRows& rows = fanRowsOf(list);
    auto shownLabel = [list](int n) -> QLabel* {
        QLabel* l = list->findChild<QLabel*>(QStringLiteral("Label%1").arg(n));
        return l && l->isVisible() ? l : nullptr;
    };
    int candidates = 0;
    for (int k = 0; k < 4; ++k) {
        QWidget* data = list->findChild<QWidget*>(QStringLiteral("Panel%1B").arg(k + 2));
        QWidget* button = list->findChild<QWidget*>(QStringLiteral("BitBtn%1").arg(k + 2));
        if (!data || !data->isVisible() || !button || !button->isVisible()) continue;
        ++candidates;
        const int o = 30 * k;
        const QString who = at + QStringLiteral("the candidate '%1': ").arg(qobject_cast<QAbstractButton*>(button) ? qobject_cast<QAbstractButton*>(button)->text() : QString());
        auto value = [&](int n) -> std::optional<double> {
            QLabel* l = shownLabel(n + o);
            if (!l) return std::nullopt;
            const std::vector<double> v = figuresOf(l->text());
            if (v.empty()) return std::nullopt;
            return v.back(); // "3 x 400": the voltage's figure
        };
        auto text = [&](int n) {
            QLabel* l = list->findChild<QLabel*>(QStringLiteral("Label%1").arg(n + o));
            return l ? l->text().trimmed() : QString();
        };
        const std::optional<double> q = value(rows.airflow), dp = value(rows.pressure), p = value(rows.power), n = value(rows.speed);
        if (!q || *q <= 0) found(fname, field, kase, who + QStringLiteral("an airflow of '%1'").arg(text(rows.airflow)));
        if (!dp || *dp < 0) found(fname, field, kase, who + QStringLiteral("a pressure of '%1' Pa").arg(text(rows.pressure)));
        if (!n || *n <= 0) found(fname, field, kase, who + QStringLiteral("a speed of '%1' rpm, not above 0").arg(text(rows.speed)));
        if (!p || *p <= 0) {
            found(fname, field, kase, who + QStringLiteral("a power of '%1' W, not above 0").arg(text(rows.power)));
        } else if (q && dp) {
            // The air's power at the working point shown: no fan delivers more than it takes.
            QLabel* unit = list->findChild<QLabel*>(QStringLiteral("Label%1").arg(rows.airflow + 10 + o));
            const bool ls = unit && unit->text().contains(QStringLiteral("l/s"));
            const double air = (ls ? *q / 1000.0 : *q / 3600.0) * *dp;
            if (*p + 1 < air)
                found(fname, field, kase, who + QStringLiteral("a power of %1 W, below the air's %2 W (%3 %4 at %5 Pa)")
                                                   .arg(*p).arg(air, 0, 'f', 1).arg(*q).arg(ls ? QStringLiteral("l/s") : QStringLiteral("m³/h")).arg(*dp));
        }
        for (int e : rows.efficiencies) {
            if (!shownLabel(e + o)) continue;
            const std::optional<double> v = value(e);
            if (!v || *v < 0 || *v > 100)
                found(fname, field, kase, who + QStringLiteral("an efficiency of '%1' %, not from 0 to 100").arg(text(e)));
        }
    }
    if (candidates == 0) {
        auto* none = list->findChild<QLabel*>(QStringLiteral("LabelNoUnit"));
        if (!none || !none->isVisible() || none->text().trimmed().isEmpty())
            found(fname, field, kase, at + QStringLiteral("the list shows no candidate and says nothing of it"));
    }
    QString value = at;
    if (value.endsWith(QStringLiteral(": "))) value.chop(2);
    extremes << QStringLiteral("%1 | %2: %3 %4 (%5 candidate(s) shown)").arg(fname, field, kase, value).arg(candidates);
}

namespace {
// A duty field of a fan-unit form: its edit, the caption its messages name, the lowest value
// it can take and the duty's value it starts from.
struct DutyField {
    QLineEdit* edit;
    QString caption;
    double lowest;
    QString start;
};
QString captionOf(QWidget* form, const char* name) {
    auto* l = form->findChild<QLabel*>(QString::fromLatin1(name));
    QString c = l ? l->text().simplified() : QString();
    while (c.endsWith(u':')) c.chop(1);
    return c.trimmed();
}
// The duty of a fan-unit form typed as the user does, where it holds none one every range
// takes (`startAirflow`, `startPressure` receive it); the messages it met.
QStringList typeStartDuty(QWidget* form, QLineEdit* airflow, bool ls, QLineEdit* pressure, QString& startAirflow, QString& startPressure) {
    const QString a = airflow->text().trimmed(), p = pressure->text().trimmed();
    startAirflow = a.isEmpty() ? (ls ? QStringLiteral("280") : QStringLiteral("1000")) : a;
    startPressure = p.isEmpty() ? QStringLiteral("100") : p;
    Messages m;
    kvlayout::type(form, airflow->objectName(), startAirflow);
    kvlayout::type(form, pressure->objectName(), startPressure);
    settle();
    QTest::qWait(60); // a list computed on a short timer after the change
    return m.seen;
}
} // namespace

// The duty typed back as it was (what the form answers meanwhile is not a case).
static void restoreDuty(QWidget* form, QLineEdit* airflow, const QString& airflowBefore, QLineEdit* pressure,
                        const QString& pressureBefore) {
    Messages m;
    kvlayout::type(form, airflow->objectName(), airflowBefore);
    kvlayout::type(form, pressure->objectName(), pressureBefore);
    settle();
}

// The extremes of the duty fields `fields`, each found by typing as the user does (doubled
// from the duty's value until refused, then halved to a unit; the lowest tried first); at each
// extreme (the other field at the duty's value) `hold` reads the list; the values just past
// the ends are refused by one message naming the field, the field showing its value before.
static void dutyExtremes(QWidget* form, const QString& fname, const std::vector<DutyField>& fields, QList<Finding>& findings,
                         QStringList& ran, const std::function<void(const QString& field, const QString& kase, const QString& at)>& hold,
                         const std::function<void(const Finding&, const QStringList&)>& language) {
    QPointer<QWidget> f(form);
    auto found = [&](const QString& field, const QString& kase, const QString& what) { findings << Finding{fname, field, kase, what}; };
    struct Typed {
        bool taken = false; // no message and the field shows what was typed
        bool cut = false;   // the box took fewer characters than typed
        QStringList messages;
        QString shown;
    };
    auto typeIn = [&](QLineEdit* e, const QString& text) {
        Typed t;
        if (!f) return t;
        if (QApplication::activeWindow() != form) {
            form->activateWindow();
            (void)QTest::qWaitForWindowActive(form, 5000);
        }
        Messages m;
        kvlayout::type(form, e->objectName(), text);
        settle();
        QTest::qWait(60); // a list computed on a short timer after the change
        // A form that evaluates a change on its own timer: its evaluation done.
        if (auto* timer = f ? form->findChild<QTimer*>(QStringLiteral("Timer1")) : nullptr) {
            QPointer<QTimer> tm(timer);
            (void)QTest::qWaitFor([&] { return !tm || !tm->isActive(); }, 10000);
            settle();
        }
        t.messages = m.seen;
        t.shown = e->text().trimmed();
        t.cut = m.seen.isEmpty() && e->maxLength() < int(text.size()) && t.shown == text.left(e->maxLength());
        t.taken = m.seen.isEmpty() && Quantity::read(t.shown) == Quantity::read(text);
        return t;
    };
    auto pastEnd = [&](const DutyField& d, const QString& kase, const QString& typed) {
        const QString field = d.edit->objectName();
        const QString before = d.edit->text().trimmed();
        const Typed t = typeIn(d.edit, typed);
        ran << Finding{fname, field, kase, {}}.key();
        if (t.cut) return; // the box takes no more digits: the value cannot be typed
        if (t.taken) {
            found(field, kase, QStringLiteral("'%1' was taken").arg(typed));
            return;
        }
        if (t.messages.size() != 1)
            found(field, kase, QStringLiteral("'%1' was answered by %2 messages").arg(typed).arg(t.messages.size()));
        if (t.shown != before)
            found(field, kase, QStringLiteral("'%1' was refused and the field shows '%2', not '%3'").arg(typed, t.shown, before));
        if (!t.messages.isEmpty() && !d.caption.isEmpty() && !t.messages.first().contains(d.caption, Qt::CaseInsensitive))
            found(field, kase, QStringLiteral("'%1' was refused by a message that does not name '%2': %3").arg(typed, d.caption, t.messages.first().left(160)));
        language(Finding{fname, field, kase, {}}, t.messages);
    };
    for (const DutyField& d : fields) {
        if (!f) return;
        const QString field = d.edit->objectName();
        const std::optional<double> start = Quantity::read(d.start);
        if (!start) continue;
        // The largest: doubled until refused (or cut by the box), then halved.
        double good = *start, bad = 0;
        for (double v = std::max(2.0, good * 2); v <= 1e7 && f; v *= 2) {
            const Typed t = typeIn(d.edit, Quantity::text(std::round(v), 0));
            if (t.taken) good = std::round(v);
            else {
                bad = std::round(v);
                break;
            }
        }
        if (bad == 0) {
            found(field, QStringLiteral("largest"), QStringLiteral("the field takes any figure (%1)").arg(Quantity::text(good, 0)));
        } else {
            while (bad - good > 1 && f) {
                const double mid = std::round((good + bad) / 2);
                if (typeIn(d.edit, Quantity::text(mid, 0)).taken) good = mid;
                else bad = mid;
            }
            typeIn(d.edit, Quantity::text(good, 0));
            pastEnd(d, QStringLiteral("just past the largest"), Quantity::text(good + 1, 0));
            if (f && typeIn(d.edit, Quantity::text(good, 0)).taken)
                hold(field, QStringLiteral("largest"), QStringLiteral("at %1 = %2: ").arg(field, Quantity::text(good, 0)));
        }
        // The smallest: the lowest the field can hold, else halved up from it.
        if (f) {
            double low = d.lowest;
            if (!typeIn(d.edit, Quantity::text(low, 0)).taken) {
                double no = low, yes = *start;
                while (yes - no > 1 && f) {
                    const double mid = std::round((yes + no) / 2);
                    if (typeIn(d.edit, Quantity::text(mid, 0)).taken) yes = mid;
                    else no = mid;
                }
                low = yes;
            }
            typeIn(d.edit, Quantity::text(low, 0));
            pastEnd(d, QStringLiteral("just past the smallest"), Quantity::text(low - 1, 0));
            if (f && typeIn(d.edit, Quantity::text(low, 0)).taken)
                hold(field, QStringLiteral("smallest"), QStringLiteral("at %1 = %2: ").arg(field, Quantity::text(low, 0)));
        }
        // The duty's value back.
        if (f) typeIn(d.edit, d.start);
    }
}

void Typist::fanStartExtremes(QWidget* form) {
    if (form->objectName() != QLatin1String("Frm_Menu")) return;
    auto* airflowM3h = form->findChild<QLineEdit*>(QStringLiteral("wwEdit1"));
    auto* airflowLs = form->findChild<QLineEdit*>(QStringLiteral("wwEdit1LS"));
    auto* pressure = form->findChild<QLineEdit*>(QStringLiteral("wwEdit2"));
    QWidget* picture = form->findChild<QWidget*>(QStringLiteral("Image1"));
    QLineEdit* airflow = airflowM3h && airflowM3h->isVisible() ? airflowM3h : airflowLs;
    if (!airflow || !airflow->isVisible() || !pressure || !pressure->isVisible() || !picture || !picture->isVisible()) return;
    const QString fname = QString::fromLatin1(form->metaObject()->className()) + u' ' + form->objectName();
    if (m_extremeForms.contains(fname)) return;
    m_extremeForms << fname;
    QPointer<QWidget> f(form);
    const QString airflowBefore = airflow->text().trimmed(), pressureBefore = pressure->text().trimmed();
    QString startAirflow, startPressure;
    for (const QString& said : typeStartDuty(form, airflow, airflow == airflowLs, pressure, startAirflow, startPressure))
        found(fname, airflow->objectName(), QStringLiteral("extremes"), QStringLiteral("the duty was answered: ") + said.left(160));
    // The list the picture opens, read while it is up, then left by its own return button.
    auto hold = [&, this](const QString& field, const QString& kase, const QString& at) {
        if (!f) return;
        bool read = false;
        Messages m;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* list = QApplication::activeModalWidget();
            if (read || !list || !list->objectName().startsWith(QLatin1String("Frm_Choix")) || !list->isVisible()) return;
            read = true;
            QPointer<QWidget> l(list);
            QTimer::singleShot(0, list, [&, l] {
                settle();
                if (!l) return;
                holdCandidates(l, fname, field, kase, at);
                auto* back = l->findChild<QAbstractButton*>(QStringLiteral("BitBtn1"));
                if (back && back->isVisible()) kvlayout::clickAt(back, back->rect().center());
                if (l && l->isVisible()) {
                    if (auto* d = qobject_cast<QDialog*>(l.data())) d->reject();
                    else l->close();
                }
            });
        });
        poll.start(5);
        if (QApplication::activeWindow() != form) {
            form->activateWindow();
            (void)QTest::qWaitForWindowActive(form, 5000);
        }
        kvlayout::clickAt(picture, picture->rect().center());
        settle();
        poll.stop();
        if (!read) {
            ran << Finding{fname, field, kase, {}}.key();
            found(fname, field, kase, at + QStringLiteral("the picture opened no candidate list: ") + m.seen.join(QStringLiteral(" / ")).left(160));
        }
    };
    std::vector<DutyField> fields{{airflow, captionOf(form, "Label0"), 1, startAirflow}, {pressure, captionOf(form, "Label3"), 0, startPressure}};
    dutyExtremes(form, fname, fields, findings, ran, hold, [this](const Finding& w, const QStringList& s) { checkLanguage(w, s); });
    if (f) restoreDuty(form, airflow, airflowBefore, pressure, pressureBefore);
}

void Typist::fanListExtremes(QWidget* form) {
    if (!form->objectName().startsWith(QLatin1String("Frm_Choix"))) return;
    QWidget* duty = form->findChild<QWidget*>(QStringLiteral("PanelDuty"));
    if (!duty || !duty->isVisible()) return;
    auto* airflowM3h = duty->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* airflowLs = duty->findChild<QLineEdit*>(QStringLiteral("Edit1LS"));
    auto* pressure = duty->findChild<QLineEdit*>(QStringLiteral("Edit2"));
    QLineEdit* airflow = airflowM3h && airflowM3h->isVisible() ? airflowM3h : airflowLs;
    if (!airflow || !airflow->isVisible() || !pressure || !pressure->isVisible()) return;
    const QString fname = QString::fromLatin1(form->metaObject()->className()) + u' ' + form->objectName();
    if (m_extremeForms.contains(fname)) return;
    m_extremeForms << fname;
    QPointer<QWidget> f(form);
    const QString airflowBefore = airflow->text().trimmed(), pressureBefore = pressure->text().trimmed();
    QString startAirflow, startPressure;
    (void)typeStartDuty(form, airflow, airflow == airflowLs, pressure, startAirflow, startPressure);
    auto hold = [&, this](const QString& field, const QString& kase, const QString& at) {
        if (f) holdCandidates(form, fname, field, kase, at);
    };
    std::vector<DutyField> fields{{airflow, captionOf(form, "Label121"), 1, startAirflow}, {pressure, captionOf(form, "Label122"), 0, startPressure}};
    dutyExtremes(form, fname, fields, findings, ran, hold, [this](const Finding& w, const QStringList& s) { checkLanguage(w, s); });
    if (f) {
        restoreDuty(form, airflow, airflowBefore, pressure, pressureBefore);
        QTest::qWait(60);
    }
}

void Typist::fanFormExtremes(QWidget* form) {
    if (form->objectName() != QLatin1String("Frm_Detail_ZEK")) return;
    auto* pressure = form->findChild<QLineEdit*>(QStringLiteral("EditPDCExterne"));
    if (!pressure || !pressure->isVisible() || !pressure->isEnabled()) return;
    const QString fname = QString::fromLatin1(form->metaObject()->className()) + u' ' + form->objectName();
    if (m_extremeForms.contains(fname)) return;
    m_extremeForms << fname;
    QPointer<QWidget> f(form);
    const QString before = pressure->text().trimmed();
    auto label = [form](const char* name) -> QLabel* {
        QLabel* l = form->findChild<QLabel*>(QString::fromLatin1(name));
        return l && l->isVisible() ? l : nullptr;
    };
    auto figure = [&](const char* name) -> std::optional<double> {
        QLabel* l = label(name);
        const std::vector<double> v = l ? figuresOf(l->text()) : std::vector<double>{};
        if (v.empty()) return std::nullopt;
        return v.back();
    };
    auto shown = [&](const char* name) { return label(name) ? label(name)->text().trimmed() : QString(); };
    // The fan's figures at the duty's airflow and the external pressure typed.
    auto hold = [&, this](const QString& field, const QString& kase, const QString& at) {
        ran << Finding{fname, field, kase, {}}.key();
        // The airflow in m³/h, or its l/s twin.
        const bool ls = !label("Label11") && label("Label11LS");
        std::optional<double> q = figure(ls ? "Label11LS" : "Label11");
        if (q && ls) *q *= 3.6;
        const std::optional<double> p = figure("Label14"), n = figure("Label16"), dp = Quantity::read(pressure->text());
        if (!q || *q <= 0) found(fname, field, kase, at + QStringLiteral("an airflow of '%1'").arg(shown(ls ? "Label11LS" : "Label11")));
        if (!n || *n <= 0) found(fname, field, kase, at + QStringLiteral("a speed of '%1' rpm, not above 0").arg(shown("Label16")));
        if (!p || *p <= 0) found(fname, field, kase, at + QStringLiteral("a power of '%1' W, not above 0").arg(shown("Label14")));
        else if (q && dp && *p + 1 < *q / 3600.0 * *dp)
            found(fname, field, kase, at + QStringLiteral("a power of %1 W, below the air's %2 W (%3 m³/h at %4 Pa)").arg(*p).arg(*q / 3600.0 * *dp, 0, 'f', 1).arg(*q).arg(*dp));
        for (const char* e : {"Label17", "Label18"}) {
            if (!label(e)) continue;
            const std::optional<double> v = figure(e);
            if (!v || *v < 0 || *v > 100) found(fname, field, kase, at + QStringLiteral("an efficiency of '%1' %, not from 0 to 100").arg(shown(e)));
        }
        // The A-weighted totals of the sound panel, where it shows them.
        for (const char* total : {"Label38", "Label42"}) {
            if (!label(total)) continue;
            const std::optional<double> v = figure(total);
            if (!v || *v < 0 || *v > 150) found(fname, field, kase, at + QStringLiteral("a sound level of '%1', not from 0 to 150 dB(A)").arg(shown(total)));
        }
        QString value = at;
        if (value.endsWith(QStringLiteral(": "))) value.chop(2);
        extremes << QStringLiteral("%1 | %2: %3 %4").arg(fname, field, kase, value);
    };
    QString caption = captionOf(form, "Label2");
    caption.remove(QStringLiteral("(A)"));
    std::vector<DutyField> fields{{pressure, caption.trimmed(), 0, before.isEmpty() ? QStringLiteral("0") : before}};
    dutyExtremes(form, fname, fields, findings, ran, hold, [this](const Finding& w, const QStringList& s) { checkLanguage(w, s); });
    if (f) {
        Messages m;
        kvlayout::type(form, pressure->objectName(), before);
        settle();
        if (auto* timer = form->findChild<QTimer*>(QStringLiteral("Timer1"))) {
            QPointer<QTimer> tm(timer);
            (void)QTest::qWaitFor([&] { return !tm || !tm->isActive(); }, 10000);
        }
        settle();
    }
}

} // namespace kvbadinput
