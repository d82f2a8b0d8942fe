#include "player/nearby.h"

#include "base/lists.h"
#include "combat/dispatcher.h"
#include "engine/lua/script_class.h"
#include "player/friends.h"
#include "player/play_clock.h"
#include "player/pvp.h"
#include "player/user_data.h"
#include "protocol/nearby.h"

// The getters here share their places with those of friends; what a nearby player lacks is 0 or nil.
namespace tavimor {
namespace {

using lua::Results;

const NearbyUserInfo* UserAt(int32_t index) { return EntryOrFirst(Player<Nearby>().users, index); }

Results GetLocatePlayer(int32_t index) {
    const NearbyUserInfo* user = UserAt(index);
    if (!user) return {};
    return {user->name, user->byte1, user->value1, user->value2, user->value3, user->cards.size(), 0};
}

Results GetLBSTeamInfoByIndex(int32_t index, int32_t slot) {
    const NearbyUserInfo* user = UserAt(index);
    if (!user || static_cast<size_t>(slot) >= TEAM_CARD_MAXNUM) return {};
    const NearByCardInfo* card = ElementAt(user->cards, slot);
    return card ? Results{card->templateId, card->value2, card->value1} : Results{0, 0, 0};
}

Results GetLBSFriendInfoById(int64_t userId) {
    const NearbyUserInfo* user = FindBy(Player<Nearby>().users, &NearbyUserInfo::userId, userId);
    if (!user) return {};
    return {lua::Value(), user->name, user->byte1, 0};
}

int SetLBSPvPTime(int32_t count) {
    GetUserInfo().lbsPvpTime = static_cast<uint16_t>(count);
    return 0;
}

void AttackUserAt(int32_t index) {
    if (const NearbyUserInfo* user = UserAt(index)) StartLBSPvP(static_cast<int32_t>(user->userId));
}

// Only a friend may help.
void TakeRevengeWithHelper(const RobRecord& robbery, int32_t helperIndex) {
    PvpHelpers& helpers = Player<Pvp>().nearbyHelpers;
    const PvpHelperInfo* helper = EntryOrFirst(helpers.list, helperIndex);
    const sLBSFriendData* player = helper ? Player<Friends>().list.Find(helper->userId) : nullptr;
    if (!player) return;
    helpers.pickedName = player->name;
    StartLBSPvPFight(NearbyFightMode::RevengeWithHelper, robbery, static_cast<int32_t>(helper->userId));
}

void TakeRevenge(NearbyFightMode mode, int32_t recordIndex, int32_t helperIndex) {
    const RobRecord* robbery = EntryOrFirst(Player<Nearby>().beRobbedList, recordIndex);
    if (!robbery) return;
    if (mode == NearbyFightMode::RevengeWithHelper) return TakeRevengeWithHelper(*robbery, helperIndex);
    if (mode != NearbyFightMode::Revenge) return;
    Player<Pvp>().nearbyHelpers.pickedName.clear();
    StartLBSPvPFight(mode, *robbery, -1);
}

Results RobberyValues(const std::vector<RobRecord>& records, int32_t index) {
    const RobRecord* record = EntryOrFirst(records, index);
    if (!record) return {};
    return {record->robResult,  record->robberId,  record->robberName, record->victimId,
            record->victimName, record->robValueA, record->robValueB};
}

void SetLBSTeamCompareDataByIndex(int32_t index, int32_t wasRobbed) {
    const Nearby& nearby = Player<Nearby>();
    if (const RobRecord* record = EntryOrFirst(wasRobbed ? nearby.beRobbedList : nearby.robOtherList, index))
        Combat().results.arena = {record->firstTeam, record->secondTeam};
}

}  // namespace

void RegisterNearbyFunctions(ScriptClass& global) {
    global.def<GetNearbyUser>("ReqGetNearbyUser").sends({PktCS_ReqNearByUsers::kId});
    global.def("GetLocatePlayerNum", "-> count", [] { return CountOf(Player<Nearby>().users); });
    global.def<GetLocatePlayer>("GetLocatePlayer",
                                "index -> name, byte1, value3, value4, value5, teamCardCount, byte2");
    global.def<GetLBSTeamInfoByIndex>("GetLBSTeamInfoByIndex", "index, slot -> templateId, cardValue, cardByte");
    global.def("GetLBSUserIndexById", "userId -> index",
               [](int64_t userId) { return Player<Nearby>().GetLBSFriendIndexById(userId); });
    global.def<GetLBSFriendInfoById>("GetLBSFriendInfoById", "userId -> headIcon, name, byte1, value2");

    global.def("GetLBSPvPTime", "-> count", [] { return GetUserInfo().lbsPvpTime; });
    global.def<SetLBSPvPTime>("SetLBSPvPTime", "count -> zero");
    global.def("GetLBSBeInProtect", "-> seconds", [] { return Player<PlayClock>().lbsProtectedTime; });
    global.def("UpdateLBSProtectTime", [] { Player<PlayClock>().lbsProtectedTime = 0; });
    global.def<AttackUserAt>("StartLBSPvP", "index");
    global.def<TakeRevenge>("StartLBSPvPFight", "mode, recordIndex, helperIndex");

    global.def<RequestRobRecord>("RequestRobRecord")
        .sends({PktCS_ReqRobRecord::kId})
        .describe("Asks the server for the robberies that the player made and suffered nearby.");
    global.def("GetRobOtherInfoCount", "-> count", [] { return CountOf(Player<Nearby>().robOtherList); });
    global.def("GetRobOtherInfoByIndex", "index -> kind, robberId, robberName, victimId, victimName, value1, value2",
               [](int32_t index) { return RobberyValues(Player<Nearby>().robOtherList, index); });
    global.def("GetBeRobInfoCount", "-> count", [] { return VisibleDefeats(CountOf(Player<Nearby>().beRobbedList)); });
    global.def("GetBeRobInfoByIndex", "index -> kind, robberId, robberName, victimId, victimName, value1, value2",
               [](int32_t index) { return RobberyValues(Player<Nearby>().beRobbedList, index); });
    global.def<SetLBSTeamCompareDataByIndex>("SetLBSTeamCompareDataByIndex", "index, wasRobbed");
}

}  // namespace tavimor
