"""Pieces every layout generator builds its objects from.

Positions are the centre of an object relative to its parent's centre (a
top-level object's is on the 1080 x 1920 portrait canvas), then its width
and height, in reference pixels.
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
import generated  # noqa: E402

BLACK = [0.1, 0.1, 0.15, 1]
WHITE = [1, 1, 1, 1]


def label(name, text, x, y, w, h, size=48, color=BLACK, align="center", **extra):
    obj = {"name": name, "rect": [x, y, w, h], "label": {"text": text, "size": size, "color": color, "align": align}}
    obj.update(extra)
    return obj


def wrapped(obj):
    """A label that breaks its lines at spaces to fit its width."""
    obj["label"]["wrap"] = True
    return obj


def image(name, sprite, x, y, w, h, color=(1, 1, 1, 1), **extra):
    obj = {"name": name, "rect": [x, y, w, h], "image": {"sprite": sprite, "color": list(color)}}
    obj.update(extra)
    return obj


def button(name, sprite, operation, x, y, w, h, **extra):
    return image(name, sprite, x, y, w, h, button={"operation": operation}, **extra)


def with_landscape(objects, places):
    """Gives each top-level object named in `places` its landscape rectangle."""
    for obj in objects:
        if obj["name"] in places:
            obj["landscape"] = places[obj["name"]]
    return objects


def write_screen(file_name, layout):
    """Resources/screens/<file_name>; with --check, whether it is up to date."""
    out = pathlib.Path(__file__).resolve().parents[2] / "Resources" / "screens" / file_name
    generated.keep(out, json.dumps(layout, indent=1, ensure_ascii=False) + "\n")
    generated.finish(pathlib.Path(sys.argv[0]).name)
