/*
 * Gives the CRM tests inputs whose results are known beforehand: one instant, one filled-in offer
 * and a writer that puts fixed bytes where a drawn document would go. A test passes writer() to
 * the archive call, then compares content with the file found and lastPath with the final name.
 */
#pragma once
// Shared pieces of the CRM tests: a fixed clock, a PDF writer and a recording fake CRM.

#include "CrmArchive.h"
#include "CrmTypes.h"

#include <QFile>

namespace crmtest {

// The 345 ms are absent from the file name stamp 20261221101112 but must survive in the stored
// creation date.
inline QDateTime fixedTime() { return QDateTime(QDate(2026, 12, 21), QTime(10, 11, 12, 345)); }

// Writes a small stand-in PDF and remembers where it wrote.
struct PdfStub {
    QString lastPath;
    QByteArray content = QByteArray("%PDF-1.4\n% archive test\n%%EOF\n");
    bool succeed = true;
    kv::crm::PdfWriter writer()
    {
        // The callback captures this, so the stub must outlive it; a change to succeed or content
        // after writer() still takes effect.
        return [this](const QString& path, QString& error) {
            // Recorded before the failure check, so an empty path means the writer was never
            // called.
            lastPath = path;
            if (!succeed) {
                error = QStringLiteral("printer channel failed");
                return false;
            }
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                error = f.errorString();
                return false;
            }
            f.write(content);
            return true;
        };
    }
};

// Nets 1000 x 2 less 10 % = 1800, the total the archive tests expect.
inline kv::crm::ArchiveInput sampleInput()
{
    kv::crm::ArchiveInput in;
    in.documentKind = 0;
    in.custNo = 1;
    in.contactNo = 2;
    in.concern = QStringLiteral("Rénovation école communale");
    in.reference = QStringLiteral("REF-2026-118");
    in.city = QStringLiteral("Liège");
    in.grossPrice = QStringLiteral("1000");
    in.qty = QStringLiteral("2");
    in.discount = QStringLiteral("10");
    in.paymentTerms = QStringLiteral("30 jours fin de mois");
    in.deliveryTime = QStringLiteral("6 à 8 semaines");
    in.comment1 = QStringLiteral("Montage compris");
    in.comment2 = QStringLiteral("Hors transport");
    in.validity = QStringLiteral("3 mois");
    in.modele = QStringLiteral("VENTRA HS 450 GT L");
    return in;
}

} // namespace crmtest
