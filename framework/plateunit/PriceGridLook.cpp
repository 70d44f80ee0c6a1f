#include "PriceGridLook.h"

#include <KvUi.h>

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <iterator>
#include <memory>

namespace kv {

namespace {
// The cells' font: Tahoma 8 bold, whatever the grid's own font.
QFont cellFont()
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(8);
    f.setBold(true);
    return f;
}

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
            p->setFont(cellFont());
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
    // The code, price and quantity columns as wide as their widest text (with its blank and the
    // cell's pixel of margin) where that is more than their usual width: a figure is read whole,
    // never shrunk past reading; the description takes the rest.
    int w[6];
    std::copy(std::begin(widths), std::end(widths), w);
    const QFontMetrics fm(cellFont(), &grid);
    for (int c : {0, 2, 3}) {
        if (c >= grid.columnCount())
            continue;
        for (int r = 0; r < grid.rowCount(); ++r) {
            const QString text = grid.cell(c, r);
            if (!text.isEmpty())
                w[c] = std::max(w[c], fm.horizontalAdvance(text + u' ') + 2);
        }
    }
    const int room = grid.width() - 2 * grid.frameWidth() - w[0] - w[2] - w[3];
    w[1] = std::max(widths[1], room);
    for (int c = 0; c < 6 && c < grid.columnCount(); ++c)
        if (grid.columnWidth(c) != w[c])
            grid.setColumnWidth(c, w[c]);
}

void stylePriceGrid(ui::StringGrid& grid)
{
    fitPriceColumns(grid);
    grid.installEventFilter(new DescriptionWidth(grid));
    // The widths follow the texts: a longer price widens its column as it is written.
    QObject::connect(grid.model(), &QAbstractItemModel::dataChanged, &grid, [&grid] { fitPriceColumns(grid); });
    QObject::connect(grid.model(), &QAbstractItemModel::rowsInserted, &grid, [&grid] { fitPriceColumns(grid); });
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
