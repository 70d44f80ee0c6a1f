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
                    # The model's airflow range over every fan row it has.
                    rows = db.execute("SELECT DEBITMIN, DEBITMAX FROM HR WHERE MODELE=?", (m,)).fetchall()
                    lo, hi = min(number(r[0]) for r in rows), max(number(r[1]) for r in rows)
                    self.assertIn(m, text)
                    self.assertIn(f"{printed(lo)} - {printed(hi)}", text)
                    if model:
                        # A model's sheet serves both hands: it names no unit article and gives
                        # the weights of the model's units (the price rows named as the sheet
                        # names the model), the least and the largest where they differ.
                        designation = pdf_text(os.path.join(REPO, "data", "Cata", pgm + "cata", name)).split(" - ")[0]
                        weights = sorted({w for (w,) in db.execute(
                            "SELECT POIDS FROM prix WHERE TYPEHR=? AND LIBELLE LIKE ? AND POIDS>0", (m, designation + "%"))})
                        self.assertTrue(weights, designation)
                        expected = printed(weights[0]) if len(weights) == 1 else f"{printed(weights[0])} - {printed(weights[-1])}"
                        self.assertIn(f": {expected} kg", text)
                        for caption in ("Unit article", "Article de l'unité", "Artikel van de unit", "Geräteartikel"):
                            self.assertNotIn(caption, text)

    def test_a_sheet_prints_the_length_its_models_plans_draw(self):
        """Each model's length on a sheet is one its units' plans (the pictures named by their
        article codes) draw, and no model's length is left out."""
        checked = 0
        for pgm, model, lid, name in self.rows():
            db = load_files([os.path.join(REPO, "data", "Datas" + pgm + "cata", "10_product.sql")])
            if not db.execute("SELECT 1 FROM sqlite_master WHERE name='HR'").fetchone():
                continue
            text = pdf_text(os.path.join(REPO, "data", "Cata", pgm + "cata", name))
            lengths = {}
            if model:
                found = re.search(r"(?:Length|Longueur|Lengte|Länge): (\d+) mm", text)
                lengths[model] = found.group(1) if found else None
            else:
                for line in text.splitlines():
                    row = re.match(r"^(\S.*?) \| [^|]+ \| (\S+) x \S+ x \S+ \|", line)
                    if row:
                        lengths[row.group(1)] = row.group(2)
                self.assertTrue(lengths, name)
            for m, length in lengths.items():
                with self.subTest(pgm=pgm, file=name, model=m):
                    self.assertIsNotNone(length)
                    self.assertNotEqual(length, "-")
                    codes = [c for (c,) in db.execute("SELECT DISTINCT CODEID FROM prix WHERE REPLACE(TYPEHR, ' ', '')=?",
                                                      (m.replace(" ", ""),))]
                    drawn = set()
                    for code in codes:
                        plan = os.path.join(REPO, "data", "Drawings", pgm + "cata", code + ".svg")
                        if os.path.exists(plan):
                            with open(plan, encoding="utf-8") as f:
                                drawn |= set(re.findall(r">(\d+)</text>", f.read()))
                    if drawn:
                        self.assertIn(length, drawn)
                        checked += 1
        self.assertGreater(checked, 0)


class Descriptions(unittest.TestCase):
    def setUp(self):
        self.shared = load_files(sorted(glob.glob(os.path.join(REPO, "data", "DatasKalvorGroup", "*.sql"))))

    def ranges_with(self, table):
        """(program key, product database) of every documented range whose database has `table`."""
        for (pgm,) in self.shared.execute("SELECT DISTINCT PGM FROM Documentation"):
            db = load_files([os.path.join(REPO, "data", "Datas" + pgm + "cata", "10_product.sql")])
            if db.execute("SELECT 1 FROM sqlite_master WHERE name=?", (table,)).fetchone():
                yield pgm, db

    def test_a_stated_exchanger_efficiency_is_the_ranges_largest_certified_one(self):
        shared = self.shared
        checked = 0
        for pgm, db in self.ranges_with("CertifPEB"):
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

    def test_a_stated_largest_airflow_is_the_ranges_largest(self):
        """A range description's "up to N m³/h" is where the range's models end (the largest
        airflow of the model table, which its chart and its sheets end at)."""
        shared = self.shared
        checked = 0
        for pgm, db in self.ranges_with("HR"):
            largest = max(number(v) for (v,) in db.execute("SELECT DEBITMAX FROM HR"))
            # Where the program stops below its largest fan, its own limit.
            for source in glob.glob(os.path.join(REPO, "programs", pgm + "cata", "*Profile.cpp")):
                with open(source, encoding="utf-8") as f:
                    for limit in re.findall(r"airflowLimit = (\d+);", f.read()):
                        largest = min(largest, int(limit))
            for lang in range(1, 5):
                row = shared.execute(f"SELECT LANGUE FROM description0{lang} WHERE MODEL=?", (pgm,)).fetchone()
                stated = [int(v) for v in re.findall(r"(?:up to|jusqu'à|tot|bis) (\d+) m³/h", row[0] if row else "")]
                if not stated:
                    continue
                with self.subTest(pgm=pgm, language=lang):
                    self.assertEqual(stated, [round(largest)] * len(stated))
                    checked += 1
        self.assertGreater(checked, 0)


if __name__ == "__main__":
    sys.exit(0 if unittest.main(exit=False).result.wasSuccessful() else 1)
