#pragma once

#include <nlohmann/json.hpp>

#include "engine_fixture.h"

namespace spellspin::platform::testing {

// A screen whose controller "ctl" journals what reaches it and whose button
// "go" pokes it, drawn over the test's own objects: a tap or a key that the
// screen lets through shows up in the journal.
class ControlScreenFixture : public EngineFixture {
protected:
    ControlScreenFixture(nlohmann::json goRect, nlohmann::json objects,
                         nlohmann::json controller = nlohmann::json::array({"Probe"})) {
        nlohmann::json layout = {{"objects", nlohmann::json::array()}};
        layout["objects"].push_back({{"name", "ctl"}, {"behaviours", std::move(controller)}});
        for (nlohmann::json& object : objects) {
            layout["objects"].push_back(std::move(object));
        }
        layout["objects"].push_back({{"name", "go"}, {"rect", std::move(goRect)}, {"button", {{"operation", "Poke"}}}});
        OpenLayout(layout.dump());
    }
};

}  // namespace spellspin::platform::testing
