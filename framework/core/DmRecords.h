#pragma once
// The names under which the programs read the data module's unnamed record arrays
// (TDM1State: MySING, MyFan, Mybatterie, MyAccessories, MyConditions).

#include "Src_DM1.h"

#include <QVector>

namespace kv {

// Positions of the component records in TDM1State::MySING: SingIndex (Records.h).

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
inline QVector<MyAccessories>& AccessoiresListe(TDM1State& s) { return s.MyAccessories[iAccessoiresListe]; }
inline QVector<MyAccessories>& AccessoiresChoisis(TDM1State& s) { return s.MyAccessories[iAccessoiresChoisis]; }
inline QVector<MyAccessories>& AccessoiresBase(TDM1State& s) { return s.MyAccessories[iAccessoiresBase]; }
inline QVector<MyAccessories>& AccessoiresOption(TDM1State& s) { return s.MyAccessories[iAccessoiresOption]; }
inline MyConditions& ConditionsOffre(TDM1State& s) { return s.MyConditions; }

} // namespace kv
