/*
 * Feeds a script to the driver one line at a time and turns the way it ended into an exit code.
 * Open picks the descriptor and must succeed before Run, which reads it through ScriptLines. The
 * loop ends without an error once Next gives nothing, and only then do the reader's stopped and
 * failed flags tell a closed window or a read error from a plain end.
 */
#include "app/script/script_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "app/script/script_driver.h"
#include "app/script/script_lines.h"

namespace spellspin::app {

ScriptFile::~ScriptFile() {
    // Standard input is borrowed, so with an empty path it stays open; a failed open leaves -1,
    // which is no descriptor to close.
    if (!path_.empty() && fd_ >= 0) {
        close(fd_);
    }
}

std::optional<std::string> ScriptFile::Open(const std::string& path) {
    path_ = path;
    if (path_.empty()) {
        fd_ = STDIN_FILENO;
        return std::nullopt;
    }
    // A folder opens like a file here and then reads as nothing at all.
    std::error_code ec;
    if (std::filesystem::is_directory(path_, ec)) {
        return "cannot read " + path_ + ": it is a folder, not a script";
    }
    fd_ = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        return "cannot read " + path_;
    }
    return std::nullopt;
}

int ScriptFile::Run(ScriptDriver& driver, std::string_view program) {
    ScriptLines lines(fd_);
    driver.PrintAsTheyCome([](const std::string& line) { std::cout << line << std::endl; });
    const auto waiting = [&driver] { return driver.WhileWaiting(); };
    for (int lineNumber = 1;; ++lineNumber) {
        const auto line = lines.Next(waiting);
        if (!line) {
            break;
        }
        auto outcome = driver.Run(*line);
        for (const auto& out : outcome.output) {
            std::cout << out << std::endl;
        }
        if (outcome.error) {
            std::cout.flush();
            std::cerr << program << ": line " << lineNumber << ": " << *outcome.error << std::endl;
            return 1;
        }
    }
    if (lines.stopped()) {
        std::cerr << program << ": " << *lines.stopped() << std::endl;
        return 1;
    }
    if (lines.failed()) {
        std::cerr << program << ": cannot read " << (path_.empty() ? "standard input" : path_) << '\n';
        return 2;
    }
    return 0;
}

}  // namespace spellspin::app
