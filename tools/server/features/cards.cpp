/*
 * Serves the player's cards and teams, which live in the account's Heroes state. A card lies in
 * the bag or in the bank, and MoveCards carries it between the two; LevelUp pays for a level out
 * of the balances in account.info. The teams are saved and sent back as the client gave them.
 */
#include "protocol/cards.h"

#include <algorithm>

#include "base/lists.h"
#include "protocol/card_bank.h"
#include "protocol/teams.h"
#include "server/features/features.h"
#include "server/heroes.h"

namespace tavimor::server {
namespace {

// As in the sample's tables.
constexpr uint16_t kMaxLevel = 10;
// The price grows with the present level: going from 3 to 4 costs 150 credit and 300 gold.
constexpr uint32_t kCreditPerLevel = 50;
constexpr int32_t kGoldPerLevel = 100;

void SendCards(Account& account, const PktCS_ReqCardInfo&, PktSC_AckCardInfo& answer) {
    answer.result = 0;
    answer.cards = account.State<Heroes>().bag;
}

// One level at a time.
void LevelUp(Account& account, const PktCS_ReqLevelUpCard& request, PktSC_ReqLevelUpCard& answer) {
    // The search covers the bag alone, so a card in the bank has to be moved out before it can
    // gain a level.
    CardInfo* card = FindBy(account.State<Heroes>().bag, &CardInfo::cardId, request.cardId);
    // A refusal returns without touching the result, so the client gets the value that the answer
    // was made with.
    if (!card || request.amount != 1 || card->level == kMaxLevel) return;
    const uint32_t credit = card->level * kCreditPerLevel;
    const int32_t gold = card->level * kGoldPerLevel;
    // Both balances are tested before either is charged, so a player who is short of one keeps the
    // other.
    if (account.info.warCredit < credit || account.info.golds < gold) return;
    account.info.warCredit -= credit;
    account.info.golds -= gold;
    ++card->level;
    answer.result = 0;
}

void SendBank(Account& account, const PktCS_ReqCardBankInfo&, PktSC_AckCardBankInfo& answer) {
    answer.result = 0;
    answer.cards = account.State<Heroes>().bank;
}

void MoveCards(Account& account, const PktCS_ReqMoveCard& request, PktSC_AckMoveCard& answer) {
    Heroes& heroes = account.State<Heroes>();
    // The moves apply in order, so a later one sees the lists as the earlier ones left them.
    for (const CardMoveInfo& move : request.moves) {
        std::vector<CardInfo>& from = move.intoBank ? heroes.bag : heroes.bank;
        const int32_t position = PositionBy(from, &CardInfo::cardId, move.cardId);
        // A card that is not on the side it should leave is skipped, and the remaining moves still
        // go ahead. The answer reports success either way.
        if (position == -1) continue;
        (move.intoBank ? heroes.bank : heroes.bag).push_back(from[position]);
        // The card is copied to the other list first, since erasing it here ends the element that
        // the copy is made from.
        EraseAt(from, position);
    }
    answer.result = 0;
}

void SendTeam(Account& account, const PktCS_ReqTeamInfo&, PktSC_AckTeamInfo& answer) {
    const std::vector<card_id_t>& team = account.State<Heroes>().team;
    answer.result = 0;
    answer.cardCount = static_cast<uint8_t>(team.size());
    std::fill_n(answer.slotFlags.begin(), team.size(), true);
    std::ranges::copy(team, answer.cardIds.begin());
}

// A request without cards only chooses the team.
void SaveTeam(Account& account, const PktCS_ReqTeamCard& request, PktSC_AckTeamCard& answer) {
    if (!request.cardIds.empty()) account.State<Heroes>().team = request.cardIds;
    answer.result = 0;
}

void SendPvPTeam(Account& account, const PktCS_ReqPvpTeamInfo&, PktSC_AckPVPTeamInfo& answer) {
    answer.result = 0;
    answer.team = account.State<Heroes>().pvpTeam;
}

void SavePvPTeam(Account& account, const PktCS_ReqUpdatePVPTeam& request, PktSC_AckUpdatePVPTeam& answer) {
    // Unlike in SaveTeam, whatever the request holds replaces the saved team.
    account.State<Heroes>().pvpTeam = request.team;
    answer.result = 0;
}

}  // namespace

// On is given nothing but the handler, whose parameter types name the request and its answer.
void ServeCards(GameServer& server) {
    server.On(SendCards);
    server.On(LevelUp);
    server.On(SendBank);
    server.On(MoveCards);
    server.On(SendTeam);
    server.On(SaveTeam);
    server.On(SendPvPTeam);
    server.On(SavePvPTeam);
}

}  // namespace tavimor::server
