/*
 * Describes the states of the game worth looking at as command scripts, and runs them through a
 * ScriptDriver to check their layout. The first helpers build pieces of script, which TourStops
 * joins into named stops. The test takes one stop at one text size and, for each Look, starts a
 * new driver, runs the script, renders a picture, and then asks the driver for the shown texts and
 * the layout audit. English passes must come before the others, because their texts are what the
 * translated screens are compared with. Findings go into a report file, and an audit finding fails
 * the test unless IsKnown excuses it.
 */
#include <filesystem>
#include <map>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/script/script_driver.h"
#include "desktop/driver_step.h"
#include "desktop/screen_words_check.h"
#include "desktop/tour_stops.h"

namespace spellspin::desktop_test {
namespace {

// A 64-character e-mail address and a 40-character name, the longest a
// player is likely to bring.
const std::string kEmail = "maximilian.alexander.fitzgerald-smithson@mail.example-domain.org";
// It has spaces in it, so scripts must put it in quotes.
const std::string kName40 = "Maximilian Alexander Fitzgerald-Smithson";

// "spell, spin, ..." as the game stores the words of a game: each followed
// by ", ".
std::string WordsMade(int count) {
    // The words repeat from the start when they run out: the ninth is "spell" again. A count of 0
    // gives an empty string, which is how the game-over screen without words is made.
    static const std::vector<std::string> words{"spell", "spin", "black", "stay", "crow", "drill", "blew", "trip"};
    std::string made;
    for (int i = 0; i < count; ++i) {
        made += words[static_cast<std::size_t>(i) % words.size()] + ", ";
    }
    return made;
}

// Zero times gives an empty string, which the first help page and the first shop theme rely on.
std::string Repeat(const std::string& line, int times) {
    std::string lines;
    for (int i = 0; i < times; ++i) {
        lines += line + "\n";
    }
    return lines;
}

// The mode is a piece of script itself, and each of its lines must end in a line break because the
// open command follows it directly. The store is filled before "Game Over" opens, so the screen
// starts out with these figures.
std::string GameOverAfter(const std::string& mode, int words, const std::string& jewels) {
    // Five points a word, stored both as text and as a number: 30 words score 150, and 300 score
    // 1500.
    return "set-text temp_score " + std::to_string(words * 5) + "\nset-int temp_score_int " + std::to_string(words * 5) +
           "\nset-text words_made \"" + WordsMade(words) + "\"\nset-int numJewels 3\nset-text jewels " + jewels +
           "\nset-text trophies 4\n" + mode + "open \"Game Over\"\nframes 5\n";
}

std::string TenLongNames() {
    std::string lines;
    for (int i = 1; i <= 10; ++i) {
        // The scores fall by ten a place, from 990 for the first to 900 for the tenth, so the list
        // is already in order.
        lines += "set-int HighScore" + std::to_string(i) + "score " + std::to_string(1000 - 10 * i) + "\n";
        lines += "set-text HighScore" + std::to_string(i) + "name \"" + kName40 + "\"\n";
    }
    return lines;
}

std::string SignedIn() {
    // The server's replies are laid down before the login button is pressed, so that they are
    // ready when the login asks for them. Stops that need a signed-in player append their own
    // commands after the last line break.
    return "open MainMenu\nframes 2\ncall showEmailLogin\nreply /email_get_user.php \"" + kEmail +
           "\"\nreply /email_login_user.php success\nreply /user_get_jewels.php 12\n"
           "reply /user_get_trophies.php 2\nreply /user_get_themes.php 51\ntype emailText \"" +
           kEmail + "\"\ntype emailPasswordText secret\npress loginBtnObj\nframes 5\n";
}

// The statistics of 300 games of every mode, with the longest word the
// board can make and a time played past a day.
std::string ThreeHundredGames() {
    // The figures agree with one another: the first numbers of the four modes, 120, 80, 50 and 50,
    // add up to 300, and so do the seven score bins. Change one and the other has to follow. The
    // 98765 seconds are a little over 27 hours.
    return "set-text stats_solo_easy \"120 310 7 9000|250 260 270 280 290 300 310 120 130 140\"\n"
           "set-text stats_solo_hard \"80 290 6 7000|250 260 270 280 290 100 110 120 130 140\"\n"
           "set-text stats_practice \"50 200 4 3000|50 60 70 80 90 100 110 120 130 140\"\n"
           "set-text stats_daily \"50 280 6 4000|250 260 270 280 90 100 110 120 130 140\"\n"
           "set-text stats_recent \"0:10 1:20 3:280 0:40 2:50 0:60 1:70 3:80 0:90 1:100 3:110 0:120 2:130 "
           "0:140 1:150 3:160 0:170 1:180 3:190 0:200 2:210 0:220 1:230 3:240 0:250 1:260 3:270 0:300 2:290 "
           "0:310\"\n"
           "set-text stats_score_bins \"20 40 60 80 50 30 20\"\nset-text stats_longest_word straighten\n"
           "set-text stats_best_word quizzical\nset-int stats_best_word_points 42\n"
           "set-int stats_seconds_played 98765\n";
}

std::string Guide(const std::string& steps) {
    // The flag has to be set before Game opens. The wait lets the opening pass before the steps
    // press any tile; each later guide stop repeats the presses of the earlier ones, since it
    // starts from a new game.
    return "set-int proMode 0\nset-int guide_pending 1\nopen Game\nwait 4\nframes 2\n" + steps;
}

}  // namespace

// Outside the unnamed namespace because the high-contrast test walks the same stops and picks them
// by name, so a renamed stop must be renamed there too. Each script has to set up all it needs, as
// it runs in a driver of its own, and must end in a line break, since the layout test appends its
// render command straight after it. Names must differ from each other even with "-" turned into
// "_", because they become file names and test names.
std::vector<Stop> TourStops() {
    std::vector<Stop> stops{
        {"menu-easy", "set-int proMode 0\nopen MainMenu\nframes 5\n"},
        {"menu-hard", "set-int proMode 1\nopen MainMenu\nframes 5\n"},
        {"menu-first-run", "delete firstrun\nopen MainMenu\nframes 5\n"},
        {"menu-signed-in", SignedIn()},
        {"menu-profile", SignedIn() + "call ShowLogin\nframes 2\n"},
        {"menu-name-saved", SignedIn() + "press menuButtonProfileImage\nreply /check_username.php exists\n"
                                          "type profileUsernameText \"" + kName40 + "\"\npress saveUsernameButton\nframes 2\n"},
        {"menu-logged-out", SignedIn() + "call Logout\nframes 2\n"},
        {"menu-login", "open MainMenu\ncall ShowLogin\nframes 2\n"},
        {"menu-email", "open MainMenu\ncall showEmailLogin\nframes 2\n"},
        {"menu-apple-failed", "open MainMenu\ncall ShowLogin\nsignin apple no-credential\npress appleButton\nframes 2\n"},
        {"menu-high-contrast", "set-int high_contrast 1\nopen MainMenu\nframes 5\n"},
        {"menu-settings-high-contrast", "set-int high_contrast 1\nopen MainMenu\ncall SettingsPressed\nframes 2\n"},
        {"menu-settings", "open MainMenu\ncall SettingsPressed\nframes 2\n"},
        {"menu-language", "open MainMenu\ncall ChangeLanguage\nframes 2\n"},
        {"menu-daily", "set-int proMode 1\nopen MainMenu\ncall DailySoloPressed\nframes 2\n"},
        {"menu-preview", "set-int oneGamePreview 1\nopen MainMenu\ncall OneGamePreview\nframes 2\n"},
        {"menu-statistics-empty", "open MainMenu\ncall StatisticsPressed\nframes 2\n"},
        {"menu-statistics-300", ThreeHundredGames() + "open MainMenu\ncall StatisticsPressed\nframes 2\n"},
        {"scores-empty", "open MainMenu\ncall HighScoresPressed\nframes 2\n"},
        {"scores-ten-long-names", TenLongNames() + "open MainMenu\ncall HighScoresPressed\nframes 2\n"},
        {"scores-online", "open MainMenu\ncall HighScoresPressed\nreply /get_scores.php \"Ann 30≠Bo 20\"\n"
                          "call OnlineClicked\nframes 2\n"},
        {"scores-online-empty", "open MainMenu\ncall HighScoresPressed\ncall OnlineClicked\nframes 2\n"},
        {"scores-online-none-yet", "open MainMenu\ncall HighScoresPressed\nreply /get_scores.php \"\"\n"
                                   "call OnlineClicked\nframes 2\n"},
        {"scores-trophies-none-yet", "open MainMenu\ncall HighScoresPressed\nreply /get_trophies.php \"\"\n"
                                     "call TrophyBtnClicked\nframes 2\n"},
        {"scores-trophies", "open MainMenu\ncall HighScoresPressed\ncall TrophyBtnClicked\nframes 2\n"},
        {"game-opening", "set-int proMode 0\nopen Game\nframes 10\n"},
        {"game-easy", "set-int proMode 0\nopen Game\nwait 5\n"},
        {"game-high-contrast", "set-int high_contrast 1\nset-int proMode 0\nopen Game\nwait 5\n"},
        {"game-level-5-calm", "set-int reduced_motion 1\nset-int proMode 0\nplay-to-level 5\nframes 2\n"},
        {"game-practice", "set-int proMode 0\nopen MainMenu\ncall StartPracticeGame\nwait 5\n"},
        {"game-hard", "set-int proMode 1\nopen Game\nwait 5\n"},
        // Seed 1 brings four rimes of the hard board into their last seconds.
        {"game-hard-tile-rings", "set-int proMode 1\nopen Game\nwait 28\nframes 20\nexpect active rime_6_ring == 1\n"
                                 "expect active rime_12_ring == 1\n"},
        {"game-mid", "set-int proMode 0\nopen Game\nwait 4\npress onset_1\npress rime_1\nwait 20\n"},
        {"game-held-no-hint", "set-int proMode 0\nopen Game\nwait 4\npress onset_1\npress onset_1\nwait 2\n"},
        {"game-hint", "set-int proMode 0\nopen Game\nwait 4\npress onset_1\npress onset_1\nwait 4\nframes 20\n"},
        {"game-last-seconds", "set-int proMode 0\nopen Game\nwait 60\n"},
        // The seed-1 board at level 5 holds the four-letter rime "ouse".
        {"game-level-5", "set-int proMode 0\nplay-to-level 5\nframes 2\n"},
        {"game-level-5-night", "set-int cur_theme 4\nset-int proMode 0\nplay-to-level 5\nframes 2\n"},
        {"game-level-5-hint", "set-int proMode 0\nplay-to-level 5\nwait 3\npress onset_1\npress onset_1\nwait 5\n"
                              "frames 20\n"},
        {"gameover-played", "play-bot 1 easy\nframes 5\n"},
        {"statistics", "open MainMenu\nplay-bot 1 easy\nopen MainMenu\ncall StatisticsPressed\nframes 2\n"},
        {"statistics-reset-dialog", "open MainMenu\ncall StatisticsPressed\npress statsResetButton\nframes 2\n"},
        {"game-guide-onset", Guide("")},
        {"game-guide-rime", Guide("press onset_1\nframes 1\n")},
        {"game-guide-clock", Guide("press onset_1\npress rime_1\nframes 1\npress onset_2\npress onset_2\nframes 1\n")},
        {"game-guide-jewels", Guide("press onset_1\npress rime_1\nframes 1\npress onset_2\npress onset_2\nframes 1\n"
                                    "press guideNextButton\nframes 1\n")},
        {"game-guide-leave-question", Guide("key escape\nframes 2\n")},
        {"gameover-shared", GameOverAfter("set-int practice 0\nset-int daily_game_mode 0\n", 30, "18") +
                                "press shareButton\nframes 1\n"},
        {"gameover-solo-0", GameOverAfter("set-int practice 0\nset-int daily_game_mode 0\n", 0, "18")},
        {"gameover-solo-30", GameOverAfter("set-int practice 0\nset-int daily_game_mode 0\n", 30, "18")},
        {"gameover-solo-300", GameOverAfter("set-int practice 0\nset-int daily_game_mode 0\n", 300, "18")},
        {"gameover-daily", GameOverAfter("set-int proMode 1\nset-int daily_game_mode 1\nset-text curTrophies 1\n", 30,
                                         "18")},
        {"gameover-practice", GameOverAfter("set-int practice 1\nset-int daily_game_mode 0\n", 30, "18")},
        {"gameover-most-jewels", GameOverAfter("set-int practice 0\nset-int daily_game_mode 0\n", 30, "2147483647")},
        {"gameover-long-name", GameOverAfter("set-int practice 0\nset-int daily_game_mode 0\n", 30, "18") +
                                   "type nameInput \"" + kName40 + "\"\nframes 2\n"},
    };
    // The help button opens the first page, so page n takes n - 1 presses of the arrow: none for
    // help-1, seven for help-8.
    for (int page = 1; page <= 8; ++page) {
        stops.push_back({"help-" + std::to_string(page), "open MainMenu\ncall SettingsPressed\npress helpButton\n" +
                                                             Repeat("press rightArrow", page - 1) + "frames 2\n"});
    }
    // Counted from 0, unlike the help pages: shop-0 is the shop as it opens, and shop-5 is five
    // presses further on.
    for (int theme = 0; theme < 6; ++theme) {
        stops.push_back({"shop-" + std::to_string(theme), "open MainMenu\npress menuButtonThemesImage\nframes 1\n" +
                                                              Repeat("press next_theme_btn", theme) + "frames 2\n"});
    }
    return stops;
}

namespace {

// Findings the tour knows of, each a fault the game still has: what the
// names of the stops it shows in begin with, the finding up to its figures (a last "*" stands for
// any ending), and the fault.
struct Known {
    // Matched as a beginning, so "menu-" would cover every menu stop, and an empty string all
    // stops.
    std::string stops;
    std::string finding;
    // For the reader of the list; the matching does not look at it.
    std::string fault;
};

const std::vector<Known>& KnownFindings() {
    // With no entry here, any audit finding fails its test. An entry lets the finding pass, though
    // it is still written to the report.
    static const std::vector<Known> known{};
    return known;
}

bool IsKnown(const std::string& stop, const std::string& finding) {
    // Cuts off the figures, which start at the first " (", so that a fault stays known when its
    // measurements shift. Without a bracket, find gives npos and the whole finding is kept.
    const std::string head = finding.substr(0, finding.find(" ("));
    for (const Known& k : KnownFindings()) {
        const bool any = k.finding.ends_with('*');
        // The star itself is left out of the comparison. An entry "text cut*" would match any
        // finding that begins with "text cut", while "text cut" would match only that exact
        // wording. The view points into the static list, so it stays valid.
        const std::string_view wanted(k.finding.data(), k.finding.size() - (any ? 1 : 0));
        if (stop.starts_with(k.stops) && (any ? head.starts_with(wanted) : head == wanted)) {
            return true;
        }
    }
    return false;
}

// One pass over a stop: a language and a screen shape.
struct Look {
    std::string language;  // as stored under "lang"
    // Used in file names and messages; "en" also marks the passes whose texts the others are
    // compared with.
    std::string code;
    std::string size;
    std::string picture;  // the size of its picture
    std::string orientation;
};

const std::vector<Look>& Looks() {
    // The two English rows must stay on top, one for each orientation, because the later rows look
    // up the English texts by orientation. Each picture is half the screen's size in both
    // directions, 540x960 for 1080x1920.
    static const std::vector<Look> looks{
        {"0", "en", "1080x1920", "540x960", "portrait"},  {"0", "en", "1920x1080", "960x540", "landscape"},
        {"1", "fr", "1080x1920", "540x960", "portrait"},  {"1", "fr", "1920x1080", "960x540", "landscape"},
        {"2", "zh", "1080x1920", "540x960", "portrait"},  {"2", "zh", "1920x1080", "960x540", "landscape"},
    };
    return looks;
}

// The player's text sizes the tour looks at: the layouts' own, and the
// largest, where every text is as big as its box lets it be. Each stop at
// each size is a test of its own, so they run side by side.
const std::vector<int>& TextSizes() {
    static const std::vector<int> sizes{100, 150};
    return sizes;
}

// A stop's name at a text size: as it is at 100 %, with the percent after it else.
std::string AtSize(const std::string& name, int textSize) {
    // So "menu-easy" at 150 becomes "menu-easy-150", and the two sizes of a stop do not write over
    // each other's files.
    return textSize == 100 ? name : name + "-" + std::to_string(textSize);
}

class LayoutTourTest : public ::testing::TestWithParam<std::tuple<Stop, int>> {};

// Every state of the tour in both orientations, the three languages and
// both text sizes: the layout audit finds nothing there but the faults the
// tour knows of, a French or Chinese player meets no English text on the
// menu's translated labels, and each
// state's picture is left in the build tree to look at.
TEST_P(LayoutTourTest, ShowsNothingAPlayerWouldCallBroken) {
    const auto& [stop, textSize] = GetParam();
    const std::string name = AtSize(stop.name, textSize);
    const std::filesystem::path pictures = SPELLSPIN_TOUR_PICTURES;
    // Tests running side by side may all get here; it is no error if the directory already exists.
    std::filesystem::create_directories(pictures);
    std::ofstream report(pictures / (name + ".txt"));
    // Filled by the English passes. If one of them broke off, its orientation has no entry, and
    // the lookup below makes an empty one.
    std::map<std::string, ShownTexts> english;  // by orientation
    for (const Look& look : Looks()) {
        const std::string picture = (pictures / (name + "-" + look.code + "-" + look.orientation + ".png")).string();
        app::DriverOptions options;
        // The seed fixes the board, and some stops depend on it: they expect certain tiles to be
        // running out, or a certain rime to be there.
        options.seed = 1;
        // A new driver for each look, so that nothing one pass did is left over for the next.
        app::ScriptDriver driver(options);
        // The common settings come before the stop's script, so that a stop can overrule them:
        // "menu-first-run" deletes the firstrun set here. The picture is rendered last, when the
        // stop's state is reached, and its path is quoted in case it has spaces.
        const std::string script = "size " + look.size + "\nset-int lang " + look.language + "\nset-int firstrun 1\n" +
                                   "set-int text_size " + std::to_string(textSize) + "\n" + stop.script + "render \"" +
                                   picture + "\" " + look.picture + "\n";
        bool reached = true;
        for (const std::string& line : Lines(script)) {
            const auto run = driver.Run(line);
            if (run.error) {
                // Records the failure without leaving the test, so the remaining looks still get
                // their turn.
                ADD_FAILURE() << look.code << " " << look.orientation << ": " << line << ": " << *run.error;
                reached = false;
                break;
            }
        }
        // After a failed command the game is not in the state the stop names, so its texts and
        // audit would say nothing about that stop.
        if (!reached) {
            continue;
        }
        // Asked for after the script has run, so these are the texts of the finished state.
        const ShownTexts shown{driver.Run("texts").output};
        if (look.code == "en") {
            english[look.orientation] = shown;
        } else {
            // The list of known faults is not consulted here: any finding about the language fails
            // the test. If the driver names no screen, at(0) throws instead of reading past the
            // end.
            for (const std::string& finding : EnglishOnScreen(look.code, driver.Run("screen").output.at(0), shown,
                                                                       english[look.orientation], stop.script)) {
                report << look.code << " " << look.orientation << ": " << finding << "\n";
                ADD_FAILURE() << look.code << " " << look.orientation << ": " << finding;
            }
        }
        // The loop keeps the whole temporary result alive while it walks through its output.
        for (const std::string& finding : driver.Run("audit").output) {
            // The audit's word for an empty result, not a finding.
            if (finding == "none") {
                continue;
            }
            // Written before the check, so the report shows the known faults as well.
            report << look.code << " " << look.orientation << ": " << finding << "\n";
            EXPECT_TRUE(IsKnown(stop.name, finding)) << look.code << " " << look.orientation << ": " << finding;
        }
    }
}

// Pairs each stop with each text size, and the name is made from both.
INSTANTIATE_TEST_SUITE_P(Tour, LayoutTourTest,
                         ::testing::Combine(::testing::ValuesIn(TourStops()), ::testing::ValuesIn(TextSizes())),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : AtSize(std::get<0>(info.param).name, std::get<1>(info.param))) {
                                 // GoogleTest takes only letters, digits and underscores in a
                                 // test's name, so "menu-easy-150" becomes "menu_easy_150".
                                 name += c == '-' ? '_' : c;
                             }
                             return name;
                         });

}  // namespace
}  // namespace spellspin::desktop_test
