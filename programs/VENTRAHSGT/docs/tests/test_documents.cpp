#include "DocFixture.h"

#include <Src_Impressions.h>
#include <KvBarcode.h>
#include <KvNumber.h>

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using docstest::DocWorld;
using hsgt::TFrm_Impressions;

namespace {

bool print(DocWorld& w, const QString& file, int kind, bool peb = false) {
    TFrm_Impressions f(*w.dm, w.cfg);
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
    const auto& g = w.cfg.StringGridDetail;
    for (int r = 0; r < 3; ++r) {
        EXPECT_TRUE(text.contains(g[r][0])) << r;
        EXPECT_TRUE(text.contains(g[r][1])) << r;
        EXPECT_EQ(text.contains(g[r][2] + " EUR"), c.prices) << r;
    }
    EXPECT_EQ(text.contains(g.last()[2] + " EUR"), c.prices);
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
    w.cfg.ShowPrixBrut = false;
    w.cfg.CoeffRemise = 0.9f;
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
    auto& g = w.cfg.StringGridDetail;
    const QStringList total = g.last();
    while (!g.isEmpty() && g.last().value(0).isEmpty()) g.removeLast();
    while (g.size() < 70) g.append(QStringList{QString::number(700000 + g.size()), "Extra line", "10,00", "EUR", "4", "1"});
    g.append(total);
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
    w.S().DebitLS = true;
    const QString pdf = w.out + "/Peb.pdf";
    ASSERT_TRUE(print(w, pdf, 0, true)) << w.messages.join("\n").toStdString();
    const int pages = docstest::pdfPages(pdf);
    const QString last = docstest::pdfText(pdf, pages);
    EXPECT_TRUE(last.contains("VENTRA HS GT 450 R heat-recovery unit"));
    EXPECT_TRUE(last.contains("DC"));
    EXPECT_TRUE(last.contains("(l/s)"));
    EXPECT_TRUE(last.contains(QString::number(kv::lsFromM3h(495))));
    EXPECT_TRUE(last.contains("91,2"));
    EXPECT_TRUE(last.contains(kHeaderDate));
    for (auto [no, total] : pageMarks(docstest::pdfText(pdf))) EXPECT_EQ(total, pages);
}

TEST(HsgtDocuments, PebWithoutACertificateRowPrintsNoAndAlternatingCurrent) {
    DocWorld w;
    w.configure("2000 GT R");
    w.dm->settings().writeString("Commun\\User", "Languageid", "2");
    const QString pdf = w.out + "/PebNone.pdf";
    ASSERT_TRUE(print(w, pdf, 2, true)) << w.messages.join("\n").toStdString();
    const int pages = docstest::pdfPages(pdf);
    const QString last = docstest::pdfText(pdf, pages);
    EXPECT_TRUE(last.contains("Alternatif"));
    EXPECT_FALSE(last.contains("91,2"));
}

TEST(HsgtDocuments, CourantWordsByLanguage) {
    EXPECT_EQ(TFrm_Impressions::BoolToCourant(true, 2), "Continu");
    EXPECT_EQ(TFrm_Impressions::BoolToCourant(false, 2), "Alternatif");
    EXPECT_EQ(TFrm_Impressions::BoolToCourant(true, 3), "Gelijkstroom");
    EXPECT_EQ(TFrm_Impressions::BoolToCourant(false, 3), "Wisselstroom");
    EXPECT_EQ(TFrm_Impressions::BoolToCourant(true, 1), "DC");
    EXPECT_EQ(TFrm_Impressions::BoolToCourant(false, 4), "AC");
}
