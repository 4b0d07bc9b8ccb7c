/*
 * Turns values into the text a script sees and script arguments back into values. The parsers
 * accept a text only as a whole, so trailing characters refuse it. ParseSeconds and ParseSeed
 * return nothing for a bad text and leave the message to their caller, while ParseInt throws a
 * DriverError that already quotes it.
 */
#include "app/script/driver_text.h"

#include <algorithm>
#include <charconv>

#include "app/script/script_driver.h"
#include "contracts/decimal.h"
#include "contracts/utf8.h"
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

// With 3 dropped and the clips "a" and "b" this gives "(3 earlier clips not kept) a b"; with none
// dropped, just "a b".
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
        throw DriverError{QuoteToken(text) + " is not a 32-bit decimal integer"};
    }
    return *value;
}

std::string QuoteToken(std::string_view token) {
    constexpr std::size_t kShown = 80;
    // The limit is in characters but the result is a byte count, so the cut does not split a UTF-8
    // sequence.
    const std::size_t shown = contracts::utf8::PrefixLength(token, kShown);
    if (shown < token.size()) {
        return "\"" + std::string(token.substr(0, shown)) + "…\"";
    }
    return "\"" + std::string(token) + "\"";
}

namespace {

// Accepts any char value, including the negative ones of UTF-8 bytes, which std::isdigit must not
// be given.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> ParseSeconds(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    // from_chars alone would let "-1", "inf" and "nan" through, so the characters are checked
    // first. A lone "." passes the digit test with nothing on either side, hence the test for no
    // digits; in "1.2.3" the second point fails as part of the fraction.
    const bool digits = std::all_of(whole.begin(), whole.end(), IsDigit) &&
                        std::all_of(fraction.begin(), fraction.end(), IsDigit);
    if (!digits || whole.size() + fraction.size() == 0) {
        return std::nullopt;
    }
    double seconds = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seconds, std::chars_format::fixed);
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return seconds;
}

std::optional<uint64_t> ParseSeed(std::string_view text) {
    // from_chars on an unsigned type refuses a sign itself; only blanks and
    // other characters after the digits are left to check.
    uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed, 10);
    // An empty text and a number above the uint64 range both arrive here as an error.
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return seed;
}

}  // namespace spellspin::app
