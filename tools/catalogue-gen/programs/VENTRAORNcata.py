"""VENTRA ORN catalogue: the catalogue edition of the ORN modular composer (figures of our own).

The modules are ORN's (programs/ORN/catalogue/make_sample_sql.py) in this edition's ten groups
(types 1, 2 and 9 the fan modules), for the six sizes of its start chart; the model table adds
the number of fans of a size and the recommended airflow limit of one fan.
Usage: catalogue_program.py VENTRAORNcata
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "programs", "ORN",
                                "catalogue"))
import make_sample_sql as orn  # noqa: E402

RANGE = "VENTRA ORN"
DATABASE = "DatasVENTRAORNcata"
PRODUCT_KEY = "VENTRAORN"
SHARED_FILE = "78_ventraorn_config.sql"

# The sizes of the chart, top to bottom.
CHART = ["U2", "U3", "U4", "M4", "M8", "P2"]
# The fans of the sizes: code, graphmin, graphmax, debitlim (one fan, m³/h); M8 holds two.
FANS = [("ZV0201", 600, 3200, 2700), ("ZV0301", 800, 4200, 3500), ("ZV0401", 1000, 4900, 4200),
        ("ZV0601", 900, 4900, 4000), ("ZV0801", 1000, 4400, 3800), ("ZV1001", 700, 4000, 3300)]
FAN_OF = dict(zip(CHART, (f[0] for f in FANS)))
NBREVENTILO = {"M8": 2}

# The group of each ORN module in this edition: ORN's, the fan sections in the fan group
# "ZEK / (+)" (1); the fan modules of types 2 and 9.
GROUP = {d: (1 if arts[0][0] == "ZEK" else t) for d, t, _tri, _l, _c, arts, _lack in orn.MODULES}
FAN_MODULES = [
    ("450003", 2, 10, 700, "", [("ZEK", "ZEK txt9336, txt0596", 2450.0, 62.0)], ()),
    ("450004", 9, 10, 1100, "txt9336 + txt0334",
     [("ZEK", "ZEK txt9336", 2450.0, 62.0), ("KW", "KW txt0334 400 V", 890.0, 19.0)], ()),
]
MODULES = [(d, GROUP[d], tri, length, conseil, arts, lacking)
           for d, _t, tri, length, conseil, arts, lacking in orn.MODULES] + FAN_MODULES

OPTIONS = [
    ("370029", "VORN-REG", "420", False, "", 1, ("Fan speed controller", "Régulateur de vitesse des ventilateurs",
                                                  "Toerentalregelaar ventilatoren", "Drehzahlregler der Ventilatoren"), ""),
] + [
    # The other options the composer presets on a unit, as ORN's.
    (oid, "VORN-" + code.split("-", 1)[1], prix, net, taille, monte, texts, "")
    for oid, code, prix, net, taille, monte, texts in orn.OPTIONS
    if oid in ("370035", "370012", "010007", "020009", "000340", "005370")
] + [
    ("370005", "VORN-SERVO", "150", False, "", 1, ("Damper actuator", "Servomoteur de registre", "Klepservomotor",
                                                    "Klappenstellantrieb"), ""),
    ("000339", "VORN-FLEX", "85", False, "", 0, ("Flexible connection", "Manchette souple", "Flexibele aansluiting",
                                                  "Flexible Verbindung"), ""),
    ("371204", "VORN-FS-U4", "130", False, "U4", 0, ("Spare filter set U4", "Jeu de filtres de rechange U4",
                                                      "Reservefilterset U4", "Ersatzfiltersatz U4"), ""),
]

# Datasheets: one for every model, one for the M4.
DATASHEETS = [("", 0, "VENTRA_ORN.pdf"), ("VENTRA ORN M4", 0, "VENTRA_ORN_M4.pdf")]


def datasheet_figures(_db):
    """The data sheets' figures of the sizes: the chart's recommended maximum airflow (one fan's
    limit times the size's fans) and the number of fans."""
    out = {}
    for size, (_code, _gmin, _gmax, limit) in zip(CHART, FANS):
        n = NBREVENTILO.get(size, 1)
        out[f"{RANGE} {size}"] = {"designation": f"{RANGE} {size}", "airflow": (None, None),
                                  "recommended": limit * n, "fans": n}
    return out

DESCRIPTIONS = {"VENTRAORN": (
    "Modular air-handling unit VENTRA ORN from the catalogue.\n"
    "Double-skin panels of 30 mm, EC fans, coils, filters and dampers by module.\n"
    "Prices and figures of the catalogue; sizes U2 to P2.",
    "Centrale de traitement d'air modulaire VENTRA ORN du catalogue.\n"
    "Panneaux double peau de 30 mm, ventilateurs EC, batteries, filtres et registres par module.\n"
    "Prix et caractéristiques du catalogue ; tailles U2 à P2.",
    "Modulaire luchtbehandelingskast VENTRA ORN uit de catalogus.\n"
    "Dubbelwandige panelen van 30 mm, EC-ventilatoren, batterijen, filters en kleppen per module.\n"
    "Prijzen en gegevens van de catalogus; maten U2 tot P2.",
    "Modulares Lüftungsgerät VENTRA ORN aus dem Katalog.\n"
    "Doppelwandige Paneele von 30 mm, EC-Ventilatoren, Register, Filter und Klappen je Modul.\n"
    "Preise und Daten des Katalogs; Größen U2 bis P2.")}


def model_table(prefix, sizes):
    cols = ["LIBELLE", "TYPE", "VENTILO", "NBREVENTILO", "debitlim"]
    decl = ('"LIBELLE" VARCHAR(25) COLLATE NOCASE, "TYPE" VARCHAR(3), "VENTILO" VARCHAR(6), '
            '"NBREVENTILO" SMALLINT, "debitlim" VARCHAR(6)')
    lim = {f[0]: f[3] for f in FANS}
    rows = [(f"{prefix} {s[0]}", "ZEK", FAN_OF[s[0]], NBREVENTILO.get(s[0], 1), str(lim[FAN_OF[s[0]]])) for s in sizes]
    return cols, decl, rows


def product_sql(g):
    return orn.product_sql(prefix=RANGE, column=PRODUCT_KEY, modules=MODULES, sizes=CHART, model_table=model_table,
                           written_by="tools/catalogue-gen/catalogue_program.py VENTRAORNcata")


def drawings():
    """The module pictures (one per DESSIN, as ORN draws them)."""
    out = []
    for dessin, _typ, _tri, length, _c, articles, _l in MODULES:
        label = articles[0][0] or dessin
        out.append((None, None, dessin, None, orn.picture(dessin, label, max(40, length // 4), 160)))
    return out


def _start_picture():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="463" height="301" viewBox="0 0 463 301">'
            '<rect x="1" y="1" width="461" height="299" fill="#f4f6f8" stroke="#333" stroke-width="2"/>'
            + "".join(f'<rect x="{20 + 85 * i}" y="90" width="80" height="120" fill="#dde4ea" stroke="#333"/>'
                      for i in range(5))
            + '<text x="231" y="260" font-family="Arial" font-size="22" text-anchor="middle">VENTRA ORN</text>'
            '</svg>\n')


PICTURES = {"VentraOrnStart": _start_picture(), "flechegauche": orn.arrow(True), "flechedroite": orn.arrow(False),
            "ms": orn.ms_picture(False), "msb": orn.ms_picture(True),
            # the MS module's picture before a KB fan module (the composer switches to it)
            "450010b": orn.picture("450010b", "MS/KB", 75, 160)}
