#pragma once

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/log/logger.h"
#include "server/mail/mailer.h"

namespace spellspin::server {

// Hands messages to an SMTP relay ("smtp://host:587" with STARTTLS when the
// relay offers it, "smtps://host:465", credentials in the URL) from one
// thread of its own, so a slow relay never holds up a request.
//
// Every message is first written to a spool folder, whole, and taken out of
// it once the relay has it. A relay that cannot be reached or refuses is
// asked again later, waiting twice as long each time up to a few minutes,
// until it takes the message or the message's link expires; each message's
// first failure is logged, and its end (sent at last, or given up). Mail
// left in the spool when the server stops goes out after its next start.
class SmtpMailer : public Mailer {
public:
    // Creates the spool folder when missing; throws std::runtime_error when it cannot.
    SmtpMailer(std::string url, std::string from, std::string spool, Logger& log);
    ~SmtpMailer() override;
    SmtpMailer(const SmtpMailer&) = delete;
    SmtpMailer& operator=(const SmtpMailer&) = delete;

    // False when the spool is full or cannot be written.
    bool Send(const MailMessage& message) override;

private:
    using Clock = std::chrono::steady_clock;

    struct Spooled {
        std::string path;
        std::string to;
        std::string text;
        std::time_t expiresAt = 0;
        Clock::time_point due;
        Clock::duration wait{};
        int failures = 0;
    };

    void Load();
    void Work();
    // The relay's error, or empty once it has taken the message.
    std::string Deliver(const Spooled& message);
    // What became of one try, with the lock held.
    void Settle(std::size_t index, const std::string& error);

    std::string url_;
    std::string from_;
    std::string spool_;
    Logger& log_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<Spooled> spooled_;
    bool stopping_ = false;
    Clock::time_point deadline_;
    std::thread worker_;
};

// Whether a relay URL carries a password ("smtps://user:secret@host"), which
// must not be given on the command line.
bool RelayUrlHasPassword(const std::string& url);

}  // namespace spellspin::server
