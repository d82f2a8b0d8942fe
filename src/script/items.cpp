#include "player/items.h"

#include <algorithm>

#include "core/number_list.h"
#include "core/tables/items.h"
#include "player/constants.h"
#include "script/getters.h"
#include "script/table_cells.h"

namespace tavimor {
namespace {

using lua::Results;
using enum ItemColumn;

const std::vector<Attribute> kUseInfo = {
    {"expend_name", {TextAt(Name)}, "the item's name, a text"},
    {"expend_icon", {TextAt(Icon)}, "the item's icon, a text"},
    {"expend_desc", {TextAt(Description)}, "the item's description, a text"},
    {"expend_type", {IntAt(Type)}, "the item's type, a number"},
    {"expend_subType", {IntAt(SubType)}, "the item's subtype, a number"},
    {"gain_cards", {TextAt(GainCards)}, "the cards that the item gives, a text"},
    {"gain_cardChip", {TextAt(GainCardChips)}, "the card chips that the item gives, a text"},
    {"gain_equips", {TextAt(GainEquipment)}, "the equipment that the item gives, a text"},
    {"gain_equipChip", {TextAt(GainEquipmentChips)}, "the equipment chips that the item gives, a text"},
    {"gain_food", {IntAt(GainFood)}, "the food that the item gives, a number"},
    {"gain_exp", {IntAt(GainExp)}, "the experience that the item gives, a number"},
    {"gain_gold", {IntAt(GainGold)}, "the gold that the item gives, a number"},
    {"gain_reputation", {IntAt(GainReputation)}, "the reputation that the item gives, a number"},
    {"gain_honor", {IntAt(GainHonor)}, "the honour that the item gives, a number"},
    {"gain_attached_item", {TextAt(AttachedItems)}, "the items that come with the item, a text"},
    {"expend_needLevel", {IntAt(NeedLevel)}, "the level needed to use the item, a number"},
    {"expend_consume", {IntAt(Consume)}, "the item's consume value, a number"},
    {"expend_composeMaterial", {IntAt(ComposeMaterial)}, "the id of the material that the item is composed from"},
    {"expend_composeMaterialCount", {IntAt(ComposeMaterialCount)}, "how many of that material composing takes"},
    {"expend_composeTarget", {IntAt(ComposeTarget)}, "the id of the item that composing makes"},
};

const std::vector<Attribute> kExpendInfo = {
    {"expend_name", {TextAt(Name)}, "the item's name, a text"},
    {"expend_icon", {TextAt(Icon)}, "the item's icon, a text"},
    {"expend_desc", {TextAt(Description)}, "the item's description, a text"},
    {"expend_type", {IntAt(Type)}, "the item's type, a number"},
    {"expend_food", {IntAt(GainFood)}, "the food that the item gives, a number"},
    {"expend_exp", {IntAt(GainExp)}, "the experience that the item gives, a number"},
    {"expend_gold", {IntAt(GainGold)}, "the gold that the item gives, a number"},
    {"expend_items", {TextAt(AttachedItems)}, "the items that come with the item, a text"},
    {"expend_limitlevel", {IntAt(NeedLevel)}, "the level needed to use the item, a number"},
};

const std::vector<Expendable>& Stacks() { return Player<Items>().stackList; }

TableRow RowOf(const Expendable& stack) { return FindRow(Table::Items, stack.itemId); }

Results Caption(TableRow row) { return {row.Text(Name), row.Text(Icon), row.Text(Description)}; }

int32_t GetExpendCount() {
    int32_t count = 0;
    for (const Expendable& stack : Stacks()) count += stack.count;
    return count;
}

auto GetExpendTypeCount() {
    return std::ranges::count_if(Stacks(), [](const Expendable& stack) { return RowOf(stack).Int(Category) == 1; });
}

Results GetItemDiplayInfoBy_IDinBag(int32_t position) {
    const Expendable* stack = ElementAt(Stacks(), position);
    const TableRow row = stack ? RowOf(*stack) : TableRow();
    if (!row) return {};
    return Results{stack->itemId}
        .append(Caption(row))
        .add({stack->count, row.Int(DisplayValue), row.Int(SortOrder), row.Int(Category)});
}

// The position counts single items through all stacks.
int32_t GetExpendId(int32_t position) {
    int32_t first = 0;
    for (const Expendable& stack : Stacks()) {
        if (position >= first && position < first + stack.count) return stack.itemId;
        first += stack.count;
    }
    return -1;
}

// Of the item's last stack.
Results GetExpendInfoByType(int32_t itemId) {
    for (int32_t position = CountOf(Stacks()) - 1; position >= 0; --position) {
        const Expendable& stack = Stacks()[position];
        if (stack.itemId != itemId) continue;
        const TableRow row = RowOf(stack);
        return {stack.count, row.Int(GainFood), row ? lua::Value(row.Text(Name)) : lua::Value(), position};
    }
    return {0, 0, lua::Value(), -1};
}

// The number must be a position in the bag, but it is the item of that id that the scripts get.
Results GetExpendInfo(int32_t number, std::string_view key) {
    return ElementAt(Stacks(), number) ? ReadAttribute(FindRow(Table::Items, number), kExpendInfo, key) : Results();
}

std::optional<Table> TableOfBoxKind(int kind) {
    switch (kind) {
        case 0:
        case 1: return Table::Cards;
        case 2:
        case 3: return Table::Equipment;
        case 4: return Table::Gems;
        case 10: return Table::Items;
        default: return std::nullopt;
    }
}

Results GetOpenBoxInfo() {
    const OpenBoxInfo& box = Player<Items>().openBoxInfo;
    Results results{box.boxKind, box.boxCount};
    const std::optional<Table> table = TableOfBoxKind(box.boxKind);
    // All four tables have their names in the same column.
    if (const TableRow row = table ? FindRow(*table, box.boxItemId) : TableRow()) results.add(row.Text(Name));
    return results;
}

void UseExpendable(std::string_view numbers, int32_t mode) {
    RequestUseExpendable(string_split(numbers), static_cast<uint8_t>(mode));
}

}  // namespace

void RegisterItemFunctions(ScriptClass& global) {
    for (const char* name : {"GetExpendBagCount", "GetExpendCapacity"})
        global.def(name, "-> bagSize", [] { return Player<Items>().itemBagSize; });
    global.def("GetExpendCapacityMAX", "-> largestBagSize", [] { return Constants().g_max_expend_bag; });
    global.def("GetCardCapacityMAX", "-> largestCardBagSize", [] { return Constants().g_max_card_bag; });
    global.def<GetExpendCount>("GetExpendCount", "-> count");
    global.def<GetExpendTypeCount>("GetExpendTypeCount", "-> count");
    global.def("GetItemCountBy_IDinTable", "itemId -> count",
               [](int32_t itemId) { return Player<Items>().GetCountByType(itemId); });
    global.def("GetItemNameBy_IDinTable", "itemId -> name, icon, description", RowGetter(Table::Items, Caption));
    global.def<GetItemDiplayInfoBy_IDinBag>(
        "GetItemDiplayInfoBy_IDinBag",
        "position -> itemId, name, icon, description, count, displayValue, sortOrder, category");
    global.def<GetExpendId>("GetExpendId", "unitPosition -> itemId");
    global.def<GetExpendInfoByType>("GetExpendInfoByType", "itemId -> count, food, name, position");
    global.def("GetItemUseInfoByTemplateId", "itemId, key -> value", AttributeGetter(Table::Items, kUseInfo))
        .takesKeys(KeysOf(kUseInfo));
    global.def<GetExpendInfo>("GetExpendInfo", "number, key -> value").takesKeys(KeysOf(kExpendInfo));
    global.def<GetOpenBoxInfo>("GetOpenBoxInfo", "-> kind, amount, name");

    global.def<RequestExpendInfo>("RequestExpendInfo");
    global.def<UseExpendable>("UseExpendable", "numbers, mode");
    global.def<RequestItemCompose>("ReqItemCompose", "itemId");
}

}  // namespace tavimor
