#include "DrawingZones.h"
#include "ZoneHover.h"

#include <KvPictureTexts.h>

#include <QApplication>
#include <QDialog>
#include <QToolTip>
#include <QtTest/QTest>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kv::zones;

namespace {

const ZoneTable kTable = {
    {5, 100, 200, 100, 200},
    {3, 150, 160, 150, 160}, // inside zone 5: the later row wins
    {0, 190, 200, 190, 200}, // clears zone 5 in its corner
    {7, 300, 310, 10, 20},
};

TEST(DrawingZones, LastContainingRowWinsAndZoneZeroCancels)
{
    struct Case { int x, y, zone; };
    const Case cases[] = {
        {100, 100, 5}, {200, 200, 0}, {99, 100, 0},  {201, 150, 0}, {150, 150, 3}, {160, 160, 3},
        {161, 160, 5}, {189, 189, 5}, {190, 190, 0}, {300, 10, 7},  {310, 20, 7},  {311, 20, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoneAt(kTable, c.x, c.y), c.zone) << c.x << "," << c.y;
    EXPECT_EQ(ZoneAt(ZoneTable{}, 150, 150), 0);
}

TEST(DrawingZones, BoundsAreScaledAndRoundedToTheNearestInteger)
{
    EXPECT_EQ(ScaledBound(82, 1.2f), 98);   // 98.4
    EXPECT_EQ(ScaledBound(219, 1.2f), 263); // 262.8
    EXPECT_EQ(ScaledBound(100, 1.2f), 120);
    EXPECT_EQ(ScaledBound(5, 1.5f), 8);     // 7.5: halves to even
    EXPECT_EQ(ScaledBound(3, 1.5f), 4);     // 4.5
    EXPECT_EQ(ZoneAt(kTable, 120, 120, 1.2f), 5);
    EXPECT_EQ(ZoneAt(kTable, 119, 120, 1.2f), 0);
    EXPECT_EQ(ZoneAt(kTable, 240, 200, 1.2f), 5);
    EXPECT_EQ(ZoneAt(kTable, 241, 200, 1.2f), 0);
}

TEST(DrawingZones, ExchangeKeepsRowsAndOrder)
{
    const ZoneTable t = ExchangeZones(kTable, {{3, 6}, {4, 7}});
    ASSERT_EQ(t.size(), kTable.size());
    EXPECT_EQ(t[0].zone, 5);
    EXPECT_EQ(t[1].zone, 6);
    EXPECT_EQ(t[2].zone, 0);
    EXPECT_EQ(t[3].zone, 4);
    EXPECT_EQ(t[3].x0, 300);
    EXPECT_EQ(ExchangeZones(t, {{3, 6}, {4, 7}}), kTable);
}

struct HoverFixture : ::testing::Test {
    QWidget form;
    QLabel* image = new QLabel(&form);
    ZoneHover hover{&form, image};
    int loads = 0;
    QStringList asked;
    void SetUp() override
    {
        hover.OnZoneChanged = [this] { ++loads; };
    }
    int move(int x, int y)
    {
        return hover.move(kTable, x, y, 1.0f, [this](int z) {
            asked << QString::number(z);
            return z == 0 ? QString() : QStringLiteral("zone %1").arg(z);
        });
    }
};

TEST_F(HoverFixture, OnlyAChangedZoneTextRunsTheLoader)
{
    EXPECT_TRUE(hover.edit()->isHidden());
    EXPECT_EQ(hover.timer()->interval(), 100);
    EXPECT_EQ(move(120, 120), 5);
    EXPECT_EQ(hover.edit()->text(), "5");
    EXPECT_EQ(loads, 1);
    move(130, 130); // same zone
    move(199, 110);
    EXPECT_EQ(loads, 1);
    move(155, 155); // zone 3
    EXPECT_EQ(loads, 2);
    move(10, 10);   // no zone
    move(20, 20);
    EXPECT_EQ(loads, 3);
    EXPECT_EQ(hover.edit()->text(), "0");
    EXPECT_FALSE(hover.setZone(0));
    EXPECT_EQ(loads, 3);
    // The hint is built for each move, for the zone found only.
    EXPECT_EQ(asked, QStringList({"5", "5", "5", "3", "0", "0"}));
}

TEST_F(HoverFixture, HintIsAssignedEveryMoveAndShownAfterTheTimer)
{
    move(120, 120);
    EXPECT_EQ(image->toolTip(), "zone 5");
    EXPECT_TRUE(hover.timer()->isActive());
    move(10, 10);
    EXPECT_EQ(image->toolTip(), ""); // an empty hint is assigned too
    EXPECT_TRUE(hover.timer()->isActive());
    hover.stopHint();
    EXPECT_FALSE(hover.timer()->isActive());
    move(155, 155);
    QEventLoop loop;
    QTimer::singleShot(250, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(hover.timer()->isActive()); // fired once and disabled itself
    EXPECT_EQ(hover.hint(), "zone 3");
}

TEST_F(HoverFixture, AHintDueWhileAClickOpenedAFormStaysAwayFromThatForm)
{
    // The pointer rests on a zone and the user clicks it before the hint is due: the form the
    // click opens comes up, the hint's time passes while it is up; no hint stands over it.
    // Once it is closed, a rest on the drawing shows the hint again.
    form.resize(400, 300);
    image->setGeometry(0, 0, 400, 300);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    move(120, 120);
    ASSERT_TRUE(hover.timer()->isActive());
    bool hintOverForm = true, formShown = false;
    QDialog detail(&form);
    detail.resize(200, 150);
    QTimer::singleShot(0, &detail, [&] {
        formShown = detail.isVisible();
        QTest::qWait(300); // three times the hint's delay, inside the form's own loop
        hintOverForm = QToolTip::isVisible();
        detail.reject();
    });
    detail.exec();
    EXPECT_TRUE(formShown);
    EXPECT_FALSE(hintOverForm) << QToolTip::text().toStdString();
    move(120, 120);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000));
    EXPECT_EQ(QToolTip::text(), "zone 5");
    QToolTip::hideText();
}

TEST(ZonePictureCache, EachKeyIsLookedUpAndReadOnce)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("z.png");
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(file));
    ZonePictureCache cache;
    int asked = 0;
    auto name = [&] {
        ++asked;
        return file;
    };
    EXPECT_FALSE(cache.picture("600 GT R", 10, 5, name).pixmap.isNull());
    EXPECT_EQ(cache.picture("600 GT R", 10, 5, name).file, file);
    EXPECT_EQ(asked, 1);
    cache.picture("600 GT R", 12, 5, name); // another drawing number
    cache.picture("600 GT L", 10, 5, name); // another model
    EXPECT_EQ(asked, 3);
    // A missing file is remembered as missing.
    auto none = [&] {
        ++asked;
        return dir.filePath("missing.png");
    };
    EXPECT_TRUE(cache.picture("600 GT R", 10, 6, none).pixmap.isNull());
    EXPECT_TRUE(cache.picture("600 GT R", 10, 6, none).file.isEmpty());
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(cache.loads(), 4);
}

// A zone PNG drawn from an SVG with words: the SVG beside it is drawn instead, at the PNG's
// size, with its words in the language of the moment, one render per language; a PNG without
// such an SVG is read as it is.
TEST(ZonePictureCache, PictureWithWordsIsDrawnInTheLanguageOfTheMoment)
{
    QTemporaryDir dir;
    const QString png = dir.filePath("z.png");
    QImage plain(60, 20, QImage::Format_RGB32);
    plain.fill(Qt::white);
    ASSERT_TRUE(plain.save(png));
    QFile svg(dir.filePath("z.svg"));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"40\"><rect width=\"120\" height=\"40\" "
              "fill=\"white\"/><text x=\"2\" y=\"30\" font-size=\"28\">{txt9979|outdoor air}</text></svg>");
    svg.close();
    QString language = QStringLiteral("WWWWWWWW");
    int owner = 0;
    kv::setPictureTextSource(&owner, [&](const QString& key) { return key == QLatin1String("txt9979") ? language : QString(); });
    ZonePictureCache cache;
    auto file = [&] { return png; };
    const QImage wide = cache.picture("m", 10, 0, file, 1).pixmap.toImage();
    language = QStringLiteral("i");
    const QImage narrow = cache.picture("m", 10, 0, file, 2).pixmap.toImage();
    kv::clearPictureTextSource(&owner);
    EXPECT_EQ(wide.size(), plain.size());
    EXPECT_EQ(narrow.size(), plain.size());
    auto inked = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += qGray(img.pixel(x, y)) < 128;
        return n;
    };
    EXPECT_GT(inked(wide), inked(narrow) + 20);
    EXPECT_EQ(cache.loads(), 2);
    // Without the SVG the PNG is what is shown.
    ASSERT_TRUE(QFile::remove(dir.filePath("z.svg")));
    EXPECT_EQ(inked(cache.picture("m", 10, 0, file, 3).pixmap.toImage()), 0);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
