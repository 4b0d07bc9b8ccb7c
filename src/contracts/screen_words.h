#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace spellspin::contracts {

// One text of the screens in the three menu languages, in the order "lang"
// numbers them: English, French, Chinese.
struct ScreenWords {
    std::string_view en;
    std::string_view fr;
    std::string_view cn;
};

// The main menu's own words: its pages' labels, apart from the pages with
// tables of their own (the menu's buttons, help, statistics, the first
// game's guide). The game and game-over screens, the dialogs, the sign-in
// messages and the score pages' titles stay English in every language, so
// none of their texts stands here. French sets a no-break space before a
// colon; no text stands in two rows, so a label can be turned from any
// language into any other.
inline constexpr auto kScreenWords = std::to_array<ScreenWords>({
    // The settings page.
    {"settings", "réglages", "设置"},
    {"difficulty", "difficulté", "难度"},
    {"sound", "son", "声音"},
    {"high contrast", "contraste élevé", "高对比度"},
    {"on", "activé", "开"},
    {"off", "désactivé", "关"},
    {"reset", "réinitialiser", "恢复默认"},
    {"how to play", "comment jouer", "玩法"},
    {"motion: full", "animations\u00a0: toutes", "动画：完整"},
    {"motion: calm", "animations\u00a0: réduites", "动画：平缓"},
    // The daily page.
    {"play", "jouer", "开始游戏"},
    // The labels of the login, e-mail and profile pages.
    {"profile", "profil", "个人资料"},
    {"username", "nom d'utilisateur", "用户名"},
    {"save username", "enregistrer le nom", "保存用户名"},
    {"log out", "se déconnecter", "退出登录"},
    {"log in with facebook", "connexion avec Facebook", "用 Facebook 登录"},
    {"sign in with apple", "connexion avec Apple", "用 Apple 登录"},
    {"sign in with google", "connexion avec Google", "用 Google 登录"},
    {"log in with e-mail", "connexion par e-mail", "用邮箱登录"},
    {"e-mail", "e-mail", "邮箱"},
    {"e-mail address", "adresse e-mail", "邮箱地址"},
    {"password", "mot de passe", "密码"},
    {"log in", "se connecter", "登录账号"},
    {"sign up", "s'inscrire", "注册"},
    {"verify", "vérifier", "验证"},
});

// `english` in the language stored under "lang": the text itself for
// English, for any other number, and for a text the table does not hold.
constexpr std::string_view Translated(std::string_view english, int32_t lang) {
    for (const ScreenWords& words : kScreenWords) {
        if (words.en == english) {
            return lang == 1 ? words.fr : lang == 2 ? words.cn : words.en;
        }
    }
    return english;
}

// The row holding `text` in any of the three languages, or null.
constexpr const ScreenWords* ScreenWordsOf(std::string_view text) {
    for (const ScreenWords& words : kScreenWords) {
        if (words.en == text || words.fr == text || words.cn == text) {
            return &words;
        }
    }
    return nullptr;
}

}  // namespace spellspin::contracts
