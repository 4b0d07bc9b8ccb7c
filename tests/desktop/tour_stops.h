#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace spellspin::desktop_test {

// One state a player reaches, and the script that brings a fresh game there.
struct Stop {
    std::string name;
    std::string script;
    friend void PrintTo(const Stop& s, std::ostream* os) { *os << s.name; }
};

// Every state the layout tour visits: each screen, page, dialog and game
// moment a player meets.
std::vector<Stop> TourStops();

}  // namespace spellspin::desktop_test
