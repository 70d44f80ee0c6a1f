/*
 * Answers the forms' dialog and desktop requests with the matching hook when one is set, and with
 * a Qt, ODBC or CRM library default otherwise. The hook is tested at each call, not once at
 * construction. A cancelled dialog comes back as an empty optional or an empty path, a failed CRM
 * connection as the failure inside the result.
 */
#include "QuotationUi.h"

#include <CrmIdentity.h>
#include <KvSaveDialog.h>
#include <KvMessageText.h>
#include <KvUi.h>
#include <Src_DM1.h>

#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>

namespace kv::quotation {

namespace {
// The program's message box with one OK button; a copyable one lets the user select its text.
void execMessage(QWidget* owner, const QString& text, bool copyable)
{
    QMessageBox box(owner);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(ui::messageTitle());
    if (copyable) {
        box.setText(text);
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    box.setStandardButtons(QMessageBox::Ok);
    if (!copyable) ui::setMessageText(box, text);
    box.exec();
}
} // namespace

void QuotationUi::showMessage(QWidget* owner, const QString& text) const
{
    if (message) message(owner, text);
    else execMessage(owner, text, false);
}

// After "Print to File" the result is an engaged but empty name, because printTarget then fills
// only the file; a caller that has to tell the two apart needs printTarget itself.
std::optional<QString> QuotationUi::printer(QWidget* owner) const
{
    const std::optional<PrintTarget> t = printTarget(owner);
    if (!t) return std::nullopt;
    return t->printer;
}

std::optional<PrintTarget> QuotationUi::printTarget(QWidget* owner) const
{
    if (choosePrinter) {
        const std::optional<QString> name = choosePrinter(owner);
        if (!name) return std::nullopt;
        // The hook can only name a printer, so the file stays empty on this path.
        return PrintTarget{*name, QString()};
    }
    QPrinter p;
    QPrintDialog dlg(&p, owner);
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    // "Print to File" leaves the printer's name as it was and names the file to write.
    if (p.outputFormat() == QPrinter::PdfFormat && !p.outputFileName().isEmpty()) {
        QString file = p.outputFileName();
        // "offer" becomes "offer.pdf", while "offer.v2" stays as typed because "v2" already counts
        // as a suffix.
        if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".pdf");
        return PrintTarget{QString(), file};
    }
    return PrintTarget{p.printerName(), QString()};
}

QString QuotationUi::savePdf(QWidget* owner) const
{
    QString path;
    if (savePdfFile) {
        // An empty answer means cancelled and must stay empty: the extension test below skips it,
        // as a bare ".pdf" would look like a chosen file.
        path = savePdfFile(owner);
    } else {
        path = ui::chooseSaveFile(owner, {QStringLiteral("Adobe pdf (*.pdf)"), QStringLiteral("pdf"), {}, {}});
        if (path.isEmpty()) return QString();
    }
    // The default extension of the save dialog.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    return path;
}

bool QuotationUi::open(const QUrl& url) const
{
    if (openUrl) {
        openUrl(url);
        return true;
    }
    return QDesktopServices::openUrl(url);
}

void QuotationUi::showCopyableMessage(QWidget* owner, const QString& text) const
{
    // The hook receives no copyable flag, so with a hook set this does the same as showMessage.
    if (message) message(owner, text);
    else execMessage(owner, text, true);
}

bool QuotationUi::start(const QString& program, const QStringList& args) const
{
    if (startProgram) return startProgram(program, args);
    // The detached program outlives this process, and the result tells only whether it started,
    // not how it ended.
    return QProcess::startDetached(program, args);
}

crm::Result<CrmLink> QuotationUi::connect(TDM1& dm) const
{
    if (connectCrm) return connectCrm(dm);
    return connectCrmOdbc(dm, crmCredentials ? crmCredentials() : crm::CrmCredentials{});
}

QString QuotationUi::logon() const { return logonName ? logonName() : crm::NomUtilisateur(); }
QString QuotationUi::ip() const { return ipAddress ? ipAddress() : crm::getPCIP(); }

crm::Result<CrmLink> connectCrmOdbc(TDM1& dm, const crm::CrmCredentials& credentials)
{
    const QString section = QStringLiteral("CrmSQL");
    auto db = crm::OdbcCrmDatabase::open(dm.settings().readString(section, QStringLiteral("dbCRM")), credentials);
    // Returned before the user directory is created, so a failed dbCRM connection never yields a
    // half-filled link.
    if (!db) return db.failure();
    CrmLink link;
    link.crm = std::move(db.value());
    // "dbMIS" is connected on its first query.
    link.users = std::make_unique<crm::OdbcUserDirectory>(dm.settings().readString(section, QStringLiteral("dbMIS")),
                                                          credentials);
    return link;
}

} // namespace kv::quotation
