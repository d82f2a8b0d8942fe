#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "player/player_data.h"
#include "protocol/constant_records.h"

namespace tavimor {

// Scripts may read every row, sent or not. Rows beyond the last answer's keep what they held.
template <class Row, size_t kCapacity>
struct ConstantTable : std::array<Row, kCapacity> {
    ConstantTable() : std::array<Row, kCapacity>{} {}

    void Overwrite(const std::vector<Row>& rows) {
        count = static_cast<int32_t>(std::min(rows.size(), kCapacity));
        std::copy_n(rows.begin(), count, this->begin());
    }
    // The rows of the last answer.
    std::span<const Row> Sent() const { return {this->data(), static_cast<size_t>(count)}; }

    int32_t count = 0;
};

// The levels at which features open.
struct OPEN_LEVEL {
    int32_t hiddenDungeon = 0;
    int32_t specialDungeon = 0;
    int32_t nearbyPlayers = 0;
    int32_t plunder = 0;
};

// The part of the game's balance that the server sends at each login. A reset leaves it alone.
class ServerConstants : public PlayerComponent {
public:
    float GetBreachModulusByBreachPoint(int stage) const {
        return stage == 2 ? g_breach2_modulus : stage == 3 ? g_breach3_modulus : g_breach1_modulus;
    }

    BagExpansion g_sCardBag;
    BagExpansion g_sBankBag;
    BagExpansion g_sEquipBag;
    BagExpansion g_sItemBag;
    int32_t g_max_card_bag = 0;
    int32_t g_max_expend_bag = 0;

    float g_breach1_modulus = 0;
    float g_breach2_modulus = 0;
    float g_breach3_modulus = 0;
    int32_t g_nWishPrice = 0;
    int32_t g_nResetPoint = 0;
    int32_t g_nInitFoodConsume = 0;
    ConstantTable<int8_t, 50> g_nInitSkill;

    std::array<uint16_t, 10> g_sBuyHero{};
    std::array<ForceAwardInfo, 4> g_sShopInviteHero = NoInviteOffers();
    ConstantTable<ShopConfig, 100> g_shop_config;
    ConstantTable<VipTabInfo, 20> g_sVIPData;

    OPEN_LEVEL g_sOpenLevel;
    std::array<int32_t, 2> g_sFriendShip{};
    std::array<uint16_t, 2> g_sPlunderData{};
    ConstantTable<ChipProtect, 4> g_sChipProtect;
    ConstantTable<MobBossInfo, 20> g_sCrusadeData;

    int32_t g_sFinance_open_cash = 0;
    int32_t g_sFinance_need_user_level = 0;
    ConstantTable<FinanceInfo, 20> g_sFinance_info;
    ConstantTable<AccumulatedSignInfo, 30> g_sSign30_info;
    ConstantTable<CycleSignInfo, 8> g_cycle_sign_info;
    ConstantTable<ActiveDegreeTaskConfig, 100> g_active_degree_task_config;
    ConstantTable<ActiveDegreeRewardConfig, 10> g_active_degree_reward_config;

    int32_t g_is_admob_beused = 0;
    int32_t g_is_activecode_beused = 0;

private:
    static std::array<ForceAwardInfo, 4> NoInviteOffers();
};

inline const ServerConstants& Constants() { return Player<ServerConstants>(); }

void ReqConstDataInfo();

}  // namespace tavimor
