/*
 * Turns each message into one line, echoes it to standard error unless the echo is off, and
 * appends it to the log file when one is open. Emit does this for both Write and Note; Write then
 * queues the line for Drain. OpenFile checks the size and moves a full file aside, both when
 * SetFile names a file and when Emit's running byte count reaches the limit.
 */
#include "platform/log/log.h"

#include <cstdio>
#include <filesystem>

namespace spellspin::platform {

namespace {
// Keeps a line single: a message never breaks the one-line-per-entry format.
std::string OneLine(std::string_view message) {
    std::string line(message);
    for (char& c : line) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return line;
}

constexpr std::size_t kMaxPending = 1000;
}  // namespace

std::string_view LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "DEBUG";
        case LogLevel::Info: return "INFO";
        case LogLevel::Warning: return "WARN";
        case LogLevel::Error: return "ERROR";
    }
    return "INFO";
}

void Log::SetFile(const std::string& path, std::uintmax_t maxBytes) {
    // Closes the previous file before the path and limit change. A folder that cannot be created
    // is not reported here; it shows up as the failed open below.
    file_.reset();
    path_ = path;
    maxBytes_ = maxBytes;
    std::error_code ec;
    const auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
    }
    OpenFile();
    if (!file_) {
        Warn("cannot open the log file " + path + "; logging to standard error only");
    }
}

void Log::OpenFile() {
    std::error_code ec;
    fileBytes_ = std::filesystem::file_size(path_, ec);
    // A size that cannot be read, as for a file that does not exist yet, counts as empty.
    if (ec) {
        fileBytes_ = 0;
    } else if (fileBytes_ >= maxBytes_) {
        file_.reset();
        // Where the file cannot be moved it grows on, and the move is tried
        // again a full file later rather than at every line.
        std::filesystem::rename(path_, path_ + ".1", ec);
        fileBytes_ = 0;
    }
    file_.reset(std::fopen(path_.c_str(), "a"));
}

std::string Log::Emit(LogLevel level, std::string_view message) {
    std::string line = std::string(LevelName(level)) + " " + OneLine(message);
    if (echo_) {
        std::fprintf(stderr, "spellspin: %s\n", line.c_str());
    }
    if (file_) {
        std::fwrite(line.data(), 1, line.size(), file_.get());
        std::fputc('\n', file_.get());
        std::fflush(file_.get());
        // The extra byte is the newline: "INFO ok" adds 8. Counting here saves asking the file
        // system for the size at each line.
        fileBytes_ += line.size() + 1;
        if (fileBytes_ >= maxBytes_) {
            file_.reset();
            OpenFile();
        }
    }
    return line;
}

void Log::Note(std::string_view message) { Emit(LogLevel::Info, message); }

void Log::Write(LogLevel level, std::string_view message) {
    std::string line = Emit(level, message);
    // With 1000 lines waiting, the oldest goes, so a program that never drains does not grow
    // without end.
    if (pending_.size() == kMaxPending) {
        pending_.erase(pending_.begin());
    }
    pending_.push_back(std::move(line));
}

std::vector<std::string> Log::Drain() {
    std::vector<std::string> out;
    // The swap leaves the queue empty, so a line is handed out once.
    out.swap(pending_);
    return out;
}

}  // namespace spellspin::platform
