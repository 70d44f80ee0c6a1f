"""VENTRA DV VARD catalogue: the range's sample tables (figures of our own)."""
import sys

from catalogue_pictures import coil_body_svg, coil_end_svg, with_unit_plans  # noqa: E402
from picture_texts import hand as pictures_hand, t  # noqa: E402

RANGE = "VENTRA DV VARD"
DATABASE = "DatasVENTRADVVARDcata"
PRODUCT_KEY = "VENTRADVVARD"
# After the other ranges' files: the description rows it shares exist by then.
SHARED_FILE = "78_ventradvvard_config.sql"

# Sizes: model, drawing base, options size, graphmin, graphmax of the ZA fan and of the KVG fan
# (m³/h). The largest ZA fan reaches 3800 m³/h, above the program's limit of 3660 m³/h.
SIZES = [
    ("ZURUv05", 1000, "5", 150, 1000, 950), ("RORIr08", 2000, "8", 250, 1600, 1550),
    ("VOVAz10", 3000, "10", 300, 2000, 1950), ("VOZId12", 4000, "12", 400, 2650, 2600),
    ("REZAz14", 5000, "14", 450, 3000, 2900), ("RADOd18", 6000, "18", 600, 3800, 3700),
]


def fan_code(model, maker):
    return f"DV{model[-2:]}{maker[0]}"


def _fans():
    out = []
    for model, _, _, gmin, gza, gkvg in SIZES:
        for maker, top in (("ZA", gza), ("KVG", gkvg)):
            out.append((fan_code(model, maker), gmin, top, int(round(top * 0.85 / 10.0)) * 10))
    return out


FANS = _fans()


def cotes(i):
    """CoteA to CoteI of the i-th size (mm, texts)."""
    a = 1200 + 90 * i
    return [str(v) for v in (a, 700 + 60 * i, 450 + 40 * i, 200 + 25 * i, 160 + 20 * i, 250 + 30 * i, a // 2,
                              120 + 10 * i, 60)]


# Antifreeze (pre-heater offset) and post-heating codes of the unit line.
PRE = (0, 100, 200)                            # none or modulation, electric 400 V, electric 230 V
POST = {0: 0, 1: 4, 2: 54, 3: 2, 4: 32}        # none, hot water 3r, 4r, electric 400 V, 230 V
CONNECTION_OFFSET = {"G3": 610, "G4": 600, "G5": 620, "G6": 630}
ITEM_TEXT = ["SC", "MS/SC", "CT/SC", "CT/MS/SC", "ER"]
# The external coil section's bodies by application (hot water 2 and 4 rows, chilled water,
# condensing and evaporating direct expansion) and ends (none, flexible connection, its
# Metu-frame version, slip clamps, circular connection): the price rows' texts (text keys,
# shown in the user's language; the line puts the description first) and the pictures' kinds.
BODY_TEXT = ["(txt0944, 2 txt9311)", "(txt0944, 4 txt9311)", "(txt9338)", "(txt9312, txt0151)", "(txt9312, txt0152)"]
BODY_KIND = ["hot2", "hot4", "chilled", "cond", "dx"]
END_CODES = ["-", "MS", "MS30", "SC", "ER"]
END_KIND = ["none", "ms", "ms30", "sc", "er"]


def end_label(left, end):
    """The label of a section end's price row, after the end's description: the side and the
    end's code (none: its item's text)."""
    where = "txt0801" if left else "txt0800"
    return f"txt9346 ({where}): txt0519" if end == 0 else f"(txt9346, {where}, {END_CODES[end]})"


def unit_numbers(base):
    """(number, hand, fan, silencer, pre, post, prefilter) of every unit combination of a size."""
    out = []
    for hand in (0, 1):
        for fan in (0, 1):
            for silencer in (0, 1):
                for pre in PRE:
                    for post, off in POST.items():
                        for prefilter in (0, 1):
                            out.append((base + 12 * hand + (6 if fan == 0 else 0) + 300 * silencer + pre + off + prefilter,
                                        hand, fan, silencer, pre, post, prefilter))
    return out


def connection_numbers(base):
    """(number, group, item) of every connection choice of a size."""
    out = []
    for group, offset in CONNECTION_OFFSET.items():
        for item in range(5):
            for smo in ((0, 20000, 40000) if item in (2, 3) else (0,)):
                for duct in (0, 50, 100):
                    out.append((base + offset + item + smo + duct, group, item))
    return out


# The extra parts of the size with more price lines than description texts: its set of feet,
# connection collars, service label, commissioning report, service access kit and drip tray.
EXTRA_PARTS = ["txt9326", "txt9327", "txt9328", "txt9329", "txt9319", "txt9339"]


def prices():
    """prix rows: TYPEHR, NODESSIN, CODEID, LIBELLE, PRIX, POIDS, DELAImin, MONTE, LONG, LARG, HAUT."""
    rows = []
    for i, (model, base, _, _, _, _) in enumerate(SIZES):
        length, width, height = 1200 + 90 * i, 700 + 60 * i, 450 + 40 * i
        n = int(model[-2:])
        for number, hand, fan, silencer, pre, post, prefilter in unit_numbers(base):
            code = f"{n:02d}{hand}{fan}{pre // 100}{prefilter}"
            price = 3900.0 + 520 * i + 150 * (1 - fan) + 80 * prefilter
            rows.append((model, number, code, f"VENTRA DV VARD {model[-2:]}", price, 240.0 + 30 * i + 5 * prefilter, "4",
                         1, float(length), float(width), float(height)))
            if pre:
                rows.append((model, number, f"85{n:02d}{pre // 100}0", "KW_IN", 460.0 + 40 * i, 8.0 + i, "6", 1,
                             None, None, None))
            if post in (1, 2):
                rows.append((model, number, f"87{n:02d}0{post}", "IBA", 600.0 + 55 * i + 60 * (post - 1), 13.0 + i, "6", 1,
                             None, None, None))
            elif post in (3, 4):
                rows.append((model, number, f"86{n:02d}0{post}", "KW_OUT", 500.0 + 50 * i, 9.0 + i, "6", 1,
                             None, None, None))
            if silencer:
                rows.append((model, number, f"88{n:02d}00", "GD txt0340", 700.0 + 45 * i, 30.0 + 3 * i, "6", 1,
                             None, None, None))
            if model == "VOVAz10":
                # Every unit of this size comes with six more parts.
                for k in range(6):
                    rows.append((model, number, f"89{n:02d}{k}0", EXTRA_PARTS[k], 10.0 + k, 1.0, "4", 1,
                                 None, None, None))
        for number, group, item in connection_numbers(base):
            free = item == 0
            rows.append((model, number, f"5{CONNECTION_OFFSET[group] // 10 % 10}{item}{n:02d}{(number // 50) % 10}",
                         ITEM_TEXT[item], 0.0 if free else 95.0 + 12 * i + 15 * item, 6.0 + i, "4", 1,
                         180.0 + 10 * i, None, 260.0 + 12 * i))
        rows.append((model, base + 920, f"92{n:02d}00", "T2/TB2", 360.0 + 26 * i, 6.0, "6", 1, None, None, None))
        # External coil section: bodies by application, ends, valve kits.
        sec = base + 800
        for app in range(5):
            rows.append((model, sec + app, f"6{n:02d}{app}00", BODY_TEXT[app], 1150.0 + 65 * i + 85 * app, 38.0 + i, "6", 0,
                         480.0 + 10 * i, 640.0 + 20 * i, 560.0 + 20 * i))
        for end in range(5):
            # MS and MS30 ends are the sleeves: their rows carry the sleeve's height and width.
            sleeve = (float(380 + 20 * i + 10 * end), float(460 + 20 * i + 10 * end)) if end in (1, 2) else (None, None)
            length = None if end == 0 else float(100 + 20 * end)
            # The ends' codes keep clear of the bodies' (6nn100 is the body of application 1).
            rows.append((model, sec + 10 + end, f"6{n:02d}7{end}0", end_label(True, end), 0.0 if end == 0 else 85.0 + 8 * end,
                         3.0, "4", 0, length, sleeve[1], sleeve[0]))
            rows.append((model, sec + 20 + end, f"6{n:02d}8{end}0", end_label(False, end), 0.0 if end == 0 else 85.0 + 8 * end,
                         3.0, "4", 0, length, sleeve[1], sleeve[0]))
        for kit in (0, 2, 3, 4):
            rows.append((model, base + 910 + kit, f"69{n:02d}{kit}0", "(txt9335)", 330.0 + 12 * kit, 4.0, "6", 0,
                         None, None, None))
    rows.append(("ALL", 100000, "109000", "Kit", 340.0, 4.0, "4", 0, None, None, None))
    rows.append(("ALL", 100001, "109001", "txt9323", 270.0, 2.0, "4", 0, None, None, None))
    rows.append(("ALL", 100005, "100005", "txt0821", 180.0, 2.0, "6", 1, None, None, None))
    return rows


def product_sql(g):
    """Product database: HR, dessins, prix, options (empty), AlimKW, Silencieux."""
    sql = g.header(f"Product database of {RANGE}", "VENTRADVVARDcata")
    cote_cols = [f"Cote{c}" for c in "ABCDEFGHI"]
    sql += ('CREATE TABLE "HR" ("MODELE" VARCHAR(20) COLLATE NOCASE, "GStype" VARCHAR(20), '
            '"FANtype" VARCHAR(20) COLLATE NOCASE, "FLUX" VARCHAR(20) COLLATE NOCASE, "GS" VARCHAR(3), '
            '"DEBITMAX" VARCHAR(5), "DEBITMIN" VARCHAR(5), "LARGEUR" VARCHAR(5), "VENTILO" VARCHAR(6), '
            '"MAPPING" VARCHAR(6), "NV" VARCHAR(12), "BAext" VARCHAR(18), "BAextNu" VARCHAR(18), '
            + ", ".join(f'"{c}" VARCHAR(6)' for c in cote_cols) + ');\n'
            'CREATE INDEX "HR_MODELE" ON "HR" (MODELE ASC);\n')
    fans = {f[0]: f for f in FANS}
    rows = []
    for i, (model, _, _, _, _, _) in enumerate(SIZES):
        for maker in ("ZA", "KVG"):
            code = fan_code(model, maker)
            _, gmin, gmax, _ = fans[code]
            rows.append([model, "PLATE", maker, "PULSION", "CF", str(gmax), str(gmin), str(560 + 50 * i), code, code,
                         f"NV{model[-2:]}", f"BA{model[-2:]}", f"BANU{model[-2:]}"] + cotes(i))
    sql += g.inserts("HR", ["MODELE", "GStype", "FANtype", "FLUX", "GS", "DEBITMAX", "DEBITMIN", "LARGEUR", "VENTILO",
                            "MAPPING", "NV", "BAext", "BAextNu"] + cote_cols, rows)

    sql += g.dessins_sql(drawings())

    sql += g.prix_sql(prices(), model_width=20)

    sql += g.OPTIONS_SQL

    # Electric heater supplies by heater count 0 .. 2, fan type and heater voltage.
    sql += ('\nCREATE TABLE "AlimKW" ("TYPEHR" VARCHAR(20) COLLATE NOCASE, "NbreKW" SMALLINT, "FANtype" VARCHAR(20), '
            '"VoltageKW" VARCHAR(3), "NbreAlim" SMALLINT, '
            + ", ".join(f'"Alim{c}{i}" VARCHAR(30)' for i in (1, 2) for c in ("V", "A", "Prot")) + ');\n')
    arows = []
    for i, (model, _, _, _, _, _) in enumerate(SIZES):
        amps = f"{1.6 + i * 0.5:.1f}".replace(".", ",") + " A"
        for fan in ("ZA", "KVG"):
            for volts in ("400", "230"):
                arows.append((model, 0, fan, volts, 1, "230 V", amps, "C10", "", "", ""))
                for h in (1, 2):
                    heater = f"{(6 if volts == '400' else 10) * h + i} A"
                    arows.append((model, h, fan, volts, 2, "230 V", amps, "C10", f"{volts} V", heater,
                                  "C16" if h == 1 else "C25"))
    sql += g.inserts("AlimKW", ["TYPEHR", "NbreKW", "FANtype", "VoltageKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1",
                                "AlimV2", "AlimA2", "AlimProt2"], arows)

    # Silencer attenuation per octave band (dB).
    bands = ["HZ63", "HZ125", "HZ250", "HZ500", "HZ1000", "HZ2000", "HZ4000", "HZ8000"]
    sql += ('\nCREATE TABLE "Silencieux" ("TYPEHR" VARCHAR(20) COLLATE NOCASE, '
            + ", ".join(f'"{b}" FLOAT' for b in bands) + ');\n'
            'CREATE INDEX "Silencieux_TYPEHR" ON "Silencieux" (TYPEHR ASC);\n')
    srows = []
    for i, (model, _, _, _, _, _) in enumerate(SIZES):
        srows.append((model,) + tuple(round(v + 0.5 * i, 1) for v in (3.0, 6.5, 11.0, 18.5, 24.0, 22.5, 17.0, 12.5)))
    sql += g.inserts("Silencieux", ["TYPEHR"] + bands, srows)

    # Energy-performance certificates: the table; its rows, the two laboratory cases first, are
    # written from each unit's own data (certificates.py).
    sql += g.certificate_sql(sys.modules[__name__])
    return sql


# CertifPEB laboratory cases: the unit's article code (right hand, ZA fans, no pre-heater, no
# pre-filter), model and laboratory.
CERTIFICATES = [
    ("050000", "ZURUv05", "LABOEXTERNE"),
    ("120000", "VOZId12", "kvg"),
]


# The configuration form's pointer zones 1 to 9 on the unit drawing (x0, x1, y0, y1) by hand and
# drawing (right A, right B, left A, left B), as the form finds them; zone 9 (the silencer) has
# a second box. The pictures draw the post-heater (zone 5, on the supply outlet) and the
# electric pre-heater (zone 8, on the outdoor-air inlet) there, and light a zone's boxes.
ZONES = {
    1: [(19, 64, 166, 233), (14, 61, 174, 241), (248, 295, 166, 233), (256, 306, 174, 241)],
    2: [(60, 140, 57, 75), (58, 143, 56, 66), (176, 251, 56, 75), (176, 258, 56, 66)],
    3: [(60, 140, 46, 55), (58, 143, 46, 55), (176, 251, 46, 55), (176, 258, 46, 55)],
    4: [(92, 232, 118, 221), (85, 250, 102, 233), (81, 224, 118, 221), (68, 231, 102, 233)],
    5: [(256, 304, 131, 156), (264, 309, 134, 156), (10, 56, 131, 156), (8, 55, 134, 156)],
    6: [(174, 250, 88, 98), (173, 258, 75, 85), (61, 139, 88, 98), (60, 141, 75, 85)],
    7: [(249, 295, 166, 233), (257, 305, 166, 235), (17, 63, 166, 233), (14, 61, 166, 235)],
    8: [(62, 124, 98, 110), (60, 130, 85, 96), (189, 250, 98, 110), (189, 256, 85, 96)],
    9: [(256, 266, 37, 95), (261, 270, 34, 97), (9, 19, 37, 95), (8, 18, 34, 97)],
}
ZONE_9_SECOND = [(295, 305, 37, 95), (301, 310, 34, 97), (48, 58, 37, 95), (48, 58, 34, 97)]
POST_HEATER_AT = ZONES[5]
PRE_HEATER_AT = ZONES[8]


def zone_boxes(zone, col):
    """The boxes of a pointer zone on the drawing `col` (right A, right B, left A, left B)."""
    return [ZONES[zone][col]] + ([ZONE_9_SECOND[col]] if zone == 9 else [])


def _heater_layer(stage, box, colour):
    x0, x1, y0, y1 = box
    return (f'<g class="heater {stage}"><rect x="{x0 + 1}" y="{y0 + 1}" width="{x1 - x0 - 2}" height="{y1 - y0 - 2}" '
            f'fill="{colour}" stroke="#333"/></g>')


def _unit_svg(hand, compact, zone=0, pre=0, post=0):
    """The unit drawing of a hand and drawing layout, its zone marked, with its electric
    pre-heater (`pre` 100 or 200) and post-heater (`post` 1, 2 hot water; 3, 4 electric)."""
    w, h = (314, 274) if compact else (318, 280)
    col = (2 if hand else 0) + (0 if compact else 1)
    heaters = _heater_layer("pre", PRE_HEATER_AT[col], "#f0ad4e") if pre else ""
    if post:
        heaters += _heater_layer("post", POST_HEATER_AT[col], "#d9534f" if post in (1, 2) else "#f0ad4e")
    # The zone under the pointer lit where it lies, over what is drawn there.
    mark = "".join(f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="#ffd34d" '
                   f'fill-opacity="0.7" stroke="#c90" stroke-width="2"/>'
                   for x0, x1, y0, y1 in zone_boxes(zone, col)) if zone else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" fill="#eef2f5" stroke="#333" stroke-width="3"/>'
            f'<line x1="4" y1="{h // 2}" x2="{w - 4}" y2="{h // 2}" stroke="#333" stroke-width="2"/>{heaters}{mark}'
            f'<text x="{w // 2}" y="{h - 10}" font-family="Arial" font-size="11" text-anchor="middle">'
            f'{RANGE} {pictures_hand(hand)}</text></svg>\n')


def _box_svg(w, h, text, fill="#ffffff"):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" fill="{fill}" stroke="#333" stroke-width="2"/>'
            f'<text x="{w // 2}" y="{h // 2 + 4}" font-family="Arial" font-size="10" text-anchor="middle">{text}</text>'
            '</svg>\n')


# Connection codes of the pictures by item (rows) and duct connection (Standard, Slip Clamps,
# Metu frame).
CONNECTION_CODES = [("NONE", "SC", "NONE"), ("MS", "MSSC", "MS30"), ("CT", "CTSC", "CT"),
                    ("CTMS", "CTMSSC", "CTMS30"), ("ER", "ER", "ER")]
# End pictures of the coil section: LARG by end item (None, MS, MS30, SC, ER).
END_LARG = [62, 150, 150, 120, 200]


def drawings():
    """dessins rows (number, zone, picture, width and its SVG): the unit drawings with zones 0
    to 9, the connection pictures with zones 0 and 1, the coil section's bodies and ends."""
    out = []
    made = set()

    def add(n, zone, name, larg, svg):
        out.append((n, zone, name, larg, None if name in made else svg))
        made.add(name)

    for model, base, _, _, _, _ in SIZES:
        compact = model in ("ZURUv05", "RORIr08")
        for n, hand, _, _, pre, post, _ in unit_numbers(base):
            heaters = f"{pre // 100}{post}" if pre or post else ""
            for zone in range(10):
                add(n, zone, f"DVVU{hand}{'A' if compact else 'B'}{heaters}_{zone}", 1706,
                    _unit_svg(hand, compact, zone, pre, post))
        for n, group, item in connection_numbers(base):
            duct = (n % 20000 - base - CONNECTION_OFFSET[group] - item) // 50
            code = CONNECTION_CODES[item][duct]
            for zone in (0, 1):
                add(n, zone, f"DVVC{code}_{zone}", 170, _box_svg(61, 56, code, "#ffd34d" if zone else "#ffffff"))
        for app in range(5):
            add(base + 800 + app, 0, f"DVVBA{app}", 1200, coil_body_svg(BODY_KIND[app], 300, 200))
        for item in range(5):
            for side, off in (("L", 810), ("R", 820)):
                add(base + off + item, 0, f"DVVBE{side}{item}", END_LARG[item], coil_end_svg(END_KIND[item], 50, 200))
    return out


def _pictures():
    """Pictures without a dessins row: the strip centres and the top view's frames and layers."""
    # The strip centres serve several sizes each: they name none.
    out = {"05_5_PE": _box_svg(28, 56, ""), "12_5_PE": _box_svg(40, 49, "")}
    codes = sorted({c for row in CONNECTION_CODES for c in row})
    for g, sizes in (("05", "05 / 08"), ("10", "10"), ("12", "12 / 14 / 18")):
        for hand in "RL":
            # The frame of a casing group, captioned with the sizes it serves and its hand.
            out[f"DVVARD{hand}{g}_CADRE"] = (
                '<svg xmlns="http://www.w3.org/2000/svg" width="700" height="425" viewBox="0 0 700 425">'
                '<rect x="80" y="40" width="540" height="345" fill="none" stroke="#333" stroke-width="3"/>'
                f'<text x="350" y="215" font-family="Arial" font-size="20" text-anchor="middle">'
                f'{RANGE} {sizes} {pictures_hand(hand == "L")}</text>'
                '</svg>\n')
        for zone, x, y in (("2g", 100, 250), ("4g", 100, 60), ("4d", 420, 60), ("2d", 420, 250)):
            for code in codes:
                out[f"DVVARDR{g}_{zone}_{code}"] = (
                    '<svg xmlns="http://www.w3.org/2000/svg" width="700" height="425" viewBox="0 0 700 425">'
                    f'<rect x="{x}" y="{y}" width="180" height="115" fill="#ffffff" stroke="#555"/>'
                    f'<text x="{x + 90}" y="{y + 62}" font-family="Arial" font-size="16" text-anchor="middle">{code}</text>'
                    '</svg>\n')
    return out


PICTURES = _pictures()
# The sleeve drawing of the coil section page.
PICTURES["mspx"] = ('<svg xmlns="http://www.w3.org/2000/svg" width="368" height="220" viewBox="0 0 368 220">'
                    '<rect x="40" y="30" width="280" height="160" fill="#ffffff" stroke="#333" stroke-width="4"/>'
                    '<rect x="80" y="60" width="200" height="100" fill="#eef2f5" stroke="#333" stroke-width="2"/></svg>\n')

# Datasheets of the quotation's copy (Documentation rows: model, language, file under Cata/).
DATASHEETS = [
    ("", 0, "VENTRA_DV_VARD.pdf"),
    ("RORIr08", 0, "DVVARD08.pdf"),
    ("RORIr08", 2, "DVVARD08_fr.pdf"),
]


def _d(en, fr, nl, de):
    return (en, fr, nl, de)


# Descriptions of the documents (rows of the program's column), English, French, Dutch, German.
DESCRIPTIONS = {
    "VENTRADVVARD": _d("Counterflow plate-exchanger unit with top connections, airflow up to 3660 m³/h.\n"
                       "Casing of double-skin panels, EC fans, filters and controls as built for the size.",
                       "Unité à échangeur à contre-courant raccordée par le dessus, jusqu'à 3660 m³/h.\n"
                       "Caisson double peau, ventilateurs EC, filtres et régulation selon la taille.",
                       "Tegenstroomwarmtewisselaar met aansluitingen bovenaan, tot 3660 m³/h.\n"
                       "Dubbelwandige omkasting, EC-ventilatoren, filters en regeling volgens de maat.",
                       "Gegenstrom-Plattenwärmetauscher mit Anschlüssen oben, bis 3660 m³/h.\n"
                       "Doppelschaliges Gehäuse, EC-Ventilatoren, Filter und Regelung je nach Größe."),
    "VENTRADVVARD_GF": _d("Filters: ePM1 55 % supply.\nePM10 50 % extract.\nFilter change from the top.",
                          "Filtres : ePM1 55 % pulsion.\nePM10 50 % extraction.\nChangement par le dessus.",
                          "Filters: ePM1 55 % toevoer.\nePM10 50 % afvoer.\nWisselen langs boven.",
                          "Filter: ePM1 55 % Zuluft.\nePM10 50 % Abluft.\nWechsel von oben."),
    "SilencerGD": _d("Silencer in the supply outlet, mineral-wool baffles.\nLength 900 mm.\nCleanable surface.\n"
                     "Fitted in the factory.",
                     "Silencieux à la sortie de pulsion, baffles en laine minérale.\nLongueur 900 mm.\n"
                     "Surface nettoyable.\nMonté en usine.",
                     "Geluiddemper aan de toevoeruitlaat, minerale-wolcoulissen.\nLengte 900 mm.\n"
                     "Reinigbaar oppervlak.\nIn de fabriek gemonteerd.",
                     "Schalldämpfer am Zuluftaustritt, Mineralwollkulissen.\nLänge 900 mm.\n"
                     "Reinigbare Oberfläche.\nWerkseitig montiert."),
}
# Descriptions another program's rows already hold: only the program's column is set.
SHARED_DESCRIPTIONS = ["SlipClamps", "RKW", "CTm", "ANTIFREEZECFAirflow", "ANTIFREEZECFBypass", "CBHRvECO", "ZEK_composite", "ZEK_alu", "HR", "ANTIFREEZECFKWin", "ANTIFREEZECFDisabled", "COLDCLIMATE",
                       "KWin", "KWout", "HR_NVr", "VENTRA_preGF", "KitAssembly", "T2_TB2", "HR_BAextZEK6"]


# Shared option rows of the program's column: id, code, price text, net, Taille, mounted,
# texts (en, fr, nl, de), address ({lang} replaced).
OPTIONS = [
    ("372194", "DVV-DOC", "100", False, "", 0,
     ("Documentation and commissioning set", "Dossier de documentation et de mise en service",
      "Documentatie- en inbedrijfstellingsset", "Dokumentations- und Inbetriebnahmeset"),
     "https://www.kalvorgroup.example/{lang}/ventradvvard/dvv-doc"),
    ("370005", "DVV-V3V", "150,5", False, "", 0,
     ("Three-way valve kit for the coil", "Kit vanne trois voies pour la batterie", "Driewegklepset voor de batterij",
      "Dreiwegeventilsatz für das Register"),
     "https://www.kalvorgroup.example/{lang}/ventradvvard/dvv-v3v"),
    ("373211", "DVV-RC", "0", True, "", 0,
     ("Remote control panel", "Commande à distance", "Afstandsbediening", "Fernbedienung"), ""),
    ("373405", "DVV-FLT05", "86", False, "5", 0,
     ("Spare filter set 05", "Jeu de filtres de rechange 05", "Reservefilterset 05", "Ersatzfiltersatz 05"), ""),
    ("373418", "DVV-FLT18", "198", False, "18", 0,
     ("Spare filter set 18", "Jeu de filtres de rechange 18", "Reservefilterset 18", "Ersatzfiltersatz 18"), ""),
] + [
    # the spare filter set of every other size
    (f"3734{n:02d}", f"DVV-FLT{n:02d}", str(price), False, str(n), 0,
     (f"Spare filter set {n:02d}", f"Jeu de filtres de rechange {n:02d}", f"Reservefilterset {n:02d}",
      f"Ersatzfiltersatz {n:02d}"), "")
    for n, price in ((8, 104), (10, 122), (12, 141), (14, 163))
]


def _singularites():
    """Component rows of the shared table singularites (PGM VENTRADVVARD, groupe = model):
    dampers, connection pieces, filters (their class in txt3), heaters (kW) and the silencer."""
    rows = []
    for i, (model, _, _, _, _, _) in enumerate(SIZES):
        small = i < 3
        h, l = 500 + 40 * i, 600 + 50 * i
        cote = [str(250 + 25 * i), str(400 + 40 * i), "", "", "", "", "", ""]
        for n in (1, 2, 3, 4):
            # The damper's outside dimensions: its frame of 20 mm around the blades' section.
            rows.append((model, f"CT{n}", 12.0, 2.5, 2.0, 0.0, 250 + 25 * i, 400 + 40 * i, 120, 0, 1, "Damper", "", "",
                         f"{290 + 25 * i} x {440 + 40 * i}", None, *cote))
            rows.append((model, f"MS{n}", 0.0, 0.0, 0.0, 0.0, 250 + 25 * i, 400 + 40 * i, 150, 0, 1, "MS sleeve", "", "",
                         "", None, *cote))
            rows.append((model, f"ER{n}", 0.0, 0.0, 0.0, 0.0, 0, 0, 300, 250 if small else 315, 1, "ER", "", "", "",
                         None, *cote))
        rows.append((model, "preFILTREpul", 40.0, 2.5, 1.5, 0.0, h, l, 50, 0, 1, "", "Pre-filter", "ISO Coarse 60%", "",
                     None, *cote))
        rows.append((model, "FILTREpul", 70.0, 2.5, 1.5, 0.0, h, l, 96, 0, 1, "", "Filter", "ePM1 55%", "", None, *cote))
        rows.append((model, "FILTREext", 60.0, 2.5, 1.5, 0.0, h, l, 96, 0, 1, "", "Filter", "ePM10 50%", "", None,
                     *cote))
        for code, kw in (("KWin400", 3.0 + 1.5 * i), ("KWin230", 2.0 + i), ("KWout400", 3.0 + 1.5 * i),
                         ("KWout230", 2.0 + i)):
            rows.append((model, code, 8.0, 2.5, 2.0, 0.0, h - 100, l - 100, 200, 0, 1, "Electric heater", "", "", "",
                         kw, *cote))
        rows.append((model, "GD", 25.0, 2.5, 2.0, 0.0, h + 100, l + 100, 900, 0, 2, "Silencer", "", "", "", None, *cote))
    return rows


def shared_extra(g):
    cols = ["PGM", "groupe", "sing", "a", "b", "c", "d", "H", "L", "P", "dia", "qty", "txt1", "txt2", "txt3", "dim_ext",
            "kw", "COTEA", "COTEB", "COTEC", "COTED", "COTEE", "COTEF", "COTEG", "COTEH"]
    return "\n" + g.inserts("singularites", cols, [(PRODUCT_KEY,) + r for r in _singularites()])


def plans():
    """Dimension drawings named by the first article code of each unit the form can price."""
    # Their rows hold LONG, LARG and HAUT.
    return with_unit_plans([], prices(), RANGE, lambda r: (r[8], r[10], r[9]))
