// The rating procedures behind the exports.
#pragma once

namespace kvg {

// Rates one TGS_INPUT (9 doubles) into a TGS_OUTPUT (37 doubles) for a plate type.
void RateExchanger(const double* input, double* output, int plateType);

// Heat-recovery class 1 to 6 of an efficiency in %; 0 below 0 (and for NaN).
int HeatRecoveryClass(double eta);

// Positions 0 and 5 to 8 of a TGS_ERP_OUTPUT from the pressure-drop run a and the rating
// run b (two TGS_OUTPUT records) at the airflow q (m³/h). Throws MathError on a fault.
void HeatRecoveryFromRatings(const double* a, const double* b, double q, double* erpOutput);

// TGS_ERP_INPUT (4 doubles) into TGS_ERP_OUTPUT (9 doubles).
void RateHeatRecovery(const double* input, double* output, int plateType);

// TTHERM_INPUT (4 doubles) into TTHERM_OUTPUT (12 doubles).
void CalculateAirState(const double* input, double* output);

} // namespace kvg
