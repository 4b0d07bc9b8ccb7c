#include "contracts/server_endpoints.h"
#include "server/protocol/board_lines.h"
#include "server/protocol/game_paths.h"
#include "server/protocol/replies.h"

namespace spellspin::server {

namespace {

Router::Handler ShowBoard(Services& services, Ranking ranking) {
    return [&services, ranking](const Request&) -> Outcome {
        const auto rows = Players(services.database.ForThisThread()).Board(ranking, kBoardLines);
        return replies::Text(BoardText(rows));
    };
}

}  // namespace

void AddBoardPaths(Router& router, Services& services) {
    router.Add(std::string(contracts::kScoreBoard.path), ShowBoard(services, Ranking::Scores));
    router.Add(std::string(contracts::kTrophyBoard.path), ShowBoard(services, Ranking::Trophies));
}

}  // namespace spellspin::server
