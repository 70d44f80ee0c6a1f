"""The Ecodesign 2018 area graph of a unit: the external pressures over the airflow range at
which the configured unit meets the 2018 limits (the compliance page's working-point graph,
"EcodesignArea<model> 2018.png"). Each range draws its own from its own airflow range; render
the SVG to PNG with tools/svg2png (kv_svg2png)."""


def svg(model, dmin, dmax, title=None):
    # 900 x 600 pixels; airflow 0 .. 1.2 x DEBITMAX across, external pressure 0 .. 600 Pa up.
    W, H, L, R, T, B = 900, 600, 70, 30, 20, 50
    xmax = dmax * 1.2
    def X(q): return L + (W - L - R) * q / xmax
    def Y(p): return H - B - (H - T - B) * p / 600.0
    # Region where the configured unit meets the 2018 limit: up to a falling pressure curve.
    pts = []
    n = 24
    for i in range(n + 1):
        qq = dmin + (dmax - dmin) * i / n
        p = 520 * (1 - 0.55 * ((qq - dmin) / (dmax - dmin)) ** 1.6)
        pts.append((X(qq), Y(p)))
    poly = [(X(dmin), Y(0))] + pts + [(X(dmax), Y(0))]
    s = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
         f'<rect width="{W}" height="{H}" fill="white"/>']
    for k in range(0, 7):
        y = Y(k * 100)
        s.append(f'<line x1="{L}" y1="{y:.1f}" x2="{W - R}" y2="{y:.1f}" stroke="#c8c8c8" stroke-width="1"/>')
        s.append(f'<text x="{L - 8}" y="{y + 5:.1f}" font-family="Arial" font-size="16" text-anchor="end">{k * 100}</text>')
    step = 100 if dmax <= 800 else (200 if dmax <= 1600 else 500)
    qv = 0
    while qv <= xmax:
        x = X(qv)
        s.append(f'<line x1="{x:.1f}" y1="{T}" x2="{x:.1f}" y2="{H - B}" stroke="#c8c8c8" stroke-width="1"/>')
        s.append(f'<text x="{x:.1f}" y="{H - B + 22}" font-family="Arial" font-size="16" text-anchor="middle">{qv}</text>')
        qv += step
    s.append('<polygon fill="#7fbf7f" fill-opacity="0.75" stroke="#2e7d32" stroke-width="3" points="' +
             " ".join(f"{x:.1f},{y:.1f}" for x, y in poly) + '"/>')
    s.append(f'<line x1="{L}" y1="{H - B}" x2="{W - R}" y2="{H - B}" stroke="black" stroke-width="2"/>')
    s.append(f'<line x1="{L}" y1="{T}" x2="{L}" y2="{H - B}" stroke="black" stroke-width="2"/>')
    s.append(f'<text x="{X(dmin) + 12:.1f}" y="{Y(80):.1f}" font-family="Arial" font-size="22" '
             f'font-weight="bold" fill="#1b5e20">Ecodesign 2018 - {title or model}</text>')
    s.append("</svg>")
    return "\n".join(s) + "\n"
