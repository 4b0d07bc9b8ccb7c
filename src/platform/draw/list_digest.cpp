/*
 * Reduces what a draw list shows to 64-bit numbers that can be compared cheaply. A running hash
 * takes values in a fixed order, and AddItem feeds it one item's look. The item form of DigestOf
 * starts a fresh hash for that item; the list form hashes the canvas, text scale and item count,
 * then folds in each item's finished digest. Nothing is kept between calls, so equal input in
 * equal order gives an equal result.
 */
#include "platform/draw/list_digest.h"

#include <string_view>

#include "platform/scene/ui_object.h"

namespace spellspin::platform::draw {

namespace {

// FNV-1a, 64 bits: fast, and a chance collision costs one frame not painted.
class Digest {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value_ = (value_ ^ p[i]) * 1099511628211ull;
        }
    }
    void Text(std::string_view text) {
        // The length goes first so that neighbouring texts can't run together: "ab" then "c" feeds
        // other bytes than "a" then "bc".
        Number(text.size());
        Bytes(text.data(), text.size());
    }
    template <typename T>
    void Number(T n) {
        // Hashes the value's raw bytes, so T must be a plain number, bool or enum without padding.
        // 0.0f and -0.0f therefore count as different.
        Bytes(&n, sizeof n);
    }
    void Box(const Box& b) {
        Number(b.left);
        Number(b.top);
        Number(b.width);
        Number(b.height);
    }
    void Colour(const Color& c) {
        Number(c.r);
        Number(c.g);
        Number(c.b);
        Number(c.a);
    }
    uint64_t value() const { return value_; }

private:
    uint64_t value_ = 14695981039346656037ull;
};

void AddItem(Digest& d, const DrawList& list, const Item& item) {
    d.Number(item.layer);
    // Only the object's own turn; PaintedItemOf mixes in the item's squeeze afterwards.
    d.Number(item.object->rotationY);
    d.Box(item.window);
    d.Number(item.clip.has_value());
    if (item.clip) {
        d.Box(*item.clip);
    }
    d.Number(item.bled.has_value());
    if (item.bled) {
        d.Box(*item.bled);
    }
    if (item.image) {
        d.Text(item.image->sprite);
        d.Colour(item.image->color);
    }
    if (item.label) {
        d.Colour(item.label->color);
        d.Number(item.textSize);
        d.Number(item.label->align);
        // Hashes the lines as they were broken, so a new wrap changes the digest even when the
        // label's text does not.
        for (std::size_t k = 0; k < item.lines.lineCount; ++k) {
            const TextLine& line = list.lines[item.lines.firstLine + k];
            d.Text(std::string_view(item.label->text).substr(line.begin, line.length));
        }
    }
    if (item.texture) {
        d.Text(item.texture->material);
        d.Number(item.texture->offsetX);
        d.Number(item.texture->offsetY);
    }
    if (item.input) {
        const InputPart& input = list.inputs[*item.input];
        d.Text(input.shown);
        d.Number(input.placeholder);
        d.Number(input.focused);
        d.Number(input.caret);
        d.Number(input.composing);
    }
    d.Number(item.outlined);
    d.Number(item.plate.has_value());
    if (item.plate) {
        d.Box(item.plate->window);
        d.Colour(item.plate->colour);
    }
    d.Number(item.ink.has_value());
    if (item.ink) {
        d.Colour(*item.ink);
    }
}

}  // namespace

uint64_t DigestOf(const DrawList& list, std::vector<uint64_t>* looks) {
    Digest d;
    d.Number(list.canvas.scale);
    d.Number(list.canvas.offsetX);
    d.Number(list.canvas.offsetY);
    d.Number(list.canvas.windowWidth);
    d.Number(list.canvas.windowHeight);
    d.Number(list.textScale);
    d.Number(list.items.size());
    if (looks != nullptr) {
        // A reused vector must start empty, or looks[i] would no longer belong to items[i].
        looks->clear();
    }
    // The list's digest is of its items' digests, in order: each item is
    // hashed once.
    for (const Item& item : list.items) {
        const uint64_t look = DigestOf(list, item);
        d.Number(look);
        if (looks != nullptr) {
            looks->push_back(look);
        }
    }
    return d.value();
}

uint64_t DigestOf(const DrawList& list, const Item& item) {
    Digest d;
    AddItem(d, list, item);
    return d.value();
}

}  // namespace spellspin::platform::draw
