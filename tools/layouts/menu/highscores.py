"""The high-score page: its three tables, the page fade, and the local
scores of menu/local_scores.py."""
from parts import BLACK, WHITE, button, label
from menu.local_scores import offline_table
from menu.page import LANDSCAPE as PAGE, page

LANDSCAPE = {"highScoresPageObject": PAGE}

TABLE = [0, 95, 900, 470]
ONLINE_LINES = 8


def table_button(name, operation, text, x):
    return button(name, "menuButton", operation, x, -200, 280, 90, children=[
        label(name + "Text", text, 0, 0, 260, 80, size=36, color=WHITE),
    ])


def online_table(name, line_prefix):
    """One of the two online lists: eight lines the server's reply fills."""
    return {"name": name, "rect": list(TABLE), "active": False, "children": [
        label(f"{line_prefix}{i}", "", 0, -205 + (i - 1) * 58, 860, 54, size=34, color=BLACK, align="left")
        for i in range(1, ONLINE_LINES + 1)
    ]}


def tables():
    """The three tables of the page, one shown at a time, and their buttons."""
    return [
        table_button("offlineBtnBtn", "OfflineClicked", "offline", -300),
        table_button("onlineBtnBtn", "OnlineClicked", "online", 0),
        table_button("trophyBtnBtn", "TrophyBtnClicked", "trophies", 300),
        offline_table(TABLE),
        online_table("onlineTable", "highScore"),
        online_table("trophyTable", "trophy"),
    ]


def objects():
    highscores = page("highScoresPageObject", "highScorePageContainer", "highScoresGCText", "game center high scores", [
        label("highScoreTitleText", "offline scores", 0, -280, 900, 80, size=48, color=BLACK),
        *tables(),
    ], title_size=48)
    highscores["behaviours"] = ["HighScoreAnimations"]
    return [highscores]
