/*
 * Feeds database rows to Qt views through two models, one live over a Table and one over a stored
 * set of query rows. The live model keeps no cell values: each read goes to the table, and the
 * table's rowsChanged signal resets the model. An edit travels the other way, through the table's
 * own move, edit, set and post sequence, so the table must outlive the model that refers to it.
 */
#include "KvTableModel.h"

#include <KvNumber.h>

namespace kv::db {

namespace {
QVariant display(const QVariant& v) {
    if (v.typeId() == QMetaType::Double) return kv::floatToStr(v.toDouble());
    return v;
}
} // namespace

TableModel::TableModel(Table& table, QStringList fields, QObject* parent)
    : QAbstractTableModel(parent), m_table(table), m_fields(std::move(fields)) {
    connect(&m_table, &Table::rowsChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

void TableModel::setHeaders(const QStringList& headers) {
    m_headers = headers;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int TableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_table.active() ? 0 : m_table.recordCount();
}

int TableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_fields.size()); }

QVariant TableModel::data(const QModelIndex& index, int role) const {
    // The edit role gets the same formatted text as the display role, so setData has to parse that
    // text back into a number.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole) || !m_table.active()) return {};
    try {
        const QVariant v = m_table.valueAt(index.row(), m_fields[index.column()]);
        if (numberText && v.typeId() == QMetaType::Double) return numberText(index.column(), v.toDouble());
        return display(v);
    } catch (const DbError&) {
        return {};
    }
}

bool TableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || m_table.readOnly()) return false;
    try {
        // Moving comes first because edit, value and setValue act on the table's current row.
        m_table.moveTo(index.row());
        m_table.edit();
        QVariant v = value;
        // Numbers typed in a grid use the program's number format.
        const QVariant old = m_table.value(m_fields[index.column()]);
        double d = 0;
        // Text is parsed only when the stored value is a double; text that does not parse goes on
        // to setValue unchanged.
        if (old.typeId() == QMetaType::Double && kv::tryStrToFloat(value.toString(), d)) v = d;
        m_table.setValue(m_fields[index.column()], v);
        m_table.post();
        return true;
    } catch (const std::exception& e) {
        // Cancelling precedes the report, so onError runs once the pending edit has been given up.
        m_table.cancel();
        if (onError) onError(QString::fromUtf8(e.what()));
        return false;
    }
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (!m_table.readOnly()) f |= Qt::ItemIsEditable;
    return f;
}

QVariant TableModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, o, role);
    // A column without a header text shows its field name: with two headers, section 2 takes the
    // third field.
    return section < m_headers.size() ? m_headers[section] : m_fields.value(section);
}

void RowsModel::setRows(Rows rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int RowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.rows.size()); }
int RowsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.columns.size()); }

QVariant RowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    return display(m_rows.rows[index.row()][index.column()]);
}

QVariant RowsModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, o, role);
    return m_rows.columns.value(section);
}

} // namespace kv::db
