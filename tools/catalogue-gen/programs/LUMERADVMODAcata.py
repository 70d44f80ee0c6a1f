"""LUMERA DV MODA catalogue: the range's sample tables (figures of our own)."""
from catalogue_pictures import unit_plan_svg, with_unit_plans  # noqa: E402
from picture_texts import caption, hand, t  # noqa: E402

RANGE = "LUMERA DV MODA"
DATABASE = "DatasLUMERADVMODAcata"
PRODUCT_KEY = "LUMERADVMODA"
SHARED_FILE = "76_lumeradvmoda_config.sql"

# Fans of the range: code, graphmin, graphmax, debitlim (m³/h). The first fan type of
# LMDVf05 stops below 1000 m³/h, so the default duty leaves it unavailable there.
FANS = [
    ("LD0501", 200, 900, 750), ("LD0502", 200, 1050, 900),
    ("LD1001", 400, 1500, 1300), ("LD1002", 400, 1700, 1450),
    ("LD1301", 600, 2300, 2000), ("LD1302", 600, 2600, 2250),
    ("LD2001", 900, 3500, 3000), ("LD2002", 900, 3720, 3200),
]

SIZES = [
    {"model": "LMDVf05", "base": 2000, "width": 700, "amps": "1,9 A", "price": 3890.0, "weight": 212.4,
     "fans": {"A": "LD0501", "B": "LD0502"}},
    {"model": "LMDVf10", "base": 4000, "width": 850, "amps": "2,7 A", "price": 4720.0, "weight": 268.8,
     "fans": {"A": "LD1001", "B": "LD1002"}},
    {"model": "LMDVf13", "base": 6000, "width": 1000, "amps": "3,9 A", "price": 6150.0, "weight": 331.6,
     "fans": {"A": "LD1301", "B": "LD1302"}},
    {"model": "LMDVf20", "base": 8000, "width": 1250, "amps": "5,6 A", "price": 7980.0, "weight": 456.78,
     "fans": {"A": "LD2001", "B": "LD2002"}},
]

# Variant of the unit number: (electric pre-heater, electric post-heater) → right-hand term;
# the left hand adds 50.
VARIANTS = {(True, False): 2, (True, True): 3, (False, False): 1, (False, True): 6}
VARIANT_TEXT = {1: "txt9946", 2: "txt9947", 3: "txt9949", 6: "txt9948"}  # their picture captions


def unit_numbers(base):
    """(number, vertical, fan maker KVG, pre-heater, post-heater, left) of every unit combination."""
    out = []
    for vert in (0, 1):
        for kvg in (0, 1):
            for (pre, post), term in VARIANTS.items():
                for left in (0, 1):
                    out.append((base + 100 * vert + 400 * kvg + term + 50 * left, vert, kvg, pre, post, left))
    return out


def unit_code(k, vert, kvg, left):
    """The unit's article code: six characters, a leading zero (it names the plan drawing)."""
    return f"0{k}{vert}{kvg}{left}0"


def _svg(model, vert, left, pre, post):
    w, h = 539, 330
    # The form captions the outdoor-air inlet top left and the supply outlet bottom right on
    # the Left unit, top right and bottom left on the Right one; the vertical mounting swaps
    # the hands (not on LMDVf20). Each heater lies on its stream's corner.
    left_paths = bool(left) != (bool(vert) and model != "LMDVf20")
    heaters = ""
    if pre:
        heaters += (f'<g class="heater pre"><rect x="{90 if left_paths else 420}" y="60" width="28" height="90" '
                    'fill="#f0ad4e" stroke="#333"/></g>')
    if post:
        heaters += (f'<g class="heater post"><rect x="{420 if left_paths else 90}" y="180" width="28" height="90" '
                    'fill="#d9534f" stroke="#333"/></g>')
    plate = '<polygon points="219,165 269,85 319,165 269,245" fill="#c8d6e0" stroke="#333" stroke-width="2"/>'
    title = (f"{model} {t('txt9950' if vert else 'txt9951')} {hand(left)}, "
             f"{t(VARIANT_TEXT[VARIANTS[(pre, post)]])}")
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<rect x="40" y="40" width="460" height="250" fill="#eef2f5" stroke="#333" stroke-width="3"/>'
            f'<line x1="40" y1="165" x2="500" y2="165" stroke="#333" stroke-width="2"/>{plate}'
            f'<circle cx="140" cy="100" r="28" fill="#fff" stroke="#333"/><circle cx="400" cy="230" r="28" '
            f'fill="#fff" stroke="#333"/>{heaters}'
            f'{caption(10, 294, w - 20, 36, 14, title)}</svg>\n')


def drawings():
    """dessins rows: drawing number, zone, picture, width and the picture's SVG (None: written already)."""
    out = []
    written = set()
    for s in SIZES:
        for number, vert, _kvg, pre, post, left in unit_numbers(s["base"]):
            name = f"{s['model']}_{'V' if vert else 'H'}{'L' if left else 'R'}{VARIANTS[(pre, post)]}"
            svg = None
            if name not in written:
                written.add(name)
                svg = _svg(s["model"], vert, left, pre, post)
            out.append((number, 0, name, 539, svg))
    return out


def prices():
    """prix rows: TYPEHR, NODESSIN, CODEID, LIBELLE, PRIX, POIDS, DELAImin, MONTE, HAUT, LARG."""
    rows = []
    for k, s in enumerate(SIZES, start=1):
        m, base = s["model"], s["base"]
        for number, vert, kvg, pre, post, left in unit_numbers(base):
            price = s["price"] + 210 * kvg + 160 * vert
            label = f"{RANGE} {m[-2:]}{' V' if vert else ' H'}{' L' if left else ' R'}"
            rows.append((m, number, unit_code(k, vert, kvg, left), label, price, s["weight"], "4", 1, 1150.0,
                         float(s["width"])))
            if pre:
                rows.append((m, number, f"85{k:02d}01", "KW_IN", 450.0 + 60 * k, 7.5 + k, "6", 1, 0.0, 0.0))
            if post:
                rows.append((m, number, f"86{k:02d}01", "KW_OUT", 500.0 + 65 * k, 8.5 + k, "6", 1, 0.0, 0.0))
        rows.append((m, base + 310, f"31{k:02d}11", "CP 230 V", 290.0, 3.0, "4", 0, 0.0, 0.0))
    rows.append(("ALL", 100000, "510000", "txt9330", 1190.0, 12.0, "6", 1, 0.0, 0.0))
    return rows


# A unit's length: its casing's width and its two ends (its plan draws it, its data sheet prints it).
UNIT_ENDS = 850


def plan_length(model):
    return next(s["width"] for s in SIZES if s["model"] == model) + UNIT_ENDS


def plans():
    """Dimension drawings named by the first article code of each unit the form can price."""
    return with_unit_plans(_dimensioned_plans(), prices(), RANGE, lambda r: (r[9] + UNIT_ENDS, r[8], r[9]))


def _dimensioned_plans():
    """The plans of the units drawn with their dimensions (the others: their length is the
    casing's width and the ends', as here)."""
    out = []
    for k, s in enumerate(SIZES, start=1):
        for vert in (0, 1):
            for kvg in (0, 1):
                for left in (0, 1):
                    code = unit_code(k, vert, kvg, left)
                    w = s["width"]
                    out.append((code, unit_plan_svg(f'{s["model"]} {"V" if vert else "H"} {"L" if left else "R"} - {code}',
                                                    w + UNIT_ENDS, 1150, w)))
    return out


# Shared option rows of the program's column: id, code, price text, net, Taille, mounted,
# texts (en, fr, nl, de), address ({lang} replaced).
OPTIONS = [
    ("372194", "LD-DOC", "85", False, "", 0,
     ("Documentation and commissioning set", "Dossier de documentation et de mise en service",
      "Documentatie- en inbedrijfstellingsset", "Dokumentations- und Inbetriebnahmeset"),
     "https://www.kalvorgroup.example/{lang}/lumera/ld-doc"),
    ("370005", "LD-V3V", "410", False, "", 0,
     ("Three-way valve kit for the coil", "Kit vanne trois voies pour la batterie", "Driewegklepset voor de batterij",
      "Dreiwegeventilsatz für das Register"),
     "https://www.kalvorgroup.example/{lang}/lumera/ld-v3v"),
    ("372230", "LD-RC", "255", True, "", 0,
     ("Remote control panel", "Commande à distance", "Afstandsbediening", "Fernbedienung"), ""),
    ("372431", "LD-FLT05", "112", False, "5", 0,
     ("Spare filter set 05", "Jeu de filtres de rechange 05", "Reservefilterset 05", "Ersatzfiltersatz 05"), ""),
    ("372432", "LD-FLT10", "131", False, "10", 0,
     ("Spare filter set 10", "Jeu de filtres de rechange 10", "Reservefilterset 10", "Ersatzfiltersatz 10"), ""),
    ("372433", "LD-FLT13", "152", False, "13", 0,
     ("Spare filter set 13", "Jeu de filtres de rechange 13", "Reservefilterset 13", "Ersatzfiltersatz 13"), ""),
    ("372434", "LD-FLT20", "181", False, "20", 0,
     ("Spare filter set 20", "Jeu de filtres de rechange 20", "Reservefilterset 20", "Ersatzfiltersatz 20"), ""),
    ("372535", "LD-ROOF", "670", False, "", 1,
     ("Weather hood, mounted", "Auvent pare-pluie, monté", "Regenkap, gemonteerd", "Wetterschutzhaube, montiert"), ""),
]

# Electric heaters per supply table row: (NbreKW, NbreAlim) by size; 0 to 2 heaters, one or
# two supplies.
ALIMKW = {
    "LMDVf05": [(0, 1), (1, 1), (2, 1)],
    "LMDVf10": [(0, 1), (1, 2), (2, 1)],
    "LMDVf13": [(0, 1), (1, 2), (2, 2)],
    "LMDVf20": [(0, 1), (1, 2), (2, 2)],
}

# IRS rows of the shared component table: model, article, dimensions A to D.
IRS = [
    ("LMDVf05", "372235", "250", "200", "320", "160"),
    ("LMDVf13", "372236", "400", "300", "470", "250"),
]

# Datasheets of the range (Documentation rows): model ('' every model), language (0 every
# language), file in the program's "Cata" folder.
DATASHEETS = [
    ("", 0, "LUMERA_DV_MODA.pdf"),
    ("LMDVf13", 2, "LMDVf13_fr.pdf"),
]

# Descriptions of the documents: the range's own (English, French, Dutch, German); the
# other blocks' descriptions are shared with the other LUMERA ranges.
DESCRIPTIONS = {
    "LUMERADVmoda": ("Modular counterflow-plate air-handling unit, horizontal or vertical, airflow up to 3720 m³/h.\n"
                     "Double-skin casing of 50 mm, EC fans, counterflow plate exchanger with by-pass.",
                     "Centrale de traitement d'air modulaire à plaques à contre-courant, horizontale ou verticale, "
                     "débit jusqu'à 3720 m³/h.\nCaisson double peau de 50 mm, ventilateurs EC, échangeur à plaques avec by-pass.",
                     "Modulaire luchtbehandelingskast met tegenstroomplatenwisselaar, horizontaal of verticaal, "
                     "debiet tot 3720 m³/h.\nDubbelwandige kast van 50 mm, EC-ventilatoren, platenwisselaar met by-pass.",
                     "Modulares Lüftungsgerät mit Gegenstrom-Plattenwärmetauscher, horizontal oder vertikal, "
                     "Volumenstrom bis 3720 m³/h.\nDoppelwandiges Gehäuse 50 mm, EC-Ventilatoren, Plattenwärmetauscher mit Bypass."),
}
SHARED_DESCRIPTIONS = ["ZEK_composite", "ZEK_alu", "CB_LUMERA", "KWin_LUMERA", "HR", "ANTIFREEZECFKWin",
                       "ANTIFREEZECFAirflow", "ANTIFREEZECFBypass", "ANTIFREEZECFDisabled", "COLDCLIMATE",
                       "KWout_LUMERA", "GF_LUMERA", "PompeCondensat", "HR_BAextZEK6"]
