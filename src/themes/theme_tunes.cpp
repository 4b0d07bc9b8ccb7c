#include "themes/theme_tunes.h"

#include <array>
#include <string_view>

#include "contracts/themes.h"

namespace spellspin::themes {

using platform::ClipSource;
using platform::Timbre;
using platform::Wave;

namespace {

// One theme's sound: its timbre and the key its tunes are in. The tunes are
// written as steps of the theme's scale above its root.
struct ThemeSound {
    Timbre timbre;
    int32_t root;                   // MIDI note of step 0
    std::array<int32_t, 7> scale;   // semitones above the root of steps 0 to 6
};

// Classic is bright and plain, Bamboo a quick pluck, Future a thin
// pulse high up, Kids a bouncy square, Night soft, low and minor, Techno a
// quick saw. In the order of the theme numbers.
constexpr std::array<ThemeSound, contracts::kThemeCount> kThemes = {{
    {{Wave::Triangle, 5.0f, 0.09f, 0.40f}, 72, {0, 2, 4, 5, 7, 9, 11}},
    {{Wave::Sine, 9.0f, 0.11f, 0.45f}, 69, {0, 2, 4, 5, 7, 9, 11}},
    {{Wave::Pulse, 4.0f, 0.07f, 0.30f}, 79, {0, 2, 4, 6, 7, 9, 11}},
    {{Wave::Square, 6.0f, 0.08f, 0.30f}, 76, {0, 2, 4, 5, 7, 9, 11}},
    {{Wave::Sine, 2.5f, 0.13f, 0.45f}, 57, {0, 2, 3, 5, 7, 8, 10}},
    {{Wave::Saw, 7.0f, 0.06f, 0.30f}, 64, {0, 2, 3, 5, 7, 9, 10}},
}};

struct Step {
    int32_t degree;  // scale step; 7 and up climb an octave; -100 is a rest
    float beats;
};
constexpr int32_t kRest = -100;

struct Tune {
    std::string_view prefix;
    std::vector<Step> steps;
};

std::array<Tune, 5> Tunes() {
    return {{
        {"wordMade", {{0, 1}, {2, 1}, {4, 2}}},
        // A failed word falls, below the root.
        {"wordNotMade", {{-3, 1.5f}, {-6, 2.5f}}},
        {"levelUp", {{0, 1}, {2, 1}, {4, 1}, {7, 1}, {kRest, 0.5f}, {9, 1}, {11, 3}}},
        {"jingle", {{4, 1}, {2, 1}, {0, 1}, {2, 1}, {4, 1}, {4, 1}, {4, 2}, {kRest, 1}, {7, 2}, {9, 3}}},
        {"shopPreview", {{0, 1}, {4, 1}, {7, 1}, {11, 2}}},
    }};
}

int32_t Midi(const ThemeSound& theme, int32_t degree) {
    int32_t octave = 0;
    while (degree < 0) {
        degree += 7;
        --octave;
    }
    octave += degree / 7;
    return theme.root + 12 * octave + theme.scale[static_cast<std::size_t>(degree % 7)];
}

}  // namespace

std::vector<ClipSource> GameClips() {
    std::vector<ClipSource> clips;
    const std::array<Tune, 5> tunes = Tunes();
    for (std::size_t t = 0; t < kThemes.size(); ++t) {
        const ThemeSound& theme = kThemes[t];
        for (const Tune& tune : tunes) {
            ClipSource clip{std::string(tune.prefix) + std::string(contracts::kThemeNames[t]), theme.timbre, {}};
            for (const Step& step : tune.steps) {
                clip.notes.push_back({step.degree == kRest ? 0 : Midi(theme, step.degree), step.beats});
            }
            clips.push_back(std::move(clip));
        }
    }
    // The last five seconds of the clock tick the same in every theme.
    clips.push_back({"beepClip", {Wave::Sine, 12.0f, 0.08f, 0.40f}, {{81, 1.0f}}});
    return clips;
}

}  // namespace spellspin::themes
