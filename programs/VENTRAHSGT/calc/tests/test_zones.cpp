#include "TestPrint.h"

#include "HsgtModels.h"
#include "HsgtZones.h"

#include <gtest/gtest.h>

using namespace hsgt;

namespace {

TEST(Zones, HitTestExamples)
{
    struct Case { const char* m; int x, y, zone; };
    const Case cases[] = {
        {"450 GT R", 216, 300, 2},  // inside zones 1 and 2: the later one
        {"450 GT R", 440, 200, 6},  // zone 6 inside zone 8
        {"1000 GT R", 300, 310, 3}, // inside zones 5 and 3
        {"450 GT R", 283, 245, 5},  // on the minimum bounds
        {"450 GT R", 404, 281, 5},  // on the maximum bounds
        {"450 GT R", 405, 281, 0},
        {"450 GT L", 510, 180, 3},  // zone 3 inside zone 1
        {"2000 GT R", 297, 286, 3}, // zone 3 inside zone 5
        {"1600 GT R", 400, 260, 7}, // zone 7 inside zone 5
        {"600 GT L", 430, 200, 3},
        {"600 GT L", 420, 230, 1},  // zone 1 of the L drawing covers zone 9 of the R one
        {"600 GT R", 420, 230, 9},
        {"2000 GT L", 130, 220, 10},
        {"1300 GT L", 170, 150, 11},
        {"450 GT R", 0, 0, 0},
        {"450 GT X", 300, 260, 0}, // unknown code
        {"450 gt r", 300, 260, 0}, // case counts
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoneAt(QString::fromLatin1(c.m), c.x, c.y), c.zone) << c.m << " " << c.x << "," << c.y;
}

TEST(Zones, EveryModelHasElevenRectanglesInsideTheDrawing)
{
    for (const QString& m : ModelCodes()) {
        const QVector<ZoneRect> r = ZoneRects(m);
        ASSERT_EQ(r.size(), 11) << m.toStdString();
        const int order[] = {5, 1, 2, 3, 4, 8, 9, 6, 7, 10, 11};
        for (int i = 0; i < 11; ++i) {
            EXPECT_EQ(r[i].zone, order[i]);
            EXPECT_LT(r[i].xMin, r[i].xMax);
            EXPECT_LT(r[i].yMin, r[i].yMax);
            EXPECT_LE(r[i].xMax, kDrawingWidth);
            EXPECT_LE(r[i].yMax, kDrawingHeight);
        }
    }
    EXPECT_TRUE(ZoneRects("700 GT R").isEmpty());
}

TEST(Zones, ScaleMultipliesTheBounds)
{
    EXPECT_EQ(ZoneAt("450 GT R", 283, 245, 1.0f), 5);
    EXPECT_EQ(ZoneAt("450 GT R", 283, 245, 2.0f), 0);
    EXPECT_EQ(ZoneAt("450 GT R", 566, 490, 2.0f), 5);
}

TEST(Zones, Hints)
{
    auto text = [](const QString& key) { return QStringLiteral("<") + key + QStringLiteral(">"); };
    EXPECT_EQ(ZoneHint(0, text, "F7", "M5"), "");
    EXPECT_EQ(ZoneHint(1, text, "F7", "M5"), "<txt0511>");
    EXPECT_EQ(ZoneHint(3, text, "F7", "M5"), "<txt0355> (<txt0511>)");
    EXPECT_EQ(ZoneHint(4, text, "F7", "M5"), "<txt0296> (F7) - (<txt0508>)");
    EXPECT_EQ(ZoneHint(6, text, "F7", "M5"), "<txt0466> (<txt0510>)");
    EXPECT_EQ(ZoneHint(7, text, "F7", "M5"), "<txt0296> (M5) - (<txt0509>)");
    EXPECT_EQ(ZoneHint(7, text, "F7", ""), "<txt0296> () - (<txt0509>)");
    EXPECT_EQ(ZoneHint(11, text, "", ""), "<txt0666>");
    EXPECT_EQ(ZoneCaption(6, 440, 200), "Zone=6 - X=440 - Y=200");
    EXPECT_EQ(ZoneDrawingNumber("600 GT R"), 10);
    EXPECT_EQ(ZoneDrawingNumber("600 GT L"), 20);
    EXPECT_EQ(ZoneDrawingNumber("600"), 0);
}

TEST(Zones, GridHintMemory)
{
    GridHintMemory m;
    EXPECT_TRUE(m.moveTo(1, 2));  // another row: cancel
    EXPECT_FALSE(m.moveTo(1, 2)); // same cell of column 1: leave the hint
    EXPECT_TRUE(m.moveTo(2, 2));  // another column: cancel, remembers column 1
    EXPECT_FALSE(m.moveTo(1, 2));
    EXPECT_TRUE(m.moveTo(0, 2));
    EXPECT_TRUE(m.moveTo(0, 2)); // columns other than 1 always cancel
}

TEST(Models, SideSwitchAndNumbers)
{
    EXPECT_EQ(ModelCodes().size(), 12);
    EXPECT_EQ(ModelWithSide("1000 GT L", true), "1000 GT R");
    EXPECT_EQ(ModelWithSide("1000 GT R", false), "1000 GT L");
    EXPECT_EQ(ModelWithSide("abc", true), "abc");
    EXPECT_EQ(UnitDrawingNumber("450 GT R"), 10);
    EXPECT_EQ(PreheaterDrawingNumber("450 GT L"), 25);
    EXPECT_TRUE(HasNoErConnection("1600 GT L"));
    EXPECT_FALSE(HasNoErConnection("1300 GT L"));
}

} // namespace
