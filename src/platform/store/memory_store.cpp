/*
 * Keeps settings in a map from key to integer or text, written to no file. Reads go through find,
 * so asking for an absent key does not create it.
 */
#include "platform/store/memory_store.h"

namespace spellspin::platform {

int32_t MemoryStore::GetInt(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return 0;
    }
    // Null when the key holds a text: after SetText("a", "5"), GetInt("a") gives 0, not 5.
    const auto* v = std::get_if<int32_t>(&it->second);
    return v != nullptr ? *v : 0;
}

std::string MemoryStore::GetText(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return {};
    }
    const auto* v = std::get_if<std::string>(&it->second);
    return v != nullptr ? *v : std::string{};
}

void MemoryStore::SetInt(std::string_view key, int32_t value) {
    values_.insert_or_assign(std::string(key), value);
}

void MemoryStore::SetText(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

bool MemoryStore::Has(std::string_view key) const { return values_.contains(key); }

void MemoryStore::Delete(std::string_view key) {
    auto it = values_.find(key);
    // Deleting an absent key does nothing.
    if (it != values_.end()) {
        values_.erase(it);
    }
}

}  // namespace spellspin::platform
