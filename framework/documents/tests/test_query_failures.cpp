// A document block whose query fails: the engine's message once for the document, and nothing
// false on the page (no supply block with empty values, no " - ()" on the production sheet,
// no certificate of "No"s).

#include <DocBlocks.h>
#include <KvStartedDm.h>
#include <PageFixture.h>

#include <gtest/gtest.h>

using namespace kv::doc;

namespace {

struct FailingDoc {
    kvtest::StartedDm s;
    QStringList messages;
    FailingDoc()
    {
        s.dm->onMessage = [this](const QString& m) { messages << m; };
    }
};

} // namespace

TEST(DocQueryFailures, TheSupplyQueryOnAMissingColumnIsShownOnceAndPrintsNoSupply)
{
    FailingDoc f;
    DocDm dm(*f.s.dm);
    // The sample's VENTRA HS GT supply table has no VoltageKW: the catalogues' query fails.
    const SupplyRecord r = ReadAlimKW(dm, QStringLiteral("450 GT L"), 1, {}, QStringLiteral("230 V"));
    EXPECT_TRUE(r.failed);
    ASSERT_EQ(f.messages.size(), 1);
    EXPECT_NE(f.messages[0].indexOf(QStringLiteral("VoltageKW")), -1) << f.messages[0].toStdString();
    // The production sheet and a second pass read it again: no second message.
    EXPECT_TRUE(ReadAlimKW(dm, QStringLiteral("450 GT L"), 1, {}, QStringLiteral("230 V")).failed);
    EXPECT_EQ(f.messages.size(), 1);
    EXPECT_EQ(dm.failedQueries(), 2);
    // The query without the voltage finds the row.
    const SupplyRecord ok = ReadAlimKW(dm, QStringLiteral("450 GT L"), 1);
    EXPECT_FALSE(ok.failed);
    EXPECT_EQ(ok.nbreAlim, 2);

    ecotest::Page page;
    ASSERT_TRUE(page.begin());
    PrintAlimentationPDF(page.ctx, r, HeaterCount{1, true, false}, 100, QString());
    EXPECT_EQ(page.posCourante, 100); // no block, the next one starts where this one would have
    QVector<QStringList> grid{{QStringLiteral("C1"), QStringLiteral("line")}};
    PrintProductionPDF(page.ctx, grid, r, HeaterCount{1, true, false}, 100);
    ASSERT_TRUE(page.end());
    const QString t = ecotest::pdfText(page.file);
    EXPECT_EQ(t.indexOf(QStringLiteral("T0331")), -1) << t.toStdString(); // the supply block's title
    EXPECT_EQ(t.indexOf(QStringLiteral("T0047")), -1);
    EXPECT_EQ(t.indexOf(QStringLiteral("()")), -1) << t.toStdString();
    EXPECT_NE(t.indexOf(QStringLiteral("C1")), -1); // the rest of the production sheet is there
}

TEST(DocQueryFailures, ACertificateQueryThatFailsPrintsNoCertificate)
{
    FailingDoc f;
    DocDm dm(*f.s.dm);
    PebValues v;
    v.row = ReadCertifPEB(dm, QStringLiteral("NOSUCHCOLUMN"), QStringLiteral("604501"));
    EXPECT_TRUE(PebQueryFailed(v.row));
    EXPECT_EQ(f.messages.size(), 1);
    ecotest::Page page;
    ASSERT_TRUE(page.begin());
    PrintCertificatPEBPDF(page.ctx, v, 20);
    ASSERT_TRUE(page.end());
    EXPECT_TRUE(ecotest::pdfText(page.file).trimmed().isEmpty());
    // A row that exists is read as before.
    EXPECT_FALSE(PebQueryFailed(ReadCertifPEB(dm, QStringLiteral("CODEID"), QStringLiteral("604501"))));
}
