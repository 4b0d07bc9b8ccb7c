"""The high-score page (a frame the score tables fill)."""
from parts import BLACK, label
from menu.page import LANDSCAPE as PAGE, page

LANDSCAPE = {"highScoresPageObject": PAGE}


def objects():
    return [page("highScoresPageObject", "highScorePageContainer", "highScoresGCText", "game center high scores", [
        label("highScoreTitleText", "offline scores", 0, -280, 900, 80, size=48, color=BLACK),
    ], title_size=48)]
