#include "server/log/logger.h"

#include <string>

namespace spellspin::server {

void Logger::Write(std::string_view level, std::string_view message) {
    std::string line = "spellspin-server: ";
    line += level;
    line += LogSafe(message, 2000);
    line += '\n';
    std::lock_guard lock(mutex_);
    out_ << line << std::flush;
}

std::string LogSafe(std::string_view text, std::size_t maxBytes) {
    std::string safe;
    const bool cut = text.size() > maxBytes;
    for (char c : text.substr(0, maxBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        safe += (byte < 0x20 || byte == 0x7f) ? '?' : c;
    }
    if (cut) {
        safe += "…";
    }
    return safe;
}

std::string WithoutQueries(std::string_view message) {
    std::string result;
    std::size_t i = 0;
    while (i < message.size()) {
        if (message[i] != '?') {
            result += message[i++];
            continue;
        }
        result += "?…";
        while (i < message.size() && message[i] != ' ' && message[i] != '\'' && message[i] != '"' &&
               message[i] != '`') {
            ++i;
        }
    }
    return result;
}

}  // namespace spellspin::server
