// Moist-air properties of the exchanger calculation.
//
// Units: temperature °C, pressure hPa, vapour and saturation pressure Pa, humidity ratio
// g of water per kg of dry air, relative humidity %, specific enthalpy kJ per kg of dry
// air, density kg/m³, volume flows m³/h, mass flows kg/h.
//
// Functions that fault raise MathError (MathGuard.h) unless they are documented with a
// fallback of their own.
#pragma once

namespace kvg {

// The septet of an air state. Given values are filled in by the caller, the rest by
// AirState.
struct AirStateValues {
    double t = 0;       // dry-bulb temperature, °C
    double rh = 0;      // relative humidity, %
    double density = 0; // kg/m³
    double h = 0;       // specific enthalpy, kJ/kg dry air
    double wetBulb = 0; // °C (adiabatic saturation temperature)
    double dewPoint = 0;// °C
    double x = 0;       // humidity ratio, g/kg
};

// The flows of an air stream.
struct AirFlowValues {
    double v = 0;  // volume flow at the reference state, m³/h
    double va = 0; // actual volume flow, m³/h
    double md = 0; // dry-air mass flow, kg/h
    double mv = 0; // vapour mass flow, kg/h
    double mm = 0; // moist-air mass flow, kg/h
};

// Saturation pressure over ice below 0 °C and over water above, Pa.
double SaturationPressure(double t);
// Humidity ratio, g/kg; 0 when RH is not above 0 and when the calculation faults.
double HumidityRatio(double t, double rh, double p);
// Relative humidity, %; 0 when x is not above 0 and when the calculation faults.
// Supersaturated air gives values above 100.
double RelativeHumidity(double t, double x, double p);
// Dew point of a vapour pressure in Pa, °C. A pressure that is not above 0 faults; a
// fault in the search returns the first estimate.
double DewPointOfVapourPressure(double pv);
double DewPoint(double x, double p);
double TemperatureAtHumidity(double x, double p, double rh);
double Enthalpy(double t, double x, double p);
double Density(double t, double x, double p);
// Density of the reference state 20 °C, 50 %, 1013 hPa (1.2 kg/m³); 1.1988 on a fault.
double ReferenceDensity();
double StandardToVolumeFlow(double p, double x, double t, double v);
double VolumeToStandardFlow(double va, double t, double x, double p);
// Temperature on the line of constant enthalpy through (t, x) at which the relative
// humidity equals the target; target 100 gives the wet-bulb temperature. Faults for
// t above 1000 or x below 0; any later fault returns the result held so far.
double IsenthalpicTemperature(double t, double x, double p, double targetRh);
// Fills the state from the two quantities that the mode names (0 to 12); a mode above
// 12 changes nothing. A fault ends it, leaving what was computed.
void AirState(int mode, AirStateValues& s, double p);
// Fills the flows from the one flow that the mode names (0 to 3).
void AirFlows(int mode, AirFlowValues& f, double density, double x, double t, double p);

} // namespace kvg
