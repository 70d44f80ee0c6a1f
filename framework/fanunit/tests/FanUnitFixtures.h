#pragma once
// Synthetic fans for the evaluation tests: a full-speed curve p = p0 (1 - (q / qmax)^2)
// over 15 points, a speed that falls slightly with the airflow and a power from a fixed
// fan efficiency.

#include <FanUnitEvaluation.h>
#include <KvNumber.h>

#include <cmath>

namespace fut {

using namespace kv;
using namespace kv::fanunit;

inline FanUnitProfile profile()
{
    FanUnitProfile p;
    p.unitTable = QStringLiteral("kev");
    p.sizeCodes = {{"KEV 400", "7"}, {"KEV 500", "9"}, {"KEV 600", "10"}, {"KEV 710", "11"}};
    return p;
}

inline QString c(double v, int d = 0) { return floatToStrFixed(v, 15, d); }

struct Curve {
    double qmax = 3000, p0 = 600, n0 = 3000, eta = 0.5, q1 = 0;
};

template <class Row>
void fillCurve(Row& f, const Curve& k)
{
    for (int i = 0; i < 15; ++i) {
        const double q = k.q1 + (k.qmax - k.q1) * i / 14.0;
        const double p = k.p0 * (1 - (q / k.qmax) * (q / k.qmax));
        f.M3H[size_t(i)] = c(q);
        f.PSTAT[size_t(i)] = c(p);
        f.RPM[size_t(i)] = c(k.n0 - 200 * q / k.qmax);
        f.WATT[size_t(i)] = c(q * p / 3600 / k.eta + 20);
    }
}

inline FanEcmRow ecFan(const QString& code, const Curve& k = {})
{
    FanEcmRow f;
    f.CODEID = code;
    f.LIBELLE = "EC " + code;
    f.MOTEUR = "MOT1";
    f.TEST = "12" + code.right(2);
    f.SECT_H = "300";
    f.SECT_L = "300";
    f.TYPEAD = "AD-EC";
    f.BLADES = "7";
    f.PLAGEMIN = "200";
    f.PLAGEMAX = "4000";
    f.GRAPHMIN = "500";
    f.GRAPHMAX = "2500";
    f.TENSION = "400 V";
    f.BMG = "A";
    fillCurve(f, k);
    return f;
}

inline FanAcRow acFan(const QString& code, const Curve& k = {}, const QString& poles = "4", bool tri = true,
                      const QString& tension = "400 V")
{
    FanAcRow f;
    f.CODEID = code;
    f.LIBELLE = "AC " + code;
    f.POLES = poles;
    f.TRI = tri;
    f.TENSION = tension;
    f.FREQUENCE = "50";
    f.SECT_H = "300";
    f.SECT_L = "300";
    f.TEST = "34" + code.right(2);
    f.BMG = "A";
    fillCurve(f, k);
    for (int i = 0; i < 15; ++i)
        f.AMP[size_t(i)] = c(strToFloat(f.WATT[size_t(i)]) / 400 / 1.5, 2);
    return f;
}

inline FanUnitRow unit(const QString& name, const QString& codeid, const QString& ventilo, const QString& type = "ZEK")
{
    return FanUnitRow{name, type, codeid, "1500", ventilo, "0,0005", "1,5", "80", "4", "EB" + ventilo};
}

inline EcTables ecTables()
{
    EcTables t;
    NstatRPMZEKRow m;
    m.MOTEUR = "MOT1";
    for (int i = 0; i < 10; ++i) {
        m.RPM[size_t(i)] = c(400.0 * (i + 1));
        m.N[size_t(i)] = c(70 + 2 * i, 1);
    }
    t.motors["MOT1"] = m;
    WabsCosPhiRow w;
    const int ws[10] = {1, 10, 25, 50, 100, 200, 400, 700, 1200, 2500};
    const int cs[10] = {40, 50, 60, 70, 80, 88, 92, 94, 95, 96};
    for (int i = 0; i < 10; ++i) {
        w.WABS[size_t(i)] = QString::number(ws[i]);
        w.COSPHI[size_t(i)] = QString::number(cs[i]);
    }
    t.cosPhi = w;
    return t;
}

inline double num(const QString& t) { return strToFloat(t); }

} // namespace fut
