#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/screens/behaviour.h"

namespace spellspin::platform {

// The one operation of a part a data table makes for itself (a row, a
// header cell), so its button reaches the table with the part's place. The
// table attaches it in code; layouts never name it.
class TablePress final : public Behaviour {
public:
    TablePress(UiObject& object, Screen& screen, std::string operation, std::function<void()> press)
        : Behaviour(object, screen) {
        AddOperation(std::move(operation), std::move(press));
    }
};

}  // namespace spellspin::platform
