"""What the generators read of a unit's data beside its own tables: the shared database as a
generator leaves it, and a component's pressure drop as the programs compute it."""
import glob
import math
import os


def shared_db(repo, own_file, own_text):
    """The shared database of the committed files with `own_file` replaced by the rows the
    generator writes now (`own_text`)."""
    from certificates import load
    texts = []
    for f in sorted(glob.glob(os.path.join(repo, "data", "DatasKalvorGroup", "*.sql"))):
        if os.path.basename(f) == own_file:
            texts.append(own_text)
        else:
            with open(f, encoding="utf-8") as h:
                texts.append(h.read())
    return load(texts)


def component_drop(row, q_m3h):
    """A filter's (singularites row) face velocity (m/s) and pressure drop (Pa) at the airflow:
    v = Q / (H x L x qty x 3600) (mm, cells), drop = a (v / b)^c."""
    v = q_m3h / ((row["H"] / 1000.0) * (row["L"] / 1000.0) * row["qty"] * 3600.0)
    return v, row["a"] * math.exp(row["c"] * math.log(v / row["b"]))
