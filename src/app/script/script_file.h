#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace spellspin::app {

class ScriptDriver;

// The script a program runs: a file, or standard input.
class ScriptFile {
public:
    ScriptFile() = default;
    ~ScriptFile();
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;

    // An empty path reads standard input. The reason when the file cannot
    // be read, before any game starts.
    std::optional<std::string> Open(const std::string& path);

    // Runs each line in the driver and prints its output at once, so another
    // program can drive it through a pipe; the first error stops the run,
    // named by its line after `program`. While the next line has not come,
    // the driver's host keeps its window answering. The exit code: 0, 1
    // after an error or when the window was closed, 2 when reading stops short.
    int Run(ScriptDriver& driver, std::string_view program);

private:
    std::string path_;
    int fd_ = -1;  // standard input's when the path is empty
};

}  // namespace spellspin::app
