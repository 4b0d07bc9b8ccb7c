/*
 * Checks how Translate turns an SDL event into the game's InputEvent, or into nothing when the
 * game has no use for it. Each test fills in a zeroed event by hand and passes it with a
 * PointerScale, which matters to the mouse and touch cases alone. Buttons and fingers come first,
 * then keys and committed text, then the text an IME is still composing.
 */
#include <cstring>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/backends/sdl/input_translator.h"

namespace {

using spellspin::platform::InputEvent;
using spellspin::platform::Key;
using spellspin::platform::sdl::PointerScale;
using spellspin::platform::sdl::Translate;

// A which of 0 stands for an ordinary mouse; SDL_TOUCH_MOUSEID marks a click that SDL made out of
// a touch.
SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// Only the key symbol and the modifiers are set, so the expected results rest on those two.
SDL_Event KeyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

TEST(InputTranslator, TheLeftButtonIsThePointerInDrawablePixels) {
    // The first figure multiplies mouse positions: 100,250 in the window becomes 200,500 in the
    // drawable.
    const PointerScale highDpi{2.0f, 1080.0f, 1920.0f};
    auto down = Translate(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 250), highDpi);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->kind, InputEvent::Kind::PointerDown);
    EXPECT_FLOAT_EQ(down->x, 200.0f);
    EXPECT_FLOAT_EQ(down->y, 500.0f);
    auto up = Translate(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 3, 4), {});
    ASSERT_TRUE(up);
    EXPECT_EQ(up->kind, InputEvent::Kind::PointerUp);
    // Even a press gives no event when it is not the left button's.
    EXPECT_FALSE(Translate(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1), {}));
    // SDL's copy of a touch as a click: the finger already counted.
    EXPECT_FALSE(Translate(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID), {}));
}

TEST(InputTranslator, AFingerIsThePointerAsAPartOfTheWindow) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    // SDL gives a finger's place as a fraction of the window, so 0.5 of 1080 is 540 and 0.25 of
    // 1920 is 480. The last figure is the number of fingers down once this event is counted.
    auto down = Translate(e, {1.0f, 1080.0f, 1920.0f, 1});
    ASSERT_TRUE(down);
    EXPECT_EQ(down->kind, InputEvent::Kind::PointerDown);
    EXPECT_FLOAT_EQ(down->x, 540.0f);
    EXPECT_FLOAT_EQ(down->y, 480.0f);
    // A second finger is no second tap; the press ends as the last one lifts.
    EXPECT_FALSE(Translate(e, {1.0f, 1080.0f, 1920.0f, 2}));
    e.type = SDL_FINGERUP;
    // One finger is still down after this lift, so the press goes on; the next call, with none
    // left, ends it.
    EXPECT_FALSE(Translate(e, {1.0f, 1080.0f, 1920.0f, 1}));
    auto up = Translate(e, {1.0f, 1080.0f, 1920.0f, 0});
    ASSERT_TRUE(up);
    EXPECT_EQ(up->kind, InputEvent::Kind::PointerUp);
}

TEST(InputTranslator, KeysAndText) {
    // An empty expected key means that no event may come, as for Ctrl+C and F1. Letters bring
    // their text in the case Shift gives them, so z with Shift is "Z"; the other keys bring none.
    const struct {
        SDL_Keycode key;
        Uint16 mod;
        std::optional<Key> expected;
        const char* text;
    } cases[] = {
        {SDLK_ESCAPE, KMOD_NONE, Key::Escape, ""},      {SDLK_AC_BACK, KMOD_NONE, Key::Escape, ""},
        {SDLK_RETURN, KMOD_NONE, Key::Enter, ""},       {SDLK_KP_ENTER, KMOD_NONE, Key::Enter, ""},
        {SDLK_BACKSPACE, KMOD_NONE, Key::Backspace, ""}, {SDLK_TAB, KMOD_NONE, Key::Tab, ""},
        {SDLK_TAB, KMOD_RSHIFT, Key::BackTab, ""},      {SDLK_SPACE, KMOD_NONE, Key::Space, ""},
        {SDLK_LEFT, KMOD_NONE, Key::Left, ""},          {SDLK_RIGHT, KMOD_NONE, Key::Right, ""},
        {SDLK_a, KMOD_NONE, Key::Letter, "a"},          {SDLK_z, KMOD_LSHIFT, Key::Letter, "Z"},
        {SDLK_c, KMOD_LCTRL, std::nullopt, ""},         {SDLK_F1, KMOD_NONE, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        auto got = Translate(KeyDown(c.key, c.mod), {});
        // Ends the test on a mismatch, so an empty expected key is not dereferenced below.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << SDL_GetKeyName(c.key);
        if (got) {
            EXPECT_EQ(got->kind, InputEvent::Kind::Key);
            EXPECT_EQ(got->key, *c.expected) << SDL_GetKeyName(c.key);
            EXPECT_EQ(got->text, c.text) << SDL_GetKeyName(c.key);
        }
    }
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "\xe4\xbd\xa0");  // an IME's committed 你
    auto typed = Translate(text, {});
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->kind, InputEvent::Kind::Text);
    EXPECT_EQ(typed->text, "\xe4\xbd\xa0");
}

// An IME sends its whole composition each time it changes, and nothing left
// when the player cancels it.
TEST(InputTranslator, AnImesCompositionIsComposingText) {
    for (const char* composed : {"n", "\xe3\x81\xab", ""}) {  // n, then に, then cancelled
        SDL_Event editing{};
        editing.type = SDL_TEXTEDITING;
        std::strcpy(editing.edit.text, composed);
        editing.edit.start = 1;
        auto got = Translate(editing, {});
        // The empty text must come through as an event too, or a cancelled composition would look
        // the same as no change.
        ASSERT_TRUE(got) << composed;
        EXPECT_EQ(got->kind, InputEvent::Kind::Composing) << composed;
        EXPECT_EQ(got->text, composed);
    }
}

// SDL cuts an ordinary editing event at 31 bytes; a composition of more than
// ten Chinese characters comes whole in the extended one.
TEST(InputTranslator, ALongCompositionComesWhole) {
    std::string composed;
    // Twelve characters of three bytes make 36 bytes, more than the ordinary event can hold.
    for (int i = 0; i < 12; ++i) {
        composed += "\xe4\xbd\xa0";  // 你
    }
    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING_EXT;
    // The extended event holds a pointer, not an array. It points into the string here, which must
    // stay unchanged until Translate returns.
    editing.editExt.text = composed.data();
    auto got = Translate(editing, {});
    ASSERT_TRUE(got);
    EXPECT_EQ(got->kind, InputEvent::Kind::Composing);
    EXPECT_EQ(got->text, composed);
}

}  // namespace
