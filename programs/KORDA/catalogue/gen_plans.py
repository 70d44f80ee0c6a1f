#!/usr/bin/env python3
"""Writes KORDA's casing plans: data/Drawings/KORDA/Korda{Mono,Duo,Quattro}.svg.

The plan form (TFrm_Plan_Korda) shows the drawing over its whole panel (1018 x 687) and puts
the 13 dimension values of the configuration on it at fixed places; the plan page of the
documents stretches the same drawing over the page inside a 70-unit margin and stamps the
MONO values into 15 boxes placed on a 1348.8 x 935.2 reference page (blanking each box white
first, or writing from a point). The two sets of places do not land on quite the same points
of the drawing, so on the MONO drawing each value has one box that holds both: the page's
box (or the text it writes from its point) and the text of the form's label. The
DUO and QUATTRO drawings, which the page does not stamp, have the boxes of the form. The
views of the casing (outlet side, side with its feet and flange, top) are drawn around the
values' dimension lines. The page prints "Printed by ..." over the drawing's top left corner
and the weight under its bottom left corner, so no frame runs there. The places below are
programs/KORDA/KordaPlan.cpp's. Usage: gen_plans.py [repo]"""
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
# The side view's flange, left and right: it ends where the box of the D1 value begins on the
# one-fan drawing (its page box reaches 781 less the border), under the "35" box of every drawing.
SIDE_FLANGE = (748, 776)
# The page: A4 landscape in tenths of a millimetre, the drawing inside a 70-unit margin.
PAGE_W, PAGE_H, MARGIN, REF_W, REF_H = 2970.0, 2100.0, 70.0, 1348.8, 935.2


# What the page writes into the title block: (reference x, reference y, font size in points):
# the unit name, the configuration, the date and the article code, each from its top left.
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


def svg(config, k):
    fans = {"MONO": 1, "DUO": 2, "QUATTRO": 4}[config]
    s = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
         f'  <!-- KORDA {config}: the casing of {fans} fan(s) with its dimension lines and value boxes. -->',
         f'  <rect width="{W}" height="{H}" fill="white"/>']
    line = 'stroke="#20262c" stroke-width="2.5"'
    thin = 'stroke="#5a6068" stroke-width="1.2" fill="none"'
    # Outlet side: the casing and its fan outlets.
    s.append(f'  <rect x="140" y="112" width="290" height="176" fill="#e4e7ea" {line}/>')
    centres = {1: [(285, 200)], 2: [(232, 200), (338, 200)], 4: [(232, 158), (338, 158), (232, 242), (338, 242)]}[fans]
    r = {1: 62, 2: 42, 4: 33}[fans]
    for cx, cy in centres:
        s.append(f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="#c3c9cf" {line}/>')
        s.append(f'  <circle cx="{cx}" cy="{cy}" r="{r // 5}" fill="#5a6068"/>')
    # Side: the casing with the inlet on top, the feet below and the duct flange (35 deep) at its
    # right end. The flange's height (D1) and the casing's height (A) are measured right of it,
    # in the room the two values' boxes take, so no box stands on the casing or the flange.
    s.append(f'  <rect x="540" y="112" width="{SIDE_FLANGE[0] - 540}" height="176" fill="#e4e7ea" {line}/>')
    s.append(f'  <rect x="560" y="112" width="120" height="14" fill="#c3c9cf" {line}/>')
    for fx in (596, 702 if fans > 1 else 688):
        s.append(f'  <rect x="{fx}" y="288" width="40" height="8" fill="#5a6068"/>')
    s.append(f'  <rect x="{SIDE_FLANGE[0]}" y="150" width="{SIDE_FLANGE[1] - SIDE_FLANGE[0]}" height="100" fill="#c3c9cf" {line}/>')
    # Top: the casing seen from above with its duct spigot.
    s.append(f'  <rect x="140" y="400" width="290" height="196" fill="#e4e7ea" {line}/>')
    s.append(f'  <circle cx="285" cy="498" r="58" fill="#c3c9cf" {line}/>')
    s.append(f'  <rect x="430" y="430" width="28" height="136" fill="#c3c9cf" {line}/>')

    def dim_h(x1, x2, y):
        s.append(f'  <line x1="{x1:.1f}" y1="{y:.1f}" x2="{x2:.1f}" y2="{y:.1f}" {thin}/>')
        for x, d in ((x1, 7), (x2, -7)):
            s.append(f'  <path d="M{x:.1f} {y:.1f} l{d} -3 l0 6 z" fill="#5a6068"/>')
            s.append(f'  <line x1="{x:.1f}" y1="{y - 8:.1f}" x2="{x:.1f}" y2="{y + 8:.1f}" {thin}/>')

    def dim_v(x, y1, y2):
        s.append(f'  <line x1="{x:.1f}" y1="{y1:.1f}" x2="{x:.1f}" y2="{y2:.1f}" {thin}/>')
        for y, d in ((y1, 7), (y2, -7)):
            s.append(f'  <path d="M{x:.1f} {y:.1f} l-3 {d} l6 0 z" fill="#5a6068"/>')
            s.append(f'  <line x1="{x - 8:.1f}" y1="{y:.1f}" x2="{x + 8:.1f}" y2="{y:.1f}" {thin}/>')

    def value_box(x, y, w=40, h=12):
        s.append(f'  <rect x="{x - 2}" y="{y - 2}" width="{w + 4}" height="{h + 4}" fill="white" stroke="#9aa0a6" stroke-width="1"/>')

    # Each value of the form sits in its box on a dimension line: the lines run under the
    # box (B up the side of the outlet view) across what they measure.
    for column, places in LABELS:
        x, y = places[k]
        if x >= W:
            continue  # this configuration has no such value
        if column == "B":
            dim_v(440, 112, 288)
        elif column == "A" and x < 500:
            dim_h(140, 430, y - 5)
        elif column == "A":
            dim_v(x + 20, 112, 288)
        elif column == "D2" and y > 380:
            dim_h(227, 343, y - 5)
        elif column == "D2":
            cx, cy = centres[0]
            dim_h(cx - r, cx + r, y - 5) if fans == 1 else dim_h(x - 20, x + 60, y - 5)
        elif column == "D1" and y > 380:
            dim_h(140, 430, y - 5)
        elif column == "D1":
            dim_v(x + 20, 150, 250)
        elif column == "C":
            dim_h(560, 680, y - 5)
        elif column == "D":
            dim_h(x - 20, x + 60, y - 8)
        if config != "MONO":
            value_box(x, y)
    if config != "MONO":
        for text, (x, y) in FIXED:
            value_box(x, y, 30, 12)
    # The flange's depth right under its "35", the spigot distances and the slots: short lines at
    # the fixed values.
    dim_h(SIDE_FLANGE[0], SIDE_FLANGE[1], 93)
    # On the MONO drawing the page's "100" boxes stand higher: the lines run above them.
    dim_h(180, 284, 380 if config != "MONO" else 366)
    dim_h(320, 430, 380 if config != "MONO" else 366)
    # The slot distances left of where the page writes their values (the "18" at x 481.7),
    # clear of them by 3 mm.
    dim_v(466, 430, 498)
    dim_v(466, 498, 566)
    # The spigot's distances from the casing's ends, the "18" beside each.
    dim_v(466, 400, 430)
    dim_v(466, 566, 596)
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


def main():
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", ".."))
    folder = os.path.join(repo, "data", "Drawings", "KORDA")
    for k, config in enumerate(("MONO", "DUO", "QUATTRO")):
        with open(os.path.join(folder, f"Korda{config.capitalize()}.svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(svg(config, k))


if __name__ == "__main__":
    main()
