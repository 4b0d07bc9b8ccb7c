#include "app/web/web_game.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <utility>

#include "app/behaviours.h"
#include "contracts/settings_keys.h"
#include "platform/access/announcements.h"
#include "platform/files/build_settings.h"
#include "platform/screens/screen.h"
#include "platform/store/settings_store.h"
#include "themes/theme_tunes.h"

namespace spellspin::app {

namespace {

// Where the page came from: the game server that served it.
EM_JS(char*, spellspin_page_origin, (), {
    var origin = window.location.origin;
    var size = lengthBytesUTF8(origin) + 1;
    var out = _malloc(size);
    stringToUTF8(origin, out, size);
    return out;
});

// The page learns which screen is showing (the update notice waits for a
// menu): the body's data-screen, and an event when it changes.
EM_JS(void, spellspin_page_screen, (const char* name), {
    document.body.dataset.screen = UTF8ToString(name);
    document.dispatchEvent(new Event('spellspin-screen'));
});

std::string PageOrigin() {
    char* origin = spellspin_page_origin();
    std::string text(origin);
    std::free(origin);
    return text;
}

// The settings under one prefix of localStorage; the layouts where the
// loader put the preloaded files.
platform::EngineConfig WebConfig() {
    platform::EngineConfig config;
    config.storePath = "spellspin";
    config.resourcesDir = "/Resources";
    config.backend = std::make_unique<platform::web::WebBackend>(themes::GameClips());
    return config;
}

// Whether the system asks for calm motion, and for more contrast.
EM_JS(int, spellspin_prefers_calm, (), { return matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0; });
EM_JS(int, spellspin_prefers_contrast, (), {
    return matchMedia('(prefers-contrast: more)').matches || matchMedia('(forced-colors: active)').matches ? 1 : 0;
});

// The text size the browser's own font-size preference asks for: the page
// sets no size of its own, so its root has the browser's (16 px unless the
// player chose larger; "large" is 20 px, "very large" 24 px).
EM_JS(int, spellspin_preferred_text_size, (), {
    var px = parseFloat(getComputedStyle(document.documentElement).fontSize) || 16;
    return px >= 23 ? 150 : (px >= 19 ? 125 : 100);
});

// A player who never chose starts with what the system asks for.
void StartWithSystemPreferences(platform::SettingsStore& store) {
    if (const int32_t size = spellspin_preferred_text_size(); !store.Has(contracts::keys::kTextSize) && size != 100) {
        store.SetInt(contracts::keys::kTextSize, size);
    }
    if (!store.Has(contracts::keys::kReducedMotion) && spellspin_prefers_calm() != 0) {
        store.SetInt(contracts::keys::kReducedMotion, 1);
    }
    if (!store.Has(contracts::keys::kHighContrast) && spellspin_prefers_contrast() != 0) {
        store.SetInt(contracts::keys::kHighContrast, 1);
    }
}

// The menu language as <html lang> writes it.
std::string_view LanguageCode(const platform::SettingsStore& store) {
    switch (store.GetInt(contracts::keys::kLang)) {
        case 1: return "fr";
        case 2: return "zh";
        default: return "en";
    }
}

}  // namespace

WebGame::WebGame()
    : engine_(WebConfig()), backend_(static_cast<platform::web::WebBackend&>(engine_.backend())) {
    RegisterAllBehaviours(engine_.registry());
    platform::BuildSettings settings = platform::ConfiguredSettings();
    settings.serverUrl = PageOrigin();
    engine_.services().Add(std::make_unique<platform::BuildSettings>(std::move(settings)));
    StartWithSystemPreferences(engine_.services().store());
    engine_.screens().Open("MainMenu");
    if (auto failed = engine_.screens().ApplyPending()) {
        failure_ = *failed;
        engine_.log().Error("the game cannot start: " + failure_);
    }
    frameTimes_.reserve(kFrameTimesKept);
    lastMs_ = emscripten_get_now();
}

int32_t WebGame::Frame() {
    const double now = emscripten_get_now();
    // A hidden page gets no frames; the time it was away is not played.
    const bool away = backend_.TakeReturned() || backend_.hidden();
    const double elapsed = away ? 0.0 : now - lastMs_;
    lastMs_ = now;
    // After a sleep every update slept through runs, as in the desktop window.
    const bool slept = backend_.still();
    engine_.RunFrame(static_cast<int64_t>(elapsed * 1000.0),
                     slept ? platform::Engine::CatchUp::Whole : platform::Engine::CatchUp::Bounded);
    // A screen reader that moved to a control of the mirror moves the
    // game's focus there; the ring shows on the next frame, which comes at once.
    const std::string asked = backend_.TakeFocusAsked();
    const bool refocused = !asked.empty() && engine_.FocusOn(asked);
    if (!backend_.still()) {
        mirror_.Update(engine_.drawn(), LanguageCode(engine_.services().store()));
    }
    platform::web::Speak(engine_.services().Get<platform::Announcements>().Drain());
    if (frameTimes_.size() == kFrameTimesKept) {
        frameTimes_.erase(frameTimes_.begin());
    }
    frameTimes_.push_back(emscripten_get_now() - now);
    if (const auto* screen = engine_.screens().current(); screen != nullptr && screen->name() != shownScreen_) {
        shownScreen_ = screen->name();
        spellspin_page_screen(shownScreen_.c_str());
    }
    if (!backend_.still() || refocused) {
        return 0;
    }
    const int64_t sleepUs = engine_.services().scheduler().StillWaitUs();
    return static_cast<int32_t>((sleepUs + 999) / 1000);
}

}  // namespace spellspin::app
