// LUMERA KM VARD's documents read back from the PDF (pdftotext, pdfinfo): the page sequence
// of each kind, the real "x / N" total, the description blocks and the estimate.
#include "LumeraTestProgram.h"
#include "KvPdfRead.h"

#include <DmRecords.h>
#include <LumeraImpressions.h>
#include <LumeraQuotation.h>

#include <CatalogueCoilPanel.h>
#include <KvNumber.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace lumera;

namespace {
using kvtest::pageFields;
using kvtest::pdfPages;
using kvtest::pdfText;
QStringList pages(const QString& text) { return kvtest::pdfPagesText(text); }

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
    QString print(int kind, const QString& name = "doc.pdf", bool peb = false) {
        TFrm_Impressions d(pr.dm(), documentChoices(*f));
        const QString file = dir.filePath(name);
        d.AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
        d.AllBox1.setFileName(file);
        d.AllBox1.setWantShow(false);
        d.onFailure = [this](const QString& t) { failures << t; };
        const QString choix[] = {"Offre de prix", "Fiche technique", "Bon de commande KVG"};
        EXPECT_TRUE(d.PrintOffreVTHSPDF(choix[kind], kind, peb, false, false)) << failures.join("\n").toStdString();
        estimate = d.GetNbrePage(kind, peb, false);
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
        if (!bottom.isEmpty()) {
            EXPECT_EQ(int(t.count(bottom)), c.kind == 1 ? 2 : 1) << c.kind;
        }
        EXPECT_GT(d.estimate, 0);
    }
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

TEST(LumeraDocuments, DescriptionsCutAfterThirtyLinesAndMissingKeysPrintNothing) {
    Docs d;
    const QString t = pdfText(d.print(0));
    // The range description runs over 30 lines: lines 1 to 30 print, 31 onwards do not.
    EXPECT_TRUE(t.contains("EN ISO 3744")); // line 30
    EXPECT_FALSE(t.contains("EN 13053")); // line 31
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

TEST(LumeraDocuments, CoilSectionDrawnToScaleWithWeightsLengthsAndItsPrice) {
    Docs d;
    d.f->wwRadioGroup9->setItemIndex(2); // post-cooling coil: 7203 and the coil's pump 7311
    kv::CatalogueCoilPanel& p = *d.f->PanelLPBA;
    p.wwRadioGroupBAL->setItemIndex(1);  // a mixing section on the left: 7221
    p.wwRadioGroupBAVEX->setItemIndex(1); // outdoors
    QTest::mouseClick(p.BitBtnWithColor4, Qt::LeftButton);
    for (int kind : {0, 1}) {
        const QString pdf = d.print(kind, QString("coil%1.pdf").arg(kind));
        const QString coilPage = pages(pdfText(pdf)).last();
        // Weights (coil 58 + 3 x 6 kg, mixing section 21 + 3 x 2 kg) above, lengths below, the
        // coil's height and width beside; the right part at none prints nothing.
        const QString weights = coilPage.split(u'\n').filter("76,0 kg").value(0);
        ASSERT_FALSE(weights.isEmpty()) << coilPage.toStdString();
        EXPECT_LT(weights.indexOf("27,0 kg"), weights.indexOf("76,0 kg"));
        EXPECT_EQ(coilPage.count(" kg"), 2);
        EXPECT_TRUE(coilPage.contains("650 mm"));
        EXPECT_TRUE(coilPage.contains("300 mm"));
        EXPECT_TRUE(coilPage.contains("800 mm (H)"));
        EXPECT_TRUE(coilPage.contains("1050 mm (B)"));
        EXPECT_TRUE(coilPage.contains(d.pr.dm().Text("txt0353") + " - VEX"));
        // The coil section's price block on the quotation, none on the technical sheet.
        EXPECT_EQ(coilPage.contains(d.pr.dm().Text("txt0124") + " :"), kind == 0) << kind;
        if (kind == 0) {
            const double total = kv::strToFloat(p.StringGridBA->cell(2, 7));
            EXPECT_TRUE(coilPage.contains(kv::floatToStrFixed(total, 8, 2) + " EUR")) << coilPage.toStdString();
        }
    }
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
    // Lengths: the largest LONG of either number; 0 without rows.
    TFrm_Impressions e(d.pr.dm(), documentChoices(*d.f));
    EXPECT_FLOAT_EQ(e.GetTailleBA(7203, -1), 650);
    EXPECT_FLOAT_EQ(e.GetTailleBA(7221, 7203), 650);
    EXPECT_FLOAT_EQ(e.GetTailleBA(7221, -1), 300);
    EXPECT_FLOAT_EQ(e.GetTailleBA(-1, 7299), 0);
}

TEST(LumeraDocuments, EnergyPerformanceCertificatePage) {
    Docs d;
    d.f->wwRadioGroup8->setItemIndex(2); // electric: "300016", the external laboratory's row
    ASSERT_EQ(d.f->StringGridDetail->cell(0, 0), "300016");
    auto& set = d.pr.dm().settings();
    struct Case { int langue; bool ls; QString flow1, flow2, current; };
    // The row measures 2900 .. 725 m³/h: 806 and 403 l/s for 2900 and 1450 m³/h.
    for (const Case& c : {Case{2, true, "806", "403", "Continu"}, Case{1, false, "2900", "1450", "DC"},
                          Case{3, true, "806", "403", "Gelijkstroom"}}) {
        set.writeInteger("Commun\\User", "Languageid", c.langue);
        d.pr.dm().S.DebitLS = c.ls;
        const QString pdf = d.print(0, QString("peb%1.pdf").arg(c.langue), true);
        const QString t = pdfText(pdf);
        const QString page = pages(t).last();
        // Its own page without a header, counted in the headers' total.
        const int n = pdfPages(pdf);
        for (const QString& f : pageFields(t)) EXPECT_TRUE(f.endsWith("/" + QString::number(n))) << f.toStdString();
        EXPECT_TRUE(page.contains(d.pr.dm().Text("txt0673"))) << page.toStdString();
        EXPECT_TRUE(page.contains(d.pr.dm().Text("txt0020") + (c.ls ? " (l/s)" : QString(" (m\u00B3/h)"))));
        EXPECT_TRUE(page.split(u'\n').filter(QRegularExpression("\\b" + c.flow1 + "\\b")).size() >= 1) << c.langue;
        EXPECT_TRUE(page.split(u'\n').filter(QRegularExpression("\\b" + c.flow2 + "\\b")).size() >= 1) << c.langue;
        EXPECT_TRUE(page.contains(c.current)) << c.langue;
        // The measured-airflow rows and their note; the external laboratory's notes ("LABOEXTERNE").
        EXPECT_GE(page.count("(**)"), 3);
        EXPECT_TRUE(page.contains(d.pr.dm().Text("txt0825").left(20)));
        EXPECT_TRUE(page.contains(d.pr.dm().Text("txt0685").left(20)));
        EXPECT_TRUE(page.contains(d.pr.dm().Text("txt0687")));
    }
    set.writeInteger("Commun\\User", "Languageid", 1);
    d.pr.dm().S.DebitLS = false;
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

TEST(LumeraDocuments, LanguagesOutsideTheFourGetTheAssessmentSheet) {
    Docs d;
    d.pr.dm().settings().writeInteger("Commun\\User", "Languageid", 5);
    const QString pdf = d.print(0, "sunda.pdf", true);
    d.pr.dm().settings().writeInteger("Commun\\User", "Languageid", 1);
    const QString page = pages(pdfText(pdf)).last();
    EXPECT_TRUE(page.contains("2017-11-17")) << page.toStdString();
    EXPECT_TRUE(page.contains("BSAB-Kod"));
    EXPECT_TRUE(page.contains("Kalvor AB"));
    EXPECT_FALSE(page.contains(d.pr.dm().Text("txt0673")));
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

TEST(LumeraDocuments, CertificateLaboratoryNotesByLaboInAnyCase) {
    // LMKMt04 with the prefilter is "101011" (Labo "kvg"), LMKMt05's "201011" another laboratory.
    struct Case { const char* model; const char* note; bool firstNote; };
    for (const Case& c : {Case{"LMKMt04", "txt0691", true}, Case{"LMKMt05", "txt0691", false}}) {
        lumeratest::Program pr;
        auto f = pr.open(c.model);
        auto& cond = pr.dm().S.MyConditions;
        cond.PB = "5000,00";
        cond.remise = "0";
        cond.quantite = "1";
        f->wwCheckBoxPrefiltre->setChecked(true);
        f->wwRadioGroup8->setItemIndex(0);
        ASSERT_EQ(f->StringGridDetail->cell(0, 0), QString(c.model) == "LMKMt04" ? "101011" : "201011");
        // The sample has no plan of the pre-filter articles; the quotation needs one.
        QFile::copy(pr.tree.programDir + "Drawings/100011.svg", pr.tree.programDir + "Drawings/" + f->StringGridDetail->cell(0, 0) + ".svg");
        QTemporaryDir dir;
        TFrm_Impressions d(pr.dm(), documentChoices(*f));
        d.AllBox1.setFileName(dir.filePath("peb.pdf"));
        d.AllBox1.setWantShow(false);
        QString failure;
        d.onFailure = [&failure](const QString& t) { failure = t; };
        ASSERT_TRUE(d.PrintOffreVTHSPDF("Offre de prix", 0, true, false, false)) << failure.toStdString();
        const QString page = pages(pdfText(dir.filePath("peb.pdf"))).last();
        EXPECT_EQ(page.contains(pr.dm().Text(c.note).left(20)), c.firstNote) << c.model;
        EXPECT_FALSE(page.contains(pr.dm().Text("txt0685").left(20))) << c.model;
        EXPECT_TRUE(page.contains(pr.dm().Text("txt0825").left(20))) << c.model;
    }
}

TEST(LumeraDocuments, PartnerBrandNamesTheHeatersEvAndEn) {
    Docs d;
    d.f->wwRadioGroup8->setItemIndex(2); // electric post-heater with the frost protection: two heaters
    for (bool partner : {false, true}) {
        d.pr.dm().S.BrandIcon = partner ? "Zolvak.ico" : "KALVOR.ICO";
        const QString t = pdfText(d.print(0, QString("brand%1.pdf").arg(partner)));
        const QString in = partner ? "EV" : "KWin", out = partner ? "EN" : "KWout";
        // LMKMt12 takes two supplies with two heaters: the heaters' supply and its IG line.
        EXPECT_TRUE(t.contains(d.pr.dm().Text("txt0620") + " " + in + " + " + out)) << partner;
        EXPECT_TRUE(t.contains("IG 2/(3) : " + d.pr.dm().Text("txt0620") + " " + in + "/" + out)) << partner;
        EXPECT_EQ(t.contains("KWin"), !partner);
        EXPECT_FALSE(t.contains("extra IG"));
    }
}
