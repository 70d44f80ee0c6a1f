// ORN's CRM-linked quotation form against a real server (PostgreSQL through its ODBC driver):
// the minimum delivery label, the payment default, the archive of a plan (no net cost) and of
// a quotation (its net total), the archived model text, and the archive PDF read back.
#include "OrnTestProgram.h"

#include "PgTestDb.h"

#include <ComposerQuotation.h>
#include <ComposerRules.h>
#include <KvOdbc.h>
#include <KvSys.h>
#include <QuotationOpen.h>
#include <Src_KVGsql.h>
#include <Src_Main.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace orntest;

namespace {

const QDateTime kNow(QDate(2026, 12, 21), QTime(10, 11, 12));

QString pdfText(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class OrnCrm : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = pr.dm().settings();
        s.writeString("CrmSQL", "LinkedWithCRMKVG", "1");
        s.writeString("CrmSQL", "dbCRM", db.crm());
        s.writeString("CrmSQL", "dbMIS", db.mis());
        s.writeString("CrmSQL", "DossierPdfPath", archive.path());
        raw = kv::odbc::Connection::open(db.crm());
        kv::Clock::setOverride([] { return kNow; });
        // A unit of two lines whose details are A and B, at 5000 m³/h.
        auto& S = pr.S();
        pr.dm().S.ModeleHR = "ORN M6";
        S.DebitPulsion = "5000";
        S.NbModules = 1;
        S.Modules[1].imagewidth = 100;
        S.Modules[1].imageheight = 160;
        S.NbLignes = 3;
        const char* delai[] = {"3", "x", "6"};
        const char* detail[] = {"A", "B", ""};
        for (int j = 1; j <= 3; ++j) {
            S.Lignes[size_t(j)].codeid = QString("10031%1").arg(j);
            S.Lignes[size_t(j)].libelle = QString("Module %1").arg(j);
            S.Lignes[size_t(j)].prix = "1000";
            S.Lignes[size_t(j)].delaimin = delai[j - 1];
            S.Lignes[size_t(j)].detail = detail[j - 1];
        }
        ui.message = [this](QWidget*, const QString& t) { messages << t; };
        ui.choosePrinter = [](QWidget*) { return std::optional<QString>(); };
        ui.savePdfFile = [](QWidget*) { return QString(); };
        ui.openUrl = [this](const QUrl& u) { opened << u; };
        ui.logonName = [] { return QStringLiteral("jdoe"); };
        ui.ipAddress = [] { return QStringLiteral("10.1.2.3"); };
        ui.programPath = pr.tree.programDir;
        ui.programFile = "ORN";
    }
    void TearDown() override { kv::Clock::setOverride({}); }

    std::unique_ptr<kv::quotation::TFrm_KVGsql> form() {
        auto base = kv::quotation::createQuotationForm(pr.dm(), host, ui);
        auto* f = dynamic_cast<kv::quotation::TFrm_KVGsql*>(base.get());
        EXPECT_TRUE(f) << messages.join("\n").toStdString();
        if (!f) return nullptr;
        base.release();
        std::unique_ptr<kv::quotation::TFrm_KVGsql> out(f);
        out->show();
        return out;
    }
    std::unique_ptr<kv::odbc::Statement> rows(const char* table) {
        return raw->execute(QStringLiteral("SELECT * FROM dbo.%1 ORDER BY eFileNo").arg(QLatin1String(table)));
    }
    QStringList archiveFiles() const { return QDir(archive.path()).entryList(QDir::Files, QDir::Name); }

    kvtest::PgTestDb db;
    Program pr;
    QTemporaryDir archive;
    std::unique_ptr<kv::odbc::Connection> raw;
    kv::ComposerQuotationHost host{pr.dm(), 3000.0};
    kv::quotation::QuotationUi ui;
    QStringList messages;
    QList<QUrl> opened;
};

} // namespace

TEST_F(OrnCrm, PlanArchivedWithoutNetCostAndTheUnitsModelText) {
    auto f = form();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->LabelDelaiMin->text(), " Délai minimum (semaines) : 6");
    EXPECT_TRUE(f->wwCheckBox1->isChecked());
    ASSERT_EQ(f->wwRadioGroup1->count(), 4);
    EXPECT_EQ(f->wwDBLookupCombo1->currentId(), 1); // the CRM form's payment default
    f->wwRadioGroup1->setItemIndex(3);
    f->Edit5->setText("3000,00");
    f->Edit6->setText("10");
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    const QStringList files{"20261221101112jdoe.pdf"};
    ASSERT_EQ(archiveFiles(), files);
    const QString t = pdfText(QDir(archive.path()).filePath(files[0]));
    EXPECT_TRUE(t.contains("mm (L)")) << t.toStdString(); // the plan page's row
    auto r = rows("TeFile01");
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->text("DocumentType"), "Plan");
    EXPECT_EQ(r->text("Modele"), "ORN M6AB - (5000 m³/h)");
    EXPECT_DOUBLE_EQ(*r->real("TotalNetCost"), 0.0);
    EXPECT_FALSE(r->next());
}

TEST_F(OrnCrm, QuotationArchiveCarriesTheNetTotal) {
    auto f = form();
    ASSERT_TRUE(f);
    f->wwRadioGroup1->setItemIndex(0);
    f->Edit5->setText("3000,00");
    f->Edit6->setText("10");
    f->Edit8->setText("2");
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    auto r = rows("TeFile01");
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->text("DocumentType"), "Offre de prix");
    EXPECT_DOUBLE_EQ(*r->real("TotalNetCost"), 5400.0);
    const QString t = pdfText(QDir(archive.path()).filePath(archiveFiles().value(0)));
    EXPECT_TRUE(t.contains(pr.dm().Text("txt0077") + " " + pr.dm().Text("txt0925")));
}

TEST_F(OrnCrm, NoPriceLinesGiveTheBareDelayLabel) {
    pr.S().NbLignes = 0;
    auto f = form();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->LabelDelaiMin->text(), " Délai minimum (semaines) : s");
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
