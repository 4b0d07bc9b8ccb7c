#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace spellspin::platform {

// Layout files parsed once: a screen that opens again (every new game opens
// "Game") reads its layout from memory. A file whose size or modification
// time changed is read again, so an edited layout shows at the next opening.
class LayoutCache {
public:
    // The parsed layout; a LoadError naming the file when it cannot be read
    // or is not valid JSON.
    const nlohmann::json& Get(const std::string& path);

private:
    struct Entry {
        std::filesystem::file_time_type modified;
        std::uintmax_t size = 0;
        nlohmann::json doc;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace spellspin::platform
