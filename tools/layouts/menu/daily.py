"""The daily challenge page: its title with the day's number and the play
button."""
from parts import BLACK, WHITE, button, label
from menu.page import ALONE, page

LANDSCAPE = {"dailyPageObject": ALONE}


def objects():
    return [page("dailyPageObject", "dailyPageContainer", "dailyGameText", "Daily Challenge", [
        label("dailyLoginText", "", 0, -200, 900, 120, size=40, color=BLACK),
        label("dailyStreakText", "", 0, 260, 900, 60, size=36, color=BLACK),
        button("dailyPlayButton", "menuButton", "StartDailyGame", 0, 80, 600, 140, children=[
            label("dailyPlayText", "play", 0, 0, 560, 120, size=60, color=WHITE),
        ]),
    ], title_size=52)]
