#!/usr/bin/env python3
"""Writes the Ecodesign sample data of VENTRA HS GT.

- data/DatasVENTRAHSGT/65_lot6.sql: table CertifLOT6, one row per unit article code
  (non-residential typology "txt0745" for all but 613002, which carries the residential
  typology "txt0747"; 620002 has no row).
- data/Drawings/VENTRAHSGT/EcodesignArea<model> 2018.svg: the Ecodesign 2018 area graph of
  each model code except "1600 GT L" (the case without a graph). Render them to PNG with
  render_ecodesign_pngs.sh.

Usage: make_ecodesign_data.py [repository root]
"""
import os
import sys

# Model code, article code, airflow range (m3/h), nominal airflow (m3/h).
MODELS = [
    ("450 GT R", "604501", 150, 550, 450), ("450 GT L", "604502", 150, 550, 450),
    ("600 GT R", "606001", 250, 750, 600), ("600 GT L", "606002", 250, 750, 600),
    ("1000 GT R", "610001", 400, 1200, 1000), ("1000 GT L", "610002", 400, 1200, 1000),
    ("1300 GT R", "613001", 550, 1550, 1300), ("1300 GT L", "613002", 550, 1550, 1300),
    ("1600 GT R", "616001", 700, 1900, 1600), ("1600 GT L", "616002", 700, 1900, 1600),
    ("2000 GT R", "620001", 900, 2100, 2000), ("2000 GT L", "620002", 900, 2100, 2000),
]
NO_ROW = "620002"
RESIDENTIAL = "613002"
NO_GRAPH = "1600 GT L"

COLUMNS = ["CODEID", "TYPEHR", "TYPOLOGIE", "FABRICANT", "FOURNISSEUR", "MOTORISATION", "TYPESRC",
           "RENDTHERM", "DEBITnominal", "PUISSANCEelecABS", "SFPINT", "VITESSEpulsion",
           "VITESSEextraction", "PRESSIONextNom", "PDCintPulsion", "PDCintExtraction",
           "RENDstatVENTILO", "FUITESext", "FUITESint", "dBACAISSON", "PERFENERGIEFILTREpulsion",
           "PERFENERGIEFILTREextraction", "TYPEctrl", "FACTEURctrl", "DEBITmax", "DEBITref",
           "PRESSIONextRef", "SPI", "SECfr", "SECmoy", "SECch", "CLASSEenergetique"]


def comma(v, d):
    return f"{v:.{d}f}".replace(".", ",")


def q(s):
    return "'" + s.replace("'", "''") + "'"


def row(model, code, dmin, dmax, nominal):
    size = int(model.split()[0])
    m3s = nominal / 3600.0
    power = round(nominal * 0.26 + 20)              # W at the nominal airflow
    sfp = round(900 + size * 0.12)                   # W/(m3/s)
    v = {c: "" for c in COLUMNS}
    v.update(CODEID=code, TYPEHR=model, FABRICANT="Kalvor Group", MOTORISATION="txt9080",
             TYPESRC="txt9082", FUITESext="1,5", FUITESint="2,0",
             dBACAISSON=str(48 + size // 200))
    if code == RESIDENTIAL:
        v.update(TYPOLOGIE="txt0747", FOURNISSEUR="Kalvor Group", RENDTHERM="88",
                 PUISSANCEelecABS=str(power), TYPEctrl="txt9083", FACTEURctrl="0,65",
                 DEBITmax=str(dmax), DEBITref=comma(dmax * 0.7 / 3600.0, 3),
                 PRESSIONextRef="50", SPI="0,28", SECfr="-79,5", SECmoy="-39,8", SECch="-15,2",
                 CLASSEenergetique="A+")
    else:
        v.update(TYPOLOGIE="txt0745", RENDTHERM=str(84 + size % 7), DEBITnominal=comma(m3s, 2),
                 PUISSANCEelecABS=str(power), SFPINT=str(sfp),
                 VITESSEpulsion=comma(1.6 + size / 10000.0, 2),
                 VITESSEextraction=comma(1.5 + size / 10000.0, 2), PRESSIONextNom="200",
                 PDCintPulsion=str(150 + size // 50), PDCintExtraction=str(135 + size // 50),
                 RENDstatVENTILO=comma(52.0 + size / 200.0, 1),
                 PERFENERGIEFILTREpulsion="ePM1 55% (F7)", PERFENERGIEFILTREextraction="ePM10 50% (M5)")
    return v


def sql():
    out = ["-- Ecodesign (ErP Lot 6) information of VENTRA HS GT: one CertifLOT6 row per unit",
           "-- article code (" + NO_ROW + " has none). Written by",
           "-- programs/VENTRAHSGT/coildocs/catalogue/make_ecodesign_data.py.",
           "",
           'CREATE TABLE IF NOT EXISTS "CertifLOT6" (' +
           ", ".join(f'"{c}" VARCHAR(60)' + (' COLLATE "UNI"' if c == "CODEID" else "") for c in COLUMNS) + ");",
           'CREATE INDEX IF NOT EXISTS "CertifLOT6_CODEID" ON "CertifLOT6" (CODEID ASC);']
    for m in MODELS:
        if m[1] == NO_ROW:
            continue
        v = row(*m)
        out.append('INSERT INTO "CertifLOT6" (' + ", ".join(f'"{c}"' for c in COLUMNS) + ") VALUES (" +
                   ", ".join(q(v[c]) for c in COLUMNS) + ");")
    return "\n".join(out) + "\n"


def svg(model, dmin, dmax):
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
             f'font-weight="bold" fill="#1b5e20">Ecodesign 2018 - {model}</text>')
    s.append("</svg>")
    return "\n".join(s) + "\n"


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "..", "..")
    with open(os.path.join(root, "data", "DatasVENTRAHSGT", "65_lot6.sql"), "w", encoding="utf-8") as f:
        f.write(sql())
    draw = os.path.join(root, "data", "Drawings", "VENTRAHSGT")
    for model, _code, dmin, dmax, _nom in MODELS:
        if model == NO_GRAPH:
            continue
        with open(os.path.join(draw, f"EcodesignArea{model} 2018.svg"), "w", encoding="utf-8") as f:
            f.write(svg(model, dmin, dmax))


if __name__ == "__main__":
    main()
