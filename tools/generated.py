"""Writes a generated file, or with --check on the command line says whether
the committed file is what its generator makes, so a hand edit that its
generator would undo, or a generator change not run, is caught."""
import os
import pathlib
import sys

_stale = []


def keep(path, text):
    path = pathlib.Path(path)
    if "--check" not in sys.argv:
        path.write_text(text, encoding="utf-8")
    elif not path.exists() or path.read_text(encoding="utf-8") != text:
        _stale.append(os.path.relpath(path))


def finish(generator):
    """Ends a check run: the stale files and how to make them again."""
    if _stale:
        sys.exit("not what " + generator + " makes (run it from the repository root): " + ", ".join(_stale))
