#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace spellspin::server {

// One value of a request's query.
struct QueryValue {
    enum class State { Absent, Invalid, Present };
    State state = State::Absent;
    std::string text;

    bool present() const { return state == State::Present; }
};

// The query of one request, decoded the way the game encodes it (RFC 3986):
// "%XX" escapes, and "+" is a plus sign, not a space. A value with a broken
// escape, a NUL or any other control character, or bytes that are not UTF-8
// is invalid rather than repaired; a key given twice is invalid too, so no two
// readers of the same request can disagree on which value counts.
class Query {
public:
    static Query Parse(std::string_view raw);

    QueryValue Get(std::string_view key) const;
    bool Has(std::string_view key) const { return Get(key).state != QueryValue::State::Absent; }

private:
    std::vector<std::pair<std::string, QueryValue>> pairs_;
};

// The decoded bytes of an escaped text, or false when an escape is broken or a
// decoded byte is a control character.
bool PercentDecode(std::string_view text, std::string& decoded);

}  // namespace spellspin::server
