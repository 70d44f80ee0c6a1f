#pragma once
// The supply temperature behind a modulating by-pass for the design case of the climate:
// half the supply airflow through the exchanger at the design outdoor temperature (-10 °C
// mild, -20 °C cold, 0 with no climate) and 15 %, raised by 10 m³/h while the exchanger
// reports state 2 (airflows too far apart), mixed by mass with the same airflow of outdoor
// air at the design temperature; then the exchanger runs once more at the real duty, so that
// its results describe that duty again.
//
//   auto t = CalculMelangeAirByPassModulant(climate, duty, [&](const QStringList& six) {
//       cat.runExchanger(gsType, six); }, cat.S.RecutechOutput);
// No value when the exchanger gives no air pressure (element 1 is 0: the mass flows are 0)
// or when state 2 lasts until the airflow passes the supply airflow. A supply airflow that is
// not a whole number, or an extract text that is not a number, throws kv::ConvertError.

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace kv {

// The start form's duty as its six texts.
struct MixingDuty {
    QString supply, tSupply, hrSupply; // Edit1, Edit2, Edit3
    QString extract, tExtract, hrExtract; // Edit4, Edit5, Edit6
    // The whole supply airflow the design runs start from, when the range has read it
    // already (none: `supply` read as a whole number).
    std::optional<int> supplyAirflow{};
};

// One exchanger call with its six texts: outdoor airflow, temperature and humidity, extract
// airflow, temperature and humidity; it writes the results into the array read here.
using ExchangerCall = std::function<void(const QStringList& texts)>;

std::optional<float> CalculMelangeAirByPassModulant(int climate, const MixingDuty& duty, const ExchangerCall& call,
                                                    const std::array<double, 56>& out);

// The mixed temperature of two streams of V m³/h at t °C under the air pressure p (Pa), by
// mass (ρ = p / ((t + 273,15) × 287,05)); no value when the mass flows sum to 0.
std::optional<double> mixedTemperature(double v1, double t1, double v2, double t2, double p);

} // namespace kv
