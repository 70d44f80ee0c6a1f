#!/usr/bin/env python3
"""Writes the seed inputs of the calculation entry's fuzz target (fuzz_entry.cpp): each a call
spelled out value by value in the order the target reads them, every value in its exact form.
Writes them into seeds_entry/; run it again after a change of the target's reading order."""
import os
import struct

# the order and kind of fuzz_entry.cpp's reads: i = a whole number, r = a real number
ORDER = [("mode", "i"), ("geometry", "i"), ("tubesType", "i"), ("finSpacing", "i"), ("freeFinSpacing", "r"),
         ("finType", "i"), ("turboFins", "i"), ("fluid", "i"), ("fluidSpecification", "r"), ("headerValue1", "i"),
         ("headerValue2", "i"), ("circuitsType", "i"), ("notUsedTubes", "i"), ("maxDrop", "r"), ("amsl", "r"),
         ("fouling", "r"), ("safety", "r"), ("airFlow", "r"), ("airVelocity", "r"), ("airIn", "r"),
         ("humidity", "r"), ("airOut", "r"), ("fluidIn", "r"), ("fluidOut", "r"), ("superheating", "r"),
         ("subcooling", "r"), ("tSat", "r"), ("fluidFlow", "r"), ("tCond", "r"), ("capacity", "r"),
         ("length", "r"), ("height", "r"), ("nRows", "r"), ("nCircuits", "r"), ("headerConfiguration", "i"),
         ("share", "r"), ("airProperties", "r"), ("user0", "r"), ("user1", "r"), ("user2", "r"), ("user3", "r"),
         ("inverse", "i"), ("checkInput", "i")]

COOLING = dict(mode=2, geometry=2, tubesType=2, finSpacing=6, freeFinSpacing=0, finType=3, turboFins=0, fluid=1,
               fluidSpecification=0, headerValue1=1, headerValue2=-1, circuitsType=3, notUsedTubes=0, maxDrop=50000,
               amsl=0, fouling=0, safety=0, airFlow=1.0, airVelocity=0, airIn=28, humidity=0.6, airOut=0,
               fluidIn=7, fluidOut=12, superheating=0, subcooling=0, tSat=0, fluidFlow=0, tCond=0, capacity=0,
               length=1200, height=600, nRows=4, nCircuits=12, headerConfiguration=0, share=1, airProperties=0,
               user0=0, user1=0, user2=0, user3=0, inverse=1, checkInput=1)
EVAPORATING = dict(COOLING, mode=4, fluid=6, fluidIn=0, fluidOut=0, tSat=5, superheating=5, subcooling=3, tCond=45,
                   headerValue1=10, headerValue2=10)
HEATING = dict(COOLING, mode=1, airIn=0, humidity=0.5, fluidIn=80, fluidOut=60, nRows=2, nCircuits=8)

SEEDS = {
    # coils whose air would leave above saturation with no share of the dehumidification
    "evaporator-no-dehumidification": dict(EVAPORATING, share=0),
    "evaporator-no-dehumidification-unchecked": dict(EVAPORATING, share=0, checkInput=0),
    "chilled-water-no-dehumidification": dict(COOLING, share=0),
    # the same coils rated as they are
    "evaporator": EVAPORATING,
    "chilled-water": COOLING,
    "hot-water": HEATING,
}


def encode(call):
    out = b""
    for name, kind in ORDER:
        # selector 0: the value taken whole (fuzz_entry.cpp Bytes::Int / Bytes::Real)
        out += b"\0" + (struct.pack("<i", call[name]) if kind == "i" else struct.pack("<d", float(call[name])))
    return out


if __name__ == "__main__":
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds_entry")
    os.makedirs(folder, exist_ok=True)
    for name, call in SEEDS.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(encode(call))
