#!/usr/bin/env python3
"""Writes data/DatasKalvorGroup/73_korda_options.sql: the KORDA rows of the shared option
catalogue (listeoptions00 with the KORDA column) and their texts in the four languages.

The options form keeps a row for a unit when its FAN is not the other fan kind's ("ZEK" rows
for EC units, "AC" rows for AC units, "" for both), its AMP is at least the unit's current,
its TAILLE is empty or the unit's size code, its TYPE empty or the casing configuration and,
for EC units, its MODELE empty or the EC type of the list. The EC presets of the form: 370004
(ZEK3, sizes other than 4 and 6), 370030 (ZEK3, sizes 4 and 6), 370029 (ZEK5, sizes other
than 4 and 6), 370027 (ZEK5, sizes 4 and 6), and 370005 without mounting.

Usage: make_options_sql.py [repo]"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "catalogue-gen"))
from option_rows import option_rows_sql  # noqa: E402

# The sizes the controls for small units are made for: their article has a row for each, so
# that the options form offers it on those sizes only. The sheets print an accessory line
# (quantity, ID, code and text) cut to 55 characters: the texts are short enough to print whole.
SMALL_SIZES = ("4", "6")
# ID, CODE, price, net, FAN, MODELE, AMP, TAILLE, TYPE, mounted, texts (en, fr, nl, de)
OPTIONS = [
    ("370004", "SUP", "120", False, "", "", 99.0, "", "", 1,
     ("Anti-vibration mounts", "Supports antivibratoires", "Trillingsdempers", "Schwingungsdämpfer")),
    ("370005", "INT", "85", False, "", "", 99.0, "", "", 0,
     ("Repair switch", "Interrupteur de proximité", "Werkschakelaar", "Reparaturschalter")),
    *[("370030", "CTRL3S", "240", False, "ZEK", "ZEK3", 99.0, size, "", 1,
       ("EC control ZEK3, sizes 4 and 6", "Régulation EC ZEK3, tailles 4 et 6", "EC-regeling ZEK3, maten 4 en 6",
        "EC-Regelung ZEK3, Größen 4 und 6")) for size in SMALL_SIZES],
    ("370039", "TRA5", "310", False, "AC", "", 99.0, "", "", 1,
     ("Five-step transformer", "Transformateur 5 vitesses", "Transformator 5 standen", "Fünfstufentrafo")),
    ("370029", "CTRL5", "260", False, "ZEK", "ZEK5", 99.0, "", "", 1,
     ("EC speed control ZEK5", "Régulation EC ZEK5", "EC-regeling ZEK5", "EC-Regelung ZEK5")),
    *[("370027", "CTRL5S", "250", False, "ZEK", "ZEK5", 99.0, size, "", 1,
       ("EC control ZEK5, sizes 4 and 6", "Régulation EC ZEK5, tailles 4 et 6", "EC-regeling ZEK5, maten 4 en 6",
        "EC-Regelung ZEK5, Größen 4 und 6")) for size in SMALL_SIZES],
    ("370028", "CTRLW", "280", False, "ZEK", "wZEK", 99.0, "", "", 1,
     ("EC speed control wZEK", "Régulation EC wZEK", "EC-regeling wZEK", "EC-Regelung wZEK")),
    ("370032", "DISJ", "40", False, "", "", 0.01, "", "", 0,
     ("Motor protection", "Disjoncteur moteur", "Motorbeveiliging", "Motorschutz")),
    ("370033", "ROOF4", "150", False, "", "", 99.0, "4", "", 1,
     ("Roof cowl size 4", "Chapeau de toiture taille 4", "Dakkap maat 4", "Dachhaube Größe 4")),
    ("370034", "ROOF6", "180", False, "", "", 99.0, "6", "", 1,
     ("Roof cowl size 6", "Chapeau de toiture taille 6", "Dakkap maat 6", "Dachhaube Größe 6")),
    ("370035", "KITD", "95", False, "", "", 99.0, "", "DUO", 1,
     ("Coupling kit DUO", "Kit de couplage DUO", "Koppelset DUO", "Kupplungssatz DUO")),
    ("370036", "PARQ", "140", False, "", "", 99.0, "", "QUATTRO", 1,
     ("Partition wall QUATTRO", "Cloison QUATTRO", "Scheidingswand QUATTRO", "Trennwand QUATTRO")),
    ("370037", "CLIP", "12", False, "", "", 99.0, "", "DUO", 0,
     ("Coupling clips DUO", "Clips d'assemblage DUO", "Koppelclips DUO", "Verbindungsklammern DUO")),
    ("370038", "POTK", "45", True, "", "", 99.0, "", "", 0,
     ("Speed potentiometer (net)", "Potentiomètre de vitesse (net)", "Toerentalpotentiometer (netto)",
      "Drehzahlpotentiometer (netto)")),
]


def options_sql():
    rows = [r + (("",) * 4,) for r in OPTIONS]
    return ("-- KORDA rows of the option catalogue; texts per language.\n"
            "-- Written by programs/KORDA/catalogue/make_options_sql.py; edit the generator, not this file.\n\n"
            + option_rows_sql("KORDA", rows))


def main():
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", ".."))
    with open(os.path.join(repo, "data", "DatasKalvorGroup", "73_korda_options.sql"), "w", encoding="utf-8",
              newline="\n") as f:
        f.write(options_sql())


if __name__ == "__main__":
    main()
