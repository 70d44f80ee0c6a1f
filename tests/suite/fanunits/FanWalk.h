#pragma once
// Navigation shared by the walks of the fan-unit selectors (KEV, KORDA, RMTKPV), KOIL and the
// launcher: controls found by their names, the duty typed on a start form, a quantity typed
// into the options grid, the quotation form's PDF through Qt's save dialog, and the PDF read
// back for the price the quotation form showed.

#include "SuiteWalk.h"

#include <KvPdfRead.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QTest>

#include <functional>
#include <memory>
#include <vector>

namespace fanwalk {

using kvsuite::Walk;

// The control of that name and type on a form; a failure of the current step when there is none.
template <class T>
T* named(Walk& w, QWidget* form, const QString& name) {
    T* c = form ? form->findChild<T*>(name) : nullptr;
    if (!c) w.fail(QStringLiteral("%1 has no %2").arg(form ? QString::fromLatin1(form->metaObject()->className()) : QStringLiteral("nothing"), name));
    return c;
}

// A step back on a form: it must be on top again; then, when named, its button that closes it.
inline void backOn(Walk& w, QWidget* form, const QString& what, const QString& closeButton = QString()) {
    w.step(QStringLiteral("back on ") + what);
    QCoreApplication::processEvents();
    if (kvsuite::topWindow() != form) w.fail(what + QStringLiteral(" is not on top"));
    if (!closeButton.isEmpty()) kvsuite::click(w, named<QPushButton>(w, form, closeButton));
}

// The row of a grid whose cell in `column` holds `text`, -1 when none does.
inline int rowWith(const QTableWidget* grid, int column, const QString& text) {
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, column) && grid->item(r, column)->text() == text) return r;
    return -1;
}

// The first row of a grid whose cell in `column` is empty (an option not chosen yet).
inline int firstEmptyRow(const QTableWidget* grid, int column) {
    for (int r = 0; r < grid->rowCount(); ++r)
        if (!grid->item(r, column) || grid->item(r, column)->text().isEmpty()) return r;
    return -1;
}

// Saves through Qt's save dialog that the next click opens: set it up before that click.
inline void whenSaveDialog(Walk& w, const QString& path) {
    kvsuite::whenModal<QFileDialog>(w, QStringLiteral("the PDF named in the save dialog"),
                                    [&w, path](QFileDialog* d) { kvsuite::saveAs(w, d, path); });
}

// The PDF's text, or a failure when it was not written.
inline QString writtenPdf(Walk& w, const QString& path) {
    if (!QFile::exists(path)) {
        w.fail(QStringLiteral("no PDF at %1").arg(path));
        return QString();
    }
    const QString t = kvtest::pdfText(path);
    if (t.trimmed().isEmpty()) w.fail(QStringLiteral("the PDF %1 has no text").arg(path));
    return t;
}

// The price the screen showed, found in the PDF as it is printed there: the same digits,
// followed by the currency.
inline bool pdfShowsPrice(const QString& pdfText, const QString& price, const QString& currency) {
    QString flat = pdfText;
    flat.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    return flat.contains(price + u' ' + currency);
}

// --- menu forms ---

// What a form shows of its choices, figures and prices: the text of every label, edit, button
// and grid cell on screen and the state of every check box and radio button, one line each.
// Controls inside `except` are left out.
inline QStringList onScreenWithout(QWidget* form, const QWidget* except) {
    QStringList out;
    if (!form) return out;
    for (QWidget* c : form->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(form) || (except && (c == except || except->isAncestorOf(c)))) continue;
        const QString n = c->objectName();
        if (auto* l = qobject_cast<QLabel*>(c)) out << n + QStringLiteral(" label=") + l->text();
        else if (auto* e = qobject_cast<QLineEdit*>(c)) out << n + QStringLiteral(" edit=") + e->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(c)) out << n + QStringLiteral(" button=") + b->text() + (b->isChecked() ? QStringLiteral(" [x]") : QString());
        else if (auto* t = qobject_cast<QTableWidget*>(c))
            for (int r = 0; r < t->rowCount(); ++r)
                for (int k = 0; k < t->columnCount(); ++k)
                    if (const QTableWidgetItem* it = t->item(r, k))
                        out << QStringLiteral("%1[%2,%3]=%4%5").arg(n).arg(k).arg(r).arg(it->text(), it->checkState() == Qt::Checked ? QStringLiteral(" [x]") : QString());
    }
    return out;
}

inline QStringList onScreen(QWidget* form) { return onScreenWithout(form, nullptr); }

// One menu form of a form: the button that opens it, how it is known when it is on top, and
// how the user closes it.
struct MenuForm {
    enum class Close { Button, CloseBox, Escape };
    QString name;    // "the company form"
    QString opener;  // objectName of the control that opens it on the form
    std::function<bool(QWidget*)> is;
    Close close = Close::CloseBox;
    QString closeButton; // with Close::Button: the form's button
    bool doubleClick = false; // the opener takes a double click
    QString item;             // the opener is a list and the form opens when this item is chosen
};

template <class T>
MenuForm menuForm(const QString& name, const QString& opener, MenuForm::Close close, const QString& closeButton = QString()) {
    return MenuForm{name, opener, [](QWidget* x) { return dynamic_cast<T*>(x) != nullptr; }, close, closeButton, false, QString()};
}

// Opens each menu form from `from` and closes it as the user would; after each the form it
// came from is on top again and shows what it showed before.
// `screen` is what must stay as it was (by default all the form shows).
inline void openAndCloseEach(Walk& w, QWidget* from, const QString& fromName, const std::vector<MenuForm>& forms,
                             const std::function<QStringList(QWidget*)>& screen = onScreen) {
    for (const MenuForm& m : forms) {
        const QStringList before = screen(from);
        const char* how = m.close == MenuForm::Close::Button ? "its button" : m.close == MenuForm::Close::Escape ? "Escape" : "its close box";
        w.step(QStringLiteral("%1 opened from %2").arg(m.name, fromName));
        // Shared with the wait, which outlives this round when the form never comes.
        auto seen = std::make_shared<bool>(false);
        kvsuite::whenModalWidget(w, QStringLiteral("%1 closed by %2").arg(m.name, QString::fromLatin1(how)), m.is, [&w, m, seen](QWidget* f) {
            *seen = true;
            switch (m.close) {
            case MenuForm::Close::Button: kvsuite::click(w, named<QAbstractButton>(w, f, m.closeButton)); break;
            case MenuForm::Close::Escape: kvsuite::key(w, f, Qt::Key_Escape); break;
            case MenuForm::Close::CloseBox: kvsuite::closeBox(w, f); break;
            }
        });
        if (!m.item.isEmpty()) kvsuite::choose(w, named<QComboBox>(w, from, m.opener), m.item);
        else if (m.doubleClick) kvsuite::doubleClick(w, named<QWidget>(w, from, m.opener));
        else kvsuite::click(w, named<QWidget>(w, from, m.opener));
        if (!*seen) continue; // the wait's failure says which form did not come
        w.step(QStringLiteral("back on %1 after %2").arg(fromName, m.name));
        // What the form does once its modal child has gone (an activation) runs from its queue.
        QCoreApplication::processEvents();
        if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != from && QApplication::activeModalWidget()->isVisible())
            w.fail(QStringLiteral("%1 is still open over it").arg(QString::fromLatin1(QApplication::activeModalWidget()->metaObject()->className())));
        if (kvsuite::topWindow() != from) w.fail(fromName + QStringLiteral(" is not on top"));
        const QStringList after = screen(from);
        if (after != before) w.fail(QStringLiteral("%1 changed: %2").arg(fromName, kvsuite::changedLines(before, after)));
    }
}

} // namespace fanwalk
