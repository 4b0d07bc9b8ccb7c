"""The home page: the two mode buttons, the high-score, themes and sign-in
buttons, and the small settings and language buttons."""
from parts import WHITE, BLACK, button, image, label

LANDSCAPE = {"menuPageObject": [1300, 470, 1000, 900]}

BUTTON_W, BUTTON_H = 760, 130
ICON_X, ICON_W = 300, 90
# A button's words keep clear of the icons at either end, so larger text
# grows beside them, not under them.
TEXT_W = 2 * (ICON_X - ICON_W // 2 - 4)


def menu_button(name, operation, y, text_name, text, icon_name, icon):
    return button(name, "menuButton", operation, 0, y, BUTTON_W, BUTTON_H, children=[
        label(text_name, text, 0, 0, TEXT_W, BUTTON_H - 20, size=56, color=WHITE),
        image(icon_name, icon, -ICON_X, 0, ICON_W, ICON_W),
    ])


def objects():
    return [
        {"name": "menuPageObject", "rect": [540, 1050, 1000, 900], "children": [
            menu_button("menuButtonOfflinePracticeImage", "OfflinePracticePressed", -360,
                        "menuButtonOfflinePracticeText", "play", "btnPlayIcon", "btnPlayBlack"),
            {"name": "dailySoloButton", "rect": [0, -200, BUTTON_W, BUTTON_H],
             "button": {"operation": "DailySoloPressed"}, "children": [
                image("dailySoloImg", "menuButton", 0, 0, BUTTON_W, BUTTON_H),
                label("menuButtonDailySoloText", "practice", 0, 0, TEXT_W, BUTTON_H - 20, size=56, color=WHITE),
                image("dailyIcon", "dailyIconSprite", -ICON_X, 0, ICON_W, ICON_W, active=False),
                image("btnDailyIcon", "btnDailyBlack", ICON_X, 0, ICON_W, ICON_W),
            ]},
            menu_button("menuButtonHighScoresImage", "HighScoresPressed", -40, "menuButtonHighScoresText",
                        "high scores", "btnHighScoresIcon", "btnHighScoresBlack"),
            menu_button("menuButtonThemesImage", "ThemesPressed", 120, "menuButtonThemesText", "themes",
                        "btnThemesIcon", "btnThemesBlack"),
            menu_button("menuButtonProfileImage", "ShowLogin", 280, "loginBtnText", "login", "btnLoginIcon",
                        "btnLoginBlack"),
            # Two lines under the sign-in button, between the small buttons.
            {"name": "loginTextObj", "rect": [0, 392, 480, 90], "active": False, "children": [
                label("loginText", "", 0, 0, 480, 90, size=30, color=BLACK),
            ]},
            button("settingsButton", "settingsIcon", "SettingsPressed", -300, 420, 100, 100),
            button("languageButton", "languageIcon", "ChangeLanguage", 300, 420, 100, 100),
        ]},
    ]
