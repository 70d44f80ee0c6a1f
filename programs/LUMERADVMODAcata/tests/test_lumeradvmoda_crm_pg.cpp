// LUMERA DV MODA's CRM-linked quotation against a real server (PostgreSQL through its ODBC
// driver): the range's document archived as PDF with its two rows.
#include "CatalogueUnitTestProgram.h"
#include "PdfTestTools.h"
#include "PgTestDb.h"

#include <CatalogueUnitQuotation.h>
#include <KvOdbc.h>
#include <KvSys.h>
#include <LumeraDvModaProfile.h>
#include <QuotationOpen.h>
#include <Src_KVGsql.h>
#include <Src_Main.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// The overridden clock returns this fixed instant, so the run does not depend on the real date.
const QDateTime kNow(QDate(2026, 12, 21), QTime(10, 11, 12));

// Opens a configured LMDVf10, creates the CRM quotation form over it, confirms with a price of
// 1000, then checks the archived PDF and the rows in the database.
TEST(LumeraDvModaCrm, TheQuotationIsArchivedWithItsRows) {
    kvtest::PgTestDb db;
    cataloguetest::UnitProgram<lumeradvmoda::TFrm_Main> pr(lumeradvmoda::lumeraDvModaCatalogue(),
                                                         &lumeradvmoda::lumeraDvModaProfile);
    auto main = pr.open("LMDVf10");
    QTemporaryDir archive;
    auto& s = pr.dm().settings();
    // The link, both databases and the archive folder are set before the quotation form is
    // created; the folder is temporary and starts empty, which lets the file count below be exact.
    s.writeString("CrmSQL", "LinkedWithCRMKVG", "1");
    s.writeString("CrmSQL", "dbCRM", db.crm());
    s.writeString("CrmSQL", "dbMIS", db.mis());
    s.writeString("CrmSQL", "DossierPdfPath", archive.path());
    kv::Clock::setOverride([] { return kNow; });
    QStringList messages;
    kv::quotation::QuotationUi ui;
    // These callbacks stand in for dialogs, browser and logon data, so nothing waits for a user.
    // Messages are collected and must still be empty after the form is accepted.
    ui.message = [&](QWidget*, const QString& t) { messages << t; };
    ui.savePdfFile = [](QWidget*) { return QString(); };
    ui.openUrl = [](const QUrl&) {};
    ui.logonName = [] { return QStringLiteral("jdoe"); };
    ui.ipAddress = [] { return QStringLiteral("10.1.2.3"); };
    ui.programPath = pr.tree.programDir;
    ui.programFile = "LUMERADVMODAcata";
    // The host gets a factory for the printed document; the inputs are moved into it together with
    // the range's own document keys.
    kv::CatalogueUnitQuotationHost host(*main, 1000.0, [](kv::TDM1& dm, kv::CatalogueUnitDocInputs c) {
        return std::make_unique<kv::CatalogueUnitImpressions>(dm, std::move(c), lumeradvmoda::documentKeys());
    });
    auto base = kv::quotation::createQuotationForm(pr.dm(), host, ui);
    // The cast proves that the CRM variant of the form was created; base keeps ownership, so f is
    // valid only as long as base lives.
    auto* f = dynamic_cast<kv::quotation::TFrm_KVGsql*>(base.get());
    ASSERT_TRUE(f) << messages.join("\n").toStdString();
    f->show();
    EXPECT_EQ(f->windowTitle(), pr.dm().Text("txt0929"));
    f->wwRadioGroup1->setItemIndex(0);
    f->Edit5->setText("1000");
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    const QStringList files = QDir(archive.path()).entryList(QDir::Files);
    // Stops the test here on another count, because the next check indexes the first file.
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(pdftest::text(archive.filePath(files[0])).contains("Modular counterflow-plate air-handling unit"));
    // Reads through a connection opened by the test, so the checks see what reached the server
    // rather than the form's own state.
    auto raw = kv::odbc::Connection::open(db.crm());
    auto t = raw->execute(QStringLiteral("SELECT * FROM dbo.TeFile01"));
    ASSERT_TRUE(t->next());
    EXPECT_EQ(t->text("Modele"), main->StringGridDetail->cell(1, 0));
    auto sel = raw->execute(QStringLiteral("SELECT * FROM dbo.HsKVGSoftSelection01"));
    ASSERT_TRUE(sel->next());
    EXPECT_EQ(sel->text("ProgramFile"), "LUMERADVMODAcata");
    // The override is global to the process; an empty function takes it away again.
    kv::Clock::setOverride({});
}

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin on construction; a platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
