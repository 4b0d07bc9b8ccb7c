/*
 * Checks how Log rolls a size-limited file over to one ".1" file, both in the middle of a run and
 * when a run starts on a file left full by an earlier one. Lines builds the expected text and Read
 * fetches what is on disk, so the tests compare whole files and a lost or doubled line shows.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/log/log.h"
#include "support/temp_folder.h"

namespace spellspin::platform {
namespace {

// A file that cannot be opened reads as the empty text, just like an empty one.
std::string Read(const std::string& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Lines(int from, int to) {
    std::string out;
    for (int n = from; n <= to; ++n) {
        char line[32];
        std::snprintf(line, sizeof line, "INFO line %02d\n", n);
        out += line;
    }
    return out;
}

// Lines of 13 bytes against a file of at most 60: every fifth line fills it.
TEST(LogFileTest, AFullFileIsMovedAsideAndANewOneStarted) {
    test_support::TempFolder folder;
    const std::string file = folder.File("spellspin.log");
    Log log;
    log.SetEcho(false);
    log.SetFile(file, 60);
    for (int n = 0; n < 22; ++n) {
        char line[16];
        std::snprintf(line, sizeof line, "line %02d", n);
        log.Info(line);
    }
    EXPECT_EQ(Read(file + ".1"), Lines(15, 19));
    EXPECT_EQ(Read(file), Lines(20, 21));
    EXPECT_FALSE(std::filesystem::exists(file + ".2"));
}

TEST(LogFileTest, AFileFullFromAnEarlierRunIsMovedAsideAtTheStart) {
    test_support::TempFolder folder;
    const std::string file = folder.File("spellspin.log");
    // Ten lines are 130 bytes, already past the limit before this Log writes anything.
    folder.Write("spellspin.log", Lines(0, 9));
    Log log;
    log.SetEcho(false);
    log.SetFile(file, 60);
    log.Info("line 10");
    EXPECT_EQ(Read(file + ".1"), Lines(0, 9));
    EXPECT_EQ(Read(file), Lines(10, 10));

    // Below the size, a new run goes on appending.
    Log again;
    again.SetEcho(false);
    again.SetFile(file, 60);
    again.Info("line 11");
    EXPECT_EQ(Read(file), Lines(10, 11));
}

}  // namespace
}  // namespace spellspin::platform
