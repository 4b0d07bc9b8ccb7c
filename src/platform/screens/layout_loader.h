#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace spellspin::platform {

class BehaviourRegistry;
class Screen;

// Builds a screen's objects and behaviours from a layout text (JSON). Every
// key is checked: an unknown key, component, behaviour, field or button
// operation, or text that is not valid JSON, throws a LoadError naming the
// file, the object and the reason.
void BuildLayout(std::string_view json, Screen& screen, const BehaviourRegistry& registry);
void BuildParsedLayout(const nlohmann::json& doc, Screen& screen, const BehaviourRegistry& registry);

}  // namespace spellspin::platform
