#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/ui_object.h"
#include "platform/screens/behaviour.h"
#include "platform/services.h"

namespace spellspin::platform {

class BehaviourRegistry;
class ScreenManager;

// One open screen: its object tree and the behaviours attached to it.
class Screen {
public:
    Screen(std::string name, std::string file, Services& services, ScreenManager& manager,
           const BehaviourRegistry& registry);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }
    Services& services() { return services_; }
    UiObject& root() { return root_; }

    UiObject* Find(std::string_view name) { return FindIncludingInactive(root_, name); }
    std::vector<UiObject*> FindTagged(std::string_view tag) { return FindAllWithTag(root_, tag); }

    // Asks for another screen; the switch happens at the end of the frame.
    void Open(std::string name);

    Behaviour& Attach(std::unique_ptr<Behaviour> behaviour);
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

    template <typename T>
    T* FindBehaviour() {
        for (const auto& b : behaviours_) {
            if (auto* typed = dynamic_cast<T*>(b.get())) {
                return typed;
            }
        }
        return nullptr;
    }

    template <typename T>
    static T* BehaviourOn(const UiObject* object) {
        if (object == nullptr) {
            return nullptr;
        }
        for (Behaviour* b : object->behaviours) {
            if (auto* typed = dynamic_cast<T*>(b)) {
                return typed;
            }
        }
        return nullptr;
    }

    // The behaviour that answers a button's operation: one on the button's
    // own object first, then any behaviour of the screen. Null when none has it.
    Behaviour* ResolveOperation(const UiObject& object, std::string_view operation);

    // Presses the object's button; the reason when it cannot be pressed.
    std::optional<std::string> Press(UiObject& object);

    // Makes a copy of a template object under `parent`, with fresh behaviours
    // of the template's types, which load and start at once. A behaviour type
    // the registry cannot make is a std::logic_error, and nothing is added.
    UiObject& Instantiate(const UiObject& templ, UiObject& parent);
    // Removes an object and its behaviours at the end of the frame.
    void DestroyLater(UiObject& object);
    void FlushDestroyed();

    // Puts every object with a rectangle of each orientation where the
    // layout wants it for this one; only when the orientation changes.
    void ApplyOrientation(bool portrait);
    // Whether the objects already stand as the layout wants them for this one.
    bool Oriented(bool portrait) const { return portrait_ == portrait; }

    // Places the active children of the tree's grids in their cells. The
    // grids are found again only after a grid was copied in or removed:
    // looking for them is a walk of the whole tree, and effects come and go
    // all game long.
    void LayOutGrids();

    void RunLoad();
    void RunStart();
    void Update();

    // How many of the coming updates the screen lets pass without running:
    // none while objects wait to be removed or a grid to be laid out again,
    // otherwise as many as every shown behaviour lets pass.
    int64_t UpdatesToPass();
    // Makes up `updates` updates that passed without running.
    void Passed(int64_t updates);

private:
    const std::vector<UiObject*>& Grids();

    std::string name_;
    std::string file_;
    Services& services_;
    ScreenManager& manager_;
    const BehaviourRegistry& registry_;
    std::vector<UiObject*> doomed_;
    std::vector<UiObject*> grids_;
    bool gridsKnown_ = false;
    std::optional<bool> portrait_;
    // Behaviours are declared after the tree so they are destroyed first.
    UiObject root_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

}  // namespace spellspin::platform
