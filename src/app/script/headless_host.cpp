/*
 * Runs scripts without a window: taps and keys go straight into the headless backend's event
 * queue, and a resize just rewrites the display size. MakeBackend must come before the calls that
 * reach the backend, because it sets the pointer they use. The caller owns the backend; this host
 * only borrows it, so it must not use the pointer once the backend is gone. An empty optional from
 * these methods means there is no error to report.
 */
#include "app/script/script_driver.h"
#include "app/script/script_host.h"
#include "platform/backends/headless/headless_backend.h"

namespace spellspin::app {

namespace {

class HeadlessHost final : public ScriptHost {
public:
    std::unique_ptr<platform::Backend> MakeBackend(const DriverOptions& options) override {
        using Network = platform::HeadlessBackend::Network;
        // Without a server address the network is the scripted one; naming a server switches to
        // real requests.
        auto made = std::make_unique<platform::HeadlessBackend>(options.server.empty() ? Network::Scripted
                                                                                       : Network::Real);
        backend_ = made.get();
        return made;
    }

    platform::ScriptedServices& scripted() override { return backend_->scripted(); }
    platform::LocalFacebook& facebook() override { return backend_->facebook(); }
    platform::LocalAppleSignIn& apple() override { return backend_->apple(); }

    std::optional<std::string> QueueTap(float x, float y) override {
        backend_->Queue(platform::InputEvent::Down(x, y));
        backend_->Queue(platform::InputEvent::Up(x, y));
        return std::nullopt;
    }

    std::optional<std::string> QueueKey(const platform::InputEvent& key, const std::string& text) override {
        backend_->Queue(key);
        // The key press goes in ahead of the text it types; a key that types nothing queues one
        // event.
        if (!text.empty()) {
            backend_->Queue(platform::InputEvent::Typed(text));
        }
        return std::nullopt;
    }

    std::optional<std::string> Resize(platform::Engine& engine, int32_t width, int32_t height) override {
        engine.services().display() = {width, height};
        return std::nullopt;
    }

    std::optional<std::string> Stopped() override { return std::nullopt; }
    void Idle(platform::Engine&) override {}

protected:
    bool MayPass() const override { return backend_->Idle(); }

private:
    platform::HeadlessBackend* backend_ = nullptr;
};

}  // namespace

std::unique_ptr<ScriptHost> MakeHeadlessHost() { return std::make_unique<HeadlessHost>(); }

}  // namespace spellspin::app
