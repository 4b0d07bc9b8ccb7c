/*
 * Builds the sentences a screen reader speaks, each as a new string made from the caller's numbers
 * and words. The methods switch on the language number: 1 gives French, 2 gives Chinese, and the
 * default branch gives English, so an unknown number still yields a full sentence. They keep no
 * state and use only the two converters below, so they can be called in any order.
 */
#include "game/rules/spoken_texts.h"

namespace spellspin::game {

namespace {
std::string N(int32_t n) { return std::to_string(n); }
// The copy makes the text a std::string, the operand that + needs to join it with literals and
// with the result of N.
std::string S(std::string_view text) { return std::string(text); }
}  // namespace

std::string SpokenTexts::SecondsLeft(int32_t lang, int32_t seconds) {
    switch (lang) {
        case 1: return N(seconds) + (seconds == 1 ? " seconde" : " secondes");
        // Chinese nouns do not change with the number, so the Chinese branches need no singular
        // test.
        case 2: return "\u8fd8\u5269 " + N(seconds) + " \u79d2";
        // Only exactly 1 takes the singular, so 0 reads "0 seconds left".
        default: return N(seconds) + (seconds == 1 ? " second left" : " seconds left");
    }
}

std::string SpokenTexts::WordMade(int32_t lang, std::string_view word, int32_t points) {
    switch (lang) {
        case 1: return S(word) + " : " + N(points) + (points == 1 ? " point" : " points");
        case 2: return S(word) + "\uff1a" + N(points) + " \u5206";
        default: return S(word) + ", " + N(points) + (points == 1 ? " point" : " points");
    }
}

std::string SpokenTexts::WordFailed(int32_t lang, std::string_view word, int32_t penalty) {
    // A penalty of 0 drops the whole cost clause, so nobody hears "minus 0 points".
    if (penalty == 0) {
        switch (lang) {
            case 1: return S(word) + " n'est pas un mot";
            case 2: return S(word) + " \u4e0d\u662f\u5355\u8bcd";
            default: return S(word) + " is not a word";
        }
    }
    // The word "minus" is part of the text, so `penalty` is passed as a positive number: "spon"
    // with 2 gives "spon is not a word, minus 2 points".
    switch (lang) {
        case 1: return S(word) + " n'est pas un mot, moins " + N(penalty) + " points";
        case 2: return S(word) + " \u4e0d\u662f\u5355\u8bcd\uff0c\u6263 " + N(penalty) + " \u5206";
        default: return S(word) + " is not a word, minus " + N(penalty) + " points";
    }
}

std::string SpokenTexts::TitleBonus(int32_t lang, int32_t points) {
    switch (lang) {
        case 1: return "Bonus du titre : " + N(points) + " points";
        case 2: return "\u6807\u9898\u5956\u52b1\uff1a" + N(points) + " \u5206";
        default: return "Title bonus, " + N(points) + " points";
    }
}

std::string SpokenTexts::LevelReached(int32_t lang, int32_t level, int32_t seconds) {
    switch (lang) {
        case 1: return "Niveau " + N(level) + ", " + N(seconds) + " secondes de plus";
        case 2: return "\u7b2c " + N(level) + " \u7ea7\uff0c\u591a " + N(seconds) + " \u79d2";
        default: return "Level " + N(level) + ", " + N(seconds) + " more seconds";
    }
}

std::string SpokenTexts::TileReplaced(int32_t lang, std::string_view old, std::string_view now) {
    switch (lang) {
        case 1: return "La tuile " + S(old) + " devient " + S(now);
        case 2: return "\u65b9\u5757 " + S(old) + " \u6362\u6210\u4e86 " + S(now);
        default: return "The tile " + S(old) + " is now " + S(now);
    }
}

// `trophies` only picks the noun that follows `won`: in English 80, 3 and true give "Game over: 80
// points, 3 trophies won".
std::string SpokenTexts::GameEnded(int32_t lang, int32_t score, int32_t won, bool trophies) {
    switch (lang) {
        case 1:
            return "Partie termin\u00e9e : " + N(score) + " points, " + N(won) + (trophies ? " troph\u00e9es" : " joyaux") +
                   " gagn\u00e9s";
        case 2:
            return "\u6e38\u620f\u7ed3\u675f\uff1a" + N(score) + " \u5206\uff0c\u8d62\u5f97 " + N(won) +
                   (trophies ? " \u4e2a\u5956\u676f" : " \u9897\u5b9d\u77f3");
        default:
            return "Game over: " + N(score) + " points, " + N(won) + (trophies ? " trophies" : " jewels") + " won";
    }
}

}  // namespace spellspin::game
