/*
 * Measures text from a table of glyph advances, adding up each character's width in ems and
 * scaling the sum by the font size. Two characters of one em each at size 20 measure 40, and empty
 * text measures 0.
 */
#include "platform/backends/headless/face_table_measurer.h"

#include <cstdint>
#include <span>

#include "contracts/utf8.h"

namespace spellspin::platform {

namespace {

struct AdvanceRun {
    char32_t first;
    std::span<const uint16_t> advances;
};

#include "platform/backends/headless/dejavu_advances.inc"

// The Chinese face's ideographs, and any character the Latin face lacks,
// are a whole em wide.
constexpr float kWideEm = 1.0f;

float Em(char32_t cp) {
    for (const AdvanceRun& run : kDejaVuRuns) {
        // The lower bound is tested first because the subtraction is unsigned and would wrap for a
        // smaller code point.
        if (cp >= run.first && cp - run.first < run.advances.size()) {
            const uint16_t advance = run.advances[cp - run.first];
            // A zero in the table marks a character without an advance of its own, which takes a
            // whole em.
            return advance == 0 ? kWideEm : static_cast<float>(advance) / kDejaVuUnitsPerEm;
        }
    }
    return kWideEm;
}

}  // namespace

float FaceTableMeasurer::Width(std::string_view utf8, float size) const {
    float em = 0.0f;
    for (std::size_t i = 0; i < utf8.size();) {
        const contracts::utf8::Decoded c = contracts::utf8::DecodeAt(utf8, i);
        em += Em(c.point);
        i += c.length;
    }
    return em * size;
}

}  // namespace spellspin::platform
