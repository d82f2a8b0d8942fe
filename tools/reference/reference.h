// The pages that tavimor-reference writes, each from what the library itself declares.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/table_columns.h"
#include "engine/lua/binding.h"

namespace tavimor {

// A page's text, or the faults of what it is written from, which keep it from being written.
struct Page {
    std::string text;
    std::vector<std::string> faults;
};

// What a layout property does, in words. A kind, such as "NotePad", gives the words for that kind alone; without one,
// they serve every kind that has the property.
struct PropertyWords {
    std::string_view property;
    std::string_view kind;
    std::string_view does;
};

// Publishes every script function, once, so that the pages can list them.
void RegisterEverything();

// docs/lua_reference.md.
Page LuaPage();
// docs/tables.md, which links into the Lua page.
Page TablesPage(std::span<const TableDeclaration> tables);
// docs/layouts.md.
Page LayoutsPage(std::span<const PropertyWords> words);
extern const std::span<const PropertyWords> kPropertyWords;

// The kind of a function's parameter `key`; nothing for a function without one.
std::optional<std::string> KeyKind(const lua::Binding& function);

}  // namespace tavimor
