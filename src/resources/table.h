#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace tavimor {

enum class EnumTabEleType { Int, Float, String };

// One cell; the alternatives are in the order of EnumTabEleType.
using TabEleData = std::variant<int32_t, float, std::string_view>;

// A column's position: a table's declared column (resources/table_columns.h), or a number that a script or file gives.
struct Column {
    template <class T>
        requires std::is_enum_v<T> || std::is_integral_v<T>
    constexpr Column(T column) : index(static_cast<size_t>(column)) {}
    constexpr Column(size_t position, EnumTabEleType type) : index(position), declared(type) {}

    size_t index;
    // The type that the declaration gives the column, which the library reads it as; none for a bare position.
    std::optional<EnumTabEleType> declared;
};

// How the game reads the field of an integer or a float column: the number that it begins with, after white space,
// held at the type's bounds; 0 where it begins with none.
int32_t ReadIntCell(std::string_view field);
float ReadFloatCell(std::string_view field);

// A view of one row, valid while its table is unchanged. A missing row tests false; a missing cell reads as 0 or "".
class TableRow {
public:
    TableRow() = default;

    explicit operator bool() const { return !types_.empty(); }
    std::optional<TabEleData> Cell(Column column) const;
    std::vector<TabEleData> Cells() const;

    int32_t Id() const { return Int(0); }
    // Integer and float cells convert into each other; a text is no number and a number no text.
    int32_t Int(Column column) const;
    float Float(Column column) const;
    std::string_view Text(Column column) const;

private:
    friend class LoadTable;

    TableRow(std::span<const EnumTabEleType> types, const uint32_t* cells, const char* text)
        : types_(types), cells_(cells), text_(text) {}

    std::span<const EnumTabEleType> types_;
    const uint32_t* cells_ = nullptr;
    const char* text_ = nullptr;
};

// A tab-separated table: a "##id" line of names, a line of types, then a line per record.
// resources/table_lines.h has the grammar.
class LoadTable {
public:
    LoadTable() = default;
    LoadTable(LoadTable&&) = default;
    LoadTable& operator=(LoadTable&&) = default;

    // Adds to what the table holds. False, with nothing changed, for an empty text.
    bool ReadText(std::string_view text);
    // The same for a resource file that is not enciphered.
    bool ReadFile(const std::string& name);
    void Clear() { *this = LoadTable(); }

    int GetRecordsNum() const { return static_cast<int>(rows_.size()); }
    TableRow GetFieldDataByLine(int line) const;
    // Of several rows with one id, the last.
    TableRow GetFieldDataById(int32_t id) const;
    TableRow TableDataAtLine(int32_t id) const { return GetFieldDataById(id); }

    // The id column's name is "".
    int32_t GetFieldDataAsInt(int32_t id, std::string_view name) const;
    float GetFieldDataAsFloat(int32_t id, std::string_view name) const;
    std::string_view GetFieldDataAsString(int32_t id, std::string_view name) const;

    // Takes the next non-empty piece between separators, and moves `position` past it.
    static bool cutline(std::string_view text, size_t& position, std::string& piece, char separator,
                        char otherSeparator);

private:
    struct RowExtent {
        uint32_t firstCell;
        uint32_t cellCount;
    };
    struct IdEntry {
        int32_t id;
        int32_t line;
    };

    void ReadNames(std::string_view line);
    void ReadTypes(std::string_view line);
    void ReadRecord(std::string_view line);
    uint32_t StoreCell(EnumTabEleType type, std::string_view field);
    Column ColumnNamed(std::string_view name) const;

    std::vector<std::string> names_;
    std::vector<EnumTabEleType> types_;
    std::vector<uint32_t> cells_;  // by the column's type: a number's bits, or an offset into texts_
    std::vector<char> texts_;      // each followed by a zero byte
    std::vector<RowExtent> rows_;
    std::vector<IdEntry> idIndex_;  // ordered by id, then line
};

}  // namespace tavimor
