// The shared page blocks drawn on a PDF kit and read back: positions the next block starts
// at, the texts each variant prints, the figures of the fan page.

#include <DocBlocks.h>
#include <PageFixture.h>

#include <QRegularExpression>

#include <cmath>
#include <map>

#include <gtest/gtest.h>

using namespace kv::doc;
using namespace ecotest;

namespace {

// Descriptions of the tests: "<key>:<n>" gives n lines "<key> line i".
QStringList fakeDescription(const QString& key)
{
    // Block heights follow the number of description lines, so the tests' positions rest on these
    // counts: two lines for ZEK, three for HR and CB. Changing a count moves the expected cursor
    // of the blocks that print that key.
    static const std::map<QString, int> sizes{{QStringLiteral("ZEK"), 2}, {QStringLiteral("HR"), 3},
                                              {QStringLiteral("CB"), 3}};
    QStringList out;
    auto it = sizes.find(key);
    // The end() check stands first in the condition, so an unknown key never dereferences the
    // iterator and simply yields an empty list.
    for (int i = 1; it != sizes.end() && i <= it->second; ++i) out << key + QStringLiteral(" line ") + QString::number(i);
    return out;
}

// A page that is already begun when the test body starts. Tests draw on ctx, read posCourante for
// the place of the next block, and call finish() once after the last block to get the printed
// text. Expected texts such as T0664 are text numbers rather than wordings: the key txt0666, for
// instance, is looked for as T0666.
struct Doc : Page {
    Doc()
    {
        ctx.descriptionLines = fakeDescription;
        // A constructor can't use the ASSERT macros, which return from the function, so a failed
        // begin is recorded and the test body still runs.
        EXPECT_TRUE(begin());
    }
    QString finish()
    {
        // The document has to be ended before its file is read back; nothing may be drawn after
        // this.
        EXPECT_TRUE(end());
        return pdfText(file);
    }
};

// Builds a fan whose figures are strings with a decimal comma, as the blocks receive them. Only
// the power and the air flow vary between tests; the rest is fixed so that the figures expected on
// the page stay predictable.
kv::MyFan fan(const QString& kw, const QString& q)
{
    kv::MyFan f;
    f.modelefan = QStringLiteral("FAN-A");
    f.nbrefan = QStringLiteral("1");
    f.debitfan = q;
    f.PstatIntFan = QStringLiteral("150");
    f.PstatExtFan = QStringLiteral("200");
    f.PstatDispoFan = QStringLiteral("50");
    f.RPMFan = QStringLiteral("2500");
    f.KWFan = kw;
    f.AMPFan = QStringLiteral("1,2");
    f.VoltFan = QStringLiteral("230");
    // The level 63,01 equals the sum of two sources of 60 dB: 60 + 10·log10(2) = 63,01, which
    // matches the 60 set in the other eight bands for a pair of equal fans.
    for (QString* b : {&f.dbL63, &f.dbL125, &f.dbL250, &f.dbL500, &f.dbL1000, &f.dbL2000, &f.dbL4000, &f.dbL8000})
        *b = QStringLiteral("63,01");
    for (QString* b : {&f.dbA63, &f.dbA125, &f.dbA250, &f.dbA500, &f.dbA1000, &f.dbA2000, &f.dbA4000, &f.dbA8000})
        *b = QStringLiteral("60");
    return f;
}

} // namespace

// Checks the column layout of the codes together with the supply lines. Seven codes go down three
// columns of three lines, so C1, C4 and C7 share the first line.
TEST(DocBlocks, ProductionSheetOfSevenCodesAndTwoHeaters)
{
    Doc d;
    QVector<QStringList> grid;
    for (int i = 1; i <= 7; ++i) grid << QStringList{QStringLiteral("C%1").arg(i), QStringLiteral("line")};
    // The row with an empty code is the grid's total, not an eighth code.
    grid << QStringList{QString(), QStringLiteral("Total"), QStringLiteral("10")};
    SupplyRecord r;
    r.nbreAlim = 2;
    r.v[0] = QStringLiteral("230V");
    r.a[0] = QStringLiteral("10A");
    r.v[1] = QStringLiteral("400V");
    r.a[1] = QStringLiteral("16A");
    // Two heaters are named as KWin/KWout although the flags say true and false: with a count of 2
    // both are expected whatever the flags hold.
    PrintProductionPDF(d.ctx, grid, r, HeaterCount{2, true, false}, 100);
    // Three code lines: a block of five lines, frame 54 high, the next block 4 below.
    EXPECT_EQ(d.posCourante, 100 + 54 + 4);
    const QString t = d.finish();
    EXPECT_NE(lineWith(t, QStringLiteral("C1")).indexOf(QStringLiteral("C4")), -1);
    EXPECT_NE(lineWith(t, QStringLiteral("C1")).indexOf(QStringLiteral("C7")), -1);
    EXPECT_NE(t.indexOf(QStringLiteral("IG 1 : T0664 - 10A (230V)")), -1);
    EXPECT_NE(t.indexOf(QStringLiteral("IG 2/(3) : T0620 KWin/KWout - 16A (400V)")), -1);
    // The warning about extra IG goes with the heaters; the empty sheet below, with a default
    // HeaterCount, must not print it.
    EXPECT_NE(t.indexOf(QStringLiteral("!!! 2 KW = 2 extra IG")), -1);
}

// An empty grid and an empty supply record still give a block, unlike the supply block of the next
// test, which disappears when there is no supply.
TEST(DocBlocks, EmptyProductionSheetAndNoSupplyRow)
{
    Doc d;
    PrintProductionPDF(d.ctx, {}, SupplyRecord{}, HeaterCount{}, 100);
    // The frame heights fit 14 plus 8 per line: five lines give 54 in the test above, and 30 here
    // corresponds to two lines with no codes at all.
    EXPECT_EQ(d.posCourante, 100 + 30 + 4);
    const QString t = d.finish();
    // The empty voltage still gets its brackets, which is how the text shows that the supply line
    // was printed without values.
    EXPECT_NE(t.indexOf(QStringLiteral("()")), -1);
    EXPECT_EQ(t.indexOf(QStringLiteral("extra IG")), -1);
}

TEST(DocBlocks, SupplyTitlesByHeatersAndSupplies)
{
    // Rows that leave out the last member get the height 44 of a drawn block; the row without
    // supplies gives 0 explicitly, which also selects the "nothing printed" branch below. With one
    // heater the kwin and kwout flags choose its name, with two both names appear.
    struct Case { int kw; int alim; bool kwin, kwout; QString left, right; int height = 44; };
    const Case cases[] = {
        {0, 1, false, false, QStringLiteral("T0331 : T0664"), QString()},
        // Two supplies and no heater: both columns titled (not an untitled block).
        {0, 2, false, false, QStringLiteral("T0331 : T0664"), QStringLiteral("T0331 : T0664")},
        // No row for the model: no block (not one of labels without values).
        {0, 0, false, false, QString(), QString(), 0},
        {1, 1, true, false, QStringLiteral("T0331 : T0664 + T0620 KWin"), QString()},
        {1, 2, false, true, QStringLiteral("T0331 : T0664"), QStringLiteral("T0331 : T0620 KWout")},
        {2, 1, false, false, QStringLiteral("T0331 : T0664 + T0620 KWin + KWout"), QString()},
        {2, 2, false, false, QStringLiteral("T0331 : T0664"), QStringLiteral("T0331 : T0620 KWin + KWout")},
    };
    for (const Case& c : cases) {
        // Each case needs its own document, otherwise texts of an earlier case would satisfy or
        // spoil the searches of the next.
        Doc d;
        SupplyRecord r;
        r.nbreAlim = c.alim;
        PrintAlimentationPDF(d.ctx, r, HeaterCount{c.kw, c.kwin, c.kwout}, 200, QStringLiteral(" :"));
        EXPECT_EQ(d.posCourante, 200 + c.height);
        const QString t = d.finish();
        if (c.height == 0) {
            // T0047 is a label found in every drawn block of this table, so its absence shows that
            // no labels were printed either.
            EXPECT_EQ(t.indexOf(QStringLiteral("T0047")), -1) << c.kw << c.alim;
            continue;
        }
        EXPECT_NE(t.indexOf(c.left), -1) << c.kw << c.alim;
        if (!c.right.isEmpty()) {
            // With two supplies and no heater both titles are the same text, and a plain search
            // would succeed with one column titled. Counting asks for two occurrences there, and
            // for one where the right title differs.
            EXPECT_EQ(t.count(c.right), c.right == c.left ? 2 : 1) << c.kw << c.alim;
        }
        EXPECT_NE(t.indexOf(QStringLiteral("T0047 :")), -1);
    }
}

TEST(DocBlocks, FanPageFiguresAndLayout)
{
    Doc d;
    // FanPageValues keeps plain pointers to the fans, so both must outlive the call that prints
    // them.
    const kv::MyFan p = fan(QStringLiteral("120"), QStringLiteral("1000"));
    const kv::MyFan e = fan(QStringLiteral("120"), QStringLiteral("1000"));
    FanPageValues v;
    v.pulsion = &p;
    v.extraction = &e;
    // The two spellings of the room differ in their first letter, which lets the search for the
    // lower-case form below tell the sentence from the other use.
    v.testRoom = QStringLiteral("Room (d=1,5m)");
    v.testRoomInSentence = QStringLiteral("room (d=1,5m)");
    v.R = QStringLiteral("600000000");
    v.Config = QStringLiteral("1");
    v.Z = QStringLiteral("20,40");
    PrintVentiloPDF(d.ctx, v, 100);
    // Two description lines: L = T + 24, the next block at L + 106.
    EXPECT_EQ(d.posCourante, 100 + 24 + 106);
    const QString t = d.finish();
    // The value agrees with the power of both fans over the flow per second: (120 + 120) / (1000 /
    // 3,6) = 0,864, printed as 0,86.
    EXPECT_NE(lineWith(t, QStringLiteral("T0847")).indexOf(QStringLiteral("0,86")), -1);
    EXPECT_NE(lineWith(t, QStringLiteral("T0889")).indexOf(QStringLiteral("87,5")), -1);
    // Spaces are removed first, so the check of one fan on each side doesn't depend on how the
    // extracted text is spaced.
    EXPECT_NE(QString(t).remove(u' ').indexOf(QStringLiteral("T0280:1+1")), -1);
    // No byPass value was set, so its line must be missing; ByPassLineInLitresPerSecond covers the
    // line when it is present.
    EXPECT_EQ(t.indexOf(QStringLiteral("T0922")), -1);
    EXPECT_NE(t.indexOf(QStringLiteral("(RF=600000000/DF=1/ZF=20,40)-(dB re. 20")), -1);
    EXPECT_NE(t.indexOf(QStringLiteral("-(dB re.10E-12 W/m")), -1);
    EXPECT_NE(t.indexOf(QStringLiteral("room (d=1,5m)")), -1);
    EXPECT_NE(t.indexOf(QStringLiteral("63,0")), -1);
}

TEST(DocBlocks, FanPageLpAKeepsNegativeBands)
{
    // The arguments don't matter here, and the first eight bands keep 63,01 while the other eight
    // are set to 10. The expected level uses the 10 alone, so a calculation that took the wrong
    // set of bands would fail.
    kv::MyFan p = fan(QStringLiteral("1"), QStringLiteral("1"));
    for (QString* b : {&p.dbA63, &p.dbA125, &p.dbA250, &p.dbA500, &p.dbA1000, &p.dbA2000, &p.dbA4000, &p.dbA8000})
        *b = QStringLiteral("10");
    // Both fans 10 dB per band: L = 13,01; the high bands give negative levels that still count.
    double sum = 0;
    // The two fans are added as powers, not as decibels: 10·log10(2·10^1) = 13,01.
    const double l = 10 * std::log10(2 * std::pow(10.0, 1.0));
    // Slope and offset per band, in the order of the loop above, 63 to 8000. The fifth band gives
    // 1,056 × 13,01 - 20,28 = -6,54 dB, which still adds 10^-0,654 = 0,22 to the sum.
    const double a[8] = {1, 0.98, 0.9014, 0.9629, 1.056, 0.968, 0.968, 0.968};
    const double b[8] = {0, -2.74, -1.94, -10.5, -20.28, -21.95, -21.95, -21.95};
    for (int k = 0; k < 8; ++k) sum += std::pow(10.0, (a[k] * l + b[k]) / 10);
    // The tolerance is tight enough to notice skipped bands: with the four negative ones the
    // result is about 16,20, without them about 16,14.
    EXPECT_NEAR(FanPageLpA(p, p), 10 * std::log10(sum), 1e-3);
}

// With debitLS set, flows given per hour are printed in litres per second: 1000 / 3,6 = 277,8,
// shown as 278 on both the by-pass line and the flow line.
TEST(DocBlocks, ByPassLineInLitresPerSecond)
{
    Doc d;
    const kv::MyFan p = fan(QStringLiteral("120"), QStringLiteral("1000"));
    FanPageValues v;
    v.pulsion = &p;
    // One fan may serve both sides, since the page gets it through const pointers.
    v.extraction = &p;
    v.debitLS = true;
    v.byPass = QStringLiteral("1000");
    PrintVentiloPDF(d.ctx, v, 100);
    const QString t = d.finish();
    EXPECT_NE(lineWith(t, QStringLiteral("T0922")).indexOf(QStringLiteral("278")), -1);
    EXPECT_NE(lineWith(t, QStringLiteral("T0110")).indexOf(QStringLiteral("278")), -1);
}

// At a factor of 0,75 the grid price of 1000 prints as 750,00, while an option marked net keeps
// its 200,00 and carries the T0108 mark: its price is taken as already net and isn't discounted
// again.
TEST(DocBlocks, NetPriceDetailAndNetOption)
{
    Doc d;
    PriceView v;
    v.showPrixBrut = false;
    v.coeffRemise = 0.75;
    v.devise = QStringLiteral("EUR");
    QVector<QStringList> grid{{QStringLiteral("A1"), QStringLiteral("Unit"), QStringLiteral("1000"), QStringLiteral("EUR")},
                              {QString(), QStringLiteral("Total"), QStringLiteral("1000"), QStringLiteral("EUR")}};
    PrintDetailPrixPDF(d.ctx, v, grid, 100, 1);
    EXPECT_EQ(d.posCourante, 100 + 8 + 34);
    QVector<kv::MyAccessories> opts(2);
    opts[0].id = QStringLiteral("510042");
    opts[0].quantite = QStringLiteral("1");
    opts[0].libelle = QStringLiteral("Net item");
    opts[0].total = QStringLiteral("200");
    opts[0].net = QStringLiteral("X");
    // The options start where the price detail left the cursor, so the two blocks follow each
    // other as they would on a real page.
    PrintOptionsPDF(d.ctx, v, opts, 2, d.posCourante, 1, false);
    const QString t = d.finish();
    EXPECT_NE(lineWith(t, QStringLiteral("A1")).indexOf(QStringLiteral("750,00 EUR")), -1);
    EXPECT_NE(lineWith(t, QStringLiteral("510042")).indexOf(QStringLiteral("(T0108) 200,00 EUR")), -1);
    EXPECT_NE(t.indexOf(QStringLiteral("T0776")), -1);
}

namespace {
// Any non-zero total is given as text with a decimal comma, and the id is repeated in the label.
// The "X" in net is what exempts the accessory from the discount.
kv::MyAccessories accessory(const char* id, const char* total, bool net = false)
{
    kv::MyAccessories a;
    a.id = QString::fromLatin1(id);
    a.quantite = QStringLiteral("1");
    a.libelle = QStringLiteral("Item ") + a.id;
    a.total = QString::fromLatin1(total);
    if (net) a.net = QStringLiteral("X");
    return a;
}
} // namespace

// An accessory without a price (a total of 0 or less) prints the on-request wording, in
// brackets after the net mark on a net option, and adds nothing to the mounted list's total,
// which is the sum of the printed lines, each rounded to the price decimals first.
TEST(DocBlocks, AccessoriesOnRequestAndTheirTotal)
{
    struct Case {
        const char* what;
        bool base;
        double factor;
        QVector<kv::MyAccessories> list;
        QVector<const char*> printed; // per line, as the line ends
        const char* total;            // the mounted list's total; nullptr: no total line
    };
    const Case cases[] = {
        {"mounted, gross", true, 1.0,
         {accessory("510001", "120"), accessory("510002", "0"), accessory("510003", "-5"), accessory("510004", "45,5")},
         {"120,00 EUR", "T0714", "T0714", "45,50 EUR"}, "165,50 EUR"},
        // 295 × 0,875 = 258,125 and 85 × 0,875 = 74,375 print 258,13 and 74,38: 332,51, not 332,50.
        {"mounted, net of 12,5 %", true, 0.875, {accessory("510001", "295"), accessory("510002", "85"), accessory("510003", "0")},
         {"258,13 EUR", "74,38 EUR", "T0714"}, "332,51 EUR"},
        {"apart, net-priced and discounted", false, 0.75,
         {accessory("510001", "0", true), accessory("510002", "120", true), accessory("510003", "0"), accessory("510004", "120")},
         {"(T0108) T0714", "(T0108) 120,00 EUR", "T0714", "90,00 EUR"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Doc d;
        PriceView v;
        // The factor decides the view: exactly 1.0 shows gross prices, anything else net ones. The
        // exact comparison works because the factors are literals from the table.
        v.showPrixBrut = c.factor == 1.0;
        v.coeffRemise = c.factor;
        v.devise = QStringLiteral("EUR");
        PrintOptionsPDF(d.ctx, v, c.list, c.list.size(), 100, int(c.list.size()), c.base);
        const QString t = d.finish();
        for (int i = 0; i < c.list.size(); ++i) {
            const QString line = lineWith(t, c.list[i].id);
            EXPECT_TRUE(line.endsWith(QString::fromLatin1(c.printed[i]))) << line.toStdString();
            // Catches a zero price standing as a word of its own, with or without a minus sign.
            // The boundary at the front lets 120,00 pass, since its 0,00 follows a digit.
            EXPECT_FALSE(QRegularExpression(QStringLiteral("(^| )-?0,00( |$)")).match(line).hasMatch()) << line.toStdString();
        }
        // Only the mounted list has a total line; for options listed apart the search has to come
        // back empty.
        const QString total = lineWith(t, QStringLiteral("T0314 :"));
        if (c.total) EXPECT_TRUE(total.endsWith(QString::fromLatin1(c.total))) << total.toStdString();
        else EXPECT_TRUE(total.isEmpty()) << total.toStdString();
    }
}

// A printed total is the sum of its printed lines: a price grid's total row and a coil
// section's price at a discount, and the price summary's net price over the unit's lines and
// its mounted accessories; a gross price typed over the lines' own is printed discounted as a
// whole.
TEST(DocBlocks, PrintedTotalsAreTheSumsOfThePrintedLines)
{
    // Two equal lines make the rounding visible: 295 × 0,875 = 258,125 prints as 258,13, so the
    // total must be 516,26, whereas discounting the 590 of the total row would give 516,25.
    const QVector<QStringList> grid{{QStringLiteral("A1"), QStringLiteral("Unit"), QStringLiteral("295"), QStringLiteral("EUR")},
                                    {QStringLiteral("A2"), QStringLiteral("Panel"), QStringLiteral("295"), QStringLiteral("EUR")},
                                    {QString(), QStringLiteral("Total"), QStringLiteral("590"), QStringLiteral("EUR")}};
    {
        SCOPED_TRACE("price grid and coil section at 12,5 %");
        Doc d;
        PriceView v;
        v.showPrixBrut = false;
        v.coeffRemise = 0.875;
        // Both blocks share one page and are told apart by label: T0314 is the total of the price
        // grid, T0777 the net price of the coil section. Neither v nor c is given a currency here;
        // the grid rows carry it.
        PrintDetailPrixPDF(d.ctx, v, grid, 100, 2);
        DocConditions c;
        PrintHRzBAPrixPDF(d.ctx, v, c, grid, 200);
        const QString t = d.finish();
        EXPECT_TRUE(lineWith(t, QStringLiteral("A1")).endsWith(QStringLiteral("258,13 EUR")));
        EXPECT_TRUE(lineWith(t, QStringLiteral("T0314 :")).endsWith(QStringLiteral("516,26 EUR")))
            << lineWith(t, QStringLiteral("T0314 :")).toStdString();
        EXPECT_NE(lineWith(t, QStringLiteral("T0777 :")).indexOf(QStringLiteral("516,26")), -1)
            << lineWith(t, QStringLiteral("T0777 :")).toStdString();
    }
    // The lines of the quotation: 8920 + 960 + 295 on the grid, 85 mounted (10260 gross).
    const QVector<QStringList> unit{{QStringLiteral("L1"), QStringLiteral("Unit"), QStringLiteral("8920"), QStringLiteral("EUR")},
                                    {QStringLiteral("L2"), QStringLiteral("Heater"), QStringLiteral("960"), QStringLiteral("EUR")},
                                    {QStringLiteral("L3"), QStringLiteral("Filter"), QStringLiteral("295"), QStringLiteral("EUR")},
                                    {QString(), QStringLiteral("Total"), QStringLiteral("10175"), QStringLiteral("EUR")}};
    const QVector<kv::MyAccessories> base{accessory("510001", "85"), accessory("510002", "0")};
    // The quoted lines are the grid without its total row, followed by the mounted accessories
    // that have a price. The total row would count everything twice, and 510002 with its 0 is left
    // out.
    const QVector<double> lines = QuotedLines(unit, base, base.size());
    // The extra parentheses keep the commas of the initialiser from splitting the macro's
    // arguments.
    EXPECT_EQ(lines, (QVector<double>{8920, 960, 295, 85}));
    struct Case {
        const char* what;
        const char* gross;    // the quotation's gross price
        bool brut;
        double factor;
        bool withLines;
        const char* printed;  // the summary's price
    };
    // The four rounded lines add up to 8977,51, but 10260 × 0,875 is 8977,50, the result when no
    // lines are passed. For a gross price of 10000 the lines no longer add up to it, so the whole
    // is discounted: 10000 × 0,875 = 8750,00.
    const Case cases[] = {
        // 7805,00 + 840,00 + 258,13 + 74,38
        {"net of 12,5 %", "10260", false, 0.875, true, "8977,51 EUR"},
        {"net, the lines not given", "10260", false, 0.875, false, "8977,50 EUR"},
        {"net of a gross price typed over the lines'", "10000", false, 0.875, true, "8750,00 EUR"},
        {"gross", "10260", true, 1.0, true, "10260,00 EUR"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Doc d;
        PriceView v;
        v.showPrixBrut = k.brut;
        v.coeffRemise = k.factor;
        DocConditions c;
        c.PB = QString::fromLatin1(k.gross);
        c.devise = QStringLiteral("EUR");
        // An empty vector stands for "lines not given" and leaves the gross price as the only
        // basis.
        PrintPrixPDF(d.ctx, v, c, 100, k.withLines ? lines : QVector<double>{});
        const QString t = d.finish();
        const QString line = lineWith(t, k.brut ? QStringLiteral("T0071 :") : QStringLiteral("T0777 :"));
        EXPECT_NE(line.indexOf(QString::fromLatin1(k.printed)), -1) << line.toStdString();
    }
}

// The quantity the price is quoted for: with gross prices in the discount line, with net
// prices (no discount line) on a line of its own under the net price, in the unit summary
// and in the coil section's; a quotation without a quantity prints no empty quantity line.
TEST(DocBlocks, PriceSummariesStateTheQuantityGrossOrNet)
{
    const QVector<QStringList> grid{{QStringLiteral("A1"), QStringLiteral("Unit"), QStringLiteral("2862,86"), QStringLiteral("CHF")},
                                    {QString(), QStringLiteral("Total"), QStringLiteral("2862,86"), QStringLiteral("CHF")}};
    struct Case {
        const char* what;
        bool brut;
        bool coil;
        const char* quantity;
        const char* second; // the summary's second line; nullptr: none
    };
    const Case cases[] = {
        {"unit, gross", true, false, "2", "T0072 : 12,5 % (2 T0091)"},
        {"unit, net", false, false, "2", "T0090 : 2 T0091"},
        {"coil section, gross", true, true, "3", "T0072 : 12,5 % (3 T0091)"},
        {"coil section, net", false, true, "3", "T0090 : 3 T0091"},
        {"unit, net, no quantity", false, false, "", nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Doc d;
        PriceView v;
        v.showPrixBrut = k.brut;
        // The gross cases use a factor of 1.0, yet their discount line must read 12,5 %: that
        // percentage comes from the text in c.remise.
        v.coeffRemise = k.brut ? 1.0 : 0.875;
        DocConditions c;
        c.PB = QStringLiteral("2862,86");
        c.devise = QStringLiteral("CHF");
        c.remise = QStringLiteral("12,5");
        c.quantite = QString::fromLatin1(k.quantity);
        // The coil section takes its price from the grid and the unit summary from c.PB. Both hold
        // 2862,86, so one expectation serves the two blocks.
        if (k.coil) PrintHRzBAPrixPDF(d.ctx, v, c, grid, 100);
        else PrintPrixPDF(d.ctx, v, c, 100);
        const QString t = d.finish();
        const QString price = lineWith(t, k.brut ? QStringLiteral("T0071 :") : QStringLiteral("T0777 :"));
        // The net price is 2862,86 × 0,875 = 2505,0025, printed as 2505,00.
        EXPECT_NE(price.indexOf(k.brut ? QStringLiteral("2862,86 CHF") : QStringLiteral("2505,00 CHF")), -1) << t.toStdString();
        const QString quantity = lineWith(t, k.brut ? QStringLiteral("T0072 :") : QStringLiteral("T0090 :"));
        if (k.second) {
            EXPECT_TRUE(quantity.startsWith(QString::fromLatin1(k.second))) << t.toStdString();
        } else {
            EXPECT_TRUE(quantity.isEmpty()) << quantity.toStdString();
            // Searching the whole page for the unit word also catches a quantity printed without
            // its label.
            EXPECT_FALSE(t.contains(QStringLiteral("T0091"))) << t.toStdString();
        }
        // The net summary has no discount line.
        EXPECT_EQ(t.contains(QStringLiteral("T0072")), k.brut) << t.toStdString();
    }
}

// On a technical sheet the price summary prints no price, so a price text that isn't a number must
// do no harm, and without comments the cursor stays at its start of 300.
TEST(DocBlocks, TechnicalSheetSummaryWithoutCommentsTakesNoSpace)
{
    Doc d;
    PriceView v;
    v.ficheTechnique = true;
    DocConditions c;
    c.PB = QStringLiteral("not a number");
    PrintPrixPDF(d.ctx, v, c, 300);
    EXPECT_EQ(d.posCourante, 300);
    d.finish();
}

// The output structure is all zeros and the exchanger is shown as unrated: inlet values still
// print, and results appear as dashes instead of zeros. The flow of 1000 shows up twice, as 278
// and as 1000 / 3600 = 0,28 m³/s.
TEST(DocBlocks, UnratedExchangerPrintsInletAndDashes)
{
    Doc d;
    kv::TGS_INPUT in{};
    kv::TGS_OUTPUT out{};
    in = {1013, 1000, -10, 90, 1000, 22, 40, 0, 0};
    ExchangerView x{&in, &out, false, true};
    // PrintHRPDF gets no start position and begins at the cursor, so the cursor is set by hand.
    d.posCourante = 100;
    PrintHRPDF(d.ctx, x, QStringLiteral("HR"));
    // Three description lines: frame T .. T + 122, the next block at T + 126.
    EXPECT_EQ(d.posCourante, 226);
    const QString t = d.finish();
    EXPECT_NE(lineWith(t, QStringLiteral("T0195")).indexOf(QStringLiteral("1013")), -1);
    EXPECT_NE(lineWith(t, QStringLiteral("T0110")).indexOf(QStringLiteral("278")), -1);
    EXPECT_NE(lineWith(t, QStringLiteral("T0483")).indexOf(QStringLiteral("-")), -1);
    EXPECT_NE(lineWith(t, QStringLiteral("m³/s")).indexOf(QStringLiteral("0,28")), -1);
}

TEST(DocBlocks, ConnectionsAndDampers)
{
    // Follows the cursor through the connection blocks, each of which is 18 high when it takes
    // space.
    Doc d;
    kv::MySING none, er, sr, au;
    er.sing = QStringLiteral("ER");
    er.DIA = QStringLiteral("250");
    sr.sing = QStringLiteral("SR");
    sr.DIA = QStringLiteral("160");
    au.sing = QStringLiteral("AU");
    PrintERSRPDF(d.ctx, none, none, none, none, 100);
    // The start of 100 passed in must not reach the cursor when all four connections are empty.
    EXPECT_EQ(d.posCourante, 10); // nothing printed, the cursor stays
    PrintERSRPDF(d.ctx, er, none, none, sr, 100);
    // The first and fourth connections share a single block, so two of them cost 18 and not 36.
    EXPECT_EQ(d.posCourante, 118);
    PrintAUVKPDF(d.ctx, none, none, none, 118, true);
    // With the last argument true the block takes its 18 even though all three connections are
    // empty.
    EXPECT_EQ(d.posCourante, 136);
    PrintAUVKPDF(d.ctx, au, none, none, 136, false);
    PrintVEXBAPDF(d.ctx, d.posCourante);
    // Two more blocks of 18: the AU one from 136 to 154, then this one to 172.
    EXPECT_EQ(d.posCourante, 172);
    const QString t = d.finish();
    EXPECT_NE(t.indexOf(QStringLiteral("T0347 - ER \u00F8 250 mm")), -1);
    EXPECT_NE(t.indexOf(QStringLiteral("T0348 - SR \u00F8 160 mm")), -1);
    EXPECT_NE(t.indexOf(QStringLiteral("T0351 - AU")), -1);
    EXPECT_NE(t.indexOf(QStringLiteral("T0353 - OUT")), -1);
}

TEST(DocBlocks, TitledDescriptionAndBarCode)
{
    Doc d;
    PrintTitledDescriptionPDF(d.ctx, QStringLiteral("txt0666"), QStringLiteral("CB"), 100);
    EXPECT_EQ(d.posCourante, 144); // three lines: frame 40 high, next block at start + 44
    QString error;
    EXPECT_TRUE(PrintBarCodeQCPDF(d.ctx, QStringLiteral("PD0450-ABC-123"), 144, &error));
    EXPECT_EQ(d.posCourante, 178);
    // A text that can't be coded returns false but moves the cursor by the same 34 as a printed
    // bar code, so the blocks after it keep their places.
    EXPECT_FALSE(PrintBarCodeQCPDF(d.ctx, QStringLiteral("lower~case"), 178, &error));
    EXPECT_EQ(d.posCourante, 212);
    const QString t = d.finish();
    EXPECT_NE(t.indexOf(QStringLiteral("T0666")), -1);
    EXPECT_NE(t.indexOf(QStringLiteral("CB line 3")), -1);
}
