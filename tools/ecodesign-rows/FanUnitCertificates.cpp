#include "FanUnitCertificates.h"
#include "PlateUnitGlue.h"

#include <FanUnitCatalogue.h>
#include <FanUnitCertificate.h>
#include <KevProfile.h>
#include <KordaProfile.h>
#include <KvNumber.h>
#include <Src_DM1.h>

#include <cmath>

namespace kv::certif {

struct FanUnitCertificates::Impl {
    ProgramProfile program;
    fanunit::FanUnitProfile profile;
    std::unique_ptr<ProgramDataModule> data;
};

QStringList FanUnitPrograms() { return {QStringLiteral("KEV"), QStringLiteral("KORDA")}; }

FanUnitCertificates::~FanUnitCertificates() = default;

std::unique_ptr<FanUnitCertificates> FanUnitCertificates::open(const QString& programKey, const QString& runRoot,
                                                               QString* error)
{
    std::unique_ptr<FanUnitCertificates> p(new FanUnitCertificates);
    p->m = std::make_unique<Impl>();
    if (programKey == QLatin1String("KEV")) {
        p->m->program = kevProfile();
        p->m->profile = kevFanUnitProfile();
    } else if (programKey == QLatin1String("KORDA")) {
        p->m->program = kordaProfile();
        p->m->profile = kordaFanUnitProfile();
    } else {
        if (error) *error = QStringLiteral("%1 is no fan-unit program").arg(programKey);
        return nullptr;
    }
    p->m->data = ProgramDataModule::open(p->m->program, programKey, runRoot, error);
    if (!p->m->data) return nullptr;
    return p;
}

QString FanUnitCertificates::databaseName() const { return m->data->databaseName(); }

namespace {

QString cell(const db::Rows& r, size_t i, const QString& column)
{
    const int k = r.column(column);
    return k < 0 ? QString() : r.rows[i][k].toString().trimmed();
}

} // namespace

std::vector<FanRowFigures> FanUnitCertificates::rows()
{
    TDM1& dm = m->data->dm();
    const fanunit::EcTables tables = fanunit::ReadEcTables(dm);
    const db::Rows units = m->data->selectAll(m->profile.unitTable);
    const db::Rows r = m->data->selectAll(QStringLiteral("CertifLOT6"));
    // The room term of the program's own default sound test room.
    const double z = RoomTermOf(dm);
    std::vector<FanRowFigures> out;
    for (size_t i = 0; i < r.rows.size(); ++i) {
        FanRowFigures f;
        f.code = cell(r, i, QStringLiteral("CODEID"));
        f.configuration = cell(r, i, QStringLiteral("CONFIGURATION"));
        double q = 0, p = 0;
        if (!tryStrToFloat(cell(r, i, QStringLiteral("DEBITnominal")), q) || !(q > 0)
            || !tryStrToFloat(cell(r, i, QStringLiteral("PRESSIONextNom")), p)) {
            f.fault = QStringLiteral("no nominal point");
            out.push_back(f);
            continue;
        }
        QString type;
        for (size_t u = 0; u < units.rows.size(); ++u)
            if (cell(units, u, QStringLiteral("CODEID")).compare(f.code, Qt::CaseInsensitive) == 0)
                type = cell(units, u, QStringLiteral("TYPE"));
        const QString configuration =
            f.configuration.isEmpty() ? fanunit::ConfigurationOfEcType(m->program, type) : f.configuration.toUpper();
        std::optional<fanunit::UnitInput<FanEcmRow>> unit;
        if (!type.isEmpty())
            for (const fanunit::UnitInput<FanEcmRow>& u : fanunit::ReadEcUnits(dm, m->profile, type, configuration))
                if (u.unit.CODEID.compare(f.code, Qt::CaseInsensitive) == 0)
                    unit = u;
        if (!unit || !unit->fan) {
            f.fault = QStringLiteral("no EC unit %1 with its fan").arg(f.code);
            out.push_back(f);
            continue;
        }
        const fanunit::Duty duty{floatToStrFixed(q * 3600.0, 6, 0), floatToStrFixed(p, 6, 0)};
        const fanunit::CertificateFigures e =
            fanunit::CertificateFiguresAt(m->profile, *unit, tables, fanunit::ReadADRow(dm, unit->fan->TYPEAD), duty, z);
        if (!e.fault.isEmpty()) f.fault = e.fault;
        else if (!e.casingSound) f.fault = QStringLiteral("no sound data");
        else {
            f.columns.push_back({QStringLiteral("dBACAISSON"), floatToStrFixed(*e.casingSound, 7, 0), *e.casingSound, 0, "dB(A)"});
        }
        out.push_back(f);
    }
    return out;
}

} // namespace kv::certif
