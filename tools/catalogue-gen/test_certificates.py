#!/usr/bin/env python3
"""The certificate rows of the catalogue units against physics and against their own data: a
plate stack's efficiency stays below one, falls as the airflow rises and grows with the plate
size; a unit's exchanger is the one its HR rows give (its wheel, or a rotary unit's wheel as
wide as its casing, or its plate stack), and a laboratory case keeps its answers with the
unit's own figures."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import certificates as c  # noqa: E402
import plate_exchanger as plate  # noqa: E402
import rotary_wheel  # noqa: E402

HR = ('CREATE TABLE HR (MODELE TEXT, DEBITMIN TEXT, DEBITMAX TEXT, LARGEUR TEXT, GStype TEXT, ROTOR_DIA TEXT, '
      'ROTORtype TEXT, MAPPING TEXT);'
      "INSERT INTO HR VALUES ('W05','150','1100','','','600','PREMIUM',''),('P05','150','1000','560','PLATE','','',''),"
      "('P05','200','950','560','PLATE','','',''),('L04','250','1150','750','RW','','','');"
      'CREATE TABLE prix (TYPEHR TEXT, NODESSIN INTEGER, CODEID TEXT, LIBELLE TEXT);'
      "INSERT INTO prix VALUES ('W05',1,'050000','UNIT 05'),('P05',1,'050001','UNIT P05'),('L04',1,'101011','UNIT L04');"
      'CREATE TABLE CertifPEB (CODEID TEXT, TYPEHR TEXT, TYPE_SYST_VENT TEXT, ALIM_MECA BOOLEAN, EVAC_MECA BOOLEAN, '
      'MES_DEBIT_IN BOOLEAN, MES_DEBIT_OUT BOOLEAN, BYPASS BOOLEAN, BYPASS100 BOOLEAN, TYPE_COURANT BOOLEAN, '
      'WmaxFANS TEXT, DEBIT1 TEXT, DEBIT2 TEXT, DEBIT3 TEXT, DEBIT4 TEXT, REND1 TEXT, REND2 TEXT, REND3 TEXT, '
      'REND4 TEXT, Labo TEXT);')


class PlateStack(unittest.TestCase):
    def test_efficiency_below_one_falling_with_the_airflow_rising_with_the_size(self):
        for width, largest in ((560, 1000), (1080, 650), (1100, 5200)):
            airflows = [c.peb_airflow(largest, 150, s) for s in c.PEB_SHARES]
            size = plate.plate_size(width, largest, airflows)
            self.assertIsNotNone(size, (width, largest))
            etas = [plate.dry_efficiency(q, size, width) for q in airflows]
            self.assertTrue(all(0 < e < 100 for e in etas), etas)
            self.assertEqual(etas, sorted(etas), (width, etas))  # airflows from the largest
            bigger = plate.PLATE_SIZES[plate.PLATE_SIZES.index(size) + 1]
            self.assertGreater(plate.dry_efficiency(largest, bigger, width), etas[0])

    def test_the_smallest_size_that_carries_the_largest_airflow(self):
        # A stack 560 mm wide: 1000 m3/h passes the pressure-drop limit of the sizes below 45.
        self.assertEqual(plate.plate_size(560, 1000, [1000, 750, 500, 250]), 45)
        self.assertIsNone(plate.rate(1000, 35, 560, 20.0, 30.0, 20.1, 30.0))


class UnitRows(unittest.TestCase):
    def rows(self, cases=()):
        db = c.load([HR])
        sql = c.certificate_rows(db, "UNIT", cases=cases)
        db.executescript(sql)
        cur = db.execute("SELECT * FROM CertifPEB")
        names = [d[0] for d in cur.description]
        return {r[0]: dict(zip(names, r)) for r in cur.fetchall()}

    def test_each_unit_its_own_exchanger_and_range(self):
        rows = self.rows()
        self.assertEqual(set(rows), {"050000", "050001", "101011"})
        num = lambda v: float(v.replace(",", "."))  # noqa: E731
        for code, dia, kind in (("050000", 600, "PREMIUM"), ("101011", 750 - c.WHEEL_FRAME, "STANDARD")):
            r = rows[code]
            for i in range(1, 5):
                q = int(r[f"DEBIT{i}"])
                self.assertAlmostEqual(num(r[f"REND{i}"]), rotary_wheel.efficiency(q, q, dia, kind), delta=0.05)
        p = rows["050001"]
        self.assertEqual([p[f"DEBIT{i}"] for i in range(1, 5)], ["1000", "750", "500", "250"])
        self.assertEqual([p[f"REND{i}"] for i in range(1, 5)],
                         [f"{plate.dry_efficiency(q, 45, 560):.1f}".replace(".", ",") for q in (1000, 750, 500, 250)])
        for r in rows.values():
            etas = [num(r[f"REND{i}"]) for i in range(1, 5)]
            self.assertEqual(etas, sorted(etas), r["CODEID"])

    def test_a_laboratory_case_keeps_its_answers(self):
        rows = self.rows(cases=[("101011", "L04", {"Labo": "kvg", "TYPE_COURANT": False})])
        self.assertEqual(rows["101011"]["Labo"], "kvg")
        self.assertEqual(rows["101011"]["TYPE_COURANT"], 0)
        self.assertEqual(rows["101011"]["DEBIT1"], "1150")


if __name__ == "__main__":
    unittest.main()
