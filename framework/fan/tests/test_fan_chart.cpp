#include "FanChart.h"
#include "FanEvaluation.h"
#include "FanFixtures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace kv;

namespace {

const fixtures::Catalogue& catalogue()
{
    static const fixtures::Catalogue cat = fixtures::load(QStringLiteral(KV_FAN_FIXTURES));
    return cat;
}

const QSize FormPicture(548, 677);

struct Chart {
    QImage image;
    FanChartInfo info;
};

Chart draw(const TZEK_fans& d, float facteur = 1.0f, QSize size = FormPicture)
{
    Chart c{QImage(size, QImage::Format_RGB32), {}};
    c.image.fill(Qt::black);
    QPainter p(&c.image);
    c.info = DessinerCourbe(p, size, d, facteur);
    p.end();
    return c;
}

int countColour(const QImage& img, QRect box, QColor colour)
{
    int n = 0;
    box = box.intersected(img.rect());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            n += img.pixelColor(x, y) == colour;
    return n;
}

TZEK_fans evaluated(const char* code, const char* m3h, const char* pdcInt, const char* pdcExt)
{
    return FanEvaluation::RemplirDatas(catalogue().catalogueOf(QString::fromLatin1(code)),
                                       FanDuty{QString::fromLatin1(m3h), QString::fromLatin1(pdcInt), QString::fromLatin1(pdcExt)})
        .donnees;
}

} // namespace

TEST(FanChart, MarksTheOperatingPoint)
{
    const TZEK_fans d = evaluated("ZK100P", "1000", "220", "200");
    const Chart c = draw(d);
    ASSERT_TRUE(c.info.scaled);
    ASSERT_TRUE(c.info.operatingPoint);
    // Xmax = 1.02 x 1960 m3/h: step 300 and 7 divisions; pressures up to 1.02 x 850 Pa.
    EXPECT_EQ(c.info.stepX, 300);
    EXPECT_EQ(c.info.divX, 7);
    EXPECT_EQ(c.info.stepY, 200);
    EXPECT_EQ(c.info.divY, 5);
    const QPoint a = c.info.pointA;
    EXPECT_NEAR(a.x(), 1000 * c.info.scaleX + 35, 1);
    EXPECT_NEAR(a.y(), 677 - 420 * c.info.scaleY - 25, 1);
    // The red circle of A and the white inside it.
    EXPECT_GE(countColour(c.image, QRect(a.x() - 4, a.y() - 4, 9, 9), Qt::red), 8);
    EXPECT_EQ(c.image.pixelColor(a.x() + 1, a.y() - 1), QColor(Qt::white));
    // B above A (the fan has pressure to spare).
    EXPECT_LT(c.info.pointB.y(), a.y());
    EXPECT_GE(countColour(c.image, QRect(c.info.pointB.x() - 4, c.info.pointB.y() - 4, 9, 9), Qt::red), 8);
    // The usage band is filled, the system curve drawn, the margins grey.
    EXPECT_GT(countColour(c.image, c.image.rect(), Qt::yellow), 1000);
    EXPECT_GT(countColour(c.image, c.image.rect(), Qt::green), 100);
    EXPECT_EQ(c.image.pixelColor(5, 5), QColor(240, 240, 240));
    // The fan curve at free blow-off on the plot's right part is black.
    EXPECT_GT(countColour(c.image, QRect(35, 25, 548 - 70, 677 - 50), Qt::black), 300);
}

TEST(FanChart, FanShortOfPressureMarksBBelowA)
{
    const TZEK_fans d = evaluated("ZK045P", "700", "250", "200");
    const Chart c = draw(d);
    ASSERT_TRUE(c.info.operatingPoint);
    EXPECT_GT(c.info.pointB.y(), c.info.pointA.y());
}

TEST(FanChart, LitresPerSecondScalesTheAirflowAxis)
{
    const TZEK_fans d = evaluated("ZK100P", "1000", "220", "200");
    const Chart m3h = draw(d, 1.0f);
    const Chart ls = draw(d, 3.6f);
    ASSERT_TRUE(ls.info.scaled);
    EXPECT_EQ(ls.info.stepX, 100); // 1.02 x 1960 / 3.6 = 555 l/s
    EXPECT_EQ(ls.info.divX, 6);
    // A stays at the same fraction of the fan curve's airflow range.
    const double fracM3h = (m3h.info.pointA.x() - 35.0) / (1960 * m3h.info.scaleX);
    const double fracLs = (ls.info.pointA.x() - 35.0) / (1960 / 3.6 * ls.info.scaleX);
    EXPECT_NEAR(fracM3h, fracLs, 0.01);
}

TEST(FanChart, FailedEvaluationDrawsNoMarks)
{
    const TZEK_fans d = evaluated("ZK045P", "5000", "100", "0");
    const Chart c = draw(d);
    EXPECT_TRUE(c.info.scaled);
    EXPECT_FALSE(c.info.operatingPoint);
    // No red but the test reference at the top right.
    EXPECT_EQ(countColour(c.image, QRect(0, 60, 548, 677 - 60), Qt::red), 0);
}

TEST(FanChart, NoUsageBandWithoutItsLimits)
{
    TZEK_fans d = evaluated("ZK100P", "1000", "220", "200");
    d.graphmax.clear();
    EXPECT_EQ(countColour(draw(d).image, QRect(0, 0, 548, 677), Qt::yellow), 0);
}

TEST(FanChart, DegenerateInputsDoNotCrash)
{
    TZEK_fans empty;
    const Chart c = draw(empty);
    EXPECT_FALSE(c.info.scaled);
    EXPECT_EQ(c.image.pixelColor(200, 200), QColor(240, 240, 240));
    const Chart tiny = draw(evaluated("ZK100P", "1000", "220", "200"), 1.0f, QSize(60, 40));
    EXPECT_FALSE(tiny.info.scaled);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
