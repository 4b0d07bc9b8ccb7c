/*
 * Keeps rasterised pictures as files, one for each combination of sprite, size and SVG text. Save
 * writes a header and the pixel rows, adds to the running folder size and calls Trim when that
 * size is unknown or past the bound. Load gives a surface only when header and length both fit
 * what was asked for. Both take the name from FileFor, so changing how it is built orphans the
 * pictures already kept, which then wait for Trim.
 */
#include "platform/backends/sdl/art_store.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace spellspin::platform::sdl {

namespace {

namespace fs = std::filesystem;

// The second form keeps ARGB pictures (see ArtCache): the first's ABGR ones are made again.
constexpr std::array<char, 4> kMagic{'S', 'S', 'A', '2'};
constexpr const char* kExtension = ".art";

// What a file starts with; the rows of 32-bit pixels follow, each
// width * 4 bytes.
struct Header {
    // The struct is written and read as raw memory, so a change to its fields needs a new kMagic
    // to turn old files away.
    std::array<char, 4> magic = kMagic;
    uint32_t format = 0;
    int32_t width = 0;
    int32_t height = 0;
};

uint64_t Fnv1a(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        // The cast keeps bytes above 127 from being sign-extended, which would give other hashes,
        // and so other names, where char is signed.
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

std::uintmax_t RowBytes(int width) { return static_cast<std::uintmax_t>(width) * 4u; }

}  // namespace

// Characters other than letters, digits and hyphens become underscores: "ui/star" at 64 x 32 gives
// "ui_star-64x32-", sixteen hex digits and the extension. Two sprites that flatten to one name
// share a file only when size and SVG hash agree too.
std::string ArtStore::FileFor(std::string_view sprite, std::string_view svg, int width, int height) const {
    std::string name;
    for (const char c : sprite) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        name += plain ? c : '_';
    }
    // The longest tail fits: three separators, two numbers of up to 11 characters, 16 hex digits
    // and the closing zero make 42.
    char tail[64];
    std::snprintf(tail, sizeof tail, "-%dx%d-%016llx", width, height, static_cast<unsigned long long>(Fnv1a(svg)));
    return (fs::path(folder_) / (name + tail + kExtension)).string();
}

SurfacePtr ArtStore::Load(std::string_view sprite, std::string_view svg, int width, int height) const {
    if (folder_.empty()) {
        return nullptr;
    }
    std::ifstream in(FileFor(sprite, svg, width, height), std::ios::binary);
    Header header;
    // The format must have four bytes a pixel, because the rows below are read at width * 4 bytes
    // into a surface of that format.
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || header.magic != kMagic ||
        header.width != width || header.height != height || SDL_BYTESPERPIXEL(header.format) != 4) {
        return nullptr;
    }
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, header.format));
    if (!picture) {
        return nullptr;
    }
    auto* pixels = static_cast<char*>(picture->pixels);
    for (int row = 0; row < height; ++row) {
        // Rows are read one by one because the surface may pad them to its pitch, while the file
        // holds no padding.
        if (!in.read(pixels + static_cast<std::ptrdiff_t>(row) * picture->pitch,
                     static_cast<std::streamsize>(RowBytes(width)))) {
            return nullptr;
        }
    }
    // A longer file is not one this store wrote.
    return in.peek() == std::char_traits<char>::eof() ? std::move(picture) : nullptr;
}

bool ArtStore::Save(std::string_view sprite, std::string_view svg, SDL_Surface& picture) const {
    if (folder_.empty() || picture.format->BytesPerPixel != 4) {
        return false;
    }
    // A failure here is not tested: the file then cannot be opened, and the check after close
    // reports it.
    std::error_code error;
    fs::create_directories(folder_, error);
    const std::string file = FileFor(sprite, svg, picture.w, picture.h);
    // Written aside and renamed, so a run that stops half-way leaves no
    // half picture under the name.
    const std::string partial = file + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        const Header header{kMagic, picture.format->format, picture.w, picture.h};
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        const auto* pixels = static_cast<const char*>(picture.pixels);
        for (int row = 0; row < picture.h && out; ++row) {
            out.write(pixels + static_cast<std::ptrdiff_t>(row) * picture.pitch,
                      static_cast<std::streamsize>(RowBytes(picture.w)));
        }
        // Closing flushes what is buffered, so a full disk shows in the stream's state before the
        // rename.
        out.close();
        if (!out) {
            fs::remove(partial, error);
            return false;
        }
    }
    fs::rename(partial, file, error);
    if (error) {
        fs::remove(partial, error);
        return false;
    }
    // The size is known only after a first Trim. From then on a 100 x 50 picture adds the 16-byte
    // header and 400 * 50 bytes, 20016 in all.
    if (bytes_) {
        *bytes_ += sizeof(Header) + RowBytes(picture.w) * static_cast<std::uintmax_t>(picture.h);
    }
    if (!bytes_ || *bytes_ > maxBytes_) {
        Trim();
    }
    return true;
}

void ArtStore::Trim() const {
    struct Kept {
        fs::path path;
        fs::file_time_type written;
        std::uintmax_t bytes;
    };
    std::vector<Kept> kept;
    std::uintmax_t total = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        // Files with another extension are neither counted nor deleted.
        if (entry.path().extension() != kExtension || !entry.is_regular_file(error)) {
            continue;
        }
        const std::uintmax_t bytes = entry.file_size(error);
        if (error) {
            continue;
        }
        kept.push_back({entry.path(), entry.last_write_time(error), bytes});
        total += bytes;
    }
    std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.written < b.written; });
    for (const Kept& oldest : kept) {
        // With a bound of 48 and files of 10, 20 and 30, oldest first, the total of 60 falls to 50
        // and then 30, and the newest stays. A file that cannot be removed stays in the total, and
        // the next one is tried.
        if (total <= maxBytes_) {
            break;
        }
        if (fs::remove(oldest.path, error)) {
            total -= oldest.bytes;
        }
    }
    bytes_ = total;
}

}  // namespace spellspin::platform::sdl
