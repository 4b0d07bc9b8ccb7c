#include "platform/screens/screen.h"

#include "platform/screens/screen_manager.h"

namespace spellspin::platform {

Screen::Screen(std::string name, std::string file, Services& services, ScreenManager& manager)
    : name_(std::move(name)), file_(std::move(file)), services_(services), manager_(manager), root_("__root__") {}

Screen::~Screen() {
    // Newest first, so a behaviour never outlives one it was made after.
    while (!behaviours_.empty()) {
        behaviours_.pop_back();
    }
}

void Screen::Open(std::string name) { manager_.Open(std::move(name)); }

Behaviour& Screen::Attach(std::unique_ptr<Behaviour> behaviour) {
    behaviour->object().behaviours.push_back(behaviour.get());
    behaviours_.push_back(std::move(behaviour));
    return *behaviours_.back();
}

Behaviour* Screen::ResolveOperation(const UiObject& object, std::string_view operation) {
    for (Behaviour* b : object.behaviours) {
        if (b->HasOperation(operation)) {
            return b;
        }
    }
    for (const auto& b : behaviours_) {
        if (b->HasOperation(operation)) {
            return b.get();
        }
    }
    return nullptr;
}

std::optional<std::string> Screen::Press(UiObject& object) {
    if (!object.button) {
        return "\"" + object.name() + "\" has no button";
    }
    if (!object.ActiveInHierarchy()) {
        return "\"" + object.name() + "\" is hidden";
    }
    if (!object.button->enabled || !object.button->interactable) {
        return "\"" + object.name() + "\" is not interactable";
    }
    Behaviour* target = ResolveOperation(object, object.button->operation);
    if (target == nullptr) {
        return "no behaviour answers \"" + object.button->operation + "\"";
    }
    target->RunOperation(object.button->operation);
    return std::nullopt;
}

void Screen::RunLoad() {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        behaviours_[i]->Load();
    }
}

void Screen::RunStart() {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        behaviours_[i]->Start();
    }
}

void Screen::Update() {
    // Behaviours attached during the frame start ticking on the next one.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        behaviours_[i]->Update();
    }
}

}  // namespace spellspin::platform
