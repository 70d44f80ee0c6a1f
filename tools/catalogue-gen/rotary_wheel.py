"""A rotary heat-recovery wheel at one airflow: its thermal efficiency and the pressure drop of
each air stream through its matrix.

The wheel is a counterflow regenerator: a matrix of aluminium foils wound into small
sinusoidal channels, turning through the supply half and the extract half of its face. The
figures come from the wheel's diameter (HR ROTOR_DIA) and the matrix of its kind:

- Face: each stream crosses half of the wheel's face, less the hub and the purge sector
  (`FACE_SHARE` of the half). Channel velocity = face velocity / porosity.
- Pressure drop: fully developed laminar flow in the channels (the channel Reynolds number
  stays well below 2000 in these units), Fanning friction f = (f Re) / Re, drop =
  4 f (depth / Dh) rho u^2 / 2, plus the channel entry and exit (K_IN + K_OUT) rho u^2 / 2.
- Heat transfer: a constant Nusselt number of the laminar channel, h = Nu k / Dh; the transfer
  area of one stream's matrix = (4 porosity / Dh) x its matrix volume.
- Effectiveness: effectiveness-NTU of a balanced counterflow exchanger, NTU_o = 1 / (Cmin
  (1/hA_supply + 1/hA_extract)), eps = NTU_o / (1 + NTU_o), reduced for the matrix's finite
  heat capacity by Kays and London's correlation eps (1 - 1 / (9 Cr*^1.93)), Cr* the matrix's
  heat capacity rate (mass x c x turns per second) over Cmin.

Air at 20 degC: rho 1.20 kg/m3, cp 1006 J/(kg K), mu 1.81e-5 Pa s, k 0.0257 W/(m K)."""
import math

RHO, CP, MU, K_AIR = 1.20, 1006.0, 1.81e-5, 0.0257
FACE_SHARE = 0.90            # the half face less hub and purge sector
K_IN, K_OUT = 0.5, 1.0       # channel entry and exit losses
ALU_DENSITY, ALU_C = 2700.0, 900.0

# The matrix of each wheel kind: depth (m), channel hydraulic diameter (m), porosity, laminar
# friction factor f Re and Nusselt number of its sinusoidal channels, turns per minute.
MATRIX = {
    "PREMIUM": {"depth": 0.220, "dh": 0.0017, "porosity": 0.87, "fre": 13.0, "nu": 2.45, "rpm": 12.0},
    "STANDARD": {"depth": 0.200, "dh": 0.0019, "porosity": 0.86, "fre": 13.0, "nu": 2.45, "rpm": 10.0},
}


def stream_face(diameter_mm):
    """The face one stream crosses (m2)."""
    d = diameter_mm / 1000.0
    return math.pi * d * d / 4.0 / 2.0 * FACE_SHARE


def pressure_drop(airflow_m3h, diameter_mm, kind):
    """The drop (Pa) of one stream of `airflow_m3h` through the wheel's matrix."""
    m = MATRIX[kind]
    u = airflow_m3h / 3600.0 / stream_face(diameter_mm) / m["porosity"]
    re = RHO * u * m["dh"] / MU
    friction = m["fre"] / re
    dyn = RHO * u * u / 2.0
    return 4.0 * friction * m["depth"] / m["dh"] * dyn + (K_IN + K_OUT) * dyn


def conductance(airflow_m3h, diameter_mm, kind):
    """h A of one stream's matrix (W/K); the laminar h does not depend on the airflow."""
    m = MATRIX[kind]
    h = m["nu"] * K_AIR / m["dh"]
    area = 4.0 * m["porosity"] / m["dh"] * stream_face(diameter_mm) * m["depth"]
    return h * area


def efficiency(supply_m3h, extract_m3h, diameter_mm, kind):
    """The dry thermal efficiency (%) of the wheel, supply side."""
    m = MATRIX[kind]
    c_s, c_e = supply_m3h / 3600.0 * RHO * CP, extract_m3h / 3600.0 * RHO * CP
    c_min, c_max = min(c_s, c_e), max(c_s, c_e)
    ntu = 1.0 / (c_min * (1.0 / conductance(supply_m3h, diameter_mm, kind)
                          + 1.0 / conductance(extract_m3h, diameter_mm, kind)))
    ratio = c_min / c_max
    if abs(1.0 - ratio) < 1e-9:
        eps = ntu / (1.0 + ntu)
    else:
        x = math.exp(-ntu * (1.0 - ratio))
        eps = (1.0 - x) / (1.0 - ratio * x)
    d = diameter_mm / 1000.0
    mass = math.pi * d * d / 4.0 * m["depth"] * (1.0 - m["porosity"]) * ALU_DENSITY
    cr = mass * ALU_C * m["rpm"] / 60.0 / c_min
    eps *= 1.0 - 1.0 / (9.0 * cr ** 1.93)
    # The supply side's efficiency: the heat over the supply stream's largest gain.
    return 100.0 * eps * c_min / c_s
