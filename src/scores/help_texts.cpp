/*
 * Keeps the words of the help page in a constant table and picks one language's entry by number.
 * The position in the table is the language number itself, so entries can't be reordered without
 * changing what a stored setting means. Within an entry the captions follow the order of the
 * pictures, and the page pairs them by index. The views point at string literals, which live as
 * long as the program, so callers may keep them. Figures in the captions, such as 50 points a
 * level or 60 seconds a game, are plain text: a change to the game's rules must be made here by
 * hand in each language.
 */
#include "scores/help_texts.h"

namespace spellspin::scores {

namespace {

// French sets a no-break space inside its quotation marks and before a
// colon or a semicolon, so none of them starts a line.
constexpr std::array<HelpTexts, 3> kTexts{{
    {"how to play",
     "show me how",
     {"Tap an onset tile, the start of a word such as \"bl\", and a rime tile, the end such as \"ack\". "
      "When the two make a word, their points go to your score and both tiles are replaced. "
      "A wrong word costs 2 points.",
      "Tap a picked tile a second time to hold it. "
      "A held tile stays picked after each word, so you can join it with one partner after another. "
      "In easy mode a held tile gets a hint every few seconds.",
      "Every 50 points raise your level: "
      "30 seconds are added to the clock, you earn jewels, and new tiles grow rarer and worth more. "
      "A game lasts 60 seconds plus its time bonuses.",
      "In hard mode every tile counts down on its own. "
      "A tile you leave untouched until its time runs out is replaced by a new one. "
      "Hard mode gives no hints and pays 3 jewels a level.",
      "A practice game (easy mode) has no clock and takes no points for a wrong word. "
      "It ends after a stretch without taps: "
      "the board counts 4, 3, 2, 1, and any tap starts the count again.",
      "The daily challenge (hard mode, signed in) gives everyone the same game number for the day; "
      "each player's tiles are drawn at random. "
      "Each level you reach wins a trophy.",
      "Jewels buy themes in the theme shop: "
      "each changes the tiles, the backgrounds and the sounds. "
      "Sign in to keep your jewels, trophies and themes on your account.",
      "Every board opens with the tiles \"sp\", \"ell\" and \"in\". "
      "Make both \"spell\" and \"spin\" in one game for a bonus of 24 points."}},
    {"comment jouer",
     "montre-moi",
     {"Touchez une tuile de début, comme «\u00a0bl\u00a0», puis une tuile de fin, comme «\u00a0ack\u00a0». "
      "Quand les deux font un mot, leurs points vont à votre score et les deux tuiles sont remplacées. "
      "Un mot faux coûte 2 points.",
      "Touchez une deuxième fois une tuile choisie pour la garder. Une tuile gardée reste choisie après "
      "chaque mot, pour l’unir à un partenaire après l’autre. En mode facile, elle reçoit un indice toutes "
      "les quelques secondes.",
      "Tous les 50 points, vous montez d’un niveau\u00a0: 30 secondes de plus au chrono, des joyaux, "
      "et de nouvelles tuiles plus rares qui valent plus. Une partie dure 60 secondes plus ses bonus de temps.",
      "En mode difficile, chaque tuile a son propre compte à rebours. Une tuile laissée jusqu’à la fin de "
      "son temps est remplacée par une autre. Pas d’indices, et 3 joyaux par niveau.",
      "Une partie d’entraînement (mode facile) n’a pas de chrono et ne retire rien pour un mot faux. "
      "Elle finit après un moment sans toucher\u00a0: le plateau compte 4, 3, 2, 1, et toute touche relance "
      "le compte.",
      "Le défi du jour (mode difficile, connecté) donne à tous le même numéro de partie du jour\u00a0; "
      "les tuiles de chacun sont tirées au hasard. Chaque niveau atteint gagne un trophée.",
      "Les joyaux achètent des thèmes dans la boutique\u00a0: chacun change les tuiles, les fonds et les sons. "
      "Connectez-vous pour garder joyaux, trophées et thèmes sur votre compte.",
      "Chaque plateau commence avec les tuiles «\u00a0sp\u00a0», «\u00a0ell\u00a0» et «\u00a0in\u00a0». "
      "Faites «\u00a0spell\u00a0» et «\u00a0spin\u00a0» dans la même partie pour un bonus de 24 points."}},
    {"玩法",
     "演示给我看",
     {"先点一块开头牌（单词的开头，如“bl”），再点一块结尾牌（单词的结尾，如“ack”）。两块拼成单词时，"
      "分数计入你的得分，两块牌都会换新。拼错一次扣2分。",
      "再点一次已选的牌就能按住它。按住的牌在每个单词后仍保持选中，可以和一个又一个搭档组词。"
      "简单模式下，按住的牌每隔几秒会得到一个提示。",
      "每得50分升一级：时钟加30秒，你会获得宝石，新牌更稀有、分值更高。一局60秒，另加奖励时间。",
      "困难模式下每块牌各自倒计时。到时间还没碰过的牌会换成新牌。困难模式没有提示，每升一级得3颗宝石。",
      "练习局（简单模式）没有时钟，拼错也不扣分。一段时间不点就会结束：棋盘倒数4、3、2、1，"
      "任何一次点击都会重新计数。",
      "每日挑战（困难模式，需登录）当天给每个人相同的局号；每位玩家的牌随机抽取。每升一级得一座奖杯。",
      "宝石可以在主题商店购买主题：每个主题都会改变牌面、背景和声音。登录后，宝石、奖杯和主题会保存在你的账户中。",
      "每个棋盘开局都有“sp”、“ell”和“in”三块牌。在一局中拼出“spell”和“spin”可获得24分奖励。"}},
}};

}  // namespace

// The result refers into the constant table, so it stays valid for the life of the program and
// nothing is copied. A new language goes at the end of the table, with the array's size raised to
// match; the range test takes its limit from size() and needs no change. An entry with too few
// captions would still compile and leave the last ones as empty views, so a new entry must be
// checked for its full eight.
const HelpTexts& HelpTextsFor(int32_t language) {
    // Both ends are tested while the number is still signed, and the cast to an index comes after.
    // With three entries, 2 selects the last one, while 3 and -1 both fall back to entry 0; cast
    // first, -1 would become a huge index.
    return kTexts[language >= 0 && language < static_cast<int32_t>(kTexts.size()) ? static_cast<std::size_t>(language)
                                                                                     : 0];
}

}  // namespace spellspin::scores
