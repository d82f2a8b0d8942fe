// What the library reads from a table, declared once per table: how it finds rows, and each column that it reads, with
// the column's position, its name for the "##" line, its type and what it means. The code reads a column by its name,
// which the compiler looks up, so that a position is written only here:
//
//     inline constexpr TableColumns kStrings{"by the key in column 1", {
//         {1, "key", kString, "the key that scripts ask for"},
//         {2, "text", kString, "the text under the key"},
//     }};
//
//     row.Text(kStrings["text"])  // a name that is not declared does not compile
//
// The packer checks a table's line of types against these types, and the reference lists them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "resources/table.h"

namespace tavimor {

// A column's type as a declaration gives it, in the words of a table's line of types.
inline constexpr EnumTabEleType kInt = EnumTabEleType::Int;
inline constexpr EnumTabEleType kFloat = EnumTabEleType::Float;
inline constexpr EnumTabEleType kString = EnumTabEleType::String;

// Of a list of ids, those that are looked up.
enum class Entries { All, First };

// What a column holds when its ids are those of another table's rows, which the library or the scripts look up there:
// an INT column one id, a STRING column a list of them. Negative ids where `negativeIsNone`, and `none`, name no row on
// purpose. Where `onlyWhere` names a column of the same table, only the rows whose cell there is `onlyWhereIs` hold
// such ids.
struct TableReference {
    std::string_view table;  // the other table's file, without folder and extension; empty for no reference
    std::string_view holds;  // what that table's rows are, in the plural: "skills"
    Entries entries = Entries::All;
    std::string_view separators = "|";
    bool negativeIsNone = false;
    std::optional<int32_t> none;
    std::string_view onlyWhere = {};
    int32_t onlyWhereIs = 0;

    // Before its callers, so that a constant expression may call it as soon as they are declared.
    template <class T>
    constexpr TableReference With(T TableReference::*field, T value) const {
        TableReference changed = *this;
        changed.*field = value;
        return changed;
    }

    constexpr explicit operator bool() const { return !table.empty(); }
    constexpr bool NamesNoRow(int32_t id) const { return (negativeIsNone && id < 0) || none == id; }

    // Of a list, only the first entry.
    constexpr TableReference FirstOnly() const { return With(&TableReference::entries, Entries::First); }
    constexpr TableReference NegativeIsNone() const { return With(&TableReference::negativeIsNone, true); }
    constexpr TableReference NoneIs(int32_t id) const { return With(&TableReference::none, std::optional(id)); }
    constexpr TableReference OnlyWhere(std::string_view column, int32_t value) const {
        return With(&TableReference::onlyWhere, column).With(&TableReference::onlyWhereIs, value);
    }
};

// A column of ids of the rows of tables/TABLE.tsv, which the note on those it lacks calls `holds`: Ids("genskill",
// "skills").FirstOnly().
constexpr TableReference Ids(std::string_view table, std::string_view holds) {
    return {.table = table, .holds = holds};
}

enum class Found { ByPosition, ByName };

// How the game finds a file that a column's text names: as a widget finds its picture, among the frames of the
// listed sheets by the name without folders and then as that file, or by the whole name through the read path.
enum class FileLookup { None, Frame, WholeName };

// What the texts of a column name, where they are the names of files of the game, as the scripts hand them on or the
// library uses them: `what` is the kind of file in the words of a note, "picture".
struct NamedFiles {
    std::string_view what;
    FileLookup lookup = FileLookup::None;

    constexpr explicit operator bool() const { return lookup != FileLookup::None; }
};

// A picture that a script shows with a widget's SetTextrueName, and a sound that it plays by its file's name.
inline constexpr NamedFiles kPictures{"picture", FileLookup::Frame};
inline constexpr NamedFiles kSounds{"sound", FileLookup::WholeName};
inline constexpr NamedFiles kLayouts{"layout", FileLookup::WholeName};

struct ColumnSpec {
    size_t position;
    std::string_view name;
    EnumTabEleType type;
    std::string_view meaning;
    // The script functions that hand the column to scripts or act on it for them, as "Function" or "Function(key)",
    // separated by ", ". The reference checks that each exists and knows the key.
    std::string_view scripts = {};
    // The packer notes the ids that the other table lacks, and the reference links to it.
    TableReference refers = {};
    // How the library finds the column in the file: by its position, or by its name on the line of names.
    Found found = Found::ByPosition;
    // Whether the library finds rows by the column's text, as a dictionary does, so that of several rows with one key
    // the first alone is ever found.
    bool keysRows = false;
    // The files that its texts name, which the packer looks for and the reference lists.
    NamedFiles names = {};

    // The same column, naming files of that kind: ColumnSpec{3, "icon", kString, "its icon"}.Naming(kPictures).
    constexpr ColumnSpec Naming(NamedFiles files) const {
        ColumnSpec named = *this;
        named.names = files;
        return named;
    }
};

inline constexpr bool kKeysRows = true;

// A text as a template argument, from which kJoined makes texts that last as long as the program.
template <size_t Size>
struct TextArgument {
    char text[Size];
    consteval TextArgument(const char (&from)[Size]) { std::copy_n(from, Size, text); }
    constexpr std::string_view view() const { return {text, Size - 1}; }
};

template <TextArgument... kParts>
struct JoinedText {
    static constexpr size_t kSize = (kParts.view().size() + ... + 0);
    static constexpr std::array<char, kSize> kChars = [] {
        std::array<char, kSize> chars{};
        char* end = chars.data();
        ((end = std::copy_n(kParts.text, kParts.view().size(), end)), ...);
        return chars;
    }();
};

// The texts one after the other, for a `scripts` that shares its functions with other columns:
// kJoined<"GetTableData_Card(hpbase), GetTableData_CardInfo, ", kHpAndAttackFunctions>.
template <TextArgument... kParts>
inline constexpr std::string_view kJoined{JoinedText<kParts...>::kChars.data(), JoinedText<kParts...>::kSize};

// A table's declaration as the packer and the reference see it, whatever its number of columns.
struct TableColumnsView {
    std::string_view rows;
    std::span<const ColumnSpec> columns;
};

// Reached only when a column that the code names is not declared, which then does not compile.
void NoColumnOfThatNameIsDeclared();

template <size_t Count>
struct TableColumns {
    // How the library finds the rows that it reads: "by id", "in file order", "by the key in column 1".
    std::string_view rows;
    ColumnSpec columns[Count];

    consteval Column operator[](std::string_view name) const {
        for (const ColumnSpec& column : columns) {
            if (column.name == name) return {column.position, column.type};
        }
        NoColumnOfThatNameIsDeclared();
        return 0;
    }

    constexpr operator TableColumnsView() const { return {rows, columns}; }
};

template <size_t Count>
TableColumns(std::string_view, const ColumnSpec (&)[Count]) -> TableColumns<Count>;

}  // namespace tavimor
