/*
 * Sets the player's VIP level, progress and remaining stamina purchases from the user record
 * against the rows of the VIP table. Row ids start at 0 and levels at 1, so each function has to
 * convert between them.
 */
#include "core/tables/vip.h"

#include "core/game_tables.h"
#include "core/number_list.h"
#include "engine/lua/script_class.h"
#include "player/user_data.h"

namespace tavimor {
namespace {

lua::Results GetVipSize() {
    const UserInfo& info = GetUserInfo();
    const int levels = RowCount(Table::Vip);
    // Level 1 is row 0; level 0 asks for row -1, finds none and so ends in the empty answer below.
    const TableRow current = FindRow(Table::Vip, static_cast<int32_t>(info.vipLevel - 1));
    // The level itself is the id of the next level's row. With 10 rows, level 3 reads row 3, and
    // level 10 is held at row 9, its own.
    const TableRow next = FindRow(Table::Vip, static_cast<int32_t>(std::min<int64_t>(info.vipLevel, levels - 1)));
    if (!current || !next) return {};
    return {levels, info.vipLevel, current.Text(kVip["title"]), static_cast<int32_t>(info.vipProgress),
            next.Int(kVip["neededProgress"])};
}

int32_t NextStaminaPrice(const TableRow& vip) {
    const std::vector<int32_t> prices = string_split(vip.Text(kVip["staminaPrices"]));
    // Purchases allowed by this row less those left give the number bought, which is the index of
    // the next price: 5 allowed and 3 left give index 2, the third price.
    const int32_t bought = WrappingSub(vip.Int(kVip["staminaPurchases"]), GetUserInfo().buyStaminaLeft);
    const int32_t* price = ElementAt(prices, bought);
    // The pointer is tested before it is read, as the index may lie outside the list.
    return price && prices.size() >= 2 ? *price : 0;
}

lua::Results GetVipBaseInfo(int32_t rowId) {
    const TableRow vip = FindRow(Table::Vip, rowId);
    if (!vip) return {};
    return {WrappingAdd(rowId, 1),           vip.Text(kVip["title"]), vip.Text(kVip["description"]),
            vip.Int(kVip["neededProgress"]), NextStaminaPrice(vip),   GetUserInfo().vipProgress};
}

}  // namespace

void RegisterVipFunctions(ScriptClass& global) {
    global.def<GetVipSize>("GetVipSize", "-> levelCount, vipLevel, title, vipProgress, nextNeededProgress")
        .describe(
            "The player's VIP standing against the VIP table (row id = level - 1): the table's row count, "
            "the VIP level from the record, that level's title, the player's progress, and the progress "
            "that the next level needs (the last level's own at the top). Nothing at VIP level 0.");
    global
        .def<GetVipBaseInfo>("GetVipBaseInfo",
                             "rowId -> level, title, description, neededProgress, staminaPrice, vipProgress")
        .describe(
            "A row of the VIP table: its level (rowId + 1), title, description and needed progress, the "
            "diamonds of the player's next stamina purchase at that level (0 when its list has fewer than "
            "two prices or none is left), and the player's progress.");
}

}  // namespace tavimor
