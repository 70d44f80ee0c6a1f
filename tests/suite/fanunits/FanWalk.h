#pragma once
// Navigation shared by the walks of the fan-unit selectors (KEV, KORDA, RMTKPV), KOIL and the
// launcher: controls found by their names, the duty typed on a start form, a quantity typed
// into the options grid, the quotation form's PDF through Qt's save dialog, and the PDF read
// back for the price the quotation form showed.

#include "SuiteWalk.h"

#include <KvPdfRead.h>

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QtTest/QTest>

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
    if (kvsuite::topWindow() != form) w.fail(what + QStringLiteral(" is not on top"));
    if (!closeButton.isEmpty()) kvsuite::click(w, named<QPushButton>(w, form, closeButton));
}

// Types into a grid cell: a double click opens the cell's editor, the text goes in key by
// key, Return ends the entry.
inline void typeIntoCell(Walk& w, QTableWidget* grid, int row, int column, const QString& text) {
    kvsuite::clickCell(w, grid, row, column, true);
    QWidget* editor = QApplication::focusWidget();
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line || !grid->isAncestorOf(line)) {
        w.fail(QStringLiteral("cell %1,%2 of %3 opened no editor").arg(row).arg(column).arg(grid->objectName()));
        return;
    }
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(line, text);
    // The view commits the entry and closes its editor from its event queue.
    QPointer<QLineEdit> open(line);
    QTest::keyClick(line, Qt::Key_Return);
    if (!QTest::qWaitFor([&] { return !open || !open->isVisible(); }, 5000))
        w.fail(QStringLiteral("the editor of cell %1,%2 of %3 stays open after Return").arg(row).arg(column).arg(grid->objectName()));
}

// The row of a grid whose cell in `column` holds `text`, -1 when none does.
inline int rowWith(const QTableWidget* grid, int column, const QString& text) {
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, column) && grid->item(r, column)->text() == text) return r;
    return -1;
}

// Clicks a radio button or check box on its indicator, where a click ticks it whatever the
// length of its caption.
inline void tick(Walk& w, QAbstractButton* b) {
    if (!b) return w.fail(QStringLiteral("no button to tick"));
    QStyleOptionButton opt;
    opt.initFrom(b);
    const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
    const QRect r = b->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, b);
    kvsuite::click(w, b, r.center());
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

} // namespace fanwalk
