#include "CrmArchive.h"

#include "CrmIdentity.h"
#include "KvNumber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kv::crm {

namespace {

Failure fail(const char* key, const QString& detail = {})
{
    return Failure{QString::fromLatin1(key), detail};
}

QString systemReason(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

// A text of the form converted with the number format, as a single-precision number; the
// fallback when it is not a number or does not fit a single.
float singleOf(const QString& text, float fallback)
{
    double d = 0;
    if (!kv::tryStrToFloat(text, d))
        return fallback;
    const float f = static_cast<float>(d);
    if (!std::isfinite(f))
        return fallback;
    return f;
}

// Cuts a text to at most n UTF-16 units without splitting a surrogate pair.
QString leftWhole(const QString& s, qsizetype n)
{
    if (s.size() <= n)
        return s;
    if (n > 0 && s.at(n - 1).isHighSurrogate())
        --n;
    return s.left(n);
}

QString safeLogon(const QString& logon)
{
    QString s = logon;
    for (QChar& c : s)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            c = u'_';
    return s;
}

// The widths of the archive columns (HsKVGSoftSelection01 declares them).
struct Width {
    const char* column;
    const QString* value;
    qsizetype max;
};

} // namespace

QString documentTypeText(int documentKind)
{
    switch (documentKind) {
    case 0:
        return QStringLiteral("Offre de prix");
    case 1:
        return QStringLiteral("Fiche technique");
    case 2:
        return QStringLiteral("Bon de commande");
    default:
        return {};
    }
}

NetTotal netTotal(int documentKind, const QString& grossPrice, const QString& qty, const QString& discount)
{
    const float p = documentKind == 0 ? singleOf(grossPrice, 0.0f) : 0.0f;
    const float d = singleOf(discount, 0.0f);
    const float q = singleOf(qty, 1.0f);
    double total = static_cast<double>(p) * static_cast<double>(q) * (100.0 - static_cast<double>(d)) * 0.01;
    if (!std::isfinite(total))
        total = 0.0; // products of singles stay finite in double; kept as a guard
    NetTotal n;
    n.text = kv::floatToStrPrice(total, 10, 2);
    double stored = 0;
    n.value = kv::tryStrToFloat(n.text, stored) && std::isfinite(stored) ? stored : total;
    return n;
}

QString archiveFileName(const QDateTime& time, const QString& logonName, int copy)
{
    const QString stamp = time.toString(QStringLiteral("yyyyMMddHHmmss"));
    const QString tail = (copy > 1 ? QStringLiteral("_%1").arg(copy) : QString()) + QStringLiteral(".pdf");
    const qsizetype room = ArchiveNameMaxLength - stamp.size() - tail.size();
    return stamp + leftWhole(safeLogon(logonName), room > 0 ? room : 0) + tail;
}

Result<ReservedFile> reserveArchiveFile(const QString& folder, const QDateTime& time, const QString& logonName)
{
    if (folder.trimmed().isEmpty())
        return fail(keys::ArchiveFolderNotSet);
    const QFileInfo dir(folder);
    if (!dir.exists() || !dir.isDir())
        return fail(keys::ArchiveFolderMissing, folder);
    for (int copy = 1; copy <= 9999; ++copy) {
        ReservedFile r;
        r.name = archiveFileName(time, logonName, copy);
        r.path = QDir(folder).filePath(r.name);
        const QByteArray native = QFile::encodeName(r.path);
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            return r;
        }
        const int err = errno;
        if (err == EEXIST)
            continue;
        if (err == EACCES || err == EPERM || err == EROFS)
            return fail(keys::ArchiveFolderNotWritable, folder + QStringLiteral(": ") + systemReason(err));
        if (err == ENOENT || err == ENOTDIR)
            return fail(keys::ArchiveFolderMissing, folder);
        return fail(keys::ArchivePdfFailed, r.path + QStringLiteral(": ") + systemReason(err));
    }
    return fail(keys::ArchivePdfFailed, folder + QStringLiteral(": no free archive file name"));
}

namespace {
constexpr qsizetype kModeleWidth = 100; // the archive's Modele column
} // namespace

ArchiveResult archiverEnPDF(CrmDatabase& crm, UserDirectory* users, const ArchiveInput& in,
                            const ArchiveContext& ctx, const PdfWriter& writePdf)
{
    ArchiveResult res;
    auto now = [&] { return ctx.clock ? ctx.clock() : QDateTime::currentDateTime(); };

    FileRow row;
    row.documentType = in.documentType.isEmpty() ? documentTypeText(in.documentKind) : in.documentType;
    if (row.documentType.isEmpty()) {
        res.failure = fail(keys::UnknownDocumentKind, QString::number(in.documentKind));
        return res;
    }
    row.custNo = kv::intToStr(in.custNo.value_or(0));
    row.contactNo = kv::intToStr(in.contactNo.value_or(0));
    row.concern = in.concern;
    row.reference = in.reference;
    row.city = in.city;
    row.grossPrice = in.grossPrice;
    row.qty = in.qty;
    row.discount = in.discount;
    const NetTotal total = netTotal(in.documentKind, in.grossPrice, in.qty, in.discount);
    row.totalNetCost = total.value;
    row.paymentTerms = in.paymentTerms;
    row.deliveryTime = in.deliveryTime;
    row.comments = in.comment1 + QChar(13) + in.comment2;
    row.validity = in.validity;
    // The product text is the program's own (a composed unit names every module and can run
    // past the column): the archive keeps its beginning, marked as cut; the PDF holds it whole.
    row.modele = in.modele.size() > kModeleWidth
                     ? leftWhole(in.modele, kModeleWidth - 3).trimmed() + QStringLiteral("...")
                     : in.modele;
    row.withPrices = in.withPrices;
    if (!in.withPrices) {
        row.grossPrice.clear();
        row.qty.clear();
        row.discount.clear();
        row.totalNetCost = 0.0;
        row.comments.clear();
        row.validity.clear();
    }

    // A text wider than its archive column would fail the rows after the PDF is made: say so
    // before anything is written.
    const Width widths[] = {
        {"Modele", &row.modele, kModeleWidth},       {"Concern", &row.concern, 50},
        {"Reference", &row.reference, 50},  {"City", &row.city, 50},
        {"GrossPrice", &row.grossPrice, 10}, {"Qty", &row.qty, 10},
        {"Discount", &row.discount, 10},    {"PaymentTerms", &row.paymentTerms, 50},
        {"DeliveryTime", &row.deliveryTime, 50}, {"Comments", &row.comments, 255},
        {"Validity", &row.validity, 20},
    };
    for (const auto& w : widths) {
        if (w.value->size() > w.max) {
            res.failure = fail(keys::TextTooLong, QStringLiteral("%1 (%2)").arg(QLatin1String(w.column)).arg(w.max));
            return res;
        }
    }

    auto reserved = reserveArchiveFile(ctx.archiveFolder, now(), ctx.logonName);
    if (!reserved) {
        res.failure = reserved.failure();
        return res;
    }
    const ReservedFile file = reserved.value();
    const QByteArray finalNative = QFile::encodeName(file.path);

    // The PDF is written beside its final name and renamed over the reserved (empty) file once
    // complete, so the archive never shows a half-written document.
    QString tmpPath;
    {
        QTemporaryFile tmp(QDir(ctx.archiveFolder).filePath(QStringLiteral(".kvarchive-XXXXXX.part")));
        tmp.setAutoRemove(false);
        if (!tmp.open()) {
            ::unlink(finalNative.constData());
            res.failure = fail(keys::ArchivePdfFailed, file.path + QStringLiteral(": ") + tmp.errorString());
            return res;
        }
        tmpPath = tmp.fileName();
        tmp.close();
    }
    const QByteArray tmpNative = QFile::encodeName(tmpPath);
    QString writeError;
    bool written = false;
    try {
        written = writePdf && writePdf(tmpPath, writeError);
    } catch (const std::exception& e) {
        writeError = QString::fromLocal8Bit(e.what());
        written = false;
    }
    if (written && QFileInfo(tmpPath).size() <= 0) {
        written = false;
        writeError = QStringLiteral("the PDF is empty");
    }
    if (!written || ::rename(tmpNative.constData(), finalNative.constData()) != 0) {
        if (written)
            writeError = systemReason(errno);
        ::unlink(tmpNative.constData());
        ::unlink(finalNative.constData());
        res.failure = fail(keys::ArchivePdfFailed,
                           file.path + (writeError.isEmpty() ? QString() : QStringLiteral(": ") + writeError));
        return res;
    }
    res.pdfWritten = true;
    res.pdfPath = file.path;
    res.eFileName = file.name;

    row.eFileName = file.name;
    row.creationDate = now();
    auto posted = crm.postFile(row);
    if (!posted) {
        res.failure = posted.failure();
        return res;
    }
    res.fileRowWritten = true;
    SelectionRow sel = posted.value();
    sel.withPrices = row.withPrices;
    res.eFileNo = sel.eFileNo;

    const QString display = getUserDisplayName(users, ctx.logonName);
    const QString ip = ctx.ipAddress ? ctx.ipAddress() : getPCIP();
    // Informative columns: cut to their widths rather than lose the row.
    sel.programUser = leftWhole(getUserAndIP(display, ip), 100);
    ProgramLocation program{ctx.programPath, ctx.programFile};
    if (program.path.isEmpty() && program.file.isEmpty())
        program = currentProgram();
    sel.programPath = leftWhole(program.path, 255);
    sel.programFile = leftWhole(program.file, 100);
    res.programUser = sel.programUser;
    auto second = crm.postSelection(sel);
    if (!second) {
        res.selectionFailure = second.failure();
        return res;
    }
    res.selectionRowWritten = true;
    return res;
}

} // namespace kv::crm
