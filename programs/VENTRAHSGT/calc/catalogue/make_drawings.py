#!/usr/bin/env python3
"""Writes the SVG drawings of the VENTRA HS GT range into data/Drawings/VENTRAHSGT/:
  HSGT_<size><side>_<zone>.svg  unit drawing, 720 x 465, zone 0 plain, zones 1-11 highlighted
  HSGT_BA_<n>.svg               external coil section pictures (drawings 50..53, 60..63)
  <article code>.svg            dimension plan of each unit (A4 landscape)
  <fan code>.svg                dimension plan of each unit's fan, named after HR VENTILO (A4 landscape)
The unit drawings place each component on its zone rectangle, so the picture and the hit test agree.
The fan plans are made for the fans of the generated catalogue (HR rows of
data/DatasVENTRAHSGT/10_product.sql and their Fan_ecm rows): run this again after the fan rows change.
Render the unit drawings to PNG with the kv_svg2png tool (see README.md).
Usage: python3 make_drawings.py <repository root>
"""
import math
import os
import sqlite3
import sys

import hsgt_models as m

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "tools", "catalogue-gen"))
from picture_texts import t  # noqa: E402  (the pictures' words as text keys)

FONT = "Liberation Sans, Arial, sans-serif"
INK = "#3c4650"
CASING = "#e4e7ea"
CASING_DARK = "#cdd2d7"
PART = "#f7f8f9"
HIGHLIGHT = "#ffb347"
HIGHLIGHT_INK = "#b03a2e"
TEST_ORDER = [5, 1, 2, 3, 4, 8, 9, 6, 7, 10, 11]
AIR_LABEL = {1: "EHA", 2: "ODA", 8: "SUP", 9: "ETA"}


def esc(t):
    return t.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def style(zone, highlighted):
    if zone == highlighted:
        return 'fill="%s" stroke="%s" stroke-width="2"' % (HIGHLIGHT, HIGHLIGHT_INK)
    return 'fill="%s" stroke="%s" stroke-width="1.2"' % (PART, INK)


def part(zone, x0, x1, y0, y1, highlighted, covered=False):
    """SVG of one component drawn in its rectangle."""
    w, h = x1 - x0, y1 - y0
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    st = style(zone, highlighted)
    ink = HIGHLIGHT_INK if zone == highlighted else INK
    s = []
    if zone == 5:  # plate exchanger: casing with the two diagonals and plate lines
        s.append('<rect x="%g" y="%g" width="%g" height="%g" %s/>' % (x0, y0, w, h, st))
        s.append('<path d="M%g %g L%g %g M%g %g L%g %g" stroke="%s" stroke-width="1.2" fill="none"/>'
                 % (x0, y0, x1, y1, x0, y1, x1, y0, ink))
        n = max(3, int(w // 14))
        for i in range(1, n):
            x = x0 + w * i / n
            s.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="0.5" opacity="0.6"/>'
                     % (x, y0 + 2, x, y1 - 2, ink))
    elif zone in (1, 2, 8, 9):  # duct connection spigot
        s.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" %s/>' % (cx, cy, w / 2, h / 2, st))
        s.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="none" stroke="%s" stroke-width="0.8"/>'
                 % (cx, cy, max(1, w / 2 - 3), max(1, h / 2 - 3), ink))
        if covered:  # a part drawn later sits in the middle: label above the spigot
            s.append('<text x="%g" y="%g" font-family="%s" font-size="9" font-weight="bold" fill="%s"'
                     ' text-anchor="middle">%s</text>' % (cx, y0 - 3, FONT, ink, AIR_LABEL[zone]))
        elif w >= 34 and h >= 14:
            s.append('<text x="%g" y="%g" font-family="%s" font-size="9" font-weight="bold" fill="%s"'
                     ' text-anchor="middle">%s</text>' % (cx, cy + 3, FONT, ink, AIR_LABEL[zone]))
    elif zone in (3, 6):  # EC fan: impeller with blades
        rx, ry = w / 2, h / 2
        s.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" %s/>' % (cx, cy, rx, ry, st))
        for k in range(6):
            import math
            a = k * math.pi / 3
            s.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="1"/>'
                     % (cx + 0.25 * rx * math.cos(a), cy + 0.25 * ry * math.sin(a),
                        cx + 0.85 * rx * math.cos(a + 0.5), cy + 0.85 * ry * math.sin(a + 0.5), ink))
        s.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (cx, cy, rx * 0.2, ry * 0.2, ink))
    elif zone in (4, 7):  # pleated filter
        s.append('<rect x="%g" y="%g" width="%g" height="%g" %s/>' % (x0, y0, w, h, st))
        n = max(4, int(w // 6))
        pts = []
        for i in range(n + 1):
            pts.append("%g,%g" % (x0 + w * i / n, y0 + 2 if i % 2 == 0 else y1 - 2))
        s.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="0.8"/>' % (" ".join(pts), ink))
    elif zone == 10:  # bypass damper
        s.append('<rect x="%g" y="%g" width="%g" height="%g" %s/>' % (x0, y0, w, h, st))
        s.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="1.5"/>'
                 % (x0 + 3, y1 - 3, x1 - 3, y0 + 3, ink))
        s.append('<circle cx="%g" cy="%g" r="2" fill="%s"/>' % (cx, cy, ink))
    elif zone == 11:  # control box with display and keys
        s.append('<rect x="%g" y="%g" width="%g" height="%g" rx="2" %s/>' % (x0, y0, w, h, st))
        s.append('<rect x="%g" y="%g" width="%g" height="%g" fill="#9fb8c8" stroke="%s" stroke-width="0.8"/>'
                 % (x0 + w * 0.2, y0 + h * 0.18, w * 0.6, h * 0.25, ink))
        for k in range(3):
            s.append('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="0.8"/>'
                     % (x0 + w * (0.3 + 0.2 * k), y0 + h * 0.65, max(1.5, min(w, h) * 0.05), ink))
    return "\n".join(s)


def unit_svg(size, side, zones, highlighted):
    xs0 = min(r[1] for r in zones)
    xs1 = max(r[2] for r in zones)
    ys0 = min(r[3] for r in zones)
    ys1 = max(r[4] for r in zones)
    mx, my, dx, dy = 22, 18, 34, 26
    bx0, bx1, by0, by1 = xs0 - mx, xs1 + mx, ys0 - my, ys1 + my
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" width="720" height="465" viewBox="0 0 720 465">',
           '<rect width="720" height="465" fill="#f0f0f0"/>',
           # casing: front face, top face and end face of the box
           '<path d="M%g %g L%g %g L%g %g L%g %g Z" fill="%s" stroke="%s" stroke-width="1.5"/>'
           % (bx0, by0, bx0 + dx, by0 - dy, bx1 + dx, by0 - dy, bx1, by0, CASING_DARK, INK),
           '<path d="M%g %g L%g %g L%g %g L%g %g Z" fill="%s" stroke="%s" stroke-width="1.5"/>'
           % (bx1, by0, bx1 + dx, by0 - dy, bx1 + dx, by1 - dy, bx1, by1, CASING_DARK, INK),
           '<rect x="%g" y="%g" width="%g" height="%g" fill="%s" stroke="%s" stroke-width="1.5"/>'
           % (bx0, by0, bx1 - bx0, by1 - by0, CASING, INK),
           # feet
           '<rect x="%g" y="%g" width="14" height="8" fill="%s"/>' % (bx0 + 10, by1, INK),
           '<rect x="%g" y="%g" width="14" height="8" fill="%s"/>' % (bx1 - 24, by1, INK)]
    for i, zone in enumerate(TEST_ORDER):
        r = next(z for z in zones if z[0] == zone)
        cx, cy = (r[1] + r[2]) / 2, (r[3] + r[4]) / 2
        later = [next(z for z in zones if z[0] == lz) for lz in TEST_ORDER[i + 1:]]
        covered = any(o[1] - 6 <= cx <= o[2] + 6 and o[3] - 4 <= cy <= o[4] + 4 for o in later)
        out.append(part(zone, r[1], r[2], r[3], r[4], highlighted, covered))
    out.append('<text x="16" y="448" font-family="%s" font-size="13" font-weight="bold" fill="%s">'
               'VENTRA HS GT %d %s</text>' % (FONT, INK, size, side))
    out.append('<text x="704" y="448" font-family="%s" font-size="9" fill="%s" text-anchor="end">'
               'ODA %s  SUP %s  ETA %s  EHA %s</text>' % (FONT, INK, t("txt9979"), t("txt9980"), t("txt9981"), t("txt9982")))
    out.append("</svg>")
    return "\n".join(out) + "\n"


COIL_TEXT = [t("txt9995") + ", 2 " + t("txt9960"), t("txt9995") + ", 4 " + t("txt9960"), t("txt9996"), t("txt9967")]


def coil_svg(n):
    right = n < 60
    app = n - (50 if right else 60)
    w, h = 415, 182
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h),
           '<rect width="%d" height="%d" fill="#f0f0f0"/>' % (w, h)]
    x0, x1, y0, y1 = 60, 355, 30, 150
    out.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s" stroke="%s" stroke-width="1.5"/>'
               % (x0, y0, x1 - x0, y1 - y0, CASING, INK))
    # duct flanges
    out.append('<rect x="%d" y="%d" width="12" height="%d" fill="%s" stroke="%s"/>' % (x0 - 12, y0 + 20, y1 - y0 - 40, CASING_DARK, INK))
    out.append('<rect x="%d" y="%d" width="12" height="%d" fill="%s" stroke="%s"/>' % (x1, y0 + 20, y1 - y0 - 40, CASING_DARK, INK))
    # fin block
    fx0, fx1 = 150, 265
    out.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s" stroke="%s"/>' % (fx0, y0 + 10, fx1 - fx0, y1 - y0 - 20, PART, INK))
    for x in range(fx0 + 4, fx1, 4):
        out.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="%s" stroke-width="0.5"/>' % (x, y0 + 12, x, y1 - 12, INK))
    rows = [2, 4, 4, 3][app]
    for r in range(rows):
        x = fx0 + (r + 0.5) * (fx1 - fx0) / rows
        for k in range(5):
            y = y0 + 22 + k * 19
            out.append('<circle cx="%g" cy="%g" r="3" fill="#b87333" stroke="%s" stroke-width="0.5"/>' % (x, y, INK))
    # header pipes on the connection side
    hx = fx1 + 18 if right else fx0 - 18
    colors = [("#c0392b", "#2e6da4"), ("#c0392b", "#2e6da4"), ("#2e6da4", "#7fb3d5"), ("#7d3c98", "#2e6da4")][app]
    for i, (yy, col) in enumerate(((y0 + 18, colors[0]), (y1 - 18, colors[1]))):
        out.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="5"/>'
                   % (hx, yy, (x1 + 45) if right else (x0 - 45), yy, col))
    out.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="4"/>' % (hx, y0 + 18, hx, y1 - 18, INK))
    if app >= 2:  # drain pan for cooling and direct expansion
        out.append('<rect x="%d" y="%d" width="%d" height="6" fill="%s" stroke="%s"/>' % (fx0 - 10, y1 - 8, fx1 - fx0 + 20, CASING_DARK, INK))
    # airflow arrow
    out.append('<line x1="80" y1="162" x2="322" y2="162" stroke="%s" stroke-width="1.5"/>' % INK)
    out.append(arrow(332, 162, -1, 0, 10))
    out.append('<text x="%g" y="20" font-family="%s" font-size="12" font-weight="bold" fill="%s" text-anchor="middle">%s</text>'
               % (w / 2, FONT, INK, COIL_TEXT[app]))
    out.append('<text x="%g" y="177" font-family="%s" font-size="9" fill="%s" text-anchor="middle">%s - %s %s</text>'
               % (w / 2, FONT, INK, t("txt9984"), t("txt9991"), t("txt9994") if right else t("txt9993")))
    out.append("</svg>")
    return "\n".join(out) + "\n"


def arrow(x, y, ux, uy, size=7):
    """Filled arrowhead with its tip at (x, y) pointing against direction (ux, uy)."""
    bx, by = x + ux * size, y + uy * size
    px, py = -uy * size * 0.35, ux * size * 0.35
    return '<path d="M%g %g L%g %g L%g %g Z" fill="%s"/>' % (x, y, bx + px, by + py, bx - px, by - py, INK)


def dim_h(x0, x1, y, text, ext_from):
    """Horizontal dimension line at y from x0 to x1 with extension lines from ext_from."""
    s = ['<g class="dim">', '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="0.8"/>' % (x0, y, x1, y, INK)]
    s += ['<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="0.6"/>' % (x, ext_from, x, y + 4, INK) for x in (x0, x1)]
    s.append(arrow(x0, y, 1, 0) + arrow(x1, y, -1, 0))
    s.append('<text x="%g" y="%g" font-family="%s" font-size="12" fill="%s" text-anchor="middle">%s</text>' % ((x0 + x1) / 2, y - 4, FONT, INK, text))
    s.append('</g>')
    return "\n".join(s)


def dim_v(y0, y1, x, text, ext_from):
    s = ['<g class="dim">', '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="0.8"/>' % (x, y0, x, y1, INK)]
    s += ['<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="0.6"/>' % (ext_from, y, x - 4, y, INK) for y in (y0, y1)]
    s.append(arrow(x, y0, 0, 1) + arrow(x, y1, 0, -1))
    s.append('<text x="%g" y="%g" font-family="%s" font-size="12" fill="%s" text-anchor="middle" transform="rotate(-90 %g %g)">%s</text>'
             % (x - 5, (y0 + y1) / 2, FONT, INK, x - 5, (y0 + y1) / 2, text))
    s.append('</g>')
    return "\n".join(s)


def plan_svg(size, side):
    u = m.UNITS[size]
    L, W, H, D = u["L"], u["W"], u["H"], u["dia"]
    k = 560.0 / 2000.0  # drawing scale: px per mm, the same for every size
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" width="1188" height="840" viewBox="0 0 1188 840">',
           '<rect width="1188" height="840" fill="white"/>',
           '<rect x="20" y="20" width="1148" height="800" fill="none" stroke="%s" stroke-width="2"/>' % INK]
    # top view (L x W) with the four spigots on the two ends
    tx, ty = 110, 110
    out.append('<text x="%g" y="%g" font-family="%s" font-size="14" font-weight="bold" fill="%s">%s</text>' % (tx, ty - 40, FONT, INK, t("txt9975")))
    out.append('<rect x="%g" y="%g" width="%g" height="%g" fill="%s" stroke="%s" stroke-width="1.5"/>' % (tx, ty, L * k, W * k, CASING, INK))
    out.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="0.8" stroke-dasharray="6 3"/>'
               % (tx + 0.25 * L * k, ty + W * k, tx + 0.75 * L * k, ty, INK))
    left_labels = ("ODA", "EHA") if side == "R" else ("SUP", "ETA")
    right_labels = ("ETA", "SUP") if side == "R" else ("EHA", "ODA")
    for end, labels in ((0, left_labels), (1, right_labels)):
        for j, lab in enumerate(labels):
            cy = ty + W * k * (0.27 + 0.46 * j)
            x = tx - 40 * k if end == 0 else tx + L * k
            out.append('<rect x="%g" y="%g" width="%g" height="%g" fill="%s" stroke="%s"/>' % (x, cy - D * k / 2, 40 * k, D * k, CASING_DARK, INK))
            out.append('<text x="%g" y="%g" font-family="%s" font-size="11" fill="%s" text-anchor="%s">%s</text>'
                       % (x - 6 if end == 0 else x + 40 * k + 6, cy + 4, FONT, INK, "end" if end == 0 else "start", lab))
    out.append(dim_h(tx, tx + L * k, ty - 16, "%d" % L, ty))
    out.append(dim_v(ty, ty + W * k, tx - 60, "%d" % W, tx))
    # front view (L x H) with feet
    fx, fy = tx, ty + W * k + 110
    out.append('<text x="%g" y="%g" font-family="%s" font-size="14" font-weight="bold" fill="%s">%s</text>' % (fx, fy - 40, FONT, INK, t("txt9972")))
    out.append('<rect x="%g" y="%g" width="%g" height="%g" fill="%s" stroke="%s" stroke-width="1.5"/>' % (fx, fy, L * k, H * k, CASING, INK))
    for x in (fx + 20, fx + L * k - 40):
        out.append('<rect x="%g" y="%g" width="20" height="8" fill="%s"/>' % (x, fy + H * k, INK))
    out.append('<rect x="%g" y="%g" width="%g" height="%g" fill="%s" stroke="%s"/>' % (fx + L * k * 0.12, fy + H * k * 0.2, 90 * k, H * k * 0.45, PART, INK))
    out.append('<text x="%g" y="%g" font-family="%s" font-size="10" fill="%s" text-anchor="middle">%s</text>' % (fx + L * k * 0.12 + 45 * k, fy + H * k * 0.2 - 4, FONT, INK, t("txt9985")))
    out.append(dim_h(fx, fx + L * k, fy + H * k + 34, "%d" % L, fy + H * k + 8))
    out.append(dim_v(fy, fy + H * k, fx - 60, "%d" % H, fx))
    # end view (W x H) with two spigots
    ex, ey = 770, ty
    out.append('<text x="%g" y="%g" font-family="%s" font-size="14" font-weight="bold" fill="%s">%s</text>' % (ex, ey - 40, FONT, INK, t("txt9971")))
    out.append('<rect x="%g" y="%g" width="%g" height="%g" fill="%s" stroke="%s" stroke-width="1.5"/>' % (ex, ey, W * k, H * k, CASING, INK))
    for j in range(2):
        cx = ex + W * k * (0.27 + 0.46 * j)
        out.append('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s"/>' % (cx, ey + H * k / 2, D * k / 2, PART, INK))
        out.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="0.5" stroke-dasharray="4 2"/>' % (cx, ey - 6, cx, ey + H * k + 6, INK))
    out.append('<text x="%g" y="%g" font-family="%s" font-size="12" fill="%s" text-anchor="middle">4 x Ø%d</text>' % (ex + W * k / 2, ey + H * k + 30, FONT, INK, D))
    out.append(dim_h(ex, ex + W * k, ey - 16, "%d" % W, ey))
    # title block
    bx, by = 800, 680
    out.append('<rect x="%d" y="%d" width="348" height="120" fill="none" stroke="%s" stroke-width="1.5"/>' % (bx, by, INK))
    for yy in (by + 40, by + 70, by + 95):
        out.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="%s"/>' % (bx, yy, bx + 348, yy, INK))
    out.append('<text x="%d" y="%d" font-family="%s" font-size="18" font-weight="bold" fill="%s">VENTRA HS GT %d %s</text>' % (bx + 10, by + 28, FONT, INK, size, side))
    # The unit's own weight: the documents' designation adds its control box and tray to it.
    out.append('<text x="%d" y="%d" font-family="%s" font-size="12" fill="%s">%s %s - %s %g kg</text>' % (bx + 10, by + 60, FONT, INK, t("txt9965"), m.unit_article(size, side), t("txt9670"), u["kg"]))
    out.append('<text x="%d" y="%d" font-family="%s" font-size="11" fill="%s">%s - %s Ø%d</text>' % (bx + 10, by + 87, FONT, INK, t("txt9968"), t("txt9969"), D))
    out.append('<text x="%d" y="%d" font-family="%s" font-size="10" fill="%s">Kalvor Group - %s</text>' % (bx + 10, by + 112, FONT, INK, t("txt9976")))
    out.append("</svg>")
    return "\n".join(out) + "\n"


# Length of the EC motor behind the impeller, mm, per motor frame of the fan catalogue.
MOTOR_LENGTH = {"M3G112": 110, "M3G150": 140, "M3G190": 170}


def catalogue_fans(root):
    """(VENTILO, fan code, label, motor, voltage, largest airflow) of every HR row, in model order."""
    db = sqlite3.connect(":memory:")
    for rel in (("DatasVENTRAHSGT", "10_product.sql"), ("DatasKalvorGroup", "60_catalogue.sql")):
        with open(os.path.join(root, "data", *rel), encoding="utf-8") as f:
            db.executescript(f.read())
    rows = db.execute("SELECT h.VENTILO, h.MAPPING, f.LIBELLE, f.MOTEUR, f.TENSION, f.PLAGEMAX FROM HR h"
                      " JOIN Fan_ecm f ON f.CODEID = h.MAPPING ORDER BY h.MODELE").fetchall()
    db.close()
    return rows


def fan_plan_svg(ventilo, code, label, motor, voltage, qmax):
    # Plug fan on a square mounting plate; the impeller grows with the fan's airflow range.
    d = 5 * round((160 + 3.2 * math.sqrt(float(qmax))) / 5)
    plate = d + 130
    nozzle = 5 * round(0.72 * d / 5)
    wheel = 5 * round(0.45 * d / 5)
    mlen = MOTOR_LENGTH.get(motor, 140)
    depth = wheel + 12 + mlen
    k = 0.9  # px per mm
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" width="1188" height="840" viewBox="0 0 1188 840">',
           '<rect width="1188" height="840" fill="white"/>',
           '<rect x="20" y="20" width="1148" height="800" fill="none" stroke="%s" stroke-width="2"/>' % INK]
    # front view: plate, inlet nozzle, impeller behind it, four fixing holes
    fx, fy = 130, 130
    P = plate * k
    out.append('<text x="%g" y="%g" font-family="%s" font-size="14" font-weight="bold" fill="%s">%s</text>' % (fx, fy - 40, FONT, INK, t("txt9973")))
    out.append('<rect x="%g" y="%g" width="%g" height="%g" fill="%s" stroke="%s" stroke-width="1.5"/>' % (fx, fy, P, P, CASING, INK))
    cx, cy = fx + P / 2, fy + P / 2
    out.append('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-dasharray="6 3"/>' % (cx, cy, d * k / 2, PART, INK))
    out.append('<circle cx="%g" cy="%g" r="%g" fill="white" stroke="%s" stroke-width="1.5"/>' % (cx, cy, nozzle * k / 2, INK))
    for hx in (fx + 20 * k, fx + P - 20 * k):
        for hy in (fy + 20 * k, fy + P - 20 * k):
            out.append('<circle cx="%g" cy="%g" r="%g" fill="white" stroke="%s"/>' % (hx, hy, 5 * k, INK))
    for x0, y0, x1, y1 in ((cx - P / 2 - 8, cy, cx + P / 2 + 8, cy), (cx, cy - P / 2 - 8, cx, cy + P / 2 + 8)):
        out.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="0.5" stroke-dasharray="8 3 2 3"/>' % (x0, y0, x1, y1, INK))
    out.append(dim_h(fx, fx + P, fy - 16, "%d" % plate, fy))
    out.append(dim_v(fy, fy + P, fx - 50, "%d" % plate, fx))
    out.append(dim_h(cx - nozzle * k / 2, cx + nozzle * k / 2, fy + P + 34, "Ø%d %s" % (nozzle, t("txt9989")), cy))
    out.append('<text x="%g" y="%g" font-family="%s" font-size="12" fill="%s" text-anchor="middle">%s Ø%d - 4 x Ø10 %s %d</text>'
               % (cx, fy + P + 62, FONT, INK, t("txt9987"), d, t("txt9988"), plate - 40))
    # side view: plate, impeller, motor
    sx, sy = 720, fy
    out.append('<text x="%g" y="%g" font-family="%s" font-size="14" font-weight="bold" fill="%s">%s</text>' % (sx, sy - 40, FONT, INK, t("txt9974")))
    out.append('<rect x="%g" y="%g" width="%g" height="%g" fill="%s" stroke="%s" stroke-width="1.5"/>' % (sx, sy, 12 * k, P, CASING_DARK, INK))
    wx = sx + 12 * k
    out.append('<rect x="%g" y="%g" width="%g" height="%g" fill="%s" stroke="%s"/>' % (wx, cy - d * k / 2, wheel * k, d * k, PART, INK))
    mh = 0.42 * d * k
    out.append('<rect x="%g" y="%g" width="%g" height="%g" rx="6" fill="%s" stroke="%s" stroke-width="1.2"/>'
               % (wx + wheel * k, cy - mh / 2, mlen * k, mh, CASING, INK))
    out.append('<text x="%g" y="%g" font-family="%s" font-size="10" fill="%s" text-anchor="middle">%s</text>'
               % (wx + wheel * k + mlen * k / 2, cy + 4, FONT, INK, esc(motor)))
    out.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="0.5" stroke-dasharray="8 3 2 3"/>'
               % (sx - 8, cy, sx + depth * k + 8, cy, INK))
    out.append(dim_h(sx, sx + depth * k, sy + P + 34, "%d" % depth, cy + mh / 2))
    out.append(dim_h(wx, wx + wheel * k, sy - 16, "%d" % wheel, cy - d * k / 2))
    # air direction
    out.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="1.2"/>' % (sx - 70, cy, sx - 12, cy, INK))
    out.append(arrow(sx - 12, cy, -1, 0, 9))
    out.append('<text x="%g" y="%g" font-family="%s" font-size="11" fill="%s" text-anchor="middle">%s</text>' % (sx - 45, cy - 8, FONT, INK, t("txt9983")))
    # title block
    bx, by = 800, 680
    out.append('<rect x="%d" y="%d" width="348" height="120" fill="none" stroke="%s" stroke-width="1.5"/>' % (bx, by, INK))
    for yy in (by + 40, by + 70, by + 95):
        out.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="%s"/>' % (bx, yy, bx + 348, yy, INK))
    out.append('<text x="%d" y="%d" font-family="%s" font-size="18" font-weight="bold" fill="%s">%s %s</text>'
               % (bx + 10, by + 28, FONT, INK, esc(label).replace("EC fan", t("txt9954")), esc(code)))
    out.append('<text x="%d" y="%d" font-family="%s" font-size="12" fill="%s">%s %s - %s %s %s</text>'
               % (bx + 10, by + 60, FONT, INK, t("txt9992"), esc(ventilo), t("txt9978"), esc(motor), esc(voltage)))
    out.append('<text x="%d" y="%d" font-family="%s" font-size="11" fill="%s">%s - %s %s m³/h</text>'
               % (bx + 10, by + 87, FONT, INK, t("txt9968"), t("txt9970"), esc(str(qmax))))
    out.append('<text x="%d" y="%d" font-family="%s" font-size="10" fill="%s">Kalvor Group - %s EC</text>' % (bx + 10, by + 112, FONT, INK, t("txt9977")))
    out.append("</svg>")
    return "\n".join(out) + "\n"


def write(path, text):
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


if __name__ == "__main__":
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(m.HERE, "..", "..", "..", "..")
    dest = os.path.join(root, "data", "Drawings", "VENTRAHSGT")
    os.makedirs(dest, exist_ok=True)
    zones = m.zones()
    for size in m.SIZES:
        for side in m.SIDES:
            rects = [tuple(r) for r in zones[m.model_code(size, side)]]
            for zone in range(12):
                write(os.path.join(dest, m.zone_picture(size, side, zone) + ".svg"), unit_svg(size, side, rects, zone))
            write(os.path.join(dest, m.unit_article(size, side) + ".svg"), plan_svg(size, side))
    for n in list(range(50, 54)) + list(range(60, 64)):
        write(os.path.join(dest, m.coil_picture(n) + ".svg"), coil_svg(n))
    for fan in catalogue_fans(root):
        write(os.path.join(dest, fan[0] + ".svg"), fan_plan_svg(*fan))
