#include "player/items.h"

#include <algorithm>

#include "core/number_list.h"
#include "core/tables/cards.h"
#include "core/tables/equipment.h"
#include "core/tables/gems.h"
#include "core/tables/items.h"
#include "player/constants.h"
#include "protocol/items.h"
#include "script/getters.h"
#include "script/table_cells.h"

namespace tavimor {
namespace {

using lua::Results;

consteval CellRef ItemCell(std::string_view name) { return CellAt(kItems[name]); }

const std::vector<Attribute> kUseInfo = {
    {"expend_name", {ItemCell("expend_name")}, "the item's name, a text"},
    {"expend_icon", {ItemCell("expend_icon")}, "the item's icon, a text"},
    {"expend_desc", {ItemCell("expend_desc")}, "the item's description, a text"},
    {"expend_type", {ItemCell("expend_type")}, "the item's type, a number"},
    {"expend_subType", {ItemCell("expend_subType")}, "the item's subtype, a number"},
    {"gain_cards", {ItemCell("gain_cards")}, "the cards that the item gives, a text"},
    {"gain_cardChip", {ItemCell("gain_cardChip")}, "the card chips that the item gives, a text"},
    {"gain_equips", {ItemCell("gain_equips")}, "the equipment that the item gives, a text"},
    {"gain_equipChip", {ItemCell("gain_equipChip")}, "the equipment chips that the item gives, a text"},
    {"gain_food", {ItemCell("gain_food")}, "the food that the item gives, a number"},
    {"gain_exp", {ItemCell("gain_exp")}, "the experience that the item gives, a number"},
    {"gain_gold", {ItemCell("gain_gold")}, "the gold that the item gives, a number"},
    {"gain_reputation", {ItemCell("gain_reputation")}, "the reputation that the item gives, a number"},
    {"gain_honor", {ItemCell("gain_honor")}, "the honour that the item gives, a number"},
    {"gain_attached_item", {ItemCell("gain_attached_item")}, "the items that come with the item, a text"},
    {"expend_needLevel", {ItemCell("expend_needLevel")}, "the level needed to use the item, a number"},
    {"expend_consume", {ItemCell("expend_consume")}, "the item's consume value, a number"},
    {"expend_composeMaterial",
     {ItemCell("expend_composeMaterial")},
     "the id of the material that the item is composed from"},
    {"expend_composeMaterialCount",
     {ItemCell("expend_composeMaterialCount")},
     "how many of that material composing takes"},
    {"expend_composeTarget", {ItemCell("expend_composeTarget")}, "the id of the item that composing makes"},
};

const std::vector<Attribute> kExpendInfo = {
    {"expend_name", {ItemCell("expend_name")}, "the item's name, a text"},
    {"expend_icon", {ItemCell("expend_icon")}, "the item's icon, a text"},
    {"expend_desc", {ItemCell("expend_desc")}, "the item's description, a text"},
    {"expend_type", {ItemCell("expend_type")}, "the item's type, a number"},
    {"expend_food", {ItemCell("gain_food")}, "the food that the item gives, a number"},
    {"expend_exp", {ItemCell("gain_exp")}, "the experience that the item gives, a number"},
    {"expend_gold", {ItemCell("gain_gold")}, "the gold that the item gives, a number"},
    {"expend_items", {ItemCell("gain_attached_item")}, "the items that come with the item, a text"},
    {"expend_limitlevel", {ItemCell("expend_needLevel")}, "the level needed to use the item, a number"},
};

const std::vector<Expendable>& Stacks() { return Player<Items>().stackList; }

TableRow RowOf(const Expendable& stack) { return FindRow(Table::Items, stack.itemId); }

Results Caption(TableRow row) {
    return {row.Text(kItems["expend_name"]), row.Text(kItems["expend_icon"]), row.Text(kItems["expend_desc"])};
}

int32_t GetExpendCount() {
    int32_t count = 0;
    for (const Expendable& stack : Stacks()) count += stack.count;
    return count;
}

auto GetExpendTypeCount() {
    return std::ranges::count_if(Stacks(),
                                 [](const Expendable& stack) { return RowOf(stack).Int(kItems["category"]) == 1; });
}

Results GetItemDiplayInfoBy_IDinBag(int32_t position) {
    const Expendable* stack = ElementAt(Stacks(), position);
    const TableRow row = stack ? RowOf(*stack) : TableRow();
    if (!row) return {};
    return Results{stack->itemId}
        .append(Caption(row))
        .add(
            {stack->count, row.Int(kItems["displayValue"]), row.Int(kItems["sortOrder"]), row.Int(kItems["category"])});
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
        return {stack.count, row.Int(kItems["gain_food"]),
                row ? lua::Value(row.Text(kItems["expend_name"])) : lua::Value(), position};
    }
    return {0, 0, lua::Value(), -1};
}

// The number must be a position in the bag, but it is the item of that id that the scripts get.
Results GetExpendInfo(int32_t number, std::string_view key) {
    return ElementAt(Stacks(), number) ? ReadAttribute(FindRow(Table::Items, number), kExpendInfo, key) : Results();
}

// The table of the box's kind, and the column of its names there.
std::optional<std::pair<Table, Column>> NamesOfBoxKind(int kind) {
    switch (kind) {
        case 0:
        case 1: return std::pair(Table::Cards, kCards["name"]);
        case 2:
        case 3: return std::pair(Table::Equipment, kEquipment["equip_name"]);
        case 4: return std::pair(Table::Gems, kGems["stone_name"]);
        case 10: return std::pair(Table::Items, kItems["expend_name"]);
        default: return std::nullopt;
    }
}

Results GetOpenBoxInfo() {
    const OpenBoxInfo& box = Player<Items>().openBoxInfo;
    Results results{box.boxKind, box.boxCount};
    const auto names = NamesOfBoxKind(box.boxKind);
    if (const TableRow row = names ? FindRow(names->first, box.boxItemId) : TableRow())
        results.add(row.Text(names->second));
    return results;
}

void UseExpendable(std::string_view numbers, int32_t mode) {
    RequestUseExpendable(string_split(numbers), static_cast<uint8_t>(mode));
}

}  // namespace

void RegisterItemFunctions(ScriptClass& global) {
    for (const char* name : {"GetExpendBagCount", "GetExpendCapacity"})
        global.def(name, "-> bagSize", [] { return Player<Items>().itemBagSize; })
            .describe(
                "How many places the player has bought in the item bag, from the user data; not the items in "
                "it.");
    global.def("GetExpendCapacityMAX", "-> largestBagSize", [] { return Constants().g_max_expend_bag; })
        .describe("The largest item bag that the player can have, from the server's constants after login.");
    global.def("GetCardCapacityMAX", "-> largestCardBagSize", [] { return Constants().g_max_card_bag; })
        .describe("The largest card bag that the player can have, from the server's constants after login.");
    global.def<GetExpendCount>("GetExpendCount", "-> unitCount")
        .describe(
            "How many single items the bag holds, all stacks added up: not the number of stacks. The bag comes "
            "with the server's item answer after login, each item's count split into stacks of at most 999.");
    global.def<GetExpendTypeCount>("GetExpendTypeCount", "-> stackCount")
        .describe(
            "How many stacks of the bag are of items whose category (item table column 7) is 1; a stack "
            "whose item the table lacks is not counted.");
    global
        .def("GetItemCountBy_IDinTable", "itemId -> count",
             [](int32_t itemId) { return Player<Items>().GetCountByType(itemId); })
        .describe("How many of the item of that id the bag holds, all its stacks added up; 0 when none.");
    global.def("GetItemNameBy_IDinTable", "itemId -> name, icon, description", RowGetter(Table::Items, Caption))
        .describe("The item table's name, icon and description of the item of that id, owned or not.");
    global
        .def<GetItemDiplayInfoBy_IDinBag>(
            "GetItemDiplayInfoBy_IDinBag",
            "position -> itemId, name, icon, description, count, displayValue, sortOrder, category")
        .describe(
            "The stack at that position of the bag, from 0: its item id, the item's name, icon and "
            "description, the stack's count, then the item table's columns 20 (not named), 6 (the order in "
            "which the bag is sorted, lowest first) and 7 (the category). The positions count stacks.");
    global.def<GetExpendId>("GetExpendId", "unitPosition -> itemId")
        .describe(
            "The item id at that position counted in single items through the stacks in bag order (a stack "
            "of 3 covers three positions), from 0; -1 past the last item or below 0.");
    global.def<GetExpendInfoByType>("GetExpendInfoByType", "itemId -> count, food, name, position")
        .describe(
            "The last stack of that item in the bag: its count (not the item's total), the food that the item "
            "gives, its name and the stack's position. 0, 0, nil and -1 when the bag has none.");
    global.def("GetItemUseInfoByTemplateId", "itemId, key -> value", AttributeGetter(Table::Items, kUseInfo))
        .describe("What the key reads of the item table's row of that item id, owned or not.")
        .takesKeys(KeysOf(kUseInfo));
    global.def<GetExpendInfo>("GetExpendInfo", "stackPosition, key -> value")
        .describe(
            "Nothing unless the number is a stack position of the bag (0 to the number of stacks - 1); then "
            "it reads the item table's row whose id is that same number, not the item of that stack. For an "
            "item of the bag, read GetItemUseInfoByTemplateId with the id from GetItemDiplayInfoBy_IDinBag.")
        .takesKeys(KeysOf(kExpendInfo));
    global.def<GetOpenBoxInfo>("GetOpenBoxInfo", "-> kind, amount, name")
        .describe(
            "What the last box that the player opened gave, from the answer to UseExpendable: its kind (0 "
            "or 1 a card, 2 or 3 equipment, 4 a gem, 10 an item), the amount, and the thing's name when the "
            "kind has one and its table the row.");

    global.def<RequestExpendInfo>("RequestExpendInfo")
        .sends({PktCS_ReqExpendInfo::kId})
        .describe("Asks the server for the bag: the items and their counts.");
    global.def<UseExpendable>("UseExpendable", "numbers, mode")
        .describe(
            "Mode 1 uses one item, the first number of the text; mode 0 sells items, the text being pairs "
            "itemId|count (an odd last number is dropped, at most 120 pairs, more sending nothing). A use ends "
            "in GED_USE_ITEM_SUCESSFULLY, a sale in GED_SELL_ITEM_SUCESSFULLY, each after the bag and the user "
            "data are asked again; a refusal in GED_SHOW_PROMPT with its key, such as \"LevelNotEnough\".")
        .sends({PktCS_ReqUseExpendable::kId});
    global.def<RequestItemCompose>("ReqItemCompose", "itemId")
        .describe(
            "Asks the server to compose that item from its materials. GED_CARD_SKILLUP_COMPOSE_SUCCESS "
            "follows, or GED_CARD_SKILLUP_COMPOSE_ERROR with \"MaterialNotEnough\", \"BagNotEnough\" or "
            "\"DataErr\".")
        .sends({PktCS_ReqItemCompose::kId});
}

}  // namespace tavimor
