// The CRM link against a real server: PostgreSQL through its ODBC driver, with the CRM tables
// in schema "dbo" and TUser01 reached through the "dbMIS" connection (search_path dbo).
#include "CrmArchive.h"
#include "CrmIdentity.h"
#include "CrmOdbc.h"
#include "CrmQuotation.h"
#include "CrmTestSupport.h"
#include "PgTestDb.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kv::crm;
using kv::odbc::Connection;
using kv::odbc::Type;

namespace {

// The framework builds a new fixture object for each test, so the database helper, the archive
// folder and the PDF stub are set up anew. The tests that count rows or expect a plain file name
// rely on starting with empty archive tables and an empty folder.
class CrmPg : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<kvtest::PgTestDb>();
        auto opened = OdbcCrmDatabase::open(db->crm());
        // A fatal failure here keeps the test body from running, so the tests can use crm without
        // checking it.
        ASSERT_TRUE(opened.ok()) << opened.failure().detail.toStdString();
        crm = std::move(opened.value());
        // The user list has its own connection string, whose search path finds the user table; the
        // CRM string does not.
        users = std::make_unique<OdbcUserDirectory>(db->mis());
        // A second session, separate from the one under test. It sees only what crm has committed,
        // and it still works when a test cuts the connection of crm.
        raw = Connection::open(db->crm());
        ASSERT_TRUE(archive.isValid());
    }

    // Same values as the context of the tests without a server, apart from the folder, so both
    // sets expect the same file names and user texts.
    ArchiveContext context(const QString& logon = QStringLiteral("jdoe"))
    {
        ArchiveContext c;
        c.archiveFolder = archive.path();
        c.logonName = logon;
        c.programPath = QStringLiteral("/opt/kalvor/VENTRA HS GT Serie/");
        c.programFile = QStringLiteral("VENTRAHSGT");
        c.clock = [] { return crmtest::fixedTime(); };
        c.ipAddress = [] { return QStringLiteral("10.1.2.3"); };
        return c;
    }

    ArchiveResult archiveOnce(const ArchiveInput& in, const QString& logon = QStringLiteral("jdoe"))
    {
        return archiverEnPDF(*crm, users.get(), in, context(logon), pdf.writer());
    }

    std::int64_t count(const char* table)
    {
        // A table name cannot be bound as a parameter, so it is put into the statement. Pass only
        // literals from the tests.
        auto q = raw->execute(QStringLiteral("SELECT COUNT(*) AS n FROM dbo.%1").arg(QLatin1String(table)));
        q->next();
        // COUNT(*) gives exactly one row and never NULL, so the value can be read without a check.
        return *q->integer(QStringLiteral("n"));
    }

    // Declared first and therefore destroyed last: the connections below close before the database
    // helper goes away.
    std::unique_ptr<kvtest::PgTestDb> db;
    std::unique_ptr<OdbcCrmDatabase> crm;
    std::unique_ptr<OdbcUserDirectory> users;
    std::unique_ptr<Connection> raw;
    QTemporaryDir archive;
    crmtest::PdfStub pdf;
};

} // namespace

// Follows one document through both tables and back, reading the rows by plain SQL and not through
// the code that wrote them.
TEST_F(CrmPg, ArchiveWritesThePdfAndBothRows)
{
    const ArchiveResult r = archiveOnce(crmtest::sampleInput());
    ASSERT_FALSE(r.failure) << r.failure->detail.toStdString();
    ASSERT_FALSE(r.selectionFailure) << r.selectionFailure->detail.toStdString();
    EXPECT_EQ(r.eFileName, QStringLiteral("20261221101112jdoe.pdf"));
    QFile f(QDir(archive.path()).filePath(r.eFileName));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), pdf.content);

    auto t = raw->execute(QStringLiteral("SELECT * FROM dbo.TeFile01"));
    ASSERT_TRUE(t->next());
    EXPECT_EQ(t->text(QStringLiteral("DocumentType")), QStringLiteral("Offre de prix"));
    // The customer number is text in this table, but an integer in the selection table further
    // down.
    EXPECT_EQ(t->text(QStringLiteral("CustNo")), QStringLiteral("1"));
    EXPECT_EQ(t->text(QStringLiteral("ContactNo")), QStringLiteral("2"));
    EXPECT_EQ(t->text(QStringLiteral("Concern")), QStringLiteral("Rénovation école communale"));
    EXPECT_EQ(t->text(QStringLiteral("City")), QStringLiteral("Liège"));
    EXPECT_EQ(t->text(QStringLiteral("GrossPrice")), QStringLiteral("1000"));
    EXPECT_EQ(t->text(QStringLiteral("Qty")), QStringLiteral("2"));
    EXPECT_EQ(t->text(QStringLiteral("Discount")), QStringLiteral("10"));
    // The type is checked as well as the amount, since a total stored as text could no longer be
    // summed by the server.
    EXPECT_EQ(t->value(QStringLiteral("TotalNetCost")).type(), Type::Double);
    EXPECT_EQ(t->real(QStringLiteral("TotalNetCost")), 1800.0);
    EXPECT_EQ(t->text(QStringLiteral("PaymentTerms")), QStringLiteral("30 jours fin de mois"));
    EXPECT_EQ(t->text(QStringLiteral("DeliveryTime")), QStringLiteral("6 à 8 semaines"));
    EXPECT_EQ(t->text(QStringLiteral("Comments")), QStringLiteral("Montage compris\rHors transport"));
    EXPECT_EQ(t->text(QStringLiteral("Validity")), QStringLiteral("3 mois"));
    EXPECT_EQ(t->text(QStringLiteral("eFileName")), r.eFileName);
    EXPECT_EQ(t->text(QStringLiteral("Modele")), QStringLiteral("VENTRA HS 450 GT L"));
    // The comparison includes the 345 ms, so a column or binding that keeps whole seconds only
    // would fail.
    EXPECT_EQ(t->dateTime(QStringLiteral("CreationDate")), crmtest::fixedTime());
    const auto eFileNo = t->integer(QStringLiteral("eFileNo"));
    ASSERT_TRUE(eFileNo.has_value());
    // The number the server gave the row must be the one reported to the caller, since the second
    // row refers to it.
    EXPECT_EQ(*eFileNo, r.eFileNo);
    // Exactly one row: a repeated insert would be noticed here.
    EXPECT_FALSE(t->next());

    auto s = raw->execute(QStringLiteral("SELECT * FROM dbo.HsKVGSoftSelection01"));
    ASSERT_TRUE(s->next());
    EXPECT_EQ(s->value(QStringLiteral("CustNo")).type(), Type::Int);
    EXPECT_EQ(s->integer(QStringLiteral("CustNo")), 1);
    EXPECT_EQ(s->integer(QStringLiteral("ContactNo")), 2);
    // This number is what joins the two tables; the file name is stored in both as well.
    EXPECT_EQ(s->integer(QStringLiteral("eFileNo")), *eFileNo);
    EXPECT_EQ(s->text(QStringLiteral("eFileName")), r.eFileName);
    EXPECT_EQ(s->text(QStringLiteral("DocumentType")), QStringLiteral("Offre de prix"));
    EXPECT_EQ(s->text(QStringLiteral("Comments")), QStringLiteral("Montage compris\rHors transport"));
    EXPECT_EQ(s->real(QStringLiteral("TotalNetCost")), 1800.0);
    EXPECT_EQ(s->dateTime(QStringLiteral("CreationDate")), crmtest::fixedTime());
    // The name in front of the address was looked up over the other connection, so this also shows
    // that the user query worked.
    EXPECT_EQ(s->text(QStringLiteral("ProgramUser")), QStringLiteral("John Doe (10.1.2.3)"));
    EXPECT_EQ(s->text(QStringLiteral("ProgramPath")), QStringLiteral("/opt/kalvor/VENTRA HS GT Serie/"));
    EXPECT_EQ(s->text(QStringLiteral("ProgramFile")), QStringLiteral("VENTRAHSGT"));
    EXPECT_FALSE(s->next());
}

TEST_F(CrmPg, NetTotalAndChoicesAsStored)
{
    struct Case { int kind; const char* price; const char* qty; const char* disc; bool chosen; double total; const char* type; };
    // The last row gives 1234.5 x 3 x 0.875 = 3240.5625, stored as 3240.56. The rows also
    // alternate between a chosen customer and none, to check the stored zeros.
    const Case cases[] = {
        {0, "1000", "2", "10", true, 1800.0, "Offre de prix"},
        {1, "1000", "2", "10", true, 0.0, "Fiche technique"},
        {2, "1000", "2", "10", false, 0.0, "Bon de commande"},
        {0, "1000", "", "10", false, 900.0, "Offre de prix"},
        {0, "1000", "2", "abc", true, 2000.0, "Offre de prix"},
        {0, "1234,5", "3", "12,5", true, 3240.56, "Offre de prix"},
    };
    for (const auto& c : cases) {
        ArchiveInput in = crmtest::sampleInput();
        in.documentKind = c.kind;
        in.grossPrice = QString::fromUtf8(c.price);
        in.qty = QString::fromUtf8(c.qty);
        in.discount = QString::fromUtf8(c.disc);
        if (!c.chosen) {
            in.custNo.reset();
            in.contactNo.reset();
        }
        // All cases share one folder and one second, so the later documents get copy numbers; only
        // the stored values matter here.
        const ArchiveResult r = archiveOnce(in);
        ASSERT_TRUE(r.archived() && r.selectionRowWritten) << c.price;
        // The rows of earlier cases stay in the tables, so the query picks this one by its number.
        // The join itself fails to give a row if the two numbers differ.
        auto t = raw->execute(QStringLiteral("SELECT f.TotalNetCost AS a, s.TotalNetCost AS b, f.DocumentType, "
                                             "f.CustNo AS fc, s.CustNo AS sc, s.ContactNo AS sk FROM dbo.TeFile01 f "
                                             "JOIN dbo.HsKVGSoftSelection01 s ON s.eFileNo = f.eFileNo WHERE f.eFileNo = ?"),
                              {kv::odbc::Value::integer(r.eFileNo)});
        ASSERT_TRUE(t->next());
        EXPECT_DOUBLE_EQ(*t->real(QStringLiteral("a")), c.total) << c.price << " " << c.qty << " " << c.disc;
        EXPECT_DOUBLE_EQ(*t->real(QStringLiteral("b")), c.total);
        EXPECT_EQ(t->text(QStringLiteral("DocumentType")), QString::fromUtf8(c.type));
        // The first table gives the customer as text and the second as an integer, hence the two
        // ways of reading.
        EXPECT_EQ(t->text(QStringLiteral("fc")), c.chosen ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(t->integer(QStringLiteral("sc")), c.chosen ? 1 : 0);
        EXPECT_EQ(t->integer(QStringLiteral("sk")), c.chosen ? 2 : 0);
    }
}

TEST_F(CrmPg, TwoArchivesInOneSecondKeepTwoFiles)
{
    ArchiveInput a = crmtest::sampleInput();
    ArchiveInput b = crmtest::sampleInput();
    // A different concern for each document makes it possible to tell whether a selection row
    // points to the right file row and not just to some row.
    b.concern = QStringLiteral("Second document");
    const ArchiveResult r1 = archiveOnce(a);
    const ArchiveResult r2 = archiveOnce(b);
    ASSERT_TRUE(r1.selectionRowWritten && r2.selectionRowWritten);
    EXPECT_EQ(r1.eFileName, QStringLiteral("20261221101112jdoe.pdf"));
    EXPECT_EQ(r2.eFileName, QStringLiteral("20261221101112jdoe_2.pdf"));
    EXPECT_NE(r1.eFileNo, r2.eFileNo);
    EXPECT_TRUE(QFileInfo(r1.pdfPath).isFile());
    EXPECT_TRUE(QFileInfo(r2.pdfPath).isFile());
    // Sorting by number puts the first archive first, as the server hands out rising numbers.
    auto q = raw->execute(QStringLiteral("SELECT s.eFileName, s.eFileNo, f.Concern FROM dbo.HsKVGSoftSelection01 s "
                                         "JOIN dbo.TeFile01 f ON f.eFileNo = s.eFileNo ORDER BY s.eFileNo"));
    ASSERT_TRUE(q->next());
    EXPECT_EQ(q->text(QStringLiteral("eFileName")), r1.eFileName);
    EXPECT_EQ(q->text(QStringLiteral("Concern")), a.concern);
    ASSERT_TRUE(q->next());
    EXPECT_EQ(q->text(QStringLiteral("eFileName")), r2.eFileName);
    EXPECT_EQ(q->text(QStringLiteral("Concern")), b.concern);
    EXPECT_EQ(q->integer(QStringLiteral("eFileNo")), r2.eFileNo);
}

TEST_F(CrmPg, NoArchiveFolderMeansNoArchive)
{
    // An empty setting and a path that does not exist, each with its own key, so that the user can
    // tell which it is.
    for (const QString& folder : {QString(), QDir(archive.path()).filePath(QStringLiteral("missing"))}) {
        ArchiveContext c = context();
        c.archiveFolder = folder;
        const ArchiveResult r = archiverEnPDF(*crm, users.get(), crmtest::sampleInput(), c, pdf.writer());
        ASSERT_TRUE(r.failure);
        EXPECT_EQ(r.failure->key, folder.isEmpty() ? QLatin1String(keys::ArchiveFolderNotSet)
                                                   : QLatin1String(keys::ArchiveFolderMissing));
        EXPECT_FALSE(r.pdfWritten);
        // The stub belongs to this test alone, so an empty path proves that the folder was checked
        // before the writer was called in either round.
        EXPECT_TRUE(pdf.lastPath.isEmpty()); // the document was not even drawn
        if (!folder.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(folder));
        }
    }
    EXPECT_EQ(count("TeFile01"), 0);
    EXPECT_EQ(count("HsKVGSoftSelection01"), 0);
}

TEST_F(CrmPg, PickListsListDistinctArchivedValues)
{
    for (PickList l : {PickList::Concern, PickList::Reference, PickList::City}) {
        // With nothing archived yet, the list is empty but the call succeeds; an empty list is no
        // failure.
        auto empty = crm->pickList(l);
        ASSERT_TRUE(empty.ok()) << empty.failure().detail.toStdString();
        EXPECT_TRUE(empty.value().isEmpty());
    }
    // The third row repeats the first and has to vanish from the lists. "Bureaux" is archived
    // after "Piscine" yet expected before it, so the lists are sorted and not in order of entry.
    const char* rows[][3] = {{"Piscine", "R-2", "Namur"}, {"Bureaux", "R-1", "Liège"}, {"Piscine", "R-2", "Namur"}};
    for (const auto& row : rows) {
        ArchiveInput in = crmtest::sampleInput();
        in.concern = QString::fromUtf8(row[0]);
        in.reference = QString::fromUtf8(row[1]);
        in.city = QString::fromUtf8(row[2]);
        ASSERT_TRUE(archiveOnce(in).archived());
    }
    EXPECT_EQ(crm->pickList(PickList::Concern).value(), (QStringList{QStringLiteral("Bureaux"), QStringLiteral("Piscine")}));
    EXPECT_EQ(crm->pickList(PickList::Reference).value(), (QStringList{QStringLiteral("R-1"), QStringLiteral("R-2")}));
    EXPECT_EQ(crm->pickList(PickList::City).value(), (QStringList{QStringLiteral("Liège"), QStringLiteral("Namur")}));
}

TEST_F(CrmPg, CustomersContactsCardsAndSheet)
{
    auto cs = crm->customers();
    ASSERT_TRUE(cs.ok()) << cs.failure().detail.toStdString();
    ASSERT_EQ(cs.value().size(), 3u);
    QStringList names;
    for (const auto& c : cs.value())
        names << c.custName;
    // Sorted by name, which is why index 0 further down is Aérotech.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Aérotech"), QStringLiteral("Brise & Co"), QStringLiteral("Zephyr Klimatechnik")}));
    const auto zi = findCustomerByName(cs.value(), QStringLiteral("Zephyr Klimatechnik"));
    ASSERT_TRUE(zi.has_value());
    const Customer& z = cs.value()[*zi];
    EXPECT_EQ(z.custNo, 1);
    EXPECT_EQ(customerCard(z).first(), QStringLiteral("Zephyr Klimatechnik GmbH  (Installateur)"));
    EXPECT_EQ(customerCard(z).at(1), QStringLiteral("Lindenstraße 12"));
    EXPECT_EQ(z.discountTable, QStringLiteral("zephyr.xlsx"));

    // Contacts are fetched by customer number, not by position in the list.
    auto ks = crm->contacts(z.custNo);
    ASSERT_TRUE(ks.ok());
    ASSERT_EQ(ks.value().size(), 2u);
    const auto wi = findContactByLastName(ks.value(), QStringLiteral("Wagner"));
    ASSERT_TRUE(wi.has_value());
    EXPECT_EQ(contactCard(ks.value()[*wi]).first(), QStringLiteral("Frau Lena Wagner (DE)"));
    EXPECT_EQ(ks.value()[*wi].contactEmail, QStringLiteral("l.wagner@zephyr.example"));
    // An unknown customer number gives an empty list and not a failure.
    EXPECT_TRUE(crm->contacts(999).value().empty());

    // The customer's sheet in the sheet folder; the customer without a sheet has none.
    QFile sheet(QDir(archive.path()).filePath(z.discountTable));
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
    sheet.close();
    EXPECT_EQ(discountSheetAction(archive.path(), z.discountTable, QString()).kind, DiscountSheetAction::OpenWithDesktop);
    const Customer& a = cs.value()[0];
    // No sheet name is stored for this customer, so the answer is NoSheet although the folder does
    // contain a sheet.
    EXPECT_EQ(discountSheetAction(archive.path(), a.discountTable, QString()).kind, DiscountSheetAction::NoSheet);
}

TEST_F(CrmPg, LogonNameWithAQuoteFindsItsUser)
{
    EXPECT_EQ(getUserDisplayName(users.get(), QStringLiteral("o'brien")), QStringLiteral("Seán O'Brien"));
    EXPECT_EQ(getUserDisplayName(users.get(), QStringLiteral("jdoe")), QStringLiteral("John Doe"));
    // A logon name is compared as plain data. Text that looks like SQL matches no user, so it
    // comes back unchanged as the fallback.
    EXPECT_EQ(getUserDisplayName(users.get(), QStringLiteral("x' OR '1'='1")), QStringLiteral("x' OR '1'='1"));
    const ArchiveResult r = archiveOnce(crmtest::sampleInput(), QStringLiteral("o'brien"));
    ASSERT_TRUE(r.selectionRowWritten) << (r.failure ? r.failure->detail.toStdString() : std::string());
    // The quote stays in the file name too, and so passes through both inserts as well as the user
    // query.
    EXPECT_EQ(r.eFileName, QStringLiteral("20261221101112o'brien.pdf"));
    auto s = raw->execute(QStringLiteral("SELECT ProgramUser, eFileName FROM dbo.HsKVGSoftSelection01"));
    ASSERT_TRUE(s->next());
    EXPECT_EQ(s->text(QStringLiteral("ProgramUser")), QStringLiteral("Seán O'Brien (10.1.2.3)"));
    EXPECT_EQ(s->text(QStringLiteral("eFileName")), r.eFileName);
}

TEST_F(CrmPg, FailingUserQueryGivesTheLogonName)
{
    // Without the schema on its search path the user table is not found: the query fails.
    OdbcUserDirectory wrong(db->crm());
    // Asked directly, the directory reports the failure. getUserDisplayName would hide it behind
    // the logon name, so the cause can only be checked here.
    auto direct = wrong.displayName(QStringLiteral("jdoe"));
    ASSERT_FALSE(direct.ok());
    // 42P01 is PostgreSQL's code for an undefined table, which shows that the query failed for the
    // intended reason and not for lack of a connection.
    EXPECT_TRUE(direct.failure().detail.contains(QStringLiteral("42P01"))) << direct.failure().detail.toStdString();
    const ArchiveResult r = archiverEnPDF(*crm, &wrong, crmtest::sampleInput(), context(), pdf.writer());
    ASSERT_TRUE(r.selectionRowWritten);
    EXPECT_EQ(r.programUser, QStringLiteral("jdoe (10.1.2.3)"));
    // The failed lookup cost only the display name; the row itself was still written.
    EXPECT_EQ(count("HsKVGSoftSelection01"), 1);
}

TEST_F(CrmPg, FailingSecondRowIsReported)
{
    // Removing the table after setup makes the second insert fail while the first still works.
    raw->execute(QStringLiteral("DROP TABLE dbo.HsKVGSoftSelection01"));
    const ArchiveResult r = archiveOnce(crmtest::sampleInput());
    EXPECT_FALSE(r.failure);
    EXPECT_TRUE(r.archived());
    ASSERT_TRUE(r.selectionFailure);
    EXPECT_EQ(r.selectionFailure->key, QLatin1String(keys::SelectionRowFailed));
    // PostgreSQL folds unquoted names to lower case in its messages, so the spelling in the code
    // cannot be compared directly.
    EXPECT_TRUE(r.selectionFailure->detail.contains(QStringLiteral("hskvgsoftselection01"), Qt::CaseInsensitive));
    EXPECT_TRUE(QFileInfo(r.pdfPath).isFile());
    // The first row stays although the second failed: the two inserts are not undone together.
    EXPECT_EQ(count("TeFile01"), 1);
}

TEST_F(CrmPg, FailingFirstRowIsReportedAndKeepsTheDocument)
{
    raw->execute(QStringLiteral("DROP TABLE dbo.TeFile01"));
    const ArchiveResult r = archiveOnce(crmtest::sampleInput());
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(r.failure->key, QLatin1String(keys::ArchiveRowFailed));
    EXPECT_TRUE(r.failure->detail.contains(QStringLiteral("[42P01]"))) << r.failure->detail.toStdString();
    // The document is on disk but has no row that refers to it, so it does not count as archived.
    EXPECT_FALSE(r.archived());
    EXPECT_TRUE(QFileInfo(r.pdfPath).isFile());
    // No selection row may appear without a file row, since it would have no number to point to.
    EXPECT_EQ(count("HsKVGSoftSelection01"), 0);
}

TEST_F(CrmPg, LostConnectionGivesAnError)
{
    // Asked over the connection of crm itself, since each session has its own server process and
    // the id of raw would be the wrong one.
    auto pid = crm->connection().execute(QStringLiteral("SELECT pg_backend_pid() AS pid"));
    ASSERT_TRUE(pid->next());
    const auto backend = pid->integer(QStringLiteral("pid"));
    // The number has been copied out, so the result can be released before its connection is
    // ended.
    pid.reset();
    // The other session ends the process, as if the server had dropped the link while crm was
    // idle.
    raw->execute(QStringLiteral("SELECT pg_terminate_backend(?)"), {kv::odbc::Value::integer(*backend)});
    // The driver reports the first failure with the server's message, later ones as a dead link.
    auto cs = crm->customers();
    ASSERT_FALSE(cs.ok());
    // This has to be the first call after the cut, because only that one receives the server's own
    // message.
    EXPECT_TRUE(cs.failure().detail.contains(QStringLiteral("terminating connection"))) << cs.failure().detail.toStdString();
    auto again = crm->pickList(PickList::City);
    ASSERT_FALSE(again.ok());
    EXPECT_EQ(again.failure().key, QLatin1String(keys::CrmUnreachable)) << again.failure().detail.toStdString();
    const ArchiveResult r = archiveOnce(crmtest::sampleInput());
    ASSERT_TRUE(r.failure);
    // The folder and the PDF do not need the server, so the archive gets as far as the first row
    // and reports that step, not an unreachable CRM.
    EXPECT_EQ(r.failure->key, QLatin1String(keys::ArchiveRowFailed));
}

TEST(CrmDown, UnreachableServerGivesAnErrorNotAHang)
{
    const QString port = kvtest::pgPort();
    // Port 1, or 2 if the test server itself should be on 1, so the string never points to the
    // running server.
    const QString down = QStringLiteral("Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=%1;Database=postgres;Uid=crm;")
                             .arg(port.toInt() == 1 ? 2 : 1);
    CrmCredentials cred;
    // A short limit, so that a host which does not answer cannot hold up the test for long.
    cred.loginTimeoutSeconds = 3;
    auto opened = OdbcCrmDatabase::open(down, cred);
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.failure().key, QLatin1String(keys::CrmUnreachable));
    // SQLSTATE codes that begin with 08 are connection errors; the exact code is left open because
    // drivers differ.
    EXPECT_TRUE(opened.failure().detail.contains(QStringLiteral("[08"))) << opened.failure().detail.toStdString();

    // The user list on a server that is down: the logon name stands in.
    OdbcUserDirectory users(down, cred);
    EXPECT_EQ(getUserDisplayName(&users, QStringLiteral("jdoe")), QStringLiteral("jdoe"));
}

TEST(CrmDown, SettingsWithoutAConnectionOrWithAPassword)
{
    // An empty setting gets the same key as a server that is down: in both cases there is no CRM
    // to work with.
    auto none = openCrmConnection(QString());
    ASSERT_FALSE(none.ok());
    EXPECT_EQ(none.failure().key, QLatin1String(keys::CrmUnreachable));
    // The password key shows that the string was refused for its content and not for a failed
    // connection.
    auto pwd = openCrmConnection(QStringLiteral("Driver={PostgreSQL Unicode};Server=127.0.0.1;Uid=crm;PWD=secret"));
    ASSERT_FALSE(pwd.ok());
    EXPECT_EQ(pwd.failure().key, QLatin1String(keys::PasswordInSetting));
    // The detail text is meant for display and must not repeat the password it complains about.
    EXPECT_FALSE(pwd.failure().detail.contains(QStringLiteral("secret")));
}
