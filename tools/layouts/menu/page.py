"""What every page of the menu shares: its panel and the way home."""
from parts import BLACK, button, image, label

PAGE_W, PAGE_H = 1000, 900
PORTRAIT = [540, 1050, PAGE_W, PAGE_H]
LANDSCAPE = [1300, 470, PAGE_W, PAGE_H]
# A page the logo never stands beside (the sign-in pages, the daily page and
# the language page) stands in the middle of a landscape canvas, where the
# others leave the left for the logo.
ALONE = [960, 470, PAGE_W, PAGE_H]


def page(name, container, title_name, title, children, title_size=60):
    """A hidden page with its panel, a title and a home button."""
    return {"name": name, "rect": list(PORTRAIT), "active": False, "children": [
        image(container, "pagePanel", 0, 0, PAGE_W, PAGE_H),
        label(title_name, title, 0, -380, PAGE_W - 100, 90, size=title_size, color=BLACK),
        *children,
        button(name + "HomeButton", "homeIcon", "HomeButtonPressed", 0, 380, 110, 110),
    ]}
