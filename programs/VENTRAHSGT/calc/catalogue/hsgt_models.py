"""Sample data of the VENTRA HS GT range shared by the catalogue and drawing generators.

Figures are our own plausible values for a counterflow plate-exchanger unit range.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))

SIZES = [450, 600, 1000, 1300, 1600, 2000]
SIDES = ["R", "L"]
SIZE_CODE = {450: "4", 600: "6", 1000: "10", 1300: "13", 1600: "16", 2000: "20"}

# Per size: unit length, width, height (mm), duct diameter (mm), weight (kg), base price,
# casing free section (H, L mm), filter cell (H, L mm, cells), pre-heater (kW, supply text),
# control box price.
UNITS = {
    450: dict(L=1150, W=650, H=420, dia=200, kg=95.0, price=3850.0, casing=(350, 600),
              filt=(287, 592, 1), kw=3.0, kwsupply="230 V 1~", kwprice=520.0),
    600: dict(L=1250, W=720, H=480, dia=250, kg=115.0, price=4390.0, casing=(400, 650),
              filt=(287, 592, 1), kw=4.5, kwsupply="400 V 3N~", kwprice=610.0),
    1000: dict(L=1450, W=850, H=560, dia=315, kg=160.0, price=5620.0, casing=(500, 800),
               filt=(490, 592, 1), kw=6.0, kwsupply="400 V 3N~", kwprice=690.0),
    1300: dict(L=1650, W=950, H=620, dia=355, kg=210.0, price=6750.0, casing=(550, 950),
               filt=(287, 592, 2), kw=9.0, kwsupply="400 V 3N~", kwprice=780.0),
    1600: dict(L=1800, W=1100, H=680, dia=400, kg=255.0, price=7890.0, casing=(600, 1100),
               filt=(490, 592, 2), kw=12.0, kwsupply="400 V 3N~", kwprice=870.0),
    2000: dict(L=1950, W=1250, H=740, dia=450, kg=300.0, price=9240.0, casing=(650, 1250),
               filt=(490, 592, 2), kw=15.0, kwsupply="400 V 3N~", kwprice=960.0),
}


def model_code(size, side):
    return "%d GT %s" % (size, side)


def unit_article(size, side):
    """Article code of the unit (6 characters); also the base name of its plan."""
    return "6%04d%d" % (size, 1 if side == "R" else 2)


def unit_drawing_number(side):
    return 10 if side == "R" else 20


def zone_picture(size, side, zone):
    return "HSGT_%d%s_%d" % (size, side, zone)


def coil_picture(nodessin):
    return "HSGT_BA_%d" % nodessin


def zones():
    with open(os.path.join(HERE, "zones.json")) as f:
        return json.load(f)
