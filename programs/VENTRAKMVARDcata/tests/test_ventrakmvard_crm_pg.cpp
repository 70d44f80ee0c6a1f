// VENTRA KM VARD's CRM-linked quotation against a real server (PostgreSQL through its ODBC
// driver): the archive copy of the range's document for each kind, TotalNetCost by kind (the
// technical sheet and the order form carry no price: 0,00), the model text of the first price
// line, and nothing written with the archive box off.
#include "KmVardTestProgram.h"
#include "KvPdfRead.h"
#include "PgTestDb.h"

#include <KmVardQuotation.h>
#include <KvNumber.h>
#include <KvOdbc.h>
#include <KvSys.h>
#include <QuotationOpen.h>
#include <Src_KVGsql.h>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kmvardtest;

namespace {
const QDateTime kNow(QDate(2026, 12, 21), QTime(10, 11, 12));
} // namespace

// Five runs go through the quotation form: the three kinds by the PDF button, one with the archive
// box off, and one by the print button. Four of them must leave a file and a row.
TEST(VentraKmVardCrm, ArchiveRowsWithTheNetCostByKindAndNothingWithTheBoxOff) {
    kvtest::PgTestDb db;
    Program pr;
    pr.start().Edit1->setText("1800");
    pr.start().Edit4->setText("1600");
    auto form = pr.open("VTKMt 13");
    QTemporaryDir archive;
    auto& s = pr.dm().settings();
    // The link settings must be in place before a quotation form is created, because they decide
    // that the CRM form is built and not the plain one.
    s.writeString("CrmSQL", "LinkedWithCRMKVG", "1");
    s.writeString("CrmSQL", "dbCRM", db.crm());
    s.writeString("CrmSQL", "dbMIS", db.mis());
    s.writeString("CrmSQL", "DossierPdfPath", archive.path());
    // A connection of the test's own, used to read the rows back independently of the program.
    auto raw = kv::odbc::Connection::open(db.crm());
    // Fixes the program's time to kNow; the empty function set further down removes it.
    kv::Clock::setOverride([] { return kNow; });
    QStringList messages;
    kv::quotation::QuotationUi ui;
    // Messages are collected instead of shown, and the list must still be empty after the runs.
    ui.message = [&](QWidget*, const QString& t) { messages << t; };
    ui.savePdfFile = [](QWidget*) { return QString(); };
    ui.openUrl = [](const QUrl&) {};
    ui.logonName = [] { return QStringLiteral("jdoe"); };
    ui.ipAddress = [] { return QStringLiteral("10.1.2.3"); };
    ui.programPath = pr.tree.programDir;
    ui.programFile = "VENTRAKMVARDcata";
    // The paper copies go into a file here (the printer job as the form gives it is kept).
    struct Host : ventrakmvard::KmVardQuotationHost {
        using ventrakmvard::KmVardQuotationHost::KmVardQuotationHost;
        QString paper;
        QList<kv::quotation::DocumentJob> printed;
        // Only printer jobs are redirected. PDF jobs, the archive copies among them, go unchanged
        // to the real host.
        bool printDocument(const kv::quotation::DocumentJob& job, QString& error) override {
            if (job.channel != kv::quotation::DocumentJob::Channel::Printer)
                return KmVardQuotationHost::printDocument(job, error);
            // The job is recorded before the copy is altered, so the printer name and channel can
            // be checked as the form gave them.
            printed << job;
            kv::quotation::DocumentJob copy = job;
            copy.channel = kv::quotation::DocumentJob::Channel::Pdf;
            copy.fileName = paper;
            return KmVardQuotationHost::printDocument(copy, error);
        }
    };
    QTemporaryDir paper;
    Host host(*form, 1000.0);
    host.paper = paper.filePath("paper.pdf");
    ui.choosePrinter = [](QWidget*) { return std::optional<QString>(QStringLiteral("Office printer")); };
    // Each run creates a new form, fills it and clicks the button picked by the callback. An
    // ASSERT in here leaves only this lambda, and the remaining runs still go on.
    auto run = [&](int kind, bool archived, QPushButton* (*button)(kv::quotation::TFrm_KVGsql*)) {
        auto base = kv::quotation::createQuotationForm(pr.dm(), host, ui);
        auto* f = dynamic_cast<kv::quotation::TFrm_KVGsql*>(base.get());
        ASSERT_TRUE(f) << messages.join("\n").toStdString();
        f->show();
        f->wwRadioGroup1->setItemIndex(kind);
        f->wwCheckBox1->setChecked(archived);
        // Price 1000, quantity 2 and discount 25 %: 1000 × 2 × 0,75 = 1500,00, the total expected
        // for the quotation.
        f->Edit5->setText("1000");
        f->Edit8->setText("2");
        f->Edit6->setText("25");
        QPushButton* b = button(f);
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
        // Accepted shows that the click carried the document through and closed the form.
        EXPECT_EQ(f->result(), QDialog::Accepted) << kind;
    };
    auto pdf = [](kv::quotation::TFrm_KVGsql* f) { return f->BitBtn2; };
    auto print = [](kv::quotation::TFrm_KVGsql* f) { return f->BitBtn1; };
    for (int kind : {0, 1, 2}) run(kind, true, pdf);
    // Same kind as the first run but with the box off, so it must add neither a file nor a row.
    run(0, false, pdf);
    // The print button prints on the chosen printer, then archives the same document.
    run(1, true, print);
    // Exactly one printer job: the PDF runs must not reach the printer branch.
    ASSERT_EQ(host.printed.size(), 1);
    EXPECT_EQ(host.printed[0].printerName, "Office printer");
    EXPECT_TRUE(kvtest::pdfText(host.paper).contains("VENTRA KM VARD 13"));
    kv::Clock::setOverride({});
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    const QStringList files = QDir(archive.path()).entryList(QDir::Files);
    // Three kinds by PDF plus the printed sheet; the run with the box off adds none.
    ASSERT_EQ(files.size(), 4) << files.join(",").toStdString();
    // The archive copies are this range's documents.
    const QString t = kvtest::pdfText(archive.filePath(files[0]));
    EXPECT_TRUE(t.contains("VENTRA KM VARD 13"));
    // In the order of the archived runs, kinds 0, 1, 2 and then 1 again from the print button,
    // hence the second technical sheet.
    const char* totals[] = {"1500,00", "0,00", "0,00", "0,00"};
    const char* kinds[] = {"Offre de prix", "Fiche technique", "Bon de commande", "Fiche technique"};
    auto rows = raw->execute(QStringLiteral("SELECT * FROM dbo.TeFile01 ORDER BY eFileNo"));
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(rows->next());
        EXPECT_EQ(rows->text("Modele"), form->StringGridDetail->cell(1, 0));
        EXPECT_EQ(rows->text("DocumentType"), kinds[i]);
        // Compared as text with two decimals, which avoids testing floating-point values for
        // equality.
        EXPECT_EQ(kv::floatToStrFixed(*rows->real("TotalNetCost"), 10, 2), totals[i]) << i;
    }
    EXPECT_FALSE(rows->next()); // the box off: no row
    auto sel = raw->execute(QStringLiteral("SELECT * FROM dbo.HsKVGSoftSelection01 ORDER BY eFileNo"));
    ASSERT_TRUE(sel->next());
    EXPECT_EQ(sel->text("ProgramFile"), "VENTRAKMVARDcata");
    EXPECT_EQ(sel->text("Modele"), form->StringGridDetail->cell(1, 0));
}

int main(int argc, char** argv) {
    // The platform has to be chosen before QApplication is constructed. A value already set in the
    // environment is kept, so the test can also run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
