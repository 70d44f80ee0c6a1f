// The coil call without the form: fluid codes, catalogue rows, conditions per application,
// ownership of the library's texts and the result texts.
#include "KvTestTree.h" // PrintTo of QString
#include "RecordingCoilLibrary.h"

#include <CoilCall.h>
#include <KvNumber.h>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace kv;
using kv::test::RecordingCoilLibrary;

TEST(CoilCall, FluidCodesOfBothLists)
{
    struct Case { int mode, item, code; };
    const Case cases[] = {{1, 0, 1}, {2, 2, 3}, {1, 8, 9}, {3, 0, 1}, {3, 1, 4}, {4, 7, 10}, {4, 8, 11},
                          {3, 9, 20}, {1, -1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(FluidCode(c.mode, c.item), c.code) << c.mode << "/" << c.item;
        if (c.item >= 0) {
            EXPECT_EQ(FluidItem(c.mode, c.code), c.item);
        }
    }
    EXPECT_EQ(Refrigerants().indexOf("R410A"), 7);
    EXPECT_EQ(FluidItem(1, 20), -1);
}

TEST(CoilCall, CatalogueRowsTakeTheLeadingWholeNumber)
{
    EXPECT_EQ(RowsOfCatalogueText("4DX"), 4);
    EXPECT_EQ(RowsOfCatalogueText("2"), 2);
    EXPECT_EQ(RowsOfCatalogueText("10"), 10); // not just its first character
    EXPECT_EQ(RowsOfCatalogueText(""), 0);
}

TEST(CoilCall, CatalogueCoilStoresItsRowAndFixedValuesAndClearsTheSpecialConfirmation)
{
    CoilFormState s;
    s.specialCoilConfirmed = true;
    s.params.safetyFactor = 0.1;
    CatalogueCoil row;
    row.GEOMETRY = 1; row.ROWSMAT = 2; row.FINSPACING = 6; row.FINMAT = 3; row.HEADER_MAT = 1; row.HEADER_TYP = 4;
    row.FREETUBES = 1; row.ROWS = "4DX"; row.BA_L = 400; row.BA_H = 300; row.CIRCUITS = 8;
    StoreCatalogueCoil(s, row);
    const ParametresDllv5& p = s.params;
    EXPECT_FALSE(s.specialCoilConfirmed);
    EXPECT_EQ(p.geometry, 1); EXPECT_EQ(p.tubesType, 2); EXPECT_EQ(p.finSpacing, 6); EXPECT_EQ(p.finType, 3);
    EXPECT_EQ(p.headerValue1, 1); EXPECT_EQ(p.headerValue2, 4); EXPECT_EQ(p.notUsedTubes, 1);
    EXPECT_EQ(p.circuitsType, 3);
    EXPECT_EQ(p.maxAllowFluidPressureDrop, 35000);
    EXPECT_EQ(p.safetyFactor, 0);
    EXPECT_EQ(p.foulingFactor, 0);
    EXPECT_EQ(p.nRows, 4);
    EXPECT_EQ(p.nCircuits, 8);
    EXPECT_EQ(p.length, 400);
    EXPECT_EQ(p.height, 300);
    EXPECT_EQ(p.percentualDehumidification, 1);
    EXPECT_EQ(p.inverse, 1);
}

TEST(CoilCall, SpecialCoilIsStoredOnlyWhenEveryFieldConverts)
{
    CoilFormState s;
    s.params.mode = 4;
    SpecialCoilPanel panel{1, 0, 5, 2, 3, 4, 1, 1, 1, "2", "40000", "0,0001", "0,1", "800", "400", "3", "6"};
    StoreSpecialCoil(s, panel);
    EXPECT_TRUE(s.specialCoilConfirmed);
    EXPECT_EQ(s.params.geometry, 2);
    EXPECT_EQ(s.params.headerValue1, 3); // direct expansion: the diameter list index itself
    EXPECT_EQ(s.params.headerValue2, 4);
    EXPECT_EQ(s.params.circuitsType, 2);
    EXPECT_EQ(s.params.headerConfiguration, 1);
    EXPECT_DOUBLE_EQ(s.params.foulingFactor, 0.0001);
    EXPECT_EQ(s.params.length, 800);

    CoilFormState w;
    w.params.mode = 1;
    panel.length = "8x0";
    EXPECT_THROW(StoreSpecialCoil(w, panel), kv::ConvertError);
    EXPECT_FALSE(w.specialCoilConfirmed);
    EXPECT_EQ(w.params.geometry, 0);
    panel.length = "800";
    panel.fin = -1;
    EXPECT_THROW(StoreSpecialCoil(w, panel), SpecialCoilIncomplete);
    panel.fin = 2;
    StoreSpecialCoil(w, panel);
    EXPECT_EQ(w.params.headerValue1, 4); // water: the material list index + 1
}

namespace {
CoilConditions heatingConditions()
{
    CoilConditions c;
    c.fluidItem = 0;
    c.altitude = "0";
    c.airflowM3h = "1000";
    c.tAirIn = "-10";
    c.hrAirIn = "90";
    c.tFluidIn = "80";
    c.tFluidOut = "60";
    c.superheating = "5"; c.tCondensation = "50"; c.subcoolingEvap = "3"; c.hotGas = "55"; c.subcoolingCond = "2";
    return c;
}
} // namespace

TEST(CoilCall, ConditionsOfTheWaterApplications)
{
    ParametresDllv5 p;
    p.mode = 1;
    CoilConditions c = heatingConditions();
    c.tFluidOut = "";
    ReadConditions(p, c);
    EXPECT_DOUBLE_EQ(p.airFlowRate, 1000.0 / 3600.0);
    EXPECT_DOUBLE_EQ(p.airInletHumidity, 0.9);
    EXPECT_EQ(p.fluidOutletTemperature, 60);
    EXPECT_EQ(p.inverse, 1);
    EXPECT_EQ(p.airOutletTemperature, 0);
    EXPECT_EQ(p.Timeout, 5000);
    EXPECT_EQ(p.fluid, 1);
    EXPECT_EQ(p.fluidSpecification, 0);
    EXPECT_EQ(p.fluidSuperheating, 0);
    EXPECT_EQ(p.tCondensation, 0);

    p.mode = 2;
    c.tFluidIn = "7";
    c.altitude = "-";
    c.tAirOutFixed = "16,5";
    ReadConditions(p, c);
    EXPECT_EQ(p.fluidOutletTemperature, 14);
    EXPECT_EQ(p.amsl, 0);
    EXPECT_EQ(p.inverse, 4);
    EXPECT_DOUBLE_EQ(p.airOutletTemperature, 16.5);
}

TEST(CoilCall, ConditionsOfTheDirectExpansionApplications)
{
    ParametresDllv5 p;
    p.mode = 3;
    p.fluidSpecification = 30;
    CoilConditions c = heatingConditions();
    c.fluidItem = 9;
    c.tAirOutFixed = "30";
    c.hotGas = ""; c.subcoolingCond = ""; c.tFluidIn = "";
    ReadConditions(p, c);
    EXPECT_EQ(p.fluid, 20);
    EXPECT_EQ(p.fluidSpecification, 0);
    EXPECT_EQ(p.fluidSuperheating, 55);
    EXPECT_EQ(p.fluidSubcooling, 2);
    EXPECT_EQ(p.tEvaporationOrCondensation, 40);
    EXPECT_EQ(p.airOutletTemperature, 0);
    EXPECT_EQ(p.inverse, 1);
    EXPECT_EQ(p.fluidInletTemperature, 0);
    EXPECT_EQ(p.fluidOutletTemperature, 0);
    EXPECT_EQ(p.tCondensation, 0);

    p.mode = 4;
    c.fluidItem = 7;
    c.superheating = ""; c.subcoolingEvap = "";
    ReadConditions(p, c);
    EXPECT_EQ(p.fluid, 10);
    EXPECT_EQ(p.fluidSuperheating, 5);
    EXPECT_EQ(p.fluidSubcooling, 3);
    EXPECT_EQ(p.tEvaporationOrCondensation, 5);
    EXPECT_EQ(p.tCondensation, 50);

    // The condensing temperature of an evaporator has no fallback: the block stays as it was.
    const ParametresDllv5 before = p;
    c.tCondensation = "";
    c.airflowM3h = "2000";
    EXPECT_THROW(ReadConditions(p, c), kv::ConvertError);
    EXPECT_EQ(p.airFlowRate, before.airFlowRate);
}

TEST(CoilCall, SpecificationFollowsTheFluidChosenAtCallTime)
{
    ParametresDllv5 p;
    p.mode = 1;
    CoilConditions c = heatingConditions();
    c.concentration = "30";
    struct Case { int item, grade; double fluidSpec; };
    for (const Case& k : {Case{2, -1, 30}, Case{0, -1, 0}, Case{1, -1, 30}, Case{7, 3, 3}, Case{0, 3, 0}}) {
        c.fluidItem = k.item;
        c.gradeIndex = k.grade;
        ReadConditions(p, c);
        EXPECT_EQ(p.fluidSpecification, k.fluidSpec) << k.item;
        EXPECT_EQ(p.fluid, k.item + 1);
    }
    c.fluidItem = 8;
    c.gradeIndex = -1;
    EXPECT_THROW(ReadConditions(p, c), kv::ConvertError);
}

TEST(CoilCall, TextBuffersAreReleasedWhateverTheResult)
{
    RecordingCoilLibrary lib;
    ParametresDllv5 p;
    p.mode = 1;
    char stale[8] = "stale";
    p.r_CODE = stale; // a slot left from elsewhere is never handed to the library
    CallOutcome ok = CallDllv5(CoilLibraryBinding(), p);
    EXPECT_TRUE(ok.ok());
    EXPECT_TRUE(lib.last().codeSlotWasNull);
    EXPECT_TRUE(lib.last().nameSlotWasNull);
    EXPECT_TRUE(lib.last().slotsDistinct);
    EXPECT_EQ(ok.codeText, QString::fromStdString(lib.code));
    EXPECT_EQ(ok.fluidName, "Water");
    EXPECT_EQ(p.r_CODE, nullptr);
    EXPECT_EQ(p.r_FLUIDNAME, nullptr);
    EXPECT_EQ(lib.released, 2);

    for (int code : {1001, 1002, -1001}) {
        lib.result = code;
        CallOutcome bad = CallDllv5(CoilLibraryBinding(), p);
        EXPECT_FALSE(bad.ok());
        EXPECT_EQ(bad.code, code);
        EXPECT_TRUE(bad.codeText.isEmpty());
        EXPECT_TRUE(bad.fluidName.isEmpty());
    }
    lib.result = 0;
    lib.throwIt = true;
    CallOutcome thrown = CallDllv5(CoilLibraryBinding(), p);
    EXPECT_TRUE(thrown.exception);
    EXPECT_FALSE(thrown.ok());
    EXPECT_EQ(lib.allocated, lib.released);
    EXPECT_EQ(p.r_CODE, nullptr);
    EXPECT_EQ(p.r_FLUIDNAME, nullptr);

    lib.throwIt = false;
    lib.giveTexts = false;
    EXPECT_TRUE(CallDllv5(CoilLibraryBinding(), p).ok());
    EXPECT_EQ(lib.allocated, lib.released);
}

TEST(CoilCall, ANonFiniteResultIsAFailure)
{
    RecordingCoilLibrary lib;
    lib.results = [](ParametresDllv5& r) { r.r_NOMINALCAPACITY = std::nan(""); };
    ParametresDllv5 p;
    p.mode = 2;
    const CallOutcome o = CallDllv5(CoilLibraryBinding(), p);
    EXPECT_TRUE(o.notFinite);
    EXPECT_FALSE(o.ok());
    EXPECT_EQ(lib.allocated, lib.released);
}

TEST(CoilCall, ResultTextsAndTheStoredCoil)
{
    ParametresDllv5 p;
    p.mode = 4;
    p.geometry = 2; p.tubesType = 1; p.finType = 11; p.finSpacing = 16; p.height = 300; p.length = 400;
    p.safetyFactor = 0.05;
    p.r_AIRFLOWRATE = 1000.0 / 3600.0;
    p.r_NOMINALCAPACITY = 4652;
    p.r_SHF = 0.5;
    p.r_CONDENSEDWATER = 0.00123;
    p.r_FLUIDMASSFLOWRATE = 52.346;
    p.r_TEVAPORATIONORCONDENSATION = 5;
    p.r_EVAPORATIONORCONDENSATIONPRESSURE = 933.46;
    p.r_FLUIDPRESSUREDROP = 12345;
    const auto t = ResultPanelTexts(p, "code", "R410A");
    EXPECT_EQ(t["Label52b"], "S22-10");
    EXPECT_EQ(t["Label56b"], "CS.10");
    EXPECT_EQ(t["Label57b"], ""); // outside the list
    EXPECT_EQ(t["Label75b"], "1000");
    EXPECT_EQ(t["Label75bLS"], "278");
    EXPECT_EQ(t["Label72b"], "4,65");
    EXPECT_EQ(t["Label72d"], "4000");
    EXPECT_EQ(t["Label73b"], "2,33");
    EXPECT_EQ(t["Label80b"], "50,00");
    EXPECT_EQ(t["Label81b"], "1,23");
    EXPECT_EQ(t["Label67b"], "5");
    EXPECT_EQ(t["Label84b"], "52,35");
    EXPECT_EQ(t["Label84c"], "kg/h");
    EXPECT_EQ(t["Label89b"], "933,46");
    EXPECT_EQ(t["Label70b"], "Inlet air");

    const Mybatterie b = BuildBatterie(p, "BAE450-4DX", "code", "R410A", "", "12");
    EXPECT_EQ(b.NVapplication, "EVAPORATING");
    EXPECT_EQ(b.NVAirDebit, "1000");
    EXPECT_EQ(b.NVPuissanceSensible, "2,33");
    EXPECT_EQ(b.NVEauDebit, "52,35");
    EXPECT_EQ(b.NVGlycol, "0");
    EXPECT_EQ(b.NVPDCEau, "12,35");
    EXPECT_EQ(b.NVEvapCondTemp, "5,0");
    EXPECT_EQ(b.NVRaccordement, "12");
}

TEST(CoilCall, ANumberBeyondTheRangeOfADoubleIsRefused)
{
    ParametresDllv5 p;
    p.mode = 1;
    CoilConditions c = heatingConditions();
    c.tAirIn = "1E999";
    EXPECT_THROW(ReadConditions(p, c), kv::ConvertError);
    CoilFormState s;
    SpecialCoilPanel panel{0, 0, 0, 0, 0, 0, 0, 0, 0, "0", "1E400", "0", "0", "800", "400", "3", "6"};
    EXPECT_THROW(StoreSpecialCoil(s, panel), kv::ConvertError);
    EXPECT_FALSE(s.specialCoilConfirmed);
}

// The airflow a coil form takes is what the coil's face takes at 6 m/s (its height in whole
// tube steps, as the library rates it), and the unit's limit when that is lower; it is compared
// and named as a whole number of the unit the user types in.
TEST(CoilCall, TheAirflowIsHeldToTheCoilsFaceInTheUnitShown)
{
    struct Case {
        const char* what;
        double length, height;
        int geometry;
        QString m3h;      // the m³/h field (in l/s it follows the l/s field, rounded)
        bool ls;
        double unitLimit; // the variant's, 0: none
        bool refused;
        long long shown;  // the limit the message names, in the unit shown
    };
    const Case cases[] = {
        {"8640 m³/h on 800 x 500", 800, 500, 2, "8640", false, 0, false, 8640},
        {"8640,01 m³/h on 800 x 500", 800, 500, 2, "8640,01", false, 0, true, 8640},
        {"2400 l/s on 800 x 500", 800, 500, 2, QString::number(kv::m3hFromLs(2400)), true, 0, false, 2400},
        {"2401 l/s on 800 x 500", 800, 500, 2, QString::number(kv::m3hFromLs(2401)), true, 0, true, 2400},
        {"the issue's 999999 l/s", 800, 500, 2, QString::number(kv::m3hFromLs(999999)), true, 0, true, 2400},
        // 380 mm is 375 mm of 25 mm tube steps: 0,1425 m² take 3078 m³/h (the 380 typed would take 3119)
        {"3078 m³/h on 380 x 380", 380, 380, 2, "3078", false, 0, false, 3078},
        {"3079 m³/h on 380 x 380", 380, 380, 2, "3079", false, 0, true, 3078},
        {"855 l/s on 380 x 380", 380, 380, 2, QString::number(kv::m3hFromLs(855)), true, 0, false, 855},
        {"856 l/s on 380 x 380", 380, 380, 2, QString::number(kv::m3hFromLs(856)), true, 0, true, 855},
        {"the unit's 2000 m³/h below the face's", 800, 500, 2, "2001", false, 2000, true, 2000},
        {"the face's below the unit's 8800 m³/h", 800, 500, 2, "8700", false, 8800, true, 8640},
        // The limit named is taken: figures whose way through m³/s and back leaves a trace above
        // them (7203, 7205, 7214) are no more than themselves.
        {"7203 m³/h at the unit's 7203,4", 800, 500, 2, "7203", false, 7203.4, false, 7203},
        {"7203,01 m³/h at the unit's 7203,4", 800, 500, 2, "7203,01", false, 7203.4, true, 7203},
        {"7205 m³/h at the unit's 7205", 800, 500, 2, "7205", false, 7205, false, 7205},
        {"7214 m³/h at the unit's 7214", 800, 500, 2, "7214", false, 7214, false, 7214},
        {"7206 m³/h at the unit's 7205", 800, 500, 2, "7206", false, 7205, true, 7205},
    };
    for (const Case& k : cases) {
        ParametresDllv5 p;
        p.mode = 1;
        p.length = k.length;
        p.height = k.height;
        p.geometry = k.geometry;
        CoilConditions c = heatingConditions();
        c.airflowM3h = k.m3h;
        ReadConditions(p, c);
        const QString field = QString::fromLatin1(k.ls ? "Edit32LS" : "Edit32");
        const auto problem = CheckDuty(p, c, HeatingFluids()[0], field, k.unitLimit);
        ASSERT_EQ(problem.has_value(), k.refused) << k.what;
        if (!problem) continue;
        EXPECT_EQ(problem->field, field) << k.what;
        EXPECT_EQ(problem->rule, DutyProblem::Limit) << k.what;
        EXPECT_EQ(AirflowLimitShown(problem->hi, k.ls), k.shown) << k.what;
    }
}

// The limit named is a whole number of the unit shown whose own airflow stays within it (in
// l/s the m³/h the program converts it to, rounded, is no more than the limit's).
TEST(CoilCall, TheLimitShownIsAWholeNumberWithinTheLimit)
{
    struct Case {
        double m3h;
        bool ls;
        long long shown;
    };
    for (const Case& c : {Case{8640, false, 8640}, Case{8640, true, 2400}, Case{8639.99, false, 8639},
                          Case{1e7 / 3.6 * 3.6, true, 2777777}, Case{3078.0, true, 855}, Case{3081.7, true, 855},
                          Case{0, false, 0}}) {
        const long long shown = AirflowLimitShown(c.m3h, c.ls);
        EXPECT_EQ(shown, c.shown) << c.m3h << (c.ls ? " l/s" : " m³/h");
        if (c.ls && shown > 0) {
            EXPECT_LE(kv::m3hFromLs(double(shown)), (long long)std::floor(c.m3h)) << c.m3h;
            EXPECT_GT(kv::m3hFromLs(double(shown + 1)), (long long)std::floor(c.m3h)) << c.m3h;
        }
    }
}

// A rating whose air velocity, air pressure drop or (on a liquid coil) liquid velocity or
// pressure drop lies beyond what a coil runs at is no success, whatever the library answered
// (the 2500 m/s, 17 917 168 Pa and 10 065 kPa; a user liquid at 4e11 m/s); at the bounds
// it is one. A refusal of the library that wrote no results (its input check) keeps the results
// there were and names no result.
TEST(CoilCall, AResultBeyondWhatACoilRunsAtIsNoSuccess)
{
    using B = BeyondCoil;
    struct Case {
        const char* what;
        int mode;
        double velocity, airDrop, liquidVelocity, liquidDrop;
        std::optional<B::Quantity> beyond;
    };
    const Case cases[] = {
        {"the issue's heating coil", 1, 2500, 17917168, 3.1, 10065000, B::AirVelocity},
        {"an air drop of 5001 Pa", 2, 5.9, 5001, 1, 50000, B::AirPressureDrop},
        {"a user liquid at 4e11 m/s", 1, 2, 100, 4e11, 50000, B::LiquidVelocity},
        {"10 065 kPa on the water side", 2, 2, 100, 3, 10065000, B::LiquidPressureDrop},
        {"every figure at its bound", 1, 6.0, 5000, 10, 1e6, std::nullopt},
        // a refrigerant's drop is held to what a DX coil is circuited for, not to a liquid's;
        // the library gives no refrigerant velocity to hold
        {"the condenser's 1212,58 kPa", 3, 1.2, 60, 0, 1212580, B::RefrigerantPressureDrop},
        {"an evaporator's 300,01 kPa", 4, 2.5, 150, 0, 300010, B::RefrigerantPressureDrop},
        {"an evaporator's 2000 kPa", 4, 3, 200, 25, 2e6, B::RefrigerantPressureDrop},
        {"a condenser's 300 kPa, its bound", 3, 2, 100, 0, 3e5, std::nullopt},
        {"an evaporator's 20 kPa at 25 m/s", 4, 3, 200, 25, 2e4, std::nullopt},
        {"a liquid's 600 kPa is a liquid's", 2, 2, 100, 3, 6e5, std::nullopt},
    };
    for (const Case& c : cases) {
        RecordingCoilLibrary lib;
        const double v = c.velocity, dp = c.airDrop, lv = c.liquidVelocity, ldp = c.liquidDrop;
        auto standard = lib.results;
        lib.results = [&, standard](ParametresDllv5& r) {
            standard(r);
            r.r_AIRVELOCITY = v;
            r.r_AIRPRESSUREDROP = dp;
            r.r_FLUIDVELOCITY = lv;
            r.r_FLUIDPRESSUREDROP = ldp;
        };
        for (int code : {0, 1045}) {
            lib.result = code;
            ParametresDllv5 p;
            p.mode = c.mode;
            const CallOutcome o = CallDllv5(CoilLibraryBinding(), p);
            EXPECT_EQ(o.beyond.has_value(), c.beyond.has_value()) << c.what << " code " << code;
            if (o.beyond && c.beyond) {
                EXPECT_EQ(o.beyond->quantity, *c.beyond) << c.what;
            }
            EXPECT_EQ(o.ok(), code == 0 && !c.beyond) << c.what << " code " << code;
            if (!o.ok()) {
                EXPECT_TRUE(o.codeText.isEmpty()) << c.what;
            }
            EXPECT_EQ(lib.allocated, lib.released) << c.what;
        }
    }
    // refused before the rating: nothing written, nothing named, the results there were kept
    RecordingCoilLibrary lib;
    lib.result = 1045;
    lib.writeResults = false;
    ParametresDllv5 p;
    p.mode = 1;
    p.r_AIRVELOCITY = 2.5;
    p.r_AIRPRESSUREDROP = 80;
    p.r_FLUIDVELOCITY = 0.7;
    p.r_FLUIDPRESSUREDROP = 9000;
    const CallOutcome o = CallDllv5(CoilLibraryBinding(), p);
    EXPECT_FALSE(o.ok());
    EXPECT_FALSE(o.beyond.has_value());
    EXPECT_EQ(p.r_AIRVELOCITY, 2.5);
    EXPECT_EQ(p.r_AIRPRESSUREDROP, 80);
    EXPECT_EQ(p.r_FLUIDVELOCITY, 0.7);
    EXPECT_EQ(p.r_FLUIDPRESSUREDROP, 9000);
    EXPECT_EQ(FieldOfLibraryCode(1045, 1, "Edit32LS"), "Edit32LS");
    EXPECT_EQ(FieldOfLibraryCode(1046, 1, "Edit32"), "Edit95");
    EXPECT_EQ(FieldOfLibraryCode(1046, 2, "Edit32"), "Edit95");
}

// The air a coil form's duty takes is the air a unit's coil meets, -40 to 60 °C at the inlet
// and at a fixed outlet, in every application (the library itself takes -100 to 120 °C); the
// refusal names the field and the range.
TEST(CoilCall, TheAirTemperaturesAreThoseOfAUnitsAir)
{
    struct Case {
        int mode;
        const char* airIn;
        const char* airOut; // a fixed outlet (water coils), empty: none
        const char* field;  // refused field, empty: taken
    };
    const Case cases[] = {
        {1, "-40", "", ""}, {1, "-40,01", "", "Edit4"}, {1, "-100", "", "Edit4"}, {1, "-10", "60", ""},
        {1, "-10", "60,01", "Edit95"}, {2, "60", "", ""}, {2, "60,01", "", "Edit4"}, {2, "120", "", "Edit4"},
        {2, "30", "-40,01", "Edit95"}, {3, "-40", "", ""}, {3, "-40,1", "", "Edit4"}, {3, "-100", "", "Edit4"},
        {4, "60", "", ""}, {4, "60,1", "", "Edit4"}, {4, "120", "", "Edit4"},
    };
    for (const Case& k : cases) {
        const QString what = QStringLiteral("mode %1, air %2 / %3").arg(k.mode).arg(k.airIn, k.airOut);
        ParametresDllv5 p;
        p.mode = k.mode;
        CoilConditions c = heatingConditions();
        c.fluidItem = k.mode <= 2 ? 0 : 7; // water, R410A
        c.tAirIn = k.airIn;
        c.tAirOutFixed = k.airOut;
        if (k.mode == 2) {
            c.tFluidIn = "7";
            c.tFluidOut = "12";
        } else if (k.mode == 3) {
            c.tFluidIn = "40";
        } else if (k.mode == 4) {
            c.tFluidIn = "5";
        }
        ReadConditions(p, c);
        const auto problem = CheckDuty(p, c, k.mode <= 2 ? HeatingFluids()[0] : Refrigerants()[7], "Edit32");
        if (!*k.field) {
            EXPECT_FALSE(problem.has_value()) << qPrintable(what) << " " << qPrintable(problem ? problem->field : QString());
            continue;
        }
        ASSERT_TRUE(problem.has_value()) << qPrintable(what);
        EXPECT_EQ(problem->field, QString::fromLatin1(k.field)) << qPrintable(what);
        EXPECT_EQ(problem->rule, DutyProblem::Range) << qPrintable(what);
        EXPECT_EQ(problem->lo, -40) << qPrintable(what);
        EXPECT_EQ(problem->hi, 60) << qPrintable(what);
    }
}
