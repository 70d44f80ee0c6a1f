// The configuration drawings made from the zone tables: the committed rows are those of the
// tables, every zone picture has the panel's size and highlights its own zone only, the unit
// drawings are transparent and keep clear of the form's button column, and every side view
// that a connection zone names is made.
#include "ParioDrawingSet.h"

#include <ParioRules.h>
#include <ParioZones.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QSvgRenderer>
#include <QPainter>
#include <QTemporaryDir>
#include <SvgRender.h>
#include <gtest/gtest.h>

using namespace pario;

namespace {

QImage rendered(const QByteArray& svg)
{
    QSvgRenderer r(svg);
    QImage img(r.defaultSize(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    r.render(&p);
    return img;
}

} // namespace

TEST(ParioDrawingSet, CommittedRowsAreThoseOfTheZoneTables)
{
    QFile f(QStringLiteral(KV_DATA_DIR "/DatasPARIODV/60_zone_drawings.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), ParioDessinSql()) << "run pario_drawings --sql data/DatasPARIODV/60_zone_drawings.sql";
}

TEST(ParioDrawingSet, RowsOfEveryModelAndDrawingNumber)
{
    const QVector<DessinRow> rows = ParioDessinRows();
    QSet<QString> names;
    for (const QString& m : ModelCodes()) {
        SCOPED_TRACE(m.toStdString());
        for (int nd : {10, 12, 14, 16}) {
            QSet<int> zones;
            for (const DessinRow& r : rows)
                if (r.typeHR == m && r.nodessin == nd) {
                    zones.insert(r.zone);
                    names.insert(r.dessin);
                    EXPECT_EQ(r.larg, DrawingPanelOf(m).width());
                    EXPECT_LE(r.dessin.size(), 32); // DESSIN VARCHAR(32)
                }
            if (nd != 10 && !IsTModel(m)) {
                EXPECT_TRUE(zones.isEmpty());
                continue;
            }
            QSet<int> expected{0};
            for (const auto& z : ZoneTableOf(m))
                if (z.zone != 0)
                    expected.insert(z.zone);
            EXPECT_EQ(zones, expected);
        }
    }
    EXPECT_EQ(names.size(), rows.size()); // one picture per row
}

TEST(ParioDrawingSet, EachZonePictureHighlightsItsZoneOnly)
{
    // The pictures are the panel's size (drawing units times the scale), so a zone's bounds
    // fall on its component; inside each rectangle of the zone the picture differs from the
    // plain drawing, and inside every other zone it does not.
    for (const char* model : {"300T R", "450 GT L OUT", "450T GT R", "450 R", "1000 GT L"}) {
        const QString m = QString::fromLatin1(model);
        SCOPED_TRACE(model);
        const DrawingPanel p = DrawingPanelOf(m);
        const int nd = UnitDrawingNumbers(m).last();
        const QImage plain = rendered(ZoneDrawingSvg(m, nd, 0));
        ASSERT_EQ(plain.size(), QSize(p.width(), p.height()));
        const auto& table = ZoneTableOf(m);
        for (const auto& row : table) {
            if (row.zone == 0)
                continue;
            const QImage lit = rendered(ZoneDrawingSvg(m, nd, row.zone));
            ASSERT_EQ(lit.size(), plain.size());
            const int cx = int((row.x0 + row.x1) / 2.0 * p.scale), cy = int((row.y0 + row.y1) / 2.0 * p.scale);
            EXPECT_NE(lit.pixel(cx, cy), plain.pixel(cx, cy)) << "zone " << row.zone;
            // The middle of a rectangle of another zone that no rectangle of this zone covers.
            for (const auto& other : table) {
                if (other.zone == row.zone || other.zone == 0)
                    continue;
                const int ox = (other.x0 + other.x1) / 2, oy = (other.y0 + other.y1) / 2;
                bool covered = false;
                for (const auto& r : table)
                    covered = covered || (r.zone == row.zone && ox >= r.x0 - 3 && ox <= r.x1 + 3 && oy >= r.y0 - 3 &&
                                          oy <= r.y1 + 3);
                if (!covered) {
                    EXPECT_EQ(lit.pixel(int(ox * p.scale), int(oy * p.scale)), plain.pixel(int(ox * p.scale), int(oy * p.scale)))
                        << "zone " << row.zone << " at zone " << other.zone;
                }
            }
        }
    }
}

TEST(ParioDrawingSet, EachFanIsDrawnWhereAClickFindsIt)
{
    // Every pixel drawn in a fan's colour lies where the form's hit test (the last row of the
    // zone table that covers a point) finds that fan, give or take its stroke (2 pixels): a
    // click anywhere on the drawn fan opens the fan's form.
    struct Fan {
        int zone;
        QRgb colour;
    };
    const Fan fans[] = {{ZoneSupplyFan, qRgb(0x2e, 0x8b, 0x57)}, {ZoneExtractFan, qRgb(0xb5, 0x65, 0x1d)}};
    for (const QString& m : ModelCodes()) {
        SCOPED_TRACE(m.toStdString());
        const DrawingPanel p = DrawingPanelOf(m);
        const auto& table = ZoneTableOf(m);
        const QImage img = rendered(ZoneDrawingSvg(m, UnitDrawingNumbers(m).first(), 0));
        for (const Fan& f : fans) {
            int drawn = 0, astray = 0;
            QPoint first;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    if ((img.pixel(x, y) & 0xffffff) != (f.colour & 0xffffff))
                        continue;
                    ++drawn;
                    bool found = false;
                    for (int dy = -2; dy <= 2 && !found; ++dy)
                        for (int dx = -2; dx <= 2 && !found; ++dx)
                            found = kv::zones::ZoneAt(table, x + dx, y + dy, p.scale) == f.zone;
                    if (!found && astray++ == 0)
                        first = QPoint(x, y);
                }
            EXPECT_GT(drawn, 0) << "zone " << f.zone;
            EXPECT_EQ(astray, 0) << "zone " << f.zone << ": " << astray << " of its " << drawn << " pixels elsewhere, the first at "
                                 << first.x() << "," << first.y() << " (zone " << kv::zones::ZoneAt(table, first.x(), first.y(), p.scale) << ")";
        }
    }
}

TEST(ParioDrawingSet, UnitDrawingsAreTransparentAndClearOfTheButtonColumn)
{
    // The configuration form centres the drawing panel in its 1018 pixels wide main panel; the
    // plan, options and back buttons fill the column from x 5 to 175 below the option groups.
    constexpr int formWidth = 1018, buttonColumnRight = 175;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int drawings = 0;
    for (const DrawingSource& d : ParioDrawingSources()) {
        if (!d.name.endsWith(QLatin1String("_0")) || !d.name.startsWith(QLatin1String("PARIO_")))
            continue;
        SCOPED_TRACE(d.name.toStdString());
        const QString file = dir.filePath(d.name + QStringLiteral(".png"));
        ASSERT_TRUE(kv::RenderSvgToPng(d.svg, file, nullptr, d.transparent ? kv::SvgBackground::Transparent : kv::SvgBackground::White));
        const QImage img = QImage(file).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0); // the corner shows the form through
        int left = img.width();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < left; ++x)
                if (qAlpha(img.pixel(x, y)) > 0)
                    left = x;
        ASSERT_LT(left, img.width()) << "nothing drawn";
        EXPECT_GE((formWidth - img.width()) / 2 + left, buttonColumnRight);
        ++drawings;
    }
    EXPECT_GT(drawings, 30);
}

TEST(ParioDrawingSet, SideViewsOfEveryConnectionZone)
{
    QSet<QString> made;
    for (const DrawingSource& d : ParioDrawingSources())
        made.insert(d.name);
    int views = 0;
    for (const QString& m : ModelCodes())
        for (int z : {1, 2, 8, 9, 10}) {
            const QString name = SideViewName(m, z);
            if (!name.startsWith(QLatin1String("Drawings/")))
                continue;
            ++views;
            const QString file = name.mid(9, name.size() - 13);
            EXPECT_TRUE(made.contains(file)) << file.toStdString();
            EXPECT_EQ(rendered(SideViewSvg(m, file.right(2))).size(), QSize(250, 570));
        }
    EXPECT_GT(views, 60);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
