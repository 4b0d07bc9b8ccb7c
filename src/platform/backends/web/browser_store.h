#pragma once

#include <string>

#include "platform/store/memory_store.h"
#include "platform/store/settings_store.h"

namespace spellspin::platform {
class Log;
}

namespace spellspin::platform::web {

// The settings in the page's localStorage, each key under a prefix of the
// game's. Every write goes to the browser's storage at once; values are read
// from a copy made as the game starts, so a read never leaves the game. When
// the storage is full or refused (a private window), that is one log line
// and the game goes on with the copy, which then lasts only this visit.
class BrowserStore final : public SettingsStore {
public:
    BrowserStore(std::string prefix, Log& log);

    int32_t GetInt(std::string_view key) const override { return copy_.GetInt(key); }
    std::string GetText(std::string_view key) const override { return copy_.GetText(key); }
    void SetInt(std::string_view key, int32_t value) override;
    void SetText(std::string_view key, std::string_view value) override;
    bool Has(std::string_view key) const override { return copy_.Has(key); }
    void Delete(std::string_view key) override;
    void Save() override {}

    bool kept() const { return kept_; }

private:
    void Write(std::string_view key, const std::string& stored);
    void Refused(const char* what);

    std::string prefix_;
    Log& log_;
    MemoryStore copy_;
    bool kept_ = true;
};

}  // namespace spellspin::platform::web
