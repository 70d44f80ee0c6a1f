"""Pictures several catalogue ranges draw alike (figures of our own)."""


def layer_svg(body):
    """One 700 x 525 layer of a side view."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="700" height="525" viewBox="0 0 700 525">'
            + body + '</svg>\n')


def side_layers(upper_codes, lower_codes):
    """Side-view layers {D,G}{,i}{05,12} (the unit's end), + "VEX" (outdoors), + "T_" / "B_" + a
    connection code of upper_codes / lower_codes (the upper and lower connection): name -> SVG."""
    out = {}
    for gd in ("D", "G"):
        for h in ("", "i"):
            for z in ("05", "12"):
                stem = gd + h + z
                side = ('<rect x="150" y="40" width="400" height="445" fill="#eef2f5" stroke="#333" stroke-width="3"/>'
                        '<line x1="150" y1="262" x2="550" y2="262" stroke="#333" stroke-width="2"/>'
                        f'<text x="350" y="255" font-family="Arial" font-size="18" text-anchor="middle">{stem}</text>')
                out[stem] = layer_svg(side)
                out[stem + "VEX"] = layer_svg(side + '<path d="M130 40 L350 5 L570 40" fill="none" stroke="#333" '
                                              'stroke-width="3"/>')
                for pos, y, codes in (("T_", 60, upper_codes), ("B_", 290, lower_codes)):
                    for code in codes:
                        out[stem + pos + code] = layer_svg(
                            f'<rect x="200" y="{y}" width="300" height="170" fill="#ffffff" stroke="#555"/>'
                            f'<text x="350" y="{y + 95}" font-family="Arial" font-size="22" '
                            f'text-anchor="middle">{code}</text>')
    return out


def _svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" fill="#e3ecf2" stroke="#333" stroke-width="2"/>'
            + body + '</svg>\n')


def coil_body_svg(kind, w, h):
    """The body of an external coil or filter section, drawn without words: "hot2" and "hot4" a
    hot-water coil of 2 or 4 rows (red pipes), "chilled" a chilled-water coil (blue pipes) over
    its drain tray, "dx" an evaporator and "dxrev" a reversible one (refrigerant lines), "cond" a
    condenser, "filter" a filter's pleats."""
    x0, x1, y0, y1 = w * 0.2, w * 0.8, h * 0.12, h * 0.78
    body = ""
    if kind == "filter":
        pts = " ".join(f"{x0 + (x1 - x0) * k / 12:.0f},{y0 if k % 2 else y1:.0f}" for k in range(13))
        return _svg(w, h, f'<polyline points="{pts}" fill="none" stroke="#555" stroke-width="2"/>')
    body += f'<rect x="{x0:.0f}" y="{y0:.0f}" width="{x1 - x0:.0f}" height="{y1 - y0:.0f}" fill="#ffffff" stroke="#333"/>'
    for k in range(1, 12):
        x = x0 + (x1 - x0) * k / 12
        body += f'<line x1="{x:.0f}" y1="{y0:.0f}" x2="{x:.0f}" y2="{y1:.0f}" stroke="#999" stroke-width="1"/>'
    rows = 2 if kind == "hot2" else 4
    for r in range(rows):
        x = x0 + (x1 - x0) * (r + 1) / (rows + 1)
        for k in range(5):
            y = y0 + (y1 - y0) * (k + 0.5) / 5
            body += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="3" fill="#555"/>'
    colour = {"hot2": "#c33", "hot4": "#c33", "chilled": "#36c", "cond": "#c63"}.get(kind, "#393")
    for k, px in enumerate((x0 + (x1 - x0) * 0.3, x0 + (x1 - x0) * 0.7)):
        width = 2 if kind in ("dx", "dxrev", "cond") else 5
        body += f'<line x1="{px:.0f}" y1="{y0:.0f}" x2="{px:.0f}" y2="{h * 0.02:.0f}" stroke="{colour}" stroke-width="{width}"/>'
    if kind == "dxrev":
        body += (f'<path d="M{w * 0.42:.0f} {h * 0.06:.0f} h{w * 0.16:.0f} l-6 -4 m6 4 l-6 4" fill="none" '
                 f'stroke="{colour}" stroke-width="2"/>')
    if kind in ("chilled", "dx", "dxrev"):
        body += (f'<path d="M{x0 - 6:.0f} {y1 + 4:.0f} v{h * 0.1:.0f} h{x1 - x0 + 12:.0f} v-{h * 0.1:.0f}" '
                 'fill="none" stroke="#333" stroke-width="3"/>')
    return _svg(w, h, body)


def coil_end_svg(kind, w, h):
    """An end of an external section, drawn without words: "none" a closing plate, "ms" and
    "ms30" a mixing section with its damper blades (the 30 % one narrower), "sc" the slip clamps
    of the duct connection, "silencer" baffles, "er" a circular spigot, "ecac" an end cap."""
    body = ""
    if kind == "none":
        body = f'<rect x="{w * 0.45:.0f}" y="10" width="{max(2, w * 0.1):.0f}" height="{h - 20}" fill="#888"/>'
    elif kind in ("ms", "ms30"):
        n = 3 if kind == "ms" else 2
        for k in range(n):
            y = h * (0.25 + 0.5 * k / max(1, n - 1))
            body += (f'<line x1="{w * 0.2:.0f}" y1="{y + 12:.0f}" x2="{w * 0.8:.0f}" y2="{y - 12:.0f}" '
                     'stroke="#333" stroke-width="3"/>')
    elif kind == "sc":
        for x in (w * 0.25, w * 0.75):
            body += f'<rect x="{x - 4:.0f}" y="20" width="8" height="{h - 40}" fill="#777"/>'
    elif kind == "silencer":
        for k in range(3):
            x = w * (0.2 + 0.3 * k)
            body += f'<rect x="{x:.0f}" y="20" width="{w * 0.12:.0f}" height="{h - 40}" fill="#c9b98f" stroke="#555"/>'
    elif kind == "er":
        body = (f'<rect x="{w * 0.3:.0f}" y="{h * 0.3:.0f}" width="{w * 0.4:.0f}" height="{h * 0.4:.0f}" '
                'fill="#ffffff" stroke="#333" stroke-width="2"/>'
                f'<ellipse cx="{w * 0.5:.0f}" cy="{h * 0.5:.0f}" rx="{w * 0.12:.0f}" ry="{h * 0.18:.0f}" '
                'fill="none" stroke="#333" stroke-width="2"/>')
    elif kind == "ecac":
        body = (f'<path d="M{w * 0.3:.0f} 20 Q{w * 0.9:.0f} {h * 0.5:.0f} {w * 0.3:.0f} {h - 20}" fill="#bbb" '
                'stroke="#333" stroke-width="2"/>')
    return _svg(w, h, body)


# The coil section pictures by the part their name ends with ("BA_2r", "VTHS_BA_MS", ...).
BA_BODY = {"2r": "hot2", "4r": "hot4", "hot": "hot4", "cool": "chilled", "DX": "dx", "DXrev": "dxrev"}
BA_END = {"none": "none", "MS": "ms", "MS30": "ms30", "SC": "sc", "ER": "er"}


def ba_body_svg(picture, w, h):
    """The coil of a section picture named "..BA_<part>", drawn without words."""
    return coil_body_svg(BA_BODY[picture.rsplit("BA_", 1)[1]], w, h)


def ba_end_svg(picture, w, h):
    """The part beside the coil of a picture named "..BA_<part>", drawn without words (a part of
    no width: an empty frame)."""
    if w < 8:
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
                f'<rect x="0" y="0" width="{w}" height="{h}" fill="#e6e6e6"/></svg>\n')
    return coil_end_svg(BA_END[picture.rsplit("BA_", 1)[1]], w, h)


def _dimension(x1, y1, x2, y2, text, vertical=False):
    """A dimension line with its arrows, its extension marks and its figure (a group of class
    "dim", its line first, which the catalogue check measures)."""
    out = '<g class="dim">' + f'<line x1="{x1:.0f}" y1="{y1:.0f}" x2="{x2:.0f}" y2="{y2:.0f}" stroke="#000" stroke-width="1"/>'
    if vertical:
        # (y1 the lower end, y2 the upper one)
        out += (f'<path d="M{x1 - 5:.0f} {y1 - 10:.0f} L{x1:.0f} {y1:.0f} L{x1 + 5:.0f} {y1 - 10:.0f} '
                f'M{x2 - 5:.0f} {y2 + 10:.0f} L{x2:.0f} {y2:.0f} L{x2 + 5:.0f} {y2 + 10:.0f}" fill="none" stroke="#000"/>'
                f'<text x="{x1 - 10:.0f}" y="{(y1 + y2) / 2:.0f}" font-family="Arial" font-size="20" text-anchor="middle" '
                f'transform="rotate(-90 {x1 - 10:.0f} {(y1 + y2) / 2:.0f})">{text}</text>')
    else:
        out += (f'<path d="M{x1 + 10:.0f} {y1 - 5:.0f} L{x1:.0f} {y1:.0f} L{x1 + 10:.0f} {y1 + 5:.0f} '
                f'M{x2 - 10:.0f} {y2 - 5:.0f} L{x2:.0f} {y2:.0f} L{x2 - 10:.0f} {y2 + 5:.0f}" fill="none" stroke="#000"/>'
                f'<text x="{(x1 + x2) / 2:.0f}" y="{y1 - 8:.0f}" font-family="Arial" font-size="20" '
                f'text-anchor="middle">{text}</text>')
    return out + '</g>'


def unit_plan_svg(title, length=None, height=None, width=None, exchanger="plate"):
    """A unit's dimension drawing: the casing seen from the front (exchanger, the two fans, the
    four duct connections) and from above, with its length, height and width in mm when known,
    and its title (the unit's label and article). The exchanger is the range's: a plate
    exchanger's diamond, or a rotary wheel seen along its axis (a group of class "exchanger")."""
    L = float(length or 1600)
    H = float(height or 800)
    W = float(width or 700)
    scale = min(800 / L, 330 / H, 330 / max(W, 1) * 0.6)
    fl, fh, fw = L * scale, H * scale, W * scale
    x0, y0 = 140, 130
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="1100" height="780" viewBox="0 0 1100 780">',
           f'<text x="120" y="60" font-family="Arial" font-size="28">{title}</text>',
           f'<rect x="{x0}" y="{y0}" width="{fl:.0f}" height="{fh:.0f}" fill="none" stroke="#000" stroke-width="3"/>']
    # The exchanger across the middle, a fan in each upper and lower half.
    cx, half = x0 + fl / 2, min(fl, fh) * 0.3
    if exchanger == "rotary":
        out.append(f'<g class="exchanger"><circle cx="{cx:.0f}" cy="{y0 + fh / 2:.0f}" r="{half:.0f}" fill="none" '
                   f'stroke="#000" stroke-width="2"/><circle cx="{cx:.0f}" cy="{y0 + fh / 2:.0f}" r="{half * 0.12:.0f}" '
                   'fill="#000"/></g>')
    else:
        out.append(f'<g class="exchanger"><path d="M{cx - half:.0f} {y0 + fh / 2:.0f} L{cx:.0f} {y0 + fh / 2 - half:.0f} '
                   f'L{cx + half:.0f} {y0 + fh / 2:.0f} L{cx:.0f} {y0 + fh / 2 + half:.0f} Z" fill="none" stroke="#000" '
                   'stroke-width="2"/></g>')
    for fx, fy in ((x0 + fl * 0.8, y0 + fh * 0.27), (x0 + fl * 0.2, y0 + fh * 0.73)):
        r = min(fl * 0.09, fh * 0.18)
        out.append(f'<circle cx="{fx:.0f}" cy="{fy:.0f}" r="{r:.0f}" fill="none" stroke="#000" stroke-width="2"/>'
                   f'<circle cx="{fx:.0f}" cy="{fy:.0f}" r="{r * 0.3:.0f}" fill="none" stroke="#000"/>')
    # The duct connections on both ends, upper and lower.
    for ex, dx in ((x0, -1), (x0 + fl, 1)):
        for fy in (y0 + fh * 0.27, y0 + fh * 0.73):
            sh = fh * 0.32
            out.append(f'<rect x="{ex + (0 if dx > 0 else -18):.0f}" y="{fy - sh / 2:.0f}" width="18" height="{sh:.0f}" '
                       'fill="none" stroke="#000" stroke-width="2"/>')
    out.append(_dimension(x0, y0 - 20, x0 + fl, y0 - 20, f"{L:.0f}" if length else "L"))
    out.append(_dimension(x0 - 50, y0 + fh, x0 - 50, y0, f"{H:.0f}" if height else "H", vertical=True))
    # The view from above with the width.
    ty = y0 + fh + 90
    out.append(f'<rect x="{x0}" y="{ty:.0f}" width="{fl:.0f}" height="{fw:.0f}" fill="none" stroke="#000" stroke-width="3"/>'
               f'<line x1="{x0 + fl / 2:.0f}" y1="{ty:.0f}" x2="{x0 + fl / 2:.0f}" y2="{ty + fw:.0f}" stroke="#000" '
               'stroke-dasharray="8 6"/>')
    out.append(_dimension(x0 + fl + 50, ty + fw, x0 + fl + 50, ty, f"{W:.0f}" if width else "W", vertical=True))
    out.append('</svg>\n')
    return "".join(out)


def with_unit_plans(own, prices, range_name, dimensions=None, exchanger="plate"):
    """The plans `own` (code, svg) and one for every other unit a price grid can list first: the
    first row of each model's drawing number whose label is the unit's (it starts with the
    range's name), drawn with the (length, height, width) that `dimensions` reads from its row.
    Their documents print the plan named by that article."""
    out = list(own)
    have = {code for code, _ in out}
    first = {}
    for r in prices:
        first.setdefault((r[0], r[1]), r)
    for r in first.values():
        code, label = r[2], r[3]
        if code not in have and label.startswith(range_name):
            have.add(code)
            out.append((code, unit_plan_svg(f"{label} - {code}", *(dimensions(r) if dimensions else (None, None, None)),
                                            exchanger=exchanger)))
    return out
