#!/usr/bin/env python3
"""Writes data/DatasPARIODV/60_documents.sql: the certificate rows of every unit article (each
model's unit and the heater versions of the 300T and 400T models), the energy-performance
certificate (CertifPEB) and the Ecodesign information (CertifLOT6). The articles of one model
share one casing, so one certified range: the airflows of its rows are those of the model's
airflow range (HR DEBITMIN .. DEBITMAX), its fans' largest power the largest power its EC fan
(HR MAPPING) draws over that range on its full-speed curve, and every figure is the same for the
unit and its heater versions. The Ecodesign rows' evaluated figures (efficiency, internal drops,
powers, SFPint, SPI) are the program's own at the row's point: tools/ecodesign-rows writes them
into 66_lot6_figures.sql. Usage: make_documents_sql.py <repo>"""
import glob
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "catalogue-gen"))
import certificates  # noqa: E402
from certificates import (PEB_COLUMNS, PEB_SHARES, fan_curve, largest_fan_power, lot6_sql, lot6_values,  # noqa: E402
                          peb_airflow, peb_table_sql)
from pario_models import unit_articles  # noqa: E402

# The models whose certificate facts the documents' examples name (the system's yes/no rows and
# the laboratory): the 300T R on alternating current, the 450 GT R with its airflow measurement
# on both sides, the 450 BE R of the KVG laboratory on alternating current, the 450 R. Their
# heater versions are the same casing and share them. The efficiencies at the four airflows are
# the exchanger's, which tools/ecodesign-rows writes (66_lot6_figures.sql).
PEB_FIXED = {
    "300T R": ("D", 1, 1, 0, 0, 1, "LABOEXTERNE"),
    "450 GT R": ("D", 1, 1, 1, 1, 1, "LABOEXTERNE"),
    "450 BE R": ("D", 1, 1, 1, 1, 0, "kvg"),
    "450 R": ("D", 1, 1, 1, 1, 0, "Labo externe"),
}


def q(v):
    if isinstance(v, int):
        return str(v)
    return "'" + str(v).replace("'", "''") + "'"


def peb_row(code, model, f, k, shared):
    dmin, dmax, fan = f[4], f[5], f[7]
    bypass = 0 if f[9] is None else 1
    debits = tuple(str(peb_airflow(dmax, dmin, s)) for s in PEB_SHARES)
    watts = f"2 x {round(largest_fan_power(fan_curve(shared, fan), dmin, dmax))}"
    typ, a, e, mi, mo, dc, labo = PEB_FIXED.get(model, ("D", 1, 1, 1, 0, 1, "LABOEXTERNE"))
    rends = ("", "", "", "")
    return (code, model, typ, a, e, mi, mo, bypass, 0, dc, watts) + debits + rends + (labo,)


def documents_sql(repo):
    shared = certificates.load([open(f, encoding="utf-8").read()
                                for f in sorted(glob.glob(os.path.join(repo, "data", "DatasKalvorGroup", "*.sql")))])
    sql = ("-- Document data of PARIO DV: the energy-performance certificate rows and the Ecodesign\n"
           "-- information rows of every unit article code, the same for every article of one model.\n"
           "-- Written by programs/PARIODV/catalogue/make_documents_sql.py; edit the generator, not this file.\n\n")
    sql += peb_table_sql()
    lot6 = []
    index = {}
    for code, model, f, _nd, _label in unit_articles():
        # The model's place in the catalogue varies the figures from one casing to the next.
        k = index.setdefault(model, len(index))
        sql += (f'INSERT INTO "CertifPEB" ({", ".join(chr(34) + c + chr(34) for c in PEB_COLUMNS)}) VALUES ('
                + ", ".join(q(v) for v in peb_row(code, model, f, k, shared)) + ");\n")
        # The row's declared point; its evaluated figures are written by tools/ecodesign-rows.
        lot6.append(lot6_values(code, model, f[5], two_flows=True, step=k, computed=True))
    sql += "\n" + lot6_sql(lot6)
    return sql


def main():
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", ".."))
    with open(os.path.join(repo, "data", "DatasPARIODV", "60_documents.sql"), "w", encoding="utf-8", newline="\n") as f:
        f.write(documents_sql(repo))


if __name__ == "__main__":
    main()
