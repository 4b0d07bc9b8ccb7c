#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "support/temp_folder.h"

namespace spellspin::platform {
namespace {

// A note about the machine goes to the log file with the game's lines, but a
// script reading the log sees only the game's.
TEST(LogNoteTest, GoesToTheFileButNotToTheLinesAScriptReads) {
    test_support::TempFolder folder;
    const std::string file = folder.File("spellspin.log");
    Log log;
    log.SetEcho(false);
    log.SetFile(file);
    log.Info("screen opened");
    log.Note("window renderer: software");
    log.Warn("no sound");

    EXPECT_EQ(log.Drain(), (std::vector<std::string>{"INFO screen opened", "WARN no sound"}));
    std::ifstream in(file);
    const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(written, "INFO screen opened\nINFO window renderer: software\nWARN no sound\n");
}

}  // namespace
}  // namespace spellspin::platform
