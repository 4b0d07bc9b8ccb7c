#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace spellspin::platform {

// One 32-bit integer or one text per key. Reading an absent key, or one that
// holds the other type, gives 0 or the empty text; a write replaces a value of
// either type. Every write is durable when it returns.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual int32_t GetInt(std::string_view key) const = 0;
    virtual std::string GetText(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetText(std::string_view key, std::string_view value) = 0;
    virtual bool Has(std::string_view key) const = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual void Save() = 0;
};

}  // namespace spellspin::platform
