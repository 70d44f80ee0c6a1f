// The PARIO DV documents written as PDF and read back: every kind, the page total, the header,
// the technical blocks, the price blocks gross and net, the failures, the CSV lists.

#include "DocWorld.h"

#include <KvNumber.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace pariodoc;

namespace {

// The "x/N" page fields of the headers, in order.
QStringList pageFields(const QString& text)
{
    QStringList out;
    // The width of the gap after the label depends on the layout, so any run of blanks is
    // accepted; only the group, such as "1/3", is kept.
    static const QRegularExpression re(QStringLiteral("Page :\\s+(\\d+/\\d+)"));
    for (auto it = re.globalMatch(text); it.hasNext();) out << it.next().captured(1);
    return out;
}

// The first line holding both texts.
QString lineWithBoth(const QString& text, const QString& a, const QString& b)
{
    // Two texts pin down a row, such as the unit's price line, when its code alone may also stand
    // elsewhere.
    for (const QString& l : text.split(u'\n'))
        if (l.contains(a) && l.contains(b)) return l.simplified();
    return QString();
}

QString readFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads like an empty one. The mode has no text translation, so
    // the CSV line ends stay "\r\n" for the comparison.
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromLatin1(f.readAll());
}

void addAccessories(pario::ParioState& st)
{
    // Each list gets three slots, but only one base row and two option rows are filled below; the
    // rest stay blank and must not show up in a document or list.
    st.Accessoires.resize(3);
    st.AccessoiresBase.resize(3);
    st.AccessoiresOption.resize(3);
    // Two pieces at 45 make the 90,00 of the price text. The quantity of 2 also lets the CSV test
    // see one row per piece.
    st.AccessoiresBase[0] = {1, QStringLiteral("510042"), QStringLiteral("2"), true, QStringLiteral("45"), QString(),
                             QStringLiteral("OPT-SIPH Siphon"), QStringLiteral("90,00"), QStringLiteral("1")};
    // The "X" marks a net option: its 380,00 stays as it is when the discount factor is applied,
    // unlike the next row's 100,00.
    st.AccessoiresOption[0] = {2, QStringLiteral("510096"), QStringLiteral("1"), false, QStringLiteral("380"),
                               QStringLiteral("X"), QStringLiteral("OPT-CO2 CO2 sensor"), QStringLiteral("380,00"), QString()};
    // The semicolon in the description is deliberate test data, because it is also the column
    // separator of the CSV lists.
    st.AccessoiresOption[1] = {3, QStringLiteral("510097"), QStringLiteral("1"), false, QStringLiteral("100"), QString(),
                               QStringLiteral("OPT-RH Humidity; sensor"), QStringLiteral("100,00"), QString()};
}

} // namespace

TEST(ParioDocuments, QuotationPrintsTheRealPageTotalAndTheHeader)
{
    DocWorld w;
    w.configure(QStringLiteral("450 BE R"));
    const QString pdf = w.print(0);
    const QString t = pdfText(pdf);
    const int pages = pdfPages(pdf);
    EXPECT_EQ(pages, 3); // technical page, price page, plan page
    // Every page header carries the real total; the plan page has no header.
    EXPECT_EQ(pageFields(t), (QStringList{QStringLiteral("1/3"), QStringLiteral("2/3")}));
    EXPECT_NE(t.indexOf(QStringLiteral("Offre de prix PARIO DV")), -1);
    EXPECT_NE(t.indexOf(QStringLiteral("Acme Buildings")), -1);
    EXPECT_NE(t.indexOf(QStringLiteral("Q-2026-031")), -1);
    // ":" before the weight, no blank.
    EXPECT_NE(t.indexOf(QStringLiteral("PARIO DV 450 BE R (Weight:117,0 kg)")), -1);
    EXPECT_NE(t.indexOf(QStringLiteral("Printed by PARIO DV selection program")), -1);
    // The list also collects what the UI hook reports, so an empty one means that neither source
    // gave a message.
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("\n").toStdString();
}

// The unit's plan drawing missing: one message names it and no document is written (the plan
// is what its page is for).
TEST(ParioDocuments, AMissingPlanGivesOneMessageAndNoDocument)
{
    DocWorld w;
    w.configure(QStringLiteral("450 BE R"));
    QDir drawings(w.tree.programDir + QStringLiteral("Drawings"));
    // Removes the drawing in every format, so no other file of that name can stand in for it. Only
    // the tree's copy is touched.
    for (const QString& f : drawings.entryList({QStringLiteral("070010.*")}, QDir::Files)) drawings.remove(f);
    // Starts as true, so the false checked below can only come from print().
    bool done = true;
    const QString pdf = w.print(0, false, false, false, false, QStringLiteral("noplan.pdf"), &done);
    EXPECT_FALSE(done);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(w.messages.size(), 1) << w.messages.join("\n").toStdString();
    // value(0) gives an empty text for an empty list, so a missing message fails the check instead
    // of ending the run.
    EXPECT_NE(w.messages.value(0).indexOf(QStringLiteral("070010.wmf")), -1);
}

TEST(ParioDocuments, TechnicalBlocksOfAQuotation)
{
    DocWorld w;
    w.configure(QStringLiteral("450 GT R"));
    const QString t = pdfText(w.print(0));
    // Both fans take 120 W at 1000 m³/h: 240 W over 0,2778 m³/s is 864, printed in thousands as
    // 0,86.
    EXPECT_NE(lineWith(t, QStringLiteral("Specific fan power")).indexOf(QStringLiteral("0,86")), -1);
    EXPECT_NE(lineWith(t, QStringLiteral("Pressure ratio")).indexOf(QStringLiteral("87,5")), -1);
    // The blanks between label and figures depend on the page layout, so they are removed before
    // the search.
    EXPECT_NE(squeeze(t).indexOf(QStringLiteral("Numberoffans:1+1")), -1);
    EXPECT_NE(t.indexOf(QStringLiteral("-(dB re.10E-12 W/m²)")), -1);
    EXPECT_NE(t.indexOf(QStringLiteral("(RF=600000000/DF=1/ZF=20,40)")), -1);
    // 450 GT has a by-pass limit of 950 m³/h.
    EXPECT_NE(squeeze(lineWith(t, QStringLiteral("Specific fan power"))).indexOf(QStringLiteral("950m³/h")), -1);
    // The exchanger block: rated values and the description of the aluminium exchanger.
    EXPECT_NE(lineWith(t, QStringLiteral("Atmospheric pressure")).indexOf(QStringLiteral("1013 mbar")), -1);
    EXPECT_NE(t.indexOf(QStringLiteral("Counterflow plate heat exchanger in aluminium.")), -1);
    // The filter texts in the order txt1, txt2.
    EXPECT_NE(t.indexOf(QStringLiteral("Cassette filter ePM1 55%")), -1);
}

TEST(ParioDocuments, DescriptionKeysByModel)
{
    // `expect` must appear in the model's technical sheet and `absent` must not, which shows that
    // the right description was chosen and where it ends.
    struct Case { const char* model; const char* expect; const char* absent; };
    const Case cases[] = {
        // "Quelto": 34 lines wrap to more than 30; only the first 30 print.
        {"1000 GT R", "(line 29)", "(line 30)"},
        {"300T R", "PARIO DV UP ECO ceiling unit", "Feature 1"},
        {"450T GT R", "PARIO DV UP 450 unit", "Feature 1"},
    };
    for (const Case& c : cases) {
        DocWorld w;
        w.configure(QString::fromLatin1(c.model));
        const QString t = pdfText(w.print(1));
        EXPECT_NE(t.indexOf(QString::fromLatin1(c.expect)), -1) << c.model;
        EXPECT_EQ(t.indexOf(QString::fromLatin1(c.absent)), -1) << c.model;
    }
    // The empty lines of "QueltoECO" close up; its control box is the ECO one.
    DocWorld w;
    w.configure(QStringLiteral("450 BE R"));
    const QString t = pdfText(w.print(0));
    const int a = t.indexOf(QStringLiteral("high-efficiency EC fans.")), b = t.indexOf(QStringLiteral("Integrated by-pass"));
    // Without the first text the distance measured next would mean nothing, so the test stops
    // here.
    ASSERT_GT(a, 0);
    // Exactly one line break between the two texts means that they stand on neighbouring lines,
    // with no gap left by the empty ones.
    EXPECT_EQ(t.mid(a, b - a).count(u'\n'), 1);
    EXPECT_NE(t.indexOf(QStringLiteral("ECO control box")), -1);
    DocWorld g;
    g.configure(QStringLiteral("450T GT R"));
    EXPECT_NE(pdfText(g.print(0)).indexOf(QStringLiteral("Control box with three speeds")), -1);
}

TEST(ParioDocuments, OrderFormStartsWithThePricePage)
{
    DocWorld w;
    w.configure(QStringLiteral("450 BE R"));
    const QString pdf = w.print(2);
    const QString t = pdfText(pdf);
    EXPECT_EQ(pdfPages(pdf), 1);
    EXPECT_EQ(pageFields(t), QStringList{QStringLiteral("1/1")});
    EXPECT_NE(t.indexOf(QStringLiteral("Production")), -1);
    // The search covers the whole text, so a single fan label would reveal a technical page in the
    // order form.
    EXPECT_EQ(t.indexOf(QStringLiteral("Fan")), -1);
    EXPECT_TRUE(w.messages.isEmpty()); // no plan page
}

TEST(ParioDocuments, KindOutsideTheThreeGivesOneEmptyPage)
{
    DocWorld w;
    w.configure(QStringLiteral("450 BE R"));
    const QString pdf = w.print(3);
    // The file still has one page although the estimate below counts 0 for this kind.
    EXPECT_EQ(pdfPages(pdf), 1);
    EXPECT_TRUE(pdfText(pdf).trimmed().isEmpty());
    // The page estimate is a method of the print form, which print() keeps to itself, so the test
    // builds its own from the same state and choices.
    pario::TFrm_Impressions f(*w.dm, w.st(), w.choices());
    EXPECT_EQ(f.GetNbrePage(3, false, false, false), 0);
    // The two certificate flags add their 2 pages even to a kind that has none of its own: 0 + 2.
    EXPECT_EQ(f.GetNbrePage(3, true, true, false), 2);
}

TEST(ParioDocuments, PageEstimateByKind)
{
    DocWorld w;
    w.configure(QStringLiteral("450 BE R"));
    pario::TFrm_Impressions f(*w.dm, w.st(), w.choices());
    // One technical page and one price page; the order form has no technical page.
    EXPECT_EQ(f.GetNbrePage(0, false, false, false), 2);
    EXPECT_EQ(f.GetNbrePage(1, false, false, false), 2);
    EXPECT_EQ(f.GetNbrePage(2, false, false, false), 1);
    // 2 pages of the quotation plus 2 for the two flags.
    EXPECT_EQ(f.GetNbrePage(0, true, true, false), 4);
    // No CertifLOT6 row for the unit: the information sheet only.
    EXPECT_EQ(f.GetNbrePage(0, false, false, true), 3);
}

TEST(ParioDocuments, TechnicalSheetHidesEveryPrice)
{
    DocWorld w;
    w.configure(QStringLiteral("450 BE R"));
    addAccessories(w.st());
    // The conditions are read when the document is printed, so a remark set after configure()
    // still reaches it.
    w.dm->S.MyConditions.commentaires1 = QStringLiteral("Delivered on site");
    const QString t = pdfText(w.print(1));
    // Amounts print with their currency, so a text without "EUR" covers the unit, the accessories
    // and the totals at once.
    EXPECT_EQ(t.indexOf(QStringLiteral("EUR")), -1);
    EXPECT_EQ(t.indexOf(QStringLiteral("Gross price :")), -1);
    EXPECT_NE(t.indexOf(QStringLiteral("Delivered on site")), -1);
    // The accessory row itself stays; only its price is left out.
    EXPECT_NE(t.indexOf(QStringLiteral("510096")), -1);
}

TEST(ParioDocuments, GrossAndNetPricesAsTheFormShowsThem)
{
    {
        // The block ends this world before the next one installs its message hook, since the
        // destructor clears the hook for the whole process.
        DocWorld w;
        w.configure(QStringLiteral("450 BE R"));
        addAccessories(w.st());
        const QString t = pdfText(w.print(0));
        EXPECT_NE(lineWithBoth(t, QStringLiteral("070010"), QStringLiteral("PARIO")).indexOf(QStringLiteral("2740,00 EUR")), -1);
        // Both figures come from the conditions that configure() fills in: remise 25 and quantite
        // 2.
        EXPECT_NE(lineWith(t, QStringLiteral("Discount :")).indexOf(QStringLiteral("25 % (2 pieces)")), -1);
        EXPECT_NE(lineWith(t, QStringLiteral("510042")).indexOf(QStringLiteral("90,00 EUR")), -1);
        EXPECT_NE(lineWith(t, QStringLiteral("510096")).indexOf(QStringLiteral("380,00 EUR")), -1);
        EXPECT_NE(lineWith(t, QStringLiteral("510097")).indexOf(QStringLiteral("100,00 EUR")), -1);
    }
    DocWorld w;
    w.configure(QStringLiteral("450 BE R"));
    addAccessories(w.st());
    w.dm->S.ShowPrixBrut = false;
    // The factor is applied to the gross prices: 2740 x 0.75 = 2055, 90 x 0.75 = 67,50 and 100 x
    // 0.75 = 75.
    w.dm->S.CoeffRemise = 0.75;
    const QString t = pdfText(w.print(0));
    EXPECT_NE(lineWithBoth(t, QStringLiteral("070010"), QStringLiteral("PARIO")).indexOf(QStringLiteral("2055,00 EUR")), -1);
    // The discount is already inside the net prices, so it gets no line of its own.
    EXPECT_EQ(t.indexOf(QStringLiteral("Discount :")), -1);
    EXPECT_NE(lineWith(t, QStringLiteral("510042")).indexOf(QStringLiteral("67,50 EUR")), -1);
    // A net option keeps its own price.
    EXPECT_NE(lineWith(t, QStringLiteral("510096")).indexOf(QStringLiteral("380,00 EUR")), -1);
    EXPECT_NE(lineWith(t, QStringLiteral("510097")).indexOf(QStringLiteral("75,00 EUR")), -1);
    // Without detail the lines carry no price.
    DocWorld d;
    d.configure(QStringLiteral("450 BE R"));
    d.dm->S.ShowPrixAvecDetail = false;
    const QString u = pdfText(d.print(0));
    EXPECT_EQ(lineWithBoth(u, QStringLiteral("070010"), QStringLiteral("PARIO")).indexOf(QStringLiteral("EUR")), -1);
    // Hiding the detail affects the single lines only; the total keeps its amount.
    EXPECT_NE(lineWith(u, QStringLiteral("Gross price :")).indexOf(QStringLiteral("2740,00 EUR")), -1);
}

TEST(ParioDocuments, BarCodeAfterTheProductionSheet)
{
    DocWorld w;
    w.configure(QStringLiteral("450 BE R"));
    w.form->BitBtnWithColor1Click(); // the offer button renews the QC code
    // With an empty code the document would have no bar code to place and the checks below would
    // prove nothing.
    ASSERT_FALSE(w.dm->S.CodeBarreQC.isEmpty());
    const QString pdf = w.print(2);
    // The bar code has to fit on the order form's single page.
    EXPECT_EQ(pdfPages(pdf), 1);
    EXPECT_NE(pdfText(pdf).indexOf(QStringLiteral("Production")), -1);
}

TEST(ParioDocuments, UnratedExchangerPrintsTheInletAndDashes)
{
    DocWorld w;
    w.configure(QStringLiteral("450 BE R"));
    // The exchanger output still holds the figures rated in configure(), so the flag alone must
    // turn them into dashes.
    w.dm->S.GSOutNotCalculated = true;
    const QString t = pdfText(w.print(0));
    EXPECT_NE(lineWith(t, QStringLiteral("Air velocity")).indexOf(QStringLiteral("-")), -1);
    // The inlet temperature is an input of the duty, not a result, so it prints even without a
    // rating.
    EXPECT_NE(lineWith(t, QStringLiteral("Air inlet temperature")).indexOf(QStringLiteral("-10,0")), -1);
}

TEST(ParioDocuments, AFigureThatIsNotANumberWritesNothing)
{
    DocWorld w;
    w.configure(QStringLiteral("450 BE R"));
    const QString path = w.out + QStringLiteral("doc.pdf");
    {
        // The inner block closes the file, so its content is on disk before print() works on the
        // same path.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier");
    }
    // The form is already priced, so the bad text is first met while the document is being
    // written.
    w.st().detailGrid.lines[0].price = QStringLiteral("12x");
    bool ok = true;
    w.print(0, false, false, false, false, QStringLiteral("doc.pdf"), &ok);
    EXPECT_FALSE(ok);
    // The earlier document survives a failed print unchanged, and the folder listing below shows
    // that no partial file stays beside it.
    EXPECT_EQ(readFile(path), QStringLiteral("earlier"));
    EXPECT_EQ(QDir(w.out).entryList(QDir::Files), QStringList{QStringLiteral("doc.pdf")});
    // last() needs a list that is not empty, so this check must stop the test.
    ASSERT_FALSE(w.messages.isEmpty());
    EXPECT_NE(w.messages.last().indexOf(QStringLiteral("12x")), -1);
}

TEST(ParioDocuments, CsvListsBesideThePdf)
{
    DocWorld w;
    w.configure(QStringLiteral("450 BE R"));
    addAccessories(w.st());
    // The export takes a path without extension and adds "_IdBase.csv" and "_IdOption.csv" itself.
    const QString stem = w.out + QStringLiteral("offer");
    pario::TFrm_Impressions f(*w.dm, w.st(), w.choices());
    ASSERT_TRUE(f.ExportOffreCSV(stem));
    const QString base = readFile(stem + QStringLiteral("_IdBase.csv"));
    EXPECT_TRUE(base.startsWith(QStringLiteral("Codeid; Qty; Description; Mounted\r\n")));
    EXPECT_NE(base.indexOf(QStringLiteral(";1;PARIO DV 450 BE R;")), -1);
    // The siphon has quantity 2 and is written as two rows of quantity 1.
    EXPECT_EQ(base.count(QStringLiteral("510042;1;OPT-SIPH Siphon")), 2);
    const QString opt = readFile(stem + QStringLiteral("_IdOption.csv"));
    // The semicolon of the description became a comma; left in place it would split the field into
    // two columns.
    EXPECT_NE(opt.indexOf(QStringLiteral("OPT-RH Humidity, sensor")), -1);
    // Without separate options a stale option file is removed.
    w.st().AccessoiresOption = QVector<kv::MyAccessories>(3);
    ASSERT_TRUE(f.ExportOffreCSV(stem));
    EXPECT_FALSE(QFileInfo::exists(stem + QStringLiteral("_IdOption.csv")));
    // With the coil section ticked the coil grid's coded rows follow the unit's.
    w.st().coilGrid.lines = {kv::PriceLine{QStringLiteral("BAP450-2"), QStringLiteral("Water coil"), QStringLiteral("600"),
                                           QStringLiteral("EUR"), QStringLiteral("2"), QStringLiteral("1")}};
    // The export does not go through print(), so adjustChoices has no effect here and the coil is
    // ticked on the choices directly.
    pario::DocChoices c = w.choices();
    c.coil = true;
    // A second print form is built with the changed choices, while `f` was made from those without
    // the coil.
    pario::TFrm_Impressions g(*w.dm, w.st(), c);
    ASSERT_TRUE(g.ExportOffreCSV(stem));
    EXPECT_NE(readFile(stem + QStringLiteral("_IdBase.csv")).indexOf(QStringLiteral("BAP450-2;1;Water coil;1")), -1);
}

TEST(ParioDocuments, ElectricHeatersInTheSupplyAndProductionBlocks)
{
    DocWorld w;
    w.configure(QStringLiteral("300T R"));
    // isVisibleTo() tells whether the group would show once the form does, so it works on a form
    // that was never opened on screen. The heater choice must be offered for this model, or the
    // clicks below would test nothing.
    ASSERT_TRUE(w.form->wwRadioGroup1->isVisibleTo(w.form.get()));
    w.form->wwRadioGroup1->clickItem(1);
    w.form->wwRadioGroup8->clickItem(1);
    // The two clicks changed options, which resets the fans, so they are filled again before
    // printing.
    w.setFans();
    // A pressure drop above 0 shows that the click reached the component records the document is
    // printed from.
    ASSERT_GT(w.st().sing.SingKWin.PDC, 0);
    const QString t = pdfText(w.print(0));
    EXPECT_NE(t.indexOf(QStringLiteral("!!! 2 KW = 2 extra IG")), -1);
    EXPECT_NE(squeeze(t).indexOf(QStringLiteral("KWin+KWout")), -1);
}
