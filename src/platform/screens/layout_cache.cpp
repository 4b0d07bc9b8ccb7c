/*
 * Keeps parsed layouts by path and compares the file's time and size on disk at each Get, so a
 * file goes through ReadLayout again only when it is new or has changed.
 */
#include "platform/screens/layout_cache.h"

#include <system_error>

#include "platform/files/read_file.h"
#include "platform/screens/load_error.h"

namespace spellspin::platform {

namespace {
nlohmann::json ReadLayout(const std::string& path) {
    const std::optional<std::string> text = ReadFileBytes(path);
    if (!text) {
        throw LoadError(path + ": cannot read the layout file");
    }
    try {
        return nlohmann::json::parse(*text);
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
    // Time and size were taken before the read: a file edited in between is stored under its older
    // stamp and read again next time.
    Entry entry{modified, size, ReadLayout(path)};
    // The reference points into the map entry, so a later Get of the same path may replace or
    // erase what it refers to.
    return entries_.insert_or_assign(path, std::move(entry)).first->second.doc;
}

}  // namespace spellspin::platform
