#include "ParioRules.h"
#include "ParioZones.h"

#include <gtest/gtest.h>

using namespace pario;
using kv::zones::ZoneAt;

namespace {

float ScaleOf(const QString& m) { return m.startsWith(QLatin1String("450 GT")) ? 1.2f : 1.0f; }

int At(const char* m, int x, int y) { return ZoneAt(ZoneTableOf(m), x, y, ScaleOf(m)); }

TEST(ParioZones, HoverExamples)
{
    struct Case { const char* m; int x, y, zone; };
    const Case cases[] = {
        {"600 GT R", 119, 112, 1},  {"600 GT R", 118, 112, 0},   // inclusive bounds
        {"450 GT R", 98, 143, 1},   {"450 GT R", 97, 143, 0},    // 82 × 1.2 = 98.4 → 98
        {"450 GT R", 120, 263, 1},  {"450 GT R", 121, 263, 0},   // 100 × 1.2, 219 × 1.2 = 262.8 → 263
        {"450 GT R", 120, 264, 0},
        {"600 GT R", 400, 140, 11},                               // a later zone-11 row over zone 6
        {"1000 GT R", 530, 300, 0}, {"1000 GT R", 530, 294, 6},  // the zone-0 row cancels zone 6
        {"300T R", 230, 40, 14},
        {"600 GT R", 200, 200, 3},  {"600 GT L", 200, 200, 6},   // the hands exchange the paths
        {"600 GT R", 530, 150, 8},  {"600 GT L", 530, 150, 1},
        {"450 GT R OUT", 30, 270, 2}, {"450 GT R", 30, 270, 0},  // the outdoor table's own zone 2
        {"1000 GT R", 50, 400, 0},  {"1000 GT R OUT", 50, 400, 2},
        {"300T R", 0, 0, 0},
        {"700 GT R", 300, 300, 0},  {"600 gt r", 200, 200, 0},   // outside the range, case counts
    };
    for (const Case& c : cases)
        EXPECT_EQ(At(c.m, c.x, c.y), c.zone) << c.m << " (" << c.x << ", " << c.y << ")";
}

// The meeting and overlapping points of the tables, each a range of pixels with its zone.
TEST(ParioZones, EdgePoints)
{
    struct Range { const char* m; int x0, x1, y0, y1, zone; };
    const Range ranges[] = {
        {"300T R", 259, 259, 121, 156, 7},
        {"450T GT R", 347, 375, 188, 207, 5},
        {"450T GT R", 414, 414, 67, 87, 9},
        {"450T GT R", 179, 219, 375, 375, 11},
        {"450 GT R", 390, 390, 161, 193, 11},
        {"450 GT R", 390, 527, 193, 193, 11},
        {"450 R", 135, 160, 340, 340, 6},
        {"600 GT R", 397, 413, 137, 146, 11},
        {"1000 GT R", 303, 312, 271, 305, 5},
        {"1000 GT R", 407, 416, 271, 305, 6},
        {"1000 GT R", 522, 537, 295, 305, 0},
        {"1000 GT R", 407, 437, 128, 153, 11},
        {"1000 GT R OUT", 396, 570, 103, 103, 12},
        {"600 GT L", 530, 530, 150, 150, 1},
    };
    for (const Range& r : ranges)
        for (int x = r.x0; x <= r.x1; ++x)
            for (int y = r.y0; y <= r.y1; ++y)
                ASSERT_EQ(At(r.m, x, y), r.zone) << r.m << " (" << x << ", " << y << ")";
}

// Every code of the range has a table; each left-hand code is its right-hand table with the
// zones 1↔8, 2↔9, 3↔6, 4↔7 exchanged, row for row.
TEST(ParioZones, LeftHandTablesExchangeTheRightHandZones)
{
    ASSERT_EQ(ModelCodes().size(), 30);
    for (const QString& m : ModelCodes()) {
        const std::string c = m.toStdString();
        ASSERT_FALSE(ZoneTableOf(m).isEmpty()) << c;
        const qsizetype i = m.lastIndexOf(QStringLiteral(" L"));
        if (i < 0)
            continue;
        QString r = m;
        r[i + 1] = QLatin1Char('R');
        const kv::zones::ZoneTable& left = ZoneTableOf(m);
        const kv::zones::ZoneTable& right = ZoneTableOf(r);
        ASSERT_EQ(left.size(), right.size()) << c;
        for (qsizetype k = 0; k < left.size(); ++k) {
            int z = right[k].zone;
            for (const auto& [a, b] : kHandExchange)
                z = z == a ? b : z == b ? a : z;
            EXPECT_EQ(left[k].zone, z) << c << " row " << k;
            EXPECT_EQ(left[k].x0, right[k].x0);
            EXPECT_EQ(left[k].y1, right[k].y1);
        }
    }
    // The tables the drawings give, and the shared ones.
    EXPECT_EQ(ZoneTableModels().size(), 19);
    EXPECT_EQ(ZoneTableOf("300T R"), ZoneTableOf("400T R"));
    EXPECT_EQ(ZoneTableOf("450 BE R OUT"), ZoneTableOf("450 R OUT"));
    EXPECT_NE(ZoneTableOf("450 GT R"), ZoneTableOf("450 GT R OUT"));
    EXPECT_EQ(ZoneTableOf("1000 GT R").size(), 12);
    EXPECT_EQ(ZoneTableOf("1000 GT R OUT").size(), 15);
    for (const QString& m : ZoneTableModels())
        for (const kv::zones::ZoneRow& r : ZoneTableOf(m)) {
            EXPECT_LT(r.x0, r.x1);
            EXPECT_LT(r.y0, r.y1);
            EXPECT_LE(r.x1, 720);
            EXPECT_LE(r.y1, 570);
            EXPECT_TRUE(r.zone >= 0 && r.zone <= 15);
        }
}

QString Key(const QString& k) { return QLatin1Char('<') + k + QLatin1Char('>'); }

TEST(ParioZones, Hints)
{
    HintInputs in;
    in.supplyFilterClass = QStringLiteral("ePM1 55%");
    in.extractFilterClass = QStringLiteral("ePM10 50%");
    struct Case { int zone, mounting, pre, post; const char* hint; };
    const Case cases[] = {
        {0, 0, 0, 0, ""},
        {1, 0, 0, 0, "<txt0348>"}, {1, 1, 0, 0, "<txt0352>"}, {1, -1, 0, 0, ""},
        {2, 0, 0, 0, "<txt0347>"}, {2, 1, 0, 0, "<txt0351>"}, {2, -1, 0, 0, ""},
        {3, 0, 0, 0, "<txt0355>"},
        {4, 0, 0, 0, "<txt0296> (ePM1 55%) - <txt0358>"},
        {5, 0, 0, 0, "<txt9310>"},
        {6, 0, 0, 0, "<txt0466>"},
        {7, 0, 0, 0, "<txt0296> (ePM10 50%) - <txt0359>"},
        {8, 1, 0, 0, "<txt0348>"}, {9, 1, 0, 0, "<txt0347>"}, // the second end keeps its texts outdoors
        {10, 0, 0, 0, "<txt0625>"}, {11, 0, 0, 0, "<txt0626>"},
        {12, 1, 0, 0, "<txt0353>"}, {13, 1, 0, 0, "<txt0364>"},
        {14, 0, 0, 0, ""}, {14, 0, 1, 0, "<txt0534> (<txt0532>)"}, {14, 0, 0, 1, ""},
        {15, 0, 0, 0, ""}, {15, 0, 0, 1, "<txt0533> (<txt0532>)"}, {15, 0, 1, 0, ""},
        {16, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        in.mountingItem = c.mounting;
        in.preheatItem = c.pre;
        in.postheatItem = c.post;
        QStringList asked;
        const QString h = ZoneHint(c.zone, in, [&](const QString& k) {
            asked << k;
            return Key(k);
        });
        EXPECT_EQ(h, QString::fromUtf8(c.hint)) << "zone " << c.zone;
        // Only the zone's own keys are looked up.
        for (const QString& k : asked)
            EXPECT_TRUE(QString::fromUtf8(c.hint).contains(Key(k))) << "zone " << c.zone << " " << k.toStdString();
    }
    EXPECT_EQ(ZoneHint(4, HintInputs{}, Key), "<txt0296> () - <txt0358>");
}

TEST(ParioZones, ClickTargets)
{
    struct Case { const char* m; int zone; const char* file; };
    const Case cases[] = {
        {"600 GT R", 1, "Drawings/600 GT R_d.wmf"},     {"600 GT R", 2, "Drawings/600 GT R_d.wmf"},
        {"600 GT R", 8, "Drawings/600 GT R_g.wmf"},     {"600 GT R", 10, "Drawings/600 GT R_g.wmf"},
        {"300T L", 1, "Drawings/300T L_t.wmf"},         {"300T L", 9, "Inconnu"},
        {"400T R", 8, "Inconnu"},                       {"450T GT L", 9, "Drawings/450T GT L_t.wmf"},
        {"450T GT R", 2, "Drawings/450T GT R_t.wmf"},   {"450 GT R OUT", 9, "Drawings/450 GT R OUT_g.wmf"},
        {"600 GT R", 3, ""},                            {"600 GT R", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SideViewName(c.m, c.zone), QString::fromUtf8(c.file)) << c.m << " " << c.zone;
    int library = 0;
    for (const QString& m : ModelCodes())
        library += UsesLibraryFanForm(m) ? 1 : 0;
    EXPECT_EQ(library, 12);
    EXPECT_TRUE(UsesLibraryFanForm("450 R"));
    EXPECT_FALSE(UsesLibraryFanForm("450 GT R"));
    EXPECT_FALSE(UsesLibraryFanForm("450T GT R"));
}

} // namespace
