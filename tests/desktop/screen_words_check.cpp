#include "desktop/screen_words_check.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string_view>
#include <utility>

#include "contracts/utf8.h"

namespace spellspin::desktop_test {

namespace {

// Objects that show words of the game or what a player wrote: tiles, the
// picked displays, the words made, the statistics' longest and top words, a
// score table's cells and lines.
constexpr std::array<std::string_view, 9> kGameWordObjects{
    "onset_", "rime_", "topOnset", "topRime", "wordsText", "wordMadeFooterObj", "statsLongestWord", "statsBestWord",
    "dataTableRow"};

// The menu's objects whose texts stay English in every language: the native
// dialogs, the lines the sign-in flows write (and the sign-in button's word,
// which they write back), the score pages' titles, tabs and table headers.
constexpr std::array<std::string_view, 14> kEnglishObjects{
    "dialog_",          "loginBtnText",   "loginText",       "dailyLoginText", "themesLoginText",
    "loginType",        "loginErrorInfo", "loginTitleText",  "profileUsernameText",
    "highScoreTitleText", "offlineBtnBtnText", "onlineBtnBtnText", "trophyBtnBtnText", "dataTableHeader"};

// Words that are the same in French and English, and the names of sign-in
// services, which no language translates.
const std::set<std::string>& SameInEveryLanguage() {
    static const std::set<std::string> words{"apple", "facebook", "google", "fb"};
    return words;
}
const std::set<std::string>& SameInFrench() {
    static const std::set<std::string> words{"menu", "score", "mail"};
    return words;
}

std::pair<std::string, std::string> NameAndText(const std::string& line) {
    const std::size_t end = line.find("\" ");
    if (line.empty() || line.front() != '"' || end == std::string::npos) {
        return {line, ""};
    }
    return {line.substr(1, end - 1), line.substr(end + 2)};
}

// The text with every quoted part taken out: « », “ ” and "…".
std::string WithoutQuotes(std::string text) {
    for (const auto& [open, close] : std::array<std::pair<std::string_view, std::string_view>, 3>{
             {{"«", "»"}, {"“", "”"}, {"\"", "\""}}}) {
        for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
            const std::size_t end = text.find(close, at + open.size());
            if (end == std::string::npos) {
                break;
            }
            text.erase(at, end + close.size() - at);
        }
    }
    return text;
}

// Words of Latin letters (accented ones too), in lower case, each two or more
// letters long.
std::vector<std::string> LatinWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (std::size_t at = 0; at <= text.size();) {
        const auto [point, length] =
            at < text.size() ? contracts::utf8::DecodeAt(text, at) : contracts::utf8::Decoded{U' ', 1};
        const bool ascii = point < 0x80 && std::isalpha(static_cast<int>(point)) != 0;
        const bool accented = point >= 0xC0 && point <= 0x24F && point != 0xD7 && point != 0xF7;
        if (ascii || accented) {
            word += ascii ? static_cast<char>(std::tolower(static_cast<int>(point))) : '*';
        } else {
            if (word.size() >= 2) {
                words.push_back(word);
            }
            word.clear();
        }
        at += length;
    }
    return words;
}

std::set<std::string> QuotedWords(const std::string& script) {
    std::set<std::string> words;
    for (std::size_t at = script.find('"'); at != std::string::npos;) {
        const std::size_t end = script.find('"', at + 1);
        if (end == std::string::npos) {
            break;
        }
        for (std::string& word : LatinWords(std::string_view(script).substr(at + 1, end - at - 1))) {
            words.insert(std::move(word));
        }
        at = script.find('"', end + 1);
    }
    return words;
}

// A word the script typed, or the start of one a label cut with "…".
bool Typed(const std::set<std::string>& typed, const std::string& word) {
    const auto next = typed.lower_bound(word);
    return next != typed.end() && next->starts_with(word);
}

template <std::size_t N>
bool StartsWithAny(const std::string& name, const std::array<std::string_view, N>& prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view prefix) { return name.starts_with(prefix); });
}

}  // namespace

std::vector<std::string> EnglishOnScreen(const std::string& code, const std::string& screen, const ShownTexts& shown,
                                         const ShownTexts& english, const std::string& script) {
    if (screen != "MainMenu") {
        return {};
    }
    const std::set<std::string> typed = QuotedWords(script);
    std::set<std::pair<std::string, std::string>> inEnglish;
    for (const std::string& line : english.lines) {
        inEnglish.insert(NameAndText(line));
    }
    std::vector<std::string> found;
    for (const std::string& line : shown.lines) {
        const auto [name, text] = NameAndText(line);
        if (StartsWithAny(name, kGameWordObjects) || StartsWithAny(name, kEnglishObjects)) {
            continue;
        }
        bool foreign = false;
        for (const std::string& word : LatinWords(WithoutQuotes(text))) {
            if (Typed(typed, word) || SameInEveryLanguage().contains(word) ||
                (code == "fr" && SameInFrench().contains(word))) {
                continue;
            }
            foreign = true;
        }
        if (!foreign) {
            continue;
        }
        if (code == "zh") {
            found.push_back("Latin words on a Chinese screen: " + name + " (\"" + text + "\")");
        } else if (inEnglish.contains({name, text})) {
            found.push_back("English on a French screen: " + name + " (\"" + text + "\")");
        }
    }
    return found;
}

}  // namespace spellspin::desktop_test
