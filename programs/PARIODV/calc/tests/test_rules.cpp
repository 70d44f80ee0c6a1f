#include "ParioRules.h"

#include <gtest/gtest.h>

using namespace pario;

TEST(ParioRules, ThirtyModelCodesEachWithItsFamily)
{
    ASSERT_EQ(ModelCodes().size(), 30);
    for (const QString& m : ModelCodes()) {
        EXPECT_NE(FamilyOf(m), Family::Unknown) << m.toStdString();
        EXPECT_FALSE(SizeCode(m).isEmpty());
        EXPECT_GT(CoilPictureHeight(m), 0);
        EXPECT_GT(ValveKitBase(m), 0);
    }
    EXPECT_EQ(FamilyOf("450T GT L"), Family::GT450T);
    EXPECT_EQ(FamilyOf("450 GT L OUT"), Family::GT450);
    EXPECT_EQ(FamilyOf("450 L OUT"), Family::P450);
    EXPECT_EQ(FamilyOf("1000 GT R OUT"), Family::GT1000);
    EXPECT_EQ(FamilyOf("450 gt R"), Family::Unknown); // the tests are case-sensitive
    EXPECT_TRUE(HasGT("450 gt R"));                   // but the GT test upper-cases
}

TEST(ParioRules, ModelRebuiltFromHandAndMounting)
{
    struct Case { const char* from; int hand, mounting; const char* to; };
    for (const Case& c : {Case{"450 GT L", 0, 1, "450 GT R OUT"}, Case{"450 GT R OUT", 0, 0, "450 GT R"},
                          Case{"450 GT R", 1, 0, "450 GT L"}, Case{"300T R", 1, 1, "300T L"},
                          Case{"450T GT R", 1, 1, "450T GT L"}, Case{"600 GT L", 0, 1, "600 GT R OUT"},
                          Case{"1000 GT R OUT", 1, 0, "1000 GT L"}, Case{"450 BE R", 0, 1, "450 BE R OUT"},
                          Case{"450 L", 1, 1, "450 L OUT"}, Case{"800 GT R", 1, 0, "800 GT L"},
                          Case{"unknown", 1, 1, "unknown"}})
        EXPECT_EQ(RebuildModel(c.from, c.hand, c.mounting), QString::fromLatin1(c.to)) << c.from;
}

TEST(ParioRules, DrawingNumbersAndSizeCodes)
{
    EXPECT_EQ(UnitDrawingNumber("300T R", 0, 0), 10);
    EXPECT_EQ(UnitDrawingNumber("400T L", 0, 1), 14);
    EXPECT_EQ(UnitDrawingNumber("300T L", 1, 0), 12);
    EXPECT_EQ(UnitDrawingNumber("400T R", 1, 1), 16);
    EXPECT_EQ(UnitDrawingNumber("450T GT R", 1, 1), 10);
    EXPECT_EQ(UnitDrawingNumber("1000 GT L", 1, 1), 10);
    const int coil[] = {100, 101, 102, 103, 103};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(CoilDrawingNumber(i), coil[i]);
    EXPECT_EQ(CoilDrawingNumber(5), -1);
    EXPECT_EQ(SizeCode("400T R"), "3");
    EXPECT_EQ(SizeCode("450T GT R"), "4");
    EXPECT_EQ(SizeCode("450 BE L OUT"), "4");
    EXPECT_EQ(SizeCode("600 GT R"), "6");
    EXPECT_EQ(SizeCode("800 GT L OUT"), "8");
    EXPECT_EQ(SizeCode("1000 GT R"), "12");
}

TEST(ParioRules, ValveKitLinesAndState)
{
    EXPECT_EQ(ValveKitDrawingNumber("600 GT R", 1, 1), 144);
    EXPECT_EQ(ValveKitDrawingNumber("300T L", 1, 0), 111);
    EXPECT_EQ(ValveKitDrawingNumber("450T GT R", 1, 2), 133);
    EXPECT_EQ(ValveKitDrawingNumber("1000 GT R OUT", 1, 4), 160);
    EXPECT_EQ(ValveKitDrawingNumber("800 GT L", 2, 4), 100001);
    EXPECT_EQ(ValveKitDrawingNumber("800 GT L", 0, 1), -1);
    EXPECT_EQ(ValveKitForApplication(4).selected, 2);
    EXPECT_FALSE(ValveKitForApplication(4).item1Enabled);
    EXPECT_EQ(ValveKitForApplication(2).selected, 1);
    EXPECT_TRUE(ValveKitForApplication(0).item1Enabled);
}

TEST(ParioRules, DrawingPanelAndCoilPictureSizes)
{
    struct Case { const char* m; float s; int w, h, coil; };
    for (const Case& c : {Case{"450T GT R", 1.0f, 667, 540, 159}, Case{"300T L", 1.0f, 667, 540, 159},
                          Case{"450 GT L OUT", 1.2f, 667, 540, 159}, Case{"450 BE R", 1.0f, 657, 567, 159},
                          Case{"450 L OUT", 1.0f, 657, 567, 159}, Case{"600 GT R", 1.0f, 657, 567, 159},
                          Case{"800 GT L OUT", 1.0f, 657, 567, 182}, Case{"1000 GT R", 1.0f, 720, 570, 142}}) {
        const DrawingPanel p = DrawingPanelOf(c.m);
        EXPECT_FLOAT_EQ(p.scale, c.s) << c.m;
        EXPECT_EQ(p.width(), c.w) << c.m;   // 556 × 1.2 = 667,2 → 667
        EXPECT_EQ(p.height(), c.h) << c.m;  // 450 × 1.2 = 540
        EXPECT_EQ(CoilPictureHeight(c.m), c.coil) << c.m;
    }
}

TEST(ParioRules, QualityControlCodeOfTheExamples)
{
    BarCodeInputs in;
    in.firstArticleCode = "123456";
    in.modele = "450 R";
    in.langueID = 2;
    EXPECT_EQ(GetBarCode(in), "12345603020201010210000");
    EXPECT_EQ(GetBarCode(in).size(), 23);

    in.modele = "1000 GT R OUT";
    in.mountingItem = 1;
    const QStringList p = BarCodeParts(in);
    ASSERT_EQ(p.size(), 14);
    EXPECT_EQ(p.mid(1, 5), (QStringList{"2", "0", "03", "02", "06"}));

    in.modele = "1000 GT L";
    in.mountingItem = 0;
    EXPECT_EQ(BarCodeParts(in).mid(1, 5), (QStringList{"0", "0", "00", "00", "01"}));
    in.modele = "300T R";
    in.mountingItem = 1; // T models ignore the mounting
    in.fanControlItem = 1;
    in.langueID = 9;     // "1" for a number outside 1 … 6
    in.debitLS = true;
    EXPECT_EQ(GetBarCode(in), "12345600020201010120000");

    in.barCodeQCSetting = 0;
    EXPECT_EQ(GetBarCode(in), QString());
    in.barCodeQCSetting = 1;
    in.firstArticleCode = "12345";
    EXPECT_EQ(GetBarCode(in), QString());
}

TEST(ParioRules, CoilLineDescriptions)
{
    const BaTexts t{"Coil", "Valve kit", "Cooling"};
    const Suffixes a = GetDescription(BaControl::Application, 2, t);
    EXPECT_EQ(a.txt1, "(Coil)");
    EXPECT_EQ(a.txt2, "(Cooling)");
    EXPECT_EQ(GetDescription(BaControl::ValveKit, 1, t).txt1, "(Valve kit)");
    EXPECT_EQ(GetDescription(BaControl::ValveKit, 2, t).txt1, QString());
    EXPECT_EQ(GetDescription(BaControl::LeftSide, 1, t).txt1, QString());
}
