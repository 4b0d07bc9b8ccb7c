"""The language page: the prompt and one button per language."""
from parts import BLACK, button, image, label, wrapped
from menu.page import ALONE, page

LANDSCAPE = {"langPageObject": ALONE}

PROMPT = "please select your language for menus"


def objects():
    return [page("langPageObject", "langPageContainer", "langPageTitleText", "", [
        image("langImageTop", "enLangSpr", 0, -300, 180, 120),
        wrapped(label("langPageTextShadow", PROMPT, 4, -146, 900, 120, size=48, color=[0, 0, 0, 0.3])),
        # The prompt lies on its own shadow.
        wrapped(label("langPageText", PROMPT, 0, -150, 900, 120, size=48, color=BLACK, covers=True)),
        button("englishButton", "enLangSpr", "SetLanguageEnglish", -300, 80, 220, 150),
        button("frenchButton", "frLangSpr", "SetLanguageFrench", 0, 80, 220, 150),
        button("chineseButton", "cnLangSpr", "SetLanguageChinese", 300, 80, 220, 150),
    ])]
