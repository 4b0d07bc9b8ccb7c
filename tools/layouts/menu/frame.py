"""The menu's backdrop (the tiled background and the bottom band, both
themed, bleeding to the window's edges) and what stands over every page: the controller, the logo with its
difficulty badges, the subtitle and the jingle player."""
from parts import BLACK, image, label

LANDSCAPE = {
    "bgRenderer": [960, 540, 1920, 1080],
    "bottomImage": [960, 1010, 1920, 140],
    "logoObject": [420, 300, 700, 300],
    "menuSubtitleObject": [420, 300, 700, 300],
}


def objects():
    return [
        {"name": "bgRenderer", "rect": [540, 960, 1080, 1920], "renderer": {"material": "menuClassicBg"}, "bleed": True},
        image("bottomImage", "bottomClassic", 540, 1830, 1080, 180, bleed=True),
        {"name": "MainMenuController", "behaviours": ["MainMenuController"]},
        {"name": "jingleSoundSource", "audio": {"clip": "jingleClassic"}},
        # The logo opens the maker's site: a page's focus starts on its own
        # first button instead.
        image("logoObject", "", 540, 300, 700, 300, button={"operation": "LogoClicked", "startsFocus": False},
              children=[
            image("logoImage", "logoClassicImg", 0, -20, 700, 260),
            image("logoTopImage", "easySprite", -250, 120, 160, 60),
            image("logoProObject", "proTag", 250, 120, 160, 60),
        ]),
        {"name": "menuSubtitleObject", "rect": [540, 300, 700, 300], "active": False, "children": [
            image("menuSubtitleImage", "logoClassicImg", 0, -20, 700, 260),
            label("menuSubtitleText", "offline scores", 0, 130, 700, 60, size=44, color=BLACK),
        ]},
    ]
