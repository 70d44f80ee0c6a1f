"""VENTRA KM catalogue: the range's sample tables (figures of our own)."""

RANGE = "VENTRA KM"
DATABASE = "DatasVENTRAKMcata"
PRODUCT_KEY = "VENTRAKM"
SHARED_FILE = "73_ventrakm_config.sql"

# Sizes in chart order: model, smallest and largest airflow of its first fan (m³/h), drawing
# base. Sizes 05 to 16 take ZA and KVG fans, 18 to 26 ZA and EBM fans.
SIZES = [
    ("VTKM05", 200, 900, 1000), ("VTKM08", 300, 1400, 2000), ("VTKM10", 400, 1800, 3000),
    ("VTKM12", 500, 2300, 4000), ("VTKM13", 600, 2700, 7000), ("VTKM14", 700, 3100, 5000),
    ("VTKM16", 900, 3800, 6000), ("VTKM18", 1000, 4000, 8000), ("VTKM20", 1300, 5000, 9000),
    ("VTKM24", 1600, 6000, 10000), ("VTKM26", 1900, 7100, 11000),
]
ROTORS = ("PREMIUM", "STANDARD")


def fan_types(model):
    return ("ZA", "KVG") if int(model[-2:]) <= 16 else ("ZA", "EBM")


def fan_code(model, rotor, fantype):
    return f"KM{model[-2:]}{rotor[0]}{fantype[0]}"


def _fans():
    out = []
    for model, gmin, gmax, _ in SIZES:
        for rotor in ROTORS:
            for k, ft in enumerate(fan_types(model)):
                # The standard wheel and the second fan maker reach a little less.
                top = gmax * (1.0 if rotor == "PREMIUM" else 0.9) * (1.0 if k == 0 else 0.95)
                top = int(round(top / 10.0)) * 10
                lim = int(round(top * 0.85 / 10.0)) * 10
                out.append((fan_code(model, rotor, ft), gmin, top, lim))
    return out


FANS = _fans()


def cotes(i):
    """CoteA to CoteL of the i-th size (mm, texts)."""
    a = 1500 + 90 * i
    return [str(v) for v in (a, 700 + 70 * i, 800 + 60 * i, 250 + 20 * i, 300 + 25 * i, 200 + 15 * i,
                              a // 2, 160 + 10 * i, 125 + 25 * (i // 2), 400 + 30 * i, 350 + 25 * i, 60)]


def product_sql(g):
    """Product database: HR, dessins, prix, options (empty), AlimKW, CertifLOT6, CertifPEB."""
    sql = g.header(f"Product database of {RANGE}", "VENTRAKMcata")
    cote_cols = [f"Cote{c}" for c in "ABCDEFGHIJKL"]
    sql += ('CREATE TABLE "HR" ("MODELE" VARCHAR(16) COLLATE NOCASE, "DEBITMAX" VARCHAR(5), "DEBITMIN" VARCHAR(5), '
            '"VENTILO" VARCHAR(6), "MAPPING" VARCHAR(6), "NV" VARCHAR(12), "ROTOR" VARCHAR(8), "ROTOR_CALC" INTEGER, '
            '"ROTOR_DIA" INTEGER, "BAext" VARCHAR(18), "BAextNu" VARCHAR(18), '
            + ", ".join(f'"{c}" VARCHAR(6)' for c in cote_cols)
            + ', "ROTORtype" VARCHAR(10) COLLATE NOCASE, "FANtype" VARCHAR(3) COLLATE NOCASE, '
            '"FLUX" VARCHAR(10) COLLATE NOCASE);\nCREATE INDEX "HR_MODELE" ON "HR" (MODELE ASC);\n')
    fans = {f[0]: f for f in FANS}
    rows = []
    for i, (model, _, _, _) in enumerate(SIZES):
        for rotor in ROTORS:
            for ft in fan_types(model):
                code = fan_code(model, rotor, ft)
                _, gmin, gmax, _ = fans[code]
                dia = 500 + 60 * i
                rows.append([model, str(gmax), str(gmin), code, code, f"NV{model[-2:]}", f"R{dia}", 1, dia,
                             f"BA{model[-2:]}", f"BANU{model[-2:]}"] + cotes(i) + [rotor, ft, "PULSION"])
    sql += g.inserts("HR", ["MODELE", "DEBITMAX", "DEBITMIN", "VENTILO", "MAPPING", "NV", "ROTOR", "ROTOR_CALC",
                            "ROTOR_DIA", "BAext", "BAextNu"] + cote_cols + ["ROTORtype", "FANtype", "FLUX"], rows)

    sql += ('\nCREATE TABLE "dessins" ("NODESSIN" INTEGER, "ZONE" SMALLINT, "DESSIN" VARCHAR(32), "LARG" SMALLINT);\n'
            'CREATE INDEX "dessins_NODESSIN" ON "dessins" (NODESSIN ASC);\n')
    sql += g.inserts("dessins", ["NODESSIN", "ZONE", "DESSIN", "LARG"], [(n, z, d, w) for n, z, d, w, _ in drawings()])

    sql += ('\nCREATE TABLE "prix" ("TYPEHR" VARCHAR(16) COLLATE NOCASE, "NODESSIN" INTEGER, "CODEID" VARCHAR(6), '
            '"LIBELLE" VARCHAR(80), "PRIX" FLOAT, "POIDS" FLOAT, "DELAImin" VARCHAR(6), "MONTE" SMALLINT, '
            '"LONG" FLOAT, "LARG" FLOAT, "HAUT" FLOAT);\nCREATE INDEX "prix_NODESSIN" ON "prix" (NODESSIN ASC);\n')
    sql += g.inserts("prix", ["TYPEHR", "NODESSIN", "CODEID", "LIBELLE", "PRIX", "POIDS", "DELAImin", "MONTE", "LONG",
                              "LARG", "HAUT"], prices())

    sql += ('\nCREATE TABLE "options" ("ID" VARCHAR(6) COLLATE NOCASE, "CODE" VARCHAR(20), "LANGUE" VARCHAR(80), '
            '"PRIXDEV" VARCHAR(8), "NET" VARCHAR(8), "QTY" SMALLINT, "BASE" BOOLEAN, "URL" VARCHAR(100), '
            '"MONTE" SMALLINT);\nCREATE INDEX "options_ID" ON "options" (ID ASC);\n')

    sql += ('\nCREATE TABLE "AlimKW" ("TYPEHR" VARCHAR(16) COLLATE NOCASE, "NbreKW" SMALLINT, "FANtype" VARCHAR(3), '
            '"VoltageKW" SMALLINT, "NbreAlim" SMALLINT, '
            + ", ".join(f'"Alim{c}{i}" VARCHAR(30)' for i in (1, 2) for c in ("V", "A", "Prot")) + ');\n')
    arows = []
    for i, (model, _, _, _) in enumerate(SIZES):
        amps = f"{2 + i * 0.6:.1f}".replace(".", ",") + " A"
        for ft in fan_types(model):
            arows.append((model, 0, ft, 230, 1, "230 V", amps, "C10", "", "", ""))
    sql += g.inserts("AlimKW", ["TYPEHR", "NbreKW", "FANtype", "VoltageKW", "NbreAlim", "AlimV1", "AlimA1",
                                "AlimProt1", "AlimV2", "AlimA2", "AlimProt2"], arows)

    sql += ('\nCREATE TABLE "CertifLOT6" ("CODEID" VARCHAR(6) COLLATE NOCASE, "TYPOLOGIE" VARCHAR(30), '
            '"DEBITnominal" VARCHAR(10), "DEBITmax" VARCHAR(10), "DEBITref" VARCHAR(10), "FABRICANT" VARCHAR(40), '
            '"FOURNISSEUR" VARCHAR(40), "RENDTHERM" VARCHAR(10), "SFPINT" VARCHAR(10));\n')
    sql += ('\nCREATE TABLE "CertifPEB" ("codeid" VARCHAR(6) COLLATE NOCASE, "DEBIT1" VARCHAR(10), '
            '"REND1" VARCHAR(10), "WmaxFANS" VARCHAR(10));\n')
    return sql


def drawings():
    """dessins rows: drawing number, zone, picture, width and the picture's SVG."""
    return []


def prices():
    """prix rows: TYPEHR, NODESSIN, CODEID, LIBELLE, PRIX, POIDS, DELAImin, MONTE, LONG, LARG, HAUT."""
    return []


def _unit_picture():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="0 0 300 200">'
            '<rect x="20" y="40" width="260" height="120" fill="#eef2f5" stroke="#333" stroke-width="3"/>'
            '<line x1="20" y1="100" x2="280" y2="100" stroke="#333" stroke-width="2"/>'
            '<circle cx="150" cy="100" r="50" fill="#c8d6e0" stroke="#333" stroke-width="2"/>'
            '<line x1="150" y1="50" x2="150" y2="150" stroke="#333"/><line x1="100" y1="100" x2="200" y2="100" '
            'stroke="#333"/><circle cx="60" cy="70" r="18" fill="#fff" stroke="#333"/>'
            '<circle cx="240" cy="130" r="18" fill="#fff" stroke="#333"/>'
            '<text x="150" y="190" font-family="Arial" font-size="14" text-anchor="middle">VENTRA KM</text></svg>\n')


# Pictures of the program folder's Drawings beside the dessins rows: name, SVG.
PICTURES = {"VENTRAKM_unit": _unit_picture()}

# Shared option rows of the program's column: id, code, price text, net, Taille, mounted,
# texts (en, fr, nl, de), address ({lang} replaced).
OPTIONS = [
    ("372194", "KM-DOC", "110,88", False, "", 0,
     ("Documentation and commissioning set", "Dossier de documentation et de mise en service",
      "Documentatie- en inbedrijfstellingsset", "Dokumentations- und Inbetriebnahmeset"),
     "https://www.kalvorgroup.example/{lang}/ventrakm/km-doc"),
    ("370005", "KM-V3V", "138,60", False, "", 0,
     ("Three-way valve kit for the coil", "Kit vanne trois voies pour la batterie", "Driewegklepset voor de batterij",
      "Dreiwegeventilsatz für das Register"),
     "https://www.kalvorgroup.example/{lang}/ventrakm/km-v3v"),
    ("372210", "KM-RC", "260", True, "", 0,
     ("Remote control panel", "Commande à distance", "Afstandsbediening", "Fernbedienung"), ""),
    ("372220", "KM-LBL", "0", False, "", 0,
     ("Identification labels", "Etiquettes d'identification", "Identificatielabels", "Kennzeichnungsschilder"), ""),
    ("372408", "KM-FLT08", "96", False, "8", 0,
     ("Spare filter set 08", "Jeu de filtres de rechange 08", "Reservefilterset 08", "Ersatzfiltersatz 08"), ""),
    ("372409", "KM-FLT08B", "99", False, "08", 0,
     ("Spare filter set 08 (old code)", "Jeu de filtres de rechange 08 (ancien code)",
      "Reservefilterset 08 (oude code)", "Ersatzfiltersatz 08 (alter Code)"), ""),
    ("372426", "KM-FLT26", "210", False, "26", 0,
     ("Spare filter set 26", "Jeu de filtres de rechange 26", "Reservefilterset 26", "Ersatzfiltersatz 26"), ""),
]
