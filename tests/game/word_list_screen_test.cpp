/*
 * Builds a one-object screen from JSON text and runs its load step. A WordList with too few onsets
 * or rimes must fail there, with an error that names the screen, the object and the field, while
 * the default inventories must load and answer word lookups by exact match.
 */
#include <gtest/gtest.h>

#include "board/word_list.h"
#include "game_engine_test.h"
#include "platform/screens/load_error.h"

namespace spellspin::board {
namespace {

class WordListScreenTest : public game::testing::GameEngineTest {
protected:
    // The load error of a screen whose word list has these fields; empty
    // when it loads.
    std::string LoadError(const std::string& fields) {
        try {
            // The fields text is pasted in as raw JSON, so a caller passes a whole object with its
            // braces.
            auto screen = Build(R"({"objects": [{"name": "words", "behaviours": [{"type": "WordList", "fields": )" +
                                    fields + "}]}]}",
                                "Game.json");
            screen->RunLoad();
        } catch (const platform::LoadError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(WordListScreenTest, InventoriesTooSmallToDealFailAsTheScreenLoads) {
    struct Case {
        const char* fields;
        const char* names;
    };
    for (const Case& c : {
             // Four entries but three different onsets, since "b" comes twice.
             Case{R"({"onsetList1": ["b", "p", "m", "b"]})", "onsetList1"},
             Case{R"({"rimeList1": ["ay", "ill", "ell", "in", "ow"]})", "rimeList1"},
             Case{R"({"onsetList3": []})", "onsetList3"},
             Case{R"({"rimeList2": []})", "rimeList2"},
         }) {
        const std::string error = LoadError(c.fields);
        // A screen that loads gives an empty text, in which none of these searches finds anything,
        // so a missing error fails here too.
        EXPECT_NE(error.find("Game.json"), std::string::npos) << error;
        EXPECT_NE(error.find("\"words\""), std::string::npos) << error;
        EXPECT_NE(error.find(c.names), std::string::npos) << error;
    }
}

TEST_F(WordListScreenTest, TheBuiltInInventoriesLoadAndTheListAnswersExactly) {
    auto screen = Build(R"({"objects": [{"name": "words", "behaviours": ["WordList"]}]})");
    screen->RunLoad();
    const WordList& words = *screen->FindBehaviour<WordList>();
    for (const char* yes : {"bay", "laugh", "tough", "spell", "spin", "schmaltz"}) {
        EXPECT_TRUE(words.IsWord(yes)) << yes;
    }
    // Near misses: the lookup neither folds case nor trims, and "spel" fails although it begins
    // "spell".
    for (const char* no : {"Bay", "bay ", "ba", "", "spel"}) {
        EXPECT_FALSE(words.IsWord(no)) << no;
    }
}

}  // namespace
}  // namespace spellspin::board
