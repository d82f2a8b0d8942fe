#pragma once

#include <string_view>
#include <vector>

#include "core/game_tables.h"
#include "engine/lua/script_class.h"

// The two shapes that most getters have.
namespace tavimor {

// A script function from a record id to values of that row; a missing row gives no results.
//
//     global.def("GetFBIntroduce", RowGetter(Table::Dungeons, [](TableRow row) -> lua::Results { ... }));
inline auto RowGetter(Table table, lua::Results (*read)(TableRow row)) {
    return [=](int32_t id) {
        const TableRow row = FindRow(table, id);
        return row ? read(row) : lua::Results();
    };
}

// The same for a single text.
inline auto TextGetter(Table table, Column column) {
    return [=](int32_t id) {
        const TableRow row = FindRow(table, id);
        return row ? std::optional(row.Text(column)) : std::nullopt;
    };
}

// The number of rows; no results while the table is not loaded.
inline auto RowCountGetter(Table table) {
    return [=] { return IsLoaded(table) ? std::optional(RowCount(table)) : std::nullopt; };
}

// One line of a getter that scripts ask by key, with what it gives for the reference.
template <class Subject>
struct Keyed {
    std::string_view key;
    lua::Results (*read)(const Subject& subject);
    std::string_view gives;
};

// The keys of such a getter in their order, for takesKeys.
template <class Subject, size_t Count>
std::vector<lua::Key> KeysOf(const Keyed<Subject> (&keys)[Count]) {
    std::vector<lua::Key> list;
    for (const Keyed<Subject>& entry : keys) list.push_back({entry.key, entry.gives});
    return list;
}

// No results for an unknown key or a missing subject.
template <class Subject, size_t Count>
lua::Results ReadByKey(const Keyed<Subject> (&keys)[Count], std::string_view key, const Subject* subject) {
    for (const Keyed<Subject>& entry : keys) {
        if (subject && entry.key == key) return entry.read(*subject);
    }
    return {};
}

// A 64-bit id is too wide for a Lua number, so scripts get its unsigned decimal text, and "-1" for none.
inline std::string IdText(int64_t id) { return id == -1 ? "-1" : std::to_string(static_cast<uint64_t>(id)); }

}  // namespace tavimor
