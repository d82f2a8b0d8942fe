#pragma once

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>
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

// One line of a function that scripts call by key: the key, what the function does for it, and what that gives or
// does, for the reference. The code looks the key up in the same lines that the reference lists.
template <class Action>
struct KeyLine {
    std::string_view key;
    Action* action;
    std::string_view gives;
};

// A getter's line. A getter of one value or none reads it as such, so that its signature says so.
template <class Subject, class Value = lua::Results>
using Keyed = KeyLine<Value(const Subject& subject)>;

// A setter's line, which stores the value in the subject.
template <class Subject, class Value>
using KeyedSetter = KeyLine<void(Subject& subject, Value value)>;

// The keys of such a function in their order, for takesKeys. Where its other parameters choose one of several lists,
// it lists each key once, with the text of its first line.
template <class Action, size_t... Count>
std::vector<lua::Key> KeysOf(const KeyLine<Action> (&... lists)[Count]) {
    std::vector<lua::Key> keys;
    const auto add = [&](std::span<const KeyLine<Action>> lines) {
        for (const KeyLine<Action>& line : lines) {
            if (std::ranges::find(keys, line.key, &lua::Key::name) == keys.end())
                keys.push_back({line.key, line.gives});
        }
    };
    (add(lists), ...);
    return keys;
}

// Null for an unknown key.
template <class Action, size_t Count>
const KeyLine<Action>* LineOf(const KeyLine<Action> (&lines)[Count], std::string_view key) {
    for (const KeyLine<Action>& line : lines) {
        if (line.key == key) return &line;
    }
    return nullptr;
}

// No results for an unknown key or a missing subject.
template <class Subject, class Value, size_t Count>
Value ReadByKey(const Keyed<Subject, Value> (&keys)[Count], std::string_view key, const Subject* subject) {
    const auto* line = LineOf(keys, key);
    return line && subject ? line->action(*subject) : Value();
}

// An unknown key changes nothing.
template <class Subject, class Value, size_t Count>
void WriteByKey(const KeyedSetter<Subject, Value> (&keys)[Count], std::string_view key, Subject& subject, Value value) {
    if (const auto* line = LineOf(keys, key)) line->action(subject, std::move(value));
}

// A 64-bit id is too wide for a Lua number, so scripts get its unsigned decimal text, and "-1" for none.
inline std::string IdText(int64_t id) { return id == -1 ? "-1" : std::to_string(static_cast<uint64_t>(id)); }

}  // namespace tavimor
