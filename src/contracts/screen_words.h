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

// The screens' own words: the layouts' labels and the texts the screens and
// dialogs write, apart from the pages with tables of their own (the menu's
// buttons, help, statistics, the first game's guide). French sets a
// no-break space before a colon; no text stands in two rows, so a label can
// be turned from any language into any other.
inline constexpr auto kScreenWords = std::to_array<ScreenWords>({
    // The board.
    {"LEVEL", "NIVEAU", "等级"},
    {"TIME", "TEMPS", "时间"},
    // The game-over screen.
    {"your score was:", "votre score\u00a0:", "你的得分："},
    {"no words made", "aucun mot formé", "没有拼出单词"},
    {"game jewels", "joyaux gagnés", "本局宝石"},
    {"total jewels", "joyaux en tout", "宝石总数"},
    {"game trophies", "trophées gagnés", "本局奖杯"},
    {"total trophies", "trophées en tout", "奖杯总数"},
    {"your previous high score was: ", "votre meilleur score était\u00a0: ", "你之前的最高分是："},
    {"your name", "votre nom", "你的名字"},
    {"a practice game's score is not saved", "le score d'un entraînement n'est pas enregistré", "练习局的分数不会保存"},
    {"a score of 0 or less is not saved", "un score de 0 ou moins n'est pas enregistré", "0 分或更低的分数不会保存"},
    // After the words that fit, how many more were made: "(+8 more)".
    {" more", " de plus", " 个单词"},
    {"save", "enregistrer", "保存"},
    {"new game", "nouvelle partie", "再来一局"},
    {"menu", "menu", "菜单"},
    {"share", "partager", "分享"},
    {"copied", "copié", "已复制"},
    {"shared", "partagé", "已分享"},
    {"not shared", "non partagé", "未分享"},
    {"statistics", "statistiques", "统计"},
    // The first-run question and the one-game preview.
    {"first run", "bienvenue", "欢迎"},
    {"choose difficulty level", "choisissez la difficulté", "请选择难度"},
    {"easy", "facile", "简单"},
    {"hard", "difficile", "困难"},
    {"One Game Preview", "Essai d'un thème", "试用主题"},
    {"You can preview this theme for one game.", "Vous pouvez essayer ce thème le temps d'une partie.",
     "你可以用这个主题试玩一局。"},
    {"Play", "Jouer", "开始"},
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
    {"motion: calm", "animations\u00a0: calmes", "动画：平缓"},
    // The high-score page and its tabs.
    {"offline scores", "scores hors ligne", "离线分数"},
    {"online scores", "scores en ligne", "在线分数"},
    {"trophies", "trophées", "奖杯"},
    {"offline", "hors ligne", "离线"},
    {"online", "en ligne", "在线"},
    {"rank", "rang", "名次"},
    {"player", "joueur", "玩家"},
    {"score", "score", "分数"},
    // The daily page and the theme shop.
    {"play", "jouer", "开始游戏"},
    {"in use", "utilisé", "使用中"},
    // Signing in: the login, e-mail and profile pages.
    {"login", "connexion", "登录"},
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
    {"pick username", "choisissez un nom", "请选择用户名"},
    {"email not found", "e-mail inconnu", "找不到该邮箱"},
    {"password incorrect", "mot de passe incorrect", "密码错误"},
    {"user already exists", "ce compte existe déjà", "该用户已存在"},
    {"enter password", "entrez le mot de passe", "请输入密码"},
    {"please verify email", "veuillez vérifier votre e-mail", "请验证你的邮箱"},
    {"Logged in as:\n", "Connecté en tant que\u00a0:\n", "已登录：\n"},
    {"(logout)", "(déconnexion)", "（退出）"},
    {"apple fail", "Connexion impossible", "Apple 登录失败"},
    {"You failed to log in. IDToken:  ", "La connexion a échoué. Jeton d'identité\u00a0: ", "登录失败。身份令牌："},
    {"Retrieving Apple Id Token failed.", "Le jeton d'identité Apple n'a pas pu être obtenu.",
     "无法获取 Apple 身份令牌。"},
    {"Username saved", "Nom enregistré", "用户名已保存"},
    {"username saved.", "Votre nom d'utilisateur est enregistré.", "你的用户名已保存。"},
    {"Logout Success", "Déconnexion réussie", "已退出登录"},
    {"You have successfully logged out.", "Vous êtes bien déconnecté.", "你已成功退出登录。"},
    {"Okay", "OK", "好的"},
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
