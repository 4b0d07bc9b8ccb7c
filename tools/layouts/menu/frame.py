"""The menu's backdrop: what stands behind every page."""
from parts import BLACK, image, label

LANDSCAPE = {
    "background": [960, 540, 1920, 1080],
    "logo": [480, 300, 700, 260],
    "titleText": [480, 560, 900, 140],
}


def objects():
    return [
        image("background", "menuClassicBg", 540, 960, 1080, 1920),
        image("logo", "logoClassicImg", 540, 300, 700, 260),
        label("titleText", "Spell Spin", 540, 560, 900, 140, size=110, color=BLACK),
    ]
