"""The electric supplies of the sample units: the current a mains line carries from what it
feeds (heaters at their power and supply, fans at their largest current) and the protection it
is given. The product generators write their supply rows with it."""
import math

# The circuit breakers a line is protected with (A, characteristic C).
BREAKERS = [6, 10, 13, 16, 20, 25, 32, 40, 50, 63]


def _number(v):
    try:
        return float(str(v).replace(",", ".").strip())
    except (TypeError, ValueError):
        return None


def volts_of(supply):
    """The voltage of a supply text ("230 V 1~", "400 V 3N~") and whether it is three-phase."""
    text = str(supply or "")
    volts = _number(text.split("V")[0]) if "V" in text else None
    three = "3" in text.split("V", 1)[1] if volts is not None else False
    return volts, three


def volts_text(supply):
    """The voltage of a supply text as a supply row prints it ("230 V 1~" -> "230 V")."""
    volts, _ = volts_of(supply)
    return f"{volts:g} V"


def heater_current(kw, supply):
    """The current (A per phase) a heater of `kw` kW draws on its supply: P / U on one phase,
    P / (sqrt(3) U) on three."""
    volts, three = volts_of(supply)
    if not volts or kw is None:
        raise SystemExit(f"supplies: no current for a heater of {kw} kW on \"{supply}\"")
    return kw * 1000.0 / (volts * (math.sqrt(3) if three else 1.0))


def fan_current(db, code):
    """The largest current (A) of an EC fan of the shared database: its nominal largest
    current, or the largest of its current curve when that is higher."""
    row = db.execute('SELECT * FROM Fan_ecm WHERE CODEID=? COLLATE NOCASE', (code,)).fetchone()
    if row is None:
        raise SystemExit(f"supplies: no EC fan {code}")
    names = [d[0] for d in db.execute('SELECT * FROM Fan_ecm LIMIT 0').description]
    r = dict(zip(names, row))
    amps = [_number(r.get(f"AMP_{i:02d}")) for i in range(1, 16)]
    amps = [a for a in amps if a is not None]
    largest = max(amps + [_number(r.get("AMAX")) or 0.0])
    if not largest > 0:
        raise SystemExit(f"supplies: EC fan {code} has no current")
    return largest


def fan_supply(db, code):
    """The supply text of an EC fan of the shared database (its TENSION, "230 V" or "400 V")."""
    row = db.execute('SELECT TENSION FROM Fan_ecm WHERE CODEID=? COLLATE NOCASE', (code,)).fetchone()
    if row is None or not str(row[0] or "").strip():
        raise SystemExit(f"supplies: EC fan {code} names no supply")
    return row[0]


def heaters(db, pgm, model):
    """The electric heaters of a model in the shared components (singularites): code (KWin,
    KWout) to (kW, supply text)."""
    out = {}
    for sing, kw, supply in db.execute(
            "SELECT sing, kw, txt2 FROM singularites WHERE PGM=? AND groupe=? AND sing IN ('KWin', 'KWout')",
            (pgm, model)):
        if kw:
            out[sing] = (float(kw), supply)
    return out


def amps_text(current, suffix=" A"):
    """A current as the supply rows print it: one decimal, rounded up so that it never reads
    below the current."""
    tenths = math.ceil(round(current * 10.0, 6))
    return f"{tenths / 10:.1f}".replace(".", ",") + suffix


def protection(current, stored=None):
    """The protection of a line: the stored one ("C16") while its rating is at or above the
    current, else the smallest breaker that is."""
    if stored:
        rating = _number(str(stored).strip().lstrip("CBDcbd").split()[0].rstrip("Aa"))
        if rating is not None and rating >= current:
            return stored
    for b in BREAKERS:
        if b >= current:
            return f"C{b}"
    raise SystemExit(f"supplies: no breaker for {current:.1f} A")
