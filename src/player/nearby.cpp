/*
 * Asks for the players around a place and starts fights with them or over a recorded robbery. The
 * lookups clear the list in Nearby at once and leave filling it to the answer. Both kinds of fight
 * go through FightRequest, which adds the PvP line-up as it stands at that moment.
 */
#include "player/nearby.h"

#include "base/console.h"
#include "base/lists.h"
#include "core/events.h"
#include "player/lineups.h"
#include "player/requests.h"

namespace tavimor {
namespace {

template <class Request>
void RequestUsersAround(Coordinate place) {
    // Until the list is filled again, StartLBSPvP finds nobody and sends nothing.
    Player<Nearby>().users.clear();
    Request request;
    request.position = place;
    SendRequest(request);
}

PktCS_ReqLbsPvp FightRequest(NearbyFightMode mode, int32_t opponentId) {
    PktCS_ReqLbsPvp request;
    request.mode = static_cast<int8_t>(mode);
    request.opponentUserId = opponentId;
    request.lineup = CardIdsOf(Player<Lineups>().pvpLineupSlots);
    return request;
}

}  // namespace

void Nearby::Reset() {
    position = {0, 0};
    robOtherList.clear();
    beRobbedList.clear();
}

int32_t Nearby::GetLBSFriendIndexById(int64_t userId) const {
    return PositionBy(users, &NearbyUserInfo::userId, userId);
}

void GetNearbyUser() { RequestUsersAround<PktCS_ReqNearByUsers>(Player<Nearby>().position); }

void GetSelectNearbyUser(Coordinate place) {
    RaiseEvent<GED_LBS_SELECT_NEAR_BY_USER>(0);
    RequestUsersAround<PktCS_ReqSelectNearByUsers>(place);
}

void SetPlayerLoc(double latitude, double longitude) {
    PrintLine("send msg loc: lat:{:f} long:{:f}", latitude, longitude);
    PktCS_ReqSendUserCoord request;
    // Only the server is told; Nearby::position is not touched here.
    request.position = {.longitude = longitude, .latitude = latitude};
    SendRequest(request);
}

void RequestRobRecord() { SendRequest<PktCS_ReqRobRecord>(); }

void StartLBSPvP(int32_t userId) {
    // The list serves for more than the check: the opponent's kind comes from it.
    const NearbyUserInfo* opponent = FindBy(Player<Nearby>().users, &NearbyUserInfo::userId, userId);
    if (!opponent) return;
    PktCS_ReqLbsPvp request = FightRequest(NearbyFightMode::Attack, userId);
    request.opponentKind = opponent->kind;
    SendRequest(request);
}

void StartLBSPvPFight(NearbyFightMode mode, const RobRecord& robbery, int32_t helperId) {
    // The opponent comes from the record, so he need not be in the nearby list; opponentKind keeps
    // its default.
    PktCS_ReqLbsPvp request = FightRequest(mode, static_cast<int32_t>(robbery.robberId));
    request.recordValue = static_cast<int32_t>(robbery.robValueA);
    request.helperUserId = helperId;
    SendRequest(request);
}

}  // namespace tavimor
