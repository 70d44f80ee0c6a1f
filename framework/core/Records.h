#pragma once
// The program-wide record types that the forms pass their results through.
// Numbers travel as texts (program number format) except where noted.

#include "../fan/MyFan.h" // MyFan: one fan's selection result, shared with the fan calculations

#include <QString>
#include <array>
#include <vector>

namespace kv {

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
    float kwMAX = 0.0f;   // largest heater power, kW; InitSingul leaves it as it is
    bool operator==(const MySING&) const = default;
};

// Positions of the nineteen component records in TDM1State::MySING.
enum SingIndex : int {
    iSingAU = 0,
    iSingAUCT,
    iSingCTpul,       // SingAirNeufCT
    iSingERpul,       // SingAirNeufER
    iSingMSbpul,      // SingAirNeufMSb
    iSingMStpul,      // SingAirNeufMSt
    iSingSRpul,       // SingAirNeufSR
    iSingINTERNEpul,  // SingAirNeufINTERNE
    iSingFILTREpul,
    iSingKWin,
    iSingCText,       // SingAirVicieCT
    iSingERext,       // SingAirVicieER
    iSingMSbext,      // SingAirVicieMSb
    iSingMStext,      // SingAirVicieMSt
    iSingSRext,       // SingAirVicieSR
    iSingINTERNEext,  // SingAirVicieINTERNE
    iSingFILTREext,
    iSingVK,
    iSingKWout,
    kSingCount
};
static_assert(kSingCount == 19, "the data module holds nineteen component records");

struct Mybatterie {
    QString NVAltitude, NVAirDebit, NVapplication, NVmodele, NVLibelle, NVfluide, NVrangs, NVcircuits;
    QString NVPuissanceTotal, NVPuissanceSensible, NVTAirIn, NVTAirOut, NVHRIn, NVHROut, NVVitesseAir, NVPDCAir;
    QString NVEauTIn, NVEauTOut, NVEauDebit, NVGlycol, NVPDCEau, NVEvapCondTemp, NVRaccordement, NVLiquideVolume;
    bool operator==(const Mybatterie&) const = default;
};

struct MyPDCExt {
    QString PDCExtP, PDCExtE;
};

struct MyAccessories {
    int num = 0;
    QString id, quantite;
    bool base = false;
    QString prix, net, libelle, total, monte;
    bool operator==(const MyAccessories&) const = default;
};

struct MyConditions {
    int offre = 0;
    QString societe, PrenomContact, NomContact, Sexecontact, Telcontact, Faxcontact, concerne, reference, PB, devise,
        remise, quantite, delai, paiement, commentaires1, commentaires2, validite;
};

// The exchanger library's records: 9 and 37 doubles.
using TGS_INPUT = std::array<double, 9>;
using TGS_OUTPUT = std::array<double, 37>;

} // namespace kv
