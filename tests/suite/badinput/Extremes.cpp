// The extreme duties of the coil form: the largest and smallest airflow and the highest and
// lowest air inlet temperature that Calculate takes for the duty the form holds, each found by
// halving between a value calculated and one refused, each typed and calculated as the user
// does (the field typed, Tab, a click on Calculate). The results of each extreme are held
// against what a coil can do: the air's face velocity from 0 to 6 m/s, an air-side pressure drop
// up to 5000 Pa, a liquid's up to 1000 kPa, the air leaving between its inlet temperature and
// the fluid's; the value just past the extreme is refused with one message naming its field
// and no result shown. The fan-unit duties the same way: the largest and smallest airflow and
// pressure the duty's fields take, the candidate list read at each, every candidate's figures
// held against what a fan can do (a speed and a power above 0, the power at least the air's,
// airflow times pressure, efficiencies from 0 to 100 %), an empty list saying so.
#include "BadInput.h"

#include <FormSweep.h>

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

void Typist::coilExtremes(QWidget* form) {
    static const QRegularExpression coilForm(QStringLiteral("^Frm_(detail|HRzBA)_batteries$"));
    if (!coilForm.match(form->objectName()).hasMatch()) return;
    const QString fname = QString::fromLatin1(form->metaObject()->className()) + u' ' + form->objectName();
    if (m_extremeForms.contains(fname)) return;
    QPointer<QWidget> f(form);
    auto* calculate = form->findChild<QAbstractButton*>(QStringLiteral("BitBtn2"));
    QWidget* results = form->findChild<QWidget*>(QStringLiteral("PanelResultat"));
    auto* airflowM3h = form->findChild<QLineEdit*>(QStringLiteral("Edit32"));
    auto* airflowLs = form->findChild<QLineEdit*>(QStringLiteral("Edit32LS"));
    QLineEdit* airflow = airflowM3h && airflowM3h->isVisible() ? airflowM3h : airflowLs;
    auto* airIn = form->findChild<QLineEdit*>(QStringLiteral("Edit4"));
    auto* fluidIn = form->findChild<QLineEdit*>(QStringLiteral("Edit6"));
    if (!calculate || !results || !airflow || !airflow->isVisible() || !airIn || !fluidIn || !calculate->isVisible())
        return; // no duty the form can calculate
    // Without an airflow the user types one a coil of any size takes.
    if (airflow->text().trimmed().isEmpty())
        kvlayout::type(form, airflow->objectName(), airflow == airflowLs ? QStringLiteral("100") : QStringLiteral("360"));
    if (!calculate->isEnabled()) return; // the duty is not complete (a coil to choose)
    m_extremeForms << fname;
    const QString airflowField = airflow->objectName();
    auto label = [form](const char* name) { return form->findChild<QLabel*>(QString::fromLatin1(name)); };
    auto caption = [&](const char* name) {
        QLabel* l = label(name);
        QString c = l ? l->text().simplified() : QString();
        while (c.endsWith(u':')) c.chop(1);
        return c.trimmed();
    };
    auto found = [&](const QString& field, const QString& kase, const QString& what) { findings << Finding{fname, field, kase, what}; };

    // One calculation of the duty with `text` in `e`: whether a result shows without a message.
    struct Calc {
        bool shown = false;
        bool refusedByField = false; // refused when the field was left: nothing to calculate
        QStringList messages;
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
        Messages m;
        kvlayout::type(form, e->objectName(), text);
        settle();
        // Refused as the field was left: the user reads the message and the value before.
        c.refusedByField = !m.seen.isEmpty();
        if (f && !c.refusedByField && calculate->isEnabled()) kvlayout::clickAt(calculate, calculate->rect().center());
        settle();
        c.messages = m.seen;
        c.shown = f && results->isVisible() && m.seen.isEmpty();
        return c;
    };
    // The results of a calculated extreme, held against the coil's bands.
    auto holdResults = [&](const QString& field, const QString& kase, const QString& typed) {
        ran << Finding{fname, field, kase, {}}.key();
        const std::vector<double> velocity = figuresOf(label("Label76b") ? label("Label76b")->text() : QString());
        const std::vector<double> air = figuresOf(label("Label77b") ? label("Label77b")->text() : QString());
        const std::vector<double> airDrop = figuresOf(label("Label79b") ? label("Label79b")->text() : QString());
        const std::vector<double> fluidDrop = figuresOf(label("Label85b") ? label("Label85b")->text() : QString());
        const std::vector<double> fluid = figuresOf(label("Label86b") ? label("Label86b")->text() : QString());
        const QString at = QStringLiteral("at %1 = %2: ").arg(field, typed);
        // Shown to two decimals: the smallest airflows show 0,00.
        if (velocity.size() != 1 || velocity[0] < 0 || velocity[0] > 6.0 * 1.005)
            found(field, kase, at + QStringLiteral("an air velocity of '%1' m/s, not from 0 to 6").arg(label("Label76b")->text().trimmed()));
        if (airDrop.size() != 1 || airDrop[0] < 0 || airDrop[0] > 5000)
            found(field, kase, at + QStringLiteral("an air-side pressure drop of '%1' Pa, not from 0 to 5000").arg(label("Label79b")->text().trimmed()));
        if (label("Label85b") && label("Label85b")->isVisible() && (fluidDrop.size() != 1 || fluidDrop[0] < 0 || fluidDrop[0] > 1000))
            found(field, kase, at + QStringLiteral("a fluid-side pressure drop of '%1' kPa, not from 0 to 1000").arg(label("Label85b")->text().trimmed()));
        // The air leaves between its inlet temperature and the fluid's (a liquid's inlet, a
        // refrigerant's saturation temperature).
        if (air.size() == 2 && !fluid.empty()) {
            const double lo = std::min(air[0], fluid[0]) - 0.15, hi = std::max(air[0], fluid[0]) + 0.15;
            if (air[1] < lo || air[1] > hi)
                found(field, kase, at + QStringLiteral("the air leaves at %1 °C, not between its inlet's %2 °C and the fluid's %3 °C")
                                           .arg(air[1]).arg(air[0]).arg(fluid[0]));
        } else {
            found(field, kase, at + QStringLiteral("the result shows no air temperatures in and out ('%1') or no fluid temperature ('%2')")
                                       .arg(label("Label77b") ? label("Label77b")->text() : QString(), label("Label86b") ? label("Label86b")->text() : QString()));
        }
    };
    // The value just past an extreme: refused with one message naming the field, no result.
    auto holdRefusal = [&](QLineEdit* e, const QString& fieldCaption, const QString& kase, const QString& typed, const Calc& c) {
        ran << Finding{fname, e->objectName(), kase, {}}.key();
        if (c.shown) return;
        if (c.messages.size() != 1)
            found(e->objectName(), kase, QStringLiteral("'%1' was answered by %2 messages").arg(typed).arg(c.messages.size()));
        if (f && !c.refusedByField && results->isVisible())
            found(e->objectName(), kase, QStringLiteral("'%1' was refused at Calculate and a result is still shown").arg(typed));
        if (c.refusedByField && e && Quantity::read(e->text()) == Quantity::read(typed))
            found(e->objectName(), kase, QStringLiteral("'%1' was refused as the field was left and the field still shows it").arg(typed));
        if (!c.messages.isEmpty() && !fieldCaption.isEmpty() && !c.messages.first().contains(fieldCaption, Qt::CaseInsensitive))
            found(e->objectName(), kase, QStringLiteral("'%1' was refused by a message that does not name '%2': %3").arg(typed, fieldCaption, c.messages.first().left(160)));
        checkLanguage(Finding{fname, e->objectName(), kase, {}}, c.messages);
    };
    // Halves between a value calculated (`good`) and one refused (`bad`) down to `step`: the
    // last one calculated.
    auto edge = [&](QLineEdit* e, double good, double bad, double step, int decimals, Calc& refused) {
        while (std::abs(bad - good) > step * 1.0001 && f) {
            double mid = (good + bad) / 2;
            mid = std::round(mid / step) * step;
            if (mid == good || mid == bad) break;
            const Calc c = calc(e, Quantity::text(mid, decimals));
            if (c.shown) good = mid;
            else {
                bad = mid;
                refused = c;
            }
        }
        return std::make_pair(good, bad);
    };

    const QString airflowBefore = airflow->text(), airInBefore = airIn->text();
    const QString startText = airflowBefore;
    const std::optional<double> start = Quantity::read(startText);
    const Calc first = calc(airflow, startText);
    if (!start || !first.shown) {
        found(airflowField, QStringLiteral("extremes"), QStringLiteral("the duty the form holds (%1 = '%2') is not calculated: %3")
                                                           .arg(airflowField, startText, first.messages.join(QStringLiteral(" / ")).left(160)));
        return;
    }
    const QString airflowCaption = caption("Label32");
    // The largest airflow: doubled until refused (or past any unit's air), then halved.
    {
        double good = *start, bad = 0;
        Calc refused;
        for (double v = std::max(2.0, good * 2); v <= 2e7 && f; v *= 2) {
            const Calc c = calc(airflow, Quantity::text(std::round(v), 0));
            if (c.shown) good = std::round(v);
            else {
                bad = std::round(v);
                refused = c;
                break;
            }
        }
        if (bad == 0) {
            found(airflowField, QStringLiteral("largest airflow"), QStringLiteral("Calculate takes any airflow (%1)").arg(Quantity::text(good, 0)));
        } else {
            const auto [largest, past] = edge(airflow, good, bad, 1, 0, refused);
            const Calc c = calc(airflow, Quantity::text(past, 0));
            holdRefusal(airflow, airflowCaption, QStringLiteral("just past the largest airflow"), Quantity::text(past, 0), c);
            if (calc(airflow, Quantity::text(largest, 0)).shown)
                holdResults(airflowField, QStringLiteral("largest airflow"), Quantity::text(largest, 0));
            extremes << QStringLiteral("%1 | %2: largest airflow %3").arg(fname, airflowField, Quantity::text(largest, 0));
        }
    }
    // The smallest airflow from 1.
    if (f) {
        Calc refused;
        if (calc(airflow, QStringLiteral("1")).shown) {
            holdResults(airflowField, QStringLiteral("smallest airflow"), QStringLiteral("1"));
            extremes << QStringLiteral("%1 | %2: smallest airflow 1").arg(fname, airflowField);
        } else {
            const auto [smallest, below] = edge(airflow, *start, 1, 1, 0, refused);
            (void)below;
            if (calc(airflow, Quantity::text(smallest, 0)).shown)
                holdResults(airflowField, QStringLiteral("smallest airflow"), Quantity::text(smallest, 0));
            extremes << QStringLiteral("%1 | %2: smallest airflow %3").arg(fname, airflowField, Quantity::text(smallest, 0));
        }
    }
    if (f) calc(airflow, startText);
    // The highest and lowest air inlet temperature, to a tenth of a degree.
    const std::optional<double> air = Quantity::read(airInBefore);
    const QString airCaption = caption("Label4");
    for (const auto& [kase, end] : {std::pair<const char*, double>{"highest air inlet", 120}, {"lowest air inlet", -100}}) {
        if (!f || !air) break;
        const QString name = QString::fromLatin1(kase);
        Calc refused;
        if (calc(airIn, Quantity::text(end, 1)).shown) {
            holdResults(QStringLiteral("Edit4"), name, Quantity::text(end, 1));
            extremes << QStringLiteral("%1 | Edit4: %2 %3").arg(fname, name, Quantity::text(end, 1));
            continue;
        }
        const auto [extreme, past] = edge(airIn, *air, end, 0.1, 1, refused);
        const Calc c = calc(airIn, Quantity::text(past, 1));
        holdRefusal(airIn, airCaption, QStringLiteral("just past the ") + name, Quantity::text(past, 1), c);
        if (calc(airIn, Quantity::text(extreme, 1)).shown) holdResults(QStringLiteral("Edit4"), name, Quantity::text(extreme, 1));
        extremes << QStringLiteral("%1 | Edit4: %2 %3").arg(fname, name, Quantity::text(extreme, 1));
    }
    // The duty back as it was.
    if (f) {
        kvlayout::type(form, airIn->objectName(), airInBefore);
        calc(airflow, airflowBefore);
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
