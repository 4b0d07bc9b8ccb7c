#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "server/log/logger.h"
#include "server/mail/mailer.h"

namespace spellspin::server {

// Hands messages to an SMTP relay ("smtp://host:587" with STARTTLS when the
// relay offers it, "smtps://host:465", credentials in the URL) from one
// thread of its own, so a slow relay never holds up a request. The queue is
// bounded; on shutdown what is queued gets a few seconds to go out.
class SmtpMailer : public Mailer {
public:
    SmtpMailer(std::string url, std::string from, Logger& log);
    ~SmtpMailer() override;
    SmtpMailer(const SmtpMailer&) = delete;
    SmtpMailer& operator=(const SmtpMailer&) = delete;

    bool Send(const MailMessage& message) override;

private:
    struct Queued {
        std::string to;
        std::string text;
    };

    void Work();
    void Deliver(const Queued& message);

    std::string url_;
    std::string from_;
    Logger& log_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Queued> queue_;
    bool stopping_ = false;
    std::chrono::steady_clock::time_point deadline_;
    std::thread worker_;
};

// Whether a relay URL carries a password ("smtps://user:secret@host"), which
// must not be given on the command line.
bool RelayUrlHasPassword(const std::string& url);

}  // namespace spellspin::server
