#include "platform/backends/web/browser_store.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/log/log.h"
#include "platform/store/open_settings_store.h"

namespace spellspin::platform::web {

namespace {

// A stored value is "i" and the integer's digits, or "t" and the text, so the
// two types stay apart as the store's contract wants.
constexpr char kInt = 'i';
constexpr char kText = 't';

// Every key under the prefix, as a JSON object of its stored values; the
// empty object when the storage cannot be read.
EM_JS(char*, spellspin_storage_read, (const char* prefix), {
    var p = UTF8ToString(prefix);
    var found = {};
    try {
        for (var i = 0; i < localStorage.length; ++i) {
            var k = localStorage.key(i);
            if (k.startsWith(p)) found[k.substring(p.length)] = localStorage.getItem(k);
        }
    } catch (e) {
        found = {};
    }
    var json = JSON.stringify(found);
    var size = lengthBytesUTF8(json) + 1;
    var out = _malloc(size);
    stringToUTF8(json, out, size);
    return out;
});

// 1 when the browser took the write.
EM_JS(int, spellspin_storage_write, (const char* key, const char* value), {
    try {
        if (value) {
            localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        } else {
            localStorage.removeItem(UTF8ToString(key));
        }
        return 1;
    } catch (e) {
        return 0;
    }
});

struct FreeText {
    void operator()(char* text) const { std::free(text); }
};

}  // namespace

BrowserStore::BrowserStore(std::string prefix, Log& log) : prefix_(std::move(prefix)), log_(log) {
    const std::unique_ptr<char, FreeText> read(spellspin_storage_read(prefix_.c_str()));
    const nlohmann::json stored = nlohmann::json::parse(read.get(), nullptr, false);
    if (!stored.is_object()) {
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        const std::string text = value.is_string() ? value.get<std::string>() : std::string();
        if (text.starts_with(kText)) {
            copy_.SetText(key, std::string_view(text).substr(1));
        } else if (text.starts_with(kInt)) {
            char* end = nullptr;
            const long long number = std::strtoll(text.c_str() + 1, &end, 10);
            // A value that is not a 32-bit integer reads as 0, as in the SQLite store.
            copy_.SetInt(key, *end == '\0' && number >= INT32_MIN && number <= INT32_MAX ? static_cast<int32_t>(number)
                                                                                            : 0);
        }
    }
}

void BrowserStore::SetInt(std::string_view key, int32_t value) {
    copy_.SetInt(key, value);
    Write(key, kInt + std::to_string(value));
}

void BrowserStore::SetText(std::string_view key, std::string_view value) {
    copy_.SetText(key, value);
    Write(key, kText + std::string(value));
}

void BrowserStore::Delete(std::string_view key) {
    copy_.Delete(key);
    if (kept_ && spellspin_storage_write((prefix_ + std::string(key)).c_str(), nullptr) == 0) {
        Refused("a deletion");
    }
}

void BrowserStore::Write(std::string_view key, const std::string& stored) {
    if (kept_ && spellspin_storage_write((prefix_ + std::string(key)).c_str(), stored.c_str()) == 0) {
        Refused("a write");
    }
}

void BrowserStore::Refused(const char* what) {
    kept_ = false;
    log_.Error(std::string("the browser's storage refused ") + what +
               " (full, or turned off in this window): settings are kept only until the page closes");
}

}  // namespace spellspin::platform::web

namespace spellspin::platform {

std::unique_ptr<SettingsStore> OpenSettingsStore(const std::string& path, Log& log) {
    if (path == ":memory:") {
        return std::make_unique<MemoryStore>();
    }
    return std::make_unique<web::BrowserStore>(path + "/", log);
}

}  // namespace spellspin::platform
