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
