/*
 * Turns the player's stored text percent into the size a label is drawn at. The percent is checked
 * against the known sizes, made a factor and applied to a label's own size, and a bisection then
 * lowers the result until the text fits its box.
 */
#include "platform/draw/text_size.h"

#include <algorithm>
#include <cmath>

#include "contracts/settings_keys.h"
#include "platform/store/settings_store.h"

namespace spellspin::platform::draw {

int32_t StoredTextSize(const SettingsStore& store) {
    const int32_t stored = store.GetInt(contracts::keys::kTextSize);
    return std::find(kTextSizes.begin(), kTextSizes.end(), stored) != kTextSizes.end() ? stored : kTextSizes.front();
}

float StoredTextScale(const SettingsStore& store) { return static_cast<float>(StoredTextSize(store)) / 100.0f; }

// Whole canvas pixels: a backend draws no finer, and a size rounded up on
// the way to the screen could come out wider than was measured.
float StartingTextSize(float size, float scale) { return std::max(size, std::floor(size * scale)); }

int32_t NextTextSize(int32_t percent) {
    const auto* at = std::find(kTextSizes.begin(), kTextSizes.end(), percent);
    if (at == kTextSizes.end() || at + 1 == kTextSizes.end()) {
        return kTextSizes.front();
    }
    return *(at + 1);
}

float GrownTextSize(const TextMeasurer& measurer, const Label& label, float boxWidth, float boxHeight, float scale) {
    const float own = label.size;
    const float wanted = StartingTextSize(own, scale);
    if (wanted <= own) {
        return own;
    }
    const WidestMeasurer widest(measurer);
    const auto fits = [&](float size) { return TextFits(widest, label.text, size, label.wrap, boxWidth, boxHeight); };
    if (fits(wanted)) {
        return wanted;
    }
    // The search below needs a lower end that fits, so a text too big at its own size leaves here.
    if (!fits(own)) {
        return own;
    }
    float low = own;  // fits
    float high = wanted;  // does not
    // Own size 20 at scale 1.5 wants 30: if 25 fits, 27 does not and 26 does, the search stops
    // between 26 and 27 and returns 26.
    while (high - low > 1.0f) {
        const float middle = std::floor((low + high) / 2.0f);
        if (middle <= low) {
            break;
        }
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

}  // namespace spellspin::platform::draw
