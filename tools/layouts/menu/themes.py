"""The themes page (a frame the theme shop fills): its title and the jewel
total."""
from parts import BLACK, image, label
from menu.page import LANDSCAPE as PAGE, page

LANDSCAPE = {"themesPageObject": PAGE}


def objects():
    return [page("themesPageObject", "themePageContainer", "themesPageTitleText", "achievements", [
        image("jewelThemesImage", "jewelSprite", -80, -260, 80, 80),
        label("jewelsTextThemes", "0", 40, -260, 160, 80, size=52, color=BLACK),
        label("themesLoginText", "", 0, -318, 700, 36, size=30, color=BLACK),
        image("jewelThemesImage2", "jewelSprite", 0, 200, 60, 60),
    ])]
