"""The high-score page: its three tables, the page fade, and the local
scores of menu/local_scores.py."""
from parts import BLACK, WHITE, button, label
from menu.local_scores import offline_table
from menu.page import LANDSCAPE as PAGE, page

LANDSCAPE = {"highScoresPageObject": PAGE}

TABLE = [0, 95, 900, 470]
ONLINE_LINES = 8
# Grey enough to read as a remark rather than an entry, dark enough to read
# on the page's panel.
NOTE = [0.33, 0.33, 0.38, 1]


def table_button(name, operation, text, x):
    return button(name, "menuButton", operation, x, -200, 280, 90, children=[
        label(name + "Text", text, 0, 0, 260, 80, size=36, color=WHITE),
    ])


def line_y(i):
    return -205 + (i - 1) * 58


def online_table(name, line_prefix, note_name):
    """One of the two online lists: eight lines the server's reply fills, and
    the note that says why there are none, in the first line's place."""
    return {"name": name, "rect": list(TABLE), "active": False, "children": [
        *[label(f"{line_prefix}{i}", "", 0, line_y(i), 860, 54, size=34, color=BLACK, align="left")
          for i in range(1, ONLINE_LINES + 1)],
        label(note_name, "", 0, line_y(1), 860, 54, size=34, color=NOTE, active=False),
    ]}


def tables():
    """The three tables of the page, one shown at a time, and their buttons."""
    return [
        table_button("offlineBtnBtn", "OfflineClicked", "offline", -300),
        table_button("onlineBtnBtn", "OnlineClicked", "online", 0),
        table_button("trophyBtnBtn", "TrophyBtnClicked", "trophies", 300),
        offline_table(TABLE),
        online_table("onlineTable", "highScore", "onlineNoteText"),
        online_table("trophyTable", "trophy", "trophyNoteText"),
    ]


def objects():
    highscores = page("highScoresPageObject", "highScorePageContainer", "highScoresGCText", "game center high scores", [
        label("highScoreTitleText", "offline scores", 0, -280, 900, 80, size=48, color=BLACK),
        *tables(),
    ], title_size=48)
    highscores["behaviours"] = ["HighScoreAnimations"]
    return [highscores]
