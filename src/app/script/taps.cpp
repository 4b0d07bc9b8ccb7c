/*
 * Delivers a tap to the game as a finger at the host, followed by a frame in which it is handled.
 * TapObject first turns down objects that cannot be pressed, then picks a point from the engine's
 * hit list and tests that the point reaches the object. Both kinds of tap end in Tap, which turns
 * canvas coordinates into window pixels.
 */
#include "app/script/taps.h"

#include "app/script/script_host.h"
#include "platform/engine.h"
#include "platform/input/hit_test.h"
#include "platform/scene/ui_object.h"

namespace spellspin::app {

namespace {

std::string Quoted(const platform::UiObject& o) { return "\"" + o.name() + "\""; }

// `listStands`: the engine's hit list is the one the tap was aimed with,
// and nothing has changed since.
std::optional<std::string> Tap(platform::Engine& engine, ScriptHost& host, float x, float y, bool listStands) {
    const platform::draw::Canvas canvas = platform::draw::Canvas::For(engine.services().display());
    if (auto failed = host.QueueTap(canvas.WindowX(x), canvas.WindowY(y))) {
        return failed;
    }
    // TapObject has just read the hit list, while TapCanvas aims without it and so passes false.
    if (listStands) {
        engine.KeepHitList();
    }
    // Run on the engine directly, not through the host's Frame, so the scripted clock does not
    // tick.
    engine.RunFrame(0);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> TapCanvas(platform::Engine& engine, ScriptHost& host, float x, float y) {
    return Tap(engine, host, x, y, false);
}

std::optional<std::string> TapObject(platform::Engine& engine, ScriptHost& host, platform::UiObject& object) {
    if (!object.button) {
        return Quoted(object) + " has no button";
    }
    if (!object.ActiveInHierarchy()) {
        return Quoted(object) + " is hidden";
    }
    if (!object.button->enabled || !object.button->interactable) {
        return Quoted(object) + " is not interactable";
    }
    const platform::draw::DrawList& list = engine.HitList();
    const platform::draw::Item* item = list.Find(object);
    if (item == nullptr) {
        return Quoted(object) + " is not drawn";
    }
    const auto point = platform::TapPoint(list, *item);
    if (!point) {
        return Quoted(object) + " is off the canvas";
    }
    const platform::draw::Item* hit = platform::HitTest(list, point->first, point->second);
    // A hit on another object, even a child of this one, counts as covered.
    if (hit == nullptr || hit->object != &object) {
        return hit != nullptr ? Quoted(object) + " is covered by " + Quoted(*hit->object)
                              : Quoted(object) + " cannot be reached";
    }
    return Tap(engine, host, point->first, point->second, true);
}

}  // namespace spellspin::app
