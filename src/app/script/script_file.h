#pragma once

#include <fstream>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace spellspin::app {

class ScriptDriver;

// The script a program runs: a file, or standard input.
class ScriptFile {
public:
    // An empty path reads standard input. The reason when the file cannot
    // be read, before any game starts.
    std::optional<std::string> Open(const std::string& path);

    // Runs each line in the driver and prints its output at once, so another
    // program can drive it through a pipe; the first error stops the run,
    // named by its line after `program`. The exit code: 0, 1 after an error,
    // 2 when reading stops short.
    int Run(ScriptDriver& driver, std::string_view program);

private:
    std::string path_;
    std::ifstream file_;
};

}  // namespace spellspin::app
