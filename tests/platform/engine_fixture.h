#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backends/headless/headless_backend.h"
#include "platform/engine.h"
#include "platform/screens/screen.h"
#include "probe_behaviour.h"
#include "support/temp_folder.h"

namespace spellspin::platform::testing {

// A quiet engine on the headless backend and a temporary resources folder,
// with the Probe behaviour known; screens are written from layout text.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() : engine(Config(folder, made_)), backend(*made_) { RegisterProbe(engine.registry(), journal); }

    static EngineConfig Config(const test_support::TempFolder& folder, HeadlessBackend*& made) {
        EngineConfig config;
        config.resourcesDir = folder.path().string();
        config.logToStderr = false;
        auto headless = std::make_unique<HeadlessBackend>();
        made = headless.get();
        config.backend = std::move(headless);
        return config;
    }

    // Writes the layout as screen "T" and opens it at once.
    Screen& OpenLayout(const std::string& json) {
        folder.Write("screens/T.json", json);
        engine.screens().Open("T");
        const auto error = engine.screens().ApplyPending();
        EXPECT_FALSE(error) << *error;
        return *engine.screens().current();
    }

    UiObject& Object(const std::string& name) {
        UiObject* o = engine.screens().current()->Find(name);
        if (o == nullptr) {
            throw std::runtime_error("no object " + name);
        }
        return *o;
    }

    // A tap at a canvas point, through the backend's input and one frame.
    void Tap(float x, float y) {
        const draw::Canvas canvas = draw::Canvas::For(engine.services().display());
        backend.Queue(InputEvent::Down(canvas.WindowX(x), canvas.WindowY(y)));
        backend.Queue(InputEvent::Up(canvas.WindowX(x), canvas.WindowY(y)));
        engine.RunFrame(0);
    }

    void Send(InputEvent event) {
        backend.Queue(std::move(event));
        engine.RunFrame(0);
    }

    std::vector<std::string> Pokes() const { return Steps(journal, {"poke"}); }

    std::vector<std::string> journal;  // outlives the engine: behaviours write as they end
    test_support::TempFolder folder;
    HeadlessBackend* made_ = nullptr;
    Engine engine;
    HeadlessBackend& backend;
};

}  // namespace spellspin::platform::testing
