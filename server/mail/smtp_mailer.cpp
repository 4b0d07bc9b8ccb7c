#include "server/mail/smtp_mailer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>

#include "server/crypto/sodium.h"

namespace spellspin::server {

namespace {

constexpr std::size_t kMaxQueued = 256;
constexpr auto kShutdownGrace = std::chrono::seconds(5);

struct Reader {
    const std::string& text;
    std::size_t offset = 0;
};

std::size_t ReadMessage(char* buffer, std::size_t size, std::size_t count, void* state) {
    auto& reader = *static_cast<Reader*>(state);
    const std::size_t n = std::min(size * count, reader.text.size() - reader.offset);
    std::memcpy(buffer, reader.text.data() + reader.offset, n);
    reader.offset += n;
    return n;
}

struct CurlCleanup {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListCleanup {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

struct UrlCleanup {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

}  // namespace

bool RelayUrlHasPassword(const std::string& url) {
    std::unique_ptr<CURLU, UrlCleanup> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        // Not a URL curl reads: a password may still be in it, and sending
        // will fail anyway.
        return url.find('@') != std::string::npos;
    }
    char* password = nullptr;
    const bool found = curl_url_get(parsed.get(), CURLUPART_PASSWORD, &password, 0) == CURLUE_OK &&
                       password != nullptr && password[0] != '\0';
    curl_free(password);
    return found;
}

SmtpMailer::SmtpMailer(std::string url, std::string from, Logger& log)
    : url_(std::move(url)), from_(std::move(from)), log_(log), worker_([this] { Work(); }) {}

SmtpMailer::~SmtpMailer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        deadline_ = std::chrono::steady_clock::now() + kShutdownGrace;
    }
    ready_.notify_all();
    worker_.join();
}

bool SmtpMailer::Send(const MailMessage& message) {
    const std::string id = RandomToken().substr(0, 16) + "@spellspin-server";
    Queued queued{message.to, FormatMail(message, from_, std::time(nullptr), id)};
    {
        std::lock_guard lock(mutex_);
        if (stopping_ || queue_.size() >= kMaxQueued) {
            log_.Error("the mail queue is full; a confirmation mail was not sent");
            return false;
        }
        queue_.push_back(std::move(queued));
    }
    ready_.notify_one();
    return true;
}

void SmtpMailer::Work() {
    for (;;) {
        Queued message;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) {
                return;
            }
            if (stopping_ && std::chrono::steady_clock::now() > deadline_) {
                log_.Warn(std::to_string(queue_.size()) + " mails were still queued at shutdown and were not sent");
                return;
            }
            message = std::move(queue_.front());
            queue_.pop_front();
        }
        Deliver(message);
    }
}

void SmtpMailer::Deliver(const Queued& message) {
    std::unique_ptr<CURL, CurlCleanup> curl(curl_easy_init());
    if (!curl) {
        log_.Error("cannot start a mail transfer");
        return;
    }
    const std::string from = "<" + from_ + ">";
    const std::string to = "<" + message.to + ">";
    std::unique_ptr<curl_slist, ListCleanup> recipients(curl_slist_append(nullptr, to.c_str()));
    Reader reader{message.text};
    char error[CURL_ERROR_SIZE] = "";

    curl_easy_setopt(curl.get(), CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl.get(), CURLOPT_READFUNCTION, &ReadMessage);
    curl_easy_setopt(curl.get(), CURLOPT_READDATA, &reader);
    curl_easy_setopt(curl.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, error);

    const CURLcode result = curl_easy_perform(curl.get());
    if (result != CURLE_OK) {
        log_.Error(std::string("the mail relay did not take a confirmation mail: ") +
                   (error[0] ? error : curl_easy_strerror(result)));
    }
}

}  // namespace spellspin::server
