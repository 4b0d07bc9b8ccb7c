"""Where things stand on a board tile, in tile pixels from its top left.

The tile's art (tools/art) draws the points badge and the layout
(tools/layouts) puts the points label on it, so both read it from here.
"""
W, H = 230, 140

# The points badge, top right: x, y, width, height. It is short and high so
# that the letters, a little below the middle, pass beneath it whatever their
# length: their tallest strokes end below its lower edge.
BADGE = (170, 7, 52, 36)
VALUE_SIZE = 28
TEXT_SIZE = 64
TEXT_DROP = 4


def badge_from_centre():
    """The badge's centre as an offset from the tile's centre, and its size."""
    x, y, w, h = BADGE
    return x + w // 2 - W // 2, y + h // 2 - H // 2, w, h
