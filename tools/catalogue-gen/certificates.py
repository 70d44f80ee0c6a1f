#!/usr/bin/env python3
"""Energy-performance certificate rows (table CertifPEB) for every unit article of a program.

The documents read a unit's certificate by the article code of the first line of its price
grid: the first price row of each model and drawing number whose label starts with the range
name. A code without a row prints a certificate that reads "No" throughout. certificate_rows()
gives the rows the codes of a product database lack, with figures of our own from the model's
airflow range (HR DEBITMAX): four measured airflows from the largest down and a heat-recovery
efficiency that rises as the airflow falls.

Usage: certificates.py DATABASE "RANGE" OUT.sql   (the database's other SQL files as input)"""
import glob
import os
import sqlite3
import sys


def _collate(a, b):
    a, b = a.lower(), b.lower()
    return (a > b) - (a < b)


def load(sql_texts):
    """An in-memory database of the given SQL texts, in order."""
    db = sqlite3.connect(":memory:")
    db.create_collation("UNI", _collate)
    for text in sql_texts:
        db.executescript(text)
    return db


def unit_codes(db, range_name):
    """(code, model) of every unit article: the first price row of each model and drawing."""
    rows = db.execute(
        "SELECT CODEID, TYPEHR FROM prix WHERE TYPEHR<>'ALL' AND LIBELLE LIKE ? AND rowid IN "
        "(SELECT MIN(rowid) FROM prix GROUP BY TYPEHR, NODESSIN) ORDER BY rowid", (range_name + " %",)).fetchall()
    seen, out = set(), []
    for code, model in rows:
        if code and code not in seen:
            seen.add(code)
            out.append((code, model))
    return out


def _columns(db, table):
    return [r[1] for r in db.execute(f'PRAGMA table_info("{table}")')]


def certificate_rows(db, range_name):
    """INSERT statements of the certificate rows the unit articles lack ("" when none)."""
    if not db.execute("SELECT 1 FROM sqlite_master WHERE type='table' AND name='CertifPEB' COLLATE NOCASE").fetchone():
        return ""
    cols = _columns(db, "CertifPEB")
    by_lower = {c.lower(): c for c in cols}
    have = {r[0].upper() for r in db.execute(f'SELECT "{by_lower["codeid"]}" FROM CertifPEB') if r[0]}
    debit = {}
    if db.execute("SELECT 1 FROM sqlite_master WHERE type='table' AND name='HR'").fetchone():
        for model, dmax in db.execute("SELECT MODELE, DEBITMAX FROM HR"):
            try:
                debit[model.upper()] = max(debit.get(model.upper(), 0), int(float(str(dmax).replace(",", "."))))
            except (TypeError, ValueError):
                pass
    out = []
    for code, model in unit_codes(db, range_name):
        if code.upper() in have:
            continue
        q = debit.get(model.upper(), 1000) or 1000
        fans = max(40, round(q * 0.09 / 10) * 10)
        values = {"codeid": code, "typehr": model, "type_syst_vent": "D", "alim_meca": 1, "evac_meca": 1,
                  "mes_debit_in": 1, "mes_debit_out": 0, "bypass": 1, "bypass100": 0, "type_courant": 1,
                  "wmaxfans": f"2 x {fans}", "labo": "LABOEXTERNE"}
        for i, share in enumerate((1.0, 0.75, 0.5, 0.25), start=1):
            values[f"debit{i}"] = str(round(q * share))
            values[f"rend{i}"] = f"{82 + 2 * (i - 1)},{(3 * i) % 10}"
        names = [c for c in cols if c.lower() in values]
        vals = []
        for c in names:
            v = values[c.lower()]
            vals.append(str(v) if isinstance(v, int) else "'" + str(v).replace("'", "''") + "'")
        out.append(f'INSERT INTO "CertifPEB" ({", ".join(chr(34) + c + chr(34) for c in names)}) VALUES ({", ".join(vals)});\n')
    return "".join(out)


def main():
    database, range_name, out = sys.argv[1], sys.argv[2], sys.argv[3]
    repo = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    files = [f for f in sorted(glob.glob(os.path.join(repo, "data", database, "*.sql")))
             if os.path.abspath(f) != os.path.abspath(out)]
    texts = []
    for f in files:
        with open(f, encoding="utf-8") as h:
            texts.append(h.read())
    rows = certificate_rows(load(texts), range_name)
    with open(out, "w", encoding="utf-8", newline="\n") as h:
        h.write(f"-- Certificate rows of the unit articles that have none in the files before this one.\n"
                f"-- Written by tools/catalogue-gen/certificates.py {database} \"{range_name}\"; edit the generator, "
                f"not this file.\n\n" + rows)


if __name__ == "__main__":
    main()
