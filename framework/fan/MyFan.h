#pragma once
// One fan's selection result as it travels between forms and documents: 29 texts.

#include <QString>

namespace kv {

struct MyFan {
    QString id;            // fan code (HR VENTILO)
    QString modelefan;     // fan name
    QString nbrefan;       // number of fans
    QString debitfan;      // airflow, m3/h
    QString PstatIntFan;   // internal static pressure drop, Pa
    QString PstatExtFan;   // external static pressure, Pa
    QString PstatDispoFan; // available static pressure, Pa
    QString RPMFan;        // speed
    QString KWFan;         // electrical power, W
    QString AMPFan;        // current, A
    QString VoltFan;       // supply voltage
    // Sound power per octave band 63 .. 8000 Hz and total, unweighted then A-weighted.
    QString dbL63, dbL125, dbL250, dbL500, dbL1000, dbL2000, dbL4000, dbL8000, dbLTot;
    QString dbA63, dbA125, dbA250, dbA500, dbA1000, dbA2000, dbA4000, dbA8000, dbATot;

    bool operator==(const MyFan&) const = default;
};

} // namespace kv
