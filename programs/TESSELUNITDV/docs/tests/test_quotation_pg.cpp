// TESSEL UNIT DV's CRM-linked quotation against a real server (PostgreSQL through its ODBC
// driver): the archive box ticked and hidden, the printed copy and its unopened archive, the
// PDF button's archive shown, both rows with the version's model, TotalNetCost by kind, no
// customer "0".

#include "CrmQuotationSession.h"
#include "TesselDocWorld.h"

#include <KvFonts.h>
#include <KvNumber.h>
#include <TesselQuotation.h>

#include <QApplication>
#include <QDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace tesseldoc;
using kv::quotation::DocumentJob;

namespace {

// The program's host; a printer job is recorded and not sent (no printer here), a PDF job is
// the real document.
class RecordingHost : public tessel::TesselQuotationHost {
public:
    using TesselQuotationHost::TesselQuotationHost;
    std::vector<DocumentJob> jobs;
    bool printDocument(const DocumentJob& job, QString& error) override
    {
        jobs.push_back(job);
        if (job.channel == DocumentJob::Channel::Printer) return true;
        return TesselQuotationHost::printDocument(job, error);
    }
};

class TesselCrm : public ::testing::Test, protected kvtest::CrmQuotationSession {
protected:
    void SetUp() override
    {
        w.configure(3);
        link(*w.dm, w.tree.programDir, "TESSELUNITDV");
        collectMessagesIn(w.messages);
        ui.choosePrinter = [](QWidget*) { return std::optional<QString>(QStringLiteral("Office printer")); };
        ui.openUrl = [this](const QUrl& u) { opened << u.toLocalFile(); };
        host = std::make_unique<RecordingHost>(*w.dm, w.st(), 4520.0, [this] { return w.choices(); });
    }

    std::unique_ptr<kv::quotation::TFrm_KVGsql> form() { return CrmQuotationSession::form(*w.dm, *host); }

    World w;
    std::unique_ptr<RecordingHost> host;
    QStringList opened;
};

} // namespace

TEST_F(TesselCrm, PrintedCopyAndArchivesWithBothRowsOfTheVersion)
{
    {
        auto f = form();
        ASSERT_TRUE(f);
        // The archive box ticked and hidden, no sound-detail box.
        EXPECT_TRUE(f->wwCheckBox1->isChecked());
        EXPECT_FALSE(f->wwCheckBox1->isVisible());
        EXPECT_FALSE(f->wwCheckBoxNS->isVisible());
        f->wwRadioGroup1->setItemIndex(0);
        f->Edit5->setText("4520");
        f->Edit8->setText("2");
        f->Edit6->setText("10");
        f->wwCheckBoxLOT6->setChecked(false);
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton); // the printed copy, then its archive
        EXPECT_EQ(f->result(), QDialog::Accepted);
    }
    {
        auto f = form();
        ASSERT_TRUE(f);
        f->wwRadioGroup1->setItemIndex(1); // the technical sheet, archived as PDF and shown
        f->Edit5->setText("4520");
        f->wwCheckBoxLOT6->setChecked(false);
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Accepted);
    }
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("\n").toStdString();
    EXPECT_EQ(saveAsked, 0);
    ASSERT_EQ(host->jobs.size(), 3u);
    EXPECT_EQ(host->jobs[0].channel, DocumentJob::Channel::Printer);
    EXPECT_EQ(host->jobs[1].channel, DocumentJob::Channel::Pdf);
    EXPECT_FALSE(host->jobs[1].wantShow); // the printed copy's archive is not opened
    EXPECT_EQ(host->jobs[2].nochoix, 1);
    const QStringList files = archiveFiles();
    ASSERT_EQ(files.size(), 2);
    for (const QString& f : files) EXPECT_GE(pdfPages(QDir(archive.path()).filePath(f)), 4) << f.toStdString();
    EXPECT_EQ(opened.size(), 1);
    const char* totals[] = {"8136,00", "0,00"};
    auto t = rows("TeFile01");
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(t->next());
        EXPECT_EQ(t->text("Modele"), "TESSEL UNIT DV VARD 1000 VDI");
        EXPECT_EQ(t->text("DocumentType"), i == 0 ? "Offre de prix" : "Fiche technique");
        EXPECT_EQ(kv::floatToStrFixed(*t->real("TotalNetCost"), 10, 2), totals[i]) << i;
        EXPECT_EQ(t->text("CustNo"), "0");
        EXPECT_EQ(t->text("ContactNo"), "0");
    }
    EXPECT_FALSE(t->next());
    auto s = rows("HsKVGSoftSelection01");
    ASSERT_TRUE(s->next());
    EXPECT_EQ(s->text("Modele"), "TESSEL UNIT DV VARD 1000 VDI");
    EXPECT_EQ(s->text("ProgramFile"), "TESSELUNITDV");
    // Without a customer the conditions hold no customer.
    EXPECT_EQ(w.dm->S.MyConditions.societe, "");
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kv::registerSuiteFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
