#pragma once
// The PARIO DV configuration's state: the plate-exchanger units' state object, and the slots of
// its remembered choices.

#include <PlateUnitState.h>

namespace pario {

// Slots of ChoixMemorises (slot 0, the keep flag, is the data module's GardeChoix).
enum Choix : int {
    ChoixPreheat = 1,
    ChoixMounting = 2,
    ChoixPostheat = 8,
    ChoixFanControl = 9,
    ChoixCoil = 11,
    ChoixApplication = 12,
    ChoixLeftSide = 13,
    ChoixRightSide = 14,
    ChoixValveKit = 15,
    ChoixCoilMounting = 16,
    ChoixHand = 18,
};

// The plate-exchanger units' configuration state (PARIO DV keeps its remembered choices in
// ChoixMemorises).
using ParioState = kv::PlateUnitState;

// The state of the program's data module (created on first use, owned by the data module).
inline ParioState& StateOf(kv::TDM1& dataModule) { return kv::PlateUnitStateOf(dataModule); }

} // namespace pario
