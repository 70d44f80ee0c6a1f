#!/usr/bin/env python3
"""Writes a catalogue program's sample data from its per-program tables.

Usage: catalogue_program.py PROGRAM [--repo .]

PROGRAM names a module of tools/catalogue-gen/programs/ (for example LUMERAKMVARDcata) that
defines the range: DATABASE, PRODUCT_KEY, SIZES (model code, drawing base, size code, fans
per fan type), FANS (fan code, graphmin, graphmax, debitlim), PRICES (a function giving the
price rows), OPTIONS (the shared option rows of the program's column); a range with tables of
its own defines product_sql(generator) and PICTURES (further drawings by name). Written:
  data/<DATABASE>/10_product.sql         HR, dessins, prix, options (empty), AlimKW
  data/DatasKalvorGroup/<SHARED_FILE>    the program's fans and option rows in the shared database
  data/Drawings/<PROGRAM>/<DESSIN>.svg   the unit drawings of the dessins rows (and PLANS)
  data/Cata/<PROGRAM>/<FICHIERPDF>       one-page sample datasheets of the DATASHEETS rows
Optional tables: ALIMKW (heater count, supplies per size), CERTIFICATES (CertifPEB laboratory cases), IRS
(IRS component rows), DATASHEETS (Documentation rows), DESCRIPTIONS and SHARED_DESCRIPTIONS
(description rows of the program's column), plans() (dimension drawings by article code).
"""
import argparse
import math
import importlib
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fan_data import AD_COLUMNS, nominal_limits, sound_row, sound_type  # noqa: E402
import certificates  # noqa: E402
import descriptions  # noqa: E402


def q(v):
    if v is None:
        return "NULL"
    if isinstance(v, bool):
        return "1" if v else "0"
    if isinstance(v, (int, float)):
        return repr(v)
    return "'" + str(v).replace("'", "''") + "'"


def inserts(table, cols, rows):
    c = ", ".join(f'"{x}"' for x in cols)
    return "".join(f'INSERT INTO "{table}" ({c}) VALUES ({", ".join(q(v) for v in r)});\n' for r in rows)


def comma(x, decimals=None):
    s = f"{x:.{decimals}f}" if decimals is not None else (str(int(x)) if float(x).is_integer() else repr(float(x)))
    return s.replace(".", ",")


def header(what, program):
    return (f"-- {what}\n-- Written by tools/catalogue-gen/catalogue_program.py {program}; "
            "edit the program's tables, not this file.\n\n")


def dessins_sql(drawings):
    """The drawing table and its rows: number, zone, drawing name and width of each drawing (the
    picture that may follow is not a column)."""
    return ('\nCREATE TABLE "dessins" ("NODESSIN" INTEGER, "ZONE" SMALLINT, "DESSIN" VARCHAR(32), "LARG" SMALLINT);\n'
            'CREATE INDEX "dessins_NODESSIN" ON "dessins" (NODESSIN ASC);\n'
            + inserts("dessins", ["NODESSIN", "ZONE", "DESSIN", "LARG"], [(n, z, d, w) for n, z, d, w, _ in drawings]))


def prix_sql(rows, model_width=16, dimensions=("LONG", "LARG", "HAUT")):
    """The price table and its rows; the range's width of TYPEHR and its order of the three
    dimension columns."""
    dims = ", ".join(f'"{d}" FLOAT' for d in dimensions)
    return (f'\nCREATE TABLE "prix" ("TYPEHR" VARCHAR({model_width}) COLLATE NOCASE, "NODESSIN" INTEGER, '
            '"CODEID" VARCHAR(6), "LIBELLE" VARCHAR(80), "PRIX" FLOAT, "POIDS" FLOAT, "DELAImin" VARCHAR(6), '
            f'"MONTE" SMALLINT, {dims});\nCREATE INDEX "prix_NODESSIN" ON "prix" (NODESSIN ASC);\n'
            + inserts("prix", ["TYPEHR", "NODESSIN", "CODEID", "LIBELLE", "PRIX", "POIDS", "DELAImin", "MONTE"]
                      + list(dimensions), rows))


# The option table of a range's product database (its options are in the shared database).
OPTIONS_SQL = ('\nCREATE TABLE "options" ("ID" VARCHAR(6) COLLATE NOCASE, "CODE" VARCHAR(20), "LANGUE" VARCHAR(80), '
               '"PRIXDEV" VARCHAR(8), "NET" VARCHAR(8), "QTY" SMALLINT, "BASE" BOOLEAN, "URL" VARCHAR(100), '
               '"MONTE" SMALLINT);\nCREATE INDEX "options_ID" ON "options" (ID ASC);\n')


def product_sql(t, program):
    sql = header(f"Product database of {t.RANGE}", program)
    sql += ('CREATE TABLE "HR" ("MODELE" VARCHAR(16) COLLATE NOCASE, "GS" VARCHAR(3), "DEBITMAX" VARCHAR(5), '
            '"DEBITMIN" VARCHAR(5), "LARGEUR" VARCHAR(5), "VENTILO" VARCHAR(6), "MAPPING" VARCHAR(6), '
            '"NV" VARCHAR(12), "BAext" VARCHAR(12), "GStype" VARCHAR(10), "FANtype" VARCHAR(3) COLLATE NOCASE, '
            '"FLUX" VARCHAR(10) COLLATE NOCASE, "DEBITMAXByPass" VARCHAR(5));\n'
            'CREATE INDEX "HR_MODELE" ON "HR" (MODELE ASC);\n')
    fans = {f[0]: f for f in t.FANS}
    rows = []
    for s in t.SIZES:
        for flux in ("PULSION", "EXTRACTION"):
            for fantype, fan in s["fans"].items():
                _, gmin, gmax, _lim = fans[fan]
                rows.append((s["model"], "", str(gmax), str(gmin), str(s["width"]), fan, fan, "", "", "RW",
                             fantype, flux, ""))
    sql += inserts("HR", ["MODELE", "GS", "DEBITMAX", "DEBITMIN", "LARGEUR", "VENTILO", "MAPPING", "NV", "BAext",
                          "GStype", "FANtype", "FLUX", "DEBITMAXByPass"], rows)

    sql += dessins_sql(t.drawings())
    # A row without a length (LONG) leaves it NULL.
    sql += prix_sql([tuple(r) + (None,) * (11 - len(r)) for r in t.prices()], dimensions=("HAUT", "LARG", "LONG"))
    sql += OPTIONS_SQL

    sql += ('\nCREATE TABLE "AlimKW" ("TYPEHR" VARCHAR(16) COLLATE NOCASE, "NbreKW" SMALLINT, "FANtype" VARCHAR(3), '
            '"NbreAlim" SMALLINT, ' + ", ".join(f'"Alim{c}{i}" VARCHAR(30)' for i in (1, 2) for c in ("V", "A", "Prot"))
            + ');\n')
    arows = []
    alim = getattr(t, "ALIMKW", {})
    for s in t.SIZES:
        for fantype in s["fans"]:
            for nkw, nalim in alim.get(s["model"], [(0, 1), (1, 2)]):
                if nalim == 1:
                    arows.append((s["model"], nkw, fantype, 1, "230 V" if nkw == 0 else "400 V",
                                  s["amps"] if nkw == 0 else f"{6 * nkw + 2} A", "C10" if nkw == 0 else "C16", "", "", ""))
                else:
                    arows.append((s["model"], nkw, fantype, 2, "230 V", s["amps"], "C10", "400 V", f"{6 * nkw + 2} A", "C16"))
    sql += inserts("AlimKW", ["TYPEHR", "NbreKW", "FANtype", "NbreAlim", "AlimV1", "AlimA1", "AlimProt1", "AlimV2",
                              "AlimA2", "AlimProt2"], arows)

    sql += certificate_sql(t)
    return sql


def certificate_sql(t):
    """The CertifPEB table of a range with CERTIFICATES (none: no table). Its rows are written
    after the product tables (certificates.certificate_rows): the CERTIFICATES' laboratory
    cases first, each with its unit's own figures."""
    if not getattr(t, "CERTIFICATES", []):
        return ""
    return ('\nCREATE TABLE "CertifPEB" ("CODEID" VARCHAR(12) COLLATE NOCASE, "TYPEHR" VARCHAR(30), '
            '"TYPE_SYST_VENT" VARCHAR(30), "ALIM_MECA" BOOLEAN, "EVAC_MECA" BOOLEAN, "MES_DEBIT_IN" BOOLEAN, '
            '"MES_DEBIT_OUT" BOOLEAN, "BYPASS" BOOLEAN, "BYPASS100" BOOLEAN, "TYPE_COURANT" BOOLEAN, '
            '"WmaxFANS" VARCHAR(20), ' + ", ".join(f'"DEBIT{i}" VARCHAR(10)' for i in range(1, 5)) + ", "
            + ", ".join(f'"REND{i}" VARCHAR(10)' for i in range(1, 5)) + ', "Labo" VARCHAR(20));\n'
            'CREATE INDEX "CertifPEB_CODEID" ON "CertifPEB" (CODEID ASC);\n')


def certificate_cases(t):
    """The laboratory cases of a range's CERTIFICATES: (code, model, the row's own columns); a
    case is (code, model, laboratory) or (code, model, {column: value})."""
    out = []
    for code, model, own in getattr(t, "CERTIFICATES", []):
        out.append((code, model, own if isinstance(own, dict) else {"Labo": own}))
    return out


FAN_COLS = (["CODEID", "LIBELLE", "MOTEUR", "TENSION", "BMG", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX",
             "FREQUENCE", "TYPEAD", "PAMIN", "PAMAX", "debitlim", "SECT_H", "SECT_L", "BLADES"]
            + [f"{p}_{i:02d}" for p in ("M3H", "PSTAT", "RPM", "WATT", "AMP") for i in range(1, 11)]
            + ["TMIN", "TMAX", "MOTOR", "IPCLASS", "THCLASS", "CONFORMITY", "CALIB_PROT"]
            + ["AMIN", "AMAX", "WMIN", "WMAX", "AMOY", "WMOY", "TMOY"])


def irs_rows(t, models):
    """The IRS rows of the range: its own, and for every model without a row of one of the
    articles every model takes (IRS_EVERY_MODEL, by default the range's first IRS article) a
    damper of that article sized by the model's place in the range (the documents print the
    damper block of every model and each of its dampers)."""
    irs = list(getattr(t, "IRS", []))
    if not irs:
        return irs
    every = getattr(t, "IRS_EVERY_MODEL", None)
    articles = list(every) if every else [irs[0][1]]
    # Without IRS_EVERY_MODEL, a model with any IRS row of its own has its damper.
    have = {(m, a if every else None) for m, a, *_ in irs}
    for k, article in enumerate(articles):
        for i, m in enumerate(models):
            if (m, article if every else None) not in have:
                a, b = 250 + 25 * i + 50 * k, 200 + 20 * i
                irs.append((m, article, str(a), str(b), str(a + 100), str(b - 50)))
                have.add((m, article if every else None))
    return irs


def shared_sql(t, program, models=()):
    sql = header(f"{t.RANGE} rows of the shared database: fans and options", program)
    rows = []
    sound = []
    for code, gmin, gmax, lim in t.FANS:
        p0 = 450 + gmax // 10
        # The outlet: a square section in which the largest airflow runs at about 3 m/s (the
        # curve's power, which ignores the outlet's dynamic pressure, stays above the air power);
        # the impeller's seven blades. The fan maintenance form needs both, the sound reads the
        # blades.
        side = int(round(math.sqrt(gmax / 3600 / 3) * 100)) * 10
        r = [code, f"EC fan {code}", "M3G150", "230 V", "A", str(gmin), str(gmax), str(gmin), str(gmax), "50",
             sound_type(code), "0", str(p0), str(lim), str(side), str(side), "7"]
        pts = {"M3H": [], "PSTAT": [], "RPM": [], "WATT": [], "AMP": []}
        for i in range(10):
            qv = gmax * i / 9
            p = p0 * (1 - (qv / gmax) ** 2)
            w = max(20.0, qv / 3600 * p / 0.55 + 15)
            pts["M3H"].append(comma(round(qv)))
            pts["PSTAT"].append(comma(round(p)))
            pts["RPM"].append(comma(round(3000 - 400 * i / 9)))
            pts["WATT"].append(comma(round(w)))
            pts["AMP"].append(comma(w / 230 / 0.9, 2))
        for k in ("M3H", "PSTAT", "RPM", "WATT", "AMP"):
            r += pts[k]
        # the motor's plate and its nominal installation data over the curve, as RMTKPV shows them
        r += ["-25", "60", "M3G150 EC motor", "IP54", "B", "CE", "4"]
        limits = nominal_limits(pts["WATT"], "230 V")
        r += [limits[c] for c in ("AMIN", "AMAX", "WMIN", "WMAX", "AMOY", "WMOY", "TMOY")]
        rows.append(r)
        sound.append(sound_row(code, [(gmax * i / 9, 3000 - 400 * i / 9) for i in range(10)]))
    sql += inserts("Fan_ecm", FAN_COLS, rows)
    # Each fan's own sound row, covering its curve.
    sql += inserts("AD", AD_COLUMNS, sound)
    sql += "\n"
    key = t.PRODUCT_KEY
    for oid, code, prix, net, taille, monte, texts, url in t.OPTIONS:
        sql += (f"INSERT INTO listeoptions00 (ID, CODE, PRIX, NET, FAN, MODELE, MK2, AMP, LIGNE, BAT, TAILLE, TYPE, "
                f"{key}, MONTE) VALUES ({q(oid)}, {q(code)}, {q(prix)}, {1 if net else 0}, '', '', '', NULL, '', '', "
                f"{q(taille)}, '', 'X', {monte});\n")
        for lid, text in enumerate(texts, start=1):
            u = url.replace("{lang}", ("en", "fr", "nl", "de")[lid - 1]) if url else ""
            sql += (f"INSERT INTO listeoptions{lid:02d} (NUM, LANGUE, URL) SELECT NUM, {q(text)}, {q(u)} "
                    f"FROM listeoptions00 WHERE ID = {q(oid)} AND CODE = {q(code)} AND {key} = 'X';\n")
    irs = irs_rows(t, models)
    if irs:
        sql += "\n" + inserts("singularites", ["PGM", "groupe", "sing", "IDSING", "COTEA", "COTEB", "COTEC", "COTED"],
                              [(key, m, "IRS", i, a, b, c, d) for m, i, a, b, c, d in irs])
    sheets = getattr(t, "DATASHEETS", [])
    if sheets:
        sql += ('\nCREATE TABLE IF NOT EXISTS "Documentation" ("PGM" VARCHAR(20) COLLATE NOCASE, '
                '"MODELE" VARCHAR(20) COLLATE NOCASE, "LANGUEID" INTEGER, "FICHIERPDF" VARCHAR(100));\n')
        sql += inserts("Documentation", ["PGM", "MODELE", "LANGUEID", "FICHIERPDF"],
                       [(key, m, lid, f) for m, lid, f in sheets])
    descriptions = getattr(t, "DESCRIPTIONS", {})
    if descriptions:
        sql += "\n"
        for model, texts in descriptions.items():
            sql += f'INSERT INTO "description00" ("MODEL", "{key}") VALUES ({q(model)}, \'x\');\n'
            for lid, text in enumerate(texts, start=1):
                sql += f'INSERT INTO "description{lid:02d}" ("MODEL", "LANGUE") VALUES ({q(model)}, {q(text)});\n'
    for model in getattr(t, "SHARED_DESCRIPTIONS", []):
        sql += f'UPDATE "description00" SET "{key}" = \'x\' WHERE MODEL = {q(model)};\n'
    return sql


def pdf_escape(text):
    return text.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")


def one_page_pdf(lines, size=16, leading=22):
    """A one-page A4 PDF of lines of Helvetica text (Windows Latin-1 encoding)."""
    content = f"BT /F1 {size} Tf 60 780 Td {leading} TL " + " ".join(f"({pdf_escape(l)}) '" for l in lines) + " ET"
    body = content.encode("cp1252")
    objs = [b"<< /Type /Catalog /Pages 2 0 R >>",
            b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
            b"/Resources << /Font << /F1 5 0 R >> >> >>",
            b"<< /Length " + str(len(body)).encode() + b" >>\nstream\n" + body + b"\nendstream",
            b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"]
    out = b"%PDF-1.4\n"
    offsets = []
    for i, o in enumerate(objs, start=1):
        offsets.append(len(out))
        out += f"{i} 0 obj\n".encode() + o + b"\nendobj\n"
    xref = len(out)
    out += f"xref\n0 {len(objs) + 1}\n0000000000 65535 f \n".encode()
    out += b"".join(f"{o:010d} 00000 n \n".encode() for o in offsets)
    out += f"trailer\n<< /Size {len(objs) + 1} /Root 1 0 R >>\nstartxref\n{xref}\n%%EOF\n".encode()
    return out


# The captions of a data sheet in languages 1 to 4 (English, French, Dutch, German).
SHEET_CAPTIONS = {
    "sheet": ("Data sheet", "Fiche technique", "Technische fiche", "Datenblatt"),
    "model": ("Model", "Modèle", "Model", "Modell"),
    "airflow": ("Airflow", "Débit d'air", "Luchtdebiet", "Luftvolumenstrom"),
    "recommended": ("Recommended maximum airflow", "Débit maximal recommandé", "Aanbevolen maximaal debiet",
                    "Empfohlener maximaler Luftvolumenstrom"),
    "fans": ("Fans", "Ventilateurs", "Ventilatoren", "Ventilatoren"),
    "length": ("Length", "Longueur", "Lengte", "Länge"),
    "width": ("Width", "Largeur", "Breedte", "Breite"),
    "height": ("Height", "Hauteur", "Hoogte", "Höhe"),
    # The unit's own weight, as its plan names it: a quotation's weight adds what it is fitted with.
    "weight": ("Weight of the unit alone", "Poids de l'unité seule", "Gewicht van de unit alleen",
               "Gewicht des Geräts allein"),
    "document": ("Document", "Document", "Document", "Dokument"),
}


def sheet_caption(key, lid):
    """A caption in language `lid` (1 to 4); a sheet of every language (0) names it in each."""
    texts = SHEET_CAPTIONS[key]
    if 1 <= lid <= 4:
        return texts[lid - 1]
    return " / ".join(dict.fromkeys(texts))


def sheet_number(v):
    """A figure as the documents print it: whole, or with a decimal comma."""
    v = float(v)
    return str(round(v)) if abs(v - round(v)) < 1e-9 else f"{v:.1f}".replace(".", ",")


# A figure of a text with a decimal comma or point, None when it is none.
_number = certificates._number


def model_figures(db, range_name, plan_length=None):
    """Each model's figures as its data sheet prints them, in the order of the model table:
    model -> {"designation", "airflow": (least, largest) m³/h over its fans, "length", "width", "height" (mm),
    "weight" (kg, or (least, largest) where the hands' units differ)}, from the model table's
    airflow range and the price rows of the model's unit articles (a figure they lack is None).
    A sheet serves every hand of its model, so it names no unit article and gives the weight of
    each; the length is the plan's (`plan_length(model)` where the range's module draws it)."""
    out = {}
    if not db.execute("SELECT 1 FROM sqlite_master WHERE type='table' AND name='HR'").fetchone():
        return out
    units = {}
    for code, model in certificates.unit_codes(db, range_name):
        units.setdefault(model.upper(), []).append(code)
    cols = {r[1].upper() for r in db.execute('PRAGMA table_info("prix")')}
    want = [c for c in ("LONG", "LARG", "HAUT", "POIDS") if c in cols]
    # A model's airflow range over every fan it takes: from the least of their smallest airflows
    # to the largest of their largest (its second fan may go further than its first).
    ranges = {}
    for model, dmin, dmax in db.execute("SELECT MODELE, DEBITMIN, DEBITMAX FROM HR ORDER BY rowid").fetchall():
        lo, hi = ranges.get(model, (None, None))
        dmin, dmax = _number(dmin), _number(dmax)
        ranges[model] = (dmin if lo is None or (dmin is not None and dmin < lo) else lo,
                         dmax if hi is None or (dmax is not None and dmax > hi) else hi)
    for model in ranges:
        f = {"designation": f"{range_name} {''.join(c for c in model if c.isdigit())}", "airflow": ranges[model]}
        rows = []
        for code in units.get(model.upper(), []) if want else []:
            rows.append(dict(zip(want, db.execute(f"SELECT {', '.join(want)} FROM prix WHERE CODEID=?",
                                                  (code,)).fetchone())))
        first = rows[0] if rows else {}
        for key, col in (("length", "LONG"), ("width", "LARG"), ("height", "HAUT")):
            f[key] = _number(first.get(col)) or None
        if plan_length:
            f["length"] = plan_length(model)
        weights = sorted({w for w in (_number(r.get("POIDS")) for r in rows) if w})
        f["weight"] = None if not weights else weights[0] if len(weights) == 1 else (weights[0], weights[-1])
        out[model] = f
    return out


def _weight_text(w):
    """A weight, or the least and largest of the hands' weights."""
    return f"{sheet_number(w[0])} - {sheet_number(w[1])}" if isinstance(w, tuple) else sheet_number(w)


def _airflow_text(f, with_litres=True):
    lo, hi = f["airflow"]
    if hi is None:
        return None
    m3h = f"{sheet_number(lo)} - {sheet_number(hi)}" if lo is not None else sheet_number(hi)
    if not with_litres:
        return m3h
    ls = (f"{sheet_number(round(lo / 3.6))} - {sheet_number(round(hi / 3.6))}" if lo is not None
          else sheet_number(round(hi / 3.6)))
    return f"{m3h} m³/h ({ls} l/s)"


def datasheet_pdf(range_name, figures, model, lid, name):
    """A data sheet: a model's figures, or (model empty) the range's table of every model, with
    the captions of its language (each language's for a sheet of every language) and the
    document's own name at its foot."""
    if model:
        f = figures[model]
        text = [f"{f['designation']} - {sheet_caption('sheet', lid)}", "", f"{sheet_caption('model', lid)}: {model}"]
        if f.get("recommended"):
            text.append(f"{sheet_caption('recommended', lid)}: {sheet_number(f['recommended'])} m³/h")
        elif _airflow_text(f):
            text.append(f"{sheet_caption('airflow', lid)}: {_airflow_text(f)}")
        if f.get("fans"):
            text.append(f"{sheet_caption('fans', lid)}: {f['fans']}")
        for key, unit in (("length", "mm"), ("width", "mm"), ("height", "mm")):
            if f.get(key):
                text.append(f"{sheet_caption(key, lid)}: {sheet_number(f[key])} {unit}")
        if f.get("weight"):
            text.append(f"{sheet_caption('weight', lid)}: {_weight_text(f['weight'])} kg")
    else:
        text = [f"{range_name} - {sheet_caption('sheet', lid)}", ""]
        # The table's columns: those of the figures the range's models have.
        have = lambda key: any(f.get(key) for f in figures.values())  # noqa: E731
        columns = [("model", lambda lang: sheet_caption("model", lang), lambda m, f: m)]
        if have("recommended"):
            columns.append(("recommended", lambda lang: sheet_caption("recommended", lang) + " (m³/h)",
                            lambda m, f: sheet_number(f["recommended"])))
        else:
            columns.append(("airflow", lambda lang: sheet_caption("airflow", lang) + " (m³/h)",
                            lambda m, f: _airflow_text(f, False) or "-"))
        if have("fans"):
            columns.append(("fans", lambda lang: sheet_caption("fans", lang), lambda m, f: str(f["fans"])))
        if have("length") or have("width") or have("height"):
            columns.append(("dimensions", lambda lang: SHEET_DIMENSIONS[lang - 1] + " (mm)",
                            lambda m, f: " x ".join(sheet_number(f[k]) if f.get(k) else "-"
                                                    for k in ("length", "width", "height"))))
        if have("weight"):
            columns.append(("weight", lambda lang: sheet_caption("weight", lang) + " (kg)",
                            lambda m, f: _weight_text(f["weight"]) if f.get("weight") else "-"))
        for lang in ([lid] if 1 <= lid <= 4 else [1, 2, 3, 4]):
            text.append(" | ".join(c[1](lang) for c in columns))
        text.append("")
        for m, f in figures.items():
            text.append(" | ".join(c[2](m, f) for c in columns))
    text += ["", f"{sheet_caption('document', lid)}: {name}"]
    return one_page_pdf([part for line in text for part in _wrapped(line)], 11, 16)


def _wrapped(line, width=86):
    """A line cut at its " / " separators (a caption in every language) to fit the page width,
    the continuation indented."""
    out = []
    while len(line) > width and " / " in line[:width]:
        cut = line[:width].rindex(" / ")
        out.append(line[:cut + 2])
        line = "    " + line[cut + 3:]
    return out + [line]


# The dimension columns' caption of the range table, languages 1 to 4.
SHEET_DIMENSIONS = ("L x W x H", "L x l x H", "L x B x H", "L x B x H")


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("--repo", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    a = ap.parse_args()
    repo = os.path.abspath(a.repo)
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "programs"))
    t = importlib.import_module(a.program)
    # A range with tables of its own writes its product database itself.
    me = sys.modules[__name__]
    product = t.product_sql(me) if hasattr(t, "product_sql") else product_sql(t, a.program)
    db = certificates.load([product])
    models = []
    if db.execute("SELECT 1 FROM sqlite_master WHERE type='table' AND name='HR'").fetchone():
        for (m,) in db.execute("SELECT MODELE FROM HR ORDER BY rowid"):
            if m not in models:
                models.append(m)
    shared = shared_sql(t, a.program, models) + (t.shared_extra(me) if hasattr(t, "shared_extra") else "")
    # The certificates read the range's fans: the shared database with the range's rows as now.
    shared_dir = os.path.join(repo, "data", "DatasKalvorGroup")
    fans = certificates.load([shared if f == t.SHARED_FILE else open(os.path.join(shared_dir, f), encoding="utf-8").read()
                              for f in sorted(set(os.listdir(shared_dir)) | {t.SHARED_FILE}) if f.endswith(".sql")])
    certs = certificates.certificate_rows(db, t.RANGE, fans, cases=certificate_cases(t),
                                          unit_of=getattr(t, "peb_unit", None))
    if certs:
        product += "\n-- The certificates of the unit articles, from each unit's own data.\n" + certs
    # A description that states the exchanger's largest efficiency states its certificates'.
    if any("{eta}" in text for texts in getattr(t, "DESCRIPTIONS", {}).values() for text in texts):
        rows = certificates.load([product])
        cols = [c for c in certificates._columns(rows, "CertifPEB") if c.upper().startswith("REND")]
        best = max(float(str(v).replace(",", ".")) for c in cols
                   for (v,) in rows.execute(f'SELECT "{c}" FROM CertifPEB') if v not in (None, ""))
        t.DESCRIPTIONS = {k: descriptions.with_efficiency(v, math.floor(best)) for k, v in t.DESCRIPTIONS.items()}
        shared = shared_sql(t, a.program, models) + (t.shared_extra(me) if hasattr(t, "shared_extra") else "")
    write(os.path.join(repo, "data", t.DATABASE, "10_product.sql"), product)
    write(os.path.join(shared_dir, t.SHARED_FILE), shared)
    for _, _, dessin, _, svg in t.drawings():
        if svg is not None:  # a picture shared by several rows is written once
            write(os.path.join(repo, "data", "Drawings", a.program, dessin + ".svg"), svg)
    for name, svg in getattr(t, "PICTURES", {}).items():
        write(os.path.join(repo, "data", "Drawings", a.program, name + ".svg"), svg)
    for code, svg in (t.plans() if hasattr(t, "plans") else []):
        write(os.path.join(repo, "data", "Drawings", a.program, code + ".svg"), svg)
    figures = (t.datasheet_figures(db) if hasattr(t, "datasheet_figures")
               else model_figures(db, t.RANGE, getattr(t, "plan_length", None)))
    for model, lid, name in getattr(t, "DATASHEETS", []):
        path = os.path.join(repo, "data", "Cata", a.program, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(datasheet_pdf(t.RANGE, figures, model, lid, name))


if __name__ == "__main__":
    main()
