#include "platform/screens/layout_cache.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/screens/load_error.h"

namespace spellspin::platform {

namespace {
nlohmann::json ReadLayout(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw LoadError(path + ": cannot read the layout file");
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw LoadError(path + ": not valid JSON: " + e.what());
    }
}
}  // namespace

const nlohmann::json& LayoutCache::Get(const std::string& path) {
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(path, error);
    const auto size = error ? 0 : std::filesystem::file_size(path, error);
    if (error) {
        entries_.erase(path);
        throw LoadError(path + ": cannot read the layout file");
    }
    auto it = entries_.find(path);
    if (it != entries_.end() && it->second.modified == modified && it->second.size == size) {
        return it->second.doc;
    }
    Entry entry{modified, size, ReadLayout(path)};
    return entries_.insert_or_assign(path, std::move(entry)).first->second.doc;
}

}  // namespace spellspin::platform
