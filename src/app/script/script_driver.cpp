/*
 * Runs a script one line at a time against a live engine. Run splits the line into words, looks
 * the first up in the verb table and calls the function stored there, which gives back output
 * lines or an error. Command, Query and ListQuery wrap plain functions into that shape and check
 * the argument count, so the functions can index their arguments freely. Helpers deep inside a
 * verb give up by throwing DriverError, which Run turns into the line's error.
 */
#include "app/script/script_driver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "app/behaviours.h"
#include "app/script/driver_text.h"
#include "app/script/tokenizer.h"
#include "platform/files/build_settings.h"
#include "platform/scene/ui_object.h"
#include "platform/screens/screen.h"
#include "scores/high_score_manager.h"

namespace spellspin::app {

using platform::UiObject;

namespace {

platform::EngineConfig MakeConfig(const DriverOptions& options, ScriptHost& host) {
    platform::EngineConfig config;
    config.backend = host.MakeBackend(options);
    config.storePath = options.storePath;
    config.logFile = options.logFile;
    config.logToStderr = options.logToStderr;
    return config;
}

}  // namespace

// The order matters: making the engine's configuration calls the host's MakeBackend, and
// scripted() is usable only after that. The host must therefore be set before the engine, and the
// engine before scripted_.
ScriptDriver::ScriptDriver(DriverOptions options, std::unique_ptr<ScriptHost> host)
    : host_(std::move(host)), engine_(MakeConfig(options, *host_)), scripted_(host_->scripted()) {
    RegisterAllBehaviours(engine_.registry());
    platform::BuildSettings settings = platform::ConfiguredSettings();
    if (!options.server.empty()) {
        settings.serverUrl = platform::WithoutTrailingSlash(options.server);
    }
    engine_.services().Add(std::make_unique<platform::BuildSettings>(std::move(settings)));
    scores::HighScoreManager::Instance(engine_.services());
    if (options.seed) {
        engine_.services().random().Seed(*options.seed);
    }
    RegisterVerbs();
}

std::optional<std::string> ScriptDriver::WhileWaiting() {
    // Idle comes first, so a stop that it brings about is reported by this same call.
    host_->Idle(engine_);
    return host_->Stopped();
}

ScriptDriver::Outcome ScriptDriver::Run(std::string_view line) {
    if (auto stopped = host_->Stopped()) {
        return {{}, stopped};
    }
    Tokens tokens = Tokenize(line);
    if (tokens.error) {
        return {{}, tokens.error};
    }
    if (tokens.words.empty()) {
        return {};
    }
    auto it = verbs_.find(tokens.words.front());
    if (it == verbs_.end()) {
        return {{}, "unknown command " + QuoteToken(tokens.words.front())};
    }
    Args args(tokens.words.begin() + 1, tokens.words.end());
    try {
        return it->second(args);
    } catch (const DriverError& e) {
        return {{}, e.reason};
    }
}

void ScriptDriver::Command(const std::string& name, std::size_t arity,
                           std::function<std::optional<std::string>(const Args&)> fn) {
    verbs_[name] = [name, arity, fn = std::move(fn)](const Args& args) -> Outcome {
        if (args.size() != arity) {
            return {{}, name + " takes " + std::to_string(arity) + " argument(s)"};
        }
        return {{}, fn(args)};
    };
}

void ScriptDriver::Query(const std::string& name, std::size_t arity, std::function<std::string(const Args&)> fn) {
    verbs_[name] = [name, arity, fn = std::move(fn)](const Args& args) -> Outcome {
        if (args.size() != arity) {
            return {{}, name + " takes " + std::to_string(arity) + " argument(s)"};
        }
        return {{EscapeForOutput(fn(args))}, std::nullopt};
    };
}

// Unlike Query, the lines are passed on as fn gives them, without escaping. An empty list prints
// "none", so the script still gets a line.
void ScriptDriver::ListQuery(const std::string& name, std::size_t arity,
                             std::function<std::vector<std::string>(const Args&)> fn) {
    verbs_[name] = [name, arity, fn = std::move(fn)](const Args& args) -> Outcome {
        if (args.size() != arity) {
            return {{}, name + " takes " + std::to_string(arity) + " argument(s)"};
        }
        std::vector<std::string> lines = fn(args);
        if (lines.empty()) {
            lines.emplace_back("none");
        }
        return {std::move(lines), std::nullopt};
    };
}

platform::Screen& ScriptDriver::CurrentScreen() {
    platform::Screen* screen = engine_.screens().current();
    if (screen == nullptr) {
        throw DriverError{"no screen is open"};
    }
    return *screen;
}

UiObject& ScriptDriver::Object(const std::string& name) {
    UiObject* object = CurrentScreen().Find(name);
    if (object == nullptr) {
        throw DriverError{"no object " + QuoteToken(name) + " on the screen \"" + CurrentScreen().name() + "\""};
    }
    return *object;
}

// Advance may pass several frames in one call and returns how many, so the loop subtracts that
// number. A count of zero or less runs nothing.
void ScriptDriver::RunFrames(int64_t count) {
    for (int64_t left = count; left > 0;) {
        left -= host_->Advance(engine_, left);
    }
}

void ScriptDriver::RunSeconds(double seconds) {
    platform::FrameClock& clock = scripted_.clock();
    // Rounded to whole microseconds: 0.6 seconds sets the target 600000 ahead. The frame limit
    // below is the largest possible, which leaves the target time to end the run.
    const int64_t target = clock.NowUs() + std::llround(seconds * 1e6);
    while (clock.NowUs() < target) {
        host_->Advance(engine_, std::numeric_limits<int64_t>::max(), target);
    }
}

// Splits at the first "==", so a later one belongs to the expected value, whose words are joined
// by single spaces. An empty right side is allowed and matches a verb without output.
ScriptDriver::Outcome ScriptDriver::Expect(const Args& args) {
    auto sep = std::find(args.begin(), args.end(), "==");
    if (sep == args.begin() || sep == args.end()) {
        return {{}, "expect needs: expect VERB ARGS == VALUE"};
    }
    Args query(args.begin(), sep);
    std::string expected = Join(Args(sep + 1, args.end()), " ");
    auto it = verbs_.find(query.front());
    if (it == verbs_.end() || query.front() == "expect") {
        return {{}, "expect: unknown query " + QuoteToken(query.front())};
    }
    Outcome result;
    // What is expected is the whole output, so none of it is printed on the way.
    Printer print = std::exchange(print_, nullptr);
    try {
        result = it->second(Args(query.begin() + 1, query.end()));
    } catch (const DriverError& e) {
        print_ = std::move(print);
        return {{}, e.reason};
    }
    print_ = std::move(print);
    if (result.error) {
        return result;
    }
    // Output lines are joined by a backslash and an "n", not a real line break: "a" and "b"
    // compare as a\nb on one line.
    const std::string actual = Join(result.output, "\\n");
    if (actual != EscapeForOutput(expected)) {
        return {{}, "expected \"" + EscapeForOutput(expected) + "\", got \"" + actual + "\""};
    }
    return {};
}

// A printed line is not kept as well, so with a printer set the outcome does not hold it.
void ScriptDriver::Emit(Outcome& out, std::string line) {
    if (print_) {
        print_(line);
    } else {
        out.output.push_back(std::move(line));
    }
}

// A name registered twice keeps its last function. The "expect" entry holds this driver's address,
// so the driver must not move afterwards.
void ScriptDriver::RegisterVerbs() {
    RegisterScreenVerbs();
    RegisterObjectVerbs();
    RegisterStoreVerbs();
    RegisterToolVerbs();
    RegisterInputVerbs();
    RegisterServiceVerbs();
    RegisterRenderVerbs();
    verbs_["expect"] = [this](const Args& a) { return Expect(a); };
}

}  // namespace spellspin::app
