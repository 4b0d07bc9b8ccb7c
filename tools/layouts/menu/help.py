"""The help page: eight pictures of how to play, each with its caption,
browsed with two arrows or a tap on the page. It opens over the settings
page (the settings page's "how to play" button) behind a shade that takes
every tap, so nothing of the page below is pressed through it; a tap on
the shade or the close button goes back."""
from parts import BLACK, button, image, label, wrapped
from menu.page import LANDSCAPE as PAGE, PAGE_H, PAGE_W, PORTRAIT

LANDSCAPE = {"helpPageObject": PAGE}
# Wide enough to cover either canvas from the page's place in either.
SHADE = 4000
# Five lines of caption under the picture, and the arrows and the close
# button under them, clear of the panel's rim and shadow.
CAPTION_Y, CAPTION_H = 215, 210
BUTTONS_Y = 378

CAPTIONS = [
    "Tap an onset tile, the start of a word such as \"bl\", and a rime tile, the end such as \"ack\". "
    "When the two make a word, their points go to your score and both tiles are replaced. "
    "A wrong word costs 2 points.",
    "Tap a picked tile a second time to hold it. A held tile stays picked after each word, "
    "so you can join it with one partner after another. In easy mode a held tile gets a hint every few seconds.",
    "Every 50 points raise your level: 30 seconds are added to the clock, you earn jewels, "
    "and new tiles grow rarer and worth more. A game lasts 60 seconds plus its time bonuses.",
    "In hard mode every tile counts down on its own. A tile you leave untouched until its time runs out "
    "is replaced by a new one. Hard mode gives no hints and pays 3 jewels a level.",
    "A practice game (easy mode) has no clock and takes no points for a wrong word. "
    "It ends after a stretch without taps: the board counts 4, 3, 2, 1, and any tap starts the count again.",
    "The daily challenge (hard mode, signed in) gives everyone the same game number for the day; "
    "each player's tiles are drawn at random. Each level you reach wins a trophy.",
    "Jewels buy themes in the theme shop: each changes the tiles, the backgrounds and the sounds. "
    "Sign in to keep your jewels, trophies and themes on your account.",
    "Every board opens with the tiles \"sp\", \"ell\" and \"in\". "
    "Make both \"spell\" and \"spin\" in one game for a bonus of 24 points.",
]


def caption(number, text):
    """Page number's words, shown while its picture is."""
    return wrapped(label(f"pageText{number}", text, 0, CAPTION_Y, PAGE_W - 120, CAPTION_H, size=36, color=BLACK,
                         active=number == 1))


def objects():
    captions = [caption(i, text) for i, text in enumerate(CAPTIONS, start=1)]
    # The help lies over the settings page, the page over its shade, and the
    # arrows and the close button on the page.
    return [{"name": "helpPageObject", "rect": list(PORTRAIT), "active": False, "covers": True,
             "behaviours": ["HelpPage"], "children": [
        # It bleeds as the menu's backdrop does, so a window of any shape
        # darkens to its edges and not its fitted canvas alone.
        button("helpShade", "dialogShade", "HideHelp", 0, 0, SHADE, SHADE, color=(0.05, 0.07, 0.15, 0.6), bleed=True),
        button("helpPageContainer", "helpPanel", "RightArrow", 0, 0, PAGE_W, PAGE_H, covers=True),
        label("helpTitleText", "how to play", -150, -385, 560, 80, size=56, color=BLACK),
        button("showMeHowButton", "menuButton", "ShowMeHow", 300, -385, 300, 84, covers=True, children=[
            label("showMeHowText", "show me how", 0, 0, 270, 70, size=34, color=BLACK)]),
        image("pageImg", "helpPage1", 0, -100, 700, 420),
        *captions,
        button("leftArrow", "helpArrowLeft", "LeftArrow", -330, BUTTONS_Y, 110, 110, covers=True),
        button("helpCloseButton", "helpClose", "HideHelp", 0, BUTTONS_Y, 100, 100, covers=True),
        button("rightArrow", "helpArrowRight", "RightArrow", 330, BUTTONS_Y, 110, 110, covers=True),
    ]}]
