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
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kmvardtest;

namespace {
const QDateTime kNow(QDate(2026, 12, 21), QTime(10, 11, 12));
} // namespace

TEST(VentraKmVardCrm, ArchiveRowsWithTheNetCostByKindAndNothingWithTheBoxOff) {
    kvtest::PgTestDb db;
    Program pr;
    pr.start().Edit1->setText("1800");
    pr.start().Edit4->setText("1600");
    auto form = pr.open("VTKMt 13");
    QTemporaryDir archive;
    auto& s = pr.dm().settings();
    s.writeString("CrmSQL", "LinkedWithCRMKVG", "1");
    s.writeString("CrmSQL", "dbCRM", db.crm());
    s.writeString("CrmSQL", "dbMIS", db.mis());
    s.writeString("CrmSQL", "DossierPdfPath", archive.path());
    auto raw = kv::odbc::Connection::open(db.crm());
    kv::Clock::setOverride([] { return kNow; });
    QStringList messages;
    kv::quotation::QuotationUi ui;
    ui.message = [&](QWidget*, const QString& t) { messages << t; };
    ui.savePdfFile = [](QWidget*) { return QString(); };
    ui.openUrl = [](const QUrl&) {};
    ui.logonName = [] { return QStringLiteral("jdoe"); };
    ui.ipAddress = [] { return QStringLiteral("10.1.2.3"); };
    ui.programPath = pr.tree.programDir;
    ui.programFile = "VENTRAKMVARDcata";
    ventrakmvard::KmVardQuotationHost host(*form, 1000.0);
    auto run = [&](int kind, bool archived) {
        auto base = kv::quotation::createQuotationForm(pr.dm(), host, ui);
        auto* f = dynamic_cast<kv::quotation::TFrm_KVGsql*>(base.get());
        ASSERT_TRUE(f) << messages.join("\n").toStdString();
        f->show();
        f->wwRadioGroup1->setItemIndex(kind);
        f->wwCheckBox1->setChecked(archived);
        f->Edit5->setText("1000");
        f->Edit8->setText("2");
        f->Edit6->setText("25");
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Accepted) << kind;
    };
    for (int kind : {0, 1, 2}) run(kind, true);
    run(0, false);
    kv::Clock::setOverride({});
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    const QStringList files = QDir(archive.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 3) << files.join(",").toStdString();
    // The archive copies are this range's documents.
    const QString t = kvtest::pdfText(archive.filePath(files[0]));
    EXPECT_TRUE(t.contains("VENTRA KM VARD 13"));
    const char* totals[] = {"1500,00", "0,00", "0,00"};
    const char* kinds[] = {"Offre de prix", "Fiche technique", "Bon de commande"};
    auto rows = raw->execute(QStringLiteral("SELECT * FROM dbo.TeFile01 ORDER BY eFileNo"));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(rows->next());
        EXPECT_EQ(rows->text("Modele"), form->StringGridDetail->cell(1, 0));
        EXPECT_EQ(rows->text("DocumentType"), kinds[i]);
        EXPECT_EQ(kv::floatToStrFixed(*rows->real("TotalNetCost"), 10, 2), totals[i]) << i;
    }
    EXPECT_FALSE(rows->next()); // the box off: no row
    auto sel = raw->execute(QStringLiteral("SELECT * FROM dbo.HsKVGSoftSelection01 ORDER BY eFileNo"));
    ASSERT_TRUE(sel->next());
    EXPECT_EQ(sel->text("ProgramFile"), "VENTRAKMVARDcata");
    EXPECT_EQ(sel->text("Modele"), form->StringGridDetail->cell(1, 0));
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
