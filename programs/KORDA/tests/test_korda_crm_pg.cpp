// The KORDA quotation on the CRM-linked form against a real server (PostgreSQL through its
// ODBC driver): the technical sheet of a unit opened under QUATTRO archived as a PDF with the
// product text "<unit> / QUATTRO", read back from the archive rows and the file; the PDF
// button with the archive box unticked writes nothing.

#include "KordaTestSupport.h"
#include "PgTestDb.h"

#include <FanUnitQuotation.h>
#include <KvOdbc.h>
#include <KvSys.h>
#include <QuotationOpen.h>
#include <Src_KVGsql.h>
#include <Src_Menu.h>

#include <QProcess>
#include <QTemporaryDir>

using namespace kv;
using namespace kordatest;

namespace {

// Stops the clock for the whole test, which makes the archive's file name predictable: 10:11:12 on
// 21 December 2026 gives 20261221101112, followed by the logon name.
const QDateTime kNow(QDate(2026, 12, 21), QTime(10, 11, 12));

// The "-" sends the text to standard output. If pdftotext cannot start, the result is empty and
// the callers' contains checks fail.
QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The callbacks from ui() capture this object, so it must outlive every form built with them.
// Members are destroyed in reverse order, which closes raw before db goes.
struct KordaCrm {
    kvtest::PgTestDb db;
    Korda k;
    QTemporaryDir archive;
    std::unique_ptr<odbc::Connection> raw;
    QStringList messages;
    QList<QUrl> opened;
    KordaCrm()
    {
        auto& s = k.dm->settings();
        s.writeString("CrmSQL", "LinkedWithCRMKVG", "1");
        s.writeString("CrmSQL", "dbCRM", db.crm());
        s.writeString("CrmSQL", "dbMIS", db.mis());
        s.writeString("CrmSQL", "DossierPdfPath", archive.path());
        // A connection of the test's own: PostgreSQL shows it only what the program has committed.
        raw = odbc::Connection::open(db.crm());
        Clock::setOverride([] { return kNow; });
    }
    // The override is shared by the whole process; clearing it keeps kNow out of later tests.
    ~KordaCrm() { Clock::setOverride({}); }
    // Starts from the program's own callbacks and replaces those that would wait for a user or
    // depend on the machine. Messages and opened URLs are collected for the checks.
    quotation::QuotationUi ui()
    {
        quotation::QuotationUi u = fanunit::FanUnitQuotationUi(*k.dm);
        u.message = [this](QWidget*, const QString& t) { messages << t; };
        u.savePdfFile = [](QWidget*) { return QString(); };
        u.openUrl = [this](const QUrl& url) { opened << url; };
        u.logonName = [] { return QStringLiteral("jdoe"); };
        u.ipAddress = [] { return QStringLiteral("10.1.2.3"); };
        u.programPath = k.tree.programDir;
        u.programFile = "KORDA";
        return u;
    }
    QStringList archiveFiles() const { return QDir(archive.path()).entryList(QDir::Files, QDir::Name); }
};

// A click toggles, so call this only on a ticked box. It lands 5 pixels from the left edge, on the
// indicator, because the middle of a wide box can lie outside its clickable area.
void untick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2)); }

} // namespace

TEST(KordaCrm, TechnicalSheetArchivedWithTheConfigurationAndUntickedBoxWritesNothing)
{
    KordaCrm c;
    Messages msgs;
    TFrm_Menu menu(*c.k.dm);
    menu.show();
    menu.wwEdit1->setText("1500");
    menu.wwEdit2->setText("100");
    // A failing ASSERT inside the lambda leaves only the lambda, not the test function.
    onDetail(c.k, &menu, false, "QUATTRO", "KORDA 6 ZEK3", [&](fanunit::FanDetailForm& detail) {
        const QString modele = KordaCrmModele(detail);
        ASSERT_EQ(modele, "KORDA 6 ZEK3 / QUATTRO");
        fanunit::FanUnitQuotationHost host(*c.k.dm, false, modele, "KORDA 6 ZEK3", "3", KordaDocuments());
        {
            auto base = quotation::createQuotationForm(*c.k.dm, host, c.ui());
            // The CRM link set to "1" selects this form class. base keeps ownership; f is valid
            // only inside this block.
            auto* f = dynamic_cast<quotation::TFrm_KVGsql*>(base.get());
            ASSERT_TRUE(f) << c.messages.join("\n").toStdString();
            f->show();
            // Item 1 is the technical sheet, stored below as "Fiche technique".
            f->wwRadioGroup1->setItemIndex(1);
            if (f->wwCheckBoxLOT6->isChecked())
                untick(f->wwCheckBoxLOT6);
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            EXPECT_EQ(f->result(), QDialog::Accepted);
        }
        EXPECT_TRUE(c.messages.isEmpty()) << c.messages.join("\n").toStdString();
        const QStringList files{"20261221101112jdoe.pdf"};
        // Comparing the whole list also catches a stray second file.
        ASSERT_EQ(c.archiveFiles(), files);
        ASSERT_EQ(c.opened.size(), 1);
        const QString pdf = QDir(c.archive.path()).filePath(files[0]);
        const QString t = pdfText(pdf);
        EXPECT_TRUE(t.contains(c.k.dm->Text("txt0078") + " " + c.k.dm->Text("txt0656"))) << t.toStdString();
        EXPECT_TRUE(t.contains("KORDA 6 ZEK3"));
        EXPECT_TRUE(t.contains("QUATTRO")); // the plan page of the configuration
        auto rows = c.raw->execute(QStringLiteral("SELECT * FROM dbo.TeFile01 ORDER BY eFileNo"));
        ASSERT_TRUE(rows->next());
        EXPECT_EQ(rows->text("DocumentType"), "Fiche technique");
        EXPECT_EQ(rows->text("Modele"), modele);
        EXPECT_EQ(rows->text("eFileName"), files[0]);
        // Together with the first next(), this proves exactly one archive row.
        EXPECT_FALSE(rows->next());
        auto sel = c.raw->execute(QStringLiteral("SELECT * FROM dbo.HsKVGSoftSelection01"));
        ASSERT_TRUE(sel->next());
        EXPECT_EQ(sel->text("Modele"), modele);
        EXPECT_EQ(sel->text("ProgramFile"), "KORDA");

        // The archive box unticked: the PDF button asks for no file and writes nothing.
        auto base = quotation::createQuotationForm(*c.k.dm, host, c.ui());
        auto* g = dynamic_cast<quotation::TFrm_KVGsql*>(base.get());
        ASSERT_TRUE(g);
        g->show();
        untick(g->wwCheckBox1);
        // Proves the click reached the box before the button is tried.
        ASSERT_FALSE(g->wwCheckBox1->isChecked());
        QTest::mouseClick(g->BitBtn2, Qt::LeftButton);
        EXPECT_EQ(c.archiveFiles(), files);
        // The clock stands still, so a second archive would build the same file name and could
        // leave the list unchanged; the row count would still show it.
        auto again = c.raw->execute(QStringLiteral("SELECT COUNT(*) AS n FROM dbo.TeFile01"));
        ASSERT_TRUE(again->next());
        EXPECT_EQ(again->text("n"), "1");
        EXPECT_TRUE(c.messages.isEmpty()) << c.messages.join("\n").toStdString();
    });
}

int main(int argc, char** argv)
{
    // Must precede QApplication, which loads the platform plugin when constructed. A value already
    // set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("KORDA Serie");
    ui::registerFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
