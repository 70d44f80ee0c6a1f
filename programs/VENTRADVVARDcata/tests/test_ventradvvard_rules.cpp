// The VENTRA DV VARD rules as functions of the choices: drawing numbers of the unit, the
// connections and the coil section, the lines with their descriptions and marker texts, the
// QC code, the descriptions, the drawing areas and the exchanger-record helpers.
#include <DvVardRules.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace ventradvvard;

namespace {
// Stands in for the text lookup: it returns the key in angle brackets, so an expected string such
// as "<txt0912>" shows which key the rules asked for, without any language table.
QString T(const QString& key) { return QStringLiteral("<%1>").arg(key); }

// Builds one price-list row. Only number, code, label and price vary; the fixed delay "4" is what
// the unit-line test reads back as delai, so changing it here breaks that expectation.
kv::PrixRow row(int nodessin, const char* code, const char* libelle, double prix) {
    kv::PrixRow r;
    r.typeHR = QStringLiteral("VOVAz10");
    r.nodessin = nodessin;
    r.codeId = QString::fromLatin1(code);
    r.libelle = QString::fromLatin1(libelle);
    r.prix = prix;
    r.delaiMin = QStringLiteral("4");
    r.monte = QStringLiteral("1");
    return r;
}
} // namespace

TEST(DvVardRules, UnitDrawingNumberByHandFanSilencerHeatingAndPrefilter) {
    struct Case {
        const char* model;
        int hand, fan;
        bool silencer, prefilter;
        int antifreeze, post, number;
    };
    // The RADOd18 row with number 6000 is the bare size base: hand 0, fan 1, airflow antifreeze
    // and no post-heating add nothing. The other rows of that size show what choices add, for
    // example bypass with kPhWater3r gives 6004 and no antifreeze with kPhElectric230 gives 6032.
    const Case cases[] = {
        {"VOVAz10", 1, 0, true, true, kAfPre230, kPhElectric400, 3521},
        {"ZURUv05", 1, 0, true, true, kAfPre400, kPhWater4r, 1473},
        {"RADOd18", 0, 1, false, false, kAfAirflow, kPhNone, 6000},
        {"RADOd18", 0, 1, false, false, kAfBypass, kPhWater3r, 6004},
        {"RADOd18", 0, 1, false, false, kAfNone, kPhElectric230, 6032},
        {"RADOd18", 0, 0, false, false, kAfPre400, kPhWater4r, 6160},
        {"REZAz14", 0, 1, false, true, kAfPre230, kPhElectric230, 5233},
    };
    for (const Case& c : cases) {
        // A fresh object per case keeps choices of the previous row from leaking into the next
        // number.
        DvVardChoices ch;
        ch.hand = c.hand;
        ch.fan = c.fan;
        ch.silencer = c.silencer;
        ch.prefilter = c.prefilter;
        ch.antifreeze = c.antifreeze;
        ch.postHeating = c.post;
        EXPECT_EQ(unitNumber(ch, sizeBase(c.model)), c.number) << c.model << " " << c.number;
    }
}

TEST(DvVardRules, ConnectionAndOtherLineNumbers) {
    DvVardChoices c;
    // The four entries belong to groups 3, 4, 5 and 6 in that order. Each group has its own offset
    // (610, 600, 620, 630), and the item adds 0 to 4 on top.
    c.connection = {kCTMSSC, kMSSC, kCTSC, kER};
    c.smo = 2;
    c.duct = 2;
    EXPECT_EQ(connectionNumber(c, kGroup3, 1000), 41713); // 1000 + 610 + 3 + 40000 + 100
    c.smo = 1;
    c.duct = 0;
    EXPECT_EQ(connectionNumber(c, kGroup4, 1000), 1601); // MS/SC takes no servo-motor
    // Group 5 holds kCTSC, so the servo-motor counts: 1000 + 620 + 2 + 20000. With smo 2 the share
    // is 40000, as in the group 3 number above.
    EXPECT_EQ(connectionNumber(c, kGroup5, 1000), 21622);
    // 1000 + 630 + 4: kER takes no servo-motor share either, although smo is still 1.
    EXPECT_EQ(connectionNumber(c, kGroup6, 1000), 1634);
    c.duct = 1;
    // Each duct step adds 50, so duct 1 turns 1634 into 1684, and duct 2 gave the 100 in the first
    // sum.
    EXPECT_EQ(connectionNumber(c, kGroup6, 1000), 1684);
    c.connection[0] = -1;
    // An unset connection (-1) yields -1 instead of a number built from a negative item. The keys
    // below use the same -1 for an option that is not chosen.
    EXPECT_EQ(connectionNumber(c, kGroup3, 1000), -1);
    c.insulation = 1;
    EXPECT_EQ(insulationKey(c, sizeBase("RADOd18")), 6920);
    c.insulation = 0;
    EXPECT_EQ(insulationKey(c, 6000), -1);
    c.climate = 1;
    // Unlike the insulation key, which is the size base plus 920, the climate and mounting-kit
    // keys take no size and are the same for each model.
    EXPECT_EQ(climateKey(c), 100005);
    c.climate = 0;
    EXPECT_EQ(climateKey(c), -1);
    c.kitMontage = true;
    EXPECT_EQ(mountingKitKey(c), 100000);
    // Coil section of VOZId12: section base 4800, valve-kit base 4910.
    const int base = sizeBase("VOZId12");
    EXPECT_EQ(sectionBase("VOZId12"), 4800);
    struct Kit {
        int application, valveKit, key;
    };
    // With valveKit 1 the application picks the number, and applications 0 and 6 share 4910.
    // Values 0 and 2 give the fixed numbers 9999 and 100001; the grid writes no line for 9999.
    for (Kit k : {Kit{5, 1, 4912}, Kit{1, 1, 4914}, Kit{2, 1, 4913}, Kit{0, 1, 4910}, Kit{6, 1, 4910}, Kit{3, 0, 9999},
                  Kit{3, 2, 100001}}) {
        c.coilApplication = k.application;
        c.valveKit = k.valveKit;
        EXPECT_EQ(valveKitKey(c, base), k.key) << k.application << " " << k.valveKit;
    }
    // Applications 5 and 6 reuse the section numbers of 2 and 3. The valve kit still tells them
    // apart: application 2 leads to 4913, application 5 to 4912.
    const int apps[7] = {4800, 4801, 4802, 4803, 4804, 4802, 4803};
    for (int i = 0; i < 7; ++i) {
        c.coilApplication = i;
        EXPECT_EQ(coilApplicationNumber(c, base), apps[i]);
    }
    // The flag selects the tens and the end item the last digit: true with 3 gives 4800 + 10 + 3,
    // false with 4 gives 4800 + 20 + 4.
    EXPECT_EQ(coilEndNumber(3, true, base), 4813);
    EXPECT_EQ(coilEndNumber(4, false, base), 4824);
    EXPECT_EQ(coilMountingKey(c), -1);
}

// The unit line's seven rows (sent for the post-heating group: no description): rows 1 to 5
// read a space and LIBELLE, rows 6 and 7 have no description; a marker row takes its text,
// the last marker that matches wins; the total is the sum of the shown prices.
TEST(DvVardRules, LinesOfTheUnitWithMarkersAndTotal) {
    DvVardChoices c;
    c.antifreeze = kAfPre400;
    c.postHeating = kPhElectric400;
    c.silencer = true;
    c.connection = {-1, -1, -1, -1};
    // The literal 3000 has to equal the size base of the model passed in PriceInputs, because
    // dvvardPrix works out the number itself and picks the rows that carry it.
    const int unit = unitNumber(c, 3000);
    ASSERT_EQ(unit, 3408);
    QVector<kv::PrixRow> rows;
    for (int k = 1; k <= 7; ++k) rows << row(unit, "010203", qPrintable(QStringLiteral("Part %1").arg(k)), 100);
    // Four marker rows follow the seven plain ones. The label "IBA KW_IN" contains two markers, to
    // check which one decides, and the row with unit + 1 belongs to another number and must be
    // left out.
    rows << row(unit, "850310", "KW_IN", 50.25) << row(unit, "860303", "KW_OUT", 1) << row(unit, "880300", "GD silencer", 2)
         << row(unit, "889999", "IBA KW_IN", 3) << row(unit + 1, "777777", "other", 999);
    PriceInputs in{"VOVAz10", {}, &T, {}};
    // A rate of 2 doubles the prices, so 50.25 is shown as "100,50" with a decimal comma, and the
    // total below is summed from doubled values.
    in.settings.taux = 2;
    const kv::PriceGrid g = dvvardPrix(rows, c, in);
    // Twelve rows go in and eleven come out. This has to be an ASSERT, since the checks below
    // index the lines directly.
    ASSERT_EQ(g.lines.size(), 11);
    EXPECT_EQ(g.lines[0].text, "Part 1"); // no blank before a label without description
    EXPECT_EQ(g.lines[4].text, "Part 5");
    // Past the fifth row no description, the label kept.
    EXPECT_EQ(g.lines[5].text, "Part 6");
    EXPECT_EQ(g.lines[6].text, "Part 7");
    // The heater rows print their heater's text, not the rules' markers.
    const QString post = "<txt0533> (<txt0620> - 3x400V)";
    // KW_IN stands for the heater in front of the exchanger, so its text follows the antifreeze
    // choice; KW_OUT on the next line follows the post-heating choice. Both are 400 V here and so
    // share the "3x400V" part.
    EXPECT_EQ(g.lines[7].text, "<txt0794> (<txt0620> - 3x400V)");
    EXPECT_EQ(g.lines[8].text, post);
    EXPECT_EQ(g.lines[9].text, "GD silencer <txt0912>");
    EXPECT_EQ(g.lines[10].text, "<txt0794> (<txt0620> - 3x400V)"); // KW_IN after IBA
    EXPECT_EQ(g.lines[7].price, "100,50");
    EXPECT_EQ(g.lines[0].currency, "EUR");
    EXPECT_EQ(g.lines[0].delai, "4");
    EXPECT_NEAR(g.total, 7 * 200 + 100.5 + 2 + 4 + 6, 1e-9);
    EXPECT_EQ(g.totalText, "1512,50");
}

TEST(DvVardRules, ConnectionLinesInTheirOrderWithDescriptions) {
    DvVardChoices c;
    c.duct = 0;
    c.smo = 0;
    c.connection = {kSC, kMSSC, kCTSC, kCTMSSC}; // groups 3, 4, 5, 6
    QVector<kv::PrixRow> rows;
    // The rows are put in as groups 5, 6, 4, 3, an order that differs from the expected one, so
    // the result proves that the grid sorts by connection and not by table position.
    rows << row(connectionNumber(c, kGroup5, 3000), "G5", "five", 1) << row(connectionNumber(c, kGroup6, 3000), "G6", "six", 1)
         << row(connectionNumber(c, kGroup4, 3000), "G4", "four", 1) << row(connectionNumber(c, kGroup3, 3000), "G3", "three", 1);
    const kv::PriceGrid g = dvvardPrix(rows, c, PriceInputs{"VOVAz10", {}, &T, {}});
    ASSERT_EQ(g.lines.size(), 4);
    // Connection 2 (group 3), 1 (group 4), 3 (group 6), 4 (group 5).
    EXPECT_EQ(g.lines[0].code, "G3");
    EXPECT_EQ(g.lines[1].code, "G4");
    EXPECT_EQ(g.lines[2].code, "G6");
    EXPECT_EQ(g.lines[3].code, "G5");
    // kSC has no part name of its own and duct 0 adds none, so the text begins with the caption.
    // Each group brings its own caption key.
    EXPECT_EQ(g.lines[0].text, "( <txt0508> ) three");
    EXPECT_EQ(g.lines[1].text, "<txt0650> ( <txt0511> ) four");
    EXPECT_EQ(g.lines[2].text, "<txt0624> + <txt0650> ( <txt0509> ) six");
}

TEST(DvVardRules, DescriptionsBySenderAndItem) {
    DescriptionInputs in;
    // Duct 1 brings <txt0791> into the connection and section-end descriptions; kER and section
    // end 0 stay without it.
    in.duct = 1;
    in.caption = "Cap";
    in.coilCaption = "Coil";
    in.coilItem = "Hot";
    struct Case {
        Control control;
        int idx;
        const char* d1;
    };
    // The leading blank for kSC and for section end 3 is part of the result: the first part is
    // empty but its separator remains. KitCA is described at index 0 and not at 1, the reverse of
    // the options that are described when chosen.
    const Case cases[] = {
        {Control::Connection, kSC, " <txt0791> (Cap)"},
        {Control::Connection, kMSSC, "<txt0650> + <txt0791> (Cap)"},
        {Control::Connection, kER, "<txt0347> / <txt0348> (Cap)"},
        {Control::KitCA, 0, "<txt0858>"},
        {Control::KitCA, 1, ""},
        {Control::Climate, 1, "<txt0826>"},
        {Control::KitMontage, 1, "<txt0788>"},
        {Control::Silencer, 1, "<txt0912>"},
        {Control::SectionEnd, 0, ""},
        {Control::SectionEnd, 2, "<txt0650> + <txt0791>"},
        {Control::SectionEnd, 3, " <txt0791>"},
        {Control::CoilMounting, 1, "<txt0353>"},
        {Control::ValveKit, 1, "<txt0802>"},
        {Control::ValveKit, 2, ""},
        {Control::Other, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dvvardDescription(c.control, c.idx, in, &T)[0], c.d1) << int(c.control) << " " << c.idx;
    in.duct = 0;
    EXPECT_EQ(dvvardDescription(Control::Connection, kCTMSSC, in, &T)[0], "<txt0624> + <txt0650> (Cap)");
    EXPECT_EQ(dvvardDescription(Control::Connection, kSC, in, &T)[0], " (Cap)");
    // The coil application fills two descriptions: the first comes from the item index, the second
    // joins coilCaption and coilItem.
    const auto coil = dvvardDescription(Control::CoilApplication, 2, in, &T);
    EXPECT_EQ(coil[0], "<txt0803>");
    EXPECT_EQ(coil[1], "Coil (Hot)");
}

TEST(DvVardRules, CoilSectionGridWritesNothingForNoValveKit) {
    DvVardChoices c;
    c.coilApplication = 5;
    c.bal = 4;
    c.bar = 0;
    c.valveKit = 0;
    QVector<kv::PrixRow> rows;
    // The numbers follow from the choices: application 5 gives 4802, bal 4 gives 4814 and bar 0
    // gives 4820. The 9999 row matches valveKit 0 and is there to show that it is skipped, so its
    // price of 5 is missing from the total of 1010.
    rows << row(4802, "BA", "body", 1000) << row(4814, "BAL", "end", 10) << row(4820, "BAR", "none", 0)
         << row(9999, "NO", "never", 5);
    const kv::PriceGrid g = dvvardPrixBA(rows, c, PriceInputs{"VOZId12", {}, &T, {}});
    ASSERT_EQ(g.lines.size(), 3);
    EXPECT_EQ(g.lines[0].text, "<txt0803> body");
    EXPECT_EQ(g.lines[1].text, "<txt0347> / <txt0348> end");
    EXPECT_EQ(g.lines[2].text, "none");
    EXPECT_NEAR(g.total, 1010, 1e-9);
}

TEST(DvVardRules, QcCodeOfFourteenParts) {
    DvVardChoices c;
    c.antifreeze = kAfNone;
    c.kitCA = 0;
    c.climate = 0;
    c.postHeating = kPhNone;
    c.hand = 0;
    c.smo = 1;
    c.connection = {kCTSC, kER, kMSSC, kSC}; // groups 3, 4, 5, 6
    kv::BarCodeInputs in;
    in.firstArticle = "010203";
    in.installManualId = 3;
    // The code has 23 characters: six of the article, one each for parts 2 and 3, two each for
    // parts 4 to 7, then seven single ones. For hand 0 the pairs 04, 00, 01, 05 come from groups
    // 3, 6, 4, 5; hand 1 swaps the groups within each half.
    EXPECT_EQ(dvvardBarCode(c, in), "01020340040001050310000");
    c.hand = 1; // parts 4 to 7 from groups 6, 3, 5, 4
    EXPECT_EQ(dvvardBarCode(c, in), "01020340000405010310000");
    struct Lang {
        int id;
        QChar digit;
    };
    // Position 17 is the manual's language. Id 0 gives 1, 8 gives 9 and 9 gives the letter E,
    // while 3 and 7 pass unchanged.
    for (Lang l : {Lang{8, u'9'}, Lang{9, u'E'}, Lang{0, u'1'}, Lang{7, u'7'}}) {
        in.installManualId = l.id;
        EXPECT_EQ(dvvardBarCode(c, in)[17], l.digit) << l.id;
    }
    // Antifreeze, fan control × climate × post-heating, l/s, the 230 V post-heater.
    struct Third {
        int antifreeze, kitCA, climate, post;
        const char* two; // parts 2 and 3
    };
    // Part 2 groups the antifreeze kinds: both pre-heaters give 5, airflow and none give 4, bypass
    // gives 8. Part 3 combines the three other choices into one character that runs past 9, hence
    // the A.
    for (Third t : {Third{kAfPre400, 0, 1, kPhNone, "56"}, Third{kAfBypass, 1, 0, kPhWater4r, "85"},
                    Third{kAfAirflow, 1, 1, kPhElectric230, "4A"}, Third{kAfPre230, 0, 1, kPhWater3r, "58"},
                    Third{kAfNone, 1, 1, kPhNone, "49"}}) {
        c.antifreeze = t.antifreeze;
        c.kitCA = t.kitCA;
        c.climate = t.climate;
        c.postHeating = t.post;
        EXPECT_EQ(dvvardBarCode(c, in).mid(6, 2), t.two) << t.two;
        EXPECT_EQ(dvvardBarCode(c, in)[19], t.post == kPhElectric230 ? u'1' : u'0');
    }
    in.debitLS = true;
    EXPECT_EQ(dvvardBarCode(c, in)[18], u'2');
    // Damper items by servo-motor.
    c.connection = {kCTMSSC, kCTMSSC, kCTMSSC, kCTMSSC};
    c.hand = 0;
    for (auto [smo, pair] : {std::pair{0, "27"}, std::pair{1, "07"}, std::pair{2, "17"}}) {
        c.smo = smo;
        EXPECT_EQ(dvvardBarCode(c, in).mid(8, 2), pair);
    }
    // Each of the three conditions for an empty code is checked alone, so the previous one is
    // restored first: code switched off, an article of five instead of six digits, and an unset
    // connection.
    in.barCodeQC = 0;
    EXPECT_EQ(dvvardBarCode(c, in), "");
    in.barCodeQC = 1;
    in.firstArticle = "01020";
    EXPECT_EQ(dvvardBarCode(c, in), "");
    in.firstArticle = "010203";
    c.connection[2] = -1;
    EXPECT_EQ(dvvardBarCode(c, in), "");
}

TEST(DvVardRules, DrawingAreaOfTheConfigurationForm) {
    const DrawingArea compact = drawingArea("RORIr08");
    EXPECT_EQ(compact.left, 352);
    EXPECT_EQ(compact.width, 314);
    EXPECT_EQ(compact.height, 330);
    EXPECT_EQ(compact.panelHR, 274);
    // The nine column widths are symmetric and add up to the drawing width: 314 here, 318 for the
    // other layout. Change a column and the width together.
    EXPECT_EQ(compact.widths, (std::array<int, 9>{11, 61, 10, 61, 28, 61, 10, 61, 11}));
    // The empty model checks the fallback: a name without a layout of its own gets the general
    // one.
    for (const char* m : {"VOVAz10", "RADOd18", ""}) {
        const DrawingArea a = drawingArea(m);
        EXPECT_EQ(a.left, 350) << m;
        EXPECT_EQ(a.width, 318);
        EXPECT_EQ(a.height, 329);
        EXPECT_EQ(a.panelHR, 280);
        EXPECT_EQ(a.widths, (std::array<int, 9>{11, 55, 18, 55, 40, 55, 18, 55, 11}));
    }
}

// The arguments are temperature in °C, moisture in g/kg and pressure in hPa. At 20 °C, 7.3 g/kg is
// a vapour pressure of about 1175 Pa against about 2348 Pa at saturation, hence 0.50.
TEST(DvVardRules, RelativeHumidityAfterTheHeater) {
    // 20 °C with 7,3 g/kg at 1013 hPa: about half saturated.
    EXPECT_NEAR(relativeHumidityAfterHeater(20, 7.3, 1013), 0.50, 0.005);
    // Heating lowers it; at the saturation ratio it is 1.
    EXPECT_LT(relativeHumidityAfterHeater(30, 7.3, 1013), relativeHumidityAfterHeater(20, 7.3, 1013));
    // Magnus formula for the saturation pressure in Pa, where 251.6 is 241.6 + 10. It gives about
    // 1232 Pa, and so about 7.66 g/kg. The tolerance of 1e-9 holds only while the rules use the
    // same constants.
    const double ps = std::pow(10.0, 7.625 * 10 / 251.6 + 2.7877);
    const double xs = 0.622 * ps / (101300 - ps) * 1000;
    EXPECT_NEAR(relativeHumidityAfterHeater(10, xs, 1013), 1.0, 1e-9);
}

TEST(DvVardRules, RelativeHumidityFromTheExchangerOutputAndRecoveryInput) {
    std::array<double, 37> gs{};
    // Slot 1 of the exchanger output is the pressure in hPa and slot 11 the moisture in g/kg; the
    // exact comparison with the heater function below pins both positions.
    gs[1] = 1013;
    gs[11] = 7.3;
    EXPECT_NEAR(relativeHumidityAfterKWin(20, gs), 0.50, 0.005);
    EXPECT_DOUBLE_EQ(relativeHumidityAfterKWin(20, gs), relativeHumidityAfterHeater(20, 7.3, 1013));
    std::array<double, 20> in{};
    // The -1 marks untouched slots: the nine values go to slots 0 to 8 and the rest must keep
    // their content.
    in.fill(-1);
    fillRecutechInWithHrIn(in, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(in[0], 1);
    EXPECT_EQ(in[8], 9);
    EXPECT_EQ(in[9], -1);
    EXPECT_EQ(in[19], -1);
}

TEST(DvVardRules, RecoveryOutputFromTheExchangerOutput) {
    std::array<double, 37> hr{};
    // Each slot holds 100 plus its index, so an expected value names its source: 109 comes from
    // slot 9, 136 from slot 36. Slot 1 is also multiplied by 100, from 101 to 10100, as for hPa to
    // Pa.
    for (size_t i = 0; i < hr.size(); ++i) hr[i] = 100 + double(i);
    struct State {
        double in, out;
    };
    // State codes are translated, not copied. Zero and below give 0, 8 and 15 both give 19, and 16
    // is outside the table and leaves the 42 set beforehand.
    for (State s : {State{-1, 0}, State{0, 0}, State{1, 17}, State{2, 6}, State{3, 14}, State{4, 10}, State{5, 2},
                    State{6, 1}, State{7, 3}, State{8, 19}, State{15, 19}, State{16, 42}}) {
        std::array<double, 56> out{};
        // Filling with -7 shows that the zero slots checked below are really written and not just
        // left as they were.
        out.fill(-7);
        out[0] = 42;
        hr[0] = s.in;
        fillRecutechOutWithHrOut(out, hr);
        EXPECT_EQ(out[0], s.out) << s.in;
        EXPECT_EQ(out[1], 10100);
        EXPECT_EQ(out[3], 109);
        EXPECT_EQ(out[6], 136);
        EXPECT_EQ(out[22], 134);
        EXPECT_EQ(out[43], 134);
        EXPECT_EQ(out[46], 132);
        for (int zero : {2, 4, 5, 8, 12, 14, 15, 17, 21, 23, 24, 26, 30, 35, 36, 38, 42, 47, 55})
            EXPECT_EQ(out[size_t(zero)], 0) << zero;
    }
}

// Hit zones of the unit drawing: both layouts and hands, bounds included, the conditional
// zones only with their option, both rectangles of the silencer.
TEST(DvVardRules, UnitDrawingZonesByLayoutHandAndCondition) {
    DvVardChoices plain, all;
    all.prefilter = true;
    all.postHeating = kPhElectric400;
    all.antifreeze = kAfPre400;
    all.silencer = true;
    DvVardChoices left = plain, leftAll = all;
    left.hand = leftAll.hand = 1;
    struct Case {
        int x, y;
        const DvVardChoices* c;
        bool layoutA;
        int zone;
    };
    // Zones 3, 5, 8 and 9 exist only with their option, so the same point is tried with plain and
    // with all, as at 280,140. The left hand mirrors the drawing: the post-heater moves from x 280
    // to x 30.
    for (const Case& k : std::vector<Case>{
             {19, 166, &plain, true, 1}, {64, 233, &plain, true, 1}, {65, 233, &plain, true, 0},   // bounds included
             {14, 241, &plain, false, 1}, {248, 200, &left, true, 1}, {306, 241, &left, false, 1},
             {100, 60, &plain, true, 2}, {100, 50, &plain, true, 0}, {100, 50, &all, true, 3},     // pre-filter
             {280, 140, &plain, true, 0}, {280, 140, &all, true, 5}, {30, 140, &leftAll, true, 5}, // post-heater
             {100, 105, &plain, true, 0}, {100, 105, &all, true, 8}, {200, 90, &leftAll, false, 8}, // pre-heater
             {200, 90, &left, false, 0}, {100, 150, &plain, true, 4},
             {200, 93, &plain, true, 6}, {260, 200, &plain, true, 7}, {300, 60, &all, true, 9},
             {260, 60, &all, true, 9}, {300, 60, &plain, true, 0}, {50, 60, &leftAll, true, 9},
             {265, 35, &all, false, 9}, {0, 0, &all, false, 0}})
        EXPECT_EQ(dvvardUnitZone(k.x, k.y, *k.c, k.layoutA), k.zone) << k.x << "," << k.y;
}

TEST(DvVardRules, ZoneHintsConnectionTextsEndsAndHeights) {
    const TextOf T = [](const QString& k) { return "<" + k + ">"; };
    EXPECT_EQ(dvvardZoneHint(0, 0, "F7", "G4", "M5", T), "");
    // The three filter names differ in each call, so a mix-up shows: zone 2 prints the first, zone
    // 3 the second and zone 6 the third.
    EXPECT_EQ(dvvardZoneHint(2, 0, "ePM1 55%", "G4", "M5", T), "<txt0296> (ePM1 55%)");
    EXPECT_EQ(dvvardZoneHint(3, 0, "F7", "ISO Coarse 60%", "M5", T), "<txt0840> (ISO Coarse 60%)");
    EXPECT_EQ(dvvardZoneHint(6, 0, "F7", "G4", "ePM10 50%", T), "<txt0296> (ePM10 50%)");
    EXPECT_EQ(dvvardZoneHint(5, kPhWater3r, "", "", "", T), "<txt0619>");
    // The text of zone 5 depends on the post-heating. The electric one gives the same three-line
    // hint as the pre-heater in zone 8.
    EXPECT_EQ(dvvardZoneHint(5, kPhElectric230, "", "", "", T), "<txt0334>\n+\n<txt0537>");
    EXPECT_EQ(dvvardZoneHint(8, 0, "", "", "", T), "<txt0334>\n+\n<txt0537>");
    EXPECT_EQ(dvvardZoneHint(9, 0, "", "", "", T), "<txt0912>");
    EXPECT_EQ(dvvardZoneHint(7, 0, "", "", "", T), "<txt0466>");

    // The position in the list is the item number that connectionNumber adds. The "-" passed in is
    // used as item 0 in variants 0 and 2; variant 1 has SC there.
    EXPECT_EQ(connectionItemTexts(0, "-"), (std::array<QString, 5>{"-", "MS", "CT", "CT/MS", "ER"}));
    EXPECT_EQ(connectionItemTexts(1, "-"), (std::array<QString, 5>{"SC", "MS/SC", "CT/SC", "CT/MS/SC", "ER"}));
    EXPECT_EQ(connectionItemTexts(2, "-"), (std::array<QString, 5>{"-", "MS30", "CT", "CT/MS30", "ER"}));
    // The flag leaves only item 4. Without it item 0 stays available, and the second argument adds
    // one more: 0 adds item 1, 1 adds item 3, 2 adds item 2.
    EXPECT_EQ(coilEndItems(true, 1), (std::array<bool, 5>{false, false, false, false, true}));
    EXPECT_EQ(coilEndItems(false, 0), (std::array<bool, 5>{true, true, false, false, false}));
    EXPECT_EQ(coilEndItems(false, 1), (std::array<bool, 5>{true, false, false, true, false}));
    EXPECT_EQ(coilEndItems(false, 2), (std::array<bool, 5>{true, false, true, false, false}));

    // With the flag set the height is 45 whatever the given heights are; without it the largest
    // one counts, and 35 remains when all are zero.
    EXPECT_EQ(connectionHeight(true, {120, 130, 0, 0}), 45);
    EXPECT_EQ(connectionHeight(false, {0, 0, 0, 0}), 35);
    EXPECT_EQ(connectionHeight(false, {20, 48, 30, 0}), 48);
    EXPECT_EQ(stripCentrePicture("RORIr08"), "05_5_PE");
    EXPECT_EQ(stripCentrePicture("VOVAz10"), "05_5_PE");
    EXPECT_EQ(stripCentrePicture("REZAz14"), "12_5_PE");
    // An unknown model gives an empty picture name, so a caller has to expect one.
    EXPECT_EQ(stripCentrePicture("XX"), "");
}
