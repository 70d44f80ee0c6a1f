#!/usr/bin/env python3
"""Writes a catalogue program's sample data from its per-program tables.

Usage: catalogue_program.py PROGRAM [--repo .]

PROGRAM names a module of tools/catalogue-gen/programs/ (for example LUMERAKMVARDcata) that
defines the range: DATABASE, PRODUCT_KEY, SIZES (model code, drawing base, size code, fans
per fan type), FANS (fan code, graphmin, graphmax, debitlim), PRICES (a function giving the
price rows), OPTIONS (the shared option rows of the program's column); a range with tables of
its own defines product_sql(generator) and PICTURES (further drawings by name). Written:
  data/<DATABASE>/10_product.sql         HR, dessins, prix, options (empty), AlimKW
  data/DatasKalvorGroup/<SHARED_FILE>    the program's fans and option rows in the shared database
  data/Drawings/<PROGRAM>/<DESSIN>.svg   the unit drawings of the dessins rows
"""
import argparse
import importlib
import os
import sys


def q(v):
    if v is None:
        return "NULL"
    if isinstance(v, bool):
        return "1" if v else "0"
    if isinstance(v, (int, float)):
        return repr(v)
    return "'" + str(v).replace("'", "''") + "'"


def inserts(table, cols, rows):
    c = ", ".join(f'"{x}"' for x in cols)
    return "".join(f'INSERT INTO "{table}" ({c}) VALUES ({", ".join(q(v) for v in r)});\n' for r in rows)


def comma(x, decimals=None):
    s = f"{x:.{decimals}f}" if decimals is not None else (str(int(x)) if float(x).is_integer() else repr(float(x)))
    return s.replace(".", ",")


def header(what, program):
    return (f"-- {what}\n-- Written by tools/catalogue-gen/catalogue_program.py {program}; "
            "edit the program's tables, not this file.\n\n")


def product_sql(t, program):
    sql = header(f"Product database of {t.RANGE}", program)
    sql += ('CREATE TABLE "HR" ("MODELE" VARCHAR(16) COLLATE NOCASE, "GS" VARCHAR(3), "DEBITMAX" VARCHAR(5), '
            '"DEBITMIN" VARCHAR(5), "LARGEUR" VARCHAR(5), "VENTILO" VARCHAR(6), "MAPPING" VARCHAR(6), '
            '"NV" VARCHAR(12), "BAext" VARCHAR(12), "GStype" VARCHAR(10), "FANtype" VARCHAR(3) COLLATE NOCASE, '
            '"FLUX" VARCHAR(10) COLLATE NOCASE, "DEBITMAXByPass" VARCHAR(5));\n'
            'CREATE INDEX "HR_MODELE" ON "HR" (MODELE ASC);\n')
    fans = {f[0]: f for f in t.FANS}
    rows = []
    for s in t.SIZES:
        for flux in ("PULSION", "EXTRACTION"):
            for fantype, fan in s["fans"].items():
                _, gmin, gmax, _lim = fans[fan]
                rows.append((s["model"], "", str(gmax), str(gmin), str(s["width"]), fan, fan, "", "", "RW",
                             fantype, flux, ""))
    sql += inserts("HR", ["MODELE", "GS", "DEBITMAX", "DEBITMIN", "LARGEUR", "VENTILO", "MAPPING", "NV", "BAext",
                          "GStype", "FANtype", "FLUX", "DEBITMAXByPass"], rows)

    sql += ('\nCREATE TABLE "dessins" ("NODESSIN" INTEGER, "ZONE" SMALLINT, "DESSIN" VARCHAR(32), "LARG" SMALLINT);\n'
            'CREATE INDEX "dessins_NODESSIN" ON "dessins" (NODESSIN ASC);\n')
    sql += inserts("dessins", ["NODESSIN", "ZONE", "DESSIN", "LARG"], [(n, z, d, w) for n, z, d, w, _ in t.drawings()])

    sql += ('\nCREATE TABLE "prix" ("TYPEHR" VARCHAR(16) COLLATE NOCASE, "NODESSIN" INTEGER, "CODEID" VARCHAR(6), '
            '"LIBELLE" VARCHAR(80), "PRIX" FLOAT, "POIDS" FLOAT, "DELAImin" VARCHAR(6), "MONTE" SMALLINT, '
            '"HAUT" FLOAT, "LARG" FLOAT);\nCREATE INDEX "prix_NODESSIN" ON "prix" (NODESSIN ASC);\n')
    sql += inserts("prix", ["TYPEHR", "NODESSIN", "CODEID", "LIBELLE", "PRIX", "POIDS", "DELAImin", "MONTE", "HAUT",
                            "LARG"], t.prices())

    sql += ('\nCREATE TABLE "options" ("ID" VARCHAR(6) COLLATE NOCASE, "CODE" VARCHAR(20), "LANGUE" VARCHAR(80), '
            '"PRIXDEV" VARCHAR(8), "NET" VARCHAR(8), "QTY" SMALLINT, "BASE" BOOLEAN, "URL" VARCHAR(100), '
            '"MONTE" SMALLINT);\nCREATE INDEX "options_ID" ON "options" (ID ASC);\n')

    sql += ('\nCREATE TABLE "AlimKW" ("TYPEHR" VARCHAR(16) COLLATE NOCASE, "NbreKW" SMALLINT, "FANtype" VARCHAR(3), '
            '"NbreAlim" SMALLINT, ' + ", ".join(f'"Alim{c}{i}" VARCHAR(30)' for i in (1, 2) for c in ("V", "A", "Prot"))
            + ');\n')
    arows = []
    for s in t.SIZES:
        for fantype in s["fans"]:
            arows.append((s["model"], 0, fantype, 1, "230 V", s["amps"], "C10", "", "", ""))
            arows.append((s["model"], 1, fantype, 2, "230 V", s["amps"], "C10", "400 V", "8 A", "C16"))
    sql += inserts("AlimKW", ["TYPEHR", "NbreKW", "FANtype", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2",
                              "AlimA2", "AlimProt2"], arows)
    return sql


FAN_COLS = (["CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX",
             "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim"]
            + [f"{p}_{i:02d}" for p in ("M3H", "PSTAT", "RPM", "WATT", "AMP") for i in range(1, 11)])


def shared_sql(t, program):
    sql = header(f"{t.RANGE} rows of the shared database: fans and options", program)
    rows = []
    for code, gmin, gmax, lim in t.FANS:
        p0 = 450 + gmax // 10
        r = [code, f"EC fan {code}", "M3G150", "230 V", "A", str(gmin), str(gmax), str(gmin), str(gmax), "50", "AD-EC",
             "0", str(p0), str(lim)]
        pts = {"M3H": [], "PSTAT": [], "RPM": [], "WATT": [], "AMP": []}
        for i in range(10):
            qv = gmax * i / 9
            p = p0 * (1 - (qv / gmax) ** 2)
            w = max(20.0, qv / 3600 * p / 0.55 + 15)
            pts["M3H"].append(comma(round(qv)))
            pts["PSTAT"].append(comma(round(p)))
            pts["RPM"].append(comma(round(3000 - 400 * i / 9)))
            pts["WATT"].append(comma(round(w)))
            pts["AMP"].append(comma(w / 230 / 0.9, 2))
        for k in ("M3H", "PSTAT", "RPM", "WATT", "AMP"):
            r += pts[k]
        rows.append(r)
    sql += inserts("Fan_ecm", FAN_COLS, rows)
    sql += "\n"
    key = t.PRODUCT_KEY
    for oid, code, prix, net, taille, monte, texts, url in t.OPTIONS:
        sql += (f"INSERT INTO listeoptions00 (ID, CODE, PRIX, NET, FAN, MODELE, MK2, AMP, LIGNE, BAT, TAILLE, TYPE, "
                f"{key}, MONTE) VALUES ({q(oid)}, {q(code)}, {q(prix)}, {1 if net else 0}, '', '', '', NULL, '', '', "
                f"{q(taille)}, '', 'X', {monte});\n")
        for lid, text in enumerate(texts, start=1):
            u = url.replace("{lang}", ("en", "fr", "nl", "de")[lid - 1]) if url else ""
            sql += (f"INSERT INTO listeoptions{lid:02d} (NUM, LANGUE, URL) SELECT NUM, {q(text)}, {q(u)} "
                    f"FROM listeoptions00 WHERE ID = {q(oid)} AND CODE = {q(code)} AND {key} = 'X';\n")
    return sql


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("--repo", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    a = ap.parse_args()
    repo = os.path.abspath(a.repo)
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "programs"))
    t = importlib.import_module(a.program)
    # A range with tables of its own writes its product database itself.
    me = sys.modules[__name__]
    product = t.product_sql(me) if hasattr(t, "product_sql") else product_sql(t, a.program)
    write(os.path.join(repo, "data", t.DATABASE, "10_product.sql"), product)
    shared = shared_sql(t, a.program) + (t.shared_extra(me) if hasattr(t, "shared_extra") else "")
    write(os.path.join(repo, "data", "DatasKalvorGroup", t.SHARED_FILE), shared)
    for _, _, dessin, _, svg in t.drawings():
        if svg is not None:  # a picture shared by several rows is written once
            write(os.path.join(repo, "data", "Drawings", a.program, dessin + ".svg"), svg)
    for name, svg in getattr(t, "PICTURES", {}).items():
        write(os.path.join(repo, "data", "Drawings", a.program, name + ".svg"), svg)


if __name__ == "__main__":
    main()
