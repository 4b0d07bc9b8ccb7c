#include "platform/backends/web/web_audio.h"

#include <emscripten.h>

#include "platform/log/log.h"

namespace spellspin::platform::web {

namespace {

// The page's audio rate, 0 while the browser has no audio for it.
EM_JS(int, spellspin_audio_rate, (), { return SpellSpinPage.audioRate(); });
EM_JS(int, spellspin_has_clip, (const char* id), { return SpellSpinPage.hasClip(UTF8ToString(id)) ? 1 : 0; });
EM_JS(void, spellspin_add_clip, (const char* id, const float* samples, int count, int rate), {
    SpellSpinPage.addClip(UTF8ToString(id), HEAPF32.slice(samples >> 2, (samples >> 2) + count), rate);
});
// A player's number goes to the page as a double, which holds a wasm
// address exactly.
EM_JS(void, spellspin_play, (double player, const char* id), { SpellSpinPage.play(player, UTF8ToString(id)); });
EM_JS(void, spellspin_stop, (double player), { SpellSpinPage.stop(player); });

double PageNumber(SoundPlayerId player) { return static_cast<double>(player.value()); }

}  // namespace

WebAudio::WebAudio(Log& log, std::vector<ClipSource> clips) : log_(log) {
    for (ClipSource& source : clips) {
        std::string id = source.id;
        sources_.emplace(std::move(id), std::move(source));
    }
}

// As on the desktop, a clip that cannot sound still ends what the player
// sounded.
void WebAudio::Play(SoundPlayerId player, std::string_view clip) {
    const auto source = sources_.find(clip);
    if (source == sources_.end()) {
        if (!clip.empty() && unknown_.emplace(clip).second) {
            log_.Warn("no sound " + std::string(clip));
        }
        Stop(player);
        return;
    }
    if (spellspin_has_clip(source->first.c_str()) == 0) {
        const int rate = spellspin_audio_rate();
        if (rate <= 0) {
            return;
        }
        const Clip made = Synthesise(source->second, rate);
        spellspin_add_clip(made.id.c_str(), made.samples.data(), static_cast<int>(made.samples.size()), rate);
    }
    spellspin_play(PageNumber(player), source->first.c_str());
}

void WebAudio::Stop(SoundPlayerId player) { spellspin_stop(PageNumber(player)); }

}  // namespace spellspin::platform::web
