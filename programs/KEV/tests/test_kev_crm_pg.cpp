// The KEV quotation on the CRM-linked form against a real server (PostgreSQL through its ODBC
// driver): the minimum delivery label of the selected unit, the archive rows with KEV's product
// text and document types read back, and the PDF button with "Achiver en PDF" unticked, which
// keeps the conditions and writes nothing.

#include "CrmQuotationSession.h"
#include "KevRun.h"
#include "../KevQuotation.h"

#include <KvOdbc.h>
#include <KvSys.h>
#include <QuotationOpen.h>
#include <Src_KVGsql.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv;
using kevtest::KevRun;
using quotation::DocumentJob;

namespace {

// Test fixture that swaps the KEV document calls for a recorder and runs the quotation form on top
// of the shared CRM session. Each print request lands in `jobs` and each opened file in `opened`,
// so a test clicks buttons and then compares these lists, the archive folder and the database
// rows.
class KevCrm : public ::testing::Test, protected kvtest::CrmQuotationSession {
protected:
    void SetUp() override
    {
        linkSettings(*k.dm);
        // The starting gross price: the first test expects it back as "1000,00" in the archive
        // row.
        k.dm->settings().writeString("Commun\\LastOffre", "prix", "1000");
        // The real calls must be copied before the next statement replaces `print`; TearDown puts
        // them back, because the lambda captures this fixture and must not be called after it is
        // destroyed.
        saved = KevDocuments();
        KevDocuments().print = [this](TDM1&, bool, const DocumentJob& job, QString& error) {
            // Recorded before the channel is looked at, so printer jobs and failed writes count
            // too.
            jobs.push_back(job);
            if (job.channel == DocumentJob::Channel::Printer)
                return true;
            QFile f(job.fileName);
            if (!f.open(QIODevice::WriteOnly)) {
                error = f.errorString();
                return false;
            }
            // A stub is enough: the tests check the file's name and presence, not its pages.
            f.write("%PDF-1.4\n%%EOF\n");
            return true;
        };
        // The whole `ui` is assigned first; done later, it would overwrite the printer and URL
        // handlers set below.
        ui = KevQuotationUi(*k.dm);
        answerDialogs(k.programDir, "KEV");
        ui.choosePrinter = [](QWidget*) { return std::optional<QString>(QStringLiteral("Office printer")); };
        ui.openUrl = [this](const QUrl& u) { opened << u; };
    }
    void TearDown() override
    {
        // Drops any clock override so that a fixed time does not carry over into the next test.
        Clock::setOverride({});
        KevDocuments() = saved;
    }

    // Opens the form for one of two units: the default is "KEV 400 EC" with 6 weeks, `ac` gives
    // "KEV 500 AC" with 8. The host is kept in a member because the form is built from a reference
    // to it.
    std::unique_ptr<quotation::TFrm_KVGsql> form(bool ac = false)
    {
        host = std::make_unique<KevQuotationHost>(*k.dm, ac, ac ? "KEV 500 AC" : "KEV 400 EC", ac ? "KEV 500" : "KEV 400",
                                                  ac ? "8" : "6");
        return CrmQuotationSession::form(*k.dm, *host);
    }

    // Declared before `host`, which is built on `k.dm`, so it is destroyed after it.
    KevRun k;
    KevDocumentCalls saved;
    std::vector<DocumentJob> jobs;
    std::unique_ptr<KevQuotationHost> host;
    QList<QUrl> opened;
};

} // namespace

TEST_F(KevCrm, ArchiveRowsOfTheQuotationAndTheTechnicalSheet)
{
    {
        auto f = form();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->LabelDelaiMin->text(), "KEV 400 : Délai minimum (semaines) : 6");
        EXPECT_EQ(f->Label1->text(), k.dm->Text("txt0067"));
        EXPECT_EQ(f->Label14->text(), k.dm->Text("txt0477"));
        ASSERT_EQ(f->wwRadioGroup1->count(), 2);
        EXPECT_FALSE(f->ComboBox1->isVisible());
        EXPECT_FALSE(f->wwCheckBoxPEB->isVisible());
        EXPECT_TRUE(f->wwCheckBoxLOT6->isVisible());
        // The quotation on paper, then its archive copy, written silently.
        f->Edit8->setText("2");
        // With 2 in Edit8 and 10 in Edit6, the archived total is 1000 × 2 × 0.9 = 1800.
        f->Edit6->setText("10");
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Accepted);
    }
    {
        // The technical sheet archived as PDF, shown once written; no save dialog, no CSV.
        k.dm->settings().writeBool("Commun\\User", "Add_CSV_file", true);
        auto f = form(true);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->LabelDelaiMin->text(), "KEV 500 : Délai minimum (semaines) : 8");
        EXPECT_FALSE(f->wwCheckBoxLOT6->isVisible());
        f->wwRadioGroup1->setItemIndex(1);
        // Replaces the stored price of 1000; the second archive row must show this value.
        f->Edit5->setText("5000,00");
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Accepted);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    EXPECT_EQ(saveAsked, 0);
    // Two jobs come from the print button (paper, then archive copy) and one from the PDF button.
    // ASSERT stops here, since the next lines index the vector.
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(jobs[0].channel, DocumentJob::Channel::Printer);
    EXPECT_EQ(jobs[1].channel, DocumentJob::Channel::Pdf);
    EXPECT_FALSE(jobs[1].wantShow);
    EXPECT_EQ(jobs[2].nochoix, 1);
    EXPECT_FALSE(jobs[2].LOT6);
    // Both archive copies carry the same time stamp and user, so the second name gets "_2".
    const QStringList files{"20261221101112jdoe.pdf", "20261221101112jdoe_2.pdf"};
    EXPECT_EQ(archiveFiles(), files);
    ASSERT_EQ(opened.size(), 1); // only the PDF button's copy is shown
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(QDir(archive.path()).filePath(files[1])));

    struct Row {
        const char *type, *modele, *gross;
        double total;
    };
    // In the order the documents were made, so `want[i]` and `files[i]` describe the same row. The
    // technical sheet has a gross price but a total of 0.
    const Row want[] = {{"Offre de prix", "KEV 400 EC", "1000,00", 1800.0}, {"Fiche technique", "KEV 500 AC", "5000,00", 0.0}};
    auto t = rows("TeFile01");
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(t->next());
        EXPECT_EQ(t->text("DocumentType"), want[i].type);
        EXPECT_EQ(t->text("Modele"), want[i].modele);
        EXPECT_EQ(t->text("GrossPrice"), want[i].gross);
        EXPECT_DOUBLE_EQ(*t->real("TotalNetCost"), want[i].total);
        EXPECT_EQ(t->text("CustNo"), "0"); // no customer, no contact
        EXPECT_EQ(t->text("ContactNo"), "0");
        EXPECT_EQ(t->text("eFileName"), files[i]);
    }
    // Exactly two rows: a duplicate insert would show up here.
    EXPECT_FALSE(t->next());
    auto s = rows("HsKVGSoftSelection01");
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(s->next());
        EXPECT_EQ(s->text("Modele"), want[i].modele);
        EXPECT_EQ(s->text("ProgramFile"), "KEV");
        EXPECT_EQ(s->text("ProgramUser"), "John Doe (10.1.2.3)");
    }
    EXPECT_FALSE(s->next());
    // No customer chosen: the company and contact are kept empty.
    EXPECT_EQ(k.dm->settings().readString("Commun\\LastOffre", "societe", "x"), "");
    // The default "x" tells a missing key from one stored empty.
    EXPECT_EQ(k.dm->settings().readString("Commun\\LastOffre", "NomContact", "x"), "");
}

TEST_F(KevCrm, PdfButtonWithoutArchiveKeepsTheConditionsAndWritesNothing)
{
    auto f = form();
    ASSERT_TRUE(f);
    // Clicks near the left edge, where the box itself is drawn, rather than at the widget's
    // centre.
    QTest::mouseClick(f->wwCheckBox1, Qt::LeftButton, {}, QPoint(5, f->wwCheckBox1->height() / 2));
    // Without this check a missed click would leave archiving on and the test would exercise the
    // wrong path.
    ASSERT_FALSE(f->wwCheckBox1->isChecked());
    f->Edit3->setText("Ecole communale");
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(saveAsked, 0);
    EXPECT_TRUE(archiveFiles().isEmpty());
    EXPECT_FALSE(rows("TeFile01")->next());
    EXPECT_EQ(k.dm->settings().readString("Commun\\LastOffre", "concerne"), "Ecole communale");
    // The conditions are kept twice, in the settings and in the session's memory; both must agree.
    EXPECT_EQ(k.dm->S.MyConditions.concerne, "Ecole communale");
    // The print button prints without archiving.
    auto g = form();
    ASSERT_TRUE(g);
    // A new form starts with the box ticked again, so it has to be unticked once more.
    QTest::mouseClick(g->wwCheckBox1, Qt::LeftButton, {}, QPoint(5, g->wwCheckBox1->height() / 2));
    QTest::mouseClick(g->BitBtn1, Qt::LeftButton);
    // Counts the whole test: the PDF button above added no job.
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].channel, DocumentJob::Channel::Printer);
    EXPECT_TRUE(archiveFiles().isEmpty());
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, which reads it; a platform chosen by the
    // caller is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("KEV Serie");
    // Comes after the application object, which Qt's font database needs.
    ui::registerFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
