"""VENTRA KM VARD catalogue: the range's sample tables (figures of our own)."""
from descriptions import modular_description, range_description  # noqa: E402,F401
from catalogue_pictures import coil_body_svg, coil_end_svg, with_unit_plans  # noqa: E402
from picture_texts import hand as pictures_hand, t  # noqa: E402
import math
import sys

RANGE = "VENTRA KM VARD"
DATABASE = "DatasVENTRAKMVARDcata"
PRODUCT_KEY = "VENTRAKMVARD"
SHARED_FILE = "75_ventrakmvard_config.sql"

# Sizes in chart order: model, options size, drawing base, graphmin, graphmax of the PREMIUM
# wheel with ZA and with KVG fans (m³/h). The largest fan reaches the program's limit of 3290.
SIZES = [
    ("VTKMt 05", "5", 1000, 150, 1100, 1050), ("VTKMt 08", "8", 2000, 250, 1600, 1500),
    ("VTKMt 10", "10", 3000, 300, 2000, 1900), ("VTKMt 12", "12", 4000, 400, 2400, 2300),
    ("VTKMt 13", "13", 7000, 450, 2700, 2500), ("VTKMt 14", "14", 5000, 500, 3000, 2800),
    ("VTKMt 16", "16", 6000, 600, 3290, 3100),
]
ROTORS = ("PREMIUM", "STANDARD")
FAN_TYPES = ("ZA", "KVG")


def fan_code(model, rotor, fantype):
    return f"KV{model[-2:]}{rotor[0]}{fantype[0]}"


def _fans():
    out = []
    for model, _, _, gmin, gza, gkvg in SIZES:
        for rotor in ROTORS:
            for fantype, top in (("ZA", gza), ("KVG", gkvg)):
                top = top if rotor == "PREMIUM" else int(round(top * 0.9 / 10.0)) * 10
                out.append((fan_code(model, rotor, fantype), gmin, top, int(round(top * 0.85 / 10.0)) * 10))
    return out


FANS = _fans()


def cotes(i):
    """CoteA to CoteK of the i-th size (mm, texts)."""
    a = 1400 + 80 * i
    return [str(v) for v in (a, 750 + 60 * i, 900 + 50 * i, 250 + 20 * i, 300 + 25 * i, 200 + 15 * i, a // 2,
                              160 + 10 * i, 125 + 20 * i, 400 + 30 * i, 350 + 25 * i)]


# Unit drawing codes by fan item, pre-filter and post-heater (none, hot water, 400 V, 230 V).
UNIT_CODE = {(0, 0): (6, 10, 8, 38), (0, 1): (7, 11, 9, 39), (1, 0): (0, 4, 2, 32), (1, 1): (1, 5, 3, 33)}
# Connection item codes (items SC, MS/SC, CT/SC, CT/MS/SC, ER) of the groups 3, 4, 5, 6.
CONNECTION_CODES = {3: (70, 72, 73, 71, 79), 4: (60, 66, 61, 65, 69), 5: (80, 82, 81, 83, 89), 6: (90, 94, 91, 93, 99)}
ITEM_TEXT = {100: ("-", "MS", "CT", "CT/MS", "ER"), 200: ("SC", "MS/SC", "CT/SC", "CT/MS/SC", "ER"),
             300: ("-", "MS30", "CT", "CT/MS30", "ER")}
# The coil section's applications and sides: the price rows' labels (text keys, shown in the
# user's language, the codes kept after the words) and the pictures' kinds.
SECTION_SIDES = ("-", "MS", "MS30", "SC", "ER")
SIDE_KIND = ("none", "ms", "ms30", "sc", "er")
COIL_TEXT = ("txt0944, 2 txt9311", "txt0944, 4 txt9311", "txt9338", "txt9312", "txt9313")
COIL_KIND = ("hot2", "hot4", "chilled", "dx", "dxrev")


def side_label(left, item):
    """The label of a coil section side's price row: the side, its code; the description that
    follows it on the line says what the part is (none: the item's text)."""
    where = "txt0801" if left else "txt0800"
    return f"txt9346 ({where}): txt0519" if item == 0 else f"txt9346 ({where}, {SECTION_SIDES[item]})"


def unit_numbers(base):
    """(number, hand, rotor, fan, prefilter, post) of every unit combination of a size."""
    out = []
    for hand in (0, 1):
        for rotor in (0, 1):
            for fan in (0, 1):
                for pre in (0, 1):
                    for post, code in enumerate(UNIT_CODE[(fan, pre)]):
                        out.append((base + 12 * hand + (100 if rotor == 0 else 0) + code, hand, rotor, fan, pre, post))
    return out


def connection_numbers(base):
    """(number, group, item, duct base) of every connection choice of a size."""
    out = []
    for group, codes in CONNECTION_CODES.items():
        for item, code in enumerate(codes):
            for duct in (100, 200, 300):
                for smo in ((0, 20000, 40000) if item in (2, 3) else (0,)):
                    out.append((base + code + duct + smo, group, item, duct))
    return out


def _svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">' + body
            + '</svg>\n')


# The pointer zones of the configuration form's unit picture (x0, x1, y0, y1 in the shown
# picture's pixels) by hand, on the large picture (336 x 293) and on the small one (306 x 263)
# of VTKMt 05 and 08: 1 extract fan, 2 supply filter, 3 pre-filter, 4 wheel, 5 post-heater,
# 6 extract filter, 7 supply fan.
UNIT_ZONES = {
    (336, 293): {1: ((48, 110, 53, 153), (226, 288, 53, 153)), 2: ((65, 139, 160, 251), (197, 271, 160, 251)),
                 3: ((58, 65, 160, 251), (271, 278, 160, 251)), 4: ((149, 193, 52, 251), (143, 187, 52, 251)),
                 5: ((223, 242, 147, 256), (94, 113, 147, 256)), 6: ((214, 321, 26, 98), (15, 122, 26, 98)),
                 7: ((261, 324, 155, 255), (12, 75, 155, 255))},
    (306, 263): {1: ((47, 101, 56, 138), (205, 259, 56, 138)), 2: ((44, 123, 148, 216), (183, 262, 148, 216)),
                 3: ((44, 55, 148, 216), (251, 262, 148, 216)), 4: ((135, 177, 52, 220), (129, 171, 52, 220)),
                 5: ((200, 220, 142, 217), (86, 106, 142, 217)), 6: ((203, 286, 26, 102), (20, 103, 26, 102)),
                 7: ((238, 291, 142, 225), (15, 68, 142, 225))},
}
UNIT_W, UNIT_H = 326, 280


def unit_part(hand, zone):
    """Where the unit picture draws the part of a zone (x, y, width, height in its own units):
    inside the zone on both shown sizes, the picture being stretched to either."""
    x0 = y0 = -1e9
    x1 = y1 = 1e9
    for (w, h), zones in UNIT_ZONES.items():
        a, b, c, d = zones[zone][hand]
        x0, x1 = max(x0, a * UNIT_W / w), min(x1, b * UNIT_W / w)
        y0, y1 = max(y0, c * UNIT_H / h), min(y1, d * UNIT_H / h)
    left, top = math.ceil(x0) + 1, math.ceil(y0) + 1
    return left, top, max(1, math.floor(x1) - 1 - left), max(1, math.floor(y1) - 1 - top)


def _unit_svg(hand, zone, post=0):
    """The unit seen from its side: the extract deck above, the supply deck below, the wheel
    across both, each part where the form's pointer finds it (the hand mirrors the layout);
    the post-heater between the wheel and the supply fan: a hot-water coil (fins and its two
    pipes) or an electric heater (its element's zigzag)."""
    parts = [f'<rect x="3" y="3" width="{UNIT_W - 6}" height="{UNIT_H - 6}" fill="#eef2f5" stroke="#333" stroke-width="3"/>',
             f'<line x1="3" y1="140" x2="{UNIT_W - 3}" y2="140" stroke="#333" stroke-width="2"/>']
    for z in (1, 2, 3, 4, 6, 7):
        x, y, w, h = unit_part(hand, z)
        fill = "#ffd54f" if z == zone else ("#c8d6e0" if z == 4 else "#ffffff")
        parts.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}" stroke="#555"/>')
    px, top, w, h = unit_part(hand, 5)
    highlight = zone == 5
    if post in (1, 2, 3):
        parts.append(f'<g class="heater post {"hot-water" if post == 1 else "electric"}">')
    if post == 1:
        parts.append(f'<rect x="{px}" y="{top}" width="{w}" height="{h}" fill="{"#ffd54f" if highlight else "#f6d0c8"}" '
                     'stroke="#a33" stroke-width="2"/>')
        parts += [f'<line x1="{px + 2}" y1="{top + 8 * k}" x2="{px + w - 2}" y2="{top + 8 * k}" stroke="#a33" stroke-width="1"/>'
                  for k in range(1, h // 8)]
        parts.append(f'<line x1="{px + 4}" y1="{top + h}" x2="{px + 4}" y2="{top + h + 6}" stroke="#a33" stroke-width="2"/>'
                     f'<line x1="{px + w - 4}" y1="{top + h}" x2="{px + w - 4}" y2="{top + h + 6}" stroke="#36a" stroke-width="2"/>')
    elif post in (2, 3):
        parts.append(f'<rect x="{px}" y="{top}" width="{w}" height="{h}" fill="{"#ffd54f" if highlight else "#fff0c0"}" '
                     'stroke="#a60" stroke-width="2"/>')
        zig = " ".join(f"{px + 3 if k % 2 else px + w - 3},{top + 4 + 8 * k}" for k in range((h - 8) // 8 + 1))
        parts.append(f'<polyline points="{zig}" fill="none" stroke="#a60" stroke-width="2"/>')
    if post in (1, 2, 3):
        parts.append('</g>')
    parts.append(f'<text x="163" y="268" font-family="Arial" font-size="11" text-anchor="middle">'
                 f'VENTRA KM VARD {pictures_hand(hand)}</text>')
    return _svg(UNIT_W, UNIT_H, "".join(parts))


# The connection groups of a side's strip: the top-left and top-right connections (groups 4
# and 5) in the strip's upper half, the bottom ones (groups 3 and 6) in its lower half.
UPPER_GROUPS = (4, 5)


def _connection_svg(text, zone, upper):
    """A connection picture of the strip: the form and the schema page lay both pictures of a
    side over each other at the strip's size, so each draws only its own half and leaves the
    other transparent."""
    fill = "#ffd54f" if zone == 1 else "#dde6ec"
    y = 3 if upper else 31
    return _svg(150, 60, f'<rect x="3" y="{y}" width="144" height="26" fill="{fill}" stroke="#333" stroke-width="2"/>'
                f'<text x="75" y="{y + 18}" font-family="Arial" font-size="13" text-anchor="middle">{text}</text>')


# The coil section's sides: the length of each (mm) by side and item (none has no length),
# the right side's longer than the left's.
SIDE_LENGTH = {True: 200, False: 240}


def side_length(left, item):
    return None if item == 0 else SIDE_LENGTH[left] + 20 * item


def side_width(left, item):
    """A side picture's LARG: the form draws it LARG / 2 wide in its 100-pixel panel, so the
    longest side (320 mm) is 200 and the others in proportion; none a closing plate of 10."""
    longest = max(side_length(l, i) for l in (True, False) for i in range(1, 5))
    length = side_length(left, item)
    return 10 if length is None else round(200 * length / longest)


def drawings():
    """dessins rows: drawing number, zone, picture, width and the picture's SVG."""
    out = []
    made = set()

    def add(n, zone, name, larg, make):
        out.append((n, zone, name, larg, None if name in made else make()))
        made.add(name)

    for model, _, base, _, _, _ in SIZES:
        for n, hand, _, _, _, post in unit_numbers(base):
            # The electric post-heaters of 400 V and 230 V look alike.
            kind = min(post, 2)
            name = f"KMVU{hand}" + ("" if kind == 0 else ("W" if kind == 1 else "E"))
            for zone in range(8):
                add(n, zone, f"{name}_{zone}", 0, lambda h=hand, z=zone, k=kind: _unit_svg(h, z, k))
        for n, group, item, duct in connection_numbers(base):
            text = ITEM_TEXT[duct][item]
            if item in (2, 3) and n > 20000:
                text += " SMO" + ("1" if n < 40000 else "2")
            upper = group in UPPER_GROUPS
            for zone in (0, 1):
                tag = text.replace("/", "").replace(" ", "").replace("-", "N") + ("T" if upper else "B")
                add(n, zone, f"KMVC{tag}_{zone}", 0, lambda t=text, z=zone, u=upper: _connection_svg(t, z, u))
        # External coil section: application pictures and the two sides (LARG: the side's width).
        cb = base + 500
        for app in range(5):
            add(cb + app, 0, f"KMVB{app}", 400, lambda a=app: coil_body_svg(COIL_KIND[a], 400, 250))
        for off in (50, 60):
            for item in range(5):
                add(cb + off + item, 0, f"KMVS{item}", side_width(off == 50, item),
                    lambda i=item: coil_end_svg(SIDE_KIND[i], 60, 250))
    return out


# The extra parts of the size with more price lines than description texts: its set of feet,
# connection collars, service label, commissioning report.
EXTRA_PARTS = ["txt9326", "txt9327", "txt9328", "txt9329"]


def prices():
    """prix rows: TYPEHR, NODESSIN, CODEID, LIBELLE, PRIX, POIDS, DELAImin, MONTE, LONG, LARG, HAUT."""
    rows = []
    for i, (model, _, base, _, _, _) in enumerate(SIZES):
        nn = model[-2:]
        length, width, height = 1400 + 80 * i, 750 + 60 * i, 900 + 50 * i
        for n, hand, rotor, fan, pre, post in unit_numbers(base):
            code = f"{nn}{hand}{rotor}{fan}{pre}"
            price = 5600.0 + 610 * i + 170 * (1 - fan) + 90 * pre - 260 * rotor
            rows.append((model, n, code, f"VENTRA KM VARD {nn}", price, 320.0 + 35 * i + 6 * pre, "4", 1,
                         float(length), float(width), float(height)))
            if post == 1:
                rows.append((model, n, f"87{nn}01", "IBA", 650.0 + 60 * i, 14.0 + i, "6", 1, None, None, None))
            elif post in (2, 3):
                rows.append((model, n, f"86{nn}0{post}", "KW_OUT", 530.0 + 55 * i, 9.0 + i, "6", 1, None, None, None))
            if model == "VTKMt 13":
                # Every unit of size 13 comes with four more parts.
                for k in range(4):
                    rows.append((model, n, f"89{nn}{k}0", EXTRA_PARTS[k], 12.0 + k, 1.0, "4", 1, None, None, None))
        for n, group, item, duct in connection_numbers(base):
            free = item == 0
            rows.append((model, n, f"5{group}{item}{nn}{duct // 100}", f"{ITEM_TEXT[duct][item]}",
                         0.0 if free else 110.0 + 14 * i + 16 * item + (25 if n > 20000 else 0), 7.0 + i, "4", 1,
                         210.0 + 10 * i, None, 280.0 + 12 * i))
        rows.append((model, base + 997, f"97{nn}00", "T2/TB2", 420.0 + 28 * i, 6.0, "6", 1, None, None, None))
        cb = base + 500
        # The application rows carry the section's outline (HAUT, LARG); each side row its own
        # weight and length (the right side's differ from the left's).
        for app in range(5):
            rows.append((model, cb + app, f"6{nn}0{app}0", COIL_TEXT[app], 1010.0 + 45 * i + 80 * app, 36.0 + i, "6", 0,
                         420.0 + 10 * i, 700.0 + 40 * i, 560.0 + 20 * i))
        for off, left, kg in ((50, True, 3.0), (60, False, 4.5)):
            for item in range(5):
                length = side_length(left, item)
                rows.append((model, cb + off + item, f"6{nn}{off // 10}{item}0", side_label(left, item),
                             0.0 if item == 0 else 80.0 + 9 * item, kg + item, "4", 0,
                             None if length is None else float(length), None, None))
        for kit in (1, 2, 3, 4):
            rows.append((model, cb + 10 + kit, f"6{nn}1{kit}0", "txt9335", 340.0 + 11 * kit, 4.0, "6", 0,
                         None, None, None))
    rows.append(("ALL", 10000, "109000", "Kit", 360.0, 4.0, "4", 0, None, None, None))
    rows.append(("ALL", 100001, "109001", "txt9323", 280.0, 2.0, "4", 0, None, None, None))
    return rows


def product_sql(g):
    """Product database: HR, dessins, prix, options (empty), AlimKW."""
    sql = g.header(f"Product database of {RANGE}", "VENTRAKMVARDcata")
    cote_cols = [f"Cote{c}" for c in "ABCDEFGHIJK"]
    sql += ('CREATE TABLE "HR" ("MODELE" VARCHAR(16) COLLATE NOCASE, "DEBITMAX" VARCHAR(5), "DEBITMIN" VARCHAR(5), '
            '"VENTILO" VARCHAR(6), "MAPPING" VARCHAR(6), "NV" VARCHAR(12), "ROTOR" VARCHAR(8), "ROTOR_CALC" INTEGER, '
            '"ROTOR_DIA" INTEGER, "BAext" VARCHAR(18), "BAextNu" VARCHAR(18), '
            + ", ".join(f'"{c}" VARCHAR(6)' for c in cote_cols)
            + ', "ROTORtype" VARCHAR(10) COLLATE NOCASE, "FANtype" VARCHAR(3) COLLATE NOCASE, '
            '"FLUX" VARCHAR(10) COLLATE NOCASE);\nCREATE INDEX "HR_MODELE" ON "HR" (MODELE ASC);\n')
    fans = {f[0]: f for f in FANS}
    rows = []
    for i, (model, _, _, _, _, _) in enumerate(SIZES):
        for rotor in ROTORS:
            for fantype in FAN_TYPES:
                code = fan_code(model, rotor, fantype)
                _, gmin, gmax, _ = fans[code]
                for flux in ("PULSION", "EXTRACTION"):
                    rows.append([model, str(gmax), str(gmin), code, code, f"NV{model[-2:]}", f"R{model[-2:]}", 1,
                                 wheel_diameter(i), f"BA{model[-2:]}", f"BANU{model[-2:]}"] + cotes(i) + [rotor, fantype, flux])
    sql += g.inserts("HR", ["MODELE", "DEBITMAX", "DEBITMIN", "VENTILO", "MAPPING", "NV", "ROTOR", "ROTOR_CALC",
                            "ROTOR_DIA", "BAext", "BAextNu"] + cote_cols + ["ROTORtype", "FANtype", "FLUX"], rows)

    sql += g.dessins_sql(drawings())
    sql += g.prix_sql(prices())
    sql += g.OPTIONS_SQL

    # The documents select the supply rows by model, heater count, fan maker and the heater's
    # voltage (400 V unless the 230 V post-heater is chosen, also without a heater).
    sql += ('\nCREATE TABLE "AlimKW" ("TYPEHR" VARCHAR(16) COLLATE NOCASE, "NbreKW" SMALLINT, "FANtype" VARCHAR(3), '
            '"VoltageKW" SMALLINT, "NbreAlim" SMALLINT, '
            + ", ".join(f'"Alim{c}{i}" VARCHAR(30)' for i in (1, 2) for c in ("V", "A", "Prot")) + ');\n')
    arows = []
    for i, (model, _, _, _, _, _) in enumerate(SIZES):
        amps = f"{1.8 + i * 0.5:.1f}".replace(".", ",") + " A"
        for fantype in FAN_TYPES:
            arows.append((model, 0, fantype, 400, 1, "230 V", amps, "C10", "", "", ""))
            arows.append((model, 1, fantype, 400, 2, "230 V", amps, "C10", "3 x 400 V + N", f"{6 + i} A", "C16"))
            arows.append((model, 1, fantype, 230, 2, "230 V", amps, "C10", "230 V", f"{10 + 2 * i} A", "C20"))
    sql += g.inserts("AlimKW", ["TYPEHR", "NbreKW", "FANtype", "VoltageKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1",
                                "AlimV2", "AlimA2", "AlimProt2"], arows)
    sql += g.certificate_sql(sys.modules[__name__])
    return sql


# Certificate rows of the documents' certificate page (CertifPEB): the unit's first article
# code, model and laboratory (the figures are the unit's own, peb_unit).
CERTIFICATES = [
    ("050000", "VTKMt 05", "TÜV"),
    ("130000", "VTKMt 13", "TÜV"),
]


def peb_unit(code, model):
    """The unit of an article code (size, hand, wheel, fan, pre-filter): the range of its wheel
    and fan (their HR DEBITMIN .. DEBITMAX), its wheel (HR ROTOR_DIA, the wheel's kind) and its
    fan."""
    rotor, fantype = ROTORS[int(code[3])], FAN_TYPES[int(code[4])]
    i = [s[0] for s in SIZES].index(model)
    fan, lo, hi, _ = {f[0]: f for f in FANS}[fan_code(model, rotor, fantype)]
    return {"lo": lo, "hi": hi, "exchanger": ("wheel", wheel_diameter(i), rotor), "fan": fan}


def wheel_diameter(i):
    """The wheel's diameter (mm, HR ROTOR_DIA) of the i-th size."""
    return 600 + 50 * i


def _d(en, fr, nl, de):
    return (en, fr, nl, de)


# Descriptions of the documents: the unit's own ("VENTRAKMVARD" runs over 30 lines); the
# others are the sister range's rows, this program's column set.
DESCRIPTIONS = {"VENTRAKMVARD": range_description("VENTRA KM VARD", "rotary", 3290, top=True)}
SHARED_DESCRIPTIONS = ["SlipClamps", "ZEK_composite", "ZEK_alu", "CBHRd", "HR_ROTpremium", "HR_ROT", "ANTIFREEZEKMPremium",
                       "ANTIFREEZEKMStandard", "ANTIFREEZEKMDisabled", "KWout", "HR_NVr", "VENTRA_preGF", "HRd_GF",
                       "CTsmo0_2", "KitAssembly", "T2_TB2", "HR_BAextZEK6"]


# Shared option rows of the program's column: id, code, price text, net, Taille, mounted,
# texts (en, fr, nl, de), address ({lang} replaced).
OPTIONS = [
    ("372194", "KMV-DOC", "95", False, "", 0,
     ("Documentation and commissioning set", "Dossier de documentation et de mise en service",
      "Documentatie- en inbedrijfstellingsset", "Dokumentations- und Inbetriebnahmeset"),
     "https://www.kalvorgroup.example/{lang}/ventrakmvard/kmv-doc"),
    ("370005", "KMV-V3V", "150,5", False, "", 0,
     ("Three-way valve kit for the coil", "Kit vanne trois voies pour la batterie", "Driewegklepset voor de batterij",
      "Dreiwegeventilsatz für das Register"),
     "https://www.kalvorgroup.example/{lang}/ventrakmvard/kmv-v3v"),
    ("372210", "KMV-RC", "210", True, "", 0,
     ("Remote control panel", "Commande à distance", "Afstandsbediening", "Fernbedienung"), ""),
    ("372211", "KMV-SRV", "0", False, "", 0,
     ("Commissioning visit", "Visite de mise en service", "Inbedrijfstellingsbezoek", "Inbetriebnahmebesuch"), ""),
    ("372305", "KMV-FLT05", "84", False, "5", 0,
     ("Spare filter set 05", "Jeu de filtres de rechange 05", "Reservefilterset 05", "Ersatzfiltersatz 05"), ""),
    ("372313", "KMV-FLT13", "132", False, "13", 0,
     ("Spare filter set 13", "Jeu de filtres de rechange 13", "Reservefilterset 13", "Ersatzfiltersatz 13"), ""),
]


# Component rows of the shared singularites table (14 codes per size): a, b, c, the face
# H × L (mm), the round connection's diameter, the filter class and the heaters' power.
SING_CODES = ["CTtl", "CTtr", "CTbl", "CTbr", "CTp", "MSa", "MSp", "ER", "preFILTREpul", "FILTREpul", "FILTREext",
              "KWout400", "KWout230", "INTERNE"]


def shared_extra(g):
    sql = "\n-- Components of the VENTRA KM VARD sizes.\n"
    rows = []
    for i, (model, _, _, _, _, _) in enumerate(SIZES):
        h, l = 400 + 40 * i, 500 + 60 * i
        for k, code in enumerate(SING_CODES):
            filt = "FILTRE" in code
            cls = {"FILTREext": "M5", "FILTREpul": "F7", "preFILTREpul": "G4"}.get(code, "")
            a, b, c = (45.0, 2.0, 1.6) if filt else (6.0, 2.5, 2.0)
            kw = {"KWout400": 6.0 + 2.0 * i, "KWout230": 3.0 + 1.0 * i}.get(code)
            dia = (250 if i < 2 else 315) if code == "ER" else 0
            # A damper's outside dimensions: its frame of 20 mm around the blades' section.
            dim = f"{h + 40} x {l + 40}" if code.startswith("CT") else ""
            rows.append((PRODUCT_KEY, model, code, f"KV{i}{k:02d}", a, b, c, 0.0, h, l, 0, dia, 1, code, cls, cls, dim, kw))
    sql += g.inserts("singularites", ["PGM", "groupe", "sing", "IDSING", "a", "b", "c", "d", "H", "L", "P", "dia",
                                      "qty", "txt1", "txt2", "txt3", "dim_ext", "kw"], rows)
    return sql


# Datasheets of the Documentation table (model "" for the whole range, language 0 for every
# language) with small PDFs of our own in "Cata/".
DATASHEETS = [
    ("", 0, "VENTRA_KM_VARD.pdf"),
    ("VTKMt 13", 0, "VTKMt13.pdf"),
    ("VTKMt 13", 2, "VTKMt13_fr.pdf"),
]


# Top-connection view: per hand and casing size ("1200" sizes 05, 08, 10; "2000" the others) a
# frame of 840 x 360 px and one transparent part per corner and component code, of the same
# size, its drawing in its corner.
TOP_CODES = ["NONE", "SC", "MS", "MSSC", "MS30", "CT", "CTSC", "CTMS", "CTMSSC", "CTMS30", "ER"]
TOP_CORNERS = {"TL": (40, 30), "TR": (620, 30), "BL": (40, 230), "BR": (620, 230)}


def top_layers():
    out = {}
    for hand in ("R", "L"):
        for casing in ("1200", "2000"):
            base = f"TOP{hand}{casing}"
            # The frame lies over the bottom-left and top-left parts: it is transparent inside.
            out[base + "CADRE"] = _svg(840, 360, '<rect x="20" y="20" width="800" height="320" fill="none" '
                                       'stroke="#333" stroke-width="3"/><text x="420" y="185" font-family="Arial" '
                                       f'font-size="16" text-anchor="middle">VENTRA KM VARD {casing} {hand}</text>')
            for corner, (x, y) in TOP_CORNERS.items():
                for code in TOP_CODES:
                    out[base + corner + code] = _svg(840, 360, f'<rect x="{x}" y="{y}" width="180" height="100" '
                                                     'fill="#dde6ec" stroke="#333" stroke-width="2"/><text '
                                                     f'x="{x + 90}" y="{y + 55}" font-family="Arial" font-size="14" '
                                                     f'text-anchor="middle">{corner} {code}</text>')
    return out


def _ms_picture():
    return _svg(184, 110, '<rect x="10" y="10" width="164" height="90" fill="#eef2f5" stroke="#333" stroke-width="2"/>'
                '<line x1="10" y1="55" x2="174" y2="55" stroke="#333" stroke-dasharray="4 3"/>'
                '<text x="92" y="60" font-family="Arial" font-size="14" text-anchor="middle">MS KM VARD</text>')


PICTURES = {**top_layers(), "mskmvard": _ms_picture()}


def plans():
    """Dimension drawings named by the first article code of each unit the form can price."""
    # Their rows hold LONG, LARG and HAUT.
    return with_unit_plans([], prices(), RANGE, lambda r: (r[8], r[10], r[9]), exchanger="rotary")
