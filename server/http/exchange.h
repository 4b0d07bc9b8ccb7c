#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "server/http/query.h"

namespace spellspin::server {

struct Reply {
    unsigned status = 200;
    std::string body;
    // The game's replies are short texts that are never cached; a file of
    // the browser build says what it is, how it may be kept and how it is
    // compressed.
    std::string contentType = "text/plain; charset=utf-8";
    std::string cacheControl = "no-store";
    std::vector<std::pair<std::string, std::string>> headers = {};
};

struct Request {
    std::string_view method;
    std::string_view path;  // as sent, without the query
    const Query& query;
    std::string_view clientAddress;
    std::int64_t now = 0;  // seconds since 1970
    // The two headers the browser build's files are served by.
    std::string_view acceptEncoding = {};
    std::string_view ifNoneMatch = {};
};

// A reply whose slow part (a password hash) runs on another thread, so the
// request threads keep serving others meanwhile. `start` hands the work over
// and arranges for `resume` to be called when it is done, or answers at once
// with a reply when the work cannot be taken on; `finish` then builds the
// reply back on the request thread.
struct Deferred {
    std::function<std::optional<Reply>(std::function<void()> resume)> start;
    std::function<Reply()> finish;
};

using Outcome = std::variant<Reply, Deferred>;
using RequestHandler = std::function<Outcome(const Request&)>;

}  // namespace spellspin::server
