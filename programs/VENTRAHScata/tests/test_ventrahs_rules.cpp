// VENTRA HS's numbers and rules as plain functions: drawing and price numbers, items by size
// and hand, fan types, quality code, description texts and drawing zones.
#include <VentraHsRules.h>

#include <gtest/gtest.h>

using namespace ventrahs;

namespace {
// Arguments are item indexes, with -1 for a group without a selected item. Climate, pump and fan
// control keep the defaults of Choices; tests that need them set them afterwards.
Choices make(int fan, int mounting, bool prefilter, int frost, int post, int hand) {
    Choices c;
    c.fan = fan;
    c.mounting = mounting;
    c.prefilter = prefilter;
    c.frost = frost;
    c.postHeating = post;
    c.orientation = hand;
    return c;
}
// Wraps a text key instead of looking it up, so the expected strings show which texts were asked
// for, whatever the language.
QString key(const QString& k) { return "<" + k + ">"; }
} // namespace

TEST(VentraHsRules, UnitNumbers) {
    struct Case { const char* model; Choices c; int number; };
    // Neighbouring rows isolate single terms: for VTHS06, fan 1 adds 400 (3054 to 3454) and the
    // prefilter adds 25 (3454 to 3479). With frost or post-heating at -1 the prefilter and hand
    // terms drop out too, so 10400 is 10000 + 400.
    const Case cases[] = {
        {"VTHS04", make(0, 0, false, 0, 0, 0), 2001},
        {"VTHS04", make(1, 1, true, 1, 3, 1), 2578},
        {"VTHS06", make(0, 0, false, 1, 1, 1), 3054},
        {"VTHS06", make(1, 0, false, 1, 1, 1), 3454},
        {"VTHS06", make(1, 0, true, 1, 1, 1), 3479},
        {"VTHS02e", make(0, 0, false, 3, 1, 0), 21007},   // by-pass with hot water 2 rows: 7
        {"VTHS11", make(0, 0, false, 2, 2, 0), 22008},
        {"VTHS18", make(0, 0, false, 1, 0, 1), 10052},
        {"VTHS18", make(1, 0, true, -1, 0, 1), 10400},    // no antifreeze item: base + fan term only
        {"VTHS18", make(0, 0, true, 0, -1, 1), 10000},
    };
    for (const Case& k : cases)
        EXPECT_EQ(unitNumber(drawingBase(k.model), k.c), k.number) << k.model << " " << k.number;
    // An unknown model gives base 0 instead of an error.
    EXPECT_EQ(drawingBase("VTHS99"), 0);
}

TEST(VentraHsRules, ClimatePumpAndCoilNumbers) {
    // The same Choices object is changed step by step down to the pump checks, so the order of
    // these lines matters.
    Choices c = make(0, 0, false, 3, 1, 0);
    c.climate = 1;
    // 100003 needs by-pass (frost 3) together with post-heating 1 or 2. Changing either one to
    // another item gives 100000, and climate 0 or -1 gives no number, -1.
    EXPECT_EQ(climateNumber(c), 100003);
    c.postHeating = 2;
    EXPECT_EQ(climateNumber(c), 100003);
    c.postHeating = 3;
    EXPECT_EQ(climateNumber(c), 100000);
    c.frost = 1;
    c.postHeating = 1;
    EXPECT_EQ(climateNumber(c), 100000);
    c.climate = 0;
    EXPECT_EQ(climateNumber(c), -1);
    c.climate = -1;
    EXPECT_EQ(climateNumber(c), -1);
    c.pump = true;
    // The pumps add a fixed offset to the base, 310 for the unit and 311 for the coil; without a
    // pump the result is -1, not the bare base.
    EXPECT_EQ(pumpNumber(22000, c), 22310);
    c.pump = false;
    EXPECT_EQ(pumpNumber(22000, c), -1);
    EXPECT_EQ(coilPumpNumber(22000, true), 22311);
    EXPECT_EQ(coilPumpNumber(22000, false), -1);
    // Indexes 5 and 6 share the numbers of 2 and 3: 8203 and 8204.
    const int apps[] = {201, 202, 203, 204, 205, 203, 204};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(coilApplicationNumber(8000, i), 8000 + apps[i]);
    EXPECT_EQ(coilApplicationNumber(8000, -1), -1);
    EXPECT_EQ(coilSideNumber(8000, false, 4), 8224);
    EXPECT_EQ(coilSideNumber(8000, true, 0), 8230);
    EXPECT_EQ(coilSideNumber(8000, true, -1), -1);
    struct Kit { int app, kit, number; };
    // Kit 1 adds 250 plus the application for 0 to 2, and application 5 counts as 2. Applications
    // 3, 4 and 6 give the bare base. Kit 2 gives 100001 without regard to the base, and kit 0 or
    // -1 gives -1.
    for (Kit k : {Kit{0, 1, 8250}, Kit{1, 1, 8251}, Kit{2, 1, 8252}, Kit{5, 1, 8252}, Kit{3, 1, 8000}, Kit{4, 1, 8000},
                  Kit{6, 1, 8000}, Kit{0, 2, 100001}, Kit{3, 2, 100001}, Kit{2, 0, -1}, Kit{2, -1, -1}})
        EXPECT_EQ(valveKitNumber(8000, k.app, k.kit), k.number) << k.app << "/" << k.kit;
}

TEST(VentraHsRules, FanTypesAndItemsBySizeAndHand) {
    // Index 0 depends on the model, EBM for VTHS02e but ZA for VTHS02, and so does index 1. With
    // no selection (-1) the third argument comes back as it is.
    EXPECT_EQ(fanTypeHR("VTHS02e", 0, "x"), "EBM");
    EXPECT_EQ(fanTypeHR("VTHS02", 0, "x"), "ZA");
    EXPECT_EQ(fanTypeHR("VTHS16", 1, "x"), "EBM");
    EXPECT_EQ(fanTypeHR("VTHS18", 1, "x"), "EBM");
    EXPECT_EQ(fanTypeHR("VTHS12", 1, "x"), "KVG");
    EXPECT_EQ(fanTypeHR("VTHS12", -1, "x"), "x");

    EXPECT_FALSE(sizeItems("VTHS04").kvg);
    EXPECT_TRUE(sizeItems("VTHS04").right);
    EXPECT_TRUE(sizeItems("VTHS14").kvg);
    for (const char* m : {"VTHS12", "VTHS13", "VTHS16", "VTHS18"}) EXPECT_FALSE(sizeItems(m).right) << m;
    EXPECT_TRUE(sizeItems("VTHS02e").fanUnchanged);

    // After a hand change.
    FanItems f = fanItemsForHand("VTHS11", 1, 1);
    EXPECT_FALSE(f.kvg);
    EXPECT_EQ(f.choose, 0);
    f = fanItemsForHand("VTHS08", 1, 1);
    // For VTHS08 both numbers count: 1, 1 offers kvg and gives choose -2; 0, 1 withdraws kvg and
    // gives 0; 0, 0 gives -2 again.
    EXPECT_TRUE(f.kvg);
    EXPECT_EQ(f.choose, -2);
    f = fanItemsForHand("VTHS08", 0, 1);
    EXPECT_FALSE(f.kvg);
    EXPECT_EQ(f.choose, 0);
    f = fanItemsForHand("VTHS08", 0, 0);
    EXPECT_EQ(f.choose, -2);
    f = fanItemsForHand("VTHS16", 0, 0);
    // Neither type is offered here, and choose is -1.
    EXPECT_FALSE(f.za);
    EXPECT_FALSE(f.kvg);
    EXPECT_EQ(f.choose, -1);
    EXPECT_TRUE(fanItemsForHand("VTHS16", 1, 0).kvg);
    EXPECT_TRUE(fanItemsForHand("VTHS02e", 0, 1).unchanged);

    // Availability rules.
    EXPECT_EQ(firstFanType("VTHS02e"), "EBM");
    EXPECT_EQ(firstFanType("VTHS11"), "ZA");
    // These four sizes refuse even with the icon name that VTHS06 accepts, so the size alone can
    // rule the other type out.
    for (const char* m : {"VTHS02", "VTHS02e", "VTHS04", "VTHS11"}) EXPECT_FALSE(otherFanTypeOffered(m, "KALVOR.ICO")) << m;
    EXPECT_TRUE(otherFanTypeOffered("VTHS06", "KALVOR.ICO"));
    EXPECT_FALSE(otherFanTypeOffered("VTHS06", "zolvak.ico"));
}

TEST(VentraHsRules, QualityCode) {
    BarCodeInputs in;
    in.firstArticle = "003000";
    in.model = "VTHS04";
    in.installManualId = 2;
    Choices c = make(0, 0, false, 0, 0, 0);
    // The literals join into one string of 23 characters, split by field: article at 0 to 5, two
    // option characters at 6 and 7, four pairs at 8 to 15, then pump, language and flow unit
    // digits at 16, 17 and 18, and four zeros.
    EXPECT_EQ(qualityCode(c, in), "003000" "4" "0" "02" "02" "01" "01" "0" "2" "1" "0000");
    // Cold climate, by-pass, hot water 2 rows, in l/s.
    c.climate = 1;
    c.frost = 3;
    c.postHeating = 1;
    in.debitLS = true;
    const QString cold = qualityCode(c, in);
    ASSERT_EQ(cold.size(), 23);
    EXPECT_EQ(cold.mid(6, 2), "C8");
    EXPECT_EQ(cold.mid(18, 1), "2");
    // By-pass without hot water: "8"; electric pre-heating "5"; constant torque, cold, electric "A".
    c.postHeating = 3;
    // Only post-heating changed, yet both characters move from C8 to 87, so each of them depends
    // on it.
    EXPECT_EQ(qualityCode(c, in).mid(6, 2), "87");
    c.frost = 1;
    c.fanControl = 1;
    EXPECT_EQ(qualityCode(c, in).mid(6, 2), "5A");
    // A big size, the pump, language digits.
    in.model = "VTHS14";
    c.pump = true;
    // Ids are not copied straight into the code: 8 becomes 9, 9 becomes E, and 0 and 12 fall back
    // to 1.
    for (auto [id, digit] : {std::pair{8, "9"}, std::pair{9, "E"}, std::pair{0, "1"}, std::pair{5, "5"}, std::pair{12, "1"}}) {
        in.installManualId = id;
        const QString q = qualityCode(c, in);
        EXPECT_EQ(q.mid(8, 8), "00000000");
        EXPECT_EQ(q.mid(16, 1), "3");
        EXPECT_EQ(q.mid(17, 1), digit) << id;
    }
    // 5 or 7 characters, the setting off, a group without item: no code.
    for (const char* a : {"00300", "0030001"}) {
        in.firstArticle = a;
        EXPECT_TRUE(qualityCode(c, in).isEmpty()) << a;
    }
    // A valid article is put back first, so the empty code that follows can come only from the
    // setting. The setting is restored in the same way before the fan control is cleared.
    in.firstArticle = "003000";
    EXPECT_FALSE(qualityCode(c, in).isEmpty());
    in.barCodeQC = 0;
    EXPECT_TRUE(qualityCode(c, in).isEmpty());
    in.barCodeQC = 1;
    c.fanControl = -1;
    EXPECT_TRUE(qualityCode(c, in).isEmpty());
}

TEST(VentraHsRules, DescriptionTexts) {
    DescriptionInputs in;
    in.sender = Priced::FanControl;
    in.idx = 0;
    EXPECT_EQ(GetDescription(in, key)[0], "<txt0858>");
    in.idx = 1;
    EXPECT_EQ(GetDescription(in, key)[0], "");
    in.sender = Priced::Climate;
    in.idx = 0;
    EXPECT_EQ(GetDescription(in, key)[0], "<txt0820>");
    in.idx = 1;
    // By-pass with post-heating 2 joins two texts; post-heating 3 drops the second. climateNumber
    // splits on the same condition, 100003 against 100000.
    in.choices = make(0, 0, false, 3, 2, 1);
    in.choices.climate = 1;
    EXPECT_EQ(GetDescription(in, key)[0], "<txt0826> + <txt0914>");
    in.choices.postHeating = 3;
    EXPECT_EQ(GetDescription(in, key)[0], "<txt0826>");
    in.sender = Priced::CoilApplication;
    in.coilCaption = "External coil";
    in.applicationText = "Hot water (2r)";
    const auto app = GetDescription(in, key);
    EXPECT_EQ(app[0], "(<txt0803>)");
    // This item fills a second entry too: the coil caption with the application in brackets, whose
    // own brackets are kept.
    EXPECT_EQ(app[1], "External coil (Hot water (2r))");
    in.sender = Priced::CoilLeft;
    in.idx = 0;
    EXPECT_EQ(GetDescription(in, key)[0], "<txt0791>");
    in.idx = 1;
    EXPECT_EQ(GetDescription(in, key)[0], "");
    in.sender = Priced::ValveKit;
    EXPECT_EQ(GetDescription(in, key)[0], "(<txt0802>)");
    in.sender = Priced::CoilPump;
    EXPECT_EQ(GetDescription(in, key)[0], "<txt0878>");
    in.sender = Priced::Other;
    // A sender without a description still returns its entries, all of them empty, so callers can
    // index the result.
    for (const QString& t : GetDescription(in, key)) EXPECT_TRUE(t.isEmpty());
}

TEST(VentraHsRules, DrawingZones) {
    using kv::zones::ZoneAt;
    Choices c = make(0, 0, false, 1, 0, 0);
    // The table depends on the choices: the same point is zone 3 with frost 1 and zone 0, no zone,
    // with frost 0. Post-heating likewise switches the point below between 5 and 4.
    EXPECT_EQ(ZoneAt(zoneTable("VTHS04", 0, c), 70, 200), 3);
    c.frost = 0;
    EXPECT_EQ(ZoneAt(zoneTable("VTHS04", 0, c), 70, 200), 0);
    c.postHeating = 1;
    EXPECT_EQ(ZoneAt(zoneTable("VTHS02", 0, c), 262, 100), 5);
    c.postHeating = 0;
    EXPECT_EQ(ZoneAt(zoneTable("VTHS02", 0, c), 262, 100), 4);
    EXPECT_EQ(ZoneAt(zoneTable("VTHS16", 1, c), 150, 150), 9);
    EXPECT_EQ(ZoneAt(zoneTable("VTHS18", 1, c), 150, 200), 4);
    EXPECT_EQ(ZoneAt(zoneTable("VTHS12", 1, c), 150, 142), 0);
    EXPECT_TRUE(zoneTable("VTHS16", 0, c).isEmpty()); // no zones for group D right
    // VTHS02e uses group A.
    EXPECT_EQ(zoneTable("VTHS02e", 1, c), zoneTable("VTHS04", 1, c));
    // Bounds belong to their zone.
    EXPECT_EQ(ZoneAt(zoneTable("VTHS04", 1, c), 254, 195), 1);
    EXPECT_EQ(ZoneAt(zoneTable("VTHS04", 1, c), 302, 244), 1);
    // One pixel past the right bound of 302 is already outside, and no neighbouring zone takes it.
    EXPECT_EQ(ZoneAt(zoneTable("VTHS04", 1, c), 303, 244), 0);

    // The last argument goes between the brackets, which stay even when it is empty.
    EXPECT_EQ(zoneHint(2, c, key, "", ""), "<txt0296> ()");
    EXPECT_EQ(zoneHint(6, c, key, "", "F7"), "<txt0296> (F7)");
    EXPECT_EQ(zoneHint(3, c, key, "", ""), "<txt0334>\n+\n<txt0537>");
    c.postHeating = 3;
    // Zone 5 follows post-heating: item 3 gives the same pair of texts as zone 3, item 2 a single
    // text.
    EXPECT_EQ(zoneHint(5, c, key, "", ""), "<txt0334>\n+\n<txt0537>");
    c.postHeating = 2;
    EXPECT_EQ(zoneHint(5, c, key, "", ""), "<txt0619>");
    EXPECT_EQ(zoneHint(0, c, key, "", ""), "");
    EXPECT_EQ(zoneHint(9, c, key, "", ""), "<txt0627>");
}

TEST(VentraHsRules, FramesBySize) {
    // QRect takes x, y, width and height. The panels differ in width but share a centre near x =
    // 509: 329 + 360 / 2 and 271 + 476 / 2 both give 509.
    EXPECT_EQ(drawingPanel("VTHS02e"), QRect(329, 205, 360, 300));
    EXPECT_EQ(drawingPanel("VTHS08"), QRect(271, 205, 476, 300));
    EXPECT_EQ(drawingPanel("VTHS11"), QRect(312, 205, 394, 300));
    EXPECT_EQ(drawingPanel("VTHS16"), QRect(294, 205, 431, 300));
    // Coil panels keep that centre and also one height centre, y = 303: 217 + 172 / 2, 197 + 212 /
    // 2 and 172 + 262 / 2. A changed size therefore needs its corner moved as well.
    EXPECT_EQ(coilDrawingPanel("VTHS04"), QRect(259, 217, 500, 172));
    EXPECT_EQ(coilDrawingPanel("VTHS06"), QRect(259, 197, 500, 212));
    EXPECT_EQ(coilDrawingPanel("VTHS13"), QRect(209, 197, 600, 212));
    EXPECT_EQ(coilDrawingPanel("VTHS11"), QRect(209, 172, 600, 262));
}
