"""The account pages: the profile page (the name, saving it, signing out),
the sign-in page with its ways in, and the e-mail page (log in, sign up,
verify). Children are placed from the page's centre, so one set serves both
orientations."""
from parts import BLACK, WHITE, button, image, label
from menu.page import ALONE, page

LANDSCAPE = {"profilePage": ALONE, "loginPage": ALONE, "emailPage": ALONE}

BUTTON_W, BUTTON_H = 760, 120
FIELD_W, FIELD_H = 800, 110
ERROR_RED = [0.75, 0.1, 0.1, 1]


def text_button(name, operation, text, x, y, w=BUTTON_W, **extra):
    return button(name, "menuButton", operation, x, y, w, BUTTON_H, children=[
        label(name + "Text", text, 0, 0, w - 60, BUTTON_H - 20, size=44, color=WHITE),
    ], **extra)


def field(background, name, placeholder, y, password=False):
    """An input field on a background image; the e-mail page's backgrounds
    turn red to mark a failed attempt."""
    return image(background, "inputField", 0, y, FIELD_W, FIELD_H, children=[
        {"name": name, "rect": [0, 0, FIELD_W - 40, FIELD_H - 10],
         "input": {"text": "", "placeholder": placeholder, "password": password}},
    ])


def objects():
    return [
        page("profilePage", "profileContainerImage", "profileTitleText", "profile", [
            label("loginType", "", 0, -270, 900, 70, size=44, color=BLACK),
            field("profileUsernameImage", "profileUsernameText", "username", -150),
            text_button("saveUsernameButton", "saveUsername", "save username", 0, -10),
            # One of the two shows: the first also signs out of Facebook.
            text_button("fbBtnObj", "FBLogout", "log out", 0, 130),
            text_button("appleBtnObj", "Logout", "log out", 0, 260),
        ]),
        page("loginPage", "loginContainerImage", "loginTitleText", "login", [
            text_button("fbLoginButton", "FBLoginTest", "log in with facebook", 0, -240),
            {"name": "appleObj", "rect": [0, -100, BUTTON_W, BUTTON_H], "children": [
                text_button("appleButton", "LoginToApple", "sign in with apple", 0, 0),
                image("appleImage", "appleBlack", -320, 0, 80, 80),
            ]},
            text_button("googleButton", "GoogleLogin", "sign in with google", 0, 40),
            text_button("emailLoginButton", "showEmailLogin", "log in with e-mail", 0, 180),
        ]),
        page("emailPage", "emailContainerImage", "emailTitleText", "e-mail", [
            field("emailTextImage", "emailText", "e-mail address", -260),
            field("emailTextPasswordImage", "emailPasswordText", "password", -130, password=True),
            # A tap on the message dismisses it and the marks.
            label("loginErrorInfo", "", 0, -30, 900, 70, size=40, color=ERROR_RED,
                  button={"operation": "ClearEmail"}),
            text_button("loginBtnObj", "emailLogin", "log in", -200, 90, w=360),
            text_button("signupBtnObj", "emailSignUp", "sign up", 200, 90, w=360),
            text_button("verifyBtnObj", "verifyTest", "verify", 0, 230, active=False),
        ]),
    ]
