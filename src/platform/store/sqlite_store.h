#pragma once

#include <memory>
#include <string>

#include "platform/store/open_settings_store.h"
#include "platform/store/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace spellspin::platform {

class Log;

// The settings store on one SQLite file, readable by the user alone. Each
// write is its own committed transaction with a full sync, so it is on disk
// when the call returns.
class SqliteStore final : public SettingsStore {
    struct Key {
        explicit Key() = default;
    };

public:
    SqliteStore(Key, sqlite3* db, std::string path, Log& log);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Opens or creates the file. A file that is damaged or not a database is
    // moved aside (".damaged-<time>") with a log line and a fresh one is made.
    // Returns null only when no database can be made at the path at all.
    static std::unique_ptr<SqliteStore> Open(const std::string& path, Log& log);

    int32_t GetInt(std::string_view key) const override;
    std::string GetText(std::string_view key) const override;
    void SetInt(std::string_view key, int32_t value) override;
    void SetText(std::string_view key, std::string_view value) override;
    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;
    void Save() override;

private:
    bool Prepare();
    void Step(sqlite3_stmt* stmt, std::string_view action, std::string_view key);

    sqlite3* db_;
    std::string path_;
    Log& log_;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
};

}  // namespace spellspin::platform
