/*
 * Drives menu forms by simulated clicks and keys and compares what the parent form shows before
 * and after each one. walkMenuForms is the way in: it takes the start form's table through
 * openAndClose, then opens a size from the chart and, inside that modal form's handler, makes the
 * choices, walks the coil page, enters an option and goes through the configuration form's table.
 * The handler of a modal form is set up before the click that opens it, since the lines after the
 * click already use what the handler did. Findings are recorded in the Walk and the walk goes on,
 * unless the configuration form itself has gone.
 */
#include "CatalogueMenus.h"

#include <KvControls.h>
#include <KvUi.h>
#include <ModelChart.h>
#include <OptionsForm.h>
#include <Src_Company.h>
#include <Src_MarkUp.h>
#include <plan/Src_Plan.h>
#include <Src_devise.h>

#include <QCheckBox>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

namespace catwalk {

using namespace kvsuite;

namespace {

// The test is a dynamic_cast, so a form of a class derived from T passes too, and a null widget
// does not.
template <class T>
std::function<bool(QWidget*)> isA() {
    return [](QWidget* x) { return dynamic_cast<T*>(x) != nullptr; };
}

// Completes the log text "%1 closed by %2" in openAndClose. The switch has no default, so a
// compiler can warn when a CloseBy value is added without a word; such a value would give an empty
// string.
QString closeWord(CloseBy c) {
    switch (c) {
    case CloseBy::Button: return QStringLiteral("its button");
    case CloseBy::CloseBox: return QStringLiteral("its close box");
    case CloseBy::Escape: return QStringLiteral("Escape");
    }
    return {};
}

// A form that comes on top before `done` holds (or `ms` pass) although none should: a failure,
// and it is closed so that the walk goes on.
void refuseAnyForm(Walk& w, const QString& after, const std::function<bool()>& done, int ms = 3000) {
    // The timer has no parent and runs on after this function returns, then deletes itself. It
    // holds `w` by reference, so the Walk must live until the timer has stopped.
    auto* t = new QTimer;
    t->setInterval(10);
    // The form that is modal now, the one whose button is about to be clicked, does not count as
    // newly opened.
    QPointer<QWidget> before = QApplication::activeModalWidget();
    // Shared, because the lambda's own copies are const. The time is counted in ticks of 10 ms:
    // with ms = 3000 the 300th tick gives 3000, which is not yet over the limit, and the 301st
    // stops the timer.
    auto waited = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, [t, &w, after, before, waited, ms, done] {
        QWidget* top = QApplication::activeModalWidget();
        if (top && top != before && top->isVisible()) {
            w.fail(QStringLiteral("%1 opened %2").arg(after, QString::fromLatin1(top->metaObject()->className())));
            // Rejecting a dialog ends its exec loop, so that the click that opened it can return.
            if (auto* d = qobject_cast<QDialog*>(top)) d->reject();
            else top->close();
        }
        if (done() || (*waited += 10) > ms) {
            t->stop();
            t->deleteLater();
        }
    });
    t->start();
}

// A control the user sees: shown, inside its window and not under another page.
bool onScreen(QWidget* c) {
    // isVisible alone is not enough: it stays true for a control that a sibling page covers.
    if (!c->isVisible()) return false;
    QWidget* win = c->window();
    // Only the control's centre is tested. One whose centre lies outside the window, or under
    // something else, counts as not shown.
    const QPoint at = win->mapFromGlobal(c->mapToGlobal(c->rect().center()));
    QWidget* hit = win->rect().contains(at) ? win->childAt(at) : nullptr;
    // childAt gives the innermost widget, for a radio group perhaps one of its buttons, so a hit
    // on a descendant counts as well.
    return hit && (hit == c || c->isAncestorOf(hit));
}

// Tells only whether the form has such a page, shown or not. That the page is in front is checked
// in walkCoilPage, through its button.
QWidget* coilPage(QWidget* form) {
    for (const char* n : {"PanelHRdBA", "PanelHSBA", "PanelLPBA"})
        if (auto* p = form->findChild<QWidget*>(QString::fromLatin1(n))) return p;
    return nullptr;
}

// A hidden button is passed over and the next name tried, so null means that neither of them is
// visible.
QAbstractButton* coilPageButton(QWidget* form) {
    for (const char* n : {"BitBtnBA", "BitBtnWithColor4"})
        if (auto* b = form->findChild<QAbstractButton*>(QString::fromLatin1(n)); b && b->isVisible()) return b;
    return nullptr;
}

// The options form's quantity of one option, read by opening it and closing it again.
QString optionQuantity(Walk& w, QDialog* form, const QString& code) {
    // This text stays when no row has the code, so the caller's comparison fails with a readable
    // quantity.
    QString qty = QStringLiteral("(no row)");
    whenModal<kv::TFrm_Options>(w, QStringLiteral("the options form looked at again"), [&w, &qty, code](kv::TFrm_Options* o) {
        // Column 0 holds the code and column 4 the quantity. The form is closed from inside the
        // handler, and `qty` may be written by reference because this function is still waiting in
        // the click below.
        for (int r = 0; r < o->wwDBGrid1->rowCount(); ++r)
            if (o->wwDBGrid1->cell(0, r) == code) qty = o->wwDBGrid1->cell(4, r);
        click(w, o->BitBtnWithColor1);
    });
    click(w, form->findChild<QAbstractButton*>(QStringLiteral("BitBtnWithColor2")));
    return qty;
}

} // namespace

// closeButton is read only for CloseBy::Button. Together with configurationFormMenus, every form
// but Mark-up is closed in two different ways, so change a way here with an eye on the other
// table.
std::vector<MenuForm> startFormMenus() {
    return {
        {QStringLiteral("Menu1"), QStringLiteral("Company"), isA<kv::TFrm_Company>(), QStringLiteral("BitBtnWithColor2"), CloseBy::Button},
        {QStringLiteral("Menu3"), QStringLiteral("Currency"), isA<kv::TFrm_devise>(), QStringLiteral("BitBtnWithColor2"), CloseBy::CloseBox},
        {QStringLiteral("Menu5"), QStringLiteral("Units"), isA<kv::TFrm_Unit>(), QString(), CloseBy::Escape},
        // The mark-up dialog closes by its OK button alone (no close box).
        {QStringLiteral("Menu6"), QStringLiteral("Mark-up"), isA<kv::TFrm_MarkUp>(), QStringLiteral("BitBtn1"), CloseBy::Button},
        {QStringLiteral("Menu4"), QStringLiteral("About"), isA<kv::TFrm_About>(), QString(), CloseBy::CloseBox},
    };
}

// The order matters: walkMenuForms looks at the options just before the first Currency or Mark-up
// entry, so a form that must keep them belongs ahead of those two. The openers' names differ from
// the start form's: Menu3 is Company here and Currency there.
std::vector<MenuForm> configurationFormMenus(QWidget* form) {
    std::vector<MenuForm> m{
        {QStringLiteral("Menu3"), QStringLiteral("Company"), isA<kv::TFrm_Company>(), QStringLiteral("BitBtnWithColor2"), CloseBy::Escape},
        {QStringLiteral("Menu5"), QStringLiteral("Units"), isA<kv::TFrm_Unit>(), QString(), CloseBy::CloseBox},
        {QStringLiteral("Menu4"), QStringLiteral("About"), isA<kv::TFrm_About>(), QString(), CloseBy::Escape},
    };
    // Depends on the form's state at the time of the call, so the table is built anew for each
    // use.
    if (auto* plan = form->findChild<QAbstractButton*>(QStringLiteral("BitBtnWithColor5")); plan && plan->isVisible())
        m.push_back({QStringLiteral("BitBtnWithColor5"), QStringLiteral("Plan"), isA<kv::TFrm_Plan>(),
                     QStringLiteral("BitBtnWithColor2"), CloseBy::Button});
    m.push_back({QStringLiteral("Menu2"), QStringLiteral("Currency"), isA<kv::TFrm_devise>(), QStringLiteral("BitBtnWithColor2"),
                 CloseBy::Escape});
    m.push_back({QStringLiteral("Menu6"), QStringLiteral("Mark-up"), isA<kv::TFrm_MarkUp>(), QStringLiteral("BitBtn1"),
                 CloseBy::Button});
    return m;
}

// Reads only what is on screen, so two readings can be compared only while the same page is in
// front.
QString configurationShown(QWidget* form) {
    QStringList out{form->windowTitle()};
    for (auto* g : form->findChildren<kv::ui::RadioGroup*>()) {
        if (!onScreen(g)) continue;
        QString items;
        // One sign per item records which are enabled: with item 1 chosen of three and the last
        // disabled, the line ends in "=1 ++-". An item that merely becomes disabled thus shows as
        // a change.
        for (int i = 0; i < g->count(); ++i) items += g->isItemEnabled(i) ? u'+' : u'-';
        out << QStringLiteral("%1=%2 %3").arg(g->objectName()).arg(g->itemIndex()).arg(items);
    }
    for (auto* b : form->findChildren<QCheckBox*>())
        if (onScreen(b)) out << QStringLiteral("%1=%2%3").arg(b->objectName()).arg(b->isChecked()).arg(b->isEnabled() ? "" : " off");
    for (auto* g : form->findChildren<kv::ui::StringGrid*>()) {
        if (!onScreen(g->viewport())) continue;
        // Rows scrolled out of sight are read too, but only the first four columns. The text puts
        // the row first, [row,column], while cell() takes the column first.
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < 4 && c < g->columnCount(); ++c)
                if (!g->cell(c, r).isEmpty())
                    out << QStringLiteral("%1[%2,%3]=%4").arg(g->objectName()).arg(r).arg(c).arg(g->cell(c, r));
    }
    return out.join(u'\n');
}

QString startFormShown(QWidget* start) {
    QStringList out{start->windowTitle()};
    for (auto* b : start->findChildren<QToolButton*>())
        if (b->isVisible()) out << b->objectName() + u'=' + b->text();
    // Without the chart its lines are absent from both readings, so that alone is no failure here.
    if (auto* chart = start->findChild<kv::ModelChart*>(QStringLiteral("PanelModel"))) {
        for (const kv::ChartRow& r : chart->rows()) out << r.model + u' ' + r.caption;
        for (const char* n : {"PanelM0tR", "PanelM99tR"})
            if (QLabel* l = chart->panel(QString::fromLatin1(n))) out << l->text();
    }
    return out.join(u'\n');
}

void openAndClose(Walk& w, QWidget* from, const MenuForm& m, const std::function<QString()>& shown) {
    // Must be read before the click: it is the state the form has to come back to.
    const QString before = shown();
    w.step(QStringLiteral("%1 opened").arg(m.name));
    whenModalWidget(w, QStringLiteral("%1 closed by %2").arg(m.name, closeWord(m.close)), m.is, [&w, m](QWidget* f) {
        // The form may be deleted when it closes; the pointer then turns null, which the wait
        // below takes as closed.
        QPointer<QWidget> guard(f);
        switch (m.close) {
        case CloseBy::Button: click(w, f->findChild<QAbstractButton*>(m.closeButton)); break;
        case CloseBy::CloseBox: closeBox(w, f); break;
        case CloseBy::Escape: key(w, f, Qt::Key_Escape); break;
        }
        // A form that withstands the way under test for 5 seconds is closed directly, so that the
        // click that opened it can return and the next menu gets its turn.
        if (!waitUntil(w, [guard] { return !guard || !guard->isVisible(); }, QStringLiteral("the closing of %1").arg(m.name),
                       5000) &&
            guard)
            guard->close();
    });
    click(w, from->findChild<QWidget*>(m.opener));
    w.step(QStringLiteral("back from %1").arg(m.name));
    // A form that is gone cannot be on top either, so only one of the two failures is reported.
    if (!from->isVisible()) w.fail(QStringLiteral("the form is gone after %1").arg(m.name));
    else if (topWindow() != from) w.fail(QStringLiteral("the form is not on top after %1").arg(m.name));
    const QString after = shown();
    if (after != before) {
        // The lines that differ, for the report.
        const QStringList a = before.split(u'\n'), b = after.split(u'\n');
        // Lines are matched by content, wherever they stand. A total going from 100 to 110 gives
        // one "was" and one "now" line; lines that only changed places still fail, with an empty
        // list.
        QStringList changed;
        for (const QString& l : a)
            if (!b.contains(l)) changed << QStringLiteral("was ") + l;
        for (const QString& l : b)
            if (!a.contains(l)) changed << QStringLiteral("now ") + l;
        w.fail(QStringLiteral("the form shows something else after %1: %2").arg(m.name, changed.join(QStringLiteral("; "))));
    }
}

namespace {

// The coil page brought to the front: it offers no menu (the menu row lies under it), Escape
// and the close box leave it in front with what it shows, its own button ends it. False when
// the form has gone.
bool walkCoilPage(Walk& w, QDialog* form, CoilPage coil) {
    w.step(QStringLiteral("the coil page brought to the front"));
    if (coil == CoilPage::CheckBox) {
        tick(w, form->findChild<QAbstractButton*>(QStringLiteral("wwCheckBox1")));
    } else if (auto* g = form->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroup9"))) {
        // The first external coil the chosen post-heating allows.
        int item = 1;
        while (item < g->count() && !g->isItemEnabled(item)) ++item;
        chooseItem(w, form, QStringLiteral("wwRadioGroup9"), item);
    }
    QAbstractButton* back = coilPageButton(form);
    if (!coilPage(form) || !back || !reachable(w, back)) {
        w.fail(QStringLiteral("the coil page is not in front"));
        // True means that the form is still open, not that the page passed, so the caller goes on
        // with the options and menus.
        return true;
    }
    for (const MenuForm& m : configurationFormMenus(form))
        if (auto* b = form->findChild<QWidget*>(m.opener); b && b->isVisible()) {
            // Being covered is what is wanted here, so whatever reachable adds to the failures is
            // taken back and only its answer is used.
            const QStringList kept = w.failures;
            const bool covered = !reachable(w, b);
            w.failures = kept;
            if (!covered) w.fail(QStringLiteral("%1 can be reached over the coil page").arg(m.opener));
        }
    // Taken with the page already in front, so it holds the page's controls and not those it
    // covers.
    const QString onPage = configurationShown(form);
    w.step(QStringLiteral("Escape on the coil page"));
    key(w, form, Qt::Key_Escape);
    if (!form->isVisible()) {
        w.fail(QStringLiteral("Escape closed the form while its coil page was in front"));
        return false;
    }
    // While the page is in front the form has no border icons, or a close box that refuses.
    const Qt::WindowFlags flags = form->windowFlags();
    // The close box is left out only when the window's hints are customised and name no close
    // button. With default hints the window has one, and it must refuse.
    if (!(flags & Qt::CustomizeWindowHint) || (flags & Qt::WindowCloseButtonHint)) {
        w.step(QStringLiteral("the close box on the coil page"));
        closeBox(w, form);
        if (!form->isVisible()) {
            w.fail(QStringLiteral("the close box closed the form while its coil page was in front"));
            return false;
        }
    }
    if (!reachable(w, back)) w.fail(QStringLiteral("the coil page is no longer in front"));
    if (configurationShown(form) != onPage)
        w.fail(QStringLiteral("the coil page shows something else after Escape and the close box"));
    w.step(QStringLiteral("the coil page's own button"));
    click(w, back);
    if (topWindow() != form) w.fail(QStringLiteral("the configuration form is not on top after the coil page"));
    return true;
}

} // namespace

void walkMenuForms(Walk& w, ProgramSession& s, const CatalogueProgram& p) {
    QWidget* start = s.mainForm();
    // Runs before any size is opened, so each comparison starts from the plain start form.
    for (const MenuForm& m : startFormMenus()) openAndClose(w, start, m, [start] { return startFormShown(start); });

    // The handler captures by reference, which holds because openSizeFromChart comes back only
    // after the walk inside the form.
    openSizeFromChart(w, start, p.size, [&](QDialog* form) {
        for (const auto& [group, item] : p.choices) {
            w.step(QStringLiteral("item %1 of %2").arg(item).arg(group));
            chooseItem(w, form, group, item);
        }
        // On false the form has closed already, so there is nothing left to walk or to close.
        if (p.coil != CoilPage::None && !walkCoilPage(w, form, p.coil)) return;
        // The options last: every choice fills them again.
        const OptionsSeen options = fillOptions(w, form, QStringLiteral("3"));
        auto shown = [form] { return configurationShown(form); };
        bool optionsLookedAt = false;
        for (const MenuForm& m : configurationFormMenus(form)) {
            // Currency and mark-up fill the options again: they are looked at before.
            if (!optionsLookedAt && (m.name == QLatin1String("Currency") || m.name == QLatin1String("Mark-up"))) {
                // Looked at once: before Currency, the first of the two in the table. At Mark-up
                // the quantity entered is no longer expected.
                optionsLookedAt = true;
                w.step(QStringLiteral("the options entered, after the forms that keep them"));
                const QString qty = optionQuantity(w, form, options.enteredCode);
                if (qty != options.enteredQty)
                    w.fail(QStringLiteral("option %1 shows quantity \"%2\", entered \"%3\"")
                               .arg(options.enteredCode, qty, options.enteredQty));
            }
            openAndClose(w, form, m, shown);
        }

        w.step(QStringLiteral("\"New\" back to the start form"));
        // Set up before the click, because a form that "New" opened would keep the click from
        // returning.
        refuseAnyForm(w, QStringLiteral("\"New\""), [f = QPointer<QDialog>(form)] { return !f || !f->isVisible(); });
        // Menu1 is "New" on this form, while on the start form it opens Company.
        click(w, form->findChild<QAbstractButton*>(QStringLiteral("Menu1")));
        waitUntil(w, [form] { return !form->isVisible(); }, QStringLiteral("the configuration form's closing by \"New\""), 3000);
    });
    w.step(QStringLiteral("the start form again"));
    if (topWindow() != start) w.fail(QStringLiteral("the start form is not on top"));
}

} // namespace catwalk
