// Size lists, input rules, geometry, pressure-drop limits and masses of the exchanger.
#pragma once

#include <cstdint>

namespace kvg {

// Plate types: 1 standard plate, 2 K plate.
enum PlateType : std::uint8_t { kStandardPlate = 1, kKPlate = 2 };

// Positions of the input record.
enum InputPos { kInPatm = 0, kInDebitExt, kInTExt, kInHRExt, kInDebitInt, kInTInt, kInHRInt, kInGS, kInLargeur,
    kInputSize };

// State codes of the output records.
enum StateCode : std::uint8_t {
    kStateOk = 0,
    kStatePressure = 1,
    kStateNegativeFlow = 2,
    kStateTemperature = 3,
    kStateHumidity = 4,
    kStateFlowRatio = 5,
    kStateSize = 6,
    kStateWidth = 7,
    kStateCapacity = 11,
    kStatePressureDrop = 12,
    kStateCondensation = 14,
    kStateFreezing = 15,
    kStateFailure = 100,
};

// Geometry of one size key for the capacity rule and the model.
struct SizeGeometry {
    double capacityHeight; // face height for the capacity rule, mm
    double modelHeight;    // face height for the model, mm
    double channelHeight;  // B, mm
    double widthPerPack;   // deduction from the width per plate pack, mm
    double channelFraction;
};

// True when the key is in the plate type's size list (compared as a number, so any double
// may be given).
bool IsListedSize(double key, int plateType);

// The geometry of a key; nullptr for a key without a row.
const SizeGeometry* GeometryOf(int key);

// Face area for the model and free channel cross-section, m².
double FaceArea(int key, int width);
double ChannelSection(int key, int width);

// Applies the input rules in order; writes the code of the first that fails into state
// and leaves it untouched when all pass.
void ValidateInput(const double* input, int plateType, std::uint8_t& state);

int PressureDropLimit(int key, int plateType);

double PackCount(double width);
double PlatesPerPack(double packWidth);
double CrossPackMass(int k, double width, double pitch);
double ExchangerMass(int key, double width, int plateType);

} // namespace kvg
