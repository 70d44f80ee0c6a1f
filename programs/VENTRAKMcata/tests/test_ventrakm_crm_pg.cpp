// VENTRA KM's CRM-linked quotation against a real server (PostgreSQL through its ODBC driver):
// the archive copy of the range's document for each kind, TotalNetCost by kind (the technical
// sheet and the order form carry no price: 0) and the model text of the first price line.
#include "VentraKmDocFixture.h"
#include "PgTestDb.h"

#include <KvNumber.h>
#include <KvOdbc.h>
#include <KvSys.h>
#include <Src_KVGsql.h>

namespace {

const QDateTime kNow(QDate(2026, 12, 21), QTime(10, 11, 12));

} // namespace

TEST(VentraKmCrm, ArchiveRowsWithTheNetCostByKind) {
    kvtest::PgTestDb db;
    vkmtest::Docs d;
    QTemporaryDir archive;
    auto& s = d.pr.dm().settings();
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
    ui.programPath = d.pr.tree.programDir;
    ui.programFile = "VENTRAKMcata";
    ventrakm::VentraKmQuotationHost host(*d.f, 1000.0);
    for (int kind : {0, 1, 2}) {
        auto base = kv::quotation::createQuotationForm(d.pr.dm(), host, ui);
        auto* f = dynamic_cast<kv::quotation::TFrm_KVGsql*>(base.get());
        ASSERT_TRUE(f) << messages.join("\n").toStdString();
        f->show();
        f->wwRadioGroup1->setItemIndex(kind);
        f->Edit5->setText("1000");
        f->Edit8->setText("2");
        f->Edit6->setText("25");
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Accepted) << kind;
    }
    kv::Clock::setOverride({});
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    EXPECT_EQ(QDir(archive.path()).entryList(QDir::Files).size(), 3);
    const char* totals[] = {"1500,00", "0,00", "0,00"};
    auto t = raw->execute(QStringLiteral("SELECT * FROM dbo.TeFile01 ORDER BY eFileNo"));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(t->next());
        EXPECT_EQ(t->text("Modele"), d.f->StringGridDetail->cell(1, 0));
        EXPECT_EQ(kv::floatToStrFixed(*t->real("TotalNetCost"), 10, 2), totals[i]) << i;
    }
    EXPECT_FALSE(t->next());
    auto sel = raw->execute(QStringLiteral("SELECT * FROM dbo.HsKVGSoftSelection01 ORDER BY eFileNo"));
    ASSERT_TRUE(sel->next());
    EXPECT_EQ(sel->text("ProgramFile"), "VENTRAKMcata");
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
