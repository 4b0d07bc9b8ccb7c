#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/tee_audio.h"
#include "platform/backends/backend.h"
#include "platform/backends/headless/scripted_services.h"
#include "platform/backends/sdl/focus_pause.h"
#include "platform/backends/sdl/font_set.h"
#include "platform/backends/sdl/painter.h"
#include "platform/backends/sdl/part_painter.h"
#include "platform/backends/sdl/sdl_audio.h"
#include "platform/backends/sdl/sdl_library.h"
#include "platform/backends/sdl/sdl_share_sheet.h"
#include "platform/backends/sdl/text_input_place.h"
#include "platform/backends/sdl/ttf_measurer.h"
#include "platform/backends/sdl/window.h"
#include "platform/device/system_device.h"
#include "platform/net/curl_web_requests.h"
#include "platform/signin/local_apple_sign_in.h"
#include "platform/signin/local_facebook.h"

namespace spellspin::platform {
class Scheduler;
struct Display;
}  // namespace spellspin::platform

namespace spellspin::platform::sdl {

// Paints each frame into the window, unless it shows what the last one did.
class WindowRenderer final : public draw::Renderer {
public:
    // `firstShown` is called once, when the first frame is on the screen.
    WindowRenderer(Window& window, std::unique_ptr<Painter> painter, std::function<void()> firstShown);
    void Draw(draw::ListSource& frame) override { Show(frame.CurrentDrawList()); }
    void Show(const draw::DrawList& list);
    // The next frame is painted whole even when unchanged (the window was exposed).
    void Invalidate();
    // Whether the last frame was the same picture as the one before.
    bool still() const { return still_; }
    // The part of the window the last painted frame covered, from 0 to 1.
    float paintedShare() const { return parts_ ? parts_->paintedShare() : 1.0f; }
    // Paints the list and writes what the window shows into a PNG; the
    // reason when it cannot.
    std::optional<std::string> Screenshot(const draw::DrawList& list, const std::string& file);

private:
    void PaintFrame(const draw::DrawList& list);
    void Present();

    Window& window_;
    std::unique_ptr<Painter> painter_;
    std::function<void()> firstShown_;
    // Only the software renderer's window keeps its pixels from one frame to
    // the next; a GPU renderer's back buffer is painted whole each frame.
    std::optional<PartPainter> parts_;
    std::vector<uint64_t> looks_;
    TextInputPlace textInput_;
    std::optional<uint64_t> digest_;
    bool still_ = false;
};

// The desktop: an SDL window with mouse, touch and keyboard, SDL audio and
// text in the fonts fontconfig finds.
class SdlBackend final : public Backend {
public:
    // Requests go through curl to the game server at `serverUrl`. Throws
    // std::runtime_error with a reason for the player.
    // `clips` are the sounds the game plays.
    SdlBackend(const WindowOptions& options, std::string resourcesDir, std::vector<ClipSource> clips,
               const std::string& serverUrl);
    // A script's window (spellspin --script): the requests, the device and
    // the record of sounds are the script's, each clip is heard as well, and
    // the window's focus does not pause the game, so a run comes out the same
    // however the player moves between windows while watching it.
    SdlBackend(const WindowOptions& options, std::string resourcesDir, std::vector<ClipSource> clips,
               ScriptedServices& scripted);
    ~SdlBackend() override;

    void ProvideServices(Services& services) override;
    void PollInput(std::vector<InputEvent>& out) override;
    draw::Renderer& renderer() override { return *renderer_; }

    // Takes one event the frame loop waited for.
    void Handle(const SDL_Event& event);
    // Takes the window's events that have arrived (a new size, focus, being
    // closed), and leaves the player's input queued for the next frame.
    void TakeWindowEvents();
    bool quitRequested() const { return quit_; }
    bool minimised() const { return minimised_; }
    bool still() const { return renderer_->still(); }
    Window& window() { return window_; }
    FontSet& fonts() { return fonts_; }
    WindowRenderer& windowRenderer() { return *renderer_; }
    LocalFacebook& facebook() { return facebook_; }
    LocalAppleSignIn& apple() { return apple_; }

private:
    SdlBackend(const WindowOptions& options, std::string resourcesDir, std::vector<ClipSource> clips,
               std::unique_ptr<SystemDevice> device, ScriptedServices* scripted);
    // What the first picture did not need (the window's icon, the audio
    // device, the network library) comes once it is on the screen.
    void FirstFrameShown();
    void UpdateDisplaySize();
    void LeaveWindow();

    SdlLibrary library_;
    // Fontconfig reads its whole configuration to find the fonts, a tenth of
    // the work before the first frame: that runs on a thread until the first
    // text. Only once SDL has started: with a second thread alive, each of
    // the half a million characters X reads of its compose table takes a
    // lock, which made SDL's start a third slower.
    FontSet fonts_;
    TtfMeasurer measurer_;
    Window window_;
    std::string resourcesDir_;
    std::string artStore_;
    std::vector<ClipSource> clips_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<WindowRenderer> renderer_;
    // The player's own: the scripted services stand in for both in a script.
    std::unique_ptr<CurlWebRequests> requests_;
    std::unique_ptr<SystemDevice> device_;
    ScriptedServices* scripted_ = nullptr;
    std::unique_ptr<TeeAudio> heardAndRecorded_;
    SdlShareSheet shareSheet_;
    LocalFacebook facebook_;
    LocalAppleSignIn apple_;
    FocusPause pause_;
    Display* display_ = nullptr;
    Scheduler* scheduler_ = nullptr;
    std::vector<InputEvent> pending_;
    bool quit_ = false;
    bool minimised_ = false;
};

}  // namespace spellspin::platform::sdl
