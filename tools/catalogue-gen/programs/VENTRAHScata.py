"""VENTRA HS catalogue: the range's sample tables (figures of our own)."""
import sys

from catalogue_pictures import ba_body_svg, ba_end_svg, unit_plan_svg  # noqa: E402
from descriptions import modular_description, range_description  # noqa: E402,F401
from picture_texts import caption, hand as hand_text, t  # noqa: E402

RANGE = "VENTRA HS"
DATABASE = "DatasVENTRAHScata"
PRODUCT_KEY = "VENTRAHS"
# After the other catalogues' files: the descriptions they hold are shared by their rows.
SHARED_FILE = "79_ventrahs_config.sql"

# Sizes: model, drawing base, option size, drawing group, index in the article codes, fans as
# (graphmin, graphmax) in m³/h by fan type. VTHS11 has a KVG fan reaching further than its ZA
# fan; VTHS18 reaches the program's limit of 3720 m³/h.
SIZES = [
    ("VTHS02", 1000, "2", "A", 1, {"ZA": (150, 650), "KVG": (150, 700), "EBM": (150, 700)}),
    ("VTHS02e", 21000, "2e", "A", 2, {"ZA": (150, 750), "KVG": (150, 800), "EBM": (180, 900)}),
    ("VTHS04", 2000, "4", "A", 3, {"ZA": (250, 1100), "KVG": (250, 1150), "EBM": (250, 1150)}),
    ("VTHS06", 3000, "6", "B", 4, {"ZA": (350, 1400), "KVG": (350, 1500), "EBM": (350, 1500)}),
    ("VTHS08", 4000, "8", "B", 5, {"ZA": (450, 1800), "KVG": (450, 1900), "EBM": (450, 1900)}),
    ("VTHS10", 5000, "10", "C", 6, {"ZA": (500, 2100), "KVG": (500, 2200), "EBM": (500, 2200)}),
    ("VTHS11", 22000, "11", "C", 7, {"ZA": (550, 1400), "KVG": (550, 2400), "EBM": (550, 2400)}),
    ("VTHS12", 6000, "12", "C", 8, {"ZA": (600, 2500), "KVG": (600, 2600), "EBM": (600, 2600)}),
    ("VTHS13", 7000, "13", "C", 9, {"ZA": (700, 2800), "KVG": (700, 2900), "EBM": (700, 2900)}),
    ("VTHS14", 8000, "14", "C", 10, {"ZA": (800, 3100), "KVG": (800, 3200), "EBM": (800, 3200)}),
    ("VTHS16", 9000, "16", "D", 11, {"ZA": (900, 3400), "KVG": (900, 3500), "EBM": (900, 3500)}),
    ("VTHS18", 10000, "18", "D", 12, {"ZA": (1000, 3720), "KVG": (1000, 3600), "EBM": (1000, 3720)}),
]
GROUP_SIZE = {"A": (360, 300), "B": (476, 300), "C": (394, 300), "D": (431, 300)}
# Models whose exchanger is rated by the outside recovery calculation.
RECUTECH = {"VTHS11", "VTHS16", "VTHS18"}


def fan_code(model, fantype):
    size = next(s[2] for s in SIZES if s[0] == model)
    return "HS" + size.upper().rjust(2, "0") + fantype[:2]


def _fans():
    out = []
    for model, _, _, _, _, fans in SIZES:
        for fantype, (gmin, gmax) in fans.items():
            out.append((fan_code(model, fantype), gmin, gmax, int(round(gmax * 0.85 / 10.0)) * 10))
    return out


FANS = _fans()

# Heating code of the unit number by (antifreeze electric?, post-heating item).
HEATING = {(False, 0): 1, (False, 1): 7, (False, 2): 8, (False, 3): 6,
           (True, 0): 2, (True, 1): 4, (True, 2): 5, (True, 3): 3}
_HW = lambda rows: f"{t('txt9959')} {rows} {t('txt9960')}"  # noqa: E731
HEAT_TEXT = {1: t("txt9957"), 2: t("txt9945"), 3: t("txt9958"), 4: f"{t('txt9945')}, {_HW(2)}",
             5: f"{t('txt9945')}, {_HW(4)}", 6: t("txt9948"), 7: _HW(2), 8: _HW(4)}  # the picture captions

# External coil section: applications (offset, picture, label, price, weight, length), side
# parts (item, picture, LARG, label, price, weight, length).
COILS = [
    (201, "VTHS_BA_2r", "txt0944, 2 txt9311", 1320.0, 34.0, 450),
    (202, "VTHS_BA_4r", "txt0944, 4 txt9311", 1540.0, 41.0, 450),
    (203, "VTHS_BA_cool", "txt9338 txt9314", 1760.0, 52.0, 650),
    (204, "VTHS_BA_DX", "txt9312 txt9314", 1930.0, 55.0, 650),
    (205, "VTHS_BA_hot", "txt0944, txt9334", 1480.0, 38.0, 450),
]
# A side picture is LARG / 2 pixels wide against the coil in its 100-pixel column: up to about
# 130 it stays clear of the groups beside the drawing; the parts are drawn by their lengths.
COIL_SIDES = [
    (0, "VTHS_BA_none", 40, None, 0.0, 0.0, 0),
    (1, "VTHS_BA_MS", 60, "txt0650 (MS)", 480.0, 19.0, 300),
    (2, "VTHS_BA_MS30", 70, "txt0650 (MS30)", 560.0, 22.0, 350),
    (3, "VTHS_BA_SC", 100, "txt0791", 640.0, 25.0, 500),
    (4, "VTHS_BA_ER", 50, "txt9324", 170.0, 5.0, 250),
]


def unit_numbers(base):
    """(number, fan item, prefilter, heating code, hand) of every horizontal unit combination."""
    out = []
    for fan in (0, 1):
        for prefilter in (0, 1):
            for code in sorted(set(HEATING.values())):
                for left in (0, 1):
                    out.append((base + 400 * fan + 25 * prefilter + code + 50 * left, fan, prefilter, code, left))
    return out


def unit_code(index, fan, left):
    """The unit's article code (leading zero kept: it names the plan drawing)."""
    return f"0{index:02d}{fan}{left}0"


def _unit_svg(group, left, code, zone):
    w, h = GROUP_SIZE[group]
    exch = f'<polygon points="{w // 2 - 50},150 {w // 2},60 {w // 2 + 50},150 {w // 2},240" fill="#c8d6e0" stroke="#333"/>'
    mark = ""
    if zone:
        mark = (f'<rect x="{20 + (zone * 37) % (w - 60)}" y="40" width="40" height="220" fill="#ffcc00" '
                f'fill-opacity="0.6" stroke="#c90"/>')
    # The electric pre-heater on the outdoor-air inlet, the post-heater (electric orange, hot
    # water red) at the supply outlet, each a heater layer of its stage.
    heat = ""
    if code in (2, 3, 4, 5):
        heat += (f'<g class="heater pre"><rect x="{w - 80 if left else 40}" y="60" width="18" height="90" '
                 'fill="#f0ad4e" stroke="#333"/></g>')
    if code in (3, 6):
        heat += (f'<g class="heater post"><rect x="{60 if left else w - 100}" y="150" width="18" height="90" '
                 'fill="#f0ad4e" stroke="#333"/></g>')
    if code in (4, 5, 7, 8):
        heat += (f'<g class="heater post"><rect x="{60 if left else w - 100}" y="150" width="18" height="90" '
                 'fill="#d9534f" stroke="#333"/></g>')
    title = (f"VENTRA HS {t('txt9956')} {group} {hand_text(left)}, {HEAT_TEXT[code]}"
             + (f", {t('txt9961')} {zone}" if zone else ""))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<rect x="20" y="30" width="{w - 40}" height="240" fill="#eef2f5" stroke="#333" stroke-width="3"/>'
            f'{exch}{heat}{mark}{caption(20, 271, w - 40, 29, 12, title)}</svg>\n')




def drawings():
    """dessins rows: drawing number, zone, picture, width and the picture's SVG (None: written already)."""
    out = []
    written = set()

    def once(name, make):
        if name in written:
            return None
        written.add(name)
        return make()

    for model, base, _, group, _, _ in SIZES:
        for number, _, _, code, left in unit_numbers(base):
            hand = "L" if left else "R"
            for zone in range(10):
                # A zone's picture marks its part on the plain unit of the group and hand.
                name = f"VTHS_{group}{hand}{code}" if zone == 0 else f"VTHS_{group}{hand}_z{zone}"
                out.append((number, zone, name, GROUP_SIZE[group][0],
                            once(name, lambda g=group, l=left, c=code if zone == 0 else 1, z=zone: _unit_svg(g, l, c, z))))
        for off, pic, _label, *_ in COILS:
            out.append((base + off, 0, pic, 800, once(pic, lambda pc=pic: ba_body_svg(pc, 400, 172))))
        for item, pic, larg, _label, *_ in COIL_SIDES:
            for side in (220, 230):
                out.append((base + side + item, 0, pic, larg, once(pic, lambda pc=pic, w=larg: ba_end_svg(pc, max(w // 2, 1), 172))))
    return out


def prices():
    """prix rows: TYPEHR, NODESSIN, CODEID, LIBELLE, PRIX, POIDS, DELAImin, MONTE, LONG, HAUT, LARG."""
    rows = []
    for model, base, _, group, k, _ in SIZES:
        width = GROUP_SIZE[group][0] * 3
        length, height = 1100 + 80 * k, 300 + 20 * k
        for number, fan, prefilter, code, left in unit_numbers(base):
            price = 2900.0 + 310 * k + 160 * fan
            label = f"VENTRA HS {model[4:]} {'L' if left else 'R'}"
            rows.append((model, number, unit_code(k, fan, left), label, price, 150.0 + 18 * k, "4", 1,
                         float(length), float(height), float(width)))
            if prefilter:
                rows.append((model, number, f"25{k:02d}00", "txt0840 ePM10", 120.0 + 6 * k, 2.0, "4", 1,
                             None, None, None))
            if code in (2, 3, 4, 5):
                rows.append((model, number, f"85{k:02d}00", "KW_IN", 430.0 + 35 * k, 7.0 + 0.5 * k, "6", 1,
                             None, None, None))
            if code in (4, 7):
                rows.append((model, number, f"87{k:02d}02", "IBA_2H", 560.0 + 45 * k, 11.0 + k, "6", 1,
                             None, None, None))
            if code in (5, 8):
                rows.append((model, number, f"87{k:02d}04", "IBA_4H", 640.0 + 50 * k, 13.0 + k, "6", 1,
                             None, None, None))
            if code in (3, 6):
                rows.append((model, number, f"86{k:02d}00", "KW_OUT", 480.0 + 40 * k, 8.0 + 0.5 * k, "6", 1,
                             None, None, None))
            if model == "VTHS06" and number == base + 1:
                # The plain right-hand unit of VTHS06 has four more lines (five lines in all,
                # more than the four that take a description).
                for i, text in enumerate(("txt9326", "txt9327", "txt9329", "txt9328")):
                    rows.append((model, number, f"90{k:02d}{i}0", text, 15.0 + i, 1.0, "4", 1, None, None, None))
        rows.append((model, base + 310, f"31{k:02d}10", "CP 230 V", 285.0, 3.0, "4", 0, None, None, None))
        # External coil section.
        haut, larg = 500.0 + 40 * k, float(width - 100)
        for off, _, label, price, weight, length in COILS:
            rows.append((model, base + off, f"9{k:02d}{off}", label, price + 150 * k, weight + 5 * k, "6", 0,
                         float(length), haut, larg))
        for item, _, _, label, price, weight, length in COIL_SIDES:
            if label is None:
                continue
            for side in (220, 230):
                rows.append((model, base + side + item, f"9{k:02d}{side + item}", label, price + 35 * k, weight + 2 * k,
                             "6", 0, float(length), haut, larg))
        rows.append((model, base + 311, f"9{k:02d}311", "CP (txt9325)", 300.0, 3.5, "4", 0,
                     None, None, None))
        for kit, label in ((250, "txt0723, 2 txt9311"), (251, "txt0723, 4 txt9311"), (252, "txt0723 - txt9338")):
            rows.append((model, base + kit, f"9{k:02d}{kit}", label, 390.0 + 10 * k + (kit - 250) * 25, 4.0, "6", 0,
                         None, None, None))
        rows.append((model, base, f"9{k:02d}000", "txt0723 - txt9312", 420.0 + 10 * k, 4.0, "6", 0,
                     None, None, None))
    rows.append(("ALL", 100000, "100000", "txt9330", 1150.0, 11.0, "6", 1, None, None, None))
    rows.append(("ALL", 100003, "100003", "txt9330 + txt0625", 1390.0, 13.0, "6", 1, None, None, None))
    rows.append(("ALL", 100001, "100001", "Kit EBA control", 260.0, 2.0, "4", 0, None, None, None))
    return rows


def product_sql(g):
    """Product database: HR by model, fan type and hand; dessins, prix, options (empty), AlimKW."""
    sql = g.header(f"Product database of {RANGE}", "VENTRAHScata")
    sql += ('CREATE TABLE "HR" ("MODELE" VARCHAR(16) COLLATE NOCASE, "GS" VARCHAR(3), "DEBITMAX" VARCHAR(5), '
            '"DEBITMIN" VARCHAR(5), "LARGEUR" VARCHAR(5), "VENTILO" VARCHAR(6), "MAPPING" VARCHAR(6), '
            '"NV" VARCHAR(12), "BAext" VARCHAR(12), "GStype" VARCHAR(10), "FANtype" VARCHAR(3) COLLATE NOCASE, '
            '"ORIENTATION" VARCHAR(1) COLLATE NOCASE, "FLUX" VARCHAR(10) COLLATE NOCASE, "DEBITMAXByPass" VARCHAR(5));\n'
            'CREATE INDEX "HR_MODELE" ON "HR" (MODELE ASC);\n')
    rows = []
    for model, _, _, group, k, fans in SIZES:
        for fantype, (gmin, gmax) in fans.items():
            for hand in ("L", "R"):
                code = fan_code(model, fantype)
                rows.append((model, "CF", str(gmax), str(gmin), str(GROUP_SIZE[group][0] * 3), code, code,
                             f"NV{model[4:]}", f"BA{model[4:]}", "RECUTECH" if model in RECUTECH else "GS", fantype,
                             hand, "PULSION", str(int(gmax * 0.9))))
    sql += g.inserts("HR", ["MODELE", "GS", "DEBITMAX", "DEBITMIN", "LARGEUR", "VENTILO", "MAPPING", "NV", "BAext",
                            "GStype", "FANtype", "ORIENTATION", "FLUX", "DEBITMAXByPass"], rows)

    sql += g.dessins_sql(drawings())

    sql += g.prix_sql(prices(), dimensions=("LONG", "HAUT", "LARG"))

    sql += g.OPTIONS_SQL

    # Electrical supplies per model, heater count and fan family.
    sql += ('\nCREATE TABLE "AlimKW" ("TYPEHR" VARCHAR(16) COLLATE NOCASE, "NbreKW" SMALLINT, "FANtype" VARCHAR(3), '
            '"NbreAlim" SMALLINT, ' + ", ".join(f'"Alim{c}{i}" VARCHAR(30)' for i in (1, 2) for c in ("V", "A", "Prot"))
            + ');\n')
    arows = []
    for model, _, _, _, k, fans in SIZES:
        for fantype in fans:
            for nkw, nalim in ALIMKW.get(model, DEFAULT_ALIMKW):
                amps = f"{1.2 + 0.3 * k:.1f}".replace(".", ",") + " A"
                if nalim == 1:
                    arows.append((model, nkw, fantype, 1, "230 V" if nkw == 0 else "400 V",
                                  amps if nkw == 0 else f"{6 * nkw + 2} A", "C10" if nkw == 0 else "C16", "", "", ""))
                else:
                    arows.append((model, nkw, fantype, 2, "230 V", amps, "C10", "400 V", f"{6 * nkw + 2} A", "C16"))
    sql += g.inserts("AlimKW", ["TYPEHR", "NbreKW", "FANtype", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2",
                                "AlimA2", "AlimProt2"], arows)

    # Energy-performance certificates by the unit's article code: the table; its rows are
    # written from each unit's own data (certificates.py).
    sql += g.certificate_sql(sys.modules[__name__])
    return sql


def _certificates():
    """The certificate of every unit article (each size, fan and hand), measured by an outside
    laboratory for the ZA fan, by ours for the other."""
    return [(unit_code(k, fan, left), model, "LABOEXTERNE" if fan == 0 else "KVG")
            for model, _, _, _, k, _ in SIZES for fan in (0, 1) for left in (0, 1)]


CERTIFICATES = _certificates()


# Electric heaters per supply row: (NbreKW, NbreAlim) by size; VTHS13 has two supplies even
# without a heater.
DEFAULT_ALIMKW = [(0, 1), (1, 1), (2, 2)]
ALIMKW = {
    "VTHS02": [(0, 1), (1, 1), (2, 1)],
    "VTHS12": [(0, 1), (1, 2), (2, 2)],
    "VTHS13": [(0, 2), (1, 2), (2, 2)],
}


def plans():
    """Dimension drawings named by the first article code of each unit the form can price."""
    out = []
    for model, _, _, group, k, _ in SIZES:
        for fan in (0, 1):
            for left in (0, 1):
                code = unit_code(k, fan, left)
                w = GROUP_SIZE[group][0]
                out.append((code, unit_plan_svg(f'{model} {"L" if left else "R"} - {code}', 1100 + 80 * k, 300 + 20 * k,
                                                w + 300)))
    return out


# Shared option rows of the program's column: id, code, price text, net, Taille, mounted,
# texts (en, fr, nl, de), address ({lang} replaced).
OPTIONS = [
    ("372194", "HS-DOC", "80", False, "", 0,
     ("Documentation and commissioning set", "Dossier de documentation et de mise en service",
      "Documentatie- en inbedrijfstellingsset", "Dokumentations- und Inbetriebnahmeset"),
     "https://www.kalvorgroup.example/{lang}/ventrahs/hs-doc"),
    ("370005", "HS-V3V", "395", False, "", 0,
     ("Three-way valve kit for the coil", "Kit vanne trois voies pour la batterie", "Driewegklepset voor de batterij",
      "Dreiwegeventilsatz für das Register"),
     "https://www.kalvorgroup.example/{lang}/ventrahs/hs-v3v"),
    ("372211", "HS-RC", "240", True, "", 0,
     ("Remote control panel", "Commande à distance", "Afstandsbediening", "Fernbedienung"), ""),
    ("372402", "HS-FLT02", "92", False, "2", 0,
     ("Spare filter set 02", "Jeu de filtres de rechange 02", "Reservefilterset 02", "Ersatzfiltersatz 02"), ""),
    ("372403", "HS-FLT2E", "96", False, "2e", 0,
     ("Spare filter set 02 E", "Jeu de filtres de rechange 02 E", "Reservefilterset 02 E", "Ersatzfiltersatz 02 E"), ""),
    ("372404", "HS-FLT04", "104", False, "4", 0,
     ("Spare filter set 04", "Jeu de filtres de rechange 04", "Reservefilterset 04", "Ersatzfiltersatz 04"), ""),
    ("372412", "HS-FLT12", "151", False, "12", 0,
     ("Spare filter set 12", "Jeu de filtres de rechange 12", "Reservefilterset 12", "Ersatzfiltersatz 12"), ""),
    ("372418", "HS-FLT18", "179", False, "18", 0,
     ("Spare filter set 18", "Jeu de filtres de rechange 18", "Reservefilterset 18", "Ersatzfiltersatz 18"), ""),
    ("372520", "HS-ROOF", "640", False, "", 1,
     ("Weather hood, mounted", "Auvent pare-pluie, monté", "Regenkap, gemonteerd", "Wetterschutzhaube, montiert"), ""),
]


# IRS rows of the shared component table: model, article, dimensions A to D (an option row of
# the same id below).
IRS = [
    ("VTHS12", "372312", "400", "250", "460", "200"),
]
OPTIONS.append(("372312", "HS-IRS12", "210", False, "12", 0,
                ("Roof outlet IRS 12", "Sortie de toiture IRS 12", "Dakdoorvoer IRS 12", "Dachdurchführung IRS 12"), ""))

# Datasheets of the range (Documentation rows): model ('' every model), language (0 every
# language), file in the program's "Cata" folder.
DATASHEETS = [
    ("", 0, "VENTRA_HS.pdf"),
    ("VTHS12", 2, "VTHS12_fr.pdf"),
    ("VTHS04", 0, "VTHS04.pdf"),
]

# Descriptions of the documents (the program's column), English, French, Dutch, German.
# "VENTRAHS" runs over 30 lines; "VTHS_GF" has an empty third line.
DESCRIPTIONS = {
    "VENTRAHS": range_description("VENTRA HS", "plate", 3720, ceiling=True),
    "CBVENTRAHS": ("Control box with constant-airflow control and a wall panel.\nModbus connection.",
                   "Coffret de régulation à débit constant avec commande murale.\nConnexion Modbus.",
                   "Regelkast met constant-debietregeling en wandbediening.\nModbus-aansluiting.",
                   "Regelbox mit Konstantvolumenstromregelung und Wandbedienteil.\nModbus-Anschluss."),
    "VTHS_GF": ("Filters: ePM1 55 % supply.\nePM10 50 % extract.\n\nFilter change from below.",
                "Filtres : ePM1 55 % pulsion.\nePM10 50 % extraction.\n\nChangement par le dessous.",
                "Filters: ePM1 55 % toevoer.\nePM10 50 % afvoer.\n\nWisselen langs onder.",
                "Filter: ePM1 55 % Zuluft.\nePM10 50 % Abluft.\n\nWechsel von unten."),
}
# Descriptions other programs' rows already hold: only the program's column is set.
SHARED_DESCRIPTIONS = ["ZEK_composite", "ZEK_alu", "KWin", "HR", "PompeCondensat", "ANTIFREEZECFKWin",
                       "ANTIFREEZECFDisabled", "ANTIFREEZECFAirflow", "ANTIFREEZECFBypass", "COLDCLIMATE", "KWout",
                       "HR_NVr", "HR_BAextZEK6"]
