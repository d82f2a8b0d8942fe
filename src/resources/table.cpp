/*
 * Parses tab-separated text into flat arrays and serves typed cells from them. ReadText walks the
 * lines and hands names, types and records to their own readers; a record becomes one 32-bit value
 * per column in cells_, and texts go to texts_. Rows handed out are views into these arrays, which
 * can move when more text is read. Lookups by id need idIndex_ in order, which ReadText restores
 * after its last line.
 */
#include "resources/table.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "base/numbers.h"
#include "base/value_cast.h"
#include "engine/system/message_box.h"
#include "resources/file_data.h"
#include "resources/table_lines.h"

namespace tavimor {

std::optional<TabEleData> TableRow::Cell(Column column) const {
    const EnumTabEleType* type = ElementAt(types_, column.index);
    if (!type) return std::nullopt;
    const uint32_t cell = cells_[column.index];
    if (*type == EnumTabEleType::Int) return static_cast<int32_t>(cell);
    if (*type == EnumTabEleType::Float) return std::bit_cast<float>(cell);
    // The view ends at the zero byte that StoreCell puts after each text, so an offset is enough
    // and no length is stored.
    return std::string_view(text_ + cell);
}

std::vector<TabEleData> TableRow::Cells() const {
    std::vector<TabEleData> cells;
    while (const auto cell = Cell(cells.size())) cells.push_back(*cell);
    return cells;
}

namespace {

// A declared column is read as its declaration types it, since the packer checks tables against that type. Any other
// read is a slip of ours, which the debug build stops at; a release build reads 0 or "" as for a mistyped column.
constexpr bool ReadsAsDeclared(Column column, bool asText) {
    // INT and FLOAT count alike as "not text", so Int() on a declared FLOAT column passes.
    return !column.declared || (*column.declared == EnumTabEleType::String) == asText;
}

}  // namespace

int32_t TableRow::Int(Column column) const {
    assert(ReadsAsDeclared(column, false));
    const TabEleData cell = Cell(column).value_or(0);
    // A plain cast of a float outside the range of int32_t would be undefined behaviour.
    if (const auto* number = std::get_if<float>(&cell)) return SaturateTo<int32_t>(*number);
    return std::holds_alternative<int32_t>(cell) ? std::get<int32_t>(cell) : 0;
}

float TableRow::Float(Column column) const {
    assert(ReadsAsDeclared(column, false));
    const TabEleData cell = Cell(column).value_or(0);
    // Anything but a float goes through Int(): an integer 7 gives 7.0f, a text 0. Integers beyond
    // 24 bits may round, as 16777217 does to 16777216.
    return std::holds_alternative<float>(cell) ? std::get<float>(cell) : static_cast<float>(Int(column));
}

std::string_view TableRow::Text(Column column) const {
    assert(ReadsAsDeclared(column, true));
    const TabEleData cell = Cell(column).value_or(0);
    return std::holds_alternative<std::string_view>(cell) ? std::get<std::string_view>(cell) : "";
}

bool LoadTable::ReadText(std::string_view text) {
    for (TableLines lines(text); lines.Next();) {
        if (lines.Kind() == TableLineKind::Header) ReadNames(lines.Line());
        if (lines.Kind() == TableLineKind::Types) ReadTypes(lines.Line());
        if (lines.Kind() == TableLineKind::Data) ReadRecord(lines.Line());
    }
    const auto byId = [](IdEntry a, IdEntry b) { return a.id < b.id; };
    // The sort must be stable: rows with one id have to stay in line order, because
    // GetFieldDataById takes the last of them.
    if (!std::is_sorted(idIndex_.begin(), idIndex_.end(), byId))
        std::stable_sort(idIndex_.begin(), idIndex_.end(), byId);
    return !text.empty();
}

// The temporary file data lives until ReadText returns, which is long enough since ReadText copies
// all that it keeps.
bool LoadTable::ReadFile(const std::string& name) { return ReadText(CCFileData(name).text()); }

void LoadTable::ReadNames(std::string_view line) {
    while (!line.empty()) {
        const std::string_view name = TakeTableField(line);
        // Empty fields add no name, so trailing tabs do not lengthen the list.
        if (!name.empty()) names_.emplace_back(name == kTableHeaderMark ? "" : name);
    }
}

void LoadTable::ReadTypes(std::string_view line) {
    while (!line.empty()) {
        const std::string_view word = TakeTableField(line);
        if (const auto type = ColumnTypeNamed(word)) {
            types_.push_back(*type);
        } else if (!word.empty()) {
            engine::showMessageBox("resources/table.cpp function:parseField line:413", "Assert error");
        }
    }
}

// Fields beyond the columns are dropped; columns beyond the fields are 0 or "".
void LoadTable::ReadRecord(std::string_view line) {
    // Blank lines and lines of tabs alone arrive here as data and make no row.
    if (types_.empty() || line.find_first_not_of('\t') == std::string_view::npos) return;
    const int lineNumber = GetRecordsNum();
    // The row keeps its own cell count, since a later type line can add columns that this row has
    // no cells for.
    rows_.push_back({static_cast<uint32_t>(cells_.size()), static_cast<uint32_t>(types_.size())});
    for (const EnumTabEleType type : types_) cells_.push_back(StoreCell(type, TakeTableField(line)));
    // Id() reads the first cell back through the row view, so the row and its cells must be stored
    // before this. A text in the first column gives id 0.
    idIndex_.push_back({GetFieldDataByLine(lineNumber).Id(), lineNumber});
}

int32_t ReadIntCell(std::string_view field) { return CValueCast::strToInt(field); }
float ReadFloatCell(std::string_view field) { return CValueCast::strToFloat(field); }

uint32_t LoadTable::StoreCell(EnumTabEleType type, std::string_view field) {
    if (type == EnumTabEleType::Int) return static_cast<uint32_t>(ReadIntCell(field));
    if (type == EnumTabEleType::Float) return std::bit_cast<uint32_t>(ReadFloatCell(field));
    // With texts_ empty, "ab" is stored at offset 0 and the next text at 3, after the zero byte.
    // Offsets stay right when the vector grows, where pointers would not.
    const auto offset = static_cast<uint32_t>(texts_.size());
    texts_.insert(texts_.end(), field.begin(), field.end());
    texts_.push_back('\0');
    return offset;
}

TableRow LoadTable::GetFieldDataByLine(int line) const {
    const RowExtent* row = ElementAt(rows_, line);
    return row ? TableRow(std::span(types_).first(row->cellCount), &cells_[row->firstCell], texts_.data()) : TableRow();
}

TableRow LoadTable::GetFieldDataById(int32_t id) const {
    // Finds the first entry with a greater id, so the one before it is the last that can match.
    // With ids 1, 3, 3, 5, looking up 3 stops at 5 and takes the second 3; looking up 4 also stops
    // at 5, but finds 3 before it and gives an empty row.
    const auto after = std::partition_point(idIndex_.begin(), idIndex_.end(), [id](IdEntry e) { return e.id <= id; });
    return after == idIndex_.begin() || after[-1].id != id ? TableRow() : GetFieldDataByLine(after[-1].line);
}

Column LoadTable::ColumnNamed(std::string_view name) const {
    const auto found = std::find(names_.begin(), names_.end(), name);
    // An unknown name becomes a position past the cells of every row, and so reads as 0 or "".
    return found == names_.end() ? types_.size() : static_cast<size_t>(found - names_.begin());
}

int32_t LoadTable::GetFieldDataAsInt(int32_t id, std::string_view name) const {
    return GetFieldDataById(id).Int(ColumnNamed(name));
}

float LoadTable::GetFieldDataAsFloat(int32_t id, std::string_view name) const {
    return GetFieldDataById(id).Float(ColumnNamed(name));
}

std::string_view LoadTable::GetFieldDataAsString(int32_t id, std::string_view name) const {
    return GetFieldDataById(id).Text(ColumnNamed(name));
}

bool LoadTable::cutline(std::string_view text, size_t& position, std::string& piece, char separator,
                        char otherSeparator) {
    const char separators[] = {separator, otherSeparator};
    // Runs of separators count as one: "a||b" cut at '|' gives "a" with position 2, then "b" with
    // position 4, then false. On false, neither piece nor position has changed.
    const size_t start = text.find_first_not_of(separators, position, 2);
    if (start == std::string_view::npos) return false;
    const size_t end = std::min(text.find_first_of(separators, start, 2), text.size());
    piece = text.substr(start, end - start);
    position = std::min(end + 1, text.size());
    return true;
}

}  // namespace tavimor
