#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/behaviours.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/engine.h"
#include "platform/files/build_settings.h"
#include "platform/screens/layout_loader.h"
#include "platform/screens/screen.h"

namespace spellspin::game::testing {

// A quiet headless engine that knows every behaviour of the game, with a
// seeded generator, stepped by the headless backend's frame clock.
class GameEngineTest : public ::testing::Test {
protected:
    explicit GameEngineTest(uint64_t seed = 1) : engine_(QuietConfig(backendMade_)), backend_(*backendMade_) {
        app::RegisterAllBehaviours(engine_.registry());
        // As the programs do: the game-over screen sends to the build's server.
        engine_.services().Add(std::make_unique<platform::BuildSettings>(platform::ConfiguredSettings()));
        engine_.services().random().Seed(seed);
    }

    static platform::EngineConfig QuietConfig(platform::HeadlessBackend*& made) {
        platform::EngineConfig config;
        config.logToStderr = false;
        auto backend = std::make_unique<platform::HeadlessBackend>();
        made = backend.get();
        config.backend = std::move(backend);
        return config;
    }

    // Opens a screen of Resources/screens; the test fails when it does not load.
    platform::Screen& Open(const std::string& name) {
        engine_.screens().Open(name);
        const auto error = engine_.screens().ApplyPending();
        EXPECT_FALSE(error) << *error;
        return *engine_.screens().current();
    }

    // A screen of its own built from layout text, not yet loaded.
    std::unique_ptr<platform::Screen> Build(const std::string& json, const std::string& file = "Test.json") {
        auto screen = std::make_unique<platform::Screen>("Test", file, engine_.services(), engine_.screens(),
                                                         engine_.registry());
        platform::BuildLayout(json, *screen, engine_.registry());
        return screen;
    }

    void Frames(int64_t n) {
        for (int64_t i = 0; i < n; ++i) {
            engine_.RunFrame(backend_.clock().Tick());
        }
    }

    platform::HeadlessBackend* backendMade_ = nullptr;
    platform::Engine engine_;
    platform::HeadlessBackend& backend_;
};

}  // namespace spellspin::game::testing
