#include "platform/backends/web/web_backend.h"

#include <emscripten.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/backends/web/fetch_web_requests.h"
#include "platform/device/display.h"
#include "platform/log/log.h"
#include "platform/signin/standin_identities.h"
#include "platform/time/scheduler.h"

namespace spellspin::platform::web {

namespace {

// The kinds of SpellSpinPage's input queue (page.js).
enum PageEvent {
    kDown = 0, kUp = 1, kText = 2, kKey = 3, kHidden = 4, kShown = 5, kMove = 6, kWheel = 7, kComposing = 8,
    kFocus = 9, kNone = -1
};

// The browser's names of the game's keys (KeyboardEvent.key, and
// "Shift+Tab"), the one table the page learns them from: the page takes
// these keys from the browser and hands them over by name. A letter comes
// by its own name.
constexpr std::array<std::pair<std::string_view, Key>, 14> kKeyNames = {{
    {"Backspace", Key::Backspace}, {"Enter", Key::Enter},       {"Escape", Key::Escape},
    {"ArrowUp", Key::Up},          {"ArrowDown", Key::Down},    {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right},    {"PageUp", Key::PageUp},     {"PageDown", Key::PageDown},
    {"Home", Key::Home},           {"End", Key::End},           {"Tab", Key::Tab},
    {"Shift+Tab", Key::BackTab},   {" ", Key::Space},
}};

std::string KeyNamesJson() {
    std::string json = "[";
    for (const auto& [name, key] : kKeyNames) {
        json += (json.size() > 1 ? ",\"" : "\"") + std::string(name) + "\"";
    }
    return json + "]";
}

// The key of a name the page sent; nothing for a name the game has no key
// for, which it then ignores.
std::optional<InputEvent> KeyNamed(std::string_view name) {
    if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z'))) {
        return InputEvent::Letter(name[0]);
    }
    for (const auto& [known, key] : kKeyNames) {
        if (known == name) {
            return InputEvent::Pressed(key);
        }
    }
    return std::nullopt;
}
constexpr std::size_t kTextRoom = 256;

// Takes the oldest event of the page's queue: its kind, a point for the
// pointer and the wheel's notches, the text or the key's name; kNone when
// the queue is empty.
EM_JS(int, spellspin_take_event, (float* xyAmount, char* text, int room), {
    var e = SpellSpinPage.queue.shift();
    if (!e) return -1;
    HEAPF32[xyAmount >> 2] = e.x || 0;
    HEAPF32[(xyAmount >> 2) + 1] = e.y || 0;
    HEAPF32[(xyAmount >> 2) + 2] = e.amount || 0;
    stringToUTF8(e.text || "", text, room);
    return e.kind;
});

EM_JS(int, spellspin_canvas_width, (), { SpellSpinPage.fit(); return SpellSpinPage.canvas.width; });
EM_JS(int, spellspin_canvas_height, (), { return SpellSpinPage.canvas.height; });
// The page's safe area, in canvas pixels: left, top, right and bottom.
EM_JS(void, spellspin_safe_area, (int32_t* insets), {
    var safe = SpellSpinPage.safeArea();
    for (var i = 0; i < 4; ++i) HEAP32[(insets >> 2) + i] = safe[i];
});
EM_JS(void, spellspin_start_page, (const char* keyNames), { SpellSpinPage.start(JSON.parse(UTF8ToString(keyNames))); });
EM_JS(int, spellspin_page_returned, (), { return SpellSpinPage.takeReturned() ? 1 : 0; });

}  // namespace

WebBackend::WebBackend(std::vector<ClipSource> clips)
    : renderer_(measurer_), clips_(std::move(clips)), facebook_(ConfiguredIdentities()), apple_(ConfiguredIdentities()) {
    spellspin_start_page(KeyNamesJson().c_str());
}

WebBackend::~WebBackend() = default;

void WebBackend::ProvideServices(Services& services) {
    Log& log = services.log();
    audio_ = std::make_unique<WebAudio>(log, std::move(clips_));
    services.Use<Audio>(*audio_);
    services.Use<draw::TextMeasurer>(measurer_);
    auto requests = std::make_unique<FetchWebRequests>(log);
    device_ = std::make_unique<BrowserDevice>(requests->health());
    requests_ = std::move(requests);
    services.Use<WebRequests>(*requests_);
    services.Use<Device>(*device_);
    services.Use<ShareSheet>(shareSheet_);
    services.Use<Facebook>(facebook_);
    services.Use<AppleSignIn>(apple_);
    services.Use<ScreenGate>(gate_);
    display_ = &services.display();
    scheduler_ = &services.scheduler();
    UpdateDisplaySize();
}

void WebBackend::UpdateDisplaySize() {
    const int width = spellspin_canvas_width();
    const int height = spellspin_canvas_height();
    std::array<int32_t, 4> insets{};
    spellspin_safe_area(insets.data());
    const SafeArea safe{insets[0], insets[1], insets[2], insets[3]};
    if (display_->width != width || display_->height != height || display_->safeArea != safe) {
        display_->width = width;
        display_->height = height;
        display_->safeArea = safe;
        // A new safe area moves the canvas in the window.
        renderer_.Invalidate();
    }
    // A canvas given a new size has lost its picture.
    renderer_.SetWindow(width, height);
}

bool WebBackend::TakeReturned() { return spellspin_page_returned() != 0; }

void WebBackend::PollInput(std::vector<InputEvent>& out) {
    // Facebook's results come in with the platform's other events.
    facebook_.Deliver();
    UpdateDisplaySize();
    std::array<float, 3> xyAmount{};
    std::array<char, kTextRoom> text{};
    for (int kind = spellspin_take_event(xyAmount.data(), text.data(), kTextRoom); kind != kNone;
         kind = spellspin_take_event(xyAmount.data(), text.data(), kTextRoom)) {
        switch (kind) {
            case kDown: out.push_back(InputEvent::Down(xyAmount[0], xyAmount[1])); break;
            case kUp: out.push_back(InputEvent::Up(xyAmount[0], xyAmount[1])); break;
            case kMove: out.push_back(InputEvent::Move(xyAmount[0], xyAmount[1])); break;
            case kWheel: out.push_back(InputEvent::Wheel(xyAmount[0], xyAmount[1], xyAmount[2])); break;
            case kText: out.push_back(InputEvent::Typed(text.data())); break;
            case kComposing: out.push_back(InputEvent::Composing(text.data())); break;
            case kKey:
                if (auto pressed = KeyNamed(text.data())) {
                    out.push_back(std::move(*pressed));
                }
                break;
            case kFocus: focusAsked_ = text.data(); break;
            case kHidden: pause_.Leave(*scheduler_); break;
            case kShown:
                pause_.Return(*scheduler_);
                renderer_.Invalidate();
                break;
            default: break;
        }
    }
}

}  // namespace spellspin::platform::web
