/*
 * Fades a named group of objects together through one shared alpha. Load collects the objects, and
 * Update then moves curAlpha by one step a frame and copies it to their images and labels. The
 * fadeIn and fadeOut flags choose the direction; backToMenu starts a fade out, and a change from
 * hidden to shown starts a fade in.
 */
#include "scores/high_score_animations.h"

#include <array>

#include "platform/screens/screen.h"

namespace spellspin::scores {

namespace {

constexpr std::array<std::string_view, 44> kFadedSet{
    "logoImage",           "pageContainerImage",       "titleText",
    "titleShadowText",     "onlineBtnImage",           "offlineBtnImage",
    "mainMenuBtnImage",    "newGameBtnImage",          "onlineBtnText",
    "offlineBtnText",      "footerBtnImage",           "footerBtnText",
    "loginTitleText",      "loginTitleShadowText",     "stayLoggedInToggleBG",
    "stayLoggedInText",    "stayLoggedInTextShadow",   "stayLoggedInToggleCheck",
    "registerButtonImage", "registerButtonText",       "loginButtonImage",
    "loginButtonText",     "usernameInputImage",       "usernameInputText",
    "usernameInputPlaceholder", "passwordInputImage",  "passwordInputText",
    "passwordInputPlaceholder", "facebookLoginImage",  "registerTitleText",
    "registerTitleTextShadow",  "backButtonText",      "backButtonImage",
    "registerPageButtonText",   "registerPageButtonImage", "registerUsernameBG",
    "registerUsernameText",     "registerUsernamePlaceholder", "registerEmailBG",
    "registerEmailText",        "registerEmailPlaceholder",    "registerPasswordBG",
    "registerPasswordText",     "registerPasswordPlaceholder",
};

}  // namespace

HighScoreAnimations::HighScoreAnimations(platform::UiObject& object, platform::Screen& screen)
    : Behaviour(object, screen) {
    fields().Add("fadeIn", &fadeIn);
    fields().Add("fadeOut", &fadeOut);
    fields().Add("goBack", &goBack);
    fields().Add("curAlpha", &curAlpha);
    AddOperation("backToMenu", [this] { backToMenu(); });
}

void HighScoreAnimations::Load() {
    for (std::string_view name : kFadedSet) {
        // The page's own object first: the menu has a "titleText" of its own.
        platform::UiObject* member = platform::FindIncludingInactive(object(), name);
        if (member == nullptr) {
            member = screen().Find(name);
        }
        // Names that are found nowhere are skipped, so ApplyAlpha needs no null test.
        if (member != nullptr) {
            faded_.push_back(member);
        }
    }
}

void HighScoreAnimations::Start() {
    // A page already showing at the start counts as shown, so it keeps its current alpha and does
    // not fade in.
    wasShown_ = object().ActiveInHierarchy();
    ApplyAlpha();
}

void HighScoreAnimations::Update() {
    RestartWhenShown();
    if (fadeIn && curAlpha < 1.0f) {
        // A quarter is exact in binary, so 0 reaches exactly 1 in four frames: 0.25, 0.5, 0.75, 1.
        // A step such as 0.1 could overshoot the ends, as nothing clamps the value.
        curAlpha += kStep;
        ApplyAlpha();
        return;
    }
    // The frame after alpha reaches 1 ends the fade in by clearing its flag.
    if (fadeIn && !fadeOut) {
        fadeIn = false;
        return;
    }
    if (!fadeIn && !fadeOut) {
        return;
    }
    if (curAlpha > 0.0f) {
        curAlpha -= kStep;
        ApplyAlpha();
        return;
    }
    fadeOut = false;
    if (goBack) {
        goBack = false;
        fadeIn = false;
        fadeOut = false;
        curAlpha = 0.0f;
    }
}

void HighScoreAnimations::backToMenu() {
    // With fadeIn left set, Update would raise alpha again whenever it fell below 1, and the fade
    // out would swing between 1 and 0.75 without end.
    fadeIn = false;
    fadeOut = true;
    goBack = true;
}

void HighScoreAnimations::RestartWhenShown() {
    const bool shown = object().ActiveInHierarchy();
    // Only the change from hidden to shown restarts the fade. Update goes on to take a step in the
    // same call, so the first frame ends at 0.25.
    if (shown && !wasShown_) {
        fadeIn = true;
        fadeOut = false;
        goBack = false;
        curAlpha = 0.0f;
        ApplyAlpha();
    }
    wasShown_ = shown;
}

void HighScoreAnimations::ApplyAlpha() {
    for (platform::UiObject* member : faded_) {
        // Only alpha is written, so the object's own tint is kept.
        if (member->image) {
            member->image->color.a = curAlpha;
        }
        if (member->label) {
            member->label->color.a = curAlpha;
        }
    }
}

}  // namespace spellspin::scores
