#!/usr/bin/env python3
"""Writes the KEV plan drawings (data/Drawings/KEV/<CODEID>.svg and <EB>.svg).

Usage: gen_plans.py [--repo .]

One dimension drawing per unit of the "kev" table (data/DatasKEV/10_product.sql) and one
drawing of the fan of each unit under its EB identifier. The sheets print "Printed by ..."
over the drawing's top left corner and the weight under its bottom left corner: the frame
runs inside both, and the views are scaled to stay inside it with their dimension texts.
"""
import argparse
import os
import re

ROW = re.compile(r"INSERT INTO \"kev\" \([^)]*\) VALUES \('([^']*)', '([^']*)', '([^']*)', '[^']*', '[^']*', "
                 r"'[^']*', '[^']*', '([^']*)', '[^']*', '([^']*)'\);")


def size_of(libelle):
    m = re.search(r"KEV (\d+)", libelle)
    return int(m.group(1)) if m else 400


# The frame of the drawing (drawing units): below the "Printed by" line at the top left and
# above the weight line at the bottom left of the sheet's plan page.
FRAME = (130, 200, 2930, 1950)


def frame(title, code, body):
    l, t, r, b = FRAME
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="297mm" height="210mm" viewBox="0 0 2970 2100">
  <rect x="0" y="0" width="2970" height="2100" fill="white"/>
  <rect x="{l}" y="{t}" width="{r - l}" height="{b - t}" fill="none" stroke="black" stroke-width="6"/>
{body}
  <rect x="{r - 900}" y="{b - 260}" width="900" height="260" fill="none" stroke="black" stroke-width="4"/>
  <text x="{r - 870}" y="{b - 180}" font-family="Arial" font-size="60">{title}</text>
  <text x="{r - 870}" y="{b - 80}" font-family="Arial" font-size="50">CODEID {code}</text>
</svg>
"""


def unit_drawing(libelle, typ, code, weight):
    s = size_of(libelle)
    w, h = 700 + s, 500 + s        # casing front view (mm)
    side = 600 + s // 2            # side view depth (mm)
    # Front view, a gap and the side view at one scale, inside the frame with room for the
    # height's dimension text on the left.
    x0, y0 = FRAME[0] + 420, FRAME[1] + 320
    k = min(1.0, (FRAME[2] - 80 - x0) / (w + 250 + side), (FRAME[3] - 560 - y0) / h)
    W, H, S, gap = w * k, h * k, side * k, 250 * k
    cx, cy = x0 + W / 2, y0 + H / 2
    d = s * 0.9 * k                # fan diameter
    sx = x0 + W + gap
    body = f"""  <rect x="{x0:.0f}" y="{y0:.0f}" width="{W:.0f}" height="{H:.0f}" fill="none" stroke="black" stroke-width="8"/>
  <circle cx="{cx:.0f}" cy="{cy:.0f}" r="{d / 2:.0f}" fill="none" stroke="black" stroke-width="5"/>
  <rect x="{sx:.0f}" y="{y0:.0f}" width="{S:.0f}" height="{H:.0f}" fill="none" stroke="black" stroke-width="8"/>
  <g class="dim"><line x1="{x0:.0f}" y1="{y0 + H + 120:.0f}" x2="{x0 + W:.0f}" y2="{y0 + H + 120:.0f}" stroke="black" stroke-width="3"/>
  <text x="{cx:.0f}" y="{y0 + H + 200:.0f}" font-family="Arial" font-size="60" text-anchor="middle">{w} mm</text></g>
  <g class="dim"><line x1="{x0 - 120:.0f}" y1="{y0:.0f}" x2="{x0 - 120:.0f}" y2="{y0 + H:.0f}" stroke="black" stroke-width="3"/>
  <text x="{x0 - 150:.0f}" y="{cy:.0f}" font-family="Arial" font-size="60" text-anchor="end">{h} mm</text></g>
  <g class="dim"><line x1="{sx:.0f}" y1="{y0 + H + 120:.0f}" x2="{sx + S:.0f}" y2="{y0 + H + 120:.0f}" stroke="black" stroke-width="3"/>
  <text x="{sx + S / 2:.0f}" y="{y0 + H + 200:.0f}" font-family="Arial" font-size="60" text-anchor="middle">{side} mm</text></g>
  <text x="{x0:.0f}" y="{y0 - 120:.0f}" font-family="Arial" font-size="70">{libelle} ({'EC' if typ == 'ZEK' else 'AC'}) - {weight} kg</text>"""
    return frame(libelle, code, body)


def fan_drawing(libelle, eb):
    s = size_of(libelle)
    r = s * 0.45                   # the wheel of the unit drawing: 0.9 times the size, in diameter
    body = f"""  <circle cx="1000" cy="1000" r="{r:.0f}" fill="none" stroke="black" stroke-width="8"/>
  <circle cx="1000" cy="1000" r="{r * 0.3:.0f}" fill="none" stroke="black" stroke-width="5"/>
  <rect x="{1000 + r + 300:.0f}" y="{1000 - r:.0f}" width="400" height="{2 * r:.0f}" fill="none" stroke="black" stroke-width="8"/>
  <text x="1000" y="{1000 + r + 150:.0f}" font-family="Arial" font-size="60" text-anchor="middle">D {2 * r:.0f} mm</text>
  <text x="450" y="380" font-family="Arial" font-size="70">Fan {eb}</text>"""
    return frame(f"Fan {eb}", eb, body)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--repo", default=os.path.join(os.path.dirname(__file__), "..", "..", ".."))
    a = ap.parse_args()
    repo = os.path.abspath(a.repo)
    with open(os.path.join(repo, "data", "DatasKEV", "10_product.sql"), encoding="utf-8") as f:
        rows = ROW.findall(f.read())
    out = os.path.join(repo, "data", "Drawings", "KEV")
    os.makedirs(out, exist_ok=True)
    for i, (libelle, typ, code, weight, eb) in enumerate(rows):
        with open(os.path.join(out, f"{code}.svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(unit_drawing(libelle, typ, code, weight))
        if eb:
            with open(os.path.join(out, f"{eb}.svg"), "w", encoding="utf-8", newline="\n") as f:
                f.write(fan_drawing(libelle, eb))


if __name__ == "__main__":
    main()
