/*
 * Finds the exchanger an HR row describes and rates it at a unit's four airflows. A wheel is
 * calculated here in closed form, while a plate stack is rated by the exchanger library. For a
 * stack, efficiencies first has plateSize settle one plate size and then rates each airflow with
 * it. An empty result is passed upwards: one airflow without a rating leaves the whole unit
 * without efficiencies.
 */
#include "UnitExchanger.h"

#include <GS_KVG.h>
#include "CatalogueCheck.h"

#include <algorithm>
#include <cmath>

namespace kv::check {

namespace {

// The library's output record of balanced airflows, none when it rates nothing (an input
// rule, the face capacity, the size's pressure-drop limit, a failure).
std::optional<std::array<double, GS_OUTPUT_SIZE>> plateRating(double q, int size, double width, double tExt, double hExt,
                                                              double tInt, double hInt)
{
    const double in[GS_INPUT_SIZE] = {1013.0, q, tExt, hExt, q, tInt, hInt, double(size), width};
    std::array<double, GS_OUTPUT_SIZE> out{};
    GS_CALCULATION(nullptr, nullptr, in, nullptr, nullptr, out.data());
    // The state comes back as a double, so a value with a fraction is refused instead of being cut
    // to a valid state. Condensation and freezing still count as ratings.
    const int state = int(out[GS_OUT_STATE]);
    if (double(state) != out[GS_OUT_STATE]
        || (state != GS_STATE_OK && state != GS_STATE_CONDENSATION && state != GS_STATE_FREEZING))
        return std::nullopt;
    return out;
}

} // namespace

QString UnitExchanger::name() const
{
    return wheel ? QStringLiteral("wheel %1 mm %2").arg(size).arg(matrix) : QStringLiteral("plate stack %1 mm").arg(size);
}

std::optional<UnitExchanger> exchangerOfHrRow(const DbRows& hr, size_t i)
{
    bool okDia = false, okWidth = false;
    const double dia = number(hr.value(i, QStringLiteral("ROTOR_DIA")), &okDia);
    const double width = number(hr.value(i, QStringLiteral("LARGEUR")), &okWidth);
    const QString matrix = hr.text(i, QStringLiteral("ROTORtype")).trimmed().toUpper();
    // A diameter decides before GStype and width are looked at. Any matrix but PREMIUM becomes
    // STANDARD, so comparisons and wheelEfficiency meet just these two names.
    if (okDia && dia > 0)
        return UnitExchanger{true, dia, matrix == QLatin1String("PREMIUM") ? matrix : QStringLiteral("STANDARD")};
    // An RW row 750 mm wide gives a wheel of 650 mm. One no wider than the frame gives none and
    // does not fall through to the plate stack.
    if (hr.text(i, QStringLiteral("GStype")).trimmed().compare(QLatin1String("RW"), Qt::CaseInsensitive) == 0)
        return okWidth && width > kWheelFrame ? std::optional<UnitExchanger>{{true, width - kWheelFrame, QStringLiteral("STANDARD")}}
                                              : std::nullopt;
    if (okWidth && width > 0)
        return UnitExchanger{false, width, {}};
    return std::nullopt;
}

// A counterflow regenerator of aluminium foils in small laminar channels: effectiveness-NTU of
// both streams' matrices (constant Nusselt number), each stream through half the face less hub
// and purge sector, corrected for the matrix's finite heat capacity (Kays and London).
double wheelEfficiency(double q, double diameterMm, const QString& matrix)
{
    struct Matrix {
        double depth, dh, porosity, nu, rpm;
    };
    const Matrix m = matrix == QLatin1String("PREMIUM") ? Matrix{0.220, 0.0017, 0.87, 2.45, 12.0}
                                                        : Matrix{0.200, 0.0019, 0.86, 2.45, 10.0};
    constexpr double rho = 1.20, cp = 1006.0, kAir = 0.0257, faceShare = 0.90, alu = 2700.0, aluC = 900.0;
    const double d = diameterMm / 1000.0;
    // Half the disc in m², less the share lost to hub and purge: a 1000 mm wheel leaves about
    // 0.353 m² per stream.
    const double face = M_PI * d * d / 4.0 / 2.0 * faceShare;
    // Film coefficient (nu * kAir / dh) times channel surface per volume (4 * porosity / dh) times
    // the stream's matrix volume.
    const double hA = m.nu * kAir / m.dh * 4.0 * m.porosity / m.dh * face * m.depth;
    // The m³/h become W/K: 3600 m³/h gives 1207.2. q must be above 0, as this value divides below.
    const double cMin = q / 3600.0 * rho * cp;
    // Two equal film resistances in series halve hA.
    const double ntu = hA / (2.0 * cMin);
    const double mass = M_PI * d * d / 4.0 * m.depth * (1.0 - m.porosity) * alu;
    const double cr = mass * aluC * m.rpm / 60.0 / cMin;
    // With equal streams the counterflow effectiveness is ntu / (1 + ntu), 75 % at ntu = 3. The
    // last factor takes off little once the matrix turns fast enough: at cr = 5 it is about 0.995.
    return 100.0 * ntu / (1.0 + ntu) * (1.0 - 1.0 / (9.0 * std::pow(cr, 1.93)));
}

std::optional<double> plateEfficiency(double q, int size, double width)
{
    const auto out = plateRating(q, size, width, 5.0, 27.0, 25.0, 27.0);
    return out ? std::optional<double>{(*out)[GS_OUT_RENDTHSECPULSION]} : std::nullopt;
}

int plateSize(double width, double largest, const std::array<double, 4>& airflows)
{
    for (const int size : {16, 18, 25, 30, 35, 45, 62, 80, 95, 110, 2062, 2080, 2095, 2110}) {
        // Only whether a rating comes back matters here, not its value. Failing sizes are skipped
        // before the measured airflows are tried.
        if (!plateRating(largest, size, width, 20.0, 30.0, 20.1, 30.0))
            continue;
        if (std::all_of(airflows.begin(), airflows.end(), [&](double q) { return plateEfficiency(q, size, width).has_value(); }))
            return size;
    }
    return 0;
}

std::optional<std::array<double, 4>> efficiencies(const UnitExchanger& e, double largest, const std::array<double, 4>& airflows)
{
    std::array<double, 4> out{};
    // One plate size serves all four airflows. The 0 given to a wheel is not read later.
    const int size = e.wheel ? 0 : plateSize(e.size, largest, airflows);
    if (!e.wheel && size == 0)
        return std::nullopt;
    for (size_t k = 0; k < airflows.size(); ++k) {
        if (e.wheel) {
            out[k] = wheelEfficiency(airflows[k], e.size, e.matrix);
            continue;
        }
        const std::optional<double> v = plateEfficiency(airflows[k], size, e.size);
        if (!v)
            return std::nullopt;
        out[k] = *v;
    }
    return out;
}

} // namespace kv::check
