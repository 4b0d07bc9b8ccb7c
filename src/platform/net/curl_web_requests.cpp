/*
 * Runs web requests as transfers in one curl multi handle, kept in a map by task id. Send records
 * a transfer and, unless requests are held, Start sets up its easy handle and adds it to the set;
 * Release starts those that waited. Collect moves the transfers on and turns refused and finished
 * ones into arrivals. An easy handle must leave the set before it is freed, and Remove keeps that
 * order.
 */
#include "platform/net/curl_web_requests.h"

#include "platform/net/platform_web_requests.h"
#include "platform/net/server_address.h"

namespace spellspin::platform {

namespace {

constexpr long kConnectSeconds = 10;
constexpr long kRequestSeconds = 30;

// curl calls this for each piece of the reply, which has no closing zero byte. Returning anything
// but the piece's full size would make curl abort the transfer.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

// curl's own message, unless it quotes the request's path or query, which
// can carry a password or a token: then its short description of the code.
std::string SafeError(const CurlLibrary& curl, const std::string& url, const char* detail, CURLcode code) {
    const std::string target = TargetOf(url);
    const std::string text = detail[0] != '\0' ? detail : curl.easyStrerror(code);
    // The leading slash is left out of the search, so for /login?key=5 a message quoting
    // login?key=5 is caught as well. A bare "/" has nothing to hide and is skipped.
    const bool quotesTarget = target.size() > 1 && text.find(target.substr(1)) != std::string::npos;
    const auto query = target.find('?');
    // The query is also looked for alone, as a message may quote key=5 without the path.
    const bool quotesQuery = query != std::string::npos && text.find(target.substr(query + 1)) != std::string::npos;
    return quotesTarget || quotesQuery ? curl.easyStrerror(code) : text;
}

}  // namespace

CurlWebRequests::CurlWebRequests(Log& log, bool held) : WebRequests(log), held_(held) {}

CurlWebRequests::~CurlWebRequests() {
    // Goes through Remove rather than leaving the map to its destructor, so that each easy handle
    // leaves the set before it is cleaned up.
    while (!transfers_.empty()) {
        Remove(transfers_.begin()->first);
    }
}

void CurlWebRequests::Release() {
    held_ = false;
    for (auto& [task, transfer] : transfers_) {
        // Transfers already started or refused are passed over, so a second Release sends nothing
        // twice.
        if (!transfer->easy && transfer->refused.empty()) {
            Start(*transfer);
        }
    }
}

bool CurlWebRequests::Ready() {
    // Both are unset only before the first attempt. A failure fills unavailable_, so later
    // requests get the same reason without another try.
    if (curl_ == nullptr && unavailable_.empty()) {
        curl_ = CurlLibrary::Open(unavailable_);
        if (curl_ != nullptr) {
            multi_ = MultiPtr(curl_->multiInit(), curl_->multiCleanup);
            if (!multi_) {
                unavailable_ = "curl could not start a set of requests";
            }
        }
    }
    return unavailable_.empty();
}

void CurlWebRequests::Send(TaskId task, const std::string& url) {
    // curl is given pointers to the transfer, its body and its error buffer, so the object must
    // stay at one address until Remove.
    auto transfer = std::make_unique<Transfer>();
    transfer->task = task;
    transfer->url = url;
    Transfer& sent = *transfers_.emplace(task, std::move(transfer)).first->second;
    if (!held_) {
        Start(sent);
    }
}

// A failure is stored in refused instead of being reported here; the next Collect turns it into an
// arrival.
void CurlWebRequests::Start(Transfer& transfer) {
    if (!Ready()) {
        transfer.refused = unavailable_;
        return;
    }
    transfer.easy = EasyPtr(curl_->easyInit(), curl_->easyCleanup);
    CURL* easy = transfer.easy.get();
    if (easy == nullptr) {
        transfer.refused = "curl could not make a request";
        return;
    }
    const auto set = curl_->easySetopt;
    set(easy, CURLOPT_URL, transfer.url.c_str());
    set(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    set(easy, CURLOPT_HTTPGET, 1L);
    set(easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    set(easy, CURLOPT_TIMEOUT, kRequestSeconds);
    // Signals would reach the game's own thread; the time-outs work without them.
    set(easy, CURLOPT_NOSIGNAL, 1L);
    set(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
    set(easy, CURLOPT_WRITEDATA, &transfer.body);
    set(easy, CURLOPT_ERRORBUFFER, transfer.error.data());
    set(easy, CURLOPT_PRIVATE, &transfer);
    // This only puts the transfer in the set; its data moves when Collect calls multiPerform.
    curl_->multiAddHandle(multi_.get(), easy);
}

void CurlWebRequests::AwaitTransfers(std::chrono::milliseconds limit) {
    bool started = false;
    for (const auto& [task, transfer] : transfers_) {
        if (!transfer->refused.empty()) {
            return;  // Poll reports it at once
        }
        started = started || transfer->easy != nullptr;
    }
    // With no transfers, or only held ones, there is nothing to wait for and the call returns at
    // once.
    if (started) {
        // Also returns when curl's own timers want the transfers moved on.
        curl_->multiPoll(multi_.get(), nullptr, 0, static_cast<int>(limit.count()), nullptr);
    }
}

void CurlWebRequests::Abandon(TaskId task) { Remove(task); }

void CurlWebRequests::Remove(TaskId task) {
    auto it = transfers_.find(task);
    if (it == transfers_.end()) {
        return;
    }
    // A held or refused transfer has no easy handle and is not in the set; curl_ may even be null
    // then.
    if (it->second->easy) {
        curl_->multiRemoveHandle(multi_.get(), it->second->easy.get());
    }
    transfers_.erase(it);
}

void CurlWebRequests::Collect(std::vector<Arrival>& arrived) {
    // Refused transfers come first because they must be reported even when there is no multi
    // handle.
    for (auto it = transfers_.begin(); it != transfers_.end();) {
        if (it->second->refused.empty()) {
            ++it;
            continue;
        }
        arrived.push_back(Arrival{it->first, std::nullopt, std::move(it->second->refused)});
        it = transfers_.erase(it);
    }
    if (!multi_) {
        return;
    }
    int running = 0;
    // Does the work that is possible now and returns without waiting for the network.
    curl_->multiPerform(multi_.get(), &running);
    int left = 0;
    while (CURLMsg* message = curl_->multiInfoRead(multi_.get(), &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        Transfer* transfer = nullptr;
        curl_->easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Copied out now, because curl's message is no longer valid once Remove takes the handle
        // out of the set.
        const CURLcode result = message->data.result;
        Arrival arrival{transfer->task, std::nullopt, {}};
        if (result == CURLE_OK) {
            arrival.body = std::move(transfer->body);
        } else {
            arrival.error = SafeError(*curl_, transfer->url, transfer->error.data(), result);
        }
        arrived.push_back(std::move(arrival));
        // Frees the transfer, so its body and error must have been taken before this.
        Remove(transfer->task);
    }
}

std::unique_ptr<WebRequests> MakePlatformWebRequests(Log& log) { return std::make_unique<CurlWebRequests>(log); }

}  // namespace spellspin::platform
