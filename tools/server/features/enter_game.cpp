/*
 * Reports success for five requests and adds no entries to their lists. One template serves the
 * three answers that need just a result, while equipment and quests have handlers of their own
 * because their answers also repeat a field of the request.
 */
#include "protocol/gems.h"
#include "protocol/quests.h"
#include "protocol/shop.h"
#include "protocol/treasures.h"
#include "server/features/features.h"

// The lists that entering the game asks for, all of them empty.
namespace tavimor::server {
namespace {

template <class Request, class Answer>
void SendEmptyList(Account&, const Request&, Answer& answer) {
    answer.result = 0;
}

void SendEquipment(Account&, const PktCS_ReqEquipInfo& request, PktSC_AckEquipInfo& answer) {
    answer.result = 0;
    // Copied back so that the answer says which part it is for.
    answer.part = request.part;
}

void SendQuests(Account&, const PktCS_ReqQuestInfo& request, PktSC_AckQuestInfo& answer) {
    answer.result = 0;
    answer.kind = request.kind;
}

}  // namespace

void ServeEnterGame(GameServer& server) {
    server.On(SendEquipment);
    server.On(SendQuests);
    // The template arguments are spelled out because they decide which answer belongs to which
    // request.
    server.On(SendEmptyList<PktCS_ReqStoneInfo, PktSC_AckStoneInfo>);
    server.On(SendEmptyList<PktCS_ReqCimeliaInfo, PktSC_AckCimeliaInfo>);
    server.On(SendEmptyList<PktCS_ReqSoulShopInfo, PktSC_AckSoulShopInfo>);
}

}  // namespace tavimor::server
