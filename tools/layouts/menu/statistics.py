"""The statistics page: a row of figures for each way of playing, the words
and the time of all games, a chart of the last games and a histogram of
every score, and a button that clears them. The texts are the page's own,
written in the menu language as the page opens."""
from parts import BLACK, WHITE, button, image, label
from menu.page import LANDSCAPE as PAGE, page

LANDSCAPE = {"statisticsPageObject": PAGE}

ROWS = ["statsEasy", "statsHard", "statsPractice", "statsDaily"]
COLUMNS = ["Played", "Best", "Average", "Level", "Words"]
# The mode names take the left of the table; five figures share the rest.
NAME_X, NAME_W = -330, 240
COLUMN_W = 132
TABLE_TOP, ROW_H = -300, 50
CHART_W, CHART_H = 420, 160
CHART_Y = 190
# Under the charts: the chart of games' colours, the histogram's scores.
KEY_Y = 292
# The histogram's bars start at these scores (the game's kScoreBinFloors).
BIN_FLOORS = ["0", "25", "50", "100", "150", "200", "300+"]
BAR_GAP = 4
GREY = [0.3, 0.32, 0.4, 1]


def column_x(n):
    return -210 + COLUMN_W * n + COLUMN_W // 2


def table():
    objects = [label(f"statsHead{name}", name.lower(), column_x(n), TABLE_TOP, COLUMN_W - 8, 44, size=28,
                     color=GREY) for n, name in enumerate(COLUMNS)]
    for r, row in enumerate(ROWS):
        y = TABLE_TOP + ROW_H * (r + 1)
        objects.append(label(f"{row}Name", row, NAME_X, y, NAME_W, 44, size=30, color=BLACK, align="left"))
        objects += [label(f"{row}{name}", "-", column_x(n), y, COLUMN_W - 8, 44, size=30, color=BLACK)
                    for n, name in enumerate(COLUMNS)]
    return objects


def charts():
    return [
        label("statsRecentCaption", "last 30 games", -230, 80, CHART_W, 40, size=28, color=GREY),
        label("statsScoreCaption", "scores of all games", 230, 80, CHART_W, 40, size=28, color=GREY),
        {"name": "statsRecentChart", "rect": [-230, CHART_Y, CHART_W, CHART_H]},
        {"name": "statsScoreChart", "rect": [230, CHART_Y, CHART_W, CHART_H]},
        *bin_labels(),
        label("statsNoGames", "no games yet", 0, CHART_Y, 860, 60, size=34, color=GREY),
        label("statsDailyKey", "daily", -340, KEY_Y, 160, 40, size=26, color=[0.1, 0.45, 0.22, 1]),
        label("statsBestKey", "best", -140, KEY_Y, 220, 40, size=26, color=[0.6, 0.33, 0.0, 1]),
    ]


def bin_labels():
    """Each histogram bar's lowest score, under it: its box reaches into the
    gaps on either side, so that "300+" fits, clear of its neighbours' texts."""
    bar_w = (CHART_W - BAR_GAP * (len(BIN_FLOORS) - 1)) / len(BIN_FLOORS)
    left = 230 - CHART_W / 2
    return [label(f"statsBin{n + 1}", text, round(left + bar_w / 2 + n * (bar_w + BAR_GAP)), KEY_Y,
                  round(bar_w + 2 * BAR_GAP), 36, size=20, color=GREY) for n, text in enumerate(BIN_FLOORS)]


def objects():
    return [page("statisticsPageObject", "statisticsPageContainer", "statisticsTitleText", "statistics", [
        *table(),
        label("statsLongestWord", "", 0, -50, 860, 40, size=28, color=BLACK),
        label("statsBestWord", "", 0, -8, 860, 40, size=28, color=BLACK),
        label("statsTimePlayed", "", 0, 34, 860, 40, size=28, color=BLACK),
        *charts(),
        button("statsResetButton", "menuButton", "ResetStatisticsPressed", 320, 380, 240, 90, children=[
            label("statsResetText", "reset", 0, 0, 210, 70, size=32, color=WHITE),
        ]),
    ], title_size=56) | {"behaviours": ["StatisticsPage"]}]
