#pragma once

#include <string>

#include <gtest/gtest.h>

#include "app/script/script_driver.h"

namespace spellspin::desktop_test {

// One line of a script the test needs to succeed before it looks further.
inline void Step(app::ScriptDriver& driver, const std::string& line) {
    const auto outcome = driver.Run(line);
    ASSERT_FALSE(outcome.error) << line << ": " << *outcome.error;
}

}  // namespace spellspin::desktop_test
