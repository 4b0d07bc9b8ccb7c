#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/components.h"

namespace spellspin::platform {

class Behaviour;

// Everything of an object a copy takes along: its place and its components.
// Instantiation copies this whole, so a component added here is copied too.
struct UiParts {
    Rect rect;
    // Where the layout puts the object in each orientation, when it differs;
    // the screen moves it there when the window turns.
    struct OrientedRects {
        Rect portrait;
        Rect landscape;
        bool operator==(const OrientedRects&) const = default;
    };
    std::optional<OrientedRects> oriented;
    float rotationY = 0.0f;  // degrees about the vertical axis, for tile turns
    std::optional<Label> label;
    std::optional<Image> image;
    std::optional<Button> button;
    std::optional<InputField> input;
    std::optional<GridLayout> grid;
    std::optional<Renderer> renderer;
    std::optional<AudioSource> audio;
    bool masksChildren = false;  // children are drawn and hit only inside this rect
    // Meant to lie over what is drawn before it (an overlay, a countdown, a
    // flying jewel), so the layout audit takes that for no fault.
    bool covers = false;
    // Its art runs on past the canvas to the window's edges, on each side
    // where it meets the canvas's edge: the backdrop and the bands a phone
    // shows from edge to edge.
    bool bleeds = false;

    bool operator==(const UiParts&) const = default;
};

// One node of a screen's object tree. A behaviour attached to the object is
// owned by the screen and listed here.
class UiObject : public UiParts {
public:
    explicit UiObject(std::string name) : name_(std::move(name)) {}
    UiObject(const UiObject&) = delete;
    UiObject& operator=(const UiObject&) = delete;

    const std::string& name() const { return name_; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    bool activeSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active) { active_ = active; }

    UiObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<UiObject>>& children() const { return children_; }
    UiObject& AddChild(std::unique_ptr<UiObject> child);
    std::unique_ptr<UiObject> RemoveChild(UiObject& child);

    std::vector<Behaviour*> behaviours;

private:
    std::string name_;
    std::string tag_;
    bool active_ = true;
    UiObject* parent_ = nullptr;
    std::vector<std::unique_ptr<UiObject>> children_;
};

// Depth-first, each child tested before its own subtree, hidden objects
// included. The root itself is tested first. Null when no object matches.
UiObject* FindIncludingInactive(UiObject& root, std::string_view name);
// The same search below `object`, which itself is not tested.
UiObject* FindInChildrenIncludingInactive(UiObject& object, std::string_view name);

// Every object of the subtree with the tag, in the same depth-first order.
std::vector<UiObject*> FindAllWithTag(UiObject& root, std::string_view tag);

// Calls fn on every object of the subtree, depth-first.
template <typename Fn>
void ForEachObject(UiObject& root, Fn&& fn) {
    fn(root);
    for (const auto& child : root.children()) {
        ForEachObject(*child, fn);
    }
}

}  // namespace spellspin::platform
