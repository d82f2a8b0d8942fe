#include "pack/table_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include "base/numbers.h"
#include "base/text_encoding.h"
#include "base/value_cast.h"
#include "resources/table_lines.h"

namespace tavimor::pack {
namespace {

constexpr std::string_view kNamesMark = "##";

template <class Number>
bool Holds(std::string_view field) {
    if (field.empty()) return true;
    Number number{};
    const auto read = std::from_chars(field.data(), field.data() + field.size(), number);
    if (read.ec != std::errc() || read.ptr != field.data() + field.size()) return false;
    if constexpr (std::is_floating_point_v<Number>) return std::isfinite(number);
    return true;
}

std::string Utf8(std::string_view gbk) { return ConvertText(gbk, Encoding::Gbk, Encoding::Utf8).text; }

// The fields of a line of names, without the mark and without empty fields at the end.
std::vector<std::string> NamesIn(std::string_view line) {
    line.remove_prefix(kNamesMark.size());
    std::vector<std::string> names;
    while (!line.empty()) names.push_back(Utf8(TakeTableField(line)));
    while (!names.empty() && names.back().empty()) names.pop_back();
    return names;
}

class TableCheck {
public:
    TableCheck(std::string_view path, TableCheckResult& result) : path_(path), result_(result) {}

    // False once the columns are unknown.
    bool Check(const TableLines& lines) {
        line_ = lines.Number();
        const bool isTypes = lines.Kind() == TableLineKind::Types;
        if (isTypes && !AddTypes(lines.Line())) return false;
        if (lines.Kind() == TableLineKind::Data) CheckRecord(lines.Line());
        names_.reset();
        if (lines.Line().starts_with(kNamesMark)) names_ = NamesIn(lines.Line());
        return true;
    }

private:
    template <class... Args>
    void Fault(fmt::format_string<Args...> format, Args&&... args) {
        result_.faults.push_back(
            fmt::format("{}:{}: {}", path_, line_, fmt::format(format, std::forward<Args>(args)...)));
    }

    // The game adds the columns of every line of types to those before.
    bool AddTypes(std::string_view line) {
        const size_t first = types_.size();
        while (!line.empty()) {
            const std::string_view word = TakeTableField(line);
            if (word.empty()) continue;
            const auto type = ColumnTypeNamed(word);
            if (!type) {
                Fault("\"{}\" is not INT, FLOAT or STRING (types follow every line that begins with #)", Utf8(word));
                return false;
            }
            types_.push_back(*type);
        }
        const size_t added = types_.size() - first;
        std::vector<std::string> names = names_.value_or(std::vector<std::string>());
        if (names_ && names.size() != added)
            Fault("line {} names {} columns, but this line gives {} types", line_ - 1, names.size(), added);
        names.resize(added);
        columnNames_.insert(columnNames_.end(), names.begin(), names.end());
        return true;
    }

    // The reader stores no row for a line of empty fields, and drops empty fields past the last column.
    void CheckRecord(std::string_view line) {
        if (line.find_first_not_of('\t') == std::string_view::npos) return;
        if (!types_.empty()) result_.rowLines.push_back(line_);
        const std::string_view id = line.substr(0, line.find('\t'));
        const auto fields = static_cast<size_t>(std::count(line.begin(), line.end(), '\t')) + 1;
        for (size_t column = 0; column < types_.size(); ++column) CheckCell(column, TakeTableField(line));
        if (fields < types_.size()) Fault("only {} of {} fields", fields, types_.size());
        for (size_t field = types_.size() + 1; !line.empty(); ++field) {
            const std::string_view extra = TakeTableField(line);
            if (extra.empty()) continue;
            Fault("field {} (\"{}\") has no column; the table has {}", field, Utf8(extra), types_.size());
            break;
        }
        if (!types_.empty() && types_[0] == EnumTabEleType::Int && Holds<int32_t>(id))
            CheckId(CValueCast::strToInt(id));
    }

    void CheckCell(size_t column, std::string_view field) {
        const EnumTabEleType type = types_[column];
        const bool isInt = type == EnumTabEleType::Int;
        if (type == EnumTabEleType::String || (isInt ? Holds<int32_t>(field) : Holds<float>(field))) return;
        const std::string& name = columnNames_[column];
        Fault("column {}{} is \"{}\", not {}", column + 1, name.empty() ? "" : " (" + name + ")", Utf8(field),
              isInt ? "an integer" : "a number");
    }

    // Of two rows with one id, the game finds only the later by its id.
    void CheckId(int32_t id) {
        const auto [earlier, isNew] = ids_.try_emplace(id, line_);
        if (!isNew) Fault("id {} is also on line {}", id, earlier->second);
    }

    std::string_view path_;
    TableCheckResult& result_;
    int line_ = 0;
    std::optional<std::vector<std::string>> names_;  // of the line before, when it begins with the mark
    std::vector<std::string> columnNames_;           // "" where the header gives none
    std::vector<EnumTabEleType> types_;
    std::map<int32_t, int> ids_;  // the line of each id's first row
};

}  // namespace

TableCheckResult CheckTable(std::string_view gbk, const std::string& path) {
    TableCheckResult result;
    TableCheck check(path, result);
    for (TableLines lines(gbk); lines.Next();) {
        if (!check.Check(lines)) break;
    }
    return result;
}

}  // namespace tavimor::pack
