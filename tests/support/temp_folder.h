#pragma once

#include <filesystem>
#include <string>

namespace spellspin::test_support {

// A fresh folder under the system's temporary folder, removed with its
// contents when the test ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    // Writes `text` to the file, making its folders.
    void Write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path_;
};

}  // namespace spellspin::test_support
