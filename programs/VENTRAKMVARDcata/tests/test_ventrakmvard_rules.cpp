// VENTRA KM VARD rules: drawing numbers and price keys, availability, hand mirroring, the QC
// code, the description texts and the unit and coil-section price grids on small fixtures.
#include <KmVardRules.h>

#include <gtest/gtest.h>

using namespace ventrakmvard;

namespace {
KmVardChoices base() {
    KmVardChoices c;
    c.hand = 0;
    c.rotor = 0;
    c.fan = 0;
    c.postHeating = 0;
    c.duct = 1;
    c.smo = 1;
    return c;
}
QString T(const QString& k) { return QLatin1Char('<') + k + QLatin1Char('>'); }
} // namespace

TEST(KmVardRules, SizesBasesAndDrawingFrames) {
    ASSERT_EQ(sizeTable().size(), 7u);
    QStringList shown;
    for (const SizeRow& s : sizeTable())
        if (s.chartRow) shown << s.model;
    EXPECT_EQ(shown, QStringList({"VTKMt 05", "VTKMt 08", "VTKMt 13", "VTKMt 16"}));
    EXPECT_EQ(sizeBase("VTKMt 13"), 7000);
    EXPECT_EQ(sizeBase("VTKMt 14"), 5000);
    EXPECT_EQ(coilBase("VTKMt 12"), 4500);
    EXPECT_EQ(sizeBase("VTKM13"), 0); // the blank belongs to the code
    EXPECT_EQ(drawingArea("VTKMt 08").width, 306);
    EXPECT_EQ(drawingArea("VTKMt 08").optionsWidth, 153);
    EXPECT_EQ(drawingArea("VTKMt 10").width, 336);
    EXPECT_EQ(drawingArea("VTKMt 10").panelHR, 293);
}

TEST(KmVardRules, UnitNumbers) {
    struct Case {
        const char* model;
        int hand, rotor, fan, post;
        bool pre;
        int expected;
    };
    for (Case k : {Case{"VTKMt 05", 0, 0, 0, 0, false, 1106}, Case{"VTKMt 16", 1, 0, 0, 3, true, 6151},
                   Case{"VTKMt 13", 0, 0, 1, 1, false, 7104}, Case{"VTKMt 12", 1, 1, 1, 2, true, 4015},
                   Case{"VTKMt 08", 0, 0, 0, 2, false, 2108}, Case{"VTKMt 08", 0, 0, 1, 3, true, 2133}}) {
        KmVardChoices c = base();
        c.hand = k.hand;
        c.rotor = k.rotor;
        c.fan = k.fan;
        c.postHeating = k.post;
        c.prefilter = k.pre;
        EXPECT_EQ(unitNumber(c, sizeBase(k.model)), k.expected) << k.model << " " << k.post;
    }
    KmVardChoices none = base();
    none.fan = -1;
    EXPECT_EQ(unitNumber(none, 1000), -1);
}

TEST(KmVardRules, ConnectionNumbersTakeTheServoMotorOnlyOnDampers) {
    struct Case {
        const char* model;
        int group, item, duct, smo, expected;
    };
    for (Case k : {Case{"VTKMt 13", kGroup5, kCTSC, 1, 1, 27281}, Case{"VTKMt 13", kGroup5, kCTSC, 1, 2, 47281},
                   Case{"VTKMt 13", kGroup5, kSC, 1, 1, 7280}, Case{"VTKMt 13", kGroup5, kSC, 1, 2, 7280},
                   Case{"VTKMt 12", kGroup5, kCTSC, 0, 1, 24181}, Case{"VTKMt 12", kGroup6, kCTMSSC, 2, 2, 44393},
                   Case{"VTKMt 05", kGroup3, kER, 0, 2, 1179}, Case{"VTKMt 05", kGroup4, kMSSC, 1, 1, 1266},
                   Case{"VTKMt 16", kGroup3, kCTMSSC, 0, 0, 6171}}) {
        KmVardChoices c = base();
        c.duct = k.duct;
        c.smo = k.smo;
        c.connection[size_t(k.group)] = k.item;
        EXPECT_EQ(connectionNumber(c, k.group, sizeBase(k.model)), k.expected) << k.model << " " << k.group << " " << k.item;
    }
    KmVardChoices c = base();
    c.connection[0] = -1;
    EXPECT_EQ(connectionNumber(c, kGroup3, 7000), -1);
}

TEST(KmVardRules, OtherKeys) {
    KmVardChoices c = base();
    EXPECT_EQ(insulationKey(c, 1000), -1);
    c.insulation = 1;
    EXPECT_EQ(insulationKey(c, 1000), 1997);
    EXPECT_EQ(mountingKitKey(c), -1);
    c.kitMontage = true;
    EXPECT_EQ(mountingKitKey(c), 10000);
    // Coil section of size 12: applications 5 and 6 price like 2 and 3; sides SC.
    EXPECT_EQ(coilApplicationKey(5, 4500), 4502);
    EXPECT_EQ(coilApplicationKey(6, 4500), 4503);
    EXPECT_EQ(coilSideKey(3, true, 4500), 4553);
    EXPECT_EQ(coilSideKey(3, false, 4500), 4563);
    struct V {
        int kit, app, expected;
    };
    for (V v : {V{0, 0, 9999}, V{1, 0, 4511}, V{1, 1, 4514}, V{1, 2, 4513}, V{1, 5, 4512}, V{1, 3, 4510}, V{1, 6, 4510},
                V{2, 1, 100001}}) {
        c.valveKit = v.kit;
        c.coilApplication = v.app;
        EXPECT_EQ(valveKitKey(c, 4500), v.expected) << v.kit << " " << v.app;
    }
}

TEST(KmVardRules, AvailabilityByModelAndDuct) {
    const Availability small = availability("VTKMt 05", 0);
    EXPECT_EQ(small.connection, (std::array<bool, 5>{false, false, false, false, true}));
    EXPECT_EQ(small.coilSide, (std::array<bool, 5>{false, false, false, false, true}));
    const Availability ten = availability("VTKMt 10", 1);
    EXPECT_EQ(ten.connection, (std::array<bool, 5>{false, false, false, false, true}));
    EXPECT_EQ(ten.coilSide, (std::array<bool, 5>{false, false, false, true, false}));
    const Availability twelve = availability("VTKMt 12", 1);
    EXPECT_EQ(twelve.connection, (std::array<bool, 5>{true, true, true, true, false}));
    EXPECT_EQ(availability("VTKMt 12", 0).coilSide, (std::array<bool, 5>{true, true, false, false, false}));
    EXPECT_EQ(availability("VTKMt 12", 2).coilSide, (std::array<bool, 5>{true, false, true, false, false}));
    EXPECT_EQ(defaultConnection("VTKMt 10"), kER);
    EXPECT_EQ(defaultConnection("VTKMt 13"), kSC);
    EXPECT_EQ(connectionItems(0, "none")[3], "CT/MS");
    EXPECT_EQ(connectionItems(1, "none")[0], "SC");
    EXPECT_EQ(connectionItems(2, "none")[1], "MS30");
    EXPECT_EQ(connectionItems(2, "none")[0], "none");
}

TEST(KmVardRules, HandChangeMovesEachConnectionToTheOtherSide) {
    EXPECT_EQ(mirroredConnections({2, 1, 3, 0}), (std::array<int, 4>{3, 0, 2, 1}));
}

TEST(KmVardRules, QcCode) {
    kv::BarCodeInputs in;
    in.firstArticle = "131001";
    KmVardChoices c = base();
    c.connection = {kSC, kMSSC, kCTSC, kER};
    // Right hand: groups 4, 6, 3, 5.
    EXPECT_EQ(kmvardBarCode(c, in), "131001" "0" "0" "05" "02" "00" "04" "0" "1" "1" "0" "000");
    // Left hand: groups 6, 4, 5, 3 (ER of group 6 first now, so "02").
    c.hand = 1;
    EXPECT_EQ(kmvardBarCode(c, in), "131001" "0" "0" "02" "05" "04" "00" "0" "1" "1" "0" "000");
    c.hand = 0;
    c.connection = {kCTSC, kCTMSSC, kCTSC, kCTMSSC};
    c.smo = 2;
    EXPECT_EQ(kmvardBarCode(c, in).mid(8, 8), "17170909");
    c.smo = 0;
    EXPECT_EQ(kmvardBarCode(c, in).mid(8, 8), "27272424");
    struct P {
        int antifreeze, kitCA, post;
        const char* two;
    };
    for (P p : {P{0, 0, 0, "A0"}, P{1, 0, 1, "02"}, P{1, 0, 2, "01"}, P{1, 0, 3, "01"}, P{1, 1, 0, "03"}, P{1, 1, 1, "05"},
                P{1, 1, 3, "04"}}) {
        c.antifreeze = p.antifreeze;
        c.kitCA = p.kitCA;
        c.postHeating = p.post;
        const QString code = kmvardBarCode(c, in);
        ASSERT_EQ(code.size(), 23);
        EXPECT_EQ(code.mid(6, 2), p.two) << p.antifreeze << p.kitCA << p.post;
        EXPECT_EQ(code.mid(19, 1), p.post == 3 ? "1" : "0");
    }
    struct L {
        int id;
        const char* digit;
    };
    for (L l : {L{2, "2"}, L{7, "7"}, L{8, "9"}, L{9, "E"}, L{0, "1"}, L{1, "1"}, L{10, "1"}}) {
        in.installManualId = l.id;
        EXPECT_EQ(kmvardBarCode(c, in).mid(17, 1), l.digit) << l.id;
    }
    in.debitLS = true;
    EXPECT_EQ(kmvardBarCode(c, in).mid(18, 1), "2");
    in.firstArticle = "13100";
    EXPECT_EQ(kmvardBarCode(c, in), "");
    in.firstArticle = "1310011";
    EXPECT_EQ(kmvardBarCode(c, in), "");
    in.firstArticle = "131001";
    in.barCodeQC = 0;
    EXPECT_EQ(kmvardBarCode(c, in), "");
    in.barCodeQC = 1;
    c.connection[1] = -1;
    EXPECT_EQ(kmvardBarCode(c, in), "");
}

TEST(KmVardRules, Descriptions) {
    DescriptionInputs in;
    in.caption = "PAV";
    in.duct = 0;
    EXPECT_EQ(kmvardDescription(Control::Connection, kSC, in, T)[0], " (PAV)");
    in.duct = 1;
    EXPECT_EQ(kmvardDescription(Control::Connection, kSC, in, T)[0], " <txt0791> (PAV)");
    EXPECT_EQ(kmvardDescription(Control::Connection, kMSSC, in, T)[0], "<txt0650> + <txt0791> (PAV)");
    EXPECT_EQ(kmvardDescription(Control::Connection, kCTMSSC, in, T)[0], "<txt0624> + <txt0650> + <txt0791> (PAV)");
    EXPECT_EQ(kmvardDescription(Control::Connection, kER, in, T)[0], "<txt0347> / <txt0348> (PAV)");
    in.duct = 2;
    EXPECT_EQ(kmvardDescription(Control::Connection, kCTSC, in, T)[0], "<txt0624> (PAV)");
    EXPECT_EQ(kmvardDescription(Control::CoilSide, 0, in, T)[0], "");
    EXPECT_EQ(kmvardDescription(Control::CoilSide, 2, in, T)[0], "<txt0650>");
    in.duct = 1;
    EXPECT_EQ(kmvardDescription(Control::CoilSide, 3, in, T)[0], " <txt0791>");
    in.coilCaption = "Coil";
    in.coilItem = "Cooling";
    const auto a = kmvardDescription(Control::CoilApplication, 2, in, T);
    EXPECT_EQ(a[0], "(<txt0803>)");
    EXPECT_EQ(a[1], "Coil (Cooling)");
    EXPECT_EQ(kmvardDescription(Control::KitCA, 1, in, T)[0], "");
    EXPECT_EQ(kmvardDescription(Control::ValveKit, 1, in, T)[0], "(<txt0802>)");
    EXPECT_EQ(kmvardDescription(Control::CoilMounting, 1, in, T)[0], "<txt0353>");
    for (const QString& s : kmvardDescription(Control::Other, 0, in, T)) EXPECT_TRUE(s.isEmpty());
}

namespace {
kv::PrixRow row(const char* model, int n, const char* code, const char* libelle, double prix) {
    kv::PrixRow r;
    r.typeHR = model;
    r.nodessin = n;
    r.codeId = code;
    r.libelle = libelle;
    r.prix = prix;
    r.delaiMin = "4";
    r.monte = "1";
    return r;
}
PriceInputs inputs() {
    PriceInputs in;
    in.model = "VTKMt 13";
    in.T = T;
    in.connectionCaptions = {" PAV ", " AAF ", " PAF ", " AAV "};
    in.postHeatingCaption = " Post ";
    in.postHeatingItems = {"none", "water", "400", "230"};
    in.coilCaption = "Coil";
    in.coilItems = {"2r", "4r", "Cool", "DX", "DXr", "Cool2", "DX2"};
    return in;
}
} // namespace

TEST(KmVardRules, UnitGridLinesTextsAndTotal) {
    KmVardChoices c = base();
    c.postHeating = 3;
    c.connection = {kSC, kCTSC, kSC, kSC};
    c.insulation = 1;
    c.kitMontage = true;
    const QVector<kv::PrixRow> rows = {
        row("VTKMt 13", 7138, "130000", "VENTRA KM VARD 13", 6000), row("VTKMt 13", 7138, "861303", "KW", 500),
        row("VTKMt 12", 7138, "999999", "other size", 1), row("VTKMt 13", 27261, "541130", "CT/SC", 150),
        row("VTKMt 13", 7270, "530131", "SC", 0), row("VTKMt 13", 7997, "971300", "T2/TB2", 400),
        row("ALL", 10000, "100000", "Kit", 350)};
    const kv::PriceGrid g = kmvardPrix(rows, c, inputs());
    ASSERT_EQ(g.lines.size(), 6);
    EXPECT_EQ(g.lines[0].code, "130000");
    EXPECT_EQ(g.lines[0].text, "VENTRA KM VARD 13 ");
    EXPECT_EQ(g.lines[1].text, "KW  Post (230)");
    // Group 4 comes first: its damper with SMO1.
    EXPECT_EQ(g.lines[2].code, "541130");
    EXPECT_EQ(g.lines[2].text, "CT/SC <txt0624> + <txt0791> ( AAF )");
    EXPECT_EQ(g.lines[3].text, "SC  <txt0791> ( PAV )"); // LIBELLE, a blank, the suffix from its third character
    EXPECT_EQ(g.lines[4].code, "971300");
    EXPECT_EQ(g.lines[5].text, "Kit <txt0788>");
    EXPECT_EQ(g.lines[5].price, "350,00");
    EXPECT_DOUBLE_EQ(g.total, 6000 + 500 + 150 + 400 + 350);
    EXPECT_EQ(g.totalText, "7400,00");
    EXPECT_EQ(g.currency, "EUR");
}

TEST(KmVardRules, FiveRowDrawingAndEmptyGrid) {
    KmVardChoices c = base();
    c.connection = {-1, -1, -1, -1};
    QVector<kv::PrixRow> rows;
    for (int k = 0; k < 6; ++k) rows << row("VTKMt 13", 7106, "13000k", "Part", 10 + k);
    kv::PriceGrid g = kmvardPrix(rows, c, inputs());
    ASSERT_EQ(g.lines.size(), 6);
    EXPECT_EQ(g.lines[4].text, "Part ");
    EXPECT_EQ(g.lines[5].text, "Part "); // a sixth row takes no description but keeps its label
    c.fan = -1;
    g = kmvardPrix(rows, c, inputs());
    EXPECT_TRUE(g.lines.isEmpty());
    EXPECT_EQ(g.totalText, "0,00");
    const auto cells = kv::GridCells(g, kUnitGridRows);
    ASSERT_EQ(cells.size(), kUnitGridRows);
    EXPECT_EQ(cells.back()[1], "Total");
}

TEST(KmVardRules, CoilGrid) {
    KmVardChoices c = base();
    c.coilApplication = 5;
    c.bal = 3;
    c.bar = 4;
    c.valveKit = 1;
    const QVector<kv::PrixRow> rows = {row("VTKMt 13", 7502, "613020", "Cooling", 1000),
                                       row("VTKMt 13", 7553, "613530", "BAL SC", 90),
                                       row("VTKMt 13", 7564, "613640", "BAR ER", 95),
                                       row("VTKMt 13", 7512, "613120", "Kit V3V+SMO+kit EBA", 300),
                                       row("VTKMt 13", 9999, "xxxxxx", "never", 1)};
    kv::PriceGrid g = kmvardPrixBA(rows, c, inputs());
    ASSERT_EQ(g.lines.size(), 4);
    EXPECT_EQ(g.lines[0].text, "Cooling (<txt0803>)");
    EXPECT_EQ(g.lines[1].text, "BAL SC  <txt0791>");
    EXPECT_EQ(g.lines[2].text, "BAR ER <txt0347> / <txt0348>");
    EXPECT_EQ(g.lines[3].text, "Kit V3V+SMO+kit EBA (<txt0802>)");
    EXPECT_DOUBLE_EQ(g.total, 1485);
    c.valveKit = 0;
    g = kmvardPrixBA(rows, c, inputs());
    EXPECT_EQ(g.lines.size(), 3); // no valve kit: 9999 adds nothing
}

TEST(KmVardRules, TopViewPartsAndOpenings) {
    // Size 12, left hand, Slip Clamps, top right CT/SC.
    TopViewParts t = kmvardTopView("VTKMt 12", 1, 1, {kSC, kMSSC, kCTSC, kER});
    EXPECT_EQ(t.frame, "TOPL2000CADRE");
    EXPECT_EQ(t.corner, (std::array<QString, 4>{"TOPL2000BLSC", "TOPL2000TLMSSC", "TOPL2000TRCTSC", "TOPL2000BRER"}));
    EXPECT_EQ(t.openingKeys, (std::array<QString, 4>{"txt0509", "txt0510", "txt0511", "txt0508"}));
    // Size 05 (and 10), right hand, Standard ducts.
    t = kmvardTopView("VTKMt 05", 0, 0, {kSC, kCTMSSC, kCTSC, kMSSC});
    EXPECT_EQ(t.frame, "TOPR1200CADRE");
    EXPECT_EQ(t.corner, (std::array<QString, 4>{"TOPR1200BLNONE", "TOPR1200TLCTMS", "TOPR1200TRCT", "TOPR1200BRMS"}));
    EXPECT_EQ(t.openingKeys, (std::array<QString, 4>{"txt0508", "txt0511", "txt0510", "txt0509"}));
    EXPECT_EQ(kmvardTopView("VTKMt 10", 0, 2, {kCTMSSC, kMSSC, kER, -1}).corner,
              (std::array<QString, 4>{"TOPR1200BLCTMS30", "TOPR1200TLMS30", "TOPR1200TRER", ""}));
    // A size outside the table: no parts, the captions still by hand.
    t = kmvardTopView("VTKM 99", 0, 1, {kSC, kSC, kSC, kSC});
    EXPECT_TRUE(t.frame.isEmpty());
    EXPECT_TRUE(t.corner[0].isEmpty());
}
