/*
 * Gives the score and help page tests a headless engine, a way to open a screen from layout text,
 * and helpers that look up objects, behaviours and fields on it. Open writes the layout to a
 * temporary resources folder, requests the screen and applies the change at once, so the lookups
 * work without a frame in between. They search the current screen, so Open has to come first. Time
 * moves only when Frames passes the backend's clock ticks to the engine.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/backends/headless/headless_backend.h"
#include "platform/engine.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"
#include "platform/widgets/data_table.h"
#include "scores/score_table.h"
#include "scores/help_page.h"
#include "scores/high_score_animations.h"
#include "scores/simple_score_list.h"
#include "scores/score_item.h"
#include "scores/scroll.h"
#include "support/temp_folder.h"

namespace spellspin::scores::testing {

// A quiet headless engine that knows the behaviours of the high-score and
// help pages; screens are written from layout text and stepped by frames.
class ScoresScreen : public ::testing::Test {
protected:
    ScoresScreen() : engine(Config(folder, made_)), backend(*made_) {
        auto& registry = engine.registry();
        // Layouts name behaviours by type, so the classes are registered before a test opens a
        // screen.
        registry.Register<platform::DataTable>();
        registry.Register<ScoreTable>();
        registry.Register<ScoreItem>();
        registry.Register<SimpleScoreList>();
        registry.Register<HelpPage>();
        registry.Register<Scroll>();
        registry.Register<HighScoreAnimations>();
    }

    // Static because it runs while the engine member is still being built. It hands the backend's
    // address back through made, since the config takes over the ownership.
    static platform::EngineConfig Config(const test_support::TempFolder& folder, platform::HeadlessBackend*& made) {
        platform::EngineConfig config;
        config.resourcesDir = folder.path().string();
        config.logToStderr = false;
        auto headless = std::make_unique<platform::HeadlessBackend>();
        // Taken before the move below, which leaves headless empty.
        made = headless.get();
        config.backend = std::move(headless);
        return config;
    }

    platform::Screen& Open(const std::string& json) {
        folder.Write("screens/T.json", json);
        // Each layout uses the one name T, so a second Open in the same test writes to the same
        // file.
        engine.screens().Open("T");
        // Open leaves the screen pending and ApplyPending makes the switch. The error is
        // dereferenced only if there is one.
        const auto error = engine.screens().ApplyPending();
        EXPECT_FALSE(error) << *error;
        return *engine.screens().current();
    }

    platform::UiObject& Object(const std::string& name) {
        platform::UiObject* o = engine.screens().current()->Find(name);
        if (o == nullptr) {
            // The result is a reference and cannot be null. GoogleTest catches the exception and
            // fails the test with this message.
            throw std::runtime_error("no object " + name);
        }
        return *o;
    }

    template <typename T>
    T& On(const std::string& name) {
        T* behaviour = platform::Screen::BehaviourOn<T>(&Object(name));
        if (behaviour == nullptr) {
            throw std::runtime_error("no behaviour on " + name);
        }
        return *behaviour;
    }

    template <typename T>
    std::string Field(const std::string& object, const std::string& field) {
        // Fields come back as text. A field that does not exist gives "?", so a misspelt name
        // fails the comparison with a visible mark.
        return On<T>(object).fields().Get(field).value_or("?");
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.RunFrame(backend.clock().Tick());
        }
    }

    void StoreScores(int count) {
        for (int i = 1; i <= count; ++i) {
            // Position 1 gets 990, position 2 gets 980 and so on. The keys are written directly,
            // without the ranking code, so the scores have to fall as the position rises.
            engine.services().store().SetInt("HighScore" + std::to_string(i) + "score", 1000 - i * 10);
            engine.services().store().SetText("HighScore" + std::to_string(i) + "name", "p" + std::to_string(i));
        }
    }

    // The order of these members matters, as they are built from top to bottom. The engine needs
    // the folder's path, and building its config sets made_. If made_ came after the engine, its
    // initialiser would reset the pointer to null before backend is bound to it.
    test_support::TempFolder folder;
    platform::HeadlessBackend* made_ = nullptr;
    platform::Engine engine;
    platform::HeadlessBackend& backend;
};

}  // namespace spellspin::scores::testing
