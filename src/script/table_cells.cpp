#include "script/table_cells.h"

#include "base/lists.h"

namespace tavimor {

lua::Results ReadCells(TableRow row, std::span<const CellRef> cells) {
    lua::Results results;
    if (!row) return results;
    for (const auto [column, type] : cells) {
        switch (type) {
            case EnumTabEleType::Int: results.add(row.Int(column)); break;
            case EnumTabEleType::Float: results.add(row.Float(column)); break;
            case EnumTabEleType::String: results.add(row.Text(column)); break;
        }
    }
    return results;
}

lua::Results ReadAttribute(TableRow row, std::span<const Attribute> attributes, std::string_view key) {
    const Attribute* attribute = FindBy(attributes, &Attribute::key, key);
    return attribute ? ReadCells(row, attribute->cells) : lua::Results();
}

}  // namespace tavimor
