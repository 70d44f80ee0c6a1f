#!/usr/bin/env python3
"""Writes the start pictures of PARIO DV into data/Drawings/PARIODV/ (SVG, 464 x 400): one
per picture name of the start form (hand R or L, plain or outdoor, by family); and the plans
<CODEID>.svg of every unit article code (the first price line, heater versions included) and
of every fan id (HR VENTILO) that the plan buttons show.
Usage: make_drawings.py <repo>"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "catalogue-gen"))
from pario_models import HEATER_VERSIONS, heater_code, models  # noqa: E402
from plate_plans import fan_plan, unit_plan  # noqa: E402
from picture_texts import t  # noqa: E402

# The plans' words of each heater version.
HEATER_CAPTION = {"pre-heater": "txt9945", "post-heater": "txt9990", "both heaters": "txt9952"}

# picture base -> (label, casing width, casing height, top connections, outdoor, left hand, eco)
PICTURES = {}
for base, label, w, h, top, eco in (
        ("300UPECO", "300T / 400T", 250, 300, True, True),
        ("450", "450 GT", 300, 230, False, False),
        ("450ECO", "450 / 450 BE", 300, 230, False, True),
        ("450UP", "450T GT", 260, 280, True, False),
        ("600", "600 GT", 330, 250, False, False),
        ("800", "800 GT", 360, 265, False, False),
        ("1200", "1000 GT", 390, 280, False, False)):
    variants = [("", False, False), ("L", False, True)]
    if base not in ("300UPECO", "450UP"):
        variants += [("VEX", True, False), ("LVEX", True, True)]
    for suffix, outdoor, left in variants:
        PICTURES[f"{base}{suffix}_0"] = (label, w, h, top, outdoor, left, eco)


def unit_svg(label, w, h, top, outdoor, left, eco):
    x0, y0 = (464 - w) / 2, 60 + (300 - h) / 2
    cx, cy = x0 + w / 2, y0 + h / 2
    g = []
    g.append(f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" rx="6" fill="#e9edf1" stroke="#4a5560" stroke-width="3"/>')
    if outdoor:
        g.append(f'<path d="M {x0 - 12} {y0 + 4} L {cx} {y0 - 34} L {x0 + w + 12} {y0 + 4} Z" fill="#c9d1d8" '
                 'stroke="#4a5560" stroke-width="3"/>')
    # counterflow plate pack
    r = min(w, h) * 0.28
    g.append(f'<polygon points="{cx - r},{cy} {cx - r / 2},{cy - r * 0.8} {cx + r / 2},{cy - r * 0.8} {cx + r},{cy} '
             f'{cx + r / 2},{cy + r * 0.8} {cx - r / 2},{cy + r * 0.8}" fill="#ffffff" stroke="#1f5f8b" stroke-width="3"/>')
    for k in range(-3, 4):
        g.append(f'<line x1="{cx - r / 2 + 6}" y1="{cy + k * r * 0.2}" x2="{cx + r / 2 - 6}" y2="{cy + k * r * 0.2}" '
                 'stroke="#8fb3cc" stroke-width="2"/>')
    # fans (supply right, extract left for hand R) and filters
    fr = min(w, h) * 0.13
    for fx, fy, colour in ((x0 + w - fr - 16, y0 + fr + 16, "#2e8b57"), (x0 + fr + 16, y0 + h - fr - 16, "#b5651d")):
        g.append(f'<circle cx="{fx}" cy="{fy}" r="{fr}" fill="#ffffff" stroke="{colour}" stroke-width="4"/>')
        g.append(f'<circle cx="{fx}" cy="{fy}" r="{fr * 0.3}" fill="{colour}"/>')
    for fx, fy in ((x0 + 14, y0 + 18), (x0 + w - 30, y0 + h - fr * 2 - 18)):
        g.append(f'<rect x="{fx}" y="{fy}" width="16" height="{fr * 2}" fill="#f4e6a6" stroke="#8a7a2c" stroke-width="2"/>')
    if not eco:
        g.append(f'<rect x="{cx - r}" y="{y0 + h - 22}" width="{2 * r}" height="10" fill="#d9dde1" stroke="#4a5560" '
                 'stroke-width="2"/>')
    # duct connections
    spig = 46
    if top:
        for sx in (x0 + w * 0.2, x0 + w * 0.4, x0 + w * 0.6, x0 + w * 0.8):
            g.append(f'<rect x="{sx - spig / 4}" y="{y0 - 22}" width="{spig / 2}" height="22" fill="#c0c8cf" '
                     'stroke="#4a5560" stroke-width="2"/>')
    else:
        for sy in (y0 + h * 0.25, y0 + h * 0.75):
            g.append(f'<rect x="{x0 - 22}" y="{sy - spig / 2}" width="22" height="{spig}" fill="#c0c8cf" stroke="#4a5560" '
                     'stroke-width="2"/>')
            g.append(f'<rect x="{x0 + w}" y="{sy - spig / 2}" width="22" height="{spig}" fill="#c0c8cf" stroke="#4a5560" '
                     'stroke-width="2"/>')
    body = "\n  ".join(g)
    mirror = ' transform="translate(464,0) scale(-1,1)"' if left else ""
    hand = "L" if left else "R"
    title = f"{label} {hand}" + (" OUT" if outdoor else "")
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="464" height="400" viewBox="0 0 464 400">\n'
            f' <g{mirror}>\n  {body}\n </g>\n'
            f' <text x="232" y="26" font-family="Tahoma, sans-serif" font-size="18" font-weight="bold" '
            f'fill="#666666" text-anchor="middle">{title}</text>\n</svg>\n')


def plans():
    """{name: svg} of every unit article code and every fan id."""
    out = {}
    for k, (code, f, hand, outdoor) in enumerate(models()):
        width = f[3]
        dims = (float(1100 + width), float(width + 300), 620.0)
        out[f"07{k:04d}"] = unit_plan(f"07{k:04d}", f"PARIO DV {code}", *dims)
        if f[0] in ("300T", "400T"):
            for nd, label, _extra in HEATER_VERSIONS:
                out[heater_code(k, nd)] = unit_plan(heater_code(k, nd), f"PARIO DV {code} - {t(HEATER_CAPTION[label])}", *dims)
        out.setdefault(f[6], fan_plan(f[6]))
    return out


def main():
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", ".."))
    out = os.path.join(repo, "data", "Drawings", "PARIODV")
    os.makedirs(out, exist_ok=True)
    for name, shape in PICTURES.items():
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(unit_svg(*shape))
    for name, text in plans().items():
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


if __name__ == "__main__":
    main()
