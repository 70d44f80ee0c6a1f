#pragma once
// The rotary-wheel calculation a catalogue program may bind: seven texts in (supply airflow
// m³/h, supply temperature °C, supply humidity %, extract airflow m³/h, extract temperature,
// extract humidity, wheel speed; the program's number format), 41 figures out. No program
// binds one yet: the data module's ROTORout then stays 0 and reports "not calculated".

#include <QString>

#include <array>
#include <string>

namespace kv {

using TROTOR_INPUT = std::array<double, 10>;
using TROTOR_OUTPUT = std::array<double, 41>;

class RotorModel {
public:
    virtual ~RotorModel() = default;
    // Fills out and returns true when it calculated; false leaves out as it was.
    virtual bool calculate(const std::array<QString, 7>& in, TROTOR_OUTPUT& out) = 0;
};

// A text as a wide-character text; throws "Conversion from string to PWideChar failed!" when
// the text does not come back unchanged (a lone surrogate, for one).
std::wstring StringToPWideChar(const QString& stringVar);

} // namespace kv
