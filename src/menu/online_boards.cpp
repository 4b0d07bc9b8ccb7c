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

}  // namespace

// One table of the high-score page at a time; the button of the shown one
// cannot be pressed.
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

void MainMenuController::OnlineClicked() {
    net::SendRequest(services(), *this, contracts::kScoreBoard, {}, [this](const std::string& reply) {
        FillList(highScoreLines, reply);
        ShowTable(ScoreTable::Online);
    });
}

void MainMenuController::TrophyBtnClicked() {
    net::SendRequest(services(), *this, contracts::kTrophyBoard, {}, [this](const std::string& reply) {
        FillList(trophyLines, reply);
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
    ShowTable(ScoreTable::Offline);
}

}  // namespace spellspin::menu
