#include "app/script/driver_text.h"

#include "app/script/script_driver.h"
#include "contracts/decimal.h"
#include "platform/screens/field_table.h"

namespace spellspin::app {

std::string FormatColor(const platform::Color& c) {
    using platform::FormatFloat;
    return FormatFloat(c.r) + " " + FormatFloat(c.g) + " " + FormatFloat(c.b) + " " + FormatFloat(c.a);
}

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
    std::string out;
    for (const auto& item : items) {
        out += (out.empty() ? "" : std::string(separator)) + item;
    }
    return out;
}

std::string DescribeSounds(const platform::RecordedClips& recorded) {
    const std::string clips = Join(recorded.clips, " ");
    if (recorded.dropped == 0) {
        return clips;
    }
    const char* noun = recorded.dropped == 1 ? " earlier clip" : " earlier clips";
    return "(" + std::to_string(recorded.dropped) + noun + " not kept) " + clips;
}

int32_t ParseInt(const std::string& text) {
    auto value = contracts::ParseDecimalInt32(text);
    if (!value) {
        throw DriverError{"\"" + text + "\" is not a 32-bit decimal integer"};
    }
    return *value;
}

}  // namespace spellspin::app
