#pragma once
// A program's CRM-linked quotation against the throw-away PostgreSQL server of the CTest fixture:
// a database of its own, the program's CRM settings on it and on an archive folder of its own,
// a connection to read the rows back, the clock fixed, and the quotation form's dialogs answered
// (messages collected, the PDF save dialog counted and cancelled, links and addresses fixed).

#include "PgTestDb.h"

#include <KvOdbc.h>
#include <KvSys.h>
#include <QuotationOpen.h>
#include <QuotationUi.h>
#include <Src_DM1.h>
#include <Src_KVGsql.h>

#include <QDateTime>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace kvtest {

class CrmQuotationSession {
public:
    // The time the quotations are made at.
    static QDateTime now() { return QDateTime(QDate(2026, 12, 21), QTime(10, 11, 12)); }

    ~CrmQuotationSession() { kv::Clock::setOverride({}); }

    // Links `dm`'s settings to the session's databases and archive and answers the form's
    // dialogs; `programDir` and `programFile` are those of the running program the quotation
    // names.
    void link(kv::TDM1& dm, const QString& programDir, const QString& programFile)
    {
        linkSettings(dm);
        answerDialogs(programDir, programFile);
    }

    // The CRM settings of `dm` on the session's databases and archive, the connection to read
    // the rows back, the clock fixed.
    void linkSettings(kv::TDM1& dm)
    {
        auto& s = dm.settings();
        s.writeString("CrmSQL", "LinkedWithCRMKVG", "1");
        s.writeString("CrmSQL", "dbCRM", db.crm());
        s.writeString("CrmSQL", "dbMIS", db.mis());
        s.writeString("CrmSQL", "DossierPdfPath", archive.path());
        raw = kv::odbc::Connection::open(db.crm());
        kv::Clock::setOverride([] { return now(); });
    }

    // The form's dialogs, links, user and workstation answered on `ui`.
    void answerDialogs(const QString& programDir, const QString& programFile)
    {
        ui.message = [this](QWidget*, const QString& t) { *m_log << t; };
        ui.savePdfFile = [this](QWidget*) {
            ++saveAsked;
            return QString();
        };
        ui.openUrl = [](const QUrl&) {};
        ui.logonName = [] { return QStringLiteral("jdoe"); };
        ui.ipAddress = [] { return QStringLiteral("10.1.2.3"); };
        ui.programPath = programDir;
        ui.programFile = programFile;
    }

    // The form's messages go to `log` instead of `messages`.
    void collectMessagesIn(QStringList& log) { m_log = &log; }

    // The CRM-linked quotation form of `host`, shown; null (a failure naming the messages) when
    // the plain form opened instead.
    std::unique_ptr<kv::quotation::TFrm_KVGsql> form(kv::TDM1& dm, kv::quotation::QuotationHost& host)
    {
        auto base = kv::quotation::createQuotationForm(dm, host, ui);
        auto* f = dynamic_cast<kv::quotation::TFrm_KVGsql*>(base.get());
        EXPECT_TRUE(f) << m_log->join("\n").toStdString();
        if (!f)
            return nullptr;
        base.release();
        std::unique_ptr<kv::quotation::TFrm_KVGsql> out(f);
        out->show();
        return out;
    }

    // The rows of a CRM table in file order.
    std::unique_ptr<kv::odbc::Statement> rows(const char* table)
    {
        return raw->execute(QStringLiteral("SELECT * FROM dbo.%1 ORDER BY eFileNo").arg(QLatin1String(table)));
    }
    QStringList archiveFiles() const { return QDir(archive.path()).entryList(QDir::Files, QDir::Name); }

    PgTestDb db;
    QTemporaryDir archive;
    std::unique_ptr<kv::odbc::Connection> raw;
    kv::quotation::QuotationUi ui;
    QStringList messages;
    int saveAsked = 0;

private:
    QStringList* m_log = &messages;
};

} // namespace kvtest
