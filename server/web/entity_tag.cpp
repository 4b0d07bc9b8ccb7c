/*
 * Compares an entity tag with an If-None-Match field in one pass from left to right. A view of the
 * field shrinks from the front as each tag and its comma are consumed, so nothing is copied.
 */
#include "server/web/entity_tag.h"

namespace spellspin::server {

namespace {

void SkipBlanks(std::string_view& text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
}

}  // namespace

bool NoneMatchHits(std::string_view ifNoneMatch, std::string_view etag) {
    std::string_view rest = ifNoneMatch;
    SkipBlanks(rest);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) {
        rest.remove_suffix(1);
    }
    // Only a field that is "*" as a whole matches here; inside a list it fails the quote check
    // below.
    if (rest == "*") {
        return true;
    }
    while (!rest.empty()) {
        if (rest.starts_with("W/")) {
            rest.remove_prefix(2);
        }
        // An opaque tag is quoted and holds no quote, though it may hold a comma.
        if (!rest.starts_with('"')) {
            return false;
        }
        const std::size_t close = rest.find('"', 1);
        if (close == std::string_view::npos) {
            return false;
        }
        // The piece keeps both its quotes because `etag` carries its own: for "a,b" in quotes,
        // `close` is 4 and five characters are compared.
        if (rest.substr(0, close + 1) == etag) {
            return true;
        }
        rest.remove_prefix(close + 1);
        SkipBlanks(rest);
        if (rest.empty()) {
            break;
        }
        if (!rest.starts_with(',')) {
            return false;
        }
        rest.remove_prefix(1);
        SkipBlanks(rest);
    }
    return false;
}

}  // namespace spellspin::server
