#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/backends/backend.h"
#include "platform/backends/sdl/focus_pause.h"
#include "platform/backends/web/browser_device.h"
#include "platform/backends/web/browser_share_sheet.h"
#include "platform/backends/web/canvas_measurer.h"
#include "platform/backends/web/canvas_renderer.h"
#include "platform/backends/web/later_files_gate.h"
#include "platform/backends/web/web_audio.h"
#include "platform/net/web_requests.h"
#include "platform/signin/local_apple_sign_in.h"
#include "platform/signin/local_facebook.h"

namespace spellspin::platform {
class Scheduler;
struct Display;
}  // namespace spellspin::platform

namespace spellspin::platform::web {

// The game in a browser page: a canvas the size of the page, one finger or
// the mouse and its wheel, the on-screen keyboard for input fields, WebAudio, fetch to the
// server that served the page, localStorage for the settings.
class WebBackend final : public Backend {
public:
    // `clips` are the sounds the game plays.
    explicit WebBackend(std::vector<ClipSource> clips);
    ~WebBackend() override;

    void ProvideServices(Services& services) override;
    void PollInput(std::vector<InputEvent>& out) override;
    draw::Renderer& renderer() override { return renderer_; }
    CanvasRenderer& canvasRenderer() { return renderer_; }

    // Whether the page is out of sight: the browser then runs no frames, and
    // the time away is not played when it returns.
    bool hidden() const { return pause_.paused(); }
    // Whether the page came back into sight since the last call: its first
    // frame then comes long after the last one, and none of that is played.
    bool TakeReturned();
    // Whether the last frame was the same picture as the one before.
    bool still() const { return renderer_.still(); }
    // The control the page's mirror moved the focus to since the last call
    // (a screen reader went there), by its object's name; empty when none.
    std::string TakeFocusAsked() { return std::exchange(focusAsked_, {}); }

private:
    void UpdateDisplaySize();

    CanvasMeasurer measurer_;
    CanvasRenderer renderer_;
    std::vector<ClipSource> clips_;
    std::unique_ptr<WebAudio> audio_;
    std::unique_ptr<WebRequests> requests_;
    std::unique_ptr<BrowserDevice> device_;
    BrowserShareSheet shareSheet_;
    LocalFacebook facebook_;
    LocalAppleSignIn apple_;
    LaterFilesGate gate_;
    sdl::FocusPause pause_;
    Display* display_ = nullptr;
    Scheduler* scheduler_ = nullptr;
    std::string focusAsked_;
};

}  // namespace spellspin::platform::web
