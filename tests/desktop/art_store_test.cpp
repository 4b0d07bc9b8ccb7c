/*
 * Checks a folder-backed store of drawn pictures by saving small surfaces and loading them back
 * under the same or a changed key. Picture makes the surface, SamePixels compares what comes back,
 * and Files lists the folder so that a test can damage or re-date what was saved. Each test builds
 * its own store, on a temporary folder where it needs one, so nothing carries over between tests.
 */
#include "platform/backends/sdl/art_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace spellspin::platform::sdl {
namespace {

namespace fs = std::filesystem;

// This text is part of what a picture is kept under. The 10 x 10 pictures below use it too, so its
// width and height need not agree with the size saved.
constexpr const char* kSvg = "<svg width=\"3\" height=\"2\"/>";

// A picture whose every pixel tells where it stands, in the rasteriser's format.
SurfacePtr Picture(int width, int height, uint32_t seed = 0) {
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888));
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by pitch, which is in bytes and may be more than width * 4.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<char*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < width; ++x) {
            // With seed 0 the pixel at x 2, y 1 holds 1002, so swapped or shifted rows show.
            // Values stay distinct only while the width is at most 1000.
            row[x] = seed + static_cast<uint32_t>(y * 1000 + x);
        }
    }
    return picture;
}

bool SamePixels(SDL_Surface& a, SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h || a.format->format != b.format->format) {
        return false;
    }
    for (int y = 0; y < a.h; ++y) {
        // Only the w * 4 bytes of real pixels are compared: any padding up to the pitch is not
        // part of the picture, and the two pitches may differ.
        if (std::memcmp(static_cast<char*>(a.pixels) + y * a.pitch, static_cast<char*>(b.pixels) + y * b.pitch,
                        static_cast<std::size_t>(a.w) * 4) != 0) {
            return false;
        }
    }
    return true;
}

// The order is whatever the directory iteration gives, so callers must not rely on it.
std::vector<fs::path> Files(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files.push_back(entry.path());
    }
    return files;
}

TEST(ArtStore, APictureKeptIsReadBackOnlyForItsSpriteSizeAndArt) {
    const test_support::TempFolder folder;
    const ArtStore store((folder.path() / "art").string());
    SurfacePtr made = Picture(3, 2);
    ASSERT_TRUE(store.Save("tile", kSvg, *made));

    SurfacePtr read = store.Load("tile", kSvg, 3, 2);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(SamePixels(*made, *read));
    // 2 x 3 has as many pixels as 3 x 2, so the amount of data alone cannot tell them apart.
    EXPECT_EQ(store.Load("tile", kSvg, 2, 3), nullptr) << "another size";
    EXPECT_EQ(store.Load("tile", "<svg width=\"4\"/>", 3, 2), nullptr) << "the art was edited";
    EXPECT_EQ(store.Load("badge", kSvg, 3, 2), nullptr) << "another sprite";
}

TEST(ArtStore, ADamagedFileReadsAsNothing) {
    const std::vector<std::pair<const char*, void (*)(std::string&)>> damages = {
        {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() - 1); }},
        {"longer", [](std::string& bytes) { bytes += 'x'; }},
        {"foreign", [](std::string& bytes) { bytes[0] = 'P'; }},
        {"empty", [](std::string& bytes) { bytes.clear(); }},
    };
    for (const auto& [name, damage] : damages) {
        const test_support::TempFolder folder;
        const ArtStore store(folder.path().string());
        SurfacePtr made = Picture(3, 2);
        ASSERT_TRUE(store.Save("tile", kSvg, *made));
        // One picture was saved, so the first entry is taken as its file; at(0) throws if the
        // folder is empty.
        const fs::path file = Files(folder.path()).at(0);
        std::string bytes;
        {
            // The inner block closes the reader before the same file is opened for writing.
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        damage(bytes);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load reads it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_EQ(store.Load("tile", kSvg, 3, 2), nullptr) << name;
    }
}

TEST(ArtStore, NoFolderKeepsNothing) {
    const ArtStore store("");
    SurfacePtr made = Picture(3, 2);
    EXPECT_FALSE(store.keeps());
    EXPECT_FALSE(store.Save("tile", kSvg, *made));
    EXPECT_EQ(store.Load("tile", kSvg, 3, 2), nullptr);
}

TEST(ArtStore, AFolderThatCannotBeWrittenOnlyKeepsNothing) {
    const test_support::TempFolder folder;
    folder.Write("taken", "a file where the folder would go");
    // The folder's path is already a plain file, so no picture can be created beneath it.
    const ArtStore store(folder.File("taken"));
    SurfacePtr made = Picture(3, 2);
    EXPECT_FALSE(store.Save("tile", kSvg, *made));
    EXPECT_EQ(store.Load("tile", kSvg, 3, 2), nullptr);
}

// Each picture of 10 x 10 is 16 + 400 bytes; room for two.
TEST(ArtStore, PastItsBoundThePicturesWrittenFirstGo) {
    const test_support::TempFolder folder;
    const ArtStore store(folder.path().string(), 2 * 416);
    // Setting the dates back makes art0 60 minutes old and art1 59, so when art2 is saved at the
    // present time art0 is the oldest. Three pictures would take 1248 bytes against a bound of
    // 832, so one must go.
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (int k = 0; k < 3; ++k) {
        SurfacePtr made = Picture(10, 10, static_cast<uint32_t>(k));
        const std::string sprite = "art" + std::to_string(k);
        ASSERT_TRUE(store.Save(sprite, kSvg, *made));
        // Written in order, an hour apart, whatever the file system's clock steps.
        for (const fs::path& file : Files(folder.path())) {
            if (file.filename().string().starts_with(sprite + "-")) {
                fs::last_write_time(file, past + std::chrono::minutes(k));
            }
        }
    }
    EXPECT_EQ(Files(folder.path()).size(), 2u);
    EXPECT_EQ(store.Load("art0", kSvg, 10, 10), nullptr);
    EXPECT_NE(store.Load("art1", kSvg, 10, 10), nullptr);
    EXPECT_NE(store.Load("art2", kSvg, 10, 10), nullptr);
}

}  // namespace
}  // namespace spellspin::platform::sdl
