/*
 * Runs the CRM's SQL over ODBC and turns rows into the plain records of the CRM link. Both
 * database classes get their connection through openCrmConnection or are handed an open one, and
 * they catch odbc::Error in their query methods, so callers see a Result with a text key instead
 * of that exception. Archiving takes two steps: postFile inserts a row and reads it back, and the
 * record it returns, completed with the program columns, is the input for postSelection. The user
 * directory differs from the CRM database in that it connects lazily and can reconnect.
 */
#include "CrmOdbc.h"

namespace kv::crm {

using odbc::Value;

namespace {

// Pairs a text key with the driver's own message, which ends up as the untranslated detail.
Failure failureOf(const char* key, const odbc::Error& e)
{
    return Failure{QString::fromLatin1(key), e.text()};
}

// A read that fails because the link to the server is gone says so.
Failure readFailureOf(const odbc::Error& e)
{
    return failureOf(e.isConnectionFailure() ? keys::CrmUnreachable : keys::CrmReadFailed, e);
}

// Reads a column as a 32-bit int. A column without an integer value and a number outside the int
// range both give 0, so 0 can't be told apart from a stored 0: 3000000000 comes back as 0, not as
// a wrapped negative number.
int intOf(const odbc::Statement& q, const char* column)
{
    const auto v = q.value(QString::fromLatin1(column)).toInt();
    if (!v || *v < INT32_MIN || *v > INT32_MAX)
        return 0;
    return static_cast<int>(*v);
}

QString textOf(const odbc::Statement& q, const char* column)
{
    return q.text(QString::fromLatin1(column));
}

} // namespace

Result<std::unique_ptr<odbc::Connection>> openCrmConnection(const QString& setting,
                                                           const CrmCredentials& credentials)
{
    // A setting of blanks counts as empty; it is refused here with a readable detail instead of
    // being passed to the driver.
    if (setting.trimmed().isEmpty())
        return Failure{QString::fromLatin1(keys::CrmUnreachable),
                       QStringLiteral("no connection string or data source name is set")};
    // This check comes before the connection attempt, so a setting that holds a password is
    // refused even if it would work. The detail stays empty so that no part of the setting reaches
    // the message.
    if (odbc::connectionStringHasPassword(setting))
        return Failure{QString::fromLatin1(keys::PasswordInSetting), {}};
    odbc::ConnectOptions o;
    o.user = credentials.user;
    o.password = credentials.password;
    o.loginTimeoutSeconds = credentials.loginTimeoutSeconds;
    o.queryTimeoutSeconds = credentials.queryTimeoutSeconds;
    try {
        return odbc::Connection::open(setting, o);
    } catch (const odbc::Error& e) {
        return failureOf(keys::CrmUnreachable, e);
    }
}

// The switch has no default, so a compiler can warn when a new PickList value lacks its query.
// Each query selects a single column, which OdbcCrmDatabase::pickList relies on when it reads by
// position.
QString pickListSql(PickList list)
{
    switch (list) {
    case PickList::Concern:
        return QStringLiteral("SELECT DISTINCT concern FROM dbo.TeFile01 ORDER BY concern");
    case PickList::Reference:
        return QStringLiteral("SELECT DISTINCT reference FROM dbo.TeFile01 ORDER BY reference");
    case PickList::City:
        return QStringLiteral("SELECT DISTINCT city FROM dbo.TeFile01 ORDER BY city");
    }
    return {};
}

// ---------------------------------------------------------------- dbCRM

OdbcCrmDatabase::OdbcCrmDatabase(std::unique_ptr<odbc::Connection> connection)
    : connection_(std::move(connection))
{
}

Result<std::unique_ptr<OdbcCrmDatabase>> OdbcCrmDatabase::open(const QString& setting,
                                                               const CrmCredentials& credentials)
{
    auto c = openCrmConnection(setting, credentials);
    // On failure c holds no connection, and value() would throw, so the failure is passed on
    // first.
    if (!c)
        return c.failure();
    return std::make_unique<OdbcCrmDatabase>(std::move(c.value()));
}

Result<std::vector<Customer>> OdbcCrmDatabase::customers()
{
    try {
        // CustNo as second sort key gives customers of the same name a fixed order. A search for
        // the first match by name in this list therefore finds the lowest number among them.
        auto q = connection_->execute(QStringLiteral(
            "SELECT CustNo, CustName, CustLegalForm, CustType, Street, StreetNo, Zip, City, Country, "
            "CustTel, CustFax, Payment, Web, CustEmail, DiscountTable FROM dbo.TCrm01 "
            "ORDER BY CustName, CustNo"));
        std::vector<Customer> out;
        // Columns are fetched by name, so the order in the SELECT list is free, but a column
        // dropped or renamed there must be changed here too.
        while (q->next()) {
            Customer c;
            c.custNo = intOf(*q, "CustNo");
            c.custName = textOf(*q, "CustName");
            c.custLegalForm = textOf(*q, "CustLegalForm");
            c.custType = textOf(*q, "CustType");
            c.street = textOf(*q, "Street");
            c.streetNo = textOf(*q, "StreetNo");
            c.zip = textOf(*q, "Zip");
            c.city = textOf(*q, "City");
            c.country = textOf(*q, "Country");
            c.custTel = textOf(*q, "CustTel");
            c.custFax = textOf(*q, "CustFax");
            c.payment = textOf(*q, "Payment");
            c.web = textOf(*q, "Web");
            c.custEmail = textOf(*q, "CustEmail");
            c.discountTable = textOf(*q, "DiscountTable");
            out.push_back(std::move(c));
        }
        return out;
    } catch (const odbc::Error& e) {
        return readFailureOf(e);
    }
}

Result<std::vector<Contact>> OdbcCrmDatabase::contacts(int custNo)
{
    try {
        // The customer number is bound to the placeholder rather than written into the SQL text. A
        // customer without contacts gives an empty list, not a failure.
        auto q = connection_->execute(
            QStringLiteral("SELECT CustNo, ContactNo, Gender, ContactFirstName, ContactLastName, Language, "
                           "Position, ContactTel, ContactFax, ContactGSM, ContactEmail FROM dbo.TCrm02 "
                           "WHERE CustNo = ? ORDER BY ContactNo"),
            {Value::integer(custNo)});
        std::vector<Contact> out;
        while (q->next()) {
            Contact c;
            c.custNo = intOf(*q, "CustNo");
            c.contactNo = intOf(*q, "ContactNo");
            c.gender = textOf(*q, "Gender");
            c.contactFirstName = textOf(*q, "ContactFirstName");
            c.contactLastName = textOf(*q, "ContactLastName");
            c.language = textOf(*q, "Language");
            c.position = textOf(*q, "Position");
            c.contactTel = textOf(*q, "ContactTel");
            c.contactFax = textOf(*q, "ContactFax");
            c.contactGSM = textOf(*q, "ContactGSM");
            c.contactEmail = textOf(*q, "ContactEmail");
            out.push_back(std::move(c));
        }
        return out;
    } catch (const odbc::Error& e) {
        return readFailureOf(e);
    }
}

Result<QStringList> OdbcCrmDatabase::pickList(PickList list)
{
    try {
        auto q = connection_->execute(pickListSql(list));
        QStringList out;
        while (q->next()) {
            const Value& v = q->value(0);
            // DISTINCT returns NULL as a row of its own when some archived row has no value; it is
            // left out, while an empty text stays in the list.
            if (!v.isNull())
                out << v.toText();
        }
        return out;
    } catch (const odbc::Error& e) {
        return readFailureOf(e);
    }
}

namespace {
// A price column: its text, or NULL for a document without prices.
Value priced(bool withPrices, const QString& text) { return withPrices ? Value::text(text) : Value::null(); }
} // namespace

// Inserts the archive row, then selects it again, because the CRM assigns eFileNo and the caller
// needs it for the selection row. Unlike the read methods, it reports every odbc::Error under
// ArchiveRowFailed, a lost connection included.
Result<SelectionRow> OdbcCrmDatabase::postFile(const FileRow& r)
{
    try {
        // The seventeen values are bound by position and must follow the column list exactly.
        // TotalNetCost comes right after Discount here, whereas postSelection has it after
        // CreationDate, so the two lists can't be copied from one another. Without prices the
        // unset cost is a NULL typed as Double, to match the numeric value bound otherwise.
        connection_->execute(
            QStringLiteral("INSERT INTO dbo.TeFile01 (DocumentType, CustNo, ContactNo, Concern, Reference, "
                           "City, GrossPrice, Qty, Discount, TotalNetCost, PaymentTerms, DeliveryTime, "
                           "Comments, Validity, eFileName, Modele, CreationDate) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {Value::text(r.documentType), Value::text(r.custNo), Value::text(r.contactNo),
             Value::text(r.concern), Value::text(r.reference), Value::text(r.city),
             priced(r.withPrices, r.grossPrice), priced(r.withPrices, r.qty), priced(r.withPrices, r.discount),
             r.withPrices ? Value::real(r.totalNetCost) : Value::null(odbc::Type::Double),
             Value::text(r.paymentTerms), Value::text(r.deliveryTime),
             priced(r.withPrices, r.comments), priced(r.withPrices, r.validity), Value::text(r.eFileName),
             Value::text(r.modele), Value::timestamp(r.creationDate)});
        // The posted row as the CRM holds it, found by its file name, which the archive made
        // unique in the archive folder; the newest wins should an older row carry the same name.
        auto q = connection_->execute(
            QStringLiteral("SELECT CustNo, ContactNo, eFileName, Modele, DocumentType, Concern, Reference, "
                           "City, GrossPrice, Qty, Discount, PaymentTerms, DeliveryTime, Comments, "
                           "Validity, CreationDate, TotalNetCost, eFileNo FROM dbo.TeFile01 "
                           "WHERE eFileName = ? ORDER BY eFileNo DESC"),
            {Value::text(r.eFileName)});
        // Only the first row is read; with eFileNo descending it is the highest number. If rows 41
        // and 57 share the file name, 57 is returned.
        if (!q->next())
            return Failure{QString::fromLatin1(keys::ArchiveRowFailed),
                           QStringLiteral("the posted row of %1 was not found").arg(r.eFileName)};
        SelectionRow s;
        s.custNo = intOf(*q, "CustNo");
        s.contactNo = intOf(*q, "ContactNo");
        s.eFileName = textOf(*q, "eFileName");
        s.modele = textOf(*q, "Modele");
        s.documentType = textOf(*q, "DocumentType");
        s.concern = textOf(*q, "Concern");
        s.reference = textOf(*q, "Reference");
        s.city = textOf(*q, "City");
        s.grossPrice = textOf(*q, "GrossPrice");
        s.qty = textOf(*q, "Qty");
        s.discount = textOf(*q, "Discount");
        s.paymentTerms = textOf(*q, "PaymentTerms");
        s.deliveryTime = textOf(*q, "DeliveryTime");
        s.comments = textOf(*q, "Comments");
        s.validity = textOf(*q, "Validity");
        s.creationDate = q->dateTime(QStringLiteral("CreationDate"));
        // A document posted without prices has NULL here, which becomes 0.0 in the record. The
        // record alone thus doesn't show whether the cost was unset; that is what withPrices is
        // for.
        s.totalNetCost = q->real(QStringLiteral("TotalNetCost")).value_or(0.0);
        // Read as a 64-bit number rather than through intOf, which would turn a value beyond the
        // int range into 0.
        s.eFileNo = q->integer(QStringLiteral("eFileNo")).value_or(0);
        return s;
    } catch (const odbc::Error& e) {
        return failureOf(keys::ArchiveRowFailed, e);
    }
}

// Writes the record as it stands, without looking anything up: the program columns must be filled
// in and withPrices set before the call. With withPrices false, the price columns are bound as
// NULL whatever the record holds in them.
Status OdbcCrmDatabase::postSelection(const SelectionRow& s)
{
    try {
        // Twenty-one values bound by position: the eighteen of the posted row, then user, path and
        // file of the program. A new column needs its name, its placeholder and its value at the
        // same place in all three lists.
        connection_->execute(
            QStringLiteral("INSERT INTO dbo.HsKVGSoftSelection01 (CustNo, ContactNo, eFileName, Modele, "
                           "DocumentType, Concern, Reference, City, GrossPrice, Qty, Discount, PaymentTerms, "
                           "DeliveryTime, Comments, Validity, CreationDate, TotalNetCost, eFileNo, "
                           "ProgramUser, ProgramPath, ProgramFile) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {Value::integer(s.custNo), Value::integer(s.contactNo), Value::text(s.eFileName),
             Value::text(s.modele), Value::text(s.documentType), Value::text(s.concern),
             Value::text(s.reference), Value::text(s.city), priced(s.withPrices, s.grossPrice),
             priced(s.withPrices, s.qty), priced(s.withPrices, s.discount), Value::text(s.paymentTerms),
             Value::text(s.deliveryTime), priced(s.withPrices, s.comments), priced(s.withPrices, s.validity),
             Value::timestamp(s.creationDate),
             s.withPrices ? Value::real(s.totalNetCost) : Value::null(odbc::Type::Double), Value::integer(s.eFileNo),
             Value::text(s.programUser), Value::text(s.programPath), Value::text(s.programFile)});
        return Done{};
    } catch (const odbc::Error& e) {
        return failureOf(keys::SelectionRowFailed, e);
    }
}

// ---------------------------------------------------------------- dbMIS

OdbcUserDirectory::OdbcUserDirectory(QString setting, CrmCredentials credentials)
    : setting_(std::move(setting)), credentials_(std::move(credentials))
{
}

// With this constructor setting_ stays empty, which marks the connection as one that can't be
// opened again from here.
OdbcUserDirectory::OdbcUserDirectory(std::unique_ptr<odbc::Connection> connection)
    : connection_(std::move(connection))
{
}

// Gives three outcomes: a failure, success with an empty optional when no row matches, and success
// with the name. Callers must check the Result before they look at the optional.
Result<std::optional<QString>> OdbcUserDirectory::displayName(const QString& logonName)
{
    // The first call connects. If that fails, connection_ stays null, so the next call tries again
    // and may wait for the login timeout once more.
    if (!connection_) {
        auto c = openCrmConnection(setting_, credentials_);
        if (!c)
            return c.failure();
        connection_ = std::move(c.value());
    }
    try {
        auto q = connection_->execute(QStringLiteral("SELECT DisplayName FROM TUser01 WHERE ShortName=?"),
                                      {Value::text(logonName)});
        if (!q->next())
            return std::optional<QString>();
        return std::optional<QString>(q->text(QStringLiteral("DisplayName")));
    } catch (const odbc::Error& e) {
        // Only a lost link drops the connection; after a plain query error it is kept. A
        // connection that was handed in is kept too, since without a setting there is nothing to
        // reconnect with. The statement q ended with the try block, so none is left open on the
        // connection being dropped.
        if (e.isConnectionFailure() && !setting_.isEmpty())
            connection_.reset(); // connect again at the next query
        return readFailureOf(e);
    }
}

} // namespace kv::crm
