#include "DocFixture.h"

#include <HsgtFormState.h>

#include <HsgtDocuments.h>
#include <QuotationHost.h>
#include <Src_Impressions.h>
#include <KvBarcode.h>
#include <KvNumber.h>

#include <KvSys.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using docstest::DocWorld;
using hsgt::TFrm_Impressions;

namespace {

bool print(DocWorld& w, const QString& file, int kind, bool peb = false) {
    TFrm_Impressions f(*w.dm, w.S());
    f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
    f.AllBox1.setFileName(file);
    f.AllBox1.setWantShow(false);
    const QString titles[3] = {"Quotation", "Technical sheet", "Order"};
    return f.PrintOffreHRzPDF(titles[kind], kind, peb, false, false);
}

// Every "page / total" of the headers.
QList<std::pair<int, int>> pageMarks(const QString& text) {
    QList<std::pair<int, int>> out;
    QRegularExpression re(R"(Page :\s+(\d+)\s*/\s*(\d+))");
    for (auto it = re.globalMatch(text); it.hasNext();) {
        auto m = it.next();
        out << std::make_pair(m.captured(1).toInt(), m.captured(2).toInt());
    }
    return out;
}

} // namespace

TEST(HsgtDocuments, QuotationPrintsTheRealPageTotal) {
    DocWorld w;
    w.configure();
    const QString pdf = w.out + "/Quote.pdf";
    ASSERT_TRUE(print(w, pdf, 0)) << w.messages.join("\n").toStdString();
    const int pages = docstest::pdfPages(pdf);
    const QString text = docstest::pdfText(pdf);
    const auto marks = pageMarks(text);
    ASSERT_FALSE(marks.isEmpty());
    for (auto [no, total] : marks) EXPECT_EQ(total, pages);
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("\n").toStdString();
}

namespace {
const QString kHeaderDate = QStringLiteral("14/03/2026");

struct KindCase {
    int kind;
    bool descriptionPages; // sections A and C
    bool prices;
};
} // namespace

class DocumentKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(DocumentKinds, PagesHeaderAndPrices) {
    const KindCase c = GetParam();
    DocWorld w;
    w.configure();
    const QString pdf = w.out + "/Doc.pdf";
    ASSERT_TRUE(print(w, pdf, c.kind)) << w.messages.join("\n").toStdString();
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("\n").toStdString();
    const int pages = docstest::pdfPages(pdf);
    const QString text = docstest::pdfText(pdf);
    const auto marks = pageMarks(text);
    // Every page but the plan carries the header with the real total.
    ASSERT_EQ(marks.size(), c.descriptionPages ? pages - 1 : pages);
    for (int i = 0; i < marks.size(); ++i) {
        EXPECT_EQ(marks[i].first, i + 1);
        EXPECT_EQ(marks[i].second, pages);
    }
    EXPECT_TRUE(text.contains("Acme Buildings"));
    EXPECT_TRUE(text.contains("Dupont"));
    EXPECT_TRUE(text.contains("Q-2026-031"));
    EXPECT_TRUE(text.contains(kHeaderDate));
    EXPECT_TRUE(text.contains("J. Martin"));
    EXPECT_TRUE(text.contains("VENTRA HS GT 450 R heat-recovery unit (Weight: 104,0 kg)"));
    EXPECT_EQ(text.contains("Heat exchanger"), c.descriptionPages);
    EXPECT_EQ(text.contains("Printed by VENTRA HS GT selection program"), c.descriptionPages);
    // Price lines and the total as the configuration grid holds them.
    const auto& g = w.S().detailGrid;
    ASSERT_EQ(g.lines.size(), 3);
    for (const hsgt::PriceLine& l : g.lines) {
        EXPECT_TRUE(text.contains(l.code)) << l.code.toStdString();
        EXPECT_TRUE(text.contains(l.text)) << l.code.toStdString();
        EXPECT_EQ(text.contains(l.price + " EUR"), c.prices) << l.code.toStdString();
    }
    EXPECT_EQ(text.contains(g.totalText + " EUR"), c.prices);
    EXPECT_EQ(text.contains("4585,00 EUR"), c.prices);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DocumentKinds,
                         ::testing::Values(KindCase{0, true, true}, KindCase{1, true, false}, KindCase{2, false, true}));

TEST(HsgtDocuments, OrderStartsWithThePricePageUnderTheHeader) {
    DocWorld w;
    w.configure();
    const QString pdf = w.out + "/Order.pdf";
    ASSERT_TRUE(print(w, pdf, 2));
    const QString page1 = docstest::pdfText(pdf, 1);
    EXPECT_TRUE(page1.contains("Order VENTRA HS GT"));
    EXPECT_TRUE(page1.contains("Production"));
    EXPECT_TRUE(page1.contains("604501"));
}

TEST(HsgtDocuments, NetPricesAreMultipliedAndTheDiscountLineIsAbsent) {
    DocWorld w;
    w.configure();
    w.D().ShowPrixBrut() = false;
    w.D().CoeffRemise() = 0.9f;
    const QString pdf = w.out + "/Net.pdf";
    ASSERT_TRUE(print(w, pdf, 0));
    const QString text = docstest::pdfText(pdf);
    EXPECT_TRUE(text.contains("3465,00 EUR"));    // 3850 x 0,9
    EXPECT_TRUE(text.contains("4126,50 EUR"));    // total 4585 x 0,9
    EXPECT_FALSE(text.contains("4585,00 EUR"));
    EXPECT_FALSE(text.contains("10 % (1"));
}

TEST(HsgtDocuments, ManyPriceLinesBreakPagesAndTheTotalFollows) {
    DocWorld w;
    w.configure();
    auto& g = w.S().detailGrid;
    while (g.lines.size() < 70)
        g.lines.append(hsgt::PriceLine{QString::number(700000 + g.lines.size()), "Extra line", "10,00", "EUR", "4", "1"});
    const QString pdf = w.out + "/Long.pdf";
    ASSERT_TRUE(print(w, pdf, 0)) << w.messages.join("\n").toStdString();
    const int pages = docstest::pdfPages(pdf);
    EXPECT_GE(pages, 5);
    const auto marks = pageMarks(docstest::pdfText(pdf));
    ASSERT_EQ(marks.size(), pages - 1);
    for (int i = 0; i < marks.size(); ++i) EXPECT_EQ(marks[i], std::make_pair(i + 1, pages));
}

TEST(HsgtDocuments, PebCertificateAddsAPageWithTheCertificateRow) {
    DocWorld w;
    w.configure();
    w.D().DebitLS() = true;
    const QString pdf = w.out + "/Peb.pdf";
    ASSERT_TRUE(print(w, pdf, 0, true)) << w.messages.join("\n").toStdString();
    const int pages = docstest::pdfPages(pdf);
    const QString last = docstest::pdfText(pdf, pages);
    EXPECT_TRUE(last.contains("VENTRA HS GT 450 R heat-recovery unit"));
    EXPECT_TRUE(last.contains("DC"));
    EXPECT_TRUE(last.contains("(l/s)"));
    EXPECT_TRUE(last.contains(QString::number(kv::lsFromM3h(550)))); // the 450 GT's largest airflow
    // The row's efficiency at that airflow.
    const QString rend1 =
        w.dm->KalvorGroupSession.select("DatasVENTRAHSGT", "SELECT REND1 FROM CertifPEB WHERE CODEID='604501'").value(0, "REND1").toString();
    ASSERT_FALSE(rend1.isEmpty());
    EXPECT_TRUE(last.contains(rend1)) << rend1.toStdString();
    EXPECT_TRUE(last.contains(kHeaderDate));
    for (auto [no, total] : pageMarks(docstest::pdfText(pdf))) EXPECT_EQ(total, pages);
}

TEST(HsgtDocuments, PebWithoutACertificateRowPrintsNoAndAlternatingCurrent) {
    DocWorld w;
    w.configure("2000 GT R");
    // Every unit article of the sample has its certificate row; this one loses it.
    const QString rend1 =
        w.dm->KalvorGroupSession.select("DatasVENTRAHSGT", "SELECT REND1 FROM CertifPEB WHERE TYPEHR='2000 GT R'").value(0, "REND1").toString();
    ASSERT_FALSE(rend1.isEmpty());
    w.dm->KalvorGroupSession.exec("DatasVENTRAHSGT", "DELETE FROM CertifPEB WHERE TYPEHR='2000 GT R'");
    w.D().settings().writeString("Commun\\User", "Languageid", "2");
    const QString pdf = w.out + "/PebNone.pdf";
    ASSERT_TRUE(print(w, pdf, 2, true)) << w.messages.join("\n").toStdString();
    const int pages = docstest::pdfPages(pdf);
    const QString last = docstest::pdfText(pdf, pages);
    EXPECT_TRUE(last.contains("Alternatif"));
    EXPECT_FALSE(last.contains(rend1));
}

TEST(HsgtDocuments, CourantWordsByLanguage) {
    EXPECT_EQ(TFrm_Impressions::BoolToCourant(true, 2), "Continu");
    EXPECT_EQ(TFrm_Impressions::BoolToCourant(false, 2), "Alternatif");
    EXPECT_EQ(TFrm_Impressions::BoolToCourant(true, 3), "Gelijkstroom");
    EXPECT_EQ(TFrm_Impressions::BoolToCourant(false, 3), "Wisselstroom");
    EXPECT_EQ(TFrm_Impressions::BoolToCourant(true, 1), "DC");
    EXPECT_EQ(TFrm_Impressions::BoolToCourant(false, 4), "AC");
}

TEST(HsgtDocuments, QualityBarCodeBarsFollowTheCode39PatternOfTheCode) {
    DocWorld w;
    w.configure();
    const QString code = w.S().CodeQC;
    ASSERT_EQ(code.size(), 23);
    const QString pdf = w.out + "/Bar.pdf";
    ASSERT_TRUE(print(w, pdf, 2));
    kv::Code39Symbol sym;
    ASSERT_TRUE(kv::encodeCode39(code, sym));
    const int dpi = 300;
    const QImage img = docstest::renderPage(pdf, 1, dpi);
    ASSERT_FALSE(img.isNull());
    const double pxPerUnit = dpi / 254.0;
    const double ex = 2100 / 467.6;
    // Inside the block's frame (x 30 .. 450), away from its vertical edges.
    const int xa = int((30 * ex) * pxPerUnit) + 6, xb = int((450 * ex) * pxPerUnit) - 6;
    int matched = -1;
    QVector<std::pair<int, int>> runs;
    for (int y = 0; y < img.height() && matched < 0; ++y) {
        runs.clear();
        int start = -1;
        for (int x = xa; x <= xb; ++x) {
            const bool dark = qGray(img.pixel(x, y)) < 128;
            if (dark && start < 0) start = x;
            if (!dark && start >= 0) { runs << std::make_pair(start, x); start = -1; }
        }
        if (runs.size() == sym.bars.size()) matched = y;
    }
    ASSERT_GE(matched, 0) << "no row with the " << sym.bars.size() << " bars of the code";
    // The bars fill the box x 100 .. 380 of the block.
    EXPECT_NEAR(runs.first().first, 100 * ex * pxPerUnit, 4);
    EXPECT_NEAR(runs.last().second, 380 * ex * pxPerUnit, 4);
    const double span = runs.last().second - runs.first().first;
    const double symSpan = sym.bars.last().right() - sym.bars.first().left();
    for (int i = 0; i < runs.size(); ++i) {
        const double l = (runs[i].first - runs.first().first) / span;
        const double r = (runs[i].second - runs.first().first) / span;
        EXPECT_NEAR(l, (sym.bars[i].left() - sym.bars.first().left()) / symSpan, 2.0 / span) << i;
        EXPECT_NEAR(r, (sym.bars[i].right() - sym.bars.first().left()) / symSpan, 2.0 / span) << i;
    }
}

TEST(HsgtDocuments, NoQualityCodeNoBarCodeBlock) {
    DocWorld w;
    w.configure();
    const QString with = w.out + "/With.pdf", without = w.out + "/Without.pdf";
    ASSERT_TRUE(print(w, with, 2));
    w.S().CodeQC.clear();
    ASSERT_TRUE(print(w, without, 2));
    // The price detail moves up by the bar code block (34 units).
    const QImage a = docstest::renderPage(with, 1, 50), b = docstest::renderPage(without, 1, 50);
    auto darkRows = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y) {
            int dark = 0;
            for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 128;
            n += dark > img.width() / 3;
        }
        return n;
    };
    EXPECT_GT(darkRows(a), darkRows(b));
}

namespace {
bool exportCsv(DocWorld& w, const QString& stem) {
    TFrm_Impressions f(*w.dm, w.S());
    return f.ExportOffreCSV(stem);
}
const QByteArray kHeader = "Codeid; Qty; Description; Mounted\r\n";
QStringList folderFiles(const QString& dir) { return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
} // namespace

TEST(HsgtCsv, ListsOfTheSampleConfigurationByteForByte) {
    DocWorld w;
    w.configure();
    const QString stem = w.out + "/Projet";
    ASSERT_TRUE(exportCsv(w, stem)) << w.messages.join("\n").toStdString();
    EXPECT_EQ(docstest::readAll(stem + "_IdBase.csv"),
              kHeader + "604501;1;VENTRA HS GT 450 R heat-recovery unit;1\r\n"
                        "620100;1;Control box ZEK;1\r\n"
                        "620300;1;Condensate tray with siphon;1\r\n"
                        "510100;1;GT-WALL Wall bracket, steel;0\r\n"
                        "510100;1;GT-WALL Wall bracket, steel;0\r\n");
    EXPECT_EQ(docstest::readAll(stem + "_IdOption.csv"), kHeader + "381004;1;GT-DAMP4 Motorised shut-off damper;0\r\n");
    EXPECT_EQ(folderFiles(w.out), (QStringList{"Projet_IdBase.csv", "Projet_IdOption.csv"}));
}

TEST(HsgtCsv, CoilLinesPrefixesAndAnsiText) {
    DocWorld w;
    w.configure();
    kv::Clock::setOverride([] { return QDateTime(QDate(2023, 5, 24), QTime(23, 59)); });
    w.S().MemoChoix[hsgt::MemoCoil] = 1;
    w.S().coilGrid.lines = {hsgt::PriceLine{"640401", "Water heating coil 2 rows \u00D8250 \u20AC", "609,00", "EUR", "6", "0"}};
    w.S().coilGrid.totalText = "609,00";
    w.S().AccessoiresHorsBase = QVector<hsgt::MyAccessories>(4);
    const QString stem = w.out + "/Old";
    ASSERT_TRUE(exportCsv(w, stem));
    const QByteArray base = docstest::readAll(stem + "_IdBase.csv");
    EXPECT_TRUE(base.startsWith(kHeader + "C_604501;1;"));
    EXPECT_TRUE(base.endsWith("C_640401;1;Water heating coil 2 rows \xD8" "250 \x80;0\r\n"));
    EXPECT_FALSE(QFile::exists(stem + "_IdOption.csv"));
    w.S().MemoChoix[hsgt::MemoCoil] = 0;
    ASSERT_TRUE(exportCsv(w, stem));
    EXPECT_FALSE(docstest::readAll(stem + "_IdBase.csv").contains("640401"));
}

TEST(HsgtCsv, AStaleOptionListIsRemovedWhenThereAreNoSeparateOptions) {
    DocWorld w;
    w.configure();
    const QString stem = w.out + "/Projet";
    ASSERT_TRUE(exportCsv(w, stem));
    ASSERT_TRUE(QFile::exists(stem + "_IdOption.csv"));
    w.S().AccessoiresHorsBase = QVector<hsgt::MyAccessories>(4);
    ASSERT_TRUE(exportCsv(w, stem));
    EXPECT_FALSE(QFile::exists(stem + "_IdOption.csv"));
    EXPECT_TRUE(QFile::exists(stem + "_IdBase.csv"));
}

TEST(HsgtCsv, AQuantityThatIsNoWholeNumberWritesNothing) {
    DocWorld w;
    w.configure();
    const QString stem = w.out + "/Projet";
    ASSERT_TRUE(exportCsv(w, stem));
    const QByteArray before = docstest::readAll(stem + "_IdBase.csv");
    w.S().AccessoiresBase[0].quantite = "1,5";
    EXPECT_FALSE(exportCsv(w, stem));
    ASSERT_EQ(w.messages.size(), 1);
    EXPECT_TRUE(w.messages[0].contains("1,5")) << w.messages[0].toStdString();
    EXPECT_TRUE(w.messages[0].contains("510100"));
    EXPECT_EQ(docstest::readAll(stem + "_IdBase.csv"), before);
}

TEST(HsgtCsv, AListThatCannotBeWrittenGivesAMessage) {
    DocWorld w;
    w.configure();
    EXPECT_FALSE(exportCsv(w, w.out + "/missing/folder/Projet"));
    ASSERT_EQ(w.messages.size(), 1);
    EXPECT_TRUE(w.messages[0].contains("Projet_IdBase.csv")) << w.messages[0].toStdString();
}

// ---------------------------------------------------------------------------------------
// Failures of a document

TEST(HsgtDocuments, ANumberThatDoesNotConvertLeavesTheEarlierFileAndNoTemporaryFile) {
    DocWorld w;
    w.configure();
    const QString pdf = w.out + "/Quote.pdf";
    ASSERT_TRUE(print(w, pdf, 0));
    const QByteArray before = docstest::readAll(pdf);
    {
        hsgt::DocConditions c = w.D().conditions();
        c.PB = "12.5";
        w.D().setConditions(c);
    }
    EXPECT_FALSE(print(w, pdf, 0));
    ASSERT_EQ(w.messages.size(), 1);
    EXPECT_TRUE(w.messages[0].contains("12.5")) << w.messages[0].toStdString();
    EXPECT_EQ(docstest::readAll(pdf), before);
    EXPECT_EQ(folderFiles(w.out), QStringList{"Quote.pdf"});
    // Without an earlier file nothing is left at all.
    const QString fresh = w.out + "/Fresh.pdf";
    EXPECT_FALSE(print(w, fresh, 2));
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_EQ(folderFiles(w.out), QStringList{"Quote.pdf"});
}

TEST(HsgtDocuments, AFanFigureThatIsNoNumberStopsTheDocument) {
    DocWorld w;
    w.configure();
    w.S().FanPulsion.debitfan = "450,5";
    const QString pdf = w.out + "/Fan.pdf";
    EXPECT_FALSE(print(w, pdf, 0));
    EXPECT_EQ(w.messages.size(), 1);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(HsgtDocuments, ADocumentThatCannotBeWrittenGivesAMessage) {
    DocWorld w;
    w.configure();
    const QString pdf = w.out + "/no/such/folder/Quote.pdf";
    EXPECT_FALSE(print(w, pdf, 0));
    ASSERT_EQ(w.messages.size(), 1);
    EXPECT_TRUE(w.messages[0].contains("Quote.pdf")) << w.messages[0].toStdString();
}

TEST(HsgtDocuments, MissingPicturesGiveOneMessageEachAndTheDocumentCompletes) {
    DocWorld w;
    w.configure();
    const QString pdf = w.out + "/Quote.pdf";
    ASSERT_TRUE(print(w, pdf, 0));
    const int pages = docstest::pdfPages(pdf);
    ASSERT_TRUE(QFile::remove(w.tree.programDir + "Drawings/docs/logoPrint.svg"));
    ASSERT_TRUE(QFile::remove(w.tree.programDir + "Drawings/docs/IRS.svg"));
    ASSERT_TRUE(print(w, pdf, 0, true));
    ASSERT_EQ(w.messages.size(), 2) << w.messages.join("\n").toStdString();
    EXPECT_TRUE(w.messages.filter("logoPrint.bmp").size() == 1) << w.messages.join("\n").toStdString();
    EXPECT_TRUE(w.messages.filter("IRS.wmf").size() == 1);
    EXPECT_EQ(docstest::pdfPages(pdf), pages + 1);
}

// The unit's plan is what its page is for: without the drawing, one message names it and no
// document is written (an earlier file stays).
TEST(HsgtDocuments, AMissingPlanGivesOneMessageAndNoDocument) {
    DocWorld w;
    w.configure();
    const QString pdf = w.out + "/Quote.pdf";
    ASSERT_TRUE(print(w, pdf, 0));
    const QByteArray earlier = docstest::pdfText(pdf).toUtf8();
    ASSERT_TRUE(QFile::remove(w.tree.programDir + "Drawings/VENTRAHSGT/604501.svg"));
    EXPECT_FALSE(print(w, pdf, 1));
    ASSERT_EQ(w.messages.size(), 1) << w.messages.join("\n").toStdString();
    EXPECT_TRUE(w.messages[0].contains("604501.wmf")) << w.messages[0].toStdString();
    EXPECT_EQ(docstest::pdfText(pdf).toUtf8(), earlier);
}

// ---------------------------------------------------------------------------------------
// Blocks

namespace {
QString exchangerLines(DocWorld& w) {
    const QString pdf = w.out + "/Hx.pdf";
    EXPECT_TRUE(print(w, pdf, 0)) << w.messages.join("\n").toStdString();
    const QString text = docstest::pdfText(pdf);
    const int a = text.indexOf("Heat exchanger"), b = text.indexOf("Filters", a);
    return text.mid(a, b - a);
}
QString lineWith(const QString& block, const QString& label) {
    for (const QString& l : block.split('\n'))
        if (l.contains(label)) return l.simplified();
    return {};
}
} // namespace

TEST(HsgtBlocks, ExchangerNotRatedPrintsTheInletAndDashes) {
    DocWorld w;
    w.configure();
    w.S().exchanger.calculated = false;
    w.S().exchanger.input = {1013, 500, -5, 80, 480, 21, 45, 30, 400};
    const QString hx = exchangerLines(w);
    EXPECT_EQ(lineWith(hx, "Airflow :").left(22), "Airflow : 500 480 m³/h");
    EXPECT_TRUE(lineWith(hx, "Air inlet temperature").startsWith("Air inlet temperature : -5,0 21,0 °C")) << hx.toStdString();
    EXPECT_TRUE(lineWith(hx, "Air outlet temperature").endsWith("Air outlet temperature : - - °C"));
    EXPECT_TRUE(lineWith(hx, "Dry thermal efficiency").endsWith("Dry thermal efficiency : - %"));
    EXPECT_TRUE(lineWith(hx, "Pressure drop").startsWith("Pressure drop : - - Pa"));
}

TEST(HsgtBlocks, ExchangerStatesWithResultsPrintAsGivenAndZeroedResultsAsDashes) {
    struct Case { double state; bool zeroed; bool figures; };
    for (const Case c : {Case{12, false, true}, Case{14, false, true}, Case{15, false, true}, Case{12, true, false},
                         Case{3, true, false}}) {
        DocWorld w;
        w.configure();
        w.S().exchanger.output[0] = c.state;
        if (c.zeroed)
            for (int i = 10; i <= 36; ++i) w.S().exchanger.output[size_t(i)] = 0;
        const QString hx = exchangerLines(w);
        EXPECT_EQ(lineWith(hx, "Air outlet temperature").contains("17,6 -1,9 °C"), c.figures) << c.state;
        EXPECT_EQ(lineWith(hx, "Dry thermal efficiency").contains("86,3 %"), c.figures) << c.state;
        EXPECT_TRUE(lineWith(hx, "Air inlet temperature").contains("-10,0 22,0")) << c.state;
    }
}

TEST(HsgtBlocks, AMissingDescriptionKeyPrintsNoLines) {
    DocWorld w;
    w.configure();
    w.exec("DatasKalvorGroup", "DELETE FROM description00 WHERE MODEL='ZEK'");
    const QString pdf = w.out + "/NoZek.pdf";
    ASSERT_TRUE(print(w, pdf, 0));
    const QString text = docstest::pdfText(pdf);
    EXPECT_FALSE(text.contains("EC fans with integrated speed control"));
    const int fan = text.indexOf("\n  Fan\n");
    ASSERT_GE(fan, 0) << text.toStdString();
    // The next line after the title is the column heads.
    const QString next = text.mid(fan + 7).section('\n', 0, 1).simplified();
    EXPECT_EQ(next, "Supply Extract") << next.toStdString();
}

TEST(HsgtBlocks, FanFiguresShareAndSpecificFanPower) {
    DocWorld w;
    w.configure();
    auto& p = w.S().FanPulsion;
    auto& e = w.S().FanExtraction;
    p.debitfan = "1000"; p.KWFan = "250"; p.PstatIntFan = "120"; p.PstatExtFan = "200"; p.PstatDispoFan = "80";
    e.debitfan = "950"; e.KWFan = "240";
    w.D().DebitLS() = true;
    const QString pdf = w.out + "/Fan.pdf";
    ASSERT_TRUE(print(w, pdf, 0));
    const QString text = docstest::pdfText(pdf);
    EXPECT_TRUE(lineWith(text, "Airflow :").startsWith("Airflow : 278 264 l/s")) << lineWith(text, "Airflow :").toStdString();
    EXPECT_TRUE(lineWith(text, "Pressure ratio").startsWith("Pressure ratio : 80,0"));
    EXPECT_TRUE(text.contains("1,81 kW/(m³/s)"));
    EXPECT_TRUE(lineWith(text, "1+1").contains("Number of fans"));
    EXPECT_TRUE(text.contains("138 l/s")); // by-pass 495 m³/h
}

TEST(HsgtBlocks, PreheaterBlocksAndSupplyLines) {
    DocWorld w;
    w.configure("1300 GT R", true);
    const QString pdf = w.out + "/Kw.pdf";
    ASSERT_TRUE(print(w, pdf, 0)) << w.messages.join("\n").toStdString();
    const QString text = docstest::pdfText(pdf);
    EXPECT_TRUE(text.contains("KWin")) << text.toStdString();
    EXPECT_TRUE(text.contains("!! 1 KW = 1 extra IG"));
    // One line for the 9 kW pre-heater on 400 V 3N~ (13,0 A a phase) and the two fans (1,58 A each).
    EXPECT_TRUE(lineWith(text, "IG 1 :").endsWith("KWin - 16,2 A (400 V 3N~)")) << lineWith(text, "IG 1 :").toStdString();
}

TEST(HsgtBlocks, DescriptionLinesWrapToTheBlockWidthAndStopAtThirty) {
    DocWorld w;
    w.configure();
    TFrm_Impressions g(*w.dm, w.S());
    // Lines of the memo after wrapping; the sample range text has 32 stored lines with empty ones.
    const QStringList lines = g.DescriptionLines("Tarnex");
    EXPECT_LE(lines.size(), TFrm_Impressions::NbreLignes);
    for (const QString& l : lines) EXPECT_FALSE(l.trimmed().isEmpty());
    EXPECT_EQ(g.DescriptionLinesToFirstEmpty("Tarnex"), 4);
    EXPECT_TRUE(g.DescriptionLines("NoSuchKey").isEmpty());
}

// ---------------------------------------------------------------------------------------
// The quotation host's jobs

TEST(HsgtJobs, PrintJobTakesTheQuotationPrintStateAndReturnsFailuresAsText) {
    DocWorld w;
    w.configure();
    w.dm->S.ChoixFicheTechnique = true;
    kv::quotation::DocumentJob job;
    job.choix = "Technical sheet";
    job.nochoix = 1;
    job.channel = kv::quotation::DocumentJob::Channel::Pdf;
    job.fileName = w.out + "/Job.pdf";
    QString error;
    ASSERT_TRUE(hsgt::PrintHsgtDocument(*w.dm, w.S(), job, error)) << error.toStdString();
    EXPECT_TRUE(w.D().ChoixFicheTechnique());
    const QString text = docstest::pdfText(job.fileName);
    EXPECT_TRUE(text.contains("Technical sheet VENTRA HS GT"));
    EXPECT_FALSE(text.contains("4585,00 EUR"));

    w.S().FanPulsion.KWFan = "abc";
    job.fileName = w.out + "/Bad.pdf";
    EXPECT_FALSE(hsgt::PrintHsgtDocument(*w.dm, w.S(), job, error));
    EXPECT_TRUE(error.contains("abc")) << error.toStdString();
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("\n").toStdString();
    EXPECT_FALSE(QFile::exists(job.fileName));
}

TEST(HsgtJobs, CsvJobUsesTheOpenFormsChoices) {
    DocWorld w;
    w.configure();
    w.S().coilGrid.lines = {hsgt::PriceLine{"640401", "Water heating coil 2 rows", "609,00", "EUR", "6", "0"}};
    QString error;
    ASSERT_TRUE(hsgt::ExportHsgtCsv(*w.dm, w.S(), w.out + "/P", error, hsgt::LiveChoices{0, true, false}));
    EXPECT_TRUE(docstest::readAll(w.out + "/P_IdBase.csv").contains("640401;1;Water heating coil 2 rows;0\r\n"));
    ASSERT_TRUE(hsgt::ExportHsgtCsv(*w.dm, w.S(), w.out + "/P", error, hsgt::LiveChoices{0, false, false}));
    EXPECT_FALSE(docstest::readAll(w.out + "/P_IdBase.csv").contains("640401"));
    EXPECT_FALSE(hsgt::ExportHsgtCsv(*w.dm, w.S(), w.out + "/none/P", error));
    EXPECT_TRUE(error.contains("P_IdBase.csv")) << error.toStdString();
}

TEST(HsgtBlocks, SoundRowsWithoutFiguresPrintDashes) {
    DocWorld w;
    w.configure();
    w.S().sound.LwExtraction1 = {};
    w.S().sound.LwPulsion2[3] = 0.1f; // one band is enough to print the row
    const QString pdf = w.out + "/Sound.pdf";
    ASSERT_TRUE(print(w, pdf, 0));
    const QString text = docstest::pdfText(pdf);
    EXPECT_EQ(lineWith(text, "Extract air inlet (duct)"), "Extract air inlet (duct) - - - - - - - - dB - dBA");
    EXPECT_EQ(lineWith(text, "Supply air outlet (duct)"), "Supply air outlet (duct) 0,0 0,0 0,0 0,1 0,0 0,0 0,0 0,0 dB 0,0 dBA");
    EXPECT_TRUE(lineWith(text, "Radiated by the casing").startsWith("Radiated by the casing 55,1"));
    EXPECT_TRUE(lineWith(text, "free field").endsWith("33,7 dBA"));
}

TEST(HsgtBlocks, LengthAndWeightOfSections) {
    DocWorld w;
    w.configure();
    TFrm_Impressions f(*w.dm, w.S());
    EXPECT_FLOAT_EQ(f.GetTaille(10, 15), 1150.0f); // empty lengths are skipped
    EXPECT_FLOAT_EQ(f.GetTaille(0, 15), 300.0f);
    EXPECT_FLOAT_EQ(f.GetPoids(10, 15, 0), 95.0f + 6.5f + 2.5f + 5.0f);
    EXPECT_FLOAT_EQ(f.GetPoids(0, 0, 0), 0.0f);
}

TEST(HsgtDocuments, APrinterJobThatFailsIsAborted) {
    DocWorld w;
    w.configure();
    auto run = [&](const QString& file) {
        TFrm_Impressions f(*w.dm, w.S());
        f.AllBox1.setChannel(kv::PdfKit::Channel::Printer);
        f.AllBox1.setPrinterOutputFile(file);
        return f.PrintOffreHRzPDF("Order", 2, false, false, false);
    };
    const QString good = w.out + "/Printed.pdf";
    ASSERT_TRUE(run(good)) << w.messages.join("\n").toStdString();
    EXPECT_EQ(docstest::pdfPages(good), 1);
    w.S().AccessoiresBase[0].total = "1O,00";
    const QString bad = w.out + "/Aborted.pdf";
    EXPECT_FALSE(run(bad));
    EXPECT_EQ(w.messages.size(), 1);
    EXPECT_FALSE(QFile::exists(bad));
}

TEST(HsgtBlocks, ProductionSheetListsSevenCodesInThreeColumns) {
    DocWorld w;
    w.configure();
    auto& g = w.S().detailGrid;
    g.lines.resize(3);
    for (int i = 3; i < 7; ++i) g.lines.append(hsgt::PriceLine{QString::number(700000 + i), "Extra", "1,00", "EUR", "4", "1"});
    const QString pdf = w.out + "/Prod.pdf";
    ASSERT_TRUE(print(w, pdf, 2));
    const QString text = docstest::pdfText(pdf, 1);
    const int at = text.indexOf("Production");
    ASSERT_GE(at, 0);
    const QStringList rows = text.mid(at).split('\n');
    EXPECT_EQ(rows.value(1).simplified(), "604501 700003 700006");
    EXPECT_EQ(rows.value(2).simplified(), "620100 700004");
    EXPECT_EQ(rows.value(3).simplified(), "620300 700005");
}

TEST(HsgtDocuments, PageEstimateOfAnOrder) {
    DocWorld w;
    w.configure();
    TFrm_Impressions f(*w.dm, w.S());
    // 22 + 38 + 48 + 32 + 52 + 32 + 114 = 338 units: one price page.
    EXPECT_EQ(f.GetNbrePage(2, false, false), 1);
    EXPECT_EQ(f.GetNbrePage(2, true, false), 2);
    w.S().BatterieExterne.NVapplication = "HEATING";
    EXPECT_EQ(f.GetNbrePage(2, true, true), 4);
}

TEST(HsgtDocuments, CrmLinkedHeaderShowsTheContactsNamesAndNumbers) {
    DocWorld w;
    w.configure();
    auto& s = w.D().settings();
    s.writeInteger("CrmSQL", "LinkedWithCRMKVG", 1);
    s.writeString("Commun\\LastOffre", "PrenomContact", "Anne");
    s.writeString("Commun\\LastOffre", "FaxContact", "+32 4 999");
    s.writeString("Commun\\LastOffre", "TelContact", "+32 4 888");
    const QString pdf = w.out + "/Crm.pdf";
    ASSERT_TRUE(print(w, pdf, 2));
    const QString text = docstest::pdfText(pdf);
    EXPECT_TRUE(lineWith(text, "Acme Buildings").contains("Fax : +32 4 999")) << lineWith(text, "Acme").toStdString();
    EXPECT_TRUE(lineWith(text, "Anne Dupont").contains("Tel : +32 4 888"));
    s.writeString("Commun\\LastOffre", "PrenomContact", "");
    s.writeString("Commun\\LastOffre", "SexeContact", "Mr");
    ASSERT_TRUE(print(w, pdf, 2));
    EXPECT_TRUE(docstest::pdfText(pdf).contains("Mr Dupont"));
}

TEST(HsgtDocuments, NetOptionsDeliveredApartKeepTheirPriceAndMark) {
    DocWorld w;
    w.configure();
    w.D().ShowPrixBrut() = false;
    w.D().CoeffRemise() = 0.5f;
    w.S().AccessoiresHorsBase[0].net = "1";
    const QString pdf = w.out + "/NetOption.pdf";
    ASSERT_TRUE(print(w, pdf, 2));
    const QString text = docstest::pdfText(pdf);
    const QString mark = "(" + w.D().findText("txt0108").value_or(QString()) + ") 415,00 EUR";
    EXPECT_TRUE(text.contains(mark)) << mark.toStdString();
    EXPECT_TRUE(text.contains("95,00 EUR"));   // base option 190 x 0,5
    EXPECT_TRUE(text.contains("1925,00 EUR")); // unit 3850 x 0,5
}

TEST(HsgtDocuments, TheOpenConfigurationFormsChoicesCount) {
    DocWorld w;
    w.configure("1300 GT R", true);
    // The open form writes its pre-heating, coil and pump choices into MemoChoix.
    w.S().MemoChoix[hsgt::MemoPreheat] = 1;
    w.S().MemoChoix[hsgt::MemoCoil] = 0;
    w.S().MemoChoix[hsgt::MemoPump] = 0;
    const QString pdf = w.out + "/Live.pdf";
    ASSERT_TRUE(print(w, pdf, 2));
    EXPECT_TRUE(docstest::pdfText(pdf).contains("!! 1 KW = 1 extra IG"));
    w.S().MemoChoix[hsgt::MemoPreheat] = 0;
    ASSERT_TRUE(print(w, pdf, 2));
    EXPECT_FALSE(docstest::pdfText(pdf).contains("!! 1 KW = 1 extra IG"));
}

TEST(HsgtDocuments, TechnicalSheetPriceBlockShowsOnlyTheComments) {
    DocWorld w;
    w.configure();
    hsgt::DocConditions c = w.D().conditions();
    c.commentaires1 = QString(95, 'x');
    w.D().setConditions(c);
    const QString pdf = w.out + "/Sheet.pdf";
    ASSERT_TRUE(print(w, pdf, 1));
    const QString text = docstest::pdfText(pdf);
    const QString label = w.D().findText("txt0075").value_or(QString()) + " :";
    EXPECT_EQ(lineWith(text, label), label + " " + QString(89, 'x') + QChar(0x2026)); // cut at 90, the cut marked
    EXPECT_FALSE(text.contains("30 days"));
    EXPECT_FALSE(text.contains("4585,00"));
}
