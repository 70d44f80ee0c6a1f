"""LUMERA DV VARD catalogue: the range's sample tables (figures of our own)."""
from catalogue_pictures import unit_plan_svg, with_unit_plans  # noqa: E402
from picture_texts import caption, hand, t  # noqa: E402

RANGE = "LUMERA DV VARD"
DATABASE = "DatasLUMERADVVARDcata"
PRODUCT_KEY = "LUMERADVVARD"
SHARED_FILE = "76_lumeradvvard_config.sql"

# Fans of the range: code, graphmin, graphmax, debitlim (m³/h).
FANS = [
    ("LV0501", 200, 950, 800), ("LV0502", 200, 1100, 950),
    ("LV0901", 350, 1600, 1350), ("LV0902", 350, 1800, 1500),
    ("LV1201", 500, 2400, 2050), ("LV1202", 500, 2700, 2300),
    ("LV1301", 600, 3200, 2750), ("LV1302", 600, 3720, 3150),
]

SIZES = [
    {"model": "LMDVt05", "base": 2000, "width": 720, "amps": "1,9 A", "price": 4090.0, "weight": 221.5,
     "fans": {"A": "LV0501", "B": "LV0502"}},
    {"model": "LMDVt09", "base": 4000, "width": 880, "amps": "2,9 A", "price": 5210.0, "weight": 287.3,
     "fans": {"A": "LV0901", "B": "LV0902"}},
    {"model": "LMDVt12", "base": 6000, "width": 1050, "amps": "4,1 A", "price": 6640.0, "weight": 352.9,
     "fans": {"A": "LV1201", "B": "LV1202"}},
    {"model": "LMDVt13", "base": 8000, "width": 1200, "amps": "5,2 A", "price": 7710.0, "weight": 418.4,
     "fans": {"A": "LV1301", "B": "LV1302"}},
]

# Offset of the unit number by (electric pre-heater, post-heating item: 0 none, 1 hot water,
# 2 electric); the left hand adds 50.
OFFSETS = {(False, 0): 1, (False, 1): 7, (False, 2): 6, (True, 0): 2, (True, 1): 4, (True, 2): 3}
POST_TEXT = {0: "txt9942", 1: "txt9944", 2: "txt9943"}  # their picture captions


def unit_code(k, vert, kvg, left):
    """The unit's article code: six characters, a leading zero (it names the plan drawing)."""
    return f"0{k}{vert}{kvg}{left}1"


def _svg(model, left, pre, post):
    w, h = 539, 330
    # The form captions the four connections above the picture: the outdoor-air inlet left of
    # the middle and the supply outlet at the right end on the Right unit, the other way round
    # on the Left one. Each heater lies on its stream's side.
    heaters = ""
    if pre:
        heaters += (f'<g class="heater pre"><rect x="{420 if left else 90}" y="60" width="28" height="90" '
                    'fill="#f0ad4e" stroke="#333"/></g>')
    if post:
        colour = "#d9534f" if post == 1 else "#f0ad4e"
        heaters += (f'<g class="heater post"><rect x="{90 if left else 420}" y="180" width="28" height="90" '
                    f'fill="{colour}" stroke="#333"/></g>')
    ducts = "".join(f'<rect x="{x}" y="8" width="60" height="32" fill="#fff" stroke="#333"/>' for x in (110, 200, 280, 370))
    title = f"{model} {hand(left)}, {t('txt9945') + ', ' if pre else ''}{t(POST_TEXT[post])}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{ducts}'
            f'<rect x="40" y="40" width="460" height="250" fill="#eef2f5" stroke="#333" stroke-width="3"/>'
            f'<polygon points="219,165 269,85 319,165 269,245" fill="#c8d6e0" stroke="#333" stroke-width="2"/>'
            f'{heaters}{caption(10, 294, w - 20, 36, 14, title)}</svg>\n')


def drawings():
    """dessins rows: drawing number (base + 50 left + offset), zone, picture, width, SVG."""
    out = []
    for s in SIZES:
        for (pre, post), off in OFFSETS.items():
            for left in (0, 1):
                name = f"{s['model']}_{'L' if left else 'R'}{off}"
                out.append((s["base"] + 50 * left + off, 0, name, 539, _svg(s["model"], left, pre, post)))
    return out


def prices():
    """prix rows: TYPEHR, NODESSIN, CODEID, LIBELLE, PRIX, POIDS, DELAImin, MONTE, HAUT, LARG."""
    rows = []
    for k, s in enumerate(SIZES, start=1):
        m, base = s["model"], s["base"]
        for vert in (0, 1):
            for kvg in (0, 1):
                for (pre, post), off in OFFSETS.items():
                    for left in (0, 1):
                        n = base + 400 * kvg + 100 * vert + 50 * left + off
                        label = f"{RANGE} {m[-2:]}{' V' if vert else ' H'}{' L' if left else ' R'}"
                        rows.append((m, n, unit_code(k, vert, kvg, left), label, s["price"] + 220 * kvg + 150 * vert,
                                     s["weight"], "4", 1, 1200.0, float(s["width"])))
                        if pre:
                            rows.append((m, n, f"85{k:02d}02", "KW_IN", 460.0 + 55 * k, 7.0 + k, "6", 1, 0.0, 0.0))
                        if post == 1:
                            rows.append((m, n, f"87{k:02d}02", "IBA", 610.0 + 75 * k, 13.0 + k, "6", 1, 0.0, 0.0))
                        if post == 2:
                            rows.append((m, n, f"86{k:02d}02", "KW_OUT", 520.0 + 60 * k, 8.0 + k, "6", 1, 0.0, 0.0))
                        if m == "LMDVt05":
                            # Every LMDVt05 comes with four more parts.
                            for i, text in enumerate(("txt9326", "txt9327", "txt9328",
                                                      "txt9329")):
                                rows.append((m, n, f"90{k:02d}{i}2", text, 15.0 + i, 1.0, "4", 1, 0.0, 0.0))
        rows.append((m, base + 310, f"31{k:02d}12", "CP 230 V", 295.0, 3.0, "4", 0, 0.0, 0.0))
    rows.append(("ALL", 100000, "520000", "txt9330", 1210.0, 12.0, "6", 1, 0.0, 0.0))
    return rows


# A unit's length: its casing's width and its two ends (its plan draws it, its data sheet prints it).
UNIT_ENDS = 900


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
        for left in (0, 1):
            code = unit_code(k, 0, 0, left)
            w = s["width"]
            out.append((code, unit_plan_svg(f'{s["model"]} {"L" if left else "R"} - {code}', w + UNIT_ENDS, 1200, w)))
    return out


# Shared option rows of the program's column: id, code, price text, net, Taille, mounted,
# texts (en, fr, nl, de), address ({lang} replaced).
OPTIONS = [
    ("372194", "LV-DOC", "85", False, "", 0,
     ("Documentation and commissioning set", "Dossier de documentation et de mise en service",
      "Documentatie- en inbedrijfstellingsset", "Dokumentations- und Inbetriebnahmeset"),
     "https://www.kalvorgroup.example/{lang}/lumera/lv-doc"),
    ("370005", "LV-V3V", "410", False, "", 0,
     ("Three-way valve kit for the coil", "Kit vanne trois voies pour la batterie", "Driewegklepset voor de batterij",
      "Dreiwegeventilsatz für das Register"),
     "https://www.kalvorgroup.example/{lang}/lumera/lv-v3v"),
    ("372240", "LV-RC", "255", True, "", 0,
     ("Remote control panel", "Commande à distance", "Afstandsbediening", "Fernbedienung"), ""),
    ("372441", "LV-FLT05", "114", False, "5", 0,
     ("Spare filter set 05", "Jeu de filtres de rechange 05", "Reservefilterset 05", "Ersatzfiltersatz 05"), ""),
    ("372442", "LV-FLT09", "137", False, "9", 0,
     ("Spare filter set 09", "Jeu de filtres de rechange 09", "Reservefilterset 09", "Ersatzfiltersatz 09"), ""),
    ("372443", "LV-FLT12", "158", False, "12", 0,
     ("Spare filter set 12", "Jeu de filtres de rechange 12", "Reservefilterset 12", "Ersatzfiltersatz 12"), ""),
    ("372444", "LV-FLT13", "171", False, "13", 0,
     ("Spare filter set 13", "Jeu de filtres de rechange 13", "Reservefilterset 13", "Ersatzfiltersatz 13"), ""),
]

ALIMKW = {
    "LMDVt05": [(0, 1), (1, 1), (2, 1)],
    "LMDVt09": [(0, 1), (1, 2), (2, 1)],
    "LMDVt12": [(0, 1), (1, 2), (2, 2)],
    "LMDVt13": [(0, 1), (1, 2), (2, 2)],
}

IRS = [
    ("LMDVt09", "372245", "300", "200", "370", "200"),
    ("LMDVt12", "372246", "400", "300", "470", "250"),
]

DATASHEETS = [
    ("", 0, "LUMERA_DV_VARD.pdf"),
    ("LMDVt09", 3, "LMDVt09_nl.pdf"),
]

DESCRIPTIONS = {
    "LUMERADVVARD": ("Counterflow-plate air-handling unit with its four duct connections on top, airflow up to 3720 m³/h.\n"
                     "Double-skin casing, EC fans, plate exchanger with by-pass.",
                     "Centrale de traitement d'air à plaques à contre-courant, quatre raccordements en partie haute, "
                     "débit jusqu'à 3720 m³/h.\nCaisson double peau, ventilateurs EC, échangeur à plaques avec by-pass.",
                     "Luchtbehandelingskast met tegenstroomplatenwisselaar en vier kanaalaansluitingen bovenaan, "
                     "debiet tot 3720 m³/h.\nDubbelwandige kast, EC-ventilatoren, platenwisselaar met by-pass.",
                     "Lüftungsgerät mit Gegenstrom-Plattenwärmetauscher und vier Kanalanschlüssen oben, "
                     "Volumenstrom bis 3720 m³/h.\nDoppelwandiges Gehäuse, EC-Ventilatoren, Plattenwärmetauscher mit Bypass."),
}
SHARED_DESCRIPTIONS = ["ZEK_composite", "ZEK_alu", "CB_LUMERA", "KWin_LUMERA", "HR", "ANTIFREEZECFKWin",
                       "ANTIFREEZECFAirflow", "ANTIFREEZECFBypass", "ANTIFREEZECFDisabled", "COLDCLIMATE",
                       "KWout_LUMERA", "NV_LUMERA", "GF_LUMERA", "PompeCondensat", "HR_BAextZEK6"]
