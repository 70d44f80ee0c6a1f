#pragma once
// Records shared by the configuration form, its detail forms and the documents.
// They mirror the program-wide records of the data module field by field.

#include <QString>
#include <QVector>

namespace hsgt {

// One component of an air path ("singularity"): 22 texts, then 6 single-precision numbers.
struct MySING {
    QString sing, A, B, C, D, H, L, P, DIA, Qty;
    QString CoteA, CoteB, CoteC, CoteD, CoteE, CoteF, CoteG, CoteH;
    QString Dim_ext, txt1, txt2, txt3;
    float kw = 0.0f;      // heater power, kW
    float Tin = 0.0f;     // air temperature in, °C
    float Tout = 0.0f;    // air temperature out, °C
    float debit = 0.0f;   // airflow, m³/h
    float Vitesse = 0.0f; // face velocity, m/s
    float PDC = 0.0f;     // pressure drop, Pa
    bool operator==(const MySING&) const = default;
};

// Empties every text and sets the six numbers to 0.
void InitSingul(MySING& s);

// The nineteen component records of the two air paths.
struct SingRecords {
    // supply set
    MySING SingAU, SingAUCT, SingAirNeufCT, SingAirNeufER, SingAirNeufMSb, SingAirNeufMSt,
        SingAirNeufSR, SingAirNeufINTERNE, SingFILTREpul, SingKWin;
    // extract set
    MySING SingAirVicieCT, SingAirVicieER, SingAirVicieMSb, SingAirVicieMSt, SingAirVicieSR,
        SingAirVicieINTERNE, SingFILTREext, SingVK;
    // in neither set
    MySING SingKWout;
};

void InitSingAirNeuf(SingRecords& r);  // clears the supply set
void InitSingAirVicie(SingRecords& r); // clears the extract set

// One accessory line of a quotation.
struct MyAccessories {
    int num = 0;
    QString id, quantite;
    bool base = false;
    QString prix, net, libelle, total, monte;
    bool operator==(const MyAccessories&) const = default;
};

} // namespace hsgt
