"""The local scores of the high-score page: the simple list of ten rows, the
score table that takes its place, and the table's row controls. Children are
placed from the table area's centre, so one set serves both orientations."""
from parts import BLACK, WHITE, button, image, label

LIST_ROWS = 10
ROW_H = 42
TABLE_H = 390
CONTROLS_Y = 205


def score_item(i, width):
    """Row i of the simple list: rank, name and score."""
    name = f"scoreItem{i}"
    y = -ROW_H * LIST_ROWS / 2 + ROW_H * (i - 0.5)
    return {"name": name, "rect": [0, y, width, ROW_H], "behaviours": ["ScoreItem"], "children": [
        label(name + "Rank", "", -width / 2 + 50, 0, 90, ROW_H, size=30, color=BLACK),
        label(name + "Name", "", -60, 0, width - 360, ROW_H, size=30, color=BLACK, align="left"),
        label(name + "Score", "", width / 2 - 110, 0, 200, ROW_H, size=30, color=BLACK, align="right"),
    ]}


def score_list(width):
    names = [f"scoreItem{i}" for i in range(1, LIST_ROWS + 1)]
    return {"name": "scoreList", "rect": [0, -20, width, ROW_H * LIST_ROWS],
            "behaviours": [{"type": "HighScoreTest", "fields": {"scoreItems": names}}],
            "children": [score_item(i, width) for i in range(1, LIST_ROWS + 1)]}, names


def data_table(width):
    return image("dataTable", "tableBackground", 0, CONTROLS_Y - 40 - TABLE_H / 2 - 5, width, TABLE_H,
                 behaviours=[{"type": "DataTable", "fields": {
                     "rowHeight": 78, "headerHeight": 70, "fontSize": 36, "columnUnit": 3,
                     "headerSprite": "tableHeader", "rowSprite": "tableRow",
                     "selectedRowSprite": "tableRowSelected"}}])


def row_control(name, operation, text, x):
    """A control of the table's own operations, kept for the driver and the
    tests; a player's page never shows it (its "add" makes up a row)."""
    return button(name, "menuButton", operation, x, CONTROLS_Y, 160, 60, active=False, children=[
        label(name + "Text", text, 0, 0, 150, 50, size=30, color=WHITE),
    ])


def offline_table(rect):
    """The offline table of the page; the score table hides the simple list
    as it is built."""
    width = rect[2]
    rows, names = score_list(width)
    return {"name": "offlineTable", "rect": list(rect),
            "behaviours": [{"type": "Example", "fields": {"scoreItems": names}}],
            "children": [
                image("pageContainerImage", "scoreBackground", 0, 0, width + 40, rect[3] + 20),
                rows,
                data_table(width),
                # The selected row's number, for the same tests; not shown.
                label("text", "", -290, CONTROLS_Y, 300, 60, size=30, color=BLACK, align="left", active=False),
                row_control("addRowButton", "AddRow", "add", -20),
                row_control("insertRowButton", "InsertRow", "insert", 160),
                row_control("removeRowButton", "RemoveSelectRow", "remove", 340),
            ]}
