#pragma once

#include <string_view>

namespace spellspin::server {

// Whether an If-None-Match field holds a tag that matches `etag` (a strong
// tag, quotes included) by the weak comparison the field asks for: "*"
// matches any, W/"x" and "x" both match "x", and the field may list several
// tags separated by commas. A field that is not a valid list matches nothing.
bool NoneMatchHits(std::string_view ifNoneMatch, std::string_view etag);

}  // namespace spellspin::server
