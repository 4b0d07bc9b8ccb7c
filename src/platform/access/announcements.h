#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace spellspin::platform {

// What a screen reader says of the game's changes that a sighted player
// sees: the browser speaks it through its live regions, the driver prints
// it. A polite line waits for the reader to finish; an urgent one (a dialog)
// interrupts it.
class Announcements {
public:
    struct Line {
        std::string text;
        bool urgent = false;
        bool operator==(const Line&) const = default;
    };

    // Where nobody listens (the desktop window) only the latest are kept.
    static constexpr std::size_t kKept = 64;

    void Say(std::string text) { Add({std::move(text), false}); }
    void Alert(std::string text) { Add({std::move(text), true}); }
    // The lines since the last call, oldest first.
    std::vector<Line> Drain() { return std::exchange(lines_, {}); }

private:
    void Add(Line line) {
        if (lines_.size() == kKept) {
            lines_.erase(lines_.begin());
        }
        lines_.push_back(std::move(line));
    }

    std::vector<Line> lines_;
};

}  // namespace spellspin::platform
