#!/usr/bin/env python3
"""Every fan of the shared fan tables carries its nominal installation data, read from its own
curve: the least, mean (EC fans) and largest absorbed power and current over its points, the
current that power draws at the fan's supply, the motor's designation, protection and thermal
class and its air temperature range. RMTKPV's detail form and technical sheet print them; an
empty figure prints nothing. Checked on the committed shared database."""
import glob
import math
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from certificates import load_files  # noqa: E402
from fan_unit_point import number  # noqa: E402

REPO = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


class FanNominalData(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.db = load_files(sorted(glob.glob(os.path.join(REPO, "data", "DatasKalvorGroup", "*.sql"))))

    def fans(self, table):
        cur = self.db.execute(f'SELECT * FROM "{table}"')
        names = [d[0] for d in cur.description]
        return [dict(zip(names, row)) for row in cur.fetchall()]

    def check(self, table, means):
        fans = self.fans(table)
        self.assertTrue(fans)
        for f in fans:
            with self.subTest(table=table, fan=f["CODEID"]):
                for c in ("MOTOR", "IPCLASS", "THCLASS"):
                    self.assertTrue(str(f[c] or "").strip(), c)
                # the air temperature range (a fan may leave its upper limit open, as its pressure limit)
                tmin, tmax = number(f["TMIN"]), number(f["TMAX"])
                self.assertIsNotNone(tmin)
                if tmax is not None:
                    self.assertLess(tmin, tmax)
                levels = ("MIN", "MOY", "MAX") if means else ("MIN", "MAX")
                w = [number(f["W" + k]) for k in levels]
                a = [number(f["A" + k]) for k in levels]
                self.assertNotIn(None, w)
                self.assertNotIn(None, a)
                self.assertEqual(w, sorted(w))
                self.assertEqual(a, sorted(a))
                # the powers are the curve's own
                watts = [number(f[f"WATT_{i:02d}"]) for i in range(1, 16) if number(f.get(f"WATT_{i:02d}")) is not None]
                self.assertTrue(watts)
                self.assertAlmostEqual(w[-1], max(watts), delta=1)
                self.assertAlmostEqual(w[0], min(watts), delta=1)
                if means:
                    self.assertAlmostEqual(w[1], sum(watts) / len(watts), delta=1)
                    self.assertIsNotNone(number(f["TMOY"]))
                # the current is the power's at the supply: single-phase 230 V, or 400 V three-phase,
                # with a power factor a fan motor has
                three = bool(f["TRI"]) if "TRI" in f else f["TENSION"] != "230 V"
                volts = 400 * math.sqrt(3) if three else 230
                for watt, amp in zip(w, a):
                    self.assertGreater(amp, 0)
                    # (the current printed to 0,01 A)
                    self.assertTrue(0.7 * (amp - 0.005) <= watt / volts <= 1.0 * (amp + 0.005), (watt, amp, volts))

    def test_ec_fans(self):
        self.check("Fan_ecm", means=True)

    def test_ac_fans(self):
        self.check("Fan_ac", means=False)


if __name__ == "__main__":
    unittest.main()
