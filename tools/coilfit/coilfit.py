#!/usr/bin/env python3
"""Refrigerant coefficient builder of the coil library.

Reads the saturated-property tables in data/ (one CSV per refrigerant index),
keeps every coefficient that the library's reference sets define (given.py),
fits the remaining ones by weighted least squares with the family and degree
of each set's map, and writes the C++ table that the library compiles:

    python3 tools/coilfit/coilfit.py            # writes libs/coilcalc/src/refrigerant_sets.inc
    python3 tools/coilfit/coilfit.py --report   # also prints the error report

Plain Python only (no numpy): the fits use a Householder QR on a scaled
argument, so degree-10 polynomials over -50..70 degC stay well conditioned.
"""
import csv
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import given  # noqa: E402

DATA = os.path.join(HERE, "data")
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "libs", "coilcalc", "src", "refrigerant_sets.inc"))
REPORT = os.path.join(HERE, "fit_report.txt")

FILES = {
    1: "01-R718", 2: "02-R717", 3: "03-R744", 4: "04-R22", 5: "05-R123", 6: "06-R134a",
    7: "07-R152a", 8: "08-R404A", 9: "09-R407C", 10: "10-R410A", 11: "11-R507A",
    12: "12-R290", 13: "13-R600A", 14: "14-R1270", 15: "15-R1234yf", 16: "16-R448A",
    18: "18-R407F", 19: "19-R1233zdE", 20: "20-R32", 21: "21-R455A", 22: "22-R452A",
    23: "23-R245fa", 24: "24-R513A", 25: "25-R1234zeE", 26: "26-R417A", 27: "27-R454A",
    28: "28-R454B", 29: "29-R454C",
}

# Mixture-model blends: the tables give only estimates for transport and surface tension.
ESTIMATED = {16, 18, 21, 22, 24, 26, 27, 28, 29}
# R1233zd(E): no transport values in its table and none published that we could use;
# conductivity and viscosity reuse the fits of R245fa (index 23), the closest fluid.
BORROW = {19: (23, (3, 4, 7, 8))}
# Enthalpy reference shift of index 1 (its sets give 47 955.85 J/kg at 0 degC).
H_OFFSET = {1: 47955.85 - 200000.0}

COLUMN = {1: "rhoL", 2: "cpL", 3: "kL", 4: "muL", 5: "rhoV", 6: "cpV", 7: "kV", 8: "muV",
          10: "sigma", 11: "hL", 13: "dpdT"}

# Output map: index -> {output: family code}. Family codes as in the library:
# Pn polynomial, En exponential polynomial, R, ER, Qn, KE, SP, RT, DH, 0; suffix D = at T - glide.
P5ROW = "P5 D,P5 D,P5 D,E5 D,P5,P5,P5,E5,DH,P5,P5 D,P5"
MAP_TEXT = {
    1: "P5,P5,P5,E5,P5,P5,P5,P5,P5,P5,P5,P5,0",
    2: "P5,P2,P3,E2,P5,P2,P2,E2,P5,P5,P5,P5,0",
    3: "R,R,ER,Q5,ER,ER,R,R,DH,R,ER,ER,0",
    4: "P5,P2,P2,E2,P5,P2,P2,E2,P5,P5,P5,P5,0",
    5: "P5,P5,P1,KE,P5,P5,P1,R,P5,SP,P5,P5,0",
    6: "P5,P5,P1,E5,P5,P5,P2,E5,P5,SP,P5,P5,0",
    7: "P5,RT,P1,KE,P5,P5,P2,P5,P5,SP,P5,P5,0",
    8: "P5,RT,P1,E3,P5,P5,P4,R,P5,P3,P5,P5,P5",
    9: "P5,RT,P1,E3,P5,P5,P4,R,P5,P3,P5,P5,P5",
    10: "P5,RT,P1,E3,P5,P5,P4,R,P5,P3,P5,P5,P5",
    11: "P5,RT,P1,E3,P5,P5,P4,R,P5,P3,P5,P5,0",
    12: "P5,P1,P0,E2,P5,P1,P1,E1,P5,P5,P5,P5,0",
    13: "P5,P2,P1,E1,P5,P2,P1,E1,P5,P5,P5,P5,0",
    14: "P5,P5,R,ER,P5,P5,ER,R,P5,R,P5,P5,0",
    15: "P5,P5,P5,E5,P5,P5,P5,E5,DH,P5,P5 D,P5,0",
    16: P5ROW + ",P5",
    18: P5ROW + ",P5",
    19: "P5 D,P5 D,P5 D,E5 D,P5,P5,P5,E5,DH,SP,P5 D,P5,0",
    20: P5ROW + ",0",
    21: P5ROW + ",P5",
    22: P5ROW + ",P5",
    23: P5ROW + ",0",
    24: "P5 D,P5 D,P5 D,E5 D,P5,P5,P5,E5,DH,P5,P5 D,P0,P5",
    25: P5ROW + ",0",
    26: P5ROW + ",P5",
    27: "P6 D,P8 D,P6 D,P6 D,P10,P8,P6,P6,DH,P6,P6 D,P6,P6",
    28: "P6 D,P8 D,P6 D,P6 D,P10,P10,P8,P6,DH,P6,P6 D,P6,P10",
    29: "P6 D,P6 D,P6 D,P6 D,P8,P6,P6,P6,DH,P6,P6 D,P6,P6",
}
OUTPUTS = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14]
DH_DEGREE = {i: (6 if i >= 27 else 5) for i in range(1, 30)}


def parse_map():
    m = {}
    for idx, text in MAP_TEXT.items():
        cells = [c.strip() for c in text.split(",")]
        assert len(cells) == 13, idx
        m[idx] = {}
        for out, cell in zip(OUTPUTS, cells):
            at_d = cell.endswith(" D")
            code = cell[:-2] if at_d else cell
            m[idx][out] = (code, at_d)
    return m


def read_table(idx):
    path = os.path.join(DATA, FILES[idx] + ".csv")
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    table = []
    for r in rows:
        table.append({k: float(v) for k, v in r.items()})
    return table


def poly(c, x):
    v = 0.0
    for a in reversed(c):
        v = v * x + a
    return v


def lstsq_basis(rows, ys, ws):
    """Weighted least squares on arbitrary basis values (rows of basis values per sample).
    The columns are scaled to unit size first, so that bases of very different magnitude
    (1/K next to K^2) stay well conditioned; returns the coefficients of the basis."""
    n = len(rows[0])
    scale = [max(abs(r[j]) for r in rows) or 1.0 for j in range(n)]
    a = [[w * r[j] / scale[j] for j in range(n)] for r, w in zip(rows, ws)]
    b = [w * y for y, w in zip(ys, ws)]
    coef = _qr_solve(a, b, n)
    return [c / sc for c, sc in zip(coef, scale)]


def _qr_solve(a, b, n):
    m = len(a)
    for j in range(n):
        norm = math.sqrt(sum(a[i][j] ** 2 for i in range(j, m)))
        if norm == 0.0:
            continue
        alpha = -norm if a[j][j] > 0 else norm
        v = [0.0] * m
        for i in range(j, m):
            v[i] = a[i][j]
        v[j] -= alpha
        vv = sum(v[i] ** 2 for i in range(j, m))
        if vv == 0.0:
            continue
        for k in range(j, n):
            s = sum(v[i] * a[i][k] for i in range(j, m)) * 2.0 / vv
            for i in range(j, m):
                a[i][k] -= s * v[i]
        s = sum(v[i] * b[i] for i in range(j, m)) * 2.0 / vv
        for i in range(j, m):
            b[i] -= s * v[i]
    coef = [0.0] * n
    for j in reversed(range(n)):
        s = b[j] - sum(a[j][k] * coef[k] for k in range(j + 1, n))
        coef[j] = s / a[j][j] if a[j][j] != 0.0 else 0.0
    return coef


def lstsq(xs, ys, ws, degree, scale):
    """Weighted least squares polynomial in x/scale by Householder QR; returns coefficients in x."""
    n = degree + 1
    a = [[w * (x / scale) ** k for k in range(n)] for x, w in zip(xs, ws)]
    b = [w * y for y, w in zip(ys, ws)]
    m = len(a)
    for j in range(n):
        norm = math.sqrt(sum(a[i][j] ** 2 for i in range(j, m)))
        if norm == 0.0:
            continue
        alpha = -norm if a[j][j] > 0 else norm
        v = [0.0] * m
        for i in range(j, m):
            v[i] = a[i][j]
        v[j] -= alpha
        vv = sum(v[i] ** 2 for i in range(j, m))
        if vv == 0.0:
            continue
        for k in range(j, n):
            s = sum(v[i] * a[i][k] for i in range(j, m)) * 2.0 / vv
            for i in range(j, m):
                a[i][k] -= s * v[i]
        s = sum(v[i] * b[i] for i in range(j, m)) * 2.0 / vv
        for i in range(j, m):
            b[i] -= s * v[i]
    coef = [0.0] * n
    for j in reversed(range(n)):
        s = b[j] - sum(a[j][k] * coef[k] for k in range(j + 1, n))
        coef[j] = s / a[j][j]
    return [c / scale ** k for k, c in enumerate(coef)]


# ---- evaluation, mirrored from the library, used for the report ---------------------------

def evaluate(fit, t):
    fam = fit["family"]
    c = fit["c"]
    s = fit.get("s", 1.0)
    k = t + 273.16
    if fam == "0":
        return 0.0
    if fam in ("P", "DH"):
        return poly(c, t)
    if fam == "E":
        return s * math.exp(poly(c, t))
    if fam in ("R", "ER", "DHR"):
        p = c[0:3]
        d = c[3:6]
        v = (p[0] + p[1] * t + p[2] * t * t) / (1 + d[0] * t + d[1] * t * t + d[2] * t ** 3)
        return s * (math.exp(v) if fam == "ER" else v)
    if fam == "Q":
        return s * math.sqrt(poly(c, t))
    if fam == "KE":
        return s * math.exp(c[0] / k + c[1] + c[2] * k + c[3] * k * k)
    if fam == "SP":
        return c[0] * (1 - k / c[1]) ** c[2]
    if fam == "RT":
        tau = 1 - k / c[0]
        return s * (c[1] + c[2] * tau ** (1 / 9) + c[3] * tau ** (2 / 9) + c[4] * tau ** (1 / 3)
                    + c[5] * tau ** (2 / 3))
    raise ValueError(fam)


def glide_of(idx):
    g = given.GLIDE.get(idx)
    return (lambda t: poly(g, t)) if g else (lambda t: 0.0)


LIQUID_OUTPUTS = (1, 2, 3, 4, 11)


def argument(idx, out, fit, row, glide):
    """The temperature at which a fit is judged against a table row. A liquid-side fit is a
    function of the liquid's own temperature: the table's liquid of a blend is the bubble
    point at the dew pressure of T_C, at T_C - glide_K, so that is its argument (the library
    evaluates such a fit at the liquid's temperature: D = T - G for the saturated liquid, TL
    for the liquid enthalpy at TL). A vapour-side fit takes T_C."""
    t = row["T_C"]
    if out in LIQUID_OUTPUTS:
        return t - row["glide_K"]
    return t


def target_column(idx, out):
    if out == 9:
        return None
    col = COLUMN[out]
    if idx in ESTIMATED and col in ("kL", "muL", "kV", "muV", "sigma"):
        col += "_est"
    return col


def fit_sets():
    pmap = parse_map()
    sets = {}
    notes = []
    for idx in sorted(pmap):
        table = read_table(idx)
        glide = glide_of(idx)
        gset = given.SETS.get(idx, {})
        params = given.PARAMS.get(idx, {})
        out_fits = {}
        for out in OUTPUTS:
            code, at_d = pmap[idx][out]
            if out == 14:
                if idx in given.GLIDE:
                    out_fits[14] = {"family": "P", "c": list(given.GLIDE[idx]), "atD": False, "origin": "given"}
                else:
                    out_fits[14] = {"family": "0", "c": [], "atD": False, "origin": "given"}
                continue
            if out in gset:
                f = dict(gset[out])
                f["atD"] = at_d
                f["origin"] = "given"
                out_fits[out] = f
                continue
            if out in params:
                f = dict(params[out])
                f["atD"] = at_d
                f["origin"] = "given"
                out_fits[out] = f
                continue
            if idx in BORROW and out in BORROW[idx][1]:
                out_fits[out] = None  # filled after the donor set exists
                continue
            fam = code[0] if code[0] in "PE" else code
            if code == "0":
                out_fits[out] = {"family": "0", "c": [], "atD": False, "origin": "given"}
                continue
            if fam not in ("P", "E", "DH"):
                raise RuntimeError("no parameters for index %d output %d family %s" % (idx, out, code))
            degree = DH_DEGREE[idx] if code == "DH" else int(code[1:])
            off = H_OFFSET.get(idx, 0.0)
            xs, ys, ws = [], [], []
            for r in table:
                t = r["T_C"]
                if out == 9:
                    y = r["hV"] + off if code == "DH" else r["hV"] - r["hL"]
                else:
                    y = r[target_column(idx, out)]
                    if out == 11:
                        y += off
                if math.isnan(y):
                    continue
                xs.append(argument(idx, out, {"atD": at_d}, r, glide))
                ys.append(y)
                # the difference family is judged on the latent heat it yields
                ws.append(1.0 / abs(r["hV"] - r["hL"]) if code == "DH" else 1.0 / abs(y))
            if fam == "E":
                s = 1e-6 if out in (4, 8) else 1.0
                c = lstsq(xs, [math.log(y / s) for y in ys], [1.0] * len(xs), degree, 60.0)
                f = {"family": "E", "s": s, "c": c}
            else:
                c = lstsq(xs, ys, ws, degree, 60.0)
                f = {"family": "DH" if code == "DH" else "P", "c": c}
            f["atD"] = at_d
            f["origin"] = "fitted"
            out_fits[out] = f
        sets[idx] = out_fits
    refits = refit_given(sets)
    for idx, (donor, outs) in BORROW.items():
        for out in outs:
            f = dict(sets[donor][out])
            f["origin"] = "borrowed from index %d" % donor
            sets[idx][out] = f
        notes.append("index %d outputs %s reuse the fits of index %d" % (idx, outs, donor))
    sets[17] = sets[16]
    return sets, notes, refits


# ---- refits of given fits that lie far off their tables --------------------------------------

REFIT_BOUND = 0.05  # a given fit more than 5 % off its table anywhere in the table's range is refitted


def samples(idx, out, f, table, glide):
    """(argument, table value, temperature) of every row with a value for the output."""
    off = H_OFFSET.get(idx, 0.0)
    res = []
    for r in table:
        if out == 9:
            res.append((r["T_C"], r["hV"] - r["hL"], r["T_C"]))
            continue
        y = r[target_column(idx, out)]
        if out == 11:
            y += off
        if math.isnan(y):
            continue
        res.append((argument(idx, out, f, r, glide), y, r["T_C"]))
    return res


def max_error(f, pts):
    worst, tw = 0.0, None
    for x, y, t in pts:
        try:
            v = evaluate(f, x)
        except (ValueError, OverflowError, ZeroDivisionError):
            return float("inf"), t
        e = abs(v - y) / abs(y)
        if e > worst:
            worst, tw = e, t
    return worst, tw


def _rational_rows(xs, ys, active, weights):
    rows, rhs, ws = [], [], []
    for x, y, w in zip(xs, ys, weights):
        rows.append([1.0, x, x * x] + [-y * x ** (k + 1) for k in active])
        rhs.append(y)
        ws.append(w)
    return rows, rhs, ws


def refit_family(f, pts):
    """A new fit of the same family and structure (degree, active terms, scale, fixed critical
    temperature) by weighted least squares; None when the family has no refit here."""
    fam = f["family"]
    s = f.get("s", 1.0)
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    if fam == "P":
        # least squares in the relative error, then Lawson's reweighting towards the smallest
        # largest error (the report judges the largest)
        deg = len(f["c"]) - 1
        base = [1.0 / abs(y) for y in ys]
        lw = [1.0] * len(ys)
        best = None
        for _ in range(60):
            c = lstsq(xs, ys, [b * math.sqrt(w) for b, w in zip(base, lw)], deg, 60.0)
            err = [abs(poly(c, x) - y) / abs(y) for x, y in zip(xs, ys)]
            if best is None or max(err) < best[0]:
                best = (max(err), c)
            total = sum(w * e for w, e in zip(lw, err)) or 1.0
            lw = [w * e / total * len(ys) + 1e-12 for w, e in zip(lw, err)]
        return {"family": "P", "c": best[1]}
    if fam == "E":
        c = lstsq(xs, [math.log(y / s) for y in ys], [1.0] * len(xs), len(f["c"]) - 1, 60.0)
        return {"family": "E", "s": s, "c": c}
    if fam in ("R", "ER"):
        active = [k for k in range(3) if f["c"][3 + k] != 0.0]
        target = [math.log(y / s) if fam == "ER" else y / s for y in ys]
        den = [1.0] * len(xs)
        c = None
        for _ in range(8):  # linearised rational fit, reweighted by the last denominator
            w = [1.0 / abs(d) / (1.0 if fam == "ER" else abs(t)) for d, t in zip(den, target)]
            rows, rhs, ws = _rational_rows(xs, target, active, w)
            sol = lstsq_basis(rows, rhs, ws)
            d = [0.0, 0.0, 0.0]
            for k, v in zip(active, sol[3:]):
                d[k] = v
            c = sol[:3] + d
            den = [1 + d[0] * x + d[1] * x * x + d[2] * x ** 3 for x in xs]
        lo, hi = min(xs) - 5, max(xs) + 5
        grid = [lo + (hi - lo) * i / 400 for i in range(401)]
        dens = [1 + c[3] * x + c[4] * x * x + c[5] * x ** 3 for x in grid]
        if min(dens) <= 0.0:
            return None  # a pole inside the range: no usable rational
        return {"family": fam, "s": s, "c": c}
    if fam == "KE":
        terms = 4 if f["c"][3] != 0.0 else 3
        rows = [[1.0 / (x + 273.16), 1.0, x + 273.16, (x + 273.16) ** 2][:terms] for x in xs]
        c = lstsq_basis(rows, [math.log(y / s) for y in ys], [1.0] * len(xs))
        return {"family": "KE", "s": s, "c": c + [0.0] * (4 - terms)}
    if fam == "RT":
        tc = f["c"][0]
        rows = []
        for x in xs:
            tau = 1 - (x + 273.16) / tc
            rows.append([1.0, tau ** (1 / 9), tau ** (2 / 9), tau ** (1 / 3), tau ** (2 / 3)])
        c = lstsq_basis(rows, [y / s for y in ys], [s / abs(y) for y in ys])
        return {"family": "RT", "s": s, "c": [tc] + c}
    if fam == "SP":
        tc = f["c"][1]
        rows = [[1.0, math.log(1 - (x + 273.16) / tc)] for x in xs]
        c = lstsq_basis(rows, [math.log(y) for y in ys], [1.0] * len(xs))
        return {"family": "SP", "c": [math.exp(c[0]), tc, c[1]]}
    if fam == "Q":
        sq = [(y / s) ** 2 for y in ys]
        return {"family": "Q", "s": s, "c": lstsq(xs, sq, [1.0 / v for v in sq], len(f["c"]) - 1, 60.0)}
    return None


def refit_given(sets):
    """Refits, within their own family and structure, the given fits (the glide fits and the
    latent heats aside) that lie more than REFIT_BOUND off their tables."""
    refits = []
    for idx in sorted(sets):
        if idx == 17 or idx not in FILES:
            continue
        table = read_table(idx)
        glide = glide_of(idx)
        for out in OUTPUTS:
            f = sets[idx].get(out)
            if f is None or f["origin"] != "given" or out == 14 or f["family"] == "0":
                continue
            if out == 9 and f["family"] != "P":  # a latent heat as a difference goes with output 11
                continue
            if idx in BORROW and out in BORROW[idx][1]:
                continue
            pts = samples(idx, out, f, table, glide)
            if not pts:
                continue
            before, t_before = max_error(f, pts)
            if before <= REFIT_BOUND:
                continue
            g = refit_family(f, pts)
            after = float("inf")
            if g is not None:
                g["atD"] = f["atD"]
                after, t_after = max_error(g, pts)
            if g is None or after >= before:
                refits.append((idx, out, f["family"], before, t_before, None, None))
                continue
            g["origin"] = "refitted"
            sets[idx][out] = g
            refits.append((idx, out, f["family"], before, t_before, after, t_after))
    return refits


# ---- accuracy over the coils' range ---------------------------------------------------------

# The saturation temperatures of the library's evaporators and condensers (degC). Every output
# must stay within BOUND of its table there (the glide within GLIDE_BOUND kelvin), in the form
# its set's map prescribes. A fit is first judged over its whole table; where it does not hold
# it is refitted (least largest error) over the table, then over the coils' range; a fit that
# holds there is valid as far beyond it as it still holds; one that cannot hold anywhere in the
# form is valid only over the largest span of the coils' range where a refit holds. Each fit
# carries the argument range where it holds; the library refuses a refrigerant coil outside it.
COIL_RANGE = (-40.0, 65.0)
BOUND = 0.05
GLIDE_BOUND = 0.5


def _lawson(xs, ys, deg, rel, iters):
    """Polynomial of degree `deg` with the least largest error (relative or absolute)."""
    base = [1.0 / abs(y) if rel else 1.0 for y in ys]
    lw = [1.0] * len(ys)
    best = None
    for _ in range(iters):
        c = lstsq(xs, ys, [b * math.sqrt(w) for b, w in zip(base, lw)], deg, 60.0)
        err = [abs(poly(c, x) - y) * b for x, y, b in zip(xs, ys, base)]
        if best is None or max(err) < best[0]:
            best = (max(err), c)
        total = sum(w * e for w, e in zip(lw, err)) or 1.0
        lw = [w * e / total * len(ys) + 1e-12 for w, e in zip(lw, err)]
    return best[1]


class Judged:
    """One output of one set as the library evaluates it, against its table rows."""

    def __init__(self, idx, out, sets, table, glide):
        self.idx, self.out, self.sets = idx, out, sets
        self.glide = out == 14
        self.rows = []  # (argument, table value, T_C, offset)
        off = H_OFFSET.get(idx, 0.0)
        f = sets[idx][out]
        liq = sets[idx].get(11)
        for r in table:
            t = r["T_C"]
            if self.glide:
                self.rows.append((t, r["glide_K"], t, 0.0))
                continue
            if out == 9:
                y = r["hV"] - r["hL"]
                shift = 0.0
                if f["family"] in ("DH", "DHR"):
                    # the latent heat is hV(T) minus output 11 as the library evaluates it
                    shift = evaluate(liq, t - glide(t) if liq["atD"] else t)
                self.rows.append((t, y, t, shift))
                continue
            y = r[target_column(idx, out)]
            if out == 11:
                y += off
            if math.isnan(y):
                continue
            self.rows.append((argument(idx, out, f, r, glide), y, t, 0.0))

    def value(self, f, x, shift):
        return evaluate(f, x) - shift

    def error(self, f, row):
        x, y, t, shift = row
        try:
            v = self.value(f, x, shift)
        except (ValueError, OverflowError, ZeroDivisionError):
            return float("inf")
        if not math.isfinite(v):
            return float("inf")
        return abs(v - y) if self.glide else abs(v - y) / abs(y)

    def worst(self, f, rows):
        w, tw = 0.0, None
        for r in rows:
            e = self.error(f, r)
            if e > w:
                w, tw = e, r[2]
        return w, tw

    def holds(self, f, rows):
        return self.worst(f, rows)[0] <= (GLIDE_BOUND if self.glide else BOUND)

    def refit(self, f, rows, iters=60):
        """A fit of the same form with the least largest error over `rows`; None when the form
        has no refit here."""
        fam = f["family"]
        xs = [r[0] for r in rows]
        if fam == "P" or fam == "DH":
            ys = [r[1] + r[3] for r in rows]  # DH: the hV that gives the table's latent heat
            c = _lawson(xs, ys, len(f["c"]) - 1, not self.glide, iters)
            g = dict(f)
            g["c"] = c
            return g
        if fam == "E":
            s = f.get("s", 1.0)
            ys = [math.log(r[1] / s) for r in rows]
            c = _lawson(xs, ys, len(f["c"]) - 1, False, iters)
            g = dict(f)
            g["c"] = c
            return g
        if fam == "0" or fam == "DHR":
            return None
        g = refit_family(f, [(r[0], r[1], r[2]) for r in rows])
        if g is None:
            return None
        g["atD"] = f["atD"]
        return g


def _extend(j, f, rows, first, last):
    """The widest run of rows around rows[first..last] where `f` holds."""
    bound = GLIDE_BOUND if j.glide else BOUND
    while first > 0 and j.error(f, rows[first - 1]) <= bound:
        first -= 1
    while last < len(rows) - 1 and j.error(f, rows[last + 1]) <= bound:
        last += 1
    return first, last


def _best_window(j, f, rows):
    """The longest run of rows over which a refit holds (two pointers over the rows); runs of
    no more rows than the form has coefficients are not judged."""
    terms = len(f["c"]) + (1 if f["family"] in ("P", "E", "DH") else 0)
    best = None
    lo = 0
    for hi in range(len(rows)):
        while hi - lo + 1 > terms:
            g = j.refit(f, rows[lo:hi + 1], iters=20)
            if g is not None and j.holds(g, rows[lo:hi + 1]):
                break
            lo += 1
        if hi - lo + 1 > terms:
            # the longest run; between runs of one length, the one nearest the middle of the
            # coils' range
            mid = 0.5 * (COIL_RANGE[0] + COIL_RANGE[1])
            centre = abs(0.5 * (rows[lo][2] + rows[hi][2]) - mid)
            if best is None or hi - lo > best[1] - best[0] or (hi - lo == best[1] - best[0] and centre < best[2]):
                best = (lo, hi, centre)
    return best


def make_accurate(sets):
    """Refits and ranges of every output (the borrowed fits stay as their donor has them); a
    list of (idx, out, family, origin, worst, T at worst, lo, hi, cut) for the report."""
    lines = []
    for idx in sorted(sets):
        if idx == 17 or idx not in FILES:
            continue
        table = read_table(idx)
        # the glide first: the latent heat of the difference family reads output 11 at D
        for out in [14] + [o for o in OUTPUTS if o != 14]:
            glide = glide_of_set(sets[idx])
            f = sets[idx][out]
            if f["family"] == "0" and out != 14:
                f["range"] = (-1e9, 1e9)
                continue
            if f["family"] == "0":  # no glide
                f["range"] = (-1e9, 1e9)
                continue
            if f["origin"].startswith("borrowed"):
                continue  # judged with its donor (no table values of its own)
            j = Judged(idx, out, sets, table, glide)
            rows = j.rows
            if not rows:
                f["range"] = (-1e9, 1e9)
                continue
            cut = False
            if not j.holds(f, rows):
                g = j.refit(f, rows)
                if g is not None and j.worst(g, rows)[0] < j.worst(f, rows)[0]:
                    g["origin"] = "refitted" if f["origin"] == "given" else f["origin"]
                    sets[idx][out] = f = g
            if j.holds(f, rows):
                first, last = 0, len(rows) - 1
            else:
                coil = [k for k, r in enumerate(rows) if COIL_RANGE[0] <= r[2] <= COIL_RANGE[1]]
                sub = rows[coil[0]:coil[-1] + 1]
                g = j.refit(f, sub)
                if g is not None and j.holds(g, sub):
                    first, last = _extend(j, g, rows, coil[0], coil[-1])
                else:
                    w = _best_window(j, f, sub) if g is not None else None
                    if w is None:
                        raise RuntimeError("index %d output %d holds nowhere" % (idx, out))
                    g = j.refit(f, sub[w[0]:w[1] + 1])
                    first, last = _extend(j, g, rows, coil[0] + w[0], coil[0] + w[1])
                    cut = True
                g["origin"] = "refitted" if f["origin"] in ("given", "refitted") else "fitted"
                sets[idx][out] = f = g
            f["range"] = (rows[first][0], rows[last][0])
            worst, tw = j.worst(f, rows[first:last + 1])
            lines.append((idx, out, f["family"], f["origin"], worst, tw, rows[first][2], rows[last][2], cut,
                          j.glide))
    for idx, (donor, outs) in BORROW.items():
        for out in outs:
            f = dict(sets[donor][out])
            f["origin"] = "borrowed from index %d" % donor
            sets[idx][out] = f
    sets[17] = sets[16]
    return lines


def glide_of_set(s):
    f = s.get(14)
    if f is None or f["family"] == "0":
        return lambda t: 0.0
    return lambda t: poly(f["c"], t)


def fit_saturation():
    """Saturation-pressure polynomials (kPa, degree 5) that the library adds or mends."""
    res = {}
    for idx in (5, 13, 14, 22):
        table = read_table(idx)
        xs = [r["T_C"] for r in table]
        ys = [r["p_sat_Pa"] / 1000.0 for r in table]
        res[idx] = lstsq(xs, ys, [1.0 / y for y in ys], 5, 60.0)
    return res


FAMILY_CPP = {"0": "kZero", "P": "kPoly", "E": "kExpPoly", "R": "kRational", "ER": "kExpRational",
              "Q": "kSqrtPoly", "KE": "kKelvinExp", "SP": "kSurfacePower", "RT": "kReducedSeries",
              "DH": "kDiffPoly", "DHR": "kDiffRational"}


def cpp_fit(f):
    c = list(f["c"])
    n = len(c)
    c += [0.0] * (11 - n)
    nums = ", ".join(repr(float(v)) for v in c)
    lo, hi = f.get("range", (-1e9, 1e9))
    return "{%s, %d, %d, %r, {%s}, %r, %r}" % (FAMILY_CPP[f["family"]], 1 if f["atD"] else 0, n,
                                               float(f.get("s", 1.0)), nums, float(lo), float(hi))


def write_cpp(sets, sat):
    lines = ["// Generated by tools/coilfit/coilfit.py from tools/coilfit/data and tools/coilfit/given.py.",
             "// Do not edit by hand: change the builder and run it again.",
             "// Layout: kRefrigerantSets[index - 1].out[output], outputs 1..14 (12 unused).",
             "// Each entry: {family, evaluated at D, coefficient count, scale s, coefficients,",
             "// lowest and highest argument (degC) where the fit holds within 5 % of its table, the",
             "// glide within 0.5 K}.",
             "static const RefrigerantSet kRefrigerantSets[29] = {"]
    for idx in range(1, 30):
        lines.append("  {{ // index %d" % idx)
        row = []
        for out in range(0, 15):
            if out in sets[idx]:
                row.append("    " + cpp_fit(sets[idx][out]) + ",  // output %d, %s" % (out, sets[idx][out]["origin"]))
            else:
                row.append("    {kZero, 0, 0, 1.0, {}, -1e9, 1e9},  // output %d unused" % out)
        lines += row
        lines.append("  }},")
    lines.append("};")
    lines.append("")
    lines.append("// Origin of each fit: 0 defined by the reference sets, 1 fitted here, 2 reused from another index,")
    lines.append("// 3 a reference fit refitted here (it lay more than 5 % off its table).")
    lines.append("static const unsigned char kFitOrigin[29][15] = {")
    for idx in range(1, 30):
        row = []
        for out in range(15):
            f = sets[idx].get(out)
            o = 0
            if f is not None:
                o = 3 if f["origin"] == "refitted" else 1 if f["origin"] == "fitted" else (2 if f["origin"].startswith("borrowed") else 0)
            row.append(str(o))
        lines.append("  {%s},  // index %d" % (", ".join(row), idx))
    lines.append("};")
    lines.append("")
    lines.append("// Saturation-pressure polynomials in kPa fitted to the tables (indices 5, 13, 14, 22).")
    for idx, c in sorted(sat.items()):
        lines.append("static const double kSaturationFit%d[6] = {%s};" % (idx, ", ".join(repr(v) for v in c)))
    with open(OUT, "w") as f:
        f.write("\n".join(lines) + "\n")


def accuracy_report(lines, sets, sat, refits):
    out = ["# Every output over the argument range where it holds (the library refuses a refrigerant",
           "# coil outside it): index output family origin worst_error T_at_worst range_degC [cut].",
           "# worst_error is relative (0.05 = 5 %), the glides' (output 14) in kelvin. The coils use",
           "# saturation temperatures of %g to %g degC; 'cut' marks a fit that cannot hold over all of" % COIL_RANGE,
           "# it in its form and holds over the range given."]
    for idx, o, fam, origin, worst, tw, lo, hi, cut, glide in lines:
        out.append("%2d %2d %-3s %-10s %.5f%s %6s %g..%g%s" % (idx, o, fam, origin, worst, " K" if glide else "",
                                                          tw, lo, hi, " cut" if cut else ""))
    cuts = [l for l in lines if l[8]]
    out.append("# %d outputs cut to a part of the coils' range" % len(cuts))
    out.append("# refits of given fits more than %g %% off their tables over the whole table (same family and structure):"
               % (REFIT_BOUND * 100))
    out.append("# refit index output family max_rel_error_before T_at_max max_rel_error_after T_at_max")
    for idx, o, fam, before, tb, after, ta in refits:
        if after is None:
            out.append("refit %2d %2d %-3s %.5f %6s kept (no better fit in the family)" % (idx, o, fam, before, tb))
        else:
            out.append("refit %2d %2d %-3s %.5f %6s %.5f %6s" % (idx, o, fam, before, tb, after, ta))
    for idx, c in sat.items():
        table = read_table(idx)
        worst = max(abs(poly(c, r["T_C"]) - r["p_sat_Pa"] / 1000) / (r["p_sat_Pa"] / 1000) for r in table)
        out.append("sat %2d P5 fitted %.5f" % (idx, worst))
    return "\n".join(out) + "\n"


def main():
    sets, notes, refits = fit_sets()
    lines = make_accurate(sets)
    sat = fit_saturation()
    write_cpp(sets, sat)
    rep = accuracy_report(lines, sets, sat, refits)
    with open(REPORT, "w") as f:
        f.write(rep)
        for n in notes:
            f.write("# " + n + "\n")
    if "--report" in sys.argv:
        sys.stdout.write(rep)
    print("wrote", OUT)


if __name__ == "__main__":
    main()
