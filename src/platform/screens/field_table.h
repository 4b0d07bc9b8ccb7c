#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace spellspin::platform {

class UiObject;

// A controller's plain fields by name: the script driver prints them and a
// layout may give them starting values.
class FieldTable {
public:
    using Pointer = std::variant<int32_t*, bool*, float*, std::string*, UiObject**, std::vector<std::string>*>;

    void Add(std::string name, Pointer field) { fields_.insert_or_assign(std::move(name), field); }

    // The value as the script driver prints it: integers in decimal, flags as
    // 1 or 0, objects by name or "none", lists joined by
    // ","; nullopt for an unknown field.
    std::optional<std::string> Get(std::string_view name) const;

    // Sets a field from layout data; returns the reason when it cannot.
    std::optional<std::string> Set(std::string_view name, const nlohmann::json& value);

private:
    std::map<std::string, Pointer, std::less<>> fields_;
};

std::string FormatFloat(float value);

// True for a JSON integer that fits in 32 signed bits: the only integers a
// layout may give.
bool FitsInt32(const nlohmann::json& value);

}  // namespace spellspin::platform
