// The price grids' columns: a figure wider than its column's usual width widens the column as
// it is written, the description takes what the others leave, and a narrower figure gives the
// width back.
#include "PriceGridLook.h"

#include <KvUi.h>

#include <QApplication>
#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace kv;

namespace {

int widthOfCellText(const QString& text) {
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(8);
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(text + u' ');
}

} // namespace

TEST(PriceGridLook, ColumnsTakeTheWidthOfTheirTextsAndTheDescriptionTheRest)
{
    struct Case {
        const char* name;
        int column;
        QString text;
        bool wider; // wider than the column's usual width
    };
    const Case cases[] = {
        {"a price of usual length", 2, QStringLiteral("1 250,00"), false},
        {"the largest rate's price", 2, QStringLiteral("123 456 789 012,50 CHF"), true},
        {"a long article code", 0, QStringLiteral("DVV-V3V-0815-XL"), true},
        {"a quantity of many digits", 3, QStringLiteral("1 000 000"), true},
    };
    const int usual[4] = {55, 420, 75, 45};
    for (const Case& c : cases) {
        ui::StringGrid grid(QStringLiteral("StringGridDetail"), 6, 3, nullptr);
        grid.resize(700, 60);
        stylePriceGrid(grid);
        grid.show();
        grid.setCell(1, 0, QStringLiteral("VENTRA unit"));
        grid.setCell(c.column, 1, c.text);
        const int need = widthOfCellText(c.text);
        EXPECT_GE(grid.columnWidth(c.column), need) << c.name;
        EXPECT_EQ(grid.columnWidth(c.column) > usual[c.column], c.wider) << c.name << ": " << grid.columnWidth(c.column);
        // The four shown columns fill the grid between its frames: the description gave the room.
        const int inside = grid.width() - 2 * grid.frameWidth();
        EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1) + grid.columnWidth(2) + grid.columnWidth(3), inside) << c.name;
        // The text emptied again: the column is back at its usual width.
        grid.setCell(c.column, 1, QString());
        EXPECT_EQ(grid.columnWidth(c.column), usual[c.column]) << c.name;
    }
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ui::registerFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
