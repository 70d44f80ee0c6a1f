// The rotary-wheel catalogue rules on their own: numbers, codes, visibility, zones, hints,
// components and captions.
#include <RotaryRules.h>

#include <gtest/gtest.h>

using namespace kv;

namespace {
QString T(const QString& key) { return "<" + key + ">"; }
RotaryChoices sized(int base, bool small) {
    RotaryChoices c;
    c.base = base;
    c.small = small;
    return c;
}
} // namespace

TEST(RotaryRules, UnitDrawingNumbersAndPriceKeys) {
    struct C { int base; int hand, rotor, fan; bool prefilter; int post; int want; };
    for (C k : {C{9000, 0, 0, 1, false, 1, 9104}, C{1000, 1, 1, 0, true, 3, 1051}, C{1000, 0, 0, 0, false, 0, 1106},
                C{1000, 0, 0, 0, true, 3, 1139}, C{7000, 1, 1, 1, false, 0, 7012}, C{7000, 1, 1, 1, true, 2, 7015},
                C{2000, 0, 0, -1, true, 3, 2100}, C{6000, 0, 1, 0, false, 2, 6008}}) {
        RotaryChoices c = sized(k.base, false);
        c.hand = k.hand;
        c.rotor = k.rotor;
        c.fan = k.fan;
        c.prefilter = k.prefilter;
        c.postHeating = k.post;
        EXPECT_EQ(unitNumber(c), k.want) << k.want;
    }
}

TEST(RotaryRules, SideNumbersWithServoDuctAndECAc) {
    struct C { int base, side, item, smo, duct, hand, bal, bar; int want; };
    for (C k : {C{4000, kSideTL, 2, 2, 1, 0, 0, 0, 44273}, C{3000, kSideBL, 2, 2, 1, 0, 0, 0, 43261},
                C{3000, kSideBL, 1, 2, 1, 0, 0, 0, 3266}, C{1000, kSideTR, 4, 1, 0, 0, 0, 0, 1199},
                C{1000, kSideBL, 7, 1, 2, 1, 0, 5, 1368}, C{1000, kSideBL, 7, 1, 2, 0, 0, 5, 1367},
                C{1000, kSideBR, 7, 1, 0, 0, 5, 0, 1188}, C{1000, kSideBR, 6, 0, 0, 0, 0, 0, 1185},
                C{1000, kSideTL, 3, 1, 0, 0, 0, 0, 21171}, C{1000, kSideTL, -1, 1, 0, 0, 0, 0, -1}}) {
        RotaryChoices c = sized(k.base, false);
        c.side[size_t(k.side)] = k.item;
        c.smo = k.smo;
        c.duct = k.duct;
        c.hand = k.hand;
        c.bal = k.bal;
        c.bar = k.bar;
        EXPECT_EQ(sideNumber(c, k.side), k.want) << k.want;
    }
    RotaryChoices c = sized(5000, false);
    EXPECT_EQ(insulationKey(c), -1);
    c.insulation = 1;
    EXPECT_EQ(insulationKey(c), 5997);
    EXPECT_EQ(outdoorKey(c), -1);
    c.mounting = 1;
    EXPECT_EQ(outdoorKey(c), 5999);
    EXPECT_EQ(mountingKitKey(c), -1);
    c.kitMontage = true;
    EXPECT_EQ(mountingKitKey(c), 100000);
}

TEST(RotaryRules, ArticleCode) {
    RotaryChoices c = sized(1000, false);
    c.antifreeze = 0;
    c.side = {0, 0, 0, 0};
    BarCodeInputs in{1, "123456", 2, false};
    EXPECT_EQ(rotaryBarCode(c, in), "123456A0000000000210000");
    EXPECT_EQ(rotaryBarCode(c, {0, "123456", 2, false}), "");
    EXPECT_EQ(rotaryBarCode(c, {1, "12345", 2, false}), "");
    EXPECT_EQ(rotaryBarCode(c, {1, "1234567", 2, false}), "");
    // ER in the top-left group: part 5 with hand Left ("02"), part 6 with hand Right ("01").
    c.side[kSideTL] = 4;
    EXPECT_EQ(rotaryBarCode(c, in).mid(10, 2), "00");
    EXPECT_EQ(rotaryBarCode(c, in).mid(12, 2), "01");
    c.hand = 1;
    EXPECT_EQ(rotaryBarCode(c, in).mid(10, 2), "02");
    struct L { int id; QChar digit; };
    for (L l : {L{8, '9'}, L{9, 'E'}, L{0, '1'}, L{10, '1'}, L{7, '7'}})
        EXPECT_EQ(rotaryBarCode(c, {1, "123456", l.id, true}).mid(17, 2), QString(l.digit) + "2") << l.id;
    // Outdoor with modulation, constant airflow with the 230 V heater; CT/SC with SMO2.
    c = sized(1000, false);
    c.mounting = 1;
    c.antifreeze = 1;
    c.kitCA = 1;
    c.postHeating = 3;
    c.side = {2, 6, 3, 1};
    c.smo = 2;
    EXPECT_EQ(rotaryBarCode(c, in), "12345624" "18" "05" "09" "17" "0" "2" "1" "1" "000");
    c.smo = -1; // no servo-motor choice: the CT parts are outside the table
    EXPECT_EQ(rotaryBarCode(c, in), "");
}

TEST(RotaryRules, SideVisibility) {
    RotaryChoices small = sized(2000, true);
    for (int duct : {0, 1, 2}) {
        small.duct = duct;
        const SideStates s = sideStates(small, "N");
        for (int g = 0; g < 4; ++g) {
            const bool au = g <= 1; // hand Right: AU on the left groups
            EXPECT_EQ(s.enabled[g], (std::array<bool, 8>{false, false, false, false, true, au, au, false})) << duct << g;
        }
        EXPECT_EQ(s.sectionLeft, (std::array<bool, 6>{true, false, false, false, true, true}));
        EXPECT_EQ(s.sectionRight, (std::array<bool, 6>{true, false, false, false, true, false}));
    }
    RotaryChoices c = sized(6000, false);
    c.duct = 0;
    SideStates s = sideStates(c, "N");
    EXPECT_EQ(s.itemText, (std::array<QString, 8>{"N", "MS", "CT", "CT/MS", "ER", "AU", "AU/CT", "N"}));
    EXPECT_FALSE(s.enabled[0][4]);
    EXPECT_EQ(s.item7Shown, (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(s.sectionLeft, (std::array<bool, 6>{true, true, false, false, false, true}));
    c.duct = 1;
    s = sideStates(c, "N");
    EXPECT_EQ(s.itemText, (std::array<QString, 8>{"SC", "MS/SC", "CT/SC", "CT/MS/SC", "ER", "AU", "AU/CT", "N"}));
    EXPECT_EQ(s.item7Shown, (std::array<bool, 4>{true, true, true, true}));
    for (int g = 0; g < 4; ++g) EXPECT_TRUE(s.enabled[g][7]);
    EXPECT_EQ(s.sectionRight, (std::array<bool, 6>{true, false, false, true, false, false}));
    c.duct = 2;
    EXPECT_EQ(sideStates(c, "N").itemText[3], "CT/MS30");
    EXPECT_EQ(sideStates(c, "N").sectionLeft[2], true);
    // ECAc on the right-hand bottom group with hand Right.
    c.duct = 0;
    c.bal = 5;
    s = sideStates(c, "N");
    EXPECT_EQ(s.texts[kSideBR][7], "ECAc");
    EXPECT_EQ(s.forced[kSideBR], 7);
    EXPECT_EQ(s.enabled[kSideBR], (std::array<bool, 8>{false, false, false, false, false, false, false, true}));
    EXPECT_TRUE(s.item7Shown[kSideBR]);
    EXPECT_EQ(s.texts[kSideBL][7], "N");
    // A group left on item 7 when item 7 hides falls back to 0.
    c.bal = 0;
    c.side[kSideTL] = 7;
    EXPECT_EQ(sideStates(c, "N").forced[kSideTL], 0);
    c.duct = 1;
    EXPECT_EQ(sideStates(c, "N").forced[kSideTL], -1);
}

TEST(RotaryRules, DescriptionsOfThePriceLines) {
    LineTextInputs in;
    in.caption = " PAV ";
    in.duct = 1;
    EXPECT_EQ(rotaryDescription(LineControl::Side, 0, in, T)[0], " <txt0791> ( PAV )");
    EXPECT_EQ(rotaryDescription(LineControl::Side, 4, in, T)[0], "<txt0347> / <txt0348> ( PAV )");
    in.duct = 0;
    EXPECT_EQ(rotaryDescription(LineControl::Side, 2, in, T)[0], "<txt0624> ( PAV )");
    EXPECT_EQ(rotaryDescription(LineControl::Side, 7, in, T)[0], "");
    EXPECT_EQ(rotaryDescription(LineControl::Mounting, 1, in, T)[0], "<txt0353>");
    EXPECT_EQ(rotaryDescription(LineControl::Mounting, 0, in, T)[0], "");
    in.coilCaption = "Coil";
    in.coilItem = "Heating";
    EXPECT_EQ(rotaryDescription(LineControl::CoilApplication, 3, in, T)[1], "Coil (Heating)");
    EXPECT_EQ(rotaryDescription(LineControl::Other, 1, in, T)[0], "");
}

TEST(RotaryRules, UnitZonesAndHints) {
    RotaryChoices c = sized(6000, false);
    struct Z { int hand; bool small, pre; int post; int x, y; int want; };
    for (Z z : {Z{0, false, false, 0, 0, 0, 0}, Z{0, false, false, 0, 10, 25, 1}, Z{0, false, false, 0, 71, 111, 1},
                Z{0, false, false, 0, 72, 111, 0}, Z{0, false, true, 0, 35, 140, 3}, Z{0, false, false, 0, 35, 140, 0},
                Z{0, false, false, 0, 41, 139, 2}, Z{0, true, true, 0, 39, 140, 3}, // overlap: the later zone
                Z{0, false, false, 1, 220, 140, 5}, Z{0, false, false, 0, 220, 140, 0},
                Z{1, false, false, 0, 300, 50, 1}, Z{1, true, false, 0, 50, 150, 7}, Z{0, false, false, 0, 150, 100, 4}}) {
        c.hand = z.hand;
        c.small = z.small;
        c.prefilter = z.pre;
        c.postHeating = z.post;
        EXPECT_EQ(unitZone(z.x, z.y, c), z.want) << z.x << "," << z.y;
    }
    EXPECT_EQ(unitZoneHint(2, 0, "F7", "G4", "M5", T), "<txt0296> (F7)");
    EXPECT_EQ(unitZoneHint(5, 3, "", "", "", T), "<txt0334>\n+\n<txt0537>");
    EXPECT_EQ(unitZoneHint(5, 1, "", "", "", T), "<txt0619>");
    EXPECT_EQ(unitZoneHint(0, 1, "", "", "", T), "");
    c = sized(6000, false);
    c.duct = 1;
    EXPECT_EQ(sideHint(c, kSideTL, 0, T), " <txt0791>");
    EXPECT_EQ(sideHint(c, kSideTL, 4, T), "<txt0347> / <txt0348> + <txt0791>");
    EXPECT_EQ(sectionSideHint(1, 4, T), "<txt0347> / <txt0348>");
    EXPECT_EQ(sectionSideHint(1, 3, T), " <txt0791>");
    c.duct = 0;
    EXPECT_EQ(sideHint(c, kSideTL, 0, T), "");
    EXPECT_EQ(sideHint(c, kSideBR, 7, T), "");
    c.gfl = 5;
    EXPECT_EQ(sideHint(c, kSideBR, 7, T), "<txt0888>");
    EXPECT_EQ(servoHint(2, T), "<txt0919>");
}

TEST(RotaryRules, ComponentsAgainstTheFormulas) {
    SingRow row;
    row.a = 50;
    row.b = 2;
    row.c = 1.8;
    row.H = 500;
    row.L = 1000;
    row.qty = 2;
    row.txt2 = "F7";
    MySING r;
    // 3600 m³/h through 2 × 500 × 1000 mm: 1 m/s; 50 × (1 / 2)^1.8 = 14.36 Pa.
    ASSERT_TRUE(rotaryComponent("VTKM16", "FILTREpul", row, 3600, 0, &r).ok());
    EXPECT_NEAR(r.Vitesse, 1.0, 1e-6);
    EXPECT_NEAR(r.PDC, 14.36, 0.005);
    EXPECT_EQ(r.D, "82"); // 14.36 + 40 × 1 + 28
    EXPECT_EQ(r.Qty, "2");
    EXPECT_EQ(r.txt2, "F7");
    EXPECT_FLOAT_EQ(FilterAllowance(0.8f), 60.f);
    EXPECT_FLOAT_EQ(FilterAllowance(1.8f), 100.f);
    // Record-only codes: dimensions and texts, no velocity or drop.
    MySING er;
    ASSERT_TRUE(rotaryComponent("VTKM16", "ERbl", row, 3600, 0, &er).ok());
    EXPECT_EQ(er.sing, "ERbl");
    EXPECT_EQ(er.PDC, 0.f);
    EXPECT_EQ(er.H, "500");
    // Failures: a missing row, H 0, b 0, no airflow write nothing and name the component.
    for (int k = 0; k < 4; ++k) {
        SingRow bad = row;
        float q = 3600;
        if (k == 0) bad.found = false;
        if (k == 1) bad.H = 0;
        if (k == 2) bad.b = 0;
        if (k == 3) q = 0;
        MySING untouched;
        untouched.sing = "kept";
        const CalcResult res = rotaryComponent("VTKM16", "CTbl", bad, q, 0, &untouched);
        EXPECT_FALSE(res.ok()) << k;
        EXPECT_EQ(res.component, "CTbl");
        EXPECT_EQ(res.model, "VTKM16");
        EXPECT_EQ(untouched.sing, "kept");
    }
    // Post-heater: 10 kW on 1000 m³/h from 0 °C gives 29.66 °C; 20 kW stops at 50 °C with 16.86 kW.
    float kw = 0, t = 0;
    heaterOutlet(10, 1000, 0, kw, t);
    EXPECT_NEAR(t, 29.655, 0.001);
    EXPECT_FLOAT_EQ(kw, 10);
    heaterOutlet(20, 1000, 0, kw, t);
    EXPECT_FLOAT_EQ(t, 50);
    EXPECT_NEAR(kw, 16.860, 0.001);
    SingRow heater = row;
    heater.kw.reset();
    MySING h;
    ASSERT_TRUE(rotaryComponent("VTKM16", "KWout400", heater, 3600, 0, &h).ok());
    EXPECT_EQ(h.kw, 0.f);
    EXPECT_EQ(h.Tout, 0.f);
    EXPECT_GT(h.PDC, 0.f);
}

TEST(RotaryRules, DimensionCaptions) {
    EXPECT_EQ(millimetres(1500), "1500 mm");
    EXPECT_EQ(optionHeightsCaption(true, 300, 200, 0, 0), "70 mm");
    EXPECT_EQ(optionHeightsCaption(false, 0, 0, 0, 0), "");
    EXPECT_EQ(optionHeightsCaption(false, 0, 0, 120, 80), "0 / 120 mm");
    EXPECT_EQ(optionHeightsCaption(false, 300, 350, 0, 90), "350 / 90 mm");
}

TEST(RotaryRules, ExternalSectionPriceKeys) {
    struct C { int base, bac, bal, bar, bavex, bav3v; std::array<int, 5> want; };
    const C cases[] = {
        {4000, 5, 4, 0, 0, 1, {4502, 4554, 4560, -1, 4512}},
        {4000, 0, 4, 0, 0, 1, {4500, 4554, 4560, -1, 4511}},
        {4000, 1, 0, 0, 1, 1, {4501, 4550, 4560, 4998, 4514}},
        {4000, 2, 0, 5, 0, 1, {4502, 4550, 4565, -1, 4513}},
        {4000, 3, 1, 2, 0, 1, {4503, 4551, 4562, -1, 4510}},
        {4000, 6, 0, 0, 0, 1, {4503, 4550, 4560, -1, 4510}},
        {4000, 4, 0, 0, 0, 0, {4504, 4550, 4560, -1, 9999}},
        {11000, 4, 0, 0, 1, 2, {11504, 11550, 11560, 11998, 100001}},
    };
    for (const C& c : cases)
        EXPECT_EQ(coilSectionKeys(c.base, c.bac, c.bal, c.bar, c.bavex, c.bav3v), c.want) << c.base << " " << c.bac;
    EXPECT_EQ(filterSectionKeys(7000, 0, 3, 0), (std::array<int, 4>{7600, 7550, 7563, -1}));
    EXPECT_EQ(filterSectionKeys(7000, 4, 4, 1), (std::array<int, 4>{7600, 7554, 7564, 7998}));
    EXPECT_EQ(filterSectionKeys(1000, 0, 0, 1)[0], 1600);
}

TEST(RotaryRules, ExternalSectionPicturesAndRules) {
    // Applications 5 and 6 share the drawings of 2 and 3 but keep their own valve-kit rule.
    EXPECT_EQ(coilCentreNumber(4000, 5), coilCentreNumber(4000, 2));
    EXPECT_EQ(coilCentreNumber(4000, 6), 4503);
    EXPECT_EQ(coilCentreNumber(4000, -1), -1);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(coilEbaOnly(i), i == 3 || i == 4 || i == 5) << i;
    EXPECT_EQ(filterCentreNumber(7000, 0), 7600);
    EXPECT_EQ(filterCentreNumber(7000, -1), 7000);
    EXPECT_EQ(sectionSideNumber(2000, true, 5), 2555);
    EXPECT_EQ(sectionSideNumber(2000, false, 0), 2560);
    EXPECT_EQ(sectionSideWidth(558, true), 200);
    EXPECT_EQ(sectionSideWidth(558, false), 180);
    // The return from the coil page.
    for (int bac : {0, 1, 3}) {
        const auto r = postHeatingAfterCoil(bac, true);
        EXPECT_TRUE(r.reset) << bac;
        EXPECT_EQ(r.enabled, (std::array<bool, 3>{false, false, false})) << bac;
    }
    for (int bac : {2, 4, 5, 6}) {
        EXPECT_FALSE(postHeatingAfterCoil(bac, true).reset) << bac;
        EXPECT_EQ(postHeatingAfterCoil(bac, true).enabled, (std::array<bool, 3>{true, true, true})) << bac;
        EXPECT_EQ(postHeatingAfterCoil(bac, false).enabled, (std::array<bool, 3>{true, true, false})) << bac;
    }
    EXPECT_EQ(sectionSidePreset(true, 1), 4);
    EXPECT_EQ(sectionSidePreset(true, 0), 4);
    EXPECT_EQ(sectionSidePreset(false, 1), 3);
    EXPECT_EQ(sectionSidePreset(false, 2), 0);
}

TEST(RotaryRules, SideViewLayerNamesAndAirStreams) {
    RotaryChoices d = sized(4000, false);
    d.duct = 1;
    d.side[kSideTL] = 3;
    d.side[kSideBL] = 4;
    const SideViewLayers a = sideViewLayers(d, "D");
    EXPECT_EQ(a.names, (std::array<QString, 3>{"D12", "D12T_CTMSSC", "D12B_ER"}));
    EXPECT_EQ(a.upperKey, "txt0511");
    EXPECT_EQ(a.lowerKey, "txt0508");
    RotaryChoices g = sized(2000, true);
    g.hand = 1;
    g.mounting = 1;
    g.duct = 0;
    g.side[kSideTR] = 5;
    g.side[kSideBR] = 7;
    const SideViewLayers b = sideViewLayers(g, "G");
    EXPECT_EQ(b.names, (std::array<QString, 3>{"Gi05VEX", "Gi05T_AU", "Gi05B_NONE"}));
    EXPECT_EQ(b.upperKey, "txt0511"); // Left swaps the stream names between the sides
    EXPECT_EQ(sideViewLayers(g, "D").upperKey, "txt0509");
    EXPECT_EQ(sideViewLayers(sized(4000, false), "G").lowerKey, "txt0510");
    // Option codes by duct connection.
    EXPECT_EQ(sideOptionCode(0, 0, false), "NONE");
    EXPECT_EQ(sideOptionCode(0, 1, false), "SC");
    EXPECT_EQ(sideOptionCode(0, 2, false), "NONE");
    EXPECT_EQ(sideOptionCode(1, 2, false), "MS30");
    EXPECT_EQ(sideOptionCode(3, 2, false), "CTMS30");
    EXPECT_EQ(sideOptionCode(6, 1, false), "AUCT");
    EXPECT_EQ(sideOptionCode(7, 1, false), "NONE");
    // The ECAc coupling of the lower connection: side D with Left and BAR/GFR on 5, side G
    // with Right and BAL/GFL on 5.
    RotaryChoices e = sized(4000, false);
    e.side[kSideBL] = 7;
    e.side[kSideBR] = 7;
    e.hand = 1;
    e.bar = 5;
    EXPECT_EQ(sideViewLayers(e, "D").names[2], "Di12B_ECAc");
    EXPECT_EQ(sideViewLayers(e, "G").names[2], "Gi12B_NONE");
    e.bar = 0;
    e.gfr = 5;
    EXPECT_EQ(sideViewLayers(e, "D").names[2], "Di12B_ECAc");
    e.hand = 0;
    EXPECT_EQ(sideViewLayers(e, "D").names[2], "D12B_NONE");
    e.gfl = 5;
    EXPECT_EQ(sideViewLayers(e, "G").names[2], "G12B_ECAc");
    e.gfl = 0;
    e.bal = 5;
    EXPECT_EQ(sideViewLayers(e, "G").names[2], "G12B_ECAc");
    e.side[kSideBR] = 4;
    EXPECT_EQ(sideViewLayers(e, "G").names[2], "G12B_ER");
}
