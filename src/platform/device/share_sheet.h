#pragma once

#include <string>
#include <string_view>

namespace spellspin::platform {

// Hands a text to the platform's way of sharing it: the clipboard of a
// desktop, the share sheet of a phone's browser.
class ShareSheet {
public:
    enum class Outcome { Copied, Shared, Failed };

    virtual ~ShareSheet() = default;
    virtual Outcome Share(std::string_view text) = 0;
};

// Keeps what was shared, for the script driver's clipboard.
class RecordingShareSheet final : public ShareSheet {
public:
    Outcome Share(std::string_view text) override {
        text_ = text;
        return Outcome::Copied;
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace spellspin::platform
