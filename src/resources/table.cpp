#include "resources/table.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/value_cast.h"
#include "engine/system/message_box.h"
#include "resources/file_data.h"
#include "resources/table_lines.h"

namespace tavimor {
namespace {

TabEleData ParseCell(EnumTabEleType type, std::string_view field) {
    if (type == EnumTabEleType::Int) return CValueCast::strToInt(field);
    if (type == EnumTabEleType::Float) return static_cast<float>(CValueCast::strToDouble(field));
    return field;
}

}  // namespace

template <class T>
const T* TableRow::Find(Column column) const {
    return std::get_if<T>(ElementAt(cells_, column.index));
}

int32_t TableRow::Int(Column column) const {
    if (const auto* number = Find<int32_t>(column)) return *number;
    const auto* number = Find<float>(column);
    return number ? SaturateTo<int32_t>(*number) : 0;
}

float TableRow::Float(Column column) const {
    const auto* number = Find<float>(column);
    return number ? *number : static_cast<float>(Int(column));
}

std::string_view TableRow::Text(Column column) const {
    const auto* text = Find<std::string_view>(column);
    return text ? *text : "";
}

bool LoadTable::ReadText(std::string text) {
    if (text.empty()) return false;
    for (TableLines lines(texts_.emplace_back(std::move(text))); lines.Next();) {
        if (lines.Kind() == TableLineKind::Header) ReadNames(lines.Line());
        if (lines.Kind() == TableLineKind::Types) ReadTypes(lines.Line());
        if (lines.Kind() == TableLineKind::Data) ReadRecord(lines.Line());
    }
    return true;
}

bool LoadTable::ReadFile(const std::string& name) { return ReadText(std::string(CCFileData(name).text())); }

void LoadTable::ReadNames(std::string_view line) {
    while (!line.empty()) {
        const std::string_view name = TakeTableField(line);
        if (!name.empty()) names_.push_back(name == kTableHeaderMark ? "" : name);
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
    if (types_.empty() || line.find_first_not_of('\t') == std::string_view::npos) return;
    std::vector<TabEleData>& cells = rows_.emplace_back();
    cells.reserve(types_.size());
    for (const EnumTabEleType type : types_) cells.push_back(ParseCell(type, TakeTableField(line)));
    lineById_[TableRow(cells).Id()] = GetRecordsNum() - 1;
}

TableRow LoadTable::GetFieldDataByLine(int line) const {
    const auto* cells = ElementAt(rows_, line);
    return cells ? TableRow(*cells) : TableRow();
}

TableRow LoadTable::GetFieldDataById(int32_t id) const {
    const auto found = lineById_.find(id);
    return found == lineById_.end() ? TableRow() : GetFieldDataByLine(found->second);
}

Column LoadTable::ColumnNamed(std::string_view name) const {
    const auto found = std::find(names_.begin(), names_.end(), name);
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
    const size_t start = text.find_first_not_of(separators, position, 2);
    if (start == std::string_view::npos) return false;
    const size_t end = std::min(text.find_first_of(separators, start, 2), text.size());
    piece = text.substr(start, end - start);
    position = std::min(end + 1, text.size());
    return true;
}

}  // namespace tavimor
