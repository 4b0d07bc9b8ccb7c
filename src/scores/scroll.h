#pragma once

#include <string_view>

#include "platform/screens/behaviour.h"

namespace spellspin::scores {

// A background that scrolls its texture sideways with the running time.
class Scroll final : public platform::Behaviour {
public:
    Scroll(platform::UiObject& object, platform::Screen& screen);
    static constexpr std::string_view kTypeName = "Scroll";

    void Update() override;

private:
    float scrollSpeed = 0.5f;  // texture widths per second
};

}  // namespace spellspin::scores
