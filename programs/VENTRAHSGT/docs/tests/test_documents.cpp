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
