#pragma once
// The fan data of the selection library: one motor per designation, read from the XML file.

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fansel {

struct CurvePoint {
    double airflow = 0;  // m3/s
    double pressure = 0; // Pa
};

struct Motor {
    std::string designation;
    double referenceSpeed = 0;   // rpm
    double referenceDensity = 0; // kg/m3
    std::vector<CurvePoint> curve; // full-speed curve, ascending airflow, pressure not rising
    bool hasInlet = false, hasOutlet = false;
    std::array<double, 8> inlet{}, outlet{}; // sound power, dB, 63 .. 8000 Hz
};

using FanData = std::map<std::string, Motor>;

enum class ReadStatus { Ok, Unreadable, Malformed };

// Parses the XML text of the data file. Motors missing a part are kept (the calculation
// reports them); malformed markup, numbers or curve order make the whole file Malformed.
ReadStatus ParseFanData(const std::string& xml, FanData& out);

// Reads and parses the file.
ReadStatus ReadFanDataFile(const std::string& path, FanData& out);

// A number in "." or "," decimal notation, surrounding blanks allowed; false otherwise.
bool ParseNumber(std::string text, double& value);

} // namespace fansel
