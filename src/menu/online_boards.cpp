#include <optional>
#include <string>
#include <vector>

#include "contracts/server_endpoints.h"
#include "menu/main_menu_controller.h"
#include "menu/rules/account_sync.h"
#include "net/game_server.h"
#include "platform/scene/ui_access.h"

namespace spellspin::menu {

namespace {

struct TableLook {
    std::string_view title;
    platform::UiObject* table;
    platform::UiObject* button;
};

// The tab of the shown table stands out from the two that can be pressed.
constexpr std::string_view kTab = "menuButton";
constexpr std::string_view kChosenTab = "menuButtonChosen";

bool AllEmpty(const std::array<platform::UiObject*, contracts::kListLines>& lines) {
    for (const platform::UiObject* line : lines) {
        if (line->label && !line->label->text.empty()) {
            return false;
        }
    }
    return true;
}

// A list that could not be fetched says so; one the server sent empty says
// there is nothing in it yet. The note stands in the first line's place,
// which both of those leave empty.
void ShowNote(platform::UiObject& note, const std::array<platform::UiObject*, contracts::kListLines>& lines,
              bool failed, std::string_view empty, std::string_view unreachable) {
    const bool shown = failed || AllEmpty(lines);
    note.SetActive(shown);
    platform::SetText(note, shown ? (failed ? unreachable : empty) : std::string_view{});
}

}  // namespace

// One table of the high-score page at a time; the button of the shown one
// cannot be pressed and is marked as chosen.
void MainMenuController::ShowTable(ScoreTable shown) {
    const std::array<TableLook, 3> looks{{
        {"offline scores", offlineTable, offlineBtnBtn},
        {"online scores", onlineTable, onlineBtnBtn},
        {"trophies", trophyTable, trophyBtnBtn},
    }};
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const bool current = i == static_cast<std::size_t>(shown);
        looks[i].table->SetActive(current);
        SetInteractable(looks[i].button, !current);
        if (looks[i].button->button) {
            looks[i].button->button->chosen = current;
        }
        SetSprite(looks[i].button, current ? kChosenTab : kTab);
        if (current) {
            platform::SetText(*highScoreTitleText, looks[i].title);
        }
    }
}

// The lines a reply fills; lines without an entry keep what they showed.
void MainMenuController::FillList(const std::array<platform::UiObject*, kOnlineLines>& lines,
                                  const std::string& reply) {
    const std::vector<std::string> entries = OnlineListLines(reply);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        platform::SetText(*lines[i], entries[i]);
    }
}

void MainMenuController::ShowListNotes() {
    const LanguageTexts* texts = TextsOf(curLang);
    if (texts == nullptr) {
        texts = TextsOf(kEnglish);
    }
    ShowNote(*onlineNoteText, highScoreLines, onlineFailed, texts->noScores, texts->notConnected);
    ShowNote(*trophyNoteText, trophyLines, trophiesFailed, texts->noTrophies, texts->notConnected);
}

// A failed request fills the list as the empty answer does, and is noted.
void MainMenuController::OnlineClicked() {
    net::FetchRequest(services(), *this, contracts::kScoreBoard, {}, [this](const std::optional<std::string>& reply) {
        onlineFailed = !reply;
        FillList(highScoreLines, reply.value_or(""));
        ShowListNotes();
        ShowTable(ScoreTable::Online);
    });
}

void MainMenuController::TrophyBtnClicked() {
    net::FetchRequest(services(), *this, contracts::kTrophyBoard, {}, [this](const std::optional<std::string>& reply) {
        trophiesFailed = !reply;
        FillList(trophyLines, reply.value_or(""));
        ShowListNotes();
        ShowTable(ScoreTable::Trophies);
    });
}

void MainMenuController::OfflineClicked() { ShowTable(ScoreTable::Offline); }

void MainMenuController::PrepareOnlineLists() {
    for (const auto* lines : {&highScoreLines, &trophyLines}) {
        for (platform::UiObject* line : *lines) {
            platform::SetText(*line, "");
        }
    }
    onlineFailed = false;
    trophiesFailed = false;
    ShowListNotes();
    ShowTable(ScoreTable::Offline);
}

}  // namespace spellspin::menu
