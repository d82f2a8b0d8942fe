/*
 * Handles the answers about equipment: the bag, the worn suits, strengthening, selling, composing
 * and refining. A strengthening or sale that succeeds raises no event of its own; it asks for the
 * pieces again, and OnBag raises the closing events once they are in. Failures of those two are
 * reported at once, through the same events with another argument. Listeners therefore have to
 * read the argument, and OnBag has to go on raising these events for the screens to finish.
 */
#include "player/equipment.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "base/numbers.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/active_tasks.h"
#include "player/items.h"
#include "player/user_data.h"
#include "protocol/equipment.h"
#include "protocol/items.h"
#include "protocol/stamina.h"
#include "protocol/user_data.h"

namespace tavimor {
namespace {

// The argument of the events that end a sale or a strengthening.
constexpr int kSucceeded = 0;
// Goes out as the event's argument; the outcome tables below list it as the text 1, and success as
// 0.
constexpr int kFailed = 1;

// Sales, strengthenings and refinings all end by asking for the bag, so this answer speaks for each of them.
void OnBag(const PktSC_AckEquipInfo& answer) {
    if (answer.result != 0) return;
    RaiseEvent<GED_CONNECT_CLOSE>();  // The scripts expect it here, though the link stays open.
    // Says which lists the answer carries. The other list has to stay as it is, because its field
    // in the answer doesn't describe the bag. A part that matches none of the three replaces
    // nothing, yet the events still follow.
    const auto lists = static_cast<EquipLists>(answer.part);
    if (lists == EquipLists::Both || lists == EquipLists::Pieces) Player<Equipment>().SetPieces(answer.pieces);
    if (lists == EquipLists::Both || lists == EquipLists::Chips) Player<Equipment>().SetChips(answer.chips);
    // From here on the new lists are in place, so a screen that redraws on one of these events
    // reads the current bag.
    RaiseEvent<GED_EQ_LEVELUP_REFRESHUI>();
    RaiseEvent<GED_EQ_REF_SUCCESSFULLY>();
    RaiseEvent<GED_REFRESH_EQUIPLLIST>();
    RaiseEvent<GED_REFRESH_EQUIPCHIP_ITEM>();
    // This event and the next report success after each accepted bag answer, even if no
    // strengthening or sale was under way.
    RaiseEvent<GED_UPDATE_EQ_STRENGTH>(kSucceeded);
    RaiseEvent<GED_UPDATE_EQ_SALE>(kSucceeded);
    RaiseEvent<GED_REFRESH_FOR_STONE_CHASING>();
}

// Replaces the worn suits only; the pieces and chips in the bag come through OnBag.
void OnSuits(const PktSC_AckEquipmentInfo& answer) {
    if (answer.result != 0) return;
    Player<Equipment>().equipSuitList = answer.equips;
    RaiseEvent<GED_USER_DATA_CHANGED_EQUIP>();
}

void OnStrengthened(const PktSC_AckStrengthEquipment& answer) {
    // The failure has to be raised here, because no bag request follows it and OnBag would never
    // end the wait.
    if (answer.result != 0) return RaiseEvent<GED_UPDATE_EQ_STRENGTH>(kFailed);
    RequestEquipInfo(EquipLists::Pieces);
    RequestUserInfo();
    // Grows by one for each successful answer, however many levels were gained; the active task
    // below takes the count of level rises instead.
    ++GetUserInfo().questParams.levelUpCount;
    // Kept because the answer is gone by the time the bag arrives and the screen shows the rises.
    Player<Equipment>().levelRises = answer.levelRises;
    Player<ActiveTasks>().SetActiveTaskProgress(kStrengthenTask, CountOf(answer.levelRises));
}

void OnSold(const PktSC_AckSaleEquipment& answer) {
    if (answer.result != 0) return RaiseEvent<GED_UPDATE_EQ_SALE>(kFailed);
    // The answer holds the price, not the new balance: 100 gold and a sale for 30 give 130 at
    // once. The user data asked for below then brings the server's own figure.
    GetUserInfo().golds = WrappingAdd(GetUserInfo().golds, answer.gold);
    RequestEquipInfo(EquipLists::Pieces);
    RequestUserInfo();
}

// The answer says only which team changed, and the matching event goes out; other team kinds raise
// nothing. No equipment is stored here.
void OnWornChanged(const PktSC_AckConfigEquip& answer) {
    constexpr int kDungeonTeam = 1;
    constexpr int kPvPTeam = 2;
    if (answer.result != 0) return;
    if (answer.teamKind == kDungeonTeam) RaiseEvent<GED_CHANGED_EQUIP_CONFIG>();
    if (answer.teamKind == kPvPTeam) RaiseEvent<GED_PVP_CHANGED_EQUIP_CONFIG>();
}

// A failure is silent, and success stores nothing.
void OnChipsComposed(const PktSC_AckComposeEquipChip& answer) {
    if (answer.result == 0) RaiseEvent<GED_EQUIPCHIP_COMPOSE_SUCCESS>();
}

void OnRefineOffer(const PktSC_AckGetRefineValue& answer) {
    if (answer.result != 0) return;
    RequestExpendInfo();
    RequestUserInfo();
    // Holds the values together with the id of their piece, so they can't be taken for another's.
    // There is room for one offer: rolling for a second piece replaces the first.
    Player<Equipment>().refineValues = {answer.equipId, answer.refineValues};
    RaiseEvent<GED_REFRESH_REFINEVALUE>();
}

void OnRefined(const PktSC_AckRefineEquip& answer) {
    if (answer.result != 0) return;
    RequestUserInfo();
    RequestEquipInfo(EquipLists::Pieces);
    // Raised before the requested pieces are in, and OnBag raises it again when they come.
    // Listeners must bear being called twice for one refining, and only the second time is the
    // changed piece in the bag.
    RaiseEvent<GED_EQ_REF_SUCCESSFULLY>();
}

}  // namespace

void RegisterEquipmentAnswers() {
    HandleAnswer(OnBag, {{0,
                          "sent",
                          {{GED_CONNECT_CLOSE},
                           {GED_EQ_LEVELUP_REFRESHUI},
                           {GED_EQ_REF_SUCCESSFULLY},
                           {GED_REFRESH_EQUIPLLIST},
                           {GED_REFRESH_EQUIPCHIP_ITEM},
                           {GED_UPDATE_EQ_STRENGTH, "0"},
                           {GED_UPDATE_EQ_SALE, "0"},
                           {GED_REFRESH_FOR_STONE_CHASING}},
                          {},
                          "the pieces, the chips or both are replaced, as the answer's part says; GED_CONNECT_CLOSE is "
                          "raised though the link stays open"},
                         {-1, "refused", {}}});
    HandleAnswer(OnSuits);
    // The success row lists no events because they come with the bag's answer, not with this one.
    HandleAnswer(OnStrengthened,
                 {{0,
                   "strengthened",
                   {},
                   {PktCS_ReqEquipInfo::kId, PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId},
                   "the level rises are kept for the screen; the events follow with the equipment list"},
                  {-1, "refused", {{GED_UPDATE_EQ_STRENGTH, "1"}}}});
    HandleAnswer(OnSold, {{0,
                           "sold",
                           {},
                           {PktCS_ReqEquipInfo::kId, PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId},
                           "the gold grows by the price; the events follow with the equipment list"},
                          {-1, "refused", {{GED_UPDATE_EQ_SALE, "1"}}}});
    // Success is listed once per team, and the lambdas set the team kind that selects the branch
    // in OnWornChanged.
    HandleAnswer(OnWornChanged,
                 {{0,
                   "changed for the dungeon team",
                   {{GED_CHANGED_EQUIP_CONFIG}},
                   {},
                   {},
                   With<PktSC_AckConfigEquip>([](PktSC_AckConfigEquip& answer) { answer.teamKind = 1; })},
                  {0,
                   "changed for the PvP team",
                   {{GED_PVP_CHANGED_EQUIP_CONFIG}},
                   {},
                   {},
                   With<PktSC_AckConfigEquip>([](PktSC_AckConfigEquip& answer) { answer.teamKind = 2; })},
                  {-1, "refused", {}}});
    HandleAnswer(OnChipsComposed, {{0,
                                    "composed",
                                    {{GED_EQUIPCHIP_COMPOSE_SUCCESS}},
                                    {},
                                    "the equipment changes only when it is asked for again"},
                                   {-1, "refused", {}}});
    HandleAnswer(OnRefineOffer, {{0,
                                  "rolled",
                                  {{GED_REFRESH_REFINEVALUE}},
                                  {PktCS_ReqExpendInfo::kId, PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId},
                                  "the rolled values are kept for that piece, for GetRefineValue"},
                                 {-1, "refused", {}}});
    HandleAnswer(OnRefined, {{0,
                              "refined",
                              {{GED_EQ_REF_SUCCESSFULLY}},
                              {PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId, PktCS_ReqEquipInfo::kId},
                              "the piece changes with the equipment list that is asked for"},
                             {-1, "refused", {}}});
}

}  // namespace tavimor
