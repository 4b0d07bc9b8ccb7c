#include "http_client.h"

#include "contracts/request_url.h"

namespace spellspin::server::testing {

namespace {

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

struct ListCleanup {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

std::string WithQuery(const std::string& path, const QueryPairs& pairs) {
    std::string target = path;
    for (const auto& [key, value] : pairs) {
        contracts::AppendQueryPair(target, key, value);
    }
    return target;
}

HttpClient::HttpClient(std::string baseUrl, std::string caFile)
    : baseUrl_(std::move(baseUrl)), caFile_(std::move(caFile)), curl_(curl_easy_init()) {}

HttpResult HttpClient::Send(const std::string& method, const std::string& target,
                            const std::vector<std::string>& headers) {
    std::unique_ptr<curl_slist, ListCleanup> list;
    for (const auto& header : headers) {
        list.reset(curl_slist_append(list.release(), header.c_str()));
    }
    HttpResult result;
    CURL* curl = curl_.get();
    curl_easy_reset(curl);
    const std::string url = baseUrl_ + target;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    if (method == "HEAD") {
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    } else if (method != "GET") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.body);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    if (!caFile_.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile_.c_str());
    }
    if (curl_easy_perform(curl) == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
        curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &result.newConnections);
    }
    return result;
}

bool PassesSomeTest(const std::string& body, const std::vector<std::string>& sent) {
    for (const char* word : {"success", "exists", "verified"}) {
        if (body.find(word) != std::string::npos) {
            return true;
        }
    }
    for (char theme = '1'; theme <= '5'; ++theme) {
        if (body.find(std::string{theme, '1'}) != std::string::npos) {
            return true;
        }
    }
    if (!body.empty() && body.find_first_not_of("0123456789") == std::string::npos) {
        return true;
    }
    for (const auto& value : sent) {
        if (!value.empty() && body.find(value) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace spellspin::server::testing
