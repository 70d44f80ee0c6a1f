// VENTRA HS's CRM-linked quotation against a real server (PostgreSQL through its ODBC driver):
// the form's captions (the certificate box by language), the archive copy of the range's
// document with its rows, and the delay label.
#include "CrmQuotationSession.h"
#include "KvPdfRead.h"
#include "VentraHsTestProgram.h"

#include <VentraHsQuotation.h>

#include <QApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Fixture for a VTHS12 configuration form linked to the CRM session. SetUp opens the form, links
// its data module and builds the host on it; each test then creates the quotation dialog through
// form() and checks its captions, or the archive folder and the server's tables after a click.
class VentraHsCrm : public ::testing::Test, protected kvtest::CrmQuotationSession {
protected:
    void SetUp() override {
        // Must come first: the host below is built on *main.
        main = pr.open("VTHS12");
        link(pr.dm(), pr.tree.programDir, "VENTRAHScata");
        host = std::make_unique<ventrahs::VentraHsQuotationHost>(*main, 1000.0);
    }

    // The qualified call is needed because this form() hides the base's two-argument one.
    std::unique_ptr<kv::quotation::TFrm_KVGsql> form() { return CrmQuotationSession::form(pr.dm(), *host); }

    ventrahstest::Program pr;
    std::unique_ptr<ventrahs::TFrm_Main> main;
    // Declared last, so it is destroyed before main, and main before pr.
    std::unique_ptr<ventrahs::VentraHsQuotationHost> host;
};

} // namespace

TEST_F(VentraHsCrm, CaptionsAndTheCertificateBoxByLanguage) {
    for (int langue : {1, 4, 5}) {
        // Written before form(), so that the dialog is built in this language.
        pr.dm().settings().writeInteger("Commun\\User", "Languageid", langue);
        auto f = form();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->windowTitle(), pr.dm().Text("txt0643"));
        EXPECT_TRUE(f->wwCheckBoxPEB->isVisible()) << langue;
        // Languages 1 and 4 expect txt0688, language 5 expects txt0859.
        const QString key = langue <= 4 ? "txt0688" : "txt0859";
        EXPECT_EQ(f->wwCheckBoxPEB->text(), pr.dm().Text(key).remove(u'&')) << langue;
        EXPECT_FALSE(f->BitBtn1->isVisible());
        f->close();
    }
    pr.dm().settings().writeInteger("Commun\\User", "Languageid", 1);
}

TEST_F(VentraHsCrm, ArchivedDocumentWithItsRowsAndTheDelayLabel) {
    for (kv::PriceLine& l : pr.dm().Catalogue->S.StringGridDetail.lines) l.delai = "0";
    auto f = form();
    ASSERT_TRUE(f);
    // With every delay set to "0", no number stands between the colon and the unit.
    EXPECT_TRUE(f->LabelDelaiMin->text().endsWith(" : s")) << f->LabelDelaiMin->text().toStdString();
    f->wwRadioGroup1->setItemIndex(1); // the technical sheet
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    const QStringList files = QDir(archive.path()).entryList(QDir::Files);
    // Fatal on mismatch, since files[0] is read below.
    ASSERT_EQ(files, QStringList{"20261221101112jdoe.pdf"});
    const QString t = kvtest::pdfText(QDir(archive.path()).filePath(files[0]));
    EXPECT_TRUE(t.contains("air-handling unit with a counterflow plate")) << t.toStdString();
    auto rows = raw->execute(QStringLiteral("SELECT * FROM dbo.TeFile01 ORDER BY eFileNo"));
    ASSERT_TRUE(rows->next());
    EXPECT_EQ(rows->text("Modele"), main->StringGridDetail->cell(1, 0));
    EXPECT_EQ(rows->text("eFileName"), files[0]);
    // No second row: one click records one file.
    EXPECT_FALSE(rows->next());
    auto sel = raw->execute(QStringLiteral("SELECT * FROM dbo.HsKVGSoftSelection01"));
    ASSERT_TRUE(sel->next());
    EXPECT_EQ(sel->text("ProgramFile"), "VENTRAHScata");
}

int main(int argc, char** argv) {
    // Set before QApplication, which picks its platform plugin on construction; a value already in
    // the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
