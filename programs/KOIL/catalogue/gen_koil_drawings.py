#!/usr/bin/env python3
"""Writes the dimension drawings of the coils KOIL offers (data/Drawings/KOIL/<CODEID>.svg):
every coil of the shared coil table with a KOIL type, its front view with fins, headers and
connections, and the side view with the rows; the sheet prints "<CODEID>.wmf" of the chosen
coil. Usage: gen_koil_drawings.py [repo]"""
import glob
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "catalogue-gen"))
import certificates  # noqa: E402  (its in-memory loader of a database's SQL files)
from picture_texts import t  # noqa: E402  (the pictures' words as text keys)


def coils(repo):
    """CODEID, type, length, height, rows, connection of every coil with a KOIL type."""
    texts = []
    for f in sorted(glob.glob(os.path.join(repo, "data", "DatasKalvorGroup", "*.sql"))):
        with open(f, encoding="utf-8") as h:
            texts.append(h.read())
    db = certificates.load(texts)
    out = []
    for code, typ, l, h, rows, diam in db.execute(
            "SELECT CODEID, KOIL_TYPE, KOIL_L, KOIL_H, ROWS, DIAM FROM batterie WHERE KOIL_TYPE<>'' ORDER BY TRI, rowid"):
        if not code or "/" in code or ".." in code:
            continue
        n = int(str(rows or "2")[0]) if str(rows or "2")[0].isdigit() else 2
        out.append((code, typ, int(l or 800), int(h or 500), n, diam or ""))
    return out


def svg(code, typ, length, height, rows, conn):
    w, h = 1188, 840  # A4 landscape proportions
    s = 0.7 * min(700 / length, 560 / height)
    x0, y0 = 120, 120
    fw, fh = length * s, height * s
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">',
           '<rect x="0" y="0" width="100%" height="100%" fill="white"/>',
           f'<rect x="{x0}" y="{y0}" width="{fw:.1f}" height="{fh:.1f}" fill="#e8eef4" stroke="black" stroke-width="2"/>']
    n = 40
    for i in range(1, n):
        x = x0 + fw * i / n
        out.append(f'<line x1="{x:.1f}" y1="{y0}" x2="{x:.1f}" y2="{y0 + fh:.1f}" stroke="#8aa" stroke-width="0.6"/>')
    hx = x0 + fw
    out.append(f'<rect x="{hx:.1f}" y="{y0 - 10}" width="30" height="{fh + 20:.1f}" fill="#c87" stroke="black"/>')
    for cy in (y0 + 30, y0 + fh - 30):
        out.append(f'<rect x="{hx + 30:.1f}" y="{cy - 8:.1f}" width="50" height="16" fill="#c87" stroke="black"/>')
    out.append(f'<line x1="{x0}" y1="{y0 + fh + 40:.1f}" x2="{x0 + fw:.1f}" y2="{y0 + fh + 40:.1f}" stroke="black"/>')
    out.append(f'<text x="{x0 + fw / 2:.1f}" y="{y0 + fh + 60:.1f}" font-family="Arial" font-size="18" text-anchor="middle">{length} mm</text>')
    out.append(f'<line x1="{x0 - 40}" y1="{y0}" x2="{x0 - 40}" y2="{y0 + fh:.1f}" stroke="black"/>')
    out.append(f'<text x="{x0 - 50}" y="{y0 + fh / 2:.1f}" font-family="Arial" font-size="18" text-anchor="end">{height} mm</text>')
    sx = hx + 160
    depth = rows * 22 * s * 3
    out.append(f'<rect x="{sx:.1f}" y="{y0}" width="{depth:.1f}" height="{fh:.1f}" fill="#e8eef4" stroke="black" stroke-width="2"/>')
    for r in range(rows):
        cx = sx + depth * (r + 0.5) / rows
        for k in range(8):
            cy = y0 + fh * (k + 0.5) / 8
            out.append(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="4" fill="none" stroke="#555"/>')
    out.append(f'<text x="{x0}" y="{h - 80}" font-family="Arial" font-size="22" font-weight="bold">{typ} (Codeid: {code})</text>')
    out.append(f'<text x="{x0}" y="{h - 50}" font-family="Arial" font-size="16">{rows} {t("txt9960")}, {t("txt9963")} {conn.replace(chr(34), "&quot;")}</text>')
    out.append('</svg>')
    return "\n".join(out) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", ".."))
    dest = os.path.join(repo, "data", "Drawings", "KOIL")
    os.makedirs(dest, exist_ok=True)
    for c in coils(repo):
        with open(os.path.join(dest, c[0] + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(svg(*c))


if __name__ == "__main__":
    main()
