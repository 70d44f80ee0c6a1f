#pragma once
// The sound test room: room constant R and level difference z between a sound power
// and the sound pressure at the microphone, from the room's dimensions, the absorption
// of its six surfaces, the directivity factor Q and the microphone distance.

#include "FanTables.h"

#include <QString>

#include <array>

namespace kv {

// The six surfaces in their fixed order, with the settings value that names each one's
// material: floor ABCD (AB x AD), ceiling EFGH (AB x AD), walls DCGH (AB x AE),
// CBFG (AD x AE), BFEA (AB x AE) and AEHD (AD x AE).
inline constexpr std::array<const char*, 6> TestRoomSurfaces = {"ABCD", "EFGH", "DCGH", "CBFG", "BFEA", "AEHD"};

struct TestRoomInput {
    float AB = 0, AD = 0, AE = 0;  // length, width, height, m
    std::array<float, 6> alpha{};  // absorption coefficient per surface
    bool distanceGiven = false;    // false: the distance edit is empty (3 m)
    double L = 0;                  // microphone distance, m
    int Q = 0;                     // directivity factor (DIRECT)
};

enum class TestRoomStatus {
    Ok,
    NotNumber, // a text does not convert: the form restores the edit's previous text
    Invalid    // no surface, no absorption, a distance of 0 or a negative Q: TxtTestRoomInvalid
};

struct TestRoomResult {
    TestRoomStatus status = TestRoomStatus::Invalid;
    QString failureKey;           // TxtTestRoomInvalid when Invalid
    std::array<float, 6> area{};  // surface areas, m2
    double alphaMean = 0;         // mean absorption coefficient
    double R = 0;                 // room constant, m2
    double z = 0;                 // level difference, dB
    QString RText;                // R, up to 9 digits, no decimals ("600000000")
    QString zText;                // z, 6 digits, 2 decimals ("20,40")
};

// The room calculation on numbers.
TestRoomResult CalculTestRoom(const TestRoomInput& input);

// The same on the form's texts: dimensions, the six coefficient texts, the distance
// text (empty: 3 m) and the configuration's DIRECT.
TestRoomResult CalculTestRoom(const QString& AB, const QString& AD, const QString& AE,
                              const std::array<QString, 6>& alpha, const QString& distance,
                              const QString& direct);

// The same with the six materials' absorption rows and the configuration row.
TestRoomResult CalculTestRoom(const QString& AB, const QString& AD, const QString& AE,
                              const std::array<AbsorptionRow, 6>& materials, const QString& distance,
                              const RoomConfigRow& config);

// Largest allowed microphone distance for the directivity Q: Q 0 or 4: AB;
// Q 1: sqrt((AB/2)^2 + (AE/2)^2); Q 2: sqrt(AB^2 + (AE/2)^2); Q 8: sqrt(AB^2 + (AD/2)^2);
// any other Q: 0.
double MaxMicrophoneDistance(int Q, double AB, double AD, double AE);

// The fixed rooms: dimensions as texts and the material numbers of the six surfaces.
struct TestRoomPreset {
    QString AB, AD, AE;
    std::array<QString, 6> materials;
    QString roomConfigNum; // the RoomConfig NUM the form filters on
};
TestRoomPreset FreeFieldRoom();  // 100 x 100 x 100 m, material "12" everywhere, NUM "0"
TestRoomPreset KvgRoom();        // 3,9 x 4,4 x 2,3 m, floor "8", others "11", NUM "4"

} // namespace kv
