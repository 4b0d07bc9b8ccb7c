#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace spellspin::platform {

class Behaviour;
class Screen;
class UiObject;

// Behaviour types by the name layouts use for them.
class BehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<Behaviour>(UiObject&, Screen&)>;

    void Register(std::string type, Factory factory) { factories_.insert_or_assign(std::move(type), std::move(factory)); }

    template <typename T>
    void Register(std::string type) {
        Register(std::move(type), [](UiObject& o, Screen& s) { return std::make_unique<T>(o, s); });
    }

    // Null when no type of that name is known.
    std::unique_ptr<Behaviour> Create(std::string_view type, UiObject& object, Screen& screen) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace spellspin::platform
