"""The result panel: the score, the words, the rewards, the name input for
the local list, and the new-game and menu buttons.

The panel is 960 x 1000 so that it stands whole on either canvas: in the
upper part of the portrait screen with the buttons below it, on the left of
the landscape screen with the buttons beside it.
"""
from parts import button, image, label, wrapped

PANEL_W, PANEL_H = 960, 1000
BUTTON_W, BUTTON_H = 420, 150
SMALL_H = 110

# In landscape the panel is a little shorter (its contents keep their
# places, 435 pixels above and below its middle) so that it ends clear of
# the bottom band of gameover/themes.py.
LANDSCAPE_PANEL_H = 940

# In landscape the four buttons stand in one column beside the panel, as
# wide as upright, 45 pixels apart and centred on the panel's height.
COLUMN_X, COLUMN_GAP = 1500, 45


def column():
    places = {}
    top = 510 - (2 * BUTTON_H + 2 * SMALL_H + 3 * COLUMN_GAP) // 2
    for name, height in (("newGameButton", BUTTON_H), ("menuButton", BUTTON_H),
                         ("shareButton", SMALL_H), ("statisticsButton", SMALL_H)):
        places[name] = [COLUMN_X, top + height // 2, BUTTON_W, height]
        top += height + COLUMN_GAP
    return places


LANDSCAPE = {"gameover_panel": [620, 510, PANEL_W, LANDSCAPE_PANEL_H], **column()}


def result():
    """The title, the score, the line under it and the words made, their
    boxes apart so that larger text stays clear of its neighbours."""
    return [
        label("titleText", "your score was:", 0, -408, 900, 64, size=56),
        label("scoreText", "0", 0, -301, 900, 150, size=140),
        label("scoreSubText", "", 0, -200, 900, 48, size=36),
        wrapped(label("wordsText", "", 0, -90, 900, 160, size=36)),
    ]


def reward(side, x, count_name, caption_name, caption):
    """One column of the rewards: an icon, a count and its caption."""
    return [
        image("icon" + side, "jewelSprite", x, 40, 90, 90),
        # Wide enough for the most jewels a total holds, 2,147,483,647.
        label(count_name, "0", x, 130, 440, 80, size=64),
        label(caption_name, caption, x, 200, 320, 50, size=32),
    ]


def streak():
    """A daily's streak, under the rewards; hidden after other games."""
    return label("dailyStreakText", "", 0, 262, 900, 50, size=34, active=False)


def name_panel():
    """The name under which the score goes into the local list."""
    return {"name": "inputObject", "rect": [0, 380, 900, 160], "children": [
        # At most 24 characters are typed. The field draws its own text,
        # scrolled to keep the caret in view;
        # nameInputText holds a copy for the screen's rules and is not drawn,
        # or the name would show twice.
        image("nameInput", "inputField", -140, 0, 520, 110, input={"text": "", "placeholder": "your name", "maxCharacters": 24},
              children=[label("nameInputText", "", 0, 0, 500, 100, size=44, active=False)]),
        # Wide enough for the French "enregistrer".
        button("saveOfflineButton", "saveButton", "SaveScoreOffline", 300, 0, 260, 110, children=[
            label("saveOfflineText", "save", 0, 0, 250, 100, size=40),
        ]),
    ]}


def not_saved():
    """In the name panel's place after a practice game or one that scored
    nothing: why no name is asked for."""
    return wrapped(label("notSavedText", "", 0, 380, 900, 110, size=38, active=False))


def objects():
    return [
        {"name": "GameOverPage", "behaviours": ["GameOverPage"]},
        image("gameover_panel", "gameOverPanel", 540, 760, PANEL_W, PANEL_H, children=[
            *result(),
            *reward("Left", -260, "gameJewelsText", "textLeft", "game jewels"),
            *reward("Right", 260, "jewelsText", "textRight", "total jewels"),
            streak(),
            name_panel(),
            not_saved(),
        ]),
        button("newGameButton", "newGameButton", "NewGame", 300, 1560, BUTTON_W, BUTTON_H, children=[
            label("newGameText", "new game", 0, 0, BUTTON_W - 20, BUTTON_H - 10, size=48),
        ]),
        button("menuButton", "menuButton", "GoToMenu", 780, 1560, BUTTON_W, BUTTON_H, children=[
            label("menuText", "menu", 0, 0, BUTTON_W - 20, BUTTON_H - 10, size=48),
        ]),
        button("shareButton", "menuButton", "ShareResult", 300, 1740, BUTTON_W, SMALL_H, children=[
            label("shareText", "share", 0, 0, BUTTON_W - 20, SMALL_H - 20, size=36),
        ]),
        button("statisticsButton", "menuButton", "ShowStatistics", 780, 1740, BUTTON_W, SMALL_H, children=[
            label("statisticsText", "statistics", 0, 0, BUTTON_W - 20, SMALL_H - 20, size=36),
        ]),
    ]
