#!/usr/bin/env python3
"""Writes Resources/screens/MainMenu.json, the main menu and its pages.

Each page group is a module of menu/ with a function objects() giving its
top-level objects and a dict LANDSCAPE of their places on the 1920 x 1080
canvas; PAGES below puts them in drawing order (later pages draw on top).
Run from the repository root:
    python3 tools/layouts/menu_layout.py
"""
import importlib

from parts import with_landscape, write_screen

PAGES = ["frame", "home", "footer", "themes", "highscores", "statistics", "daily", "settings", "language", "signin", "help"]


def layout():
    objects = []
    for name in PAGES:
        page = importlib.import_module(f"menu.{name}")
        objects += with_landscape(page.objects(), getattr(page, "LANDSCAPE", {}))
    return {"objects": objects}


def main():
    write_screen("MainMenu.json", layout())


if __name__ == "__main__":
    main()
