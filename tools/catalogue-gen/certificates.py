#!/usr/bin/env python3
"""Energy-performance certificate rows (table CertifPEB) for every unit article of a program.

The documents read a unit's certificate by the article code of the first line of its price
grid: the first price row of each model and drawing number whose label starts with the range
name. A code without a row prints a certificate that reads "No" throughout. certificate_rows()
gives the rows the codes of a product database lack, with figures of our own from the model's
airflow range (HR DEBITMIN .. DEBITMAX): four measured airflows from the largest down, none below
the smallest, and the efficiency of the unit's own heat exchanger at each (a wheel's from
rotary_wheel, a plate stack's from the exchanger library).

Usage: certificates.py DATABASE "RANGE" OUT.sql   (the database's other SQL files as input)"""
import glob
import os
import sqlite3
import sys


def _collate(a, b):
    a, b = a.lower(), b.lower()
    return (a > b) - (a < b)


def load(sql_texts):
    """An in-memory database of the given SQL texts, in order."""
    db = sqlite3.connect(":memory:")
    db.create_collation("UNI", _collate)
    for text in sql_texts:
        db.executescript(text)
    return db


def load_files(paths):
    """An in-memory database of the given SQL files, in order."""
    def texts():
        for path in paths:
            with open(path, encoding="utf-8") as f:
                yield f.read()
    return load(texts())


def unit_codes(db, range_name):
    """(code, model) of every unit article: the first price row of each model and drawing."""
    rows = db.execute(
        "SELECT CODEID, TYPEHR FROM prix WHERE TYPEHR<>'ALL' AND LIBELLE LIKE ? AND rowid IN "
        "(SELECT MIN(rowid) FROM prix GROUP BY TYPEHR, NODESSIN) ORDER BY rowid", (range_name + " %",)).fetchall()
    seen, out = set(), []
    for code, model in rows:
        if code and code not in seen:
            seen.add(code)
            out.append((code, model))
    return out


def _columns(db, table):
    return [r[1] for r in db.execute(f'PRAGMA table_info("{table}")')]


# The energy-performance certificate's four measured airflows: the largest of the unit's range
# and three quarters, half and a quarter of it, none below the range's smallest.
PEB_SHARES = (1.0, 0.75, 0.5, 0.25)


def peb_airflow(largest, smallest, share):
    """One measured airflow (m3/h, whole) of a range from `smallest` to `largest`."""
    return round(max(largest * share, smallest or 0))


def fan_curve(shared, fan_code):
    """The (airflow, power) points of an EC fan's full-speed curve (table Fan_ecm)."""
    from fan_unit_point import leading_points
    cur = shared.execute("SELECT * FROM Fan_ecm WHERE CODEID=?", (fan_code,))
    row = cur.fetchone()
    if row is None:
        return []
    r = dict(zip([d[0] for d in cur.description], row))
    return leading_points([r.get(f"M3H_{i:02d}") for i in range(1, 16)], [r.get(f"WATT_{i:02d}") for i in range(1, 16)]) or []


def largest_fan_power(curve, lo, hi):
    """The largest power (W) of the curve over the airflows lo .. hi, its points inside and its
    values at both ends (the fans' largest power of a unit's airflow range)."""
    from fan_unit_point import read_off
    values = [read_off(curve, x) for x in (lo, hi)] + [w for x, w in curve if lo <= x <= hi]
    return max(values) if values else 0.0


# The plate-exchanger programs' databases: their efficiencies are the exchanger's at the
# certificate's airflows, which tools/ecodesign-rows writes (66_lot6_figures.sql).
PLATE_DATABASES = ("DatasVENTRAHSGT", "DatasPARIODV", "DatasTESSELUNITDV")


# A rotary unit that names no wheel diameter (HR GStype RW without ROTOR_DIA) has a wheel that
# fills its casing's width (HR LARGEUR) less the frame on both sides (mm), of the standard
# matrix.
WHEEL_FRAME = 100
DEFAULT_WHEEL = "STANDARD"


def _number(v):
    try:
        return float(str(v).replace(",", "."))
    except (TypeError, ValueError):
        return None


def model_exchangers(db, model):
    """The heat exchangers of a model's HR rows, distinct, in row order: ("wheel", diameter mm,
    matrix kind) of a rotary unit (HR ROTOR_DIA and ROTORtype, or the casing's wheel of a
    GStype RW unit without them), ("plate", width mm) of a plate unit (HR LARGEUR)."""
    if not db.execute("SELECT 1 FROM sqlite_master WHERE type='table' AND name='HR'").fetchone():
        return []
    cur = db.execute("SELECT * FROM HR WHERE MODELE=? COLLATE NOCASE ORDER BY rowid", (model,))
    names = [d[0].upper() for d in cur.description]
    out = []
    for row in cur.fetchall():
        r = dict(zip(names, row))
        dia, width = _number(r.get("ROTOR_DIA")), _number(r.get("LARGEUR"))
        kind = str(r.get("ROTORTYPE") or "").upper()
        if dia:
            ex = ("wheel", dia, kind if kind in ("PREMIUM", "STANDARD") else DEFAULT_WHEEL)
        elif str(r.get("GSTYPE") or "").upper() == "RW" and width:
            ex = ("wheel", width - WHEEL_FRAME, DEFAULT_WHEEL)
        elif width:
            ex = ("plate", width)
        else:
            continue
        if ex not in out:
            out.append(ex)
    return out


def exchanger_efficiencies(exchanger, largest, airflows):
    """The exchanger's thermal efficiencies (%) at the balanced airflows (m3/h): a wheel's from
    rotary_wheel, a plate stack's from the exchanger library with the plate size its largest
    airflow needs (plate_exchanger); None when it rates one of them not."""
    if exchanger[0] == "wheel":
        import rotary_wheel
        return [rotary_wheel.efficiency(q, q, exchanger[1], exchanger[2]) for q in airflows]
    import plate_exchanger
    size = plate_exchanger.plate_size(exchanger[1], largest, airflows)
    if size is None:
        return None
    return [plate_exchanger.dry_efficiency(q, size, exchanger[1]) for q in airflows]


def _comma1(v):
    return f"{v:.1f}".replace(".", ",")


def peb_figures(db, model, shared=None, unit=None, efficiencies=True):
    """The energy-performance figures of a unit of `model`: its four measured airflows (its
    range: the model's HR DEBITMIN .. DEBITMAX, or the unit's own of `unit`), its exchanger's
    efficiency at each (one decimal) and its fans' largest power over the range. `unit` (a
    range's own reading of an article code): dict with lo, hi, exchanger and fan."""
    lo, hi, fan = 0, 0, None
    for dmax, dmin, mapping in db.execute(
            f"SELECT DEBITMAX, {'DEBITMIN' if _has(db, 'HR', 'DEBITMIN') else 'NULL'}, "
            f"{'MAPPING' if _has(db, 'HR', 'MAPPING') else 'NULL'} FROM HR WHERE MODELE=? COLLATE NOCASE ORDER BY rowid",
            (model,)):
        q, m = _number(dmax), _number(dmin)
        if q is not None:
            hi = max(hi, int(q))
        if m is not None:
            lo = int(m) if lo == 0 else min(lo, int(m))
        if fan is None and mapping:
            fan = mapping
    exchangers = model_exchangers(db, model)
    exchanger = exchangers[0] if exchangers else None
    if unit:
        lo, hi, exchanger, fan = unit["lo"], unit["hi"], unit["exchanger"], unit.get("fan", fan)
    hi = hi or 1000
    airflows = [peb_airflow(hi, lo, share) for share in PEB_SHARES]
    etas = exchanger_efficiencies(exchanger, hi, airflows) if exchanger and efficiencies else None
    power = max(40, round(hi * 0.09 / 10) * 10)
    curve = fan_curve(shared, fan) if shared is not None and fan else []
    if curve:
        power = round(largest_fan_power(curve, lo, hi))
    return {"airflows": airflows, "efficiencies": [_comma1(e) for e in etas] if etas else None,
            "wmaxfans": f"2 x {power}"}


def _has(db, table, column):
    return any(r[1].upper() == column.upper() for r in db.execute(f'PRAGMA table_info("{table}")'))


def certificate_rows(db, range_name, shared=None, computed_efficiencies=False, cases=(), unit_of=None):
    """INSERT statements of the certificate rows of the unit articles ("" when none): the
    `cases` first (code, model and the columns a laboratory's certificate gives beside the
    figures: Labo, the booleans), then every unit article that has no row. Each row's figures
    are its unit's own (peb_figures; `unit_of(code, model)` a range's reading of its article
    codes, None: the model's). With the shared database, a model whose EC fan (HR MAPPING) has
    its curve there gets the largest power of its two fans over its airflow range.
    `computed_efficiencies`: the efficiencies are left empty for tools/ecodesign-rows."""
    if not db.execute("SELECT 1 FROM sqlite_master WHERE type='table' AND name='CertifPEB' COLLATE NOCASE").fetchone():
        return ""
    cols = _columns(db, "CertifPEB")
    by_lower = {c.lower(): c for c in cols}
    have = {r[0].upper() for r in db.execute(f'SELECT "{by_lower["codeid"]}" FROM CertifPEB') if r[0]}
    has_hr = bool(db.execute("SELECT 1 FROM sqlite_master WHERE type='table' AND name='HR'").fetchone())
    todo = [(code, model, dict(extra)) for code, model, extra in cases]
    named = {code.upper() for code, _, _ in todo}
    todo += [(code, model, {}) for code, model in unit_codes(db, range_name)
             if code.upper() not in have and code.upper() not in named]
    out = []
    for code, model, extra in todo:
        values = {"codeid": code, "typehr": model, "type_syst_vent": "D", "alim_meca": 1, "evac_meca": 1,
                  "mes_debit_in": 1, "mes_debit_out": 0, "bypass": 1, "bypass100": 0, "type_courant": 1,
                  "labo": "LABOEXTERNE"}
        figures = peb_figures(db, model, shared, unit_of(code, model) if unit_of else None,
                              not computed_efficiencies) if has_hr else None
        if figures is None or (figures["efficiencies"] is None and not computed_efficiencies):
            raise SystemExit(f"certificates: no efficiencies for {code} ({model}): its exchanger rates its range not")
        values["wmaxfans"] = figures["wmaxfans"]
        for i in range(4):
            values[f"debit{i + 1}"] = str(figures["airflows"][i])
            values[f"rend{i + 1}"] = "" if computed_efficiencies else figures["efficiencies"][i]
        values.update({k.lower(): v for k, v in extra.items()})
        names = [c for c in cols if c.lower() in values]
        vals = []
        for c in names:
            v = values[c.lower()]
            vals.append(str(int(v)) if isinstance(v, (bool, int)) else "'" + str(v).replace("'", "''") + "'")
        out.append(f'INSERT INTO "CertifPEB" ({", ".join(chr(34) + c + chr(34) for c in names)}) VALUES ({", ".join(vals)});\n')
    return "".join(out)


def main():
    database, range_name, out = sys.argv[1], sys.argv[2], sys.argv[3]
    repo = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    files = [f for f in sorted(glob.glob(os.path.join(repo, "data", database, "*.sql")))
             if os.path.abspath(f) != os.path.abspath(out)]
    texts = []
    for f in files:
        with open(f, encoding="utf-8") as h:
            texts.append(h.read())
    shared = load([open(f, encoding="utf-8").read()
                   for f in sorted(glob.glob(os.path.join(repo, "data", "DatasKalvorGroup", "*.sql")))])
    rows = certificate_rows(load(texts), range_name, shared, computed_efficiencies=database in PLATE_DATABASES)
    with open(out, "w", encoding="utf-8", newline="\n") as h:
        h.write(f"-- Certificate rows of the unit articles that have none in the files before this one.\n"
                f"-- Written by tools/catalogue-gen/certificates.py {database} \"{range_name}\"; edit the generator, "
                f"not this file.\n\n" + rows)


if __name__ == "__main__":
    main()


# The Ecodesign (Lot 6) information rows.
LOT6_COLUMNS = ["CODEID", "TYPEHR", "TYPOLOGIE", "FABRICANT", "FOURNISSEUR", "MOTORISATION", "TYPESRC",
                "RENDTHERM", "DEBITnominal", "PUISSANCEelecABS", "SFPINT", "VITESSEpulsion",
                "VITESSEextraction", "PRESSIONextNom", "PDCintPulsion", "PDCintExtraction",
                "RENDstatVENTILO", "FUITESext", "FUITESint", "dBACAISSON", "PERFENERGIEFILTREpulsion",
                "PERFENERGIEFILTREextraction", "TYPEctrl", "FACTEURctrl", "DEBITmax", "DEBITref",
                "PRESSIONextRef", "SPI", "SECfr", "SECmoy", "SECch", "CLASSEenergetique"]


def _comma(v, d):
    return f"{v:.{d}f}".replace(".", ",")


def typology(two_flows, largest_airflow):
    """The Ecodesign typology key of a unit: residential only up to 1000 m3/h; bidirectional
    (txt0745, txt0747) for a unit with supply and extract, unidirectional (txt0746, txt0748)
    for a unit with one air flow."""
    residential = largest_airflow <= 1000
    if two_flows:
        return "txt0747" if residential else "txt0745"
    return "txt0748" if residential else "txt0746"


# The columns of a plate-exchanger unit's row that the program's evaluation of the unit at the
# row's declared point gives: tools/ecodesign-rows writes them (data/<database>/
# 66_lot6_figures.sql) from the built rows, so the rows' generators leave them empty.
COMPUTED_NON_RESIDENTIAL = ("RENDTHERM", "PUISSANCEelecABS", "SFPINT", "PDCintPulsion", "PDCintExtraction",
                            "RENDstatVENTILO", "VITESSEpulsion", "VITESSEextraction")
COMPUTED_RESIDENTIAL = ("RENDTHERM", "PUISSANCEelecABS", "SPI", "SECfr", "SECmoy", "SECch", "CLASSEenergetique")


def computed_left_empty(v):
    """The row's values with the columns the plate-unit evaluation computes left empty."""
    residential = v.get("TYPOLOGIE") in ("txt0747", "txt0748")
    for c in COMPUTED_RESIDENTIAL if residential else COMPUTED_NON_RESIDENTIAL:
        v[c] = ""
    return v


def lot6_values(code, model, largest_airflow, two_flows=True, maker="Kalvor Group", filters=None, step=0,
                type_src="txt9082", computed=False):
    """The CertifLOT6 values of a unit with our figures: the nominal (or reference) airflow at
    70 % of the largest, a specific fan power that grows slowly with the size, a thermal
    efficiency of a heat recovery for a unit with two air flows (`type_src` its kind: txt9082 a
    counterflow plate exchanger). `step` varies the figures a little from one unit of a range
    to the next. `computed`: a plate-exchanger unit whose evaluated columns tools/ecodesign-rows
    writes, left empty here."""
    q = float(largest_airflow)
    typ = typology(two_flows, q)
    nominal = 0.7 * q
    size = max(1.0, q / 1000.0)
    sfp = round(780 + 90 * size + 7 * step) if two_flows else round(420 + 60 * size + 5 * step)
    power = round(nominal / 3600.0 * sfp * (1.0 if two_flows else 1.0) + 8)
    v = {c: "" for c in LOT6_COLUMNS}
    supply_filter, extract_filter = filters or (("ePM1 55% (F7)", "ePM10 50% (M5)") if two_flows else ("ePM10 50% (M5)", ""))
    v.update(CODEID=code, TYPEHR=model, TYPOLOGIE=typ, FABRICANT=maker, MOTORISATION="txt9080",
             PUISSANCEelecABS=str(power), FUITESext="1,5", dBACAISSON=str(round(47 + 4 * size + step % 3)))
    if two_flows:
        v.update(TYPESRC=type_src, RENDTHERM=str(88 - min(4, int(size)) + step % 2), FUITESint="2,0")
    if typ in ("txt0747", "txt0748"):
        v.update(FOURNISSEUR=maker, TYPEctrl="txt9083", FACTEURctrl="0,65", DEBITmax=str(round(q)),
                 DEBITref=_comma(nominal / 3600.0, 3), PRESSIONextRef="50",
                 SPI=_comma(0.26 + 0.01 * (step % 5), 2), SECfr=_comma(-78.5 - step % 4, 1),
                 SECmoy=_comma(-39.5 - 0.5 * (step % 4), 1), SECch=_comma(-15.0 - 0.2 * (step % 4), 1),
                 CLASSEenergetique="A+" if two_flows else "B")
    else:
        v.update(DEBITnominal=_comma(nominal / 3600.0, 2), SFPINT=str(sfp),
                 VITESSEpulsion=_comma(1.5 + 0.1 * min(size, 5), 2),
                 VITESSEextraction=_comma(1.4 + 0.1 * min(size, 5), 2) if two_flows else "",
                 PRESSIONextNom="200" if two_flows else "250",
                 PDCintPulsion=str(round(140 + 10 * size)), PDCintExtraction=str(round(125 + 10 * size)) if two_flows else "",
                 RENDstatVENTILO=_comma(52.0 + min(size, 6) + 0.2 * (step % 5), 1),
                 PERFENERGIEFILTREpulsion=supply_filter, PERFENERGIEFILTREextraction=extract_filter)
    return computed_left_empty(v) if computed else v


def _sfp(pressure_drop, eta_percent):
    """The specific fan power of a pressure drop (Pa) through a fan of that static efficiency
    (%), in W/(m3/s)."""
    return pressure_drop / (eta_percent / 100.0)


def _row_dict(db, sql, args=()):
    cur = db.execute(sql, args)
    r = cur.fetchone()
    return dict(zip([d[0] for d in cur.description], r)) if r else None


# The nominal external pressure of a fan unit's Ecodesign row (Pa).
FAN_UNIT_NOMINAL_PRESSURE = 250


def fan_unit_lot6_rows(product, shared, range_name, table, ec_types, configurations, running_bounds=False,
                       outlet_multiples=(("DP", 2),), maker="Kalvor Group", single_fan_sizes=(), section=None):
    """The CertifLOT6 rows of a fan-unit range, one per EC unit and casing configuration: the
    model text of its size ("KEV 710"), its article code and its configuration, its figures at
    its nominal point as the program evaluates them (fan_unit_point): the casing's internal
    pressure drop, the power at the duty, the static fan efficiency (external + internal
    pressure) x airflow / power, and the internal specific fan power, internal drop over that
    efficiency; the face velocity the airflow through the unit's cross-section at its fan
    (`section(code)`: its height and width in mm); the casing sound power is tools/ecodesign-rows'.

    `configurations` gives, by fan type, the casing configurations a unit is built in with
    their internal pressure-drop columns (A, B): (name, (A, B)), name None for a range without
    configurations (its rows name none); a configuration whose coefficients the unit leaves
    empty is not built, and a size built with one fan only (`single_fan_sizes`) has the first
    configuration alone. The nominal airflow of a size is 70 % of the largest airflow of its
    fans' operating ranges (PLAGEMAX), in m3/s to two decimals; a unit whose fan does not reach
    it at the nominal external pressure, or runs it outside its operating range, takes the
    largest airflow below, in steps of 0.01 m3/s, that it serves. A unit served at no airflow
    gets no row."""
    import fan_unit_point as point
    cos_phi = _row_dict(shared, "SELECT * FROM WabsCosPhi")
    units = []
    for lib, typ, code, ventilo in product.execute(
            f'SELECT LIBELLE, TYPE, CODEID, VENTILO FROM "{table}" ORDER BY rowid').fetchall():
        if typ not in ec_types:
            continue
        fan = _row_dict(shared, "SELECT * FROM Fan_ecm WHERE CODEID=?", (ventilo,))
        if fan:
            units.append((lib, typ, code, fan))
    largest = {}
    for lib, _typ, _code, fan in units:
        size = f"{range_name} {lib.split()[1]}"
        largest[size] = max(largest.get(size, 0.0), point.number(fan.get("PLAGEMAX")) or 0.0)
    rows = []
    for lib, typ, code, fan in units:
        size = f"{range_name} {lib.split()[1]}"
        motor = _row_dict(shared, "SELECT * FROM NstatRPMZEK WHERE MOTEUR=?", (fan.get("MOTEUR"),))
        multiple = next((m for prefix, m in outlet_multiples if str(fan.get("LIBELLE", "")).startswith(prefix)), 1)
        lo, hi = point.number(fan.get("PLAGEMIN")) or 0.0, point.number(fan.get("PLAGEMAX")) or 0.0
        built = configurations[typ][:1] if lib.split()[1] in single_fan_sizes else configurations[typ]
        for configuration, (a_col, b_col) in built:
            a, b = product.execute(f'SELECT "{a_col}", "{b_col}" FROM "{table}" WHERE CODEID=?', (code,)).fetchone()
            if configuration and not (str(a or "").strip() and str(b or "").strip()):
                continue
            step = round(0.7 * largest[size] / 3600.0 * 100)
            found = None
            while step > 0 and found is None:
                q = step * 36.0  # m3/h of step hundredths of a m3/s
                if lo <= q <= hi:
                    r = point.evaluate(_comma(q, 0), str(FAN_UNIT_NOMINAL_PRESSURE), a, b, fan, motor, cos_phi,
                                       multiple, running_bounds)
                    if r and r["reaches"]:
                        found = (step, r)
                step -= 1
            if found is None:
                continue
            step, r = found
            v = {c: "" for c in LOT6_COLUMNS}
            v.update(CODEID=code, TYPEHR=size, TYPOLOGIE=typology(False, largest[size]), FABRICANT=maker,
                     MOTORISATION="txt9080", DEBITnominal=_comma(step / 100.0, 2),
                     PUISSANCEelecABS=str(round(r["watt"])), SFPINT=str(round(_sfp(r["pdc_int"], r["eta_stat"]))),
                     PRESSIONextNom=str(FAN_UNIT_NOMINAL_PRESSURE), PDCintPulsion=str(round(r["pdc_int"])),
                     RENDstatVENTILO=_comma(r["eta_stat"], 1), FUITESext="1,5")
            if section is not None:
                height, width = section(code)
                v["VITESSEpulsion"] = _comma(step / 100.0 / (height / 1000.0 * width / 1000.0), 2)
            # dBACAISSON (the ducted casing's sound power at this point) is left empty:
            # tools/ecodesign-rows writes it from the program's own sound calculation
            # (66_lot6_figures.sql).
            if configuration:
                v[LOT6_CONFIGURATION] = configuration
            rows.append(v)
    return rows


# The column of a range's casing configuration, beside the sheet's columns, in a table whose
# rows are by configuration.
LOT6_CONFIGURATION = "CONFIGURATION"


def lot6_sql(rows, key="CODEID", comment=""):
    """The CertifLOT6 table, its index on the key and one row per values dict (with the
    configuration column when a row names its casing configuration)."""
    columns = LOT6_COLUMNS + ([LOT6_CONFIGURATION] if any(LOT6_CONFIGURATION in v for v in rows) else [])
    out = comment
    out += ('CREATE TABLE IF NOT EXISTS "CertifLOT6" (' +
            ", ".join(f'"{c}" VARCHAR(60)' + (" COLLATE NOCASE" if c == key else "") for c in columns) + ");\n")
    out += f'CREATE INDEX IF NOT EXISTS "CertifLOT6_{key}" ON "CertifLOT6" ({key} ASC);\n'
    for v in rows:
        out += ('INSERT INTO "CertifLOT6" (' + ", ".join(f'"{c}"' for c in columns) + ") VALUES (" +
                ", ".join("'" + str(v.get(c, "")).replace("'", "''") + "'" for c in columns) + ");\n")
    return out


PEB_COLUMNS = ["CODEID", "TYPEHR", "TYPE_SYST_VENT", "ALIM_MECA", "EVAC_MECA", "MES_DEBIT_IN", "MES_DEBIT_OUT",
               "BYPASS", "BYPASS100", "TYPE_COURANT", "WmaxFANS", "DEBIT1", "DEBIT2", "DEBIT3", "DEBIT4", "REND1",
               "REND2", "REND3", "REND4", "Labo"]
_PEB_BOOLEANS = {"ALIM_MECA", "EVAC_MECA", "MES_DEBIT_IN", "MES_DEBIT_OUT", "BYPASS", "BYPASS100", "TYPE_COURANT"}


def peb_table_sql():
    """The energy-performance certificate table keyed by the article code, and its index."""
    widths = {"CODEID": 12, "TYPEHR": 30, "TYPE_SYST_VENT": 30, "WmaxFANS": 20, "Labo": 20}
    cols = []
    for c in PEB_COLUMNS:
        kind = "BOOLEAN" if c in _PEB_BOOLEANS else f"VARCHAR({widths.get(c, 10)})"
        cols.append(f'"{c}" {kind}' + (' COLLATE "UNI"' if c == "CODEID" else ""))
    return (f'CREATE TABLE IF NOT EXISTS "CertifPEB" ({", ".join(cols)});\n'
            'CREATE INDEX IF NOT EXISTS "CertifPEB_CODEID" ON "CertifPEB" (CODEID ASC);\n')
