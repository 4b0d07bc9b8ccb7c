/*
 * Checks the guide's choice of tiles, the order of its steps and its texts. The board checks pass
 * a word predicate and expect zero-based indexes into the onset and rime lists, or no value when
 * nothing fits. The text checks pick a language by number and fill the word into the rime step.
 */
#include "game/guide/guide_steps.h"

#include <gtest/gtest.h>

#include <set>

namespace spellspin::game {
namespace {

const std::set<std::string, std::less<>> kWords{"spell", "bat", "bin", "stag"};
bool IsWord(std::string_view word) { return kWords.contains(word); }

TEST(GuideStepsTest, TheFirstOnsetWithAPartnerAndThatPartner) {
    const BoardTexts board{{"qu", "b", "sp"}, {"ag", "at", "ell"}};
    // "qu" makes no word with the three rimes, while "b" and "at" make "bat", so the answer is
    // index 1.
    EXPECT_EQ(OnsetWithPartner(board, IsWord), 1u);
    EXPECT_EQ(PartnerRime(board, "b", IsWord), 1u);
    EXPECT_EQ(PartnerRime(board, "sp", IsWord), 2u);
    EXPECT_EQ(PartnerRime(board, "qu", IsWord), std::nullopt);
    EXPECT_EQ(OnsetWithPartner({{"qu", "zz"}, {"ag"}}, IsWord), std::nullopt);
    EXPECT_EQ(OnsetWithPartner({}, IsWord), std::nullopt);
}

TEST(GuideStepsTest, TheStepsRunInOrderAndStopAtDone) {
    GuideStep step = GuideStep::Onset;
    // Done stands twice because the step after Done is Done again.
    for (GuideStep expected : {GuideStep::Rime, GuideStep::Hold, GuideStep::Clock, GuideStep::Jewels,
                               GuideStep::Done, GuideStep::Done}) {
        step = NextGuideStep(step);
        EXPECT_EQ(step, expected);
    }
}

TEST(GuideStepsTest, TheRimeStepNamesItsWordInEveryLanguage) {
    EXPECT_EQ(GuideText(GuideTextsFor(0), GuideStep::Rime, "spell"),
              "Now tap this rime: together they make \"spell\".");
    EXPECT_EQ(GuideText(GuideTextsFor(1), GuideStep::Rime, "spell"),
              "Touche maintenant cette fin : ensemble, elles forment « spell ».");
    EXPECT_EQ(GuideText(GuideTextsFor(2), GuideStep::Rime, "spell"), "再点这个词尾：合起来就是“spell”。");
    // Number 9 yields an English text, as number 0 does.
    EXPECT_EQ(GuideText(GuideTextsFor(9), GuideStep::Onset, ""), "Tap this onset: the start of a word.");
    EXPECT_EQ(GuideText(GuideTextsFor(0), GuideStep::Done, ""), "");
}

}  // namespace
}  // namespace spellspin::game
