// PARIO DV's CRM-linked quotation against a real server (PostgreSQL through its ODBC driver):
// the archive copy of the real document with its two rows, the model text from the price
// detail, TotalNetCost by kind and quantity, and the PDF button that writes nothing when
// "Achiver en PDF" is unticked.

#include "CrmQuotationSession.h"
#include "DocWorld.h"

#include <KvFonts.h>
#include <KvNumber.h>
#include <ParioDocuments.h>

#include <QApplication>
#include <QDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace pariodoc;

namespace {

// Joins the gtest fixture to the shared CRM session. SetUp fills a document world, links it to the
// session and builds the quotation host; each test then opens forms through form(), presses the
// PDF button and reads back the archive folder and the database rows. Inheritance is protected so
// the classes TEST_F derives can still reach the session's members.
class ParioCrm : public ::testing::Test, protected kvtest::CrmQuotationSession {
protected:
    void SetUp() override
    {
        w.configure(QStringLiteral("450 BE R"));
        link(*w.dm, w.tree.programDir, "PARIODV");
        collectMessagesIn(w.messages);
        // Answers the printer question with a fixed name, so no dialog can block an unattended
        // run.
        ui.choosePrinter = [](QWidget*) { return std::optional<QString>(QStringLiteral("Office printer")); };
        // The choices are fetched through a callback, so they are read when the host asks and not
        // frozen here.
        host = pario::MakeParioQuotationHost(*w.dm, w.st(), 1000.0, [this] { return w.choices(); });
    }

    // Hides the session's own form(), hence the qualified call; without it this would call itself.
    std::unique_ptr<kv::quotation::TFrm_KVGsql> form() { return CrmQuotationSession::form(*w.dm, *host); }

    // Declared before host, so it is destroyed after it: the host is built on this world's dm and
    // state.
    DocWorld w;
    std::unique_ptr<kv::quotation::QuotationHost> host;
};

} // namespace

// The sound-detail box of the CRM form reads in the user's language, as on the plain form
// (its text without the hotkey marker), in each of the four languages.
TEST_F(ParioCrm, SoundDetailBoxInTheUsersLanguage)
{
    const struct {
        int language;
        const char* caption;
    } cases[] = {{1, "Print sound pressure details"},
                 {2, "Imprimer le détail des pressions sonores"},
                 {3, "Geluidsdrukdetails afdrukken"},
                 {4, "Schalldruckdetails drucken"}};
    for (const auto& c : cases) {
        // Written before form() because each new form has to pick up the language at creation.
        w.dm->settings().writeInteger("Commun\\User", "Languageid", c.language);
        auto f = form();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->wwCheckBoxNS->text(), QString::fromUtf8(c.caption)) << c.language;
        f->close();
    }
    w.dm->settings().writeInteger("Commun\\User", "Languageid", 1);
}

TEST_F(ParioCrm, ArchiveRowsWithTheModelOfThePriceDetail)
{
    // Row 0 has quantity 2, row 1 an empty quantity and row 2 a kind that carries no price.
    struct Job { int kind; const char* qty; bool ns; };
    const Job jobs[] = {{0, "2", true}, {0, "", false}, {1, "2", false}};
    for (const Job& j : jobs) {
        auto f = form();
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->wwCheckBoxNS->isVisible());
        EXPECT_FALSE(f->wwCheckBoxNS->isChecked());
        // The CRM form keeps the design caption of its certificate box.
        EXPECT_EQ(f->wwCheckBoxPEB->text(), QStringLiteral("Joindre un certificat PEB"));
        EXPECT_FALSE(f->ComboBox1->isVisible());
        f->wwRadioGroup1->setItemIndex(j.kind);
        f->Edit5->setText("1000");
        f->Edit8->setText(QString::fromLatin1(j.qty));
        f->Edit6->setText("10");
        f->wwCheckBoxNS->setChecked(j.ns);
        f->wwCheckBoxLOT6->setChecked(false);
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Accepted);
    }
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("\n").toStdString();
    EXPECT_EQ(saveAsked, 0);
    const QStringList files = archiveFiles();
    ASSERT_EQ(files.size(), 3);
    for (const QString& f : files) EXPECT_GE(pdfPages(QDir(archive.path()).filePath(f)), 1) << f.toStdString();
    // 1000 x 2 less 10 % gives 1800,00; an empty quantity counts as one, giving 900,00; the
    // technical sheet stores 0,00 although its price and quantity were filled in.
    const char* totals[] = {"1800,00", "900,00", "0,00"};
    auto t = rows("TeFile01");
    // Relies on the rows coming back in the order the jobs were run, since i selects the expected
    // total.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(t->next());
        EXPECT_EQ(t->text("Modele"), "PARIO DV 450 BE R");
        EXPECT_EQ(t->text("DocumentType"), i < 2 ? "Offre de prix" : "Fiche technique");
        EXPECT_EQ(kv::floatToStrFixed(*t->real("TotalNetCost"), 10, 2), totals[i]) << i;
    }
    EXPECT_FALSE(t->next());
    auto s = rows("HsKVGSoftSelection01");
    ASSERT_TRUE(s->next());
    EXPECT_EQ(s->text("Modele"), "PARIO DV 450 BE R");
    EXPECT_EQ(s->text("ProgramFile"), "PARIODV");
}

TEST_F(ParioCrm, AnEmptyFirstPriceRowArchivesAnEmptyModel)
{
    // The host reads the price detail live, so clearing it after SetUp still takes effect.
    w.st().detailGrid.lines.clear();
    auto f = form();
    ASSERT_TRUE(f);
    f->wwRadioGroup1->setItemIndex(2);
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("\n").toStdString();
    auto t = rows("TeFile01");
    // A missing price line doesn't stop archiving: the row is written, with no message shown.
    ASSERT_TRUE(t->next());
    EXPECT_EQ(t->text("Modele"), "");
}

TEST_F(ParioCrm, PdfButtonWithoutArchiveWritesNothing)
{
    auto f = form();
    ASSERT_TRUE(f);
    // Clicks near the left edge, at mid-height, to land on the tick box; the default click goes to
    // the widget's centre, which may lie beyond the caption.
    QTest::mouseClick(f->wwCheckBox1, Qt::LeftButton, {}, QPoint(5, f->wwCheckBox1->height() / 2));
    ASSERT_FALSE(f->wwCheckBox1->isChecked());
    f->Edit3->setText("Ecole communale");
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(saveAsked, 0);
    EXPECT_TRUE(archiveFiles().isEmpty());
    EXPECT_FALSE(rows("TeFile01")->next());
    // The subject typed in the form is kept in the conditions even when nothing is archived.
    EXPECT_EQ(w.dm->S.MyConditions.concerne, "Ecole communale");
}

int main(int argc, char** argv)
{
    // Must precede QApplication, which loads the platform plugin in its constructor; a value
    // already set by the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kv::registerSuiteFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
