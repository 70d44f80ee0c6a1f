#!/usr/bin/env python3
"""ORN sample catalogue (figures of our own).

Writes:
  data/DatasORN/10_product.sql              dessins, Prix, ventraorn, options (empty)
  data/DatasKalvorGroup/73_orn_config.sql   the ORN rows of the shared database: coil faces,
                                            fans and options
  data/Drawings/ORN/<DESSIN>.svg            the module pictures

Usage: make_sample_sql.py [--repo .]
"""
import argparse
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "catalogue-gen"))
from catalogue_program import comma, inserts, q, write  # noqa: E402
from certificates import lot6_sql as lot6_sql_of, lot6_values  # noqa: E402
from descriptions import modular_description  # noqa: E402
from picture_texts import fan_name  # noqa: E402
from fan_data import AD_COLUMNS, dynamic_pressure, nominal_limits, outlet_multiple, sound_row, sound_type  # noqa: E402

# The nominal installation data of a fan row.
NOMINAL = ["AMIN", "AMAX", "WMIN", "WMAX", "AMOY", "WMOY", "TMOY"]

# size, coil type, coil face H x L (mm), casing H x B (mm), fan article, fan max airflow m³/h
SIZES = [
    ("U0", "KORN-U0", 380, 380, 430, 430, "ZO0001", 1000),
    ("U1", "KORN-U2", 480, 480, 530, 530, "ZO0101", 1300),
    ("U2", "KORN-U2", 480, 480, 530, 530, "ZO0201", 3200),
    ("U3", "KORN-U3", 580, 580, 630, 630, "ZO0301", 4200),
    ("U4", "KORN-U4", 840, 840, 890, 890, "ZO0401", 4900),
    ("M3", "KORN-M4", 580, 840, 630, 890, "ZO0501", 4200),
    ("M4", "KORN-M4", 580, 840, 630, 890, "ZO0601", 4900),
    ("M6", "KORN-M8", 580, 1380, 630, 1430, "ZO0701", 4300),
    ("M8", "KORN-M8", 580, 1380, 630, 1430, "ZO0801", 4900),
    ("P1", "KORN-P1", 290, 840, 340, 890, "ZO0901", 1400),
    ("P2", "KORN-P2", 380, 840, 430, 890, "ZO1001", 4000),
]

# Modules: DESSIN, group TYPE, TRI, length L30 (mm), advice, articles (SING, label, price, weight),
# sizes without it. Every article gets its own code per size. The group of a module is the
# group button that names it: 3 "KOIL / (+)" the heating coils, 4 "KOIL / (-)" the cooling
# coils, 10 "KOIL / (Kw)" the electric heaters, 5 "GF / LB / FCA" the filters, 6 "MK2 / MK3 /
# GD" the mixing boxes and the silencer, 7 "CT / AU / VK / GR" the dampers, hoods and cowls,
# 8 "MS / ER / SR / GA" the sections and connections, with the fan sections beside the empty
# section they follow.
MODULES = [
    ("450001", 8, 20, 700, "", [("ZEK", "ZEK txt9336", 2450.0, 62.0)], ()),
    ("450002", 8, 30, 800, "txt9336 + txt0626",
     [("ZEK", "KB ZEK txt9336 + txt0626", 2790.0, 68.0), ("", "KBS txt9337", 180.0, 4.0)], ()),
    ("450020", 3, 10, 400, "", [("YA-2+", "YA txt0944, 2 txt9311", 640.0, 24.0)], ()),
    ("450021", 3, 20, 450, "", [("YA-4+", "YA txt0944, 4 txt9311", 820.0, 31.0)], ()),
    ("450022", 4, 30, 600, "txt9338 txt9314",
     [("YB-4-", "YB txt9338, 4 txt9311", 980.0, 36.0), ("", "txt9339", 160.0, 6.0)], ()),
    ("450023", 4, 40, 500, "", [("YB-2-", "YB txt9338, 2 txt9311", 760.0, 28.0)], ()),
    ("450024", 4, 50, 600, "", [("YC-DX-", "YC txt9312", 1040.0, 34.0),
                                ("", "txt9339", 160.0, 6.0)], ()),
    ("450030", 5, 10, 250, "", [("G4", "G4 txt0259", 310.0, 12.0)], ()),
    ("450031", 5, 20, 500, "", [("F7", "F7 txt0260", 470.0, 18.0)], ()),
    ("450032", 5, 30, 900, "txt9340 + G4 txt0840",
     [("FCA", "FCA txt9340", 1650.0, 58.0), ("G4", "G4 txt0840", 140.0, 5.0)], ("P1",)),
    ("450040", 6, 10, 900, "txt0360",
     [("MK3", "MK3 txt0360", 1280.0, 48.0), ("", "txt9341 24 V", 210.0, 2.0),
      ("GR", "GR txt0350", 95.0, 3.0)], ()),
    ("450041", 6, 20, 500, "", [("MK2", "MK2 txt0361", 720.0, 27.0)], ()),
    ("450042", 7, 30, 200, "", [("CT", "CT txt0624", 380.0, 9.0)], ()),
    ("450050", 10, 10, 400, "", [("KW", "KW txt0334 400 V", 890.0, 19.0)], ()),
    ("450051", 10, 20, 400, "", [("RKW", "RKW txt0334", 690.0, 17.0)], ()),
    ("450060", 6, 30, 1000, "", [("GD", "GD txt0340", 760.0, 42.0)], ()),
    ("450010", 8, 10, 300, "txt9342", [("MS", "MS txt9342", 290.0, 14.0)], ()),
    ("450070", 8, 40, 200, "", [("ER", "ER txt0830", 120.0, 4.0)], ()),
    ("450071", 8, 50, 200, "", [("SR", "SR txt0650", 140.0, 4.0)], ()),
    ("450072", 8, 60, 300, "", [("GA", "GA txt0349", 170.0, 6.0)], ()),
    ("450073", 7, 50, 300, "", [("AU", "AU txt0351", 210.0, 8.0)], ()),
    ("450074", 7, 60, 300, "", [("VK", "VK txt0352", 230.0, 8.0)], ()),
    ("450080", 3, 60, 600, "txt9345, txt9343", [("YA-4+", "YA txt0944, txt9343", 1450.0, 33.0)], ()),
    ("450081", 4, 70, 600, "txt9345, txt9343", [("YB-4-", "YB txt9338, txt9343", 1690.0, 38.0)], ()),
    # The second article of each kind of special coil that the price rules know: a two-row hot
    # water coil, a chilled water coil with a stainless drip tray.
    ("450082", 3, 80, 600, "txt9345, txt9343", [("YA-2+", "YA txt0944, 2 txt9311, txt9343", 1290.0, 28.0)], ()),
    ("450083", 4, 90, 600, "txt9345, txt9343",
     [("YB-4-", "YB txt9338, txt9343 + txt9339", 1880.0, 41.0)], ()),
]
# Special coil articles keep their fixed codes in every size.
FIXED_CODES = {"450080": "845667", "450081": "845648", "450082": "845671", "450083": "845652"}


def coil_family(size):
    """The coil face family of a size: the last two characters of its coil-face type ("U2")."""
    return size[1][-2:]


def coil_code(sing, size):
    """Module code of a catalogue coil in a size: "YA-2+" -> "YA U3-2+"; the code without its
    last character is the coil type of the shared batterie table."""
    return f"{sing[:2]} {coil_family(size)}{sing[2:]}"


# Catalogue coils of every face family: code ending, rows, circuits per 100 mm of face height
# (at least two), label, connection, fin material, header material.
COILS = [
    ("YA", "-2", "2", 1, "txt0944, 2 txt9311", '1"', 1, 1),
    ("YA", "-4", "4", 2, "txt0944, 4 txt9311", '1"', 1, 1),
    ("YB", "-4", "4", 2, "txt9338, 4 txt9311", '1 1/4"', 1, 1),
    ("YB", "-2", "2", 1, "txt9338, 2 txt9311", '1"', 1, 1),
    ("YC", "-DX", "4DX", 2, "txt9312, 4 txt9311", "22", 1, 3),
]


def code_of(size_index, module_index, article_index):
    return f"{(module_index + 10):02d}{size_index:02d}{article_index + 1}{module_index % 10}"


def price_factor(k):
    return 1.0 + 0.12 * k


def coil_price(prefix, ending, size):
    """Price of the catalogue coil prefix + ending ("YA", "-2") in a size, as its module's
    article costs in ORN."""
    k = SIZES.index(size)
    for _dessin, _typ, _tri, _length, _conseil, articles, _lacking in MODULES:
        for sing, _label, price, _weight in articles:
            if sing.startswith(prefix + ending) and _dessin not in FIXED_CODES:
                return float(round(price * price_factor(k)))
    raise KeyError(prefix + ending)


def special_coil_price(dessin):
    """Price of a special coil's article (one code for every size)."""
    for d, _typ, _tri, _length, _conseil, articles, _lacking in MODULES:
        if d == dessin:
            return float(articles[0][2])
    raise KeyError(dessin)


def dims(size, length, panels):
    _s, _t, _ch, _cl, h, b, _f, _q = size
    extra = 40 if panels == 50 else 0
    return h + extra, length + extra, b + extra


def picture(name, label, w, h):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" fill="#eef2f5" stroke="#333" stroke-width="2"/>'
            f'<text x="{w // 2}" y="{h // 2}" font-family="Arial" font-size="{max(10, w // 8)}" '
            f'text-anchor="middle">{label}</text></svg>\n')


def fan_plan(code, name, h, b):
    """Dimension drawing of a fan: casing, wheel and outlet, with its overall sizes in mm."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="297" height="210" viewBox="0 0 297 210">'
            f'<rect x="60" y="40" width="150" height="130" fill="none" stroke="#000" stroke-width="1.5"/>'
            f'<circle cx="135" cy="105" r="50" fill="none" stroke="#000" stroke-width="1"/>'
            f'<circle cx="135" cy="105" r="12" fill="none" stroke="#000" stroke-width="1"/>'
            f'<rect x="210" y="70" width="25" height="70" fill="none" stroke="#000" stroke-width="1"/>'
            f'<line x1="60" y1="185" x2="210" y2="185" stroke="#000" stroke-width="0.5"/>'
            f'<text x="135" y="198" font-family="Arial" font-size="9" text-anchor="middle">{b}</text>'
            f'<line x1="45" y1="40" x2="45" y2="170" stroke="#000" stroke-width="0.5"/>'
            f'<text x="40" y="108" font-family="Arial" font-size="9" text-anchor="end">{h}</text>'
            f'<text x="148" y="22" font-family="Arial" font-size="11" text-anchor="middle">{code} - {fan_name(name)}</text>'
            f'</svg>\n')


def fan_points(qmax, section=None, multiple=1):
    """15 points of an EC fan curve by the fan laws: pressure falls with the square of the
    airflow up to free delivery at 1,3 times the size's largest airflow, so that the fan still
    gives about 40 % of its shut-off pressure there; the power is the air power at the outlet
    (static and dynamic) at 55 %."""
    p0 = 600 + qmax // 6
    free = qmax * 1.3
    pts = []
    for i in range(15):
        qv = free * i / 14
        p = p0 * (1 - (qv / free) ** 2)
        n = 3200 - 500 * i / 14
        pd = dynamic_pressure(qv, *section, multiple) if section else 0.0
        w = max(40.0, qv / 3600 * (max(p, 30) + pd) / 0.55 + 25)
        pts.append((round(qv), round(p), round(n), round(w), w / 400 / 0.9 / math.sqrt(3)))
    return p0, pts


def ventraorn_rows(prefix, sizes):
    """The model table of ORN: model text, fan type and fan code of each size."""
    return (["LIBELLE", "TYPE", "VENTILO"], '"LIBELLE" VARCHAR(25) COLLATE NOCASE, "TYPE" VARCHAR(3), "VENTILO" VARCHAR(6)',
            [(f"{prefix} {s[0]}", "ZEK", s[6]) for s in sizes])


def product_sql(prefix="ORN", column="ORN", modules=MODULES, sizes=None, model_table=ventraorn_rows,
                written_by="programs/ORN/catalogue/make_sample_sql.py"):
    """The product database of a composer edition: its model texts ("ORN U3"), the program column
    of dessins, the modules (with their group types), the sizes it offers (all by default) and
    its model table."""
    sql = (f"-- Product database of {prefix}\n-- Written by {written_by}; "
           "edit the generator, not this file.\n\n")
    sql += (f'CREATE TABLE "dessins" ("{column}" VARCHAR(12) COLLATE NOCASE, "TYPE" SMALLINT, "TRI" SMALLINT, '
            '"CONSEIL" VARCHAR(50), "DESSIN" VARCHAR(35), "HAUTEUR" SMALLINT, "LARGEUR" SMALLINT, '
            '"BALARGEUR" SMALLINT, "CID1" VARCHAR(6), "CID2" VARCHAR(6), "CID3" VARCHAR(6), "H30" SMALLINT, '
            '"L30" SMALLINT, "P30" SMALLINT, "H50" SMALLINT, "L50" SMALLINT, "P50" SMALLINT);\n'
            'CREATE INDEX "dessins_TRI" ON "dessins" (TRI ASC);\n'
            'CREATE INDEX "dessins_DESSIN" ON "dessins" (DESSIN ASC);\n')

    drows, prows = [], []
    fixed_written = set()
    for k, s in enumerate(SIZES):
        size = s[0]
        if sizes is not None and size not in sizes:
            continue
        model = f"{prefix} {size}"
        for m, (dessin, typ, tri, length, conseil, articles, lacking) in enumerate(modules):
            if size in lacking:
                continue
            cids = []
            for a, (sing, label, price, weight) in enumerate(articles):
                code = FIXED_CODES.get(dessin) or code_of(k, m, a)
                if sing.startswith("Y") and dessin not in FIXED_CODES:
                    sing = coil_code(sing, s)
                cids.append(code)
                if dessin in FIXED_CODES:
                    if code in fixed_written:
                        continue  # one Prix row for a fixed code, with the first size offered
                    fixed_written.add(code)
                # The documents join the model's name and the article's code directly to these
                # texts: each begins with its blank.
                prows.append((code, sing, f" {label}", comma(round(price * price_factor(k)), None),
                              "1,18", f" {label}" if dessin in FIXED_CODES else f" {label} ({size})",
                              comma(round(weight * price_factor(k), 1)), "1,1", "4 sem." if sing else "3 sem.",
                              1 if sing else 0))
            cids += [""] * (3 - len(cids))
            h30, l30, p30 = dims(s, length, 30)
            h50, l50, p50 = dims(s, length, 50)
            # The base runs under every module, the electric heaters too: its band on the
            # schema is as long as the base the price counts.
            balargeur = l30
            drows.append((model, typ, tri, conseil, dessin, h30, l30, balargeur, cids[0], cids[1], cids[2],
                          h30, l30, p30, h50, l50, p50))
        prows.append((f"KOIL{size}", "", " txt0364", comma(180 + 20 * k), "1,1",
                      f" txt0364 ({size})", comma(12 + k), "1", "3 sem.", 1))
    prows += [
        ("845810", "", " txt9344 (1 m²)", "95", "1,2", " txt9344 (1 m²)", "9", "1,2", "3 sem.", 1),
        ("845811", "", " txt0364 (1 m)", "140", "1,1", " txt0364 (1 m)", "11", "1,1", "3 sem.", 1),
        ("845812", "", " txt9345", "0", "1", " txt9345", "0", "1", "6 sem.", 1),
    ]
    sql += inserts("dessins", [column, "TYPE", "TRI", "CONSEIL", "DESSIN", "HAUTEUR", "LARGEUR", "BALARGEUR", "CID1",
                               "CID2", "CID3", "H30", "L30", "P30", "H50", "L50", "P50"], drows)
    sql += ('\nCREATE TABLE "Prix" ("CODEID" VARCHAR(6) COLLATE NOCASE, "SING" VARCHAR(12), "LIBELLE" VARCHAR(50), '
            '"PRIX" VARCHAR(8), "COEFPRIXPE" VARCHAR(8), "DETAIL" VARCHAR(50), "POIDS" VARCHAR(8), '
            '"COEFPDSPE" VARCHAR(8), "DELAImin" VARCHAR(6), "Monte" SMALLINT);\n'
            'CREATE INDEX "Prix_CODEID" ON "Prix" (CODEID ASC);\n')
    sql += inserts("Prix", ["CODEID", "SING", "LIBELLE", "PRIX", "COEFPRIXPE", "DETAIL", "POIDS", "COEFPDSPE",
                            "DELAImin", "Monte"], prows)
    cols, decl, rows = model_table(prefix, [s for s in SIZES if sizes is None or s[0] in sizes])
    sql += (f'\nCREATE TABLE "ventraorn" ({decl});\nCREATE INDEX "ventraorn_LIBELLE" ON "ventraorn" (LIBELLE ASC);\n')
    sql += inserts("ventraorn", cols, rows)
    sql += ('\nCREATE TABLE "options" ("ID" VARCHAR(6) COLLATE NOCASE, "CODE" VARCHAR(20), "LANGUE" VARCHAR(80), '
            '"PRIXDEV" VARCHAR(8), "NET" VARCHAR(8), "QTY" SMALLINT, "BASE" BOOLEAN, "URL" VARCHAR(100), '
            '"MONTE" SMALLINT);\nCREATE INDEX "options_ID" ON "options" (ID ASC);\n')
    return sql


# Option rows of the ORN column: id, code, price, net, Taille, mounted, texts (en, fr, nl, de)
OPTIONS = [
    ("370029", "ORN-REG", "420", False, "", 1, ("Fan speed controller", "Régulateur de vitesse des ventilateurs",
                                                 "Toerentalregelaar ventilatoren", "Drehzahlregler der Ventilatoren")),
    ("370035", "ORN-REGH", "560", False, "", 1, ("Controller with heating control", "Régulateur avec commande de chauffage",
                                                  "Regelaar met verwarmingssturing", "Regler mit Heizungssteuerung")),
    ("370012", "ORN-SYNC", "180", False, "", 1, ("Fan synchronisation module", "Module de synchronisation des ventilateurs",
                                                  "Synchronisatiemodule ventilatoren", "Synchronisationsmodul der Ventilatoren")),
    ("370005", "ORN-SERVO", "150", False, "", 1, ("Damper actuator", "Servomoteur de registre", "Klepservomotor",
                                                   "Klappenstellantrieb")),
    ("010007", "ORN-PRESS", "95", False, "", 0, ("Pressure switch", "Pressostat", "Drukschakelaar", "Druckschalter")),
    ("020009", "ORN-PT", "130", False, "", 1, ("Pressure transmitter", "Transmetteur de pression",
                                                "Drukopnemer", "Druckmessumformer")),
    ("000339", "ORN-FLEX", "85", False, "", 0, ("Flexible connection", "Manchette souple", "Flexibele aansluiting",
                                                 "Flexible Verbindung")),
    ("000340", "ORN-GRID", "60", False, "", 0, ("Protection grid", "Grille de protection", "Beschermrooster",
                                                 "Schutzgitter")),
    ("005370", "ORN-REP", "240", True, "", 0, ("Repair switch", "Interrupteur de proximité", "Werkschakelaar",
                                                "Reparaturschalter")),
    ("371203", "ORN-FS-U3", "110", False, "U3", 0, ("Spare filter set U3", "Jeu de filtres de rechange U3",
                                                     "Reservefilterset U3", "Ersatzfiltersatz U3")),
    ("371204", "ORN-FS-U4", "130", False, "U4", 0, ("Spare filter set U4", "Jeu de filtres de rechange U4",
                                                     "Reservefilterset U4", "Ersatzfiltersatz U4")),
    ("371208", "ORN-FS-M8", "190", False, "M8", 0, ("Spare filter set M8", "Jeu de filtres de rechange M8",
                                                     "Reservefilterset M8", "Ersatzfiltersatz M8")),
]


def singularities():
    """Pressure-drop rows of every model: filters by model, the other modules by article code."""
    rows = []
    index = {m[0]: i for i, m in enumerate(MODULES)}
    for k, s in enumerate(SIZES):
        size, _t, ch, cl, h, b, _f, _q = s
        model = f"ORN {size}"
        if size in ("M6", "M8"):
            fh, fl, qty = 592, 592, 2
        else:
            fh, fl, qty = ch + 12, cl + 12, 1
        rows.append(("ORN", model, "", "G4", "", 25.0, 2.0, 1.4, None, fh, fl, 48, None, qty, "", "", "", "", None))
        rows.append(("ORN", model, "", "F7", "", 60.0, 2.0, 1.3, None, fh, fl, 500, None, qty, "", "", "", "", None))
        cells = max(4, round(ch * cl / 20000))
        # Carbon cartridges of 145 mm: about 100 Pa at 2,5 m/s through their open end.
        rows.append(("ORN", model, "", "FCA", "", 100.0, 2.5, 1.2, None, 145, 145, 450, 145, 16 if k >= 3 else cells,
                     "", "", "", "", None))
        def art(dessin):
            if dessin in FIXED_CODES:
                return FIXED_CODES[dessin]
            return code_of(k, index[dessin], 0)
        ih, il = h - 30, b - 30
        for dessin, sing, a in (("450042", "CT", 6.0), ("450041", "MK2", 9.0), ("450040", "MK3", 11.0),
                                ("450060", "GD", 14.0)):
            rows.append(("ORN", model, "", sing, art(dessin), a, 2.0, 2.0, None, ih, il, 0, None, 3 if sing == "GD" else 1,
                         "", "", "", f"{h} x {b}", None))
        rows.append(("ORN", model, "", "MS", art("450010"), None, None, None, None, h, b, 300, None, 1, "", "", "", "", None))
        kw = {0: 4.5, 1: 6.0, 2: 9.0}.get(k, 15.0)
        rows.append(("ORN", model, art("450050"), "KW", art("450050"), 8.0, 2.0, 2.0, None, ih, il, 400, None, 1,
                     "2 stages", "3 x 400 V + N", "", f"{h} x {b}", kw))
    return rows


def shared_sql():
    sql = ("-- ORN rows of the shared database: coil faces, fans, singularities and options.\n"
           "-- Written by programs/ORN/catalogue/make_sample_sql.py; edit the generator, not this file.\n\n")
    # The KOIL program lists every row with a coil type and prices it by its PV: each face and
    # each catalogue coil costs what the coil module of its first size costs in ORN.
    seen = set()
    for s in SIZES:
        if s[1] in seen:
            continue
        seen.add(s[1])
        pv = coil_price("YA", "-2", s)
        sql += ("INSERT INTO batterie (BA_TYPE, KOIL_TYPE, TRI, CODEID, ROWS, KOIL_L, KOIL_H, CIRCUITS, KOIL_LIBELLE, "
                f"PV, DelaiMin) VALUES ('', {q(s[1])}, {900 + len(seen)}, {q('KO' + s[1][-2:] + '00')}, '2', "
                f"{float(s[3])}, {float(s[2])}, 4, 'txt0013 {s[1][-2:]}', {pv}, '4 sem.');\n")
    # The catalogue coils of the coil modules: one per face family and code ending, and the
    # types of the two special coils (made to order, one code for every size).
    rows = []
    families = []
    for s in SIZES:
        if (coil_family(s), s[2], s[3]) not in [f[:3] for f in families]:
            families.append((coil_family(s), s[2], s[3], s))
    types = [(f"{p} {fam}{end}", rows_, max(2, round(h / 100)) * per, label, diam, fin, header, h, l, coil_price(p, end, size))
             for fam, h, l, size in families for p, end, rows_, per, label, diam, fin, header in COILS]
    types += [("YA-4", "4", 12, "txt0944, 4 txt9311, txt9343", '1 1/4"', 1, 1, 580, 580, special_coil_price("450080")),
              ("YA-2", "2", 8, "txt0944, 2 txt9311, txt9343", '1"', 1, 1, 580, 580, special_coil_price("450082")),
              ("YB-4", "4", 12, "txt9338, 4 txt9311, txt9343", '1 1/4"', 1, 1, 580, 580, special_coil_price("450081"))]
    for n, (typ, rows_, circuits, label, diam, fin, header, h, l, pv) in enumerate(types):
        rows.append(("", typ, 920 + n, f"KO{n:04d}", rows_, 2, 2 if rows_ == "2" else 3, 6, fin, header, 4, 0,
                     float(l), float(h), circuits, label, diam, pv, "4 sem."))
    sql += inserts("batterie", ["BA_TYPE", "KOIL_TYPE", "TRI", "CODEID", "ROWS", "GEOMETRY", "ROWSMAT", "FINSPACING",
                                "FINMAT", "HEADER_MAT", "HEADER_TYP", "FREETUBES", "KOIL_L", "KOIL_H", "CIRCUITS",
                                "KOIL_LIBELLE", "DIAM", "PV", "DelaiMin"], rows)
    sql += "\n"
    fan_cols = (["CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX",
                 "FREQUENCE", "TYPEAD", "BLADES", "CALIB_PROT", "SECT_H", "SECT_L"]
                + [f"{p}_{i:02d}" for p in ("M3H", "PSTAT", "RPM", "WATT", "AMP") for i in range(1, 16)]
                + ["TMIN", "TMAX", "MOTOR", "IPCLASS", "THCLASS", "CONFORMITY"] + NOMINAL)
    rows = []
    sound = []
    for k, s in enumerate(SIZES):
        qmax = s[7]
        dp = "DP " if s[0] in ("M6", "M8") else ""
        _p0, pts = fan_points(qmax, (s[2] // 2, s[3] // 2), outlet_multiple(dp))
        sound.append(sound_row(s[6], [(p[0], p[2]) for p in pts]))
        dp = "DP " if s[0] in ("M6", "M8") else ""
        tension = "230 V" if k < 2 else "400 V"
        r = [s[6], f"{dp}ZEK {s[0]} EC", f"ORN-M{k:02d}", tension, "A", str(round(qmax * 0.25)),
             str(round(qmax * 0.9)), str(round(qmax * 0.2)), str(qmax), "50", sound_type(s[6]), "7", "6,3",
             str(s[2] // 2), str(s[3] // 2)]
        for i in range(5):
            for p in pts:
                r.append(comma(round(p[4], 2)) if i == 4 else comma(p[i]))
        # the motor's plate and its nominal installation data over the curve, as RMTKPV shows them
        r += ["-25", "60", f"ORN-M{k:02d} EC motor", "IP54", "B", "CE"]
        limits = nominal_limits([p[3] for p in pts], tension)
        r += [limits[c] for c in NOMINAL]
        rows.append(r)
    sql += inserts("Fan_ecm", fan_cols, rows)
    sql += "\n"
    # Motor efficiency over the speed of every ORN fan motor, and the fans' sound type.
    motor_cols = ["MOTEUR"] + [f"RPM{i}" for i in range(1, 11)] + [f"N{i}" for i in range(1, 11)]
    eff = ["62,0", "70,5", "75,8", "79,2", "81,6", "83,3", "84,5", "85,4", "86,0", "86,4"]
    sql += inserts("NstatRPMZEK", motor_cols,
                   [[f"ORN-M{k:02d}"] + [str(350 * i) for i in range(1, 11)] + eff for k in range(len(SIZES))])
    sql += ("INSERT INTO \"AD\" (\"TYPEAD\", \"RPM\", \"M3_1\", \"M3_2\", \"M3_3\", \"M3_4\", \"M3_5\", "
            "\"NSTAT1\", \"NSTAT2\", \"NSTAT3\", \"NSTAT4\", \"NSTAT5\") VALUES "
            "('AD-ORN', 3200.0, 0.0, 2000.0, 4000.0, 6000.0, 8000.0, 30.0, 52.0, 60.0, 55.0, 40.0);\n")
    # Each fan's own sound row, covering its curve.
    sql += inserts("AD", AD_COLUMNS, sound) + "\n"
    sql += inserts("singularites", ["PGM", "groupe", "idgroupe", "sing", "IDSING", "a", "b", "c", "d", "H", "L", "P",
                                    "dia", "qty", "txt1", "txt2", "txt3", "dim_ext", "kw"], singularities())
    sql += "\n"
    for oid, code, prix, net, taille, monte, texts in OPTIONS:
        sql += (f"INSERT INTO listeoptions00 (ID, CODE, PRIX, NET, FAN, MODELE, MK2, AMP, LIGNE, BAT, TAILLE, TYPE, "
                f"ORN, MONTE) VALUES ({q(oid)}, {q(code)}, {q(prix)}, {1 if net else 0}, '', '', '', NULL, '', '', "
                f"{q(taille)}, '', 'X', {monte});\n")
        for lid, text in enumerate(texts, start=1):
            sql += (f"INSERT INTO listeoptions{lid:02d} (NUM, LANGUE, URL) SELECT NUM, {q(text)}, '' "
                    f"FROM listeoptions00 WHERE ID = {q(oid)} AND CODE = {q(code)} AND ORN = 'X';\n")
    return sql


# The unit description of the documents (row ORN, more than thirty lines, one empty) and the
# heater-control description (row RKW), in the four sample languages.
RKW = [
    ("Heater control RKW: step controller for the electric heater of the unit.",
     "Régulation de batterie RKW : régulateur à étages de la batterie électrique de l'unité.",
     "Batterijregeling RKW: trapsgewijze regelaar van de elektrische batterij van de unit.",
     "Heizregisterregelung RKW: Stufenregler für das Elektroheizregister des Geräts."),
    ("Supply air temperature sensor, limiter and flow switch included.",
     "Sonde de température de soufflage, limiteur et contrôleur de débit compris.",
     "Toevoerluchttemperatuurvoeler, begrenzer en stromingsschakelaar inbegrepen.",
     "Zulufttemperaturfühler, Begrenzer und Strömungswächter inbegriffen."),
    ("Mounted in the control cabinet and wired to the heater's terminals.",
     "Monté dans l'armoire de commande et câblé aux bornes de la batterie.",
     "Gemonteerd in de schakelkast en bekabeld naar de klemmen van de batterij.",
     "Im Schaltschrank eingebaut und mit den Klemmen des Heizregisters verdrahtet."),
]
DESCRIPTION = {"ORN": modular_description("ORN"), "RKW": modular_description("ORN", RKW)}


def description_sql():
    cols = ("\"MODEL\", \"VENTRAHSGT\", \"KEV\", \"PARIODV\", \"TESSELUNITDV\", \"VENTRAKM\", \"VENTRAZDV\", "
            "\"VENTRADVVARD\", \"VENTRAKMVARD\", \"VENTRAHS\", \"LUMERAKMVARD\", \"LUMERADVMODA\", \"LUMERADVVARD\", "
            "\"KORDA\", \"RMTKPV\", \"ORN\", \"VENTRAORN\", \"KOIL\"")
    sql = ("\n-- The unit description of the documents (row ORN, more than thirty lines, one empty) and the\n"
           "-- heater-control description (row RKW), in the four sample languages.\n")
    for model, texts in DESCRIPTION.items():
        sql += (f"INSERT INTO \"description00\" ({cols}) VALUES ({q(model)}, '', '', '', '', '', '', '', '', '', '', "
                "'', '', '', '', 'x', '', '');\n")
        for lang in range(1, 5):
            text = texts[lang - 1]
            sql += f"INSERT INTO \"description{lang:02d}\" (\"MODEL\", \"LANGUE\") VALUES ({q(model)}, {q(text)});\n"
    return sql


# The Ecodesign rows' reference unit of every size: its fan section and the F7 filter module,
# the ventilation components of a supply unit; at the nominal external pressure (Pa).
LOT6_FILTER = "F7"
LOT6_PRESSURE = 250


def _shared_db(repo):
    """The shared database as this generator leaves it."""
    from unit_data import shared_db
    return shared_db(repo, "73_orn_config.sql", shared_sql())


def _row(db, sql, args=()):
    from certificates import _row_dict
    return _row_dict(db, sql, args)


def filter_drop(row, q_m3h):
    """A filter module's face velocity (m/s) and pressure drop (Pa) at the airflow, as the
    composer computes them."""
    from unit_data import component_drop
    return component_drop(row, q_m3h)


def twin_fan(fan, k):
    """The fan row of k fans working in parallel: airflows and powers k times the catalogue's."""
    out = dict(fan)
    for i in range(1, 16):
        for col in (f"M3H_{i:02d}", f"WATT_{i:02d}"):
            v = fan.get(col)
            if v not in (None, ""):
                out[col] = comma(float(str(v).replace(",", ".")) * k)
    return out


def _reference_unit(shared, size):
    """The fan row (both fans of a twin-fan size as one), its motor, the power-factor row, the
    outlet multiple and the F7 filter row of a size's reference unit."""
    model = f"ORN {size[0]}"
    fan = _row(shared, "SELECT * FROM Fan_ecm WHERE CODEID=?", (size[6],))
    motor = _row(shared, "SELECT * FROM NstatRPMZEK WHERE MOTEUR=?", (fan["MOTEUR"],))
    cos_phi = _row(shared, "SELECT * FROM WabsCosPhi")
    filt = _row(shared, "SELECT * FROM singularites WHERE PGM='ORN' AND groupe=? AND sing=?", (model, LOT6_FILTER))
    k = 2 if model in ("ORN M6", "ORN M8") else 1
    multiple = k * (2 if str(fan["LIBELLE"]).startswith("DP") else 1)
    if k > 1:
        fan = twin_fan(fan, k)
        cos_phi = dict(cos_phi)
        for i in range(1, 11):
            v = cos_phi.get(f"WABS_{i:02d}")
            if v not in (None, ""):
                cos_phi[f"WABS_{i:02d}"] = comma(float(str(v).replace(",", ".")) * k)
    return fan, motor, cos_phi, multiple, filt, k


def unit_at(shared, size, q_m3h, pressure):
    """The reference unit at the airflow (m3/h) and external pressure (Pa) as the fan module
    evaluates its fan: the filter's drop, the power, the static fan efficiency (external +
    internal pressure) x airflow / power, SFPint = internal drop / that efficiency, the
    filter's face velocity; None when the fan does not reach the duty."""
    import fan_unit_point as point
    fan, motor, cos_phi, multiple, filt, _k = _reference_unit(shared, size)
    v, drop = filter_drop(filt, q_m3h)
    pdc = round(drop)
    r = point.evaluate(comma(q_m3h, 0), str(pressure + pdc), "", "", fan, motor, cos_phi, multiple, True)
    if not (r and r["reaches"]):
        return None
    eta = 100.0 * (pressure + pdc) * q_m3h / (r["watt"] * 3600.0)
    return {"q": q_m3h, "pdc": pdc, "watt": r["watt"], "eta": eta, "sfp": pdc / (eta / 100.0), "velocity": v}


def lot6_figures(shared, size):
    """The Ecodesign figures of a size's reference unit (fan section and F7 filter) at its
    nominal point (unit_at): the nominal airflow is 70 % of the top of its fan's operating
    range (both fans of a twin-fan size), in steps of 0.01 m3/s down to the largest the fan
    serves at the nominal external pressure over the filter's drop. None when the fan serves no
    airflow."""
    import fan_unit_point as point
    fan, _m, _c, _mult, _f, k = _reference_unit(shared, size)
    top = (point.number(_row(shared, "SELECT PLAGEMAX FROM Fan_ecm WHERE CODEID=?", (size[6],))["PLAGEMAX"]) or 0.0) * k
    step = round(0.7 * top / 3600.0 * 100)
    while step > 0:
        f = unit_at(shared, size, step * 36.0, LOT6_PRESSURE)
        if f:
            f["q"] = step / 100.0
            return f
        step -= 1
    return None


def residential_figures(shared, size, largest):
    """The residential row's figures of a size's reference unit: the largest airflow it serves
    at 100 Pa (from `largest` down in steps of 10 m3/h) and the power there, the reference
    airflow (70 % of it) at 50 Pa with the power per airflow (SPI), the specific energy
    consumption of the three climates (no heat recovery, variable-speed drive, the row's
    control factor, ducted) and its class. None when the fan serves no airflow."""
    import residential_figures as res
    q = largest
    while q > 0 and unit_at(shared, size, q, res.LARGEST_PRESSURE) is None:
        q -= 10
    top = unit_at(shared, size, q, res.LARGEST_PRESSURE) if q > 0 else None
    ref = unit_at(shared, size, 0.7 * q, res.REFERENCE_PRESSURE) if q > 0 else None
    if top is None or ref is None:
        return None
    spi = ref["watt"] / (0.7 * q)
    cold, average, warm = res.sec(spi, 0.0, 0.65, res.VARIABLE_SPEED_EXPONENT)
    return {"DEBITmax": str(round(q)), "DEBITref": comma(0.7 * q / 3600.0, 3),
            "PRESSIONextRef": str(res.REFERENCE_PRESSURE), "PUISSANCEelecABS": str(round(top["watt"])),
            "SPI": comma(round(spi, 2), 2), "FACTEURctrl": "0,65", "SECfr": comma(round(cold, 1), 1),
            "SECmoy": comma(round(average, 1), 1), "SECch": comma(round(warm, 1), 1),
            "CLASSEenergetique": res.energy_class(average)}


def lot6_sql(repo):
    """Ecodesign rows of the ORN models by TYPEHR: the model text as the model reference, the
    figures of the size's reference unit at its nominal point (lot6_figures)."""
    shared = _shared_db(repo)
    rows = []
    for k, s in enumerate(SIZES):
        v = lot6_values(f"ORN {s[0]}", f"ORN {s[0]}", round(s[7] * 0.9), two_flows=False, step=k)
        if v["TYPOLOGIE"] == "txt0748":
            f = residential_figures(shared, s, round(s[7] * 0.9))
            if f is not None:
                v.update(f)
                rows.append(v)
            continue
        f = lot6_figures(shared, s)
        if f is None:
            continue
        v.update(DEBITnominal=comma(f["q"], 2), PRESSIONextNom=str(LOT6_PRESSURE), PDCintPulsion=str(f["pdc"]),
                 PUISSANCEelecABS=str(round(f["watt"])), RENDstatVENTILO=comma(round(f["eta"], 1), 1),
                 SFPINT=str(round(f["sfp"])), VITESSEpulsion=comma(round(f["velocity"], 2), 2),
                 PERFENERGIEFILTREpulsion="ePM1 55% (F7)")
        rows.append(v)
    return lot6_sql_of(rows, key="TYPEHR", comment=(
        "-- Ecodesign (ErP Lot 6) information of the ORN models, one row per model text (TYPEHR): the\n"
        "-- size's fan section with its F7 filter module at the nominal point.\n"
        "-- Written by programs/ORN/catalogue/make_sample_sql.py; edit the generator, not this file.\n\n"))


def arrow(left):
    pts = "4,20 40,4 40,14 76,14 76,26 40,26 40,36" if left else "76,20 40,4 40,14 4,14 4,26 40,26 40,36"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40" viewBox="0 0 80 40">'
            f'<polygon points="{pts}" fill="#333"/></svg>\n')


def ms_picture(with_kbs):
    box = '<rect x="40" y="60" width="60" height="40" fill="none" stroke="#000" stroke-width="1"/>' if with_kbs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="140" height="110" viewBox="0 0 140 110">'
            f'<rect x="10" y="10" width="120" height="90" fill="none" stroke="#000" stroke-width="2"/>'
            f'<line x1="10" y1="55" x2="130" y2="55" stroke="#000" stroke-width="1"/>{box}</svg>\n')


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--repo", default=os.path.join(os.path.dirname(__file__), "..", "..", ".."))
    repo = os.path.abspath(ap.parse_args().repo)
    write(os.path.join(repo, "data", "DatasORN", "10_product.sql"), product_sql())
    write(os.path.join(repo, "data", "DatasKalvorGroup", "73_orn_config.sql"), shared_sql() + description_sql())
    write(os.path.join(repo, "data", "DatasORN", "65_lot6.sql"), lot6_sql(repo))
    pics = os.path.join(repo, "data", "Drawings", "ORN")
    for dessin, typ, _tri, length, _c, articles, _l in MODULES:
        label = articles[0][0] or dessin
        w, h = max(40, length // 4), 160
        write(os.path.join(pics, f"{dessin}.svg"), picture(dessin, label, w, h))
    write(os.path.join(pics, "450010b.svg"), picture("450010b", "MS/KB", 75, 160))
    write(os.path.join(pics, "flechegauche.svg"), arrow(True))
    write(os.path.join(pics, "flechedroite.svg"), arrow(False))
    write(os.path.join(pics, "ms.svg"), ms_picture(False))
    write(os.path.join(pics, "msb.svg"), ms_picture(True))
    # The fans' dimension drawings, by fan code; the last size has none (the viewer opens empty).
    for s in SIZES[:-1]:
        dp = "DP " if s[0] in ("M6", "M8") else ""
        write(os.path.join(pics, f"{s[6]}.svg"), fan_plan(s[6], f"{dp}ZEK {s[0]} EC fan", s[2], s[3]))


if __name__ == "__main__":
    main()
