#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/http/exchange.h"
#include "server/log/log_throttle.h"

namespace spellspin::server {

// Paths to their handlers. Anything else, and any method but GET, gets a
// short text that passes none of the game's tests; a database failure inside
// a handler becomes "busy" or "server error", and is counted in the log, so an
// outage that fails every request writes a line a second, not one each.
class Router {
public:
    using Handler = std::function<Outcome(const Request&)>;

    explicit Router(LogThrottle& log) : log_(log) {}

    void Add(std::string path, Handler handler);
    Outcome Handle(const Request& request) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    Reply Failure(std::string_view path, const std::exception& error) const;

    LogThrottle& log_;
    std::unordered_map<std::string, Handler, Hash, std::equal_to<>> handlers_;
};

}  // namespace spellspin::server
