#pragma once
// The dialogs and desktop services of the quotation forms, each replaceable so that tests
// (and programs with their own dialogs) can answer them. An empty member takes the default:
// Qt's printer and save dialogs, a message box with one OK button centred on the owner, the
// desktop's URL opener, ODBC connections from the CrmSQL settings.

#include <CrmOdbc.h>
#include <CrmTypes.h>

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace kv {
class TDM1;
}

namespace kv::quotation {

// The two CRM connections of the CRM-linked form.
struct CrmLink {
    std::unique_ptr<crm::CrmDatabase> crm;    // "dbCRM"
    std::unique_ptr<crm::UserDirectory> users; // "dbMIS" (may be null: display name = logon name)
};

// Where the printer dialog sends a document: the printer chosen, or the file named for its
// "Print to File" (a PDF).
struct PrintTarget {
    QString printer;
    QString file; // not empty: written to this file instead of a printer
};

struct QuotationUi {
    // A message dialog: one OK button, centred on the owner, restyled as the program's dialogs.
    std::function<void(QWidget* owner, const QString& text)> message;
    // The printer dialog: the chosen printer's name, std::nullopt when cancelled.
    std::function<std::optional<QString>(QWidget* owner)> choosePrinter;
    // The save dialog of the PDF (filter "Adobe pdf|*.pdf", default extension "pdf"): the chosen
    // path, empty when cancelled.
    std::function<QString(QWidget* owner)> savePdfFile;
    // Opens a file or link with the desktop (finished PDFs, web and e-mail labels).
    std::function<void(const QUrl& url)> openUrl;
    // Starts a program with arguments (the discount sheet); false when it could not start.
    std::function<bool(const QString& program, const QStringList& args)> startProgram;
    // The translation editor on the page of the given index (4 delivery, 5 payment terms),
    // writable, modal; returns when it closed. Empty: the "+" buttons do nothing.
    std::function<void(QWidget* owner, int pageIndex)> translationEditor;
    // Credentials of the CRM connections (never stored in the settings file).
    std::function<crm::CrmCredentials()> crmCredentials;
    // Opens the CRM connections; empty: ODBC with the settings CrmSQL "dbCRM" and "dbMIS".
    std::function<crm::Result<CrmLink>(TDM1& dm)> connectCrm;
    // The logon name (NomUtilisateur) and the workstation's address (getPCIP).
    std::function<QString()> logonName;
    std::function<QString()> ipAddress;
    // Folder (with trailing separator) and file of the running program; empty: this process.
    QString programPath;
    QString programFile;

    // The members with their defaults filled in.
    void showMessage(QWidget* owner, const QString& text) const;
    // A message whose text the user can select and copy (an address no program opened).
    void showCopyableMessage(QWidget* owner, const QString& text) const;
    std::optional<QString> printer(QWidget* owner) const;
    // The printer dialog's choice: a printer (by choosePrinter when set) or the file of its
    // "Print to File"; std::nullopt when cancelled.
    std::optional<PrintTarget> printTarget(QWidget* owner) const;
    QString savePdf(QWidget* owner) const;
    // Whether a program took the link (the hook `openUrl` always takes it).
    bool open(const QUrl& url) const;
    bool start(const QString& program, const QStringList& args) const;
    crm::Result<CrmLink> connect(TDM1& dm) const;
    QString logon() const;
    QString ip() const;
};

// The CRM connections through ODBC from the CrmSQL settings "dbCRM" and "dbMIS" (each an ODBC
// connection string or DSN name without a password).
crm::Result<CrmLink> connectCrmOdbc(TDM1& dm, const crm::CrmCredentials& credentials);

} // namespace kv::quotation
