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


def caption(number):
    """Page number's words, shown while its picture is. The page's words in
    every language are the game's own (scores/help_texts.cpp), written as
    the page opens."""
    return wrapped(label(f"pageText{number}", "", 0, CAPTION_Y, PAGE_W - 120, CAPTION_H, size=36, color=BLACK,
                         active=number == 1))


def objects():
    captions = [caption(i) for i in range(1, 9)]
    # The help lies over the settings page, the page over its shade, and the
    # arrows and the close button on the page.
    return [{"name": "helpPageObject", "rect": list(PORTRAIT), "active": False, "covers": True,
             "behaviours": ["HelpPage"], "children": [
        # It bleeds as the menu's backdrop does, so a window of any shape
        # darkens to its edges and not its fitted canvas alone.
        button("helpShade", "dialogShade", "HideHelp", 0, 0, SHADE, SHADE, color=(0.05, 0.07, 0.15, 0.6), bleed=True),
        button("helpPageContainer", "helpPanel", "RightArrow", 0, 0, PAGE_W, PAGE_H, covers=True),
        label("helpTitleText", "", -150, -385, 560, 80, size=56, color=BLACK),
        button("showMeHowButton", "menuButton", "ShowMeHow", 300, -385, 300, 84, covers=True, children=[
            label("showMeHowText", "", 0, 0, 270, 70, size=34, color=BLACK)]),
        image("pageImg", "helpPage1", 0, -100, 700, 420),
        *captions,
        button("leftArrow", "helpArrowLeft", "LeftArrow", -330, BUTTONS_Y, 110, 110, covers=True),
        button("helpCloseButton", "helpClose", "HideHelp", 0, BUTTONS_Y, 100, 100, covers=True),
        button("rightArrow", "helpArrowRight", "RightArrow", 330, BUTTONS_Y, 110, 110, covers=True),
    ]}]
