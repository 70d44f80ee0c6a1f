/*
 * Shows the rows of a table in a Qt grid and writes edits back into the table's edit buffer. The
 * model copies the rows in reload() while the table is in Browse state, and cell() answers for the
 * pending row from the buffer, so typed text shows before it is stored. The delegate opens a
 * one-line or multi-line editor and passes its text to setData(), which has another row's pending
 * edit stored first through postPending. Before a row is posted, commitEdit() must flush an editor
 * that is still open, or its text is missing from the buffer.
 */
#include "LanguageGrid.h"

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace kv {

using db::Table;

LanguageGridModel::LanguageGridModel(Table& table, QObject* parent) : QAbstractTableModel(parent), m_table(table) {
    connect(&m_table, &Table::rowsChanged, this, &LanguageGridModel::reload);
    // The row marker stands at the table's current row: it moves with it.
    connect(&m_table, &Table::currentChanged, this, [this] {
        // The signal does not say which row lost the marker, so all row headers are announced as
        // changed.
        if (const int n = rowCount(); n > 0) emit headerDataChanged(Qt::Vertical, 0, n - 1);
    });
}

namespace {
QStringList ordered(const QStringList& fields, const QStringList& order) {
    if (order.isEmpty()) return fields;
    QStringList out, rest = fields;
    for (const QString& o : order)
        for (qsizetype i = 0; i < rest.size(); ++i)
            if (QString::compare(rest[i], o, Qt::CaseInsensitive) == 0) {
                // A match leaves the rest, so a name listed twice appears once, and an unknown
                // name is passed over. Fields NUM, LANGUE, URL with the order url, NUM give URL,
                // NUM, LANGUE.
                out << rest.takeAt(i);
                break;
            }
    return out + rest;
}
} // namespace

void LanguageGridModel::reload() {
    // The reset is sent in every state: after an append the copied rows stay, but rowCount() has
    // grown by the insert row. A reset also clears the view's current cell, which the dialog sets
    // again.
    beginResetModel();
    if (!m_table.active()) {
        m_rows.clear();
        m_fields.clear();
    } else if (m_table.state() == Table::State::Browse) {
        // Stored rows are taken only in browse state: in edit or insert state the table
        // answers with its edit buffer for the current row, which cell() shows on top.
        m_rows.clear();
        m_fields = ordered(m_table.fieldNames(), columnOrder);
        m_rows.reserve(size_t(m_table.recordCount()));
        for (int r = 0; r < m_table.recordCount(); ++r) {
            QVariantList row;
            for (const QString& f : m_fields) row << m_table.valueAt(r, f);
            m_rows.push_back(std::move(row));
        }
    }
    endResetModel();
}

int LanguageGridModel::fieldColumn(const QString& field) const {
    for (int i = 0; i < m_fields.size(); ++i)
        if (QString::compare(m_fields[i], field, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int LanguageGridModel::insertRow() const {
    // A new record stands after the copied rows: with 7 of them it is row 7.
    return m_table.active() && m_table.state() == Table::State::Insert ? int(m_rows.size()) : -1;
}

int LanguageGridModel::currentRow() const {
    if (!m_table.active()) return -1;
    if (m_table.state() == Table::State::Insert) return int(m_rows.size());
    return m_table.recNo();
}

QVariant LanguageGridModel::cell(int row, int column) const {
    if (column < 0 || column >= m_fields.size() || !m_table.active()) return {};
    const Table::State st = m_table.state();
    // Tested before the range check below, because the insert row lies one past the copied rows
    // and would be refused there.
    if ((st == Table::State::Insert && row == int(m_rows.size())) || (st == Table::State::Edit && row == m_table.recNo()))
        return m_table.value(m_fields[column]);
    if (row < 0 || row >= int(m_rows.size())) return {};
    return m_rows[size_t(row)].value(column);
}

CellStyle LanguageGridModel::styleOf(int row, int column) const {
    CellStyle s;
    if (calcCellColors) calcCellColors(row, column, s);
    return s;
}

int LanguageGridModel::rowCount(const QModelIndex& parent) const {
    // A table model has no child rows, so a valid parent gets 0.
    if (parent.isValid()) return 0;
    return int(m_rows.size()) + (insertRow() >= 0 ? 1 : 0);
}

int LanguageGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_fields.size()); }

QVariant LanguageGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return cell(index.row(), index.column()).toString();
    // A text longer than its column shows whole in the hint of its cell.
    case Qt::ToolTipRole: return cell(index.row(), index.column()).toString();
    case Qt::FontRole: {
        QFont f = QApplication::font();
        // The style is worked out anew for font, foreground and background, so calcCellColors runs
        // several times for one painted cell and should stay cheap.
        f.setBold(styleOf(index.row(), index.column()).bold);
        return f;
    }
    case Qt::ForegroundRole: return styleOf(index.row(), index.column()).font;
    case Qt::BackgroundRole: {
        const auto b = styleOf(index.row(), index.column()).background;
        // An invalid variant leaves the view's own background in place.
        return b ? QVariant(*b) : QVariant();
    }
    default: return {};
    }
}

bool LanguageGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    // Leaving an editor without a change must not put the table into edit state.
    if (cell(index.row(), index.column()).toString() == value.toString()) return false;
    try {
        // Another row than the pending one: the pending row is stored first.
        if (index.row() != currentRow() && m_table.state() != Table::State::Browse) {
            if (postPending && !postPending()) return false;
            // Without a postPending callback the other row is still pending here, and moving on
            // would abandon it.
            if (m_table.state() != Table::State::Browse) return false;
        }
        if (m_table.state() != Table::State::Insert) {
            if (index.row() != m_table.recNo()) {
                // Storing the pending row may have changed the number of rows, so the target is
                // checked again.
                if (index.row() >= m_table.recordCount()) return false;
                m_table.moveTo(index.row());
            }
            m_table.edit();
        }
        // A text as typed; a value of another kind (a number, nothing) as it is given.
        m_table.setValue(m_fields[index.column()], value.typeId() == QMetaType::QString ? QVariant(value.toString()) : value);
        // The whole row is announced, since a cell's style may depend on other cells of its row.
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
        return true;
    } catch (const std::exception& e) {
        if (onError) onError(QString::fromUtf8(e.what()));
        return false;
    }
}

Qt::ItemFlags LanguageGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // setData() asks these same flags, so key columns and read-only tables refuse writes from code
    // as well as from the keyboard.
    if (index.isValid() && index.column() >= keyColumns && m_table.active() && !m_table.readOnly()) f |= Qt::ItemIsEditable;
    return f;
}

QVariant LanguageGridModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, o, role);
    if (o == Qt::Horizontal) return m_fields.value(section);
    return section == currentRow() ? QStringLiteral("\u25B6") : QString();
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (multiLine && multiLine(index)) {
        auto* e = new QPlainTextEdit(parent);
        // Tab leaves the editor instead of putting a tab character into the text.
        e->setTabChangesFocus(true);
        return e;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* e = qobject_cast<QPlainTextEdit*>(editor)) {
        e->setPlainText(index.data(Qt::EditRole).toString());
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    if (auto* e = qobject_cast<QPlainTextEdit*>(editor)) {
        model->setData(index, e->toPlainText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

KvDBGrid::KvDBGrid(QWidget* parent) : QTableView(parent) {
    delegate = new GridDelegate(this);
    setItemDelegate(delegate);
    IButton = new QToolButton(this);
    IButton->setText(QStringLiteral("..."));
    IButton->setAutoRaise(true);
    // Qt's own corner button would lie in the place that IButton takes.
    setCornerButtonEnabled(false);
    setWordWrap(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Double-click is left out of the triggers, because the dialog uses it to line up both grids.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                    | QAbstractItemView::SelectedClicked);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setMinimumWidth(16);
}

void KvDBGrid::commitEdit() {
    if (state() != QAbstractItemView::EditingState) return;
    QWidget* editor = QApplication::focusWidget();
    // The focused widget inside the grid is taken as the editor; without one, the widget set on
    // the current cell is tried.
    if (!editor || editor == this || !isAncestorOf(editor)) editor = indexWidget(currentIndex());
    if (!editor) {
        // The editor without the focus: it is the viewport's child that is neither a scroll bar nor the button.
        for (QWidget* w : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible()) editor = w;
    }
    if (!editor) return;
    // This goes through the delegate to the model's setData(), so the table may be in edit state
    // afterwards. Callers must look at its state after this call.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool KvDBGrid::focusInside() const {
    const QWidget* f = QApplication::focusWidget();
    return f && (f == this || isAncestorOf(f));
}

int KvDBGrid::topRow() const {
    const int r = rowAt(0);
    // rowAt() gives -1 when no row lies at the top, as in an empty grid.
    return r < 0 ? 0 : r;
}

void KvDBGrid::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    const int w = std::max(verticalHeader()->width(), 16);
    const int h = std::max(horizontalHeader()->height(), 16);
    IButton->setGeometry(frameWidth(), frameWidth(), w, h);
    // The button covers the corner where the two headers meet and must stay above them.
    IButton->raise();
}

} // namespace kv
