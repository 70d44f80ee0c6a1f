#pragma once
// Records and interfaces of the CRM link: customers and contacts of the CRM, the archive rows
// of the document table TeFile01 and the selection table HsKVGSoftSelection01, and the two
// database interfaces ("dbCRM" and "dbMIS") that the ODBC classes implement and tests fake.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace kv::crm {

// Text keys of the CRM link's own messages (texts in crm_text_keys.tsv). The message shown is
// the translated text of the key, a blank and Failure::detail when that is not empty.
namespace keys {
inline constexpr const char* ArchiveFolderNotSet = "txt9100";
inline constexpr const char* ArchiveFolderMissing = "txt9101";
inline constexpr const char* ArchiveFolderNotWritable = "txt9102";
inline constexpr const char* ArchivePdfFailed = "txt9103";
inline constexpr const char* ArchiveRowFailed = "txt9104";
inline constexpr const char* SelectionRowFailed = "txt9105";
inline constexpr const char* CrmUnreachable = "txt9106";
inline constexpr const char* TextTooLong = "txt9107";
inline constexpr const char* CrmReadFailed = "txt9108";
inline constexpr const char* PasswordInSetting = "txt9109";
inline constexpr const char* UnknownDocumentKind = "txt9110";
} // namespace keys

// A failure: the text key of the message and a detail (the server's SQLSTATE and message, a
// path, a field name) that is shown after it untranslated.
struct Failure {
    QString key;
    QString detail;
};

// A value or a failure.
template <class T>
class Result {
public:
    Result(T value) : v_(std::move(value)) {}
    Result(Failure failure) : v_(std::move(failure)) {}
    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(v_); }
    const T& value() const { return std::get<0>(v_); }
    const Failure& failure() const { return std::get<1>(v_); }

private:
    std::variant<T, Failure> v_;
};

struct Done {};
using Status = Result<Done>;

// The columns of a customer row (TCrm01) that the quotation form reads.
struct Customer {
    int custNo = 0;
    QString custName, custLegalForm, custType, street, streetNo, zip, city, country;
    QString custTel, custFax, payment, web, custEmail, discountTable;
};

// The columns of a contact row (TCrm02) that the quotation form reads.
struct Contact {
    int custNo = 0;
    int contactNo = 0;
    QString gender, contactFirstName, contactLastName, language, position;
    QString contactTel, contactFax, contactGSM, contactEmail;
};

// One row of TeFile01 as the archive writes it (eFileNo is the CRM's).
struct FileRow {
    QString documentType;
    QString custNo;    // "0" without a customer
    QString contactNo; // "0" without a contact
    QString concern, reference, city, grossPrice, qty, discount;
    double totalNetCost = 0.0;
    QString paymentTerms, deliveryTime, comments, validity, eFileName, modele;
    QDateTime creationDate;
    // False: GrossPrice, Qty, Discount, TotalNetCost, Comments and Validity stay unset (NULL)
    // for a program whose documents carry no price.
    bool withPrices = true;
};

// One row of HsKVGSoftSelection01: the first eighteen columns copied from the posted TeFile01
// row, then who made the document with which program.
struct SelectionRow {
    int custNo = 0;
    int contactNo = 0;
    QString eFileName, modele, documentType, concern, reference, city, grossPrice, qty, discount;
    QString paymentTerms, deliveryTime, comments, validity;
    QDateTime creationDate;
    double totalNetCost = 0.0;
    std::int64_t eFileNo = 0;
    QString programUser, programPath, programFile;
    bool withPrices = true; // as the TeFile01 row: false copies the unset price columns unset
};

// The three pick lists over the archived documents.
enum class PickList { Concern, Reference, City };

// The "dbCRM" database: customers, contacts, the archive tables and the pick lists.
class CrmDatabase {
public:
    virtual ~CrmDatabase() = default;
    // Every customer, ordered by CustName.
    virtual Result<std::vector<Customer>> customers() = 0;
    // The contacts of one customer.
    virtual Result<std::vector<Contact>> contacts(int custNo) = 0;
    // The distinct archived values of a pick list, in the server's order.
    virtual Result<QStringList> pickList(PickList list) = 0;
    // Appends the TeFile01 row and returns the eighteen values of the posted row (eFileNo as the
    // CRM assigned it) for the selection row; the other three columns are left empty.
    virtual Result<SelectionRow> postFile(const FileRow& row) = 0;
    // Appends the HsKVGSoftSelection01 row.
    virtual Status postSelection(const SelectionRow& row) = 0;
};

// The "dbMIS" database: the CRM's user list TUser01.
class UserDirectory {
public:
    virtual ~UserDirectory() = default;
    // DisplayName of the user whose ShortName is the logon name; std::nullopt when no row.
    virtual Result<std::optional<QString>> displayName(const QString& logonName) = 0;
};

} // namespace kv::crm
