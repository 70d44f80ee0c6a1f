#pragma once
// Small controls of the quotation forms: a radio group whose ItemIndex set from code runs
// its change and click handlers as a user click would (change before click), a label that
// can be clicked, and the lookup list of a payment-terms or delivery-terms table.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <vector>

namespace kv::db {
class Table;
}

namespace kv::quotation {

// Puts a loaded text (the archive's, the last quotation's) into an edit whole: a length limit
// of the edit holds for typing, never for what was stored.
void setTextWhole(QLineEdit* edit, const QString& text);

class KvRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    KvRadioGroup(const QString& objectName, int columns, QWidget* parent = nullptr);
    void setItems(const QStringList& items);
    void setItemText(int index, const QString& text);
    QString itemText(int index) const;
    int count() const { return int(buttons_.size()); }
    int ItemIndex() const { return index_; }
    // Selects an item (-1: none) and emits changed (when it differs) then clicked.
    void setItemIndex(int index);
    QRadioButton* button(int index) const { return buttons_.at(std::size_t(index)); }

signals:
    void changed();
    void clicked();

private:
    int columns_;
    int index_ = -1;
    std::vector<QRadioButton*> buttons_;
};

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();
protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A lookup combo over one of the data module's term tables (key column ID, translated text
// LANGUE): the list shows the table's rows and a pick moves the table to that row.
class TermLookup : public QComboBox {
    Q_OBJECT
public:
    TermLookup(const QString& objectName, QWidget* parent = nullptr);
    // Puts the table on its index "ID", opens it and fills the list; positions on `id` when
    // that row exists, else stays on the table's current row.
    void open(db::Table* table, int id);
    // Re-reads the table (after the translation editor), keeping the current row when it
    // still exists.
    void refresh();
    void close();
    // ID and LANGUE of the table's current row.
    int currentId() const;
    QString currentTermText() const;

private:
    void fill();
    void onActivated(int index);
    db::Table* table_ = nullptr;
};

} // namespace kv::quotation
