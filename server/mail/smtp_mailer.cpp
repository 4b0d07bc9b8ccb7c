#include "server/mail/smtp_mailer.h"

#include <curl/curl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <cstring>
#include <ctime>
#include <memory>

#include "server/crypto/sodium.h"
#include "server/mail/whole_file.h"

namespace spellspin::server {

namespace {

constexpr std::size_t kMaxSpooled = 10000;
constexpr auto kShutdownGrace = std::chrono::seconds(5);
constexpr auto kFirstRetry = std::chrono::seconds(2);
constexpr auto kLongestRetry = std::chrono::minutes(5);
constexpr const char* kSpooledExtension = ".mail";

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

SmtpMailer::SmtpMailer(std::string url, std::string from, std::string spool, Logger& log)
    : url_(std::move(url)), from_(std::move(from)), spool_(std::move(spool)), log_(log) {
    std::error_code error;
    std::filesystem::create_directories(spool_, error);
    if (error || !std::filesystem::is_directory(spool_)) {
        throw std::runtime_error("cannot create the mail spool " + spool_ + ": " + error.message());
    }
    ::chmod(spool_.c_str(), 0700);
    Load();
    worker_ = std::thread([this] { Work(); });
}

SmtpMailer::~SmtpMailer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        deadline_ = Clock::now() + kShutdownGrace;
    }
    ready_.notify_all();
    worker_.join();
}

// Mail an earlier run could not hand over. Another process on the same
// spool may have picked up the same files at its start: a message then goes
// out twice, which costs its reader nothing, where losing it would.
void SmtpMailer::Load() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(spool_, error)) {
        if (entry.path().extension() != kSpooledExtension) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        Spooled message;
        std::string expires;
        if (!std::getline(in, message.to) || !std::getline(in, expires)) {
            continue;
        }
        message.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        message.expiresAt = static_cast<std::time_t>(std::atoll(expires.c_str()));
        message.path = entry.path().string();
        message.due = Clock::now();
        spooled_.push_back(std::move(message));
    }
    if (!spooled_.empty()) {
        log_.Info(std::to_string(spooled_.size()) + " mails left in the spool are sent again");
    }
}

bool SmtpMailer::Send(const MailMessage& message) {
    const std::time_t now = std::time(nullptr);
    const std::string id = RandomToken().substr(0, 16);
    Spooled spooled;
    spooled.path = spool_ + "/" + std::to_string(now) + "-" + id + kSpooledExtension;
    spooled.to = message.to;
    spooled.text = FormatMail(message, from_, now, id + "@spellspin-server");
    spooled.expiresAt = message.expiresAt;
    spooled.due = Clock::now();
    {
        std::lock_guard lock(mutex_);
        if (stopping_ || spooled_.size() >= kMaxSpooled) {
            log_.Error("the mail spool is full; a confirmation mail was not sent");
            return false;
        }
    }
    if (!WriteWholeFile(spooled.path, spooled.to + "\n" + std::to_string(spooled.expiresAt) + "\n" + spooled.text)) {
        log_.Error("cannot write to the mail spool " + spool_ + ": " + std::strerror(errno));
        return false;
    }
    {
        std::lock_guard lock(mutex_);
        spooled_.push_back(std::move(spooled));
    }
    ready_.notify_one();
    return true;
}

void SmtpMailer::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        const auto next = std::min_element(spooled_.begin(), spooled_.end(),
                                           [](const Spooled& a, const Spooled& b) { return a.due < b.due; });
        const auto now = Clock::now();
        if (stopping_ && (next == spooled_.end() || now > deadline_ || next->due > deadline_)) {
            if (!spooled_.empty()) {
                log_.Warn(std::to_string(spooled_.size()) +
                          " mails were still in the spool at shutdown; they go out after the next start");
            }
            return;
        }
        if (next == spooled_.end()) {
            ready_.wait(lock);
            continue;
        }
        if (next->due > now) {
            ready_.wait_until(lock, stopping_ ? std::min(next->due, deadline_) : next->due);
            continue;
        }
        const Spooled message = *next;
        const std::size_t index = static_cast<std::size_t>(next - spooled_.begin());
        lock.unlock();
        const bool expired = message.expiresAt != 0 && std::time(nullptr) >= message.expiresAt;
        const std::string error = expired ? std::string("its link expired") : Deliver(message);
        lock.lock();
        Settle(index, error);  // entries are only added behind it meanwhile
    }
}

void SmtpMailer::Settle(std::size_t index, const std::string& error) {
    Spooled& message = spooled_[index];
    const bool expired = message.expiresAt != 0 && std::time(nullptr) >= message.expiresAt;
    if (error.empty() || expired) {
        if (!error.empty()) {
            log_.Warn("a confirmation mail was given up: its link expired before the relay took it");
        } else if (message.failures > 0) {
            log_.Info("the mail relay took a confirmation mail after " + std::to_string(message.failures + 1) +
                      " tries");
        }
        ::unlink(message.path.c_str());
        spooled_.erase(spooled_.begin() + static_cast<std::ptrdiff_t>(index));
        return;
    }
    if (++message.failures == 1) {
        log_.Error("the mail relay did not take a confirmation mail: " + error + "; it stays in the spool and is "
                   "tried again");
        message.wait = kFirstRetry;
    } else {
        message.wait = std::min<Clock::duration>(message.wait * 2, kLongestRetry);
    }
    message.due = Clock::now() + message.wait;
}

std::string SmtpMailer::Deliver(const Spooled& message) {
    std::unique_ptr<CURL, CurlCleanup> curl(curl_easy_init());
    if (!curl) {
        return "cannot start a mail transfer";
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
        return error[0] ? error : curl_easy_strerror(result);
    }
    return {};
}

}  // namespace spellspin::server
