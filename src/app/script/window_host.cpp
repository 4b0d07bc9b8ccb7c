/*
 * Runs a script's game in a real SDL window. It builds the backend the engine will use, turns
 * scripted taps and keys into SDL events, and keeps the window painted while no frames run.
 * MakeBackend has to come before the other calls, because the scripted services and the backend
 * pointer are empty until then.
 */
#include "app/script/window_host.h"

#include <cmath>

#include "app/script/script_driver.h"
#include "platform/backends/sdl/pushed_click.h"
#include "platform/backends/sdl/sdl_backend.h"
#include "platform/device/display.h"
#include "themes/theme_tunes.h"

namespace spellspin::app {

namespace {

namespace sdl = platform::sdl;

// A window manager may take a moment to give a window its new size.
constexpr Uint64 kResizeWaitMs = 5000;

class WindowHost final : public ScriptHost {
public:
    WindowHost(const sdl::WindowOptions& window, std::string resourcesDir)
        : window_(window), resourcesDir_(std::move(resourcesDir)) {}

    // The services are made first because the backend is built on a reference to them. The caller
    // owns the returned backend; this host keeps only a plain pointer. A second call would replace
    // the services, so an engine from an earlier call must be gone by then.
    std::unique_ptr<platform::Backend> MakeBackend(const DriverOptions& options) override {
        using Network = platform::ScriptedServices::Network;
        // An empty server address means that no --server was given.
        scripted_ = std::make_unique<platform::ScriptedServices>(options.server.empty() ? Network::Scripted
                                                                                          : Network::Real);
        auto made = std::make_unique<sdl::SdlBackend>(window_, resourcesDir_, themes::GameClips(), *scripted_);
        backend_ = made.get();
        return made;
    }

    platform::ScriptedServices& scripted() override { return *scripted_; }
    platform::LocalFacebook& facebook() override { return backend_->facebook(); }
    platform::LocalAppleSignIn& apple() override { return backend_->apple(); }

    std::optional<std::string> QueueTap(float x, float y) override { return sdl::PushClick(backend_->window(), x, y); }

    std::optional<std::string> QueueKey(const platform::InputEvent& key, const std::string& text) override {
        return sdl::PushKey(backend_->window(), key, text);
    }

    // Takes pixels, while SDL sets sizes in points: at 2 pixels per point, 1280x720 is asked for
    // as 640x360. It then waits until the engine's display reports exactly the size asked for, or
    // returns an error at the deadline.
    std::optional<std::string> Resize(platform::Engine& engine, int32_t width, int32_t height) override {
        sdl::Window& window = backend_->window();
        const float perPoint = window.PixelsPerPoint();
        SDL_SetWindowSize(&window.window(), static_cast<int>(std::lround(static_cast<float>(width) / perPoint)),
                          static_cast<int>(std::lround(static_cast<float>(height) / perPoint)));
        // Must stay a reference: taking window events updates the display, and a copy would never
        // show the new size.
        const platform::Display& display = engine.services().display();
        const Uint64 deadline = SDL_GetTicks64() + kResizeWaitMs;
        // Events are taken before each comparison, so a change already queued is seen without a
        // delay.
        for (backend_->TakeWindowEvents(); display.width != width || display.height != height;
             backend_->TakeWindowEvents()) {
            if (SDL_GetTicks64() >= deadline) {
                return "the game's window did not take the size " + std::to_string(width) + "x" +
                       std::to_string(height) + ": it stays " + std::to_string(display.width) + "x" +
                       std::to_string(display.height) + " (a full-screen window keeps the screen's size)";
            }
            // Gives up the processor briefly between checks instead of spinning.
            SDL_Delay(1);
        }
        return std::nullopt;
    }

    // An empty result means the script may go on.
    std::optional<std::string> Stopped() override {
        if (backend_->quitRequested()) {
            return "the game was told to quit: its window was closed or the program interrupted";
        }
        return std::nullopt;
    }

    // Runs no update: it takes the waiting events, then repaints the game as it stands, so the
    // window keeps responding without game time passing.
    void Idle(platform::Engine& engine) override {
        backend_->TakeWindowEvents();
        backend_->windowRenderer().Show(engine.CurrentDrawList());
    }

protected:
    // Each frame is painted and takes the window's events.
    bool MayPass() const override { return false; }

private:
    sdl::WindowOptions window_;
    std::string resourcesDir_;
    // The engine's backend uses these; the driver ends its engine first.
    std::unique_ptr<platform::ScriptedServices> scripted_;
    // Not owned. It is null before MakeBackend and valid only while the caller keeps that backend.
    sdl::SdlBackend* backend_ = nullptr;
};

}  // namespace

std::unique_ptr<ScriptHost> MakeWindowHost(const sdl::WindowOptions& window, std::string resourcesDir) {
    return std::make_unique<WindowHost>(window, std::move(resourcesDir));
}

}  // namespace spellspin::app
