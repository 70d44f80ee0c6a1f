#include "KvControls.h"

#include <QGridLayout>
#include <QHeaderView>
#include <KvUi.h>
#include <QMessageBox>
#include <QMouseEvent>

namespace kv::ui {

KvRadioGroup::KvRadioGroup(const QString& objectName, const QString& caption, const QStringList& items,
                           int columns, QWidget* parent)
    : QGroupBox(caption, parent)
{
    setObjectName(objectName);
    auto* lay = new QGridLayout(this);
    lay->setContentsMargins(6, 2, 6, 2);
    lay->setSpacing(2);
    const int cols = std::max(1, columns);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        b->setObjectName(objectName + QStringLiteral("_") + QString::number(i));
        b->setAutoExclusive(false);
        lay->addWidget(b, i / cols, i % cols);
        m_buttons.push_back(b);
        QObject::connect(b, &QRadioButton::clicked, this, [this, i] { clickItem(i); });
    }
}

void KvRadioGroup::setItemIndex(int index)
{
    if (index < -1 || index >= count())
        index = -1;
    if (index == m_index) {
        // keep the buttons as they are (a click on the checked item un-checks nothing)
        for (int i = 0; i < count(); ++i)
            m_buttons[i]->setChecked(i == m_index);
        return;
    }
    m_index = index;
    for (int i = 0; i < count(); ++i)
        m_buttons[i]->setChecked(i == m_index);
    if (OnChange)
        OnChange(this);
    if (OnClick)
        OnClick(this);
}

void KvRadioGroup::setItemIndexChangeOnly(int index)
{
    auto click = std::move(OnClick);
    OnClick = nullptr;
    setItemIndex(index);
    OnClick = std::move(click);
}

QString KvRadioGroup::itemText(int i) const { return m_buttons.value(i) ? m_buttons[i]->text() : QString(); }
void KvRadioGroup::setItemText(int i, const QString& text)
{
    if (m_buttons.value(i))
        m_buttons[i]->setText(text);
}
void KvRadioGroup::setItemEnabled(int i, bool on)
{
    if (m_buttons.value(i))
        m_buttons[i]->setEnabled(on);
}
bool KvRadioGroup::isItemEnabled(int i) const { return m_buttons.value(i) && m_buttons[i]->isEnabled(); }
void KvRadioGroup::clickItem(int i)
{
    if (!isItemEnabled(i) || !isEnabled())
        return;
    setItemIndex(i);
}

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
    if (click && OnClick)
        OnClick();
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
