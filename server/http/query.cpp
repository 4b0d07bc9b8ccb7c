/*
 * Splits a raw query into decoded keys and values and looks them up by key. Parse cuts the text at
 * "&" and at the first "=", decodes both sides and records each key once, marking bad or repeated
 * values Invalid; Get then searches that list.
 */
#include "server/http/query.h"

#include <algorithm>

#include "contracts/utf8.h"

namespace spellspin::server {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Bytes from 0x80 up pass, as they may belong to UTF-8 characters.
bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7f; }

QueryValue DecodeValue(std::string_view raw) {
    QueryValue value;
    if (!PercentDecode(raw, value.text) || !contracts::utf8::IsValid(value.text)) {
        // A failed decode leaves the part before the fault in the text, so it is cleared.
        value.text.clear();
        value.state = QueryValue::State::Invalid;
    } else {
        value.state = QueryValue::State::Present;
    }
    return value;
}

}  // namespace

bool PercentDecode(std::string_view text, std::string& decoded) {
    decoded.clear();
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because a negative char would compare below 0x20 and count as a control
        // character.
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '%') {
            // Two more characters must follow: "%4" fails, while "%41" gives 4 * 16 + 1 = 65, "A".
            if (i + 2 >= text.size()) {
                return false;
            }
            const int high = HexDigit(text[i + 1]);
            const int low = HexDigit(text[i + 2]);
            if (high < 0 || low < 0) {
                return false;
            }
            byte = static_cast<unsigned char>(high * 16 + low);
            i += 2;
        }
        // Checked after decoding, so "%00" is refused like a raw NUL.
        if (IsControl(byte)) {
            return false;
        }
        decoded += static_cast<char>(byte);
    }
    return true;
}

Query Query::Parse(std::string_view raw) {
    Query query;
    while (!raw.empty()) {
        const auto amp = raw.find('&');
        const std::string_view pair = raw.substr(0, amp);
        // Without the npos test, npos + 1 would wrap to 0 and the last pair would be read for
        // ever.
        raw = amp == std::string_view::npos ? std::string_view{} : raw.substr(amp + 1);
        if (pair.empty()) {
            continue;
        }
        const auto eq = pair.find('=');
        std::string key;
        if (!PercentDecode(pair.substr(0, eq), key) || !contracts::utf8::IsValid(key)) {
            continue;  // a key nobody can name is no key
        }
        QueryValue value = DecodeValue(eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1));
        auto same = std::find_if(query.pairs_.begin(), query.pairs_.end(),
                                 [&](const auto& entry) { return entry.first == key; });
        // Keys are compared decoded, so "a=1&%61=2" makes "a" Invalid, and further repeats leave
        // it so.
        if (same != query.pairs_.end()) {
            same->second = QueryValue{QueryValue::State::Invalid, {}};
            continue;
        }
        query.pairs_.emplace_back(std::move(key), std::move(value));
    }
    return query;
}

QueryValue Query::Get(std::string_view key) const {
    for (const auto& [name, value] : pairs_) {
        if (name == key) {
            return value;
        }
    }
    // A default QueryValue is Absent, which differs from a key given without a value: that one is
    // Present and empty.
    return {};
}

}  // namespace spellspin::server
