#include "pack/table_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <map>

#include "base/numbers.h"
#include "base/text_encoding.h"
#include "base/value_cast.h"
#include "resources/table_lines.h"

namespace tavimor::pack {
namespace {

template <class Number>
bool Holds(std::string_view field) {
    Number number{};
    const auto read = std::from_chars(field.data(), field.data() + field.size(), number);
    return field.empty() || (read.ec == std::errc() && read.ptr == field.data() + field.size());
}

std::string Utf8(std::string_view gbk) { return ConvertText(gbk, Encoding::Gbk, Encoding::Utf8).text; }

class TableCheck {
public:
    TableCheck(std::string_view path, std::vector<std::string>& faults) : path_(path), faults_(faults) {}

    // False once the columns are unknown.
    bool Check(const TableLines& lines) {
        line_ = lines.Number();
        if (lines.Kind() == TableLineKind::Header) AddNames(lines.Line());
        if (lines.Kind() == TableLineKind::Types) return AddTypes(lines.Line());
        if (lines.Kind() == TableLineKind::Data) CheckRecord(lines.Line());
        return true;
    }

private:
    template <class... Args>
    void Fault(fmt::format_string<Args...> format, Args&&... args) {
        faults_.push_back(fmt::format("{}:{}: {}", path_, line_, fmt::format(format, std::forward<Args>(args)...)));
    }

    void AddNames(std::string_view line) {
        while (!line.empty()) {
            const std::string_view name = TakeTableField(line);
            if (!name.empty()) names_.push_back(name == kTableHeaderMark ? "id" : Utf8(name));
        }
    }

    bool AddTypes(std::string_view line) {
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
        return true;
    }

    // The reader stores no row for a line of empty fields, and drops empty fields past the last column.
    void CheckRecord(std::string_view line) {
        if (line.find_first_not_of('\t') == std::string_view::npos) return;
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
        const std::string* name = ElementAt(names_, column);
        Fault("column {}{} is \"{}\", not {}", column + 1, name ? " (" + *name + ")" : "", Utf8(field),
              isInt ? "an integer" : "a number");
    }

    // Of two rows with one id, the game finds only the later by its id.
    void CheckId(int32_t id) {
        const auto [earlier, isNew] = ids_.try_emplace(id, line_);
        if (!isNew) Fault("id {} is also on line {}", id, earlier->second);
    }

    std::string_view path_;
    std::vector<std::string>& faults_;
    int line_ = 0;
    std::vector<std::string> names_;
    std::vector<EnumTabEleType> types_;
    std::map<int32_t, int> ids_;  // the line of each id's first row
};

}  // namespace

std::vector<std::string> CheckTable(std::string_view gbk, const std::string& path) {
    std::vector<std::string> faults;
    TableCheck check(path, faults);
    for (TableLines lines(gbk); lines.Next();) {
        if (!check.Check(lines)) break;
    }
    return faults;
}

}  // namespace tavimor::pack
