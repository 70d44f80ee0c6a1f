// The suite fonts: Tahoma and "Small Fonts" from the wine folder, Arial as Liberation Sans.

#include "KvFonts.h"
#include "PdfKit.h"

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <gtest/gtest.h>

using namespace kv;

TEST(SuiteFonts, RegisteredAndResolved)
{
    QString err;
    ASSERT_TRUE(registerSuiteFonts(&err)) << err.toStdString();
    ASSERT_TRUE(registerSuiteFonts()); // again: nothing changes
    const QStringList families = registeredSuiteFamilies();
    EXPECT_TRUE(families.contains(QStringLiteral("Tahoma")));
    EXPECT_TRUE(families.contains(QStringLiteral("Small Fonts")));
    struct Case { const char* asked; const char* got; };
    for (const Case& c : {Case{"Tahoma", "Tahoma"}, Case{"Small Fonts", "Small Fonts"},
                          Case{"Arial", "Liberation Sans"}}) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(c.asked))).family(), QString::fromLatin1(c.got));
    }
    QFont bold(QStringLiteral("Tahoma"));
    bold.setBold(true);
    EXPECT_TRUE(QFontInfo(bold).bold());
}

TEST(SuiteFonts, MetricsFollowTheFont)
{
    // Bold is wider, Tahoma differs from Arial, twice the size is twice the width.
    const QString s = QStringLiteral("Ventilation 450 GT R");
    const double arial = PdfKit::textWidth(s, {QStringLiteral("Arial"), 10});
    const double arialBold = PdfKit::textWidth(s, {QStringLiteral("Arial"), 10, true});
    const double tahoma = PdfKit::textWidth(s, {QStringLiteral("Tahoma"), 10});
    const double arial20 = PdfKit::textWidth(s, {QStringLiteral("Arial"), 20});
    EXPECT_GT(arialBold, arial);
    EXPECT_NE(tahoma, arial);
    EXPECT_NEAR(arial20, 2 * arial, 0.002 * arial); // sizes are not rounded to whole units
    // 10 pt = 35.28 tenths of a millimetre; Arial's ascent + descent is 0.905 + 0.212 em.
    EXPECT_NEAR(PdfKit::textHeight({QStringLiteral("Arial"), 10}), 35.28 * 1.117, 0.1);
    EXPECT_NEAR(PdfKit::textAscent({QStringLiteral("Arial"), 10}), 35.28 * 0.905, 0.1);
    // Liberation Sans keeps Arial's advances: "0" is 0.556 em wide.
    EXPECT_NEAR(PdfKit::textWidth(QStringLiteral("0000000000"), {QStringLiteral("Arial"), 10}),
                10 * 35.28 * 0.556, 0.5);
}

TEST(SuiteFonts, PostScriptRename)
{
    QFile f(QStringLiteral(KV_TEST_WINE_FONT_DIR "/tahoma.ttf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray data = f.readAll();
    const QByteArray renamed = renamePostScriptName(data, QStringLiteral("WineTahoma"), QStringLiteral("Tahoma"));
    ASSERT_EQ(renamed.size(), data.size());
    EXPECT_NE(renamed, data);
    EXPECT_TRUE(renamePostScriptName(data, QStringLiteral("Nothing"), QStringLiteral("X")).isEmpty());
    EXPECT_TRUE(renamePostScriptName(data, QStringLiteral("WineTahoma"), QStringLiteral("MuchLongerThanBefore")).isEmpty());
    EXPECT_TRUE(renamePostScriptName(QByteArray("junk"), QStringLiteral("a"), QStringLiteral("b")).isEmpty());
}
