#include "pack/table_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ranges>

#include "pack/column_shift.h"
#include "pack/gbk_text.h"
#include "pack/number_cells.h"
#include "pack/row_slips.h"
#include "pack/spreadsheet_cells.h"
#include "pack/table_fields.h"
#include "pack/types_misfit.h"
#include "resources/table_lines.h"

namespace tavimor::pack {
namespace {

constexpr std::string_view kNamesMark = "##";

// What the library reads from a column of the type, and so from one typed otherwise.
struct LibraryReading {
    std::string_view what;
    std::string_view empty;
};
LibraryReading LibraryReads(EnumTabEleType type) {
    if (type == EnumTabEleType::String) return {"a text", "\"\""};
    return {type == EnumTabEleType::Int ? "an integer" : "a number", "0"};
}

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

// Whether the line is one of the file's own, of names or types, whose faults come before those of its rows.
bool IsColumnsLine(const TableLines& lines) {
    return lines.Kind() == TableLineKind::Types || lines.Kind() == TableLineKind::Header ||
           lines.Line().starts_with(kNamesMark);
}

// Of a line other than a row, whose fields have faults of their own.
std::optional<std::string> LineEncodingFault(std::string_view line) {
    const std::optional<GbkFault> fault = FindGbkFault(line);
    return fault ? std::optional("the line " + DescribeGbkFault(*fault)) : std::nullopt;
}

// A field that its column's type does not hold.
struct Misfit {
    size_t position;
    std::string_view field;
    std::string kind;   // "not an integer"
    std::string reads;  // what the game reads from it, "3"
};

// Reads the lines of names and types first, as they say how the game and the library read every row, and then the
// rows, so that a fault of the columns comes first and the faults that follow from it in the rows do not come at all.
class TableCheck {
public:
    TableCheck(std::string_view path, TableCheckResult& result, std::span<const TableColumnsView> declarations)
        : path_(path), result_(result), declarations_(declarations), keyColumn_(KeyColumn(declarations)) {}

    void Check(std::string_view text) {
        quotedBreaks_ = FindQuotedBreaks(text);
        ReadColumns(text);
        if (brokenTypesLine_) result_.columnsKnown = false;
        if (!brokenTypesLine_) CheckDeclared();
        CheckRows(text);
        if (!brokenTypesLine_) CheckAfterRows();
        std::ranges::stable_sort(columnFaults_, {}, &std::pair<int, Fault>::first);
        for (auto& [line, fault] : columnFaults_) result_.faults.push_back(std::move(fault));
        std::ranges::move(rowFaults_, std::back_inserter(result_.faults));
    }

private:
    // The lines of names and types, up to a line of types that is broken.
    void ReadColumns(std::string_view text) {
        for (TableLines lines(text); lines.Next();) {
            line_ = lines.Number();
            hasText_ = hasText_ || !lines.Line().empty();
            if (lines.Kind() == TableLineKind::Data) MeasureEnding(lines.Line());
            if (!IsColumnsLine(lines)) continue;
            if (const std::optional<std::string> encoding = LineEncodingFault(lines.Line()))
                ColumnsFault(line_, "{}", *encoding);
            if (lines.Kind() == TableLineKind::Types && !AddTypes(lines)) {
                brokenTypesLine_ = line_;
                return;
            }
            if (lines.Kind() == TableLineKind::Header) AddGameNames(lines.Line());
            names_.reset();
            if (lines.Line().starts_with(kNamesMark)) AddNames(lines.Line());
        }
    }

    // The other lines, each with the columns that the lines of types before it give.
    void CheckRows(std::string_view text) {
        mistyped_.resize(types_.size());
        for (TableLines lines(text); lines.Next();) {
            line_ = lines.Number();
            if (line_ == brokenTypesLine_) return;
            if (lines.Kind() == TableLineKind::Types) {
                columns_ = columnsAfter_.at(line_);
                const auto named = namedAfter_.find(line_);
                named_ = named == namedAfter_.end() ? std::nullopt : std::optional(named->second);
            }
            if (lines.Kind() == TableLineKind::Data) CheckRecord(lines.Line());
            if (lines.Kind() == TableLineKind::Data || IsColumnsLine(lines)) continue;
            if (const std::optional<std::string> encoding = LineEncodingFault(lines.Line())) RowFault("{}", *encoding);
        }
    }

    void CheckDeclared() {
        if (types_.empty()) {
            if (hasText_) {
                columnFaults_.emplace_back(
                    0, FileFault(path_,
                                 "has no line of types, so the game stores none of its rows; below the line of names, "
                                 "which begins with ##, give each column's type: INT, FLOAT or STRING"));
            }
            return;
        }
        // A names line that does not fit its line of types says nothing of where the columns stand.
        if (!namesMisfit_) shift_ = FindColumnShift(columnNames_, declarations_);
        if (shift_) {
            ColumnsFault(nameLines_[shift_->position], "{}", shift_->fault);
            // What the rows name elsewhere is read from the wrong columns.
            result_.columnsKnown = false;
        }
        mistyped_.resize(types_.size());  // so that a column read under two ids is faulted once, and its cells not
        for (const TableColumnsView& declaration : declarations_) {
            for (const ColumnSpec& column : declaration.columns) {
                if (column.position >= types_.size()) {
                    if (!missing_ || column.position < missing_->position) missing_ = &column;
                    continue;
                }
                // The types of moved columns are wrong only as a consequence.
                if (shift_ && shift_->Moves(column.position)) continue;
                if (mistyped_[column.position] || IsText(types_[column.position]) == IsText(column.type)) continue;
                mistyped_[column.position] = true;
                const auto& [line, word] = typedAt_[column.position];
                const LibraryReading reads = LibraryReads(column.type);
                ColumnsFault(line,
                             "column {} ({}) is typed {}, but the library reads {} from it, so it reads {} on "
                             "every row",
                             column.position, column.name, word, reads.what, reads.empty);
            }
        }
    }

    // Without rows the game reads nothing of the table.
    void CheckAfterRows() {
        if (result_.rowLines.empty()) return;
        for (const TableColumnsView& declaration : declarations_) {
            for (const ColumnSpec& column : declaration.columns) {
                if (column.found == Found::ByName) CheckNameRead(column.name);
            }
        }
        // A missing column that a shift explains is part of its fault.
        if (missing_ && !shift_) {
            result_.missingColumn =
                fmt::format("{}: column {} ({}) is not in the file, so the library reads it as {}", path_,
                            missing_->position, missing_->name, LibraryReads(missing_->type).empty);
        }
    }

    void CheckNameRead(std::string_view name) {
        const auto named = std::ranges::find(columnNames_, name);
        const auto read = std::ranges::find(gameNames_, name);
        const auto inFile = static_cast<size_t>(named - columnNames_.begin());
        const int line = named == columnNames_.end() ? 1 : nameLines_[inFile];
        if (read == gameNames_.end()) {
            ColumnsFault(line,
                         "the game finds the column {} by its name, but reads names only from a line that begins {}, "
                         "and none names it, so it reads nothing of it",
                         name, kTableHeaderMark);
        } else if (named != columnNames_.end() && read - gameNames_.begin() != named - columnNames_.begin()) {
            ColumnsFault(line,
                         "the game finds the column {} by its name at {}, as it leaves out empty names, but it stands "
                         "at {}",
                         name, read - gameNames_.begin(), inFile);
        }
    }

    template <class... Args>
    Fault At(int line, fmt::format_string<Args...> format, Args&&... args) const {
        return LineFault(path_, line, fmt::format(format, std::forward<Args>(args)...));
    }

    // Of a line of names or types, which is among the file's own.
    template <class... Args>
    void ColumnsFault(int line, fmt::format_string<Args...> format, Args&&... args) {
        Fault fault = At(line, format, std::forward<Args>(args)...);
        fault.place = 0;
        columnFaults_.emplace_back(line, std::move(fault));
    }

    // Of any other line, the current one.
    template <class... Args>
    void RowFault(fmt::format_string<Args...> format, Args&&... args) {
        rowFaults_.push_back(At(line_, format, std::forward<Args>(args)...));
    }

    // A row's fault names its field's column. The game keeps a text up to its first NUL, and reads a number so far.
    void CheckFieldEncoding(std::string_view line) {
        for (size_t column = 0; !line.empty(); ++column) {
            const std::string_view field = TakeTableField(line);
            if (HoldsNul(field))
                RowFault("{} holds a NUL byte, where the game's reading of it ends", ColumnNamed(column));
            if (const auto fault = FindGbkFault(field))
                RowFault("{} {}", ColumnNamed(column), DescribeGbkFault(*fault));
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
        if (HoldsNul(line))
            return ColumnsFault(line_, "the line of names holds a NUL byte, which no name of a column has");
        names_ = NamesIn(line);
        namesLine_ = line_;
    }

    // "column N (NAME)", or without the name where the header gives none.
    std::string ColumnNamed(size_t column) const {
        const std::string* name = column < columnNames_.size() ? &columnNames_[column] : nullptr;
        return fmt::format("column {}{}", column, name && !name->empty() ? " (" + *name + ")" : "");
    }

    // The game adds the columns of every line of types to those before. A line whose types do not fit its names has
    // that fault, or that of the one cell that makes them misfit, after which the columns are unknown.
    bool AddTypes(const TableLines& at) {
        const std::string_view line = at.Line();
        if (HoldsNul(line)) {
            ColumnsFault(line_, "the line of types holds a NUL byte, which is no type");
            return false;
        }
        const size_t first = types_.size();
        std::vector<std::string> names = names_.value_or(std::vector<std::string>());
        for (std::string_view rest = line; !rest.empty();) {
            const std::string_view word = TakeTableField(rest);
            if (word.empty()) continue;
            const auto type = ColumnTypeNamed(word);
            if (!type && first == types_.size() && rest.empty() && TypesParted(word)) {
                ColumnsFault(line_, "the types {}", kPartedBySpaces);
                return false;
            }
            if (!type && first == types_.size() && rest.empty() && TypesPartedByCommas(word)) {
                ColumnsFault(line_,
                             "the file is parted by commas, as a .csv file is, where the game parts cells by tabs "
                             "alone: the line of types is {}; save the table as text parted by tabs",
                             QuotedField(word));
                return false;
            }
            if (!type) {
                const size_t added = types_.size() - first;
                const std::string_view name = added < names.size() ? std::string_view(names[added]) : "";
                ColumnsFault(line_,
                             "column {}{} is typed {}, which is not INT, FLOAT or STRING (types follow every line that "
                             "begins with #)",
                             types_.size(), name.empty() ? "" : fmt::format(" ({})", name), QuotedField(word));
                return false;
            }
            types_.push_back(*type);
            typedAt_.emplace_back(line_, word);
        }
        const size_t added = types_.size() - first;
        if (names_ && names.size() != added) {
            const std::optional<std::vector<std::string_view>> parted =
                names.size() == 1 ? WordsParted(names[0]) : std::nullopt;
            if (parted && parted->size() == added) {
                ColumnsFault(namesLine_, "the names {}", kPartedBySpaces);
            } else if (const std::optional<std::string> cell =
                           TypesMisfit(declarations_, namesLine_).CellOf(line, first, names, RowsAfter(at))) {
                ColumnsFault(line_, "{}", *cell);
                return false;
            } else {
                ColumnsFault(line_, "line {} names {}, but this line gives {}", line_ - 1,
                             Counted(names.size(), "column"), Counted(added, "type"));
                namedAfter_.emplace(line_, first + names.size());
            }
            namesMisfit_ = true;
        }
        names.resize(added);
        columnNames_.insert(columnNames_.end(), names.begin(), names.end());
        nameLines_.insert(nameLines_.end(), added, names_ ? namesLine_ : line_);
        columnsAfter_.emplace(line_, types_.size());
        return true;
    }

    // The reader stores no row for a line of empty fields, and drops the fields past the last column, which only the
    // empty ones that end every row may be, as an export that ends each line with a tab writes them.
    // Without columns the table has the fault that it has no line of types.
    void CheckRecord(std::string_view line) {
        CheckFieldEncoding(line);
        if (columns_ == 0 || line.find_first_not_of('\t') == std::string_view::npos) return;
        const std::vector<std::string_view> written = FieldsOf(line);
        const std::span<const std::string_view> fields(written.begin(), written.size() - ending_.value_or(0));
        result_.rowLines.push_back(line_);
        result_.rowIds.emplace_back(fields[0]);
        if (QuotedBreakFault(fields)) return;
        // A row of as many fields as the names has the fault of the line of types that misfits them, and the game
        // reads its fields in other columns than meant.
        if (named_ && fields.size() == *named_) {
            result_.movedRows.insert(line_);
            return;
        }
        if (RowSlips(Columns()).CellsParted(line)) {
            result_.movedRows.insert(line_);
            return RowFault("the cells {}", kPartedBySpaces);
        }
        const size_t cells = std::min(columns_, fields.size());
        std::vector<Misfit> misfits;
        for (size_t column = 0; column < cells; ++column) {
            if (auto misfit = MisfitOf(column, fields[column])) misfits.push_back(std::move(*misfit));
        }
        const bool tooMany = fields.size() > columns_;
        const std::optional<Slip> slip =
            misfits.empty() && !tooMany
                ? std::nullopt
                : RowSlips(Columns()).FindSlip(fields, misfits.empty() ? columns_ - 1 : misfits[0].position);
        if (slip) result_.movedRows.insert(line_);
        if (slip && !misfits.empty()) {
            const Misfit& first = misfits.front();
            RowFault(
                "has {} where the table has {}, so {} has moved every field after it; the first "
                "that no longer fits is {}: {} is {}",
                Counted(written.size(), "field"), Counted(columns_, "column"), slip->cause, ColumnNamed(first.position),
                QuotedField(first.field), first.kind);
        } else if (slip) {
            // Empty fields that the game drops may as well be tabs typed at the row's end, which move nothing.
            const bool droppedEmpty = std::ranges::all_of(std::span(written).subspan(columns_),
                                                          [](std::string_view field) { return field.empty(); });
            RowFault(
                "has {} where the table has {}, so {} has moved every field after it{}; the first cell that may hold "
                "it is {}, and the game drops {}",
                Counted(written.size(), "field"), Counted(columns_, "column"), slip->cause,
                droppedEmpty ? ", or the row ends in a tab too many" : "", ColumnNamed(slip->column), Dropped(written));
        } else {
            for (const Misfit& misfit : misfits)
                RowFault("{} is {}, {}; the game reads {}", ColumnNamed(misfit.position), QuotedField(misfit.field),
                         misfit.kind, misfit.reads);
            if (fields.size() < columns_) RowFault("only {} of {} fields", fields.size(), columns_);
            CheckExtraFields(fields);
        }
        // Of a row whose fields a slip has moved, only the cells before the slip are as written.
        const size_t asWritten = slip ? slip->column : cells;
        if (asWritten > 0 && types_[0] == EnumTabEleType::Int && Fits(0, fields[0])) CheckId(ReadIntCell(fields[0]));
        if (keyColumn_ && *keyColumn_ < asWritten && !fields[*keyColumn_].empty()) CheckKey(fields[*keyColumn_]);
        NoteQuotedCells(fields.first(asWritten));
    }

    // A row that a line break inside a quoted cell ends has that fault alone, and so have the rows that the rest of
    // the cell makes.
    bool QuotedBreakFault(std::span<const std::string_view> fields) {
        if (continuedCell_.contains(line_)) {
            result_.movedRows.insert(line_);
            return true;
        }
        const auto broken = quotedBreaks_.find(line_);
        if (broken == quotedBreaks_.end() || broken->second.column >= fields.size()) return false;
        const auto& [column, lastLine] = broken->second;
        for (int line = line_ + 1; line <= lastLine; ++line) continuedCell_.insert(line);
        result_.movedRows.insert(line_);
        RowFault(
            "{} begins a quoted cell, {}, with a line break inside it, as a spreadsheet writes one; the game ends the "
            "row at the break and reads {} as {}, so keep the cell on one line",
            ColumnNamed(column), QuotedField(fields[column]),
            lastLine == line_ + 1 ? fmt::format("line {}", lastLine)
                                  : fmt::format("lines {} to {}", line_ + 1, lastLine),
            lastLine == line_ + 1 ? "a row of its own" : "rows of their own");
        return true;
    }

    // The game keeps the quotes that a spreadsheet puts around a text and doubles inside it.
    void NoteQuotedCells(std::span<const std::string_view> fields) {
        for (size_t column = 0; column < fields.size(); ++column) {
            const std::optional<std::string> meant =
                IsText(types_[column]) ? SpreadsheetQuoted(fields[column]) : std::nullopt;
            if (meant)
                Note(
                    "{} is {}, quoted as a spreadsheet quotes a cell, and the game keeps every quote; the text meant "
                    "is {}",
                    ColumnNamed(column), QuotedField(fields[column]), QuotedField(*meant));
        }
    }

    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        result_.notes.push_back(At(line_, format, std::forward<Args>(args)...).text);
    }

    // The fewest empty fields past the last column that end a row, so far.
    void MeasureEnding(std::string_view line) {
        const size_t columns = types_.size();
        if (columns == 0 || line.find_first_not_of('\t') == std::string_view::npos) return;
        const std::vector<std::string_view> fields = FieldsOf(line);
        size_t ending = 0;
        while (fields.size() - ending > columns && fields[fields.size() - 1 - ending].empty()) ++ending;
        ending_ = std::min(ending_.value_or(ending), ending);
    }

    // "field 73", "field 73 (\"7\")" or "fields 73 to 75": those past the last column, which the game drops.
    std::string Dropped(std::span<const std::string_view> fields) const {
        if (fields.size() > columns_ + 1) return fmt::format("fields {} to {}", columns_, fields.size() - 1);
        const std::string_view field = fields[columns_];
        return fmt::format("field {}{}", columns_, field.empty() ? "" : fmt::format(" ({})", QuotedField(field)));
    }

    // Only the first field past the last column that is not empty.
    void CheckExtraFields(std::span<const std::string_view> fields) {
        for (size_t field = columns_; field < fields.size(); ++field) {
            const std::string_view extra = fields[field];
            if (extra.empty()) continue;
            // A field without a GBK form or with a NUL has been shown in its own fault.
            const bool shown = !FindGbkFault(extra) && !HoldsNul(extra);
            RowFault("field {}{} has no column; the last is column {}", field,
                     shown ? fmt::format(" ({})", QuotedField(extra)) : "", columns_ - 1);
            return;
        }
    }

    // Of two rows with one key, the library finds only the earlier by it.
    void CheckKey(std::string_view key) {
        if (const std::optional<std::string_view> asked = WithoutEdgeSpaces(key))
            Note("key {} has white space at an end, so a script that asks for {} finds nothing", QuotedField(key),
                 QuotedField(*asked));
        const auto [earlier, isNew] = keys_.try_emplace(std::string(key), line_);
        if (!isNew)
            RowFault("key {} is also on line {}, whose row the library finds by it, and never this one",
                     QuotedField(key), earlier->second);
    }

    Reading ReadingOf(size_t column, std::string_view field) const { return ReadingAs(types_[column], field); }
    bool Fits(size_t column, std::string_view field) const { return ReadingOf(column, field) == Reading::Holds; }
    // Of the row being checked.
    std::span<const EnumTabEleType> Columns() const { return std::span(types_).first(columns_); }

    // A column that is typed otherwise than the library reads it has that fault, which its cells follow. A field
    // without a GBK form or with a NUL has its fault already.
    std::optional<Misfit> MisfitOf(size_t column, std::string_view field) const {
        if (mistyped_[column] || FindGbkFault(field) || HoldsNul(field)) return std::nullopt;
        const Reading reading = ReadingOf(column, field);
        if (reading == Reading::Holds) return std::nullopt;
        return Misfit{column, field, MissedKind(types_[column], reading), GameReads(types_[column], field)};
    }

    // Of two rows with one id, the game finds only the later by its id.
    void CheckId(int32_t id) {
        const auto [earlier, isNew] = ids_.try_emplace(id, line_);
        if (!isNew) RowFault("id {} is also on line {}", id, earlier->second);
    }

    std::string_view path_;
    TableCheckResult& result_;
    std::span<const TableColumnsView> declarations_;
    int line_ = 0;
    std::vector<std::pair<int, Fault>> columnFaults_;  // of the lines of names and types, by line
    Faults rowFaults_;                                 // of the other lines, in their order
    std::optional<int> brokenTypesLine_;               // at which the columns become unknown
    std::optional<std::vector<std::string>> names_;    // of the line before, when it begins with the mark
    int namesLine_ = 0;                                // of names_
    bool namesMisfit_ = false;                         // whether a line of names has more or fewer names than its types
    std::vector<std::string> columnNames_;             // "" where the header gives none
    std::vector<int> nameLines_;                       // of each column's name, or else of its type
    std::vector<std::string> gameNames_;               // the names as the game reads them
    std::vector<EnumTabEleType> types_;
    std::vector<std::pair<int, std::string>> typedAt_;  // the line and word of each column's type
    std::map<int, size_t> columnsAfter_;                // the count of columns after each line of types
    std::map<int, size_t> namedAfter_;  // of a line of types of more or fewer types than names: the columns named
    std::optional<size_t> named_;       // those of the rows being checked, where their types misfit their names
    size_t columns_ = 0;                // of the row being checked
    bool hasText_ = false;              // whether any line holds anything
    std::optional<ColumnShift> shift_;
    std::optional<size_t> ending_;                  // the empty fields past the last column that end every row
    std::vector<bool> mistyped_;                    // the columns faulted as typed otherwise than read
    const ColumnSpec* missing_ = nullptr;           // the first declared column that the file stops before
    std::map<int32_t, int> ids_;                    // the line of each id's first row
    std::optional<size_t> keyColumn_;               // by whose text the library finds rows, if any
    std::map<std::string, int, std::less<>> keys_;  // the line of each key's first row
    std::map<int, QuotedBreak> quotedBreaks_;       // by the line of the row that each begins
    std::set<int> continuedCell_;                   // the lines that the rest of such a cell makes rows of
};

}  // namespace

TableCheckResult CheckTable(std::string_view utf8, const std::string& path,
                            std::span<const TableColumnsView> declarations) {
    TableCheckResult result;
    // Every line would have a fault of its own, and none would say why.
    if (IsGbkRatherThanUtf8(utf8)) {
        result.faults.push_back(FileFault(path, kSavedInGbk));
        result.columnsKnown = false;
        return result;
    }
    TableCheck(path, result, declarations).Check(utf8);
    return result;
}

}  // namespace tavimor::pack
