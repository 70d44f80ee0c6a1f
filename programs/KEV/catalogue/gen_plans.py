#!/usr/bin/env python3
"""Writes the KEV plan drawings (data/Drawings/KEV/<CODEID>.svg and <EB>.svg).

Usage: gen_plans.py [--repo .]

One dimension drawing per unit of the "kev" table (data/DatasKEV/10_product.sql) and one
drawing of the fan of each unit under its EB identifier; the last unit's fan drawing is
left out on purpose, so the plan form's "EB" choice meets a missing drawing.
"""
import argparse
import os
import re

ROW = re.compile(r"INSERT INTO \"kev\" \([^)]*\) VALUES \('([^']*)', '([^']*)', '([^']*)', '[^']*', '[^']*', "
                 r"'[^']*', '[^']*', '([^']*)', '[^']*', '([^']*)'\);")


def size_of(libelle):
    m = re.search(r"KEV (\d+)", libelle)
    return int(m.group(1)) if m else 400


def frame(title, code, body):
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="297mm" height="210mm" viewBox="0 0 2970 2100">
  <rect x="0" y="0" width="2970" height="2100" fill="white"/>
  <rect x="40" y="40" width="2890" height="2020" fill="none" stroke="black" stroke-width="6"/>
{body}
  <rect x="2030" y="1800" width="900" height="260" fill="none" stroke="black" stroke-width="4"/>
  <text x="2060" y="1880" font-family="Arial" font-size="60">{title}</text>
  <text x="2060" y="1980" font-family="Arial" font-size="50">CODEID {code}</text>
</svg>
"""


def unit_drawing(libelle, typ, code, weight):
    s = size_of(libelle)
    w, h = 700 + s, 500 + s        # casing front view, drawing units
    x0, y0 = 300, 300
    d = s * 0.9                    # fan diameter
    cx, cy = x0 + w / 2, y0 + h / 2
    side = 600 + s // 2            # side view depth
    body = f"""  <rect x="{x0}" y="{y0}" width="{w}" height="{h}" fill="none" stroke="black" stroke-width="8"/>
  <circle cx="{cx:.0f}" cy="{cy:.0f}" r="{d / 2:.0f}" fill="none" stroke="black" stroke-width="5"/>
  <rect x="{x0 + w + 300}" y="{y0}" width="{side}" height="{h}" fill="none" stroke="black" stroke-width="8"/>
  <line x1="{x0}" y1="{y0 + h + 120}" x2="{x0 + w}" y2="{y0 + h + 120}" stroke="black" stroke-width="3"/>
  <text x="{cx:.0f}" y="{y0 + h + 200}" font-family="Arial" font-size="60" text-anchor="middle">{w} mm</text>
  <line x1="{x0 - 120}" y1="{y0}" x2="{x0 - 120}" y2="{y0 + h}" stroke="black" stroke-width="3"/>
  <text x="{x0 - 150}" y="{cy:.0f}" font-family="Arial" font-size="60" text-anchor="end">{h} mm</text>
  <text x="{x0 + w + 300 + side / 2:.0f}" y="{y0 + h + 200}" font-family="Arial" font-size="60" text-anchor="middle">{side} mm</text>
  <text x="{x0}" y="{y0 - 80}" font-family="Arial" font-size="70">{libelle} ({'EC' if typ == 'ZEK' else 'AC'}) - {weight} kg</text>"""
    return frame(libelle, code, body)


def fan_drawing(libelle, eb):
    s = size_of(libelle)
    r = s * 0.9
    body = f"""  <circle cx="1000" cy="1000" r="{r:.0f}" fill="none" stroke="black" stroke-width="8"/>
  <circle cx="1000" cy="1000" r="{r * 0.3:.0f}" fill="none" stroke="black" stroke-width="5"/>
  <rect x="{1000 + r + 300:.0f}" y="{1000 - r:.0f}" width="400" height="{2 * r:.0f}" fill="none" stroke="black" stroke-width="8"/>
  <text x="1000" y="{1000 + r + 150:.0f}" font-family="Arial" font-size="60" text-anchor="middle">D {2 * r:.0f} mm</text>
  <text x="300" y="220" font-family="Arial" font-size="70">Fan {eb}</text>"""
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
        if eb and i != len(rows) - 1:
            with open(os.path.join(out, f"{eb}.svg"), "w", encoding="utf-8", newline="\n") as f:
                f.write(fan_drawing(libelle, eb))


if __name__ == "__main__":
    main()
