#pragma once
// The names under which the programs read the data module's unnamed record arrays
// (TDM1State: MySING, MyFan, Mybatterie, MyAccessories, MyConditions).

#include "Src_DM1.h"

#include <vector>

namespace kv {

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

inline MySING& Sing(TDM1State& s, SingIndex i) { return s.MySING[size_t(i)]; }
inline const MySING& Sing(const TDM1State& s, SingIndex i) { return s.MySING[size_t(i)]; }
inline MyFan& FanCourant(TDM1State& s) { return s.MyFan[iFanCourant]; }
inline MyFan& FanPulsion(TDM1State& s) { return s.MyFan[iFanPulsion]; }
inline MyFan& FanExtraction(TDM1State& s) { return s.MyFan[iFanExtraction]; }
inline Mybatterie& BatterieExterne(TDM1State& s) { return s.Mybatterie[iBatterieExterne]; }
inline std::vector<MyAccessories>& AccessoiresListe(TDM1State& s) { return s.MyAccessories[iAccessoiresListe]; }
inline std::vector<MyAccessories>& AccessoiresChoisis(TDM1State& s) { return s.MyAccessories[iAccessoiresChoisis]; }
inline std::vector<MyAccessories>& AccessoiresBase(TDM1State& s) { return s.MyAccessories[iAccessoiresBase]; }
inline std::vector<MyAccessories>& AccessoiresOption(TDM1State& s) { return s.MyAccessories[iAccessoiresOption]; }
inline MyConditions& ConditionsOffre(TDM1State& s) { return s.MyConditions; }

} // namespace kv
