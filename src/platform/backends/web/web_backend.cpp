#include "platform/backends/web/web_backend.h"

#include <emscripten.h>

#include <array>
#include <string>

#include "platform/backends/web/fetch_web_requests.h"
#include "platform/device/display.h"
#include "platform/log/log.h"
#include "platform/signin/standin_identities.h"
#include "platform/time/scheduler.h"

namespace spellspin::platform::web {

namespace {

// The kinds of SpellSpinPage's input queue (page.js).
enum PageEvent {
    kDown = 0, kUp = 1, kText = 2, kKey = 3, kHidden = 4, kShown = 5, kMove = 6, kWheel = 7, kComposing = 8, kNone = -1
};
constexpr std::size_t kTextRoom = 256;

// Takes the oldest event of the page's queue: its kind, a point for the
// pointer and the wheel's notches, the text or the key number; kNone when
// the queue is empty.
EM_JS(int, spellspin_take_event, (float* xyAmount, char* text, int room, int* key), {
    var e = SpellSpinPage.queue.shift();
    if (!e) return -1;
    HEAPF32[xyAmount >> 2] = e.x || 0;
    HEAPF32[(xyAmount >> 2) + 1] = e.y || 0;
    HEAPF32[(xyAmount >> 2) + 2] = e.amount || 0;
    HEAP32[key >> 2] = e.key || 0;
    stringToUTF8(e.text || "", text, room);
    return e.kind;
});

EM_JS(int, spellspin_canvas_width, (), { SpellSpinPage.fit(); return SpellSpinPage.canvas.width; });
EM_JS(int, spellspin_canvas_height, (), { return SpellSpinPage.canvas.height; });
EM_JS(void, spellspin_start_page, (), { SpellSpinPage.start(); });
EM_JS(int, spellspin_page_returned, (), { return SpellSpinPage.takeReturned() ? 1 : 0; });

Key KeyOf(int number) {
    constexpr std::array<Key, 9> kKeys = {Key::Backspace, Key::Enter, Key::Escape, Key::Up, Key::Down,
                                          Key::PageUp, Key::PageDown, Key::Home, Key::End};
    return number >= 0 && number < static_cast<int>(kKeys.size()) ? kKeys[static_cast<std::size_t>(number)] : Key::Escape;
}

}  // namespace

WebBackend::WebBackend(std::vector<ClipSource> clips)
    : clips_(std::move(clips)), facebook_(ConfiguredIdentities()), apple_(ConfiguredIdentities()) {
    spellspin_start_page();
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
    display_ = &services.display();
    scheduler_ = &services.scheduler();
    UpdateDisplaySize();
}

void WebBackend::UpdateDisplaySize() {
    const int width = spellspin_canvas_width();
    const int height = spellspin_canvas_height();
    if (display_->width != width || display_->height != height) {
        display_->width = width;
        display_->height = height;
        // A canvas given a new size has lost its picture.
        renderer_.Invalidate();
    }
}

bool WebBackend::TakeReturned() { return spellspin_page_returned() != 0; }

void WebBackend::PollInput(std::vector<InputEvent>& out) {
    // Facebook's results come in with the platform's other events.
    facebook_.Deliver();
    UpdateDisplaySize();
    std::array<float, 3> xyAmount{};
    std::array<char, kTextRoom> text{};
    int key = 0;
    for (int kind = spellspin_take_event(xyAmount.data(), text.data(), kTextRoom, &key); kind != kNone;
         kind = spellspin_take_event(xyAmount.data(), text.data(), kTextRoom, &key)) {
        switch (kind) {
            case kDown: out.push_back(InputEvent::Down(xyAmount[0], xyAmount[1])); break;
            case kUp: out.push_back(InputEvent::Up(xyAmount[0], xyAmount[1])); break;
            case kMove: out.push_back(InputEvent::Move(xyAmount[0], xyAmount[1])); break;
            case kWheel: out.push_back(InputEvent::Wheel(xyAmount[0], xyAmount[1], xyAmount[2])); break;
            case kText: out.push_back(InputEvent::Typed(text.data())); break;
            case kComposing: out.push_back(InputEvent::Composing(text.data())); break;
            case kKey: out.push_back(InputEvent::Pressed(KeyOf(key))); break;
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
