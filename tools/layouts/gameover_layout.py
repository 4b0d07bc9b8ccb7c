#!/usr/bin/env python3
"""Writes Resources/screens/GameOver.json, the screen after a game.

Each part of the screen is a module of gameover/ with a function objects()
and a dict LANDSCAPE, as for the menu; PARTS gives their drawing order.
Run from the repository root:
    python3 tools/layouts/gameover_layout.py
"""
import importlib

from parts import with_landscape, write_screen

PARTS = ["themes", "panel"]


def layout():
    objects = []
    for name in PARTS:
        part = importlib.import_module(f"gameover.{name}")
        objects += with_landscape(part.objects(), getattr(part, "LANDSCAPE", {}))
    return {"objects": objects}


def main():
    write_screen("GameOver.json", layout())


if __name__ == "__main__":
    main()
