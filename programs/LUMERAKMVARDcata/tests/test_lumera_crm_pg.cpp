// LUMERA KM VARD's CRM-linked quotation against a real server (PostgreSQL through its ODBC
// driver): the archive copy of the range's document with its two rows, the model text of the
// first price line, TotalNetCost by kind, the delay label and the PDF button with "Achiver en
// PDF" unticked, which writes nothing.
#include "CrmQuotationSession.h"
#include "LumeraTestProgram.h"

#include <KvNumber.h>
#include <LumeraQuotation.h>

#include <QApplication>
#include <QRegularExpression>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class LumeraCrm : public ::testing::Test, protected kvtest::CrmQuotationSession {
protected:
    void SetUp() override {
        main = pr.open("LMKMt12");
        // The fixture links the session to this program's data module, directory and name before
        // any quotation form is built; the first test later expects that same name in ProgramFile.
        link(pr.dm(), pr.tree.programDir, "LUMERAKMVARDcata");
        host = std::make_unique<lumera::LumeraQuotationHost>(*main, 1000.0);
    }

    // Hides the session's two-argument form(), so the call inside needs its qualified name; each
    // call yields a fresh form on the shared host.
    std::unique_ptr<kv::quotation::TFrm_KVGsql> form() { return CrmQuotationSession::form(pr.dm(), *host); }

    // Declaration order matters: members are destroyed in reverse, so the host goes before the
    // form it was built on, and that form before the program that opened it.
    lumeratest::Program pr;
    std::unique_ptr<lumera::TFrm_Main> main;
    std::unique_ptr<lumera::LumeraQuotationHost> host;
};

} // namespace

TEST_F(LumeraCrm, ArchiveRowsWithTheFirstPriceLineAndTheNetCostByKind) {
    const QString modele = main->StringGridDetail->cell(1, 0);
    struct Job { int kind; const char* total; };
    // For kind 0, 1000 x 2 less 25 % gives 1500,00; kinds 1 and 2 must store 0,00 from the same
    // three inputs.
    for (Job j : {Job{0, "1500,00"}, Job{1, "0,00"}, Job{2, "0,00"}}) {
        auto f = form();
        ASSERT_TRUE(f);
        EXPECT_FALSE(f->wwCheckBoxPEB->isVisible());
        EXPECT_FALSE(f->wwCheckBoxLOT6->isVisible());
        EXPECT_FALSE(f->BitBtn1->isVisible());
        EXPECT_EQ(f->windowTitle(), pr.dm().Text("txt0928"));
        f->wwRadioGroup1->setItemIndex(j.kind);
        f->Edit5->setText("1000");
        f->Edit8->setText("2");
        f->Edit6->setText("25");
        // The form is clicked directly, without a modal loop, so result() can be read straight
        // afterwards.
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Accepted);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    EXPECT_EQ(saveAsked, 0);
    const QStringList files = archiveFiles();
    ASSERT_EQ(files.size(), 3);
    // Fourteen digits and the user name, with an optional one-digit suffix that keeps names apart
    // when the rest is equal.
    static const QRegularExpression name(QStringLiteral("^\\d{14}jdoe(_\\d)?\\.pdf$"));
    for (const QString& f : files) EXPECT_TRUE(name.match(f).hasMatch()) << f.toStdString();
    const char* totals[] = {"1500,00", "0,00", "0,00"};
    auto t = rows("TeFile01");
    // Totals are matched by position, so the rows must come back in the order the jobs ran.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(t->next());
        EXPECT_EQ(t->text("Modele"), modele);
        EXPECT_EQ(t->text("GrossPrice"), "1000");
        EXPECT_EQ(kv::floatToStrFixed(*t->real("TotalNetCost"), 10, 2), totals[i]) << i;
        EXPECT_EQ(t->text("CustNo"), "0");
        EXPECT_EQ(t->text("ContactNo"), "0");
    }
    // A further row would mean that some job was stored twice.
    EXPECT_FALSE(t->next());
    auto s = rows("HsKVGSoftSelection01");
    ASSERT_TRUE(s->next());
    EXPECT_EQ(s->text("Modele"), modele);
    EXPECT_EQ(s->text("ProgramFile"), "LUMERAKMVARDcata");
}

TEST_F(LumeraCrm, DelayLabelAndThePdfButtonWithoutArchive) {
    // Every delay empty or 0: the label ends in " : s".
    for (kv::PriceLine& l : pr.dm().Catalogue->S.StringGridDetail.lines) l.delai = "0";
    auto f = form();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->LabelDelaiMin->text().endsWith(" : s")) << f->LabelDelaiMin->text().toStdString();
    // A check box ignores clicks beyond its indicator and label, so the click aims near the left
    // edge instead of the default centre.
    QTest::mouseClick(f->wwCheckBox1, Qt::LeftButton, {}, QPoint(5, f->wwCheckBox1->height() / 2));
    // Stops here if the box is still ticked, because the checks below presume no archiving.
    ASSERT_FALSE(f->wwCheckBox1->isChecked());
    f->Edit3->setText("Ecole communale");
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(saveAsked, 0);
    EXPECT_TRUE(archiveFiles().isEmpty());
    EXPECT_FALSE(rows("TeFile01")->next());
    // Accepting still hands the form's text to the shared conditions, even though no file or row
    // is written.
    EXPECT_EQ(pr.dm().S.MyConditions.concerne, "Ecole communale");
}

int main(int argc, char** argv) {
    // Must precede QApplication, which picks its platform plugin on construction; a value already
    // set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
