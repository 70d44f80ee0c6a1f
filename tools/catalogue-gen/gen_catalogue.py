#!/usr/bin/env python3
"""Writes the sample catalogue's SQL (data/DatasKalvorGroup, data/DatasVENTRAHSGT, data/DatasKEV, data/DatasKORDA).

Usage: gen_catalogue.py [--keys keys.tsv] [--repo .]

The SQL is plain SQLite (text columns compare with the built-in NOCASE collation), so any
SQLite client can build the files. The shared text keys come from data/texts/shared/keys.tsv
(columns key, en, fr, nl, de: the texts as the programs use them), the project's own keys
from the TSV files of data/texts/. The output is plain SQLite SQL,
executed in file-name order into one database file per folder.
"""
import argparse
import csv
import glob
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import certificates  # noqa: E402
import supplies  # noqa: E402
from certificates import (PEB_COLUMNS, PEB_SHARES, fan_curve, fan_unit_lot6_rows, largest_fan_power,  # noqa: E402
                          lot6_sql, peb_airflow, peb_table_sql)
from fan_data import AD_COLUMNS, dynamic_pressure, nominal_limits, outlet_multiple, sound_row, sound_type  # noqa: E402

PRODUCT_COLUMNS = [
    "VENTRAHSGT", "KEV", "PARIODV", "TESSELUNITDV", "VENTRAKM", "VENTRAZDV", "VENTRADVVARD",
    "VENTRAKMVARD", "VENTRAHS", "LUMERAKMVARD", "LUMERADVMODA", "LUMERADVVARD", "KORDA",
    "RMTKPV", "ORN", "VENTRAORN", "KOIL",
]
# id, name, installation manual id, detail tables present. The four reference languages have
# every text; the others are the languages of the installation manuals that the quotation
# forms' documentation list offers (ids 1 to 7 and 9), without texts of their own, so the
# language lists do not offer them as program languages.
LANGUAGES = [
    (1, "English", 1, True),
    (2, "Français", 2, True),
    (3, "Nederlands", 3, True),
    (4, "Deutsch", 4, True),
    (5, "Español", 5, False),
    (6, "Italiano", 6, False),
    (7, "Svenska", 7, False),
    (9, "Polski", 9, False),
]
LANG_COLUMNS = {1: "en", 2: "fr", 3: "nl", 4: "de", 5: "es"}
FAMILIES = ["languages", "description", "listeoptions", "payement", "livraison", "absorption"]


def q(v):
    if v is None:
        return "NULL"
    if isinstance(v, bool):
        return "1" if v else "0"
    if isinstance(v, (int, float)):
        return repr(v)
    return "'" + str(v).replace("'", "''") + "'"


def comma(x, decimals=None):
    """A number as the programs store it in text columns: decimal comma."""
    s = f"{x:.{decimals}f}" if decimals is not None else (str(int(x)) if float(x).is_integer() else repr(float(x)))
    return s.replace(".", ",")


def c00(n):
    return f"0{n}" if 0 <= n <= 9 else str(n)


def inserts(table, columns, rows):
    out = []
    cols = ", ".join(f'"{c}"' for c in columns)
    for r in rows:
        out.append(f'INSERT INTO "{table}" ({cols}) VALUES ({", ".join(q(v) for v in r)});')
    return "\n".join(out) + "\n"


def header(what):
    return f"-- {what}\n-- Written by tools/catalogue-gen/gen_catalogue.py; edit the generator, not this file.\n\n"


def pc_defs():
    return ", ".join(f'"{p}" VARCHAR(1)' for p in PRODUCT_COLUMNS)


def read_tsv(path):
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


def languages_sql(keys_rows, new_rows):
    sql = header("Languages and the text family")
    sql += ('CREATE TABLE "Traductions" ("LANGUEID" INTEGER, "LANGUE" VARCHAR(30) COLLATE NOCASE, '
            '"INSTALLMANUALID" INTEGER);\n'
            'CREATE INDEX "LANGUEID" ON "Traductions" (LANGUEID ASC);\n'
            'CREATE INDEX "LANGUE" ON "Traductions" (LANGUE ASC);\n')
    sql += inserts("Traductions", ["LANGUEID", "LANGUE", "INSTALLMANUALID"],
                   [(i, n, m) for i, n, m, _ in LANGUAGES])
    sql += f'\nCREATE TABLE "languages00" ("NOTXT" VARCHAR(8) COLLATE NOCASE, {pc_defs()});\n'
    sql += 'CREATE INDEX "languages00_NOTXT" ON "languages00" (NOTXT ASC);\n'
    texts = {}
    master = []
    for r in keys_rows + new_rows:
        key = r["key"]
        pcs = ["x"] * len(PRODUCT_COLUMNS)
        if key == "txt9099":
            pcs[0] = ""
        master.append([key] + pcs)
        texts[key] = r
    sql += inserts("languages00", ["NOTXT"] + PRODUCT_COLUMNS, master)
    for lid, _, _, has in LANGUAGES:
        if not has:
            continue
        t = f"languages{c00(lid)}"
        sql += f'\nCREATE TABLE "{t}" ("NOTXT" VARCHAR(8) COLLATE NOCASE, "LANGUE" VARCHAR(150) COLLATE NOCASE);\n'
        sql += f'CREATE INDEX "{t}_NOTXT" ON "{t}" (NOTXT ASC);\n'
        rows = []
        for key, r in texts.items():
            col = LANG_COLUMNS[lid]
            text = r.get(col) or ""
            if key == "txt0825" and text.startswith("(**) "):
                text = text[5:]  # the documents print the "(**)" marker in front of the note themselves
            rows.append((key, text))
        sql += inserts(t, ["NOTXT", "LANGUE"], rows)
    return sql


def translated_language_sql(keys_rows, new_rows):
    """A test fixture (framework/core/tests/translated_language.sql): the text tables of language
    5 as the translation editor leaves them after adding it and translating the project's own
    texts, for the tests of a translated language beyond the reference ones."""
    sql = ("-- Text tables of language 5 (Español) with the project's own texts in Spanish and the\n"
           "-- others empty: the tests' translated language. Written by\n"
           "-- tools/catalogue-gen/gen_catalogue.py; edit the generator, not this file.\n\n")
    keys = {}
    for r in keys_rows + new_rows:
        keys[r["key"]] = r
    sql += 'CREATE TABLE "languages05" ("NOTXT" VARCHAR(8) COLLATE NOCASE, "LANGUE" VARCHAR(150) COLLATE NOCASE);\n'
    sql += 'CREATE INDEX "languages05_NOTXT" ON "languages05" (NOTXT ASC);\n'
    sql += inserts("languages05", ["NOTXT", "LANGUE"], [(k, r.get("es") or "") for k, r in keys.items()])
    for base, key, col in (("description", "MODEL", '"LANGUE" CLOB'), ("listeoptions", "NUM", None),
                           ("payement", "ID", None), ("livraison", "ID", None), ("absorption", "NUM", None)):
        t = f"{base}05"
        if base == "listeoptions":
            sql += (f'CREATE TABLE "{t}" ("NUM" INTEGER, "LANGUE" VARCHAR(60) COLLATE NOCASE, '
                    '"URL" VARCHAR(100) COLLATE NOCASE);\n')
        elif base == "description":
            sql += f'CREATE TABLE "{t}" ("MODEL" VARCHAR(20) COLLATE NOCASE, {col});\n'
        else:
            width = 30 if base == "absorption" else 50
            sql += (f'CREATE TABLE "{t}" ("{key}" VARCHAR(2) COLLATE NOCASE, '
                    f'"LANGUE" VARCHAR({width}) COLLATE NOCASE);\n')
        sql += f'CREATE INDEX "{t}_{key}" ON "{t}" ({key} ASC);\n'
    return sql


# VENTRA HS GT's range description in the four languages, line for line, its exchanger of the
# one material the exchanger block ("HR") names.
TARNEX = (
    """Counterflow heat-recovery unit for comfort ventilation of offices, schools and shops.
Self-supporting frame of aluminium profiles with thermal break.
Double-skin panels, galvanised steel outside and inside, 50 mm mineral wool.
Casing air-tightness class L1, thermal transmittance class T2, thermal bridging class TB2.

Heat recovery
Counterflow plate heat exchanger in aluminium, dry thermal efficiency up to 92 %.
Integrated 100 % by-pass with motorised damper for free cooling in summer.
Condensate tray of stainless steel under the exchanger, with drain connection.

Fans
Two EC fans with backward-curved impellers, direct drive, speed controlled 0-10 V.
Motors with integrated electronics, efficiency class IE4.
Fans mounted on anti-vibration supports, flexible connections on the spigots.

Filters
Supply filter ePM1 55 % and extract filter ePM10 50 %, cassette type.
Filters drawn out to the side without tools.
Pressure switches with display of the filter state on the control panel.

Control
Control box with constant-airflow or constant-pressure control of both fans.
Week timer with four periods a day, holiday programme.
Frost protection of the exchanger by the electric pre-heater or by fan unbalance.
Building management connection by Modbus RTU, BACnet MS/TP on request.
Remote control panel with touch display, cable 10 m.

Connections
Circular spigots with rubber seals on all four air connections.
Electrical connection on the terminal strip of the control box.
Unit delivered in one piece, tested in the factory.
Installation on the floor or on the optional stand.""",
    """Centrale de récupération de chaleur à contre-courant pour la ventilation de confort des bureaux, écoles et commerces.
Ossature autoportante en profilés d'aluminium à rupture de pont thermique.
Panneaux double peau, acier galvanisé à l'extérieur et à l'intérieur, laine minérale 50 mm.
Étanchéité du caisson classe L1, transmission thermique classe T2, ponts thermiques classe TB2.

Récupération de chaleur
Échangeur à plaques à contre-courant en aluminium, rendement thermique sec jusqu'à 92 %.
By-pass intégré 100 % avec registre motorisé pour le rafraîchissement nocturne en été.
Bac à condensats en acier inoxydable sous l'échangeur, avec raccord d'évacuation.

Ventilateurs
Deux ventilateurs EC à roue à réaction, entraînement direct, vitesse réglée 0-10 V.
Moteurs à électronique intégrée, classe de rendement IE4.
Ventilateurs sur supports antivibratoires, manchettes souples sur les piquages.

Filtres
Filtre de pulsion ePM1 55 % et filtre d'extraction ePM10 50 %, type cassette.
Filtres extraits latéralement sans outil.
Pressostats avec affichage de l'état des filtres sur le panneau de commande.

Régulation
Coffret de régulation à débit constant ou à pression constante des deux ventilateurs.
Horloge hebdomadaire à quatre périodes par jour, programme vacances.
Protection antigel de l'échangeur par la batterie de préchauffage électrique ou par déséquilibre des ventilateurs.
Raccordement à la GTB par Modbus RTU, BACnet MS/TP sur demande.
Commande à distance avec écran tactile, câble 10 m.

Raccordements
Piquages circulaires avec joints caoutchouc sur les quatre raccordements d'air.
Raccordement électrique sur le bornier du coffret de régulation.
Centrale livrée en une pièce, testée en usine.
Pose au sol ou sur le socle en option.""",
    """Tegenstroom-warmteterugwinunit voor comfortventilatie van kantoren, scholen en winkels.
Zelfdragend frame van aluminium profielen met thermische onderbreking.
Dubbelwandige panelen, binnen en buiten gegalvaniseerd staal, 50 mm minerale wol.
Luchtdichtheid van de behuizing klasse L1, warmtedoorgang klasse T2, koudebruggen klasse TB2.

Warmteterugwinning
Tegenstroom-platenwarmtewisselaar in aluminium, droog thermisch rendement tot 92 %.
Geïntegreerde 100 % bypass met gemotoriseerde klep voor vrije koeling in de zomer.
Condensbak van roestvast staal onder de wisselaar, met afvoeraansluiting.

Ventilatoren
Twee EC-ventilatoren met achterwaarts gekromde waaiers, directe aandrijving, toerental 0-10 V geregeld.
Motoren met geïntegreerde elektronica, rendementsklasse IE4.
Ventilatoren op trillingsdempers, flexibele aansluitingen op de aansluitstukken.

Filters
Toevoerfilter ePM1 55 % en afvoerfilter ePM10 50 %, cassettetype.
Filters zijwaarts uitneembaar zonder gereedschap.
Drukschakelaars met weergave van de filterstatus op het bedieningspaneel.

Regeling
Regelkast met constant-debiet- of constante-drukregeling van beide ventilatoren.
Weekklok met vier perioden per dag, vakantieprogramma.
Vorstbeveiliging van de wisselaar door de elektrische voorverwarmer of door onbalans van de ventilatoren.
Aansluiting op het gebouwbeheersysteem via Modbus RTU, BACnet MS/TP op aanvraag.
Bedieningspaneel op afstand met aanraakscherm, kabel 10 m.

Aansluitingen
Ronde aansluitstukken met rubberen afdichtingen op alle vier luchtaansluitingen.
Elektrische aansluiting op de klemmenstrook van de regelkast.
Unit in één stuk geleverd, in de fabriek getest.
Opstelling op de vloer of op het optionele onderstel.""",
    """Gegenstrom-Wärmerückgewinnungsgerät für die Komfortlüftung von Büros, Schulen und Geschäften.
Selbsttragender Rahmen aus thermisch getrennten Aluminiumprofilen.
Doppelschalige Paneele, innen und außen verzinkter Stahl, 50 mm Mineralwolle.
Gehäusedichtheit Klasse L1, Wärmedurchgang Klasse T2, Wärmebrücken Klasse TB2.

Wärmerückgewinnung
Gegenstrom-Plattenwärmetauscher aus Aluminium, trockener Temperaturwirkungsgrad bis 92 %.
Integrierter 100-%-Bypass mit motorischer Klappe für die freie Kühlung im Sommer.
Kondensatwanne aus Edelstahl unter dem Wärmetauscher, mit Ablaufanschluss.

Ventilatoren
Zwei EC-Ventilatoren mit rückwärts gekrümmten Laufrädern, Direktantrieb, drehzahlgeregelt 0-10 V.
Motoren mit integrierter Elektronik, Effizienzklasse IE4.
Ventilatoren auf Schwingungsdämpfern, flexible Verbindungen an den Stutzen.

Filter
Zuluftfilter ePM1 55 % und Abluftfilter ePM10 50 %, Kassettenbauart.
Filter seitlich ohne Werkzeug ausziehbar.
Druckschalter mit Anzeige des Filterzustands am Bedienteil.

Regelung
Regelbox mit Konstantvolumenstrom- oder Konstantdruckregelung beider Ventilatoren.
Wochenschaltuhr mit vier Zeitfenstern am Tag, Ferienprogramm.
Frostschutz des Wärmetauschers durch das elektrische Vorheizregister oder durch Ventilatorunbalance.
Anschluss an die Gebäudeleittechnik über Modbus RTU, BACnet MS/TP auf Anfrage.
Fernbedienung mit Touch-Display, Kabel 10 m.

Anschlüsse
Runde Stutzen mit Gummidichtungen an allen vier Luftanschlüssen.
Elektrischer Anschluss an der Klemmleiste der Regelbox.
Gerät in einem Stück geliefert, im Werk geprüft.
Aufstellung auf dem Boden oder auf dem optionalen Untergestell.""",
)


DESCRIPTIONS = {
    "Tarnex": TARNEX,
    "ZEK": ("EC fans with integrated speed control.", "Ventilateurs EC à régulation de vitesse intégrée.",
            "EC-ventilatoren met geïntegreerde toerentalregeling.", "EC-Ventilatoren mit integrierter Drehzahlregelung."),
    "CBHRzZEK5": ("Control box with constant-airflow control.", "Coffret de régulation à débit constant.",
                  "Regelkast met constant-debietregeling.", "Regelbox mit Konstantvolumenstromregelung."),
    "CBHRzZEK3": ("Control box with three speeds.", "Coffret de régulation à trois vitesses.",
                  "Regelkast met drie snelheden.", "Regelbox mit drei Stufen."),
    "KWin": ("Electric pre-heater against frost.", "Préchauffage électrique antigel.",
             "Elektrische voorverwarming tegen bevriezing.", "Elektrisches Vorheizregister gegen Frost."),
    "KWout": ("Electric post-heater.", "Post-chauffage électrique.", "Elektrische naverwarming.", "Elektrisches Nachheizregister."),
    "HR": ("Counterflow plate heat exchanger in aluminium.", "Échangeur à plaques à contre-courant en aluminium.",
           "Tegenstroom-platenwisselaar in aluminium.", "Gegenstrom-Plattenwärmetauscher aus Aluminium."),
    "HRz_GF": ("Filters: ePM1 55 % on the supply side, ePM10 50 % on the extract side.",
               "Filtres : ePM1 55 % à la pulsion, ePM10 50 % à l'extraction.",
               "Filters: ePM1 55 % aan de toevoer, ePM10 50 % aan de afvoer.",
               "Filter: ePM1 55 % in der Zuluft, ePM10 50 % in der Abluft."),
    "PompeCondensat": ("Condensate pump.", "Pompe de relevage des condensats.", "Condensaatpomp.", "Kondensatpumpe."),
    "HR_BAext": ("External water coil in the supply duct.", "Batterie à eau externe dans la gaine de pulsion.",
                 "Externe waterbatterij in het toevoerkanaal.", "Externes Wasserregister im Zuluftkanal."),
}


def description_sql():
    sql = header("Unit descriptions")
    sql += f'CREATE TABLE "description00" ("MODEL" VARCHAR(20) COLLATE NOCASE, {pc_defs()});\n'
    sql += 'CREATE INDEX "description00_MODEL" ON "description00" (MODEL ASC);\n'
    pcs = ["x"] + [""] * (len(PRODUCT_COLUMNS) - 1)
    sql += inserts("description00", ["MODEL"] + PRODUCT_COLUMNS, [[m] + pcs for m in DESCRIPTIONS])
    for lid, _, _, has in LANGUAGES:
        if not has:
            continue
        t = f"description{c00(lid)}"
        sql += f'\nCREATE TABLE "{t}" ("MODEL" VARCHAR(20) COLLATE NOCASE, "LANGUE" CLOB);\n'
        sql += f'CREATE INDEX "{t}_MODEL" ON "{t}" (MODEL ASC);\n'
        if lid <= 4:
            sql += inserts(t, ["MODEL", "LANGUE"], [(m, d[lid - 1]) for m, d in DESCRIPTIONS.items()])
    return sql


# NUM, ID, CODE, PRIX, NET, TAILLE, MONTE, texts (en, fr, nl, de), url
OPTIONS = [
    (1, "510045", "OPT-SIPH", "45", False, "", 0, ("Siphon", "Siphon", "Sifon", "Siphon"), "https://www.example.com/siphon"),
    (2, "510098", "OPT-CO2", "380", False, "", 1, ("CO2 sensor", "Sonde CO2", "CO2-sensor", "CO2-Fühler"), ""),
    (3, "510099", "OPT-RH", "240", False, "", 1, ("Humidity sensor", "Sonde d'humidité", "Vochtsensor", "Feuchtefühler"), ""),
    (4, "510100", "OPT-PIR", "160", False, "", 1, ("Presence detector", "Détecteur de présence", "Aanwezigheidsdetector", "Präsenzmelder"), ""),
    (5, "510101", "OPT-REM", "210", False, "", 0, ("Remote control", "Commande à distance", "Afstandsbediening", "Fernbedienung"), ""),
    (6, "372146", "OPT-CB", "0", False, "", 1, ("Control box", "Coffret de commande", "Regelkast", "Regelbox"), ""),
    (7, "372147", "OPT-CBD", "95", False, "", 1, ("Control box (partner)", "Coffret de commande (partenaire)", "Regelkast (partner)", "Regelbox (Partner)"), ""),
    (8, "370005", "OPT-DOC", "0", True, "", 0, ("Documentation", "Documentation", "Documentatie", "Dokumentation"), ""),
    (9, "510110", "OPT-RF4", "120", False, "4", 0, ("Roof 450", "Toiture 450", "Dak 450", "Dach 450"), ""),
    (10, "510111", "OPT-RF6", "140", False, "6", 0, ("Roof 600", "Toiture 600", "Dak 600", "Dach 600"), ""),
    (11, "510112", "OPT-RF10", "170", False, "10", 0, ("Roof 1000", "Toiture 1000", "Dak 1000", "Dach 1000"), ""),
    (12, "510120", "OPT-NET", "55", True, "", 0, ("Service kit", "Kit d'entretien", "Onderhoudskit", "Wartungsset"), ""),
]


def listeoptions_sql():
    sql = header("Option catalogue")
    sql += ('CREATE TABLE "listeoptions00" ("NUM" INTEGER PRIMARY KEY AUTOINCREMENT, "ID" VARCHAR(6) COLLATE NOCASE, '
            '"CODE" VARCHAR(20) COLLATE NOCASE, "PRIX" VARCHAR(8), "NET" BOOLEAN, "FAN" VARCHAR(3), "MODELE" VARCHAR(15), '
            '"MK2" VARCHAR(3), "AMP" FLOAT, "LIGNE" VARCHAR(1), "BAT" VARCHAR(1), "TAILLE" VARCHAR(2), "TYPE" VARCHAR(7), '
            f'"MONTE" SMALLINT, {pc_defs()});\n')
    sql += 'CREATE INDEX "listeoptions00_CODE" ON "listeoptions00" (CODE ASC);\n'
    sql += 'CREATE INDEX "listeoptions00_ID" ON "listeoptions00" (ID ASC);\n'
    cols = ["NUM", "ID", "CODE", "PRIX", "NET", "FAN", "MODELE", "MK2", "AMP", "LIGNE", "BAT", "TAILLE", "TYPE", "MONTE"] + PRODUCT_COLUMNS
    rows = []
    for num, oid, code, prix, net, taille, monte, _, _ in OPTIONS:
        pcs = ["x"] + [""] * (len(PRODUCT_COLUMNS) - 1)
        rows.append([num, oid, code, prix, net, "", "", "", 0.0, "", "", taille, "", monte] + pcs)
    # The option rows of each program come with its configuration rows (70_*_config.sql).
    for lid, _, _, has in LANGUAGES:
        if not has:
            continue
        t = f"listeoptions{c00(lid)}"
        sql += (f'\nCREATE TABLE "{t}" ("NUM" INTEGER, "LANGUE" VARCHAR(60) COLLATE NOCASE, '
                '"URL" VARCHAR(100) COLLATE NOCASE);\n')
        sql += f'CREATE INDEX "{t}_NUM" ON "{t}" (NUM ASC);\n'
        if lid <= 4:
            det = []
            for num, *_rest in OPTIONS:
                texts, url = _rest[-2], _rest[-1]
                # language 3: a text without its web address (no fallback for the address alone)
                det.append((num, texts[lid - 1], "" if lid == 3 else url))
    return sql


PAYMENT = {"1": ("Cash on delivery", "Comptant à la livraison", "Contant bij levering", "Bar bei Lieferung"),
           "2": ("30 days net", "30 jours net", "30 dagen netto", "30 Tage netto")}
DELIVERY = {str(i): (f"{w} weeks", f"{w} semaines", f"{w} weken", f"{w} Wochen")
            for i, w in zip(range(1, 8), [2, 3, 4, 5, 6, 8, 10])}
ABSORPTION = [("1", 0.02, ("Concrete", "Béton", "Beton", "Beton")),
              ("2", 0.05, ("Plaster", "Plâtre", "Pleister", "Putz")),
              ("3", 0.10, ("Wood", "Bois", "Hout", "Holz")),
              ("4", 0.15, ("Carpet", "Moquette", "Tapijt", "Teppich")),
              ("5", 0.30, ("Acoustic ceiling", "Plafond acoustique", "Akoestisch plafond", "Akustikdecke")),
              ("8", 0.03, ("Tiled floor", "Sol carrelé", "Tegelvloer", "Fliesenboden")),
              ("11", 0.06, ("Painted wall", "Mur peint", "Geschilderde muur", "Gestrichene Wand")),
              ("12", 1.00, ("Open (free field)", "Ouvert (champ libre)", "Open (vrij veld)", "Offen (Freifeld)"))]


def small_families_sql():
    sql = header("Payment and delivery terms, absorption materials")
    for base, data in (("payement", PAYMENT), ("livraison", DELIVERY)):
        sql += f'CREATE TABLE "{base}00" ("ID" VARCHAR(2) COLLATE NOCASE);\n'
        sql += f'CREATE INDEX "{base}00_ID" ON "{base}00" (ID ASC);\n'
        sql += inserts(f"{base}00", ["ID"], [(k,) for k in data])
        for lid, _, _, has in LANGUAGES:
            if not has:
                continue
            t = f"{base}{c00(lid)}"
            sql += f'CREATE TABLE "{t}" ("ID" VARCHAR(2) COLLATE NOCASE, "LANGUE" VARCHAR(50) COLLATE NOCASE);\n'
            sql += f'CREATE INDEX "{t}_ID" ON "{t}" (ID ASC);\n'
            if lid <= 4:
                sql += inserts(t, ["ID", "LANGUE"], [(k, v[lid - 1]) for k, v in data.items()])
        sql += "\n"
    sql += 'CREATE TABLE "absorption00" ("NUM" VARCHAR(2) COLLATE NOCASE, "ALPHA" FLOAT);\n'
    sql += 'CREATE INDEX "absorption00_NUM" ON "absorption00" (NUM ASC);\n'
    sql += inserts("absorption00", ["NUM", "ALPHA"], [(n, a) for n, a, _ in ABSORPTION])
    for lid, _, _, has in LANGUAGES:
        if not has:
            continue
        t = f"absorption{c00(lid)}"
        sql += f'CREATE TABLE "{t}" ("NUM" VARCHAR(2) COLLATE NOCASE, "LANGUE" VARCHAR(30) COLLATE NOCASE);\n'
        sql += f'CREATE INDEX "{t}_NUM" ON "{t}" (NUM ASC);\n'
        if lid <= 4:
            sql += inserts(t, ["NUM", "LANGUE"], [(n, v[lid - 1]) for n, _, v in ABSORPTION])
    return sql


def misc_sql():
    sql = header("Currencies and sound test rooms")
    sql += ('CREATE TABLE "devise" ("DEVISE" VARCHAR(5) COLLATE NOCASE, "TAUX" FLOAT, "COEFF" FLOAT, '
            '"DECIMALES" SMALLINT);\nCREATE INDEX "devise_DEVISE" ON "devise" (DEVISE ASC);\n')
    sql += inserts("devise", ["DEVISE", "TAUX", "COEFF", "DECIMALES"],
                   [("EUR", 1.0, 1.0, 2), ("USD", 1.08, 1.0, 2), ("GBP", 0.86, 1.05, 2), ("CHF", 0.95, 1.1, 0)])
    sql += ('\nCREATE TABLE "RoomConfig" ("NUM" VARCHAR(1) COLLATE NOCASE, "ROOM" VARCHAR(25) COLLATE NOCASE, '
            '"DIRECT" VARCHAR(1) COLLATE NOCASE);\nCREATE INDEX "RoomConfig_DIRECT" ON "RoomConfig" (DIRECT ASC);\n')
    sql += inserts("RoomConfig", ["NUM", "ROOM", "DIRECT"],
                   [("0", "FreeField", "1"), ("4", "KvgTestRoom", "2"), ("1", "RoomFloor", "2"),
                    ("1", "RoomWall", "4"), ("1", "RoomCorner", "8")])
    return sql


NR_BANDS = [("N63", 35.5, 0.790), ("N125", 22.0, 0.870), ("N250", 12.0, 0.930), ("N500", 4.8, 0.974),
            ("N1000", 0.0, 1.000), ("N2000", -3.5, 1.015), ("N4000", -6.1, 1.025), ("N8000", -8.0, 1.030)]


# The coil library's fin-spacing code of 2.5 mm (codes 1 to 15: 1.6, 1.8, 2.0, 2.1, 2.3, 2.5, ... mm).
FIN_SPACING_2_5_MM = 6


def fan_tables_sql():
    sql = header("Fan, sound and coil catalogue tables")
    pts = range(1, 16)
    cols = (['"CODEID" VARCHAR(6) COLLATE NOCASE', '"LIBELLE" VARCHAR(25)', '"MOTEUR" VARCHAR(15)', '"TENSION" VARCHAR(6)',
             '"SECT_H" VARCHAR(6)', '"SECT_L" VARCHAR(6)', '"BMG" VARCHAR(1)', '"PLAGEMIN" VARCHAR(6)', '"PLAGEMAX" VARCHAR(6)',
             '"GRAPHMIN" VARCHAR(6)', '"GRAPHMAX" VARCHAR(6)', '"FREQUENCE" VARCHAR(6)', '"TEST" FLOAT']
            + [f'"{p}_{i:02d}" VARCHAR(6)' for p in ("M3H", "PSTAT", "RPM", "WATT") for i in pts]
            + ['"TYPEAD" VARCHAR(12)', '"BLADES" VARCHAR(3)'] + [f'"AMP_{i:02d}" VARCHAR(6)' for i in pts]
            + ['"PAMIN" VARCHAR(6)', '"TMIN" VARCHAR(6)', '"PAMAX" VARCHAR(6)', '"TMAX" VARCHAR(6)', '"MOTOR" VARCHAR(50)',
               '"IPCLASS" VARCHAR(4)', '"THCLASS" VARCHAR(4)', '"CONFORMITY" VARCHAR(30)']
            + [f'"{c}" VARCHAR(6)' for c in ("AMIN", "AMAX", "WMIN", "WMAX", "AMOY", "WMOY", "TMOY", "CALIB_PROT", "debitlim")])
    sql += f'CREATE TABLE "Fan_ecm" ({", ".join(cols)});\nCREATE INDEX "Fan_ecm_CODEID" ON "Fan_ecm" (CODEID ASC);\n'
    # one EC fan per size: a quadratic curve p = p0 (1 - (q/qmax)^2), power from the static efficiency
    fans = [("ZE0450", 900, 520, "M3G112"), ("ZE0600", 1200, 560, "M3G112"), ("ZE1000", 1900, 620, "M3G150"),
            ("ZE1300", 2400, 650, "M3G150"), ("ZE1600", 3000, 700, "M3G190"), ("ZE2000", 3600, 720, "M3G190")]
    names = [c.split('"')[1] for c in cols]
    rows = []
    for code, qmax, p0, motor in fans:
        r = {n: "" for n in names}
        r.update(CODEID=code, LIBELLE=f"EC fan {code[2:]}", MOTEUR=motor, TENSION="230 V", SECT_H="250", SECT_L="300",
                 BMG="A", PLAGEMIN=str(qmax // 6), PLAGEMAX=str(qmax), GRAPHMIN="0", GRAPHMAX=str(qmax), FREQUENCE="50",
                 TEST=1000.0 + len(rows), TYPEAD="AD-EC", BLADES="7", PAMIN="0", TMIN="-25", PAMAX=str(p0), TMAX="60",
                 MOTOR=f"{motor} EC motor", IPCLASS="IP54", THCLASS="B", CONFORMITY="CE", debitlim=str(int(qmax * 0.85)))
        for i in range(1, 11):
            qv = qmax * (i - 1) / 9
            p = p0 * (1 - (qv / qmax) ** 2)
            w = max(20.0, qv / 3600 * (p + dynamic_pressure(qv, 250, 300)) / 0.55 + 15)
            r[f"M3H_{i:02d}"] = comma(round(qv))
            r[f"PSTAT_{i:02d}"] = comma(round(p))
            r[f"RPM_{i:02d}"] = comma(round(3000 - 400 * (i - 1) / 9))
            r[f"WATT_{i:02d}"] = comma(round(w))
            r[f"AMP_{i:02d}"] = comma(w / 230 / 0.9, 2)
        r.update(nominal_limits([r[f"WATT_{i:02d}"] for i in range(1, 11)], r["TENSION"]))
        rows.append([r[n] for n in names])
    rows += [[r[n] for n in names] for r in kev_ec_fans(names)]
    rows += [[r[n] for n in names] for r in korda_ec_fans(names)]
    rows += [[r[n] for n in names] for r in rmtkpv_ec_fans(names)]
    rows += pario_fan_rows(names)
    ac_sql, ac_rows = fan_ac_sql()
    # Every fan has a sound row of its own that covers its curve.
    own_sound = []
    for table_rows, cols in ((rows, names), (ac_rows, None)):
        for row in table_rows:
            r = dict(zip(cols or ac_rows.names, row))
            curve = [(float(r[f"M3H_{i:02d}"].replace(",", ".")), float(r[f"RPM_{i:02d}"].replace(",", ".")))
                     for i in range(1, 16) if r.get(f"M3H_{i:02d}")]
            own_sound.append(sound_row(r["CODEID"], curve))
            row[(cols or ac_rows.names).index("TYPEAD")] = sound_type(r["CODEID"])
    sql += inserts("Fan_ecm", names, rows)
    sql += ac_sql.replace("@FAN_AC_ROWS@", inserts("Fan_ac", ac_rows.names, ac_rows))

    sql += '\nCREATE TABLE "CourbesNR" ("NR" VARCHAR(6) COLLATE NOCASE, ' + ", ".join(f'"{b}" VARCHAR(5)' for b, _, _ in NR_BANDS) + ');\n'
    sql += 'CREATE INDEX "CourbesNR_NR" ON "CourbesNR" (NR ASC);\n'
    sql += inserts("CourbesNR", ["NR"] + [b for b, _, _ in NR_BANDS],
                   [[str(nr)] + [comma(round(a + b * nr, 1), 1) for _, a, b in NR_BANDS] for nr in range(0, 111, 10)])

    sql += ('\nCREATE TABLE "AD" ("TYPEAD" VARCHAR(15) COLLATE NOCASE, "RPM" FLOAT, '
            + ", ".join(f'"{p}{i}" FLOAT' for p in ("M3_", "P", "NSTAT") for i in pts) + ');\n')
    sql += 'CREATE INDEX "AD_TYPEAD" ON "AD" (TYPEAD ASC);\n'
    adcols = ["TYPEAD", "RPM"] + [f"M3_{i}" for i in range(1, 6)] + [f"NSTAT{i}" for i in range(1, 6)]
    # An efficiency hump per sound type: "AD-EC" for the EC fans, "AD-AC" for the AC fans.
    sql += inserts("AD", adcols, [["AD-EC", 3000.0, 0.0, 500.0, 1000.0, 1500.0, 2000.0, 30.0, 52.0, 60.0, 55.0, 40.0],
                                  ["AD-AC", 1400.0, 0.0, 900.0, 1800.0, 2700.0, 3600.0, 25.0, 46.0, 56.0, 50.0, 34.0]])
    sql += inserts("AD", adcols, pario_ad_rows())
    sql += inserts("AD", AD_COLUMNS, own_sound)

    sql += ('\nCREATE TABLE "NstatRPMZEK" ("MOTEUR" VARCHAR(15) COLLATE NOCASE, '
            + ", ".join(f'"{p}{i}" VARCHAR(5)' for p in ("RPM", "N") for i in range(1, 11)) + ');\n')
    sql += 'CREATE INDEX "NstatRPMZEK_MOTEUR" ON "NstatRPMZEK" (MOTEUR ASC);\n'
    ncols = ["MOTEUR"] + [f"RPM{i}" for i in range(1, 11)] + [f"N{i}" for i in range(1, 11)]
    nrows = []
    for motor in ("M3G112", "M3G150", "M3G190"):
        nrows.append([motor] + [str(300 * i) for i in range(1, 11)] + [comma(round(60 + 28 * (1 - math.exp(-i / 3)), 1), 1) for i in range(1, 11)])
    sql += inserts("NstatRPMZEK", ncols, nrows)
    sql += inserts("NstatRPMZEK", ncols, pario_motor_rows())

    sql += ('\nCREATE TABLE "WabsCosPhi" (' + ", ".join(f'"{p}_{i:02d}" VARCHAR(6)' for p in ("WABS", "COSPHI") for i in range(1, 11)) + ');\n')
    wcols = [f"WABS_{i:02d}" for i in range(1, 11)] + [f"COSPHI_{i:02d}" for i in range(1, 11)]
    sql += inserts("WabsCosPhi", wcols, [[str(w) for w in (1, 10, 25, 50, 100, 200, 400, 700, 1200, 2500)]
                                         + [str(c) for c in (40, 50, 60, 70, 80, 88, 92, 94, 95, 96)]])

    sql += ('\nCREATE TABLE "batterie" ("BA_TYPE" VARCHAR(20) COLLATE NOCASE, "KOIL_TYPE" VARCHAR(20) COLLATE NOCASE, '
            '"TRI" INTEGER, "CODEID" VARCHAR(6), "ROWS" VARCHAR(3), "GEOMETRY" INTEGER, "ROWSMAT" INTEGER, '
            '"FINSPACING" INTEGER, "FINMAT" INTEGER, "HEADER_MAT" INTEGER, "HEADER_TYP" INTEGER, "FREETUBES" INTEGER, '
            '"BA_L" FLOAT, "BA_H" FLOAT, "KOIL_L" FLOAT, "KOIL_H" FLOAT, "CIRCUITS" INTEGER, "KOIL_LIBELLE" VARCHAR(40), '
            '"DIAM" VARCHAR(10), "PV" FLOAT, "DelaiMin" VARCHAR(6));\n'
            'CREATE INDEX "batterie_BA_TYPE" ON "batterie" (BA_TYPE ASC);\n'
            'CREATE INDEX "batterie_TRI" ON "batterie" (TRI ASC);\n')
    # GEOMETRY, ROWSMAT, FINSPACING and FINMAT are list codes of the coil library, not sizes:
    # fin spacing code 6 is 2.5 mm.
    brows = []
    for size, (l, h) in {"450": (400, 300), "600": (450, 350), "1000": (500, 400), "1300": (500, 500),
                         "1600": (600, 500), "2000": (600, 600)}.items():
        for rows_, suffix in (("2", "-2"), ("4", "-4"), ("4DX", "-4DX")):
            brows.append([f"BAE{size}{suffix}", "", 0, f"9{size.zfill(4)}{len(brows) % 10}"[:6], rows_, 1, 1, FIN_SPACING_2_5_MM, 1, 1, 1, 0,
                          float(l), float(h), None, None, 4 if rows_ == "2" else 8, "", "", None, ""])
    # The PARIO DV coil bases (HR.BAext), each with the 2-row, 4-row and direct-expansion coil.
    for size, (l, h) in {"300": (350, 250), "400": (400, 250), "450": (400, 300), "600": (450, 350),
                         "800": (500, 400), "1000": (500, 450)}.items():
        for k, (rows_, suffix) in enumerate((("2", "-2"), ("4", "-4"), ("4DX", "-4DX"))):
            brows.append([f"BAP{size}{suffix}", "", 0, f"8{size.zfill(4)}{k}", rows_, 1, 1, FIN_SPACING_2_5_MM, 1, 1, 1, 0,
                          float(l), float(h), None, None, 4 if rows_ == "2" else 8, "", "", None, ""])
    # The KOIL coil types, in TRI order: rows "2" and "4" for water, "4DX" for refrigerants;
    # faces of 0,3 to 0,55 m2 rate 2 to 3 m/s at 2000 to 5000 m3/h. Geometry, tube and fin
    # codes are list codes (tube codes 1 to 4 name the same tubes in both tube lists; HEADER_MAT
    # and HEADER_TYP of the "4DX" rows are diameter positions). One row has no DelaiMin.
    for tri, (typ, code, rows_, geo, tube, fin, hmat, htyp, l, h, circ, label, diam, pv, delai) in enumerate([
            ("YC 5-2", "K05200", "2", 1, 1, 1, 1, 3, 700.0, 400.0, 4, "txt0944, 2 txt9311", '3/4"', 410.0, "10 j"),
            ("YC 7-2", "K07200", "2", 2, 2, 1, 1, 4, 800.0, 500.0, 6, "txt0944, 2 txt9311", '1"', 520.0, "10 j"),
            ("YC 9-2", "K09200", "2", 2, 2, 1, 2, 5, 1000.0, 550.0, 8, "txt0944, 2 txt9311", '1 1/4"', 640.0, ""),
            ("YC 7-4", "K07400", "4", 2, 3, 1, 1, 4, 800.0, 500.0, 10, "txt9338, 4 txt9311", '1"', 780.0, "15 j"),
            ("YC 9-4", "K09400", "4", 3, 4, 4, 1, 5, 1000.0, 550.0, 12, "txt9338, 4 txt9311", '1 1/4"', 960.0, "15 j"),
            ("YC 7-4DX", "K07401", "4DX", 2, 3, 1, 3, 4, 800.0, 500.0, 8, "txt9312, 4 txt9311", "22", 840.0, "20 j"),
            ("YC 9-4DX", "K09401", "4DX", 3, 4, 4, 3, 5, 1000.0, 550.0, 10, "txt9312, 4 txt9311", "28", 1100.0, "20 j"),
            ], start=1):
        brows.append(["", typ, tri * 10, code, rows_, geo, tube, FIN_SPACING_2_5_MM, fin, hmat, htyp, 0, None, None,
                      l, h, circ, label, diam, pv, delai])
    sql += inserts("batterie", ["BA_TYPE", "KOIL_TYPE", "TRI", "CODEID", "ROWS", "GEOMETRY", "ROWSMAT", "FINSPACING", "FINMAT",
                                "HEADER_MAT", "HEADER_TYP", "FREETUBES", "BA_L", "BA_H", "KOIL_L", "KOIL_H", "CIRCUITS",
                                "KOIL_LIBELLE", "DIAM", "PV", "DelaiMin"], brows)

    sql += ('\nCREATE TABLE "singularites" ("PGM" VARCHAR(15) COLLATE NOCASE, "groupe" VARCHAR(20) COLLATE NOCASE, '
            '"idgroupe" VARCHAR(6), "sing" VARCHAR(15) COLLATE NOCASE, "IDSING" VARCHAR(6), "a" FLOAT, "b" FLOAT, '
            '"c" FLOAT, "d" FLOAT, "H" INTEGER, "L" INTEGER, "P" INTEGER, "dia" INTEGER, "qty" INTEGER, '
            '"txt1" VARCHAR(50), "txt2" VARCHAR(50), "txt3" VARCHAR(50), "dim_ext" VARCHAR(30), "kw" FLOAT, '
            + ", ".join(f'"COTE{c}" VARCHAR(10)' for c in "ABCDEFGH") + ');\n')
    # The component rows of each program come with its configuration rows (70_*_config.sql).
    return sql


# PARIO DV's EC fans (Fan_ecm CODEID = HR MAPPING of data/DatasPARIODV): largest airflow (m3/h)
# and shut-off pressure (Pa) of the full-speed curve p = p0 (1 - (q/qmax)^2), motor key of
# NstatRPMZEK, full speed (rpm), and the designation the fan selection library knows (MOTOR).
PARIO_FANS = [
    ("PD0300", 1600, 760, "PM190", 3300, "FSM-190-K1"),
    ("PD0400", 1700, 800, "PM190", 3350, "FSM-190-K2"),
    ("PD0450", 1750, 820, "PM225", 3200, "FSM-225-S1"),
    ("PD0451", 1750, 840, "PM225", 3250, "FSM-225-S2"),
    ("PD0452", 1650, 780, "PM225", 3150, "FSM-225-B1"),
    ("PD0453", 1650, 760, "PM225", 3100, "FSM-225-B2"),
    ("PD0600", 1800, 860, "PM250", 3050, "FSM-250-S1"),
    ("PD0800", 1900, 900, "PM250", 3000, "FSM-250-S2"),
    ("PD1000", 2000, 950, "PM280", 2900, "FSM-280-S1"),
]
# The fan alone (the library's curve) carries the drop of the unit's internal component on
# top of the installed curve: about 40 Pa at 1000 m3/h, growing with the square of the airflow.
PARIO_INTERNAL_PA_AT_1000 = 40.0
PARIO_INLET_SPECTRUM = [66.0, 69.0, 70.0, 68.0, 65.0, 61.0, 56.0, 50.0]
PARIO_OUTLET_RISE = [2.0, 2.0, 3.0, 3.0, 3.0, 3.0, 2.0, 2.0]


def pario_fan_curve(qmax, p0, speed):
    """The ten catalogue points: airflow, static pressure, speed, absorbed power."""
    pts = []
    for i in range(1, 11):
        qv = qmax * (i - 1) / 9
        p = p0 * (1 - (qv / qmax) ** 2)
        w = max(25.0, qv / 3600 * (p + dynamic_pressure(qv, 250, 300)) / 0.5 + 20)
        pts.append((round(qv), round(p), round(speed - 300 * (i - 1) / 9), round(w)))
    return pts


def pario_fan_rows(names):
    rows = []
    for k, (code, qmax, p0, motor, speed, designation) in enumerate(PARIO_FANS):
        r = {n: "" for n in names}
        r.update(CODEID=code, LIBELLE=f"EC fan {code}", MOTEUR=motor, TENSION="230 V" if qmax < 1800 else "400 V",
                 SECT_H="250", SECT_L="300", BMG="A", PLAGEMIN=str(qmax // 8), PLAGEMAX=str(qmax * 2 // 3),
                 GRAPHMIN=str(qmax // 8), GRAPHMAX=str(qmax * 2 // 3), FREQUENCE="50", TEST=2000.0 + k,
                 TYPEAD="AD-PD", BLADES="7", PAMIN="0", TMIN="-25", PAMAX=str(p0), TMAX="60", MOTOR=designation,
                 IPCLASS="IP54", THCLASS="B", CONFORMITY="CE", CALIB_PROT="4", debitlim=str(int(qmax * 0.7)))
        for i, (qv, p, n, w) in enumerate(pario_fan_curve(qmax, p0, speed), start=1):
            r[f"M3H_{i:02d}"] = comma(qv)
            r[f"PSTAT_{i:02d}"] = comma(p)
            r[f"RPM_{i:02d}"] = comma(n)
            r[f"WATT_{i:02d}"] = comma(w)
            r[f"AMP_{i:02d}"] = comma(w / 230, 2)
        r.update(nominal_limits([w for _, _, _, w in pario_fan_curve(qmax, p0, speed)], r["TENSION"]))
        rows.append([r[n] for n in names])
    return rows


def pario_motor_rows():
    """Motor efficiency against speed, 400 to 4000 rpm: every operating speed of the fans above."""
    rows = []
    for j, motor in enumerate(("PM190", "PM225", "PM250", "PM280")):
        rows.append([motor] + [str(400 * i) for i in range(1, 11)]
                    + [comma(round(58 + 2 * j + 28 * (1 - math.exp(-i / 3)), 1), 1) for i in range(1, 11)])
    return rows


def pario_ad_rows():
    return [["AD-PD", 3200.0, 0.0, 450.0, 900.0, 1350.0, 1800.0, 28.0, 50.0, 58.0, 52.0, 36.0]]


def fan_selection_xml():
    """The fan selection library's data: each PARIO DV fan alone at full speed and 1.2 kg/m3."""
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           "<!-- Written by tools/catalogue-gen/gen_catalogue.py; edit the generator, not this file. -->",
           "<FanSelectionData>"]
    for code, qmax, p0, motor, speed, designation in PARIO_FANS:
        out.append(f'  <Motor designation="{designation}" referenceSpeed="{speed}" referenceDensity="1.2">')
        for qv, p, _, _ in pario_fan_curve(qmax, p0, speed):
            alone = p + PARIO_INTERNAL_PA_AT_1000 * (qv / 1000) ** 2
            out.append(f'    <Point airflow="{qv / 3600:.6f}" pressure="{alone:.1f}"/>')
        out.append(f'    <Point airflow="{qmax * 1.15 / 3600:.6f}" pressure="0.0"/>')
        size = 10 * math.log10(qmax / 1600)
        inlet = [round(v + size, 1) for v in PARIO_INLET_SPECTRUM]
        outlet = [round(v + d, 1) for v, d in zip(inlet, PARIO_OUTLET_RISE)]
        out.append('    <Spectrum name="inlet" levels="' + " ".join(f"{v:.1f}" for v in inlet) + '"/>')
        out.append('    <Spectrum name="outlet" levels="' + " ".join(f"{v:.1f}" for v in outlet) + '"/>')
        out.append("  </Motor>")
    out.append("</FanSelectionData>")
    return "\n".join(out) + "\n"
def fan_law_points(qmax, p0, n0, w0, eta_best, section=None, multiple=1):
    """15 full-speed points: p = p0 (1 - (q/qmax)^2), a speed that falls slightly with the
    load, a power from the air power at the outlet (static and dynamic pressure) and an
    efficiency that peaks at 55 % of the largest airflow."""
    pts = []
    for i in range(15):
        q = qmax * i / 14
        p = p0 * (1 - (q / qmax) ** 2)
        eta = max(0.2, eta_best * (1 - 1.6 * (q / qmax - 0.55) ** 2))
        pd = dynamic_pressure(q, *section, multiple) if section else 0.0
        w = q / 3600 * (p + pd) / eta + w0
        pts.append((round(q), round(p), round(n0 - 150 * q / qmax), round(w)))
    return pts


# code, name, qmax, p0, n0, w0, eta, motor, tension, bmg, plagemin, plagemax, graphmin, graphmax
KEV_EC_FANS = [
    ("KE4001", "EC 400-1", 2600, 600, 2950, 35, 0.58, "M3G112", "230 V", "A", "300", "2600", "600", "2200"),
    ("KE4002", "EC 400-2", 2800, 650, 2980, 38, 0.60, "M3G112", "400 V", "A", "300", "2800", "700", "2400"),
    ("KE4003", "EC 400-3", 2400, 500, 2900, 30, 0.55, "M3G112", "230 V", "A", "300", "2400", "500", "2000"),
    ("KE5001", "EC 500-1", 3400, 700, 2800, 45, 0.62, "M3G150", "400 V", "A", "400", "3400", "900", "3000"),
    ("KE5002", "DP 500 EC", 3600, 650, 2750, 50, 0.60, "M3G150", "400 V", "A", "400", "3600", "1000", "3200"),
    ("KE5003", "EC 500-3", 3500, 720, 2820, 46, 0.61, "M3G150", "400 V", "A", "2500", "3500", "2500", "3300"),
    ("KE6001", "EC 600-1", 4300, 800, 2700, 60, 0.64, "M3G190", "400 V", "A", "500", "4300", "0", "3800"),
    ("KE6002", "EC 600-2", 4500, 850, 2720, 62, 0.65, "M3G190", "400 V", "B", "500", "4500", "1200", "4000"),
    ("KE7001", "EC 710-1", 5200, 900, 2600, 75, 0.66, "M3G190", "400 V", "A", "600", "5200", "1500", "4600"),
    ("KE7002", "EC 710-2", 5400, 950, 2620, 78, 0.67, "M3G190", "400 V", "C", "600", "5400", "1500", "4800"),
    ("KE7003", "EC 710-3", 5000, 880, 2580, 70, 0.63, "M3G190", "400 V", "X", "600", "5000", "1500", "4500"),
]


def kev_ec_fans(names):
    out = []
    for k, (code, name, qmax, p0, n0, w0, eta, motor, tension, bmg, pmin, pmax, gmin, gmax) in enumerate(KEV_EC_FANS):
        r = {n: "" for n in names}
        r.update(CODEID=code, LIBELLE=name, MOTEUR=motor, TENSION=tension, SECT_H=str(200 + 40 * (k // 3)),
                 SECT_L=str(250 + 40 * (k // 3)), BMG=bmg, PLAGEMIN=pmin, PLAGEMAX=pmax, GRAPHMIN=gmin, GRAPHMAX=gmax,
                 FREQUENCE="50", TEST=2000.0 + k, TYPEAD="AD-EC", BLADES="7", PAMIN="0", TMIN="-25", PAMAX=str(p0),
                 TMAX="60", MOTOR=f"{motor} EC motor", IPCLASS="IP54", THCLASS="B", CONFORMITY="CE",
                 CALIB_PROT="16", debitlim=str(int(qmax * 0.85)))
        section = (200 + 40 * (k // 3), 250 + 40 * (k // 3))
        points = fan_law_points(qmax, p0, n0, w0, eta, section, outlet_multiple(name))
        for i, (q, p, n, w) in enumerate(points, start=1):
            r[f"M3H_{i:02d}"] = comma(q)
            r[f"PSTAT_{i:02d}"] = comma(p)
            r[f"RPM_{i:02d}"] = comma(n)
            r[f"WATT_{i:02d}"] = comma(w)
        r.update(nominal_limits([w for _, _, _, w in points], tension))
        out.append(r)
    return out


# The KORDA fans: code, name, qmax, p0, n0, w0, eta, motor, tension, bmg, plagemin, plagemax,
# graphmin, graphmax, section (h, l in mm)
KORDA_EC_FANS = [
    ("KO0401", "EC 280-3", 2000, 560, 2900, 30, 0.56, "M3G112", "230 V", "A", "300", "1500", "500", "1700", (200, 250)),
    ("KO0601", "EC 310-3", 4000, 720, 2850, 40, 0.60, "M3G112", "230 V", "A", "400", "4000", "800", "3400", (240, 290)),
    ("KO0701", "EC 355-3", 4200, 720, 2800, 50, 0.62, "M3G150", "230 V", "A", "500", "4200", "1000", "3600", (280, 330)),
    ("KO0901", "EC 400-3", 5200, 820, 2750, 60, 0.64, "M3G150", "230 V", "A", "600", "5200", "1200", "4500", (320, 370)),
    ("KO1001", "EC 450-3", 6200, 900, 2700, 70, 0.65, "M3G190", "230 V", "A", "700", "6200", "1500", "5400", (360, 410)),
    ("KO1101", "EC 500-3", 7200, 960, 2650, 80, 0.66, "M3G190", "400 V", "A", "800", "6000", "1800", "6000", (400, 450)),
    ("KO0605", "EC 310-5", 3600, 700, 2880, 42, 0.61, "M3G112", "230 V", "B", "400", "3600", "800", "3100", (240, 290)),
    # the ZEK5 fan of the first access class: a new user's list has one ZEK5 unit at least
    ("KO0705", "EC 355-5", 4100, 740, 2820, 48, 0.62, "M3G150", "230 V", "A", "500", "4100", "1000", "3500", (280, 330)),
    ("KO0905", "EC 400-5", 5300, 850, 2760, 62, 0.64, "M3G150", "230 V", "C", "600", "5300", "1200", "4600", (320, 370)),
    ("KO1105", "EC 500-5", 7000, 940, 2660, 78, 0.65, "M3G190", "400 V", "X", "800", "6000", "1800", "6000", (400, 450)),
    ("KO0602", "EC 2x250", 3400, 600, 2900, 45, 0.58, "M3G112", "230 V", "A", "400", "3400", "800", "2900", (200, 250)),
    ("KO0902", "DP 2x310", 5000, 700, 2850, 60, 0.61, "M3G150", "230 V", "A", "600", "5000", "1200", "4300", (240, 290)),
    ("KO1102", "EC 2x355", 6500, 800, 2800, 75, 0.63, "M3G190", "230 V", "A", "800", "6000", "1600", "5500", (280, 330)),
]


def korda_ec_fans(names):
    out = []
    for k, (code, name, qmax, p0, n0, w0, eta, motor, tension, bmg, pmin, pmax, gmin, gmax, (h, l)) in enumerate(KORDA_EC_FANS):
        r = {n: "" for n in names}
        r.update(CODEID=code, LIBELLE=name, MOTEUR=motor, TENSION=tension, SECT_H=str(h), SECT_L=str(l), BMG=bmg,
                 PLAGEMIN=pmin, PLAGEMAX=pmax, GRAPHMIN=gmin, GRAPHMAX=gmax, FREQUENCE="50", TEST=4000.0 + k,
                 TYPEAD="AD-EC", BLADES="7", PAMIN="0", TMIN="-25", PAMAX=str(p0), TMAX="60",
                 MOTOR=f"{motor} EC motor", IPCLASS="IP54", THCLASS="B", CONFORMITY="CE", CALIB_PROT="16",
                 debitlim=str(int(qmax * 0.85)))
        points = fan_law_points(qmax, p0, n0, w0, eta, (h, l), outlet_multiple(name))
        for i, (q, p, n, w) in enumerate(points, start=1):
            r[f"M3H_{i:02d}"] = comma(q)
            r[f"PSTAT_{i:02d}"] = comma(p)
            r[f"RPM_{i:02d}"] = comma(n)
            r[f"WATT_{i:02d}"] = comma(w)
        r.update(nominal_limits([w for _, _, _, w in points], tension))
        out.append(r)
    return out


# The RMTKPV EC fans (single fans, no unit table): code, name (its two first letters are the
# series), qmax, p0, n0, w0, eta, motor, tension, bmg, number of points (5 to 15, taken from
# the 15 fan-law points), outlet section (h, l in mm), TYPEAD.
RMTKPV_EC_FANS = [
    ("RE0101", "DD 7/7 EC", 3200, 520, 1450, 25, 0.55, "M3G112", "230 V", "A", 10, (200, 250), "AD-EC"),
    ("RE0102", "DD 9/9 EC", 4500, 620, 1300, 35, 0.58, "M3G150", "400 V", "A", 15, (250, 300), "AD-EC"),
    ("RE0201", "DS 250 EC", 2600, 450, 2600, 20, 0.50, "M3G112", "230 V", "A", 8, (180, 220), "AD-EC"),
    ("RE0202", "DS 315 EC", 3800, 560, 2400, 30, 0.56, "M3G150", "230 V", "B", 12, (220, 260), "AD-EC"),
    ("RE0203", "DS 200 EC", 1500, 380, 2800, 15, 0.45, "M3G112", "230 V", "A", 5, (150, 180), "AD-NONE"),
    ("RE0301", "DP 2x250 EC", 5000, 480, 2500, 40, 0.55, "M3G150", "400 V", "A", 12, (180, 220), "AD-EC"),
    ("RE0401", "DF 7/7 EC", 4800, 500, 1400, 38, 0.57, "M3G190", "400 V", "A", 15, (200, 250), "AD-EC"),
    ("RE0501", "DM 3x250 EC", 7000, 450, 2500, 55, 0.54, "M3G190", "400 V", "A", 10, (180, 220), "AD-EC"),
    ("RE0601", "BW 400 EC", 3500, 650, 1600, 30, 0.60, "M3G150", "230 V", "A", 9, (240, 240), "AD-EC"),
    ("RE0602", "BW 500 EC", 5200, 750, 1500, 45, 0.62, "M3G190", "400 V", "C", 15, (300, 300), "AD-EC"),
    ("RE0701", "DD 10/10 EC", 6000, 700, 1200, 50, 0.60, "M3G190", "400 V", "X", 15, (300, 350), "AD-EC"),
]


def rmtkpv_ec_fans(names):
    out = []
    for k, (code, name, qmax, p0, n0, w0, eta, motor, tension, bmg, npts, (h, l), typead) in enumerate(RMTKPV_EC_FANS):
        r = {n: "" for n in names}
        pts = fan_law_points(qmax, p0, n0, w0, eta, (h, l), outlet_multiple(name))
        pick = sorted({round(i * 14 / (npts - 1)) for i in range(npts)})
        pts = [pts[i] for i in pick]
        volts = 230 if tension == "230 V" else 400 * math.sqrt(3)
        ws = [w for _, _, _, w in pts]
        r.update(CODEID=code, LIBELLE=name, MOTEUR=motor, TENSION=tension, SECT_H=str(h), SECT_L=str(l), BMG=bmg,
                 PLAGEMIN=str(qmax // 5), PLAGEMAX=str(qmax * 9 // 10), GRAPHMIN=str(qmax // 4),
                 GRAPHMAX=str(qmax * 3 // 4), FREQUENCE="50", TEST=5000.0 + k, TYPEAD=typead, BLADES="7",
                 PAMIN="0", TMIN="-25", PAMAX=str(p0), TMAX="60", MOTOR=f"{motor} EC motor", IPCLASS="IP54",
                 THCLASS="B", CONFORMITY="CE", CALIB_PROT="10", debitlim=str(int(qmax * 0.85)),
                 **nominal_limits(ws, tension))
        for i, (q, p, n, w) in enumerate(pts, start=1):
            r[f"M3H_{i:02d}"] = comma(q)
            r[f"PSTAT_{i:02d}"] = comma(p)
            r[f"RPM_{i:02d}"] = comma(n)
            r[f"WATT_{i:02d}"] = comma(w)
            r[f"AMP_{i:02d}"] = comma(w / volts / 0.9, 2)
        out.append(r)
    return out


# name, type, codeid, price, fan, (PDC_A, PDC_B) of MONO, DUO, QUATTRO, weight, delay, A, B, D1.
# The casings of every size have one shape (B = 6/7 A, the spigot D1 = 0.45 A, each to a
# standard duct diameter), so the plan drawing of a configuration is to scale for all of them.
KORDA_UNITS = [
    ("KORDA 4 ZEK3", "ZEK3", "910401", "1650", "KO0401", ("0,00095", "1,6"), ("0,00067", "1,6"), ("0,00048", "1,6"), "48", "3", "560", "480", "250"),
    ("KORDA 6 ZEK3", "ZEK3", "910601", "1980", "KO0601", ("0,0004", "1,6"), ("0,00027", "1,6"), ("0,0002", "1,6"), "61", "3", "700", "600", "315"),
    ("KORDA 7 ZEK3", "ZEK3", "910701", "2240", "KO0701", ("0,00029", "1,6"), ("0,0002", "1,6"), ("0,00015", "1,6"), "72", "4", "790", "680", "355"),
    ("KORDA 9 ZEK3", "ZEK3", "910901", "2690", "KO0901", ("0,0002", "1,6"), ("0,00014", "1,6"), ("0,0001", "1,6"), "88", "4", "890", "760", "400"),
    ("KORDA 10 ZEK3", "ZEK3", "911001", "3050", "KO1001", ("0,000155", "1,6"), ("0,00011", "1,6"), ("0,00008", "1,6"), "97", "5", "1000", "860", "450"),
    ("KORDA 11 ZEK3", "ZEK3", "911101", "3480", "KO1101", ("0,00012", "1,6"), ("0,000085", "1,6"), ("", ""), "112", "5", "1110", "950", "500"),
    ("KORDA 6 ZEK5", "ZEK5", "920601", "2110", "KO0605", ("0,0004", "1,6"), ("0,00027", "1,6"), ("0,0002", "1,6"), "63", "4", "700", "600", "315"),
    ("KORDA 7 ZEK5", "ZEK5", "920701", "2350", "KO0705", ("0,00029", "1,6"), ("0,0002", "1,6"), ("0,00015", "1,6"), "75", "4", "790", "680", "355"),
    ("KORDA 9 ZEK5", "ZEK5", "920901", "2830", "KO0905", ("0,0002", "1,6"), ("0,00014", "1,6"), ("0,0001", "1,6"), "90", "4", "890", "760", "400"),
    ("KORDA 11 ZEK5", "ZEK5", "921101", "3620", "KO1105", ("0,00012", "1,6"), ("0,000085", "1,6"), ("0,00006", "1,6"), "114", "5", "1110", "950", "500"),
    ("KORDA 6 wZEK", "wZEK", "930601", "2390", "KO0602", ("0,0004", "1,6"), ("0,00027", "1,6"), ("0,0002", "1,6"), "70", "4", "700", "600", "315"),
    ("KORDA 9 wZEK", "wZEK", "930901", "3150", "KO0902", ("0,0002", "1,6"), ("0,00014", "1,6"), ("0,0001", "1,6"), "98", "5", "890", "760", "400"),
    ("KORDA 11 wZEK", "wZEK", "931101", "3990", "KO1102", ("0,00012", "1,6"), ("0,000085", "1,6"), ("0,00006", "1,6"), "121", "5", "1110", "950", "500"),
    ("KORDA 4 AC", "AC", "940401", "1420", "KQ0401", ("0,00095", "1,6"), ("0,00067", "1,6"), ("0,00048", "1,6"), "52", "3", "560", "480", "250"),
    ("KORDA 6 AC", "AC", "940601", "1690", "KQ0601", ("0,0004", "1,6"), ("0,00027", "1,6"), ("0,0002", "1,6"), "66", "3", "700", "600", "315"),
    ("KORDA 7 AC", "AC", "940701", "1880", "KQ0701", ("0,00029", "1,6"), ("0,0002", "1,6"), ("", ""), "77", "4", "790", "680", "355"),
    ("KORDA 9 AC", "AC", "940901", "2260", "KQ0901", ("0,0002", "1,6"), ("0,00014", "1,6"), ("0,0001", "1,6"), "94", "4", "890", "760", "400"),
    ("KORDA 10 AC", "AC", "941001", "2540", "KQ1001", ("0,000155", "1,6"), ("0,00011", "1,6"), ("0,00008", "1,6"), "104", "5", "1000", "860", "450"),
    ("KORDA 11 AC", "AC", "941101", "2870", "KQ1101", ("0,00012", "1,6"), ("0,000085", "1,6"), ("0,00006", "1,6"), "120", "5", "1110", "950", "500"),
]

# Dimensions of each casing configuration (mm) from the unit's A, B and D1: the fan outlet
# D2, the inlet C and the foot distance D.
KORDA_CONFIG_DIMENSIONS = {"MONO": (1.0, 0.5, 0.25), "DUO": (0.8, 0.34, 0.2), "QUATTRO": (0.6, 0.25, 0.16)}


def korda_product_sql():
    sql = header("Product database of KORDA")
    cols = ["LIBELLE", "TYPE", "CODEID", "PVMONO", "VENTILO", "PDC_A_M", "PDC_B_M", "PDC_A_D", "PDC_B_D",
            "PDC_A_Q", "PDC_B_Q", "POIDS", "DELAImin", "A", "B", "D1", "EB"]
    dims = [f"{d}_{c}" for c in KORDA_CONFIG_DIMENSIONS for d in ("D2", "C", "D")]
    sql += ('CREATE TABLE "korda" ("LIBELLE" VARCHAR(25) COLLATE NOCASE, "TYPE" VARCHAR(4) COLLATE NOCASE, '
            '"CODEID" VARCHAR(6) COLLATE NOCASE, "PVMONO" VARCHAR(8), "VENTILO" VARCHAR(6) COLLATE NOCASE, '
            + ", ".join(f'"{c}" VARCHAR(9)' for c in cols[5:11])
            + ', "POIDS" VARCHAR(6), "DELAImin" VARCHAR(6), "A" VARCHAR(6), "B" VARCHAR(6), "D1" VARCHAR(6), '
            '"EB" VARCHAR(6), ' + ", ".join(f'"{c}" VARCHAR(6)' for c in dims) + ');\n'
            'CREATE INDEX "korda_CODEID" ON "korda" (CODEID ASC);\n')

    def dimensions(a, b, d1):
        out = []
        for f2, fc, fd in KORDA_CONFIG_DIMENSIONS.values():
            out += [str(round(int(d1) * f2)), str(round(int(b) * fc)), str(round(int(a) * fd))]
        return out

    rows = [(n, t, c, pv, v, m[0], m[1], d[0], d[1], q_[0], q_[1], w, dl, a, b, d1, "E" + v[1:], *dimensions(a, b, d1))
            for n, t, c, pv, v, m, d, q_, w, dl, a, b, d1 in KORDA_UNITS]
    sql += inserts("korda", cols + dims, rows)
    sql += ('\nCREATE TABLE "options" ("ID" VARCHAR(6) COLLATE NOCASE, "LANGUE" VARCHAR(80), "PRIXDEV" VARCHAR(8), '
            '"NET" VARCHAR(8), "QTY" SMALLINT, "BASE" BOOLEAN, "URL" VARCHAR(100), "CODE" VARCHAR(20), "MONTE" SMALLINT);\n')
    return sql


# code, name, qmax, p0, n0, w0, eta, poles, tri, tension, bmg
KEV_AC_FANS = [
    ("KA4001", "AC 400-4", 2700, 560, 1400, 120, 0.42, "4", True, "400 V", "A"),
    ("KA5001", "AC 500-2", 3300, 640, 2750, 180, 0.45, "2", False, "230 V", "A"),
    ("KA6001", "AC 600-6", 4200, 700, 920, 240, 0.47, "6", True, "230 V", "A"),
    ("KA7001", "AC 710-4", 5100, 820, 1420, 300, 0.50, "4", True, "400 V", "A"),
    ("KA7002", "AC 710-2", 5600, 900, 2800, 360, 0.52, "2", True, "400 V", "B"),
]

# The KORDA AC fans, as above; the 355 fan has no upper motor-temperature limit.
KORDA_AC_FANS = [
    ("KQ0401", "AC 280-4", 1900, 420, 1400, 90, 0.40, "4", False, "230 V", "A"),
    ("KQ0601", "AC 310-4", 3200, 520, 1420, 140, 0.43, "4", True, "400 V", "A"),
    ("KQ0701", "AC 355-6", 3600, 480, 930, 160, 0.44, "6", True, "230 V", "A"),
    ("KQ0901", "DP 400-6", 4800, 560, 940, 220, 0.46, "6", True, "400 V", "B"),
    ("KQ1001", "AC 450-2", 5600, 900, 2800, 320, 0.48, "2", False, "230 V", "C"),
    ("KQ1101", "AC 500-4", 6400, 760, 1430, 380, 0.50, "4", True, "400 V", "X"),
]
KORDA_AC_WITHOUT_PAMAX = {"KQ0701"}


def fan_ac_sql():
    """The AC fan table with its current curves and motor-temperature limits."""
    pts = range(1, 16)
    cols = (['"CODEID" VARCHAR(6) COLLATE NOCASE', '"LIBELLE" VARCHAR(25)', '"MOTORID" VARCHAR(6)', '"CONDENS" VARCHAR(10)',
             '"POLES" VARCHAR(6)', '"SPEED" VARCHAR(2)', '"TRI" BOOLEAN', '"BMG" VARCHAR(1)']
            + [f'"{c}" VARCHAR(6)' for c in ("PAMIN", "TMIN", "PAMAX", "TMAX", "TENSION", "FREQUENCE", "SECT_H", "SECT_L")]
            + ['"TEST" FLOAT'] + [f'"{p}_{i:02d}" VARCHAR(6)' for p in ("M3H", "PSTAT", "RPM", "WATT") for i in pts]
            + ['"TYPEAD" VARCHAR(12)', '"BLADES" VARCHAR(3)'] + [f'"AMP_{i:02d}" VARCHAR(6)' for i in pts]
            + ['"MOTOR" VARCHAR(50)', '"IPCLASS" VARCHAR(4)', '"THCLASS" VARCHAR(4)', '"CONFORMITY" VARCHAR(30)',
               '"ESB" VARCHAR(10)'] + [f'"{c}" VARCHAR(6)' for c in ("AMIN", "AMAX", "WMIN", "WMAX")])
    sql = f'\nCREATE TABLE "Fan_ac" ({", ".join(cols)});\nCREATE INDEX "Fan_ac_CODEID" ON "Fan_ac" (CODEID ASC);\n'
    names = [c.split('"')[1] for c in cols]
    rows = []
    for k, (code, name, qmax, p0, n0, w0, eta, poles, tri, tension, bmg) in enumerate(KEV_AC_FANS + KORDA_AC_FANS):
        r = {n: "" for n in names}
        r.update(CODEID=code, LIBELLE=name, MOTORID=f"MA{k:04d}", CONDENS="" if tri else "8 uF", POLES=poles,
                 SPEED="1", TRI=tri, BMG=bmg, PAMIN=str(round(p0 * 0.15)), TMIN="45", PAMAX=str(round(p0 * 0.85)),
                 TMAX="70", TENSION=tension, FREQUENCE="50", SECT_H=str(220 + 40 * k), SECT_L=str(270 + 40 * k),
                 TEST=3000.0 + k, TYPEAD="AD-AC", BLADES="9", MOTOR=f"AC motor {poles} poles", IPCLASS="IP55",
                 THCLASS="F", CONFORMITY="CE", ESB=f"ESB{k}")
        if code in KORDA_AC_WITHOUT_PAMAX:
            r.update(PAMAX="", TMAX="")
        volts = 400 * math.sqrt(3) if tri else 230
        section = (220 + 40 * k, 270 + 40 * k)
        for i, (q, p, n, w) in enumerate(fan_law_points(qmax, p0, n0, w0, eta, section, outlet_multiple(name)), start=1):
            r[f"M3H_{i:02d}"] = comma(q)
            r[f"PSTAT_{i:02d}"] = comma(p)
            r[f"RPM_{i:02d}"] = comma(n)
            r[f"WATT_{i:02d}"] = comma(w)
            r[f"AMP_{i:02d}"] = comma(w / volts / 0.82, 2)
        r.update(nominal_limits([r[f"WATT_{i:02d}"] for i in range(1, 16) if r[f"WATT_{i:02d}"]], tension, 0.82,
                                means=False, three_phase=tri))
        rows.append([r[n] for n in names])
    rows += [[r[n] for n in names] for r in rmtkpv_ac_fans(names)]
    sql += "@FAN_AC_ROWS@"
    # The AC motors' efficiency against speed, by MOTORID followed by the speed variant.
    sql += ('\nCREATE TABLE "NstatRpmAC" ("MOTORID" VARCHAR(7) COLLATE NOCASE, '
            + ", ".join(f'"{p}{i}" VARCHAR(5)' for p in ("RPM", "N") for i in range(1, 11)) + ');\n')
    sql += 'CREATE INDEX "NstatRpmAC_MOTORID" ON "NstatRpmAC" (MOTORID ASC);\n'
    mcols = ["MOTORID"] + [f"RPM{i}" for i in range(1, 11)] + [f"N{i}" for i in range(1, 11)]
    keys = sorted({f[12] + f[11] for f in RMTKPV_AC_FANS})
    sql += inserts("NstatRpmAC", mcols, [[k] + [str(300 * i) for i in range(1, 11)]
                                         + [comma(round(50 + 30 * (1 - math.exp(-i / 3)), 1), 1) for i in range(1, 11)]
                                         for k in keys])
    return sql, FanRows(names, rows)


class FanRows(list):
    """Rows of a fan table with the table's column names."""

    def __init__(self, names, rows):
        super().__init__(rows)
        self.names = names


# The RMTKPV AC fans: code, name (its two first letters are the series), qmax, p0, n0, w0,
# eta, poles, three-phase, tension, bmg, speed variant ("" for one speed), MOTORID, number of
# points (5 to 15 of the fan-law points), outlet section (h, l in mm).
RMTKPV_AC_FANS = [
    ("RA0101", "DD 7/7 4P", 3000, 420, 1400, 90, 0.45, "4", False, "230 V", "A", "", "MA101", 10, (200, 250)),
    ("RA0102", "DD 9/9 4P", 4200, 520, 1420, 120, 0.48, "4", True, "400 V", "A", "", "MA102", 15, (250, 300)),
    ("RA0103", "DD 9/9 6P", 3000, 300, 930, 80, 0.44, "6", True, "380 V", "A", "", "MA103", 12, (250, 300)),
    ("RA0201", "DS 250 2P", 2400, 650, 2800, 100, 0.42, "2", False, "220 V", "A", "", "MA201", 8, (180, 220)),
    ("RA0202", "DS 315 2P", 3600, 780, 2850, 140, 0.46, "2", True, "230 V", "B", "", "MA202", 12, (220, 260)),
    ("RA0301", "DP 2x250 4P", 4800, 400, 1400, 150, 0.46, "4", True, "400 V", "A", "", "MA301", 12, (180, 220)),
    ("RA0401", "DF 7/7 4P", 4400, 430, 1420, 140, 0.47, "4", False, "230 V", "A", "", "MA401", 15, (200, 250)),
    ("RA0501", "DM 3x250 4P", 6500, 380, 1400, 200, 0.45, "4", True, "400 V", "A", "", "MA501", 10, (180, 220)),
    ("RA0601", "DD 10/10 4P", 5000, 560, 1380, 180, 0.50, "4", True, "400 V", "C", "", "MA601", 15, (300, 350)),
    ("RA0602", "DD 12/12 4P", 6000, 600, 1380, 220, 0.50, "4", True, "400 V", "X", "", "MA602", 15, (350, 400)),
    ("RA0701", "DD 7/7 M", 2800, 400, 1350, 85, 0.44, "4", False, "230 V", "A", "1", "MA701", 10, (200, 250)),
    ("RA0702", "DD 7/7 M", 2000, 220, 950, 55, 0.40, "4", False, "230 V", "A", "2", "MA701", 10, (200, 250)),
]


def rmtkpv_ac_fans(names):
    out = []
    for k, (code, name, qmax, p0, n0, w0, eta, poles, tri, tension, bmg, speed, motorid, npts, (h, l)) in enumerate(RMTKPV_AC_FANS):
        r = {n: "" for n in names}
        pts = fan_law_points(qmax, p0, n0, w0, eta, (h, l), outlet_multiple(name))
        pick = sorted({round(i * 14 / (npts - 1)) for i in range(npts)})
        pts = [pts[i] for i in pick]
        volts = 400 * math.sqrt(3) if tri else 230
        ws = [w for _, _, _, w in pts]
        r.update(CODEID=code, LIBELLE=name, MOTORID=motorid, CONDENS="" if tri else f"{4 + k % 4} uF", POLES=poles,
                 SPEED=speed, TRI=tri, BMG=bmg, PAMIN="0" if k == 0 else str(round(p0 * 0.15)), TMIN="45",
                 PAMAX=str(round(p0 * 0.85)), TMAX="70", TENSION=tension, FREQUENCE="50", SECT_H=str(h), SECT_L=str(l),
                 TEST=6000.0 + k, TYPEAD="AD-AC", BLADES="9", MOTOR=f"AC motor {poles} poles", IPCLASS="IP55",
                 THCLASS="F", CONFORMITY="CE", ESB=f"ESB-R{k}",
                 **nominal_limits(ws, tension, 0.82, means=False, three_phase=tri))
        for i, (q, p, n, w) in enumerate(pts, start=1):
            r[f"M3H_{i:02d}"] = comma(q)
            r[f"PSTAT_{i:02d}"] = comma(p)
            r[f"RPM_{i:02d}"] = comma(n)
            r[f"WATT_{i:02d}"] = comma(w)
            r[f"AMP_{i:02d}"] = comma(w / volts / 0.82, 2)
        out.append(r)
    return out


# name, type, codeid, price, fan, PDC_A, PDC_B, weight, delay
KEV_UNITS = [
    ("KEV 400 EC-1", "ZEK", "740001", "1850", "KE4001", "0,0004", "1,6", "62", "3"),
    ("KEV 400 EC-2", "ZEK", "740002", "1990", "KE4002", "0,0004", "1,6", "64", "3"),
    ("KEV 400 EC-3", "ZEK", "740003", "1790", "KE4003", "0,0004", "1,6", "60", "3"),
    ("KEV 500 EC-1", "ZEK", "750001", "2380", "KE5001", "0,0003", "1,6", "78", "4"),
    ("KEV 500 DP", "ZEK", "750002", "2560", "KE5002", "0,0003", "1,6", "84", "4"),
    ("KEV 500 EC-3", "ZEK", "750003", "2420", "KE5003", "0,0003", "1,6", "79", "4"),
    ("KEV 600 EC-1", "ZEK", "760001", "2950", "KE6001", "0,00025", "1,6", "96", "4"),
    ("KEV 600 EC-2", "ZEK", "760002", "3120", "KE6002", "0,00025", "1,6", "99", "5"),
    ("KEV 710 EC-1", "ZEK", "770001", "3680", "KE7001", "0,0002", "1,6", "121", "5"),
    ("KEV 710 EC-2", "ZEK", "770002", "3890", "KE7002", "0,0002", "1,6", "126", "5"),
    ("KEV 710 EC-3", "ZEK", "770003", "3790", "KE7003", "0,0002", "1,6", "123", "6"),
    ("KEV 400 AC", "AC", "840001", "1420", "KA4001", "0,0004", "1,6", "70", "3"),
    ("KEV 500 AC", "AC", "850001", "1760", "KA5001", "0,0003", "1,6", "88", "4"),
    ("KEV 600 AC", "AC", "860001", "2140", "KA6001", "0,00025", "1,6", "109", "4"),
    ("KEV 710 AC", "AC", "870001", "2690", "KA7001", "0,0002", "1,6", "137", "5"),
    ("KEV 710 AC-2", "AC", "870002", "2890", "KA7002", "0,0002", "1,6", "139", "5"),
]


def kev_product_sql():
    sql = header("Product database of KEV")
    sql += ('CREATE TABLE "kev" ("LIBELLE" VARCHAR(25) COLLATE NOCASE, "TYPE" VARCHAR(3) COLLATE NOCASE, '
            '"CODEID" VARCHAR(6) COLLATE NOCASE, "PV" VARCHAR(8), "VENTILO" VARCHAR(6) COLLATE NOCASE, '
            '"PDC_A" VARCHAR(9), "PDC_B" VARCHAR(9), "POIDS" VARCHAR(6), "DELAImin" VARCHAR(6), "EB" VARCHAR(6));\n'
            'CREATE INDEX "kev_CODEID" ON "kev" (CODEID ASC);\n')
    rows = [(n, t, c, pv, v, a, b, w, d, "E" + v[1:]) for n, t, c, pv, v, a, b, w, d in KEV_UNITS]
    sql += inserts("kev", ["LIBELLE", "TYPE", "CODEID", "PV", "VENTILO", "PDC_A", "PDC_B", "POIDS", "DELAImin", "EB"], rows)
    sql += ('\nCREATE TABLE "options" ("ID" VARCHAR(6) COLLATE NOCASE, "LANGUE" VARCHAR(80), "PRIXDEV" VARCHAR(8), '
            '"NET" VARCHAR(8), "QTY" SMALLINT, "BASE" BOOLEAN, "URL" VARCHAR(100), "CODE" VARCHAR(20), "MONTE" SMALLINT);\n')
    return sql


# model: GS key, width (mm), DEBITMIN, DEBITMAX, fan, coil
HR_ROWS = {
    "450": (30, 400, 150, 550, "ZE0450", "BAE450"),
    "600": (35, 450, 250, 750, "ZE0600", "BAE600"),
    "1000": (45, 500, 400, 1200, "ZE1000", "BAE1000"),
    "1300": (62, 500, 550, 1550, "ZE1300", "BAE1300"),
    "1600": (62, 600, 700, 1900, "ZE1600", "BAE1600"),
    "2000": (80, 600, 900, 2100, "ZE2000", "BAE2000"),
}


def product_sql(shared):
    """`shared`: the shared database (its EC fans and the units' heaters)."""
    sql = header("Product database of VENTRA HS GT")
    sql += ('CREATE TABLE "HR" ("MODELE" VARCHAR(15) COLLATE NOCASE, "GS" VARCHAR(3), "DEBITMAX" VARCHAR(5), '
            '"DEBITMIN" VARCHAR(5), "LARGEUR" VARCHAR(5), "VENTILO" VARCHAR(6), "MAPPING" VARCHAR(6), '
            '"BAext" VARCHAR(12), "DEBITMAXByPass" VARCHAR(5));\nCREATE INDEX "HR_MODELE" ON "HR" (MODELE ASC);\n')
    rows = []
    for size, (gs, width, dmin, dmax, fan, coil) in HR_ROWS.items():
        for side in ("L", "R"):
            rows.append((f"{size} GT {side}", str(gs), str(dmax), str(dmin), str(width), f"{10 if side == 'R' else 20}{size[:2]}"[:6],
                         fan, coil, str(int(dmax * 0.9))))
    sql += inserts("HR", ["MODELE", "GS", "DEBITMAX", "DEBITMIN", "LARGEUR", "VENTILO", "MAPPING", "BAext", "DEBITMAXByPass"], rows)

    sql += ('\nCREATE TABLE "dessins" ("TYPEHR" VARCHAR(12) COLLATE NOCASE, "NODESSIN" INTEGER, "ZONE" SMALLINT, '
            '"DESSIN" VARCHAR(32), "LARG" SMALLINT);\nCREATE INDEX "dessins_NODESSIN" ON "dessins" (NODESSIN ASC);\n')
    drows = []
    for size in HR_ROWS:
        for side, no in (("R", 10), ("L", 20)):
            for zone in range(0, 12):
                drows.append((f"{size} GT {side}", no, zone, f"HSGT{size}{side}_{zone}", 650))
    # Drawing and price rows come with the configuration rows (50_config.sql).

    sql += ('\nCREATE TABLE "prix" ("TYPEHR" VARCHAR(12) COLLATE NOCASE, "NODESSIN" INTEGER, "CODEID" VARCHAR(12), '
            '"LIBELLE" VARCHAR(80), "PRIX" FLOAT, "DELAImin" VARCHAR(6), "MONTE" SMALLINT, "POIDS" FLOAT, "LONG" FLOAT);\n'
            'CREATE INDEX "prix_NODESSIN" ON "prix" (NODESSIN ASC);\n')
    prows = []
    for k, (size, (gs, width, dmin, dmax, fan, coil)) in enumerate(HR_ROWS.items()):
        base = 2800 + 900 * k
        for side, no in (("R", 10), ("L", 20)):
            prows.append((f"{size} GT {side}", no, f"01{k:02d}{no}"[:6], f"VENTRA HS GT {size} {side}", float(base), "4", 1,
                          float(180 + 60 * k), float(1400 + 100 * k)))
        prows.append((f"{size} GT L", 15, f"0200{k:02d}", f"Pre-heater {size}", 420.0 + 60 * k, "6", 1, 12.0, 0.0))
        prows.append((f"{size} GT R", 25, f"0201{k:02d}", f"Pre-heater {size}", 420.0 + 60 * k, "6", 1, 12.0, 0.0))
    prows.append(("ALL", 70, "010007", "Condensate pump", 310.0, "4", 0, 3.0, 0.0))
    prows.append(("ALL", 100001, "020009", "Kit SAT ZEK5 BA/KW", 260.0, "6", 0, 1.0, 0.0))

    sql += ('\nCREATE TABLE "options" ("ID" VARCHAR(6) COLLATE NOCASE, "CODE" VARCHAR(20), "LANGUE" VARCHAR(81), '
            '"PRIXDEV" VARCHAR(8), "NET" VARCHAR(8), "QTY" SMALLINT, "BASE" BOOLEAN, "URL" VARCHAR(100), "NUM" INTEGER, '
            '"MONTE" SMALLINT);\n')

    sql += ('\nCREATE TABLE "AlimKW" ("TYPEHR" VARCHAR(12) COLLATE NOCASE, "NbreKW" SMALLINT, "NbreAlim" SMALLINT, '
            + ", ".join(f'"Alim{c}{i}" VARCHAR(30)' for i in (1, 2) for c in ("V", "A", "Prot")) + ');\n')
    # Line 1 feeds the two EC fans (HR MAPPING) at their own supply and largest current; with the electric
    # pre-heater a second line feeds it at its power and supply (singularites). A protection
    # stays where its rating covers the line's current.
    arows = []
    for size, (gs, width, dmin, dmax, fan, coil) in HR_ROWS.items():
        fans = 2 * supplies.fan_current(shared, fan)
        fan_line = (supplies.volts_text(supplies.fan_supply(shared, fan)), supplies.amps_text(fans),
                    supplies.protection(fans, "C10"))
        for side in ("L", "R"):
            model = f"{size} GT {side}"
            arows.append((model, 0, 1) + fan_line + ("", "", ""))
            kw, supply = supplies.heaters(shared, "VENTRAHSGT", model)["KWin"]
            heater = supplies.heater_current(kw, supply)
            arows.append((model, 1, 2) + fan_line + (supplies.volts_text(supply), supplies.amps_text(heater),
                                                     supplies.protection(heater, "C16")))
    sql += inserts("AlimKW", ["TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2", "AlimProt2"], arows)
    return sql


# The energy-performance certificate of the unit articles (the first price line of each model
# and hand): system type, the yes/no rows, the largest fan power, four airflows and the
# laboratory; the efficiencies at the four airflows are the exchanger's, which
# tools/ecodesign-rows writes (66_lot6_figures.sql).
def hsgt_documents_sql(shared_sql_texts, shared_db):
    sql = ("-- Document data of VENTRA HS GT: the energy-performance certificate rows (the 2000 GT rows\n"
           "-- are those tools/catalogue-gen/certificates.py writes into 61_certificates.sql) and the supply variant of the 1300 GT with its electric pre-heater on one\n"
           "-- supply. Written by tools/catalogue-gen/gen_catalogue.py; edit the generator, not this file.\n\n")
    sql += peb_table_sql()
    # size: article code stem, laboratory; the four airflows are those of the size's airflow
    # range (HR_ROWS: DEBITMIN .. DEBITMAX), the fans' largest power that of its two EC fans over
    # that range
    figures = {"450": ("6045", "LABOEXTERNE"),
               "600": ("6060", "LABOEXTERNE"),
               "1000": ("6100", "LABOEXTERNE"),
               "1300": ("6130", "kvg"),
               "1600": ("6160", "kvg")}
    shared = certificates.load(shared_sql_texts)
    rows = []
    for size in figures:
        stem, labo = figures[size]
        _gs, _width, dmin, dmax, fan, _coil = HR_ROWS[size]
        debits = tuple(str(peb_airflow(dmax, dmin, share)) for share in PEB_SHARES)
        wmax = f"2 x {round(largest_fan_power(fan_curve(shared, fan), dmin, dmax))}"
        for k, side in enumerate(("R", "L"), start=1):
            rows.append((f"{stem}0{k}", f"{size} GT {side}", "D", 1, 1, 1, 1, 1, 0, 1, wmax) + debits
                        + ("", "", "", "", labo))
    sql += inserts("CertifPEB", PEB_COLUMNS, rows)
    # The 1300 GT with its pre-heater on one line: the fans' and the heater's currents.
    kw, supply = supplies.heaters(shared_db, "VENTRAHSGT", "1300 GT R")["KWin"]
    one_line = 2 * supplies.fan_current(shared_db, HR_ROWS["1300"][4]) + supplies.heater_current(kw, supply)
    sql += ("\nUPDATE \"AlimKW\" SET \"NbreAlim\" = 1, \"AlimV1\" = '400 V 3N~', "
            f"\"AlimA1\" = '{supplies.amps_text(one_line)}', \"AlimProt1\" = '{supplies.protection(one_line, 'C20')}', "
            "\"AlimV2\" = '', \"AlimA2\" = '', \"AlimProt2\" = '' WHERE \"TYPEHR\" IN ('1300 GT R', '1300 GT L') AND \"NbreKW\" = 1;\n")
    return sql


def kev_plan_section(repo, code):
    """The cross-section (height, width in mm) of a KEV unit's casing, from its plan
    (data/Drawings/KEV/<code>.svg): the front view's vertical dimension is its height, the
    side view's (the right-hand one) horizontal dimension its width. The plans hold no panel
    thickness: the section is the casing's outer one."""
    import xml.etree.ElementTree as ET
    ns = "{http://www.w3.org/2000/svg}"
    root = ET.parse(os.path.join(repo, "data", "Drawings", "KEV", f"{code}.svg")).getroot()
    height, horizontals = None, []
    for g in root.iter(f"{ns}g"):
        if g.get("class") != "dim":
            continue
        line, text = g.find(f"{ns}line"), g.find(f"{ns}text")
        figure = float(text.text.split()[0])
        x1, x2, y1, y2 = (float(line.get(k)) for k in ("x1", "x2", "y1", "y2"))
        if x1 == x2:
            height = figure
        elif y1 == y2:
            horizontals.append((min(x1, x2), figure))
    if height is None or len(horizontals) < 2:
        raise SystemExit(f"KEV {code}: its plan gives no height and width")
    return height, max(horizontals)[1]


def korda_section(product_sql_text):
    """The cross-section (height, width in mm) of each KORDA unit by article code: its casing's
    A and B (the plan's outer dimensions; no panel thickness is held)."""
    product = certificates.load([product_sql_text])
    sections = {code: (float(a), float(b)) for code, a, b in product.execute('SELECT CODEID, A, B FROM "korda"')}
    return lambda code: sections[code]


def fan_unit_lot6_sql(range_name, product_sql_text, shared_sql_texts, table, ec_types, configurations, running_bounds,
                      single_fan_sizes=(), section=None):
    """The Ecodesign rows of a fan-unit range from its product database and the shared fan
    tables (the SQL texts written before): one per EC unit (and casing configuration), keyed
    by the model text of its size ("KEV 400") and its article code, its figures those of the
    unit at its nominal point as the program evaluates it."""
    shared = certificates.load(shared_sql_texts)
    product = certificates.load([product_sql_text])
    rows = fan_unit_lot6_rows(product, shared, range_name, table, ec_types, configurations, running_bounds,
                              single_fan_sizes=single_fan_sizes, section=section)
    by = " and casing configuration (CONFIGURATION)" if any("CONFIGURATION" in v for v in rows) else ""
    return lot6_sql(rows, key="TYPEHR", comment=(
        f"-- Ecodesign (ErP Lot 6) information of the {range_name} fan units: one CertifLOT6 row per EC unit{by},\n"
        f"-- keyed by the model text of its size (TYPEHR) and its article code (CODEID), non-residential units\n"
        f"-- with one air flow, each at its nominal point as the program evaluates the unit.\n"
        "-- Written by tools/catalogue-gen/gen_catalogue.py; edit the generator, not this file.\n\n"))


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--keys", default=None, help="the shared text keys (default: data/texts/shared/keys.tsv)")
    ap.add_argument("--repo", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    a = ap.parse_args()
    repo = os.path.abspath(a.repo)
    keys = read_tsv(a.keys or os.path.join(repo, "data", "texts", "shared", "keys.tsv"))
    # The project's own keys: every TSV of data/texts (one file per area), in name order.
    tdir = os.path.join(repo, "data", "texts")
    new = []
    for name in sorted(os.listdir(tdir)):
        if name.endswith(".tsv"):
            new += read_tsv(os.path.join(tdir, name))
    shared = os.path.join(repo, "data", "DatasKalvorGroup")
    write(os.path.join(shared, "10_languages.sql"), languages_sql(keys, new))
    write(os.path.join(repo, "framework", "core", "tests", "translated_language.sql"), translated_language_sql(keys, new))
    write(os.path.join(shared, "20_description.sql"), description_sql())
    write(os.path.join(shared, "30_listeoptions.sql"), listeoptions_sql())
    write(os.path.join(shared, "40_terms_absorption.sql"), small_families_sql())
    write(os.path.join(shared, "50_devise_rooms.sql"), misc_sql())
    fan_sql = fan_tables_sql()
    write(os.path.join(shared, "60_catalogue.sql"), fan_sql)
    # the shared tables just written, with the programs' components (their heaters)
    shared_db = certificates.load_files(sorted(glob.glob(os.path.join(shared, "*.sql"))))
    write(os.path.join(repo, "data", "DatasVENTRAHSGT", "10_product.sql"), product_sql(shared_db))
    write(os.path.join(repo, "data", "DatasVENTRAHSGT", "60_documents.sql"), hsgt_documents_sql([fan_sql], shared_db))
    write(os.path.join(repo, "data", "FanSelection", "FanSelectionData.xml"), fan_selection_xml())
    kev_sql, korda_sql = kev_product_sql(), korda_product_sql()
    write(os.path.join(repo, "data", "DatasKEV", "10_product.sql"), kev_sql)
    write(os.path.join(repo, "data", "DatasKORDA", "10_product.sql"), korda_sql)
    # The fan units' certificates from the tables just written: the shared fan tables and
    # each range's units.
    shared_sql = [fan_sql]
    write(os.path.join(repo, "data", "DatasKEV", "65_lot6.sql"),
          fan_unit_lot6_sql("KEV", kev_sql, shared_sql, "kev", ("ZEK",), {"ZEK": [(None, ("PDC_A", "PDC_B"))]}, False,
                            section=lambda code: kev_plan_section(repo, code)))
    # A KORDA unit of any EC type is built in each casing configuration its coefficients give;
    # size 4 with one fan only (MONO).
    korda_configurations = [("MONO", ("PDC_A_M", "PDC_B_M")), ("DUO", ("PDC_A_D", "PDC_B_D")),
                            ("QUATTRO", ("PDC_A_Q", "PDC_B_Q"))]
    write(os.path.join(repo, "data", "DatasKORDA", "65_lot6.sql"),
          fan_unit_lot6_sql("KORDA", korda_sql, shared_sql, "korda", ("ZEK3", "ZEK5", "wZEK"),
                            {t: korda_configurations for t in ("ZEK3", "ZEK5", "wZEK")}, True, single_fan_sizes=("4",),
                            section=korda_section(korda_sql)))

if __name__ == "__main__":
    main()
