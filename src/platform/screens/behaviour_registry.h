#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/screens/behaviour.h"

namespace spellspin::platform {

class Screen;
class UiObject;

// Behaviour types by the name layouts use for them.
class BehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<Behaviour>(UiObject&, Screen&)>;

    void Register(std::string_view type, Factory factory) {
        factories_.insert_or_assign(std::string(type), std::move(factory));
    }

    // A behaviour type under its own kTypeName.
    template <typename T>
    void Register() {
        Register(T::kTypeName, [](UiObject& o, Screen& s) -> std::unique_ptr<Behaviour> {
            auto made = std::make_unique<T>(o, s);
            // Inherited, &T::Update names the base's member and has its type.
            made->steps_ = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
            return made;
        });
    }

    // Null when no type of that name is known. The behaviour made answers
    // TypeName() with the registered name.
    std::unique_ptr<Behaviour> Create(std::string_view type, UiObject& object, Screen& screen) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace spellspin::platform
