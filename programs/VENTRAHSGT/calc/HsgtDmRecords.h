#pragma once
// The names under which the VENTRA HS GT program reads the data module's unnamed record
// arrays (kv::TDM1State: MySING, MyFan, Mybatterie, MyAccessories, MyConditions). The
// computations' records (HsgtRecords.h) are the data module's own types.
//
// Header only. Consumers link kvframework (Records.h, Src_DM1.h).

#include "HsgtRecords.h"

#include <Records.h>
#include <Src_DM1.h>

#include <QVector>

namespace hsgt {

// Positions of the component records in TDM1State::MySING: SingIndex (HsgtRecords.h).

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
inline QVector<kv::MyAccessories>& AccessoiresListe(kv::TDM1State& s) { return s.MyAccessories[iAccessoiresListe]; }
inline QVector<kv::MyAccessories>& AccessoiresChoisis(kv::TDM1State& s) { return s.MyAccessories[iAccessoiresChoisis]; }
inline QVector<kv::MyAccessories>& AccessoiresBase(kv::TDM1State& s) { return s.MyAccessories[iAccessoiresBase]; }
inline QVector<kv::MyAccessories>& AccessoiresOption(kv::TDM1State& s) { return s.MyAccessories[iAccessoiresOption]; }
inline kv::MyConditions& ConditionsOffre(kv::TDM1State& s) { return s.MyConditions; }

} // namespace hsgt
