"""The themes page: the theme shop with its preview, arrows, lock, price and
the buy and one-game-preview buttons, and the menu's theme manager.

Objects the theme settings files name keep those names ("theme_image",
"prev_theme_btn", ...); the others bear the field of the shop that drives them.
"""
from parts import BLACK, button, image, label
from menu.page import LANDSCAPE as PAGE, page

LANDSCAPE = {"themesPageObject": PAGE}


def shop():
    return [
        image("jewelThemesImage", "jewelSprite", -80, -260, 80, 80),
        label("jewelsTextThemes", "0", 40, -260, 160, 80, size=52, color=BLACK),
        image("theme_image", "themePreviewClassic", 0, -20, 520, 380),
        image("lockIcon", "lockIcon", 210, -160, 90, 90, active=False),
        button("prev_theme_btn", "arrowPrevious", "ThemePrevious", -400, -20, 120, 160),
        button("next_theme_btn", "arrowNext", "ThemeNext", 400, -20, 120, 160),
        # Boxes apart, so that larger text stays clear of its neighbours.
        label("theme_author", "", 0, 196, 700, 44, size=32, color=BLACK),
        label("theme_date", "", 0, 240, 700, 40, size=28, color=BLACK),
        label("themesLoginText", "", 0, -318, 700, 36, size=30, color=BLACK),
        image("jewelThemesImage2", "jewelSprite", -40, 292, 60, 60),
        label("themeCostText", "0", 40, 292, 100, 60, size=44, color=BLACK, align="left"),
        button("theme_apply_btn", "buyThemeButton", "PurchaseThemeJewel", -300, 300, 200, 100, active=False),
        button("theme_preview_btn", "previewThemeButton", "OneGamePreview", 300, 300, 200, 100, active=False),
        {"name": "themeSoundPlayer", "audio": {"clip": "shopPreviewClassic"}},
    ]


def objects():
    themes_page = page("themesPageObject", "themes_panel", "themesPageTitleText", "themes", shop())
    themes_page["behaviours"] = ["MenuThemes"]
    return [themes_page, {"name": "ThemeManager", "behaviours": ["ThemeManager"]}]
