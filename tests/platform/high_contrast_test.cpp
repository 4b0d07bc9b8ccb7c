/*
 * Checks what the high contrast setting adds to the engine's draw list: plates behind text,
 * changed ink, and outlines on controls. Tests open one shared layout, or one of their own, turn
 * the setting on through the store, and then ask the engine for its current list, with no frame
 * run in between. Sizes and colours are read from the items by object name, so nothing here looks
 * at painted pixels. Boxes come in two spaces, canvas units as the layout writes them and window
 * units after scaling, and a comparison must keep to one of them.
 */
#include <string>

#include <gtest/gtest.h>

#include "contracts/settings_keys.h"
#include "engine_fixture.h"
#include "platform/draw/colours.h"
#include "platform/draw/field_look.h"
#include "platform/draw/high_contrast.h"
#include "platform/store/settings_store.h"

namespace spellspin::platform {
namespace {

// A dark title on a picture, a light label on a button, a bare tap area, a
// tap area round a picture, a plain picture and an input field with its
// placeholder, on the 1080 x 1920 canvas.
const char* const kLayout = R"({"objects": [
  {"name": "ctl", "behaviours": ["Probe"]},
  {"name": "title", "rect": [540, 200, 600, 100], "label": {"text": "settings", "color": [0.1, 0.1, 0.2, 1]}},
  {"name": "left", "rect": [540, 400, 600, 100], "label": {"text": "left", "align": "left", "size": 40}},
  {"name": "faded", "rect": [540, 500, 600, 100], "label": {"text": "faded", "color": [1, 1, 1, 0.5]}},
  {"name": "gone", "rect": [540, 600, 600, 100], "label": {"text": "gone", "color": [1, 1, 1, 0]}},
  {"name": "play", "rect": [540, 800, 400, 120], "image": {"sprite": "menuButton"},
   "button": {"operation": "Poke"},
   "children": [{"name": "playText", "rect": [0, 0, 300, 80], "label": {"text": "play", "color": [1, 1, 1, 1]}}]},
  {"name": "tapArea", "rect": [540, 960, 1080, 1920], "button": {"operation": "Poke"}},
  {"name": "iconArea", "rect": [200, 1100, 120, 120], "button": {"operation": "Poke"},
   "children": [{"name": "icon", "rect": [0, 0, 100, 100], "image": {"sprite": "homeIcon"}}]},
  {"name": "picture", "rect": [540, 1300, 200, 200], "image": {"sprite": "logo"}},
  {"name": "name", "rect": [540, 1500, 600, 100], "input": {"placeholder": "your name"}}
]})";

class HighContrastTest : public testing::EngineFixture {
protected:
    // Finds the item drawn for a named object. The reference points into the engine's current
    // list, so it should be taken after the setting or layout has changed, not before.
    const draw::Item& Drawn(const std::string& name) {
        const draw::Item* item = engine.CurrentDrawList().Find(Object(name));
        if (item == nullptr) {
            // A reference cannot be null and gtest's ASSERT macros need a void function, so a
            // missing item is thrown. gtest reports the exception as a failure of the running
            // test, with the object's name.
            throw std::runtime_error(name + " is not drawn");
        }
        return *item;
    }
    void SetHighContrast(bool on) {
        engine.services().store().SetInt(contracts::keys::kHighContrast, on ? 1 : 0);
    }
};

// True when inner lies within outer. Shared edges count as inside, so a box holds itself and a bar
// flush with a button's edge still passes.
bool Holds(const draw::Box& outer, const draw::Box& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

TEST(ContrastRatio, CountsAsReadersEyesDo) {
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance, so white on black
    // gives 1.05 / 0.05 = 21, the highest there is.
    EXPECT_NEAR(draw::ContrastRatio(kWhite, {0, 0, 0, 1}), 21.0f, 0.01f);
    // Equal colours give the lowest ratio, 1, whatever their hue.
    EXPECT_NEAR(draw::ContrastRatio({0.5f, 0.2f, 0.9f, 1}, {0.5f, 0.2f, 0.9f, 1}), 1.0f, 0.001f);
    // #777777 on white: the grey that just misses 4.5:1.
    EXPECT_NEAR(draw::ContrastRatio({0x77 / 255.0f, 0x77 / 255.0f, 0x77 / 255.0f, 1}, kWhite), 4.48f, 0.01f);
}

// The store is left untouched here, so this also pins that high contrast is off unless it is asked
// for.
TEST_F(HighContrastTest, WithoutTheSettingTheListIsAsTheLayoutWroteIt) {
    OpenLayout(kLayout);
    for (const draw::Item& item : engine.CurrentDrawList().items) {
        EXPECT_FALSE(item.plate) << item.object->name();
        EXPECT_FALSE(item.ink) << item.object->name();
        EXPECT_FALSE(item.outlined) << item.object->name();
    }
}

TEST_F(HighContrastTest, DarkTextGoesBlackOnWhiteAndLightTextWhiteOnBlack) {
    OpenLayout(kLayout);
    SetHighContrast(true);
    const draw::Item& title = Drawn("title");
    // Plate and ink are optionals that the next lines dereference, so the test has to stop here if
    // either is empty.
    ASSERT_TRUE(title.plate && title.ink);
    EXPECT_EQ(title.plate->colour, kWhite);
    EXPECT_EQ(*title.ink, (Color{0, 0, 0, 1}));
    const draw::Item& play = Drawn("playText");
    // This label sits on a picture button, yet its plate follows the colour of the text: white
    // letters get a black plate.
    ASSERT_TRUE(play.plate && play.ink);
    EXPECT_EQ(play.plate->colour, (Color{0, 0, 0, 1}));
    EXPECT_EQ(*play.ink, kWhite);
    EXPECT_NEAR(draw::ContrastRatio(*play.ink, play.plate->colour), 21.0f, 0.01f);
}

// The plate holds the letters where the painters put them: a centred line
// about the box's middle, a left one from its left edge, with room for the
// descenders of a line skip.
TEST_F(HighContrastTest, ThePlateHoldsTheLettersWhereTheyArePainted) {
    OpenLayout(kLayout);
    SetHighContrast(true);
    const draw::DrawList& list = engine.CurrentDrawList();
    for (const std::string name : {"title", "left"}) {
        const draw::Item& item = Drawn(name);
        ASSERT_TRUE(item.plate) << name;
        // The item holds only an index into the list's shared lines. Both texts are short, so
        // their first line is all there is to measure.
        const float width = list.lines[item.lines.firstLine].width;
        const float size = item.textSize;
        const draw::Box& box = item.canvas;
        const float left = item.label->align == Align::Left ? box.left : box.left + (box.width - width) / 2.0f;
        // Rects are given by their centre. The label "left" has its box from y 350 to 450 and size
        // 40, so its line is 1.164 * 40 = 46.56 high and starts at 400 - 23.28 = 376.72.
        const draw::Box letters{left, box.top + box.height / 2.0f - 1.164f * size / 2.0f, width, 1.164f * size};
        EXPECT_TRUE(Holds(item.plate->window, list.canvas.ToWindow(letters))) << name;
        // Without this upper bound, a plate as wide as the whole box would pass the check above.
        EXPECT_LT(item.plate->window.width, list.canvas.ToWindow(box).width) << name << ": a plate, not the box";
    }
}

// A big score right under its caption: a line skip of 140 stands taller than
// its box, and its plate would cut the caption's descenders off.
TEST_F(HighContrastTest, APlateGivesWayToTheTextAboveIt) {
    OpenLayout(R"({"objects": [
      {"name": "caption", "rect": [540, 365, 900, 80], "label": {"text": "your score was:", "size": 56}},
      {"name": "score", "rect": [540, 465, 900, 150], "label": {"text": "150", "size": 140}}]})");
    SetHighContrast(true);
    const draw::Box& caption = Drawn("caption").plate->window;
    const draw::Box& score = Drawn("score").plate->window;
    // The caption's line ends near 365 + 0.582 * 56 = 397.6, while the score's line would begin at
    // 465 - 1.17 * 70 = 383.1. The two overlap, so the lower plate has to start further down.
    EXPECT_GE(score.top, caption.bottom());
    // Still down past where its digits begin: 0.17 of the size below the
    // top of its line.
    const float line = engine.CurrentDrawList().canvas.ToWindow({0, 465.0f - 1.17f * 70.0f, 0, 0}).top;
    // The upper limit on how far the plate may give way: 0.17 * 140 = 23.8 canvas units below the
    // top of the line, about y 406.9. The scale turns that length into window units, since
    // score.top is one.
    EXPECT_LE(score.top, line + 0.17f * 140.0f * engine.CurrentDrawList().canvas.scale);
}

TEST_F(HighContrastTest, PlateAndInkFadeWithTheText) {
    OpenLayout(kLayout);
    SetHighContrast(true);
    const draw::Item& faded = Drawn("faded");
    ASSERT_TRUE(faded.plate && faded.ink);
    // The layout gives this text an alpha of 0.5, and plate and ink must both carry it, or a
    // fading label would leave a solid plate behind.
    EXPECT_FLOAT_EQ(faded.plate->colour.a, 0.5f);
    EXPECT_FLOAT_EQ(faded.ink->a, 0.5f);
    EXPECT_FALSE(Drawn("gone").plate) << "an invisible text gets no plate to show";
}

TEST_F(HighContrastTest, ButtonsThatShowSomethingAreOutlinedAndNothingElse) {
    OpenLayout(kLayout);
    SetHighContrast(true);
    // The picture is the button's own here, while for iconArea below it belongs to a child. Either
    // is enough to earn an outline.
    EXPECT_TRUE(Drawn("play").outlined);
    EXPECT_TRUE(Drawn("iconArea").outlined) << "a tap area round a picture is the button the player sees";
    // An input field is outlined as well, although it has no button.
    EXPECT_TRUE(Drawn("name").outlined);
    EXPECT_FALSE(Drawn("tapArea").outlined) << "a bare tap area has no edge to show";
    EXPECT_FALSE(Drawn("picture").outlined);
    EXPECT_FALSE(Drawn("playText").outlined);
}

// Dark outside, light inside, within the button's box: an edge on light and
// dark art alike that leaves the focus ring, outside the box, its own look.
TEST_F(HighContrastTest, TheOutlineIsTwoBandsInsideTheButton) {
    OpenLayout(kLayout);
    SetHighContrast(true);
    const draw::DrawList& list = engine.CurrentDrawList();
    const draw::Item& play = Drawn("play");
    const auto bars = draw::OutlineOf(list, play);
    for (std::size_t k = 0; k < bars.size(); ++k) {
        EXPECT_TRUE(Holds(play.window, bars[k].window)) << "bar " << k;
        // Neither side of a bar may be under 2 window units, so the bands stay visible on a
        // scaled-down canvas.
        EXPECT_GE(std::min(bars[k].window.width, bars[k].window.height), 2.0f) << "bar " << k;
        // The first four bars form the dark outer band and the rest the light inner one. The order
        // matters to the two checks after the loop, which compare bar 0 with bar 4.
        EXPECT_EQ(bars[k].colour, k < 4 ? (Color{0, 0, 0, 1}) : kWhite) << "bar " << k;
    }
    EXPECT_FLOAT_EQ(bars[0].window.top, play.window.top);
    EXPECT_GT(bars[4].window.top, play.window.top);
}

TEST_F(HighContrastTest, AFieldIsWhiteWithItsPlaceholderStillSevenToOne) {
    OpenLayout(kLayout);
    SetHighContrast(true);
    const draw::Item& field = Drawn("name");
    ASSERT_TRUE(field.plate && field.ink);
    // A text's plate hugs its letters, but a field's plate fills the whole field.
    EXPECT_EQ(field.plate->window, field.window);
    EXPECT_EQ(field.plate->colour, kWhite);
    // The look gives the field's text colour and InkOf turns it into the one used for this item,
    // so the ratio is measured on the final colour.
    const Color placeholder = draw::InkOf(field, draw::LookOfField(field.window, 1.0f, true).textInk);
    EXPECT_GE(draw::ContrastRatio(placeholder, kWhite), 7.0f);
    EXPECT_NE(placeholder, (Color{0, 0, 0, 1})) << "a placeholder still looks unlike typed text";
}

TEST_F(HighContrastTest, TheFocusRingIsLeftAsItIs) {
    OpenLayout(kLayout);
    SetHighContrast(true);
    Send(InputEvent::Pressed(Key::Tab));
    const draw::DrawList& list = engine.CurrentDrawList();
    // Records that a ring item was seen. Without it the loop would pass on a list that has no ring
    // at all.
    bool ring = false;
    for (const draw::Item& item : list.items) {
        if (item.layer == draw::Layer::Focus) {
            ring = true;
            EXPECT_FALSE(item.outlined || item.plate || item.ink) << item.object->name();
        }
    }
    EXPECT_TRUE(ring);
}

}  // namespace
}  // namespace spellspin::platform
