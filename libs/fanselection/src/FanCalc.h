#pragma once
// The duty point of a fan by the fan laws, and the library's input and answer texts.

#include "FanData.h"

#include <array>
#include <string>

namespace fansel {

// Result codes (the values of the C header's FANSEL_RESULT).
enum Code : int {
    kOk = 0,
    kNoData = 1,
    kBadData = 2,
    kBadArgument = 3,
    kBadInput = 4,
    kUnknownMotor = 5,
    kMissingData = 6,
    kBeyondCurve = 7,
    kInternal = 100
};

struct DutyInput {
    std::string designation;
    double density = 0;     // kg/m3
    double temperature = 0; // degC
    double pressure = 0;    // Pa
    double airflow = 0;     // m3/s
};

struct DutyResult {
    double speed = 0;      // rpm
    double speedRatio = 0; // n / n0
    std::array<double, 8> inlet{}, outlet{};
};

// Reads the 11 items of the input text.
int ParseInput(const std::string& text, DutyInput& in);

// Pressure of the full-speed curve at an airflow (linear between points); false outside.
bool CurvePressure(const Motor& m, double airflow, double& pressure);

// The speed ratio at which the scaled curve passes through (airflow, pressure) at the
// density ratio k, then the two spectra at that speed and density.
int SolveDuty(const Motor& m, const DutyInput& in, DutyResult& out);

// The 26 ";"-terminated fields of the answer.
std::string FormatAnswer(const Motor& m, const DutyInput& in, const DutyResult& r);

// One whole calculation on parsed data: input text to answer text.
int Calculate(const FanData& data, const std::string& input, std::string& answer);

} // namespace fansel
