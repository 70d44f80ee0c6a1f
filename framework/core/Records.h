#pragma once
// The program-wide record types that the forms pass their results through.
// Numbers travel as texts (program number format) except where noted.

#include <QString>
#include <array>
#include <vector>

namespace kv {

struct MyFan {
    QString id, modelefan, nbrefan, debitfan, PstatIntFan, PstatExtFan, PstatDispoFan, RPMFan, KWFan, AMPFan, VoltFan;
    QString dbL63, dbL125, dbL250, dbL500, dbL1000, dbL2000, dbL4000, dbL8000, dbLTot;
    QString dbA63, dbA125, dbA250, dbA500, dbA1000, dbA2000, dbA4000, dbA8000, dbATot;
};

struct MySING {
    QString sing, A, B, C, D, H, L, P, DIA, Qty;
    QString CoteA, CoteB, CoteC, CoteD, CoteE, CoteF, CoteG, CoteH;
    QString Dim_ext, txt1, txt2, txt3;
    float kw = 0, Tin = 0, Tout = 0, debit = 0, Vitesse = 0, PDC = 0;
};

struct Mybatterie {
    QString NVAltitude, NVAirDebit, NVapplication, NVmodele, NVLibelle, NVfluide, NVrangs, NVcircuits;
    QString NVPuissanceTotal, NVPuissanceSensible, NVTAirIn, NVTAirOut, NVHRIn, NVHROut, NVVitesseAir, NVPDCAir;
    QString NVEauTIn, NVEauTOut, NVEauDebit, NVGlycol, NVPDCEau, NVEvapCondTemp, NVRaccordement, NVLiquideVolume;
};

struct MyPDCExt {
    QString PDCExtP, PDCExtE;
};

struct MyAccessories {
    int num = 0;
    QString id, quantite;
    bool base = false;
    QString prix, net, libelle, total, monte;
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
