#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/script_host.h"
#include "platform/backends/headless/scripted_services.h"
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

// Runs the game one script command at a time, without a window or, with
// the window's host, in it. The verbs are the same on both.
class ScriptDriver {
public:
    explicit ScriptDriver(DriverOptions options, std::unique_ptr<ScriptHost> host = MakeHeadlessHost());

    struct Outcome {
        std::vector<std::string> output;
        std::optional<std::string> error;
    };

    // Runs one line; a blank or comment line does nothing.
    Outcome Run(std::string_view line);
    // Called while the next line has not come: the host's window keeps
    // answering. Why no more lines can run, or nothing.
    std::optional<std::string> WhileWaiting();

    // Where lines go as a verb makes them, for a verb that makes one at a
    // time (play-bot, one a game): a long run then keeps none of them.
    // Without it, or inside `expect`, they are gathered into the Outcome.
    using Printer = std::function<void(const std::string&)>;
    void PrintAsTheyCome(Printer print) { print_ = std::move(print); }

    platform::Engine& engine() { return engine_; }
    ScriptHost& host() { return *host_; }
    int64_t frame() const { return scripted_.clock().frame(); }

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
    // A verb that answers with a line each, or "none" when it has nothing.
    void ListQuery(const std::string& name, std::size_t arity,
                   std::function<std::vector<std::string>(const Args&)> fn);

    Outcome Expect(const Args& args);
    void Emit(Outcome& out, std::string line);
    void RunFrames(int64_t count);
    void RunSeconds(double seconds);

    platform::Screen& CurrentScreen();
    platform::UiObject& Object(const std::string& name);

    // Made first and ended last: the engine's backend may use what it holds.
    std::unique_ptr<ScriptHost> host_;
    platform::Engine engine_;
    platform::ScriptedServices& scripted_;
    // The owner of the requests the driver sends itself.
    class Owner final : public platform::OperationTarget {
    public:
        bool RunOperation(std::string_view) override { return false; }
        std::string DescribeTarget() const override { return "the script driver"; }
    } owner_;
    std::map<std::string, Verb, std::less<>> verbs_;
    Printer print_;
};

// Reported from inside a verb: the driver turns it into the line's error.
struct DriverError {
    std::string reason;
};

}  // namespace spellspin::app
