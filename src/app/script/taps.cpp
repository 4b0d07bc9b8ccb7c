#include "app/script/taps.h"

#include "platform/backends/headless/headless_backend.h"
#include "platform/engine.h"
#include "platform/input/hit_test.h"
#include "platform/scene/ui_object.h"

namespace spellspin::app {

namespace {
std::string Quoted(const platform::UiObject& o) { return "\"" + o.name() + "\""; }
}  // namespace

void TapCanvas(platform::Engine& engine, platform::HeadlessBackend& backend, float x, float y) {
    const platform::draw::Canvas canvas = platform::draw::Canvas::For(engine.services().display());
    const float wx = canvas.WindowX(x);
    const float wy = canvas.WindowY(y);
    backend.Queue(platform::InputEvent::Down(wx, wy));
    backend.Queue(platform::InputEvent::Up(wx, wy));
    engine.RunFrame(0);
}

std::optional<std::string> TapObject(platform::Engine& engine, platform::HeadlessBackend& backend,
                                     platform::UiObject& object) {
    if (!object.button) {
        return Quoted(object) + " has no button";
    }
    if (!object.ActiveInHierarchy()) {
        return Quoted(object) + " is hidden";
    }
    if (!object.button->enabled || !object.button->interactable) {
        return Quoted(object) + " is not interactable";
    }
    const platform::draw::DrawList& list = engine.CurrentDrawList();
    const platform::draw::Item* item = list.Find(object);
    if (item == nullptr) {
        return Quoted(object) + " is not drawn";
    }
    const auto point = platform::TapPoint(list, *item);
    if (!point) {
        return Quoted(object) + " is off the canvas";
    }
    const platform::draw::Item* hit = platform::HitTest(list, point->first, point->second);
    if (hit == nullptr || hit->object != &object) {
        return hit != nullptr ? Quoted(object) + " is covered by " + Quoted(*hit->object)
                              : Quoted(object) + " cannot be reached";
    }
    TapCanvas(engine, backend, point->first, point->second);
    return std::nullopt;
}

}  // namespace spellspin::app
