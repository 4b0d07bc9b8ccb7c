#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/script/script_driver.h"

namespace spellspin::desktop_test {

// One line of a script the test needs to succeed before it looks further.
inline void Step(app::ScriptDriver& driver, const std::string& line) {
    const auto outcome = driver.Run(line);
    ASSERT_FALSE(outcome.error) << line << ": " << *outcome.error;
}

// Lines of a script run in turn, each needed to succeed.
inline void Steps(app::ScriptDriver& driver, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        Step(driver, line);
    }
}

// A script's text, a line each.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace spellspin::desktop_test
