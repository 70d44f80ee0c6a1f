#!/usr/bin/env python3
"""Writes the dimension drawing of every fan RMTKPV lists: data/Drawings/RMTKPV/<CODEID>.svg.

RMTKPV selects among every fan of the shared tables Fan_ecm and Fan_ac, and its drawing page
prints "<CODEID>.wmf" of the chosen fan (served by the .svg), so each fan has one: the outlet
seen from the front with its section (SECT_H x SECT_L) and the fan from the side, with their
dimension lines, and the fan's code and name in the title block. The page prints its
"Printed by" line over the top left corner of the drawing, so the drawing's frame starts
below it. Usage: gen_fan_plans.py [repo]"""
import glob
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "catalogue-gen"))
import certificates  # noqa: E402  (its in-memory loader of a database's SQL files)

W, H = 2970, 2100
FRAME_TOP = 200  # below the page's "Printed by" line
FRONT_X = 900  # the centre of the front view


def number(v, default):
    try:
        return float(str(v).replace(",", "."))
    except (TypeError, ValueError):
        return default


def plan(code, name, sect_h, sect_l):
    # The front view: the outlet at one scale for every fan, the casing 30 % larger, far
    # enough from the frame that the height's dimension and its value stay inside it.
    scale = min(800.0 / max(sect_l, 1.0), 640.0 / max(sect_h, 1.0))
    ow, oh = sect_l * scale, sect_h * scale
    cw, ch = ow * 1.3, oh * 1.3
    fx, fy = FRONT_X - cw / 2, 1100 - ch / 2
    ox, oy = FRONT_X - ow / 2, 1100 - oh / 2
    # The side view: the fan's depth about the casing's height.
    depth = ch * 1.1
    sx, sy = 1650, fy
    s = [f'<svg xmlns="http://www.w3.org/2000/svg" width="297mm" height="210mm" viewBox="0 0 {W} {H}">',
         f'  <rect x="0" y="0" width="{W}" height="{H}" fill="white"/>',
         f'  <rect x="40" y="{FRAME_TOP}" width="{W - 80}" height="{H - FRAME_TOP - 40}" fill="none" stroke="black" stroke-width="6"/>',
         f'  <rect x="{fx:.0f}" y="{fy:.0f}" width="{cw:.0f}" height="{ch:.0f}" fill="none" stroke="black" stroke-width="8"/>',
         f'  <rect x="{ox:.0f}" y="{oy:.0f}" width="{ow:.0f}" height="{oh:.0f}" fill="none" stroke="black" stroke-width="6"/>',
         f'  <circle cx="{FRONT_X}" cy="1100" r="{min(ow, oh) * 0.42:.0f}" fill="none" stroke="black" stroke-width="5"/>',
         f'  <rect x="{sx:.0f}" y="{sy:.0f}" width="{depth:.0f}" height="{ch:.0f}" fill="none" stroke="black" stroke-width="8"/>',
         f'  <rect x="{sx + depth:.0f}" y="{oy:.0f}" width="60" height="{oh:.0f}" fill="none" stroke="black" stroke-width="5"/>']

    def dim_h(x1, x2, y, text):
        s.append('  <g class="dim">')
        s.append(f'  <line x1="{x1:.0f}" y1="{y:.0f}" x2="{x2:.0f}" y2="{y:.0f}" stroke="black" stroke-width="3"/>')
        for x in (x1, x2):
            s.append(f'  <line x1="{x:.0f}" y1="{y - 30:.0f}" x2="{x:.0f}" y2="{y + 30:.0f}" stroke="black" stroke-width="3"/>')
        s.append(f'  <text x="{(x1 + x2) / 2:.0f}" y="{y + 80:.0f}" font-family="Arial" font-size="60" text-anchor="middle">{text}</text>')
        s.append('  </g>')

    def dim_v(x, y1, y2, text):
        s.append('  <g class="dim">')
        s.append(f'  <line x1="{x:.0f}" y1="{y1:.0f}" x2="{x:.0f}" y2="{y2:.0f}" stroke="black" stroke-width="3"/>')
        for y in (y1, y2):
            s.append(f'  <line x1="{x - 30:.0f}" y1="{y:.0f}" x2="{x + 30:.0f}" y2="{y:.0f}" stroke="black" stroke-width="3"/>')
        s.append(f'  <text x="{x - 40:.0f}" y="{(y1 + y2) / 2 + 20:.0f}" font-family="Arial" font-size="60" text-anchor="end">{text}</text>')
        s.append('  </g>')

    dim_h(ox, ox + ow, fy + ch + 120, f"{sect_l:.0f}")
    dim_v(fx - 100, oy, oy + oh, f"{sect_h:.0f}")
    dim_h(sx, sx + depth, sy + ch + 120, f"{sect_h * 1.3 * 1.1:.0f}")
    s.append(f'  <rect x="{W - 900}" y="{H - 240}" width="860" height="200" fill="none" stroke="black" stroke-width="4"/>')
    s.append(f'  <text x="{W - 470}" y="{H - 150}" font-family="Arial" font-size="70" text-anchor="middle">{code}</text>')
    s.append(f'  <text x="{W - 470}" y="{H - 75}" font-family="Arial" font-size="50" text-anchor="middle">{name}</text>')
    s.append("</svg>")
    return "\n".join(s) + "\n"


def main():
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", ".."))
    texts = []
    for f in sorted(glob.glob(os.path.join(repo, "data", "DatasKalvorGroup", "*.sql"))):
        with open(f, encoding="utf-8") as h:
            texts.append(h.read())
    db = certificates.load(texts)
    folder = os.path.join(repo, "data", "Drawings", "RMTKPV")
    os.makedirs(folder, exist_ok=True)
    for table in ("Fan_ecm", "Fan_ac"):
        for code, name, h, l in db.execute(f'SELECT CODEID, LIBELLE, SECT_H, SECT_L FROM "{table}" ORDER BY rowid'):
            if not code or "/" in code or "\\" in code or ".." in code:
                continue
            with open(os.path.join(folder, code + ".svg"), "w", encoding="utf-8", newline="\n") as f:
                f.write(plan(code, name or "", number(h, 250.0), number(l, 300.0)))


if __name__ == "__main__":
    main()
