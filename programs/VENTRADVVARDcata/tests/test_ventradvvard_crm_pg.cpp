// VENTRA DV VARD's CRM-linked quotation against a real server (PostgreSQL through its ODBC
// driver): the archive copy of the range's document drawn by its own driver with its two rows,
// a technical sheet archived without customer or contact (keys "0", net cost 0,00 while the
// gross price is kept), and the PDF button with "Achiver en PDF" unticked, which writes nothing.
#include "CrmQuotationSession.h"
#include "DvVardDocsProgram.h"
#include "KvPdfRead.h"

#include <DvVardQuotation.h>

#include <QApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Each test gets its own program, main form and quotation host. SetUp builds them in dependency
// order, form() opens the quotation on them, and the tests then click the form and read back the
// archive folder and the server's rows.
class DvVardCrm : public ::testing::Test, protected kvtest::CrmQuotationSession {
protected:
    void SetUp() override {
        main = pr.open("RORIr08");
        main->wwRadioGroup1->clickItem(ventradvvard::kAfPre400);
        link(pr.dm(), pr.tree.programDir, "VENTRADVVARDcata");
        // The host is built over the open form, so this has to follow the open() above; 8000.0 is
        // the price it is given.
        host = std::make_unique<ventradvvard::DvVardQuotationHost>(*main, 8000.0);
    }

    // This overload hides the base's two-argument form(), so the call has to be qualified to be
    // found.
    std::unique_ptr<kv::quotation::TFrm_KVGsql> form() { return CrmQuotationSession::form(pr.dm(), *host); }

    // Members are destroyed in reverse order: the host goes before the form it was built over, and
    // the program goes last.
    dvvardtest::Program pr;
    std::unique_ptr<ventradvvard::DvVardForm> main;
    std::unique_ptr<ventradvvard::DvVardQuotationHost> host;
};

} // namespace

TEST_F(DvVardCrm, ArchivedQuotationIsThisRangesDocumentWithItsRows) {
    const QString modele = main->StringGridDetail->cell(1, 0);
    ASSERT_FALSE(modele.isEmpty());
    auto f = form();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->wwCheckBoxPEB->isVisible());
    f->wwRadioGroup1->setItemIndex(0);
    f->Edit5->setText("8000");
    f->Edit8->setText("1");
    f->Edit6->setText("12,5");
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    EXPECT_EQ(saveAsked, 0);
    const QStringList files = archiveFiles();
    ASSERT_EQ(files.size(), 1);
    const QString pdf = QDir(archive.path()).filePath(files[0]);
    const QString t = kvtest::pdfText(pdf);
    const QStringList fields = kvtest::pageFields(t);
    ASSERT_FALSE(fields.isEmpty());
    // The first number is the count of headers found, not of pages, because a PEB page counts in
    // the total but has no header: three headers on four pages must end in "3/4".
    EXPECT_EQ(fields.last(), QString("%1/%2").arg(fields.size()).arg(kvtest::pdfPages(pdf)));
    EXPECT_TRUE(t.contains(pr.dm().Text("txt0620") + " KWin")); // the range's heater line
    EXPECT_TRUE(t.contains("I ="));                             // its top view
    auto r = rows("TeFile01");
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->text("Modele"), modele);
    EXPECT_EQ(r->text("DocumentType"), "Offre de prix");
    EXPECT_EQ(r->text("eFileName"), files[0]);
    // 8000 less 12,5 % is 8000 x 0,875 = 7000, for a quantity of one.
    EXPECT_DOUBLE_EQ(*r->real("TotalNetCost"), 7000.0);
    // A second next() that fails proves that one click stored exactly one row.
    EXPECT_FALSE(r->next());
    auto s = rows("HsKVGSoftSelection01");
    ASSERT_TRUE(s->next());
    EXPECT_EQ(s->text("Modele"), modele);
    EXPECT_EQ(s->text("ProgramFile"), "VENTRADVVARDcata");
}

TEST_F(DvVardCrm, TechnicalSheetWithoutCustomerKeepsTheGrossPriceAndCostsNothing) {
    auto f = form();
    ASSERT_TRUE(f);
    f->wwRadioGroup1->setItemIndex(1);
    f->Edit5->setText("8000");
    f->Edit8->setText("2");
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    ASSERT_EQ(archiveFiles().size(), 1) << messages.join("\n").toStdString();
    auto r = rows("TeFile01");
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->text("DocumentType"), "Fiche technique");
    EXPECT_EQ(r->text("CustNo"), "0");
    EXPECT_EQ(r->text("ContactNo"), "0");
    // The price stays per unit: with quantity 2 it is still 8000, not 16000.
    EXPECT_EQ(r->text("GrossPrice"), "8000");
    EXPECT_DOUBLE_EQ(*r->real("TotalNetCost"), 0.0);
}

TEST_F(DvVardCrm, PdfButtonWithoutArchiveWritesNothing) {
    auto f = form();
    ASSERT_TRUE(f);
    // The click lands near the left edge, on the box itself, since the middle of a wide check box
    // can lie outside its clickable part.
    QTest::mouseClick(f->wwCheckBox1, Qt::LeftButton, {}, QPoint(5, f->wwCheckBox1->height() / 2));
    ASSERT_FALSE(f->wwCheckBox1->isChecked());
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    // The form must still be accepted, so the empty archive below comes from a completed run and
    // not from a refused one.
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(saveAsked, 0);
    EXPECT_TRUE(archiveFiles().isEmpty());
    EXPECT_FALSE(rows("TeFile01")->next());
}

int main(int argc, char** argv) {
    // This must precede QApplication, whose constructor loads the platform plugin; a platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
