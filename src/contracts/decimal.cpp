#include "contracts/decimal.h"

#include <charconv>
#include <system_error>

namespace spellspin::contracts {

std::optional<int32_t> ParseDecimalInt32(std::string_view text) {
    // from_chars takes exactly the accepted form: an optional '-' and decimal
    // digits, no white space, no '+'; it reports an out-of-range value itself.
    int32_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace spellspin::contracts
