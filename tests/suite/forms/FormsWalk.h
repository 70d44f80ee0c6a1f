#pragma once
// What the walks of this folder share: controls found by their names on the real forms, a
// form awaited by its name, the close box, a radio item clicked where it is drawn.

#include "SuiteWalk.h"

#include <KvUi.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QWindow>

namespace kvsuite::forms {

// The control `name` of `form`; a failure of the step when the form has none.
template <class T = QWidget>
T* child(Walk& w, QWidget* form, const char* name) {
    T* c = form ? form->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!c) w.fail(QStringLiteral("%1 has no %2").arg(form ? form->objectName() : QStringLiteral("no form"), QString::fromLatin1(name)));
    return c;
}

// Runs `act` once the modal form named `objectName` comes on top (and `ready` holds).
inline void onForm(Walk& w, const QString& step, const char* objectName, std::function<void(QWidget*)> act,
                   std::function<bool(QWidget*)> ready = {}, int timeoutMs = 30000) {
    const QString name = QString::fromLatin1(objectName);
    whenModalWidget(
        w, step, [name, ready](QWidget* x) { return x->objectName() == name && (!ready || ready(x)); }, std::move(act),
        timeoutMs);
}

// The form's close box (the suite's: a close event to the form's window).
using kvsuite::closeBox;

// A click on item `i` of a radio group, where the item is drawn.
inline void clickItem(Walk& w, kv::ui::RadioGroup* group, int i) {
    if (!group) return;
    click(w, group->button(i));
    if (group->itemIndex() != i) w.fail(QStringLiteral("%1 is not on item %2 after the click").arg(group->objectName()).arg(i));
}

// What a form shows the user of its choices and prices: the item of every radio group on
// screen, every check box, edit and grid cell on screen, one "name=value" line each.
inline QStringList formState(QWidget* form) {
    QStringList out;
    if (!form) return out;
    for (auto* g : form->findChildren<kv::ui::RadioGroup*>())
        if (g->isVisibleTo(form))
            out << QStringLiteral("%1=%2").arg(g->objectName()).arg(g->itemIndex());
    for (auto* c : form->findChildren<QCheckBox*>())
        if (c->isVisibleTo(form))
            out << QStringLiteral("%1=%2").arg(c->objectName()).arg(c->isChecked());
    for (auto* e : form->findChildren<QLineEdit*>())
        if (e->isVisibleTo(form) && !e->objectName().isEmpty() && !e->objectName().startsWith(u'q'))
            out << QStringLiteral("%1=%2").arg(e->objectName(), e->text());
    for (auto* t : form->findChildren<QTableWidget*>())
        if (t->isVisibleTo(form))
            for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                if (const QTableWidgetItem* it = t->item(r, c))
                    out << QStringLiteral("%1[%2,%3]=%4").arg(t->objectName()).arg(c).arg(r).arg(it->text());
    return out;
}

// The form is on top and shows what it showed before.
inline void expectBack(Walk& w, QWidget* form, const QStringList& before) {
    if (!form || !form->isVisible()) {
        w.fail(QStringLiteral("the form is not on screen"));
        return;
    }
    if (topWindow() != form)
        w.fail(QStringLiteral("%1 is on top instead").arg(topWindow() ? topWindow()->objectName() : QStringLiteral("nothing")));
    const QStringList now = formState(form);
    if (now != before) w.fail(QStringLiteral("the form changed: ") + changedLines(before, now));
}

} // namespace kvsuite::forms
