#pragma once
// The names under which the VENTRA HS GT program reads the data module's unnamed record
// arrays (kv::TDM1State: MySING, MyFan, Mybatterie, MyAccessories, MyConditions), and the
// computations' records (HsgtRecords.h) stored into them.
//
// Header only. Consumers link kvframework (Records.h, Src_DM1.h).

#include "HsgtRecords.h"

#include <Records.h>
#include <Src_DM1.h>

#include <QVector>
#include <vector>

namespace hsgt {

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
static_assert(kSingCount == 19, "TDM1State holds nineteen component records");

// Positions of the fan records in TDM1State::MyFan.
enum FanIndex : int { iFanCourant = 0, iFanPulsion = 1, iFanExtraction = 2 };
// Positions of the accessory lists in TDM1State::MyAccessories.
enum AccessoryIndex : int { iAccessoiresListe = 0, iAccessoiresChoisis = 1, iAccessoiresBase = 2, iAccessoiresOption = 3 };
// Position of the external coil result in TDM1State::Mybatterie.
enum BatterieIndex : int { iBatterieExterne = 0 };

inline kv::MySING& Sing(kv::TDM1State& s, SingIndex i) { return s.MySING[size_t(i)]; }
inline const kv::MySING& Sing(const kv::TDM1State& s, SingIndex i) { return s.MySING[size_t(i)]; }
inline kv::MyFan& FanCourant(kv::TDM1State& s) { return s.MyFan[iFanCourant]; }
inline kv::MyFan& FanPulsion(kv::TDM1State& s) { return s.MyFan[iFanPulsion]; }
inline kv::MyFan& FanExtraction(kv::TDM1State& s) { return s.MyFan[iFanExtraction]; }
inline kv::Mybatterie& BatterieExterne(kv::TDM1State& s) { return s.Mybatterie[iBatterieExterne]; }
inline std::vector<kv::MyAccessories>& AccessoiresListe(kv::TDM1State& s) { return s.MyAccessories[iAccessoiresListe]; }
inline std::vector<kv::MyAccessories>& AccessoiresChoisis(kv::TDM1State& s) { return s.MyAccessories[iAccessoiresChoisis]; }
inline std::vector<kv::MyAccessories>& AccessoiresBase(kv::TDM1State& s) { return s.MyAccessories[iAccessoiresBase]; }
inline std::vector<kv::MyAccessories>& AccessoiresOption(kv::TDM1State& s) { return s.MyAccessories[iAccessoiresOption]; }
inline kv::MyConditions& ConditionsOffre(kv::TDM1State& s) { return s.MyConditions; }

// The computations' records (HsgtRecords.h) stored into the data module's records.
inline kv::MySING ToDm(const MySING& r) {
    kv::MySING o;
    o.sing = r.sing; o.A = r.A; o.B = r.B; o.C = r.C; o.D = r.D; o.H = r.H; o.L = r.L; o.P = r.P;
    o.DIA = r.DIA; o.Qty = r.Qty; o.CoteA = r.CoteA; o.CoteB = r.CoteB; o.CoteC = r.CoteC; o.CoteD = r.CoteD;
    o.CoteE = r.CoteE; o.CoteF = r.CoteF; o.CoteG = r.CoteG; o.CoteH = r.CoteH; o.Dim_ext = r.Dim_ext;
    o.txt1 = r.txt1; o.txt2 = r.txt2; o.txt3 = r.txt3;
    o.kw = r.kw; o.Tin = r.Tin; o.Tout = r.Tout; o.debit = r.debit; o.Vitesse = r.Vitesse; o.PDC = r.PDC;
    return o;
}
inline void StoreSingRecords(kv::TDM1State& s, const SingRecords& r) {
    const MySING* src[kSingCount] = {&r.SingAU, &r.SingAUCT, &r.SingAirNeufCT, &r.SingAirNeufER,
                                     &r.SingAirNeufMSb, &r.SingAirNeufMSt, &r.SingAirNeufSR,
                                     &r.SingAirNeufINTERNE, &r.SingFILTREpul, &r.SingKWin,
                                     &r.SingAirVicieCT, &r.SingAirVicieER, &r.SingAirVicieMSb,
                                     &r.SingAirVicieMSt, &r.SingAirVicieSR, &r.SingAirVicieINTERNE,
                                     &r.SingFILTREext, &r.SingVK, &r.SingKWout};
    for (int i = 0; i < kSingCount; ++i) s.MySING[size_t(i)] = ToDm(*src[i]);
}
inline kv::MyAccessories ToDm(const MyAccessories& a) {
    kv::MyAccessories o;
    o.num = a.num; o.id = a.id; o.quantite = a.quantite; o.base = a.base; o.prix = a.prix; o.net = a.net;
    o.libelle = a.libelle; o.total = a.total; o.monte = a.monte;
    return o;
}
inline std::vector<kv::MyAccessories> ToDm(const QVector<MyAccessories>& list) {
    std::vector<kv::MyAccessories> out;
    out.reserve(size_t(list.size()));
    for (const MyAccessories& a : list) out.push_back(ToDm(a));
    return out;
}

} // namespace hsgt
