"""VENTRA ZDV catalogue: the range's sample tables (figures of our own)."""

import catalogue_pictures
from catalogue_pictures import coil_body_svg, coil_end_svg, with_unit_plans  # noqa: E402
from picture_texts import hand as pictures_hand, t  # noqa: E402

RANGE = "VENTRA ZDV"
DATABASE = "DatasVENTRAZDVcata"
PRODUCT_KEY = "VENTRAZDV"
SHARED_FILE = "74_ventrazdv_config.sql"

# Sizes: model, drawing base, options size, graphmin, graphmax of the ZA fan and of the other
# maker's fan (m³/h). RIRA04 to RIRA16 take ZA and KVG fans, RIRA18 to RIRA26 ZA and EBM. The
# ZA fan of RIRA12 stops at 2500 m³/h exactly; that of RIRA13 below 3000 m³/h.
SIZES = [
    ("RIRA04", 13000, "4", 150, 900, 950), ("RIRA05", 1000, "5", 200, 1150, 1200),
    ("RIRA06", 12000, "6", 250, 1450, 1550), ("RIRA08", 2000, "8", 300, 1800, 1900),
    ("RIRA10", 3000, "10", 350, 2000, 2100), ("RIRA12", 4000, "12", 400, 2500, 2700),
    ("RIRA13", 7000, "13", 450, 2900, 3100), ("RIRA14", 5000, "14", 500, 3300, 3400),
    ("RIRA16", 6000, "16", 550, 3500, 3700), ("RIRA18", 8000, "18", 700, 4600, 4800),
    ("RIRA20", 9000, "20", 800, 5200, 5400), ("RIRA24", 10000, "24", 1000, 6900, 7100),
    ("RIRA26", 11000, "26", 1100, 7600, 7800),
]


def other_maker(model):
    return "KVG" if int(model[-2:]) <= 16 else "EBM"


def fan_code(model, maker):
    return f"ZD{model[-2:]}{maker[0]}"


def _fans():
    out = []
    for model, _, _, gmin, gza, gother in SIZES:
        for maker, top in (("ZA", gza), (other_maker(model), gother)):
            out.append((fan_code(model, maker), gmin, top, int(round(top * 0.85 / 10.0)) * 10))
    return out


FANS = _fans()


def cotes(i):
    """CoteA to CoteL of the i-th size (mm, texts)."""
    a = 1400 + 85 * i
    return [str(v) for v in (a, 650 + 60 * i, 750 + 55 * i, 240 + 20 * i, 280 + 25 * i, 190 + 15 * i,
                              a // 2, 150 + 10 * i, 120 + 25 * (i // 2), 380 + 30 * i, 330 + 25 * i, 60)]


# Connection codes of the four groups (items 0 .. 7): PAV (wwRadioGroup3), AAF (wwRadioGroup4),
# PAF (wwRadioGroup5), AAV (wwRadioGroup6); the hand variants of AAF and PAF are listed apart.
CONNECTION_CODES = {"PAV": [70, 72, 73, 71, 79, 74, 75, 77], "AAF": [60, 66, 61, 65, 64, 62, 63, 67],
                    "PAF": [80, 82, 81, 83, 89, 84, 85, 87], "AAV": [90, 94, 91, 93, 99, 95, 96, 97]}
HAND_CODES = {"AAF": [(4, 69), (7, 68)], "PAF": [(4, 86), (7, 88)]}  # (item, code)
ITEM_TEXT = ["SC", "MS/SC", "CT/SC", "CT/MS/SC", "ER", "AU", "AU/CT", "Aucun"]
PRE = (0, 100, 200)          # antifreeze: none, electric 400 V, electric 230 V
POST = {0: 0, 1: 4, 2: 2, 3: 32}  # post-heating: none, hot water, electric 400 V, electric 230 V


def unit_numbers(base):
    """(number, hand, fan, pre, post, prefilter) of every unit combination of a size."""
    out = []
    for hand in (0, 1):
        for fan in (0, 1):
            for pre in PRE:
                for post, off in POST.items():
                    for prefilter in (0, 1):
                        out.append((base + 12 * hand + (6 if fan == 0 else 0) + pre + off + prefilter,
                                    hand, fan, pre, post, prefilter))
    return out


def connection_numbers(base):
    """(number, group, item, code) of every connection choice of a size."""
    out = []
    for group, codes in CONNECTION_CODES.items():
        items = list(enumerate(codes)) + HAND_CODES.get(group, [])
        for item, code in items:
            for smo in ((0, 20000, 40000) if item in (2, 3, 6) else (0,)):
                for duct in (100, 200, 300):
                    out.append((base + code + smo + duct, group, item, code))
    return out


def product_sql(g):
    """Product database: HR, dessins, prix, options (empty), AlimKW, FireBypass."""
    sql = g.header(f"Product database of {RANGE}", "VENTRAZDVcata")
    cote_cols = [f"Cote{c}" for c in "ABCDEFGHIJKL"]
    sql += ('CREATE TABLE "HR" ("MODELE" VARCHAR(20) COLLATE NOCASE, "GStype" VARCHAR(20), '
            '"FANtype" VARCHAR(20) COLLATE NOCASE, "FLUX" VARCHAR(20) COLLATE NOCASE, "GS" VARCHAR(3), '
            '"DEBITMAX" VARCHAR(5), "DEBITMIN" VARCHAR(5), "LARGEUR" VARCHAR(5), "VENTILO" VARCHAR(6), '
            '"MAPPING" VARCHAR(6), "NV" VARCHAR(12), "BAext" VARCHAR(18), "BAextNu" VARCHAR(18), '
            + ", ".join(f'"{c}" VARCHAR(6)' for c in cote_cols) + ');\n'
            'CREATE INDEX "HR_MODELE" ON "HR" (MODELE ASC);\n')
    fans = {f[0]: f for f in FANS}
    rows = []
    for i, (model, _, _, _, _, _) in enumerate(SIZES):
        for maker in ("ZA", other_maker(model)):
            code = fan_code(model, maker)
            _, gmin, gmax, _ = fans[code]
            rows.append([model, "PLATE", maker, "PULSION", "CF", str(gmax), str(gmin), str(600 + 50 * i), code, code,
                         f"NV{model[-2:]}", f"BA{model[-2:]}", f"BANU{model[-2:]}"] + cotes(i))
    sql += g.inserts("HR", ["MODELE", "GStype", "FANtype", "FLUX", "GS", "DEBITMAX", "DEBITMIN", "LARGEUR", "VENTILO",
                            "MAPPING", "NV", "BAext", "BAextNu"] + cote_cols, rows)

    sql += g.dessins_sql(drawings())

    sql += g.prix_sql(prices(), model_width=20)

    sql += g.OPTIONS_SQL

    sql += ('\nCREATE TABLE "AlimKW" ("TYPEHR" VARCHAR(20) COLLATE NOCASE, "NbreKW" SMALLINT, "FANtype" VARCHAR(20), '
            '"VoltageKW" SMALLINT, "NbreAlim" SMALLINT, '
            + ", ".join(f'"Alim{c}{i}" VARCHAR(30)' for i in (1, 2) for c in ("V", "A", "Prot")) + ');\n')
    arows = []
    for i, (model, _, _, _, _, _) in enumerate(SIZES):
        amps = f"{1.8 + i * 0.5:.1f}".replace(".", ",") + " A"
        for maker in ("ZA", other_maker(model)):
            fans = f"{1.8 + i * 0.5 + (0.3 if maker != 'ZA' else 0):.1f}".replace(".", ",") + " A"
            arows.append((model, 0, maker, 400, 1, "230 V", fans, "C10", "", "", ""))
            # One heater: one supply on the small sizes, a second one of its own on the others;
            # two heaters: always a second supply.
            for volts, supply in ((400, "3 x 400 V + N"), (230, "230 V")):
                heater = f"{6 + i * 1.5 + (2 if volts == 230 else 0):.1f}".replace(".", ",") + " A"
                if model in SMALL:
                    arows.append((model, 1, maker, volts, 1, supply, heater, "C16", "", "", ""))
                else:
                    arows.append((model, 1, maker, volts, 2, "230 V", fans, "C10", supply, heater, "C20"))
                heaters = f"{12 + i * 3 + (4 if volts == 230 else 0):.1f}".replace(".", ",") + " A"
                arows.append((model, 2, maker, volts, 2, "230 V", fans, "C10", supply, heaters, "C32"))
    sql += g.inserts("AlimKW", ["TYPEHR", "NbreKW", "FANtype", "VoltageKW", "NbreAlim", "AlimV1", "AlimA1",
                                "AlimProt1", "AlimV2", "AlimA2", "AlimProt2"], arows)

    sql += ('\nCREATE TABLE "FireBypass" ("MODELE" VARCHAR(20) COLLATE NOCASE, "DEBITnom" VARCHAR(5), '
            '"DEBITmax" VARCHAR(5), "CoteA" VARCHAR(5), "CoteB" VARCHAR(5), "CoteC" VARCHAR(5), "CoteD" VARCHAR(5), '
            '"FANtype" VARCHAR(20));\nCREATE INDEX "FireBypass_MODELE" ON "FireBypass" (MODELE ASC);\n')
    frows = []
    for i, (model, _, _, _, gza, gother) in enumerate(SIZES):
        for maker, top in (("ZA", gza), (other_maker(model), gother)):
            frows.append((model, str(int(top * 0.8)), str(top), str(400 + 20 * i), str(300 + 15 * i),
                          str(250 + 10 * i), str(200 + 10 * i), maker))
    sql += g.inserts("FireBypass", ["MODELE", "DEBITnom", "DEBITmax", "CoteA", "CoteB", "CoteC", "CoteD", "FANtype"],
                     frows)

    sql += ('\nCREATE TABLE "CertifPEB" ("codeid" VARCHAR(6) COLLATE NOCASE, "TYPE_SYST_VENT" VARCHAR(30), '
            '"ALIM_MECA" BOOLEAN, "EVAC_MECA" BOOLEAN, "MES_DEBIT_IN" BOOLEAN, "MES_DEBIT_OUT" BOOLEAN, '
            '"BYPASS" BOOLEAN, "BYPASS100" BOOLEAN, "TYPE_COURANT" BOOLEAN, "WmaxFANS" VARCHAR(20), '
            + ", ".join(f'"DEBIT{i}" VARCHAR(10)' for i in range(1, 5)) + ", "
            + ", ".join(f'"REND{i}" VARCHAR(10)' for i in range(1, 5)) + ', "Labo" VARCHAR(20));\n')
    # Its rows, the laboratory cases (CERTIFICATES) first, are written from each unit's own
    # data (certificates.py).
    return sql


# The energy-performance laboratory cases: the first article codes of RIRA12 and RIRA05 units
# with ZA fans, right hand, and the answers their certificates give beside the figures.
CERTIFICATES = [
    ("120000", "RIRA12", {"MES_DEBIT_IN": True, "MES_DEBIT_OUT": True, "BYPASS": True, "TYPE_COURANT": True,
                          "Labo": "LABOEXTERNE"}),
    ("050000", "RIRA05", {"MES_DEBIT_IN": False, "MES_DEBIT_OUT": False, "BYPASS": True, "TYPE_COURANT": False,
                          "Labo": "KVG"}),
]


SMALL = ("RIRA04", "RIRA05", "RIRA06", "RIRA08", "RIRA10")


def zone_set(model):
    if model in SMALL:
        return 1
    if model == "RIRA18":
        return 3
    return 4 if model in ("RIRA20", "RIRA24", "RIRA26") else 2


# Zones of the 326 x 280 unit picture by hand (0 right, 1 left) and zone set: x0, x1, y0, y1.
ZONES = {
    0: {1: [(20, 75, 142, 192), (27, 90, 16, 116), (17, 26, 10, 123), (112, 273, 121, 229), (288, 308, 150, 245),
            (231, 304, 16, 116), (107, 158, 27, 81), (106, 168, 102, 115)],
        3: [(20, 75, 142, 192), (27, 65, 16, 116), (17, 26, 10, 123), (112, 273, 121, 229), (288, 308, 150, 245),
            (270, 304, 16, 116), (107, 158, 27, 81), (84, 96, 10, 117)],
        4: [(19, 72, 145, 193), (17, 49, 11, 124), (17, 27, 11, 124), (113, 273, 120, 229), (291, 310, 150, 245),
            (276, 310, 11, 124), (108, 156, 29, 95), (65, 77, 11, 124)]},
    1: {1: [(235, 308, 142, 192), (221, 294, 16, 116), (294, 305, 10, 123), (50, 210, 121, 229), (15, 35, 150, 245),
            (17, 90, 16, 116), (169, 215, 27, 81), (153, 215, 102, 115)],
        2: [(230, 308, 142, 192), (220, 294, 16, 116), (294, 305, 10, 123), (49, 209, 121, 229), (14, 34, 150, 245),
            (17, 90, 16, 116), (158, 214, 27, 81), (153, 215, 102, 115)],
        3: [(230, 308, 142, 192), (261, 294, 16, 116), (294, 305, 10, 123), (49, 209, 121, 229), (14, 34, 150, 245),
            (17, 55, 16, 116), (158, 214, 27, 81), (229, 241, 10, 117)],
        4: [(253, 306, 145, 193), (276, 310, 11, 124), (298, 309, 11, 124), (49, 211, 120, 229), (15, 34, 150, 245),
            (17, 49, 11, 124), (170, 217, 29, 95), (249, 260, 11, 124)]},
}
ZONES[0][2] = ZONES[0][1]
ZONE_NAMES = ["supply fan", "supply filter", "pre-filter", "exchanger", "post-heater", "extract filter", "extract fan",
              "pre-heater"]


def _unit_svg(hand, zset, zone, pre=0, post=0):
    """The unit picture of a hand and zone set, its zone marked: its components in their pointer
    zones, the electric pre-heater (`pre` 100 or 200, zone 8) and the post-heater (`post` 1 hot
    water, 2 or 3 electric, zone 5) only when chosen, each a heater layer of its stage."""
    parts = ['<rect x="6" y="6" width="314" height="268" fill="#eef2f5" stroke="#333" stroke-width="3"/>',
             '<line x1="6" y1="6" x2="320" y2="274" stroke="#333" stroke-width="1"/>',
             '<line x1="6" y1="274" x2="320" y2="6" stroke="#333" stroke-width="1"/>']
    for z, (x0, x1, y0, y1) in enumerate(ZONES[hand][zset], start=1):
        stage = {5: "post", 8: "pre"}.get(z)
        if (z == 5 and not post) or (z == 8 and not pre):
            continue
        fill = "#ffd54f" if z == zone else ("#c8d6e0" if z == 4 else "#d9534f" if z == 5 and post == 1
                                            else "#f0ad4e" if stage else "#ffffff")
        rect = (f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="{fill}" stroke="#555">'
                f'<title>{ZONE_NAMES[z - 1]}</title></rect>')
        parts.append(f'<g class="heater {stage}">{rect}</g>' if stage else rect)
    parts.append(f'<text x="163" y="270" font-family="Arial" font-size="11" text-anchor="middle">'
                 f'VENTRA ZDV {pictures_hand(hand)} {zset}</text>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="326" height="280" viewBox="0 0 326 280">'
            + "".join(parts) + '</svg>\n')


def _connection_svg(code, item, zone):
    # No part: the word in the user's language.
    text = "ECAc" if code in (68, 88) else (t("txt9997") if item == 7 else ITEM_TEXT[item])
    fill = "#ffd54f" if zone == 1 else "#dde6ec"
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="140" height="127" viewBox="0 0 140 127">'
            f'<rect x="4" y="4" width="132" height="119" fill="{fill}" stroke="#333" stroke-width="2"/>'
            f'<text x="70" y="70" font-family="Arial" font-size="16" text-anchor="middle">{text}</text></svg>\n')


# The external sections' ends (none, flexible connection, its Metu-frame version, slip clamps,
# circular connection, end cap) and bodies (hot water 2 and 4 rows, chilled water, condensing
# and evaporating direct expansion, filter): the codes, the price rows' texts (text keys, shown
# in the user's language; the line puts the description first) and the pictures' kinds.
SECTION_ENDS = ["-", "MS", "MS30", "SC", "ER", "ECAc"]
END_KIND = ["none", "ms", "ms30", "sc", "er", "ecac"]
SECTION_BODIES = {500: "(txt0944, 2 txt9311)", 501: "(txt0944, 4 txt9311)", 502: "(txt9338)",
                  503: "(txt9312, txt0151)", 504: "(txt9312, txt0152)"}
BODY_KIND = {500: "hot2", 501: "hot4", 502: "chilled", 503: "cond", 504: "dx", 600: "filter"}


def end_label(left, end):
    """The label of a section end's price row, after the end's description: the side (none:
    its item's text; the end cap's description holds its code)."""
    where = "txt0801" if left else "txt0800"
    if end == 0:
        return f"txt9346 ({where}): txt0519"
    code = "" if SECTION_ENDS[end] == "ECAc" else f", {SECTION_ENDS[end]}"
    return f"(txt9346, {where}{code})"


def connection_label(item, code):
    """The label of a connection's price row, after the connection's description: its code;
    no part: the item's text (the ECAc coupling: the end cap's)."""
    if item == 7:
        return "txt0888" if code in (68, 88) else "txt0519"
    return ITEM_TEXT[item]


def drawings():
    """dessins rows: drawing number, zone, picture, width and the picture's SVG (None once written)."""
    out = []
    made = set()

    def add(n, zone, name, larg, svg):
        out.append((n, zone, name, larg, None if name in made else svg()))
        made.add(name)

    for model, base, _, _, _, _ in SIZES:
        small = model in SMALL
        zset = zone_set(model)
        # Trunc(LARG / divisor) fills the 140-pixel option column.
        larg = 658 if small else 733
        for n, hand, _, pre, post, _ in unit_numbers(base):
            heaters = f"{pre // 100}{post}" if pre or post else ""
            for zone in range(9):
                add(n, zone, f"ZDU{hand}{zset}{heaters}_{zone}", 1706,
                    lambda h=hand, s=zset, z=zone, a=pre, b=post: _unit_svg(h, s, z, a, b))
        for n, _, item, code in connection_numbers(base):
            for zone in (0, 1):
                add(n, zone, f"ZDC{code}_{zone}", larg, lambda c=code, i=item, z=zone: _connection_svg(c, i, z))
        end = 558 if small else 590
        for off in list(range(500, 505)) + [600]:
            add(base + off, 0, f"ZDX{off}", 1200, lambda o=off: coil_body_svg(BODY_KIND[o], 220, 250))
        for off in list(range(550, 556)) + list(range(560, 566)):
            add(base + off, 0, f"ZDX{off}", end, lambda o=off: coil_end_svg(END_KIND[o % 10], 190, 250))
    return out


# Side views ({D,G}{,i}{05,12}, + "VEX" outdoors, + "T_" / "B_" + connection code): 700 x 525.
SIDE_CODES = ["NONE", "SC", "MS", "MSSC", "MS30", "CT", "CTSC", "CTMS", "CTMSSC", "CTMS30", "AU", "AUCT"]


def side_layers():
    # The lower ER connection is drawn as "SR"; a lower connection can be the ECAc coupling.
    return catalogue_pictures.side_layers(SIDE_CODES + ["ER"], SIDE_CODES + ["SR", "ECAc"])


# The cold climate kit's parts: the kit, its electric pre-heater, damper, damper actuator,
# condensate tray and control box wiring.
COLD_CLIMATE_PARTS = ["txt9330", "txt9320", "txt0624", "txt9341", "txt9318", "txt9337"]


def prices():
    """prix rows: TYPEHR, NODESSIN, CODEID, LIBELLE, PRIX, POIDS, DELAImin, MONTE, LONG, LARG, HAUT."""
    rows = []
    for i, (model, base, _, _, _, _) in enumerate(SIZES):
        length, width, height = 1400 + 85 * i, 650 + 60 * i, 750 + 55 * i
        n = int(model[-2:])
        for number, hand, fan, pre, post, prefilter in unit_numbers(base):
            code = f"{n:02d}{hand}{fan}{pre // 100}{prefilter}"
            price = 4600.0 + 580 * i + 160 * (1 - fan) + 85 * prefilter
            rows.append((model, number, code, f"VENTRA ZDV {model[-2:]}", price, 280.0 + 35 * i + 5 * prefilter, "4", 1,
                         float(length), float(width), float(height)))
            if pre:
                rows.append((model, number, f"85{n:02d}{pre // 100}0", "KW_IN", 480.0 + 40 * i, 8.0 + i, "6", 1,
                             None, None, None))
            if post == 1:
                rows.append((model, number, f"87{n:02d}01", "IBA", 620.0 + 55 * i, 13.0 + i, "6", 1, None, None, None))
            elif post in (2, 3):
                rows.append((model, number, f"86{n:02d}0{post}", "KW_OUT", 510.0 + 50 * i, 9.0 + i, "6", 1,
                             None, None, None))
        for number, group, item, code in connection_numbers(base):
            free = item in (0, 7)
            rows.append((model, number, f"5{code:02d}{n:02d}{(number // 100) % 10}", connection_label(item, code),
                         0.0 if free else 110.0 + 14 * i + (code % 10) * 10, 7.0 + i, "4", 1,
                         190.0 + 10 * i, None, 280.0 + 12 * i))
        # Fire bypass (right / left hand), insulation, outdoor mounting.
        rows.append((model, base + 400, f"40{n:02d}00", f"FBP {model[-2:]}", 950.0 + 60 * i, 35.0 + i, "6", 1, None, None,
                     None))
        rows.append((model, base + 401, f"40{n:02d}01", f"FBP {model[-2:]}", 950.0 + 60 * i, 35.0 + i, "6", 1, None, None,
                     None))
        rows.append((model, base + 997, f"97{n:02d}00", "T2/TB2", 390.0 + 28 * i, 6.0, "6", 1, None, None, None))
        rows.append((model, base + 999, f"99{n:02d}00", "txt9344", 660.0 + 42 * i, 20.0 + i, "6", 1, None, None, None))
        rows.append((model, base + 998, f"98{n:02d}00", "txt9344 (txt9325)", 240.0 + 20 * i, 8.0 + i, "6", 1, None, None,
                     None))
        # External coil section: bodies by application, ends, valve kits; filter section body.
        sec = base + 500
        for app in range(5):
            rows.append((model, sec + app, f"6{n:02d}{app}00", SECTION_BODIES[500 + app], 1200.0 + 70 * i + 90 * app, 40.0 + i, "6", 0,
                         500.0 + 10 * i, None, 600.0 + 20 * i))
        # The section's outline (drawing number section base + 9, no price line).
        rows.append((model, sec + 9, "", "", 0.0, 0.0, "", 0, None, float(width + 40), float(height + 60)))
        for end in range(6):
            # The MS and MS30 sleeves (ends 1 and 2) carry their own outline.
            sleeve = (float(width - 20 - 10 * end), float(height - 40 - 10 * end)) if end in (1, 2) else (None, None)
            rows.append((model, sec + 50 + end, f"6{n:02d}5{end}0", end_label(True, end), 0.0 if end == 0 else 90.0 + 8 * end,
                         3.0, "4", 0, None) + sleeve)
            rows.append((model, sec + 60 + end, f"6{n:02d}6{end}0", end_label(False, end), 0.0 if end == 0 else 90.0 + 8 * end,
                         3.0, "4", 0, None, None, None))
        for kit in (10, 11, 12, 13, 14):
            rows.append((model, sec + kit, f"69{n:02d}{kit - 10}0", "(txt9335)", 340.0 + 12 * (kit - 10), 4.0, "6", 0,
                         None, None, None))
        rows.append((model, sec + 100, f"7{n:02d}000", "F9", 780.0 + 40 * i, 30.0 + i, "6", 0, 450.0 + 10 * i, None,
                     600.0 + 20 * i))
    rows.append(("ALL", 100000, "109000", "Kit", 350.0, 4.0, "4", 0, None, None, None))
    rows.append(("ALL", 100001, "109001", "txt9323", 275.0, 2.0, "4", 0, None, None, None))
    # The cold climate takes six rows (more than the five description texts): the kit's parts.
    for k, part in enumerate(COLD_CLIMATE_PARTS):
        rows.append(("ALL", 100005, f"10005{k}", part, 120.0 + 10 * k, 2.0, "6", 1, None, None, None))
    return rows


def _unit_picture():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="350" height="350" viewBox="0 0 350 350">'
            '<rect x="30" y="90" width="290" height="170" fill="#eef2f5" stroke="#333" stroke-width="3"/>'
            '<line x1="30" y1="90" x2="320" y2="260" stroke="#333" stroke-width="2"/>'
            '<line x1="30" y1="260" x2="320" y2="90" stroke="#333" stroke-width="2"/>'
            '<circle cx="75" cy="130" r="22" fill="#fff" stroke="#333"/>'
            '<circle cx="275" cy="220" r="22" fill="#fff" stroke="#333"/>'
            '<text x="175" y="300" font-family="Arial" font-size="16" text-anchor="middle">VENTRA ZDV</text></svg>\n')


# Pictures of the program folder's Drawings beside the dessins rows: name, SVG.
PICTURES = {"VENTRAZDV_unit": _unit_picture(), "iZDX600": coil_body_svg("filter", 400, 250), **side_layers()}

# Shared option rows of the program's column: id, code, price text, net, Taille, mounted,
# texts (en, fr, nl, de), address ({lang} replaced).
OPTIONS = [
    ("372194", "ZDV-DOC", "100", False, "", 0,
     ("Documentation and commissioning set", "Dossier de documentation et de mise en service",
      "Documentatie- en inbedrijfstellingsset", "Dokumentations- und Inbetriebnahmeset"),
     "https://www.kalvorgroup.example/{lang}/ventrazdv/zdv-doc"),
    ("370005", "ZDV-V3V", "150,5", False, "", 0,
     ("Three-way valve kit for the coil", "Kit vanne trois voies pour la batterie", "Driewegklepset voor de batterij",
      "Dreiwegeventilsatz für das Register"),
     "https://www.kalvorgroup.example/{lang}/ventrazdv/zdv-v3v"),
    ("372211", "ZDV-RC", "0", True, "", 0,
     ("Remote control panel", "Commande à distance", "Afstandsbediening", "Fernbedienung"), ""),
    ("372404", "ZDV-FLT04", "88", False, "4", 0,
     ("Spare filter set 04", "Jeu de filtres de rechange 04", "Reservefilterset 04", "Ersatzfiltersatz 04"), ""),
    ("372405", "ZDV-FLT05", "92", False, "5", 0,
     ("Spare filter set 05", "Jeu de filtres de rechange 05", "Reservefilterset 05", "Ersatzfiltersatz 05"), ""),
    ("372313", "ZDV-IRS13", "180", False, "13", 0,
     ("IRS sound attenuator 13", "Silencieux IRS 13", "IRS-geluiddemper 13", "IRS-Schalldämpfer 13"), ""),
    ("372426", "ZDV-FLT26", "205", False, "26", 0,
     ("Spare filter set 26", "Jeu de filtres de rechange 26", "Reservefilterset 26", "Ersatzfiltersatz 26"), ""),
]

# Datasheets (Documentation rows of the program's key): every model and language, one model in
# French, one model in every language.
DATASHEETS = [
    ("", 0, "VENTRA_ZDV.pdf"),
    ("RIRA12", 2, "RIRA12_fr.pdf"),
    ("RIRA05", 0, "RIRA05.pdf"),
]


def shared_extra(g):
    """The circular connections' components ("ERtl", whose diameter the documents print) of
    the sizes that take them; RIRA04 has none."""
    rows = []
    for model, dia in (("RIRA05", 315), ("RIRA06", 400), ("RIRA08", 400), ("RIRA10", 400)):
        rows.append((PRODUCT_KEY, model, "ERtl", f"E{model[-2:]}00", dia))
    return "\n-- Circular connections of the VENTRA ZDV sizes.\n" + g.inserts(
        "singularites", ["PGM", "groupe", "sing", "IDSING", "dia"], rows)


def _fire_bypass_svg(hand):
    """The fire-bypass section (508 x 593): casing, bypass duct with its damper, the four
    dimension arrows; the other hand mirrors it. Everything stands within px 60..448 of the
    width: the page prints the stream names and the "A = .. mm" lines beside the drawing, over
    the outer strips (left of px 48 and right of px 455, whichever hand)."""
    flip = ' transform="translate(508,0) scale(-1,1)"' if hand else ""
    b_label = 68 if hand else 440
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="508" height="593" viewBox="0 0 508 593">'
            f'<g{flip} fill="none" stroke="#222" stroke-width="3">'
            '<rect x="80" y="40" width="348" height="300"/>'
            '<rect x="110" y="360" width="288" height="180"/>'
            '<line x1="254" y1="340" x2="254" y2="360"/>'
            '<circle cx="254" cy="450" r="45"/><line x1="214" y1="450" x2="294" y2="450"/>'
            '<path d="M80 20 H428 M80 14 V26 M428 14 V26" stroke-width="1.5"/>'
            '<path d="M440 40 V340 M434 40 H446 M434 340 H446" stroke-width="1.5"/>'
            '<path d="M110 560 H398 M110 554 V566 M398 554 V566" stroke-width="1.5"/>'
            '<path d="M90 360 V540 M84 360 H96 M84 540 H96" stroke-width="1.5"/>'
            '<path d="M100 150 H190 M170 140 L190 150 L170 160 M100 230 H190 M170 220 L190 230 L170 240" stroke-width="2"/>'
            '<path d="M318 150 H408 M388 140 L408 150 L388 160 M318 230 H408 M388 220 L408 230 L388 240" stroke-width="2"/>'
            '</g><g font-family="Arial" font-size="16" fill="#222">'
            f'<text x="254" y="16" text-anchor="middle">A</text><text x="{b_label}" y="372" text-anchor="middle">B</text>'
            f'<text x="254" y="585" text-anchor="middle">C</text><text x="{430 if hand else 70}" y="455">D</text></g></svg>\n')


# The sleeve (MS) picture of the section pages.
PICTURES["mskm"] = ('<svg xmlns="http://www.w3.org/2000/svg" width="184" height="110" viewBox="0 0 184 110">'
                    '<rect x="10" y="10" width="164" height="90" fill="#eef2f5" stroke="#333" stroke-width="2"/>'
                    '<line x1="10" y1="55" x2="174" y2="55" stroke="#333" stroke-dasharray="4 3"/>'
                    '<text x="92" y="60" font-family="Arial" font-size="14" text-anchor="middle">MS ZDV</text></svg>\n')
PICTURES["ImageFireBypass0"] = _fire_bypass_svg(0)
PICTURES["ImageFireBypass1"] = _fire_bypass_svg(1)

# Descriptions of the documents (en, fr, nl, de). FIREBYPASS1 runs over 30 lines; FIREBYPASS2
# holds an empty line.
_FB1 = [("Line {} of the fire-bypass description.", "Ligne {} de la description du by-pass incendie.",
         "Regel {} van de beschrijving van de brandbypass.", "Zeile {} der Beschreibung des Brandbypasses.")]
DESCRIPTIONS = {
    "VENTRADV": ("Counterflow heat-recovery unit VENTRA ZDV with side connections, EC fans and filters.",
                 "Centrale de récupération à contre-courant VENTRA ZDV à raccordements latéraux, ventilateurs EC et filtres.",
                 "Tegenstroom-warmteterugwinunit VENTRA ZDV met zijaansluitingen, EC-ventilatoren en filters.",
                 "Gegenstrom-Wärmerückgewinnungsgerät VENTRA ZDV mit seitlichen Anschlüssen, EC-Ventilatoren und Filtern."),
    "VENTRADV_GF": ("Filters: ePM1 55 % on the supply side, ePM10 50 % on the extract side.",
                    "Filtres : ePM1 55 % à la pulsion, ePM10 50 % à l'extraction.",
                    "Filters: ePM1 55 % aan de toevoer, ePM10 50 % aan de afvoer.",
                    "Filter: ePM1 55 % in der Zuluft, ePM10 50 % in der Abluft."),
    "CBHRvECO": ("Control box with constant-airflow control and weekly programme.",
                 "Coffret de régulation à débit constant avec programme hebdomadaire.",
                 "Regelkast met constant-debietregeling en weekprogramma.",
                 "Regelbox mit Konstantvolumenstromregelung und Wochenprogramm."),
    "ANTIFREEZECFAirflow": ("Frost protection by modulation of the supply airflow.",
                            "Protection antigel par modulation du débit de pulsion.",
                            "Vorstbeveiliging door modulatie van het toevoerdebiet.",
                            "Frostschutz durch Modulation des Zuluftvolumenstroms."),
    "ANTIFREEZECFBypass": ("Frost protection by modulation through the bypass.",
                           "Protection antigel par modulation via le by-pass.",
                           "Vorstbeveiliging door modulatie via de bypass.",
                           "Frostschutz durch Modulation über den Bypass."),
    "CTm": ("Motorised dampers on the connections.", "Clapets motorisés sur les raccordements.",
            "Gemotoriseerde kleppen op de aansluitingen.", "Motorisierte Klappen an den Anschlüssen."),
    "FIREBYPASS1": tuple("\r\n".join(t.format(k) for k in range(1, 34)) for t in _FB1[0]),
    "FIREBYPASS2": ("The section opens on a fire alarm.\r\n\r\nIt closes again when the alarm ends.",
                    "La section s'ouvre sur alarme incendie.\r\n\r\nElle se referme à la fin de l'alarme.",
                    "De sectie opent bij brandalarm.\r\n\r\nZe sluit weer na het alarm.",
                    "Die Sektion öffnet bei Brandalarm.\r\n\r\nSie schließt nach dem Alarm wieder."),
}
# Descriptions of other ranges this one prints too.
SHARED_DESCRIPTIONS = ["SlipClamps", "HR", "ZEK_composite", "ZEK_alu", "KWin", "KWout", "HR_NVr", "VENTRA_preGF",
                       "ANTIFREEZECFKWin", "ANTIFREEZECFDisabled", "COLDCLIMATE", "KitAssembly", "T2_TB2",
                       "HR_BAextZEK6"]

# IRS pieces (model, IDSING = option id, COTEA .. COTED): the size 13's attenuator.
IRS = [("RIRA13", "372313", "300", "250", "200", "150")]


def plans():
    """Dimension drawings named by the first article code of each unit the form can price."""
    # Their rows hold LONG, LARG and HAUT.
    return with_unit_plans([], prices(), RANGE, lambda r: (r[8], r[10], r[9]))
