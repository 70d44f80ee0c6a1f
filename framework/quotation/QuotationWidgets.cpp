/*
 * Provides the forms' input widgets: a radio group that keeps its own index, a label that reports
 * clicks, and a combo box that mirrors a database table. In the combo box the table's current
 * record is the real selection: fill copies it into the list, a user's choice moves it, and
 * currentId and currentTermText read it back.
 */
#include "QuotationWidgets.h"

#include <KvDb.h>
#include <KvNumber.h>

#include <QGridLayout>
#include <QMouseEvent>

namespace kv::quotation {

// QLineEdit cuts a text to its maximum length, so the limit is raised first: with a limit of 30, a
// text of 42 characters lifts it to 42, and it stays there.
void setTextWhole(QLineEdit* edit, const QString& text)
{
    if (edit->maxLength() < text.size()) edit->setMaxLength(int(text.size()));
    edit->setText(text);
}

// A column count below 1 becomes 1, because setItems divides by it.
KvRadioGroup::KvRadioGroup(const QString& objectName, int columns, QWidget* parent)
    : QGroupBox(parent), columns_(columns < 1 ? 1 : columns)
{
    setObjectName(objectName);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setVerticalSpacing(0);
}

void KvRadioGroup::setItems(const QStringList& items)
{
    auto* grid = static_cast<QGridLayout*>(layout());
    for (QRadioButton* b : buttons_) delete b;
    buttons_.clear();
    index_ = -1;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        b->setObjectName(objectName() + QStringLiteral("_%1").arg(i));
        // Qt's own exclusivity would refuse to leave all buttons unchecked, which index -1 needs.
        // Without it, a click on the checked button unchecks it, and setItemIndex checks it again.
        b->setAutoExclusive(false);
        // With 2 columns, item 3 lands in row 1, column 1.
        grid->addWidget(b, i / columns_, i % columns_);
        connect(b, &QRadioButton::clicked, this, [this, i] { setItemIndex(i); });
        buttons_.push_back(b);
    }
}

void KvRadioGroup::setItemText(int index, const QString& text)
{
    if (index >= 0 && index < count()) buttons_[std::size_t(index)]->setText(text);
}

QString KvRadioGroup::itemText(int index) const
{
    return index >= 0 && index < count() ? buttons_[std::size_t(index)]->text() : QString();
}

// Any index outside the items selects nothing. The clicked signal goes out on each call, from code
// too and with an unchanged index, while changed needs a real difference. Both follow the update,
// so handlers see the new state.
void KvRadioGroup::setItemIndex(int index)
{
    if (index < -1 || index >= count()) index = -1;
    const bool differs = index != index_;
    index_ = index;
    for (int i = 0; i < count(); ++i) buttons_[std::size_t(i)]->setChecked(i == index_);
    if (differs) emit changed();
    emit clicked();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

TermLookup::TermLookup(const QString& objectName, QWidget* parent) : QComboBox(parent)
{
    setObjectName(objectName);
    // The activated signal comes from user choices only, so setting the index in fill does not
    // move the table.
    connect(this, &QComboBox::activated, this, &TermLookup::onActivated);
}

void TermLookup::open(db::Table* table, int id)
{
    table_ = table;
    if (!table_) return;
    table_->setIndexName(QStringLiteral("ID"));
    if (!table_->active()) table_->open();
    table_->findKey({QString::number(id)});
    fill();
}

void TermLookup::refresh()
{
    if (!table_ || !table_->active()) return;
    // The ID is noted before the reload, since the same term may sit in another row afterwards.
    const QString id = table_->asString(QStringLiteral("ID"));
    table_->invalidateCalcFields();
    table_->refresh();
    if (!id.isEmpty()) table_->findKey({id});
    fill();
}

void TermLookup::close()
{
    // The table pointer is kept, so a later refresh stops at its active test.
    if (table_ && table_->active()) table_->close();
    clear();
}

void TermLookup::fill()
{
    const QSignalBlocker block(this);
    clear();
    if (!table_ || !table_->active()) return;
    const int current = table_->recNo();
    // Item r stands for record r; onActivated relies on this when it passes the item index to
    // moveTo.
    for (int r = 0; r < table_->recordCount(); ++r)
        addItem(table_->valueAt(r, QStringLiteral("LANGUE")).toString(), table_->valueAt(r, QStringLiteral("ID")));
    setCurrentIndex(current);
}

void TermLookup::onActivated(int index)
{
    if (table_ && table_->active() && index >= 0 && index < table_->recordCount()) table_->moveTo(index);
}

// 0 stands for no term: no open table, no records, or an ID that is not a number.
int TermLookup::currentId() const
{
    if (!table_ || !table_->active() || table_->isEmpty()) return 0;
    return strToIntDef(table_->asString(QStringLiteral("ID")), 0);
}

QString TermLookup::currentTermText() const
{
    if (!table_ || !table_->active() || table_->isEmpty()) return QString();
    return table_->asString(QStringLiteral("LANGUE"));
}

} // namespace kv::quotation
