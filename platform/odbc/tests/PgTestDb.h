#pragma once
// Test helper: a database of its own on the throw-away PostgreSQL server of the CTest fixture,
// copied from the template "crmtemplate" that holds the CRM schema and sample rows.

#include "KvOdbc.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTextStream>

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace kvtest {

inline QString pgPort()
{
    const char* state = std::getenv("KV_CRM_PG_STATE");
    if (!state || !*state)
        throw std::runtime_error("KV_CRM_PG_STATE is not set: run the test through ctest, which "
                                 "starts the PostgreSQL server (fixture kv_crm_pg)");
    // The fixture's copy of the driver list, with the drivers' logging turned off.
    const QString sysIni = QFileInfo(QString::fromLocal8Bit(state)).absolutePath();
    if (QFileInfo::exists(sysIni + QStringLiteral("/odbcinst.ini")))
        ::setenv("ODBCSYSINI", sysIni.toLocal8Bit().constData(), 1);
    QFile f(QString::fromLocal8Bit(state));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("no PostgreSQL server state in ") + state +
                                 ": the fixture test crm_pg_start failed or did not run");
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1String("PORT=")))
            return line.mid(5).trimmed();
    }
    throw std::runtime_error(std::string("no PORT in ") + state);
}

inline QString pgConnectionString(const QString& database, const QString& extra = {})
{
    return QStringLiteral("Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=%1;Database=%2;Uid=crm;CommLog=0;Debug=0;%3")
        .arg(pgPort(), database, extra);
}

// Creates a fresh copy of the template for one test and drops it afterwards.
class PgTestDb {
public:
    PgTestDb()
    {
        static std::atomic<int> counter{0};
        name_ = QStringLiteral("t_%1_%2").arg(::getpid()).arg(counter++);
        admin_ = kv::odbc::Connection::open(pgConnectionString(QStringLiteral("postgres")));
        // Database names are generated here, never taken from outside.
        admin_->execute(QStringLiteral("CREATE DATABASE %1 TEMPLATE crmtemplate").arg(name_));
    }
    ~PgTestDb()
    {
        try {
            admin_->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
        } catch (...) {
        }
    }
    const QString& name() const { return name_; }
    // The "dbCRM" connection string of this database.
    QString crm() const { return pgConnectionString(name_); }
    // The "dbMIS" connection string: the same database with the schema "dbo" searched first.
    QString mis() const { return pgConnectionString(name_, QStringLiteral("ConnSettings={SET search_path TO dbo};")); }

private:
    QString name_;
    std::unique_ptr<kv::odbc::Connection> admin_;
};

} // namespace kvtest
