#include <gtest/gtest.h>

#include "app/behaviours.h"
#include "board/word_list.h"
#include "platform/engine.h"
#include "platform/screens/layout_loader.h"
#include "platform/screens/load_error.h"
#include "platform/screens/screen.h"

namespace spellspin::board {
namespace {

class WordListScreenTest : public ::testing::Test {
protected:
    WordListScreenTest() : engine_(Config()) { app::RegisterAllBehaviours(engine_.registry()); }

    static platform::EngineConfig Config() {
        platform::EngineConfig config;
        config.logToStderr = false;
        return config;
    }

    std::string LoadError(const std::string& fields) {
        platform::Screen screen("Game", "Game.json", engine_.services(), engine_.screens(), engine_.registry());
        try {
            platform::BuildLayout(R"({"objects": [{"name": "words", "behaviours": [{"type": "WordList", "fields": )" +
                                      fields + "}]}]}",
                                  screen, engine_.registry());
            screen.RunLoad();
        } catch (const platform::LoadError& e) {
            return e.what();
        }
        return "";
    }

    platform::Engine engine_;
};

TEST_F(WordListScreenTest, InventoriesTooSmallToDealFailAsTheScreenLoads) {
    struct Case {
        const char* fields;
        const char* names;
    };
    for (const Case& c : {
             Case{R"({"onsetList1": ["b", "p", "m", "b"]})", "onsetList1"},
             Case{R"({"rimeList1": ["ay", "ill", "ell", "in", "ow"]})", "rimeList1"},
             Case{R"({"onsetList3": []})", "onsetList3"},
             Case{R"({"rimeList2": []})", "rimeList2"},
         }) {
        const std::string error = LoadError(c.fields);
        EXPECT_NE(error.find("Game.json"), std::string::npos) << error;
        EXPECT_NE(error.find("\"words\""), std::string::npos) << error;
        EXPECT_NE(error.find(c.names), std::string::npos) << error;
    }
}

TEST_F(WordListScreenTest, TheBuiltInInventoriesLoadAndTheListAnswersExactly) {
    platform::Screen screen("Game", "Game.json", engine_.services(), engine_.screens(), engine_.registry());
    platform::BuildLayout(R"({"objects": [{"name": "words", "behaviours": ["WordList"]}]})", screen,
                          engine_.registry());
    screen.RunLoad();
    const WordList& words = *screen.FindBehaviour<WordList>();
    for (const char* yes : {"bay", "laugh", "tough", "spell", "spin", "schmaltz"}) {
        EXPECT_TRUE(words.IsWord(yes)) << yes;
    }
    for (const char* no : {"Bay", "bay ", "ba", "", "spel"}) {
        EXPECT_FALSE(words.IsWord(no)) << no;
    }
}

}  // namespace
}  // namespace spellspin::board
