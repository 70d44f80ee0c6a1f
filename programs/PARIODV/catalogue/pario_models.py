"""PARIO DV sample figures: the sizes of the range, their exchanger plates and airflow
ranges, fans, coils and the start pictures of each model code."""

# family: plate ("S" standard, "K" K plate), GS key, plate width (mm), DEBITMIN, DEBITMAX,
# fan designation (VENTILO), EC fan code (MAPPING, Fan_ecm), coil base (BAext), by-pass
# limit (DEBITMAXByPass, None without by-pass), outdoor versions, price, weight, size code
FAMILIES = [
    ("300T", "K", 35, 800, 150, 1000, "R3G190", "PD0300", "BAP300", None, False, 2350, 98, "3"),
    ("400T", "K", 45, 700, 200, 1050, "R3G190", "PD0400", "BAP400", None, False, 2590, 104, "4"),
    ("450 GT", "S", 45, 500, 150, 1050, "R3G225", "PD0450", "BAP450", 950, True, 2980, 121, "4"),
    ("450T GT", "S", 45, 600, 200, 1050, "R3G225", "PD0451", "BAP450", 950, False, 3120, 126, "4"),
    ("450 BE", "S", 35, 700, 150, 1000, "R3G225", "PD0452", "BAP450", None, True, 2740, 117, "4"),
    ("450", "S", 35, 600, 150, 1000, "R3G225", "PD0453", "BAP450", None, True, 2610, 114, "4"),
    ("600 GT", "S", 62, 400, 250, 1050, "R3G250", "PD0600", "BAP600", 950, True, 3460, 142, "6"),
    ("800 GT", "S", 62, 500, 300, 1050, "R3G250", "PD0800", "BAP800", 950, True, 3890, 158, "8"),
    ("1000 GT", "S", 80, 500, 400, 1050, "R3G280", "PD1000", "BAP1000", 950, True, 4320, 176, "12"),
]

# The start picture of each family and hand (R, L), plain and outdoor ("OUT").
PICTURES = {
    "300T": ("300UPECO_0", "300UPECOL_0", None, None),
    "400T": ("300UPECO_0", "300UPECOL_0", None, None),
    "450 GT": ("450_0", "450L_0", "450VEX_0", "450LVEX_0"),
    "450T GT": ("450UP_0", "450UPL_0", None, None),
    "450 BE": ("450ECO_0", "450ECOL_0", "450ECOVEX_0", "450ECOLVEX_0"),
    "450": ("450ECO_0", "450ECOL_0", "450ECOVEX_0", "450ECOLVEX_0"),
    "600 GT": ("600_0", "600L_0", "600VEX_0", "600LVEX_0"),
    "800 GT": ("800_0", "800L_0", "800VEX_0", "800LVEX_0"),
    "1000 GT": ("1200_0", "1200L_0", "1200VEX_0", "1200LVEX_0"),
}


def models():
    """Every model code with its family, hand and outdoor flag, in catalogue order."""
    out = []
    for f in FAMILIES:
        fam, outdoor = f[0], f[10]
        for hand in ("R", "L"):
            out.append((f"{fam} {hand}", f, hand, False))
        if outdoor:
            for hand in ("R", "L"):
                out.append((f"{fam} {hand} OUT", f, hand, True))
    return out


def picture(code):
    for name, f, hand, outdoor in models():
        if name == code:
            pics = PICTURES[f[0]]
            return pics[(2 if outdoor else 0) + (1 if hand == "L" else 0)]
    return None


# The heater versions of the 300T and 400T units: drawing number and label. They replace the
# unit's drawing 10 when the unit carries its pre-heater, its post-heater or both.
HEATER_VERSIONS = [(12, "pre-heater", 380), (14, "post-heater", 260), (16, "both heaters", 640)]


def unit_code(k):
    """The article code of the k-th model code."""
    return f"07{k:04d}"


def heater_code(k, nd):
    """The article code of a heater version: 07, the model's index and the drawing number; the
    first model's (300T R) would be the codes of other units (070012 is 450 BE R OUT), so its
    heater versions take 0790 and the drawing number."""
    return f"0790{nd:02d}" if k == 0 else f"07{k:02d}{nd:02d}"


def unit_articles():
    """(code, model code, family row, drawing number, label suffix) of every unit article: each
    model's unit and the heater versions of the 300T and 400T models."""
    out = []
    for k, (code, f, hand, outdoor) in enumerate(models()):
        out.append((unit_code(k), code, f, 10, ""))
        if f[0] in ("300T", "400T"):
            for nd, label, _extra in HEATER_VERSIONS:
                out.append((heater_code(k, nd), code, f, nd, label))
    return out
