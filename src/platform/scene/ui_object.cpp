/*
 * Keeps a tree of UI objects linked in both directions and searches it by name or tag. A parent
 * owns its children while each child holds a plain pointer back, so AddChild and RemoveChild
 * change both links together.
 */
#include "platform/scene/ui_object.h"

#include <algorithm>

namespace spellspin::platform {

bool UiObject::ActiveInHierarchy() const {
    for (const UiObject* o = this; o != nullptr; o = o->parent_) {
        // One hidden ancestor is enough to make the object inactive, whatever its own flag says.
        if (!o->active_) {
            return false;
        }
    }
    return true;
}

UiObject& UiObject::AddChild(std::unique_ptr<UiObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    // `child` is empty after the move, so the reference comes from the list; it stays good when
    // the list grows, as the object itself does not move.
    return *children_.back();
}

std::unique_ptr<UiObject> UiObject::RemoveChild(UiObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == &child; });
    // Only direct children are looked at: an object deeper in the tree gives null and stays where
    // it is.
    if (it == children_.end()) {
        return nullptr;
    }
    std::unique_ptr<UiObject> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

UiObject* FindInChildrenIncludingInactive(UiObject& object, std::string_view name) {
    for (const auto& child : object.children()) {
        if (child->name() == name) {
            return child.get();
        }
        if (UiObject* found = FindInChildrenIncludingInactive(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

UiObject* FindIncludingInactive(UiObject& root, std::string_view name) {
    if (root.name() == name) {
        return &root;
    }
    return FindInChildrenIncludingInactive(root, name);
}

std::vector<UiObject*> FindAllWithTag(UiObject& root, std::string_view tag) {
    std::vector<UiObject*> found;
    ForEachObject(root, [&](UiObject& o) {
        if (o.tag() == tag) {
            found.push_back(&o);
        }
    });
    return found;
}

}  // namespace spellspin::platform
