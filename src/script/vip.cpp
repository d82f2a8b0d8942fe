#include "core/game_tables.h"
#include "core/number_list.h"
#include "engine/lua/script_class.h"
#include "player/user_data.h"

namespace tavimor {
namespace {

// A row's id is its VIP level less one.
enum class VipColumn { Description = 1, Title, NeededProgress, StaminaPurchases = 6, StaminaPrices };

lua::Results GetVipSize() {
    const UserInfo& info = GetUserInfo();
    const int levels = RowCount(Table::Vip);
    const TableRow current = FindRow(Table::Vip, static_cast<int32_t>(info.vipLevel - 1));
    const TableRow next = FindRow(Table::Vip, static_cast<int32_t>(std::min<int64_t>(info.vipLevel, levels - 1)));
    if (!current || !next) return {};
    return {levels, info.vipLevel, current.Text(VipColumn::Title), static_cast<int32_t>(info.vipProgress),
            next.Int(VipColumn::NeededProgress)};
}

int32_t NextStaminaPrice(const TableRow& vip) {
    const std::vector<int32_t> prices = string_split(vip.Text(VipColumn::StaminaPrices));
    const int32_t bought = WrappingSub(vip.Int(VipColumn::StaminaPurchases), GetUserInfo().buyStaminaLeft);
    const int32_t* price = ElementAt(prices, bought);
    return price && prices.size() >= 2 ? *price : 0;
}

lua::Results GetVipBaseInfo(int32_t rowId) {
    const TableRow vip = FindRow(Table::Vip, rowId);
    if (!vip) return {};
    return {WrappingAdd(rowId, 1),
            vip.Text(VipColumn::Title),
            vip.Text(VipColumn::Description),
            vip.Int(VipColumn::NeededProgress),
            NextStaminaPrice(vip),
            GetUserInfo().vipProgress};
}

}  // namespace

void RegisterVipFunctions(ScriptClass& global) {
    global.def<GetVipSize>("GetVipSize", "-> levelCount, vipLevel, title, vipProgress, nextNeededProgress");
    global.def<GetVipBaseInfo>("GetVipBaseInfo",
                               "rowId -> level, title, description, neededProgress, staminaPrice, vipProgress");
}

}  // namespace tavimor
