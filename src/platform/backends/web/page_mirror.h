#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/access/announcements.h"
#include "platform/draw/draw_list.h"

namespace spellspin::platform::web {

// The page's accessible copy of the screen: every control of the draw list
// as a real HTML element named by its text, over its place on the canvas,
// and every other text shown, in reading order, so a screen reader or switch
// access finds what a sighted player sees. Sent to the page only when it
// changes.
// What the game tells a screen reader, through the page's live regions:
// the polite lines of a frame together, then the urgent ones.
void Speak(const std::vector<Announcements::Line>& lines);

class PageMirror {
public:
    // `language` is the menu language's code for <html lang>.
    void Update(const draw::DrawList& list, std::string_view language);

    // The page's description of the list: JSON, a list of
    // {"kind": "button"|"field"|"text", "name", "id", "box": [x, y, w, h]}
    // (window pixels) with "focused": true on the focused control, "chosen"
    // on each of a set of choices, and "disabled": true on one that cannot be
    // pressed now (the chosen tab).
    static std::string Describe(const draw::DrawList& list);

    // A name for a control that shows no text, from its object's name:
    // "homeButton" is "home", "volumeImage" is "volume".
    static std::string NameFromObject(std::string_view objectName);

private:
    std::string sent_;
    std::string language_;
};

}  // namespace spellspin::platform::web
