#include "TestPrint.h"

#include "HsgtModels.h"
#include "HsgtPlan.h"
#include "HsgtZones.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

using namespace hsgt;

namespace {

QString repo(const QString& rel) { return QStringLiteral(HSGT_REPO_ROOT "/") + rel; }
QString drawing(const QString& name) { return repo(QStringLiteral("data/Drawings/VENTRAHSGT/") + name); }

QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

struct DessinRow { QString typeHR; int nodessin; int zone; QString dessin; };

QVector<DessinRow> dessinRows()
{
    const QString sql = QString::fromUtf8(readAll(repo("data/DatasVENTRAHSGT/50_config.sql")));
    static const QRegularExpression re(
        QStringLiteral("INSERT INTO dessins \\(TYPEHR, NODESSIN, ZONE, DESSIN, LARG\\) VALUES \\('([^']*)', (-?\\d+), (\\d+), '([^']*)'"));
    QVector<DessinRow> rows;
    for (auto it = re.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        rows.push_back({m.captured(1), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4)});
    }
    return rows;
}

// Width and height of a PNG file from its header; 0 × 0 when it is none.
QSize pngSize(const QString& path)
{
    const QByteArray b = readAll(path);
    if (b.size() < 24 || !b.startsWith("\x89PNG\r\n\x1a\n"))
        return {};
    auto be32 = [&](int o) {
        return (uchar(b[o]) << 24) | (uchar(b[o + 1]) << 16) | (uchar(b[o + 2]) << 8) | uchar(b[o + 3]);
    };
    return QSize(int(be32(16)), int(be32(20)));
}

TEST(Catalogue, EveryModelHasItsZonePicturesAtTheDrawingSize)
{
    const QVector<DessinRow> rows = dessinRows();
    ASSERT_FALSE(rows.isEmpty());
    for (const QString& m : ModelCodes()) {
        QSet<int> zones;
        for (const DessinRow& r : rows) {
            if (r.typeHR != m || r.nodessin != UnitDrawingNumber(m))
                continue;
            zones.insert(r.zone);
            EXPECT_EQ(pngSize(drawing(r.dessin + ".png")), QSize(kDrawingWidth, kDrawingHeight)) << r.dessin.toStdString();
            EXPECT_TRUE(QFile::exists(drawing(r.dessin + ".svg"))) << r.dessin.toStdString();
        }
        EXPECT_EQ(zones.size(), 12) << m.toStdString();
        for (int app = 0; app < 4; ++app) {
            const int n = CoilDrawingNumber(m, app);
            const auto it = std::find_if(rows.begin(), rows.end(), [&](const DessinRow& r) {
                return r.typeHR == m && r.nodessin == n && r.zone == 0;
            });
            ASSERT_NE(it, rows.end()) << m.toStdString() << " " << n;
            EXPECT_TRUE(QFile::exists(drawing(it->dessin + ".svg"))) << it->dessin.toStdString();
        }
    }
}

TEST(Catalogue, EveryUnitHasItsPlan)
{
    const QString sql = QString::fromUtf8(readAll(repo("data/DatasVENTRAHSGT/50_config.sql")));
    for (const QString& m : ModelCodes()) {
        const QRegularExpression re(QStringLiteral("VALUES \\('%1', %2, '([^']*)'").arg(QRegularExpression::escape(m)).arg(UnitDrawingNumber(m)));
        const auto match = re.match(sql);
        ASSERT_TRUE(match.hasMatch()) << m.toStdString();
        const QString code = match.captured(1);
        EXPECT_EQ(code.size(), 6);
        const PlanLookup plan = PlanFileName(code);
        ASSERT_TRUE(plan.ok());
        EXPECT_TRUE(QFile::exists(drawing(plan.fileName))) << plan.fileName.toStdString();
    }
}

TEST(Catalogue, EveryFanHasItsPlan)
{
    // The fan form's plan is named after the model's HR VENTILO code.
    const QString sql = QString::fromUtf8(readAll(repo("data/DatasVENTRAHSGT/10_product.sql")));
    static const QRegularExpression re(QStringLiteral(
        "INSERT INTO \"HR\" \\([^)]*\\) VALUES \\('([^']*)', '[^']*', '[^']*', '[^']*', '[^']*', '([^']*)'"));
    QSet<QString> models;
    for (auto it = re.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        models.insert(m.captured(1));
        const PlanLookup plan = PlanFileName(m.captured(2));
        ASSERT_TRUE(plan.ok()) << m.captured(1).toStdString();
        EXPECT_TRUE(QFile::exists(drawing(plan.fileName))) << plan.fileName.toStdString();
        EXPECT_TRUE(readAll(drawing(plan.fileName)).contains(m.captured(2).toUtf8()));
    }
    for (const QString& m : ModelCodes())
        EXPECT_TRUE(models.contains(m)) << m.toStdString();
}

TEST(Catalogue, DrawingZonesAreTheHitTestZones)
{
    const QJsonObject zones = QJsonDocument::fromJson(readAll(repo("programs/VENTRAHSGT/calc/catalogue/zones.json"))).object();
    ASSERT_EQ(zones.size(), 12);
    for (const QString& m : ModelCodes()) {
        const QJsonArray a = zones.value(m).toArray();
        const QVector<ZoneRect> r = ZoneRects(m);
        ASSERT_EQ(a.size(), r.size()) << m.toStdString();
        for (int i = 0; i < r.size(); ++i) {
            const QJsonArray z = a[i].toArray();
            EXPECT_EQ(z[0].toInt(), r[i].zone);
            EXPECT_EQ(z[1].toInt(), int(r[i].xMin));
            EXPECT_EQ(z[2].toInt(), int(r[i].xMax));
            EXPECT_EQ(z[3].toInt(), int(r[i].yMin));
            EXPECT_EQ(z[4].toInt(), int(r[i].yMax));
        }
    }
}

} // namespace
