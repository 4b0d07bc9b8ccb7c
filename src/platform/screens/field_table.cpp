/*
 * Gives access by name to fields through pointers the table does not own, so each field must
 * outlive it. Get and Set look the name up first and then act on the pointer type held in the
 * variant: Get turns the value into text, while Set checks the JSON type before it writes, so a
 * refused value leaves the field as it was. An empty optional means success from Set, but an
 * unknown name from Get.
 */
#include "platform/screens/field_table.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/scene/ui_object.h"

namespace spellspin::platform {

std::string FormatFloat(float value) {
    char buffer[32];
    // "%g" keeps six significant digits and drops trailing zeros: 0.5 prints as 0.5, and 1234567
    // as 1.23457e+06.
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

bool FitsInt32(const nlohmann::json& value) {
    // Checked as unsigned first: a value beyond the signed 64-bit range would
    // wrap round to a small negative number.
    if (value.is_number_unsigned()) {
        return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    }
    // The JSON parser stores negative integers as signed, so they are tested here: -2147483648
    // still fits, while 2.0 is a floating-point number and is refused.
    return value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
           value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
}

std::optional<std::string> FieldTable::Get(std::string_view name) const {
    auto it = fields_.find(name);
    if (it == fields_.end()) {
        return std::nullopt;
    }
    struct Printer {
        std::string operator()(int32_t* p) const { return std::to_string(*p); }
        std::string operator()(bool* p) const { return *p ? "1" : "0"; }
        std::string operator()(float* p) const { return FormatFloat(*p); }
        std::string operator()(std::string* p) const { return *p; }
        std::string operator()(UiObject** p) const { return *p != nullptr ? (*p)->name() : "none"; }
        std::string operator()(std::vector<std::string>* p) const {
            std::string out;
            for (std::size_t i = 0; i < p->size(); ++i) {
                out += (i == 0 ? "" : ",") + (*p)[i];
            }
            return out;
        }
    };
    return std::visit(Printer{}, it->second);
}

std::optional<std::string> FieldTable::Set(std::string_view name, const nlohmann::json& value) {
    auto it = fields_.find(name);
    if (it == fields_.end()) {
        return "unknown field \"" + std::string(name) + "\"";
    }
    const std::string field(name);
    // The variant holds a pointer and get_if returns a pointer to that, hence the double
    // dereference when writing.
    if (auto** p = std::get_if<int32_t*>(&it->second)) {
        if (!FitsInt32(value)) {
            return "field \"" + field + "\" needs a 32-bit integer";
        }
        **p = value.get<int32_t>();
    } else if (auto** b = std::get_if<bool*>(&it->second)) {
        if (!value.is_boolean()) {
            return "field \"" + field + "\" needs true or false";
        }
        **b = value.get<bool>();
    } else if (auto** f = std::get_if<float*>(&it->second)) {
        if (!value.is_number()) {
            return "field \"" + field + "\" needs a number";
        }
        **f = value.get<float>();
    } else if (auto** s = std::get_if<std::string*>(&it->second)) {
        if (!value.is_string()) {
            return "field \"" + field + "\" needs a text";
        }
        **s = value.get<std::string>();
    } else if (auto** list = std::get_if<std::vector<std::string>*>(&it->second)) {
        // all_of is true for an empty list, so [] is accepted and empties the field.
        if (!value.is_array() || !std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_string(); })) {
            return "field \"" + field + "\" needs a list of texts";
        }
        **list = value.get<std::vector<std::string>>();
    } else {
        // UiObject** is the one alternative left: such a field can be read by name but not written
        // from JSON.
        return "field \"" + field + "\" is set by the game, not by the layout";
    }
    return std::nullopt;
}

}  // namespace spellspin::platform
