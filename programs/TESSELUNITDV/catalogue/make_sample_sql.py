#!/usr/bin/env python3
"""Writes the TESSEL UNIT DV sample catalogue:
- data/DatasTESSELUNITDV/10_product.sql: HR (the six versions), dessins (the unit drawings of
  both colours with their zone pictures, the coil-section pictures), prix, options, AlimKW;
- data/DatasKalvorGroup/72_tessel_config.sql: the air-path components of the six codes in
  singularites (PGM 'PARIODV': the PARIO DV routine reads them), the option list rows with the
  TESSELUNITDV column, the unit's EC fan (Fan_ecm), its motor (NstatRPMZEK) and the coil rows;
- data/DatasTESSELUNITDV/60_documents.sql: the certificate rows by version name (CertifPEB and
  CertifLOT6, whose model reference is the version's article code);
- data/DatasKalvorGroup/78_tessel_documents.sql: the descriptions the documents print and the
  measured sound levels (BruitMesure; "1000 VDI" has 7 points, then an empty M3H_08);
- data/Drawings/TESSELUNITDV/*.svg: the start picture, the unit drawings per zone, the coil
  sections, the plans of the unit article codes (front and top views with the casing's length,
  width and height) and of the fan (HR VENTILO), and the unit's Ecodesign graph
  ("EcodesignArea1000 2018.svg", rendered to the .png the page loads).
Usage: make_sample_sql.py <repo>"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "catalogue-gen"))
from ecodesign_graph import svg as ecodesign_svg  # noqa: E402
from fan_data import AD_COLUMNS, dynamic_pressure, nominal_limits, sound_row, sound_type  # noqa: E402
from plate_plans import fan_plan, unit_plan  # noqa: E402
from picture_texts import t  # noqa: E402
from certificates import largest_fan_power  # noqa: E402
import supplies  # noqa: E402

VERSIONS = [  # code, drawing number (RAL 9002), price, weight, by-pass limit
    ("1000", 10, 3650.0, 118.0, None),
    ("1000 VDI", 30, 3890.0, 121.0, None),
    ("VARD 1000", 20, 3980.0, 124.0, "950"),
    ("VARD 1000 VDI", 40, 4210.0, 127.0, "950"),
    ("IFP 1000", 50, 4120.0, 130.0, None),
    ("IFP 1000 VDI", 60, 4360.0, 133.0, "950"),
]
ZONES = [0, 3, 4, 5, 6, 7, 8, 9]
DEBITMIN, DEBITMAX = 200, 1100  # the airflow range of every version (HR)
FAN = "TU1000"   # Fan_ecm CODEID (HR MAPPING)
VENTILO = "R3G250"  # HR VENTILO: the fan the fan form's plan button shows
# The casing (length, width, height in mm) of every version, as its price row and its
# components give it.
CASING = (1250.0, 1100.0, 560.0)
MOTOR = "TM1000"  # NstatRPMZEK MOTEUR
COIL_BASE = "BAT1000"
# The zone rectangles (drawing units) of the plain and the IFP drawings, as the form tests them.
PLAIN = {5: (340, 510, 330, 410), 4: (436, 496, 423, 435), 3: (63, 129, 390, 413), 8: (355, 600, 200, 320),
         6: (511, 587, 420, 435), 7: (87, 167, 370, 399), 9: (92, 239, 170, 368)}
IFP = {5: (310, 480, 386, 407), 4: (336, 396, 423, 435), 3: (63, 129, 390, 413), 8: (400, 635, 280, 385),
       6: (460, 540, 420, 435), 7: (87, 167, 370, 399), 9: (59, 123, 230, 370)}


def q(v):
    if v is None:
        return "NULL"
    if isinstance(v, bool):
        return "1" if v else "0"
    if isinstance(v, (int, float)):
        return repr(v)
    return "'" + str(v).replace("'", "''") + "'"


def comma(x, decimals=None):
    s = f"{x:.{decimals}f}" if decimals is not None else (str(int(x)) if float(x).is_integer() else repr(float(x)))
    return s.replace(".", ",")


def inserts(table, cols, rows):
    c = ", ".join(f'"{x}"' for x in cols)
    return "".join(f'INSERT INTO "{table}" ({c}) VALUES ({", ".join(q(v) for v in r)});\n' for r in rows)


def unit_label(code, colour):
    return f"TESSEL UNIT DV {code} RAL {'7016' if colour else '9002'}"


def drawing_name(code, nodessin, zone):
    return f"TU{nodessin}_{zone}"


def product_sql():
    sql = ("-- Product database of TESSEL UNIT DV\n"
           "-- Written by programs/TESSELUNITDV/catalogue/make_sample_sql.py; edit the generator, not this file.\n\n")
    sql += ('CREATE TABLE "HR" ("MODELE" VARCHAR(15) COLLATE NOCASE, "GS" VARCHAR(3), "DEBITMAX" VARCHAR(5), '
            '"DEBITMIN" VARCHAR(5), "LARGEUR" VARCHAR(5), "VENTILO" VARCHAR(6), "MAPPING" VARCHAR(6), '
            '"BAext" VARCHAR(12), "DEBITMAXByPass" VARCHAR(5), "AlimV" VARCHAR(30), "AlimA" VARCHAR(30), '
            '"AlimProt" VARCHAR(30));\nCREATE INDEX "HR_MODELE" ON "HR" (MODELE ASC);\n')
    # DEBITMAX 1100: the start form's limit (292 l/s = 1051 m3/h) still previews.
    # The unit's supply feeds its two fans.
    fans = 2 * fan_current()
    rows = [(code, "62", str(DEBITMAX), str(DEBITMIN), "500", VENTILO, FAN, COIL_BASE, bypass, "230 V",
             supplies.amps_text(fans), supplies.protection(fans, "C10"))
            for code, nd, price, weight, bypass in VERSIONS]
    sql += inserts("HR", ["MODELE", "GS", "DEBITMAX", "DEBITMIN", "LARGEUR", "VENTILO", "MAPPING", "BAext",
                          "DEBITMAXByPass", "AlimV", "AlimA", "AlimProt"], rows)

    sql += ('\nCREATE TABLE "dessins" ("TYPEHR" VARCHAR(15) COLLATE NOCASE, "NODESSIN" INTEGER, "ZONE" SMALLINT, '
            '"DESSIN" VARCHAR(32), "LARG" SMALLINT);\nCREATE INDEX "dessins_NODESSIN" ON "dessins" (NODESSIN ASC);\n')
    drows = []
    for code, nd, *_ in VERSIONS:
        for colour in (0, 1):
            for zone in ZONES:
                drows.append((code, nd + colour, zone, drawing_name(code, nd + colour, zone), 720))
        drows.append((code, 2000, 0, "TU_BA_2000", 515))
        drows.append((code, 3000, 0, "TU_BA_3000", 515))
    sql += inserts("dessins", ["TYPEHR", "NODESSIN", "ZONE", "DESSIN", "LARG"], drows)

    sql += ('\nCREATE TABLE "prix" ("TYPEHR" VARCHAR(15) COLLATE NOCASE, "CODEID" VARCHAR(12), "LIBELLE" VARCHAR(80), '
            '"CONSEIL" VARCHAR(80), "PRIX" FLOAT, "LONG" FLOAT, "LARG" FLOAT, "HAUT" FLOAT, "POIDS" FLOAT, '
            '"DELAImin" VARCHAR(6), "NODESSIN" INTEGER, "Monte" SMALLINT);\n'
            'CREATE INDEX "prix_NODESSIN" ON "prix" (NODESSIN ASC);\n')
    prows = []
    for k, (code, nd, price, weight, bypass) in enumerate(VERSIONS):
        for colour in (0, 1):
            prows.append((code, f"71{k}{colour}00", unit_label(code, colour), "", price + 180.0 * colour, *CASING,
                          weight, "4", nd + colour, 1))
            # the mounted electric post-heater, listed with the unit
            prows.append((code, f"71{k}{colour}10", "txt9321 1,5 kW", "", 310.0, None, None, None,
                          weight + 4.0, "4", nd + colour, 1))
        prows.append((code, f"72{k}000", "txt9331", "", 265.0, None, None, None, 1.2, "2", 100 + nd, 1))
        # the coil section's lines and its parts
        prows.append((code, f"73{k}200", "txt9332", "", 690.0, 400.0, 700.0, 400.0, 24.0, "4", 2000, 0))
        prows.append((code, f"73{k}300", "txt9333", "", 760.0, 400.0, 700.0, 400.0, 26.0, "4", 3000, 0))
    for nd, label, price in ((700, "txt9322", 240.0), (3200, "txt0361", 380.0), (3300, "txt0830", 95.0)):
        prows.append(("ALL", f"74{nd:04d}"[-6:], label, "", price, 400.0, 700.0, 400.0, 12.0, "3", nd, 0))
    sql += inserts("prix", ["TYPEHR", "CODEID", "LIBELLE", "CONSEIL", "PRIX", "LONG", "LARG", "HAUT", "POIDS",
                            "DELAImin", "NODESSIN", "Monte"], prows)

    sql += ('\nCREATE TABLE "options" ("ID" VARCHAR(6) COLLATE NOCASE, "CODE" VARCHAR(20), "LANGUE" VARCHAR(81), '
            '"PRIXDEV" VARCHAR(8), "NET" VARCHAR(8), "QTY" SMALLINT, "BASE" BOOLEAN, "URL" VARCHAR(100), "NUM" INTEGER, '
            '"MONTE" SMALLINT);\n')
    sql += ('\nCREATE TABLE "AlimKW" ("TYPEHR" VARCHAR(15) COLLATE NOCASE, "NbreKW" SMALLINT, "NbreAlim" SMALLINT, '
            + ", ".join(f'"Alim{c}{i}" VARCHAR(30)' for i in (1, 2) for c in ("V", "A", "Prot")) + ');\n')
    return sql


SING_COLS = ["PGM", "groupe", "sing", "IDSING", "a", "b", "c", "d", "H", "L", "P", "dia", "qty", "txt1", "txt2",
             "txt3", "dim_ext", "kw", "COTEA", "COTEB", "COTEC", "COTED"]


def components(code):
    H, L = 450, 700
    post_line = 2 * fan_current() + supplies.heater_current(1.5, "230 V 1~")
    depth = 1250
    rows = [
        ("INTERNE", 22.0, 2.0, 2.0, None, H, L, depth, None, 1, "txt9317", None, None, f"{depth} x 1100 x 560",
         None, str(depth), "1100", "560", "250"),
        ("FILTREpul", 55.0, 1.5, 1.4, 0.0, H - 13, L - 8, 48, None, 1, "txt9316", "ePM1 55%", "F7",
         f"{L - 8} x {H - 13} x 48", None, None, None, None, None),
        ("FILTREext", 38.0, 1.5, 1.4, 0.0, H - 13, L - 8, 48, None, 1, "txt9316", "ePM10 50%", "M5",
         f"{L - 8} x {H - 13} x 48", None, None, None, None, None),
        ("KWin", 8.0, 2.0, 2.0, None, H, L, 300, 250, None, "3 kW", "230 V 1~", None, f"{L} x {H} x 300", 3.0,
         None, None, None, None),
        # the post-heater's supply, the one line of the unit with its post-heater: voltage (txt2),
        # current (dim_ext: the two fans' and the heater's) and protection (txt3)
        ("KWout", 8.0, 2.0, 2.0, None, H, L, 300, 250, None, "1,5 kW", "230 V 1~", supplies.protection(post_line, "C16"),
         supplies.amps_text(post_line, ""), 1.5, None, None, None, None),
        ("ER", None, None, None, None, None, None, None, 250, None, "txt0830", None, None, None, None,
         None, None, None, None),
        ("SR", None, None, None, None, None, None, None, 250, None, "txt0830", None, None, None, None,
         None, None, None, None),
    ]
    return [("PARIODV", code, r[0], f"TU{k:02d}") + r[1:] for k, r in enumerate(rows)]


def fan_curve():
    """The ten full-speed points: airflow, static pressure, speed, absorbed power. The curve is the
    fan laws' image of p = p0 (1 - (q/qmax)^2) with an efficiency rising with airflow; at low
    airflow the fan draws well under 100 W."""
    qmax, p0, speed = 1750.0, 820.0, 3200
    pts = []
    for i in range(1, 11):
        qv = qmax * (i - 1) / 9
        p = p0 * (1 - (qv / qmax) ** 2)
        w = max(18.0, qv / 3600 * (p + dynamic_pressure(qv, 250, 300)) / 0.48 + 15)
        pts.append((round(qv), round(p), round(speed - 250 * (i - 1) / 9), round(w)))
    return pts


def fan_current():
    """The largest current (A) of the unit's fan: of its current curve (its power at 230 V) and
    its nominal largest current, whichever is higher."""
    watts = [w for _, _, _, w in fan_curve()]
    return max(max(round(w / 230, 2) for w in watts), float(nominal_limits(watts, "230 V")["AMAX"].replace(",", ".")))


def fan_power():
    """The largest power (W) the fan draws over the versions' airflow range at full speed."""
    return round(largest_fan_power([(qv, w) for qv, _, _, w in fan_curve()], DEBITMIN, DEBITMAX))


def shared_sql(fan_columns):
    sql = ("-- TESSEL UNIT DV rows of the shared database: air-path components, option list, EC fan, motor, coils.\n"
           "-- Written by programs/TESSELUNITDV/catalogue/make_sample_sql.py; edit the generator, not this file.\n\n")
    for code, *_ in VERSIONS:
        for r in components(code):
            sql += (f"INSERT INTO singularites ({', '.join(SING_COLS)}) VALUES (" + ", ".join(q(v) for v in r) + ");\n")
    sql += "\n"
    options = [("510095", "TU-DOC", "0", "", "Technical documentation set", "Dossier technique",
                "Technische documentatie", "Technische Dokumentation"),
               ("372146", "TU-REM", "145", "", "Remote control panel", "Commande à distance", "Bediening op afstand",
                "Fernbedienung"),
               ("372147", "TU-SIPH", "55", "10", "Condensate siphon", "Siphon de condensats", "Condensaatsifon",
                "Kondensatsiphon"),
               ("372148", "TU-FILT", "88", "10", "Spare filter set", "Jeu de filtres de rechange",
                "Set reservefilters", "Ersatzfiltersatz"),
               ("372149", "TU-ROOF", "310", "12", "Roof cap 250", "Chapeau de toiture 250", "Dakkap 250",
                "Dachhaube 250")]
    for k, (oid, code, prix, taille, en, fr, nl, de) in enumerate(options):
        sql += ("INSERT INTO listeoptions00 (ID, CODE, PRIX, NET, FAN, MODELE, MK2, AMP, LIGNE, BAT, TAILLE, TYPE, "
                f"TESSELUNITDV, MONTE) VALUES ({q(oid)}, {q(code)}, {q(prix)}, 0, '', '', '', NULL, '', '', "
                f"{q(taille)}, '', 'X', 0);\n")
        for n, text in enumerate((en, fr, nl, de), start=1):
            sql += (f"INSERT INTO listeoptions0{n} (NUM, LANGUE, URL) SELECT NUM, {q(text)}, NULL FROM listeoptions00 "
                    f"WHERE CODE = {q(code)} AND TESSELUNITDV = 'X';\n")
    sql += "\n"
    r = {n: "" for n in fan_columns}
    r.update(CODEID=FAN, LIBELLE=f"EC fan {FAN}", MOTEUR=MOTOR, TENSION="230 V", SECT_H="250", SECT_L="300", BMG="A",
             PLAGEMIN="220", PLAGEMAX="1150", GRAPHMIN="220", GRAPHMAX="1150", FREQUENCE="50", TEST=2101.0,
             TYPEAD=sound_type(FAN), BLADES="7", PAMIN="0", TMIN="-25", PAMAX="820", TMAX="60", MOTOR="FSM-250-T1",
             IPCLASS="IP54", THCLASS="B", CONFORMITY="CE", CALIB_PROT="4", debitlim="1200")
    for i, (qv, p, n, w) in enumerate(fan_curve(), start=1):
        r[f"M3H_{i:02d}"] = comma(qv)
        r[f"PSTAT_{i:02d}"] = comma(p)
        r[f"RPM_{i:02d}"] = comma(n)
        r[f"WATT_{i:02d}"] = comma(w)
        r[f"AMP_{i:02d}"] = comma(w / 230, 2)
    # its nominal installation data over the curve, as RMTKPV shows them
    r.update(nominal_limits([w for _, _, _, w in fan_curve()], r["TENSION"]))
    sql += inserts("Fan_ecm", fan_columns, [[r[n] for n in fan_columns]])
    sql += inserts("AD", AD_COLUMNS, [sound_row(FAN, [(qv, n) for qv, _, n, _ in fan_curve()])])
    sql += inserts("NstatRPMZEK", ["MOTEUR"] + [f"RPM{i}" for i in range(1, 11)] + [f"N{i}" for i in range(1, 11)],
                   [[MOTOR] + [str(400 * i) for i in range(1, 11)]
                    + [comma(round(60 + 26 * (1 - 2.718281828 ** (-i / 3)), 1), 1) for i in range(1, 11)]])
    brows = []
    for k, (rows_, suffix) in enumerate((("4", "-4"), ("4DX", "-4DX"))):
        brows.append([f"{COIL_BASE}{suffix}", "", 0, f"81100{k}", rows_, 1, 1, 6, 1, 1, 1, 0, 700.0, 400.0, None,
                      None, 8, "", "", None, ""])
    sql += inserts("batterie", ["BA_TYPE", "KOIL_TYPE", "TRI", "CODEID", "ROWS", "GEOMETRY", "ROWSMAT", "FINSPACING",
                                "FINMAT", "HEADER_MAT", "HEADER_TYP", "FREETUBES", "BA_L", "BA_H", "KOIL_L", "KOIL_H",
                                "CIRCUITS", "KOIL_LIBELLE", "DIAM", "PV", "DelaiMin"], brows)
    return sql


NAMES = ["TESSEL UNIT DV " + code for code, *_ in VERSIONS]

LOT6_COLS = ["CODEID", "TYPEHR", "TYPOLOGIE", "FABRICANT", "FOURNISSEUR", "MOTORISATION", "TYPESRC", "RENDTHERM",
             "DEBITnominal", "PUISSANCEelecABS", "SFPINT", "VITESSEpulsion", "VITESSEextraction", "PRESSIONextNom",
             "PDCintPulsion", "PDCintExtraction", "RENDstatVENTILO", "FUITESext", "FUITESint", "dBACAISSON",
             "PERFENERGIEFILTREpulsion", "PERFENERGIEFILTREextraction", "TYPEctrl", "FACTEURctrl", "DEBITmax",
             "DEBITref", "PRESSIONextRef", "SPI", "SECfr", "SECmoy", "SECch", "CLASSEenergetique"]
PEB_COLS = ["CODEID", "TYPEHR", "TYPE_SYST_VENT", "ALIM_MECA", "EVAC_MECA", "MES_DEBIT_IN", "MES_DEBIT_OUT", "BYPASS",
            "BYPASS100", "TYPE_COURANT", "WmaxFANS", "DEBIT1", "DEBIT2", "DEBIT3", "DEBIT4", "REND1", "REND2", "REND3",
            "REND4", "Labo"]


def documents_sql():
    sql = ("-- Document data of TESSEL UNIT DV: the certificate rows by version name.\n"
           "-- Written by programs/TESSELUNITDV/catalogue/make_sample_sql.py; edit the generator, not this file.\n\n")
    sql += ('CREATE TABLE IF NOT EXISTS "CertifPEB" (' + ", ".join(
        f'"{c}" ' + ("BOOLEAN" if c in ("ALIM_MECA", "EVAC_MECA", "MES_DEBIT_IN", "MES_DEBIT_OUT", "BYPASS",
                                         "BYPASS100", "TYPE_COURANT") else "VARCHAR(30)") for c in PEB_COLS) + ");\n")
    prows = []
    for k, name in enumerate(NAMES):
        bypass = "VARD" in name or "IFP 1000 VDI" in name
        # The efficiencies at the four airflows are the exchanger's: tools/ecodesign-rows.
        # its two fans' largest power over the range
        prows.append(("", name, "D", True, True, True, True, bypass, bypass, True, f"2 x {fan_power()}", "1050", "800", "600",
                      "400", "", "", "", "", "LABOEXTERNE"))
    sql += inserts("CertifPEB", PEB_COLS, prows)
    sql += '\nCREATE TABLE IF NOT EXISTS "CertifLOT6" (' + ", ".join(f'"{c}" VARCHAR(60)' for c in LOT6_COLS) + ");\n"
    # One row per version: its model reference is the article code of the version in RAL 9002;
    # a unit of up to 1100 m³/h with two air flows is a non-residential bidirectional unit. Its
    # declared point is 0,29 m³/s at 200 Pa; the figures the program evaluates there (thermal
    # efficiency, power, SFPint, face velocities, internal drops, fan efficiency, the casing's
    # sound power from the version's measured sound) are written by tools/ecodesign-rows into
    # 66_lot6_figures.sql, so they are left empty here.
    lrows = []
    for k, name in enumerate(NAMES):
        lrows.append([f"71{k}000", name, "txt0745", "Kalvor Group", "", "txt9080", "txt9082", "", "0,29", "",
                      "", "", "", "200", "", "", "", "1,4", "1,9", "",
                      "ePM1 55% (F7)", "ePM10 50% (M5)", "", "", "", "", "", "", "", "", "", ""])
    sql += inserts("CertifLOT6", LOT6_COLS, lrows)
    return sql


DESCRIPTIONS = {  # key: lines in English, French, Dutch and German
    "Brevant": (["TESSEL UNIT DV 1000 counterflow heat-recovery unit for schools and offices.",
                 "Double-skin casing 50 mm, two EC fans, aluminium counterflow plate exchanger.",
                 "Delivered wired with its control box, filters and condensate tray."],
                ["Groupe TESSEL UNIT DV 1000 à récupération de chaleur à contre-courant.",
                 "Caisson double peau 50 mm, deux ventilateurs EC, échangeur à plaques aluminium.",
                 "Livré câblé avec son coffret de commande, ses filtres et son bac à condensats."],
                ["TESSEL UNIT DV 1000 tegenstroom-warmteterugwinunit voor scholen en kantoren.",
                 "Dubbelwandige omkasting 50 mm, twee EC-ventilatoren, aluminium tegenstroom-platenwisselaar.",
                 "Bekabeld geleverd met regelkast, filters en condensbak."],
                ["TESSEL UNIT DV 1000 Gegenstrom-Wärmerückgewinnungsgerät für Schulen und Büros.",
                 "Doppelwandiges Gehäuse 50 mm, zwei EC-Ventilatoren, Aluminium-Gegenstrom-Plattenwärmetauscher.",
                 "Verdrahtet geliefert mit Regelbox, Filtern und Kondensatwanne."]),
    "BruitHRy": (["Sound pressure level measured in the laboratory at 3 m in free field,",
                  "unit ducted on all four connections."],
                 ["Niveau de pression sonore mesuré en laboratoire à 3 m en champ libre,",
                  "groupe raccordé sur les quatre piquages."],
                 ["Geluidsdrukniveau gemeten in het laboratorium op 3 m in het vrije veld,",
                  "unit op alle vier aansluitingen op kanalen aangesloten."],
                 ["Schalldruckpegel im Labor in 3 m Abstand im Freifeld gemessen,",
                  "Gerät an allen vier Anschlüssen verkanalt."]),
    "CBHRyZEK5": (["Control box with constant-airflow or CO2 control of both fans,",
                   "frost protection, filter alarm and by-pass control."],
                  ["Coffret de commande à débit constant ou CO2 des deux ventilateurs,",
                   "protection antigel, alarme filtres et commande du by-pass."],
                  ["Regelkast met constant-debiet- of CO2-regeling van beide ventilatoren,",
                   "vorstbeveiliging, filteralarm en bypassregeling."],
                  ["Regelbox mit Konstantvolumenstrom- oder CO2-Regelung beider Ventilatoren,",
                   "Frostschutz, Filteralarm und Bypasssteuerung."]),
    "HRy_GF": (["Cassette filters on both air paths, removable from the side."],
               ["Filtres cassettes sur les deux circuits d'air, démontables par le côté."],
               ["Cassettefilters op beide luchtwegen, zijdelings uitneembaar."],
               ["Kassettenfilter auf beiden Luftwegen, seitlich herausnehmbar."]),
    "HRyBA": (["External coil section in galvanised steel, insulated 50 mm,",
               "with drain tray and duct connections."],
              ["Section batterie externe en acier galvanisé, isolée 50 mm,",
               "avec bac de condensats et piquages."],
              ["Externe batterijsectie in verzinkt staal, 50 mm geïsoleerd,",
               "met condensbak en kanaalaansluitingen."],
              ["Externe Registersektion aus verzinktem Stahl, 50 mm gedämmt,",
               "mit Kondensatwanne und Kanalanschlüssen."]),
}
SHARED_DESCRIPTIONS = ["ZEK", "HR", "KWin", "KWout"]

# Measured sound (airflow m3/h, dBA) per model code; an empty airflow ends the points.
BRUIT = {
    "1000": [(300, 31.8), (500, 36.2), (700, 40.1), (900, 43.6), (1100, 46.9)],
    "1000 VDI": [(300, 32.4), (450, 35.6), (600, 38.5), (750, 41.1), (900, 43.5), (1050, 45.8), (1200, 48.0),
                 ("", 50.1), (1500, 52.0)],
    "VARD 1000": [(250, 30.2), (450, 35.0), (650, 39.2), (850, 42.8), (1050, 46.0), (1250, 48.9)],
    "VARD 1000 VDI": [(250, 30.8), (400, 34.4), (550, 37.6), (700, 40.4), (850, 42.9), (1000, 45.2), (1150, 47.3),
                      (1300, 49.2)],
    "IFP 1000": [(300, 33.0), (600, 39.4), (900, 44.7), (1200, 49.1)],
    "IFP 1000 VDI": [(300, 33.6), (600, 40.0), (900, 45.3), (1200, 49.7)],
}


def shared_documents_sql():
    sql = ("-- TESSEL UNIT DV document rows of the shared database: descriptions and measured sound levels.\n"
           "-- Written by programs/TESSELUNITDV/catalogue/make_sample_sql.py; edit the generator, not this file.\n\n")
    for key, texts in DESCRIPTIONS.items():
        sql += f'INSERT INTO "description00" ("MODEL", "TESSELUNITDV") VALUES ({q(key)}, \'x\');\n'
        for lang, lines in enumerate(texts, start=1):
            sql += f'INSERT INTO "description0{lang}" ("MODEL", "LANGUE") VALUES ({q(key)}, {q(chr(10).join(lines))});\n'
    sql += ('UPDATE "description00" SET "TESSELUNITDV" = \'x\' WHERE "MODEL" IN ('
            + ", ".join(q(k) for k in SHARED_DESCRIPTIONS) + ");\n\n")
    cols = ["PGM", "GROUPE"] + [f"M3H_{i:02d}" for i in range(1, 16)] + [f"dBA_{i:02d}" for i in range(1, 16)] + [
        "CODEID", "Hz"]
    sql += ('CREATE TABLE IF NOT EXISTS "BruitMesure" ("PGM" VARCHAR(15), "GROUPE" VARCHAR(20), '
            + ", ".join(f'"{c}" VARCHAR(6)' for c in cols[2:32]) + ', "CODEID" VARCHAR(6), "Hz" VARCHAR(4));\n')
    rows = [["PARIODV", "1000"] + ["100", "900"] + [""] * 13 + ["20,0", "60,0"] + [""] * 13 + ["", ""]]
    for code, pts in BRUIT.items():
        m3h = [("" if a == "" else str(a)) for a, _ in pts] + [""] * (15 - len(pts))
        dba = [comma(b, 1) for _, b in pts] + [""] * (15 - len(pts))
        rows.append(["TESSELUNITDV", code] + m3h + dba + ["", "A"])
    sql += inserts("BruitMesure", cols, rows)
    return sql


def svg(w, h, body, title, title_y=None):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <rect x="0" y="0" width="{w}" height="{h}" fill="#ffffff"/>\n{body}'
            f'  <text x="{w // 2}" y="{h - 14 if title_y is None else title_y}" font-family="Liberation Sans" '
            f'font-size="16" text-anchor="middle">{title}</text>\n'
            '</svg>\n')


def unit_drawing(code, nodessin, zone):
    zones = IFP if "IFP" in code else PLAIN
    colour = "#5b5f63" if nodessin % 2 else "#e8e4d8"
    # The configuration form lays its version and colour groups over the drawing's right-hand
    # margin (from x 659) and its price grid over the bottom (from y 530): the unit and its title
    # keep to the part they leave free.
    body = f'  <rect x="50" y="150" width="600" height="300" fill="{colour}" stroke="#222" stroke-width="3"/>\n'
    for z, (x0, x1, y0, y1) in zones.items():
        fill = "#ffcc00" if z == zone else "none"
        body += (f'  <rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="{fill}" stroke="#0050a0" '
                 f'stroke-width="1.5"/>\n')
    return svg(720, 580, body, f"TESSEL UNIT DV {code} - {nodessin}", title_y=480)


def drawings():
    out = {"TESSELUNITDV_0": svg(420, 179, '  <rect x="20" y="20" width="380" height="120" fill="#e8e4d8" '
                                 'stroke="#222" stroke-width="3"/>\n', "TESSEL UNIT DV")}
    for code, nd, *_ in VERSIONS:
        for colour in (0, 1):
            for zone in ZONES:
                out[drawing_name(code, nd + colour, zone)] = unit_drawing(code, nd + colour, zone)
    for nd in (2000, 3000):
        out[f"TU_BA_{nd}"] = svg(515, 182, '  <rect x="150" y="30" width="215" height="110" fill="none" stroke="#333" '
                                 'stroke-width="3"/>\n', f"{t('txt9955')} {nd}")
    # The plan of every unit article (the documents and the plan button show the first price
    # line's) and of the fan (the fan form's plan button).
    for k, (code, *_rest) in enumerate(VERSIONS):
        for colour in (0, 1):
            out[f"71{k}{colour}00"] = unit_plan(f"71{k}{colour}00", unit_label(code, colour), *CASING)
    out[VENTILO] = fan_plan(VENTILO)
    return out


def main():
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", ".."))
    with open(os.path.join(repo, "data", "DatasKalvorGroup", "60_catalogue.sql"), encoding="utf-8") as f:
        line = next(l for l in f if l.startswith('CREATE TABLE "Fan_ecm"'))
    fan_columns = [part.split('"')[1] for part in line[line.index("(") + 1:].split(", ")]
    os.makedirs(os.path.join(repo, "data", "DatasTESSELUNITDV"), exist_ok=True)
    for rel, text in ((os.path.join("data", "DatasTESSELUNITDV", "10_product.sql"), product_sql()),
                      (os.path.join("data", "DatasKalvorGroup", "72_tessel_config.sql"), shared_sql(fan_columns)),
                      (os.path.join("data", "DatasTESSELUNITDV", "60_documents.sql"), documents_sql()),
                      (os.path.join("data", "DatasKalvorGroup", "78_tessel_documents.sql"), shared_documents_sql())):
        with open(os.path.join(repo, rel), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    folder = os.path.join(repo, "data", "Drawings", "TESSELUNITDV")
    os.makedirs(folder, exist_ok=True)
    for name, text in drawings().items():
        with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    # The unit's own Ecodesign graph over its airflow range (render it to PNG with kv_svg2png:
    # the working-point page loads "EcodesignArea1000 2018.png").
    with open(os.path.join(folder, "EcodesignArea1000 2018.svg"), "w", encoding="utf-8", newline="\n") as f:
        f.write(ecodesign_svg("1000", 220, 1150, "TESSEL UNIT DV 1000"))


if __name__ == "__main__":
    main()
