#include "platform/net/curl_web_requests.h"

#include <stdexcept>

#include "platform/net/platform_web_requests.h"
#include "platform/net/server_address.h"

namespace spellspin::platform {

namespace {

constexpr long kConnectSeconds = 10;
constexpr long kRequestSeconds = 30;

// curl's global set-up is not safe to run twice at once, so it runs once,
// the first time the game needs the network.
void InitialiseCurlOnce() {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK) {
        throw std::runtime_error(std::string("curl could not start: ") + curl_easy_strerror(initialised));
    }
}

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

// curl's own message, unless it quotes the request's path or query, which
// can carry a password or a token: then its short description of the code.
std::string SafeError(const std::string& url, const char* detail, CURLcode code) {
    const std::string target = TargetOf(url);
    const std::string text = detail[0] != '\0' ? detail : curl_easy_strerror(code);
    const bool quotesTarget = target.size() > 1 && text.find(target.substr(1)) != std::string::npos;
    const auto query = target.find('?');
    const bool quotesQuery = query != std::string::npos && text.find(target.substr(query + 1)) != std::string::npos;
    return quotesTarget || quotesQuery ? curl_easy_strerror(code) : text;
}

}  // namespace

CurlWebRequests::CurlWebRequests(Log& log) : WebRequests(log) {
    InitialiseCurlOnce();
    multi_.reset(curl_multi_init());
    if (!multi_) {
        throw std::runtime_error("curl could not start a set of requests");
    }
}

CurlWebRequests::~CurlWebRequests() {
    while (!transfers_.empty()) {
        Remove(transfers_.begin()->first);
    }
}

void CurlWebRequests::Send(TaskId task, const std::string& url) {
    auto transfer = std::make_unique<Transfer>();
    transfer->task = task;
    transfer->url = url;
    transfer->easy.reset(curl_easy_init());
    CURL* easy = transfer->easy.get();
    if (easy == nullptr) {
        throw std::runtime_error("curl could not make a request");
    }
    curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, kRequestSeconds);
    // Signals would reach the game's own thread; the time-outs work without them.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error.data());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_multi_add_handle(multi_.get(), easy);
    transfers_.emplace(task, std::move(transfer));
}

void CurlWebRequests::Abandon(TaskId task) { Remove(task); }

void CurlWebRequests::Remove(TaskId task) {
    auto it = transfers_.find(task);
    if (it == transfers_.end()) {
        return;
    }
    curl_multi_remove_handle(multi_.get(), it->second->easy.get());
    transfers_.erase(it);
}

void CurlWebRequests::Collect(std::vector<Arrival>& arrived) {
    int running = 0;
    curl_multi_perform(multi_.get(), &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        const CURLcode result = message->data.result;
        Arrival arrival{transfer->task, std::nullopt, {}};
        if (result == CURLE_OK) {
            arrival.body = std::move(transfer->body);
        } else {
            arrival.error = SafeError(transfer->url, transfer->error.data(), result);
        }
        arrived.push_back(std::move(arrival));
        Remove(transfer->task);
    }
}

std::unique_ptr<WebRequests> MakePlatformWebRequests(Log& log) { return std::make_unique<CurlWebRequests>(log); }

}  // namespace spellspin::platform
