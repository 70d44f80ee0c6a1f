#include "TestPrint.h"

#include "HsgtDetail.h"
#include "HsgtPlan.h"

#include <gtest/gtest.h>

using namespace hsgt;

namespace {

TEST(Plan, FileNameKeepsTheCodeText)
{
    EXPECT_EQ(PlanFileName("010002").fileName, "010002.svg"); // leading zeros stay
    EXPECT_EQ(PlanFileName(" 510450 ").fileName, "510450.svg");
    EXPECT_EQ(PlanFileName("").status, PlanLookupStatus::EmptyCode);
    EXPECT_EQ(PlanFileName("   ").status, PlanLookupStatus::EmptyCode);
    for (const char* bad : {"../510450", "a/b", "a\\b", ".hidden", "x..y", "51;rm"})
        EXPECT_EQ(PlanFileName(QString::fromLatin1(bad)).status, PlanLookupStatus::InvalidCode) << bad;
}

TEST(Plan, FitAndZoom)
{
    const PlanFit f = FitPlan(980, 704);
    EXPECT_NEAR(f.baseWidth, 995.657f, 1e-3);
    EXPECT_FLOAT_EQ(f.baseHeight, 704.0f);
    EXPECT_EQ(f.image, QSize(975, 689));
    EXPECT_EQ(ZoomedPlanSize(f, 100), QSize(975, 689));
    EXPECT_EQ(ZoomedPlanSize(f, 250), QSize(2439, 1724));
    const PlanFit tall = FitPlan(500, 800);
    EXPECT_FLOAT_EQ(tall.baseWidth, 500.0f);
    EXPECT_NEAR(tall.baseHeight, 353.535f, 1e-3);
    const PlanFit square = FitPlan(600, 600); // both steps run, the second decides
    EXPECT_FLOAT_EQ(square.baseWidth, 600.0f);
    EXPECT_NEAR(square.baseHeight, 424.242f, 1e-3);
    EXPECT_FALSE(PlanScrollBarsShown("100"));
    EXPECT_TRUE(PlanScrollBarsShown("250"));
}

TEST(Plan, PrintedPage)
{
    EXPECT_EQ(PlanDrawingRect(2970, 2100), QRect(QPoint(60, 60), QPoint(2910, 2040)));
    EXPECT_EQ(PlanFooterPosition(2100), QPoint(110, 2040));
    EXPECT_EQ(PlanFooter("VENTRA HS GT", "1.0", "21/12/2026"),
              "Printed by VENTRA HS GT selection program (Version 1.0) - 21/12/2026");
    EXPECT_EQ(PlanDocumentTitle("/x/510450.svg"), "Drawing : /x/510450.svg");
}

TEST(Detail, FilterTexts)
{
    MySING f;
    f.debit = 1500;
    f.Vitesse = 1.846f;
    f.PDC = 52.4f;
    f.D = "112";
    f.txt1 = "Cassette";
    f.txt2 = "ePM1 55%";
    f.Qty = "2";
    f.Dim_ext = "592 x 287 x 48";
    const FilterDetailTexts t = FilterDetail(f);
    EXPECT_EQ(t.debitM3h, "1500");
    EXPECT_EQ(t.debitLS, "417");
    EXPECT_EQ(t.vitesse, "1,85");
    EXPECT_EQ(t.pdc, "52");
    EXPECT_EQ(t.pdcFinale, "112");
    EXPECT_EQ(t.classe, "ePM1 55%");
    EXPECT_EQ(t.type, "Cassette");
    EXPECT_EQ(t.quantite, "2");
    EXPECT_EQ(FlowUnitText(true), "l/s");
    EXPECT_EQ(FlowUnitText(false), "m³/h");
}

TEST(Detail, PreheaterTexts)
{
    MySING k;
    k.kw = 4.36f;
    k.debit = 1000.4f;
    k.Vitesse = 1.1111f;
    k.PDC = 12.6f;
    k.Tin = -20.0f;
    k.Tout = -7.07f;
    k.txt1 = "6 kW";
    k.txt2 = "400 V 3~";
    const KWinDetailTexts t = KWinDetail(k);
    EXPECT_EQ(t.kwUtilise, "( 4,4 kW )");
    EXPECT_EQ(t.debitM3h, "1000");
    EXPECT_EQ(t.debitLS, "278");
    EXPECT_EQ(t.vitesse, "1,11");
    EXPECT_EQ(t.pdc, "13");
    EXPECT_EQ(t.tin, "-20,0");
    EXPECT_EQ(t.tout, "-7,1");
    EXPECT_EQ(t.puissanceTotale, "6 kW");
    EXPECT_EQ(t.alimentation, "400 V 3~");
}

} // namespace
