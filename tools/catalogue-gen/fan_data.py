"""Physical fan data for the sample catalogue's generators.

A fan's absorbed power follows from the air power it gives at each curve point, static plus
dynamic pressure at its outlet, divided by an efficiency that peaks near 55 % of the largest
airflow and never exceeds the given best value, plus the motor's constant losses; so no point
has a total efficiency above the best value nor a power of zero. The sound row of a fan (table
AD) covers every airflow of its curve at the speed of that point, as the fan sound calculation
scales it (airflows times speed over the row's reference speed)."""
import math


def dynamic_pressure(q_m3h, sect_h_mm, sect_l_mm, multiple=1):
    """The outlet's dynamic pressure in Pa as the programs compute it ((v / 4.04)^2 x 9.81)."""
    if not sect_h_mm or not sect_l_mm:
        return 0.0
    v = q_m3h / (sect_h_mm / 1000.0 * sect_l_mm / 1000.0 * multiple * 3600.0)
    return (v / 4.04) ** 2 * 9.81


def efficiency(q, qmax, eta_best):
    """Total efficiency at an airflow: a hump with its top at 55 % of qmax, at least 20 %."""
    return max(0.2, eta_best * (1 - 1.6 * (q / qmax - 0.55) ** 2))


def absorbed_power(q, p_static, qmax, eta_best, w0, section=None, multiple=1):
    pd = dynamic_pressure(q, *section, multiple) if section else 0.0
    return q / 3600.0 * (p_static + pd) / efficiency(q, qmax, eta_best) + w0


def outlet_multiple(name):
    """Outlets of a fan by its series: double-inlet ("DP") and double-flow ("DF") fans blow
    through two, the triple fans ("DM") through three, as the fan-unit programs count them."""
    return {"DP": 2, "DF": 2, "DM": 3}.get(str(name)[:2], 1)


def nominal_limits(watts, tension, power_factor=0.9, means=True, three_phase=None):
    """A fan row's nominal installation data: the least, (mean) and largest absorbed power over
    its curve points and the currents they draw at its supply (230 V single-phase, else 400 V
    three-phase, or as `three_phase` says) and power factor, with the mean motor temperature. The EC tables hold the means
    too (power factor 0.9); the AC table the least and largest only (0.82, as its current curve).
    RMTKPV's detail form and technical sheet show them."""
    if three_phase is None:
        three_phase = tension != "230 V"
    volts = 400 * math.sqrt(3) if three_phase else 230
    ws = [float(str(w).replace(",", ".")) for w in watts]
    out = dict(AMIN=_comma2(min(ws) / volts / power_factor), AMAX=_comma2(max(ws) / volts / power_factor),
               WMIN=str(round(min(ws))), WMAX=str(round(max(ws))))
    if means:
        out.update(AMOY=_comma2(sum(ws) / len(ws) / volts / power_factor), WMOY=str(round(sum(ws) / len(ws))),
                   TMOY="40")
    return out


def _comma2(x):
    return f"{x:.2f}".replace(".", ",")


AD_COLUMNS = ["TYPEAD", "RPM"] + [f"M3_{i}" for i in range(1, 6)] + [f"NSTAT{i}" for i in range(1, 6)]
_HUMP = (30.0, 52.0, 60.0, 55.0, 40.0)


def sound_type(code):
    return f"AD-{code}"


def sound_row(code, points):
    """The AD row of one fan from its curve points (airflow, speed): at the fan's full speed,
    airflows from 0 to 15 % beyond the largest airflow of the curve brought to that speed."""
    ref = max(n for _, n in points)
    reach = max(q * ref / n for q, n in points if n > 0)
    top = math.ceil(reach * 1.15 / 100.0) * 100.0
    return [sound_type(code), float(ref)] + [top * k / 4 for k in range(5)] + list(_HUMP)
