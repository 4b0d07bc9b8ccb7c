#include "app/script/script_driver.h"

#include <cmath>
#include <cstdio>

#include "app/behaviours.h"
#include "app/script/bot.h"
#include "app/script/tokenizer.h"
#include "platform/scene/ui_access.h"
#include "platform/scene/ui_object.h"
#include "platform/screens/field_table.h"
#include "platform/screens/screen.h"
#include "contracts/decimal.h"

namespace spellspin::app {

using platform::UiObject;

namespace {

platform::EngineConfig MakeConfig(const DriverOptions& options) {
    platform::EngineConfig config;
    config.storePath = options.storePath;
    config.logFile = options.logFile;
    config.logToStderr = options.logToStderr;
    return config;
}

std::string FormatColor(const platform::Color& c) {
    using platform::FormatFloat;
    return FormatFloat(c.r) + " " + FormatFloat(c.g) + " " + FormatFloat(c.b) + " " + FormatFloat(c.a);
}

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
    std::string out;
    for (const auto& item : items) {
        out += (out.empty() ? "" : std::string(separator)) + item;
    }
    return out;
}

int32_t ParseInt(const std::string& text) {
    auto value = contracts::ParseDecimalInt32(text);
    if (!value) {
        throw DriverError{"\"" + text + "\" is not a 32-bit decimal integer"};
    }
    return *value;
}

std::string DumpLine(const UiObject& o, int depth) {
    std::string line(static_cast<std::size_t>(depth) * 2, ' ');
    line += o.name();
    if (!o.tag().empty()) {
        line += " #" + o.tag();
    }
    if (!o.activeSelf()) {
        line += " (hidden)";
    }
    if (o.label) {
        line += " text=\"" + EscapeForOutput(o.label->text) + "\"";
    }
    if (o.image && !o.image->sprite.empty()) {
        line += " sprite=" + o.image->sprite;
    }
    if (o.button) {
        line += " button=" + o.button->operation;
    }
    return line;
}

void Dump(const UiObject& o, int depth, std::vector<std::string>& out) {
    out.push_back(DumpLine(o, depth));
    for (const auto& child : o.children()) {
        Dump(*child, depth + 1, out);
    }
}

}  // namespace

ScriptDriver::ScriptDriver(DriverOptions options) : engine_(MakeConfig(options)) {
    RegisterAllBehaviours(engine_.registry());
    if (options.seed) {
        engine_.services().random.Seed(*options.seed);
    }
    RegisterVerbs();
}

ScriptDriver::Outcome ScriptDriver::Run(std::string_view line) {
    Tokens tokens = Tokenize(line);
    if (tokens.error) {
        return {{}, tokens.error};
    }
    if (tokens.words.empty()) {
        return {};
    }
    auto it = verbs_.find(tokens.words.front());
    if (it == verbs_.end()) {
        return {{}, "unknown command \"" + tokens.words.front() + "\""};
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
        throw DriverError{"no object \"" + name + "\" on the screen \"" + CurrentScreen().name() + "\""};
    }
    return *object;
}

void ScriptDriver::RunFrames(int64_t count) {
    for (int64_t i = 0; i < count; ++i) {
        engine_.Frame(clock_.Tick());
    }
}

void ScriptDriver::RunSeconds(double seconds) {
    const int64_t target = clock_.NowUs() + std::llround(seconds * 1e6);
    while (clock_.NowUs() < target) {
        engine_.Frame(clock_.Tick());
    }
}

ScriptDriver::Outcome ScriptDriver::Expect(const Args& args) {
    auto sep = std::find(args.begin(), args.end(), "==");
    if (sep == args.begin() || sep == args.end()) {
        return {{}, "expect needs: expect VERB ARGS == VALUE"};
    }
    Args query(args.begin(), sep);
    std::string expected = Join(Args(sep + 1, args.end()), " ");
    auto it = verbs_.find(query.front());
    if (it == verbs_.end() || query.front() == "expect") {
        return {{}, "expect: unknown query \"" + query.front() + "\""};
    }
    Outcome result;
    try {
        result = it->second(Args(query.begin() + 1, query.end()));
    } catch (const DriverError& e) {
        return {{}, e.reason};
    }
    if (result.error) {
        return result;
    }
    const std::string actual = Join(result.output, "\\n");
    if (actual != EscapeForOutput(expected)) {
        return {{}, "expected \"" + EscapeForOutput(expected) + "\", got \"" + actual + "\""};
    }
    return {};
}

void ScriptDriver::RegisterVerbs() {
    auto& store = engine_.services().store;

    Command("open", 1, [this](const Args& a) -> std::optional<std::string> {
        engine_.screens().Open(a[0]);
        return engine_.screens().ApplyPending();
    });
    Query("screen", 0, [this](const Args&) {
        platform::Screen* s = engine_.screens().current();
        return s != nullptr ? s->name() : std::string("none");
    });
    Command("press", 1, [this](const Args& a) -> std::optional<std::string> {
        if (auto error = CurrentScreen().Press(Object(a[0]))) {
            return error;
        }
        return engine_.screens().ApplyPending();
    });
    Command("call", 1, [this](const Args& a) -> std::optional<std::string> {
        platform::Screen& screen = CurrentScreen();
        platform::Behaviour* target = screen.ResolveOperation(screen.root(), a[0]);
        if (target == nullptr) {
            return "no operation \"" + a[0] + "\" on the screen \"" + screen.name() + "\"";
        }
        target->RunOperation(a[0]);
        return engine_.screens().ApplyPending();
    });
    Command("type", 2, [this](const Args& a) -> std::optional<std::string> {
        UiObject& o = Object(a[0]);
        if (!o.input) {
            return "\"" + a[0] + "\" is not an input field";
        }
        o.input->text = a[1];
        return std::nullopt;
    });
    Command("frames", 1, [this](const Args& a) -> std::optional<std::string> {
        const int32_t n = ParseInt(a[0]);
        if (n < 0) {
            return "frames needs a count of 0 or more";
        }
        RunFrames(n);
        return std::nullopt;
    });
    Command("wait", 1, [this](const Args& a) -> std::optional<std::string> {
        char* end = nullptr;
        const double seconds = std::strtod(a[0].c_str(), &end);
        if (end == a[0].c_str() || *end != '\0' || !(seconds >= 0.0) || seconds > 1e6) {
            return "wait needs a number of seconds from 0 to 1000000";
        }
        RunSeconds(seconds);
        return std::nullopt;
    });
    Query("text", 1, [this](const Args& a) {
        UiObject& o = Object(a[0]);
        if (o.label) {
            return o.label->text;
        }
        if (o.input) {
            return o.input->text;
        }
        throw DriverError{"\"" + a[0] + "\" has no text"};
    });
    Query("active", 1, [this](const Args& a) { return std::string(Object(a[0]).ActiveInHierarchy() ? "1" : "0"); });
    Query("color", 1, [this](const Args& a) {
        UiObject& o = Object(a[0]);
        if (o.image) {
            return FormatColor(o.image->color);
        }
        if (o.label) {
            return FormatColor(o.label->color);
        }
        throw DriverError{"\"" + a[0] + "\" has no colour"};
    });
    Query("sprite", 1, [this](const Args& a) {
        UiObject& o = Object(a[0]);
        if (!o.image) {
            throw DriverError{"\"" + a[0] + "\" has no image"};
        }
        return o.image->sprite;
    });
    Query("interactable", 1, [this](const Args& a) {
        UiObject& o = Object(a[0]);
        if (!o.button) {
            throw DriverError{"\"" + a[0] + "\" has no button"};
        }
        return std::string(o.button->interactable && o.button->enabled ? "1" : "0");
    });
    // field CONTROLLER.FIELD [OBJECT]: the first behaviour of that type on the
    // screen, or the one on the named object.
    verbs_["field"] = [this](const Args& a) -> Outcome {
        if (a.empty() || a.size() > 2) {
            return {{}, "field needs CONTROLLER.FIELD and, optionally, an object"};
        }
        const auto dot = a[0].find('.');
        if (dot == std::string::npos) {
            return {{}, "field needs CONTROLLER.FIELD"};
        }
        const std::string controller = a[0].substr(0, dot);
        const std::string field = a[0].substr(dot + 1);
        std::vector<platform::Behaviour*> candidates;
        if (a.size() == 2) {
            candidates = Object(a[1]).behaviours;
        } else {
            for (const auto& b : CurrentScreen().behaviours()) {
                candidates.push_back(b.get());
            }
        }
        for (platform::Behaviour* b : candidates) {
            if (b->TypeName() == controller) {
                if (auto value = b->fields().Get(field)) {
                    return {{EscapeForOutput(*value)}, std::nullopt};
                }
                return {{}, controller + " has no field \"" + field + "\""};
            }
        }
        return {{}, "no " + controller + (a.size() == 2 ? " on \"" + a[1] + "\"" : " on the screen")};
    };
    Query("rect", 1, [this](const Args& a) {
        const UiObject& o = Object(a[0]);
        const platform::Point at = platform::WorldPosition(o);
        using platform::FormatFloat;
        return FormatFloat(at.x) + " " + FormatFloat(at.y) + " " + FormatFloat(o.rect.width) + " " +
               FormatFloat(o.rect.height);
    });
    Query("columns", 1, [this](const Args& a) {
        const UiObject& o = Object(a[0]);
        if (!o.grid) {
            throw DriverError{"\"" + a[0] + "\" is not a grid"};
        }
        return std::to_string(o.grid->columns);
    });
    Query("get-int", 1, [&store](const Args& a) { return std::to_string(store.GetInt(a[0])); });
    Query("get-text", 1, [&store](const Args& a) { return store.GetText(a[0]); });
    Query("has", 1, [&store](const Args& a) { return std::string(store.Has(a[0]) ? "1" : "0"); });
    Command("set-int", 2, [&store](const Args& a) -> std::optional<std::string> {
        store.SetInt(a[0], ParseInt(a[1]));
        return std::nullopt;
    });
    Command("set-text", 2, [&store](const Args& a) -> std::optional<std::string> {
        store.SetText(a[0], a[1]);
        return std::nullopt;
    });
    Command("delete", 1, [&store](const Args& a) -> std::optional<std::string> {
        store.Delete(a[0]);
        return std::nullopt;
    });
    Query("sounds", 0, [this](const Args&) {
        auto* recorder = dynamic_cast<platform::RecordingAudio*>(&engine_.services().audio);
        return recorder != nullptr ? Join(recorder->Drain(), " ") : std::string{};
    });
    Query("log", 0, [this](const Args&) { return Join(engine_.log().Drain(), " | "); });
    Command("size", 1, [this](const Args& a) -> std::optional<std::string> {
        const auto x = a[0].find('x');
        auto w = contracts::ParseDecimalInt32(a[0].substr(0, x));
        auto h = x == std::string::npos ? std::nullopt : contracts::ParseDecimalInt32(a[0].substr(x + 1));
        if (!w || !h || *w <= 0 || *h <= 0) {
            return "size needs WIDTHxHEIGHT in pixels";
        }
        engine_.services().display.width = *w;
        engine_.services().display.height = *h;
        return std::nullopt;
    });
    verbs_["dump"] = [this](const Args& a) -> Outcome {
        if (a.size() > 1) {
            return {{}, "dump takes at most one object"};
        }
        Outcome out;
        UiObject& root = a.empty() ? CurrentScreen().root() : Object(a[0]);
        Dump(root, 0, out.output);
        return out;
    };
    verbs_["expect"] = [this](const Args& a) { return Expect(a); };
    verbs_["play-bot"] = [this](const Args& a) -> Outcome {
        if (a.empty() || a.size() > 2 || (a.size() == 2 && a[1] != "easy" && a[1] != "hard")) {
            return {{}, "play-bot needs: play-bot GAMES [easy|hard]"};
        }
        const int32_t games = ParseInt(a[0]);
        if (games < 1 || games > 100000) {
            return {{}, "play-bot plays 1 to 100000 games"};
        }
        Bot bot(engine_, clock_);
        std::vector<BotGame> played;
        Outcome out;
        for (int32_t i = 1; i <= games; ++i) {
            played.push_back(bot.PlayGame(a.size() == 2 && a[1] == "hard"));
            out.output.push_back(DescribeGame(i, played.back()));
        }
        out.output.push_back(DescribeSummary(played.size(), Summarise(played)));
        return out;
    };
}

}  // namespace spellspin::app
