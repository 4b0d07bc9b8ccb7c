"""The settings page: the difficulty toggle, the sound switch and the reset."""
from parts import BLACK, WHITE, button, image, label
from menu.page import LANDSCAPE as PAGE, page

LANDSCAPE = {"settingsPageObject": PAGE}


def objects():
    return [page("settingsPageObject", "settingsPageContainer", "settingsTitleText", "settings", [
        label("settingsProLabel", "difficulty", -200, -200, 400, 80, size=44, color=BLACK),
        button("settingsProImage", "menuButton", "SettingsProPressed", 200, -200, 360, 130, children=[
            image("settingsHardImage", "easySprite", 0, 0, 240, 90),
        ]),
        label("volumeLabel", "sound", -200, -20, 400, 80, size=44, color=BLACK),
        button("volumeImage", "volumeOnImage", "ChangeVolume", 200, -20, 120, 120),
        button("resetButton", "menuButton", "ResetSettings", 0, 180, 600, 130, children=[
            label("resetText", "reset", 0, 0, 560, 110, size=52, color=WHITE),
        ]),
        button("helpButton", "menuButton", "ShowHelp", -330, 380, 260, 100, children=[
            label("helpButtonText", "how to play", 0, 0, 240, 80, size=34, color=WHITE),
        ]),
    ])]
