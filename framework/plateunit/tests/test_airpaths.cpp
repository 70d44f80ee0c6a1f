// The air paths on a recipe of the test's own: component order, resets, sum terms, the rating
// seam and the failures that name model and component.
#include "AirPaths.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace kv;

namespace {

// H and L of 1000 with a flow of 3600 m³/h give 1 m/s, where the tests expect the pressure drop to
// equal a, whatever b and c are.
SingRow law(double a, double b, double c, int H, int L)
{
    SingRow r;
    r.a = a;
    r.b = b;
    r.c = c;
    r.H = H;
    r.L = L;
    return r;
}

// GoogleTest builds a new fixture for each test, so rows, requested and ratings start empty. A
// test fills rows, takes inputs(), and calls rate() so that exch holds a rating before the path is
// calculated. The lambdas of inputs() capture the fixture and must not outlive it.
struct Paths : ::testing::Test {
    SingRecords recs;
    ExchangerRecords exch;
    QMap<QString, SingRow> rows;
    QStringList requested;
    int ratings = 0;

    PathRecipe recipe()
    {
        PathRecipe r;
        r.productKey = "TEST";
        r.supply = [](const PathInputs& in) {
            QStringList c{"INTERNE", "FILTREpul"};
            if (in.postheatElectric)
                c << "KWout";
            return c;
        };
        r.extract = [](const PathInputs&) { return QStringList{"FILTREext", "VK"}; };
        r.supplyReset = {iSingINTERNEpul, iSingFILTREpul, iSingKWout};
        r.extractReset = {iSingFILTREext, iSingVK};
        // The total adds the first list, the exchanger's drop and the second list; the Lot6 lists
        // below serve the calculation called with true.
        r.supplySum = {{iSingFILTREpul, iSingKWout}, {iSingINTERNEpul}};
        r.supplyLot6 = {{iSingFILTREpul}, {}};
        r.extractSum = {{iSingFILTREext}, {iSingVK}};
        r.extractLot6 = {{iSingFILTREext}, {}};
        return r;
    }
    PathInputs inputs()
    {
        PathInputs in;
        in.modeleHR = "M";
        in.duty = DutyValues{3600, 0, 50, 3600, 20, 40};
        in.rows = [this](const QString&, const QString& s) {
            requested << s;
            // A component missing from rows is still noted in requested and comes back with found
            // false, which lets a test provoke a missing row just by leaving it out.
            return rows.contains(s) ? rows.value(s) : [] { SingRow r; r.found = false; return r; }();
        };
        in.port.calculate = [this](const TGS_INPUT&, TGS_OUTPUT& out) {
            ++ratings;
            out.fill(0);
            out[13] = 16;
            // The 80 above and the 70 here are the exchanger's drops that the supply and extract
            // totals below include.
            out[22] = 80;
            out[26] = 5;
            out[35] = 70;
        };
        in.hr = HrPlate{0, 10000, 1, 1};
        return in;
    }
    void rate(const PathInputs& in) { CalculGS(in.port, in.hr, in.patmHPa, in.duty, exch); }
};

TEST_F(Paths, TheRecipeNamesTheComponentsTheirOrderAndTheTerms)
{
    rows["INTERNE"] = law(10, 1, 2, 1000, 1000);   // 1 m/s → 10 Pa
    rows["FILTREpul"] = law(30, 1, 1, 1000, 1000); // 30 Pa
    rows["KWout"] = law(5, 1, 1, 1000, 1000);      // 5 Pa
    rows["KWout"].kw = 0;
    PathInputs in = inputs();
    in.postheatElectric = true;
    rate(in);
    AirPaths p(recipe(), in, recs, exch);
    const PathTotal t = p.CalculPDCAirNeuf(false);
    ASSERT_TRUE(t.ok()) << t.result.message.toStdString();
    // Checked before the second calculation, which could add further requests to the list.
    EXPECT_EQ(requested, (QStringList{"INTERNE", "FILTREpul", "KWout"}));
    EXPECT_NEAR(t.pdc, 30 + 5 + 80 + 10, 1e-4);
    const PathTotal eco = p.CalculPDCAirNeuf(true);
    // The Lot6 sum leaves out KWout and INTERNE, so 125 Pa falls to 110.
    EXPECT_NEAR(eco.pdc, 30 + 80, 1e-4);
    EXPECT_EQ(recs.SingKWout.sing, "KWout");
    EXPECT_EQ(recs.SingKWout.kw, 0.0f); // kw column 0: texts and pressure drop only
}

TEST_F(Paths, EachResetClearsItsOwnRecords)
{
    rows["INTERNE"] = law(10, 1, 2, 1000, 1000);
    rows["FILTREpul"] = law(30, 1, 1, 1000, 1000);
    PathInputs in = inputs();
    rate(in);
    // Stale texts on both sides: SingKWout is in the supply reset and must be emptied, while
    // SingVK belongs to the extract reset and must survive a supply calculation.
    recs.SingKWout.txt1 = "old";
    recs.SingVK.txt1 = "kept";
    AirPaths p(recipe(), in, recs, exch);
    ASSERT_TRUE(p.CalculPDCAirNeuf(false).ok());
    EXPECT_TRUE(recs.SingKWout == MySING{}); // in this recipe's supply reset, not requested
    EXPECT_EQ(recs.SingVK.txt1, "kept");
}

TEST_F(Paths, AComputedComponentWithoutRowFailsNamingModelAndComponent)
{
    rows["INTERNE"] = law(10, 1, 2, 1000, 1000);
    PathInputs in = inputs();
    rate(in);
    AirPaths p(recipe(), in, recs, exch);
    // INTERNE has a row, so the failure can only come from FILTREpul, the next component the
    // recipe names.
    const PathTotal t = p.CalculPDCAirNeuf(false);
    ASSERT_FALSE(t.ok());
    EXPECT_EQ(t.result.model, "M");
    EXPECT_EQ(t.result.component, "FILTREpul");
    EXPECT_TRUE(recs.SingFILTREpul == MySING{}); // no record written
    EXPECT_EQ(PathTotalText(t), QString());
}

TEST_F(Paths, AnUncomputedComponentWithoutRowIsWrittenWithItsCode)
{
    rows["FILTREext"] = law(30, 1, 1, 1000, 1000);
    PathInputs in = inputs();
    rate(in);
    AirPaths p(recipe(), in, recs, exch);
    const PathTotal t = p.CalculPDCAirVicie(false);
    ASSERT_TRUE(t.ok());
    EXPECT_EQ(recs.SingVK.sing, "VK");
    EXPECT_EQ(recs.SingVK.Qty, "1");
    // VK has no row and adds nothing: the filter's 30 and the exchanger's 70 make the whole 100
    // Pa.
    EXPECT_NEAR(t.pdc, 30 + 70, 1e-4);
}

TEST_F(Paths, TheRatingSeamReplacesTheDirectCall)
{
    rows["INTERNE"] = law(10, 1, 2, 1000, 1000);
    SingRow kw = law(1, 1, 1, 1000, 1000);
    // A heater power other than 0, unlike the KWout case above, so that the calculation has to ask
    // for a rating.
    kw.kw = 3;
    rows["KWin"] = kw;
    PathRecipe r = recipe();
    r.supply = [](const PathInputs&) { return QStringList{"KWin"}; };
    PathInputs in = inputs();
    std::vector<DutyValues> seen;
    // The lambda holds seen and in by reference, also in the copy made below, so both must stay
    // alive while the path is calculated.
    in.rate = [&](const DutyValues& d) {
        seen.push_back(d);
        CalculGS(in.port, in.hr, in.patmHPa, d, exch);
    };
    PathInputs copy = in;
    AirPaths p(r, copy, recs, exch);
    ASSERT_TRUE(p.CalculPDCAirNeuf(false).ok());
    ASSERT_FALSE(seen.empty());
    // rate() is not called in this test, so equal counts show that each rating went through the
    // seam and none reached the port directly.
    EXPECT_EQ(int(seen.size()), ratings);
}

TEST_F(Paths, ARefusedRatingGivesNoTotal)
{
    rows["INTERNE"] = law(10, 1, 2, 1000, 1000);
    rows["FILTREpul"] = law(30, 1, 1, 1000, 1000);
    PathInputs in = inputs();
    in.port.calculate = [](const TGS_INPUT&, TGS_OUTPUT& out) { out.fill(0); }; // state 0, no results
    rate(in);
    // Set after rate(), so that the rating cannot overwrite it. Both components have rows, which
    // leaves the refused exchanger as the reason for the failure.
    exch.output[0] = 1; // an input rule broken
    AirPaths p(recipe(), in, recs, exch);
    EXPECT_EQ(p.CalculPDCAirNeuf(false).result.status, CalcStatus::ExchangerRefused);
}

} // namespace
