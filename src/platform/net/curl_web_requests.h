#pragma once

#include <curl/curl.h>

#include <array>
#include <map>
#include <memory>
#include <string>

#include "platform/net/web_requests.h"

namespace spellspin::platform {

// Requests through curl's multi interface, driven by Poll on the main thread
// without ever blocking a frame. Peer and host certificate checks stay on;
// a connection gets 10 s, a whole request 30 s.
class CurlWebRequests final : public WebRequests {
public:
    explicit CurlWebRequests(Log& log);
    ~CurlWebRequests() override;

private:
    struct MultiCleanup {
        void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
    };
    struct EasyCleanup {
        void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
    };
    struct Transfer {
        TaskId task = 0;
        std::unique_ptr<CURL, EasyCleanup> easy;
        std::string url;
        std::string body;
        std::array<char, CURL_ERROR_SIZE> error{};
    };

    void Send(TaskId task, const std::string& url) override;
    void Abandon(TaskId task) override;
    void Collect(std::vector<Arrival>& arrived) override;
    void Remove(TaskId task);

    std::unique_ptr<CURLM, MultiCleanup> multi_;
    std::map<TaskId, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace spellspin::platform
