#pragma once

#include <string>
#include <string_view>

// The catalogue of settings-store keys every screen shares. Screens hand data
// to each other only through these keys.
namespace spellspin::contracts::keys {

inline constexpr std::string_view kProMode = "proMode";
inline constexpr std::string_view kFirstRun = "firstrun";
inline constexpr std::string_view kLang = "lang";
inline constexpr std::string_view kVolume = "volume";
inline constexpr std::string_view kVolumeOn = "volume_on";
// 1: the game draws its highlights in their strong, high-contrast art.
inline constexpr std::string_view kHighContrast = "high_contrast";
// 1: calm motion: no sunburst, flying jewels or tile turns; changes fade.
inline constexpr std::string_view kReducedMotion = "reduced_motion";
// Larger text: every label drawn at 100, 125 or 150 percent of its size.
inline constexpr std::string_view kTextSize = "text_size";
inline constexpr std::string_view kUsername = "username";
inline constexpr std::string_view kUserId = "user_id";
inline constexpr std::string_view kLoggedIn = "logged_in";
inline constexpr std::string_view kFbId = "fb_id";
inline constexpr std::string_view kJewels = "jewels";
inline constexpr std::string_view kTrophies = "trophies";
inline constexpr std::string_view kCurTrophies = "curTrophies";
inline constexpr std::string_view kNumJewels = "numJewels";
inline constexpr std::string_view kTheme = "theme";
inline constexpr std::string_view kCurTheme = "cur_theme";
inline constexpr std::string_view kCurSound = "cur_sound";
inline constexpr std::string_view kOneGamePreview = "oneGamePreview";
inline constexpr std::string_view kPractice = "practice";
inline constexpr std::string_view kDailyGameMode = "daily_game_mode";
inline constexpr std::string_view kDailyGameScoreNum = "daily_game_score_num";
inline constexpr std::string_view kTempScore = "temp_score";
inline constexpr std::string_view kTempScoreInt = "temp_score_int";
inline constexpr std::string_view kWordsMade = "words_made";

// The statistics page's own figures, which no rule of the game reads and the
// settings reset leaves alone: per mode "played best bestLevel words|last
// scores", the recent games as "mode:score" pairs, the score histogram's bars.
inline constexpr std::string_view kStatsSoloEasy = "stats_solo_easy";
inline constexpr std::string_view kStatsSoloHard = "stats_solo_hard";
inline constexpr std::string_view kStatsPractice = "stats_practice";
inline constexpr std::string_view kStatsDaily = "stats_daily";
inline constexpr std::string_view kStatsRecent = "stats_recent";
inline constexpr std::string_view kStatsScoreBins = "stats_score_bins";
inline constexpr std::string_view kStatsLongestWord = "stats_longest_word";
inline constexpr std::string_view kStatsBestWord = "stats_best_word";
inline constexpr std::string_view kStatsBestWordPoints = "stats_best_word_points";
inline constexpr std::string_view kStatsSecondsPlayed = "stats_seconds_played";
// The level the last game reached, for the game-over screen's share line;
// the day the daily page asked for when the daily started, "YYYY-MM-DD".
inline constexpr std::string_view kLastGameLevel = "last_game_level";
inline constexpr std::string_view kDailyGameDay = "daily_game_day";
// A page the menu opens on instead of its home page, then deletes: the
// game-over screen's way to the statistics page.
inline constexpr std::string_view kMenuPage = "menu_page";
inline constexpr std::string_view kStatisticsPage = "statistics";
// 1: the next game shows the first game's guide. The first-run question
// and the help page's "show me how" write it; the guide deletes it.
inline constexpr std::string_view kGuidePending = "guide_pending";
// The daily streak: "current best" and the day and moment of the last daily
// counted, as "YYYY-MM-DD" and seconds since 1970.
inline constexpr std::string_view kDailyStreak = "daily_streak";
inline constexpr std::string_view kDailyStreakDay = "daily_streak_day";
inline constexpr std::string_view kDailyStreakTime = "daily_streak_time";
// "theme_1" … "theme_5": ownership of the bought themes, as "true" or not.
inline std::string ThemeOwned(int theme) { return "theme_" + std::to_string(theme); }

// Entry n (1 to 10) of the local high-score list.
inline std::string HighScoreName(int n) { return "HighScore" + std::to_string(n) + "name"; }
inline std::string HighScoreScore(int n) { return "HighScore" + std::to_string(n) + "score"; }

inline constexpr std::string_view kOwnedFlag = "true";
inline constexpr std::string_view kNotOwnedFlag = "false";

}  // namespace spellspin::contracts::keys
