#include "PriceGridLook.h"

#include <KvUi.h>

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <memory>

namespace kv {

namespace {
class PriceGridLook : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.column() >= 4)
            return;
        p->save();
        p->fillRect(option.rect, QColor(240, 240, 240));
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!text.isEmpty()) {
            QFont f(QStringLiteral("Tahoma"));
            f.setPointSize(8);
            f.setBold(true);
            p->setFont(f);
            const bool total = index.row() == index.model()->rowCount() - 1;
            p->setPen(total ? QColor(255, 0, 0) : QColor(102, 102, 102));
            // a price (the largest rates and coefficients) or a long designation in a smaller
            // size rather than cut: a designation ends with the side or variant it is for
            if (index.column() == 2)
                ui::drawTextFitted(p, option.rect.adjusted(0, 0, -1, 0), int(Qt::AlignRight | Qt::AlignVCenter), text + u' ');
            else if (index.column() == 1)
                ui::drawTextFitted(p, option.rect.adjusted(1, 0, 0, 0), int(Qt::AlignLeft | Qt::AlignVCenter), text + u' ');
            else
                p->drawText(option.rect.adjusted(1, 0, 0, 0), int(Qt::AlignLeft | Qt::AlignVCenter), text + u' ');
        }
        p->restore();
    }
};
// Keeps the description column as wide as the grid leaves it when the grid is resized.
class DescriptionWidth : public QObject {
public:
    explicit DescriptionWidth(ui::StringGrid& grid) : QObject(&grid), m_grid(grid) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == &m_grid && e->type() == QEvent::Resize)
            fitPriceColumns(m_grid);
        return false;
    }

private:
    ui::StringGrid& m_grid;
};
} // namespace

void fitPriceColumns(ui::StringGrid& grid)
{
    static const int widths[6] = {55, 420, 75, 45, 0, 0};
    const int room = grid.width() - 2 * grid.frameWidth() - widths[0] - widths[2] - widths[3];
    for (int c = 0; c < 6 && c < grid.columnCount(); ++c)
        grid.setColumnWidth(c, c == 1 ? std::max(widths[1], room) : widths[c]);
}

void stylePriceGrid(ui::StringGrid& grid)
{
    fitPriceColumns(grid);
    grid.installEventFilter(new DescriptionWidth(grid));
    grid.verticalHeader()->setMinimumSectionSize(1);
    grid.verticalHeader()->setDefaultSectionSize(14);
    for (int r = 0; r < grid.rowCount(); ++r)
        grid.setRowHeight(r, 14);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setItemDelegate(new PriceGridLook(&grid));
    auto last = std::make_shared<QPoint>(-1, -1);
    grid.OnMouseMove = [&grid, last](const QPoint& pos) {
        const QPoint at = grid.cellAt(pos);
        if (at != *last)
            QToolTip::hideText();
        *last = at;
        grid.setToolTip(at.y() >= 0 ? grid.cell(1, at.y()) : QString());
    };
}

} // namespace kv
