#include "platform/input/typing.h"

#include <gtest/gtest.h>

#include "platform/scene/components.h"

namespace spellspin::platform {
namespace {

TEST(Typing, AFieldTakesCharactersUpToItsLimit) {
    struct Case {
        const char* before;
        const char* typed;
        int32_t limit;
        const char* after;
    };
    for (const Case& c : {
             Case{"", "Ann", 0, "Ann"},
             Case{"", "Annabelle Longname-Smithers", 0, "Annabelle Longname-Smithers"},
             Case{"", "Annabelle Longname-Smithers", 24, "Annabelle Longname-Smith"},
             Case{"Anna", "belle", 6, "Annabe"},
             Case{"Annabe", "x", 6, "Annabe"},
             // Counted as characters: three bytes each, never cut in half.
             Case{"", "\u738b\u5c0f\u660e\u738b", 3, "\u738b\u5c0f\u660e"},
             Case{"\u00e9\u00e9", "\u00e9\u00e9", 3, "\u00e9\u00e9\u00e9"},
             // A text already longer than the limit (a signed-in name) takes no more.
             Case{"abcdef", "g", 4, "abcdef"},
         }) {
        InputField field;
        field.text = c.before;
        field.maxCharacters = c.limit;
        TypeInto(field, c.typed);
        EXPECT_EQ(field.text, c.after) << c.before << " + " << c.typed << " in " << c.limit;
    }
}

}  // namespace
}  // namespace spellspin::platform
