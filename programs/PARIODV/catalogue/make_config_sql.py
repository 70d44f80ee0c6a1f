#!/usr/bin/env python3
"""Writes the PARIO DV configuration rows: data/DatasKalvorGroup/72_pario_config.sql (air-path
components of every model in singularites, PGM 'PARIODV', and the option list rows with the
PARIODV column) and data/DatasPARIODV/50_config.sql (price lines and drawings of the heater,
kit, casing, coil-section and valve-kit drawing numbers). Usage: make_config_sql.py <repo>"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "catalogue-gen"))
from ecodesign_graph import svg as ecodesign_svg  # noqa: E402
from pario_models import FAMILIES, HEATER_VERSIONS, heater_code, models  # noqa: E402
from picture_texts import t  # noqa: E402



def q(v):
    if v is None:
        return "NULL"
    if isinstance(v, (int, float)):
        return repr(v)
    return "'" + str(v).replace("'", "''") + "'"


SING_COLS = ["PGM", "groupe", "sing", "IDSING", "a", "b", "c", "d", "H", "L", "P", "dia", "qty", "txt1", "txt2",
             "txt3", "dim_ext", "kw", "COTEA", "COTEB", "COTEC", "COTED"]

# Free face of the casing and filters per size (H, L in mm) and the heater powers (kW).
FACE = {"300T": (300, 500, 2.0, 1.0), "400T": (330, 520, 2.4, 1.2), "450T GT": (350, 600, 3.0, 1.5),
        "450 GT": (350, 600, 3.0, 1.5), "450 BE": (350, 560, 3.0, 1.5), "450": (350, 560, 3.0, 1.5),
        "600 GT": (400, 650, 4.5, 2.0), "800 GT": (450, 700, 6.0, 3.0), "1000 GT": (500, 750, 7.5, 3.0)}


def components(code, fam):
    H, L, kwin, kwout = FACE[fam]
    depth = 1000 + H
    rows = [
        ("INTERNE", 25.0, 2.0, 2.0, None, H, L, depth, None, 1, "txt9317", None, None, f"{depth} x {L + 50} x {H + 70}",
         None, str(depth), str(L + 50), str(H + 70), "160"),
        ("FILTREpul", 60.0, 1.5, 1.4, 0.0, H - 13, L - 8, 48, None, 1, "txt9316", "ePM1 55%", "F7",
         f"{L - 8} x {H - 13} x 48", None, None, None, None, None),
        ("FILTREext", 40.0, 1.5, 1.4, 0.0, H - 13, L - 8, 48, None, 1, "txt9316", "ePM10 50%", "M5",
         f"{L - 8} x {H - 13} x 48", None, None, None, None, None),
        ("KWin", 8.0, 2.0, 2.0, None, H, L, 300, 160, None, f"{kwin:g} kW".replace(".", ","), "230 V 1~", None,
         f"{L} x {H} x 300", kwin, None, None, None, None),
        ("KWout", 8.0, 2.0, 2.0, None, H, L, 300, 160, None, f"{kwout:g} kW".replace(".", ","), "230 V 1~", None,
         f"{L} x {H} x 300", kwout, None, None, None, None),
        ("ER", None, None, None, None, None, None, None, 160, None, "txt0830", None, None, None, None,
         None, None, None, None),
        ("SR", None, None, None, None, None, None, None, 160, None, "txt0830", None, None, None, None,
         None, None, None, None),
        ("AU", None, None, None, None, None, None, None, 160, None, "txt0351", None, None, None, None,
         None, None, None, None),
        ("VK", None, None, None, None, None, None, None, 160, None, "txt0352", None, None, None, None,
         None, None, None, None),
    ]
    out = []
    for k, r in enumerate(rows):
        sing = r[0]
        out.append(("PARIODV", code, sing, f"PD{k:02d}") + r[1:])
    return out


def shared_sql():
    sql = ("-- PARIO DV rows of the shared database: air-path components and the option list.\n"
           "-- Written by programs/PARIODV/catalogue/make_config_sql.py; edit the generator, not this file.\n\n")
    for code, f, hand, outdoor in models():
        for r in components(code, f[0]):
            sql += (f"INSERT INTO singularites ({', '.join(SING_COLS)}) VALUES ("
                    + ", ".join(q(v) for v in r) + ");\n")
    # The duct damper (IRS) of every model: the option 370005, with the damper's dimensions
    # A to D for the IRS block of the documents (11.163), one damper size per family.
    damper = {"300T": (250, 180, 320, 140), "400T": (260, 190, 330, 150), "450T GT": (300, 200, 370, 160),
              "450 GT": (300, 200, 370, 160), "450 BE": (300, 200, 370, 160), "450": (300, 200, 370, 160),
              "600 GT": (340, 230, 410, 180), "800 GT": (380, 260, 450, 200), "1000 GT": (420, 290, 490, 220)}
    for code, f, hand, outdoor in models():
        a, b, c, d = damper[f[0]]
        sql += (f"INSERT INTO singularites (PGM, groupe, sing, IDSING, COTEA, COTEB, COTEC, COTED) VALUES "
                f"('PARIODV', {q(code)}, 'IRS', '370005', {q(str(a))}, {q(str(b))}, {q(str(c))}, {q(str(d))});\n")
    sql += "\n"
    options = [("PD-DOC", "0", "", "Technical documentation set", "Dossier technique", "Technische documentatie",
                "Technische Dokumentation"),
               ("PD-COMM", "420", "", "Commissioning on site", "Mise en service sur site", "Inbedrijfstelling ter plaatse",
                "Inbetriebnahme vor Ort")]
    for size in ("3", "4", "6", "8", "12"):
        options.append((f"PD-SIPH{size}", str(40 + 5 * int(size)), size, "Condensate siphon", "Siphon de condensats",
                        "Condensaatsifon", "Kondensatsiphon"))
    # The options the program presets on every unit (quantity 1, not in the base): the wall
    # control panel, the two spare filter sets and the duct damper of the IRS block.
    preset = [("510042", "PD-CTRL", "185", "Wall control panel with display", "Commande murale avec afficheur",
               "Wandbedieningspaneel met display", "Wandbedienteil mit Anzeige"),
              ("510096", "PD-FSUP", "58", "Spare filter set ePM1 55% (supply)",
               "Jeu de filtres de rechange ePM1 55% (pulsion)", "Reservefilterset ePM1 55% (toevoer)",
               "Ersatzfiltersatz ePM1 55% (Zuluft)"),
              ("510097", "PD-FEXT", "52", "Spare filter set ePM10 50% (extract)",
               "Jeu de filtres de rechange ePM10 50% (extraction)", "Reservefilterset ePM10 50% (afvoer)",
               "Ersatzfiltersatz ePM10 50% (Abluft)"),
              ("370005", "PD-IRS", "240", "Duct damper with actuator (IRS)", "Registre de gaine avec servomoteur (IRS)",
               "Kanaalklep met servomotor (IRS)", "Kanalklappe mit Stellantrieb (IRS)")]
    ids = [f"52{k:04d}" for k in range(len(options))] + [p[0] for p in preset]
    options += [(p[1], p[2], "") + p[3:] for p in preset]
    for k, (code, prix, taille, en, fr, nl, de) in enumerate(options):
        sql += ("INSERT INTO listeoptions00 (ID, CODE, PRIX, NET, FAN, MODELE, MK2, AMP, LIGNE, BAT, TAILLE, TYPE, "
                f"PARIODV, MONTE) VALUES ({q(ids[k])}, {q(code)}, {q(prix)}, 0, '', '', '', NULL, '', '', "
                f"{q(taille)}, '', 'X', 0);\n")
        for n, text in enumerate((en, fr, nl, de), start=1):
            sql += (f"INSERT INTO listeoptions0{n} (NUM, LANGUE, URL) SELECT NUM, {q(text)}, NULL FROM listeoptions00 "
                    f"WHERE CODE = {q(code)} AND PARIODV = 'X';\n")
    return sql


# The texts of the price lines: text keys in the user's language, names and figures as they
# stand (a coil of 2 rows is "txt0944, 2 txt9311": "Hot-water coil, 2 rows").
HEATER_TEXT = {"pre-heater": "txt0534", "post-heater": "txt0533", "both heaters": "txt0534 + txt0533"}
COIL_TEXT = ["txt0944, 2 txt9311", "txt0944, 4 txt9311", "txt9338", "txt9312"]
# The valve kit of a drawing number's offset: 1, 4 and 3 the hot-water coils of 2 and 4 rows
# and the chilled-water coil, 0 the direct-expansion coil.
VALVE_TEXT = {1: COIL_TEXT[0], 4: COIL_TEXT[1], 3: COIL_TEXT[2], 0: COIL_TEXT[3]}
VALVE_BASE = {"300T": 110, "400T": 120, "450T GT": 130, "450 GT": 130, "450 BE": 130, "450": 130, "600 GT": 140,
              "800 GT": 150, "1000 GT": 160}
COIL_PICTURE = {"800 GT": 182, "1000 GT": 142}


def product_sql():
    sql = ("-- PARIO DV price lines and drawings of the options and the coil section.\n"
           "-- Written by programs/PARIODV/catalogue/make_config_sql.py; edit the generator, not this file.\n\n")
    prix_cols = ["TYPEHR", "CODEID", "LIBELLE", "CONSEIL", "PRIX", "LONG", "LARG", "HAUT", "POIDS", "DELAImin",
                 "NODESSIN", "Monte"]

    def prix(row):
        return f"INSERT INTO \"prix\" ({', '.join(chr(34) + c + chr(34) for c in prix_cols)}) VALUES (" + \
            ", ".join(q(v) for v in row) + ");\n"

    dess_cols = ["TYPEHR", "NODESSIN", "ZONE", "DESSIN", "LARG"]

    def dess(row):
        return f"INSERT INTO \"dessins\" ({', '.join(chr(34) + c + chr(34) for c in dess_cols)}) VALUES (" + \
            ", ".join(q(v) for v in row) + ");\n"

    for k, (code, f, hand, outdoor) in enumerate(models()):
        fam = f[0]
        base = f[11] + (450 if outdoor else 0)
        if fam in ("300T", "400T"):
            # the heater versions of the unit replace drawing 10
            for nd, label, extra in HEATER_VERSIONS:
                prix_row = (code, heater_code(k, nd), f"PARIO DV {code} + {HEATER_TEXT[label]}", "", float(base + extra),
                            None, None, None, float(f[12] + 6), "4", nd, 1)
                sql += prix(prix_row)
        if "GT" not in code:
            # the constant-airflow kit: offered on the models without "GT" only (the GT
            # models control their airflow themselves)
            sql += prix((code, f"08{k:04d}", "txt0711", "", 185.0, None, None, None, 1.5, "2", 80, 1))
        sql += prix((code, f"09{k:04d}", "txt0787", "", 240.0, None, None, None, 18.0, "3", 20, 1))
        # The coil section's length along the air path, and its width and height (mm): the
        # coil pages print them.
        H, L = FACE[fam][:2]
        coil_long = {100: 320.0, 101: 380.0, 102: 420.0, 103: 420.0}
        for app, (nd, label) in enumerate(((100, COIL_TEXT[0]), (101, COIL_TEXT[1]), (102, COIL_TEXT[2]),
                                           (103, COIL_TEXT[3]))):
            sql += prix((code, f"1{app}{k:04d}", label, "", float(620 + 90 * app + 10 * k), coil_long[nd],
                         float(L + 50), float(H + 70), 22.0, "4", nd, 0))
            sql += prix((code, f"2{app}{k:04d}", "txt9315", "", 140.0, 200.0, float(L + 50),
                         float(H + 70), 8.0, "4", nd, 0))
            sql += dess((code, nd, 0, f"PARIO_BA_{nd}", 515))
    for vb in sorted(set(VALVE_BASE.values())):
        for off in (1, 3, 4, 0):
            nd = vb + off
            sql += prix(("ALL", f"3{nd:05d}"[-6:], f"txt0723 - {VALVE_TEXT[off]}", "", float(300 + off * 20), None, None, None,
                         3.0, "3", nd, 0))
    sql += prix(("ALL", "990001", "Kit SAT ZEK5 BA/KW", "", 260.0, None, None, None, 2.0, "3", 100001, 0))
    return sql


def svg(name, w, h, title):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <rect x="4" y="4" width="{w - 8}" height="{h - 8}" fill="#f4f4f4" stroke="#333" stroke-width="3"/>\n'
            f'  <rect x="{w // 3}" y="{h // 4}" width="{w // 3}" height="{h // 2}" fill="none" stroke="#666" stroke-width="2"/>\n'
            f'  <text x="{w // 2}" y="{h - 20}" font-family="Liberation Sans" font-size="18" text-anchor="middle">{title}</text>\n'
            '</svg>\n')


def drawings():
    """Our drawings of the coil sections (515 x 159); the unit drawings of the heater versions are
    pario_drawings' (the zone pictures of drawing numbers 12, 14 and 16)."""
    out = {}
    for nd in (100, 101, 102, 103):
        out[f"PARIO_BA_{nd}"] = svg(f"PARIO_BA_{nd}", 515, 159, f"{t('txt9955')} {nd}")
    # The mixing box of the coil-section pages: two air inlets over a damper blade.
    out["ms"] = ('<svg xmlns="http://www.w3.org/2000/svg" width="140" height="110" viewBox="0 0 140 110">'
                 '<rect x="10" y="10" width="120" height="90" fill="none" stroke="#000" stroke-width="2"/>'
                 '<line x1="10" y1="55" x2="130" y2="55" stroke="#000" stroke-width="1"/>'
                 '<line x1="40" y1="75" x2="100" y2="35" stroke="#000" stroke-width="2"/></svg>\n')
    return out


def main():
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", ".."))
    for rel, text in ((os.path.join("data", "DatasKalvorGroup", "72_pario_config.sql"), shared_sql()),
                      (os.path.join("data", "DatasPARIODV", "50_config.sql"), product_sql())):
        with open(os.path.join(repo, rel), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    folder = os.path.join(repo, "data", "Drawings", "PARIODV")
    os.makedirs(folder, exist_ok=True)
    for name, text in drawings().items():
        with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    # The Ecodesign graphs from PARIO DV's own airflow ranges (render them to PNG with
    # kv_svg2png: the page loads "EcodesignArea<model> 2018.png").
    ranges = {f[0]: (f[4], f[5]) for f in FAMILIES}
    # Every model's working-point page has its graph.
    for code, f, hand, outdoor in models():
        dmin, dmax = ranges[f[0]]
        with open(os.path.join(folder, f"EcodesignArea{code} 2018.svg"), "w", encoding="utf-8", newline="\n") as h:
            h.write(ecodesign_svg(code, dmin, dmax, f"PARIO DV {code}"))


if __name__ == "__main__":
    main()
