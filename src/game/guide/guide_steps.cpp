/*
 * Holds the guide's texts and the pure logic behind its steps: their order, the choice of language
 * and the search for tiles that make a word. The word test is passed in as a function, so nothing
 * here depends on the live board. OnsetWithPartner builds on PartnerRime, and both report the
 * lowest slot that fits.
 */
#include "game/guide/guide_steps.h"

namespace spellspin::game {

namespace {

// Rows are indexed by language number, and the five step texts follow the order of GuideStep, so
// reordering either side mismatches them.
constexpr std::array<GuideTexts, 3> kTexts{{
    {{"Tap this onset: the start of a word.",
      "Now tap this rime: together they make \"%w\".",
      "Tap a tile twice to hold it: a held tile stays picked, word after word.",
      "The clock runs down. Every 50 points raise your level and add +30 seconds.",
      "Levels earn jewels. Spend them on new themes in the shop. Have fun!"},
     "No rime makes a word with this onset. Tap another onset.",
     "next",
     "skip"},
    {{"Touche ce début de mot.",
      "Touche maintenant cette fin : ensemble, elles forment « %w ».",
      "Touche deux fois une tuile pour la garder : elle reste choisie, mot après mot.",
      "L'horloge tourne. Tous les 50 points, tu montes d'un niveau et gagnes +30 secondes.",
      "Les niveaux rapportent des joyaux, à dépenser pour de nouveaux thèmes. Bon jeu !"},
     "Aucune fin ne forme de mot avec ce début. Touche un autre début.",
     "suivant",
     "passer"},
    {{"点这个词首：单词的开头。",
      "再点这个词尾：合起来就是“%w”。",
      "把一个方块点两次就能保留它：它会一直被选中，一个词接一个词。",
      "时钟在倒数。每得 50 分升一级，并加 30 秒。",
      "升级能赢得宝石，可以在商店里换新主题。玩得开心！"},
     "没有词尾能和这个词首组成单词。请点另一个词首。",
     "下一步",
     "跳过"},
}};

}  // namespace

GuideStep NextGuideStep(GuideStep step) {
    // Relies on the enum's values being consecutive with Done last.
    return step == GuideStep::Done ? GuideStep::Done : static_cast<GuideStep>(static_cast<int>(step) + 1);
}

const GuideTexts& GuideTextsFor(int32_t language) {
    // Language 2 picks row 2, while 3 or -1 picks row 0.
    return kTexts[language >= 1 && language <= 2 ? static_cast<std::size_t>(language) : 0];
}

std::string GuideText(const GuideTexts& texts, GuideStep step, std::string_view word) {
    // Done has no text: its value, 5, would be past the end of the five steps.
    if (step == GuideStep::Done) {
        return {};
    }
    std::string text(texts.steps[static_cast<std::size_t>(step)]);
    // Texts without the marker come back unchanged.
    if (const std::size_t at = text.find("%w"); at != std::string::npos) {
        text.replace(at, 2, word);
    }
    return text;
}

std::optional<std::size_t> PartnerRime(const BoardTexts& board, std::string_view onset,
                                       const std::function<bool(std::string_view)>& isWord) {
    for (std::size_t r = 0; r < board.rimes.size(); ++r) {
        if (isWord(std::string(onset) + board.rimes[r])) {
            return r;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> OnsetWithPartner(const BoardTexts& board,
                                            const std::function<bool(std::string_view)>& isWord) {
    for (std::size_t o = 0; o < board.onsets.size(); ++o) {
        // Each onset is tried with the rimes in turn, stopping at the first word.
        if (PartnerRime(board, board.onsets[o], isWord)) {
            return o;
        }
    }
    return std::nullopt;
}

}  // namespace spellspin::game
