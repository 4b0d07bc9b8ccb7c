/*
 * Checks how clips are given to UI objects and played, using a recording audio backend that can
 * report the clips heard and what each player is sounding now. The first tests call the play
 * functions on bare objects: one voice per player, and no sound when sound is off, the player is
 * missing or the clip is empty. The screen tests run a whole engine, and check that voices stop
 * when their object is destroyed or their screen closes.
 */
#include "platform/audio/sound_player.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/time/frame_clock.h"

namespace spellspin::platform {
namespace {

struct PlayCase {
    const char* name;
    bool hasPlayer;
    bool soundOn;
    const char* clip;
    // The clips the backend should have been told to play, in order; empty when the call must stay
    // silent.
    std::vector<std::string> heard;
    std::optional<std::string> held;  // the player's clip afterwards

    friend void PrintTo(const PlayCase& c, std::ostream* out) { *out << c.name; }
};

class PlayClipTest : public ::testing::TestWithParam<PlayCase> {};

TEST_P(PlayClipTest, GivesThePlayerTheClipAndPlaysItWhileSoundIsOn) {
    const PlayCase& c = GetParam();
    RecordingAudio audio;
    UiObject player("gameSound");
    if (c.hasPlayer) {
        // Starts with a clip that no row asks for, so a replaced clip is visible. With sound off,
        // "beepClip" still takes its place although nothing is heard.
        player.audio = AudioSource{"wordMadeClassic"};
    }

    PlayClip(audio, player, c.clip, c.soundOn);

    EXPECT_EQ(audio.Drain().clips, c.heard);
    // Separates an object with no audio source (nullopt) from one whose source holds an empty
    // clip, as in the NoClip row.
    EXPECT_EQ(player.audio ? std::optional(player.audio->clip) : std::nullopt, c.held);
    EXPECT_EQ(audio.Sounding(PlayerOf(player)), c.heard.empty() ? std::nullopt : std::optional(c.heard.back()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayClipTest,
    ::testing::Values(PlayCase{"SoundOn", true, true, "beepClip", {"beepClip"}, "beepClip"},
                      PlayCase{"SoundOff", true, false, "beepClip", {}, "beepClip"},
                      PlayCase{"NoPlayer", false, true, "beepClip", {}, std::nullopt},
                      PlayCase{"NoClip", true, true, "", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoundPlayer, PlaysTheClipItHoldsOnItsOwnVoice) {
    RecordingAudio audio;
    UiObject jingle("jingleSoundSource");
    UiObject shop("themeSoundPlayer");
    jingle.audio = AudioSource{"jingleNight"};
    shop.audio = AudioSource{"shopPreviewNight"};

    PlayHeldClip(audio, jingle);
    PlayHeldClip(audio, shop);

    // The first player is still sounding after the second has started, so starting one voice does
    // not take over another.
    EXPECT_EQ(audio.Sounding(PlayerOf(jingle)), "jingleNight");
    EXPECT_EQ(audio.Sounding(PlayerOf(shop)), "shopPreviewNight");
}

class SoundPlayerScreenTest : public testing::EngineFixture {
protected:
    // Puts levelSound under a parent so that a test can destroy it indirectly, and starts a clip
    // on each player.
    void OpenTwoPlayers() {
        OpenLayout(R"({"objects": [{"name": "gameSound", "audio": {"clip": ""}},
            {"name": "effects", "children": [{"name": "levelSound", "audio": {"clip": ""}}]}]})");
        game = PlayerOf(Object("gameSound"));
        level = PlayerOf(Object("levelSound"));
        PlayClip(backend.audio(), Object("gameSound"), "wordMadeKids", true);
        PlayClip(backend.audio(), Object("levelSound"), "levelUpKids", true);
    }

    // Identifiers kept apart from the objects, so the backend can still be asked about a voice
    // after its object has gone.
    std::optional<SoundPlayerId> game;
    std::optional<SoundPlayerId> level;
};

TEST_F(SoundPlayerScreenTest, ADestroyedObjectsVoiceStopsAndTheOthersSoundOn) {
    OpenTwoPlayers();

    // The parent is named here, not the player: the child's voice must stop with it. The request
    // is carried out by the frame that follows, so the voices are read only after RunFrame.
    engine.screens().current()->DestroyLater(Object("effects"));
    engine.RunFrame(FrameClock::TimeOfFrame(1, Engine::kUpdatesPerSecond));

    EXPECT_EQ(backend.audio().Sounding(*level), std::nullopt);
    EXPECT_EQ(backend.audio().Sounding(*game), "wordMadeKids");
}

TEST_F(SoundPlayerScreenTest, AClosingScreenStopsEveryVoiceOfIt) {
    OpenTwoPlayers();

    // The next screen has no audio at all, so no voice can be excused as belonging to it.
    folder.Write("screens/Menu.json", R"({"objects": [{"name": "menu"}]})");
    engine.screens().Open("Menu");
    // Asserted before the voices are read, since they say nothing about closing if the change of
    // screen did not go through.
    ASSERT_EQ(engine.screens().ApplyPending(), std::nullopt);

    EXPECT_EQ(backend.audio().Sounding(*game), std::nullopt);
    EXPECT_EQ(backend.audio().Sounding(*level), std::nullopt);
}

}  // namespace
}  // namespace spellspin::platform
