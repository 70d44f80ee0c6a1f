"""A counterflow plate exchanger rated by the exchanger library (libs/exchanger, libGS_KVG.so of a
build): the dry thermal efficiency of a catalogue unit's exchanger at one balanced airflow, and
the exchanger a unit of a given plate width needs for its airflow range.

A catalogue unit names the width of its plate stack (HR LARGEUR) but no plate size. Its plate
size is the smallest standard size (one stack, else two) whose stack of that width rates the unit's largest airflow
without passing the face capacity or the size's pressure-drop limit (20 degC / 30 % on both
sides) and rates every certificate airflow: the exchanger the casing needs for its range.

The library is looked up as $KV_GS_KVG_LIB, else in the build trees of the repository
(build*/KalvorDev/lib/libGS_KVG.so)."""
import ctypes
import glob
import os

# The standard plate type's sizes, smallest first: one stack, then two stacks one above the
# other (the library's size list).
PLATE_SIZES = (16, 18, 25, 30, 35, 45, 62, 80, 95, 110, 2062, 2080, 2095, 2110)
PATM = 1013.0
# The states whose results are a rating: none, condensation, freezing risk.
_RATED = (0.0, 14.0, 15.0)

_lib = None


def library():
    global _lib
    if _lib is None:
        path = os.environ.get("KV_GS_KVG_LIB")
        if not path:
            repo = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
            found = sorted(glob.glob(os.path.join(repo, "build*", "KalvorDev", "lib", "libGS_KVG.so")))
            if not found:
                raise SystemExit("plate_exchanger: no libGS_KVG.so; build the repository (cmake --build build) "
                                 "or set KV_GS_KVG_LIB")
            path = found[0]
        _lib = ctypes.CDLL(path)
    return _lib


def rate(q, size, width, t_ext, rh_ext, t_int, rh_int):
    """The library's output record of balanced airflows q (m3/h), or None when it rates nothing."""
    inp = (ctypes.c_double * 9)(PATM, q, t_ext, rh_ext, q, t_int, rh_int, size, width)
    out = (ctypes.c_double * 37)()
    library().GS_CALCULATION(None, None, inp, None, None, out)
    return list(out) if out[0] in _RATED else None


def dry_efficiency(q, size, width):
    """The dry thermal efficiency (%) of the supply side at 5 degC / 27 % outdoor and 25 degC /
    27 % extract air (the Ecodesign reference conditions); None when not rated."""
    out = rate(q, size, width, 5.0, 27.0, 25.0, 27.0)
    return out[16] if out else None


def plate_size(width, largest, airflows):
    """The plate size of a stack `width` mm wide for a unit of `largest` m3/h measured at
    `airflows`; None when no size rates them."""
    for size in PLATE_SIZES:
        if rate(largest, size, width, 20.0, 30.0, 20.1, 30.0) is None:
            continue
        if all(dry_efficiency(q, size, width) is not None for q in airflows):
            return size
    return None
