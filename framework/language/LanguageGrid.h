#pragma once
// The data-aware grid of the translation editor: a model over a per-language table that
// keeps edits in the table's edit buffer until the editor posts them, with per-cell
// colours and fonts from the editor, and a table view with the "..." corner button.

#include <KvDb.h>

#include <QAbstractTableModel>
#include <QColor>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <functional>
#include <optional>

namespace kv {

struct CellStyle {
    bool bold = false;
    QColor font = QColor(0x66, 0x66, 0x66);
    std::optional<QColor> background;
};

class LanguageGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    LanguageGridModel(db::Table& table, QObject* parent = nullptr);
    db::Table& table() { return m_table; }

    // Styles a cell (row, column of the grid) before it is painted.
    std::function<void(int row, int column, CellStyle& style)> calcCellColors;
    // Stores the table's pending row before the current row moves; false keeps it.
    std::function<bool()> postPending;
    std::function<void(const QString&)> onError;
    int keyColumns = 1; // leading columns that are not edited in place
    // The order of the grid's columns (field names, any case): the listed fields first, in
    // that order, then the table's other fields in the table's order; empty: the table's order.
    QStringList columnOrder;

    void reload(); // takes the table's rows again
    QString fieldAt(int column) const { return m_fields.value(column); }
    int fieldColumn(const QString& field) const;
    QVariant cell(int row, int column) const; // the pending edit of the current row included
    int insertRow() const;                    // the row of a new record, or -1
    int currentRow() const;                   // the table's current row as a grid row
    CellStyle styleOf(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

private:
    db::Table& m_table;
    QStringList m_fields;
    std::vector<QVariantList> m_rows;
};

// Cell editor: a line for ordinary texts, a multi-line box where multiLine says so
// (long texts keep their line breaks).
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    std::function<bool(const QModelIndex&)> multiLine;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

class KvDBGrid : public QTableView {
    Q_OBJECT
public:
    explicit KvDBGrid(QWidget* parent = nullptr);
    QToolButton* IButton; // the "..." button at the top left corner
    GridDelegate* delegate;
    // Hands an open cell editor's text to the model and closes the editor.
    void commitEdit();
    bool editing() const { return state() == QAbstractItemView::EditingState; }
    // True when the grid or its cell editor has the keyboard focus.
    bool focusInside() const;
    int topRow() const;

protected:
    void resizeEvent(QResizeEvent* e) override;
};

} // namespace kv
