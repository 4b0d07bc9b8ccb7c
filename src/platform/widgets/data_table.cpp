/*
 * Shows a list of data rows as a sortable, scrolling table built from child objects. New data, new
 * columns and header presses all go through Refill, which works out the shown order, makes missing
 * parts, fills the cells and then calls Arrange for the positions. The data itself is never
 * reordered: order_ maps a shown place to a data index, and the selection and row events use the
 * data index. Parts are only added, never removed, and spare ones are hidden. Load has to run
 * first, because the other steps use the header, view and content it makes.
 */
#include "platform/widgets/data_table.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

#include "platform/draw/text_measurer.h"
#include "platform/draw/text_size.h"
#include "platform/scene/screen_language.h"
#include "platform/scene/ui_access.h"
#include "platform/services.h"
#include "platform/screens/screen.h"
#include "platform/widgets/table_press.h"

namespace spellspin::platform {

namespace {

constexpr Color kHeaderText{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kCellText{0.85f, 0.87f, 0.92f, 1.0f};
// A gap between rows, so each reads as its own bar.
constexpr float kRowGap = 6.0f;

Label CellLabel(float size, Color color) {
    Label label;
    label.color = color;
    label.size = size;
    return label;
}

}  // namespace

// The fields are registered by address, so a value written through the field table changes the
// member directly.
DataTable::DataTable(UiObject& object, Screen& screen) : Behaviour(object, screen) {
    auto& f = fields();
    f.Add("rowHeight", &rowHeight_);
    f.Add("headerHeight", &headerHeight_);
    f.Add("fontSize", &fontSize_);
    f.Add("columnUnit", &columnUnit_);
    f.Add("headerSprite", &headerSprite_);
    f.Add("rowSprite", &rowSprite_);
    f.Add("selectedRowSprite", &selectedRowSprite_);
    f.Add("rowCount", &rowCount_);
    f.Add("sortColumn", &sortColumn_);
    f.Add("sortDescending", &sortDescending_);
    f.Add("selectedRow", &selected_);
    f.Add("scrollOffset", &offset_);
}

// The content hangs under the masking view while the header hangs beside it, so rows scroll out of
// sight without covering or moving the header.
void DataTable::Load() {
    const std::string& name = object().name();
    header_ = &MakePart(object(), name + "Header");
    header_->image = Image{headerSprite_, kWhite};
    view_ = &MakePart(object(), name + "View");
    view_->masksChildren = true;
    content_ = &MakePart(*view_, name + "Content");
    Arrange();
}

UiObject& DataTable::MakePart(UiObject& parent, std::string name) {
    return parent.AddChild(std::make_unique<UiObject>(std::move(name)));
}

void DataTable::Initialise(std::vector<TableRowData> rows, std::vector<ColumnDef> columns) {
    columns_ = std::move(columns);
    data_ = std::move(rows);
    sortColumn_ = -1;
    sortDescending_ = false;
    selected_ = -1;
    offset_ = 0.0f;
    Refill();
}

// The scroll offset is kept, and Arrange clamps it if the new list is shorter.
void DataTable::SetData(std::vector<TableRowData> rows) {
    data_ = std::move(rows);
    selected_ = -1;
    Refill();
}

// A table whose rows all fit has no range to scroll and reports 0, which also avoids dividing by
// zero.
float DataTable::GetPosition() const {
    const float range = MaxOffset();
    return range > 0.0f ? offset_ / range : 0.0f;
}

void DataTable::SetPosition(float position) {
    // std::clamp would let NaN through, and it would then stay in the offset and spoil every later
    // position.
    if (std::isnan(position)) {
        return;
    }
    offset_ = std::clamp(position, 0.0f, 1.0f) * MaxOffset();
    Arrange();
}

float DataTable::PositionForNewSize(float position, int32_t oldCount, int32_t newCount) const {
    return platform::PositionForNewSize(position, oldCount, newCount, rowHeight_, ViewHeight());
}

void DataTable::ScrollBy(float pixels) {
    if (std::isnan(pixels)) {
        return;
    }
    offset_ = std::clamp(offset_ + pixels, 0.0f, MaxOffset());
    Arrange();
}

// Takes a place on screen and stores the data index behind it, so the mark follows the row when
// the sort changes. A place past the last row is ignored.
void DataTable::SelectShownRow(std::size_t shown) {
    if (shown >= order_.size()) {
        return;
    }
    selected_ = static_cast<int32_t>(order_[shown]);
    MarkSelection();
    Raise(Event::SelectRow, {selected_});
}

// SelectColumn is raised before the sort changes and SortByColumn after the rows are refilled, so
// a handler of the second sees the new order. The first press on a column uses that column's own
// direction, and a second press in a row reverses it.
void DataTable::PressHeader(std::size_t column) {
    if (column >= columns_.size()) {
        return;
    }
    const auto index = static_cast<int32_t>(column);
    Raise(Event::SelectColumn, {index});
    if (sortColumn_ == index) {
        sortDescending_ = !sortDescending_;
    } else {
        sortColumn_ = index;
        sortDescending_ = columns_[column].sortDescending;
    }
    Refill();
    Raise(Event::SortByColumn, {index});
}

// Cells are made up to the largest column count seen so far. Each press captures its column
// number, which stays right because cells are never moved or removed.
void DataTable::EnsureHeaderCells() {
    while (headerCells_.size() < columns_.size()) {
        const std::size_t j = headerCells_.size();
        UiObject& cell = MakePart(*header_, header_->name() + std::to_string(j));
        cell.label = CellLabel(fontSize_, kHeaderText);
        cell.button = Button{"SortColumn", true, true};
        screen().Attach(std::make_unique<TablePress>(cell, screen(), "SortColumn", [this, j] { PressHeader(j); }));
        headerCells_.push_back(&cell);
    }
    for (std::size_t j = 0; j < headerCells_.size(); ++j) {
        headerCells_[j]->SetActive(j < columns_.size());
        if (j < columns_.size()) {
            SetText(*headerCells_[j], columns_[j].name);
        }
    }
}

// A row's press captures its shown place, not a data index, so the same row object serves whatever
// data a sort puts there.
void DataTable::EnsureRows() {
    const std::string prefix = object().name() + "Row";
    while (rows_.size() < data_.size()) {
        const std::size_t i = rows_.size();
        UiObject& row = MakePart(*content_, prefix + std::to_string(i));
        row.image = Image{rowSprite_, kWhite};
        row.button = Button{"SelectRow", true, true};
        screen().Attach(std::make_unique<TablePress>(row, screen(), "SelectRow", [this, i] { SelectShownRow(i); }));
        rows_.push_back({&row, {}});
    }
    // Hidden spare rows get their cells too, since Arrange indexes the cells of every row by
    // column.
    for (RowParts& parts : rows_) {
        while (parts.cells.size() < columns_.size()) {
            UiObject& cell = MakePart(*parts.row, parts.row->name() + "Cell" + std::to_string(parts.cells.size()));
            cell.label = CellLabel(fontSize_, kCellText);
            cell.SetTag(std::string(kPlayerTextTag));
            parts.cells.push_back(&cell);
        }
    }
}

// The order must be ready before ShowRow reads it, and the rows must exist before they are filled
// or marked.
void DataTable::Refill() {
    EnsureHeaderCells();
    if (sortColumn_ >= 0 && static_cast<std::size_t>(sortColumn_) < columns_.size()) {
        order_ = SortedOrder(data_, static_cast<std::size_t>(sortColumn_), sortDescending_);
    } else {
        // Without a valid sort column, each place shows the data row of the same index.
        order_.resize(data_.size());
        std::iota(order_.begin(), order_.end(), std::size_t{0});
    }
    EnsureRows();
    rowCount_ = static_cast<int32_t>(data_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].row->SetActive(i < data_.size());
        if (i < data_.size()) {
            ShowRow(i);
        }
    }
    MarkSelection();
    Arrange();
}

// Fills one shown place from the data row that order_ gives for it. This runs again on every
// refill, as the row object may now stand for other data.
void DataTable::ShowRow(std::size_t shown) {
    const std::size_t index = order_[shown];
    const TableRowData& data = data_[index];
    RowParts& parts = rows_[shown];
    const std::vector<float> widths = ColumnWidths(columns_, object().rect.width, columnUnit_);
    // Fitted as wide as any backend draws it, so the cut holds in the window
    // and the browser alike.
    const draw::WidestMeasurer measurer(services().Get<draw::TextMeasurer>());
    const float size = draw::StartingTextSize(fontSize_, draw::StoredTextScale(store()));
    for (std::size_t j = 0; j < parts.cells.size(); ++j) {
        UiObject& cell = *parts.cells[j];
        cell.SetActive(j < columns_.size());
        if (j >= columns_.size()) {
            continue;
        }
        // A long name is cut to its cell, never drawn over the rank or the
        // score beside it.
        const std::string text = j < data.size() ? CellText(data[j]) : std::string{};
        SetText(cell, draw::FitWithEllipsis(measurer, text, size, widths[j]));
        // The colour is put back before the event, so a tint a handler gave the cell for its
        // former data does not linger.
        SetLabelColor(cell, kCellText);
        // Raised on each refill for every cell in use, not just when its object is made, and with
        // the data index rather than the shown place.
        Raise(Event::CellCreated, {static_cast<int32_t>(index), static_cast<int32_t>(j), &cell});
    }
}

// Sets the sprite of every shown row, which also clears the old mark. With selected_ at -1 no row
// matches.
void DataTable::MarkSelection() {
    for (std::size_t i = 0; i < rows_.size() && i < order_.size(); ++i) {
        const bool selected = static_cast<int32_t>(order_[i]) == selected_;
        rows_[i].row->image->sprite = selected ? selectedRowSprite_ : rowSprite_;
    }
}

float DataTable::ViewHeight() const { return std::max(0.0f, object().rect.height - headerHeight_); }

// Ten rows of 80 in a view 480 high can scroll 800 - 480 = 320; rows that all fit give 0.
float DataTable::MaxOffset() const {
    return std::max(0.0f, static_cast<float>(data_.size()) * rowHeight_ - ViewHeight());
}

// Rectangles are relative to the parent's centre, y growing downwards.
void DataTable::Arrange() {
    const float width = object().rect.width;
    const float height = object().rect.height;
    const float view = ViewHeight();
    // With a height of 560 and a header of 80, the header's centre is at -240 and the 480 high
    // view's centre at 40, so the two meet at -200.
    header_->rect = {0.0f, -height / 2.0f + headerHeight_ / 2.0f, 0.0f, width, headerHeight_};
    view_->rect = {0.0f, -height / 2.0f + headerHeight_ + view / 2.0f, 0.0f, width, view};
    // Clamped before the content is placed, because fewer rows or a taller window may have
    // shortened the range.
    offset_ = std::clamp(offset_, 0.0f, MaxOffset());
    const float content = static_cast<float>(data_.size()) * rowHeight_;
    // At offset 0 the content's top edge lies on the view's top edge: 800 of content in a view of
    // 480 is centred at 160. Scrolling by 100 moves it up to 60.
    content_->rect = {0.0f, -view / 2.0f + content / 2.0f - offset_, 0.0f, width, content};

    const std::vector<float> widths = ColumnWidths(columns_, width, columnUnit_);
    // Columns are laid from the left edge, and the header and all rows share these centres, which
    // keeps the cells in line.
    std::vector<float> centres;
    float left = -width / 2.0f;
    for (float w : widths) {
        centres.push_back(left + w / 2.0f);
        left += w;
    }
    for (std::size_t j = 0; j < widths.size(); ++j) {
        headerCells_[j]->rect = {centres[j], 0.0f, 0.0f, widths[j], headerHeight_};
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Row 0 of ten 80 high rows is centred at -400 + 40 = -360. The gap is taken from the
        // row's height, not its spacing, so the scroll range needs no allowance for it.
        rows_[i].row->rect = {0.0f, -content / 2.0f + rowHeight_ * (static_cast<float>(i) + 0.5f), 0.0f, width,
                              std::max(0.0f, rowHeight_ - kRowGap)};
        for (std::size_t j = 0; j < widths.size(); ++j) {
            rows_[i].cells[j]->rect = {centres[j], 0.0f, 0.0f, widths[j], rowHeight_};
        }
    }
}

void DataTable::Raise(Event event, std::vector<Arg> args) const {
    if (handler_) {
        handler_(event, args);
    }
}

}  // namespace spellspin::platform
