// Probes for the browser tests and benchmarks, called through Module.ccall.
// They are linked only into the test build (spellspin-web-test): the build
// players get has none of them, so no page console can read the game's
// state or change its clock.
#include <emscripten.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/web/web_game.h"
#include "platform/backends/web/web_backend.h"
#include "platform/scene/ui_object.h"
#include "platform/screens/screen.h"
#include "platform/time/scheduler.h"

namespace {

// The text a probe hands back, kept until the next probe.
std::string probeReply;

// An object of the current screen, shown or not; null when there is none.
const spellspin::platform::UiObject* ObjectNamed(const char* name) {
    auto* screen = spellspin::app::RunningGame().engine().screens().current();
    return screen != nullptr ? spellspin::platform::FindIncludingInactive(screen->root(), name) : nullptr;
}

}  // namespace

extern "C" {

// The window box of an object as the current frame draws it, the dialog
// layer included, "left top width height" in canvas pixels, or the empty
// text when it is not drawn.
EMSCRIPTEN_KEEPALIVE const char* spellspin_probe_box(const char* name) {
    probeReply.clear();
    for (const auto& item : spellspin::app::RunningGame().engine().CurrentDrawList().items) {
        if (item.object->name() == name) {
            probeReply = std::to_string(item.window.left) + " " + std::to_string(item.window.top) + " " +
                         std::to_string(item.window.width) + " " + std::to_string(item.window.height);
        }
    }
    return probeReply.c_str();
}

// The window box of the plate high contrast draws under an object's text,
// "left top width height" in canvas pixels, or the empty text when it has
// none this frame.
EMSCRIPTEN_KEEPALIVE const char* spellspin_probe_plate(const char* name) {
    probeReply.clear();
    for (const auto& item : spellspin::app::RunningGame().engine().CurrentDrawList().items) {
        if (item.object->name() == name && item.plate) {
            const auto& box = item.plate->window;
            probeReply = std::to_string(box.left) + " " + std::to_string(box.top) + " " + std::to_string(box.width) +
                         " " + std::to_string(box.height);
        }
    }
    return probeReply.c_str();
}

// The current screen's name.
EMSCRIPTEN_KEEPALIVE const char* spellspin_probe_screen() {
    auto* screen = spellspin::app::RunningGame().engine().screens().current();
    probeReply = screen != nullptr ? screen->name() : std::string();
    return probeReply.c_str();
}

// A label's text, or what was typed into an input field.
EMSCRIPTEN_KEEPALIVE const char* spellspin_probe_text(const char* name) {
    probeReply.clear();
    if (const auto* object = ObjectNamed(name); object != nullptr && object->label) {
        probeReply = object->label->text;
    } else if (object != nullptr && object->input) {
        probeReply = object->input->text;
    }
    return probeReply.c_str();
}

// What an input method is composing in an input field, not yet typed.
EMSCRIPTEN_KEEPALIVE const char* spellspin_probe_composing(const char* name) {
    probeReply.clear();
    if (const auto* object = ObjectNamed(name); object != nullptr && object->input) {
        probeReply = object->input->composition;
    }
    return probeReply.c_str();
}

// The game's fixed updates run since it started, as decimal text: what a
// frame played of the time it was handed.
EMSCRIPTEN_KEEPALIVE const char* spellspin_probe_updates() {
    probeReply = std::to_string(spellspin::app::RunningGame().engine().updates());
    return probeReply.c_str();
}

// Runs the game's clock faster, so a test plays a whole game in seconds.
EMSCRIPTEN_KEEPALIVE void spellspin_probe_time_scale(double scale) {
    spellspin::app::RunningGame().engine().services().scheduler().SetTimeScale(scale);
}

// The median of the recent frames' times in milliseconds, and how many.
EMSCRIPTEN_KEEPALIVE const char* spellspin_probe_frame_times() {
    std::vector<double> times = spellspin::app::RunningGame().frameTimes();
    double median = 0.0;
    if (!times.empty()) {
        std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2), times.end());
        median = times[times.size() / 2];
    }
    probeReply = std::to_string(median) + " " + std::to_string(times.size());
    return probeReply.c_str();
}

// The part of the canvas the last painted frame painted, from 0 to 1, as
// decimal text.
EMSCRIPTEN_KEEPALIVE const char* spellspin_probe_painted_share() {
    auto& backend = static_cast<spellspin::platform::web::WebBackend&>(spellspin::app::RunningGame().engine().backend());
    probeReply = std::to_string(backend.canvasRenderer().paintedShare());
    return probeReply.c_str();
}

// Paints the tree as it stands now, at once, with no update between: as a
// frame would (only where it changed since the last painted frame), or
// whole. Answers the part of the canvas painted, as decimal text.
EMSCRIPTEN_KEEPALIVE const char* spellspin_probe_paint(int whole) {
    auto& engine = spellspin::app::RunningGame().engine();
    auto& renderer = static_cast<spellspin::platform::web::WebBackend&>(engine.backend()).canvasRenderer();
    struct Current final : spellspin::platform::draw::ListSource {
        explicit Current(spellspin::platform::Engine& e) : engine(e) {}
        const spellspin::platform::draw::DrawList& CurrentDrawList() override { return engine.CurrentDrawList(); }
        spellspin::platform::Engine& engine;
    } current(engine);
    if (whole != 0) {
        renderer.Invalidate();
    }
    renderer.Draw(current);
    probeReply = std::to_string(renderer.still() ? 0.0f : renderer.paintedShare());
    return probeReply.c_str();
}

}  // extern "C"
