// KOIL's CRM-linked quotation form against a real server (PostgreSQL through its ODBC driver):
// the delivery label of the calculated coil, the archive of a quotation on paper and of a
// technical sheet as PDF (rows read back: "Fiche technique", "Batterie", total 0; the archive
// PDF read back), and the PDF button with "Achiver en PDF" unticked, which writes nothing.

#include "CrmQuotationSession.h"
#include "KoilFixture.h"

#include <KoilQuotation.h>
#include <KvOdbc.h>
#include <KvSys.h>
#include <PdfTestTools.h>
#include <QuotationOpen.h>
#include <Src_KVGsql.h>

#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace koiltest;

namespace {

class KoilCrm : public ::testing::Test, protected kvtest::CrmQuotationSession {
protected:
    void SetUp() override
    {
        linkSettings(*k.dm);
        // The calculated catalogue coil of the record.
        auto& c = k.dm->state().Coil;
        c.params.mode = 2;
        c.params.r_NOMINALCAPACITY = 30000;
        c.params.r_AIRFLOWRATE = 1;
        c.fluidName = "Water";
        c.calculated.valid = true;
        c.calculated.duty = 1;
        c.calculated.type = "YC 7-2";
        c.calculated.codeId = "K07200";
        c.calculated.delaiMin = "4";
        c.calculated.pv = 520;
        ui = koil::KoilQuotationUi(*k.dm);
        answerDialogs(k.programDir, "KOIL");
        ui.choosePrinter = [](QWidget*) { return std::optional<QString>(); };
        ui.openUrl = [this](const QUrl& u) { opened << u; };
    }

    std::unique_ptr<kv::quotation::TFrm_KVGsql> form() { return CrmQuotationSession::form(*k.dm, host); }

    KoilRun k;
    koil::KoilQuotationHost host{*k.dm};
    QList<QUrl> opened;
};

} // namespace

TEST_F(KoilCrm, TechnicalSheetArchivedAsBatterieWithNoNetCost)
{
    k.dm->settings().writeBool("Commun\\User", "Add_CSV_file", true);
    auto f = form();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->LabelDelaiMin->text(), "YC 7-2 : Délai minimum (semaines) : 4");
    EXPECT_EQ(f->Label14->text(), k.dm->Text("txt0477"));
    EXPECT_TRUE(f->wwCheckBox1->isChecked());
    ASSERT_EQ(f->wwRadioGroup1->count(), 2);
    EXPECT_FALSE(f->wwRadioGroup3->isVisible());
    EXPECT_EQ(f->wwDBLookupCombo1->currentId(), 2);
    f->wwRadioGroup1->setItemIndex(1);
    f->Edit5->setText("1000,00");
    f->Edit6->setText("10");
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    EXPECT_EQ(saveAsked, 0);
    const QStringList files{"20261221101112jdoe.pdf"};
    ASSERT_EQ(archiveFiles(), files);
    const QString pdf = QDir(archive.path()).filePath(files[0]);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(pdf));
    // The technical sheet: no price block; the drawing is not in this tree (one page).
    const QString t = pdftest::text(pdf, false);
    EXPECT_TRUE(t.contains(k.dm->Text("txt0078") + " " + k.dm->Text("txt0657")));
    EXPECT_FALSE(t.contains(k.dm->Text("txt0071") + " :"));
    EXPECT_TRUE(t.contains("YC 7-2 - (Codeid: K07200)"));
    // No CSV from the CRM form.
    EXPECT_EQ(QDir(archive.path()).entryList({"*.csv"}, QDir::Files).size(), 0);

    auto r = rows("TeFile01");
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->text("DocumentType"), "Fiche technique");
    EXPECT_EQ(r->text("Modele"), "Batterie");
    EXPECT_EQ(r->text("GrossPrice"), "1000,00");
    EXPECT_DOUBLE_EQ(*r->real("TotalNetCost"), 0.0);
    EXPECT_EQ(r->text("eFileName"), files[0]);
    EXPECT_FALSE(r->next());
    auto s = rows("HsKVGSoftSelection01");
    ASSERT_TRUE(s->next());
    EXPECT_EQ(s->text("Modele"), "Batterie");
    EXPECT_EQ(s->text("ProgramFile"), "KOIL");
    EXPECT_FALSE(s->next());
}

TEST_F(KoilCrm, QuotationArchiveCarriesTheNetTotal)
{
    auto f = form();
    ASSERT_TRUE(f);
    f->Edit5->setText("1000,00");
    f->Edit6->setText("10");
    f->Edit8->setText("2");
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    auto r = rows("TeFile01");
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->text("DocumentType"), "Offre de prix");
    EXPECT_EQ(r->text("Modele"), "Batterie");
    EXPECT_DOUBLE_EQ(*r->real("TotalNetCost"), 1800.0);
    const QString t = pdftest::text(QDir(archive.path()).filePath(archiveFiles().value(0)), false);
    EXPECT_TRUE(t.contains("1000,00 EUR")) << t.toStdString();
}

TEST_F(KoilCrm, PdfButtonWithoutArchiveWritesNoFileAndNoRow)
{
    auto f = form();
    ASSERT_TRUE(f);
    QTest::mouseClick(f->wwCheckBox1, Qt::LeftButton, {}, QPoint(5, f->wwCheckBox1->height() / 2));
    ASSERT_FALSE(f->wwCheckBox1->isChecked());
    f->Edit3->setText("Ecole communale");
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(saveAsked, 0);
    EXPECT_TRUE(archiveFiles().isEmpty());
    EXPECT_FALSE(rows("TeFile01")->next());
    EXPECT_FALSE(rows("HsKVGSoftSelection01")->next());
    EXPECT_EQ(k.dm->state().MyConditions.concerne, "Ecole communale");
}
