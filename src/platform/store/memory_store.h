#pragma once

#include <map>
#include <variant>

#include "platform/store/settings_store.h"

namespace spellspin::platform {

// A store that lives as long as the program: for tests and ":memory:" runs.
class MemoryStore final : public SettingsStore {
public:
    int32_t GetInt(std::string_view key) const override;
    std::string GetText(std::string_view key) const override;
    void SetInt(std::string_view key, int32_t value) override;
    void SetText(std::string_view key, std::string_view value) override;
    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;
    void Save() override {}

private:
    std::map<std::string, std::variant<int32_t, std::string>, std::less<>> values_;
};

}  // namespace spellspin::platform
