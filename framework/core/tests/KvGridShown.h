#pragma once
// Whether a price grid shows what it holds: rows 14 pixels high, no scroll bars, the columns
// 55, the width the grid leaves (at least 420), 75 and 45 pixels wide, every row down to the total (the last) fully inside the
// grid's frame and the grid inside its parent. (From the geometry: a grid on a page not shown
// yet is judged as it will show.)
#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace kvtest {

inline ::testing::AssertionResult priceGridShown(const QTableView* g) {
    if (!g) return ::testing::AssertionFailure() << "no grid";
    const QString name = g->objectName();
    if (g->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff || g->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        return ::testing::AssertionFailure() << name.toStdString() << " has scroll bars";
    const int rows = g->model()->rowCount();
    for (int r = 0; r < rows; ++r)
        if (g->rowHeight(r) != 14)
            return ::testing::AssertionFailure() << name.toStdString() << " row " << r << " is " << g->rowHeight(r) << " high";
    // The description takes what the grid leaves beside the other three, at least 420.
    const int across = g->width() - 2 * g->frameWidth() - 55 - 75 - 45;
    const int widths[4] = {55, std::max(420, across), 75, 45};
    for (int c = 0; c < 4 && c < g->model()->columnCount(); ++c)
        if (g->columnWidth(c) != widths[c])
            return ::testing::AssertionFailure() << name.toStdString() << " column " << c << " is " << g->columnWidth(c) << " wide, not " << widths[c];
    const int end = g->rowViewportPosition(rows - 1) + g->rowHeight(rows - 1);
    const int room = g->contentsRect().height() - (g->horizontalHeader()->isHidden() ? 0 : g->horizontalHeader()->height());
    if (g->rowViewportPosition(0) != 0 || end > room)
        return ::testing::AssertionFailure() << name.toStdString() << " shows " << room
                                             << " pixels of its " << end << " (the total row cut)";
    if (g->parentWidget() && !g->parentWidget()->rect().contains(g->geometry()))
        return ::testing::AssertionFailure() << name.toStdString() << " reaches beyond its parent";
    return ::testing::AssertionSuccess();
}

} // namespace kvtest
