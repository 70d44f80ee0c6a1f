/*
 * Fills one EC and one AC candidate by hand, without evaluation or database, so a test knows every
 * text beforehand. Figures are texts with a decimal comma; each curve filled here has 50 points.
 * The caller passes padispo for the EC fan and the two airflows for the AC fan, and the rest is
 * fixed.
 */
#pragma once
// Candidates of the detail forms and the documents with every shown field distinct.

#include <FanUnitRecords.h>

#include <QString>

namespace rmtkpvtest {

// A candidate with every shown field distinct.
inline kv::fanunit::TECM_fans candidate(const QString& padispo)
{
    kv::fanunit::TECM_fans r;
    r.id = "RE0101";
    r.test = "5000";
    r.nom = "DD 7/7 EC";
    r.m3h_A = "1000";
    r.pa_A = "200";
    r.m3h_B = "1000";
    r.pa_B = "188";
    r.m3h_C = "1010";
    r.padispo = padispo;
    r.padyn = "7";
    r.rpmA = "1200";
    r.rpmB = "1400";
    r.watt_A = "150";
    r.watt_B = "170";
    r.amp = "0,75";
    r.NstatMot_A = "80,0";
    r.NstatMot_B = "81,0";
    r.NAerStat_A = "50,0";
    r.NAerStat_B = "51,0";
    r.NAerTot_A = "55,0";
    r.NAerTot_B = "56,0";
    r.TensionAlim = "400 V";
    r.frequence = "50";
    r.motor = "M3G112 EC motor";
    r.ipclass = "IP54";
    r.thclass = "B";
    r.conformity = "CE";
    r.amoy = "1,10";
    r.wmoy = "180";
    r.tmoy = "40";
    r.amax = "1,45";
    r.wmax = "243";
    r.tmax = "60";
    r.ad = "AD-EC";
    r.blades = "7";
    r.sect_h = "200";
    r.sect_l = "250";
    for (int i = 0; i < 50; ++i) {
        // Dividing by 49 puts the last of the 50 points exactly on 3200, where the fan curve
        // reaches 0 Pa. The system curve gives 200 Pa at 1000, which is point A above.
        const double q = 3200.0 * i / 49;
        r.splineM3HPAOut[size_t(i)] = kv::PlotPoint{q, 520 * (1 - (q / 3200) * (q / 3200))};
        r.courbesystOut[size_t(i)] = kv::PlotPoint{q, 200 * (q / 1000) * (q / 1000)};
    }
    return r;
}

// An AC candidate (three-phase, limits 60 and 360 Pa).
inline kv::fanunit::ZOR_fans acCandidate(const QString& m3hA, const QString& m3hC)
{
    kv::fanunit::ZOR_fans r;
    r.id = "RA0101";
    r.test = "6000";
    r.nom = "DD 7/7 4P";
    r.m3h_A = m3hA;
    r.pa_A = "200";
    r.m3h_C = m3hC;
    r.pa_C = "220";
    r.padispo = "15";
    r.padynC = "8";
    r.watt_C = "300";
    r.amp_C = "1,40";
    r.rpmA = "1300";
    r.rpmC = "1380";
    r.tension = "400";
    r.frequence = "50";
    r.tri = true;
    r.poles = "4";
    r.NstatMot_C = "70,0";
    r.NAerStat_C = "40,0";
    r.NAerTot_C = "45,0";
    r.capa = "4";
    r.esb = "ESB1";
    r.pamin = "60";
    r.pamax = "360";
    r.tmin = "45";
    r.tmax = "70";
    r.amin = "0,5";
    r.amax = "1,6";
    r.wmin = "100";
    r.wmax = "400";
    // The low pressure limit goes with the high airflow because the fan curve falls: the curve
    // below gives about 54 Pa at 2800 and 353 Pa at 1200, close to pamin and pamax.
    r.m3hTmin = "2800";
    r.m3hTmax = "1200";
    r.ad = "AD-AC";
    r.blades = "9";
    r.sect_h = "200";
    r.sect_l = "250";
    for (int i = 0; i < 50; ++i) {
        const double q = 3000.0 * i / 49;
        r.splineM3HPAOut[size_t(i)] = kv::PlotPoint{q, 420 * (1 - (q / 3000) * (q / 3000))};
        // This curve passes 200 Pa at 800, so point A lies on it only when the caller passes "800"
        // as m3hA.
        r.courbesystOut[size_t(i)] = kv::PlotPoint{q, 200 * (q / 800) * (q / 800)};
        r.splineM3HAOut[size_t(i)] = kv::PlotPoint{q, 1 + q / 3000};
        r.splineM3HWOut[size_t(i)] = kv::PlotPoint{q, 150 + q / 10};
        r.splineM3HRPMOut[size_t(i)] = kv::PlotPoint{q, 1400 - q / 30};
    }
    return r;
}

} // namespace rmtkpvtest
