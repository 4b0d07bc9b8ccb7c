#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "platform/scene/ui_object.h"

namespace spellspin::platform {

// Reads and writes of an object's parts that controllers make all the time.
// An object without the part is left alone (reads give the empty text or
// white), since layouts are checked when they load.
inline void SetText(UiObject& object, std::string_view text) {
    if (object.label) {
        object.label->text = std::string(text);
    }
}

inline std::string Text(const UiObject& object) { return object.label ? object.label->text : std::string{}; }

inline void SetLabelColor(UiObject& object, Color color) {
    if (object.label) {
        object.label->color = color;
    }
}

inline void SetImageColor(UiObject& object, Color color) {
    if (object.image) {
        object.image->color = color;
    }
}

inline Color ImageColor(const UiObject& object) { return object.image ? object.image->color : kWhite; }

inline void SetSize(UiObject& object, const Rect& like) {
    object.rect.width = like.width;
    object.rect.height = like.height;
}

}  // namespace spellspin::platform

namespace spellspin::platform {

// Positions in the canvas: an object's rect is relative to its parent's centre.
struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

inline Point WorldPosition(const UiObject& object) {
    Point p;
    for (const UiObject* o = &object; o != nullptr; o = o->parent()) {
        p.x += o->rect.x;
        p.y += o->rect.y;
    }
    return p;
}

// The object's rect moved so that it stands at `world`.
inline Rect PlacedAt(const UiObject& object, Point world) {
    const Point parent = object.parent() != nullptr ? WorldPosition(*object.parent()) : Point{};
    Rect rect = object.rect;
    rect.x = world.x - parent.x;
    rect.y = world.y - parent.y;
    return rect;
}

inline void SetWorldPosition(UiObject& object, Point world) { object.rect = PlacedAt(object, world); }

// Whether setting the rect again would leave every bit of it as it is: a
// rect that compares equal may still differ in the sign of a zero.
inline bool SameRect(const Rect& a, const Rect& b) { return std::memcmp(&a, &b, sizeof(Rect)) == 0; }

}  // namespace spellspin::platform
