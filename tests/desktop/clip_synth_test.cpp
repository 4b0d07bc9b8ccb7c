/*
 * Synthesises every game clip and checks the samples themselves: length, range, loudness, quiet
 * ends, and that the expected ids are there with no two clips alike. A second test puts a small
 * hand-made tune through the same Synthesise to fix how beats turn into samples.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "contracts/themes.h"
#include "platform/audio/clip_synth.h"
#include "themes/theme_tunes.h"

namespace {

using namespace spellspin::platform;

TEST(GameClips, EveryThemeHasItsSixSoundsShortAndInRange) {
    std::set<std::string> ids;
    // Whole sample vectors are the keys, so two identical clips collapse into one and this set
    // ends up smaller than the ids.
    std::set<std::vector<float>> distinct;
    for (const ClipSource& source : spellspin::themes::GameClips()) {
        const Clip clip = Synthesise(source, 44100);
        ids.insert(clip.id);
        distinct.insert(clip.samples);
        // This has to stop the test: front(), back() and the dereferenced extremes below are
        // undefined for an empty clip.
        ASSERT_FALSE(clip.samples.empty()) << clip.id;
        EXPECT_LT(clip.samples.size(), 44100u * 2) << clip.id << " is longer than two seconds";
        const auto [lo, hi] = std::minmax_element(clip.samples.begin(), clip.samples.end());
        EXPECT_GE(*lo, -1.0f) << clip.id;
        EXPECT_LE(*hi, 1.0f) << clip.id;
        EXPECT_GT(*hi, 0.1f) << clip.id << " is silent";
        // Clips start and end quietly, so they never click.
        EXPECT_LT(std::fabs(clip.samples.front()), 0.05f) << clip.id;
        EXPECT_LT(std::fabs(clip.samples.back()), 0.05f) << clip.id;
    }
    for (std::string_view theme : spellspin::contracts::kThemeNames) {
        for (const char* prefix : {"wordMade", "wordNotMade", "levelUp", "jingle", "shopPreview"}) {
            EXPECT_TRUE(ids.contains(prefix + std::string(theme))) << prefix << theme;
        }
    }
    EXPECT_TRUE(ids.contains("beepClip"));
    // Five prefixes for each of six themes and the one beep make 6 * 5 + 1.
    EXPECT_EQ(ids.size(), 31u);
    EXPECT_EQ(distinct.size(), ids.size()) << "two clips sound the same";
}

TEST(Synthesise, ANoteLastsItsBeatsAndARestIsSilent) {
    const ClipSource source{"t", {Wave::Sine, 0.0f, 0.5f, 0.5f}, {{69, 1.0f}, {0, 2.0f}}};
    const Clip clip = Synthesise(source, 1000);
    // Three beats in 1500 samples at 1000 a second is half a second a beat: the note fills samples
    // 0 to 499 and the rest 500 to 1499.
    ASSERT_EQ(clip.samples.size(), 1500u);
    EXPECT_TRUE(std::all_of(clip.samples.begin() + 500, clip.samples.end(), [](float s) { return s == 0.0f; }));
    EXPECT_GT(*std::max_element(clip.samples.begin(), clip.samples.begin() + 500), 0.4f);
}

}  // namespace
