#!/usr/bin/env python3
"""Writes the start pictures of PARIO DV into data/Drawings/PARIODV/ (SVG, 464 x 400): one
per picture name of the start form (hand R or L, plain or outdoor, by family); and the plans
<CODEID>.svg of every unit article code (the first price line, heater versions included) and
of every fan id (HR VENTILO) that the plan buttons show.
Usage: make_drawings.py <repo>"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pario_models import HEATER_VERSIONS, heater_code, models  # noqa: E402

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


def dimension(x1, y1, x2, y2, text, vertical=False):
    """A dimension line with its arrows' ticks and its text, in mm."""
    out = [f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="#333" stroke-width="1"/>']
    for x, y in ((x1, y1), (x2, y2)):
        out.append(f'<line x1="{x - 5 if not vertical else x - 5}" y1="{y - 5 if vertical else y - 5}" '
                   f'x2="{x + 5}" y2="{y + 5}" stroke="#333" stroke-width="1"/>')
    if vertical:
        cx, cy = x1 - 8, (y1 + y2) / 2
        out.append(f'<text x="{cx}" y="{cy}" font-family="Tahoma, sans-serif" font-size="14" fill="#333" '
                   f'text-anchor="middle" transform="rotate(-90 {cx} {cy})">{text}</text>')
    else:
        out.append(f'<text x="{(x1 + x2) / 2}" y="{y1 - 6}" font-family="Tahoma, sans-serif" font-size="14" '
                   f'fill="#333" text-anchor="middle">{text}</text>')
    return out


def frame(title, subtitle, body):
    """A landscape plan sheet (1123 x 794) with its title block."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="1123" height="794" viewBox="0 0 1123 794">\n'
            f' <rect x="0" y="0" width="1123" height="794" fill="#ffffff"/>\n'
            f' <rect x="20" y="20" width="1083" height="754" fill="none" stroke="#000" stroke-width="2"/>\n'
            f' <rect x="743" y="684" width="360" height="90" fill="none" stroke="#000" stroke-width="1.5"/>\n'
            f' <text x="760" y="716" font-family="Tahoma, sans-serif" font-size="20" font-weight="bold">{title}</text>\n'
            f' <text x="760" y="746" font-family="Tahoma, sans-serif" font-size="15">{subtitle}</text>\n'
            f'  ' + "\n  ".join(body) + '\n</svg>\n')


def unit_plan(code, label, length, width, height):
    """Front and top views of the casing at one scale, with the overall dimensions."""
    k = min(560 / length, 260 / max(width, height))
    lx, wy, hy = length * k, width * k, height * k
    x0, yf, yt = 120, 90, 130 + hy + 60
    body = [f'<rect x="{x0}" y="{yf}" width="{lx:.1f}" height="{hy:.1f}" fill="#f2f4f6" stroke="#000" stroke-width="2"/>',
            f'<rect x="{x0}" y="{yt}" width="{lx:.1f}" height="{wy:.1f}" fill="#f2f4f6" stroke="#000" stroke-width="2"/>']
    for i in (1, 2, 3):
        body.append(f'<line x1="{x0 + lx * i / 4:.1f}" y1="{yf}" x2="{x0 + lx * i / 4:.1f}" y2="{yf + hy:.1f}" '
                    'stroke="#777" stroke-dasharray="6 4"/>')
    for cy in (yt + wy * 0.25, yt + wy * 0.75):
        for cx in (x0, x0 + lx):
            body.append(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{min(wy * 0.18, 40):.1f}" fill="#ffffff" stroke="#000"/>')
    body += dimension(x0, yf - 20, x0 + lx, yf - 20, f"{length:.0f}")
    body += dimension(x0 - 30, yf, x0 - 30, yf + hy, f"{height:.0f}", vertical=True)
    body += dimension(x0 - 30, yt, x0 - 30, yt + wy, f"{width:.0f}", vertical=True)
    return frame(code, label, body)


def fan_plan(fan):
    """The fan's outline: impeller, scroll-free casing plate and motor, with its size."""
    size = int(fan[3:]) if fan[3:].isdigit() else 250
    r = 150
    body = [f'<rect x="200" y="150" width="{2 * r + 80}" height="{2 * r + 80}" fill="#f2f4f6" stroke="#000" stroke-width="2"/>',
            f'<circle cx="{240 + r}" cy="{190 + r}" r="{r}" fill="#ffffff" stroke="#000" stroke-width="2"/>',
            f'<circle cx="{240 + r}" cy="{190 + r}" r="{r * 0.35:.1f}" fill="#c0c8cf" stroke="#000"/>']
    for i in range(7):
        a = 2 * math.pi * i / 7
        body.append(f'<line x1="{240 + r + r * 0.35 * math.cos(a):.1f}" y1="{190 + r + r * 0.35 * math.sin(a):.1f}" '
                    f'x2="{240 + r + r * 0.95 * math.cos(a + 0.5):.1f}" y2="{190 + r + r * 0.95 * math.sin(a + 0.5):.1f}" '
                    'stroke="#1f5f8b" stroke-width="3"/>')
    body += dimension(240, 130, 240 + 2 * r, 130, f"\u00d8 {size * 2}")
    body += [f'<rect x="700" y="{190 + r - 60}" width="180" height="120" fill="#f2f4f6" stroke="#000" stroke-width="2"/>']
    body += dimension(700, 170, 880, 170, f"{size}")
    return frame(fan, "EC fan", body)


def plans():
    """{name: svg} of every unit article code and every fan id."""
    out = {}
    for k, (code, f, hand, outdoor) in enumerate(models()):
        width = f[3]
        dims = (float(1100 + width), float(width + 300), 620.0)
        out[f"07{k:04d}"] = unit_plan(f"07{k:04d}", f"PARIO DV {code}", *dims)
        if f[0] in ("300T", "400T"):
            for nd, label, _extra in HEATER_VERSIONS:
                out[heater_code(k, nd)] = unit_plan(heater_code(k, nd), f"PARIO DV {code} - {label}", *dims)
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
