#include "app/script/script_file.h"

#include <filesystem>
#include <iostream>

#include "app/script/script_driver.h"

namespace spellspin::app {

std::optional<std::string> ScriptFile::Open(const std::string& path) {
    path_ = path;
    if (path_.empty()) {
        return std::nullopt;
    }
    // A folder opens like a file here and then reads as nothing at all.
    std::error_code ec;
    if (std::filesystem::is_directory(path_, ec)) {
        return "cannot read " + path_ + ": it is a folder, not a script";
    }
    file_.open(path_);
    if (!file_) {
        return "cannot read " + path_;
    }
    return std::nullopt;
}

int ScriptFile::Run(ScriptDriver& driver, std::string_view program) {
    std::istream& in = path_.empty() ? std::cin : file_;
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        auto outcome = driver.Run(line);
        for (const auto& out : outcome.output) {
            std::cout << out << std::endl;
        }
        if (outcome.error) {
            std::cout.flush();
            std::cerr << program << ": line " << lineNumber << ": " << *outcome.error << std::endl;
            return 1;
        }
    }
    if (in.bad()) {
        std::cerr << program << ": cannot read " << (path_.empty() ? "standard input" : path_) << '\n';
        return 2;
    }
    return 0;
}

}  // namespace spellspin::app
