#!/usr/bin/env python3
"""Writes the dimension drawings of the KOIL sample coils (data/Drawings/KOIL/<CODEID>.svg):
front view with fins, headers and connections, and the side view with the rows. K09401 is
left out on purpose (a catalogue coil without a drawing prints one page)."""
import os

COILS = [  # CODEID, type, length, height, rows, connection
    ("K05200", "YC 5-2", 700, 400, 2, '3/4"'),
    ("K07200", "YC 7-2", 800, 500, 2, '1"'),
    ("K09200", "YC 9-2", 1000, 550, 2, '1 1/4"'),
    ("K07400", "YC 7-4", 800, 500, 4, '1"'),
    ("K09400", "YC 9-4", 1000, 550, 4, '1 1/4"'),
    ("K07401", "YC 7-4DX", 800, 500, 4, "22"),
]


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
    out.append(f'<text x="{x0}" y="{h - 50}" font-family="Arial" font-size="16">{rows} rows, connections {conn.replace(chr(34), "&quot;")}</text>')
    out.append('</svg>')
    return "\n".join(out) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    dest = os.path.join(here, "..", "..", "..", "data", "Drawings", "KOIL")
    os.makedirs(dest, exist_ok=True)
    for c in COILS:
        with open(os.path.join(dest, c[0] + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg(*c))


if __name__ == "__main__":
    main()
