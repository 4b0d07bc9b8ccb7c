#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/http/exchange.h"

namespace spellspin::server {

// The browser build, served at /play/ beside the game's paths, so the game
// in the page sends its requests to the server that served it. Every file is
// read, given its type and its entity tags, and gzipped once as the server
// starts, beside the brotli form the build wrote (file.br); a request then
// costs a lookup and the choice of the form the client takes best.
class StaticSite {
public:
    static constexpr std::string_view kPrefix = "/play";

    // Throws std::runtime_error naming the folder when it holds no index.html.
    // Over HTTPS the replies also tell browsers to come back over HTTPS only.
    explicit StaticSite(const std::string& folder, bool https = false);

    bool Owns(std::string_view path) const;
    Reply Serve(const Request& request) const;
    std::size_t fileCount() const { return files_.size(); }

private:
    // One form of a file's body: plain (coding empty), brotli or gzip.
    struct Variant {
        std::string coding;
        std::string etag;
        std::string body;
    };
    struct File {
        std::string type;
        std::vector<Variant> variants;  // plain first, then brotli and gzip where they pay
    };
    static void AddIfSmaller(File& file, std::string coding, std::string body, std::size_t plainSize);

    // The reply without the security headers Serve adds to every one.
    Reply Answer(const Request& request) const;

    std::map<std::string, File, std::less<>> files_;  // by path below /play/
    bool https_ = false;
};

// The headers every reply of the browser build carries: the page runs only
// its own origin's scripts (and compiles its own wasm), cannot be framed, and
// sends no referrer; over HTTPS, browsers keep to HTTPS for a year.
std::vector<std::pair<std::string, std::string>> SecurityHeaders(bool https);

// The content type of a file of the browser build, by its name.
std::string_view ContentTypeOf(std::string_view name);


}  // namespace spellspin::server
