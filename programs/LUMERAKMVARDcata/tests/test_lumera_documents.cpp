// LUMERA KM VARD's documents read back from the PDF (pdftotext, pdfinfo): the page sequence
// of each kind, the real "x / N" total, the description blocks and the estimate.
#include "LumeraTestProgram.h"

#include <DmRecords.h>
#include <LumeraImpressions.h>
#include <LumeraQuotation.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace lumera;

namespace {
QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
int pdfPages(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
    return -1;
}
// The "x / N" fields of the page headers, in order.
QStringList pageFields(const QString& text) {
    QStringList out;
    static const QRegularExpression re(QStringLiteral("Page :\\s+(\\d+)\\s*/\\s*(\\d+)"));
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out << m.captured(1) + "/" + m.captured(2);
    }
    return out;
}
// Pages of the text (pdftotext separates them with form feeds).
QStringList pages(const QString& text) { return text.split(u'\f', Qt::SkipEmptyParts); }

struct Docs {
    lumeratest::Program pr;
    std::unique_ptr<TFrm_Main> f;
    QTemporaryDir dir;
    QStringList failures;
    Docs() {
        f = pr.open("LMKMt12");
        pr.dm().S.ShowPrixAvecDetail = true;
        pr.dm().S.ShowPrixBrut = true;
        // The conditions as the quotation form leaves them.
        auto& c = pr.dm().S.MyConditions;
        c.PB = "8000,00";
        c.remise = "25";
        c.quantite = "1";
        c.devise = "EUR";
    }
    QString print(int kind, const QString& name = "doc.pdf") {
        TFrm_Impressions d(pr.dm(), documentChoices(*f));
        const QString file = dir.filePath(name);
        d.AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
        d.AllBox1.setFileName(file);
        d.AllBox1.setWantShow(false);
        d.onFailure = [this](const QString& t) { failures << t; };
        const QString choix[] = {"Offre de prix", "Fiche technique", "Bon de commande KVG"};
        EXPECT_TRUE(d.PrintOffreVTHSPDF(choix[kind], kind, false, false, false)) << failures.join("\n").toStdString();
        estimate = d.GetNbrePage(kind, false, false);
        return file;
    }
    int estimate = 0;
};
} // namespace

TEST(LumeraDocuments, KindsPagesAndTheRealPageTotal) {
    Docs d;
    struct Case { int kind; bool plan; bool technical; };
    for (Case c : {Case{0, true, true}, Case{1, true, true}, Case{2, false, false}}) {
        const QString pdf = d.print(c.kind, QString("kind%1.pdf").arg(c.kind));
        const QString t = pdfText(pdf);
        const int n = pdfPages(pdf);
        ASSERT_GT(n, 0) << c.kind;
        const QStringList fields = pageFields(t);
        ASSERT_FALSE(fields.isEmpty()) << t.toStdString();
        // Every header carries the real total; the plan page has none.
        for (const QString& f : fields) EXPECT_TRUE(f.endsWith("/" + QString::number(n))) << f.toStdString();
        EXPECT_EQ(fields.first(), "1/" + QString::number(n));
        EXPECT_EQ(t.contains("Two EC fans with composite impellers"), c.technical) << c.kind; // fan block
        EXPECT_EQ(t.contains("Printed by " + d.pr.dm().Text("txt0928") + " selection program"), c.plan);
        // The price part: the production sheet and the price detail with the unit's code.
        EXPECT_TRUE(t.contains(d.pr.dm().Text("txt0354")));
        EXPECT_TRUE(t.contains(d.f->StringGridDetail->cell(0, 0)));
        // The order form starts with the price part on page 1.
        if (c.kind == 2) {
            EXPECT_TRUE(pages(t).value(0).contains(d.pr.dm().Text("txt0354")));
            EXPECT_EQ(n, 1);
        } else {
            EXPECT_FALSE(pages(t).value(0).contains(d.pr.dm().Text("txt0354")));
        }
        // Bottom lines: under the technical part of a technical sheet, and the price part.
        const QString bottom = d.pr.dm().Text("txt0437");
        if (!bottom.isEmpty()) EXPECT_EQ(int(t.count(bottom)), c.kind == 1 ? 2 : 1) << c.kind;
        EXPECT_GT(d.estimate, 0);
    }
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

TEST(LumeraDocuments, DescriptionsCutAfterThirtyLinesAndMissingKeysPrintNothing) {
    Docs d;
    const QString t = pdfText(d.print(0));
    // The range description runs over 30 lines: lines 1 to 30 print, 31 onwards do not.
    EXPECT_TRUE(t.contains("Feature 30:"));
    EXPECT_FALSE(t.contains("Feature 31:"));
    // The filters text with an empty third line prints its three lines.
    EXPECT_TRUE(t.contains("ePM10 50 % extract."));
    EXPECT_TRUE(t.contains("Filter change without tools."));
    // Frost protection by wheel speed: the standard block, not the disclaimer.
    EXPECT_TRUE(t.contains("Frost protection by wheel-speed modulation."));
    EXPECT_FALSE(t.contains("No frost protection"));
    // The estimate counts the filters text to its first empty line only (two lines).
    TFrm_Impressions e(d.pr.dm(), documentChoices(*d.f));
    EXPECT_EQ(e.session().DescriptionLinesToFirstEmpty("GF_LUMERA"), 2);
    EXPECT_TRUE(e.session().DescriptionLines("ANTIFREEZECFAirflow").isEmpty());
    EXPECT_EQ(e.NbreKW(), 1);
}

TEST(LumeraDocuments, ExternalCoilSectionPageAndTheQuotationHostWritesTheDocument) {
    Docs d;
    d.f->wwRadioGroup9->setItemIndex(2); // post-cooling coil
    QTest::mouseClick(d.f->PanelLPBA->BitBtnWithColor4, Qt::LeftButton);
    const QString pdf = d.print(0);
    const QString t = pdfText(pdf);
    const int n = pdfPages(pdf);
    EXPECT_TRUE(t.contains("External coil section in the supply duct.")); // the coil section's description
    EXPECT_TRUE(pages(t).last().contains("External coil section"));
    for (const QString& f : pageFields(t)) EXPECT_TRUE(f.endsWith("/" + QString::number(n)));
    // Through the quotation host as the PDF button calls it.
    LumeraQuotationHost host(*d.f, 8000);
    kv::quotation::DocumentJob job;
    job.choix = "Offre de prix";
    job.fileName = d.dir.filePath("host.pdf");
    QString error;
    ASSERT_TRUE(host.printDocument(job, error)) << error.toStdString();
    EXPECT_EQ(pdfPages(job.fileName), n);
    EXPECT_EQ(d.pr.dm().S.CodeBarreQC.size(), 23);
}
