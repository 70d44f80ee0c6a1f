#pragma once
// The CRM archive of a quotation document (ArchiverEnPDF): a PDF copy in the archive folder,
// one row in TeFile01 and its copy, with who made it and with which program, in
// HsKVGSoftSelection01. The form calls archiverEnPDF when its archive box is checked and passes
// a function that writes the document's PDF to a given path.

#include "CrmTypes.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace kv::crm {

// "Offre de prix", "Fiche technique", "Bon de commande" for the document kinds 0, 1, 2 (the
// same texts whatever the user's language); empty for any other kind.
QString documentTypeText(int documentKind);

// The net total of an archived document: price p (the gross price field for an offer, kind 0;
// 0 for the other kinds; 0 when not a number), quantity q (1 when not a number), discount d
// (0 when not a number), each a single-precision number, total = p × q × (100 − d) × 0.01.
// `text` is the fixed-point text with 2 decimals (at most 10 significant digits, decimal comma,
// no thousands separator: "1800,00"); `value` is the number that text says, the one stored.
struct NetTotal {
    double value = 0.0;
    QString text;
};
NetTotal netTotal(int documentKind, const QString& grossPrice, const QString& qty, const QString& discount);

// The longest archive file name (the width of eFileName).
inline constexpr int ArchiveNameMaxLength = 80;

// The archive file name: the time as "yyyymmddhhnnss", the logon name, "_<copy>" for copies
// 2, 3, … and ".pdf". The logon name is shortened so that the whole fits in 80 characters, and
// path separators or control characters in it become "_".
QString archiveFileName(const QDateTime& time, const QString& logonName, int copy = 1);

struct ReservedFile {
    QString path; // folder + "/" + name
    QString name;
};
// Creates the archive file exclusively in `folder` under the first free name of copies 1, 2, 3, …
// The folder must be set, exist and be writable; it is never created. Failures:
// keys::ArchiveFolderNotSet, keys::ArchiveFolderMissing, keys::ArchiveFolderNotWritable,
// keys::ArchivePdfFailed (detail: the path and the system's reason).
Result<ReservedFile> reserveArchiveFile(const QString& folder, const QDateTime& time, const QString& logonName);

// What the quotation form holds when it archives.
struct ArchiveInput {
    int documentKind = 0;          // 0 offer, 1 technical sheet, 2 order form
    QString documentType;          // the program's DocumentType of the kind; empty: documentTypeText
    std::optional<int> custNo;     // the chosen customer's CustNo
    std::optional<int> contactNo;  // the chosen contact's ContactNo
    QString concern, reference, city;      // subject, reference and city fields
    QString grossPrice, qty, discount;     // as typed
    QString paymentTerms, deliveryTime;    // translated texts of the chosen terms
    QString comment1, comment2, validity;
    QString modele;                        // the product text, e.g. "VENTRA HS 450 GT L"
};

struct ArchiveContext {
    QString archiveFolder; // CrmSQL "DossierPdfPath"
    QString logonName;     // NomUtilisateur()
    // Folder of the running program with its trailing separator, and the program file's name;
    // both empty: those of the running process (currentProgram()).
    QString programPath;
    QString programFile;
    // The local time; read once for the file name and again for CreationDate.
    std::function<QDateTime()> clock;      // empty: QDateTime::currentDateTime
    std::function<QString()> ipAddress;    // empty: getPCIP()
};

// Writes the complete PDF of the document at `path` (a temporary file in the archive folder,
// renamed to the archive name once written); false with `error` set when it could not.
using PdfWriter = std::function<bool(const QString& path, QString& error)>;

struct ArchiveResult {
    bool pdfWritten = false;          // the PDF is at pdfPath
    bool fileRowWritten = false;      // the TeFile01 row is posted
    bool selectionRowWritten = false; // the HsKVGSoftSelection01 row is posted
    QString pdfPath;
    QString eFileName;
    std::int64_t eFileNo = 0;         // as the CRM assigned it
    QString programUser;              // as written into the selection row
    // What stopped the archive; nothing after that step was written. Before the PDF: no file
    // is left. A failing TeFile01 row leaves the written PDF at pdfPath (the document is kept).
    std::optional<Failure> failure;
    // The selection row failed (keys::SelectionRowFailed): the PDF and the TeFile01 row stay.
    std::optional<Failure> selectionFailure;

    bool archived() const { return fileRowWritten; }
};

// The archive: checks the texts against the widths of the archive columns
// (keys::TextTooLong, detail: the column), reserves the file name, has `writePdf` write the
// PDF, posts the TeFile01 row, reads the posted row back by its eFileName (eFileNo included),
// and posts its copy with ProgramUser (display name from `users`, the logon name when that
// fails), ProgramPath and ProgramFile in HsKVGSoftSelection01. The form shows the finished PDF
// (pdfPath) itself when the PDF button asked for the archive.
ArchiveResult archiverEnPDF(CrmDatabase& crm, UserDirectory* users, const ArchiveInput& input,
                            const ArchiveContext& context, const PdfWriter& writePdf);

} // namespace kv::crm
