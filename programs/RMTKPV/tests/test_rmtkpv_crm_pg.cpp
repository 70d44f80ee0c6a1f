// The RMTKPV documents on the library's CRM-linked form against a real server (PostgreSQL
// through its ODBC driver): no price fields, the four documents, a row per document kind with
// the fan designation and the price columns unset, print then archive, the PDF button into
// the archive only, no customer, and an archive folder that is not set.

#include "RmtkpvCandidates.h"
#include "RmtkpvFixture.h"
#include "PgTestDb.h"

#include <PdfTestTools.h>

#include "../Src_Offert_a.h"

#include <FanUnitProgram.h>
#include <KvOdbc.h>
#include <KvSys.h>
#include <QuotationOpen.h>
#include <Src_KVGsql.h>

#include <QDesktopServices>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv;
using namespace rmtkpvtest;

namespace {

// The archive's file names begin with this moment, 20261221101112, so they can be compared
// literally.
const QDateTime kNow(QDate(2026, 12, 21), QTime(10, 11, 12));

// The database is declared first and so destroyed last, after the connection opened on it. The
// host is a member because the form works with a reference to it and has to find it alive.
class RmtkpvCrm : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application object is shared by the tests of the process, so a version that is
        // already set stays.
        if (QCoreApplication::applicationVersion().isEmpty())
            QCoreApplication::setApplicationVersion("1.4.0.0");
        auto& s = run.dm->settings();
        s.writeString("CrmSQL", "LinkedWithCRMKVG", "1");
        s.writeString("CrmSQL", "dbCRM", db.crm());
        s.writeString("CrmSQL", "dbMIS", db.mis());
        s.writeString("CrmSQL", "DossierPdfPath", archive.path());
        // A connection of the test's own, so the rows are read back from the server and not from
        // anything the form holds.
        raw = odbc::Connection::open(db.crm());
        // The override is global and outlives the test unless TearDown removes it.
        Clock::setOverride([] { return kNow; });
        QDesktopServices::setUrlHandler("file", &viewer, "deleteLater"); // never a real viewer
        auto& u = rmtkpv::RmtkpvQuotationUi();
        // u refers to the program's one set of hooks, so the copy has to be taken before the first
        // of them is replaced. The new functions capture this fixture and must not stay in place
        // after it is gone.
        saved = u;
        u.message = [this](QWidget*, const QString& t) { messages << t; };
        u.choosePrinter = [](QWidget*) { return std::optional<QString>(QStringLiteral("Office printer")); };
        // Counts how often the user would be asked for a file; the tests expect the count to stay
        // 0, since the PDF goes into the archive or nowhere.
        u.savePdfFile = [this](QWidget*) {
            ++saveAsked;
            return QString();
        };
        u.openUrl = [this](const QUrl& url) { opened << url; };
        // The logon name becomes part of the archive's file names, and the address below appears
        // in the ProgramUser column.
        u.logonName = [] { return QStringLiteral("jdoe"); };
        u.ipAddress = [] { return QStringLiteral("10.1.2.3"); };
        u.programPath = run.tree.programDir;
        u.programFile = "RMTKPV";
        // Printing goes into a PDF file, so the printed pages can be counted without a printer.
        fanunit::AllBox1(*run.dm).setPrinterOutputFile(printed.filePath("printed.pdf"));
        // From here the selection is set up as if the detail form had been left with this fan:
        // type ZEK with the EC list, its id and test number, and its name in Label19.
        fanunit::TECM_fans f = candidate("5");
        auto& sel = run.sel();
        sel.TypeFan = "ZEK";
        sel.ECM_fans = {f};
        sel.Detail.codeid = f.id;
        sel.Detail.Tnumb = f.test;
        sel.Detail.Label["Label19"] = f.nom;
    }
    // Undoes everything SetUp changed outside the fixture: the clock, the URL handler, the hooks
    // and the printer's output file.
    void TearDown() override
    {
        Clock::setOverride({});
        QDesktopServices::unsetUrlHandler("file");
        rmtkpv::RmtkpvQuotationUi() = saved;
        fanunit::AllBox1(*run.dm).setPrinterOutputFile({});
    }
    std::unique_ptr<quotation::TFrm_KVGsql> form()
    {
        // Each call replaces the host and destroys the previous one, so an earlier form must be
        // gone by then. The tests keep their forms in blocks for this reason.
        host = std::make_unique<rmtkpv::RmtkpvQuotationHost>(*run.dm);
        auto f = quotation::createCrmQuotationForm(*run.dm, *host, rmtkpv::RmtkpvQuotationUi(), nullptr);
        // On failure the collected messages are printed as the reason and a null pointer is
        // returned, which is why callers assert the result before using it.
        EXPECT_TRUE(f) << messages.join("\n").toStdString();
        if (f)
            f->show();
        return f;
    }
    std::unique_ptr<odbc::Statement> rows(const char* table)
    {
        // Ordering by eFileNo gives the rows in a fixed order, so they can be matched by index
        // with the expected types and files. The statement stands before the first row until
        // next() is called.
        return raw->execute(QStringLiteral("SELECT * FROM dbo.%1 ORDER BY eFileNo").arg(QLatin1String(table)));
    }
    // Sorted by name, the file without a suffix comes before its "_2" neighbour, because the dot
    // sorts before the underscore.
    QStringList archiveFiles() const { return QDir(archive.path()).entryList(QDir::Files, QDir::Name); }

    kvtest::PgTestDb db;
    Messages dialogs;
    RmtkpvRun run;
    QTemporaryDir archive, printed;
    QObject viewer;
    std::unique_ptr<odbc::Connection> raw;
    quotation::QuotationUi saved;
    std::unique_ptr<rmtkpv::RmtkpvQuotationHost> host;
    QStringList messages;
    QList<QUrl> opened;
    int saveAsked = 0;
};

} // namespace

TEST_F(RmtkpvCrm, TheFormWithoutPricesAndItsFourDocuments)
{
    run.sel().SansPointDemande = true;
    auto f = form();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), run.dm->Text("txt0655") + " Serie");
    ASSERT_EQ(f->wwRadioGroup1->count(), 4);
    EXPECT_EQ(f->wwRadioGroup1->itemText(1), run.dm->Text("txt0451"));
    EXPECT_FALSE(f->wwRadioGroup1->button(1)->isEnabled()); // no duty: no sound page
    // The price fields exist on the form but stay hidden. The visible Edit1 below shows that the
    // form itself is on screen, as isVisible() would otherwise be false for all of them.
    for (QWidget* w : std::initializer_list<QWidget*>{f->Edit5, f->Edit6, f->Edit8, f->wwDBLookupCombo1, f->Edit9,
                                                      f->Edit7, f->SpeedButton3, f->ComboBox1, f->wwCheckBoxPEB,
                                                      f->wwCheckBoxLOT6})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(f->Edit1->isVisible());
    EXPECT_EQ(f->Label14->text(), run.dm->Text("txt0477"));
}

TEST_F(RmtkpvCrm, PrintThenArchiveAndThePdfIntoTheArchive)
{
    {
        // "Tout" without a duty: the sheet and the drawing, printed, then archived silently.
        run.sel().SansPointDemande = true;
        auto f = form();
        ASSERT_TRUE(f);
        f->wwRadioGroup1->setItemIndex(3);
        f->Edit3->setText("Ecole");
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Accepted);
        // Two pages, since the sound page drops out without a duty.
        EXPECT_EQ(pdftest::pageCount(printed.filePath("printed.pdf")), 2);
    }
    {
        // The technical sheet of a chosen customer and contact, archived as PDF and shown.
        run.sel().SansPointDemande = false;
        auto f = form();
        ASSERT_TRUE(f);
        // Setting the index in code closes no drop-down list, so the close-up handlers are called
        // by hand for the customer and for the contact.
        f->JvDBLookupCombo1->setCurrentIndex(f->JvDBLookupCombo1->findText("Zephyr Klimatechnik"));
        f->JvDBLookupCombo1CloseUp();
        f->JvDBLookupCombo2->setCurrentIndex(f->JvDBLookupCombo2->findText("Wagner"));
        f->JvDBLookupCombo2CloseUp();
        f->wwRadioGroup1->setItemIndex(0);
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Accepted);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    EXPECT_EQ(saveAsked, 0);
    // Both documents carry the same second and the same user, so the second one gets "_2" and does
    // not overwrite the first.
    const QStringList files{"20261221101112jdoe.pdf", "20261221101112jdoe_2.pdf"};
    ASSERT_EQ(archiveFiles(), files);
    // The archived copy has the same two pages as the print; the single technical sheet has one.
    EXPECT_EQ(pdftest::pageCount(QDir(archive.path()).filePath(files[0])), 2);
    EXPECT_EQ(pdftest::pageCount(QDir(archive.path()).filePath(files[1])), 1);
    ASSERT_EQ(opened.size(), 1); // only the PDF button's copy is shown
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(QDir(archive.path()).filePath(files[1])));
    const char* types[2] = {"Tout", "Fiche technique"};
    auto t = rows("TeFile01");
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(t->next());
        EXPECT_EQ(t->text("DocumentType"), types[i]);
        EXPECT_EQ(t->text("Modele"), "DD 7/7 EC");
        EXPECT_EQ(t->text("eFileName"), files[i]);
        // The price columns must be NULL, not 0 or an empty text. PaymentTerms is the exception
        // and holds an empty text.
        for (const char* c : {"GrossPrice", "Qty", "Discount", "Validity", "Comments", "TotalNetCost"})
            EXPECT_TRUE(t->isNull(QString::fromLatin1(c))) << c;
        EXPECT_EQ(t->text("PaymentTerms"), "");
    }
    EXPECT_FALSE(t->next());
    // The first statement has been read to its end, so the customer columns are checked with a
    // fresh query from the first row.
    auto first = rows("TeFile01");
    ASSERT_TRUE(first->next());
    EXPECT_EQ(first->text("CustNo"), "0"); // no customer, no contact
    EXPECT_EQ(first->text("ContactNo"), "0");
    EXPECT_EQ(first->text("Concern"), "Ecole");
    ASSERT_TRUE(first->next());
    EXPECT_NE(first->text("CustNo"), "0");
    // The second table also gets one row per document, in the same order and with the same
    // document types.
    auto s = rows("HsKVGSoftSelection01");
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(s->next());
        EXPECT_EQ(s->text("DocumentType"), types[i]);
        EXPECT_EQ(s->text("ProgramFile"), "RMTKPV");
        EXPECT_EQ(s->text("ProgramUser"), "John Doe (10.1.2.3)");
        EXPECT_TRUE(s->isNull("GrossPrice"));
    }
    EXPECT_FALSE(s->next());
    // The chosen contact reached the documents' header.
    EXPECT_EQ(run.dm->settings().readString("Commun\\LastOffre", "NomContact"), "Wagner");
    EXPECT_EQ(run.dm->settings().readString("Commun\\LastOffre", "PrenomContact"), "Lena");
}

TEST_F(RmtkpvCrm, NoArchiveFolderOrNoArchiveBoxWritesNothing)
{
    // Replaces the folder from SetUp before the form is created.
    run.dm->settings().writeString("CrmSQL", "DossierPdfPath", "");
    {
        auto f = form();
        ASSERT_TRUE(f);
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Accepted);
    }
    // The missing folder is reported once and the form still closes as accepted, but no file is
    // asked for, no row is written and nothing is opened.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(saveAsked, 0);
    EXPECT_FALSE(rows("TeFile01")->next());
    EXPECT_TRUE(opened.isEmpty());
    // The archive box unticked: the PDF button writes nothing, the print button prints only.
    messages.clear();
    // With the folder back and the old message cleared, whatever happens from here on is due to
    // the unticked box alone.
    run.dm->settings().writeString("CrmSQL", "DossierPdfPath", archive.path());
    {
        auto f = form();
        ASSERT_TRUE(f);
        f->wwCheckBox1->setChecked(false);
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Accepted);
    }
    {
        auto f = form();
        ASSERT_TRUE(f);
        f->wwCheckBox1->setChecked(false);
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Accepted);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    EXPECT_TRUE(archiveFiles().isEmpty());
    // The one printed page shows that the print button still works when archiving is off.
    EXPECT_EQ(pdftest::pageCount(printed.filePath("printed.pdf")), 1);
    EXPECT_FALSE(rows("TeFile01")->next());
}

TEST_F(RmtkpvCrm, TheDetailFormOpensTheCrmFormLinkedAndThePlainOneWithoutTheCrm)
{
    bool crmSeen = false;
    // Queued first, because the call below blocks in a modal loop. The type of the dialog is
    // noted, then whichever dialog is open is rejected, so the loop ends even when the wrong form
    // came up.
    QTimer::singleShot(0, [&] {
        crmSeen = dynamic_cast<quotation::TFrm_KVGsql*>(QApplication::activeModalWidget()) != nullptr;
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
    });
    rmtkpv::OpenRmtkpvQuotation(*run.dm, nullptr);
    EXPECT_TRUE(crmSeen);
    // An unreachable CRM: said, then the program's own form.
    run.dm->settings().writeString("CrmSQL", "dbCRM", "Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=1;Database=none;Uid=crm;");
    bool plainSeen = false;
    QTimer::singleShot(0, [&] {
        plainSeen = dynamic_cast<rmtkpv::TFrm_Offert_a*>(QApplication::activeModalWidget()) != nullptr;
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
    });
    rmtkpv::OpenRmtkpvQuotation(*run.dm, nullptr);
    EXPECT_TRUE(plainSeen);
    // One message for both calls together: the linked opening says nothing, the failed connection
    // is reported once.
    EXPECT_EQ(messages.size(), 1);
}
