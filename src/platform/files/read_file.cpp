/*
 * Gathers a file's bytes chunk by chunk, with the owning pointer closing it on each way out.
 */
#include "platform/files/read_file.h"

#include <array>
#include <cstdio>
#include <memory>

namespace spellspin::platform {

std::optional<std::string> ReadFileBytes(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, 16384> chunk{};
    for (std::size_t got = 0; (got = std::fread(chunk.data(), 1, chunk.size(), file.get())) > 0;) {
        bytes.append(chunk.data(), got);
    }
    // A read of 0 bytes means either the end or an error; a partly read file is dropped.
    if (std::ferror(file.get()) != 0) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace spellspin::platform
