"""The specific energy consumption of a residential ventilation unit and its energy class, as
the documents' Ecodesign routine computes them (framework/ecodesign/EcodesignFigures.cpp):
SEC = ta pef qnet MISC CTRL^x SPI - th dTh / eta_h cair (qref - qnet CTRL MISC (1 - eta_t))
+ Qdefr, in the cold, average and warm climates, kWh/(m2.a)."""

TA, PEF, QNET, QREF, ETA_H, C_AIR = 8760.0, 2.5, 1.3, 2.2, 0.75, 0.000344
CLIMATES = ((6552.0, 14.5), (5112.0, 9.5), (4392.0, 5.0))  # cold, average, warm: th (h), dTh (K)


def sec(spi, eta_t_percent, ctrl, x, ducted=True, recuperative=False):
    """(cold, average, warm) SEC of a unit of specific power input `spi` W/(m3/h), thermal
    efficiency `eta_t_percent` (0 without heat recovery), control factor `ctrl` and drive
    exponent `x`; a recuperative exchanger is defrosted electrically in the cold climate."""
    misc = 1.1 if ducted else 1.21
    eta_t = eta_t_percent / 100.0
    fans = TA * PEF * QNET * misc * ctrl ** x * spi / 1000.0
    flow = QREF - QNET * ctrl * misc * (1.0 - eta_t)
    defrost = 1464.0 * 5.2 * C_AIR * QNET * PEF if recuperative and eta_t > 0 else 0.0
    return tuple(fans - th * dth / ETA_H * C_AIR * flow + (defrost if k == 0 else 0.0)
                 for k, (th, dth) in enumerate(CLIMATES))


def energy_class(sec_average):
    for below, name in ((-42.0, "A+"), (-34.0, "A"), (-26.0, "B"), (-23.0, "C"), (-20.0, "D"), (-10.0, "E"),
                        (0.0, "F")):
        if sec_average < below:
            return name
    return "G"


# The drive exponent of a variable-speed drive (txt9080).
VARIABLE_SPEED_EXPONENT = 2.0
# The reference and the largest airflow's external pressures (Pa).
REFERENCE_PRESSURE, LARGEST_PRESSURE = 50, 100
