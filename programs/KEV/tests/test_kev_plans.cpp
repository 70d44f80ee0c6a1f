// The sample plans: every unit of the range has its dimension drawing, every fan drawing
// but one (the missing one the plan form's "EB" choice must cope with) exists.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <gtest/gtest.h>

TEST(KevPlans, EveryUnitAndItsFanHaveTheirDrawings)
{
    QFile sql(QStringLiteral(KV_DATA_DIR "/DatasKEV/10_product.sql"));
    ASSERT_TRUE(sql.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(sql.readAll());
    const QRegularExpression row(QStringLiteral("INSERT INTO \"kev\" .*VALUES \\('[^']*', '[^']*', '([^']*)'.*'([^']*)'\\);"));
    const QDir dir(QStringLiteral(KV_DATA_DIR "/Drawings/KEV"));
    int units = 0, missingFans = 0;
    for (auto it = row.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        ++units;
        const QString unit = dir.filePath(m.captured(1) + QStringLiteral(".svg"));
        ASSERT_TRUE(QFile::exists(unit)) << unit.toStdString();
        EXPECT_TRUE(QSvgRenderer(unit).isValid()) << unit.toStdString();
        if (!QFile::exists(dir.filePath(m.captured(2) + QStringLiteral(".svg"))))
            ++missingFans;
    }
    EXPECT_GE(units, 10);
    EXPECT_EQ(missingFans, 0); // every unit's fan has its drawing too
}
