/*
 * Collects the table rows that a fan evaluation needs into one UnitFanRows value. ReadUnitFanRows
 * turns a unit model into a fan id and a MAPPING code through its HR row, and ReadFanRows looks up
 * the fan row by that code. The fan row supplies the keys of two further lookups, MOTEUR for the
 * motor and TYPEAD for the sound, so it has to be read before them. A std::exception inside
 * ReadFanRows ends the reading and is reported, and the rows filled in by then are still returned.
 */
#include "FanCatalogueRead.h"

#include <KvNumber.h>
#include <Src_DM1.h>

namespace kv {

namespace {
std::optional<double> num(const QVariant& v)
{
    if (v.isNull() || v.toString().trimmed().isEmpty())
        return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok)
        return d;
    double k = 0;
    if (tryStrToFloat(v.toString(), k))
        return k;
    return std::nullopt;
}
} // namespace

UnitFanRows ReadUnitFanRows(TDM1& dm, const QString& model)
{
    try {
        if (const auto hr = dm.hrRow(model))
            return ReadFanRows(dm, hr->VENTILO, hr->MAPPING);
        // The empty code skips the fan, motor and sound lookups, but the power-factor row is still
        // read.
        return ReadFanRows(dm, QString(), QString());
    } catch (const std::exception& e) {
        dm.reportError(QString::fromUtf8(e.what()));
    }
    return {};
}

UnitFanRows ReadFanRows(TDM1& dm, const QString& idventilo, const QString& fanCode)
{
    UnitFanRows out;
    FanCatalogue& c = out.catalogue;
    try {
        {
            c.idventilo = idventilo;
            db::Table& f = *dm.TblFAN_ECM1;
            f.open();
            f.setIndexName(QStringLiteral("CODEID"));
            if (!fanCode.isEmpty() && f.findKey({fanCode})) {
                FanEcmRow& r = c.fan;
                auto s = [&](const char* n) { return f.asString(QString::fromLatin1(n)); };
                r.CODEID = s("CODEID");
                r.LIBELLE = s("LIBELLE");
                r.MOTEUR = s("MOTEUR");
                r.TEST = s("TEST");
                r.SECT_H = s("SECT_H");
                r.SECT_L = s("SECT_L");
                r.TYPEAD = s("TYPEAD");
                r.BLADES = s("BLADES");
                r.PLAGEMIN = s("PLAGEMIN");
                r.PLAGEMAX = s("PLAGEMAX");
                r.GRAPHMIN = s("GRAPHMIN");
                r.GRAPHMAX = s("GRAPHMAX");
                r.CALIB_PROT = s("CALIB_PROT");
                r.TENSION = s("TENSION");
                // The MOTOR column is optional: a table without it leaves motorDesignation empty
                // instead of being asked for an unknown field.
                if (f.hasField(QStringLiteral("MOTOR")))
                    out.motorDesignation = s("MOTOR");
                for (int i = 0; i < 15; ++i) {
                    // Two digits padded with zero: i = 0 reads M3H_01 and i = 14 reads M3H_15.
                    const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
                    r.M3H[size_t(i)] = f.asString(QStringLiteral("M3H_") + n);
                    r.PSTAT[size_t(i)] = f.asString(QStringLiteral("PSTAT_") + n);
                    r.RPM[size_t(i)] = f.asString(QStringLiteral("RPM_") + n);
                    r.WATT[size_t(i)] = f.asString(QStringLiteral("WATT_") + n);
                }
            }
            f.close();
        }
        db::Table& m = *dm.TblNSTATRPMZEK1;
        m.open();
        // MOTEUR is also empty when no fan row was found, so a missing fan never picks up a motor.
        if (!c.fan.MOTEUR.isEmpty() && m.findKey({c.fan.MOTEUR})) {
            NstatRPMZEKRow r;
            r.MOTEUR = m.asString(QStringLiteral("MOTEUR"));
            for (int i = 0; i < 10; ++i) {
                // These column numbers are not padded: RPM1 to RPM10, unlike WABS_01 below.
                r.RPM[size_t(i)] = m.asString(QStringLiteral("RPM%1").arg(i + 1));
                r.N[size_t(i)] = m.asString(QStringLiteral("N%1").arg(i + 1));
            }
            c.motor = r;
        }
        m.close();
        db::Table& w = *dm.TblWABSCOSPHI1;
        w.open();
        // No key is searched here: the values come from the row the table stands on after opening.
        if (!w.isEmpty())
            for (int i = 0; i < 10; ++i) {
                const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
                c.cosPhi.WABS[size_t(i)] = w.asString(QStringLiteral("WABS_") + n);
                c.cosPhi.COSPHI[size_t(i)] = w.asString(QStringLiteral("COSPHI_") + n);
            }
        w.close();
        db::Table& a = *dm.TblAD1;
        a.open();
        // A fan whose sound type is not in the table has no sound (not another fan's).
        if (!c.fan.TYPEAD.isEmpty() && a.locate(QStringLiteral("TYPEAD"), c.fan.TYPEAD)) {
            ADRow r;
            r.TYPEAD = a.asString(QStringLiteral("TYPEAD"));
            r.RPM = num(a.value(QStringLiteral("RPM")));
            for (int i = 0; i < 15; ++i) {
                r.M3[size_t(i)] = num(a.value(QStringLiteral("M3_%1").arg(i + 1)));
                // The P columns are optional one by one; an absent one leaves its element of r.P
                // as it was constructed.
                if (a.hasField(QStringLiteral("P%1").arg(i + 1)))
                    r.P[size_t(i)] = num(a.value(QStringLiteral("P%1").arg(i + 1)));
                r.NSTAT[size_t(i)] = num(a.value(QStringLiteral("NSTAT%1").arg(i + 1)));
            }
            c.ad = r;
        }
        a.close();
    } catch (const std::exception& e) {
        dm.reportError(QString::fromUtf8(e.what()));
    }
    return out;
}

} // namespace kv
