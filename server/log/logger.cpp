#include "server/log/logger.h"

#include <pthread.h>
#include <signal.h>

#include <string>

namespace spellspin::server {

namespace {

constexpr std::size_t kMaxWaiting = 4 * 1024 * 1024;

std::string Line(std::string_view level, std::string_view message) {
    std::string line = "spellspin-server: ";
    line += level;
    line += LogSafe(message, 2000);
    line += '\n';
    return line;
}

}  // namespace

Logger::Logger(std::ostream& out) : out_(out) {
    // The writer takes no signals: a stop signal taken there would end the
    // program without its orderly stop. A thread starts with its maker's mask.
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &before);
    writer_ = std::thread([this] { Work(); });
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

Logger::~Logger() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

void Logger::Write(std::string_view level, std::string_view message) {
    const std::string line = Line(level, message);
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        ++added_;
        if (waiting_.size() + line.size() > kMaxWaiting) {
            ++dropped_;
        } else {
            waiting_ += line;
        }
        wake = idle_;
        idle_ = false;
    }
    if (wake) {
        wake_.notify_one();
    }
}

void Logger::Flush() {
    std::unique_lock lock(mutex_);
    const std::uint64_t target = added_;
    written_.wait(lock, [this, target] { return flushed_ >= target; });
}

void Logger::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (added_ == flushed_) {
            if (stopping_) {
                return;
            }
            idle_ = true;
            wake_.wait(lock, [this] { return stopping_ || added_ != flushed_; });
            continue;
        }
        std::string text = std::move(waiting_);
        waiting_.clear();
        if (dropped_ != 0) {
            text += Line("warning: ", std::to_string(dropped_) + " log line(s) dropped while the log could not keep up");
            dropped_ = 0;
        }
        const std::uint64_t upTo = added_;
        lock.unlock();
        out_ << text << std::flush;
        lock.lock();
        flushed_ = upTo;
        written_.notify_all();
    }
}

std::string LogSafe(std::string_view text, std::size_t maxBytes) {
    std::string safe;
    const bool cut = text.size() > maxBytes;
    for (char c : text.substr(0, maxBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        safe += (byte < 0x20 || byte == 0x7f) ? '?' : c;
    }
    if (cut) {
        safe += "…";
    }
    return safe;
}

std::string WithoutQueries(std::string_view message) {
    std::string result;
    std::size_t i = 0;
    while (i < message.size()) {
        if (message[i] != '?') {
            result += message[i++];
            continue;
        }
        result += "?…";
        while (i < message.size() && message[i] != ' ' && message[i] != '\'' && message[i] != '"' &&
               message[i] != '`') {
            ++i;
        }
    }
    return result;
}

}  // namespace spellspin::server
