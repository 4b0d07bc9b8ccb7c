"""The footer: the difficulty picture, the way to the statistics page and the
jewel and trophy counters."""
from parts import BLACK, button, image, label

LANDSCAPE = {"menuFooterObject": [960, 1010, 1920, 140]}


def objects():
    return [
        {"name": "menuFooterObject", "rect": [540, 1830, 1080, 180], "children": [
            image("footerProImage", "footerNotProSprite", -380, 0, 240, 100),
            image("jewelImageObj", "jewelSprite", 60, 0, 80, 80),
            {"name": "jewelTextObj", "rect": [180, 0, 140, 80],
             "children": [label("jewelsText", "0", 0, 0, 140, 80, size=52, color=BLACK)]},
            image("trophyImageObj", "trophySprite", 300, 0, 80, 80),
            {"name": "trophyTextObj", "rect": [420, 0, 140, 80],
             "children": [label("trophyText", "0", 0, 0, 140, 80, size=52, color=BLACK)]},
            image("footerTrophy", "trophySprite", -160, 0, 90, 90, active=False),
            button("statisticsButton", "statisticsIcon", "StatisticsPressed", -60, 0, 90, 90),
        ]},
    ]
