"""The words of the sample's pictures as text keys, so that the programs draw them in the
user's language: t("txt9940") gives "{txt9940|Left}", the key with its English text
(data/texts/pictures.tsv), which the programs replace by the key's text in the language of
the moment (platform/core/KvPictureTexts.h). Names, codes and numbers stay as they are."""
import csv
import os

_TSV = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "texts", "pictures.tsv")
_ENGLISH = None


def english(key):
    global _ENGLISH
    if _ENGLISH is None:
        with open(_TSV, encoding="utf-8", newline="") as f:
            _ENGLISH = {r["key"]: r["en"] for r in csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE)}
    return _ENGLISH[key]


def t(key):
    """The picture text of `key`: "{key|English}" (the English XML-escaped)."""
    e = english(key).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return "{" + key + "|" + e + "}"


LEFT, RIGHT = "txt9940", "txt9941"


def hand(left):
    """"Left" or "Right" as a picture text."""
    return t(LEFT if left else RIGHT)


def fan_name(name):
    """A fan's catalogue name in a picture, its words ("EC fan") as picture texts."""
    return name.replace("EC fan", t("txt9954"))


def caption(x, y, width, height, size, text):
    """A picture's caption in the box (x, y, width, height), centred and wrapped to the box's
    width at the words: its words take the language of the moment, so their length is known only
    where the picture is drawn (an SVG textArea, which the programs' renderer wraps)."""
    return (f'<textArea x="{x}" y="{y}" width="{width}" height="{height}" font-family="Arial" font-size="{size}" '
            f'text-anchor="middle">{text}</textArea>')
