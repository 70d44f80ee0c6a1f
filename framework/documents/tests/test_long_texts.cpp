// The typed and stored texts of a quotation at any length: the header's customer box, the price
// summary and the company line print inside their boxes (cut where they would reach the next
// field), the company data of 180 characters whole, and prices never in the exponent form;
// read back and checked as the document check checks every document.

#include <DocBlocks.h>
#include <PageFixture.h>
#include <PdfCheck.h>

#include <gtest/gtest.h>

using namespace kv::doc;
using namespace ecotest;

namespace {
QString longText(int n)
{
    static const QString words = QStringLiteral("WMW Ventilation Wandel; O'Neil \"Nord\" ");
    QString t;
    while (t.size() < n) t += words;
    return t.left(n);
}

QStringList violationsOf(const QString& pdf)
{
    QStringList out;
    for (const kvdoccheck::Violation& v : kvdoccheck::check(kvdoccheck::readPdf(pdf)))
        out << QStringLiteral("page %1: %2").arg(v.page).arg(v.what);
    return out;
}
} // namespace

TEST(LongTexts, CustomerBoxSummaryAndCompanyLineStayInTheirBoxes)
{
    for (const bool crm : {false, true}) {
        Page d;
        ASSERT_TRUE(d.begin());
        HeaderValues h;
        h.rangeKey = QStringLiteral("txt0855");
        h.versionLine = QStringLiteral("Version 1.0");
        h.crm = crm;
        h.societe = longText(300);
        h.contact = longText(300);
        h.concerne = longText(300);
        h.references = longText(300);
        h.fax = longText(60);
        h.tel = longText(60);
        h.date = QStringLiteral("01/02/2026");
        h.username = longText(180);
        h.nbrePages = 1;
        h.unitDescription = QStringLiteral("VENTRA HS 450");
        h.poidsUnite = QStringLiteral("120");
        PrintEntetePDF(d.ctx, h, QStringLiteral("Quotation"), 10);
        PriceView v;
        DocConditions c;
        c.PB = QStringLiteral("558345750000");
        c.devise = QStringLiteral("EUR");
        c.remise = QStringLiteral("100");
        c.quantite = QStringLiteral("9999");
        c.paiement = longText(300);
        c.delai = longText(300);
        c.validite = longText(300);
        c.commentaires1 = longText(125);
        c.commentaires2 = longText(125);
        PrintPrixPDF(d.ctx, v, c, d.posCourante);
        // The company data the company form takes without its warning: 180 characters.
        const QString company = longText(180);
        PrintCompanyLine(d.ctx, company, d.posCourante + 10);
        ASSERT_TRUE(d.end());
        EXPECT_EQ(violationsOf(d.file), QStringList{}) << (crm ? "CRM" : "plain");
        const QString text = pdfText(d.file, false).simplified();
        EXPECT_TRUE(text.contains(company.simplified())) << "the company line is cut: " << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("558345750000,00 EUR"))) << text.toStdString();
        EXPECT_FALSE(text.contains(u'E' + QStringLiteral("11")));
    }
}
