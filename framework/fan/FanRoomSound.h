#pragma once
// The sound of a fan-unit selector's detail form: from the fan's sound power, the
// room-side sound power Lw', the sound pressure Lp in the user's test room, their
// A-weighted partners and totals, the texts of the four spectrum grids and of the
// check grid of every term. Constants are those of FanSound.h.

#include "FanSound.h"

#include <QString>

#include <array>

namespace kv {

struct RoomSoundSpectra {
    bool ok = false;           // false: the sound power could not be computed
    SoundArray Lw{}, LwA{};    // sound power, clipped bands, energy total in [8]
    SoundArray Lp{}, LpA{};    // sound pressure in the room, clipped, total in [8]
    std::array<float, 8> LwPrime{}; // room-side sound power a Lw - b (not clipped)
};

// z: the room's level difference in dB (sound power to sound pressure).
// Lw' = a Lw - b; LwA = Lw + A; Lp = Lw' - 3 - z - in-unit correction; LpA = Lp + A;
// every band below 0 made 0, totals over the eight clipped bands.
// The sound pressure starts from the room-side sound power Lw' (the fan-unit selectors) or
// from the fan's own sound power Lw (the air-handling units' fan forms: Lp = Lw - 3 - z +
// room band term, the room band term being minus the in-unit correction).
enum class RoomSoundBase { RoomSidePower, FanPower };
RoomSoundSpectra RoomSpectra(const FanSoundPower& power, double z,
                             RoomSoundBase base = RoomSoundBase::RoomSidePower);

// The A-weighted sound power of the ducted casing, band by band the room's A-weighted sound
// pressure plus 3 + z + the in-unit correction (not clipped; the room-side sound power
// a Lw - b, A-weighted), its energy total in [8]. All zero without sound power.
SoundArray DuctedCasingSoundPowerA(const RoomSoundSpectra& spectra, double z);

// Texts of the detail form's grids: cells 0 .. 7 the bands, cell 8 the unit.
struct SoundGridTexts {
    std::array<QString, 9> header; // "63" .. "8000", "Hz"
    std::array<QString, 9> lw, lwA, lp, lpA; // fixed 4 digits 1 decimal, "dBL"/"dBA"
    QString totalLw, totalLwA, totalLp, totalLpA; // fixed 3 digits 1 decimal
    // The check grid, [row][column], 9 × 9: row 0 the bands in columns 1 .. 8, column 0
    // "L1" .. "L6" in rows 1 .. 6; rows 1 .. 8 the base spectrum, the size term, the
    // blade increment, C, (w - 1) C, X, Lw' - Lw and Lw' (fixed 5 digits 1 decimal).
    std::array<std::array<QString, 9>, 9> verif;
};

// Without sound power every band cell, every total and every term reads "-".
// lwCheckRow: the check grid's row 7 is the fan's sound power Lw and row 8 stays empty
// (a sound pressure from the fan's own power).
SoundGridTexts SoundGrids(const FanSoundPower& power, const RoomSoundSpectra& spectra, bool lwCheckRow = false);

} // namespace kv
