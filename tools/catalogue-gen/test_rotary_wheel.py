#!/usr/bin/env python3
"""The rotary wheel model against physics: a regenerator's efficiency stays below one and falls
as the airflow rises, the laminar matrix's drop grows between linearly and with the square of
the airflow, the smaller stream gains more of the heat, the matrix's heat capacity costs little
at the wheels' speeds, and the channel flow of every sample wheel at its Ecodesign airflow is
laminar (the model's range)."""
import math
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import rotary_wheel as w  # noqa: E402

# (diameter mm, airflow m3/h) of the sample's smallest and largest wheels at their nominal points.
WHEELS = [(500, 540), (560, 828), (1040, 3420), (1100, 4968)]


class RotaryWheel(unittest.TestCase):
    def test_efficiency_below_one_and_falling_with_the_airflow(self):
        for kind in w.MATRIX:
            for d, q in WHEELS:
                etas = [w.efficiency(f * q, f * q, d, kind) for f in (0.25, 0.5, 1.0, 1.5)]
                self.assertTrue(all(0 < e < 100 for e in etas), (kind, d, etas))
                self.assertEqual(etas, sorted(etas, reverse=True), (kind, d, etas))

    def test_balanced_counterflow_limit(self):
        # Balanced flows: eps = NTU / (1 + NTU) times the matrix's correction, never more.
        for kind in w.MATRIX:
            for d, q in WHEELS:
                c = q / 3600.0 * w.RHO * w.CP
                ntu = w.conductance(q, d, kind) / (2.0 * c)
                self.assertLessEqual(w.efficiency(q, q, d, kind), 100.0 * ntu / (1.0 + ntu) + 1e-9)
                self.assertGreater(w.efficiency(q, q, d, kind), 97.0 * ntu / (1.0 + ntu))

    def test_laminar_drop_between_linear_and_square(self):
        for kind in w.MATRIX:
            for d, q in WHEELS:
                low, high = w.pressure_drop(q, d, kind), w.pressure_drop(2 * q, d, kind)
                self.assertGreater(high, 2.0 * low)
                self.assertLess(high, 4.0 * low)

    def test_the_smaller_stream_gains_more(self):
        d, q = WHEELS[2]
        for kind in w.MATRIX:
            self.assertGreater(w.efficiency(0.8 * q, q, d, kind), w.efficiency(q, q, d, kind))
            self.assertLess(w.efficiency(q, 0.8 * q, d, kind), w.efficiency(q, q, d, kind))

    def test_channel_flow_laminar_at_the_nominal_points(self):
        for kind, m in w.MATRIX.items():
            for d, q in WHEELS:
                u = 1.5 * q / 3600.0 / w.stream_face(d) / m["porosity"]
                self.assertLess(w.RHO * u * m["dh"] / w.MU, 2000.0, (kind, d))

    def test_a_larger_wheel_at_the_same_airflow_recovers_more_and_drops_less(self):
        for kind in w.MATRIX:
            self.assertGreater(w.efficiency(2000, 2000, 900, kind), w.efficiency(2000, 2000, 700, kind))
            self.assertLess(w.pressure_drop(2000, 900, kind), w.pressure_drop(2000, 700, kind))
            self.assertTrue(math.isfinite(w.pressure_drop(2000, 900, kind)))


if __name__ == "__main__":
    unittest.main()
