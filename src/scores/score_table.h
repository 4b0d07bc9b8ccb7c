#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screens/behaviour.h"
#include "platform/widgets/data_table.h"
#include "scores/high_score_list.h"

namespace spellspin::scores {

// The score table: the local high-score list in the data table "dataTable",
// ranked best first; the label "text", when the screen has one, names the
// selected row. The rows of the page's simple list are hidden once the table
// is built.
class ScoreTable final : public platform::Behaviour {
public:
    ScoreTable(platform::UiObject& object, platform::Screen& screen);
    static constexpr std::string_view kTypeName = "Example";

    void Load() override;
    void Start() override;

    void HandleTableEvent(platform::DataTable::Event messageType, const std::vector<platform::DataTable::Arg>& args);
    void AddRow();
    void InsertRow(int32_t index);
    void RemoveRow(int32_t index);
    void RemoveSelectRow();

private:
    static platform::TableRowData PlaceholderRow();
    int32_t RowCount() const { return static_cast<int32_t>(m_datas.size()); }

    platform::UiObject* dataTableObject_ = nullptr;
    platform::DataTable* dataTable = nullptr;
    platform::UiObject* text = nullptr;
    std::vector<Scores> highscore;
    std::vector<platform::TableRowData> m_datas;
    std::vector<platform::ColumnDef> m_columnDefs;
    int32_t m_tempSelectIndex = -1;
    std::vector<std::string> scoreItemNames_;
    std::vector<platform::UiObject*> scoreItems;
    int32_t numScores = 0;
};

}  // namespace spellspin::scores
