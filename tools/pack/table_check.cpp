#include "pack/table_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include "base/value_cast.h"
#include "pack/column_shift.h"
#include "pack/gbk_text.h"
#include "resources/table_lines.h"

namespace tavimor::pack {
namespace {

constexpr std::string_view kNamesMark = "##";

enum class Reading { Holds, Not, OutOfRange };

template <class Number>
Reading Read(std::string_view field) {
    if (field.empty()) return Reading::Holds;
    Number number{};
    const auto read = std::from_chars(field.data(), field.data() + field.size(), number);
    if (read.ptr != field.data() + field.size()) return Reading::Not;
    if (read.ec == std::errc::result_out_of_range) return Reading::OutOfRange;
    if (read.ec != std::errc()) return Reading::Not;
    if constexpr (std::is_floating_point_v<Number>) return std::isfinite(number) ? Reading::Holds : Reading::Not;
    return Reading::Holds;
}

template <class Number>
bool Holds(std::string_view field) {
    return Read<Number>(field) == Reading::Holds;
}

// What a column of the type holds, as a fault says it.
std::string Kind(EnumTabEleType type, Reading reading) {
    const bool isInt = type == EnumTabEleType::Int;
    if (reading == Reading::Not) return isInt ? "not an integer" : "not a number";
    using Int = std::numeric_limits<int32_t>;
    using Float = std::numeric_limits<float>;
    return isInt ? fmt::format("out of the range of an integer ({} to {})", Int::min(), Int::max())
                 : fmt::format("out of the range of a number ({:.2g} to {:.2g} in size, or 0)", Float::denorm_min(),
                               Float::max());
}

// What the library reads from a column of the type, and so from one typed otherwise.
struct LibraryReading {
    std::string_view what;
    std::string_view empty;
};
LibraryReading LibraryReads(EnumTabEleType type) {
    if (type == EnumTabEleType::String) return {"a text", "\"\""};
    return {type == EnumTabEleType::Int ? "an integer" : "a number", "0"};
}

// INT and FLOAT convert into each other.
bool IsText(EnumTabEleType type) { return type == EnumTabEleType::String; }

bool HoldsNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

// The fields of a line of names, without the mark and without empty fields at the end.
std::vector<std::string> NamesIn(std::string_view line) {
    line.remove_prefix(kNamesMark.size());
    std::vector<std::string> names;
    while (!line.empty()) names.emplace_back(TakeTableField(line));
    while (!names.empty() && names.back().empty()) names.pop_back();
    return names;
}

// The column by whose text the library finds the rows, if any.
std::optional<size_t> KeyColumn(std::span<const TableColumnsView> declarations) {
    for (const TableColumnsView& declaration : declarations) {
        for (const ColumnSpec& column : declaration.columns) {
            if (column.keysRows) return column.position;
        }
    }
    return std::nullopt;
}

class TableCheck {
public:
    TableCheck(std::string_view path, TableCheckResult& result, std::span<const TableColumnsView> declarations)
        : path_(path), result_(result), keyColumn_(KeyColumn(declarations)) {}

    // False once the columns are unknown.
    bool Check(const TableLines& lines) {
        line_ = lines.Number();
        hasText_ = hasText_ || !lines.Line().empty();
        CheckEncoding(lines.Kind(), lines.Line());
        const bool isTypes = lines.Kind() == TableLineKind::Types;
        if (isTypes && HoldsNul(lines.Line())) {
            Fault("the line of types holds a NUL byte, which is no type");
            return false;
        }
        if (isTypes && !AddTypes(lines.Line())) return false;
        if (lines.Kind() == TableLineKind::Data) CheckRecord(lines.Line());
        if (lines.Kind() == TableLineKind::Header) AddGameNames(lines.Line());
        names_.reset();
        if (lines.Line().starts_with(kNamesMark)) AddNames(lines.Line());
        return true;
    }

    // Once every line is checked. Without rows the game reads nothing of the table.
    void CheckFoundByName(std::span<const TableColumnsView> declarations) {
        for (const TableColumnsView& declaration : declarations) {
            for (const ColumnSpec& column : declaration.columns) {
                if (column.found == Found::ByName) CheckNameRead(column.name);
            }
        }
    }

    void CheckDeclared(std::span<const TableColumnsView> declarations) {
        if (types_.empty()) {
            if (hasText_) {
                result_.faults.push_back(fmt::format(
                    "{}: has no line of types, so the game stores none of its rows; below the line of names, which "
                    "begins with ##, give each column's type: INT, FLOAT or STRING",
                    path_));
            }
            return;
        }
        // The types of shifted columns are wrong only as a consequence.
        size_t shiftedFrom = types_.size();
        if (const std::optional<ColumnShift> shift = FindColumnShift(columnNames_, declarations)) {
            line_ = nameLines_[shift->position];
            Fault("{}", shift->fault);
            shiftedFrom = shift->from;
        }
        std::vector<bool> faulted(types_.size());  // so that a column read under two ids is faulted once
        const ColumnSpec* missing = nullptr;
        for (const TableColumnsView& declaration : declarations) {
            for (const ColumnSpec& column : declaration.columns) {
                if (column.position >= types_.size()) {
                    if (!missing || column.position < missing->position) missing = &column;
                    continue;
                }
                if (column.position >= shiftedFrom) continue;
                if (faulted[column.position] || IsText(types_[column.position]) == IsText(column.type)) continue;
                faulted[column.position] = true;
                const auto& [line, word] = typedAt_[column.position];
                const LibraryReading reads = LibraryReads(column.type);
                line_ = line;  // of the line of types that gave the column its type
                Fault("column {} ({}) is typed {}, but the library reads {} from it, so it reads {} on every row",
                      column.position, column.name, word, reads.what, reads.empty);
            }
        }
        // Without rows the game reads nothing of it.
        if (missing && !result_.rowLines.empty()) {
            result_.missingColumn =
                fmt::format("{}: column {} ({}) is not in the file, so the library reads it as {}", path_,
                            missing->position, missing->name, LibraryReads(missing->type).empty);
        }
    }

private:
    void CheckNameRead(std::string_view name) {
        if (result_.rowLines.empty()) return;
        const auto named = std::ranges::find(columnNames_, name);
        const auto read = std::ranges::find(gameNames_, name);
        const auto inFile = static_cast<size_t>(named - columnNames_.begin());
        line_ = named == columnNames_.end() ? 1 : nameLines_[inFile];
        if (read == gameNames_.end()) {
            Fault(
                "the game finds the column {} by its name, but reads names only from a line that begins {}, and none "
                "names it, so it reads nothing of it",
                name, kTableHeaderMark);
        } else if (named != columnNames_.end() && read - gameNames_.begin() != named - columnNames_.begin()) {
            Fault("the game finds the column {} by its name at {}, as it leaves out empty names, but it stands at {}",
                  name, read - gameNames_.begin(), inFile);
        }
    }

    template <class... Args>
    void Fault(fmt::format_string<Args...> format, Args&&... args) {
        result_.faults.push_back(
            fmt::format("{}:{}: {}", path_, line_, fmt::format(format, std::forward<Args>(args)...)));
    }

    // A row's fault names its field's column. The game keeps a text up to its first NUL, and reads a number so far.
    void CheckEncoding(TableLineKind kind, std::string_view line) {
        if (kind != TableLineKind::Data) {
            if (const auto fault = FindGbkFault(line)) Fault("the line {}", DescribeGbkFault(*fault));
            return;
        }
        for (size_t column = 0; !line.empty(); ++column) {
            const std::string_view field = TakeTableField(line);
            if (HoldsNul(field)) Fault("{} holds a NUL byte, where the game's reading of it ends", ColumnNamed(column));
            if (const auto fault = FindGbkFault(field)) Fault("{} {}", ColumnNamed(column), DescribeGbkFault(*fault));
        }
    }

    // As the game reads them, where it finds a column by its name: only from a line that begins "##id", which names
    // column 0 "", and without empty names.
    void AddGameNames(std::string_view line) {
        while (!line.empty()) {
            const std::string_view name = TakeTableField(line);
            if (!name.empty()) gameNames_.emplace_back(name == kTableHeaderMark ? "" : name);
        }
    }

    // A name with a NUL would never match, and a fault could not show it.
    void AddNames(std::string_view line) {
        if (HoldsNul(line)) return Fault("the line of names holds a NUL byte, which no name of a column has");
        names_ = NamesIn(line);
        namesLine_ = line_;
    }

    // "column N (NAME)", or without the name where the header gives none.
    std::string ColumnNamed(size_t column) const {
        const std::string* name = column < columnNames_.size() ? &columnNames_[column] : nullptr;
        return fmt::format("column {}{}", column, name && !name->empty() ? " (" + *name + ")" : "");
    }

    // The game adds the columns of every line of types to those before.
    bool AddTypes(std::string_view line) {
        const size_t first = types_.size();
        while (!line.empty()) {
            const std::string_view word = TakeTableField(line);
            if (word.empty()) continue;
            const auto type = ColumnTypeNamed(word);
            if (!type) {
                Fault("\"{}\" is not INT, FLOAT or STRING (types follow every line that begins with #)", word);
                return false;
            }
            types_.push_back(*type);
            typedAt_.emplace_back(line_, word);
        }
        const size_t added = types_.size() - first;
        std::vector<std::string> names = names_.value_or(std::vector<std::string>());
        if (names_ && names.size() != added)
            Fault("line {} names {} columns, but this line gives {} types", line_ - 1, names.size(), added);
        names.resize(added);
        columnNames_.insert(columnNames_.end(), names.begin(), names.end());
        nameLines_.insert(nameLines_.end(), added, names_ ? namesLine_ : line_);
        return true;
    }

    // The reader stores no row for a line of empty fields, and drops empty fields past the last column.
    // Without columns the table has the fault that it has no line of types.
    void CheckRecord(std::string_view line) {
        if (types_.empty() || line.find_first_not_of('\t') == std::string_view::npos) return;
        const std::string_view id = line.substr(0, line.find('\t'));
        result_.rowLines.push_back(line_);
        result_.rowIds.emplace_back(id);
        const auto fields = static_cast<size_t>(std::count(line.begin(), line.end(), '\t')) + 1;
        std::string_view key;
        for (size_t column = 0; column < types_.size(); ++column) {
            const std::string_view field = TakeTableField(line);
            if (column == keyColumn_) key = field;
            CheckCell(column, field);
        }
        if (fields < types_.size()) Fault("only {} of {} fields", fields, types_.size());
        for (size_t field = types_.size(); !line.empty(); ++field) {
            const std::string_view extra = TakeTableField(line);
            if (extra.empty()) continue;
            // A field without a GBK form or with a NUL has been shown in its own fault.
            const bool shown = !FindGbkFault(extra) && !HoldsNul(extra);
            Fault("field {}{} has no column; the last is column {}", field,
                  shown ? fmt::format(" (\"{}\")", extra) : "", types_.size() - 1);
            break;
        }
        if (types_[0] == EnumTabEleType::Int && Holds<int32_t>(id)) CheckId(CValueCast::strToInt(id));
        if (!key.empty()) CheckKey(key);
    }

    // Of two rows with one key, the library finds only the earlier by it.
    void CheckKey(std::string_view key) {
        const auto [earlier, isNew] = keys_.try_emplace(std::string(key), line_);
        if (!isNew)
            Fault("key \"{}\" is also on line {}, whose row the library finds by it, and never this one", key,
                  earlier->second);
    }

    void CheckCell(size_t column, std::string_view field) {
        const EnumTabEleType type = types_[column];
        // A field without a GBK form or with a NUL has its fault already.
        if (type == EnumTabEleType::String || FindGbkFault(field) || HoldsNul(field)) return;
        const Reading reading = type == EnumTabEleType::Int ? Read<int32_t>(field) : Read<float>(field);
        if (reading != Reading::Holds) Fault("{} is \"{}\", {}", ColumnNamed(column), field, Kind(type, reading));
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
    int namesLine_ = 0;                              // of names_
    std::vector<std::string> columnNames_;           // "" where the header gives none
    std::vector<int> nameLines_;                     // of each column's name, or else of its type
    std::vector<std::string> gameNames_;             // the names as the game reads them
    std::vector<EnumTabEleType> types_;
    std::vector<std::pair<int, std::string>> typedAt_;  // the line and word of each column's type
    bool hasText_ = false;                              // whether any line holds anything
    std::map<int32_t, int> ids_;                        // the line of each id's first row
    std::optional<size_t> keyColumn_;                   // by whose text the library finds rows, if any
    std::map<std::string, int, std::less<>> keys_;      // the line of each key's first row
};

}  // namespace

TableCheckResult CheckTable(std::string_view utf8, const std::string& path,
                            std::span<const TableColumnsView> declarations) {
    TableCheckResult result;
    TableCheck check(path, result, declarations);
    for (TableLines lines(utf8); lines.Next();) {
        if (!check.Check(lines)) {
            result.columnsKnown = false;
            return result;
        }
    }
    check.CheckDeclared(declarations);
    check.CheckFoundByName(declarations);
    return result;
}

}  // namespace tavimor::pack
