#pragma once
// A Qt item model over a Table (data-aware grids and lookup lists). Columns are field
// names (calculated fields included); editing a cell edits and posts the row.

#include "KvDb.h"

#include <QAbstractTableModel>

namespace kv::db {

class TableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TableModel(Table& table, QStringList fields, QObject* parent = nullptr);
    void setHeaders(const QStringList& headers);
    Table& table() { return m_table; }
    QStringList fields() const { return m_fields; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

    // Error while posting an edit (the row stays unposted and the error is reported here).
    std::function<void(const QString&)> onError;
    // How a stored number is shown and edited in a column (empty: the general number format).
    std::function<QString(int column, double value)> numberText;

private:
    Table& m_table;
    QStringList m_fields;
    QStringList m_headers;
};

// A read-only model over query rows.
class RowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RowsModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    void setRows(Rows rows);
    const Rows& rows() const { return m_rows; }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

private:
    Rows m_rows;
};

} // namespace kv::db
