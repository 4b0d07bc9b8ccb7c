#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backends/headless/headless_backend.h"
#include "platform/engine.h"

namespace spellspin::platform {
class Screen;
class UiObject;
}  // namespace spellspin::platform

namespace spellspin::app {

struct DriverOptions {
    std::string storePath = ":memory:";
    std::string logFile;
    std::optional<uint64_t> seed;
    bool logToStderr = false;
    // The game server's base address; empty: the scripted server answers.
    std::string server;
};

// Runs the game without a window, one script command at a time.
class ScriptDriver {
public:
    explicit ScriptDriver(DriverOptions options);

    struct Outcome {
        std::vector<std::string> output;
        std::optional<std::string> error;
    };

    // Runs one line; a blank or comment line does nothing.
    Outcome Run(std::string_view line);

    platform::Engine& engine() { return engine_; }
    int64_t frame() const { return headless_.clock().frame(); }

private:
    using Args = std::vector<std::string>;
    using Verb = std::function<Outcome(const Args&)>;

    void RegisterVerbs();
    // One file each: screens and time, objects, the settings store, tools.
    void RegisterScreenVerbs();
    void RegisterObjectVerbs();
    void RegisterStoreVerbs();
    void RegisterToolVerbs();
    void RegisterInputVerbs();
    void RegisterServiceVerbs();
    void RegisterRenderVerbs();
    void Command(const std::string& name, std::size_t arity, std::function<std::optional<std::string>(const Args&)> fn);
    void Query(const std::string& name, std::size_t arity, std::function<std::string(const Args&)> fn);

    Outcome Expect(const Args& args);
    void RunFrames(int64_t count);
    void RunSeconds(double seconds);

    platform::Screen& CurrentScreen();
    platform::UiObject& Object(const std::string& name);

    ScriptDriver(DriverOptions options, platform::HeadlessBackend* backend);

    platform::Engine engine_;
    platform::HeadlessBackend& headless_;
    // The owner of the requests the driver sends itself.
    class Owner final : public platform::OperationTarget {
    public:
        bool RunOperation(std::string_view) override { return false; }
        std::string DescribeTarget() const override { return "the script driver"; }
    } owner_;
    std::map<std::string, Verb, std::less<>> verbs_;
};

// Reported from inside a verb: the driver turns it into the line's error.
struct DriverError {
    std::string reason;
};

}  // namespace spellspin::app
