#pragma once
// The computations' records (HsgtRecords.h) stored into the data module's records, whose
// names (framework/core DmRecords.h) the program reads under its own namespace.
//
// Header only. Consumers link kvframework (DmRecords.h).

#include "HsgtRecords.h"

#include <DmRecords.h>

#include <QVector>
#include <vector>

namespace hsgt {

// The data module's record names of the framework.
using kv::SingIndex;
using kv::iSingAU; using kv::iSingAUCT; using kv::iSingCTpul; using kv::iSingERpul; using kv::iSingMSbpul;
using kv::iSingMStpul; using kv::iSingSRpul; using kv::iSingINTERNEpul; using kv::iSingFILTREpul; using kv::iSingKWin;
using kv::iSingCText; using kv::iSingERext; using kv::iSingMSbext; using kv::iSingMStext; using kv::iSingSRext;
using kv::iSingINTERNEext; using kv::iSingFILTREext; using kv::iSingVK; using kv::iSingKWout; using kv::kSingCount;
using kv::FanIndex; using kv::iFanCourant; using kv::iFanPulsion; using kv::iFanExtraction;
using kv::AccessoryIndex; using kv::iAccessoiresListe; using kv::iAccessoiresChoisis; using kv::iAccessoiresBase;
using kv::iAccessoiresOption;
using kv::BatterieIndex; using kv::iBatterieExterne;
using kv::Sing; using kv::FanCourant; using kv::FanPulsion; using kv::FanExtraction; using kv::BatterieExterne;
using kv::AccessoiresListe; using kv::AccessoiresChoisis; using kv::AccessoiresBase; using kv::AccessoiresOption;
using kv::ConditionsOffre;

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
