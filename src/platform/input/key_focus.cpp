#include "platform/input/key_focus.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/input/hit_test.h"

namespace spellspin::platform {

namespace {

// The ring: a light band round the control and a dark band round that, so
// it stands out on a dark theme and on a light one alike.
constexpr float kGap = 4.0f;         // canvas pixels between the control and the ring
constexpr float kLightBand = 8.0f;
constexpr float kDarkBand = 5.0f;
constexpr Color kRingLight{1.0f, 0.84f, 0.12f, 1.0f};
constexpr Color kRingDark{0.06f, 0.06f, 0.1f, 1.0f};
constexpr const char* kRingSprite = "focusRing";
// An arrow prefers a control in line with the focused one: how much a step
// across the way counts against one along it.
constexpr float kAcrossWeight = 2.0f;

float CentreX(const draw::Box& box) { return box.left + box.width / 2.0f; }
float CentreY(const draw::Box& box) { return box.top + box.height / 2.0f; }


// Taken out of play for good (a save button once the score is saved), not
// only greyed out for a moment.
bool InPlay(const draw::Item& item) {
    const UiObject& o = *item.object;
    if (item.input) {
        return o.input->interactable;
    }
    return !item.button || o.button->interactable;
}

bool StartsFocus(const draw::Item& item) { return !item.button || item.object->button->startsFocus; }

draw::Layer TopLayer(const draw::DrawList& list) {
    const bool dialog = std::any_of(list.items.begin(), list.items.end(),
                                    [](const draw::Item& i) { return i.layer == draw::Layer::Dialog; });
    return dialog ? draw::Layer::Dialog : draw::Layer::Screen;
}

// Rows from the top, each left to right: a control joins the row of the
// first one when its middle lies within that one's height.
void ReadingOrder(std::vector<const draw::Item*>& controls) {
    std::stable_sort(controls.begin(), controls.end(), [](const draw::Item* a, const draw::Item* b) {
        return CentreY(a->canvas) < CentreY(b->canvas);
    });
    for (std::size_t first = 0; first < controls.size();) {
        std::size_t end = first + 1;
        while (end < controls.size() && CentreY(controls[end]->canvas) < controls[first]->canvas.bottom()) {
            ++end;
        }
        std::stable_sort(controls.begin() + static_cast<std::ptrdiff_t>(first),
                         controls.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const draw::Item* a, const draw::Item* b) { return a->canvas.left < b->canvas.left; });
        first = end;
    }
}

const draw::Item* Drawn(const draw::DrawList& list, const UiObject* object, draw::Layer layer) {
    if (object == nullptr) {
        return nullptr;
    }
    for (const draw::Item& item : list.items) {
        if (item.object == object && item.layer == layer) {
            return &item;
        }
    }
    return nullptr;
}

void AppendText(const UiObject& o, std::string& out) {
    if (!o.activeSelf()) {
        return;
    }
    const std::string* text = nullptr;
    if (o.input) {
        text = o.input->text.empty() ? &o.input->placeholder : &o.input->text;
        if (o.input->password && !o.input->text.empty()) {
            text = nullptr;
        }
    } else if (o.label) {
        text = &o.label->text;
    }
    if (text != nullptr && !text->empty()) {
        if (!out.empty()) {
            out += ' ';
        }
        out += *text;
    }
    for (const auto& child : o.children()) {
        AppendText(*child, out);
    }
}

bool BeginsWith(const std::string& text, const std::string& start) {
    if (text.size() < start.size()) {
        return false;
    }
    for (std::size_t i = 0; i < start.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != start[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

KeyFocus::KeyFocus() : ring_("__focus__") {
    for (int32_t band = 0; band < 2; ++band) {
        for (int32_t side = 0; side < 4; ++side) {
            UiObject& bar = ring_.AddChild(std::make_unique<UiObject>("focus_ring_" + std::to_string(band * 4 + side)));
            bar.image = Image{kRingSprite, band == 0 ? kRingLight : kRingDark};
        }
    }
    ring_.SetActive(false);
}

bool KeyFocus::Pressable(const draw::Item& item) {
    const UiObject& o = *item.object;
    if (item.input) {
        return o.input->interactable;
    }
    return item.button && o.button->enabled && o.button->interactable;
}

namespace {

bool Chosen(const draw::Item& item) { return item.button && item.object->button->chosen.value_or(false); }

// The items of the top layer that `wanted` picks and a tap at their middle
// would reach, in reading order.
template <typename Wanted>
std::vector<const draw::Item*> Reachable(const draw::DrawList& list, Wanted wanted) {
    const draw::Layer top = TopLayer(list);
    const TapTargets targets(list);
    std::vector<const draw::Item*> controls;
    for (const draw::Item& item : list.items) {
        if (item.layer != top || !wanted(item)) {
            continue;
        }
        const auto point = TapPoint(list, item);
        if (point && targets.HitTest(point->first, point->second) == &item) {
            controls.push_back(&item);
        }
    }
    ReadingOrder(controls);
    return controls;
}

}  // namespace

std::vector<const draw::Item*> KeyFocus::Controls(const draw::DrawList& list) {
    return Reachable(list, [](const draw::Item& item) { return Pressable(item); });
}

std::vector<const draw::Item*> KeyFocus::ReaderControls(const draw::DrawList& list) {
    return Reachable(list, [](const draw::Item& item) { return Pressable(item) || Chosen(item); });
}

const UiObject*& KeyFocus::Slot(const draw::DrawList& list) {
    return TopLayer(list) == draw::Layer::Dialog ? dialogFocus_ : screenFocus_;
}

const draw::Item* KeyFocus::Focus(const draw::Item* item, const draw::DrawList& list) {
    Slot(list) = item != nullptr ? item->object : nullptr;
    return item;
}

// A control that is only covered or greyed out for a moment (a tile while
// it turns) keeps the focus; one taken out of play passes it to the next
// control in reading order; one that is hidden or gone gives it to the first
// a page may start on.
const draw::Item* KeyFocus::Current(const draw::DrawList& list, const FocusEpoch& epoch) {
    if (epoch.screens != epoch_.screens) {
        screenFocus_ = nullptr;
        typed_.clear();
    }
    if (epoch.dialogs != epoch_.dialogs) {
        dialogFocus_ = nullptr;
    }
    epoch_ = epoch;
    // A control that keeps the focus needs no reading order, which is most
    // of the work: it is worked out only when the focus moves.
    if (const draw::Item* kept = Drawn(list, Slot(list), TopLayer(list)); kept != nullptr && TapPoint(list, *kept)) {
        return InPlay(*kept) ? kept : Focus(After(Controls(list), kept), list);
    }
    const auto controls = Controls(list);
    const auto first = std::find_if(controls.begin(), controls.end(), [](const draw::Item* c) {
        return StartsFocus(*c);
    });
    if (first != controls.end()) {
        return Focus(*first, list);
    }
    return Focus(controls.empty() ? nullptr : controls.front(), list);
}

// The control that follows `gone` in reading order, round the end; null
// when there is no other.
const draw::Item* KeyFocus::After(const std::vector<const draw::Item*>& controls, const draw::Item* gone) {
    std::vector<const draw::Item*> order = controls;
    order.push_back(gone);
    ReadingOrder(order);
    const auto at = std::find(order.begin(), order.end(), gone);
    if (at + 1 != order.end()) {
        return *(at + 1);
    }
    return order.front() != gone ? order.front() : nullptr;
}

const draw::Item* KeyFocus::Step(const draw::DrawList& list, const FocusEpoch& epoch, int32_t by) {
    const draw::Item* current = Current(list, epoch);
    const auto controls = Controls(list);
    typed_.clear();
    if (controls.empty()) {
        return current;
    }
    const auto at = std::find(controls.begin(), controls.end(), current);
    const auto count = static_cast<int32_t>(controls.size());
    int32_t next = by > 0 ? 0 : count - 1;
    if (at != controls.end()) {
        next = ((static_cast<int32_t>(at - controls.begin()) + by) % count + count) % count;
    }
    return Focus(controls[static_cast<std::size_t>(next)], list);
}

const draw::Item* KeyFocus::Nearest(const draw::DrawList& list, const FocusEpoch& epoch, Direction direction) {
    const draw::Item* current = Current(list, epoch);
    if (current == nullptr) {
        return nullptr;
    }
    const float x = CentreX(current->canvas);
    const float y = CentreY(current->canvas);
    const draw::Item* best = nullptr;
    float bestScore = std::numeric_limits<float>::infinity();
    for (const draw::Item* control : Controls(list)) {
        if (control == current) {
            continue;
        }
        const float dx = CentreX(control->canvas) - x;
        const float dy = CentreY(control->canvas) - y;
        float along = 0.0f;
        float across = 0.0f;
        float half = current->canvas.height / 2.0f;
        const draw::Box& c = control->canvas;
        const draw::Box& f = current->canvas;
        const bool vertical = direction == Direction::Up || direction == Direction::Down;
        const bool inLine = vertical ? c.left < f.right() && f.left < c.right() : c.top < f.bottom() && f.top < c.bottom();
        switch (direction) {
            case Direction::Up: along = -dy; across = dx; break;
            case Direction::Down: along = dy; across = dx; break;
            case Direction::Left: along = -dx; across = dy; half = current->canvas.width / 2.0f; break;
            case Direction::Right: along = dx; across = dy; half = current->canvas.width / 2.0f; break;
        }
        // A control counts as that way when its middle lies past the
        // focused one's edge, so a neighbour a little higher in the same
        // row is not "up", and in line with it or within a quarter turn
        // of the way, so the right arrow at the end of a row does not leap
        // to a far corner.
        if (along < half || (!inLine && along < std::abs(across))) {
            continue;
        }
        const float score = along + kAcrossWeight * std::abs(across);
        if (score < bestScore) {
            bestScore = score;
            best = control;
        }
    }
    return best;
}

const draw::Item* KeyFocus::Move(const draw::DrawList& list, const FocusEpoch& epoch, Direction direction) {
    typed_.clear();
    const draw::Item* next = Nearest(list, epoch, direction);
    return next != nullptr ? Focus(next, list) : nullptr;
}

const draw::Item* KeyFocus::TypeAhead(const draw::DrawList& list, const FocusEpoch& epoch, char letter) {
    if (letter >= 'A' && letter <= 'Z') {
        letter = static_cast<char>(letter - 'A' + 'a');
    }
    Current(list, epoch);
    const auto controls = Controls(list);
    for (const std::string& typed : {typed_ + letter, std::string(1, letter)}) {
        for (const draw::Item* control : controls) {
            if (BeginsWith(TextOf(*control->object), typed)) {
                typed_ = typed;
                return Focus(control, list);
            }
        }
    }
    typed_.clear();
    return nullptr;
}

void KeyFocus::Set(const draw::DrawList& list, const UiObject* object) {
    typed_.clear();
    Slot(list) = object;
}

UiObject& KeyFocus::Ring(const draw::DrawList& list, const FocusEpoch& epoch) {
    const draw::Item* focused = ringShown_ ? Current(list, epoch) : nullptr;
    ring_.SetActive(focused != nullptr);
    if (focused == nullptr) {
        return ring_;
    }
    const draw::Box& box = focused->canvas;
    const float cx = CentreX(box);
    const float cy = CentreY(box);
    const std::array<std::pair<float, float>, 2> bands = {
        std::pair{kGap, kGap + kLightBand}, std::pair{kGap + kLightBand, kGap + kLightBand + kDarkBand}};
    const auto& bars = ring_.children();
    for (std::size_t band = 0; band < bands.size(); ++band) {
        const auto [inner, outer] = bands[band];
        const float thick = outer - inner;
        const float middle = (inner + outer) / 2.0f;
        bars[band * 4 + 0]->rect = {cx, box.top - middle, 0.0f, box.width + 2.0f * outer, thick};
        bars[band * 4 + 1]->rect = {cx, box.bottom() + middle, 0.0f, box.width + 2.0f * outer, thick};
        bars[band * 4 + 2]->rect = {box.left - middle, cy, 0.0f, thick, box.height + 2.0f * inner};
        bars[band * 4 + 3]->rect = {box.right() + middle, cy, 0.0f, thick, box.height + 2.0f * inner};
    }
    return ring_;
}

std::string KeyFocus::TextOf(const UiObject& object) {
    std::string text;
    AppendText(object, text);
    return text;
}

}  // namespace spellspin::platform
