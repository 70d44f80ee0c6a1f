#!/usr/bin/env python3
"""Writes KORDA's casing plans: data/Drawings/KORDA/Korda{Mono,Duo,Quattro}.svg.

The plan form (TFrm_Plan_Korda) shows the drawing over its whole panel (1018 x 687) and puts
the 13 dimension values of the configuration on it at fixed places; the plan page of the
documents stretches the same drawing over the page inside a 70-unit margin and stamps the
MONO values into 15 boxes placed on a 1348.8 x 935.2 reference page (blanking each box white
first, or writing from a point). The two sets of places do not land on quite the same points
of the drawing, so on the MONO drawing each value has one box that holds both: the page's
box (or the text it writes from its point) and the text of the form's label. The
DUO and QUATTRO drawings, which the page does not stamp, have the boxes of the form.

The casing is drawn to scale in three views that agree: the outlet face (width A, height B,
the fans' outlets D2), the casing seen from above (its depth, which is A again, with the
spigot of D1 and 35 on the back face, the fans' length C and the brackets at D from each
end), and the back face (the spigot across D1, the fans behind it). Each value's label stands
beside the dimension line of what it names; the lines are groups of class "dim", the measured
line first, which the catalogue check reads. The page prints "Printed by ..." over the
drawing's top left corner and the weight under its bottom left corner, so no frame runs
there. The places below are programs/KORDA/KordaPlan.cpp's. Usage: gen_plans.py [repo]"""
import os
import sys

W, H = 1018, 687
# The value labels of the plan form: (column, (x, y)) for MONO, DUO, QUATTRO (40 x 12 boxes).
LABELS = [
    ("D2", ((190, 170), (190, 154), (190, 150))), ("A", ((332, 303), (332, 303), (332, 303))),
    ("B", ((452, 134), (452, 134), (452, 134))), ("C", ((523, 134), (523, 125), (523, 125))),
    ("D", ((596, 303), (582, 303), (582, 303))), ("D", ((688, 303), (702, 303), (702, 303))),
    ("D1", ((783, 169), (783, 169), (783, 169))), ("A", ((832, 187), (832, 187), (832, 187))),
    ("D2", ((190, 501), (190, 533), (190, 533))), ("D1", ((332, 624), (332, 624), (332, 624))),
    ("C", ((1500, 246), (523, 242), (523, 246))), ("D2", ((1500, 218), (1500, 218), (190, 218))),
    ("D2", ((1500, 466), (1500, 466), (190, 466))),
]
# The fixed dimensions of every casing on the form (30 x 12 boxes).
FIXED = [("35", (716, 72)), ("100", (264, 385)), ("100", (404, 385)), ("18", (483, 423)), ("18", (483, 589))]
# The MONO page's stamps on the reference page, each with the form's label of the same value
# (an index into LABELS, or ("fixed", index into FIXED)): a box (left, top, right, bottom) the
# value is centred in, or a point (x, y) it is written from with its text.
MONO_STAMPS = [
    (0, (278, 245, 318, 265)), (1, (447, 417, 487, 437)), (2, (605, 195, 645, 215)), (3, (698, 195, 738, 215)),
    (4, (805, 417, 845, 437)), (5, (915, 417, 955, 437)), (6, (1024, 235, 1064, 255)), (7, (1090, 255, 1130, 275)),
    (("fixed", 0), (965, 95, 1005, 115)), (8, (278, 665, 318, 685)), (9, (447, 830, 487, 850)),
    (("fixed", 3), (640, 560, "18")), (("fixed", 4), (640, 780, "18")),
    (("fixed", 1), (350, 510, 390, 530)), (("fixed", 2), (535, 510, 575, 530)),
]
# The widest dimension value (4 characters) and the text heights: the page writes in Arial
# 10 pt (a digit 0.556 em, a line 1.15 em), the form in Tahoma 12 px (a digit 0.546 em).
VALUE_CHARS = 4
PAGE_DIGIT, PAGE_LINE, FORM_DIGIT = 0.556 * 10 * 3.528, 1.15 * 10 * 3.528, 0.546 * 12
# The page: A4 landscape in tenths of a millimetre, the drawing inside a 70-unit margin.
PAGE_W, PAGE_H, MARGIN, REF_W, REF_H = 2970.0, 2100.0, 70.0, 1348.8, 935.2


# What the page writes into the title block: (reference x, reference y, font size in points):
# the unit name, the configuration, the date and the article code, each from its top left.
# The page centres the article code in the cell these lines draw round its last entry
# (programs/KORDA/KordaPlan.cpp holds the same lines): a moved cell is moved there as well.
TITLE_TEXTS = [(970, 745, 16), (970, 780, 16), (800, 845, 8), (1160, 850, 28)]


def title_text(x, y, points):
    """A title-block text's top left corner and line height on the drawing (x, y, 0, height)."""
    dx, dy = on_drawing(x, y)
    height = points * 0.3528 * 10 * 1.15 * H / (PAGE_H - 2 * MARGIN)  # tenths of a millimetre, ascent + descent
    return dx, dy, 0, height


def on_drawing(x, y):
    """A point of the reference page on the drawing as the page stretches it."""
    px, py = x * PAGE_W / REF_W, y * PAGE_H / REF_H
    return (px - MARGIN) * W / (PAGE_W - 2 * MARGIN), (py - MARGIN) * H / (PAGE_H - 2 * MARGIN)


def page_text(x, y, text):
    """The box of a text the page writes from a reference point, on the drawing."""
    x1, y1 = on_drawing(x, y)
    return (x1, y1, x1 + len(text) * PAGE_DIGIT * W / (PAGE_W - 2 * MARGIN),
            y1 + PAGE_LINE * H / (PAGE_H - 2 * MARGIN))


def form_text(x, y, w, chars, centred=True):
    """The box of a form label's text (w x 12 pixels at (x, y), the text centred or from the left)."""
    tw = min(w, chars * FORM_DIGIT)
    left = x + (w - tw) / 2 if centred else x
    return (left, y, left + tw, y + 12)


def mono_boxes():
    """The MONO drawing's value boxes, each around the page's value and the form's."""
    out = []
    for label, at in MONO_STAMPS:
        if isinstance(label, tuple):
            text, (x, y) = FIXED[label[1]]
            form = form_text(x, y, 30, len(text), centred=False)  # the fixed labels are left-aligned
        else:
            x, y = LABELS[label][1][0]
            form = form_text(x, y, 40, VALUE_CHARS)
        if len(at) == 3:
            page = page_text(*at)
        else:
            page = on_drawing(at[0], at[1]) + on_drawing(at[2], at[3])
        out.append((min(page[0], form[0]), min(page[1], form[1]), max(page[2], form[2]), max(page[3], form[3])))
    return out


# The drawing's scale (pixels a millimetre): the casing of KORDA 6, 700 wide and deep and 600
# high, with the proportions every size of the range shares (B = 6/7 A, D1 = 0.45 A). The fixed
# details every casing has (the spigot's 35, the rails' 18, the lug's and the terminal box's
# 100) are drawn at this scale too.
SCALE = 180 / 700
A, B, D1 = 700, 600, 315
# Of the unit's figures (the range table's rule): the fan outlet D2, the fan length C, the
# bracket distance D by configuration, from D1, B and A.
CONFIG_DIMENSIONS = {"MONO": (1.0, 0.5, 0.25), "DUO": (0.8, 0.34, 0.2), "QUATTRO": (0.6, 0.25, 0.16)}
# Where the views lie: the outlet face (front), the casing seen from above with its spigot on
# the back face at the right (plan), and the back face with the spigot end-on (back).
FRONT = (186, 290)    # left, bottom
PLAN = (545, 105)     # front face's x, top (the casing's left side as the front view shows it)
BACK = (191, 507)     # left, middle height


# The lifting lug's place on the back face, from its left side (pixels).
LUG = 65


def mm(v):
    return v * SCALE


def svg(config, k):
    fans = {"MONO": 1, "DUO": 2, "QUATTRO": 4}[config]
    f2, fc, fd = CONFIG_DIMENSIONS[config]
    d2, c_len, d_len = mm(D1 * f2), mm(B * fc), mm(A * fd)
    wa, hb, sd, spigot = mm(A), mm(B), mm(D1), mm(35)
    s = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
         f'  <!-- KORDA {config}: the casing of {fans} fan(s) with its dimension lines and value boxes. -->',
         f'  <rect width="{W}" height="{H}" fill="white"/>']
    line = 'stroke="#20262c" stroke-width="2.5"'
    thin = 'stroke="#5a6068" stroke-width="1.2" fill="none"'
    hidden = 'stroke="#5a6068" stroke-width="1.2" fill="none" stroke-dasharray="5 3"'
    part = 'fill="#9aa0a6"'

    def rect(x, y, w, h, style):
        s.append(f'  <rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" {style}/>')

    def circle(cx, cy, r, style):
        s.append(f'  <circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" {style}/>')

    def ext(x1, y1, x2, y2):
        s.append(f'    <line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" {thin}/>')

    def arrow(x, y, dx, dy):
        # An arrowhead at (x, y) pointing along (dx, dy).
        px, py = -dy, dx
        s.append(f'    <path d="M{x:.1f} {y:.1f} L{x - 7 * dx + 3 * px:.1f} {y - 7 * dy + 3 * py:.1f} '
                 f'L{x - 7 * dx - 3 * px:.1f} {y - 7 * dy - 3 * py:.1f} Z" fill="#5a6068"/>')

    def dim(x1, y1, x2, y2, exts=(), reach=12):
        """A dimension: its line from (x1, y1) to (x2, y2) (the measured length, first in its
        group), its arrows (outside the line when it is too short for them, on the line carried
        on by `reach` beyond its end, under the value written there) and its extension lines
        (x1, y1, x2, y2 each)."""
        s.append('  <g class="dim">')
        s.append(f'    <line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" {thin}/>')
        length = ((x2 - x1) ** 2 + (y2 - y1) ** 2) ** 0.5
        ux, uy = (x2 - x1) / length, (y2 - y1) / length
        if length >= 20:
            arrow(x1, y1, -ux, -uy)
            arrow(x2, y2, ux, uy)
        else:
            # Arrows from outside pointing in, on the line's extensions.
            ext(x1 - 12 * ux, y1 - 12 * uy, x1, y1)
            ext(x2, y2, x2 + reach * ux, y2 + reach * uy)
            arrow(x1, y1, ux, uy)
            arrow(x2, y2, -ux, -uy)
        for e in exts:
            ext(*e)
        s.append('  </g>')

    def value_box(x, y, w=40, h=12):
        s.append(value_box_svg(x, y, w, h))

    # The fans' centres across the casing's width (from its left side as the front view shows
    # it) and up from its middle height.
    across = [wa / 2] if fans == 1 else [wa / 4, 3 * wa / 4]
    up = [0.0] if fans < 4 else [-31.5, 31.5]

    # Front: the outlet face with the fans' outlets, the rails of 18 at the top and the base,
    # the lug on top and the terminal box on the left side (seen from the back: on its right).
    fx, fb = FRONT
    ft = fb - hb
    fm = (ft + fb) / 2
    rect(fx, ft, wa, hb, f'fill="#e4e7ea" {line}')
    rect(fx, ft, wa, mm(18), part)
    rect(fx, fb - mm(18), wa, mm(18), part)
    rect(fx + wa - LUG - mm(100), ft - 6, mm(100), 6, part)
    rect(fx - mm(100), ft + 20, mm(100), 30, part)
    for x in (fx - 6, fx + wa):
        rect(x, fb - 10, 6, 10, part)
    for cx in across:
        for dy in up:
            circle(fx + cx, fm + dy, d2 / 2, f'fill="#c3c9cf" {line}')
            circle(fx + cx, fm + dy, d2 / 10, 'fill="#5a6068"')
    # Plan: the casing from above, the spigot on its back face, the fans (hidden) behind the
    # outlet face, the brackets on both sides and the lug and terminal box.
    px, pt = PLAN
    rect(px, pt, wa, wa, f'fill="#e4e7ea" {line}')
    pm = pt + wa / 2
    rect(px + wa, pm - sd / 2, spigot, sd, f'fill="#c3c9cf" {line}')
    for cy in across:
        rect(px + 8, pt + cy - d2 / 2, c_len, d2, hidden)
    for bx in (px + d_len, px + wa - d_len):
        rect(bx - 4, pt + wa, 8, 6, part)
        rect(bx - 4, pt - 6, 8, 6, part)
    rect(px + wa - 35, pt - mm(100), 15, mm(100), part)
    rect(px + wa - 10, pt + wa - LUG - mm(100), 10, mm(100), part)
    # Back: the back face with the spigot end-on and the fans (hidden) behind it.
    bx, bm = BACK
    bt, bb = bm - hb / 2, bm + hb / 2
    rect(bx, bt, wa, hb, f'fill="#e4e7ea" {line}')
    rect(bx, bt, wa, mm(18), part)
    rect(bx, bb - mm(18), wa, mm(18), part)
    lug = bx + LUG
    rect(lug, bt - 6, mm(100), 6, part)
    box_top = bt + 20
    rect(bx + wa, box_top, mm(100), 30, part)
    if fans > 1:
        for cx in across:
            for dy in up:
                circle(bx + wa - cx, bm + dy, d2 / 2, hidden)
    circle(bx + wa / 2, bm, sd / 2, f'fill="#c3c9cf" {line}')
    circle(bx + wa / 2, bm, sd / 2 - 5, thin)

    # The dimensions, each beside the plan window's label of its figure.
    places = [p[k] for _, p in LABELS]
    for (column, _), (x, y) in zip(LABELS, places):
        if x >= W:
            continue  # this configuration has no such value
        ly = y + 6  # the label's middle height
        if column == "A" and x < 500:  # the width under the front
            dim(fx, fb + 8, fx + wa, fb + 8, [(fx, fb, fx, fb + 12), (fx + wa, fb, fx + wa, fb + 12)])
        elif column == "A":  # the plan's width beside the spigot's D1
            dim(x + 20, pt, x + 20, pt + wa, [(px + wa, pt, x + 24, pt), (px + wa, pt + wa, x + 24, pt + wa)])
        elif column == "B":
            dim(445, ft, 445, fb, [(fx + wa, ft, 449, ft), (fx + wa, fb, 449, fb)])
        elif column == "D1" and y > 380:  # across the spigot under the back view
            l, r_ = bx + wa / 2 - sd / 2, bx + wa / 2 + sd / 2
            dim(l, 622, r_, 622, [(l, bm, l, 626), (r_, bm, r_, 626)])
        elif column == "D1":  # the spigot's height in the plan
            dim(790, pm - sd / 2, 790, pm + sd / 2, [(px + wa + spigot, pm - sd / 2, 794, pm - sd / 2),
                                                     (px + wa + spigot, pm + sd / 2, 794, pm + sd / 2)])
        elif column == "D2":
            # A fan's outlet (front) or its ring behind the spigot (back), the nearest to the label.
            back = y > 380
            cy0 = (bm if back else fm) + (up[0] if ly < (bm if back else fm) else up[-1])
            cx0 = (bx + wa - across[-1]) if back else fx + across[0]
            l, r_ = cx0 - d2 / 2, cx0 + d2 / 2
            at = ly - 2 if abs(ly - 2 - cy0) > 3 else cy0
            exts = [] if at == cy0 else [(l, cy0, l, at + (4 if at > cy0 else -4)), (r_, cy0, r_, at + (4 if at > cy0 else -4))]
            dim(l, at, r_, at, exts)
        elif column == "C":
            # A fan's length seen from above: along its top side, or its axis when the label
            # stands level with it.
            cy = min(across, key=lambda a: abs(pt + a - ly))
            top = pt + cy - d2 / 2
            at = top if abs(top - ly) < abs(pt + cy - ly) else pt + cy
            dim(px + 8, at, px + 8 + c_len, at)
        elif column == "D":
            first = x < 660
            a_, b_ = (px, px + d_len) if first else (px + wa - d_len, px + wa)
            dim(a_, pt + wa + 11, b_, pt + wa + 11, [(a_, pt + wa + 6, a_, pt + wa + 15), (b_, pt + wa + 6, b_, pt + wa + 15)])
        if config != "MONO":
            value_box(x, y)
    # The fixed dimensions: the spigot's depth above the plan, the lug's and the terminal box's
    # widths above the back view, the rails' heights right of it.
    # The spigot's 35: its line under the value's box, carried on under all of it.
    dim(px + wa, 88, px + wa + spigot, 88, [(px + wa, pm - sd / 2, px + wa, 84), (px + wa + spigot, pm - sd / 2, px + wa + spigot, 84)],
        reach=40)
    dim(lug, 404, lug + mm(100), 404, [(lug, bt - 6, lug, 400), (lug + mm(100), bt - 6, lug + mm(100), 400)])
    dim(bx + wa, 404, bx + wa + mm(100), 404, [(bx + wa, box_top, bx + wa, 400), (bx + wa + mm(100), box_top, bx + wa + mm(100), 400)])
    dim(474, bt, 474, bt + mm(18), [(bx + wa + mm(100), bt, 478, bt), (bx + wa, bt + mm(18), 478, bt + mm(18))])
    dim(474, bb - mm(18), 474, bb, [(bx + wa, bb - mm(18), 478, bb - mm(18)), (bx + wa, bb, 478, bb)])
    if config != "MONO":
        for text, (x, y) in FIXED:
            value_box(x, y, 30, 12)
    if config == "MONO":
        # One box a value: where the page stamps it, around the form's label too.
        for x1, y1, x2, y2 in mono_boxes():
            s.append(f'  <rect x="{x1 - 2:.1f}" y="{y1 - 2:.1f}" width="{x2 - x1 + 4:.1f}" height="{y2 - y1 + 4:.1f}" '
                     'fill="white" stroke="#9aa0a6" stroke-width="1"/>')
    # The title block, its cells around what the page writes in them (TITLE_TEXTS): the unit
    # name over the configuration, then the date and the article code.
    (ux, uy, _, uh), (_, cy, _, ch), (dx, dy, _, _), (kx, ky, _, kh) = [title_text(*t) for t in TITLE_TEXTS]
    left, top, mid, bottom = min(ux, dx) - 18, uy - 10, max(cy + ch, uy + uh) + 8, min(H - 3, ky + kh + 4)
    s.append(f'  <rect x="{left:.1f}" y="{top:.1f}" width="{W - 3 - left:.1f}" height="{bottom - top:.1f}" fill="white" {line}/>')
    s.append(f'  <line x1="{left:.1f}" y1="{mid:.1f}" x2="{W - 3:.1f}" y2="{mid:.1f}" {thin}/>')
    s.append(f'  <line x1="{kx - 14:.1f}" y1="{mid:.1f}" x2="{kx - 14:.1f}" y2="{bottom:.1f}" {thin}/>')
    s.append("</svg>")
    return "\n".join(s) + "\n"


def value_box_svg(x, y, w=40, h=12):
    return f'  <rect x="{x - 2}" y="{y - 2}" width="{w + 4}" height="{h + 4}" fill="white" stroke="#9aa0a6" stroke-width="1"/>'


def main():
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", ".."))
    folder = os.path.join(repo, "data", "Drawings", "KORDA")
    for k, config in enumerate(("MONO", "DUO", "QUATTRO")):
        with open(os.path.join(folder, f"Korda{config.capitalize()}.svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(svg(config, k))


if __name__ == "__main__":
    main()
