#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace spellspin::server::testing {

struct HttpResult {
    long status = 0;  // 0 when the server could not be reached
    std::string body;
    long newConnections = 0;  // 0 when the request went over a connection kept open
};

using QueryPairs = std::vector<std::pair<std::string, std::string>>;

// A path with its query, each value percent-encoded as the game encodes it
// (RFC 3986: only unreserved characters stay as they are).
std::string WithQuery(const std::string& path, const QueryPairs& pairs);

// A keep-alive HTTP client for one server.
class HttpClient {
public:
    explicit HttpClient(std::string baseUrl, std::string caFile = {});

    // `target` is sent exactly as written: a path and an optional raw query.
    HttpResult Get(const std::string& target, const std::vector<std::string>& headers = {}) {
        return Send("GET", target, headers);
    }
    HttpResult Get(const std::string& path, const QueryPairs& pairs) { return Get(WithQuery(path, pairs)); }
    HttpResult Send(const std::string& method, const std::string& target,
                    const std::vector<std::string>& headers = {});

private:
    struct Cleanup {
        void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
    };

    std::string baseUrl_;
    std::string caFile_;
    std::unique_ptr<CURL, Cleanup> curl_;
};

// Whether any of the game's readers would take `body` for a success: it
// holds "success", "exists" or "verified", a theme code, is a whole decimal
// number, or contains one of the values sent (the look-ups' test).
bool PassesSomeTest(const std::string& body, const std::vector<std::string>& sent = {});

}  // namespace spellspin::server::testing
