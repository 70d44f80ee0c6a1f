#pragma once
// Controls of the fixed-size forms: a string grid with painted cells,
// a picture that reports mouse moves and clicks; and the modal-dialog and message
// conventions of the programs.

#include "KvUi.h"

#include <QDialog>
#include <QGroupBox>
#include <QRadioButton>
#include <QVector>
#include <QLabel>
#include <QTableWidget>
#include <functional>
#include <vector>

namespace kv::ui {

// The radio group of the forms is ui::RadioGroup (KvUi.h); KvRadioGroup is its older name.
using KvRadioGroup = RadioGroup;

// A string grid: fixed rows and columns of texts, cells painted by the owner's rule.
class StringGrid : public QTableWidget {
public:
    StringGrid(const QString& objectName, int cols, int rows, QWidget* parent);
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);
    void setRowCountKeep(int rows);
    void clearCells();
    // Cell at a position of the grid's viewport; (-1, -1) outside the cells.
    QPoint cellAt(const QPoint& pos) const;
    std::function<void(const QPoint& pos)> OnMouseMove;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
};

// Widens the columns of `grids` (grids that share their columns: a header grid over its
// values) where a cell's text, in its item's font with the cell's margins, needs more than the
// column has; a column keeps at least `minimum`. Returns the grids' width of columns.
int fitColumns(const std::vector<QTableWidget*>& grids, int minimum);

// A picture with mouse move, mouse down and click reports (positions in its pixels). A move
// over the picture is its own: the panel below it does not report it.
class Image : public QLabel {
public:
    Image(const QString& objectName, QWidget* parent);
    std::function<void(int x, int y)> OnMouseMove;
    std::function<void(Qt::MouseButton, int x, int y)> OnMouseDown;
    std::function<void()> OnClick;
    // A left double click on the picture, reported once; the panel below does not see it.
    std::function<void()> OnDblClick;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    bool m_pressed = false;
};

// Modal showing of the programs' forms and their message dialog (one OK button, centred on
// the owner). Tests replace them to look at a form while it is "shown".
using ExecHook = std::function<int(QDialog&)>;
using MessageHook = std::function<void(QWidget* owner, const QString& text)>;
ExecHook& execHook();
MessageHook& messageHook();
int ExecModal(QDialog& dialog);
void ShowMessage(QWidget* owner, const QString& text);

// Drops the ampersand marker of a caption ("&Calculer" → "Calculer"; "&&" stays "&").
QString NoHotkey(const QString& text);

} // namespace kv::ui
