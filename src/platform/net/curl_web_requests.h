#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "platform/net/curl_library.h"
#include "platform/net/web_requests.h"

namespace spellspin::platform {

// Requests through curl's multi interface, driven by Poll on the main thread
// without ever blocking a frame. Peer and host certificate checks stay on;
// a connection gets 10 s, a whole request 30 s. libcurl is opened at the
// first request that goes out (see CurlLibrary); without it each request
// fails with the reason.
class CurlWebRequests final : public WebRequests {
public:
    // Held, requests wait unsent until Release: the window lets them go once
    // its first picture is shown.
    explicit CurlWebRequests(Log& log, bool held = false);
    ~CurlWebRequests() override;

    void Release();

private:
    using MultiPtr = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;
    using EasyPtr = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
    struct Transfer {
        TaskId task = 0;
        // Null until the request goes out.
        EasyPtr easy{nullptr, nullptr};
        std::string url;
        std::string body;
        // Why it could not go out, when it could not.
        std::string refused;
        std::array<char, CURL_ERROR_SIZE> error{};
    };

    void Send(TaskId task, const std::string& url) override;
    void Abandon(TaskId task) override;
    void Collect(std::vector<Arrival>& arrived) override;
    void AwaitTransfers(std::chrono::milliseconds limit) override;
    void Start(Transfer& transfer);
    // Opens libcurl and the set of requests the first time; whether both are there.
    bool Ready();
    void Remove(TaskId task);

    const CurlLibrary* curl_ = nullptr;
    std::string unavailable_;
    MultiPtr multi_{nullptr, nullptr};
    std::map<TaskId, std::unique_ptr<Transfer>> transfers_;
    bool held_ = false;
};

}  // namespace spellspin::platform
