"""The plans of the plate-exchanger units (A4 landscape sheets, 1123 x 794, with a title block):
a unit's front and top views with its duct connections and its length, height and width, and its
fan's outline with the impeller's diameter. Their documents and plan buttons show them by article
code and by fan id."""
import math


def dimension(x1, y1, x2, y2, text, vertical=False):
    """A dimension line with its arrows' ticks and its text, in mm (a group of class "dim", its
    line first)."""
    out = [f'<g class="dim"><line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="#333" stroke-width="1"/>']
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
    out[-1] += "</g>"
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


def fan_plan(fan, subtitle="EC fan"):
    """The fan's outline: impeller, scroll-free casing plate and motor; the impeller's diameter is
    the size its id ends with (R3G250: 250 mm), the motor's length 0.6 times that, both at the
    drawing's one scale."""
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
    body += dimension(240, 130, 240 + 2 * r, 130, f"\u00d8 {size}")
    body += [f'<rect x="700" y="{190 + r - 60}" width="180" height="120" fill="#f2f4f6" stroke="#000" stroke-width="2"/>']
    body += dimension(700, 170, 880, 170, f"{round(size * 0.6)}")
    return frame(fan, subtitle, body)
