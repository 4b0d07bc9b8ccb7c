#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace spellspin::platform {

enum class LogLevel { Debug, Info, Warning, Error };

// Developer messages: one line each, to standard error and, once a data folder
// is known, to a log file beside the settings store. Lines are also kept until
// Drain() so scripts and tests can read what was logged.
class Log {
public:
    // A game played every day would grow one file without end: past this
    // size the file becomes <path>.1 (the one before it goes) and a new one
    // starts, so the log never holds more than about twice it.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

    Log() = default;

    void SetFile(const std::string& path, std::uintmax_t maxBytes = kMaxFileBytes);
    void SetEcho(bool toStderr) { echo_ = toStderr; }

    void Write(LogLevel level, std::string_view message);
    void Info(std::string_view message) { Write(LogLevel::Info, message); }
    void Warn(std::string_view message) { Write(LogLevel::Warning, message); }
    void Error(std::string_view message) { Write(LogLevel::Error, message); }
    // An Info line about the machine, not the game (the renderer the window
    // got): to standard error and the file, but not kept for Drain(), so a
    // script reads the same lines with a window as without one.
    void Note(std::string_view message);

    // Lines written since the last call, as "LEVEL message".
    std::vector<std::string> Drain();

private:
    // Writes the line out and returns it.
    std::string Emit(LogLevel level, std::string_view message);
    // Opens the file to append, first moving it aside when it is full.
    void OpenFile();

    bool echo_ = true;
    std::string path_;
    std::uintmax_t maxBytes_ = kMaxFileBytes;
    std::uintmax_t fileBytes_ = 0;
    // The C library's file, not a stream: the browser build then carries no
    // stream or locale code.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, &std::fclose};
    std::vector<std::string> pending_;
};

std::string_view LevelName(LogLevel level);

}  // namespace spellspin::platform
