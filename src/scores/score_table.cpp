/*
 * Shows the stored high scores in a data table and lets rows be added, inserted and removed. Load
 * finds the table, and Start fills m_datas from the shared manager and hands it over. After that
 * each edit changes m_datas first and then passes the whole of it to SetData. Edits stay in this
 * table: nothing here writes them back to the stored list.
 */
#include "scores/score_table.h"

#include "platform/scene/ui_access.h"
#include "platform/screens/load_error.h"
#include "platform/screens/screen.h"
#include "scores/high_score_manager.h"

namespace spellspin::scores {

using platform::DataTable;

ScoreTable::ScoreTable(platform::UiObject& object, platform::Screen& screen) : Behaviour(object, screen) {
    fields().Add("dataTable", &dataTableObject_);
    fields().Add("text", &text);
    fields().Add("m_tempSelectIndex", &m_tempSelectIndex);
    fields().Add("scoreItems", &scoreItemNames_);
    fields().Add("numScores", &numScores);
    AddOperation("AddRow", [this] { AddRow(); });
    // The page's insert control puts the new row before the selected one,
    // or on top when none is selected.
    AddOperation("InsertRow", [this] { InsertRow(m_tempSelectIndex >= 0 ? m_tempSelectIndex : 0); });
    AddOperation("RemoveSelectRow", [this] { RemoveSelectRow(); });
}

void ScoreTable::Load() {
    dataTableObject_ = &Require("dataTable");
    dataTable = platform::Screen::BehaviourOn<DataTable>(dataTableObject_);
    // Start and the row operations use dataTable without a null test, so a missing one has to stop
    // the load here.
    if (dataTable == nullptr) {
        throw platform::LoadError(screen().file() + ": object \"dataTable\" has no DataTable");
    }
    text = screen().Find("text");
    // The names come from the "scoreItems" field, which must be filled before Load runs.
    for (const std::string& name : scoreItemNames_) {
        scoreItems.push_back(&Require(name));
    }
}

void ScoreTable::Start() {
    m_datas.clear();
    m_columnDefs = {{"rank", "40", false}, {"player", "", false}, {"score", "", true}};
    highscore = HighScoreManager::Instance(services()).GetHighScore();
    for (platform::UiObject* item : scoreItems) {
        item->SetActive(false);
    }
    for (const Scores& entry : highscore) {
        // Ranks count on from numScores: starting at 0, three entries get 1, 2 and 3.
        m_datas.push_back({numScores + 1, entry.name, std::to_string(entry.score)});
        ++numScores;
    }
    // The handler is set before Initialise, so that events raised while the table is being built
    // can reach it.
    dataTable->SetEventHandler(
        [this](DataTable::Event type, const std::vector<DataTable::Arg>& args) { HandleTableEvent(type, args); });
    dataTable->Initialise(m_datas, m_columnDefs);
}

void ScoreTable::HandleTableEvent(DataTable::Event messageType, const std::vector<DataTable::Arg>& args) {
    if (messageType == DataTable::Event::SelectRow && !args.empty()) {
        const int32_t index = std::get<int32_t>(args[0]);
        if (text != nullptr) {
            platform::SetText(*text, "Select Row" + std::to_string(index));
        }
        m_tempSelectIndex = index;
    } else if (messageType == DataTable::Event::CellCreated && args.size() > 2) {
        // get_if gives null for an argument of another type, so such an event is passed over,
        // whereas std::get above would throw.
        if (auto* const* cell = std::get_if<platform::UiObject*>(&args[2]); cell != nullptr && *cell != nullptr) {
            platform::SetLabelColor(**cell, platform::kWhite);
        }
    }
}

// The values follow the column order: rank, player, score.
platform::TableRowData ScoreTable::PlaceholderRow() { return {-1, std::string("vartle"), 56}; }

void ScoreTable::AddRow() {
    m_datas.push_back(PlaceholderRow());
    dataTable->SetData(m_datas);
}

void ScoreTable::InsertRow(int32_t index) {
    // An index equal to the row count is allowed and appends. With three rows this accepts 0 to 3,
    // while RemoveRow accepts 0 to 2.
    if (index < 0 || index > RowCount()) {
        return;
    }
    m_datas.insert(m_datas.begin() + index, PlaceholderRow());
    dataTable->SetData(m_datas);
}

void ScoreTable::RemoveRow(int32_t index) {
    if (m_datas.empty() || index < 0 || index >= RowCount()) {
        return;
    }
    m_datas.erase(m_datas.begin() + index);
    dataTable->SetData(m_datas);
}

void ScoreTable::RemoveSelectRow() {
    // The selected index isn't adjusted here when rows change, so it may lie past the end and is
    // tested against the current count.
    if (m_datas.empty() || m_tempSelectIndex < 0 || m_tempSelectIndex >= RowCount()) {
        return;
    }
    // The position and the old count must be read before the removal: for 20 rows,
    // PositionForNewSize is given 20 and 19.
    const float position = dataTable->GetPosition();
    const int32_t before = RowCount();
    RemoveRow(m_tempSelectIndex);
    dataTable->SetPosition(dataTable->PositionForNewSize(position, before, RowCount()));
}

}  // namespace spellspin::scores
