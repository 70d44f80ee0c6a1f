#pragma once
// The CRM databases through ODBC. The settings CrmSQL "dbCRM" and "dbMIS" each hold an ODBC
// connection string or a DSN name without a password; the caller reads them and passes them
// here with the credentials it holds elsewhere (a prompt, a protected file, the DSN itself).

#include "CrmTypes.h"
#include "KvOdbc.h"

#include <memory>

namespace kv::crm {

struct CrmCredentials {
    QString user;     // empty: the setting or the DSN names the login
    QString password; // never stored in the settings file
    int loginTimeoutSeconds = 10;
    int queryTimeoutSeconds = 30;
};

// Opens a connection for a CrmSQL setting. Failures: keys::CrmUnreachable (empty setting, no
// server, login refused; detail = SQLSTATE and message), keys::PasswordInSetting.
Result<std::unique_ptr<odbc::Connection>> openCrmConnection(const QString& setting,
                                                           const CrmCredentials& credentials = {});

// The SQL the classes below run; the pick lists' texts are those of the quotation form.
QString pickListSql(PickList list);

// "dbCRM" on an open connection.
class OdbcCrmDatabase : public CrmDatabase {
public:
    explicit OdbcCrmDatabase(std::unique_ptr<odbc::Connection> connection);
    static Result<std::unique_ptr<OdbcCrmDatabase>> open(const QString& setting,
                                                         const CrmCredentials& credentials = {});

    Result<std::vector<Customer>> customers() override;
    Result<std::vector<Contact>> contacts(int custNo) override;
    Result<QStringList> pickList(PickList list) override;
    Result<SelectionRow> postFile(const FileRow& row) override;
    Status postSelection(const SelectionRow& row) override;

    odbc::Connection& connection() { return *connection_; }

private:
    std::unique_ptr<odbc::Connection> connection_;
};

// "dbMIS", connected on its first query (and again after a failed attempt).
class OdbcUserDirectory : public UserDirectory {
public:
    OdbcUserDirectory(QString setting, CrmCredentials credentials = {});
    explicit OdbcUserDirectory(std::unique_ptr<odbc::Connection> connection);

    Result<std::optional<QString>> displayName(const QString& logonName) override;

private:
    QString setting_;
    CrmCredentials credentials_;
    std::unique_ptr<odbc::Connection> connection_;
};

} // namespace kv::crm
