#!/usr/bin/env python3
"""Writes data/DatasPARIODV/60_documents.sql: the certificate rows of every PARIO DV unit
article (each model's unit and the heater versions of the 300T and 400T models), the
energy-performance certificate (CertifPEB) and the Ecodesign information (CertifLOT6), with
figures of our own from the model's airflow range. Usage: make_documents_sql.py <repo>"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "catalogue-gen"))
from certificates import PEB_COLUMNS, lot6_sql, lot6_values, peb_table_sql  # noqa: E402
from pario_models import unit_articles  # noqa: E402

# Rows whose figures the documents' examples name: the 300T R (360 m3/h down to 200), the
# 450 GT R with its airflow measurement on both sides, the 450 BE R of the KVG laboratory on
# alternating current, the 450 R.
PEB_FIXED = {
    "070000": ("D", 1, 1, 0, 0, 1, 1, 1, "90", ("360", "300", "250", "200"), ("90,1", "91,0", "91,8", "92,5"), "LABOEXTERNE"),
    "070004": ("D", 1, 1, 1, 1, 1, 0, 1, "110", ("495", "450", "350", "300"), ("91,2", "92,0", "92,9", "93,6"), "LABOEXTERNE"),
    "070010": ("D", 1, 1, 1, 1, 1, 0, 0, "105", ("450", "400", "300", "200"), ("89,5", "90,2", "91,0", "91,9"), "kvg"),
    "070014": ("D", 1, 1, 1, 1, 0, 0, 1, "105", ("450", "400", "300", "200"), ("89,5", "90,2", "91,0", "91,9"), "Labo externe"),
}


def q(v):
    if isinstance(v, int):
        return str(v)
    return "'" + str(v).replace("'", "''") + "'"


def peb_row(code, model, f, k):
    if code in PEB_FIXED:
        typ, a, e, mi, mo, bp, bp100, dc, w, debits, rends, labo = PEB_FIXED[code]
        return (code, model, typ, a, e, mi, mo, bp, bp100, dc, w) + debits + rends + (labo,)
    dmax = f[5]
    bypass = 0 if f[9] is None else 1
    debits = tuple(str(round(dmax * s)) for s in (1.0, 0.75, 0.5, 0.25))
    rends = tuple(f"{82 + 2 * i + k % 3},{(3 * i + k) % 10}" for i in range(4))
    fans = max(60, round(dmax * 0.1 / 10) * 10)
    return (code, model, "D", 1, 1, 1, 0, bypass, 0, 1, f"2 x {fans}") + debits + rends + ("LABOEXTERNE",)


def documents_sql():
    sql = ("-- Document data of PARIO DV: the energy-performance certificate rows and the Ecodesign\n"
           "-- information rows of every unit article code.\n"
           "-- Written by programs/PARIODV/catalogue/make_documents_sql.py; edit the generator, not this file.\n\n")
    sql += peb_table_sql()
    lot6 = []
    for k, (code, model, f, _nd, _label) in enumerate(unit_articles()):
        sql += (f'INSERT INTO "CertifPEB" ({", ".join(chr(34) + c + chr(34) for c in PEB_COLUMNS)}) VALUES ('
                + ", ".join(q(v) for v in peb_row(code, model, f, k)) + ");\n")
        lot6.append(lot6_values(code, model, f[5], two_flows=True, step=k))
    sql += "\n" + lot6_sql(lot6)
    return sql


def main():
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", ".."))
    with open(os.path.join(repo, "data", "DatasPARIODV", "60_documents.sql"), "w", encoding="utf-8", newline="\n") as f:
        f.write(documents_sql())


if __name__ == "__main__":
    main()
