#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fcntl.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/script/script_driver.h"
#include "desktop/picture_check.h"
#include "platform/scene/ui_object.h"
#include "platform/screens/screen.h"
#include "support/temp_folder.h"

extern char** environ;

namespace {

using spellspin::desktop_test::Picture;

// Starts a program with extra environment entries; its process id, or -1.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
            posix_spawn_file_actions_t* actions = nullptr) {
    std::vector<std::string> env(extraEnv);
    for (char** e = environ; *e != nullptr; ++e) {
        env.emplace_back(*e);
    }
    std::vector<char*> argv;
    for (const auto& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& e : env) {
        envp.push_back(const_cast<char*>(e.c_str()));
    }
    envp.push_back(nullptr);
    pid_t pid = -1;
    return posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) == 0 ? pid : -1;
}

int WaitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// An X server of its own for the test, on the first free display: Xvfb
// chooses it and writes its number to the pipe it is handed.
class XvfbTest : public ::testing::Test {
protected:
    void SetUp() override {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        xvfb_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                      {}, &actions);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        ASSERT_GT(xvfb_, 0) << "Xvfb is not installed: the window test needs it (scripts/setup-deps.sh installs xvfb)";
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        display_ = ":" + number;
    }

    void TearDown() override {
        if (xvfb_ > 0) {
            kill(xvfb_, SIGTERM);
            WaitFor(xvfb_);
        }
    }

    // The game in its window for a number of frames, then its screenshot.
    int RunGame(const std::string& size, const std::string& screenshot, const std::string& renderer) {
        const pid_t game = Spawn({SPELLSPIN_DESKTOP_PROGRAM, "--store", ":memory:", "--open", "Game", "--size", size,
                                  "--renderer", renderer, "--frames", "330", "--screenshot", screenshot},
                                 GameEnvironment());
        return game > 0 ? WaitFor(game) : -1;
    }

    // The memory SDL's D-Bus connection keeps to the end is SDL's, not the
    // game's; the test machine has no sound card.
    std::vector<std::string> GameEnvironment() const {
        return {"DISPLAY=" + display_, "SDL_AUDIODRIVER=dummy",
                std::string("LSAN_OPTIONS=suppressions=") + SPELLSPIN_SOURCE_DIR + "/tests/desktop/lsan.supp"};
    }

    pid_t xvfb_ = -1;
    std::string display_;
};

// Where the tiles' letters stand in a window of that size, after the
// countdown: the board's places do not depend on the letters dealt.
std::vector<std::pair<std::string, spellspin::platform::draw::Box>> TileTextBoxes(int width, int height) {
    spellspin::app::ScriptDriver driver({});
    driver.Run("size " + std::to_string(width) + "x" + std::to_string(height));
    driver.Run("open Game");
    driver.Run("wait 5");
    const auto& list = driver.engine().CurrentDrawList();
    std::vector<std::pair<std::string, spellspin::platform::draw::Box>> boxes;
    for (const auto* kind : {"onset", "rime"}) {
        for (int k = 1; k <= 12; ++k) {
            const std::string name = std::string(kind) + "_" + std::to_string(k) + "_text";
            if (const auto* item = list.Find(*driver.engine().screens().current()->Find(name))) {
                boxes.emplace_back(name, item->window);
            }
        }
    }
    return boxes;
}

TEST_F(XvfbTest, TheWindowDrawsTheTilesInPortraitAndLandscape) {
    spellspin::test_support::TempFolder folder;
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{960, 540}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const std::string shot = folder.File("window-" + size + ".png");
        ASSERT_EQ(RunGame(size, shot, "software"), 0) << "the game did not run in a " << size << " window";
        const Picture picture(shot);
        ASSERT_EQ(picture.width(), width);
        ASSERT_EQ(picture.height(), height);
        const auto boxes = TileTextBoxes(width, height);
        ASSERT_EQ(boxes.size(), 24u);
        for (const auto& [name, box] : boxes) {
            EXPECT_EQ(picture.WhyNoTextIn(box), "") << name << " in the " << size << " window";
        }
    }
}

TEST_F(XvfbTest, TheMainMenuOpensByDefault) {
    spellspin::test_support::TempFolder folder;
    const std::string shot = folder.File("menu.png");
    const pid_t game = Spawn({SPELLSPIN_DESKTOP_PROGRAM, "--store", ":memory:", "--renderer", "software", "--frames",
                              "10", "--screenshot", shot},
                             GameEnvironment());
    ASSERT_GT(game, 0);
    ASSERT_EQ(WaitFor(game), 0);
    const Picture picture(shot);
    // Whatever the menu shows, its texts stand where its draw list puts them:
    // the same screen opened in the driver at the window's size.
    spellspin::app::ScriptDriver driver({});
    driver.Run("size 540x960");
    driver.Run("open MainMenu");
    driver.Run("frames 10");
    int texts = 0;
    int drawn = 0;
    for (const auto& item : driver.engine().CurrentDrawList().items) {
        if (item.label != nullptr && item.lines.lineCount == 1 && item.label->text.size() >= 3 &&
            item.label->size >= 40.0f) {
            ++texts;
            drawn += picture.WhyNoTextIn(item.window).empty() ? 1 : 0;
        }
    }
    EXPECT_GE(texts, 3);
    EXPECT_GE(drawn, 3) << drawn << " of " << texts << " texts of the menu are drawn";
}

TEST(WindowWithoutDisplay, SaysWhy) {
    spellspin::test_support::TempFolder folder;
    const std::string err = folder.File("err.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const pid_t game = Spawn({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", SPELLSPIN_DESKTOP_PROGRAM, "--store",
                              ":memory:", "--frames", "1"},
                             {"SDL_VIDEODRIVER="}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_GT(game, 0);
    EXPECT_EQ(WaitFor(game), 1);
    std::ifstream in(err);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("spellspin: cannot open the game's window"), std::string::npos) << text;
}

}  // namespace
