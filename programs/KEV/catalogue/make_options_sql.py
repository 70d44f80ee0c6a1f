#!/usr/bin/env python3
"""Writes data/DatasKalvorGroup/71_kev_options.sql: the KEV rows of the shared option catalogue
(listeoptions00 with the KEV column) and their texts in the four languages.

The options form keeps a row for a unit when its FAN is not the other fan kind's, its AMP is
at least the unit's current, its TAILLE is empty or the unit's size code and its TYPE empty.
A spare fan (CODE "EB") is kept only for the unit whose EB code is its ID. Its presets: 370004
(sizes other than 4), 370013 (size 4), 370005, the spare fan of the unit (the row of the unit's
EB code: one per unit, for its size and fan kind) and the AR rows.

Usage: make_options_sql.py [repo]"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "catalogue-gen"))
from gen_catalogue import KEV_UNITS  # noqa: E402
from option_rows import option_rows_sql  # noqa: E402

URL = "https://www.kalvorgroup.example/{lang}/kev/"
# The size code of a unit, by the text its name holds (the program's profile).
SIZE_CODES = {"KEV 400": "7", "KEV 500": "9", "KEV 600": "10", "KEV 710": "11"}

# ID, CODE, price, net, FAN, AMP, TAILLE, TYPE, mounted, texts (en, fr, nl, de), page of the link
OPTIONS = [
    ("370004", "SUP", "120", False, "", 99.0, "", "", 1,
     ("Anti-vibration mounts", "Supports antivibratoires", "Trillingsdempers", "Schwingungsdämpfer"), "sup"),
    ("370013", "SUP4", "135", False, "", 99.0, "", "", 1,
     ("Anti-vibration mounts, reinforced", "Supports antivibratoires renforcés", "Trillingsdempers, versterkt",
      "Schwingungsdämpfer, verstärkt"), "sup4"),
    ("370005", "INT", "85", False, "", 99.0, "", "", 0,
     ("Repair switch", "Interrupteur de proximité", "Werkschakelaar", "Reparaturschalter"), "int"),
    ("370020", "AR", "64", False, "", 99.0, "", "", 0,
     ("Backdraft shutter", "Clapet anti-retour", "Terugslagklep", "Rückschlagklappe"), "ar"),
    ("370021", "POT", "45", True, "", 99.0, "", "", 0,
     ("Speed potentiometer (net)", "Potentiomètre (net)", "Potentiometer (netto)", "Potentiometer (netto)"), "pot"),
    ("370030", "TRA5", "310", False, "AC", 99.0, "", "", 1,
     ("5-step transformer", "Transformateur 5 vitesses", "5-traps transformator", "5-Stufen-Transformator"), "tra5"),
    ("370031", "CTRL", "260", False, "ZEK", 99.0, "", "", 1,
     ("EC pressure controller", "Régulateur de pression EC", "EC-drukregelaar", "EC-Druckregler"), "ctrl"),
    ("370040", "DISJ", "40", False, "", 0.01, "", "", 0,
     ("Circuit breaker 0.01 A", "Disjoncteur 0,01 A", "Stroomonderbreker 0,01 A", "Leitungsschutz 0,01 A"), "disj"),
    ("370041", "ROOF9", "390", False, "", 99.0, "9", "", 1,
     ("Roof base size 9", "Socle de toiture taille 9", "Dakopstand maat 9", "Dachsockel Größe 9"), "roof9"),
    ("370042", "ROOF10", "420", False, "", 99.0, "10", "", 1,
     ("Roof base size 10", "Socle de toiture taille 10", "Dakopstand maat 10", "Dachsockel Größe 10"), "roof10"),
    ("370043", "ROOF11", "455", False, "", 99.0, "11", "", 1,
     ("Roof base size 11", "Socle de toiture taille 11", "Dakopstand maat 11", "Dachsockel Größe 11"), "roof11"),
    ("370044", "KIT", "150", False, "", 99.0, "", "KIT", 0,
     ("Mounting kit", "Kit de montage", "Montageset", "Montagesatz"), "kit"),
]


def spare_fans():
    """The spare fan of every unit: its EB code, for the unit's size and its fan kind. The
    program offers a unit only the spare fan whose ID is its own EB code (the row's CODE "EB"
    marks it a spare fan); each text names the unit whose fan it is."""
    out = []
    for name, typ, _code, _pv, fan, *_rest in KEV_UNITS:
        eb = "E" + fan[1:]
        size = next(v for k, v in SIZE_CODES.items() if k in name)
        price = {"7": "210", "9": "260", "10": "320", "11": "380"}[size]
        out.append((eb, "EB", price, False, "AC" if typ == "AC" else "ZEK", 99.0, size, "", 0,
                    (f"Spare fan for the {name}", f"Ventilateur de rechange {name}", f"Reserveventilator voor {name}",
                     f"Ersatzventilator für {name}"), "eb"))
    return out


def options_sql():
    rows = [(oid, code, prix, net, fan, "", amp, taille, typ, monte, texts,
             tuple(URL.format(lang=lang) + page for lang in ("en", "fr", "nl", "de")))
            for oid, code, prix, net, fan, amp, taille, typ, monte, texts, page in OPTIONS[:3] + spare_fans() + OPTIONS[3:]]
    return ("-- KEV rows of the option catalogue; texts per language.\n"
            "-- Written by programs/KEV/catalogue/make_options_sql.py; edit the generator, not this file.\n\n"
            + option_rows_sql("KEV", rows))


def main():
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", ".."))
    with open(os.path.join(repo, "data", "DatasKalvorGroup", "71_kev_options.sql"), "w", encoding="utf-8",
              newline="\n") as f:
        f.write(options_sql())


if __name__ == "__main__":
    main()
