#include <algorithm>

#include "base/lists.h"
#include "base/value_cast.h"
#include "core/game_tables.h"
#include "core/number_list.h"
#include "core/tables/cards.h"
#include "core/tables/equipment.h"
#include "player/account_manager.h"
#include "player/card_bank.h"
#include "player/chips.h"
#include "player/dungeons.h"
#include "player/equipment.h"
#include "player/invitations.h"
#include "player/items.h"
#include "player/quests.h"
#include "player/treasures.h"
#include "player/user_data.h"

// A rule for each type of condition. A rule's parameters are told by their position, and a negative one is not set.
// Where a quest sets several targets, the last counts.
namespace tavimor {
namespace {

constexpr size_t kParameterCount = 8;

struct Condition {
    int32_t operator[](size_t position) const { return numbers[position]; }
    bool Has(size_t position) const { return numbers[position] >= 0; }
    // A filter that is not set lets everything pass.
    bool Accepts(size_t position, int32_t value) const { return !Has(position) || numbers[position] == value; }

    std::vector<int32_t> numbers;  // at least kParameterCount
    int32_t leadingNumber;         // 0, not -1, for an empty text
};

const QuestParams& Counters() { return GetUserInfo().questParams; }

TaskProgress Towards(int32_t target, std::integral auto progress) { return {static_cast<int32_t>(progress), target}; }
TaskProgress DoneIf(bool done) { return {done ? 1 : 0, 1}; }

// Each parameter from `first` on is the target for one of the counts.
std::optional<TaskProgress> LastCounter(const Condition& condition, size_t first, std::span<const int32_t> counts) {
    for (size_t i = counts.size(); i-- > 0;) {
        if (condition.Has(first + i)) return Towards(condition[first + i], counts[i]);
    }
    return std::nullopt;
}

// The parameters are which of the two counts is meant, and the target.
TaskProgress EitherCounter(const Condition& condition, int32_t first, int32_t second) {
    if (condition[0] != 0 && condition[0] != 1) return {};
    return Towards(condition[1], condition[0] == 0 ? first : second);
}

template <auto kField>
TaskProgress AccountValue(const Condition& condition) {
    return Towards(condition.leadingNumber, GetUserInfo().*kField);
}

// Kind of dungeon, dungeon, node (else the last).
TaskProgress NodeCleared(const Condition& condition) {
    const auto kind = static_cast<eFbType>(condition[0]);
    if (kind != eFbType::Story && kind != eFbType::Elite && kind != eFbType::General) return {};
    const Dungeons& dungeons = Player<Dungeons>();
    const FbNodeInfo* node = condition.Has(2) ? dungeons.GetFbNodeInfoByID(kind, condition[1], condition[2])
                                              : dungeons.LastNodeOf(kind, condition[1]);
    return DoneIf(node && node->state == FbNodeInfo::kCleared);
}

// Template, lowest level, quality; a target for each of the four ways to raise a card; target count.
TaskProgress CardsRaised(const Condition& condition) {
    const std::array<int32_t, 4> raisings{Counters().levelUpCount, Counters().breachCount, Counters().starUpCount,
                                          Counters().skillUpCount};
    if (const auto counted = LastCounter(condition, 3, raisings)) return *counted;
    if (!condition.Has(7)) return {};
    const auto matches = [&](const sCardData& card) {
        return condition.Accepts(0, card.templateId) && (!condition.Has(1) || card.level >= condition[1]) &&
               condition.Accepts(2, card.quality);
    };
    return Towards(condition[7], std::ranges::count_if(Player<Cards>().List(), matches) +
                                     std::ranges::count_if(Player<CardBank>().List(), matches));
}

// Any number of templates. The bank does not count here.
TaskProgress CardsOwned(const Condition& condition) {
    TaskProgress task{.target = 0};
    for (const int32_t templateId : condition.numbers) {
        if (templateId < 0) continue;
        ++task.target;
        if (Player<Cards>().IsUserHaveCardByID(templateId)) ++task.progress;
    }
    return task;
}

// Template, star level, target strength, attribute growth to exceed, target count. For a strength, the first is a
// position in the bag instead.
TaskProgress EquipmentOwned(const Condition& condition) {
    const std::vector<sEquipmentInfo>& pieces = Player<Equipment>().Pieces();
    const auto matches = [&](const sEquipmentInfo& piece) {
        const TableRow row = FindRow(Table::Equipment, piece.template_id);
        return row && condition.Accepts(0, row.Id()) && condition.Accepts(1, row.Int(kEquipment["star_level"])) &&
               (!condition.Has(3) || condition[3] < CValueCast::strToInt(row.Text(kEquipment["attributeGrowths"])));
    };
    const TaskProgress count =
        condition.Has(4) ? Towards(condition[4], std::ranges::count_if(pieces, matches)) : TaskProgress();
    if (!condition.Has(2)) return count;
    const sEquipmentInfo* piece = ElementAt(pieces, condition[0]);
    return Towards(condition[2], piece ? piece->strength_level : count.progress);
}

// Target, type of share. The record counts the shares still to be made.
TaskProgress Shares(const Condition& condition) {
    const uint8_t* left = condition[1] == -1 ? &GetUserInfo().shareCount6 : FindShareCount(condition[1]);
    return Towards(condition[0], left ? std::min(WrappingSub(condition[0], *left), condition[0]) : 0);
}

// Treasure, target level, target count.
TaskProgress TreasureRaised(const Condition& condition) {
    if (condition.Has(2)) return Towards(condition[2], Counters().cond13Count);
    if (!condition.Has(1)) return {};
    return Towards(condition[1], condition.Has(0) ? Player<Treasures>().LevelOf(condition[0]) : 0);
}

// Kind of dungeon, plays needed.
TaskProgress DailyDungeon(const Condition& condition) {
    switch (static_cast<eFbType>(condition[0])) {
        case eFbType::Story: return DoneIf(Counters().commonPlays >= condition[1]);
        case eFbType::Elite: return DoneIf(Counters().jyPlays >= condition[1]);
        case eFbType::General: return DoneIf(Counters().genPlays >= condition[1]);
        default: return {};
    }
}

// A target for the card, equipment and item bag, and for the bank. Here the first counts.
TaskProgress BagEnlargements(const Condition& condition) {
    constexpr int kStep = 5;
    constexpr int kFirstEquipmentBag = 25;
    constexpr int kFirstItemBag = 20;
    if (condition.Has(0)) return Towards(condition[0], GetUserInfo().buyBagValue2 / kStep);
    if (condition.Has(1)) return Towards(condition[1], (Player<Equipment>().equipBagSize - kFirstEquipmentBag) / kStep);
    if (condition.Has(2)) return Towards(condition[2], (Player<Items>().itemBagSize - kFirstItemBag) / kStep);
    if (condition.Has(3)) return Towards(condition[3], GetUserInfo().bankSize / kStep);
    return {};
}

// Template, quality, target for the kinds of chip held, target count.
TaskProgress PlunderChips(const Condition& condition) {
    if (condition.Has(3)) return Towards(condition[3], Counters().cond26Count);
    if (!condition.Has(2)) return {};
    const auto matches = [&](const CHIP_INFO& chip) {
        const TableRow card = FindRow(Table::Cards, chip.templateId);
        return condition.Accepts(0, chip.templateId) && condition.Accepts(1, card ? card.Int(kCards["quality"]) : -1);
    };
    return Towards(condition[2], std::ranges::count_if(Player<Chips>().list, matches));
}

struct Rule {
    EnumTaskConditionType type;
    TaskProgress (*measure)(const Condition& condition);
};

using Type = EnumTaskConditionType;

constexpr Rule kRules[] = {
    {Type::VipProgress, AccountValue<&UserInfo::vipProgress>},
    {Type::TaskValue3, AccountValue<&UserInfo::taskValue3>},
    {Type::PlayerLevel, AccountValue<&UserInfo::level>},
    {Type::TaskValue5, AccountValue<&UserInfo::taskValue5>},
    {Type::TaskValue6, AccountValue<&UserInfo::taskValue6>},
    {Type::NodeCleared, NodeCleared},
    {Type::Cards, CardsRaised},
    {Type::Equipment, EquipmentOwned},
    {Type::FriendsInvited, [](auto& c) { return Towards(c[0], Player<Invitations>().GetInviteFriendNum(c[1])); }},
    {Type::Shares, Shares},
    {Type::Treasure, TreasureRaised},
    {Type::CardsOwned, CardsOwned},
    {Type::PvPBattles, [](auto& c) { return EitherCounter(c, Counters().lbsPvpCount, Counters().plunderPvpCount); }},
    {Type::DailyDungeon, DailyDungeon},
    {Type::Counter18, [](auto& c) { return Towards(c.leadingNumber, Counters().cond18Count); }},
    {Type::Counters19, [](auto& c) { return LastCounter(c, 0, Counters().cond19Counts).value_or(TaskProgress()); }},
    {Type::BagEnlargements, BagEnlargements},
    {Type::AccountBound, [](auto& c) { return DoneIf(c[0] != -1 && ZVAccountManager::shared()->IsAccountValid()); }},
    {Type::Counters22, [](auto& c) { return EitherCounter(c, Counters().cond22Count0, Counters().cond22Count1); }},
    {Type::PlunderChips, PlunderChips},
};

}  // namespace

TaskProgress QuestProgress(EnumTaskConditionType type, std::string_view parameters) {
    const Rule* rule = FindBy(kRules, &Rule::type, type);
    if (!rule) return {};
    Condition condition{string_split(parameters), CValueCast::strToInt(parameters)};
    condition.numbers.resize(std::max(condition.numbers.size(), kParameterCount), -1);
    return rule->measure(condition);
}

}  // namespace tavimor
