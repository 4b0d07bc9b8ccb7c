#!/usr/bin/env python3
"""Writes Resources/screens/Game.json, the game screen's layout.

The board has 24 tiles with three objects each; writing them by hand invites
slips, so the layout is generated. Run from the repository root:
    python3 tools/layouts/game_layout.py
Positions are in reference pixels of the 1080 x 1920 portrait canvas.
"""
from parts import BLACK, button, image, label, with_landscape, wrapped, write_screen
import tile_face  # noqa: E402  (parts puts tools/ on the path)

# Starting letters of the tiles before the board is dealt. Onset slot 3 is not
# dealt, so it keeps "c" worth 2 for the whole game.
ONSET_START = ["sp", "b", "c", "p", "m", "r", "l", "h", "d", "s", "t", "st"]
RIME_START = ["ell", "in", "ay", "ill", "ow", "it", "ew", "at", "ap", "ip", "ash", "ag"]

TILE_W, TILE_H, GAP = tile_face.W, tile_face.H, 20


def letters_and_points(text_name, text, value_name, value):
    """A tile's letters in the band under its badge and its points on the
    badge of its art, top right, clear of the letters at any length."""
    return [
        label(text_name, text, *tile_face.from_centre(tile_face.TEXT), size=tile_face.TEXT_SIZE),
        label(value_name, value, *tile_face.from_centre(tile_face.BADGE), size=tile_face.VALUE_SIZE),
    ]


def tile(kind, k, text, value, behaviour):
    name = f"{kind}_{k}"
    face = "onsetClassicImg" if kind == "onset" else "rimeClassicImg"
    picked = "OnsetPicked" if kind == "onset" else "RimePicked"
    return {
        "name": name,
        "tag": kind,
        "rect": [0, 0, TILE_W, TILE_H],
        "image": {"sprite": face},
        "button": {"operation": f"{picked}{k}"},
        "behaviours": [behaviour],
        # The ring of its last seconds in the hard difficulty, which the
        # tile's behaviour shows and runs down.
        "children": [image(f"{name}_ring", f"tileRing{tile_face.RING_STEPS}", *tile_face.from_centre(tile_face.RING),
                           active=False)] + letters_and_points(f"{name}_text", text, f"{name}_value", value),
    }


def grid(name, kind, x, texts, values, behaviour):
    rows = 6
    height = rows * TILE_H + (rows - 1) * GAP
    return {
        "name": name,
        "rect": [x, 1160, 2 * TILE_W + GAP, height],
        "grid": {"columns": 2, "cell": [TILE_W, TILE_H], "spacing": [GAP, GAP]},
        "children": [tile(kind, k + 1, texts[k], values[k], behaviour) for k in range(12)],
    }


def picked_display(name, x, text_name, value_name, img_name, face):
    return {
        "name": name,
        "rect": [x, 480, TILE_W, TILE_H],
        "image": {"sprite": "pickedFrame"},
        "behaviours": ["OnsetObject" if name == "onset_top" else "RimeObject"],
        "children": [image(img_name, face, 0, 0, TILE_W, TILE_H)] + letters_and_points(text_name, "", value_name, ""),
    }


# Where the top-level objects stand on the 1920 x 1080 landscape canvas. The
# grids turn to 3 columns of 4 rows there and stand side by side under the
# picked displays, which meet in the middle. The clock keeps the top right
# corner it has in portrait, with room for "+30" beside it; the score, the
# level, the jewels, the game number and the last word made are a column on
# the left, with the footer's buttons at its foot.
SIDE_X = 200
CLOCK_X = 1650
PICKED_Y, BOARD_Y = 305, 715
LANDSCAPE = {
    "headerImage": [960, 90, 1920, 180],
    "topLogoImg": [960, 90, 420, 140],
    "score_text": [SIDE_X, 255, 360, 90],
    "levelLabelText": [SIDE_X, 341, 240, 40],
    "level_text": [SIDE_X, 407, 240, 90],
    "vfxWordMade": [SIDE_X, 400, 260, 260],
    "timeLabelText": [CLOCK_X, 236, 200, 40],
    "time_text": [CLOCK_X, 305, 180, 90],
    "timeBonusText": [CLOCK_X + 145, 285, 110, 60],
    "jewelsIcon": [75, 545, 80, 80],
    "jewelsTextObj": [165, 545, 100, 80],
    "trophyIcon": [75, 545, 80, 80],
    "trophyText": [165, 545, 100, 80],
    "proFreeImage": [300, 545, 160, 70],
    "jewelStart": [75, 545, 10, 10],
    "gameNumberText": [SIDE_X, 640, 360, 60],
    "wordMadeFooterObj": [SIDE_X, 770, 380, 100],
    "footerImage": [SIDE_X, 1000, 400, 160],
    "homeButton": [100, 1000, 120, 120],
    "volumeImage": [300, 1000, 120, 120],
    "onset_top": [765, PICKED_Y, TILE_W, TILE_H],
    "rime_top": [1535, PICKED_Y, TILE_W, TILE_H],
    "box1": [765, PICKED_Y, TILE_W, TILE_H],
    "box2": [1535, PICKED_Y, TILE_W, TILE_H],
    "onsetGrid": [765, BOARD_Y, 3 * TILE_W + 2 * GAP, 4 * TILE_H + 3 * GAP],
    "rimeGrid": [1535, BOARD_Y, 3 * TILE_W + 2 * GAP, 4 * TILE_H + 3 * GAP],
    "rainbowOnset": [765, BOARD_Y, TILE_W, TILE_H],
    "rainbowRime": [1535, BOARD_Y, TILE_W, TILE_H],
    "countdown5Text": [1150, BOARD_Y, 400, 400],
    "jewelObject": [960, 540, 80, 80],
    "overlayObj": [960, 540, 1920, 1080],
}

# A level adds time: "+30" stands by the clock for as long as the level's
# sunburst shows, in a green of 7:1 on the board's background (every theme
# keeps that background), so it reads in high contrast too.
BONUS_GREEN = [0.03, 0.36, 0.12, 1]


def guide():
    """The first game's guide: a ring around what a step is about and a panel
    with its words; the guide moves both as the steps go."""
    def panel_button(name, text_name, text, operation, x):
        return button(name, "dialogButton", operation, x, 105, 240, 84, children=[
            label(text_name, text, 0, 0, 220, 70, size=36)])
    return {"name": "guideObject", "rect": [0, 0, 0, 0], "behaviours": ["FirstGameGuide"], "children": [
        image("guideRing", "rainbowHighlightStrong", 0, 0, TILE_W, TILE_H, active=False, covers=True),
        image("guidePanel", "dialogPanel", 540, 300, 960, 320, active=False, covers=True, children=[
            wrapped(label("guideText", "", 0, -50, 880, 190, size=40)),
            panel_button("guideSkipButton", "guideSkipText", "skip", "GuideSkip", -330),
            panel_button("guideNextButton", "guideNextText", "next", "GuideNext", 330),
        ]),
    ]}


def layout():
    onset_values = ["2", "1", "2"] + ["1"] * 9
    rime_values = ["1"] * 12
    objects = [
        {"name": "GameGen", "tag": "GameGen", "behaviours": ["GameGen"]},
        {"name": "WordList", "behaviours": ["WordList"]},
        {"name": "gameAnimations", "behaviours": ["GameAnimations"]},
        # The bands and the opening's shade run on to the window's edges.
        image("headerImage", "topClassicImg", 540, 90, 1080, 180, bleed=True),
        # The level's sunburst shines behind the level, under every text and
        # clear of the tiles.
        image("vfxWordMade", "levelUpBurst", 540, 260, 280, 280, active=False),
        image("topLogoImg", "logoClassicImg", 540, 90, 420, 140),
        label("score_text", "0", 180, 260, 300, 90, size=72),
        # A caption's box ends where its figure's begins, and the clock's
        # where "+30" begins, so larger text grows clear of its neighbours.
        label("levelLabelText", "LEVEL", 540, 195, 240, 40, size=32),
        label("level_text", "1", 540, 262, 240, 90, size=72),
        label("timeLabelText", "TIME", 900, 195, 240, 40, size=32),
        label("time_text", "60", 900, 262, 150, 90, size=72),
        label("timeBonusText", "+30", 1025, 240, 100, 60, size=40, color=BONUS_GREEN, active=False),
        label("gameNumberText", "", 540, 360, 240, 60, size=40),
        {"name": "jewelsIcon", "rect": [120, 360, 80, 80], "children": [image("jewelImage", "jewelSprite", 0, 0, 80, 80)]},
        {"name": "jewelsTextObj", "rect": [220, 360, 120, 80],
         "children": [label("jewelsText", "0", 0, 0, 120, 80, size=48)]},
        {"name": "trophyIcon", "rect": [120, 360, 80, 80],
         "children": [image("trophyImage", "silverTrophySprite", 0, 0, 80, 80)]},
        {"name": "trophyText", "rect": [220, 360, 120, 80],
         "children": [label("trophiesText", "0", 0, 0, 120, 80, size=48)]},
        image("proFreeImage", "freeTag", 940, 360, 160, 70),
        picked_display("onset_top", 300, "topOnsetText", "topOnsetValText", "topOnsetImg", "onsetClassicImg"),
        picked_display("rime_top", 780, "topRimeText", "topRimeValText", "topRimeImg", "rimeClassicImg"),
        image("box1", "pickedBox", 300, 480, TILE_W, TILE_H),
        image("box2", "pickedBox", 780, 480, TILE_W, TILE_H),
        grid("onsetGrid", "onset", 290, ONSET_START, onset_values, "OnsetObject"),
        grid("rimeGrid", "rime", 790, RIME_START, rime_values, "RimeObject"),
        image("greenOnset", "greenHighlight", 0, 0, TILE_W, TILE_H, active=False),
        image("greenRime", "greenHighlight", 0, 0, TILE_W, TILE_H, active=False),
        image("redOnset", "redHighlight", 0, 0, TILE_W, TILE_H, active=False),
        image("redRime", "redHighlight", 0, 0, TILE_W, TILE_H, active=False),
        image("rainbowOnset", "rainbowHighlight", 290, 1160, TILE_W, TILE_H, active=False),
        image("rainbowRime", "rainbowHighlight", 790, 1160, TILE_W, TILE_H, active=False),
        # The last five seconds are counted over the board, in front of it.
        label("countdown5Text", "", 540, 1160, 400, 400, size=300, color=[0.9, 0.2, 0.2, 1], covers=True),
        image("jewelStart", "", 120, 360, 10, 10),
        # A won jewel flies over the board to the counter.
        image("jewelObject", "jewelSprite", 540, 960, 80, 80, active=False, behaviours=["JewelObject"], covers=True),
        {"name": "wordMadeFooterObj", "rect": [540, 1700, 800, 100],
         "label": {"text": "", "size": 64, "color": BLACK}, "active": False},
        image("footerImage", "footerClassicImg", 540, 1840, 1080, 160, bleed=True),
        image("homeButton", "homeIcon", 100, 1840, 120, 120, button={"operation": "GoHome"}),
        image("volumeImage", "VolumeOnImg", 980, 1840, 120, 120, button={"operation": "ToggleVolume"}),
        guide(),
        # The opening count shades the whole board.
        {"name": "overlayObj", "rect": [540, 960, 1080, 1920], "covers": True, "bleed": True,
         "image": {"sprite": "introOverlay", "color": [0, 0, 0, 0.6]},
         "children": [label("introCountTMP", "3", 0, 0, 600, 600, size=360, color=[1, 1, 1, 1])]},
        {"name": "gameSound", "audio": {"clip": ""}},
        {"name": "levelSound", "audio": {"clip": ""}},
    ]
    return {"objects": with_landscape(objects, LANDSCAPE)}


def main():
    write_screen("Game.json", layout())


if __name__ == "__main__":
    main()
