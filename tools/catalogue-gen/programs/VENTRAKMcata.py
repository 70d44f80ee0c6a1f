"""VENTRA KM catalogue: the range's sample tables (figures of our own)."""
from certificates import lot6_values  # noqa: E402
from ecodesign_graph import svg as ecodesign_svg  # noqa: E402
from catalogue_pictures import coil_body_svg, coil_end_svg  # noqa: E402
from descriptions import range_description  # noqa: E402
from picture_texts import hand as pictures_hand, t  # noqa: E402

import catalogue_pictures

RANGE = "VENTRA KM"
DATABASE = "DatasVENTRAKMcata"
PRODUCT_KEY = "VENTRAKM"
SHARED_FILE = "73_ventrakm_config.sql"

# Sizes in chart order: model, smallest and largest airflow of its first fan (m³/h), drawing
# base. Sizes 05 to 16 take ZA and KVG fans, 18 to 26 ZA and EBM fans.
SIZES = [
    ("VTKM05", 200, 900, 1000), ("VTKM08", 300, 1400, 2000), ("VTKM10", 400, 1800, 3000),
    ("VTKM12", 500, 2300, 4000), ("VTKM13", 600, 2700, 7000), ("VTKM14", 700, 3100, 5000),
    ("VTKM16", 900, 3800, 6000), ("VTKM18", 1000, 4000, 8000), ("VTKM20", 1300, 5000, 9000),
    ("VTKM24", 1600, 6000, 10000), ("VTKM26", 1900, 7100, 11000),
]
ROTORS = ("PREMIUM", "STANDARD")


def fan_types(model):
    return ("ZA", "KVG") if int(model[-2:]) <= 16 else ("ZA", "EBM")


def wheel_diameter(model):
    """The wheel's diameter (mm) of a size (HR ROTOR_DIA)."""
    return 500 + 60 * [m for m, _, _, _ in SIZES].index(model)


def fan_code(model, rotor, fantype):
    return f"KM{model[-2:]}{rotor[0]}{fantype[0]}"


def _fans():
    out = []
    for model, gmin, gmax, _ in SIZES:
        for rotor in ROTORS:
            for k, ft in enumerate(fan_types(model)):
                # The standard wheel and the second fan maker reach a little less.
                top = gmax * (1.0 if rotor == "PREMIUM" else 0.9) * (1.0 if k == 0 else 0.95)
                top = int(round(top / 10.0)) * 10
                lim = int(round(top * 0.85 / 10.0)) * 10
                out.append((fan_code(model, rotor, ft), gmin, top, lim))
    return out


FANS = _fans()


def cotes(i):
    """CoteA to CoteL of the i-th size (mm, texts)."""
    a = 1500 + 90 * i
    return [str(v) for v in (a, 700 + 70 * i, 800 + 60 * i, 250 + 20 * i, 300 + 25 * i, 200 + 15 * i,
                              a // 2, 160 + 10 * i, 125 + 25 * (i // 2), 400 + 30 * i, 350 + 25 * i, 60)]


def product_sql(g):
    """Product database: HR, dessins, prix, options (empty), AlimKW, CertifLOT6, CertifPEB."""
    sql = g.header(f"Product database of {RANGE}", "VENTRAKMcata")
    cote_cols = [f"Cote{c}" for c in "ABCDEFGHIJKL"]
    sql += ('CREATE TABLE "HR" ("MODELE" VARCHAR(16) COLLATE NOCASE, "DEBITMAX" VARCHAR(5), "DEBITMIN" VARCHAR(5), '
            '"VENTILO" VARCHAR(6), "MAPPING" VARCHAR(6), "NV" VARCHAR(12), "ROTOR" VARCHAR(8), "ROTOR_CALC" INTEGER, '
            '"ROTOR_DIA" INTEGER, "BAext" VARCHAR(18), "BAextNu" VARCHAR(18), '
            + ", ".join(f'"{c}" VARCHAR(6)' for c in cote_cols)
            + ', "ROTORtype" VARCHAR(10) COLLATE NOCASE, "FANtype" VARCHAR(3) COLLATE NOCASE, '
            '"FLUX" VARCHAR(10) COLLATE NOCASE);\nCREATE INDEX "HR_MODELE" ON "HR" (MODELE ASC);\n')
    fans = {f[0]: f for f in FANS}
    rows = []
    for i, (model, _, _, _) in enumerate(SIZES):
        for rotor in ROTORS:
            for ft in fan_types(model):
                code = fan_code(model, rotor, ft)
                _, gmin, gmax, _ = fans[code]
                dia = wheel_diameter(model)
                rows.append([model, str(gmax), str(gmin), code, code, f"NV{model[-2:]}", f"R{dia}", 1, dia,
                             f"BA{model[-2:]}", f"BANU{model[-2:]}"] + cotes(i) + [rotor, ft, "PULSION"])
    sql += g.inserts("HR", ["MODELE", "DEBITMAX", "DEBITMIN", "VENTILO", "MAPPING", "NV", "ROTOR", "ROTOR_CALC",
                            "ROTOR_DIA", "BAext", "BAextNu"] + cote_cols + ["ROTORtype", "FANtype", "FLUX"], rows)

    sql += g.dessins_sql(drawings())

    sql += g.prix_sql(prices())

    sql += g.OPTIONS_SQL

    sql += ('\nCREATE TABLE "AlimKW" ("TYPEHR" VARCHAR(16) COLLATE NOCASE, "NbreKW" SMALLINT, "FANtype" VARCHAR(3), '
            '"VoltageKW" SMALLINT, "NbreAlim" SMALLINT, '
            + ", ".join(f'"Alim{c}{i}" VARCHAR(30)' for i in (1, 2) for c in ("V", "A", "Prot")) + ');\n')
    arows = []
    for i, (model, _, _, _) in enumerate(SIZES):
        amps = f"{2 + i * 0.6:.1f}".replace(".", ",") + " A"
        for ft in fan_types(model):
            # Fans alone: one supply; an electric post-heater: one supply on the small sizes,
            # a second one of its own on the others; the 230 V heater on the sizes below 18.
            arows.append((model, 0, ft, 400, 1, "230 V", amps, "C10", "", "", ""))
            heater = f"{6 + i * 1.5:.1f}".replace(".", ",") + " A"
            if model in SMALL:
                arows.append((model, 1, ft, 400, 1, "3 x 400 V + N", heater, "C16", "", "", ""))
            else:
                arows.append((model, 1, ft, 400, 2, "230 V", amps, "C10", "3 x 400 V + N", heater, "C20"))
            if int(model[-2:]) < 18:
                arows.append((model, 1, ft, 230, 1, "230 V", f"{8 + i * 1.2:.1f}".replace(".", ",") + " A", "C20",
                              "", "", ""))
    sql += g.inserts("AlimKW", ["TYPEHR", "NbreKW", "FANtype", "VoltageKW", "NbreAlim", "AlimV1", "AlimA1",
                                "AlimProt1", "AlimV2", "AlimA2", "AlimProt2"], arows)

    lot6 = ["CODEID", "TYPOLOGIE", "FABRICANT", "FOURNISSEUR", "MOTORISATION", "TYPESRC", "RENDTHERM", "DEBITnominal",
            "PUISSANCEelecABS", "SFPINT", "VITESSEpulsion", "VITESSEextraction", "PRESSIONextNom", "PDCintPulsion",
            "PDCintExtraction", "RENDstatVENTILO", "FUITESext", "FUITESint", "dBACAISSON", "dBACAISSONt2tb2",
            "PERFENERGIEFILTREpulsion", "PERFENERGIEFILTREextraction", "TYPEctrl", "FACTEURctrl", "DEBITmax",
            "DEBITref", "PRESSIONextRef", "SPI", "SECfr", "SECmoy", "SECch", "CLASSEenergetique"]
    sql += ('\nCREATE TABLE "CertifLOT6" ("CODEID" VARCHAR(6) COLLATE NOCASE, '
            + ", ".join(f'"{c}" VARCHAR(40)' for c in lot6[1:]) + ');\n'
            'CREATE INDEX "CertifLOT6_CODEID" ON "CertifLOT6" (CODEID ASC);\n')

    # Every unit article code: a unit with two air flows and a rotary wheel (txt9723), the casing
    # sound power of both thermal classes.
    units, seen = [], set()
    for r in prices():
        if r[3].startswith("VENTRA KM ") and r[2] not in seen:
            seen.add(r[2])
            units.append((r[2], r[0]))
    largest = {m: top for m, _, top, _ in SIZES}
    shared = _shared_db(g)
    nominal = {m: nominal_airflow(shared, m, [c for c, mm in units if mm == m]) if top > 1000 else 0
               for m, _, top, _ in SIZES}
    largest_served = {m: largest_airflow(shared, m, [c for c, mm in units if mm == m]) if top <= 1000 else 0
                      for m, _, top, _ in SIZES}
    rows = []
    for k, (code, model) in enumerate(units):
        v = lot6_values(code, model, largest[model], two_flows=True, step=k, type_src="txt9723")
        v["dBACAISSONt2tb2"] = str(int(v["dBACAISSON"]) - 2)
        if v["TYPOLOGIE"] == "txt0747":
            f = residential_figures(shared, code, model, largest_served[model]) if largest_served[model] else None
            if f is None:
                continue
            v.update(f)
            rows.append([v.get(c, "") for c in lot6])
            continue
        f = unit_figures(shared, code, model, nominal[model]) if nominal[model] else None
        if f is not None:
            v.update(DEBITnominal=comma_(f["q"] / 3600.0, 2), PRESSIONextNom=str(LOT6_PRESSURE),
                     RENDTHERM=comma_(f["rendtherm"], 1), PDCintPulsion=str(f["pdc_supply"]),
                     PDCintExtraction=str(f["pdc_extract"]), PUISSANCEelecABS=str(round(f["watt"])),
                     RENDstatVENTILO=comma_(f["eta"], 1), SFPINT=str(round(f["sfp"])),
                     VITESSEpulsion=comma_(f["v_supply"], 2), VITESSEextraction=comma_(f["v_extract"], 2))
        rows.append([v.get(c, "") for c in lot6])
    sql += g.inserts("CertifLOT6", lot6, rows)
    sql += ('\nCREATE TABLE "CertifPEB" ("codeid" VARCHAR(6) COLLATE NOCASE, "TYPE_SYST_VENT" VARCHAR(30), '
            '"ALIM_MECA" BOOLEAN, "EVAC_MECA" BOOLEAN, "MES_DEBIT_IN" BOOLEAN, "MES_DEBIT_OUT" BOOLEAN, '
            '"BYPASS" BOOLEAN, "BYPASS100" BOOLEAN, "TYPE_COURANT" BOOLEAN, "WmaxFANS" VARCHAR(20), '
            + ", ".join(f'"DEBIT{i}" VARCHAR(10)' for i in range(1, 5)) + ", "
            + ", ".join(f'"REND{i}" VARCHAR(10)' for i in range(1, 5)) + ', "Labo" VARCHAR(20));\n')
    # Article codes of VTKM12 and VTKM08 units: an outside laboratory, the maker's own in lower
    # case, both current types (their answers beside the figures); every unit article's figures
    # are its own.
    cases = {"040000": (True, True, True, False, False, False, True, "LABOEXTERNE"),
             "040001": (True, True, False, False, False, False, False, "kvg"),
             "020000": (True, True, True, True, False, False, True, "KVG")}
    sql += g.inserts("CertifPEB", ["codeid", "TYPE_SYST_VENT", "ALIM_MECA", "EVAC_MECA", "MES_DEBIT_IN",
                                   "MES_DEBIT_OUT", "BYPASS", "BYPASS100", "TYPE_COURANT", "WmaxFANS"]
                     + [f"DEBIT{i}" for i in range(1, 5)] + [f"REND{i}" for i in range(1, 5)] + ["Labo"],
                     [r[:2] + cases[r[0]][:7] + r[9:18] + cases[r[0]][7:] if r[0] in cases else r
                      for r in peb_rows(shared, [u for u in units if u[0] in cases] + [u for u in units if u[0] not in cases])])
    return sql


# The Ecodesign rows: the unit at its nominal point, external pressure LOT6_PRESSURE (Pa) on
# both air paths. The program evaluates neither its fans nor its wheel: the figures are the
# unit's own data evaluated here. Each path's fan (HR VENTILO, its Fan_ecm curves and motor)
# as the fan units evaluate an EC fan (fan_unit_point), at the path's total pressure: the
# external pressure, the filters' drops (singularites, a (v / b)^c with v the airflow over the
# cells' face, as the configuration form computes them; the supply's pre-filter where the
# article has one) and the wheel's drop (rotary_wheel, from HR ROTOR_DIA and the wheel's
# kind). The thermal efficiency is the wheel's at the balanced nominal airflow. The unit's
# static fan efficiency is airflow x (both paths' total pressure) / (both fans' power), SFPint
# the internal drops of both paths over it, the face velocities the filters'.
LOT6_PRESSURE = 200


def comma_(v, d):
    return f"{v:.{d}f}".replace(".", ",")


def _shared_db(g):
    """The shared database as this generator leaves it."""
    import os
    import sys
    from unit_data import shared_db
    repo = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
    return shared_db(repo, SHARED_FILE,
                     g.shared_sql(sys.modules[__name__], "VENTRAKMcata", [m for m, _, _, _ in SIZES]) + shared_extra(g))


def _row(db, sql, args=()):
    from certificates import _row_dict
    return _row_dict(db, sql, args)


def article_choices(code, model):
    """(rotor, fan type, pre-filter) of a unit article code (size, hand, rotor, fan, pre-filter)."""
    return ROTORS[int(code[3])], fan_types(model)[int(code[4])], code[5] == "1"


def filter_drop(shared, model, sing, q):
    """A filter's face velocity (m/s) and drop (Pa) at the airflow (m3/h)."""
    from unit_data import component_drop
    return component_drop(_row(shared, "SELECT * FROM singularites WHERE PGM='VENTRAKM' AND groupe=? AND sing=?",
                               (model, sing)), q)


def unit_figures(shared, code, model, q, pressure=LOT6_PRESSURE):
    """The figures of a unit article at the airflow q (m3/h) and the external pressure (Pa),
    None when a fan does not reach its path's total pressure there."""
    import fan_unit_point as point
    import rotary_wheel
    rotor, fantype, pre = article_choices(code, model)
    diameter = wheel_diameter(model)
    fan = _row(shared, "SELECT * FROM Fan_ecm WHERE CODEID=?", (fan_code(model, rotor, fantype),))
    if fan is None:
        return None
    motor = _row(shared, "SELECT * FROM NstatRPMZEK WHERE MOTEUR=?", (fan["MOTEUR"],))
    cos_phi = _row(shared, "SELECT * FROM WabsCosPhi")
    wheel = rotary_wheel.pressure_drop(q, diameter, rotor)
    v_s, f_s = filter_drop(shared, model, "FILTREpul", q)
    if pre:
        f_s += filter_drop(shared, model, "preFILTREpul", q)[1]
    v_e, f_e = filter_drop(shared, model, "FILTREext", q)
    drops = (round(wheel + f_s), round(wheel + f_e))
    watt = 0.0
    for d in drops:
        r = point.evaluate(comma_(q, 0), str(pressure + d), "", "", fan, motor, cos_phi)
        if not (r and r["reaches"]):
            return None
        watt += r["watt"]
    eta = 100.0 * q * (2 * pressure + sum(drops)) / (3600.0 * watt)
    return {"q": q, "pdc_supply": drops[0], "pdc_extract": drops[1], "watt": watt, "eta": round(eta, 1),
            "sfp": sum(drops) / (round(eta, 1) / 100.0), "v_supply": v_s, "v_extract": v_e,
            "rendtherm": rotary_wheel.efficiency(q, q, diameter, rotor)}


def peb_rows(shared, units):
    """The energy-performance rows of the unit articles: the four measured airflows of the
    article's range (its wheel and fan's HR DEBITMAX and DEBITMIN: the largest and three
    quarters, half and a quarter of it, none below the smallest), the wheel's thermal efficiency
    at each (balanced flows), the largest power its fans draw over the range."""
    from certificates import PEB_SHARES, fan_curve, largest_fan_power, peb_airflow
    import rotary_wheel
    fans = {f[0]: f for f in FANS}
    rows = []
    for code, model in units:
        rotor, fantype, _pre = article_choices(code, model)
        fan, lo, hi, _ = fans[fan_code(model, rotor, fantype)]
        airflows = [peb_airflow(hi, lo, share) for share in PEB_SHARES]
        power = round(largest_fan_power(fan_curve(shared, fan), lo, hi))
        rows.append((code, "D", True, True, True, False, True, False, True, f"2 x {power}")
                    + tuple(str(q) for q in airflows)
                    + tuple(comma_(rotary_wheel.efficiency(q, q, wheel_diameter(model), rotor), 1) for q in airflows)
                    + ("LABOEXTERNE",))
    return rows


def largest_airflow(shared, model, codes):
    """The largest airflow (m3/h) of a residential size: the size's largest, or the largest
    below, in steps of 10 m3/h, that every unit article serves at the largest airflow's
    external pressure; 0 when none."""
    from residential_figures import LARGEST_PRESSURE
    q = max(top for m, _, top, _ in SIZES if m == model)
    while q > 0:
        if all(unit_figures(shared, c, model, q, LARGEST_PRESSURE) for c in codes):
            return q
        q -= 10
    return 0


def residential_figures(shared, code, model, largest):
    """The residential row's figures of a unit article: the largest airflow the size serves at
    100 Pa and the power there, the reference airflow (70 % of it) at 50 Pa with the power per
    airflow (SPI) and the wheel's thermal efficiency there, the specific energy consumption of
    the three climates (variable-speed drive, the row's control factor, a ducted unit whose
    wheel needs no electric defrosting) and its class."""
    import residential_figures as res
    top = unit_figures(shared, code, model, largest, res.LARGEST_PRESSURE)
    ref_q = 0.7 * largest
    ref = unit_figures(shared, code, model, ref_q, res.REFERENCE_PRESSURE)
    if top is None or ref is None:
        return None
    spi = ref["watt"] / ref_q
    cold, average, warm = res.sec(spi, ref["rendtherm"], 0.65, res.VARIABLE_SPEED_EXPONENT)
    return {"DEBITmax": str(round(largest)), "DEBITref": comma_(ref_q / 3600.0, 3),
            "PRESSIONextRef": str(res.REFERENCE_PRESSURE), "PUISSANCEelecABS": str(round(top["watt"])),
            "SPI": comma_(spi, 2), "RENDTHERM": comma_(ref["rendtherm"], 1), "FACTEURctrl": "0,65",
            "SECfr": comma_(cold, 1), "SECmoy": comma_(average, 1), "SECch": comma_(warm, 1),
            "CLASSEenergetique": res.energy_class(average)}


def nominal_airflow(shared, model, codes):
    """The nominal airflow (m3/h) of every unit of a size: 70 % of the size's largest airflow, in
    m3/s to two decimals, or the largest below, in steps of 0.01 m3/s, that every unit article
    of the size serves; 0 when none."""
    largest = max(top for m, _, top, _ in SIZES if m == model)
    step = round(0.7 * largest / 3600.0 * 100)
    while step > 0:
        if all(unit_figures(shared, c, model, step * 36.0) for c in codes):
            return step * 36.0
        step -= 1
    return 0


SMALL = ("VTKM05", "VTKM08", "VTKM10")
# Item codes of the side groups (items 0 .. 7): top left, bottom left, bottom right, top right;
# 68 and 88 are the bottom groups' ECAc connection.
SIDE_CODES = [[70, 72, 73, 71, 79, 74, 75, 77], [60, 66, 61, 65, 69, 62, 63, 67],
              [80, 82, 81, 83, 89, 84, 85, 87], [90, 94, 91, 93, 99, 95, 96, 97]]
SIDE_TEXT = ["SC", "MS", "CT", "CT/MS", "ER", "AU", "AU/CT", "-"]
POST_OFFSET = {0: 0, 1: 4, 2: 2, 3: 32}


def unit_numbers(base):
    """(number, hand, fan, prefilter, post) of every unit combination of a size."""
    out = []
    for hand in (0, 1):
        for rotor in (0, 1):
            for fan in (0, 1):
                for pre in (0, 1):
                    for post, off in POST_OFFSET.items():
                        n = base + 12 * hand + (100 if rotor == 0 else 0) + (6 if fan == 0 else 0) + pre + off
                        out.append((n, hand, rotor, fan, pre, post))
    return out


def side_numbers(base):
    """(number, group, item code) of every side choice of a size."""
    out = []
    for g, codes in enumerate(SIDE_CODES):
        items = list(enumerate(codes)) + ([(7, codes[7] + 1)] if g in (1, 2) else [])
        for item, code in items:
            servo = (0, 20000, 40000) if item in (2, 3, 6) else (0,)
            for smo in servo:
                for duct in (100, 200, 300):
                    out.append((base + code + smo + duct, g, code))
    return out


# Zone rectangles of the unit picture (Right / Left, small / other), zones 1 .. 7.
ZONES = {
    (0, True): [(22, 73, 31, 111), (39, 119, 138, 236), (27, 39, 132, 242), (133, 194, 29, 220),
                (212, 232, 126, 242), (217, 297, 12, 122), (252, 302, 145, 224)],
    (0, False): [(10, 71, 25, 111), (41, 113, 139, 240), (31, 40, 133, 246), (133, 189, 26, 229),
                 (213, 232, 135, 245), (218, 290, 10, 123), (250, 310, 149, 236)],
    (1, True): [(252, 302, 31, 111), (206, 286, 138, 236), (287, 299, 132, 242), (133, 194, 29, 220),
                (92, 113, 126, 242), (28, 109, 12, 122), (22, 73, 145, 224)],
    (1, False): [(250, 310, 25, 111), (208, 280, 139, 240), (281, 291, 133, 246), (133, 189, 26, 229),
                 (88, 109, 135, 245), (31, 103, 10, 123), (12, 73, 149, 236)],
}


def _unit_svg(hand, small, zone, post=0):
    """The unit picture of a hand and size class, its zone marked; the post-heater (`post` 1 hot
    water, 2 or 3 electric) in its pointer zone only when chosen, as a heater layer."""
    w, h = 326, 280
    parts = ['<rect x="6" y="6" width="314" height="268" fill="#eef2f5" stroke="#333" stroke-width="3"/>',
             '<line x1="6" y1="130" x2="320" y2="130" stroke="#333" stroke-width="2"/>']
    names = ["extract fan", "supply filter", "pre-filter", "wheel", "post-heater", "extract filter", "supply fan"]
    for z, (x0, x1, y0, y1) in enumerate(ZONES[(hand, small)], start=1):
        if z == 5 and not post:
            continue
        fill = "#ffd54f" if z == zone else ("#c8d6e0" if z == 4 else "#d9534f" if z == 5 and post == 1
                                            else "#f0ad4e" if z == 5 else "#ffffff")
        rect = (f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="{fill}" stroke="#555">'
                f'<title>{names[z - 1]}</title></rect>')
        parts.append(f'<g class="heater post">{rect}</g>' if z == 5 else rect)
    parts.append(f'<text x="163" y="272" font-family="Arial" font-size="11" text-anchor="middle">'
                 f'VENTRA KM {pictures_hand(hand)}{" (" + t("txt9953") + ")" if small else ""}</text>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            + "".join(parts) + '</svg>\n')


def _side_svg(code, zone):
    item = next((i for g in SIDE_CODES for i, c in enumerate(g) if c == code), 7)
    text = "ECAc" if code in (68, 88) else SIDE_TEXT[item]
    fill = "#ffd54f" if zone == 1 else "#dde6ec"
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="140" height="127" viewBox="0 0 140 127">'
            f'<rect x="4" y="4" width="132" height="119" fill="{fill}" stroke="#333" stroke-width="2"/>'
            f'<text x="70" y="70" font-family="Arial" font-size="16" text-anchor="middle">{text}</text></svg>\n')


def drawings():
    """dessins rows: drawing number, zone, picture, width and the picture's SVG."""
    out = []
    made = set()
    for model, _, _, base in SIZES:
        small = model in SMALL
        k = 4.6964 if small else 5.2321
        column = 140 if small else 75
        larg = int(column * k) + 1  # Trunc(LARG / k) fills the option column
        for n, hand, _, _, _, post in unit_numbers(base):
            for zone in range(8):
                name = f"KMU{hand}{'S' if small else 'B'}{post or ''}_{zone}"
                svg = None if name in made else _unit_svg(hand, small, zone, post)
                made.add(name)
                out.append((n, zone, name, 1706, svg))
        for n, _, code in side_numbers(base):
            for zone in (0, 1):
                name = f"KMS{code}_{zone}"
                svg = None if name in made else _side_svg(code, zone)
                made.add(name)
                out.append((n, zone, name, larg, svg))
    # External coil and filter sections: centre (500 .. 504, filter 600) and sides (550 / 560 + item).
    for model, _, _, base in SIZES:
        small = model in SMALL
        larg = 558 if small else 590
        for off in list(range(500, 505)) + [600]:
            name = f"KMX{off}"
            svg = None if name in made else coil_body_svg(SECTION_KIND[off], 220, 250)
            made.add(name)
            out.append((base + off, 0, name, 1200, svg))
        for off in list(range(550, 556)) + list(range(560, 566)):
            name = f"KMX{off}"
            svg = None if name in made else coil_end_svg(SIDE_KIND[off % 10], 190, 250)
            made.add(name)
            out.append((base + off, 0, name, larg, svg))
    return out


# The coil section's sides (none, flexible connection, its Metu-frame version, slip clamps,
# circular connection, end cap) and bodies: the price rows' texts (text keys, shown in the
# user's language; the line puts the description first) and the pictures' kinds.
SECTION_SIDES = ["-", "MS", "MS30", "SC", "ER", "ECAc"]
SIDE_KIND = ["none", "ms", "ms30", "sc", "er", "ecac"]
SECTION_TEXT = {500: "(txt0944, 2 txt9311)", 501: "(txt0944, 4 txt9311)", 502: "(txt9338)", 503: "(txt9312)",
                504: "(txt9313)", 600: "F9"}
SECTION_KIND = {500: "hot2", 501: "hot4", 502: "chilled", 503: "dx", 504: "dxrev", 600: "filter"}


def side_label(left, item):
    """The label of a coil section side's price row, after the description that says what the
    part is: the side and the part's code (none: the item's text; the end cap's description
    holds its code)."""
    where = "txt0801" if left else "txt0800"
    if item == 0:
        return f"txt9346 ({where}): txt0519"
    return f"(txt9346, {where})" if SECTION_SIDES[item] == "ECAc" else f"(txt9346, {where}, {SECTION_SIDES[item]})"


def prices():
    """prix rows: TYPEHR, NODESSIN, CODEID, LIBELLE, PRIX, POIDS, DELAImin, MONTE, LONG, LARG, HAUT."""
    rows = []
    for i, (model, _, gmax, base) in enumerate(SIZES):
        length, width, height = 1500 + 90 * i, 700 + 70 * i, 800 + 60 * i
        for n, hand, rotor, fan, pre, post in unit_numbers(base):
            code = f"{i + 1:02d}{hand}{rotor}{fan}{pre}"[:6]
            price = 5200.0 + 650 * i + 180 * fan + 95 * pre - 240 * rotor
            rows.append((model, n, code, f"VENTRA KM {model[-2:]}", price, 310.0 + 38 * i + 6 * pre, "4", 1,
                         float(length), float(width), float(height)))
            if post == 1:
                rows.append((model, n, f"87{i + 1:02d}01", "IBA", 640.0 + 60 * i, 14.0 + i, "6", 1, None, None, None))
            elif post in (2, 3):
                rows.append((model, n, f"86{i + 1:02d}0{post}", "KW_OUT", 520.0 + 55 * i, 9.0 + i, "6", 1,
                             None, None, None))
        for n, g, code in side_numbers(base):
            rows.append((model, n, f"5{code:02d}{i + 1:02d}{(n // 100) % 10}", f"{SIDE_TEXT[SIDE_CODES[g].index(code)] if code in SIDE_CODES[g] else 'ECAc'}",
                         0.0 if code in (70, 60, 80, 90, 77, 67, 87, 97) else 120.0 + 15 * i + (code % 10) * 10,
                         8.0 + i, "4", 1, 200.0 + 10 * i if g in (0, 1) else 220.0 + 10 * i, None,
                         300.0 + 12 * i))
        sb = base + 500
        for off, text, price in ([(k, SECTION_TEXT[500 + k], 980.0 + 40 * k) for k in range(5)]
                                 + [(50 + k, side_label(True, k), 0.0 if k == 0 else 85.0 + 5 * k) for k in range(6)]
                                 + [(60 + k, side_label(False, k), 0.0 if k == 0 else 85.0 + 5 * k) for k in range(6)]
                                 + [(10 + k, "txt9335", 410.0 + 10 * k) for k in range(5)]
                                 + [(100, SECTION_TEXT[600], 720.0), (498, "txt9344", 260.0)]):
            # The side rows carry their opening (LARG x HAUT, the MS blocks' figures).
            side = 50 <= off < 66
            # A side without a part (item 0) costs nothing in any size.
            none = off in (50, 60)
            rows.append((model, sb + off, f"6{i + 1:02d}{off:03d}"[:6], text, 0.0 if none else price + 25 * i, 20.0 + i, "6", 0,
                         400.0 if off < 100 else None, 500.0 + 40 * i + 10 * (off % 10) if side else None,
                         300.0 + 30 * i + 5 * (off % 10) if side else None))
        # The section's outline (height and width), drawn on its page only.
        rows.append((model, sb + 9, f"6{i + 1:02d}009", "Outline", 0.0, 0.0, "6", 0, None, 800.0 + 60 * i,
                     900.0 + 50 * i))
        rows.append((model, base + 997, f"97{i + 1:02d}00", "T2/TB2", 410.0 + 30 * i, 6.0, "6", 1, None, None, None))
        rows.append((model, base + 999, f"99{i + 1:02d}00", "txt9344", 690.0 + 45 * i, 22.0 + i, "6", 1, None, None, None))
    rows.append(("ALL", 100000, "109000", "Kit", 350.0, 4.0, "4", 0, None, None, None))
    rows.append(("ALL", 100001, "109001", "txt9323", 290.0, 2.0, "6", 0, None, None, None))
    return rows


# Component rows of the shared singularites table: code, a, b, c, H, L, qty, kW, txt1, txt2, txt3.
SING_CODES = ["CTtl", "CTbl", "CTtr", "CTbr", "FILTREext", "FILTREpul", "preFILTREpul", "KWout400", "KWout230",
              "extFILTREpul", "ERbl", "ERbr", "ERtl", "ERtr", "MSbl", "MSbr", "MStl", "MStr"]


def shared_extra(g):
    sql = "\n-- Components of the VENTRA KM sizes.\n"
    rows = []
    for i, (model, _, gmax, _) in enumerate(SIZES):
        h, l = 300 + 40 * i, 500 + 60 * i
        for code in SING_CODES:
            filt = code.startswith(("FILTRE", "preFILTRE", "extFILTRE"))
            cls = {"FILTREext": "M5", "FILTREpul": "F7", "preFILTREpul": "G4", "extFILTREpul": "F9"}.get(code, "")
            a, b, c = (50.0, 2.0, 1.8) if filt else (8.0, 2.5, 2.0)
            kw = {"KWout400": 6.0 + 1.5 * i, "KWout230": 3.0 + 0.5 * i}.get(code)
            rows.append(("VENTRAKM", model, code, f"S{i:02d}{SING_CODES.index(code):02d}", a, b, c, 0.0, h, l, 0, 0,
                         2 if filt else 1, code, cls, cls, f"{h + 40} x {l + 40}" if code.startswith("CT") else "", kw))
    sql += g.inserts("singularites", ["PGM", "groupe", "sing", "IDSING", "a", "b", "c", "d", "H", "L", "P", "dia",
                                      "qty", "txt1", "txt2", "txt3", "dim_ext", "kw"], rows)
    return sql


def _unit_picture():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="0 0 300 200">'
            '<rect x="20" y="40" width="260" height="120" fill="#eef2f5" stroke="#333" stroke-width="3"/>'
            '<line x1="20" y1="100" x2="280" y2="100" stroke="#333" stroke-width="2"/>'
            '<circle cx="150" cy="100" r="50" fill="#c8d6e0" stroke="#333" stroke-width="2"/>'
            '<line x1="150" y1="50" x2="150" y2="150" stroke="#333"/><line x1="100" y1="100" x2="200" y2="100" '
            'stroke="#333"/><circle cx="60" cy="70" r="18" fill="#fff" stroke="#333"/>'
            '<circle cx="240" cy="130" r="18" fill="#fff" stroke="#333"/>'
            '<text x="150" y="190" font-family="Arial" font-size="14" text-anchor="middle">VENTRA KM</text></svg>\n')


# Side-view layers of the side-connection view: {D,G}{,i}{05,12} the unit's side (plain or
# "VEX" outdoors), + "T_" / "B_" + option code the upper / lower connection; 700 x 525.
SIDE_OPTION_CODES = ["NONE", "SC", "MS", "MSSC", "MS30", "CT", "CTSC", "CTMS", "CTMSSC", "CTMS30", "ER", "AU", "AUCT"]


def side_layers():
    return catalogue_pictures.side_layers(SIDE_OPTION_CODES, SIDE_OPTION_CODES + ["ECAc"])


# Pictures of the program folder's Drawings beside the dessins rows: name, SVG.
def _ms_picture():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="184" height="110" viewBox="0 0 184 110">'
            '<rect x="10" y="10" width="164" height="90" fill="#eef2f5" stroke="#333" stroke-width="2"/>'
            '<line x1="10" y1="55" x2="174" y2="55" stroke="#333" stroke-dasharray="4 3"/>'
            '<text x="92" y="60" font-family="Arial" font-size="14" text-anchor="middle">MS</text></svg>\n')


def _ecodesign_graphs():
    """The working-point page's area graph of every size with the wheel the form offers
    (PREMIUM) and each of its fan makers, from the size's airflow range (SVG; the page loads
    the PNG rendered from it)."""
    return {f"EcodesignArea{model}PREMIUM{ft} 2018": ecodesign_svg(model, gmin, gmax, f"VENTRA KM {model[-2:]}")
            for model, gmin, gmax, _ in SIZES for ft in fan_types(model)}


PICTURES = {"VENTRAKM_unit": _unit_picture(), "mskm": _ms_picture(), **side_layers(), **_ecodesign_graphs()}

# Shared option rows of the program's column: id, code, price text, net, Taille, mounted,
# texts (en, fr, nl, de), address ({lang} replaced).
OPTIONS = [
    ("372194", "KM-DOC", "100", False, "", 0,
     ("Documentation and commissioning set", "Dossier de documentation et de mise en service",
      "Documentatie- en inbedrijfstellingsset", "Dokumentations- und Inbetriebnahmeset"),
     "https://www.kalvorgroup.example/{lang}/ventrakm/km-doc"),
    ("370005", "KM-V3V", "150,5", False, "", 0,
     ("Three-way valve kit for the coil", "Kit vanne trois voies pour la batterie", "Driewegklepset voor de batterij",
      "Dreiwegeventilsatz für das Register"),
     "https://www.kalvorgroup.example/{lang}/ventrakm/km-v3v"),
    ("372210", "KM-RC", "100", True, "", 0,
     ("Remote control panel", "Commande à distance", "Afstandsbediening", "Fernbedienung"), ""),
    ("372220", "KM-LBL", "0", False, "", 0,
     ("Identification labels", "Etiquettes d'identification", "Identificatielabels", "Kennzeichnungsschilder"), ""),
    ("372408", "KM-FLT08", "96", False, "8", 0,
     ("Spare filter set 08", "Jeu de filtres de rechange 08", "Reservefilterset 08", "Ersatzfiltersatz 08"), ""),
    ("372409", "KM-FLT08B", "99", False, "08", 0,
     ("Spare filter set 08 (old code)", "Jeu de filtres de rechange 08 (ancien code)",
      "Reservefilterset 08 (oude code)", "Ersatzfiltersatz 08 (alter Code)"), ""),
    ("372230", "KM-IRS1", "180", False, "", 0,
     ("IRS sound attenuator, supply", "Silencieux IRS, pulsion", "IRS-geluiddemper, toevoer", "IRS-Schalldämpfer, Zuluft"),
     ""),
    ("372231", "KM-IRS2", "180", False, "", 0,
     ("IRS sound attenuator, extract", "Silencieux IRS, extraction", "IRS-geluiddemper, afvoer",
      "IRS-Schalldämpfer, Abluft"), ""),
    ("372426", "KM-FLT26", "210", False, "26", 0,
     ("Spare filter set 26", "Jeu de filtres de rechange 26", "Reservefilterset 26", "Ersatzfiltersatz 26"), ""),
]


# Datasheets of the range (Documentation rows): model ('' every model), language (0 every
# language), file in the program's "Cata" folder.
DATASHEETS = [
    ("", 0, "VENTRA_KM.pdf"),
    ("VTKM12", 0, "VTKM12.pdf"),
    ("VTKM12", 2, "VTKM12_fr.pdf"),
]


def _d(en, fr, nl, de):
    return (en, fr, nl, de)


# Descriptions of the documents (description rows of the program's column), English, French,
# Dutch, German. "VENTRAKM" runs over 30 lines; "HRd_GF" has an empty line.
DESCRIPTIONS = {
    # The range's largest airflow: where its chart and its models' sheets end.
    "VENTRAKM": range_description("VENTRA KM", "rotary", max(largest for _, _, largest, _ in SIZES)),
    "CBHRd": _d("Control box with constant-airflow control and touch panel.\nModbus connection.",
                "Coffret de régulation à débit constant et écran tactile.\nConnexion Modbus.",
                "Regelkast met constant-debietregeling en aanraakscherm.\nModbus-aansluiting.",
                "Regelbox mit Konstantvolumenstromregelung und Touch-Bedienteil.\nModbus-Anschluss."),
    "HR_ROTpremium": _d("Premium rotary heat exchanger, sorption coated, variable speed.",
                        "Roue de récupération premium, revêtement à sorption, vitesse variable.",
                        "Premium roterende warmtewisselaar, sorptiecoating, variabel toerental.",
                        "Premium-Rotationswärmetauscher, sorptionsbeschichtet, drehzahlgeregelt."),
    "ANTIFREEZEKMPremium": _d("Frost protection of the premium wheel by speed modulation.",
                              "Protection antigel de la roue premium par modulation de vitesse.",
                              "Vorstbeveiliging van het premium wiel door toerentalmodulatie.",
                              "Frostschutz des Premium-Rades durch Drehzahlmodulation."),
    "ANTIFREEZEKMDisabled": _d("No frost protection: for mild climates only.",
                               "Sans protection antigel : climats doux uniquement.",
                               "Geen vorstbeveiliging: alleen voor een mild klimaat.",
                               "Kein Frostschutz: nur für mildes Klima."),
    "HR_NVr": _d("Hot-water post-heating coil, copper tubes, aluminium fins.",
                 "Batterie de post-chauffage à eau chaude, tubes cuivre, ailettes aluminium.",
                 "Warmwater-naverwarmingsbatterij, koperen buizen, aluminium lamellen.",
                 "Warmwasser-Nachheizregister, Kupferrohre, Aluminiumlamellen."),
    "VENTRA_preGF": _d("Pre-filter ISO coarse 60 % on the supply.", "Préfiltre ISO coarse 60 % à la pulsion.",
                       "Voorfilter ISO coarse 60 % op de toevoer.", "Vorfilter ISO coarse 60 % in der Zuluft."),
    "HRd_GF": _d("Filters: ePM1 55 % supply.\nePM10 50 % extract.\n\nFilter change without tools.",
                 "Filtres : ePM1 55 % pulsion.\nePM10 50 % extraction.\n\nChangement sans outil.",
                 "Filters: ePM1 55 % toevoer.\nePM10 50 % afvoer.\n\nWisselen zonder gereedschap.",
                 "Filter: ePM1 55 % Zuluft.\nePM10 50 % Abluft.\n\nWechsel ohne Werkzeug."),
    "CTsmo0_2": _d("Shut-off dampers with servo-motor, class 2 tightness.",
                   "Registres d'obturation motorisés, étanchéité classe 2.",
                   "Afsluitkleppen met servomotor, dichtheidsklasse 2.",
                   "Absperrklappen mit Stellmotor, Dichtheitsklasse 2."),
    "KitAssembly": _d("Dismantling and assembly kit: the unit is delivered in parts.",
                      "Kit de démontage et remontage : l'unité est livrée en pièces.",
                      "Demontage- en montageset: de unit wordt in delen geleverd.",
                      "Demontage- und Montageset: das Gerät wird in Teilen geliefert."),
    "T2_TB2": _d("Casing of thermal class T2 and thermal bridging class TB2.",
                 "Caisson de classe thermique T2 et de pont thermique TB2.",
                 "Omkasting van thermische klasse T2 en koudebrugklasse TB2.",
                 "Gehäuse der Wärmedurchgangsklasse T2 und Wärmebrückenklasse TB2."),
    "SlipClamps": _d("Duct connections with slip clamps: the ducts are fastened by clamps, without flanges.",
                     "Raccordements de gaine par colliers : les gaines sont fixées par colliers, sans brides.",
                     "Kanaalaansluitingen met klemmen: de kanalen worden met klemmen bevestigd, zonder flenzen.",
                     "Kanalanschlüsse mit Klemmschellen: die Kanäle werden mit Schellen befestigt, ohne Flansche."),
    "HR_GFext": _d("External filter section in the supply duct.", "Section de filtre externe dans la gaine de pulsion.",
                   "Externe filtersectie in het toevoerkanaal.", "Externe Filtersektion im Zuluftkanal."),
}
# Descriptions another program's rows already hold: only the program's column is set.
SHARED_DESCRIPTIONS = ["ZEK_composite", "ZEK_alu", "HR_ROT", "ANTIFREEZEKMStandard", "HR_BAextZEK6", "KWout"]

# IRS rows of the shared component table: model, article (an option's id), dimensions A to D.
# Every model has both dampers: the supply's (IRS1) and the extract's (IRS2).
IRS_EVERY_MODEL = ["372230", "372231"]
IRS = [
    ("VTKM08", "372230", "300", "250", "400", "200"),
    ("VTKM12", "372230", "400", "300", "500", "250"),
    ("VTKM12", "372231", "450", "300", "550", "250"),
]
