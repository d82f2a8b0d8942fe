/*
 * Lets scripts list the players nearby, look at their teams, fight them and take revenge for
 * robberies. The lists live in Player<Nearby> and are filled by the server's answers, so a script
 * first sends a request, waits for the answer and then reads by count and index. Lookups by index
 * mostly fall back to the first entry, while lookups by user id do not. The fights start from the
 * same lists: an index is turned into a user id or a robbery record, which is handed to
 * StartLBSPvP or StartLBSPvPFight.
 */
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

// Null comes back for an empty list alone, since an index outside the list gives the first player:
// with 3 players, index 7 and index -1 both give player 0. The pointer leads into the list itself,
// which ReqGetNearbyUser empties, so use it at once and do not keep it.
const NearbyUserInfo* UserAt(int32_t index) { return EntryOrFirst(Player<Nearby>().users, index); }

// The script's value3, value4 and value5 are the fields value1, value2 and value3. The closing 0
// holds a place that friends' getters fill, so scripts can unpack both kinds of player alike; keep
// the number and order of the results.
Results GetLocatePlayer(int32_t index) {
    const NearbyUserInfo* user = UserAt(index);
    if (!user) return {};
    return {user->name, user->byte1, user->value1, user->value2, user->value3, user->cards.size(), 0};
}

// The two numbers are treated differently: a player index outside the list falls back to player 0,
// but a slot outside the team gives no results.
Results GetLBSTeamInfoByIndex(int32_t index, int32_t slot) {
    const NearbyUserInfo* user = UserAt(index);
    // The cast turns a negative slot into a huge number, so one comparison refuses both -1 and 5.
    // For a team of 3 cards, slot 2 gives the card, slots 3 and 4 give three zeros from the line
    // below, and slot 5 gives nothing.
    if (!user || static_cast<size_t>(slot) >= TEAM_CARD_MAXNUM) return {};
    const NearByCardInfo* card = ElementAt(user->cards, slot);
    // value2 comes before value1 in the results; scripts read them by place, so the order must
    // stay.
    return card ? Results{card->templateId, card->value2, card->value1} : Results{0, 0, 0};
}

// An unknown id gives no results at all, where the getters by index would give player 0. The name
// is the second result because the first place belongs to the head icon, which is nil here.
Results GetLBSFriendInfoById(int64_t userId) {
    const NearbyUserInfo* user = FindBy(Player<Nearby>().users, &NearbyUserInfo::userId, userId);
    if (!user) return {};
    return {lua::Value(), user->name, user->byte1, 0};
}

// The record keeps 16 bits, so 65537 is stored as 1 and -1 as 65535. This changes the player's
// record on the device and sends nothing.
int SetLBSPvPTime(int32_t count) {
    GetUserInfo().lbsPvpTime = static_cast<uint16_t>(count);
    return 0;
}

// The index is looked up at the moment of the call. If the list was filled again since the script
// read it, the same index can mean another player, and an index now past the end means player 0.
void AttackUserAt(int32_t index) {
    if (const NearbyUserInfo* user = UserAt(index)) StartLBSPvP(static_cast<int32_t>(user->userId));
}

// Only a friend may help.
void TakeRevengeWithHelper(const RobRecord& robbery, int32_t helperIndex) {
    // The helper is found in two steps: the index picks an entry of the helper list, and its user
    // id is then looked up among the friends. An empty helper list and a helper who is no friend
    // both end as a null player, and the function returns before it changes anything.
    PvpHelpers& helpers = Player<Pvp>().nearbyHelpers;
    const PvpHelperInfo* helper = EntryOrFirst(helpers.list, helperIndex);
    const sLBSFriendData* player = helper ? Player<Friends>().list.Find(helper->userId) : nullptr;
    if (!player) return;
    // The name is taken from the friend's entry, not from the helper's, and replaces that of an
    // earlier pick before the fight is started.
    helpers.pickedName = player->name;
    StartLBSPvPFight(NearbyFightMode::RevengeWithHelper, robbery, static_cast<int32_t>(helper->userId));
}

// The robbery is looked up before the mode is judged, so without a record neither mode does
// anything. Mode 3 goes on to TakeRevengeWithHelper, mode 2 continues here, and any other mode
// returns with pickedName untouched. helperIndex has no effect in mode 2.
void TakeRevenge(NearbyFightMode mode, int32_t recordIndex, int32_t helperIndex) {
    const RobRecord* robbery = EntryOrFirst(Player<Nearby>().beRobbedList, recordIndex);
    if (!robbery) return;
    if (mode == NearbyFightMode::RevengeWithHelper) return TakeRevengeWithHelper(*robbery, helperIndex);
    if (mode != NearbyFightMode::Revenge) return;
    // A name left from an earlier fight with a helper would otherwise still stand during a fight
    // without one. The -1 below fills the place of the helper's user id.
    Player<Pvp>().nearbyHelpers.pickedName.clear();
    StartLBSPvPFight(mode, *robbery, -1);
}

// Serves both robbery lists, which is why it returns the robber and the victim alike: the player
// is the one in robOtherList and the other in beRobbedList. The record's robResult is what scripts
// know as kind.
Results RobberyValues(const std::vector<RobRecord>& records, int32_t index) {
    const RobRecord* record = EntryOrFirst(records, index);
    if (!record) return {};
    return {record->robResult,  record->robberId,  record->robberName, record->victimId,
            record->victimName, record->robValueA, record->robValueB};
}

// Copies both teams of the record into the arena results, which the comparison screen reads. When
// the chosen list is empty nothing is written, and the teams set before remain.
void SetLBSTeamCompareDataByIndex(int32_t index, int32_t wasRobbed) {
    const Nearby& nearby = Player<Nearby>();
    if (const RobRecord* record = EntryOrFirst(wasRobbed ? nearby.beRobbedList : nearby.robOtherList, index))
        Combat().results.arena = {record->firstTeam, record->secondTeam};
}

}  // namespace

void RegisterNearbyFunctions(ScriptClass& global) {
    global.def<GetNearbyUser>("ReqGetNearbyUser")
        .describe(
            "Empties the list of nearby players and asks the server for the players near the device's position; the "
            "answer fills the list, shows them on the map, sets the protection from nearby fights and raises "
            "GED_LBS_NEAR_BY_USER with their number.")
        .sends({PktCS_ReqNearByUsers::kId});
    global.def("GetLocatePlayerNum", "-> count", [] { return CountOf(Player<Nearby>().users); })
        .describe("The number of nearby players, from the last answer to ReqGetNearbyUser.");
    global.def<GetLocatePlayer>("GetLocatePlayer", "index -> name, byte1, value3, value4, value5, teamCardCount, zero")
        .describe(
            "A nearby player by index: his name, then values that the server sends (meaning not given), the number "
            "of cards in his team (0 to 5) and 0. An index outside the list gives player 0; an empty list gives "
            "nothing.");
    global.def<GetLBSTeamInfoByIndex>("GetLBSTeamInfoByIndex", "index, slot -> templateId, cardValue, cardByte")
        .describe(
            "A card of a nearby player's team (index outside the list: player 0) at slot 0 to 4: its template id and "
            "two values (meaning not given); 0, 0, 0 for a slot past his team's cards, nothing for a slot outside 0 "
            "to 4.");
    // Test the result for -1 before passing it on: the functions that take an index would read -1
    // as outside the list and answer for player 0.
    global
        .def("GetLBSUserIndexById", "userId -> index",
             [](int64_t userId) { return Player<Nearby>().GetLBSFriendIndexById(userId); })
        .describe("The index of the nearby player with that user id, or -1 when he is not in the list.");
    global.def<GetLBSFriendInfoById>("GetLBSFriendInfoById", "userId -> headIcon, name, byte1, zero")
        .describe(
            "The nearby player with that user id: nil for the head icon, which nearby players lack, his name, "
            "a value (meaning not given) and 0.");

    global.def("GetLBSPvPTime", "-> count", [] { return GetUserInfo().lbsPvpTime; })
        .describe("The nearby-fight count from the player's record.");
    global.def<SetLBSPvPTime>("SetLBSPvPTime", "count -> zero")
        .describe("Sets the nearby-fight count (its low 16 bits) and returns 0.");
    global.def("GetLBSBeInProtect", "-> seconds", [] { return Player<PlayClock>().lbsProtectedTime; })
        .describe(
            "The seconds of protection from nearby fights left, as the answer to ReqGetNearbyUser sets it; "
            "the game lowers it each second.");
    // Changes the same seconds that GetLBSBeInProtect reads and sends nothing to the server. The
    // next answer to ReqGetNearbyUser sets them anew.
    global.def("UpdateLBSProtectTime", [] { Player<PlayClock>().lbsProtectedTime = 0; })
        .describe("Ends the protection from nearby fights: sets its seconds to 0.");
    global.def<AttackUserAt>("StartLBSPvP", "index")
        .describe(
            "Fights the nearby player at that index (outside the list: player 0) with the player's PvP team; the "
            "server computes the fight and its answer plays it back and adds the gold won. Sends nothing while the "
            "list is empty.")
        .sends({PktCS_ReqLbsPvp::kId});
    global.def<TakeRevenge>("StartLBSPvPFight", "mode, recordIndex, helperIndex")
        .describe(
            "Takes revenge on the robber of the robbery at recordIndex (outside the list: record 0): mode 2 alone, "
            "mode 3 with the nearby-fight helper at helperIndex (outside the list: helper 0), who must be a friend. "
            "Another mode, no record or a helper who is no friend sends nothing.");

    global.def<RequestRobRecord>("RequestRobRecord")
        .sends({PktCS_ReqRobRecord::kId})
        .describe("Asks the server for the robberies that the player made and suffered nearby.");
    global.def("GetRobOtherInfoCount", "-> count", [] { return CountOf(Player<Nearby>().robOtherList); })
        .describe(
            "The number of the player's robberies of others (at most 10), from the answer to "
            "RequestRobRecord.");
    global
        .def("GetRobOtherInfoByIndex", "index -> kind, robberId, robberName, victimId, victimName, value1, value2",
             [](int32_t index) { return RobberyValues(Player<Nearby>().robOtherList, index); })
        .describe(
            "A robbery by the player by index (outside the list: record 0): its kind, the robber's and the "
            "victim's user id and name, and two values (meaning not given).");
    // VisibleDefeats limits the count, not the list. With 8 records and VIP level 0 this gives at
    // most 3, yet GetBeRobInfoByIndex still reads record 5, so scripts have to keep to the count
    // themselves. GetRobOtherInfoCount has no such limit.
    global.def("GetBeRobInfoCount", "-> count", [] { return VisibleDefeats(CountOf(Player<Nearby>().beRobbedList)); })
        .describe(
            "The number of robberies of the player that the screens show: at most 3 while his VIP level is "
            "0.");
    global
        .def("GetBeRobInfoByIndex", "index -> kind, robberId, robberName, victimId, victimName, value1, value2",
             [](int32_t index) { return RobberyValues(Player<Nearby>().beRobbedList, index); })
        .describe(
            "A robbery of the player by index (outside the list: record 0), with the values of "
            "GetRobOtherInfoByIndex.");
    global.def<SetLBSTeamCompareDataByIndex>("SetLBSTeamCompareDataByIndex", "index, wasRobbed")
        .describe(
            "Shows the two teams of a robbery (outside the list: record 0) on the fight's comparison screen: "
            "wasRobbed 0 one by the player, any other one of him.");
}

}  // namespace tavimor
