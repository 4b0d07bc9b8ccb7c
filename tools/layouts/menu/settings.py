"""The settings page: the difficulty toggle, the sound switch, high contrast,
the text size, calm motion, the reset and the way to the help pages."""
from parts import BLACK, WHITE, button, image, label, wrapped
from menu.page import LANDSCAPE as PAGE, page

LANDSCAPE = {"settingsPageObject": PAGE}


def objects():
    return [page("settingsPageObject", "settingsPageContainer", "settingsTitleText", "settings", [
        label("settingsProLabel", "difficulty", -200, -240, 400, 80, size=44, color=BLACK),
        button("settingsProImage", "menuButton", "SettingsProPressed", 200, -240, 360, 130, children=[
            image("settingsHardImage", "easySprite", 0, 0, 240, 90),
        ]),
        label("volumeLabel", "sound", -200, -105, 400, 80, size=44, color=BLACK),
        button("volumeImage", "volumeOnImage", "ChangeVolume", 200, -105, 120, 120),
        label("highContrastLabel", "high contrast", -200, 10, 400, 80, size=44, color=BLACK),
        button("highContrastButton", "menuButton", "Toggle", 200, 10, 240, 100,
               behaviours=[{"type": "SettingSwitch", "fields": {"key": "high_contrast", "text": "highContrastText"}}],
               children=[
                   label("highContrastText", "off", 0, 0, 220, 80, size=40, color=WHITE),
               ]),
        # The caption and the percent follow the menu's language.
        label("textSizeLabel", "text size", -200, 130, 400, 80, size=44, color=BLACK),
        button("textSizeButton", "menuButton", "NextTextSize", 200, 130, 240, 100,
               behaviours=[{"type": "TextSizeSwitch", "fields": {"text": "textSizeText", "caption": "textSizeLabel"}}],
               children=[
                   label("textSizeText", "100%", 0, 0, 220, 80, size=40, color=WHITE),
               ]),
        button("resetButton", "menuButton", "ResetSettings", 0, 260, 600, 110, children=[
            label("resetText", "reset", 0, 0, 560, 90, size=52, color=WHITE),
        ]),
        # Each of these two takes a second line where a language needs one.
        button("helpButton", "menuButton", "ShowHelp", -290, 375, 300, 100, children=[
            wrapped(label("helpButtonText", "how to play", 0, 0, 280, 84, size=34, color=WHITE)),
        ]),
        button("reducedMotionButton", "menuButton", "Toggle", 290, 375, 300, 100,
               behaviours=[{"type": "SettingSwitch", "fields": {
                   "key": "reduced_motion", "text": "reducedMotionText",
                   "onText": "motion: calm", "offText": "motion: full"}}],
               children=[
                   wrapped(label("reducedMotionText", "motion: full", 0, 0, 280, 84, size=30, color=WHITE)),
               ]),
    ])]
