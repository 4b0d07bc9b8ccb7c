#include <string>

#include "board/words_data.h"
#include "platform/files/paths.h"
#include "platform/files/read_file.h"

namespace spellspin::board {

// An unreadable file leaves the list empty, which the game screen refuses
// with its own message.
std::string_view WordListText() {
    static const std::string text =
        platform::ReadFileBytes(platform::JoinPath(platform::ResourcesDir(), "words.txt")).value_or("");
    return text;
}

}  // namespace spellspin::board
