#pragma once
// The EC-fan evaluation record: catalogue points, fitted curves and the computed
// operating points of one fan. Every scalar field is a text in the program's number
// format, as the form and the documents exchange it.

#include "SplineU.h"

#include <QString>

#include <array>

namespace kv {

// Points of every fitted curve.
inline constexpr int NbrePoints = 50;
// Chart margins in pixels.
inline constexpr int MargeVerticale = 25;
inline constexpr int MargeHorizontale = 35;

// 60 catalogue texts in four blocks of 15: airflow (1-15), static pressure (16-30),
// speed (31-45), power (46-60); element 0 is catalogue text 1.
using TFandata = std::array<QString, 60>;

struct TZEK_fans {
    QString idventilo;  // fan code of the unit model (HR VENTILO)
    QString idmapping;  // fan row key (Fan_ecm CODEID)
    QString nom;        // fan name
    QString moteur;     // motor key
    QString test;       // test reference, shown on the chart
    TFandata donnees;
    QString m3h_A, pa_A; // A: required airflow; external static pressure
    QString m3h_B, pa_B; // B: same airflow, fan curve pressure there
    QString m3h_C, pa_C; // C: crossing of system curve and fan curve
    QString padyn;       // dynamic pressure at A, Pa
    QString padispo;     // available pressure pa_B - pa_tot, Pa
    QString watt_A, watt_B, watt_C;
    QString cosphi;      // power factor, %
    QString amp;         // current, A
    QString rpmA, rpmB, rpmC;
    QString NstatMot_A, NstatMot_B, NstatMot_C; // motor efficiencies, %
    QString NstatFan, NTotFan;                  // static and total fan efficiency, %
    QString sect_h, sect_l;                     // outlet section, mm
    QString ad;          // sound type key (AD TYPEAD)
    QString blades;      // number of blades
    // Catalogue points (In, with their counts) and fitted curves of NbrePoints (Out).
    PlotArray splineM3HPAIn{}, splineM3HPAOut{};
    PlotArray splineM3HRPMIn{}, splineM3HRPMOut{};
    PlotArray splineM3HWIn{}, splineM3HWOut{};
    PlotArray courbesystIn{}, courbesystOut{};
    int nM3HPA = 0, nM3HRPM = 0, nM3HW = 0, nCourbeSyst = 0;
    // Number of fitted points in the Out arrays (NbrePoints once fitted, else 0).
    int nFanOut = 0, nSystOut = 0;
    QString plagemin, plagemax;
    QString pdc_int;     // internal pressure drop, Pa
    QString pa_tot;      // pa_A + pdc_int, Pa
    QString graphmin, graphmax; // usage band, m3/h
    QString calib_prot;
    QString TensionAlim; // "230 V" or "400 V"
    // Sound power per band (63 .. 8000 Hz) and the A-weighted sound pressure total in the
    // test room, as the fan form shows them (empty without sound).
    QString dbL63, dbL125, dbL250, dbL500, dbL1000, dbL2000, dbL4000, dbL8000, dbATot;
};

} // namespace kv
