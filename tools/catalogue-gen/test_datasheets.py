#!/usr/bin/env python3
"""The data sheets the catalogue programs copy beside a quotation hold the catalogue's own
figures in the row's language, and a range description's stated exchanger efficiency is its
certificates' largest: for every Documentation row, its file in the program's Cata
folder names the model, its airflow range from the model table and its unit article's weight
from the price table (the range's sheet: every model's range), with the captions of the row's
language. Read back with pdftotext; the figures from the committed product databases."""
import glob
import math
import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from certificates import load_files  # noqa: E402
from fan_unit_point import number  # noqa: E402

REPO = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
# The data sheet's caption in languages 1 to 4; a sheet of every language (0) carries all four.
SHEET = {1: "Data sheet", 2: "Fiche technique", 3: "Technische fiche", 4: "Datenblatt"}


def printed(v):
    return str(round(v)) if abs(v - round(v)) < 1e-9 else f"{v:.1f}".replace(".", ",")


def pdf_text(path):
    return subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True, check=True).stdout


class Datasheets(unittest.TestCase):
    def setUp(self):
        self.shared = load_files(sorted(glob.glob(os.path.join(REPO, "data", "DatasKalvorGroup", "*.sql"))))

    def rows(self):
        return self.shared.execute("SELECT PGM, MODELE, LANGUEID, FICHIERPDF FROM Documentation").fetchall()

    def test_every_row_has_its_file_in_its_language_and_no_placeholder(self):
        self.assertTrue(self.rows())
        for pgm, model, lid, name in self.rows():
            with self.subTest(pgm=pgm, file=name):
                path = os.path.join(REPO, "data", "Cata", pgm + "cata", name)
                self.assertTrue(os.path.exists(path))
                text = pdf_text(path)
                self.assertNotIn("every model", text)
                self.assertNotIn("every language", text)
                self.assertIn(name, text)
                for other, caption in SHEET.items():
                    if lid == 0 or other == lid:
                        self.assertIn(caption, text)
                    else:
                        self.assertNotIn(caption, text)

    def test_a_sheet_prints_the_catalogues_figures_of_its_models(self):
        for pgm, model, lid, name in self.rows():
            product = os.path.join(REPO, "data", "Datas" + pgm + "cata", "10_product.sql")
            db = load_files([product])
            if not db.execute("SELECT 1 FROM sqlite_master WHERE name='HR'").fetchone():
                continue  # the modular catalogue: no model table
            text = " ".join(pdf_text(os.path.join(REPO, "data", "Cata", pgm + "cata", name)).split())
            models = [model] if model else [m for (m,) in db.execute("SELECT DISTINCT MODELE FROM HR")]
            for m in models:
                with self.subTest(pgm=pgm, file=name, model=m):
                    lo, hi = db.execute("SELECT DEBITMIN, DEBITMAX FROM HR WHERE MODELE=?", (m,)).fetchone()
                    self.assertIn(m, text)
                    self.assertIn(f"{printed(number(lo))} - {printed(number(hi))}", text)
                    if model:
                        # The unit article of the model: its first price row named by the range.
                        weights = {printed(w) for (w,) in db.execute(
                            "SELECT POIDS FROM prix WHERE TYPEHR=? AND POIDS>0", (m,))}
                        self.assertTrue(any(f"{w} kg" in text for w in weights), text)


class Descriptions(unittest.TestCase):
    def test_a_stated_exchanger_efficiency_is_the_ranges_largest_certified_one(self):
        shared = load_files(sorted(glob.glob(os.path.join(REPO, "data", "DatasKalvorGroup", "*.sql"))))
        checked = 0
        for (pgm,) in shared.execute("SELECT DISTINCT PGM FROM Documentation"):
            db = load_files([os.path.join(REPO, "data", "Datas" + pgm + "cata", "10_product.sql")])
            if not db.execute("SELECT 1 FROM sqlite_master WHERE name='CertifPEB'").fetchone():
                continue
            cols = [r[1] for r in db.execute("PRAGMA table_info(CertifPEB)") if r[1].upper().startswith("REND")]
            best = max(number(v) for c in cols for (v,) in db.execute(f'SELECT "{c}" FROM CertifPEB')
                       if number(v) is not None)
            for lang in range(1, 5):
                row = shared.execute(f"SELECT LANGUE FROM description0{lang} WHERE MODEL=?", (pgm,)).fetchone()
                # The lines about the exchanger's efficiency, in any of the four languages.
                stated = [int(v) for line in (row[0].splitlines() if row else [])
                          if re.search(r"efficiency|[Rr]endement|Wirkungsgrad", line)
                          for v in re.findall(r"(\d+) %", line)]
                if not stated:
                    continue
                with self.subTest(pgm=pgm, language=lang):
                    self.assertEqual(stated, [math.floor(best)] * len(stated))
                    checked += 1
        self.assertGreater(checked, 0)


if __name__ == "__main__":
    sys.exit(0 if unittest.main(exit=False).result.wasSuccessful() else 1)
