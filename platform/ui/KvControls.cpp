#include "KvControls.h"

#include <QFontMetrics>
#include <QToolTip>

#include <QGridLayout>
#include <QHeaderView>
#include <KvUi.h>
#include <QMessageBox>
#include <QMouseEvent>

namespace kv::ui {

StringGrid::StringGrid(const QString& objectName, int cols, int rows, QWidget* parent)
    : QTableWidget(rows, cols, parent)
{
    setObjectName(objectName);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setShowGrid(false);
}

QString StringGrid::cell(int col, int row) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void StringGrid::setCell(int col, int row, const QString& text)
{
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount())
        return;
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, col, it);
    }
    it->setText(text);
}

void StringGrid::setRowCountKeep(int rows) { setRowCount(rows); }

void StringGrid::clearCells()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(r, c))
                it->setText(QString());
}

QPoint StringGrid::cellAt(const QPoint& pos) const
{
    const int r = rowAt(pos.y()), c = columnAt(pos.x());
    if (r < 0 || c < 0)
        return {-1, -1};
    return {c, r};
}

int fitColumns(const std::vector<QTableWidget*>& grids, int minimum)
{
    int columns = 0;
    for (const QTableWidget* g : grids)
        columns = std::max(columns, g->columnCount());
    int total = 0;
    for (int c = 0; c < columns; ++c) {
        int need = minimum;
        for (const QTableWidget* g : grids)
            for (int r = 0; c < g->columnCount() && r < g->rowCount(); ++r) {
                const QTableWidgetItem* it = g->item(r, c);
                if (!it || it->text().isEmpty())
                    continue;
                const QVariant f = it->data(Qt::FontRole);
                const QFontMetrics fm(f.isValid() ? f.value<QFont>() : g->font());
                // The cell's text margins (3 pixels each side) and its grid line.
                need = std::max(need, fm.horizontalAdvance(it->text()) + 8);
            }
        for (QTableWidget* g : grids)
            if (c < g->columnCount())
                g->setColumnWidth(c, need);
        total += need;
    }
    return total;
}

void StringGrid::mouseMoveEvent(QMouseEvent* e)
{
    if (OnMouseMove)
        OnMouseMove(e->position().toPoint());
    QTableWidget::mouseMoveEvent(e);
}

Image::Image(const QString& objectName, QWidget* parent) : QLabel(parent)
{
    setObjectName(objectName);
    setMouseTracking(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Image::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (OnMouseMove)
        OnMouseMove(p.x(), p.y());
    QLabel::mouseMoveEvent(e);
    // The move is the picture's: the panel below it does not see it as a move of its own.
    e->accept();
}

void Image::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    m_pressed = true;
    if (OnMouseDown)
        OnMouseDown(e->button(), p.x(), p.y());
    QLabel::mousePressEvent(e);
}

void Image::mouseReleaseEvent(QMouseEvent* e)
{
    const bool click = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(e);
    if (!OnClick)
        return;
    // A picture with a click of its own takes the release: the panel below does not see it
    // as a click of its own (one click, one action).
    e->accept();
    if (click)
        OnClick();
}

void Image::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (!OnDblClick || e->button() != Qt::LeftButton) {
        QLabel::mouseDoubleClickEvent(e);
        return;
    }
    e->accept();
    OnDblClick();
}

ExecHook& execHook()
{
    static ExecHook h;
    return h;
}
MessageHook& messageHook()
{
    static MessageHook h;
    return h;
}

int ExecModal(QDialog& dialog)
{
    if (execHook())
        return execHook()(dialog);
    // The hint of the control that opened the form goes: it would stand over the form.
    QToolTip::hideText();
    return dialog.exec();
}

void ShowMessage(QWidget* owner, const QString& text)
{
    if (messageHook()) {
        messageHook()(owner, text);
        return;
    }
    messageDlg(owner, text, MsgDlgType::Custom);
}

QString NoHotkey(const QString& text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += text[i];
    }
    return out;
}

} // namespace kv::ui
