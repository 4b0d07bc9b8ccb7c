"""The game-over screen's theme art: the tiled background under everything,
the bottom band, and the theme manager that gives them (and the result
panel) the stored theme's art as the screen opens. The art here is what a
fresh install shows, before any theme has been chosen."""

LANDSCAPE = {
    "bgTileObj": [960, 540, 1920, 1080],
    "bottom_image": [960, 1020, 1920, 120],
}


def objects():
    return [
        {"name": "GameOverThemeManager", "behaviours": ["GameOverThemeManager"]},
        {"name": "bgTileObj", "rect": [540, 960, 1080, 1920], "renderer": {"material": "gameOverClassicBg"}},
        {"name": "bottom_image", "rect": [540, 1860, 1080, 120], "image": {"sprite": "bottomClassic"}},
    ]
