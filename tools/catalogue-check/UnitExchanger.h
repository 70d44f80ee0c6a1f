#pragma once
// The heat exchanger of a catalogue unit, as its HR rows give it (the catalogue programs
// evaluate none themselves), and its dry thermal efficiency at balanced airflows: a rotary
// wheel of ROTOR_DIA mm and its matrix (ROTORtype); a GStype RW unit without a diameter a
// wheel as wide as its casing (LARGEUR) less its frame, of the standard matrix; any other unit
// a counterflow plate stack LARGEUR mm wide, of the smallest standard plate size that carries
// the unit's largest airflow.

#include "CatalogueDb.h"

#include <QString>

#include <array>
#include <optional>

namespace kv::check {

struct UnitExchanger {
    bool wheel = false;
    double size = 0; // the wheel's diameter or the plate stack's width, mm
    QString matrix;  // the wheel's matrix: PREMIUM or STANDARD
    bool operator==(const UnitExchanger& o) const { return wheel == o.wheel && size == o.size && matrix == o.matrix; }
    QString name() const; // "wheel 650 mm STANDARD", "plate stack 560 mm"
};

inline constexpr double kWheelFrame = 100; // mm of a casing's width beside its wheel

// The exchanger row i of an HR table gives; none when it gives none.
std::optional<UnitExchanger> exchangerOfHrRow(const DbRows& hr, size_t i);

// A wheel's dry thermal efficiency (%, supply side) at balanced airflows q (m³/h).
double wheelEfficiency(double q, double diameterMm, const QString& matrix);

// A plate stack's dry efficiency (%) at balanced airflows, 5 °C / 27 % outdoor against 25 °C /
// 27 % extract air (the exchanger library, standard plate); none when it rates nothing.
std::optional<double> plateEfficiency(double q, int size, double width);

// The plate size of a stack `width` mm wide for a unit of `largest` m³/h measured at the
// airflows: the smallest standard size (one stack, then two) whose rating at 20 °C / 30 %
// carries the largest airflow within its face capacity and pressure-drop limit and that rates
// every measured airflow; 0 when none.
int plateSize(double width, double largest, const std::array<double, 4>& airflows);

// The exchanger's efficiencies at the four airflows of a unit of `largest` m³/h; none when it
// rates one of them not.
std::optional<std::array<double, 4>> efficiencies(const UnitExchanger& e, double largest, const std::array<double, 4>& airflows);

} // namespace kv::check
