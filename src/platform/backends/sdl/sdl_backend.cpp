/*
 * Runs the game in an SDL window. Events come in through Handle, which acts on window events at
 * once and collects translated input until PollInput hands it over; draw lists go out through
 * WindowRenderer, which skips a list whose digest equals the last one's. ProvideServices has to
 * come before events and frames, as it creates the renderer and sets the display and scheduler
 * they use. The first frame presented starts what was held back: icon, audio device and web
 * requests.
 */
#include "platform/backends/sdl/sdl_backend.h"

#include <utility>

#include <SDL_image.h>

#include "platform/draw/list_digest.h"
#include "platform/backends/sdl/input_translator.h"
#include "platform/device/display.h"
#include "platform/files/paths.h"
#include "platform/log/log.h"
#include "platform/signin/standin_identities.h"
#include "platform/time/scheduler.h"

namespace spellspin::platform::sdl {

WindowRenderer::WindowRenderer(Window& window, std::unique_ptr<Painter> painter, std::function<void()> firstShown)
    : window_(window), painter_(std::move(painter)), firstShown_(std::move(firstShown)) {
    if (window_.keepsPicture()) {
        parts_.emplace(*painter_);
    }
}

// Both memories have to go: the digest, or an unchanged list would be skipped, and the part
// painter's items, or a slightly changed list would be painted only in patches over a lost
// picture.
void WindowRenderer::Invalidate() {
    digest_.reset();
    if (parts_) {
        parts_->Forget();
    }
}

void WindowRenderer::Show(const draw::DrawList& list) {
    // Each item's digest is kept on the way, for the areas that changed.
    const uint64_t digest = draw::DigestOf(list, parts_ ? &looks_ : nullptr);
    // An empty digest equals no value, so the first frame and the one after Invalidate are
    // painted.
    still_ = digest_ == digest;
    if (still_) {
        return;
    }
    digest_ = digest;
    // A field's focus or place changes the picture too, so a still frame moves nothing.
    textInput_.Follow(list, window_.PixelsPerPoint());
    PaintFrame(list);
    Present();
}

// looks_ has to belong to this same list, so both callers take the digest just before.
void WindowRenderer::PaintFrame(const draw::DrawList& list) {
    if (!parts_) {
        painter_->Paint(list);
        return;
    }
    int width = 0;
    int height = 0;
    window_.PixelSize(width, height);
    parts_->Paint(list, looks_, width, height);
}

void WindowRenderer::Present() {
    SDL_RenderPresent(&window_.renderer());
    if (firstShown_) {
        // Emptied before the call, so it runs once even if it leads back here.
        std::exchange(firstShown_, nullptr)();
    }
}

// The list is painted whole and read back before presenting, because SDL leaves the back buffer's
// content undefined after a present. The digest is put back at the end, so showing the same list
// next counts as still. The frame is presented even when reading or writing failed.
std::optional<std::string> WindowRenderer::Screenshot(const draw::DrawList& list, const std::string& file) {
    const uint64_t digest = draw::DigestOf(list, parts_ ? &looks_ : nullptr);
    Invalidate();
    PaintFrame(list);
    int width = 0;
    int height = 0;
    window_.PixelSize(width, height);
    // Read as the PNG keeps it, three bytes a pixel: the window is opaque,
    // and a picture with alpha would be copied once more to be written.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    std::optional<std::string> failed;
    if (!surface || SDL_RenderReadPixels(&window_.renderer(), nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels,
                                         surface->pitch) != 0) {
        failed = std::string("cannot read the window's picture: ") + SDL_GetError();
    } else if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        failed = "cannot write " + file + ": " + IMG_GetError();
    }
    Present();
    digest_ = digest;
    return failed;
}

SdlBackend::SdlBackend(const WindowOptions& options, std::string resourcesDir, std::vector<ClipSource> clips,
                       const std::string& serverUrl)
    : SdlBackend(options, std::move(resourcesDir), std::move(clips), std::make_unique<SystemDevice>(serverUrl),
                 nullptr) {}

SdlBackend::SdlBackend(const WindowOptions& options, std::string resourcesDir, std::vector<ClipSource> clips,
                       ScriptedServices& scripted)
    : SdlBackend(options, std::move(resourcesDir), std::move(clips), nullptr, &scripted) {}

// Members are built in the order the header declares them: SDL starts before the font thread, and
// window_ reads resourcesDir before resourcesDir_ moves it away. One of device and scripted is
// null, and ProvideServices picks the services by that.
SdlBackend::SdlBackend(const WindowOptions& options, std::string resourcesDir, std::vector<ClipSource> clips,
                       std::unique_ptr<SystemDevice> device, ScriptedServices* scripted)
    : library_(SdlLibrary::Parts::Window),
      fonts_(std::async(std::launch::async, FindFontFiles)),
      measurer_(fonts_),
      window_(options, JoinPath(JoinPath(resourcesDir, "art"), "appIcon.svg")),
      resourcesDir_(std::move(resourcesDir)),
      artStore_(options.artStore),
      clips_(std::move(clips)),
      device_(std::move(device)),
      scripted_(scripted),
      facebook_(ConfiguredIdentities()),
      apple_(ConfiguredIdentities()) {}

SdlBackend::~SdlBackend() = default;

void SdlBackend::ProvideServices(Services& services) {
    Log& log = services.log();
    log.Note("window renderer: " + window_.rendererName() + (window_.vsync() ? " with vsync" : " without vsync"));
    audio_ = std::make_unique<SdlAudio>(log, clips_);
    // The audio's thread works on a copy of its own, so these are no longer needed.
    clips_.clear();
    services.Use<draw::TextMeasurer>(measurer_);
    if (scripted_ != nullptr) {
        heardAndRecorded_ = std::make_unique<TeeAudio>(*audio_, scripted_->audio());
        services.Use<Audio>(*heardAndRecorded_);
        scripted_->Provide(services);
    } else {
        services.Use<Audio>(*audio_);
        requests_ = std::make_unique<CurlWebRequests>(log, /*held=*/true);
        services.Use<WebRequests>(*requests_);
        services.Use<Device>(*device_);
        services.Use<ShareSheet>(shareSheet_);
    }
    services.Use<Facebook>(facebook_);
    services.Use<AppleSignIn>(apple_);
    // Comes after audio_ and requests_, which the first frame's callback uses.
    renderer_ = std::make_unique<WindowRenderer>(
        window_, std::make_unique<Painter>(window_.renderer(), fonts_, JoinPath(resourcesDir_, "art"), log, artStore_),
        [this] { FirstFrameShown(); });
    display_ = &services.display();
    scheduler_ = &services.scheduler();
    UpdateDisplaySize();
}

void SdlBackend::FirstFrameShown() {
    window_.ShowIcon();
    audio_->Open();
    // Empty in a script, whose own services take the requests.
    if (requests_) {
        requests_->Release();
    }
}

void SdlBackend::UpdateDisplaySize() {
    int width = 0;
    int height = 0;
    window_.PixelSize(width, height);
    display_->width = width;
    display_->height = height;
}

void SdlBackend::LeaveWindow() {
    // A script keeps its own time; only the player's game pauses.
    if (scripted_ == nullptr) {
        pause_.Leave(*scheduler_);
    }
}

void SdlBackend::Handle(const SDL_Event& event) {
    // A long composition's text is SDL's to allocate and ours to free.
    const struct FreeEditedText {
        const SDL_Event& event;
        // A destructor, so the text is freed on every return below, and only after Translate has
        // read it.
        ~FreeEditedText() {
            if (event.type == SDL_TEXTEDITING_EXT) {
                SDL_free(event.editExt.text);
            }
        }
    } freeEditedText{event};
    if (event.type == SDL_QUIT) {
        quit_ = true;
        return;
    }
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
                minimised_ = true;
                LeaveWindow();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST: LeaveWindow(); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                minimised_ = false;
                pause_.Return(*scheduler_);
                renderer_->Invalidate();
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                UpdateDisplaySize();
                renderer_->Invalidate();
                break;
            case SDL_WINDOWEVENT_EXPOSED: renderer_->Invalidate(); break;
            default: break;
        }
        return;
    }
    // SDL gives touch positions as fractions of the window from 0 to 1, so translating them needs
    // its size in pixels.
    int width = 0;
    int height = 0;
    window_.PixelSize(width, height);
    const bool finger = event.type == SDL_FINGERDOWN || event.type == SDL_FINGERUP;
    const PointerScale scale{window_.PixelsPerPoint(), static_cast<float>(width), static_cast<float>(height),
                             finger ? SDL_GetNumTouchFingers(event.tfinger.touchId) : 0};
    if (auto translated = Translate(event, scale)) {
        pending_.push_back(std::move(*translated));
    }
}

void SdlBackend::TakeWindowEvents() {
    SDL_PumpEvents();
    SDL_Event event;
    // Takes just these two types out of the queue; SDL_PollEvent would remove the player's input
    // as well. Quit events are taken first, whatever order they came in.
    for (const Uint32 type : {SDL_QUIT, SDL_WINDOWEVENT}) {
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, type, type) == 1) {
            Handle(event);
        }
    }
}

void SdlBackend::PollInput(std::vector<InputEvent>& out) {
    // Facebook's results come in with the platform's other events.
    facebook_.Deliver();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event);
    }
    // pending_ may already hold input from events the frame loop gave to Handle; that was taken
    // earlier, so it stays in front. out is added to, not replaced.
    for (InputEvent& e : pending_) {
        out.push_back(std::move(e));
    }
    pending_.clear();
}

}  // namespace spellspin::platform::sdl
