// ORN's CRM-linked quotation form against a real server (PostgreSQL through its ODBC driver):
// the minimum delivery label, the payment default, the archive of a plan (no net cost) and of
// a quotation (its net total), the archived model text, and the archive PDF read back.
#include "CrmQuotationSession.h"
#include "OrnTestProgram.h"

#include <ComposerQuotation.h>
#include <ComposerRules.h>
#include <Src_Main.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace orntest;

namespace {

// Text of a PDF with its columns kept in place; the final "-" sends it to standard output. If the
// tool does not start or gives nothing within 20 seconds, the result is empty, so the contains
// checks of the callers fail.
QString pdfText(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class OrnCrm : public ::testing::Test, protected kvtest::CrmQuotationSession {
protected:
    void SetUp() override {
        link(pr.dm(), pr.tree.programDir, "ORN");
        // A unit of two lines whose details are A and B, at 5000 m³/h.
        auto& S = pr.S();
        pr.dm().S.ModeleHR = "ORN M6";
        S.DebitPulsion = "5000";
        S.NbModules = 1;
        S.Modules[1].imagewidth = 100;
        S.Modules[1].imageheight = 160;
        S.NbLignes = 3;
        // The second delay is not a number. The form is expected to pass over it and show 6, the
        // largest of 3 and 6.
        const char* delai[] = {"3", "x", "6"};
        // The third line has no detail, so the unit's model text gains only "AB".
        const char* detail[] = {"A", "B", ""};
        // Lignes is filled from index 1 while the C arrays start at 0, hence the j - 1.
        for (int j = 1; j <= 3; ++j) {
            S.Lignes[size_t(j)].codeid = QString("10031%1").arg(j);
            S.Lignes[size_t(j)].libelle = QString("Module %1").arg(j);
            S.Lignes[size_t(j)].prix = "1000";
            S.Lignes[size_t(j)].delaimin = delai[j - 1];
            S.Lignes[size_t(j)].detail = detail[j - 1];
        }
        // An empty answer means that no printer was chosen; links are gathered in a list instead
        // of being opened.
        ui.choosePrinter = [](QWidget*) { return std::optional<QString>(); };
        ui.openUrl = [this](const QUrl& u) { opened << u; };
    }

    std::unique_ptr<kv::quotation::TFrm_KVGsql> form() { return CrmQuotationSession::form(pr.dm(), host); }

    Program pr;
    // The host is built from pr.dm(), so pr must stay declared above it: members are constructed
    // in the order of their declaration.
    kv::ComposerQuotationHost host{pr.dm(), 3000.0};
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
    // Index 3 is the plan here and index 0, in the next test, the quotation. Price and discount
    // are filled in for the plan too, which shows that they do not reach its archive row.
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
    // The model's name, the details of the lines in order ("A" + "B" + "") and the supply airflow
    // set in SetUp.
    EXPECT_EQ(r->text("Modele"), "ORN M6AB - (5000 m³/h)");
    EXPECT_DOUBLE_EQ(*r->real("TotalNetCost"), 0.0);
    // The click must have added one row and no second one.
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
    // 3000 less 10 % is 2700, and two units make 5400.
    EXPECT_DOUBLE_EQ(*r->real("TotalNetCost"), 5400.0);
    // value(0) gives an empty name when nothing was archived, so the text check below fails
    // instead of an index running out of range.
    const QString t = pdfText(QDir(archive.path()).filePath(archiveFiles().value(0)));
    EXPECT_TRUE(t.contains(pr.dm().Text("txt0077") + " " + pr.dm().Text("txt0925")));
}

TEST_F(OrnCrm, NoPriceLinesGiveTheBareDelayLabel) {
    // Set before form(), since the form works out its label from the lines while it is being made.
    // The three lines stay filled; the count alone takes them out.
    pr.S().NbLignes = 0;
    auto f = form();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->LabelDelaiMin->text(), " Délai minimum (semaines) : s");
}

int main(int argc, char** argv) {
    // Widgets need the application object, so it comes before any test and lives until the last
    // one has run.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
