/*
 * Books the rewards of quests and active tasks, and takes in the lists of both. One packet type
 * serves the two kinds, so each handler branches on the answer's kind. OnPrize finds out what was
 * rewarded from the id stored with the request, then marks it done, credits it and raises the
 * events. Currencies are added locally with wrapping sums, while cards, items and gems are
 * requested from the server.
 */
#include "player/quests.h"

#include <algorithm>

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "base/numbers.h"
#include "core/events.h"
#include "core/game_tables.h"
#include "core/number_list.h"
#include "core/tables/quests.h"
#include "net/registry.h"
#include "player/active_tasks.h"
#include "player/cards.h"
#include "player/constants.h"
#include "player/equipment.h"
#include "player/gems.h"
#include "player/items.h"
#include "player/plunder.h"
#include "player/requests.h"
#include "player/user_data.h"
#include "protocol/user_data.h"

// A reward is added to the model at once; what the client cannot work out, it asks for again.
namespace tavimor {
namespace {

// The one refusal of a quest's reward that the screen is told of.
constexpr int kQuestRefused = 2;

// The server's settings give these as numbers counted from 0, so the order matters: 0 is Gold, 5
// is WarCredit, 8 is Cards. A new kind belongs at the end.
enum class TierReward { Gold, Equipment, EquipmentChips, Gems, Items, WarCredit, Diamonds, CardChips, Cards };

// A result other than 0 leaves both lists as they were. Active tasks are replaced without an
// event, so a screen that shows them learns nothing from here.
void OnLists(const PktSC_AckQuestInfo& answer) {
    if (answer.result != 0) return;
    if (answer.kind == QuestKind::Quest) {
        Player<Quests>().questStates = answer.questFlags;
        Player<Quests>().questActivityTimeCache = answer.activityQuests;
        RaiseEvent<GED_USER_DATA_CHANGED_QUEST>();
    } else if (answer.kind == QuestKind::ActiveDegree) {
        Player<ActiveTasks>().activeDegreeDrawState = answer.active_degree_draw_state;
        Player<ActiveTasks>().activeDegreeData = answer.tasks;
    }
}

void Credit(auto& balance, int32_t amount) { balance = WrappingAdd(balance, amount); }

void CreditCurrencies(TableRow quest) {
    // A negative cell counts as nothing: -1 credits 0 instead of taking one away.
    const auto amount = [quest](Column column) { return std::max(quest.Int(column), 0); };
    UserInfo& info = GetUserInfo();
    Credit(info.diamonds, amount(kQuests["diamonds"]));
    Credit(info.golds, amount(kQuests["gold"]));
    Credit(info.warCredit, amount(kQuests["warCredit"]));
    Credit(info.peerageValue, amount(kQuests["peerageValue"]));
}

// False, with nothing added, unless there is room for all of them.
bool StoreEquipment(std::span<const QuestEquip> granted) {
    Equipment& bag = Player<Equipment>();
    if (granted.empty()) return true;
    // The check covers the whole grant before the first piece is added, so the bag never takes a
    // part of it. With 47 pieces and 50 places, 3 more fit and 4 are all turned away. Pieces whose
    // template is unknown count here too, although the loop skips them.
    if (bag.equipCount + granted.size() > bag.equipBagSize) return false;
    for (const QuestEquip& piece : granted) {
        if (FindRow(Table::Equipment, piece.templateId))
            bag.AddPiece({piece.equipId, piece.templateId, static_cast<uint16_t>(piece.value)});
    }
    bag.DoSort();
    return true;
}

void UpdateUserInfoForQuestReward(int32_t id, const PktSC_AckObtainQuestPrize& answer) {
    // std::cmp_greater_equal compares by value even if the two types differ in sign.
    if (id < 0 || std::cmp_greater_equal(id, kMaxQuests)) return;
    const TableRow quest = FindRow(Table::Quests, id);
    // Credited before the equipment is stored, so the currencies stay even where the bag has no
    // room. In that case the return below also skips the requests and the event.
    CreditCurrencies(quest);
    if (!StoreEquipment(answer.equipment)) return;
    if (answer.cardCount > 0) RequestCardInfo(0);
    // "-1" in the column means that the quest gives no items, so there is nothing to ask for.
    if (quest && quest.Text(kQuests["rewardItems"]) != "-1") RequestExpendInfo();
    RaiseEvent<GED_USER_DATA_CHANGED_USER_INFO>();
}

// The amount matters only for gold, war credit and diamonds. For the other kinds the matching list
// is requested, and a number outside the enum does nothing.
void Grant(TierReward type, int32_t amount) {
    switch (type) {
        case TierReward::Gold: return Credit(GetUserInfo().golds, amount);
        case TierReward::WarCredit: return Credit(GetUserInfo().warCredit, amount);
        case TierReward::Diamonds: return Credit(GetUserInfo().diamonds, amount);
        case TierReward::Equipment:
        case TierReward::EquipmentChips: return RequestEquipInfo(EquipLists::Both);
        case TierReward::Gems: return RequestStoneInfo();
        case TierReward::Items: return RequestExpendInfo();
        case TierReward::CardChips: return RequestPlunderRecord();
        case TierReward::Cards: return RequestCardInfo(0);
    }
}

void UpdateUserInfoForActiveTaskReward(int32_t index) {
    // A tier that the server's settings do not list gives a null pointer and ends here, without
    // credit or event.
    const auto tiers = Constants().g_active_degree_reward_config.Sent();
    const ActiveDegreeRewardConfig* tier = ElementAt(tiers, index);
    if (!tier) return;
    const std::vector<int32_t> amounts = string_split(tier->reward_num);
    // Types and amounts are two lists matched by position: types 0 and 6 with amounts 100 and 5
    // give 100 gold and 5 diamonds. The position moves on with each type, whether or not its
    // amount is used.
    for (int position = 0; const int32_t type : string_split(tier->reward_type))
        Grant(static_cast<TierReward>(type), ValueAt(amounts, position++));
    RaiseEvent<GED_USER_DATA_CHANGED_USER_INFO>();
}

void QuestRewarded(int32_t id, const PktSC_AckObtainQuestPrize& answer) {
    Player<Quests>().questStates.SetBit(static_cast<size_t>(id));
    UpdateUserInfoForQuestReward(id, answer);
    // Comes after the credit, so GED_USER_DATA_CHANGED_USER_INFO is raised first where it is
    // raised at all; the declared outcome depends on that order.
    RaiseEvent<GED_UPDATE_MISSION>(RewardTypeOf(FindRow(Table::Quests, id)), 0, 0);
    RequestPlayerSimpleValues(SimpleValueType::PostId);
}

void TierDrawn(int32_t index) {
    IntegerBitFlag::set_bit_flag(Player<ActiveTasks>().activeDegreeDrawState, index, 1);
    UpdateUserInfoForActiveTaskReward(index);
    RaiseEvent<GED_UPDATE_MISSION>();
}

void OnPrize(const PktSC_AckObtainQuestPrize& answer) {
    // The answer is matched to the last prize asked for, and the same field serves as a quest's id
    // or as a tier's index. Asking for another prize before this answer comes would change what
    // gets rewarded.
    const int32_t id = Player<Quests>().requestQuestPrizeId;
    const bool isQuest = answer.kind == QuestKind::Quest;
    if (answer.result == 0) return isQuest ? QuestRewarded(id, answer) : TierDrawn(id);
    // Any failure of a tier raises the error, but a quest's only if the result is 2. So result 1
    // is silent for a quest and reported for a tier.
    if (!isQuest || answer.result == kQuestRefused) RaiseEvent<GED_MISSION_ERROR>();
}

}  // namespace

void RegisterQuestAnswers() {
    HandleAnswer(OnLists,
                 {{0,
                   "quests sent",
                   {{GED_USER_DATA_CHANGED_QUEST}},
                   {},
                   "the quests' states and the activity quests' times are replaced"},
                  {0,
                   "active tasks sent",
                   {},
                   {},
                   "the active tasks and the rewards taken are replaced; no event says so",
                   With<PktSC_AckQuestInfo>([](PktSC_AckQuestInfo& answer) { answer.kind = QuestKind::ActiveDegree; })},
                  {-1, "refused", {}}});
    // Results 0 and 1 appear twice, once for each kind, and the shape selects the tier. The tier's
    // rewards depend on the server's settings, so their event is told in the text and not listed.
    HandleAnswer(OnPrize, {{0,
                            "quest rewarded",
                            {{GED_USER_DATA_CHANGED_USER_INFO}, {GED_UPDATE_MISSION}},
                            {PktCS_ReqUserSimpleValue::kId},
                            "the quest asked for is marked done, its row's currencies credited and its equipment "
                            "stored, and its cards and items asked for"},
                           {2, "quest refused", {{GED_MISSION_ERROR}}},
                           {1, "quest failed otherwise", {}},
                           {0,
                            "active tier drawn",
                            {{GED_UPDATE_MISSION}},
                            {},
                            "the tier is marked drawn; where the server's settings list it, its rewards are credited "
                            "or asked for, with GED_USER_DATA_CHANGED_USER_INFO first",
                            With<PktSC_AckObtainQuestPrize>(
                                [](PktSC_AckObtainQuestPrize& answer) { answer.kind = QuestKind::ActiveDegree; })},
                           {1,
                            "active tier refused",
                            {{GED_MISSION_ERROR}},
                            {},
                            {},
                            With<PktSC_AckObtainQuestPrize>(
                                [](PktSC_AckObtainQuestPrize& answer) { answer.kind = QuestKind::ActiveDegree; })}});
}

}  // namespace tavimor
