/*
 * Shows the scripts the player's bag and the item table, and sends their requests to use or
 * compose items. The bag is a list of stacks, each with an item id and a count; names, types and
 * gains come from the item's table row, found by that id. Scripts address items in three ways that
 * must not be mixed: by item id, by the position of a stack, and by a unit position that counts
 * single items through all stacks.
 */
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

// Being consteval, the lookup of a column by its name happens while compiling, so the key lists
// below do no search for columns at run time. It accepts constant names only.
consteval CellRef ItemCell(std::string_view name) { return CellAt(kItems[name]); }

// The keys of GetItemUseInfoByTemplateId, each with the cell that it reads and a help text. The
// registration takes its list of keys from here as well, so a new entry becomes readable and
// listed in one step.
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

// The keys of GetExpendInfo. Several differ from the column behind them: expend_food reads
// gain_food, expend_items reads gain_attached_item and expend_limitlevel reads expend_needLevel.
// Scripts use the left name, so a renamed column changes only the right one.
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

// The index in this list is the stack position that scripts pass and get back.
const std::vector<Expendable>& Stacks() { return Player<Items>().stackList; }

// The row tests as false when the table has no item of that id.
TableRow RowOf(const Expendable& stack) { return FindRow(Table::Items, stack.itemId); }

// Shared by GetItemNameBy_IDinTable and GetItemDiplayInfoBy_IDinBag, so a change of order or
// length here shifts the results of both.
Results Caption(TableRow row) {
    return {row.Text(kItems["expend_name"]), row.Text(kItems["expend_icon"]), row.Text(kItems["expend_desc"])};
}

// Adds up single items, not stacks: stacks of 3 and 5 give 8. The unit positions that GetExpendId
// accepts then run from 0 to 7.
int32_t GetExpendCount() {
    int32_t count = 0;
    for (const Expendable& stack : Stacks()) count += stack.count;
    return count;
}

// Counts stacks and not single items: a stack of 5 whose item has category 1 adds 1. The return
// type is left to count_if, which gives the signed difference type of the list.
auto GetExpendTypeCount() {
    return std::ranges::count_if(Stacks(),
                                 [](const Expendable& stack) { return RowOf(stack).Int(kItems["category"]) == 1; });
}

Results GetItemDiplayInfoBy_IDinBag(int32_t position) {
    const Expendable* stack = ElementAt(Stacks(), position);
    // A position outside the bag leaves the row empty, so the one test below covers both a bad
    // position and an item without a table row. Past that test, stack is known to point to an
    // element.
    const TableRow row = stack ? RowOf(*stack) : TableRow();
    if (!row) return {};
    return Results{stack->itemId}
        .append(Caption(row))
        .add(
            {stack->count, row.Int(kItems["displayValue"]), row.Int(kItems["sortOrder"]), row.Int(kItems["category"])});
}

// The position counts single items through all stacks.
int32_t GetExpendId(int32_t position) {
    // The unit position at which the current stack begins. With stacks of 3 and 5, position 4 is
    // not in the first stack (0 to 2); first becomes 3, and the second stack (3 to 7) gives its
    // item id.
    int32_t first = 0;
    for (const Expendable& stack : Stacks()) {
        // The upper bound is excluded, so neighbouring stacks never claim the same position and a
        // stack with count 0 matches nothing.
        if (position >= first && position < first + stack.count) return stack.itemId;
        first += stack.count;
    }
    // Reached for a negative position, for one at or past the total of GetExpendCount, and for an
    // empty bag.
    return -1;
}

// Of the item's last stack.
Results GetExpendInfoByType(int32_t itemId) {
    // Walking from the back makes the first match the last stack. The index is signed, so an empty
    // bag starts at -1 and skips the loop.
    for (int32_t position = CountOf(Stacks()) - 1; position >= 0; --position) {
        const Expendable& stack = Stacks()[position];
        if (stack.itemId != itemId) continue;
        const TableRow row = RowOf(stack);
        // The count is that of this stack alone: an item held in stacks of 3 and then 5 gives 5.
        // Without a table row the name is an empty value instead of a text, and the position still
        // tells where the stack lies.
        return {stack.count, row.Int(kItems["gain_food"]),
                row ? lua::Value(row.Text(kItems["expend_name"])) : lua::Value(), position};
    }
    // An item that is not in the bag still gives four values, so a script recognises it by the
    // position -1.
    return {0, 0, lua::Value(), -1};
}

// The number must be a position in the bag, but it is the item of that id that the scripts get.
Results GetExpendInfo(int32_t number, std::string_view key) {
    return ElementAt(Stacks(), number) ? ReadAttribute(FindRow(Table::Items, number), kExpendInfo, key) : Results();
}

// The table of the box's kind, and the column of its names there.
std::optional<std::pair<Table, Column>> NamesOfBoxKind(int kind) {
    // Kinds 0 and 1 share the cards and kinds 2 and 3 the equipment; the kind decides in which
    // table the box's item id is looked up.
    switch (kind) {
        case 0:
        case 1: return std::pair(Table::Cards, kCards["name"]);
        case 2:
        case 3: return std::pair(Table::Equipment, kEquipment["equip_name"]);
        case 4: return std::pair(Table::Gems, kGems["stone_name"]);
        case 10: return std::pair(Table::Items, kItems["expend_name"]);
        // For any other kind GetOpenBoxInfo leaves the name out.
        default: return std::nullopt;
    }
}

Results GetOpenBoxInfo() {
    const OpenBoxInfo& box = Player<Items>().openBoxInfo;
    // Kind and amount are given in every case. The name follows only if the kind has a table and
    // that table has the item, so scripts get two or three values.
    Results results{box.boxKind, box.boxCount};
    const auto names = NamesOfBoxKind(box.boxKind);
    if (const TableRow row = names ? FindRow(names->first, box.boxItemId) : TableRow())
        results.add(row.Text(names->second));
    return results;
}

void UseExpendable(std::string_view numbers, int32_t mode) {
    // The text of numbers is split into a list first. The mode is narrowed to one byte, so only 0
    // to 255 keep their value.
    RequestUseExpendable(string_split(numbers), static_cast<uint8_t>(mode));
}

}  // namespace

void RegisterItemFunctions(ScriptClass& global) {
    // Two script names for one value, the size of the bag; neither tells how many items are in it.
    for (const char* name : {"GetExpendBagCount", "GetExpendCapacity"})
        global.def(name, "-> bagSize", [] { return Player<Items>().itemBagSize; });
    // This limit and the next come from the game's constants and not from the player's own bag.
    global.def("GetExpendCapacityMAX", "-> largestBagSize", [] { return Constants().g_max_expend_bag; });
    global.def("GetCardCapacityMAX", "-> largestCardBagSize", [] { return Constants().g_max_card_bag; });
    global.def<GetExpendCount>("GetExpendCount", "-> count");
    global.def<GetExpendTypeCount>("GetExpendTypeCount", "-> count");
    global.def("GetItemCountBy_IDinTable", "itemId -> count",
               [](int32_t itemId) { return Player<Items>().GetCountByType(itemId); });
    // Works for any item of the table, whether or not the player holds it.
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

    // The bag getters above read the list already held, so a script that needs the server's
    // current state sends this first.
    global.def<RequestExpendInfo>("RequestExpendInfo")
        .sends({PktCS_ReqExpendInfo::kId})
        .describe("Asks the server for the bag: the items and their counts.");
    global.def<UseExpendable>("UseExpendable", "numbers, mode").sends({PktCS_ReqUseExpendable::kId});
    global.def<RequestItemCompose>("ReqItemCompose", "itemId").sends({PktCS_ReqItemCompose::kId});
}

}  // namespace tavimor
