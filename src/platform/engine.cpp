#include "platform/engine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/access/announcements.h"
#include "platform/audio/audio.h"
#include "platform/device/display.h"
#include "contracts/settings_keys.h"
#include "platform/draw/draw_list_builder.h"
#include "platform/draw/high_contrast.h"
#include "platform/draw/text_size.h"
#include "platform/files/paths.h"
#include "platform/input/hit_test.h"
#include "platform/log/log.h"
#include "platform/net/web_requests.h"
#include "platform/random/random.h"
#include "platform/screens/screen.h"
#include "platform/store/sqlite_store.h"
#include "platform/time/frame_clock.h"
#include "platform/time/scheduler.h"

namespace spellspin::platform {

namespace {

// The engine runs on whichever backend its caller picked: the window, the
// page or the script driver's headless one, none of which it knows.
std::unique_ptr<Backend> Required(std::unique_ptr<Backend> backend) {
    if (!backend) {
        throw std::invalid_argument("the engine was started without a backend");
    }
    return backend;
}

// The log is set up before the store opens, so a damaged file is reported
// where the configuration says.
Log& AddLog(Services& services, const EngineConfig& config) {
    Log& log = services.Add(std::make_unique<Log>());
    log.SetEcho(config.logToStderr);
    if (!config.logFile.empty()) {
        log.SetFile(config.logFile);
    }
    return log;
}

// The scroll view a screen object belongs to: a behaviour of its own or of
// the nearest ancestor that is one.
Scrollable* ScrollableOf(const UiObject* object) {
    for (const UiObject* o = object; o != nullptr; o = o->parent()) {
        for (Behaviour* b : o->behaviours) {
            if (auto* view = dynamic_cast<Scrollable*>(b)) {
                return view;
            }
        }
    }
    return nullptr;
}

// The operation Escape runs, the phone's back button.
constexpr const char* kBack = "Back";

int64_t TimeOfUpdate(int64_t update) { return FrameClock::TimeOfFrame(update, Engine::kUpdatesPerSecond); }

// The last update whose time has come at `us`: TimeOfUpdate rounds down, so
// update n is due once us + 1 exceeds n * 1,000,000 / rate.
int64_t LastUpdateAt(int64_t us) { return ((us + 1) * Engine::kUpdatesPerSecond + 999'999) / 1'000'000 - 1; }

// Quiet stretches are looked at no further ahead than this, which keeps the
// arithmetic far from overflow; a longer one is simply passed in pieces.
constexpr int64_t kQuietHorizonUs = 60'000'000;

}  // namespace

Engine::Engine(EngineConfig config)
    : backend_(Required(std::move(config.backend))),
      log_(AddLog(services_, config)),
      dialogs_(services_.Add(std::make_unique<Dialogs>())),
      resourcesDir_(config.resourcesDir.empty() ? ResourcesDir() : config.resourcesDir) {
    services_.Add(std::make_unique<Random>());
    services_.Add(std::make_unique<Scheduler>());
    services_.Add(std::make_unique<Display>());
    announcements_ = &services_.Add(std::make_unique<Announcements>());
    backend_->ProvideServices(services_);
    if (services_.Find<SettingsStore>() == nullptr) {
        services_.Add(OpenSettingsStore(config.storePath, log_));
    }
    measurer_ = &services_.Get<draw::TextMeasurer>();
    screens_ = std::make_unique<ScreenManager>(services_, registry_, JoinPath(resourcesDir_, "screens"));
}

Engine::~Engine() {
    // The screen's behaviours reach the services as they end, so they go first.
    screens_.reset();
    services_.store().Save();
}

void Engine::RunFrame(int64_t realDeltaUs, CatchUp catchUp) {
    const bool kept = std::exchange(hitListKept_, false) && backend_->PollsInputAlone();
    events_.clear();
    backend_->PollInput(events_);
    hitListStands_ = kept && !events_.empty() && events_.front().kind == InputEvent::Kind::PointerDown;
    for (const InputEvent& event : events_) {
        input_.Handle(event, *this);
        // A finger coming down only looks (where it landed, on what): the
        // list it looked at still stands for the event after it. Every other
        // event may have run the game.
        hitListStands_ = event.kind == InputEvent::Kind::PointerDown && !screens_->HasPending();
        screens_->ApplyPending();
    }
    hitListStands_ = false;
    realUs_ += realDeltaUs;
    const int32_t most = catchUp == CatchUp::Whole ? kMaxUpdatesAfterSleep : kMaxUpdatesPerFrame;
    for (int32_t n = 0; TimeOfUpdate(updates_ + 1) <= realUs_; ++n) {
        if (n == most) {
            realUs_ = TimeOfUpdate(updates_);
            break;
        }
        Update(TimeOfUpdate(updates_ + 1) - TimeOfUpdate(updates_));
        ++updates_;
    }
    if (WebRequests* requests = services_.Find<WebRequests>()) {
        requests->Poll();
    }
    screens_->ApplyPending();
    // What the frame shows is read in the shape the display has now, whether
    // or not its list is built.
    if (Screen* screen = screens_->current()) {
        screen->ApplyOrientation(services_.display().IsPortrait());
    }
    backend_->renderer().Draw(*this);
    AnnounceDialog();
}

int64_t Engine::QuietUs() {
    if (screens_->HasPending() || (dialogs_.IsOpen() && dialogs_.changes() != announcedDialog_)) {
        return 0;
    }
    if (const WebRequests* requests = services_.Find<WebRequests>(); requests != nullptr && !requests->Idle()) {
        return 0;
    }
    Screen* screen = screens_->current();
    if (screen != nullptr && !screen->Oriented(services_.display().IsPortrait())) {
        return 0;
    }
    const int64_t screenUpdates = screen != nullptr ? screen->UpdatesToPass() : Behaviour::kEveryUpdate;
    if (screenUpdates == 0) {
        return 0;
    }
    // The updates the screen lets pass and those before the next call, each
    // counted from the last update run.
    const int64_t quietSchedulerUs = std::min(services_.scheduler().QuietRealUs(), kQuietHorizonUs);
    int64_t last = LastUpdateAt(TimeOfUpdate(updates_) + quietSchedulerUs);
    if (screenUpdates < last - updates_) {
        last = updates_ + screenUpdates;
    }
    // Frames may add up to just short of the first update that must run.
    return std::max<int64_t>(0, TimeOfUpdate(last + 1) - 1 - realUs_);
}

void Engine::PassQuietly(int64_t realDeltaUs) {
    realUs_ += realDeltaUs;
    const int64_t last = LastUpdateAt(realUs_);
    if (last <= updates_) {
        return;
    }
    services_.scheduler().Pass(TimeOfUpdate(last) - TimeOfUpdate(updates_));
    const int64_t passed = last - updates_;
    updates_ = last;
    if (Screen* screen = screens_->current()) {
        screen->Passed(passed);
    }
}

void Engine::Update(int64_t stepUs) {
    for (const std::string& unknown : services_.scheduler().Advance(stepUs)) {
        log_.Error("delayed call of an unknown operation " + unknown);
    }
    if (Screen* screen = screens_->current()) {
        screen->ApplyOrientation(services_.display().IsPortrait());
        screen->Update();
        screen->FlushDestroyed();
        screen->LayOutGrids();
    }
    screens_->ApplyPending();
}

const draw::DrawList& Engine::CurrentDrawList() {
    BuildList(drawList_, draw::Detail::Painted);
    return drawList_;
}

const draw::DrawList& Engine::HitList() {
    if (!hitListStands_) {
        BuildList(hitList_, draw::Detail::Boxes);
    }
    hitListStands_ = false;
    return hitList_;
}

void Engine::BuildList(draw::DrawList& list, draw::Detail detail) {
    list.Clear();
    list.canvas = draw::Canvas::For(services_.display());
    list.textScale = draw::StoredTextScale(services_.store());
    if (Screen* screen = screens_->current()) {
        screen->ApplyOrientation(services_.display().IsPortrait());
        draw::AppendTree(screen->root(), draw::Layer::Screen, *measurer_, list, detail);
    }
    draw::AppendTree(dialogs_.Layer(list.canvas), draw::Layer::Dialog, *measurer_, list, detail);
    // What follows is painted: a tap's hit test needs no plates, no ring and
    // no focused control (a tap that lands moves the focus itself).
    if (detail == draw::Detail::Boxes) {
        return;
    }
    // A setting every screen honours, so the engine applies it to the list
    // and each backend paints the same.
    if (services_.store().GetInt(contracts::keys::kHighContrast) == 1) {
        draw::ApplyHighContrast(list);
    }
    draw::AppendTree(input_.focus().Ring(list, Epoch()), draw::Layer::Focus, *measurer_, list, detail);
    if (const draw::Item* focused = input_.focus().Current(list, Epoch())) {
        list.focused = static_cast<std::size_t>(focused - list.items.data());
    }
}

// A dialog that comes up is read out at once, title, message and answers.
void Engine::AnnounceDialog() {
    const Dialog* open = dialogs_.Current();
    if (open == nullptr || dialogs_.changes() == announcedDialog_) {
        return;
    }
    announcedDialog_ = dialogs_.changes();
    std::string answers;
    for (const DialogButton& button : open->buttons) {
        answers += (answers.empty() ? "" : ", ") + button.label;
    }
    // A title that ends in its own mark ("Leave this game?") takes no stop.
    const bool marked = !open->title.empty() && std::string_view("?!.:").find(open->title.back()) != std::string_view::npos;
    announcements_->Alert(open->title + (marked ? " " : ". ") + open->message + " (" + answers + ")");
}

FocusEpoch Engine::Epoch() { return {screens_->opened(), dialogs_.changes()}; }

const draw::Item* Engine::FocusedItem() { return input_.focus().Current(CurrentDrawList(), Epoch()); }

bool Engine::FocusOn(std::string_view name) {
    const draw::DrawList& list = CurrentDrawList();
    for (const draw::Item* control : KeyFocus::Controls(list)) {
        if (control->object->name() == name) {
            input_.focus().Current(list, Epoch());
            input_.focus().Set(list, control->object);
            input_.focus().ShowRing(true);
            return true;
        }
    }
    return false;
}

void Engine::Tap(const draw::Item& item) {
    if (item.layer == draw::Layer::Dialog) {
        dialogs_.Press(*item.object);
    } else if (Screen* screen = screens_->current()) {
        // A tap on a button that cannot be pressed now does nothing, as on
        // a phone.
        screen->Press(*item.object);
    }
}

void Engine::Back() {
    if (const Dialog* open = dialogs_.Current()) {
        dialogs_.ChooseAt(open->buttons.size() - 1);
        return;
    }
    Screen* screen = screens_->current();
    if (screen == nullptr) {
        return;
    }
    // What is shown on top goes back first: a panel over a page closes
    // before the page gives way.
    const draw::DrawList& list = CurrentDrawList();
    for (auto it = list.items.rbegin(); it != list.items.rend(); ++it) {
        for (const UiObject* o = it->object; it->layer == draw::Layer::Screen && o != nullptr; o = o->parent()) {
            for (Behaviour* b : o->behaviours) {
                if (b->HasOperation(kBack)) {
                    b->RunOperation(kBack);
                    return;
                }
            }
        }
    }
    if (Behaviour* target = screen->ResolveOperation(screen->root(), kBack)) {
        target->RunOperation(kBack);
    }
}

Scrollable* Engine::ScrollableAt(const draw::DrawList& list, float x, float y) {
    const draw::Item* top = TopItemAt(list, x, y);
    return top != nullptr && top->layer == draw::Layer::Screen ? ScrollableOf(top->object) : nullptr;
}

Scrollable* Engine::KeyScrollable() {
    if (dialogs_.IsOpen()) {
        return nullptr;
    }
    const draw::DrawList& list = CurrentDrawList();
    for (auto it = list.items.rbegin(); it != list.items.rend(); ++it) {
        if (Scrollable* view = ScrollableOf(it->object)) {
            return view;
        }
    }
    return nullptr;
}

bool Engine::Confirm() {
    if (!dialogs_.IsOpen()) {
        return false;
    }
    dialogs_.ChooseAt(0);
    return true;
}

}  // namespace spellspin::platform
