#include "app/script/driver_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace spellspin::app {
namespace {

struct SoundsCase {
    std::vector<std::string> clips;
    std::size_t dropped;
    std::string printed;
};

class DescribeSoundsTest : public ::testing::TestWithParam<SoundsCase> {};

TEST_P(DescribeSoundsTest, SaysHowManyOlderClipsWereNotKept) {
    const SoundsCase& c = GetParam();
    EXPECT_EQ(DescribeSounds(platform::RecordedClips{c.clips, c.dropped}), c.printed);
}

INSTANTIATE_TEST_SUITE_P(
    Clips, DescribeSoundsTest,
    ::testing::Values(SoundsCase{{}, 0, ""}, SoundsCase{{"beepClip"}, 0, "beepClip"},
                      SoundsCase{{"beepClip", "levelUpNight"}, 0, "beepClip levelUpNight"},
                      SoundsCase{{"beepClip", "beepClip"}, 1, "(1 earlier clip not kept) beepClip beepClip"},
                      SoundsCase{{"wordMadeClassic"}, 4000, "(4000 earlier clips not kept) wordMadeClassic"}));

}  // namespace
}  // namespace spellspin::app
