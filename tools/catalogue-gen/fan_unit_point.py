"""A fan unit with an EC fan at one duty point, as the fan-unit programs evaluate it.

The same steps and roundings as the programs' candidate evaluation: the casing's internal
pressure drop A q^B, the fan's full-speed curves fitted by a natural spline (50 points), the
system curve through the duty point and its crossing C with the fan curve, the fan slowed
from C to the duty by the fan laws, the motor efficiency against speed, the power at the
duty and the static fan efficiency (external + internal pressure) x airflow / power. The
catalogue check holds these figures against the programs' own code.

Every input is a text as the databases store it (decimal comma); figures come back as
numbers, or None when the unit cannot serve the duty."""
import math
import struct
from decimal import ROUND_HALF_UP, Decimal

POINTS = 50
CHART = (200, 250, 25, 25)  # width, height, horizontal and vertical margin of the candidate chart
_STEPS = (5000, 3000, 2000, 1000, 500, 300, 200, 100, 50, 30, 20, 10, 5, 3, 2, 1, 0.5, 0.3, 0.2, 0.1)


def f32(v):
    """A number as a single-precision float holds it."""
    return struct.unpack("f", struct.pack("f", v))[0]


def number(text):
    """A stored text as a number, None when empty or not a number."""
    if text is None:
        return None
    t = str(text).strip().replace(",", ".")
    if not t:
        return None
    try:
        v = float(t)
    except ValueError:
        return None
    return v if math.isfinite(v) else None


def rounded(v, precision, digits):
    """The number a figure's text holds: at most `precision` significant digits and
    `digits` decimals, halves away from zero (the programs' fixed-notation texts)."""
    if v == 0 or not math.isfinite(v):
        return 0.0 if v == 0 else v
    d = Decimal(repr(v))
    exp10 = d.adjusted()
    keep = min(precision, exp10 + 1 + digits)
    if keep <= 0:
        first = int(str(abs(d).scaleb(-exp10))[0])
        return math.copysign(10.0 ** (exp10 + 1), v) if keep == 0 and first >= 5 else 0.0
    q = Decimal(1).scaleb(exp10 + 1 - keep)
    return float(d.quantize(q, rounding=ROUND_HALF_UP))


def casing_pressure_drop(a, b, q):
    """The internal pressure drop A q^B of a casing (Pa), 0 unless both coefficients are
    non-zero; an airflow of 0 is taken as 1."""
    if not a or not b:
        return 0.0
    v = a * math.exp(b * math.log(q if q > 0 else 1.0))
    return v if math.isfinite(v) else 0.0


def dynamic_pressure(q, sect_h, sect_l, multiple):
    """The outlet's dynamic pressure (Pa), None without an outlet section."""
    if not (sect_h and sect_h > 0 and sect_l and sect_l > 0):
        return None
    v = q / (sect_h / 1000.0 * (sect_l / 1000.0) * multiple * 3600.0)
    return (v / 4.04) * (v / 4.04) * 9.81


def leading_points(xs, ys):
    """The leading points whose two texts are both filled; None when one is not a number."""
    pts = []
    for x, y in zip(xs, ys):
        if not str(x or "").strip() or not str(y or "").strip():
            break
        vx, vy = number(x), number(y)
        if vx is None or vy is None:
            return None
        pts.append((vx, vy))
    return pts


def natural_spline(points, m=POINTS):
    """`m` points, equally spaced from the first to the last airflow, of the natural cubic
    spline through the points (sorted by x); None when two points share an x."""
    pts = sorted(points, key=lambda p: p[0])
    n = len(pts)
    if n < 2:
        return None
    x0, xn = pts[0][0], pts[-1][0]
    if any(not (pts[i][0] < pts[i + 1][0]) for i in range(n - 1)):
        return None
    h = [pts[i + 1][0] - pts[i][0] for i in range(n - 1)]
    diag, rhs, mm = [0.0] * n, [0.0] * n, [0.0] * n
    for i in range(1, n - 1):
        diag[i] = 2.0 * (h[i - 1] + h[i])
        rhs[i] = 6.0 * ((pts[i + 1][1] - pts[i][1]) / h[i] - (pts[i][1] - pts[i - 1][1]) / h[i - 1])
    for i in range(2, n - 1):
        f = h[i - 1] / diag[i - 1]
        diag[i] -= f * h[i - 1]
        rhs[i] -= f * rhs[i - 1]
    for i in range(n - 2, 0, -1):
        mm[i] = (rhs[i] - h[i] * mm[i + 1]) / diag[i]
    out, seg = [], 0
    for k in range(m):
        u = xn if k == m - 1 else x0 + (xn - x0) * k / (m - 1)
        while seg + 2 < n and u > pts[seg + 1][0]:
            seg += 1
        (ax, ay), (bx, by) = pts[seg], pts[seg + 1]
        hs, ta, tb, ma, mb = h[seg], bx - u, u - ax, mm[seg], mm[seg + 1]
        y = (ma * ta ** 3 / (6 * hs) + mb * tb ** 3 / (6 * hs) + (ay - ma * hs * hs / 6) * ta / hs
             + (by - mb * hs * hs / 6) * tb / hs)
        out.append((u, y))
    return out


def read_off(curve, x):
    """The curve's value at x, linear between its points (single precision); 0 outside."""
    value = 0.0
    for (ax, ay), (bx, by) in zip(curve, curve[1:]):
        if not (ax < bx) or not (ax <= x <= bx):
            continue
        value = f32(ay if x == ax else by if x == bx else ay + (by - ay) * (x - ax) / (bx - ax))
    return value


def bounds(fan, running):
    """The fitted pressure curve's bounds: each value above the bound so far raising it to
    1.02 times that value (running), or 1.02 times the largest values."""
    if running:
        xmax = ymax = 0.0
        for x, y in fan:
            if x > xmax:
                xmax = f32(1.02 * x)
            if y > ymax:
                ymax = f32(1.02 * y)
        return xmax, ymax
    return f32(1.02 * max(x for x, _ in fan)), f32(1.02 * max(y for _, y in fan))


def _axis_step(rng, wanted=8):
    """The chart's axis step for an axis from 0 to `rng` in at most `wanted` divisions, and
    the divisions it needs."""
    if not (rng > 0) or not math.isfinite(rng):
        return 10, 1.0
    step = next((s for s in reversed(_STEPS) if rng / s <= wanted), 0.0)
    decade = 10000.0
    while step == 0.0:
        step = next((m * decade for m in (1, 2, 3, 5) if rng / (m * decade) <= wanted), 0.0)
        decade *= 10.0
    count = int(rng / step)
    if count * step < rng:
        count += 1
    return count, step


def _half_even(v):
    return float(round(v))


def system_curve(q_a, p_tot, xmax, ymax):
    """The system curve p = p_tot (q / q_a)^2 as the candidate chart samples it (until it
    leaves the chart), fitted like the fan curves."""
    width, height, marge_h, marge_v = CHART
    div_x, step_x = _axis_step(xmax)
    div_y, step_y = _axis_step(ymax)
    scale_x = f32((width - 2 * marge_h) / (div_x * step_x))
    scale_y = f32((height - 2 * marge_v) / (div_y * step_y))
    k = 0.5 * math.sqrt(ymax / p_tot)
    pts = []
    for i in range(4, 201, 4):
        x = q_a / 100.0 * i * k
        y = p_tot * (x / q_a) * (x / q_a)
        pts.append((x, y))
        if height - marge_v - _half_even(y * scale_y) <= 25 or _half_even(x * scale_x) + marge_h > 168:
            break
    return natural_spline(pts)


def _crossing(x1, y1, x2, y2, x3, y3, x4, y4):
    if x2 == x1 or x4 == x3:
        return None
    a1 = f32(f32(y2 - y1) / f32(x2 - x1))
    b1 = f32(y1 - f32(a1 * x1))
    a2 = f32(f32(y4 - y3) / f32(x4 - x3))
    b2 = f32(y3 - f32(a2 * x3))
    da = f32(a1 - a2)
    if da == 0:
        return None
    x = f32(f32(b2 - b1) / da)
    return x if math.isfinite(x) else None


def operating_point(system, fan):
    """The airflow where the system curve crosses the fan curve (the last crossing of the
    system curve's segments, each taking its first fan segment), None without one."""
    found = None
    s = [(f32(x), f32(y)) for x, y in system]
    f = [(f32(x), f32(y)) for x, y in fan]
    for (sx1, sy1), (sx2, sy2) in zip(s, s[1:]):
        for (fx1, fy1), (fx2, fy2) in zip(f, f[1:]):
            x = _crossing(sx1, sy1, sx2, sy2, fx1, fy1, fx2, fy2)
            if x is not None and sx1 <= x < sx2 and fx1 <= x < fx2:
                found = x
                break
    return found


def cols(row, prefix, count=15, width=2):
    return [row.get(f"{prefix}{i:0{width}d}" if width else f"{prefix}{i}") for i in range(1, count + 1)]


def evaluate(airflow, pressure, pdc_a, pdc_b, fan, motor, cos_phi, outlet_multiple=1, running_bounds=False):
    """The unit at the duty (airflow m3/h, external pressure Pa): a dict of pdc_int (Pa),
    pa_tot (Pa), watt (W at the duty), eta_stat (%), m3h_C, or None when the unit cannot
    serve it. `fan` is a Fan_ecm row, `motor` its NstatRPMZEK row, `cos_phi` the WabsCosPhi
    row (dicts of column texts), `pdc_a`/`pdc_b` the casing's coefficient texts."""
    q = number(airflow) or 0.0
    a, b = number(pdc_a), number(pdc_b)
    if str(pdc_a or "").strip() and str(pdc_b or "").strip() and (a is None or b is None):
        return None
    pdc_int = rounded(casing_pressure_drop(a or 0.0, b or 0.0, q), 5, 0)
    m3h_a = 1.0 if str(airflow).strip() == "0" else q
    pa_a = 1.0 if str(pressure).strip() == "0" else number(pressure)
    if pa_a is None or q <= 0:
        return None
    pd = dynamic_pressure(m3h_a, number(fan.get("SECT_H")), number(fan.get("SECT_L")), outlet_multiple)
    if pd is None:
        return None
    padyn = rounded(pd, 5, 0)
    pa_tot = rounded(pa_a + pdc_int, 6, 0)
    curves = {}
    for name in ("PSTAT_", "RPM_", "WATT_"):
        pts = leading_points(cols(fan, "M3H_"), cols(fan, name))
        if pts is None:
            return None
        curves[name] = natural_spline(pts)
        if curves[name] is None:
            return None
    pstat, rpm, watt = curves["PSTAT_"], curves["RPM_"], curves["WATT_"]
    xmax, ymax = bounds(pstat, running_bounds)
    if not (m3h_a <= xmax and pa_tot <= ymax and pa_tot > 0 and m3h_a > 0 and m3h_a > pstat[0][0]):
        return None
    x_c = operating_point(system_curve(m3h_a, pa_tot, xmax, ymax), pstat)
    if x_c is None:
        return None
    m3h_c = rounded(x_c, 4, 0)
    p_b = read_off(pstat, m3h_a)
    padispo = rounded(p_b - pa_tot, 5, 0)
    if m3h_c == 0:
        return None
    n_c = read_off(rpm, m3h_c)
    rpm_c, rpm_a = math.trunc(n_c), math.trunc(m3h_a / m3h_c * n_c)
    rpm_b = math.trunc(read_off(rpm, m3h_a))
    watt_c = rounded(read_off(watt, m3h_c), 5, 0)
    watt_b = rounded(read_off(watt, m3h_a), 5, 0)
    eff_pts = leading_points(cols(motor, "RPM", 10, 0), cols(motor, "N", 10, 0)) if motor else None
    eff = natural_spline(eff_pts) if eff_pts else None
    if eff is None:
        return None
    eff_c, eff_a = read_off(eff, rpm_c), read_off(eff, rpm_a)
    if not (rpm_c != 0 and 0 < eff_c <= 100 and 0 < eff_a <= 100 and rpm_b != 0):
        return None
    ratio = rpm_a / rpm_c
    watt_a = rounded(watt_c * ratio * ratio * ratio * (eff_c / eff_a), 5, 0) or 1.0
    at_a = padispo >= 0
    w = watt_a if at_a else watt_b
    cos_pts = leading_points(cols(cos_phi, "WABS_", 10), cols(cos_phi, "COSPHI_", 10)) if cos_phi else []
    cos = read_off(cos_pts, w) if cos_pts and len(cos_pts) >= 2 else 0.0
    if not (w > 0 and cos > 0 and rounded(cos, 6, 2) > 0):
        return None
    p = pa_tot if at_a else rounded(p_b, 5, 0)
    eta_stat = rounded(p * m3h_a * 100.0 / (w * 3600.0), 6, 1)
    eta_tot = rounded((padyn + p) * m3h_a * 100.0 / (w * 3600.0), 6, 1)
    if not (0 < eta_tot <= 100 and eta_stat <= 100):
        return None
    return {"pdc_int": pdc_int, "pa_tot": pa_tot, "watt": w, "eta_stat": eta_stat, "m3h_C": m3h_c,
            "reaches": at_a}
