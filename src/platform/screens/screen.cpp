/*
 * Holds one open screen together: its object tree, the behaviours on it and their Load, Start and
 * Update steps. The screen owns the behaviours while objects list them by raw pointer, so an
 * object and its behaviours have to leave together, as FlushDestroyed does. Instantiate adds
 * copies at once, whereas removals wait in doomed_ until the flush. Grid objects are cached, and
 * gridsKnown_ must turn false when one enters or leaves the tree, or grids_ would miss it or keep
 * a freed pointer.
 */
#include "platform/screens/screen.h"

#include <algorithm>
#include <stdexcept>

#include "platform/audio/sound_player.h"
#include "platform/scene/grid_layout.h"
#include "platform/screens/behaviour_registry.h"
#include "platform/screens/screen_manager.h"

namespace spellspin::platform {

Screen::Screen(std::string name, std::string file, Services& services, ScreenManager& manager,
               const BehaviourRegistry& registry)
    : name_(std::move(name)),
      file_(std::move(file)),
      services_(services),
      manager_(manager),
      registry_(registry),
      root_("__root__") {}

Screen::~Screen() {
    // Newest first, so a behaviour never outlives one it was made after.
    while (!behaviours_.empty()) {
        behaviours_.pop_back();
    }
    // A closing screen takes its sounds with it: the next screen's players
    // are objects of their own and could never stop these.
    if (Audio* audio = services_.Find<Audio>()) {
        // The tree can still be walked here: root_ is a member and is destroyed only after this
        // body has ended.
        StopSoundPlayers(*audio, root_);
    }
}

void Screen::Open(std::string name) { manager_.Open(std::move(name)); }

Behaviour& Screen::Attach(std::unique_ptr<Behaviour> behaviour) {
    // The raw pointer is stored on the object before the move below, which leaves the local
    // pointer null.
    behaviour->object().behaviours.push_back(behaviour.get());
    behaviours_.push_back(std::move(behaviour));
    return *behaviours_.back();
}

Behaviour* Screen::ResolveOperation(const UiObject& object, std::string_view operation) {
    for (Behaviour* b : object.behaviours) {
        if (b->HasOperation(operation)) {
            return b;
        }
    }
    for (const auto& b : behaviours_) {
        if (b->HasOperation(operation)) {
            return b.get();
        }
    }
    return nullptr;
}

std::optional<std::string> Screen::Press(UiObject& object) {
    if (!object.button) {
        return "\"" + object.name() + "\" has no button";
    }
    if (!object.ActiveInHierarchy()) {
        return "\"" + object.name() + "\" is hidden";
    }
    if (!object.button->enabled || !object.button->interactable) {
        return "\"" + object.name() + "\" is not interactable";
    }
    // Looked up at each press, so a behaviour removed since the last one is not called.
    Behaviour* target = ResolveOperation(object, object.button->operation);
    if (target == nullptr) {
        return "no behaviour answers \"" + object.button->operation + "\"";
    }
    target->RunOperation(object.button->operation);
    return std::nullopt;
}

namespace {
bool HoldsGrid(UiObject& tree) {
    bool found = false;
    ForEachObject(tree, [&found](UiObject& o) { found = found || o.grid.has_value(); });
    return found;
}

// Copies names, tags, own active flags, parts and children in order, but makes no behaviours;
// Instantiate creates those fresh. The copy therefore has the same shape as the template, which
// CollectPairs relies on.
std::unique_ptr<UiObject> CopyTree(const UiObject& from) {
    auto copy = std::make_unique<UiObject>(from.name());
    copy->SetTag(from.tag());
    copy->SetActive(from.activeSelf());
    static_cast<UiParts&>(*copy) = from;
    for (const auto& child : from.children()) {
        copy->AddChild(CopyTree(*child));
    }
    return copy;
}

// Walks both trees by child index, so they must match in shape. Each pair tells Instantiate which
// copied object stands for which template object.
void CollectPairs(const UiObject& from, UiObject& to, std::vector<std::pair<const UiObject*, UiObject*>>& out) {
    out.emplace_back(&from, &to);
    for (std::size_t i = 0; i < from.children().size(); ++i) {
        CollectPairs(*from.children()[i], *to.children()[i], out);
    }
}
}  // namespace

UiObject& Screen::Instantiate(const UiObject& templ, UiObject& parent) {
    std::unique_ptr<UiObject> tree = CopyTree(templ);
    std::vector<std::pair<const UiObject*, UiObject*>> pairs;
    CollectPairs(templ, *tree, pairs);
    // Every behaviour is made before the copy joins the tree, so a copy that
    // would lack one never appears.
    std::vector<std::unique_ptr<Behaviour>> made;
    for (auto [from, to] : pairs) {
        for (const Behaviour* b : from->behaviours) {
            auto behaviour = registry_.Create(b->TypeName(), *to, *this);
            if (!behaviour) {
                // Throwing here frees the detached copy and the behaviours made so far; the screen
                // has not been touched yet.
                throw std::logic_error("cannot copy \"" + templ.name() + "\": no behaviour type \"" +
                                       std::string(b->TypeName()) + "\" is registered");
            }
            made.push_back(std::move(behaviour));
        }
    }
    UiObject& copy = parent.AddChild(std::move(tree));
    // A copy without a grid leaves the cached list valid; one with a grid makes the next Grids
    // call search again.
    gridsKnown_ = gridsKnown_ && !HoldsGrid(copy);
    const std::size_t first = behaviours_.size();
    for (auto& behaviour : made) {
        Attach(std::move(behaviour));
    }
    // All of the copy's behaviours are attached before the first Load, and all are loaded before
    // the first Start, so each can find the others on the copy.
    for (std::size_t i = first; i < behaviours_.size(); ++i) {
        behaviours_[i]->Load();
    }
    for (std::size_t i = first; i < behaviours_.size(); ++i) {
        behaviours_[i]->Start();
    }
    return copy;
}

void Screen::DestroyLater(UiObject& object) {
    // An object asked for twice is listed once; a second entry would make FlushDestroyed use it
    // after it was removed.
    if (std::find(doomed_.begin(), doomed_.end(), &object) == doomed_.end()) {
        doomed_.push_back(&object);
    }
}

void Screen::FlushDestroyed() {
    if (doomed_.empty()) {
        return;
    }
    std::vector<UiObject*> doomed;
    // Swapped out first, so that requests made during the removal collect in doomed_ for the next
    // flush and do not change the list being walked.
    doomed.swap(doomed_);
    // An object inside another doomed one goes with it; removing it on its own
    // afterwards would touch freed memory.
    const std::vector<UiObject*> asked = doomed;
    auto insideDoomed = [&](const UiObject* object) {
        for (const UiObject* p = object->parent(); p != nullptr; p = p->parent()) {
            if (std::find(asked.begin(), asked.end(), p) != asked.end()) {
                return true;
            }
        }
        return false;
    };
    std::erase_if(doomed, insideDoomed);
    Audio* audio = services_.Find<Audio>();
    for (UiObject* object : doomed) {
        if (audio != nullptr) {
            StopSoundPlayers(*audio, *object);
        }
        std::vector<const UiObject*> subtree;
        ForEachObject(*object, [&](UiObject& o) {
            subtree.push_back(&o);
            // Removing a grid makes the cached pointers stale, so they are searched for again.
            gridsKnown_ = gridsKnown_ && !o.grid;
        });
        // Behaviours go before their object, because the test reads b->object() and each refers to
        // an object in this subtree.
        std::erase_if(behaviours_, [&](const std::unique_ptr<Behaviour>& b) {
            return std::find(subtree.begin(), subtree.end(), &b->object()) != subtree.end();
        });
        // The root has no parent, so it stays in place even when asked for.
        if (UiObject* parent = object->parent()) {
            parent->RemoveChild(*object);
        }
    }
}

// Behaviours instantiated during these steps have already loaded and started
// in Instantiate, so only those of the layout are stepped here.
void Screen::ApplyOrientation(bool portrait) {
    // portrait_ starts empty, which equals neither true nor false, so the first call goes through
    // for either orientation.
    if (portrait_ == portrait) {
        return;
    }
    portrait_ = portrait;
    ForEachObject(root_, [portrait](UiObject& o) {
        if (o.oriented) {
            o.rect = portrait ? o.oriented->portrait : o.oriented->landscape;
        }
    });
}

void Screen::RunLoad() {
    // The count is fixed beforehand, and indexes are used because attaching a behaviour can
    // reallocate the vector and would break iterators.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        behaviours_[i]->Load();
    }
}

void Screen::RunStart() {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        behaviours_[i]->Start();
    }
}

const std::vector<UiObject*>& Screen::Grids() {
    if (!gridsKnown_) {
        grids_.clear();
        ForEachObject(root_, [this](UiObject& o) {
            if (o.grid) {
                grids_.push_back(&o);
            }
        });
        gridsKnown_ = true;
    }
    return grids_;
}

void Screen::LayOutGrids() {
    for (UiObject* grid : Grids()) {
        ApplyGridLayout(*grid);
    }
}

void Screen::Update() {
    // Behaviours attached during the frame start ticking on the next one;
    // those on hidden objects rest until they are shown.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour& b = *behaviours_[i];
        if (b.steps() && b.object().ActiveInHierarchy()) {
            b.Update();
        }
    }
}

int64_t Screen::UpdatesToPass() {
    if (!doomed_.empty()) {
        return 0;
    }
    // The starting value remains when no shown behaviour steps. Otherwise the smallest answer
    // wins: with 12 and 5, the screen lets 5 updates pass.
    int64_t most = Behaviour::kEveryUpdate;
    for (const auto& b : behaviours_) {
        if (b->steps() && b->object().ActiveInHierarchy()) {
            most = std::min(most, b->UpdatesToPass());
            if (most == 0) {
                return 0;
            }
        }
    }
    // Checked last, as this may walk the whole tree; a single grid out of place forces the next
    // update to run.
    for (const UiObject* grid : Grids()) {
        if (!GridLaidOut(*grid)) {
            return 0;
        }
    }
    return most;
}

void Screen::Passed(int64_t updates) {
    for (const auto& b : behaviours_) {
        // The same condition as in Update and UpdatesToPass: a behaviour that would not have been
        // updated must not be credited with the passed updates.
        if (b->steps() && b->object().ActiveInHierarchy()) {
            b->Passed(updates);
        }
    }
}

}  // namespace spellspin::platform
