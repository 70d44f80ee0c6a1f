// The CRM link's logic without a server: net total, archive names and files, identity, cards,
// discount sheet, delivery time, pick lists, and the archive steps against a fake CRM.
#include "CrmArchive.h"
#include "CrmIdentity.h"
#include "CrmQuotation.h"
#include "CrmTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace kv::crm;

namespace {

// Hidden files are listed too, so a temporary file left behind under a dot name would show up.
// Sorting by name lets the result be compared with a fixed list.
QStringList filesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A CRM that records what is posted and fails on demand.
class FakeCrm : public CrmDatabase {
public:
    // Rows in the order they were posted. A test reads them after the archive call to see what
    // would have reached the server.
    std::vector<FileRow> files;
    std::vector<SelectionRow> selections;
    bool failFile = false;
    bool failSelection = false;

    // The three read calls succeed with empty lists, because the archive tests look only at what
    // is written.
    Result<std::vector<Customer>> customers() override { return std::vector<Customer>{}; }
    Result<std::vector<Contact>> contacts(int) override { return std::vector<Contact>{}; }
    Result<QStringList> pickList(PickList) override { return QStringList{}; }
    Result<SelectionRow> postFile(const FileRow& r) override
    {
        // Fails before the row is recorded, so a test can tell a refused row from a stored one by
        // the size of files.
        if (failFile)
            return Failure{QString::fromLatin1(keys::ArchiveRowFailed), QStringLiteral("[08S01] link lost")};
        files.push_back(r);
        // The returned row is the start of the second one: the archive steps add the program
        // details and hand it to postSelection. Only the fields set here come from the fake; the
        // others keep the defaults of SelectionRow.
        SelectionRow s;
        // The file row holds the numbers as text and the selection row as integers. toInt() gives
        // 0 for text that is no number, the same value as for "0", which stands for nothing
        // chosen.
        s.custNo = r.custNo.toInt();
        s.contactNo = r.contactNo.toInt();
        s.eFileName = r.eFileName;
        s.totalNetCost = r.totalNetCost;
        s.creationDate = r.creationDate;
        // Counted after the push, so the first row gets 101 and the second 102. Starting above 100
        // keeps the number from being mistaken for a customer number, a contact number or an
        // index.
        s.eFileNo = 100 + static_cast<int>(files.size());
        return s;
    }
    Status postSelection(const SelectionRow& s) override
    {
        if (failSelection)
            return Failure{QString::fromLatin1(keys::SelectionRowFailed), QStringLiteral("[23502] null value")};
        selections.push_back(s);
        return Done{};
    }
};

// Covers the three answers a directory can give: a failed query, a name found, and a query that
// worked but found nobody. The last is a success holding an empty optional, not a failure.
class FakeUsers : public UserDirectory {
public:
    bool fail = false;
    Result<std::optional<QString>> displayName(const QString& logon) override
    {
        if (fail)
            return Failure{QString::fromLatin1(keys::CrmReadFailed), QStringLiteral("[08001] down")};
        if (logon == QLatin1String("jdoe"))
            return std::optional<QString>(QStringLiteral("John Doe"));
        return std::optional<QString>();
    }
};

// Time and address come in as callables, so fixed ones make the file name and the recorded user
// predictable. With the clock standing still, repeated archives into one folder collide on the
// name and bring out the copy numbers.
ArchiveContext contextFor(const QString& folder)
{
    ArchiveContext c;
    c.archiveFolder = folder;
    c.logonName = QStringLiteral("jdoe");
    c.programPath = QStringLiteral("/opt/kalvor/VENTRA HS GT Serie/");
    c.programFile = QStringLiteral("VENTRAHSGT");
    c.clock = [] { return crmtest::fixedTime(); };
    c.ipAddress = [] { return QStringLiteral("10.1.2.3"); };
    return c;
}

} // namespace

TEST(NetTotal, PriceQuantityDiscountAsSingles)
{
    struct Case { int kind; const char* price; const char* qty; const char* disc; const char* text; double value; };
    // Unreadable input is not treated alike: a bad price makes the total 0, an empty quantity
    // counts as 1 and a bad discount as 0. In the single-precision row, neighbouring values near
    // 1234567 lie 0.125 apart, so 1234567,89 is held as 1234567.875 and shown as 1234567,88.
    const Case cases[] = {
        {0, "1000", "2", "10", "1800,00", 1800.0},
        {1, "1000", "2", "10", "0,00", 0.0},      // technical sheet
        {2, "1000", "2", "10", "0,00", 0.0},      // order form
        {0, "1000", "", "10", "900,00", 900.0},   // empty quantity counts one unit
        {0, "1000", "2", "abc", "2000,00", 2000.0}, // discount not a number counts 0
        {0, "abc", "2", "10", "0,00", 0.0},
        {0, "1000.5", "1", "0", "0,00", 0.0},     // a full stop is not the decimal separator
        {0, "1000", "2", "12,5", "1750,00", 1750.0},
        {0, "1234567,89", "1", "0", "1234567,88", 1234567.88}, // the price is held as a single
        {0, "0,1", "3", "0", "0,30", 0.3},
        {0, "1E40", "2", "0", "0,00", 0.0},       // beyond a single: not a number
        {0, " 250 ", " 4 ", " 0 ", "1000,00", 1000.0},
    };
    for (const auto& c : cases) {
        const NetTotal n = netTotal(c.kind, QString::fromUtf8(c.price), QString::fromUtf8(c.qty), QString::fromUtf8(c.disc));
        EXPECT_EQ(n.text, QString::fromUtf8(c.text)) << c.price << " " << c.qty << " " << c.disc;
        // The number has to be the two-decimal amount as a double. A single merely widened, such
        // as 0.300000012 for 0.3, would be too far off to pass.
        EXPECT_DOUBLE_EQ(n.value, c.value) << c.price;
    }
}

TEST(ArchiveName, StampLogonCopyWithinEightyCharacters)
{
    // Single-digit month, day, hour, minute and second show that each part is padded to two
    // digits; otherwise stamps would vary in length and names would no longer sort by time.
    const QDateTime t(QDate(2026, 3, 4), QTime(9, 5, 7));
    EXPECT_EQ(archiveFileName(t, QStringLiteral("jdoe")), QStringLiteral("20260304090507jdoe.pdf"));
    EXPECT_EQ(archiveFileName(t, QStringLiteral("jdoe"), 2), QStringLiteral("20260304090507jdoe_2.pdf"));
    EXPECT_EQ(archiveFileName(t, QStringLiteral("o'brien"), 3), QStringLiteral("20260304090507o'brien_3.pdf"));
    // Both kinds of slash become underscores, so a logon name cannot turn the file name into a
    // path through folders. The quote in the case above is legal in a file name and stays.
    EXPECT_EQ(archiveFileName(t, QStringLiteral("a/b\\c")), QStringLiteral("20260304090507a_b_c.pdf"));
    const QString longName(120, u'x');
    const QString one = archiveFileName(t, longName);
    // The stamp takes 14 characters and ".pdf" 4, which leaves 62 of the 120 for the logon name.
    EXPECT_EQ(one.size(), 80);
    EXPECT_TRUE(one.endsWith(QStringLiteral("xx.pdf")));
    const QString twelve = archiveFileName(t, longName, 12);
    // The copy suffix "_12" takes 3 more, so the logon name shrinks to 59 characters. The suffix
    // itself must never be cut, or copies of a long name would collide.
    EXPECT_EQ(twelve.size(), 80);
    EXPECT_TRUE(twelve.endsWith(QStringLiteral("x_12.pdf")));
    // A surrogate pair at the cut is dropped whole.
    QString emoji(65, u'y');
    emoji += QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString cut = archiveFileName(t, emoji);
    EXPECT_LE(cut.size(), 80);
    EXPECT_FALSE(cut.at(cut.size() - 5).isHighSurrogate());
}

TEST(ArchiveFile, CreatedExclusivelyWithCopiesNumbered)
{
    QTemporaryDir dir;
    const QDateTime t = crmtest::fixedTime();
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        // Reserving creates the file, so the next round finds the name taken and moves on to the
        // next copy number. The first copy carries no number and the second is _2; there is no _1.
        auto r = reserveArchiveFile(dir.path(), t, QStringLiteral("jdoe"));
        ASSERT_TRUE(r.ok()) << r.failure().detail.toStdString();
        names << r.value().name;
        EXPECT_TRUE(QFileInfo(r.value().path).isFile());
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("20261221101112jdoe.pdf"), QStringLiteral("20261221101112jdoe_2.pdf"),
                                  QStringLiteral("20261221101112jdoe_3.pdf")}));
    // An existing document is never reused, even when its copy numbers have gaps.
    QFile::remove(QDir(dir.path()).filePath(names[1]));
    auto again = reserveArchiveFile(dir.path(), t, QStringLiteral("jdoe"));
    ASSERT_TRUE(again.ok());
    // With the plain name and _3 still present, the search from the start finds _2 free and takes
    // it, rather than going on to _4.
    EXPECT_EQ(again.value().name, names[1]);
}

TEST(ArchiveFile, FolderEmptyMissingOrNotWritable)
{
    const QDateTime t = crmtest::fixedTime();
    // A folder of blanks counts as not set, which gives the user a different message from a folder
    // that is set but absent.
    auto empty = reserveArchiveFile(QStringLiteral("  "), t, QStringLiteral("jdoe"));
    ASSERT_FALSE(empty.ok());
    EXPECT_EQ(empty.failure().key, QLatin1String(keys::ArchiveFolderNotSet));

    QTemporaryDir dir;
    // Two levels are missing, and the checks below look at both. A wrong setting has to be
    // reported, not turned into a new folder tree that nobody would look in.
    const QString missing = QDir(dir.path()).filePath(QStringLiteral("archive/pdf"));
    auto m = reserveArchiveFile(missing, t, QStringLiteral("jdoe"));
    ASSERT_FALSE(m.ok());
    EXPECT_EQ(m.failure().key, QLatin1String(keys::ArchiveFolderMissing));
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_FALSE(QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral("archive"))));

    const QString file = QDir(dir.path()).filePath(QStringLiteral("plain.txt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The path exists but is a plain file. It gets the same key as a missing folder, so existence
    // alone is not enough.
    auto notDir = reserveArchiveFile(file, t, QStringLiteral("jdoe"));
    ASSERT_FALSE(notDir.ok());
    EXPECT_EQ(notDir.failure().key, QLatin1String(keys::ArchiveFolderMissing));

    // Root writes anywhere a mode allows; sysfs refuses new files even to root.
    QString readOnly = QDir(dir.path()).filePath(QStringLiteral("ro"));
    if (::geteuid() == 0) {
        readOnly = QStringLiteral("/sys");
    } else {
        ASSERT_TRUE(QDir().mkdir(readOnly));
        // Read and execute without write: the folder can be entered and listed, so it passes as
        // existing and fails only when the file is created.
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    auto ro = reserveArchiveFile(readOnly, t, QStringLiteral("jdoe"));
    ASSERT_FALSE(ro.ok());
    EXPECT_EQ(ro.failure().key, QLatin1String(keys::ArchiveFolderNotWritable)) << ro.failure().detail.toStdString();
}

TEST(ArchiveSteps, PdfRenamedIntoPlaceAndBothRowsPosted)
{
    QTemporaryDir dir;
    FakeCrm crm;
    FakeUsers users;
    crmtest::PdfStub pdf;
    // Runs the whole chain with nothing failing: reserve a name, draw the PDF, post the file row,
    // then post the selection row with the number that came back.
    const ArchiveResult r = archiverEnPDF(crm, &users, crmtest::sampleInput(), contextFor(dir.path()), pdf.writer());
    ASSERT_FALSE(r.failure) << r.failure->detail.toStdString();
    EXPECT_TRUE(r.pdfWritten && r.fileRowWritten && r.selectionRowWritten);
    EXPECT_NE(pdf.lastPath, r.pdfPath); // written beside, then renamed
    // A single entry also shows that the temporary file the writer was given is gone after the
    // rename.
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("20261221101112jdoe.pdf")});
    QFile f(r.pdfPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), pdf.content);
    ASSERT_EQ(crm.files.size(), 1u);
    const FileRow& row = crm.files[0];
    EXPECT_EQ(row.documentType, QStringLiteral("Offre de prix"));
    EXPECT_EQ(row.custNo, QStringLiteral("1"));
    EXPECT_EQ(row.contactNo, QStringLiteral("2"));
    // The two comments are joined by one carriage return, without a line feed. Readers of the
    // stored column depend on that exact character.
    EXPECT_EQ(row.comments, QStringLiteral("Montage compris\rHors transport"));
    EXPECT_EQ(row.totalNetCost, 1800.0);
    EXPECT_EQ(row.eFileName, QStringLiteral("20261221101112jdoe.pdf"));
    EXPECT_EQ(row.creationDate, crmtest::fixedTime());
    ASSERT_EQ(crm.selections.size(), 1u);
    // 101 is the number the fake gave to the first file row, so it must have been carried over
    // from postFile's answer.
    EXPECT_EQ(crm.selections[0].eFileNo, 101);
    // The display name comes from the user list by logon name "jdoe", and the address from the
    // context.
    EXPECT_EQ(crm.selections[0].programUser, QStringLiteral("John Doe (10.1.2.3)"));
    EXPECT_EQ(crm.selections[0].programPath, QStringLiteral("/opt/kalvor/VENTRA HS GT Serie/"));
    EXPECT_EQ(crm.selections[0].programFile, QStringLiteral("VENTRAHSGT"));
}

TEST(ArchiveSteps, NothingChosenAndEmptyComments)
{
    QTemporaryDir dir;
    FakeCrm crm;
    crmtest::PdfStub pdf;
    ArchiveInput in = crmtest::sampleInput();
    // An unset number is stored as 0: text "0" in the file row and integer 0 in the selection row.
    in.custNo.reset();
    in.contactNo.reset();
    in.comment1.clear();
    in.comment2.clear();
    const ArchiveResult r = archiverEnPDF(crm, nullptr, in, contextFor(dir.path()), pdf.writer());
    ASSERT_TRUE(r.selectionRowWritten);
    EXPECT_EQ(crm.files[0].custNo, QStringLiteral("0"));
    EXPECT_EQ(crm.files[0].contactNo, QStringLiteral("0"));
    // The separator is written even between two empty comments, so the column holds one carriage
    // return and not an empty string.
    EXPECT_EQ(crm.files[0].comments, QString(QChar(13)));
    EXPECT_EQ(crm.selections[0].custNo, 0);
    EXPECT_EQ(crm.selections[0].programUser, QStringLiteral("jdoe (10.1.2.3)")); // no user list

    // Without a program given, the running program is recorded.
    ArchiveContext ctx = contextFor(dir.path());
    ctx.programPath.clear();
    ctx.programFile.clear();
    // This second archive goes into the same folder and the same fake, so its row is at index 1.
    ASSERT_TRUE(archiverEnPDF(crm, nullptr, in, ctx, pdf.writer()).selectionRowWritten);
    // The name of the test executable itself; renaming that build target means changing it here
    // and in the Identity test.
    EXPECT_EQ(crm.selections[1].programFile, QStringLiteral("kvcrm_tests"));
    EXPECT_TRUE(crm.selections[1].programPath.endsWith(u'/'));
}

TEST(ArchiveSteps, FailuresBeforeTheRowsLeaveNoFile)
{
    struct Case { const char* name; int kind; const char* grossPrice; bool pdfOk; const char* key; };
    // Each row stops the archive at a different check. The price has 11 characters, which is too
    // many for its column, and 3 is outside the kinds 0 to 2. Too long a price is refused, not
    // shortened, since a cut number would be a different price.
    const Case cases[] = {
        {"writer fails", 0, "1000", false, keys::ArchivePdfFailed},
        {"gross price wider than its column", 0, "12345678901", true, keys::TextTooLong},
        {"unknown document kind", 3, "1000", true, keys::UnknownDocumentKind},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so that a file left by one cannot be blamed on the next.
        QTemporaryDir dir;
        FakeCrm crm;
        crmtest::PdfStub pdf;
        pdf.succeed = c.pdfOk;
        ArchiveInput in = crmtest::sampleInput();
        in.documentKind = c.kind;
        in.grossPrice = QString::fromUtf8(c.grossPrice);
        const ArchiveResult r = archiverEnPDF(crm, nullptr, in, contextFor(dir.path()), pdf.writer());
        ASSERT_TRUE(r.failure) << c.name;
        EXPECT_EQ(r.failure->key, QLatin1String(c.key)) << c.name;
        EXPECT_FALSE(r.pdfWritten) << c.name;
        // The name was reserved by creating a file, so a failure after that point has to remove it
        // again, along with anything the writer left.
        EXPECT_TRUE(filesIn(dir.path()).isEmpty()) << c.name << ": " << filesIn(dir.path()).join(u',').toStdString();
        EXPECT_TRUE(crm.files.empty()) << c.name;
    }
}

TEST(ArchiveSteps, AProductTextWiderThanItsColumnIsArchivedCutAndMarked)
{
    // A composed unit's product text names every module and can run past the column: the
    // archive keeps its beginning, marked as cut; 100 characters stay whole.
    struct Case { int length; bool cut; };
    // The lengths lie on both sides of the limit: 100 is the last that stays whole, 101 the first
    // that is cut.
    const Case cases[] = {{99, false}, {100, false}, {101, true}, {240, true}};
    for (const auto& c : cases) {
        QTemporaryDir dir;
        FakeCrm crm;
        crmtest::PdfStub pdf;
        ArchiveInput in = crmtest::sampleInput();
        QString text = QStringLiteral("ORN U3 ZEK EC fan section");
        while (text.size() < c.length) text += QStringLiteral(" F7 filter section");
        // The loop overshoots in steps of 18 characters, for example to 115 for a length of 99,
        // and this trims the text to the exact length.
        text = text.left(c.length);
        in.modele = text;
        const ArchiveResult r = archiverEnPDF(crm, nullptr, in, contextFor(dir.path()), pdf.writer());
        ASSERT_FALSE(r.failure) << c.length << ": " << r.failure->key.toStdString();
        ASSERT_TRUE(r.selectionRowWritten) << c.length;
        ASSERT_EQ(crm.files.size(), 1u);
        const QString stored = crm.files[0].modele;
        EXPECT_LE(stored.size(), 100) << c.length;
        if (c.cut) {
            EXPECT_TRUE(stored.endsWith(QStringLiteral("..."))) << stored.toStdString();
            // Without its three dots the stored text must be an unchanged beginning of the input.
            // The dots count towards the 100, so at most 97 characters of the original remain.
            EXPECT_TRUE(text.startsWith(stored.chopped(3))) << stored.toStdString();
        } else {
            EXPECT_EQ(stored, text);
        }
    }
}

// The two rows fail differently. Without the file row there is no archive, so failure is set;
// without the selection row the archive stands, and the problem goes into selectionFailure
// instead.
TEST(ArchiveSteps, RowFailuresAreReportedAndTheDocumentKept)
{
    QTemporaryDir dir;
    crmtest::PdfStub pdf;
    {
        FakeCrm crm;
        crm.failFile = true;
        const ArchiveResult r = archiverEnPDF(crm, nullptr, crmtest::sampleInput(), contextFor(dir.path()), pdf.writer());
        ASSERT_TRUE(r.failure);
        EXPECT_EQ(r.failure->key, QLatin1String(keys::ArchiveRowFailed));
        EXPECT_TRUE(r.pdfWritten);
        EXPECT_FALSE(r.archived());
        EXPECT_TRUE(QFileInfo(r.pdfPath).isFile());
        // The second row needs the number of the first, so it is not attempted once the first has
        // failed.
        EXPECT_TRUE(crm.selections.empty());
    }
    {
        FakeCrm crm;
        crm.failSelection = true;
        FakeUsers users;
        users.fail = true; // a failing user query is no failure: the logon name stands in
        const ArchiveResult r = archiverEnPDF(crm, &users, crmtest::sampleInput(), contextFor(dir.path()), pdf.writer());
        EXPECT_FALSE(r.failure);
        ASSERT_TRUE(r.selectionFailure);
        EXPECT_EQ(r.selectionFailure->key, QLatin1String(keys::SelectionRowFailed));
        EXPECT_TRUE(r.archived());
        EXPECT_EQ(r.programUser, QStringLiteral("jdoe (10.1.2.3)"));
        // Copy _2, because the document from the block above was kept in the same folder under the
        // plain name.
        EXPECT_EQ(r.eFileName, QStringLiteral("20261221101112jdoe_2.pdf"));
        EXPECT_TRUE(QFileInfo(r.pdfPath).isFile());
    }
}

TEST(Identity, FirstAddressOfAnInterfaceThatIsUp)
{
    using I = NetInterface;
    // Each entry ahead of eth1 drops out for its own reason: lo is marked as loopback, eth0 is not
    // up, and dummy is up and unmarked but has a 127 address. Of the two left, eth1 wins because
    // it comes first.
    const std::vector<I> all = {
        I{QStringLiteral("lo"), true, true, QStringLiteral("127.0.0.1")},
        I{QStringLiteral("eth0"), false, false, QStringLiteral("10.0.0.5")},
        I{QStringLiteral("dummy"), true, false, QStringLiteral("127.0.1.1")},
        I{QStringLiteral("eth1"), true, false, QStringLiteral("192.168.1.20")},
        I{QStringLiteral("eth2"), true, false, QStringLiteral("10.1.1.1")},
    };
    EXPECT_EQ(getPCIP(all), QStringLiteral("192.168.1.20"));
    EXPECT_EQ(getPCIP(std::vector<I>(all.begin(), all.begin() + 3)), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(getPCIP(std::vector<I>{}), QStringLiteral("127.0.0.1"));
    // The machine's own answer is always a dotted IPv4 address.
    EXPECT_EQ(getPCIP().count(u'.'), 3);
    EXPECT_EQ(getUserAndIP(QStringLiteral("John Doe"), QStringLiteral("10.1.2.3")), QStringLiteral("John Doe (10.1.2.3)"));
    // These calls ask the real machine, so only properties that hold on any test host are checked,
    // not values.
    EXPECT_FALSE(getUserShortName().isEmpty());
    EXPECT_LE(getUserShortName().size(), 256);
    const ProgramLocation p = currentProgram();
    EXPECT_TRUE(p.path.endsWith(u'/'));
    EXPECT_EQ(p.file, QStringLiteral("kvcrm_tests"));
}

// An unknown user, a failed query and no directory at all end the same way: the logon name comes
// back, so a caller has a name to record whatever happens.
TEST(Identity, DisplayNameFallsBackToTheLogonName)
{
    FakeUsers users;
    EXPECT_EQ(getUserDisplayName(&users, QStringLiteral("jdoe")), QStringLiteral("John Doe"));
    EXPECT_EQ(getUserDisplayName(&users, QStringLiteral("nobody")), QStringLiteral("nobody"));
    users.fail = true;
    EXPECT_EQ(getUserDisplayName(&users, QStringLiteral("jdoe")), QStringLiteral("jdoe"));
    EXPECT_EQ(getUserDisplayName(nullptr, QStringLiteral("jdoe")), QStringLiteral("jdoe"));
}

TEST(Cards, CustomerAndContactLines)
{
    Customer c;
    c.custName = QStringLiteral("Aérotech");
    c.custLegalForm = QStringLiteral("SA");
    c.custType = QStringLiteral("Bureau d'études");
    c.street = QStringLiteral("Rue de la Station");
    c.streetNo = QStringLiteral("4");
    c.zip = QStringLiteral("4000");
    c.city = QStringLiteral("Liège");
    c.country = QStringLiteral("Belgique");
    c.custTel = QStringLiteral("+32 4 555 10 10");
    c.custFax = QStringLiteral("+32 4 555 10 11");
    c.payment = QStringLiteral("60 jours");
    // The lines have fixed places, with empty strings as spacing, and two blanks stand before the
    // customer type. The comparison is exact, so any change of layout shows here.
    EXPECT_EQ(customerCard(c), (QStringList{
        QStringLiteral("Aérotech SA  (Bureau d'études)"), QStringLiteral("Rue de la Station 4"),
        QStringLiteral("4000 Liège"), QStringLiteral("Belgique"), QString(),
        QStringLiteral("Tél. +32 4 555 10 10  Fax. +32 4 555 10 11"), QString(), QStringLiteral("Payement - 60 jours")}));
    Contact k;
    k.gender = QStringLiteral("Madame");
    k.contactFirstName = QStringLiteral("Claire");
    k.contactLastName = QStringLiteral("Dubois");
    k.language = QStringLiteral("FR");
    k.position = QStringLiteral("Ingénieur");
    k.contactTel = QStringLiteral("1");
    k.contactFax = QStringLiteral("2");
    k.contactGSM = QStringLiteral("3");
    EXPECT_EQ(contactCard(k), (QStringList{QStringLiteral("Madame Claire Dubois (FR)"), QString(), QStringLiteral("Ingénieur"),
                                           QString(), QStringLiteral("Tél. 1"), QStringLiteral("Fax. 2"), QStringLiteral("Gsm 3")}));
    std::vector<Customer> list(2);
    list[0].custName = QStringLiteral("Brise & Co");
    list[1] = c;
    // The result is an index into the list that was passed in, valid only as long as that list
    // keeps its order.
    EXPECT_EQ(findCustomerByName(list, QStringLiteral("Aérotech")), 1u);
    EXPECT_FALSE(findCustomerByName(list, QString()).has_value());
    // Names must match in case as well; a lower-case first letter finds nothing.
    EXPECT_FALSE(findCustomerByName(list, QStringLiteral("aérotech")).has_value());
    std::vector<Contact> contacts{k};
    // Index 0 is a real hit. Callers have to test the optional and not the number, or the first
    // contact would look like no contact.
    EXPECT_EQ(findContactByLastName(contacts, QStringLiteral("Dubois")), 0u);
    EXPECT_FALSE(findContactByLastName(contacts, QStringLiteral("Wagner")).has_value());
}

TEST(DiscountSheet, OpensWithTheProgramOrTheDesktop)
{
    QTemporaryDir dir;
    const QString sheets = QDir(dir.path()).filePath(QStringLiteral("popup"));
    ASSERT_TRUE(QDir().mkpath(sheets));
    // A folder that bears a sheet's name, so a check for mere existence would wrongly accept it.
    ASSERT_TRUE(QDir().mkpath(QDir(sheets).filePath(QStringLiteral("folder.xlsx"))));
    auto touch = [](const QString& path, bool exec) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("x");
        f.close();
        if (exec)
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    };
    touch(QDir(sheets).filePath(QStringLiteral("zephyr.xlsx")), false);
    // This file really exists one level above the sheet folder, so "../secret.xlsx" is turned down
    // for its form and not because nothing is there.
    touch(QDir(dir.path()).filePath(QStringLiteral("secret.xlsx")), false);
    const QString calc = QDir(dir.path()).filePath(QStringLiteral("calc"));
    const QString plain = QDir(dir.path()).filePath(QStringLiteral("notes.txt"));
    touch(calc, true);
    touch(plain, false);
    const QString windows = QStringLiteral("C:\\Program Files\\Microsoft Office\\Office14\\excel.exe");
    using A = DiscountSheetAction;
    struct Case { const char* table; QString program; A::Kind kind; };
    // The sheet is decided first: without a usable one the program does not matter. With one, a
    // program that is missing, is a folder or cannot be executed leads to the desktop and not to
    // an error.
    const Case cases[] = {
        {"zephyr.xlsx", calc, A::OpenWithProgram},
        {"zephyr.xlsx", plain, A::OpenWithDesktop},   // not executable
        {"zephyr.xlsx", windows, A::OpenWithDesktop}, // the default of another platform
        {"zephyr.xlsx", QString(), A::OpenWithDesktop},
        {"zephyr.xlsx", dir.path(), A::OpenWithDesktop}, // a folder is no program
        {"missing.xlsx", calc, A::NoSheet},
        {"", calc, A::NoSheet},
        {"folder.xlsx", calc, A::NoSheet},            // a folder is no sheet
        {"../secret.xlsx", calc, A::NoSheet},         // only names in the sheet folder
        {"..", calc, A::NoSheet},
    };
    for (const auto& c : cases) {
        const A a = discountSheetAction(sheets, QString::fromUtf8(c.table), c.program);
        EXPECT_EQ(a.kind, c.kind) << c.table << " / " << c.program.toStdString();
        if (a.kind != A::NoSheet) {
            // Only the zephyr.xlsx rows open anything, so one expected path is enough.
            EXPECT_EQ(a.sheet, QDir(sheets).filePath(QStringLiteral("zephyr.xlsx")));
        }
        if (a.kind == A::OpenWithProgram) {
            EXPECT_EQ(a.program, calc);
        }
    }
}

TEST(DeliveryTime, LargestWholeNumberOfTheLines)
{
    struct Case { QStringList cells; const char* label; };
    // Cells that are not whole numbers above 0 are skipped, so "4", "abc", "6,5" give 4. When
    // nothing is left, the label shows the letter s in place of a number.
    const Case cases[] = {
        {{}, " Délai minimum (semaines) : s"},
        {{QString(), QStringLiteral("0")}, " Délai minimum (semaines) : s"},
        {{QStringLiteral("4"), QStringLiteral("6")}, " Délai minimum (semaines) : 6"},
        {{QStringLiteral("4"), QStringLiteral("abc"), QStringLiteral("6,5")}, " Délai minimum (semaines) : 4"},
        {{QStringLiteral("-3")}, " Délai minimum (semaines) : s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(minimumDeliveryLabel(c.cells), QString::fromUtf8(c.label)) << c.cells.join(u'|').toStdString();
    // Blanks around a number are accepted, as they are for prices.
    EXPECT_EQ(minimumDeliveryWeeks({QStringLiteral("12"), QStringLiteral(" 8 ")}), 12);
}

TEST(PickLists, CaptionsFieldsAndDropDownRows)
{
    EXPECT_EQ(pickListCaption(PickList::Concern), QStringLiteral("Concerne ..."));
    EXPECT_EQ(pickListCaption(PickList::Reference), QStringLiteral("Référence ..."));
    EXPECT_EQ(pickListCaption(PickList::City), QStringLiteral("Localité ..."));
    EXPECT_EQ(pickListField(PickList::City), QStringLiteral("City"));
    // Pairs of entries and rows shown: the list grows with its content up to 12 and then stays
    // there, so 13 and 400 both give 12.
    const int rows[][2] = {{0, 0}, {1, 1}, {12, 12}, {13, 12}, {400, 12}};
    for (const auto& r : rows)
        EXPECT_EQ(pickListDropDownRows(r[0]), r[1]);
}

TEST(AddressLabels, OnlyWebAddressesAndPlainMailAddresses)
{
    struct Case { const char* text; const char* web; const char* mail; };
    // Only http and https become web links; other schemes and local paths give an empty string,
    // meaning no link. A mail address must have exactly one @ and no "?", since a mailto link
    // reads what follows a question mark as further header fields.
    const Case cases[] = {
        {"https://zephyr.example", "https://zephyr.example", ""},
        {"http://aerotech.example/contact", "http://aerotech.example/contact", ""},
        {"file:///etc/passwd", "", ""},
        {"C:\\Windows\\system32\\calc.exe", "", ""},
        {"javascript:alert(1)", "", ""},
        {"info@zephyr.example", "", "mailto:info@zephyr.example"},
        {"a@b@c.example", "", ""},
        {"x@example.com?attach=/etc/passwd", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(webLabelLink(QString::fromUtf8(c.text)), QString::fromUtf8(c.web)) << c.text;
        EXPECT_EQ(mailLabelLink(QString::fromUtf8(c.text)), QString::fromUtf8(c.mail)) << c.text;
    }
}

TEST(TextKeys, EveryMessageKeyHasItsFourTexts)
{
    // The macro must expand to a string literal, because QStringLiteral accepts nothing else.
    QFile f(QStringLiteral(KV_CRM_TEXT_KEYS));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<QString, QStringList> rows;
    // Text mode turns CRLF into a plain line feed, so the last column does not end in a stray
    // carriage return.
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    // The checks below go by column position, so the order of the header is pinned first.
    EXPECT_EQ(lines.first(), QStringLiteral("key\tmeaning\ten\tfr\tnl\tde"));
    for (const QString& line : lines.mid(1))
        rows.insert(line.section(u'\t', 0, 0), line.split(u'\t'));
    // The list is kept by hand: a key added to the code is checked only once it is entered here as
    // well.
    for (const char* key : {keys::ArchiveFolderNotSet, keys::ArchiveFolderMissing, keys::ArchiveFolderNotWritable,
                            keys::ArchivePdfFailed, keys::ArchiveRowFailed, keys::SelectionRowFailed,
                            keys::CrmUnreachable, keys::TextTooLong, keys::CrmReadFailed,
                            keys::PasswordInSetting, keys::UnknownDocumentKind}) {
        ASSERT_TRUE(rows.contains(QLatin1String(key))) << key;
        const QStringList cols = rows.value(QLatin1String(key));
        ASSERT_EQ(cols.size(), 6) << key;
        // Columns 2 to 5 are the four languages; 0 is the key and 1 its meaning. Text of blanks
        // alone counts as missing.
        for (int i = 2; i < 6; ++i)
            EXPECT_FALSE(cols[i].trimmed().isEmpty()) << key << " column " << i;
    }
}
