// VENTRA KM's page estimate block by block, the production and damper blocks drawn alone and
// read back, the schema page's labels by hand, the CSV article lists byte for byte, the data
// sheet by model and language and the quotation form's in-use test.
#include "VentraKmDocFixture.h"

#include <CatalogueOffer.h>
#include <KvNumber.h>
#include <KvSys.h>

#include <QThread>

#include <QDateTime>

using namespace kv;
using namespace vkmtest;

namespace {

// The text in the order the page draws it (no layout).
QString pdfRaw(const QString& pdf) {
    // The -raw option keeps the text in content order and the final dash sends it to standard
    // output. If the tool does not start, the result is an empty string, so a caller looking for a
    // text fails instead of crashing.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A configuration with none of the optional technical blocks.
RotaryChoices plainChoices(RotaryChoices c) {
    // Each optional block is turned off here so that a test can switch one choice on and read that
    // block's height as a plain difference.
    c.small = false;
    c.rotor = 0;
    c.fan = 0;
    c.postHeating = 0;
    c.antifreeze = 0;
    c.mounting = 0;
    c.duct = 0;
    c.insulation = 0;
    c.prefilter = c.kitMontage = false;
    c.side = {4, 4, 4, 4}; // ER everywhere: no damper, MS or slip clamp
    return c;
}

// The price is the same for each line because no test here looks at amounts. The monte value ends
// up in the Mounted column of the CSV lists.
PriceLine line(const QString& code, const QString& text, const QString& monte = "1") {
    PriceLine l;
    l.code = code;
    l.text = text;
    l.price = "100,00";
    l.monte = monte;
    return l;
}

} // namespace

// The estimate is checked by differences: a plain configuration gives the base height, then each
// case changes it and must move the height by exactly the expected blocks.
TEST(VentraKmPages, EstimateOfTheTechnicalPartAddsEachBlock) {
    Docs d;
    d.pr.cat().S.ROTORtypeHR = "PREMIUM";
    CatalogueDocInputs in = d.f->documentInputs();
    in.choices = plainChoices(in.choices);
    // Works on a copy of the inputs and builds a new form on each call, so the change of one case
    // never carries over into the next.
    auto height = [&](const std::function<void(RotaryChoices&)>& change) {
        CatalogueDocInputs i = in;
        change(i.choices);
        ventrakm::TFrm_Impressions e(d.pr.dm(), i);
        return e.EstimateTechnicalHeight();
    };
    ventrakm::TFrm_Impressions m(d.pr.dm(), in);
    // The expected height of a description block: its lines up to the first empty one plus one
    // more, at 8 units each, and 12 units on top. Two lines give (2 + 1) * 8 + 12 = 36.
    auto block = [&](const char* key) { return (m.session().DescriptionLinesToFirstEmpty(key) + 1) * 8 + 12; };
    // Ties the helper to a literal number, since the expectations below are computed from the same
    // description texts that the estimate measures.
    ASSERT_EQ(block("HRd_GF"), 36); // two lines up to the first empty one
    const int base = height([](RotaryChoices&) {});
    // Switched-off frost protection still takes room through its own "disabled" text, so a plain
    // configuration has five blocks on top of the fixed 48 units.
    EXPECT_EQ(base, 48 + block("ZEK_composite") + block("CBHRd") + block("HR_ROTpremium") + block("ANTIFREEZEKMDisabled") +
                        block("HRd_GF"));
    // The delta is signed: where a choice replaces one text by another, it is the difference of
    // the two blocks and may be negative or zero.
    struct Case {
        const char* what;
        std::function<void(RotaryChoices&)> change;
        int delta;
    };
    // Three kinds of case: a text replaced by another (fan, wheel, frost protection), a block or
    // an 18-unit row added, and no change at all. Slip clamps need both an SC side and duct = 1,
    // so each of these alone is expected to add 0. CT/MS costs the damper block and the MS row
    // together, while AU/CT costs the damper block only.
    const Case cases[] = {
        {"fan item 1", [](RotaryChoices& c) { c.fan = 1; }, block("ZEK_alu") - block("ZEK_composite")},
        {"standard wheel", [](RotaryChoices& c) { c.rotor = 1; }, block("HR_ROT") - block("HR_ROTpremium")},
        {"frost protection (premium)", [](RotaryChoices& c) { c.antifreeze = 1; },
         block("ANTIFREEZEKMPremium") - block("ANTIFREEZEKMDisabled")},
        {"hot-water coil", [](RotaryChoices& c) { c.postHeating = 1; }, block("HR_NVr")},
        {"electric 400 V", [](RotaryChoices& c) { c.postHeating = 2; }, block("KWout")},
        {"electric 230 V", [](RotaryChoices& c) { c.postHeating = 3; }, block("KWout")},
        {"pre-filter", [](RotaryChoices& c) { c.prefilter = true; }, block("VENTRA_preGF")},
        {"damper (CT)", [](RotaryChoices& c) { c.side[kSideBR] = 2; }, block("CTsmo0_2")},
        {"damper and MS (CT/MS)", [](RotaryChoices& c) { c.side[kSideTL] = 3; }, block("CTsmo0_2") + 18},
        {"weather hood with damper (AU/CT)", [](RotaryChoices& c) { c.side[kSideTR] = 6; }, block("CTsmo0_2")},
        {"MS section", [](RotaryChoices& c) { c.side[kSideBL] = 1; }, 18},
        {"SC without slip clamps", [](RotaryChoices& c) { c.side[kSideBL] = 0; }, 0},
        {"SC with slip clamps (their description)", [](RotaryChoices& c) { c.side[kSideBL] = 0; c.duct = 1; }, block("SlipClamps")},
        {"slip clamps without SC", [](RotaryChoices& c) { c.duct = 1; }, 0},
        {"assembly kit", [](RotaryChoices& c) { c.kitMontage = true; }, block("KitAssembly")},
        {"thermal class T2/TB2", [](RotaryChoices& c) { c.insulation = 1; }, block("T2_TB2")},
        {"small size (ER/SR)", [](RotaryChoices& c) { c.small = true; }, 18},
        {"outdoor mounting", [](RotaryChoices& c) { c.mounting = 1; }, 18},
    };
    for (const Case& c : cases) EXPECT_EQ(height(c.change) - base, c.delta) << c.what;
    // The STANDARD wheel of the HR rows takes its own frost-protection text.
    d.pr.cat().S.ROTORtypeHR = "STANDARD";
    // The base measured under PREMIUM is reused, so this also requires the other blocks, the
    // wheel's included, to keep their height when ROTORtypeHR changes.
    EXPECT_EQ(height([](RotaryChoices& c) { c.antifreeze = 1; }) - base,
              block("ANTIFREEZEKMStandard") - block("ANTIFREEZEKMDisabled"));
}

// The steps build on each other: accessories set in one step stay for the following ones, so each
// expected sum contains the parts added before it. Reordering the steps changes the numbers.
TEST(VentraKmPages, EstimateOfThePricePartAndItsPages) {
    Docs d;
    auto& s = d.pr.dm().S;
    auto& grid = d.pr.cat().S.StringGridDetail;
    grid.lines.clear();
    for (int i = 1; i <= 7; ++i) grid.lines << line(QString("04000%1").arg(i), "Line");
    auto& liste = AccessoiresListe(s);
    // Stops before the entries 0 and 1 are written below, which would be out of range in a shorter
    // list.
    ASSERT_GE(liste.size(), 3);
    // Both selections get one entry per accessory of the list, default-constructed, so nothing is
    // selected at the start.
    AccessoiresBase(s) = QVector<MyAccessories>(liste.size());
    AccessoiresOption(s) = QVector<MyAccessories>(liste.size());
    s.CodeBarreQC.clear();
    // Form and inputs are created anew on each call, so the result reflects what the test has just
    // changed in the grid, the accessories or the bar code.
    auto price = [&] {
        ventrakm::TFrm_Impressions e(d.pr.dm(), d.f->documentInputs());
        return e.PricePartHeight();
    };
    // 7 codes: 144 + 3 × 8 + 14, 7 × 8 + 24, the summary's 52.
    EXPECT_EQ(price(), 314);
    s.CodeBarreQC = "*040001*";
    // A bar code text that is not empty adds 38 units.
    EXPECT_EQ(price(), 314 + 38);
    s.CodeBarreQC.clear();
    AccessoiresBase(s)[0] = MyAccessories{};
    AccessoiresBase(s)[0].id = "372210";
    AccessoiresBase(s)[0].quantite = "3"; // one entry, whatever its quantity
    AccessoiresBase(s)[1].id = "372194";
    AccessoiresBase(s)[1].quantite = "1";
    // Two selected accessories make two lines: 2 * 8 + 24 = 40 units. The quantity of 3 does not
    // turn into three lines.
    EXPECT_EQ(price(), 314 + 2 * 8 + 24);
    AccessoiresOption(s)[0].id = "372194";
    AccessoiresOption(s)[0].quantite = "1";
    // The options form a block of their own with its own 24 units, even though the same id is also
    // among the base accessories.
    EXPECT_EQ(price(), 314 + 40 + 8 + 24);
    // The size's IRS piece among the options adds its block.
    AccessoiresOption(s)[1].id = "372230";
    AccessoiresOption(s)[1].quantite = "1";
    // Two option lines give 16 + 24 = 40, and the IRS piece brings 114 more, so the sum is 314 +
    // 40 + 40 + 114 = 508.
    EXPECT_EQ(price(), 314 + 40 + 16 + 24 + 114);
    // Whole pages of 560 units, rounded up: 594 units take two pages.
    s.CodeBarreQC = "*040001*";
    grid.lines.clear();
    // The number is padded to two digits, giving 040001 to 040012. Twelve codes in three columns
    // need four rows, hence the 4 * 8 in the sum below.
    for (int i = 1; i <= 12; ++i) grid.lines << line(QString("0400%1").arg(i, 2, 10, QChar('0')), "Line");
    ventrakm::TFrm_Impressions e(d.pr.dm(), d.f->documentInputs());
    const int h = e.PricePartHeight();
    // The accessories of the earlier steps are still selected. In order the terms come to 190 with
    // the code rows, 228 with the bar code, 348 with the twelve lines, 388 with the base
    // accessories, 440 with the summary, 480 with the options and 594 with the IRS piece.
    EXPECT_EQ(h, 144 + 4 * 8 + 14 + 38 + 12 * 8 + 24 + 40 + 52 + 40 + 114);
    EXPECT_EQ(e.GetNbrePage(2, false, false), 2);
}

TEST(VentraKmPages, ProductionOfSevenCodesInThreeColumns) {
    Docs d;
    auto& grid = d.pr.cat().S.StringGridDetail.lines;
    grid.clear();
    // Only the fifth line gets an empty description, which makes its code the one that must be
    // missing from the drawing.
    for (int i = 1; i <= 7; ++i) grid << line(QString("7000%1").arg(i), i == 5 ? QString() : QString("Article %1").arg(i));
    BlockPrinter b(d.pr.dm(), d.f->documentInputs());
    int height = 0;
    const QString file = d.dir.filePath("production.pdf");
    // The block is drawn inside the callback, and its height is the distance Ligne moves during
    // the call. A failed draw ends the test, since there would be no page to read back.
    ASSERT_TRUE(b.draw(file, [&] {
        const int y = b.Ligne;
        b.PrintProductionPDF(b.Ligne);
        height = b.Ligne - y;
    }));
    // Seven codes in three columns need three rows; with the two rows down to the supply line that
    // is 5 * 8, plus 18 = 58 units.
    EXPECT_EQ(height, 18 + 8 * 5); // P = 3, R = 5
    const QStringList rows = pdfText(file).split(u'\n');
    auto row = [&](const QString& code) {
        // Takes the first text row holding the code and collapses its spacing, so codes in
        // neighbouring columns are one blank apart. A code that was not drawn gives an empty
        // string.
        for (const QString& r : rows)
            if (r.contains(code)) return r.simplified();
        return QString();
    };
    // Top to bottom, then the next column: 1 4 7 / 2 5 / 3 6; code 5 has no description, so
    // its place stays blank (it still counts).
    EXPECT_EQ(row("70001"), "70001 70004 70007");
    // The place beside 70002 belongs to 70005. If the code without a description were skipped in
    // the count, 70006 would move up into this row.
    EXPECT_EQ(row("70002"), "70002");
    EXPECT_EQ(row("70003"), "70003 70006");
    EXPECT_TRUE(row("70005").isEmpty());
    // The supply line two rows below the last code row.
    qsizetype codeRow = -1, supplyRow = -1;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i].contains("70003")) codeRow = i;
        if (rows[i].contains("IG 1 : ")) supplyRow = i;
    }
    // Without this check a missing code row would leave -1 and the comparison below could pass for
    // the wrong reason. A missing supply row fails by itself, as -1 is never greater than a valid
    // row.
    ASSERT_GE(codeRow, 0);
    EXPECT_GT(supplyRow, codeRow);
}

// Each case fills some of the four dampers, draws the block alone and checks three things: which
// connection sizes are written and in what order, which velocity each column shows, and the summed
// pressure drops.
TEST(VentraKmPages, DamperBlockByHandAndPair) {
    // The four dampers: connection size, velocity and drop of each.
    struct Damper {
        // The position of the damper in RotarySING, while the code below serves to match it
        // against the list of a case.
        int index;
        const char* code;
        const char* dim;
        float v, pdc;
    };
    // Sizes and velocities differ from damper to damper, so a value on the page shows which one it
    // came from. The drops add up to 30 for the top pair and 70 for the bottom pair.
    const Damper all[] = {{iRSingCTtl, "CTtl", "311", 1.5f, 10}, {iRSingCTtr, "CTtr", "312", 2.25f, 20},
                          {iRSingCTbl, "CTbl", "321", 3.0f, 30}, {iRSingCTbr, "CTbr", "322", 4.5f, 40}};
    struct Case {
        int hand;
        QStringList filled;
        QStringList sizes; // connection sizes in the order written
        QString top, bottom; // "velocity drop" of the columns, empty: none
    };
    // A pair shares one column: its drops are added, but only one size and one velocity are shown.
    // With both filled, the velocity comes from CTtl or CTbr for either hand. The size follows the
    // same dampers for hand 0, whereas hand 1 writes the bottom size first and takes CTbl and
    // CTtr, hence 321 before 312 in the last case. With a single damper in the pair, that one
    // supplies everything.
    const Case cases[] = {
        {0, {"CTtl"}, {"311"}, "1,50 10", ""},
        {0, {"CTtl", "CTtr"}, {"311"}, "1,50 30", ""},
        {0, {"CTtr", "CTbl"}, {"312", "321"}, "2,25 20", "3,00 30"},
        {0, {"CTtl", "CTbr", "CTbl"}, {"311", "322"}, "1,50 10", "4,50 70"},
        {0, {"CTbl"}, {"321"}, "", "3,00 30"}, // bottom pair only: the top column stays empty
        {1, {"CTtl", "CTbr"}, {"322", "311"}, "1,50 10", "4,50 40"},
        {1, {"CTtl", "CTtr", "CTbl", "CTbr"}, {"321", "312"}, "1,50 30", "4,50 70"},
    };
    Docs d;
    for (const Case& c : cases) {
        auto& rs = d.pr.cat().S.RotarySING;
        for (const Damper& dm : all) {
            MySING& s = rs[size_t(dm.index)];
            // The catalogue state is shared by the cases, so each slot is emptied first; otherwise
            // dampers of the previous case would be drawn again.
            s = MySING{};
            if (!c.filled.contains(dm.code)) continue;
            s.sing = dm.code;
            s.Dim_ext = dm.dim;
            // The added digits keep the searches apart: for 311 the page shows "3111 x 3112 mm",
            // and the tail "112 mm" matches none of the four connection sizes.
            s.H = QString(dm.dim) + "1";
            s.L = QString(dm.dim) + "2";
            s.Vitesse = dm.v;
            s.PDC = dm.pdc;
        }
        CatalogueDocInputs in = d.f->documentInputs();
        in.choices.hand = c.hand;
        BlockPrinter b(d.pr.dm(), in);
        const QString file = d.dir.filePath("damper.pdf");
        ASSERT_TRUE(b.draw(file, [&] { b.PrintClapetHRdPDF(b.Ligne); }));
        const std::string where = "hand " + std::to_string(c.hand) + " " + c.filled.join(",").toStdString();
        // The order of the sizes is compared by position in the text, so it needs the drawing
        // order and not the arrangement on the page.
        const QString raw = pdfRaw(file);
        qsizetype last = -1;
        for (const QString& size : c.sizes) {
            const qsizetype at = raw.indexOf(size + " mm");
            // As last starts at -1, a size that is not found (-1) fails here just like one that
            // comes too early.
            EXPECT_GT(at, last) << where << " " << size.toStdString() << "\n" << raw.toStdString();
            last = at;
            EXPECT_TRUE(raw.contains(size + "1 x " + size + "2 mm")) << where;
        }
        // Covers the dampers left empty as well as the second damper of a pair, whose size must
        // not appear although its drop is counted.
        for (const Damper& dm : all)
            if (!c.sizes.contains(dm.dim)) {
                EXPECT_FALSE(raw.contains(QString(dm.dim) + " mm")) << where << dm.dim;
            }
        const QString t = pdfText(file);
        // The rows are found by their translated label. If none has it, value(0) gives an empty
        // string, so the check below fails without an invalid access.
        const QString velocities = t.split(u'\n').filter(d.T("txt0175")).value(0).simplified();
        const QString drops = t.split(u'\n').filter(d.T("txt0707")).value(0).simplified();
        QStringList v, p;
        // An empty column adds nothing to the lists, so with the bottom pair only the row has to
        // end in "3,00 m/s".
        for (const QString& col : {c.top, c.bottom})
            if (!col.isEmpty()) {
                v << col.section(' ', 0, 0);
                p << col.section(' ', 1, 1);
            }
        // The unit stands once, after the last column, for example "2,25 3,00 m/s". Comparing the
        // end of the row leaves the label out.
        EXPECT_TRUE(velocities.endsWith(v.join(' ') + " m/s")) << where << " " << velocities.toStdString();
        EXPECT_TRUE(drops.endsWith(p.join(' ') + " Pa")) << where << " " << drops.toStdString();
    }
    // No damper at all: nothing drawn, Ligne stays.
    for (auto& s : d.pr.cat().S.RotarySING) s = MySING{};
    BlockPrinter b(d.pr.dm(), d.f->documentInputs());
    // Starts at -1 so that a callback that never ran cannot be taken for a block of height 0.
    int moved = -1;
    ASSERT_TRUE(b.draw(d.dir.filePath("nodamper.pdf"), [&] {
        const int y = b.Ligne;
        b.PrintClapetHRdPDF(b.Ligne);
        moved = b.Ligne - y;
    }));
    EXPECT_EQ(moved, 0);
    EXPECT_FALSE(pdfText(d.dir.filePath("nodamper.pdf")).contains(d.T("txt0298")));
}

TEST(VentraKmPages, SchemaLabelsFollowTheHand) {
    Docs d;
    struct Case {
        int hand;
        const char *leftTop, *rightTop, *leftBottom, *rightBottom;
    };
    // From one hand to the other the labels change places left to right within each row; none
    // moves between the top and the bottom row.
    for (Case c : {Case{0, "txt0511", "txt0509", "txt0508", "txt0510"}, Case{1, "txt0509", "txt0511", "txt0510", "txt0508"}}) {
        // The hand is set through the form's own radio group, so the test also covers its way into
        // documentInputs.
        d.f->wwRadioGroupRL->clickItem(c.hand);
        BlockPrinter b(d.pr.dm(), d.f->documentInputs());
        int height = 0;
        const QString file = d.dir.filePath(QString("schema%1.pdf").arg(c.hand));
        ASSERT_TRUE(b.draw(file, [&] {
            const int y = b.Ligne;
            b.PrintSchemaVTKMPDF(b.Ligne);
            height = b.Ligne - y;
        }));
        EXPECT_EQ(height, 144) << c.hand;
        const QStringList rows = pdfText(file).split(u'\n');
        // Looks for the first text row that has both labels and compares their positions. Labels
        // that never share a row give false, so being level with each other is part of the check.
        auto order = [&](const char* a, const char* b2) {
            for (const QString& r : rows) {
                const qsizetype i = r.indexOf(d.T(a)), j = r.indexOf(d.T(b2));
                if (i >= 0 && j >= 0) return i < j;
            }
            return false;
        };
        EXPECT_TRUE(order(c.leftTop, c.rightTop)) << c.hand;
        EXPECT_TRUE(order(c.leftBottom, c.rightBottom)) << c.hand;
    }
}

TEST(VentraKmPages, OutdoorMountingAddsTheRoofToTheBodyWeight) {
    Docs d;
    // The weights of the schema page, in the order drawn (left sides, body, right sides).
    auto weights = [&](int mounting) {
        // Only the mounting differs between the two drawings, so a changed weight can come from
        // nothing else.
        CatalogueDocInputs in = d.f->documentInputs();
        in.choices.mounting = mounting;
        BlockPrinter b(d.pr.dm(), in);
        const QString file = d.dir.filePath(QString("roof%1.pdf").arg(mounting));
        // EXPECT is used because an ASSERT would return without a value, which does not compile in
        // a lambda that returns a list.
        EXPECT_TRUE(b.draw(file, [&] { b.PrintSchemaVTKMPDF(b.Ligne); }));
        QList<double> out;
        // Matches weights with exactly one decimal after a comma, such as "123,4 kg", and captures
        // the number without its unit.
        static const QRegularExpression kg("(\\d+,\\d) kg");
        for (auto it = kg.globalMatch(pdfRaw(file)); it.hasNext();) out << strToFloat(it.next().captured(1));
        return out;
    };
    const QList<double> indoor = weights(0), outdoor = weights(1);
    // The weights are compared by position, which works only if both pages list the same number of
    // them.
    ASSERT_EQ(indoor.size(), outdoor.size());
    ASSERT_FALSE(indoor.isEmpty());
    int changed = 0;
    for (qsizetype i = 0; i < indoor.size(); ++i)
        if (indoor[i] != outdoor[i]) {
            ++changed;
            EXPECT_DOUBLE_EQ(outdoor[i] - indoor[i], 25.0); // VTKM12's roof row, drawing number base + 999
        }
    // The roof may count in one weight only; the other weights must be the same for both
    // mountings.
    EXPECT_EQ(changed, 1);
}

TEST(VentraKmPages, CsvListsByteForByteAroundTheDateOfTheCodeRule) {
    Docs d;
    auto& s = d.pr.dm().S;
    auto& cat = d.pr.cat().S;
    d.f->wwCheckBox1->click(); // the coil section's lines follow
    // The semicolon in the second description is there on purpose: it separates the CSV fields, so
    // the list must show "Side, top left" with a comma.
    cat.StringGridDetail.lines = {line("040000", "VENTRA KM 12"), line("020009", "Side; top left", "0")};
    cat.StringGridBA.lines = {line("604000", "Coil section", "0")};
    auto& liste = AccessoiresListe(s);
    ASSERT_GE(liste.size(), 2);
    AccessoiresBase(s) = QVector<MyAccessories>(liste.size());
    AccessoiresOption(s) = QVector<MyAccessories>(liste.size());
    AccessoiresBase(s)[0].id = "010002";
    // A quantity is written as repeated lines of quantity 1, so these 3 pieces become three
    // identical lines.
    AccessoiresBase(s)[0].quantite = "3";
    AccessoiresBase(s)[0].libelle = "Remote panel";
    AccessoiresBase(s)[0].monte = "1";
    AccessoiresBase(s)[0].total = "0"; // free: written like any other
    ventrakm::VentraKmQuotationHost host(*d.f, 8000);
    const QString stem = d.dir.filePath("offer");
    // An option list left by an earlier export must not survive one without options, as it would
    // no longer belong to the base list beside it.
    QFile stale(stem + "_IdOption.csv");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("old");
    stale.close();
    struct Case {
        QDateTime now;
        QByteArray base;
    };
    // The two moments are one minute apart, on either side of midnight. Before it each code gets
    // the prefix C_; from midnight on 040000 and 604000 stand bare and 020009 and 010002 get a G.
    // The order stays the same: unit lines, accessories, coil section.
    const Case cases[] = {
        {QDateTime(QDate(2023, 5, 24), QTime(23, 59)),
         "Codeid; Qty; Description; Mounted\r\nC_040000;1;VENTRA KM 12;1\r\nC_020009;1;Side, top left;0\r\n"
         "C_010002;1;Remote panel;1\r\nC_010002;1;Remote panel;1\r\nC_010002;1;Remote panel;1\r\n"
         "C_604000;1;Coil section;0\r\n"},
        {QDateTime(QDate(2023, 5, 25), QTime(0, 0)),
         "Codeid; Qty; Description; Mounted\r\n040000;1;VENTRA KM 12;1\r\nG020009;1;Side, top left;0\r\n"
         "G010002;1;Remote panel;1\r\nG010002;1;Remote panel;1\r\nG010002;1;Remote panel;1\r\n"
         "604000;1;Coil section;0\r\n"},
    };
    for (const Case& c : cases) {
        // The callback holds its own copy of the time. It is removed right after the export, so
        // the rest of the test runs on the normal clock.
        Clock::setOverride([t = c.now] { return t; });
        QString error;
        EXPECT_TRUE(host.exportCsv(stem, error)) << error.toStdString();
        Clock::setOverride({});
        QFile f(stem + "_IdBase.csv");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Compares raw bytes, so the header's spacing, the CRLF line ends and the absence of
        // anything after the last line all count.
        EXPECT_EQ(f.readAll(), c.base) << c.now.toString().toStdString();
        // No option now: no option list, the older one removed.
        EXPECT_FALSE(QFile::exists(stem + "_IdOption.csv"));
    }
    // An option: its own list.
    AccessoiresOption(s)[0].id = "372194";
    AccessoiresOption(s)[0].quantite = "2";
    AccessoiresOption(s)[0].libelle = "Commissioning set";
    AccessoiresOption(s)[0].monte = "0";
    QString error;
    ASSERT_TRUE(host.exportCsv(stem, error)) << error.toStdString();
    QFile o(stem + "_IdOption.csv");
    ASSERT_TRUE(o.open(QIODevice::ReadOnly));
    EXPECT_EQ(o.readAll(), QByteArray("Codeid; Qty; Description; Mounted\r\n372194;1;Commissioning set;0\r\n"
                                      "372194;1;Commissioning set;0\r\n"));
    // A quantity that is no whole number: a message and no file.
    AccessoiresBase(s)[0].quantite = "1,5";
    // The file of the last successful export has to go first, or its presence would hide whether
    // the failing call wrote one.
    QFile::remove(stem + "_IdBase.csv");
    EXPECT_FALSE(host.exportCsv(stem, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(stem + "_IdBase.csv"));
}

TEST(VentraKmPages, DataSheetOfTheModelInTheUsersLanguage) {
    Docs d;
    struct Case {
        const char* model;
        int langue;
        const char* file;
    };
    // Only language 2 has its own VTKM12 sheet, and language 3 falls back to the plain one. The
    // two other models get the general sheet, even in language 2.
    const Case cases[] = {{"VTKM12", 1, "VTKM12.pdf"},   {"VTKM12", 2, "VTKM12_fr.pdf"}, {"VTKM12", 3, "VTKM12.pdf"},
                          {"VTKM08", 2, "VENTRA_KM.pdf"}, {"VTKM26", 1, "VENTRA_KM.pdf"}};
    // The host is created once, before model and language are set, so it has to read both at the
    // time of each call.
    ventrakm::VentraKmQuotationHost host(*d.f, 8000);
    for (const Case& c : cases) {
        d.pr.dm().S.ModeleHR = c.model;
        d.pr.dm().setLangueID(c.langue);
        // Each case has its own file name, so a copy left by an earlier case cannot satisfy the
        // check.
        const QString pdf = d.dir.filePath(QString("%1_%2.pdf").arg(c.model).arg(c.langue));
        QStringList opened;
        QString error;
        ASSERT_TRUE(host.afterPdf(pdf, [&](const QUrl& u) { opened << u.toLocalFile(); }, error)) << error.toStdString();
        const QString copy = datasheetTarget(pdf);
        // Exactly one file may be opened, and it is the copy beside the quotation, not the source
        // in the program directory.
        EXPECT_EQ(opened, QStringList{copy}) << c.model << " " << c.langue;
        QFile f(copy);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.model;
        QFile source(d.pr.tree.programDir + "Cata/" + c.file);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), source.readAll()) << c.model << " " << c.langue << " " << c.file;
    }
    d.pr.dm().setLangueID(1);
}

TEST(VentraKmPages, PdfInUseOrItsDataSheetInUseWritesNothing) {
    for (const char* held : {"offer.pdf", "offer_Datasheet.pdf"}) {
        // A new fixture for each round, so files and state of the first held file do not reach the
        // second.
        Docs d;
        const QString pdf = d.dir.filePath("offer.pdf");
        const QString busy = d.dir.filePath(held);
        QFile(busy).open(QIODevice::WriteOnly);
        QProcess holder;
        // Another process has to hold the file. The path arrives as $0, and opening descriptor 3
        // for appending leaves the empty file unchanged while the sleep keeps it open.
        holder.start("bash", {"-c", "exec 3>>\"$0\"; sleep 20", busy});
        ASSERT_TRUE(holder.waitForStarted());
        // A started process has not necessarily opened the file yet, so this polls for up to 100 *
        // 20 ms = 2 s before the test relies on it.
        for (int i = 0; i < 100 && !isFileInUse(busy); ++i) QThread::msleep(20);
        ASSERT_TRUE(isFileInUse(busy));
        ventrakm::VentraKmQuotationHost host(*d.f, 8000);
        kv::quotation::QuotationUi ui;
        QStringList messages;
        // The three callbacks stand in for the message box, the save dialog and the viewer, so the
        // click runs through without waiting for a user.
        ui.message = [&](QWidget*, const QString& t) { messages << t; };
        ui.savePdfFile = [&](QWidget*) { return pdf; };
        ui.openUrl = [](const QUrl&) {};
        auto q = kv::quotation::createPlainQuotationForm(d.pr.dm(), host, ui, d.f.get(), "8000,00");
        q->show();
        QTest::mouseClick(q->BitBtn2, Qt::LeftButton);
        holder.kill();
        holder.waitForFinished();
        // One message and no other: the same text is expected whether the quotation or its data
        // sheet is held.
        EXPECT_EQ(messages, QStringList{d.T("txt0852")}) << held;
        // The size is also 0 for a file that does not exist, which covers the round where only the
        // data sheet was created.
        EXPECT_EQ(QFileInfo(pdf).size(), 0) << held; // the document was not written
        EXPECT_TRUE(q->isVisible()) << held;
    }
}

int main(int argc, char** argv) {
    // The tests create widgets, which need a QApplication that exists before them and outlives the
    // run, hence an own main.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
