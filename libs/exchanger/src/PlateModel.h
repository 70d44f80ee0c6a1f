// The counterflow plate exchanger model.
//
// TDaten -> TDatenI (side 1) -> TDatenII (side 2) -> TDatenREK (the exchanger)
// -> TDatenGS (the counterflow plate kind). The caller creates one object per rating,
// fills the inputs, runs CalculateExchanger once and reads the fields.
#pragma once

#include <cstdint>
#include <string>

namespace kvg {

// One air-side block: the state and the flows of an inlet or an outlet.
struct AirBlock {
    double v = 0;        // reference-state volume flow, m³/h
    double va = 0;       // actual volume flow, m³/h
    double t = 0;        // °C
    double rh = 0;       // %
    double x = 0;        // g/kg
    double dewPoint = 0; // °C
    double wetBulb = 0;  // °C
    double h = 0;        // kJ/kg dry air
    double density = 0;  // kg/m³
    double md = 0;       // dry-air mass flow, kg/h
    double mv = 0;       // vapour mass flow, kg/h
    double mm = 0;       // moist-air mass flow, kg/h
};

class TDaten {
public:
    virtual ~TDaten() = default;
    virtual void UpdateAll() {}
    virtual void CalculateExchanger() {}
    virtual void SwapSides() {}
    virtual void SwapResults() {}
};

class TDatenI : public TDaten {
public:
    std::int32_t Status = 0;     // 100 while a state calculation runs, 0 after it succeeded
    std::uint8_t StateMode = 0;  // AirState mode of the inlets
    std::uint8_t FlowMode = 0;   // AirFlows mode of the inlets
    double Pressure = 0;         // hPa
    AirBlock In1, Out1;
    double PressureDrop1 = 0;    // Pa
    double FaceVelocity1 = 0;    // m/s
    double ChannelVelocity1 = 0; // m/s

    void UpdateAll() override;
    void CalculateExchanger() override;

protected:
    // State and flows of one inlet; false when the calculation faulted.
    bool CalculateInlet(AirBlock& b);
};

class TDatenII : public TDatenI {
public:
    AirBlock In2, Out2;
    double PressureDrop2 = 0;
    double FaceVelocity2 = 0;
    double ChannelVelocity2 = 0;

    void UpdateAll() override;
    void CalculateExchanger() override;
    void SwapSides() override;
    void SwapResults() override;
};

class TDatenREK : public TDatenII {
public:
    std::int32_t SizeKey = 0;
    std::int32_t Width = 0; // mm
    double DryEfficiency1 = 0, DryEfficiency2 = 0; // %
    double WetEfficiency1 = 0, WetEfficiency2 = 0; // %
    double DryPower1 = 0, DryPower2 = 0;           // kW
    double Power1 = 0, Power2 = 0;                 // kW
    double Condensate1 = 0, Condensate2 = 0;       // kg/h
    std::uint8_t CondensationFlag = 0;
    std::uint8_t FreezingFlag = 0;
    std::string Kind;
    std::uint8_t PlateType = 1;
    // Set when the rating ended on an arithmetic fault: the fields are then incomplete.
    bool Faulted = false;

    void UpdateAll() override;
    void CalculateExchanger() override;
    void SwapResults() override;

private:
    void CalculateCounterflow();
};

class TDatenGS : public TDatenREK {
public:
    TDatenGS() { Kind = "GS"; }
    void UpdateAll() override;
};

// Effectiveness of a counterflow exchanger at capacity-flow ratio c and NTU n.
double CounterflowEffectiveness(double c, double n);
// Condensation factor of the warm side from its relative humidity and dew-point excess.
double CondensationFactor(double rh2, double dewPointExcess);
// Outlet temperature of the warm side reaching the enthalpy target, walking from (t, x)
// towards the cold inlet temperature tc.
double CondensingOutletTemperature(double p, double hTarget, double x, double t, double tc);

} // namespace kvg
