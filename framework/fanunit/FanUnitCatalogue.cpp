#include "FanUnitCatalogue.h"

#include <KvNumber.h>
#include <Src_DM1.h>

#include <array>
#include <map>
#include <string>

namespace kv::fanunit {

namespace {

struct RowReader {
    const db::Rows* rows = nullptr;
    size_t i = 0;
    const db::Table* table = nullptr; // or the current row of a table
    QString s(const QString& name) const
    {
        if (table)
            return table->hasField(name) ? table->asString(name) : QString();
        return rows->value(i, name).toString();
    }
    bool b(const QString& name) const
    {
        return table ? table->value(name).toBool() : rows->value(i, name).toBool();
    }
    QString s(const char* name) const { return s(QString::fromLatin1(name)); }
    // Numbered columns ("M3H_01" … "M3H_15"): the names are built once per prefix.
    QString n(const char* prefix, int k) const
    {
        thread_local std::map<std::string, std::array<QString, 100>> names;
        auto [it, fresh] = names.try_emplace(prefix);
        if (fresh)
            for (int j = 0; j < 100; ++j)
                it->second[size_t(j)] = QString::fromLatin1(prefix) + QStringLiteral("%1").arg(j, 2, 10, QChar(u'0'));
        return s(it->second[size_t(k)]);
    }
};

std::vector<std::pair<FanUnitRow, QString>> units(TDM1& dm, const FanUnitProfile& profile, const QString& type,
                                                  const QString& configuration = {})
{
    const auto [pdcA, pdcB] = profile.pdcColumnsOf(configuration);
    const db::Rows r = dm.KalvorGroupSession.select(
        dm.profile().databaseName,
        QStringLiteral("SELECT * FROM \"%1\" WHERE TYPE = :type ORDER BY CODEID").arg(profile.unitTable),
        {{QStringLiteral("type"), type}});
    std::vector<std::pair<FanUnitRow, QString>> out;
    for (size_t i = 0; i < r.rows.size(); ++i) {
        RowReader x{&r, i};
        FanUnitRow u{x.s("LIBELLE"), x.s("TYPE"), x.s("CODEID"), x.s(profile.priceColumn), x.s("VENTILO"), x.s(pdcA),
                     x.s(pdcB), x.s("POIDS"), x.s("DELAImin"), x.s("EB")};
        out.emplace_back(u, u.VENTILO);
    }
    return out;
}

template <class Row>
std::map<QString, Row> fans(TDM1& dm, const QString& table, Row (*read)(const RowReader&))
{
    const db::Rows r = dm.KalvorGroupSession.select(TDM1::SharedDatabase, QStringLiteral("SELECT * FROM \"%1\"").arg(table));
    std::map<QString, Row> out;
    for (size_t i = 0; i < r.rows.size(); ++i) {
        Row f = read(RowReader{&r, i});
        out.emplace(f.CODEID.toUpper(), f); // the first row of a code, as a key search finds it
    }
    return out;
}

template <class Row>
void curves(const RowReader& x, Row& f)
{
    for (int k = 1; k <= 15; ++k) {
        f.M3H[size_t(k - 1)] = x.n("M3H_", k);
        f.PSTAT[size_t(k - 1)] = x.n("PSTAT_", k);
        f.RPM[size_t(k - 1)] = x.n("RPM_", k);
        f.WATT[size_t(k - 1)] = x.n("WATT_", k);
    }
}

FanEcmRow readEc(const RowReader& x)
{
    FanEcmRow f;
    f.CODEID = x.s("CODEID");
    f.LIBELLE = x.s("LIBELLE");
    f.MOTEUR = x.s("MOTEUR");
    f.TEST = x.s("TEST");
    f.SECT_H = x.s("SECT_H");
    f.SECT_L = x.s("SECT_L");
    f.TYPEAD = x.s("TYPEAD");
    f.BLADES = x.s("BLADES");
    f.PLAGEMIN = x.s("PLAGEMIN");
    f.PLAGEMAX = x.s("PLAGEMAX");
    f.GRAPHMIN = x.s("GRAPHMIN");
    f.GRAPHMAX = x.s("GRAPHMAX");
    f.CALIB_PROT = x.s("CALIB_PROT");
    f.TENSION = x.s("TENSION");
    f.BMG = x.s("BMG");
    f.FREQUENCE = x.s("FREQUENCE");
    f.PAMIN = x.s("PAMIN");
    f.TMIN = x.s("TMIN");
    f.PAMAX = x.s("PAMAX");
    f.TMAX = x.s("TMAX");
    f.MOTOR = x.s("MOTOR");
    f.IPCLASS = x.s("IPCLASS");
    f.THCLASS = x.s("THCLASS");
    f.CONFORMITY = x.s("CONFORMITY");
    f.AMIN = x.s("AMIN");
    f.AMOY = x.s("AMOY");
    f.AMAX = x.s("AMAX");
    f.WMIN = x.s("WMIN");
    f.WMOY = x.s("WMOY");
    f.WMAX = x.s("WMAX");
    f.TMOY = x.s("TMOY");
    curves(x, f);
    for (int k = 1; k <= 15; ++k)
        f.AMP[size_t(k - 1)] = x.n("AMP_", k);
    return f;
}

FanAcRow readAc(const RowReader& x)
{
    FanAcRow f;
    f.CODEID = x.s("CODEID");
    f.LIBELLE = x.s("LIBELLE");
    f.MOTORID = x.s("MOTORID");
    f.CONDENS = x.s("CONDENS");
    f.POLES = x.s("POLES");
    f.SPEED = x.s("SPEED");
    f.TRI = x.b(QStringLiteral("TRI"));
    f.TRIknown = !x.s(QStringLiteral("TRI")).trimmed().isEmpty();
    f.BMG = x.s("BMG");
    f.PAMIN = x.s("PAMIN");
    f.TMIN = x.s("TMIN");
    f.PAMAX = x.s("PAMAX");
    f.TMAX = x.s("TMAX");
    f.TENSION = x.s("TENSION");
    f.FREQUENCE = x.s("FREQUENCE");
    f.SECT_H = x.s("SECT_H");
    f.SECT_L = x.s("SECT_L");
    f.TEST = x.s("TEST");
    f.TYPEAD = x.s("TYPEAD");
    f.BLADES = x.s("BLADES");
    curves(x, f);
    for (int k = 1; k <= 15; ++k)
        f.AMP[size_t(k - 1)] = x.n("AMP_", k);
    f.MOTOR = x.s("MOTOR");
    f.IPCLASS = x.s("IPCLASS");
    f.THCLASS = x.s("THCLASS");
    f.CONFORMITY = x.s("CONFORMITY");
    f.ESB = x.s("ESB");
    f.AMIN = x.s("AMIN");
    f.AMAX = x.s("AMAX");
    f.WMIN = x.s("WMIN");
    f.WMAX = x.s("WMAX");
    return f;
}

std::optional<double> field(const db::Table& t, const QString& name)
{
    if (!t.hasField(name))
        return std::nullopt;
    const QVariant v = t.value(name);
    if (v.isNull() || v.toString().trimmed().isEmpty())
        return std::nullopt;
    double d = 0.0;
    if (tryStrToFloat(v.toString().replace(u'.', u','), d))
        return d;
    bool ok = false;
    d = v.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

// The AD row of a sound type, none when the table has no such row.
std::optional<ADRow> readADRow(TDM1& dm, const QString& typeAd)
{
    db::Table* a = dm.TblAD1.get();
    if (!a || typeAd.isEmpty())
        return std::nullopt;
    std::optional<ADRow> r;
    try {
        a->open();
        if (a->locate(QStringLiteral("TYPEAD"), typeAd)) {
            ADRow row;
            row.TYPEAD = a->asString(QStringLiteral("TYPEAD"));
            row.RPM = field(*a, QStringLiteral("RPM"));
            for (int i = 0; i < 15; ++i) {
                row.M3[size_t(i)] = field(*a, QStringLiteral("M3_%1").arg(i + 1));
                row.NSTAT[size_t(i)] = field(*a, QStringLiteral("NSTAT%1").arg(i + 1));
            }
            r = row;
        }
        a->close();
    } catch (const std::exception& e) {
        dm.reportError(QString::fromUtf8(e.what()));
    }
    return r;
}

template <class Row>
std::vector<UnitInput<Row>> join(const std::vector<std::pair<FanUnitRow, QString>>& us, const std::map<QString, Row>& fs)
{
    std::vector<UnitInput<Row>> out;
    out.reserve(us.size());
    for (const auto& [u, ventilo] : us) {
        UnitInput<Row> in{u, std::nullopt};
        if (auto it = fs.find(ventilo.toUpper()); it != fs.end())
            in.fan = it->second;
        out.push_back(in);
    }
    return out;
}

} // namespace

std::vector<UnitInput<FanEcmRow>> ReadEcUnits(TDM1& dm, const FanUnitProfile& profile, const QString& type,
                                              const QString& configuration)
{
    return join(units(dm, profile, type.isEmpty() ? profile.typeEc : type, configuration), fans<FanEcmRow>(dm, QStringLiteral("Fan_ecm"), &readEc));
}

std::vector<UnitInput<FanAcRow>> ReadAcUnits(TDM1& dm, const FanUnitProfile& profile, const QString& configuration)
{
    return join(units(dm, profile, profile.typeAc, configuration), fans<FanAcRow>(dm, QStringLiteral("Fan_ac"), &readAc));
}

std::vector<UnitInput<FanEcmRow>> ReadEcFans(db::Table& fans)
{
    std::vector<UnitInput<FanEcmRow>> out;
    out.reserve(size_t(fans.recordCount()));
    for (fans.first(); !fans.eof(); fans.next()) {
        RowReader x;
        x.table = &fans;
        out.push_back({FanUnitRow{}, readEc(x)});
    }
    return out;
}

std::vector<UnitInput<FanAcRow>> ReadAcFans(db::Table& fans)
{
    std::vector<UnitInput<FanAcRow>> out;
    out.reserve(size_t(fans.recordCount()));
    for (fans.first(); !fans.eof(); fans.next()) {
        RowReader x;
        x.table = &fans;
        out.push_back({FanUnitRow{}, readAc(x)});
    }
    return out;
}

std::map<QString, NstatRPMZEKRow> ReadAcMotors(TDM1& dm)
{
    std::map<QString, NstatRPMZEKRow> out;
    const db::Rows m = dm.KalvorGroupSession.select(TDM1::SharedDatabase, QStringLiteral("SELECT * FROM \"NstatRpmAC\""));
    for (size_t i = 0; i < m.rows.size(); ++i) {
        RowReader x{&m, i};
        NstatRPMZEKRow r;
        r.MOTEUR = x.s("MOTORID");
        for (int k = 1; k <= 10; ++k) {
            r.RPM[size_t(k - 1)] = x.s(QStringLiteral("RPM%1").arg(k));
            r.N[size_t(k - 1)] = x.s(QStringLiteral("N%1").arg(k));
        }
        out.emplace(r.MOTEUR, r); // the first row of a key
    }
    return out;
}

std::optional<ADRow> ReadADRow(TDM1& dm, const QString& typeAd)
{
    return readADRow(dm, typeAd);
}

EcTables ReadEcTables(TDM1& dm)
{
    EcTables t;
    const db::Rows m = dm.KalvorGroupSession.select(TDM1::SharedDatabase, QStringLiteral("SELECT * FROM \"NstatRPMZEK\""));
    for (size_t i = 0; i < m.rows.size(); ++i) {
        RowReader x{&m, i};
        NstatRPMZEKRow r;
        r.MOTEUR = x.s("MOTEUR");
        for (int k = 1; k <= 10; ++k) {
            r.RPM[size_t(k - 1)] = x.s(QStringLiteral("RPM%1").arg(k));
            r.N[size_t(k - 1)] = x.s(QStringLiteral("N%1").arg(k));
        }
        t.motors.emplace(r.MOTEUR, r);
    }
    const db::Rows w = dm.KalvorGroupSession.select(TDM1::SharedDatabase, QStringLiteral("SELECT * FROM \"WabsCosPhi\""));
    if (!w.rows.empty()) {
        RowReader x{&w, 0};
        WabsCosPhiRow r;
        for (int k = 1; k <= 10; ++k) {
            r.WABS[size_t(k - 1)] = x.n("WABS_", k);
            r.COSPHI[size_t(k - 1)] = x.n("COSPHI_", k);
        }
        t.cosPhi = r;
    }
    return t;
}

QString ConfigurationOfEcType(const ProgramProfile& program, const QString& ecType)
{
    for (const ConfigurationPicture& c : program.configurationPictures)
        if (!c.ac && c.ecType.compare(ecType, Qt::CaseInsensitive) == 0)
            return c.configuration;
    return program.unitConfiguration;
}

} // namespace kv::fanunit
