"""Where things stand on a board tile, in tile pixels from its top left.

The tile's art (tools/art) draws the points badge and the layout
(tools/layouts) puts the points label on it, so both read it from here.
"""
W, H = 230, 140

# The points badge, top right: x, y, width, height. It is short and high so
# that the letters, below the middle, pass beneath it whatever their length:
# their tallest strokes end below its lower edge.
BADGE = (170, 7, 52, 36)
VALUE_SIZE = 28
# In the hard difficulty a tile's last seconds before new letters come run
# down on a ring in its top left corner, as help page 4 shows: as high as the
# badge, so the letters pass beneath it too. Its art comes in RING_STEPS
# steps, tileRing1 (a tenth left) to tileRing10 (all).
RING = (7, 6, 38, 38)
RING_STEPS = 10
TEXT_SIZE = 64
# The letters' box: the whole width under the badge and the ring, and off
# the bottom by what a descender ("g", "y") reaches below a line's box.
# Larger text grows only as far as this box lets it, so even at 150 % the
# letters never reach the points, the ring or the tile's edge.
TEXT_TOP = max(BADGE[1] + BADGE[3], RING[1] + RING[3]) + 1
TEXT = (0, TEXT_TOP, W, H - 10 - TEXT_TOP)


def from_centre(box):
    """A box's centre as an offset from the tile's centre, and its size."""
    x, y, w, h = box
    return x + w // 2 - W // 2, y + h // 2 - H // 2, w, h
