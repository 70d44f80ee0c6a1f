"""LUMERA KM VARD catalogue: the range's sample tables (figures of our own)."""
from catalogue_pictures import ba_body_svg, ba_end_svg, unit_plan_svg, with_unit_plans  # noqa: E402
from picture_texts import caption, hand, t  # noqa: E402
from descriptions import modular_description, range_description  # noqa: E402,F401

RANGE = "LUMERA KM VARD"
DATABASE = "DatasLUMERAKMVARDcata"
PRODUCT_KEY = "LUMERAKMVARD"
SHARED_FILE = "72_lumerakmvard_config.sql"

# Fans of the range: code, graphmin, graphmax, debitlim (m³/h). The first fan type of
# LMKMt04 stops below 1000 m³/h, so the default duty disables it there.
FANS = [
    ("LK0401", 250, 950, 800), ("LK0402", 250, 1150, 950),
    ("LK0501", 300, 1400, 1200), ("LK0502", 300, 1600, 1350),
    ("LK1201", 600, 2600, 2200), ("LK1202", 600, 2900, 2450),
    ("LK1601", 900, 3720, 3200), ("LK1602", 900, 3720, 3300),
]

SIZES = [
    {"model": "LMKMt04", "base": 2000, "coil": 3000, "width": 750, "amps": "2,1 A", "price": 4180.0, "weight": 245.0,
     "fans": {"A": "LK0401", "B": "LK0402"}},
    {"model": "LMKMt05", "base": 4000, "coil": 5000, "width": 850, "amps": "2,8 A", "price": 4960.0, "weight": 290.0,
     "fans": {"A": "LK0501", "B": "LK0502"}},
    {"model": "LMKMt12", "base": 6000, "coil": 7000, "width": 1150, "amps": "4,6 A", "price": 7340.0, "weight": 455.0,
     "fans": {"A": "LK1201", "B": "LK1202"}},
    {"model": "LMKMt16", "base": 8000, "coil": 9000, "width": 1350, "amps": "6,2 A", "price": 8920.0, "weight": 560.0,
     "fans": {"A": "LK1601", "B": "LK1602"}},
]

POST = {1: "none", 7: "hot water", 6: "electric"}
# The picture caption of each post-heating item.
POST_CAPTION = {1: "txt9942", 7: "txt9944", 6: "txt9943"}

# The external coil section of each size, numbered from its coil base ("coil" above): the
# coil by application (+ 201 .. 205), the left part (+ 220 .. 224) and the right part
# (+ 230 .. 234) by option (none, MS, MS30, SC, ER), the coil's condensate pump (+ 311).
# Coil: offset, picture, label, price, weight (kg), length (mm); the size adds to the figures.
COILS = [
    (201, "BA_2r", "txt0944, 2 txt9311", 1450.0, 38.0, 450),
    (202, "BA_4r", "txt0944, 4 txt9311", 1690.0, 46.0, 450),
    (203, "BA_cool", "txt9338 txt9314", 1880.0, 58.0, 650),
    (204, "BA_DX", "txt9312 txt9314", 2050.0, 61.0, 650),
    (205, "BA_DXrev", "txt9313 txt9314", 2240.0, 64.0, 650),
]
# Parts beside the coil: item, picture, picture width (LARG), label, price, weight, length.
# "None" has a picture of no width and no price row.
COIL_SIDES = [
    (0, "BA_none", 0, None, 0.0, 0.0, 0),
    (1, "BA_MS", 44, "txt0650 (MS)", 520.0, 21.0, 300),
    (2, "BA_MS30", 60, "txt0650 (MS30)", 610.0, 24.0, 350),
    (3, "BA_SC", 44, "txt0791", 690.0, 27.0, 500),
    (4, "BA_ER", 44, "txt9324", 180.0, 6.0, 250),
]


def _svg(title, left, post, width):
    """A plain unit outline: casing, wheel, the two fans and the post-heater when there is one,
    after the supply fan beside the supply-air outlet. The Left unit is the Right one turned
    over (the form captions its streams so): its supply runs along the bottom, its exhaust
    along the top."""
    w, h = 539, 330

    def y(v):
        return h - v if left else v

    wheel_x = 210 if left else 290
    heater = ""
    if post in (6, 7):
        colour = "#d9534f" if post == 7 else "#f0ad4e"
        kind = "hot-water" if post == 7 else "electric"
        heater = (f'<g class="heater post {kind}"><rect x="420" y="{min(y(60), y(150))}" width="40" height="90" '
                  f'fill="{colour}" stroke="#333"/></g>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<rect x="40" y="40" width="460" height="250" fill="#eef2f5" stroke="#333" stroke-width="3"/>'
            f'<line x1="40" y1="165" x2="500" y2="165" stroke="#333" stroke-width="2"/>'
            f'<circle cx="{wheel_x + 20}" cy="165" r="70" fill="#c8d6e0" stroke="#333" stroke-width="2"/>'
            f'<circle cx="120" cy="{y(100)}" r="30" fill="#fff" stroke="#333"/><circle cx="420" cy="{y(230)}" r="30" '
            f'fill="#fff" stroke="#333"/>{heater}'
            f'{caption(10, 294, w - 20, 36, 14, title)}</svg>\n')


def drawings():
    """dessins rows: drawing number, zone, picture, width and the picture's SVG."""
    out = []
    for s in SIZES:
        for side, off in (("R", 0), ("L", 50)):
            for post, what in POST.items():
                name = f"{s['model']}_{side}{post}"
                out.append((s["base"] + off + post, 0, name, 539,
                            _svg(f"{s['model']} {hand(side == 'L')}, {t(POST_CAPTION[post])}",
                                 side == "L", post, s["width"])))
    # Coil section pictures, shared by the sizes: each file is written once.
    written = set()

    def once(name, svg):
        if name in written:
            return None
        written.add(name)
        return svg

    for s in SIZES:
        cb = s["coil"]
        for off, pic, _label, *_ in COILS:
            out.append((cb + off, 0, pic, 912, once(pic, ba_body_svg(pic, 456, 150))))
        for item, pic, larg, _label, *_ in COIL_SIDES:
            for side in (220, 230):
                out.append((cb + side + item, 0, pic, larg, once(pic, ba_end_svg(pic, max(larg // 2, 1), 172))))
    return out




def prices():
    """prix rows: TYPEHR, NODESSIN, CODEID, LIBELLE, PRIX, POIDS, DELAImin, MONTE, HAUT, LARG[, LONG]."""
    rows = []
    for k, s in enumerate(SIZES, start=1):
        m, base = s["model"], s["base"]
        for fan in (0, 1):
            for pf in (0, 1):
                for vert in (0, 1):
                    for left in (0, 1):
                        for post in POST:
                            n = base + 400 * fan + 25 * pf + 100 * vert + 50 * left + post
                            code = f"{k}{fan}{pf}{vert}{left}{post}"
                            price = s["price"] + 180 * fan + 95 * pf + 140 * vert
                            label = f"{RANGE} {m[-2:]}{' V' if vert else ' H'}{' L' if left else ' R'}"
                            rows.append((m, n, code, label, price, s["weight"] + 6 * pf, "4", 1, 1200.0, float(s["width"])))
                            if post == 7:
                                rows.append((m, n, f"87{k:02d}07", "IBA", 640.0 + 80 * k, 14.0 + 2 * k, "6", 1, 0.0, 0.0))
                            elif post == 6:
                                rows.append((m, n, f"86{k:02d}06", "KW_OUT", 520.0 + 70 * k, 9.0 + k, "6", 1, 0.0, 0.0))
        rows.append((m, base + 310, f"31{k:02d}10", "CP 230 V", 295.0, 3.0, "4", 0, 0.0, 0.0))
        # The external coil section: height and width of the coil, lengths and weights.
        cb = s["coil"]
        haut, larg = 500.0 + 100 * k, float(s["width"] - 100)
        for off, _, label, price, weight, length in COILS:
            rows.append((m, cb + off, f"9{k}{off:04d}", label, price + 160 * k, weight + 6 * k, "6", 0, haut, larg,
                         float(length)))
        for item, _, _, label, price, weight, length in COIL_SIDES:
            if label is None:
                continue
            for side in (220, 230):
                rows.append((m, cb + side + item, f"9{k}{side + item:04d}", label, price + 40 * k, weight + 2 * k, "6", 0,
                             haut, larg, float(length)))
        rows.append((m, cb + 311, f"9{k}0311", "CP (txt9325)", 310.0, 3.5, "4", 0, 0.0, 0.0, None))
    rows.append(("ALL", 100000, "410000", "txt9330", 1180.0, 12.0, "6", 1, 0.0, 0.0))
    return rows


# Shared option rows of the program's column: id, code, price text, net, Taille, mounted,
# texts (en, fr, nl, de), address ({lang} replaced).
OPTIONS = [
    ("372194", "LK-DOC", "85", False, "", 0,
     ("Documentation and commissioning set", "Dossier de documentation et de mise en service",
      "Documentatie- en inbedrijfstellingsset", "Dokumentations- und Inbetriebnahmeset"),
     "https://www.kalvorgroup.example/{lang}/lumera/lk-doc"),
    ("370005", "LK-V3V", "410", False, "", 0,
     ("Three-way valve kit for the coil", "Kit vanne trois voies pour la batterie", "Driewegklepset voor de batterij",
      "Dreiwegeventilsatz für das Register"),
     "https://www.kalvorgroup.example/{lang}/lumera/lk-v3v"),
    ("372210", "LK-RC", "260", True, "", 0,
     ("Remote control panel", "Commande à distance", "Afstandsbediening", "Fernbedienung"),
     "https://www.kalvorgroup.example/{lang}/lumera/lk-rc"),
    ("372404", "LK-FLT04", "118", False, "4", 0,
     ("Spare filter set 04", "Jeu de filtres de rechange 04", "Reservefilterset 04", "Ersatzfiltersatz 04"), ""),
    ("372405", "LK-FLT05", "126", False, "5", 0,
     ("Spare filter set 05", "Jeu de filtres de rechange 05", "Reservefilterset 05", "Ersatzfiltersatz 05"), ""),
    ("372412", "LK-FLT12", "164", False, "12", 0,
     ("Spare filter set 12", "Jeu de filtres de rechange 12", "Reservefilterset 12", "Ersatzfiltersatz 12"), ""),
    ("372416", "LK-FLT16", "188", False, "16", 0,
     ("Spare filter set 16", "Jeu de filtres de rechange 16", "Reservefilterset 16", "Ersatzfiltersatz 16"), ""),
    ("372520", "LK-ROOF", "690", False, "", 1,
     ("Weather hood, mounted", "Auvent pare-pluie, monté", "Regenkap, gemonteerd", "Wetterschutzhaube, montiert"), ""),
]


# Electric heaters per supply table row: (NbreKW, NbreAlim) by size; 0 to 2 heaters, one or
# two supplies.
ALIMKW = {
    "LMKMt04": [(0, 1), (1, 1), (2, 1)],
    "LMKMt05": [(0, 1), (1, 2), (2, 1)],
    "LMKMt12": [(0, 1), (1, 2), (2, 2)],
    "LMKMt16": [(0, 1), (1, 2), (2, 2)],
}

# Energy-performance certificate rows by article code: the three laboratory cases (the
# figures are each unit's own, certificates.py).
CERTIFICATES = [
    ("300016", "LMKMt12", "LABOEXTERNE"),
    ("101011", "LMKMt04", "kvg"),
    ("201011", "LMKMt05", "OTHERLAB"),
]

# IRS rows of the shared component table: model, article, dimensions A to D (LMKMt12 has two).
IRS = [
    ("LMKMt04", "372204", "250", "200", "320", "160"),
    ("LMKMt05", "372205", "300", "200", "370", "200"),
    ("LMKMt12", "372212", "400", "300", "470", "250"),
    ("LMKMt12", "372213", "450", "300", "520", "250"),
    ("LMKMt16", "372216", "500", "350", "570", "315"),
]

# Datasheets of the range (Documentation rows): model ('' every model), language (0 every
# language), file in the program's "Cata" folder.
DATASHEETS = [
    ("", 0, "LUMERA_KM_VARD.pdf"),
    ("LMKMt12", 2, "LMKMt12_fr.pdf"),
    ("LMKMt04", 0, "LMKMt04.pdf"),
]

# Descriptions of the documents (description00 rows of the program's column), English, French,
# Dutch, German. "GF_LUMERA" has an empty third line; "LUMERAKMVARD" runs over 30 lines; the
# keys "ANTIFREEZECFAirflow" and "ANTIFREEZECFBypass" are not stored.
DESCRIPTIONS = {
    "LUMERAKMVARD": range_description("LUMERA KM VARD", "rotary", 3720, top=True),
    "ZEK_composite": ("Two EC fans with composite impellers, speed controlled 0-10 V.",
                      "Deux ventilateurs EC à roues composites, vitesse réglée 0-10 V.",
                      "Twee EC-ventilatoren met composiet waaiers, toerental 0-10 V geregeld.",
                      "Zwei EC-Ventilatoren mit Verbundlaufrädern, Drehzahl 0-10 V geregelt."),
    "ZEK_alu": ("Two EC fans with aluminium impellers.", "Deux ventilateurs EC à roues en aluminium.",
                "Twee EC-ventilatoren met aluminium waaiers.", "Zwei EC-Ventilatoren mit Aluminiumlaufrädern."),
    "CB_LUMERA": ("Control box with constant-airflow control and a touch panel.\nModbus and BACnet connection.",
                  "Coffret de régulation à débit constant avec écran tactile.\nConnexion Modbus et BACnet.",
                  "Regelkast met constant-debietregeling en aanraakscherm.\nModbus- en BACnet-aansluiting.",
                  "Regelbox mit Konstantvolumenstromregelung und Touch-Bedienteil.\nModbus- und BACnet-Anschluss."),
    "HR_ROT": ("Rotary heat exchanger of aluminium, sorption coated.", "Roue de récupération en aluminium, revêtement à sorption.",
               "Roterende warmtewisselaar in aluminium, sorptiecoating.", "Rotationswärmetauscher aus Aluminium, sorptionsbeschichtet."),
    "ANTIFREEZEKMStandard": ("Frost protection by wheel-speed modulation.", "Protection antigel par modulation de la vitesse de roue.",
                             "Vorstbeveiliging door modulatie van het wieltoerental.", "Frostschutz durch Drehzahlmodulation des Rades."),
    "ANTIFREEZECFDisabled": ("No frost protection: the unit is for mild climates only.",
                             "Sans protection antigel : l'unité convient aux climats doux uniquement.",
                             "Geen vorstbeveiliging: de unit is alleen voor een mild klimaat.",
                             "Kein Frostschutz: das Gerät ist nur für mildes Klima."),
    "COLDCLIMATE": ("Cold-climate version: insulated dampers and heated drain.",
                    "Version climat froid : registres isolés et évacuation chauffée.",
                    "Uitvoering koud klimaat: geïsoleerde kleppen en verwarmde afvoer.",
                    "Kaltklimaausführung: isolierte Klappen und beheizter Ablauf."),
    "KWout_LUMERA": ("Electric post-heater with safety thermostat.", "Post-chauffage électrique avec thermostat de sécurité.",
                     "Elektrische naverwarming met veiligheidsthermostaat.", "Elektrisches Nachheizregister mit Sicherheitsthermostat."),
    "KWin_LUMERA": ("Electric pre-heater.", "Préchauffage électrique.", "Elektrische voorverwarming.", "Elektrisches Vorheizregister."),
    "NV_LUMERA": ("Hot-water post-heating coil, copper tubes and aluminium fins.",
                  "Batterie de post-chauffage à eau chaude, tubes cuivre et ailettes aluminium.",
                  "Warmwater-naverwarmingsbatterij, koperen buizen en aluminium lamellen.",
                  "Warmwasser-Nachheizregister, Kupferrohre und Aluminiumlamellen."),
    "GF_LUMERA": ("Filters: ePM1 55 % supply.\nePM10 50 % extract.\n\nFilter change without tools.",
                  "Filtres : ePM1 55 % pulsion.\nePM10 50 % extraction.\n\nChangement sans outil.",
                  "Filters: ePM1 55 % toevoer.\nePM10 50 % afvoer.\n\nWisselen zonder gereedschap.",
                  "Filter: ePM1 55 % Zuluft.\nePM10 50 % Abluft.\n\nWechsel ohne Werkzeug."),
    "ANTIFREEZECFKWin": ("Frost protection by electric pre-heater.", "Protection antigel par préchauffage électrique.",
                         "Vorstbeveiliging door elektrische voorverwarming.", "Frostschutz durch elektrisches Vorheizregister."),
    "HR_BAextZEK6": ("External coil section in the supply duct.", "Section de batterie externe dans la gaine de pulsion.",
                     "Externe batterijsectie in het toevoerkanaal.", "Externe Registersektion im Zuluftkanal."),
}
# Descriptions another program's rows already hold: only the program's column is set.
SHARED_DESCRIPTIONS = ["PompeCondensat"]


# A unit's length: its casing's width and its two ends (its plan draws it, its data sheet prints it).
UNIT_ENDS = 900


def plan_length(model):
    return next(s["width"] for s in SIZES if s["model"] == model) + UNIT_ENDS


def plans():
    """Dimension drawings named by the first article code of each unit the form can price."""
    return with_unit_plans(_dimensioned_plans(), prices(), RANGE, lambda r: (r[9] + UNIT_ENDS, r[8], r[9]), exchanger="rotary")


def _dimensioned_plans():
    """The plans of the units drawn with their dimensions (the others: their length is the
    casing's width and the ends', as here)."""
    out = []
    for k, s in enumerate(SIZES, start=1):
        for vert in (0, 1):
            for left in (0, 1):
                for post in POST:
                    code = f"{k}00{vert}{left}{post}"
                    w = s["width"]
                    out.append((code, unit_plan_svg(f'{s["model"]} {"V" if vert else "H"} {"L" if left else "R"} - {code}',
                                                w + UNIT_ENDS, 1200, w, exchanger="rotary")))
    return out
