#!/usr/bin/env python3
"""Writes data/DatasPARIODV/10_product.sql: the PARIO DV product database (HR, dessins, prix,
options, AlimKW). Usage: make_sample_sql.py <repo>"""
import glob
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "catalogue-gen"))
from pario_models import models  # noqa: E402
from certificates import load_files  # noqa: E402
import supplies  # noqa: E402


def q(v):
    if v is None:
        return "NULL"
    if isinstance(v, (int, float)):
        return repr(v)
    return "'" + str(v).replace("'", "''") + "'"


def inserts(table, cols, rows):
    c = ", ".join(f'"{x}"' for x in cols)
    return "".join(f'INSERT INTO "{table}" ({c}) VALUES ({", ".join(q(v) for v in r)});\n' for r in rows)


def supply_rows(shared):
    """The AlimKW rows of every model by heater count: line 1 feeds the unit's two fans (HR
    MAPPING); with one heater a second line feeds the larger of the two heaters the model
    offers, with both heaters that line feeds both. Each current is the one its line carries
    (the fans' largest currents, the heaters' power at their supply) at the voltage of what it
    feeds (the fans' own supply, the heaters'); a protection stays where its rating covers that
    current."""
    rows = []
    for code, f, hand, outdoor in models():
        fans = 2 * supplies.fan_current(shared, f[7])
        kw = supplies.heaters(shared, "PARIODV", code)
        if set(kw) != {"KWin", "KWout"}:
            raise SystemExit(f"PARIO DV {code}: no pre- and post-heater in singularites")
        one = max(kw.values(), key=lambda h: supplies.heater_current(*h))
        both = sum(supplies.heater_current(*h) for h in kw.values())
        if kw["KWin"][1] != kw["KWout"][1]:
            raise SystemExit(f"PARIO DV {code}: its heaters have two supplies")
        fan_line = (supplies.volts_text(supplies.fan_supply(shared, f[7])), supplies.amps_text(fans), supplies.protection(fans, "C10"))
        rows.append((code, 0, 1) + fan_line + ("", "", ""))
        for count, current, volts in ((1, supplies.heater_current(*one), one[1]), (2, both, kw["KWin"][1])):
            rows.append((code, count, 2) + fan_line
                        + (supplies.volts_text(volts), supplies.amps_text(current),
                           supplies.protection(current, "C16")))
    return rows


def product_sql(shared):
    sql = ("-- Product database of PARIO DV\n"
           "-- Written by programs/PARIODV/catalogue/make_sample_sql.py; edit the generator, not this file.\n\n")
    sql += ('CREATE TABLE "HR" ("MODELE" VARCHAR(15) COLLATE NOCASE, "GS" VARCHAR(3), "DEBITMAX" VARCHAR(5), '
            '"DEBITMIN" VARCHAR(5), "LARGEUR" VARCHAR(5), "VENTILO" VARCHAR(6), "MAPPING" VARCHAR(6), '
            '"BAext" VARCHAR(12), "DEBITMAXByPass" VARCHAR(5));\nCREATE INDEX "HR_MODELE" ON "HR" (MODELE ASC);\n')
    rows = []
    for code, f, hand, outdoor in models():
        fam, plate, gs, width, dmin, dmax, fan, mapping, coil, bypass = f[:10]
        rows.append((code, str(gs), str(dmax), str(dmin), str(width), fan, mapping, coil,
                     None if bypass is None else str(bypass)))
    sql += inserts("HR", ["MODELE", "GS", "DEBITMAX", "DEBITMIN", "LARGEUR", "VENTILO", "MAPPING", "BAext",
                          "DEBITMAXByPass"], rows)

    # TYPEHR holds the longest model code ("1000 GT R OUT", 13 characters).
    sql += ('\nCREATE TABLE "dessins" ("TYPEHR" VARCHAR(15) COLLATE NOCASE, "NODESSIN" INTEGER, "ZONE" SMALLINT, '
            '"DESSIN" VARCHAR(32), "LARG" SMALLINT);\nCREATE INDEX "dessins_NODESSIN" ON "dessins" (NODESSIN ASC);\n')
    # The rows of the unit drawings and their zone pictures are 60_zone_drawings.sql (pario_drawings).

    sql += ('\nCREATE TABLE "prix" ("TYPEHR" VARCHAR(15) COLLATE NOCASE, "CODEID" VARCHAR(12), "LIBELLE" VARCHAR(80), '
            '"CONSEIL" VARCHAR(80), "PRIX" FLOAT, "LONG" FLOAT, "LARG" FLOAT, "HAUT" FLOAT, "POIDS" FLOAT, '
            '"DELAImin" VARCHAR(6), "NODESSIN" INTEGER, "Monte" SMALLINT);\n'
            'CREATE INDEX "prix_NODESSIN" ON "prix" (NODESSIN ASC);\n')
    prows = []
    for k, (code, f, hand, outdoor) in enumerate(models()):
        price, weight = f[11], f[12]
        prows.append((code, f"07{k:04d}", f"PARIO DV {code}", "", float(price + (450 if outdoor else 0)),
                      float(1100 + 10 * f[3] // 10), float(f[3] + 300), 620.0, float(weight + (14 if outdoor else 0)),
                      "4", 10, 1))
    sql += inserts("prix", ["TYPEHR", "CODEID", "LIBELLE", "CONSEIL", "PRIX", "LONG", "LARG", "HAUT", "POIDS",
                            "DELAImin", "NODESSIN", "Monte"], prows)

    sql += ('\nCREATE TABLE "options" ("ID" VARCHAR(6) COLLATE NOCASE, "CODE" VARCHAR(20), "LANGUE" VARCHAR(81), '
            '"PRIXDEV" VARCHAR(8), "NET" VARCHAR(8), "QTY" SMALLINT, "BASE" BOOLEAN, "URL" VARCHAR(100), "NUM" INTEGER, '
            '"MONTE" SMALLINT);\n')

    sql += ('\nCREATE TABLE "AlimKW" ("TYPEHR" VARCHAR(15) COLLATE NOCASE, "NbreKW" SMALLINT, "NbreAlim" SMALLINT, '
            + ", ".join(f'"Alim{c}{i}" VARCHAR(30)' for i in (1, 2) for c in ("V", "A", "Prot")) + ');\n')
    arows = supply_rows(shared)
    sql += inserts("AlimKW", ["TYPEHR", "NbreKW", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2", "AlimA2",
                              "AlimProt2"], arows)
    return sql


def main():
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", ".."))
    path = os.path.join(repo, "data", "DatasPARIODV", "10_product.sql")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(product_sql(load_files(sorted(glob.glob(os.path.join(repo, "data", "DatasKalvorGroup", "*.sql"))))))


if __name__ == "__main__":
    main()
