#include "server/protocol/board_lines.h"

#include <array>

namespace spellspin::server {

namespace {

// NEL, LINE SEPARATOR and PARAGRAPH SEPARATOR break lines as surely as
// "\n" does; like it and the other control characters, each becomes a space.
constexpr std::array<std::string_view, 3> kLineBreaks = {"\xc2\x85", "\xe2\x80\xa8", "\xe2\x80\xa9"};

}  // namespace

std::string CleanName(std::string_view name) {
    std::string clean;
    clean.reserve(name.size());
    std::size_t i = 0;
    while (i < name.size()) {
        const std::string_view rest = name.substr(i);
        if (rest.starts_with(kLineSeparator)) {
            i += kLineSeparator.size();
            continue;
        }
        bool lineBreak = false;
        for (std::string_view sequence : kLineBreaks) {
            if (rest.starts_with(sequence)) {
                clean += ' ';
                i += sequence.size();
                lineBreak = true;
                break;
            }
        }
        if (lineBreak) {
            continue;
        }
        const auto byte = static_cast<unsigned char>(name[i]);
        clean += (byte < 0x20 || byte == 0x7f) ? ' ' : name[i];
        ++i;
    }
    const auto first = clean.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    const auto last = clean.find_last_not_of(' ');
    return clean.substr(first, last - first + 1);
}

std::string BoardLine(const BoardRow& row) {
    std::string name = CleanName(row.username);
    if (name.empty()) {
        name = "player " + std::to_string(row.id);
    }
    return name + ": " + std::to_string(row.value);
}

std::string BoardText(const std::vector<BoardRow>& rows) {
    std::string text;
    for (std::size_t i = 0; i < rows.size() && i < static_cast<std::size_t>(kBoardLines); ++i) {
        if (i > 0) {
            text += kLineSeparator;
        }
        text += BoardLine(rows[i]);
    }
    return text;
}

}  // namespace spellspin::server
