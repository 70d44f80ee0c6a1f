// VENTRA ZDV's CRM-linked quotation against a real server (PostgreSQL through its ODBC driver):
// the archive copy of the range's document drawn by its own driver, its two rows with the first
// price line's text, and the PDF button with "Achiver en PDF" unticked, which writes nothing.
#include "CrmQuotationSession.h"
#include "KvPdfRead.h"
#include "ZdvDocsProgram.h"

#include <ZdvQuotation.h>

#include <QApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Each test starts its own program with a configured RIRA12 form, and the fixture joins that form
// to the archive and database of the CRM session it inherits from. The members are declared in the
// order they depend on each other: the form uses the program's data and the host is built on the
// form, so destruction in reverse order ends the host first and the program last.
class ZdvCrm : public ::testing::Test, protected kvtest::CrmQuotationSession {
protected:
    void SetUp() override {
        main = pr.open("RIRA12");
        main->wwCheckBoxFireBP->click();
        link(pr.dm(), pr.tree.programDir, "VENTRAZDVcata");
        host = std::make_unique<ventrazdv::VentraZdvQuotationHost>(*main, 9000.0);
    }

    std::unique_ptr<kv::quotation::TFrm_KVGsql> form() { return CrmQuotationSession::form(pr.dm(), *host); }

    zdvtest::Program pr;
    std::unique_ptr<ventrazdv::TFrm_Main> main;
    std::unique_ptr<ventrazdv::VentraZdvQuotationHost> host;
};

} // namespace

TEST_F(ZdvCrm, ArchivedQuotationIsThisRangesDocumentWithItsRows) {
    // Read from the price grid, because the rows are expected to hold this text and not the bare
    // model name. The check for an empty text keeps the later comparisons from matching two empty
    // strings.
    const QString modele = main->StringGridDetail->cell(1, 0);
    ASSERT_FALSE(modele.isEmpty());
    auto f = form();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->wwCheckBoxPEB->isVisible());
    EXPECT_FALSE(f->BitBtn1->isVisible());
    f->wwRadioGroup1->setItemIndex(0);
    f->Edit5->setText("9000");
    f->Edit8->setText("1");
    f->Edit6->setText("10");
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    EXPECT_EQ(saveAsked, 0);
    const QStringList files = archiveFiles();
    ASSERT_EQ(files.size(), 1);
    const QString pdf = QDir(archive.path()).filePath(files[0]);
    const QString t = kvtest::pdfText(pdf);
    const int n = kvtest::pdfPages(pdf);
    EXPECT_EQ(kvtest::pageFields(t).size(), n);
    EXPECT_TRUE(t.contains("Line 1 of the fire-bypass description.")); // the range's own page
    auto r = rows("TeFile01");
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->text("Modele"), modele);
    EXPECT_EQ(r->text("DocumentType"), "Offre de prix");
    EXPECT_EQ(r->text("eFileName"), files[0]);
    // 9000 less 10 % for a quantity of 1: 9000 x 0.9 = 8100.
    EXPECT_DOUBLE_EQ(*r->real("TotalNetCost"), 8100.0);
    EXPECT_FALSE(r->next());
    auto s = rows("HsKVGSoftSelection01");
    ASSERT_TRUE(s->next());
    EXPECT_EQ(s->text("Modele"), modele);
    EXPECT_EQ(s->text("ProgramFile"), "VENTRAZDVcata");
}

TEST_F(ZdvCrm, PdfButtonWithoutArchiveWritesNothing) {
    auto f = form();
    ASSERT_TRUE(f);
    // Clicks near the left edge at half height, where the tick box is, instead of the widget's
    // centre.
    QTest::mouseClick(f->wwCheckBox1, Qt::LeftButton, {}, QPoint(5, f->wwCheckBox1->height() / 2));
    ASSERT_FALSE(f->wwCheckBox1->isChecked());
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(saveAsked, 0);
    EXPECT_TRUE(archiveFiles().isEmpty());
    EXPECT_FALSE(rows("TeFile01")->next());
}

int main(int argc, char** argv) {
    // Set before QApplication, which picks its platform when constructed; a value from the caller
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
