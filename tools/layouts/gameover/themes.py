"""The game-over screen's theme art: the tiled background under everything,
the bottom band (both bleeding to the window's edges), and the theme manager that gives them (and the result
panel) the stored theme's art as the screen opens. The art here is what a
fresh install shows, before any theme has been chosen."""

LANDSCAPE = {
    "bgTileObj": [960, 540, 1920, 1080],
    # Lower than in portrait: the result panel stands beside the buttons and
    # needs the height (gameover/panel.py).
    "bottom_image": [960, 1040, 1920, 80],
}


def objects():
    return [
        {"name": "GameOverThemeManager", "behaviours": ["GameOverThemeManager"]},
        {"name": "bgTileObj", "rect": [540, 960, 1080, 1920], "renderer": {"material": "gameOverClassicBg"},
         "bleed": True},
        {"name": "bottom_image", "rect": [540, 1860, 1080, 120], "image": {"sprite": "bottomClassic"}, "bleed": True},
    ]
