"""The profile, sign-in and e-mail pages (frames the sign-in flows fill)."""
from parts import BLACK, button, image, label
from menu.page import LANDSCAPE as PAGE, page

LANDSCAPE = {"profilePage": PAGE, "loginPage": PAGE, "emailPage": PAGE}


def objects():
    return [
        page("profilePage", "profileContainerImage", "profileTitleText", "profile", [
            label("loginType", "", 0, -250, 900, 80, size=44, color=BLACK),
        ]),
        page("loginPage", "loginContainerImage", "loginTitleText", "login", [
            button("googleButton", "menuButton", "GoogleLogin", 0, -150, 600, 130),
            image("appleButton", "menuButton", 0, 30, 600, 130),
        ]),
        page("emailPage", "emailContainerImage", "emailTitleText", "e-mail", [
            label("loginErrorInfo", "", 0, -250, 900, 80, size=40, color=BLACK),
        ]),
    ]
