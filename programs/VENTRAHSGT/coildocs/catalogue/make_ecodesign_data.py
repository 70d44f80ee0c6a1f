#!/usr/bin/env python3
"""Writes the Ecodesign sample data of VENTRA HS GT.

- data/DatasVENTRAHSGT/65_lot6.sql: table CertifLOT6, one row per unit article code with the
  non-residential bidirectional typology "txt0745".
- data/Drawings/VENTRAHSGT/EcodesignArea<model> 2018.svg: the Ecodesign 2018 area graph of
  each model code. Render them to PNG with kv_svg2png (tools/svg2png).

Usage: make_ecodesign_data.py [repository root]
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "tools", "catalogue-gen"))
from certificates import LOT6_COLUMNS as COLUMNS, computed_left_empty  # noqa: E402
from ecodesign_graph import svg  # noqa: E402

# Model code, article code, airflow range (m3/h), nominal airflow (m3/h).
MODELS = [
    ("450 GT R", "604501", 150, 550, 450), ("450 GT L", "604502", 150, 550, 450),
    ("600 GT R", "606001", 250, 750, 600), ("600 GT L", "606002", 250, 750, 600),
    ("1000 GT R", "610001", 400, 1200, 1000), ("1000 GT L", "610002", 400, 1200, 1000),
    ("1300 GT R", "613001", 550, 1550, 1300), ("1300 GT L", "613002", 550, 1550, 1300),
    ("1600 GT R", "616001", 700, 1900, 1600), ("1600 GT L", "616002", 700, 1900, 1600),
    ("2000 GT R", "620001", 900, 2100, 2000), ("2000 GT L", "620002", 900, 2100, 2000),
]

def comma(v, d):
    return f"{v:.{d}f}".replace(".", ",")


def q(s):
    return "'" + s.replace("'", "''") + "'"


def row(model, code, dmin, dmax, nominal):
    """The row's declared point (nominal airflow, 200 Pa) and facts; the figures the program
    evaluates there (with the casing's sound power its fans radiate) are written by
    tools/ecodesign-rows into 66_lot6_figures.sql."""
    size = int(model.split()[0])
    m3s = nominal / 3600.0
    v = {c: "" for c in COLUMNS}
    v.update(CODEID=code, TYPEHR=model, FABRICANT="Kalvor Group", MOTORISATION="txt9080",
             TYPESRC="txt9082", FUITESext="1,5", FUITESint="2,0")
    v.update(TYPOLOGIE="txt0745", DEBITnominal=comma(m3s, 2), PRESSIONextNom="200",
             PERFENERGIEFILTREpulsion="ePM1 55% (F7)", PERFENERGIEFILTREextraction="ePM10 50% (M5)")
    return computed_left_empty(v)


def sql():
    out = ["-- Ecodesign (ErP Lot 6) information of VENTRA HS GT: one CertifLOT6 row per unit",
           "-- article code. Written by",
           "-- programs/VENTRAHSGT/coildocs/catalogue/make_ecodesign_data.py.",
           "",
           'CREATE TABLE IF NOT EXISTS "CertifLOT6" (' +
           ", ".join(f'"{c}" VARCHAR(60)' + (' COLLATE "UNI"' if c == "CODEID" else "") for c in COLUMNS) + ");",
           'CREATE INDEX IF NOT EXISTS "CertifLOT6_CODEID" ON "CertifLOT6" (CODEID ASC);']
    for m in MODELS:
        v = row(*m)
        out.append('INSERT INTO "CertifLOT6" (' + ", ".join(f'"{c}"' for c in COLUMNS) + ") VALUES (" +
                   ", ".join(q(v[c]) for c in COLUMNS) + ");")
    return "\n".join(out) + "\n"


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "..", "..")
    with open(os.path.join(root, "data", "DatasVENTRAHSGT", "65_lot6.sql"), "w", encoding="utf-8") as f:
        f.write(sql())
    draw = os.path.join(root, "data", "Drawings", "VENTRAHSGT")
    for model, _code, dmin, dmax, _nom in MODELS:
        with open(os.path.join(draw, f"EcodesignArea{model} 2018.svg"), "w", encoding="utf-8") as f:
            f.write(svg(model, dmin, dmax))


if __name__ == "__main__":
    main()
