// VENTRA ZDV's documents read back from the PDF (pdftotext, pdfinfo): the three kinds with
// their real page totals, the fire-bypass page, the technical blocks by configuration, supply
// and production by heaters, the schema's drawing numbers, the side views, the coil section
// page, the estimate, the quotation forms' values and the road from the chart through the
// quotation form to the saved PDF, its lists and the datasheet in real modal loops.
#include "KvModal.h"
#include "KvPdfRead.h"
#include "ZdvDocsProgram.h"

#include <CatalogueData.h>
#include <DmRecords.h>
#include <KvNumber.h>
#include <KvUi.h>
#include <ModelChart.h>
#include <ProgramBlock.h>
#include <QuotationOpen.h>
#include <SideDetailForm.h>
#include <Src_DM1.h>
#include <Src_Menu.h>
#include <Src_Offert_a.h>
#include <VentraZdvProfile.h>
#include <ZdvForm.h>
#include <ZdvImpressions.h>
#include <ZdvQuotation.h>

#include <QLineEdit>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv;
using ventrazdv::TFrm_Main;
using zdvtest::Program;

namespace {
using kvtest::pageFields;
using kvtest::pdfPages;
using kvtest::pdfText;
// One entry for each page, in document order, so a list index is the page number less one.
QStringList pages(const QString& text) { return kvtest::pdfPagesText(text); }
// The page that holds a text (-1: none).
int pageOf(const QString& text, const QString& what) {
    const QStringList p = pages(text);
    for (int i = 0; i < p.size(); ++i)
        if (p[i].contains(what)) return i;
    return -1;
}

// One running program with one open configuration form and a temporary folder for its PDFs. The
// form refers to the program's data, so it is declared after the program and destroyed before it.
// Failure messages from successive prints gather in one list, which most tests expect to be empty
// at the end, while the page estimate is that of the latest print only.
struct Docs {
    Program pr;
    std::unique_ptr<TFrm_Main> f;
    QTemporaryDir dir;
    QStringList failures;
    int estimate = 0;
    // Fills the price settings and quotation conditions directly, so that a document can be
    // printed without going through the quotation form. The amount is text with a decimal comma.
    explicit Docs(const QString& model = "RIRA12", const QByteArray& machine = {}) : pr(machine) {
        f = pr.open(model);
        pr.dm().S.ShowPrixAvecDetail = true;
        pr.dm().S.ShowPrixBrut = true;
        pr.dm().S.CoeffRemise = 1.0;
        auto& c = pr.dm().S.MyConditions;
        c.PB = "9000,00";
        c.remise = "25";
        c.quantite = "1";
        c.devise = "EUR";
    }
    // The printing form of the form's configuration, or of other choices than the form holds.
    std::unique_ptr<ventrazdv::TFrm_Impressions> form(const ventrazdv::ZdvChoices* z = nullptr) {
        // Other choices replace only the choices: the drawings and remaining inputs still come
        // from the open form. A test can therefore print a combination that the form's own rules
        // would not let a user keep.
        return std::make_unique<ventrazdv::TFrm_Impressions>(pr.dm(), f->documentInputs(), z ? *z : f->zdvChoices());
    }
    // Prints without opening a viewer and returns the file's path, also when printing failed,
    // since the failure is recorded as a test expectation. The kind is an index into the three
    // titles, so it must be 0, 1 or 2. Printing again under the same name replaces the file, which
    // is why the tests give each document its own name.
    QString print(int kind, bool peb = false, const QString& name = "doc.pdf", const ventrazdv::ZdvChoices* z = nullptr) {
        // The bar code goes into the shared state before the printing form is built, so it matches
        // the choices the configuration form holds at this moment.
        pr.dm().S.CodeBarreQC = f->GetBarCode();
        auto d = form(z);
        const QString file = dir.filePath(name);
        d->AllBox1.setChannel(PdfKit::Channel::Pdf);
        d->AllBox1.setFileName(file);
        d->AllBox1.setWantShow(false);
        d->onFailure = [this](const QString& t) { failures << t; };
        const QString choix[] = {"Offre de prix", "Fiche technique", "Bon de commande KVG"};
        EXPECT_TRUE(d->PrintOffreVTDVPDF(choix[kind], kind, peb, false, false)) << failures.join("\n").toStdString();
        // Asked of the same printing form with the same kind and certificate flag as the print, so
        // tests can compare this count with the pages really written.
        estimate = d->GetNbrePage(kind, peb, false);
        return file;
    }
    QString T(const char* key) { return pr.dm().Text(QString::fromLatin1(key)); }
    // The groups run round the unit: 0 top left, 1 bottom left, 2 bottom right, 3 top right. The
    // four connection values in the choices use the same order.
    ui::KvRadioGroup* side(int g) { return f->wwRadioGroupSide[size_t(g)]; } // wwRadioGroup3 + g
};

const QString kFireBypassLine = QStringLiteral("Line 1 of the fire-bypass description.");
// The fire-bypass page with its drawing, which follows on the next page when the description
// (the sample's thirty lines) leaves it no room.
QString fireBypassPage(const QString& text) {
    const int p = pageOf(text, kFireBypassLine);
    // value() returns an empty string past the last page, so a description that ends the document
    // needs no special case. The second page is added even when the drawing fitted on the first,
    // which does no harm to searches for texts.
    return pages(text).value(p) + pages(text).value(p + 1);
}
} // namespace

TEST(VentraZdvDocuments, KindsCarryTheRealPageTotalAndTheFireBypassPageOnlyWithTheTechnicalPart) {
    Docs d;
    d.f->wwCheckBoxFireBP->click();
    ASSERT_TRUE(d.f->wwCheckBoxFireBP->isChecked());
    // The kind, whether it has the technical part, and how often the notice txt0437 must appear.
    // Only the datasheet, kind 1, shows it twice; the order form, kind 2, has no technical part
    // and therefore no fire-bypass page, although the box stays ticked.
    struct Case { int kind; bool technical; int notices; };
    for (Case c : {Case{0, true, 1}, Case{1, true, 2}, Case{2, false, 1}}) {
        const QString pdf = d.print(c.kind, false, QString("kind%1.pdf").arg(c.kind));
        const QString t = pdfText(pdf);
        const int n = pdfPages(pdf);
        ASSERT_GT(n, 0) << c.kind;
        const QStringList fields = pageFields(t);
        // One field for each page; stopping here also keeps the loop below inside the list. For
        // three pages the fields must read 1/3, 2/3 and 3/3.
        ASSERT_EQ(fields.size(), n) << t.toStdString();
        for (int i = 0; i < n; ++i) EXPECT_EQ(fields[i], QString("%1/%2").arg(i + 1).arg(n)) << c.kind;
        EXPECT_EQ(d.estimate, n) << c.kind;
        EXPECT_EQ(t.contains("Counterflow heat-recovery unit VENTRA ZDV"), c.technical) << c.kind;
        EXPECT_TRUE(t.contains(d.T("txt0354")));
        // The fire-bypass page follows the technical part and comes before the price part.
        const int fb = pageOf(t, kFireBypassLine);
        if (c.technical) {
            // At least 1, because page 0 belongs to the technical part. The comparison with the
            // first page of the price part is strict, so the two may not share a page.
            ASSERT_GE(fb, 1) << t.toStdString();
            EXPECT_TRUE(pages(t)[fb].contains(d.T("txt0822")));
            EXPECT_LT(fb, pageOf(t, d.T("txt0354")));
        } else {
            EXPECT_EQ(fb, -1);
        }
        EXPECT_EQ(int(t.count(d.T("txt0437"))), c.notices) << c.kind;
    }
    // Without the fire bypass the quotation has two pages less: its description and, after the
    // sample's thirty lines, its drawing on a page of its own.
    const QString withPdf = d.print(0, false, "with.pdf");
    const int with = pdfPages(withPdf);
    const QStringList withPages = pages(pdfText(withPdf));
    const int fb = pageOf(pdfText(withPdf), kFireBypassLine);
    EXPECT_FALSE(withPages.value(fb).contains("A = "));
    EXPECT_TRUE(withPages.value(fb + 1).contains("A = "));
    // A second click unticks the box, and the configuration is otherwise that of the print before,
    // so the difference in pages comes from the fire bypass alone.
    d.f->wwCheckBoxFireBP->click();
    const QString pdf = d.print(0, false, "without.pdf");
    EXPECT_EQ(pdfPages(pdf), with - 2);
    EXPECT_FALSE(pdfText(pdf).contains(kFireBypassLine));
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

TEST(VentraZdvDocuments, FireBypassTextsAirflowsDimensionsAndStreamsByFanAndHand) {
    Docs d;
    // Gives the KVG row known airflows before anything is printed. The document shows them in l/s,
    // which is the stored value divided by 3.6: 1800 becomes 500, and 1000 becomes 277.8, printed
    // as 278.
    d.pr.dm().KalvorGroupSession.exec(d.pr.dm().profile().databaseName,
                                      "UPDATE FireBypass SET DEBITnom='1800', DEBITmax='1000' WHERE MODELE='RIRA12' "
                                      "AND FANtype='KVG'");
    d.f->wwCheckBoxFireBP->click();
    d.f->wwRadioGroupFAN->clickItem(1); // KVG: both texts and the airflow lines
    d.pr.dm().S.DebitLS = true;
    QString t = fireBypassPage(pdfText(d.print(0, false, "kvg.pdf")));
    EXPECT_TRUE(t.contains("Line 30 of the fire-bypass description."));
    EXPECT_FALSE(t.contains("Line 31 of")); // thirty lines at most
    EXPECT_TRUE(t.contains("The section opens on a fire alarm."));
    EXPECT_TRUE(t.contains("It closes again when the alarm ends."));
    // The pattern accepts any run of blanks between label, value and unit, because text read back
    // from a PDF keeps column spacing that depends on the layout.
    static const QRegularExpression nominal(d.T("txt0732") + " :\\s+500\\s+l/s");
    static const QRegularExpression maximum(d.T("txt0823") + " :\\s+278\\s+l/s");
    EXPECT_TRUE(nominal.match(t).hasMatch()) << t.toStdString();
    EXPECT_TRUE(maximum.match(t).hasMatch());
    const ventrazdv::FireBypassRow row = ventrazdv::fireBypassRow(d.pr.dm(), "RIRA12", "KVG");
    // The letters follow the row's order: A is entry 0 and D is entry 3. Reading the expected
    // values from the table keeps the test independent of the sample's dimensions.
    EXPECT_TRUE(t.contains("A = " + row.cotes[0] + " mm"));
    EXPECT_TRUE(t.contains("D = " + row.cotes[3] + " mm"));
    // Right hand: extract-air inlet on the left, outdoor-air inlet on the right, on one line.
    static const QRegularExpression right(d.T("txt0509") + "\\s+" + d.T("txt0508"));
    EXPECT_TRUE(right.match(t).hasMatch()) << t.toStdString();
    // A maximum that is no whole number prints "-" and the page completes.
    d.pr.dm().KalvorGroupSession.exec(d.pr.dm().profile().databaseName,
                                      "UPDATE FireBypass SET DEBITmax='12,5' WHERE MODELE='RIRA12' AND FANtype='KVG'");
    // Changing the hand swaps the two air inlets in the drawing, so the same pair of labels is
    // expected below in the opposite order.
    d.f->wwRadioGroupRL->clickItem(1);
    t = fireBypassPage(pdfText(d.print(0, false, "left.pdf")));
    static const QRegularExpression dash(d.T("txt0823") + " :\\s+-\\s+l/s");
    EXPECT_TRUE(dash.match(t).hasMatch()) << t.toStdString();
    static const QRegularExpression left(d.T("txt0508") + "\\s+" + d.T("txt0509"));
    EXPECT_TRUE(left.match(t).hasMatch());
    // ZA fans: the first text alone, no airflow lines.
    d.f->wwRadioGroupFAN->clickItem(0);
    t = fireBypassPage(pdfText(d.print(0, false, "za.pdf")));
    EXPECT_TRUE(t.contains(kFireBypassLine));
    EXPECT_FALSE(t.contains("The section opens on a fire alarm."));
    EXPECT_FALSE(t.contains(d.T("txt0823")));
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

TEST(VentraZdvDocuments, TechnicalBlocksByConfiguration) {
    struct Case {
        const char* model;
        bool er;
        const char* diameter;
    };
    // No connection is clicked here: the small sizes open with ER on their connections, and RIRA12
    // does not. RIRA04 shows that a diameter given as NA is printed as it stands and does not
    // suppress the line.
    for (Case c : {Case{"RIRA06", true, "400"}, Case{"RIRA04", true, "NA"}, Case{"RIRA12", false, ""}}) {
        Docs d(c.model);
        const QString er = d.T("txt0347") + " - ER " + QChar(0x00F8) + " " + c.diameter + " mm";
        const QString t = pdfText(d.print(1, false, "er.pdf"));
        EXPECT_EQ(t.contains(er), c.er) << c.model << t.toStdString();
        if (c.er) {
            EXPECT_TRUE(t.contains(d.T("txt0348") + " - SR " + QChar(0x00F8) + " " + c.diameter + " mm"));
        }
        EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
    }
    Docs d;
    // With item 0 on all four connections, neither the damper text nor the sleeve line may appear,
    // and the indoor unit gets no outdoor line. This is the baseline for the blocks switched on
    // further down.
    for (int g = 0; g < 4; ++g) d.side(g)->clickItem(0);
    QString t = pdfText(d.print(1, false, "plain.pdf"));
    EXPECT_FALSE(t.contains(d.T("txt0298")));
    EXPECT_FALSE(t.contains(d.T("txt0650")));
    EXPECT_FALSE(t.contains(d.T("txt0353") + " - OUT"));
    EXPECT_TRUE(t.contains(d.T("txt0791") + " - SC20")); // Slip Clamps on item 0
    // Under its title the block says what the clamps are.
    const QRegularExpression scBlock(QRegularExpression::escape(d.T("txt0791") + " - SC20") +
                                     "\\s*\\n\\s*Duct connections with slip clamps: the ducts are fastened by clamps, without flanges\\.");
    EXPECT_TRUE(scBlock.match(t).hasMatch()) << t.toStdString();
    EXPECT_EQ(d.estimate, pdfPages(d.dir.filePath("plain.pdf")));
    // No antifreeze item has been clicked yet, so this text belongs to item 3, the one the form
    // opens with.
    EXPECT_TRUE(t.contains("Frost protection by modulation of the supply airflow."));
    EXPECT_FALSE(t.contains(d.T("txt0901")));
    // "AU/CT" alone gives the damper text; "MS/SC" the sleeve line; outdoors the outdoor line
    // comes last, after the insulation class.
    d.f->wwRadioGroupVEX->clickItem(1); // outdoors the two left connections take "AU/CT"
    d.side(0)->clickItem(1);
    // Confirms the state that the form's rules produced, so a failure in the texts below points to
    // the document and not to the clicks.
    ASSERT_EQ(d.f->zdvChoices().connection, (std::array<int, 4>{1, 6, 0, 0}));
    d.f->wwRadioGroupT2TB2->clickItem(1);
    d.f->wwRadioGroup1->clickItem(4);
    d.f->wwRadioGroupClimate->clickItem(1);
    t = pdfText(d.print(1, false, "blocks.pdf"));
    EXPECT_TRUE(t.contains(d.T("txt0298")));
    EXPECT_TRUE(t.contains("Motorised dampers on the connections."));
    EXPECT_TRUE(t.contains(d.T("txt0650") + " - MS"));
    // The position is checked first because indexOf gives -1 for a missing text, and the order of
    // the two blocks means something only when the outdoor line is there.
    const qsizetype out = t.indexOf(d.T("txt0353") + " - OUT");
    ASSERT_GE(out, 0) << t.toStdString();
    EXPECT_GT(out, t.indexOf(d.T("txt0875") + " " + d.T("txt0877")));
    EXPECT_TRUE(t.contains("Frost protection by modulation through the bypass."));
    EXPECT_TRUE(t.contains(d.T("txt0901")));
    EXPECT_TRUE(t.contains(d.T("txt0821")));
    // No filter section page, whatever its box holds.
    d.f->wwCheckBoxGFext->setChecked(true);
    t = pdfText(d.print(1, false, "gf.pdf"));
    EXPECT_FALSE(t.contains(d.T("txt0887")));
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

TEST(VentraZdvDocuments, PartnerBrandPrintsBareLinesAndItsHeaterSuffixes) {
    Docs d("RIRA12", "[Kalvor Group\\Commun]\nIconName=ZOLVAK.ICO\n");
    // The brand is read from the machine settings when the program starts. Without this check a
    // setting that was not taken would show up only as puzzling differences in the printed lines.
    ASSERT_EQ(d.pr.dm().S.BrandIcon.toUpper(), "ZOLVAK.ICO");
    d.f->wwRadioGroupVEX->clickItem(1);
    d.side(0)->clickItem(1);
    // Item 1 is the 400 V pre-heater and the next click selects the 400 V post-heater. Two
    // electric heaters give the note of two extra supplies, and this brand names them EV and EN
    // where the others print KWin and KWout.
    d.f->wwRadioGroup1->clickItem(1);
    d.f->wwRadioGroup8->clickItem(2);
    const QString t = pdfText(d.print(0, false, "partner.pdf"));
    EXPECT_TRUE(t.contains(d.T("txt0650")));
    // The label must be present, but without its type code. Searching for the label alone would
    // not tell the two brands apart, as both print it.
    EXPECT_FALSE(t.contains(d.T("txt0650") + " - MS"));
    EXPECT_TRUE(t.contains(d.T("txt0353")));
    EXPECT_FALSE(t.contains(d.T("txt0353") + " - OUT"));
    EXPECT_TRUE(t.contains("IG 2/(3) : " + d.T("txt0620") + " EV/EN")) << t.toStdString();
    EXPECT_TRUE(t.contains(d.T("txt0620") + " EV + EN"));
    EXPECT_TRUE(t.contains("!!! 2 KW = 2 extra IG"));
}

TEST(VentraZdvDocuments, SupplyAndProductionFollowTheHeaters) {
    struct Case {
        const char* model;
        int antifreeze, post;
        const char* production; // the heater part of the production line ("" none)
        const char* supply;     // the supply current that must show
        const char* note;
    };
    // RIRA05 (i = 1) takes one supply for one heater, RIRA12 (i = 5) a second one.
    for (Case c : {Case{"RIRA12", 3, 1, "", "4,3 A", ""}, Case{"RIRA12", 2, 2, " KWin/KWout", "31,0 A", "!!! 2"},
                   Case{"RIRA12", 3, 3, " KWout", "15,5 A", "!! 1"}, Case{"RIRA05", 1, 0, " KWin", "7,5 A", "!! 1"}}) {
        Docs d(c.model);
        // The heaters are changed in a copy of the choices, so none of the form's rules run.
        // Antifreeze 2 with post-heating 2 on RIRA12 can only be printed this way: in the form,
        // choosing the 230 V pre-heater moves a 400 V post-heater to 230 V.
        ventrazdv::ZdvChoices z = d.f->zdvChoices();
        z.antifreeze = c.antifreeze;
        z.postHeating = c.post;
        const QString t = pdfText(d.print(0, false, "supply.pdf", &z));
        // On RIRA12 one electric heater needs 15,5 A and two need 31,0 A, twice as much.
        // Antifreeze 3 with post-heating 1 has no electric heater, which leaves 4,3 A and no note
        // about an extra supply.
        EXPECT_TRUE(t.contains(c.supply)) << c.model << c.antifreeze << c.post << t.toStdString();
        if (*c.production) {
            EXPECT_TRUE(t.contains(d.T("txt0620") + c.production)) << c.antifreeze << c.post;
        }
        // An empty note means that no extra supply may be mentioned at all, whatever the number.
        EXPECT_EQ(t.contains("extra IG"), *c.note != 0);
        if (*c.note) {
            EXPECT_TRUE(t.contains(c.note));
        }
    }
}

TEST(VentraZdvDocuments, SchemaNumbersLengthsAndSideViews) {
    Docs d("RIRA06");
    // The first drawing number of RIRA06; each size has its own base, to which the choices add
    // their offsets.
    const int base = 12000;
    ventrazdv::ZdvChoices z = d.f->zdvChoices();
    z.duct = 0;
    z.hand = 1;
    z.connection = {0, 4, 2, 0}; // ER bottom left: 69 with hand Left; a damper on wwRadioGroup5 only
    z.smo = 2;
    z.antifreeze = 1;
    z.fan = 0;
    z.prefilter = true;
    z.postHeating = 2;
    // Duct 0 adds 100 to every connection, and a number for the connection and hand comes on top:
    // 12000 + 100 + 69 = 12169 for ER at the bottom left. The servo-motor choice adds 20000 for
    // each step, but only where there is a damper: 12000 + 100 + 81 + 40000 = 52181.
    auto n = d.form(&z)->schemaNumbers();
    EXPECT_EQ(n.left1, base + 100 + 70);
    EXPECT_EQ(n.left2, base + 100 + 69);
    EXPECT_EQ(n.right2, base + 100 + 81 + 40000);
    EXPECT_EQ(n.right1, base + 100 + 90);
    // The body leaves out the pre-heater: hand Left 12 + fan ZA 6 + pre-filter 1 + post 2.
    EXPECT_EQ(n.body, base + 21);
    EXPECT_EQ(n.roof, -1);
    // Hand 0 adds nothing to the body and moves the bottom-left ER from 69 to 64. With no fan
    // choice the pre-filter and post-heater still set in the copy are ignored, so the body stays
    // at 12000. Outdoor mounting gives the roof its drawing, 12999, where indoors it was -1.
    z.hand = 0;
    z.mounting = 1;
    z.fan = 3; // no fan choice: neither pre-filter nor post-heating
    n = d.form(&z)->schemaNumbers();
    EXPECT_EQ(n.left2, base + 100 + 64);
    EXPECT_EQ(n.body, base);
    EXPECT_EQ(n.roof, base + 999);
    Docs big("RIRA24");
    // A long body is delivered as two parts, the second of 1680 mm: 4500 - 1680 = 2820. The 1500
    // mm body of RIRA06 stays one length.
    EXPECT_EQ(big.form()->bodyLengthText(4500), "2820 + 1680 mm");
    EXPECT_EQ(d.form()->bodyLengthText(1500), "1500 mm");
    // The first page: the body's length of two parts, the twelve side dimensions.
    const QString t = pages(pdfText(big.print(1, false, "schema.pdf"))).value(0);
    EXPECT_TRUE(t.contains(" + 1680 mm")) << t.toStdString();
    const std::array<QString, 12> dims = sideDimensions(big.pr.dm(), "RIRA24");
    EXPECT_TRUE(t.contains("A = " + dims[0]) || t.contains("A =")) << t.toStdString();
    EXPECT_TRUE(t.contains("L ="));
    EXPECT_TRUE(t.contains(dims[9]));
    // The side views of this range: the lower ER layer is "SR", the body by casing group.
    ventrazdv::ZdvChoices s = d.f->zdvChoices();
    s.connection = {4, 4, 4, 4};
    s.hand = 1;
    s.mounting = 1;
    // The layers are the body, the upper connection and the lower connection, in this order.
    // RIRA06 has no body picture of its own name here: it shares the one of size 05.
    const SideViewLayers v = ventrazdv::zdvSideView(s, "RIRA06", "D");
    EXPECT_EQ(v.names[0], "Di05VEX");
    EXPECT_TRUE(v.names[2].endsWith("B_SR")) << v.names[2].toStdString();
    EXPECT_TRUE(d.failures.isEmpty() && big.failures.isEmpty()) << (d.failures + big.failures).join("\n").toStdString();
}

TEST(VentraZdvDocuments, CoilSectionPageWithItsNumbers) {
    Docs d("RIRA06");
    // Ticking the box brings the coil section page to the front, and the end and mounting choices
    // are made there. BitBtnBA confirms them and returns to the main page, so it has to be clicked
    // before printing.
    d.f->wwCheckBox1->click();
    d.f->wwRadioGroupBAL->clickItem(4);
    d.f->wwRadioGroupBAR->clickItem(4);
    d.f->wwRadioGroupBAVEX->clickItem(1);
    d.f->BitBtnBA->click();
    QString t = pdfText(d.print(0, false, "coil.pdf"));
    // The coil section page closes the document, so the last page is searched alone; the ER line
    // of the unit's own connections stands on earlier pages and would spoil the count.
    const QString last = pages(t).last();
    // The section page writes the diameter with the capital sign, while the unit's ER line uses
    // the small one, so the two texts do not match each other.
    const QString er = d.T("txt0347") + " - ER " + QChar(0x00D8) + " 400 mm";
    EXPECT_EQ(int(last.count(er)), 2) << last.toStdString();
    EXPECT_TRUE(last.contains(d.T("txt0353") + " - OUT"));
    EXPECT_GT(last.indexOf(d.T("txt0353") + " - OUT"), last.indexOf(er));
    // RIRA05 "Froid": the body from 1502, the outline from 1509 (710 + 40 by 805 + 60), its
    // circular ends of 315 mm.
    Docs c("RIRA05");
    c.f->wwCheckBox1->click();
    c.f->wwRadioGroupBAC->clickItem(2);
    c.f->BitBtnBA->click();
    ASSERT_EQ(c.f->zdvChoices().coilApplication, 2);
    // Neither end was clicked: a compact size starts its coil section on ER, item 4, and choosing
    // the cooling application leaves that as it is.
    ASSERT_EQ(c.f->zdvChoices().bal, 4);
    // Printed as the order form, which has no technical part, to show that the coil section page
    // is added there as well.
    t = pages(pdfText(c.print(2, false, "froid.pdf"))).last();
    EXPECT_TRUE(t.contains("865 mm (H)")) << t.toStdString();
    EXPECT_TRUE(t.contains("750 mm (B)"));
    EXPECT_TRUE(t.contains("41,0 kg")); // the 1502 body
    EXPECT_TRUE(t.contains(c.T("txt0347") + " - ER " + QChar(0x00D8) + " 315 mm"));
    // RIRA12: MS sleeves on both ends (their own row); no circular line on this size.
    Docs m("RIRA12");
    m.f->wwRadioGroupDUCT->clickItem(0); // the sleeves go with the standard duct connection
    m.f->wwCheckBox1->click();
    m.f->wwRadioGroupBAL->clickItem(1);
    m.f->wwRadioGroupBAR->clickItem(1);
    m.f->BitBtnBA->click();
    // The sleeves are accepted only when their items were enabled, so both ends are checked before
    // their lines and outlines are looked for.
    ASSERT_EQ(m.f->zdvChoices().bal, 1);
    ASSERT_EQ(m.f->zdvChoices().bar, 1);
    t = pages(pdfText(m.print(2, false, "ms.pdf"))).last();
    EXPECT_TRUE(t.contains(m.T("txt0650") + " - MS")) << t.toStdString();
    EXPECT_FALSE(t.contains(m.T("txt0347") + " - ER"));
    // The MS sleeve's outline of RIRA12 (950 by 1025): 920 by 975, at both ends.
    EXPECT_EQ(int(t.count("920")), 2) << t.toStdString();
    EXPECT_EQ(int(t.count("975")), 2);
    EXPECT_TRUE((d.failures + c.failures + m.failures).isEmpty()) << (d.failures + c.failures + m.failures).join("\n").toStdString();
}

TEST(VentraZdvDocuments, PartnerBrandSectionPageLinesAreBare) {
    Docs d("RIRA12", "[Kalvor Group\\Commun]\nIconName=ZOLVAK.ICO\n");
    // As with the other brand, the sleeves need the standard duct, so it is chosen before the
    // section page is opened.
    d.f->wwRadioGroupDUCT->clickItem(0);
    d.f->wwCheckBox1->click();
    d.f->wwRadioGroupBAL->clickItem(1);
    d.f->wwRadioGroupBAVEX->clickItem(1);
    d.f->BitBtnBA->click();
    ASSERT_EQ(d.f->zdvChoices().bal, 1);
    const QString t = pages(pdfText(d.print(2, false, "partner.pdf"))).last();
    EXPECT_TRUE(t.contains(d.T("txt0650"))) << t.toStdString();
    EXPECT_FALSE(t.contains(d.T("txt0650") + " - MS"));
    EXPECT_TRUE(t.contains(d.T("txt0353")));
    EXPECT_FALSE(t.contains(d.T("txt0353") + " - OUT"));
}

TEST(VentraZdvDocuments, IrsBlockEndsThePricePartWhenItsPieceIsChosen) {
    Docs d("RIRA13");
    auto& s = d.pr.dm().S;
    const QString irs = d.T("txt0055") + " - IRS";
    // Printed first with no pieces chosen, which shows that the block does not come from the model
    // alone.
    QString t = pdfText(d.print(0, false, "none.pdf"));
    EXPECT_FALSE(t.contains(irs));
    auto& liste = AccessoiresListe(s);
    ASSERT_GE(liste.size(), 1);
    auto& option = AccessoiresOption(s);
    // Gives the options as many entries as the list of pieces and fills only the first; the size
    // check above makes sure that this entry exists. The block depends on the piece with this
    // number being among the chosen ones.
    option = QVector<MyAccessories>(liste.size());
    option[0].id = "372313";
    option[0].quantite = "1";
    option[0].libelle = "IRS sound attenuator 13";
    option[0].total = "180";
    const QString pdf = d.print(0, false, "irs.pdf");
    t = pdfText(pdf);
    EXPECT_TRUE(t.contains(irs)) << t.toStdString();
    EXPECT_TRUE(t.contains("300") && t.contains("150"));
    // lastIndexOf, because the label can occur more than once and the block has to follow its
    // final occurrence.
    EXPECT_GT(t.indexOf(irs), t.lastIndexOf(d.T("txt0354"))); // after the production block
    EXPECT_EQ(d.estimate, pdfPages(pdf));
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

TEST(VentraZdvDocuments, CertificatePageEmptyRoutinesAndAFailedFile) {
    Docs d;
    const QString pdf = d.print(2, true, "peb.pdf");
    EXPECT_EQ(pdfPages(pdf), 2);
    // Two pages but a single page field: the certificate page carries none of its own, though it
    // counts in the total, so the first page reads 1/2.
    EXPECT_EQ(pageFields(pdfText(pdf)), QStringList{"1/2"});
    EXPECT_EQ(d.estimate, 2);
    auto e = d.form();
    EXPECT_EQ(e->Get_SFPint_auPtFct("1000", "1000", "123"), "123");
    // A file that cannot be written: the message, the earlier file kept.
    QFile keep(d.dir.filePath("ro/offer.pdf"));
    QDir().mkpath(d.dir.filePath("ro"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("earlier");
    keep.close();
    // Taken away only after the earlier file has been written. The folder can then still be read
    // and entered, but no file can be created or replaced in it by name.
    QFile::setPermissions(d.dir.filePath("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    e->AllBox1.setFileName(d.dir.filePath("ro/offer.pdf"));
    e->AllBox1.setWantShow(false);
    QStringList failures;
    // This form was built directly and not through print(), so its messages go to a list of their
    // own and do not reach the shared one.
    e->onFailure = [&](const QString& m) { failures << m; };
    const bool ok = e->PrintOffreVTDVPDF("Offre de prix", 0, false, false, false);
    // Restored straight after the print, before any check can leave the test, so that the
    // temporary folder can be removed at the end.
    QFile::setPermissions(d.dir.filePath("ro"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!ok) { // root may write anyway
        EXPECT_EQ(failures.size(), 1);
        QFile again(d.dir.filePath("ro/offer.pdf"));
        ASSERT_TRUE(again.open(QIODevice::ReadOnly));
        EXPECT_EQ(again.readAll(), "earlier");
    }
}

TEST(VentraZdvDocuments, QuotationFormsPebByPresetAndBrand) {
    for (const char* brand : {"", "BRAMSEL.ICO", "ZOLVAK.ICO"}) {
        QByteArray machine = "[Kalvor Group\\VENTRA ZDV Serie\\Customize]\nwwCheckBoxPEB.Checked=true\n";
        if (*brand) machine += QByteArray("[Kalvor Group\\Commun]\nIconName=") + brand + "\n";
        // A new program for each brand, because the settings file has to be in place before the
        // start.
        Program pr(machine);
        auto f = pr.open("RIRA12");
        ventrazdv::VentraZdvQuotationHost host(*f, 9000);
        kv::quotation::QuotationUi ui;
        auto q = kv::quotation::createPlainQuotationForm(pr.dm(), host, ui, f.get(), "9000,00");
        q->show();
        EXPECT_TRUE(q->wwCheckBoxPEB->isVisibleTo(q.get())) << brand;
        // The preset asks for a ticked box in all three runs, but it holds only without a brand:
        // an empty string gives true here, either icon name gives false. The box itself is visible
        // in every case.
        EXPECT_EQ(q->wwCheckBoxPEB->isChecked(), !*brand) << brand;
        EXPECT_FALSE(q->BitBtn1->isVisibleTo(q.get()));
        q->close();
    }
}

namespace {
// Takes the place of the system's viewer for file addresses and notes what was to be opened. Qt
// calls the slot by its name, which needs Q_OBJECT and the moc include at the end. The destructor
// removes the handler, since Qt would otherwise keep a pointer to a destroyed object.
class ViewerCalls : public QObject {
    Q_OBJECT
public:
    ViewerCalls() { QDesktopServices::setUrlHandler("file", this, "show"); }
    ~ViewerCalls() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> urls;
public slots:
    void show(const QUrl& u) { urls << u; }
};

using kvtest::whenTop;
} // namespace

TEST(VentraZdvDocuments, FromTheChartThroughTheQuotationToThePdfListsAndDatasheet) {
    // Declared before the program so that it is still there while the program shuts down.
    ViewerCalls viewer;
    Program pr;
    // Switches on the lists written beside the PDF; the check for offer_IdBase.csv depends on it.
    pr.dm().settings().writeBool("Commun\\User", "Add_CSV_file", true);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("offer.pdf");
    auto& chart = *pr.start().findChild<ModelChart*>("PanelModel");
    QLabel* bar = chart.panel("PanelM12tC");
    ASSERT_NE(bar, nullptr);
    QMouseEvent e(QEvent::MouseMove, QPointF(3, 5), bar->mapToGlobal(QPointF(3, 5)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    // The offscreen platform has no real pointer, so the move over the bar is sent by hand before
    // the click at the same point.
    QApplication::sendEvent(bar, &e);
    bool options = false, saved = false;
    // The click on the chart returns only when the configuration form has closed, so everything
    // inside is prepared beforehand. Each inner step is registered before the click that opens its
    // dialog: options and quotation before BitBtnWithColor1, the file dialog before the
    // quotation's own button.
    whenTop<TFrm_Main>([&](TFrm_Main* f) {
        f->wwCheckBoxFireBP->click();
        f->wwCheckBox1->click();
        f->BitBtnBA->click();
        whenTop<QDialog>([&](QDialog*) { options = true; }, "Frm_Options");
        whenTop<kv::quotation::TFrm_Offert_a>([&](kv::quotation::TFrm_Offert_a* q) {
            whenTop<QFileDialog>([&](QFileDialog* d) {
                saved = true;
                // The whole path in the name field: taken whatever folder the dialog is still reading.
                if (auto* name = d->findChild<QLineEdit*>("fileNameEdit")) name->setText(pdf);
                else d->selectFile(pdf);
                // Called through QDialog because accept() is protected in QFileDialog; the call is
                // virtual, so the file dialog's own version still runs.
                static_cast<QDialog*>(d)->accept();
            });
            QTest::mouseClick(q->BitBtn2, Qt::LeftButton);
        });
        QTest::mouseClick(f->BitBtnWithColor1, Qt::LeftButton);
        // Leaves the configuration form, which ends its modal loop and lets the click on the chart
        // return.
        f->BitBtnWithColor3->click();
    });
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(3, 5));
    EXPECT_EQ(pr.dm().S.ModeleHR, "RIRA12");
    EXPECT_TRUE(options);
    // Stops here when the file dialog never appeared, as all the checks on files below would only
    // repeat that failure.
    ASSERT_TRUE(saved);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_TRUE(QFile::exists(pdf)) << pr.dialogs.seen.join("\n").toStdString();
    const QString t = pdfText(pdf);
    const int n = pdfPages(pdf);
    const QStringList fields = pageFields(t);
    ASSERT_EQ(fields.size(), n);
    // arg() replaces both places with the same number, so a document of five pages must end on
    // 5/5.
    EXPECT_EQ(fields.last(), QString("%1/%1").arg(n));
    EXPECT_TRUE(t.contains(kFireBypassLine));
    EXPECT_TRUE(t.contains("HAUT") || t.contains("mm (H)")); // the coil section page
    EXPECT_TRUE(QFile::exists(dir.filePath("offer_IdBase.csv")));
    QFile base(dir.filePath("offer_IdBase.csv"));
    ASSERT_TRUE(base.open(QIODevice::ReadOnly));
    // The first line of the coil section serves as the sample for the list, so the grid must not
    // be empty. Its code is converted in the same way as in the list and compared as Latin-1
    // bytes.
    ASSERT_FALSE(pr.cat().S.StringGridBA.lines.isEmpty());
    EXPECT_TRUE(base.readAll().contains(pr.dm().IdM3forCSV(pr.cat().S.StringGridBA.lines[0].code).toLatin1()));
    QFile sheet(dir.filePath("offer_Datasheet.pdf"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    EXPECT_TRUE(sheet.readAll().contains("VENTRA_ZDV.pdf")); // language 1: the range's sheet
    EXPECT_TRUE(viewer.urls.contains(QUrl::fromLocalFile(pdf)));
    EXPECT_TRUE(pr.dialogs.seen.isEmpty()) << pr.dialogs.seen.join("\n").toStdString();
}

int main(int argc, char** argv) {
    // The tests create widgets, which need a QApplication, so it is built first and lives until
    // the last test has ended.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "test_ventrazdv_documents.moc"
