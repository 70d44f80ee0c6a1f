// VENTRA ZDV rules: drawing numbers, price grids, article code, descriptions and the fan-maker
// availability, as plain functions of the choices.
#include <ZdvRules.h>

#include <gtest/gtest.h>

using namespace ventrazdv;

namespace {
// Texts as "<key>" so that every composed text shows which keys it took.
QString T(const QString& key) { return u'<' + key + u'>'; }

// Builds one price row under drawing number n. typeHR holds either a size such as "RIRA12" or
// "ALL", which the grids below accept for RIRA05 and RIRA12 alike. Delivery and mounting fields
// get fixed values, because the checks here read the label, the price and the number.
kv::PrixRow row(const char* model, int n, const char* code, const char* label, double prix) {
    kv::PrixRow r;
    r.typeHR = model;
    r.nodessin = n;
    r.codeId = code;
    r.libelle = label;
    r.prix = prix;
    r.delaiMin = "4";
    r.monte = "1";
    return r;
}

// Passes T as the text function, so a composed line comes back with its keys visible, for example
// "<txt0826> L". The price settings stay at their defaults.
PriceInputs inputs(const char* model) { return PriceInputs{model, kv::PriceSettings{}, &T}; }
} // namespace

// The loop holds ten of the thirteen sizes. RIRA08, RIRA20 and RIRA24 appear in later tests,
// through connection numbers, zones and length captions.
TEST(VentraZdvRules, SizeTable) {
    ASSERT_EQ(sizeTable().size(), 13u);
    struct C { const char* model; int base; const char* size; double divisor; const char* other; bool charted; };
    for (C c : {C{"RIRA04", 13000, "4", 4.6964, "KVG", true}, C{"RIRA05", 1000, "5", 4.6964, "KVG", true},
                C{"RIRA10", 3000, "10", 4.6964, "KVG", false}, C{"RIRA12", 4000, "12", 5.2321, "KVG", true},
                C{"RIRA13", 7000, "13", 5.2321, "KVG", true}, C{"RIRA14", 5000, "14", 5.2321, "KVG", false},
                C{"RIRA16", 6000, "16", 5.2321, "KVG", true}, C{"RIRA18", 8000, "18", 5.2321, "EBM", true},
                C{"RIRA06", 12000, "6", 4.6964, "KVG", true}, C{"RIRA26", 11000, "26", 5.2321, "EBM", true}}) {
        // Must be an ASSERT: sizeOf returns a null pointer for an unknown model, and the
        // expectations below dereference its result.
        ASSERT_NE(sizeOf(c.model), nullptr) << c.model;
        EXPECT_EQ(sizeBase(c.model), c.base) << c.model;
        EXPECT_EQ(sizeOf(c.model)->optionsSize, c.size) << c.model;
        EXPECT_DOUBLE_EQ(widthDivisor(c.model), c.divisor) << c.model;
        EXPECT_EQ(otherFanMaker(c.model), c.other) << c.model;
        EXPECT_EQ(sizeOf(c.model)->charted, c.charted) << c.model;
    }
    EXPECT_EQ(sizeOf("RIRA99"), nullptr);
    // An unknown model has no table entry, yet the divisor still gets a usable non-zero value,
    // 5.0, which belongs to neither group of sizes in the table above.
    EXPECT_DOUBLE_EQ(widthDivisor("RIRA99"), 5.0);
}

// A drawing number is the size's base plus one offset per choice, so the expected values can be
// read as sums. Changing a single offset moves the number to another price row, or to none.
TEST(VentraZdvRules, UnitAndConnectionNumbers) {
    ZdvChoices c;
    c.fan = 1;
    c.antifreeze = 0;
    // With this fan and antifreeze 0 nothing is added, so RIRA12 keeps its bare base of 4000.
    EXPECT_EQ(unitNumber(c, sizeBase("RIRA12")), 4000);
    c.hand = 1;
    c.fan = 0;
    c.antifreeze = 1;
    c.postHeating = 1;
    c.prefilter = true;
    // Base 1000 plus 123, the sum of the offsets for fan, hand, antifreeze, post-heating and
    // prefilter together.
    EXPECT_EQ(unitNumber(c, sizeBase("RIRA05")), 1123);
    c = {};
    c.antifreeze = 2;
    c.postHeating = 3;
    // Base 0 leaves the bare offsets: 6 from the defaults, 200 for antifreeze 2 and 32 for
    // post-heating 3.
    EXPECT_EQ(unitNumber(c, 0), 6 + 200 + 32);
    c.antifreeze = 4; // modulation: no heater offset
    c.postHeating = 2;
    EXPECT_EQ(unitNumber(c, 0), 6 + 2);

    // RIRA08, right hand, PAV item 2 with SMO1 and Slip Clamps.
    c = {};
    c.connection[kPAV] = 2;
    c.smo = 1;
    c.duct = 1;
    // The sum is 2000 for the size, 73 for PAV item 2, 200 for the duct choice and 20000 for SMO1,
    // which counts here because item 2 is a damper item.
    EXPECT_EQ(connectionNumber(c, kPAV, sizeBase("RIRA08")), 22273);
    // Item codes: the hand moves ER on AAF / PAF; the ECAc ends move item 7 there.
    struct K { int group, item, hand, bal, bar, code; };
    // In these cases the tens digit tells the connection (6 AAF, 7 PAV, 8 PAF, 9 AAV) and the
    // units digit the item. Item 7 on AAF is paired with bar 5 and on PAF with bal 5, and its code
    // also changes with the hand: 67 or 68, 88 or 87.
    for (K k : {K{kAAF, 4, 0, 0, 0, 64}, K{kAAF, 4, 1, 0, 0, 69}, K{kPAF, 4, 0, 0, 0, 89}, K{kPAF, 4, 1, 0, 0, 86},
                K{kPAV, 4, 1, 0, 0, 79}, K{kAAV, 4, 0, 0, 0, 99}, K{kAAF, 7, 1, 0, 5, 68}, K{kAAF, 7, 0, 0, 5, 67},
                K{kPAF, 7, 0, 5, 0, 88}, K{kPAF, 7, 1, 5, 0, 87}, K{kAAV, 6, 0, 0, 0, 96}, K{kPAV, 5, 0, 0, 0, 74}}) {
        ZdvChoices x;
        x.hand = k.hand;
        x.bal = k.bal;
        x.bar = k.bar;
        x.connection[size_t(k.group)] = k.item;
        EXPECT_EQ(connectionCode(x, k.group), k.code) << k.group << "/" << k.item << "/" << k.hand;
    }
    // SMO2 moves only the damper items 2, 3 and 6.
    for (int item = 0; item < 8; ++item) {
        ZdvChoices x;
        x.duct = 0;
        x.connection[kAAV] = item;
        // Taken before smo is set, so the difference below isolates what SMO2 adds, whatever code
        // the item itself has.
        const int plain = connectionNumber(x, kAAV, 0);
        x.smo = 2;
        // SMO2 adds 40000 where SMO1 adds 20000, so the two options and the plain damper lead to
        // three different price rows.
        EXPECT_EQ(connectionNumber(x, kAAV, 0) - plain, (item == 2 || item == 3 || item == 6) ? 40000 : 0) << item;
    }
    // A connection without a choice gives -1 even though smo and duct are still set from the case
    // above. The offsets must not be added to it, since detailLines recognises -1 as "no line".
    c.connection[kPAV] = -1;
    EXPECT_EQ(connectionNumber(c, kPAV, 0), -1);
}

// Keys for optional parts use -1 for "not chosen". Those tied to a size add an offset to its base,
// while keys from 100000 up are the same for every size and find "ALL" rows.
TEST(VentraZdvRules, OtherKeysAndSectionNumbers) {
    ZdvChoices c;
    EXPECT_EQ(climateKey(c), -1);
    EXPECT_EQ(fireBypassKey(c, 4000), -1);
    EXPECT_EQ(insulationKey(c, 4000), -1);
    EXPECT_EQ(mountingKitKey(c), -1);
    EXPECT_EQ(outdoorKey(c, 4000), -1);
    c.climate = 1;
    c.fireBypass = true;
    c.hand = 1;
    c.insulation = 1;
    c.kitMontage = true;
    c.mounting = 1;
    EXPECT_EQ(climateKey(c), 100005);
    // 4000 for the size, 400 for the fire bypass and 1 for the hand. With the other hand the
    // number ends in 400, as in the unit grid test.
    EXPECT_EQ(fireBypassKey(c, 4000), 4401);
    EXPECT_EQ(insulationKey(c, 4000), 4997);
    EXPECT_EQ(mountingKitKey(c), 100000);
    EXPECT_EQ(outdoorKey(c, 4000), 4999);

    // RIRA12, "Froid", ends SC and ER, outdoors, V3V kit.
    c = {};
    c.coilApplication = 2;
    c.bal = 3;
    c.bar = 4;
    c.coilMounting = 1;
    c.valveKit = 1;
    const int base = sizeBase("RIRA12");
    EXPECT_EQ(coilBodyNumber(c, base), 4502);
    // The left end counts from base + 550 and the right end from base + 560, so end 3 on the left
    // is 4553 and end 4 on the right is 4564. The filter section uses the same two ranges.
    EXPECT_EQ(coilLeftEndNumber(c, base), 4553);
    EXPECT_EQ(coilRightEndNumber(c, base), 4564);
    EXPECT_EQ(sectionMountingKey(c.coilMounting, base), 4998);
    EXPECT_EQ(valveKitKey(c, base), 4513);
    EXPECT_EQ(filterBodyNumber(base), 4600);
    // Valve-kit offsets by application; the reversible ones price as cold and condensing.
    const int offsets[7] = {11, 14, 13, 10, 10, 12, 10};
    // Applications 5 and 6 reuse the bodies of 2 and 3. The valve kit does not follow this
    // throughout: application 5 has its own offset 12 where application 2 has 13, so the two
    // tables cannot be derived from one another.
    const int bodies[7] = {0, 1, 2, 3, 4, 2, 3};
    for (int app = 0; app < 7; ++app) {
        c.coilApplication = app;
        EXPECT_EQ(valveKitKey(c, base), 4500 + offsets[app]) << app;
        EXPECT_EQ(coilBodyNumber(c, base), 4500 + bodies[app]) << app;
    }
    c.valveKit = 0;
    // 9999 stands for "no valve kit". It is a number the section grids skip, so no line results
    // even if the price table had a row under it.
    EXPECT_EQ(valveKitKey(c, base), 9999);
    c.valveKit = 2;
    // Kit 2 ignores both the size and the coil application, which is still 6 from the loop.
    EXPECT_EQ(valveKitKey(c, base), 100001);
    EXPECT_EQ(sectionMountingKey(0, base), -1);
}

// zdvPrix collects the rows of the chosen numbers, and detailLines turns the rows of one number
// into grid lines. The cases cover rounding, descriptions spread over several rows, heater markers
// and skipped numbers.
TEST(VentraZdvRules, LinesTotalsAndMarkers) {
    kv::PriceSettings s;
    // Two lines of 10.004 show 10,00 each; the total is the sum of the shown texts.
    QVector<kv::PrixRow> rows{row("RIRA12", 4000, "ABCDEF", "Unit", 10.004), row("ALL", 4000, "GHIJKL", "Extra", 10.004)};
    ZdvChoices c;
    c.fan = 1;
    c.antifreeze = 3;
    kv::PriceGrid g = zdvPrix(rows, c, inputs("RIRA12"));
    ASSERT_EQ(g.lines.size(), 2);
    EXPECT_EQ(g.lines[0].price, "10,00");
    EXPECT_EQ(g.lines[0].text, "Unit"); // the unit line has no description, and no blank before its label
    // Adding the raw prices would give 20.008 and show 20,01. Summing the rounded texts keeps the
    // total equal to what a reader gets by adding up the column.
    EXPECT_EQ(g.totalText, "20,00");
    // The grid has a fixed height of 15 rows however few lines it holds, and the total sits on the
    // last one, index 14.
    EXPECT_EQ(kv::GridCells(g, kUnitGridRows).size(), 15);
    EXPECT_EQ(kv::GridCells(g, kUnitGridRows)[14][1], "Total");

    // Three rows under one connection number: description 1 on the first line only.
    const std::array<QString, 5> d{"D1", "", "", "", ""};
    QVector<kv::PrixRow> three{row("RIRA12", 7, "A", "a", 1), row("RIRA12", 7, "B", "b", 1), row("ALL", 7, "C", "c", 1)};
    QVector<kv::PriceLine> lines;
    // The return value is the number of rows found. Row k takes description k, and an empty
    // description adds no blank before the label, hence "b" and not " b".
    EXPECT_EQ(detailLines(three, 7, d, nullptr, s, lines), 3);
    EXPECT_EQ(lines[0].text, "D1 a");
    EXPECT_EQ(lines[1].text, "b");
    EXPECT_EQ(lines[2].text, "c");
    // From the sixth row on no description, the label kept.
    QVector<kv::PrixRow> six;
    for (int k = 0; k < 6; ++k) six << row("ALL", 8, "X", "x", 1);
    lines.clear();
    // There are five descriptions for six rows. The sixth must not read past the array, so it
    // shows its label alone.
    detailLines(six, 8, {"1", "2", "3", "4", "5"}, nullptr, s, lines);
    EXPECT_EQ(lines[4].text, "5 x");
    EXPECT_EQ(lines[5].text, "x");
    // Markers: the last match wins; section grids take no marker and skip 9999.
    MarkerTexts m{"Post", "HotWater", "Selected", "Anti", "AntiSel"};
    // The second label contains two markers, IBA and KW_IN. It shows that the later match decides,
    // because IBA alone gives the hot-water text of the third row.
    QVector<kv::PrixRow> marked{row("ALL", 9, "1", "KW_OUT", 1), row("ALL", 9, "2", "IBA KW_IN", 1),
                                row("ALL", 9, "3", "IBA", 1)};
    lines.clear();
    detailLines(marked, 9, d, &m, s, lines);
    // The heater texts without the rules' markers.
    EXPECT_EQ(lines[0].text, "Post(Selected)");
    EXPECT_EQ(lines[1].text, "Anti(AntiSel)");
    EXPECT_EQ(lines[2].text, "Post(HotWater)");
    lines.clear();
    detailLines(marked, 9, d, nullptr, s, lines);
    // Without marker texts the heater text is not composed, but the marker is still taken out of
    // the label, which leaves the description alone.
    EXPECT_EQ(lines[0].text, "D1");
    QVector<kv::PrixRow> none{row("ALL", 9999, "1", "x", 1), row("ALL", -1, "1", "x", 1)};
    // Rows do exist under both numbers, so the zero shows that the numbers themselves are refused
    // and not that the search came back empty.
    EXPECT_EQ(detailLines(none, 9999, d, nullptr, s, lines), 0);
    EXPECT_EQ(detailLines(none, -1, d, &m, s, lines), 0);
}

// Checks the order and wording of a full unit grid. The rows are built from the same offsets that
// the number functions add, so a changed offset shows up as a missing line.
TEST(VentraZdvRules, UnitGridOrderAndTexts) {
    // One row per drawing number a choice of RIRA05 reaches.
    ZdvChoices c;
    c.postHeating = 2;
    // The array is indexed by kPAV, kAAF, kPAF and kAAV in this order, which is not the order in
    // which the grid prints them.
    c.connection = {1, 4, 2, 0}; // PAV MS/SC, AAF ER, PAF CT/SC, AAV SC
    c.smo = 1;
    c.duct = 1;
    c.climate = 1;
    c.fireBypass = true;
    c.insulation = 1;
    c.kitMontage = true;
    c.mounting = 1;
    const int b = 1000;
    QVector<kv::PrixRow> rows;
    const int unit = unitNumber(c, b);
    // Duct 1 puts 200 on the four connections, while SMO1 puts 20000 on PAF alone, the one
    // connection here with a damper item. Numbers above 99999 are stored as "ALL" rows by the loop
    // body.
    for (int n : {unit, b + 72 + 200, b + 64 + 200, b + 81 + 20000 + 200, b + 90 + 200, 100005, b + 400, b + 997,
                  100000, b + 999})
        rows << row(n > 99999 ? "ALL" : "RIRA05", n, "X", "L", 1);
    // A second row under the unit's own number. Its label is a marker, so the grid shows the
    // chosen post-heater here instead of the label.
    rows << row("RIRA05", unit, "Y", "KW_OUT", 2);
    std::sort(rows.begin(), rows.end(), [](const kv::PrixRow& a, const kv::PrixRow& z) { return a.nodessin < z.nodessin; });
    kv::PriceGrid g = zdvPrix(rows, c, inputs("RIRA05"));
    QStringList texts;
    for (const kv::PriceLine& l : g.lines) texts << l.text;
    const QString S = " + <txt0791>";
    // The order comes from the grid and not from the sorted rows: PAF has number 21281 and still
    // precedes AAV with 1290. ER takes no duct suffix, and for "SC" the duct text is itself the
    // whole description, so it has no leading plus.
    EXPECT_EQ(texts, (QStringList{"L", "<txt0533> (<txt0620> - 3x400V)",
                                  "<txt0347> / <txt0348> ( <txt0511> ) L",        // AAF first
                                  "<txt0650>" + S + " ( <txt0508> ) L",           // PAV
                                  "<txt0624>" + S + " ( <txt0510> ) L",           // PAF
                                  "<txt0791> ( <txt0509> ) L",                    // AAV "SC"
                                  "<txt0826> L", "<txt0822> L", "L", "<txt0788> L", "<txt0353> L"}));
    // Ten rows at 1 and the post-heater row at 2.
    EXPECT_EQ(g.totalText, "12,00");
}

// Coil and filter section read the same row list, and each must pick its own numbers. Of the eight
// rows five belong to the coil grid and three to the filter grid.
TEST(VentraZdvRules, SectionGrids) {
    ZdvChoices c;
    c.coilApplication = 2;
    c.bal = 3;
    c.bar = 4;
    c.coilMounting = 1;
    c.valveKit = 1;
    c.duct = 1;
    QVector<kv::PrixRow> rows;
    for (int n : {4502, 4553, 4564, 4998, 4513, 4600, 4550, 4565}) rows << row("RIRA12", n, "X", "L", 1);
    std::sort(rows.begin(), rows.end(), [](const kv::PrixRow& a, const kv::PrixRow& z) { return a.nodessin < z.nodessin; });
    kv::PriceGrid ba = zdvPrixBA(rows, c, inputs("RIRA12"));
    QStringList texts;
    for (const kv::PriceLine& l : ba.lines) texts << l.text;
    // Body, left end, right end, outdoor mounting, valve kit. End 3 has no text of its own, so the
    // duct text stands alone.
    EXPECT_EQ(texts, (QStringList{"<txt0803> L", "<txt0791> L", "<txt0347> / <txt0348> L", "<txt0353> L",
                                  "<txt0802> L"}));
    EXPECT_EQ(ba.totalText, "5,00");
    c.gfl = 0;
    c.gfr = 5;
    kv::PriceGrid gf = zdvPrixGF(rows, c, inputs("RIRA12"));
    texts.clear();
    for (const kv::PriceLine& l : gf.lines) texts << l.text;
    // Filter body 4600, left end 4550 and right end 4565. End 0 has no description even with duct
    // 1, and the coil's mounting row 4998 does not appear here.
    EXPECT_EQ(texts, (QStringList{"<txt0899> L", "L", "<txt0888> L"}));
    EXPECT_EQ(kv::GridCells(gf, kSectionGridRows).size(), 8);
}

TEST(VentraZdvRules, DescriptionsOfTheOtherControls) {
    kv::LineTextInputs in;
    in.duct = 0;
    // The blanks around the caption are part of it: they become the spaces inside the parentheses
    // of the composed text.
    in.caption = " <txt0508> ";
    // The item text is empty here, so the result starts with the blank that otherwise separates it
    // from the caption.
    EXPECT_EQ(zdvDescription(ZdvControl::Connection, 0, in, &T)[0], " ( <txt0508> )"); // Standard: no suffix
    EXPECT_EQ(zdvDescription(ZdvControl::Connection, 6, in, &T)[0], "<txt0351> / <txt0624> ( <txt0508> )");
    EXPECT_EQ(zdvDescription(ZdvControl::Connection, 7, in, &T)[0], "");
    EXPECT_EQ(zdvDescription(ZdvControl::Climate, 0, in, &T)[0], "<txt0820>");
    EXPECT_EQ(zdvDescription(ZdvControl::Climate, 1, in, &T)[0], "<txt0826>");
    EXPECT_EQ(zdvDescription(ZdvControl::FireBypass, 1, in, &T)[0], "<txt0822>");
    EXPECT_EQ(zdvDescription(ZdvControl::KitCA, 0, in, &T)[0], "<txt0858>");
    // The two kit checks show the choice working the other way round from the fire bypass: item 0
    // has a text and item 1 has none.
    EXPECT_EQ(zdvDescription(ZdvControl::KitCA, 1, in, &T)[0], "");
    EXPECT_EQ(zdvDescription(ZdvControl::Mounting, 0, in, &T)[0], "");
    EXPECT_EQ(zdvDescription(ZdvControl::Other, 2, in, &T), (std::array<QString, 5>{}));
    in.coilCaption = "Coil";
    in.coilItem = "Cold";
    // The coil application goes into the second description, so it appears on the second price row
    // of the coil body and not beside the first label.
    EXPECT_EQ(zdvDescription(ZdvControl::CoilApplication, 2, in, &T)[1], "Coil (Cold)");
    // The captions follow the hand while the groups keep their place: group 3 is txt0509 here and
    // txt0508 with hand 0, and group 6 is the reverse.
    const auto cap = zdvCaptions(1, &T);
    EXPECT_EQ(cap.at("wwRadioGroup3").caption, " <txt0509> ");
    EXPECT_EQ(cap.at("wwRadioGroup6").caption, " <txt0508> ");
    EXPECT_EQ(cap.at("wwRadioGroup1").items.size(), 5);
    EXPECT_EQ(cap.at("wwRadioGroup8").items[3], "<txt0620> - 3x230V");
    EXPECT_EQ(zdvCaptions(0, &T).at("wwRadioGroup4").caption, " <txt0511> ");
}

// Hints depend on the duct choice, the hand and the coil section's ends, so they have to be taken
// again after each change of the choices, as done here.
TEST(VentraZdvRules, ItemHints) {
    ZdvChoices c;
    c.duct = 0;
    auto h = zdvItemHints(c, &T);
    EXPECT_EQ(h.at("wwRadioGroup3")[0], "");
    EXPECT_EQ(h.at("wwRadioGroupBAL")[3], "");
    c.duct = 1;
    h = zdvItemHints(c, &T);
    const QString S = " + <txt0791>";
    EXPECT_EQ(h.at("wwRadioGroup3")[0], " <txt0791>");
    EXPECT_EQ(h.at("wwRadioGroupGFR")[3], " <txt0791>");
    // Unlike the descriptions, ER and AU/CT of a connection carry the suffix; ER of an end does not.
    EXPECT_EQ(h.at("wwRadioGroup6")[4], "<txt0347> / <txt0348>" + S);
    EXPECT_EQ(h.at("wwRadioGroup4")[6], "<txt0351> / <txt0624>" + S);
    EXPECT_EQ(h.at("wwRadioGroupBAR")[4], "<txt0347> / <txt0348>");
    EXPECT_EQ(h.at("wwRadioGroupSMO"), (QStringList{"", "<txt0918>", "<txt0919>"}));
    // Left hand with the coil section's right end ECAc: item 7 of AAF only.
    c.hand = 1;
    c.bar = 5;
    h = zdvItemHints(c, &T);
    // Item 7 has a hint where the ECAc end can be joined. A right end (bar 5) serves AAF; PAF
    // would need the left end, bal 5.
    EXPECT_EQ(h.at("wwRadioGroup4")[7], "<txt0888>");
    EXPECT_EQ(h.at("wwRadioGroup5")[7], "");
    EXPECT_EQ(h.at("wwRadioGroup3")[7], "");
}

// The code has 23 characters: the 6 of the first article, two table characters, four pairs for the
// connections, then fire bypass, manual language, airflow unit, 230 V post-heater and three
// closing characters.
TEST(VentraZdvRules, ArticleCode) {
    ZdvChoices c; // the example of the range's article code
    c.antifreeze = 3;
    c.mounting = 0;
    c.kitCA = 0;
    c.climate = 0;
    c.postHeating = 1;
    c.hand = 0;
    c.connection[kPAV] = 1;
    c.connection[kAAV] = 0;
    c.connection[kAAF] = 4;
    c.connection[kPAF] = 2;
    c.smo = 1;
    kv::BarCodeInputs in;
    in.firstArticle = "KLMNPQ";
    in.installManualId = 2;
    EXPECT_EQ(zdvBarCode(c, in), "KLMNPQ42050001040210000");
    // The other hand with the choices swapped so that each caption keeps its choice.
    ZdvChoices l = c;
    // Changing the hand exchanges the captions of PAV with AAV and of PAF with AAF. The values are
    // copied from c and not from l, so no assignment reads one that was already overwritten.
    l.hand = 1;
    l.connection[kAAV] = c.connection[kPAV];
    l.connection[kPAV] = c.connection[kAAV];
    l.connection[kPAF] = c.connection[kAAF];
    l.connection[kAAF] = c.connection[kPAF];
    // The pairs are ordered by caption and not by connection index, so the mirrored unit gives the
    // same eight characters.
    EXPECT_EQ(zdvBarCode(l, in).mid(8, 8), "05000104");
    // ER: "02" under txt0508, "01" under txt0510.
    ZdvChoices er;
    er.connection[kPAV] = 4;
    er.connection[kPAF] = 4;
    // The first pair belongs to txt0508 and the last to txt0510. The same ER item is coded
    // differently in the two places.
    EXPECT_EQ(zdvBarCode(er, in).mid(8, 8), "02000001");
    // Manual language 0 gives "1"; 8 "9"; 9 "E"; l/s "2"; 230 V post-heater "1"; fire bypass "2".
    c.fireBypass = true;
    c.postHeating = 3;
    // Languages past the table, such as 10, fall back to "1" like language 0. The step from 7 to
    // "9" at 8 means that the character cannot be computed from the number.
    for (auto [lang, ch] : {std::pair{0, '1'}, std::pair{7, '7'}, std::pair{8, '9'}, std::pair{9, 'E'}, std::pair{10, '1'}}) {
        in.installManualId = lang;
        in.debitLS = true;
        const QString code = zdvBarCode(c, in);
        // The code is empty when a choice cannot be coded, so its length has to be asserted before
        // single characters are read.
        ASSERT_EQ(code.size(), 23);
        EXPECT_EQ(code[16], u'2');
        EXPECT_EQ(code[17], QChar(ch)) << lang;
        EXPECT_EQ(code[18], u'2');
        EXPECT_EQ(code[19], u'1');
    }
    // Position 7 and 8 tables.
    struct P { int anti, mount, kit, climate, post; char p7, p8; };
    // The first character depends on antifreeze and mounting; antifreeze 0 and 3 share "4" with
    // mounting 0. The second fits a hexadecimal sum in these cases: 3 for kit 1, 6 for climate 1,
    // and 2 for post-heating 1 or 1 for post-heating 2 and 3. Kit, climate and post-heating 1 give
    // 3 + 6 + 2 = 11, "B".
    for (P p : {P{0, 0, 0, 0, 0, '4', '0'}, P{1, 1, 0, 1, 1, '7', '8'}, P{2, 0, 1, 0, 2, '5', '4'},
                P{4, 0, 1, 1, 1, '8', 'B'}, P{4, 1, 1, 1, 3, '9', 'A'}, P{3, 1, 0, 1, 0, '6', '6'}}) {
        ZdvChoices x;
        x.antifreeze = p.anti;
        x.mounting = p.mount;
        x.kitCA = p.kit;
        x.climate = p.climate;
        x.postHeating = p.post;
        const QString code = zdvBarCode(x, in);
        ASSERT_EQ(code.size(), 23);
        EXPECT_EQ(code[6], QChar(p.p7)) << p.anti << p.mount;
        EXPECT_EQ(code[7], QChar(p.p8)) << p.kit << p.climate << p.post;
    }
    // A 7-character first code, QC off, or a choice outside the tables: empty.
    in.firstArticle = "KLMNPQR";
    EXPECT_EQ(zdvBarCode(c, in), "");
    in.firstArticle = "KLMNPQ";
    in.barCodeQC = 0;
    EXPECT_EQ(zdvBarCode(c, in), "");
    // Switched on again so that the empty result below comes from the choice alone: PAV item 2 is
    // a damper item, and smo -1 has no code for it.
    in.barCodeQC = 1;
    c.smo = -1;
    c.connection[kPAV] = 2;
    EXPECT_EQ(zdvBarCode(c, in), "");
}

TEST(VentraZdvRules, FanMakerAvailability) {
    // The larger of the two airflows decides. Empty, unreadable or negative texts count as 0, so
    // an empty form excludes no fan maker.
    EXPECT_EQ(availabilityAirflow("2000", "2500"), 2500);
    EXPECT_EQ(availabilityAirflow("", "1200"), 1200);
    EXPECT_EQ(availabilityAirflow("", ""), 0);
    EXPECT_EQ(availabilityAirflow("abc", "-5"), 0);
    EXPECT_TRUE(fanAvailability(true, true, "KALVOR.ICO").item1);
    // The brand icon closes item 1 even when the airflow would allow it, whereas item 0 depends on
    // the airflow alone.
    EXPECT_FALSE(fanAvailability(true, true, "zolvak.ico").item1);
    EXPECT_TRUE(fanAvailability(true, true, "zolvak.ico").item0);
    EXPECT_FALSE(fanAvailability(false, true, "").item0);
    EXPECT_DOUBLE_EQ(CalculPDCAirNeuf(false), 0.0);
    EXPECT_DOUBLE_EQ(CalculPDCAirVicie(true), 0.0);
    EXPECT_EQ(OptimiserDebitAirNeuf(5000), 0);
    EXPECT_EQ(OptimiserBypassModulant(5000), 0);
    EXPECT_FLOAT_EQ(OptimiserKWin(3), 0.f);
    EXPECT_FLOAT_EQ(CalculMelangeAirByPassModulant(), 0.f);
}

// Looks up the zone of the unit drawing under a point. The zone map depends on the size's set and
// the hand, and some zones exist only while their part is chosen.
TEST(VentraZdvRules, UnitZonesBySetAndHand) {
    struct C { const char* model; int hand, x, y; bool prefilter; int post, frost, zone; };
    for (C c : {C{"RIRA05", 0, 60, 150, false, 0, 3, 1}, C{"RIRA05", 0, 20, 142, false, 0, 3, 1},
                C{"RIRA05", 0, 75, 192, false, 0, 3, 1}, C{"RIRA05", 0, 76, 192, false, 0, 3, 0},
                C{"RIRA20", 0, 20, 50, false, 0, 3, 2}, C{"RIRA20", 0, 20, 50, true, 0, 3, 3},
                C{"RIRA12", 0, 300, 200, false, 0, 3, 0}, C{"RIRA12", 0, 300, 200, false, 2, 3, 5},
                C{"RIRA18", 1, 235, 50, false, 0, 3, 0}, C{"RIRA18", 1, 235, 50, false, 0, 1, 8},
                C{"RIRA18", 1, 235, 50, false, 0, 2, 8}, C{"RIRA18", 0, 90, 50, false, 0, 1, 8},
                C{"RIRA13", 1, 160, 50, false, 0, 3, 7}, C{"RIRA26", 1, 100, 150, false, 0, 3, 4},
                C{"XX", 0, 60, 150, false, 0, 3, 0}}) {
        ZdvChoices z;
        z.hand = c.hand;
        z.prefilter = c.prefilter;
        z.postHeating = c.post;
        z.antifreeze = c.frost;
        EXPECT_EQ(unitZone(c.x, c.y, z, c.model), c.zone) << c.model << " " << c.x << "," << c.y;
    }
    EXPECT_EQ(zoneSet("RIRA10"), 1);
    EXPECT_EQ(zoneSet("RIRA16"), 2);
    EXPECT_EQ(zoneSet("RIRA18"), 3);
    EXPECT_EQ(zoneSet("RIRA24"), 4);
}

TEST(VentraZdvRules, ZoneHintsAndLengthCaptions) {
    EXPECT_EQ(unitZoneHint(0, 0, &T), "");
    EXPECT_EQ(unitZoneHint(6, 0, &T), "<txt0296>");
    EXPECT_EQ(unitZoneHint(5, 1, &T), "<txt0619>");
    // The second argument is the post-heating choice: hot water has a text of its own, while the
    // electric heater shares its text with zone 8.
    EXPECT_EQ(unitZoneHint(5, 2, &T), "<txt0334>\n+\n<txt0537>");
    EXPECT_EQ(unitZoneHint(8, 0, &T), "<txt0334>\n+\n<txt0537>");
    // RIRA24 is shown in two parts that add up to the given length, 1820 + 1680 = 3500. RIRA18
    // shows the same length as one figure.
    EXPECT_EQ(unitLengthCaption("RIRA24", 3500), "1820 + 1680 mm");
    EXPECT_EQ(unitLengthCaption("RIRA18", 3500), "3500 mm");
    EXPECT_EQ(unitLengthCaption("RIRA12", 0), "0 mm");
}

// The side fixes which connections are drawn: "D" shows PAV above AAF, "G" shows AAV above PAF.
// The hand changes only the stream captions that belong to them.
TEST(VentraZdvRules, SideViewNamesAndOpenings) {
    ZdvChoices c;
    c.hand = 1;
    c.mounting = 1;
    c.duct = 1;
    c.connection = {1, 4, 4, 0};
    const kv::SideViewLayers d = zdvSideView(c, "RIRA12", "D");
    EXPECT_EQ(d.names[0], "Di12VEX");
    EXPECT_EQ(d.names[1], "Di12T_MSSC");
    EXPECT_EQ(d.names[2], "Di12B_SR"); // the lower ER
    EXPECT_EQ(d.upperKey, "txt0509");
    EXPECT_EQ(d.lowerKey, "txt0510");
    // ECAc on side "D" needs the left hand and an ECAc right end.
    c.connection = {0, 7, 7, 0};
    c.bar = 5;
    EXPECT_EQ(zdvSideView(c, "RIRA12", "D").names[2], "Di12B_ECAc");
    c.hand = 0;
    c.mounting = 0;
    // Item 7 is still chosen, but with the other hand the end cannot be joined on this side, so
    // the layer name says NONE.
    EXPECT_EQ(zdvSideView(c, "RIRA12", "D").names[2], "D12B_NONE");
    const kv::SideViewLayers g = zdvSideView(c, "RIRA05", "G");
    EXPECT_EQ(g.names[0], "G05");
    EXPECT_EQ(g.upperKey, "txt0509");
    EXPECT_EQ(g.lowerKey, "txt0510");
    EXPECT_EQ(zdvSideView(c, "RIRA05", "D").upperKey, "txt0508");
    EXPECT_EQ(zdvSideView(c, "RIRA05", "D").lowerKey, "txt0511");
    c.hand = 1;
    // The same side with the other hand: still AAV, now captioned txt0508.
    EXPECT_EQ(zdvSideView(c, "RIRA05", "G").upperKey, "txt0508");
}

TEST(VentraZdvRules, HeaterRulesOfTheCombinationAndTheCoilPage) {
    EXPECT_TRUE(heater230Allowed("RIRA16", "KALVOR.ICO"));
    EXPECT_FALSE(heater230Allowed("RIRA18", "KALVOR.ICO"));
    EXPECT_FALSE(heater230Allowed("RIRA05", "zolvak.ico"));
    struct A { int frost, post; bool rule; bool i0, i2, i3; int select; };
    // Two electric heaters must share a voltage. Antifreeze 1 closes the 230 V item and moves a
    // chosen 3 to 2; antifreeze 2 closes the 400 V item and moves 2 to 3. A select of -1 leaves
    // the choice alone, also in the last case, where both items are closed and there is nothing to
    // move to.
    for (A a : {A{0, 3, true, true, true, true, -1}, A{3, 0, false, true, true, false, -1},
                A{1, 3, true, true, true, false, 2}, A{1, 2, true, true, true, false, -1},
                A{2, 2, true, true, false, true, 3}, A{2, 2, false, true, false, false, -1}}) {
        const PostHeatingByAntifreeze r = postHeatingByAntifreeze(a.frost, a.post, a.rule);
        EXPECT_EQ(r.item0, a.i0) << a.frost << "/" << a.post;
        EXPECT_EQ(r.item2, a.i2) << a.frost << "/" << a.post;
        EXPECT_EQ(r.item3, a.i3) << a.frost << "/" << a.post;
        EXPECT_EQ(r.select, a.select) << a.frost << "/" << a.post;
    }
    struct B { int bac; bool ticked; bool reset; };
    // For applications 5 and 6 the tick decides: ticked resets the post-heating, unticked keeps
    // it.
    for (B b : {B{2, true, false}, B{4, true, false}, B{0, false, true}, B{1, true, true}, B{3, false, true},
                B{5, false, false}, B{6, false, false}, B{5, true, true}, B{6, true, true}}) {
        const kv::PostHeatingAfterCoil r = postHeatingAfterCoil(b.bac, b.ticked, false);
        EXPECT_EQ(r.reset, b.reset) << b.bac << " " << b.ticked;
        EXPECT_EQ(r.enabled[0], !b.reset) << b.bac;
        // The last argument of the call is the 230 V rule. With false the 230 V entry stays
        // disabled whether or not the choice is reset.
        EXPECT_FALSE(r.enabled[2]) << b.bac; // the 230 V rule
    }
    for (int bac = 0; bac < 7; ++bac) EXPECT_EQ(ebaOnly(bac), bac == 3 || bac == 4 || bac == 6) << bac;
    for (int bac = 0; bac < 7; ++bac) {
        EXPECT_TRUE(valveKitWithUnit(1, bac)) << bac;
        // With no hot-water post-heater the kit needs a water coil in the section, which
        // applications 2 and 4 do not offer it. The hot-water post-heater is enough by itself.
        EXPECT_EQ(valveKitWithUnit(0, bac), bac != 2 && bac != 4) << bac;
    }
    // No external coil section and no hot-water post-heater: no water coil for the kit.
    for (int postHeating : {0, 2, 3}) EXPECT_FALSE(valveKitWithUnit(postHeating, -1)) << postHeating;
    EXPECT_TRUE(valveKitWithUnit(1, -1));
}

TEST(VentraZdvRules, FireBypassPageFigures) {
    struct A { const char* text; bool ls; const char* out; };
    // In l/s the m³/h figure is divided by 3.6: 1000 gives 277.8, shown as 278. Text that is not a
    // whole number, "12,5" included, shows a dash.
    for (A a : {A{"1800", true, "500"}, A{"1000", true, "278"}, A{"1000", false, "1000"}, A{"", true, "-"},
                A{"12,5", false, "-"}, A{"x", true, "-"}})
        EXPECT_EQ(fireBypassAirflow(a.text, a.ls), a.out) << a.text;
    const FireBypassLayout other = fireBypassLayout(100, 3, 2, false);
    // The text block takes 16 plus 8 for each counted line, here 16 + 3 * 8 + 2 * 8 = 56. The
    // lines then follow 4 and 8 further down, the frame 12 below that and the next block after a
    // gap of 4.
    EXPECT_EQ(other.textBottom, 156); // B = Y + 56
    EXPECT_EQ(other.nominalLine, 160);
    EXPECT_EQ(other.maximumLine, 168);
    EXPECT_EQ(other.frameBottom, 180);
    EXPECT_EQ(other.next, 184);
    const FireBypassLayout za = fireBypassLayout(100, 3, 2, true); // no second text with ZA
    EXPECT_EQ(za.textBottom, 140);
    // With ZA the second text and the two lines are left out, so the frame ends with the text: 100
    // + 16 + 3 * 8 = 140.
    EXPECT_EQ(za.frameBottom, 140);
    EXPECT_EQ(za.next, 144);
    const FireBypassLayout empty = fireBypassLayout(10, 0, 0, false);
    EXPECT_EQ(empty.frameBottom - 10, 40);
    EXPECT_EQ(fireBypassLayout(10, 0, 0, true).frameBottom - 10, 16);
    EXPECT_EQ(fireBypassStreams(0), (std::array<QString, 4>{"txt0509", "txt0510", "txt0508", "txt0511"}));
    EXPECT_EQ(fireBypassStreams(1), (std::array<QString, 4>{"txt0508", "txt0511", "txt0509", "txt0510"}));
}

TEST(VentraZdvRules, HeaterCountVoltageAndSuffixOfTheSupplyLines) {
    struct C { int frost, post; int h; const char* volt; const char* suffix; const char* partner; };
    // Antifreeze 1 or 2 and post-heating 2 or 3 count as one heater each. A single 230 V heater
    // makes the voltage 230, even beside a 400 V one, and without heaters it stays at 400. The
    // last column is the wording used for the other brand icon.
    for (C c : {C{0, 0, 0, "400", "", ""}, C{3, 1, 0, "400", "", ""}, C{4, 0, 0, "400", "", ""},
                C{0, 2, 1, "400", " KWout", " EN"}, C{3, 3, 1, "230", " KWout", " EN"},
                C{1, 0, 1, "400", " KWin", " EV"}, C{2, 1, 1, "230", " KWin", " EV"},
                C{2, 2, 2, "230", " KWin/KWout", " EV/EN"}, C{1, 3, 2, "230", " KWin/KWout", " EV/EN"},
                C{1, 2, 2, "400", " KWin/KWout", " EV/EN"}}) {
        EXPECT_EQ(heaterCount(c.frost, c.post), c.h) << c.frost << "/" << c.post;
        EXPECT_EQ(heaterVoltage(c.frost, c.post), c.volt) << c.frost << "/" << c.post;
        EXPECT_EQ(heaterSuffix(c.frost, c.post, "KALVOR.ICO"), c.suffix) << c.frost << "/" << c.post;
        EXPECT_EQ(heaterSuffix(c.frost, c.post, "zolvak.ico"), c.partner) << c.frost << "/" << c.post;
    }
}
