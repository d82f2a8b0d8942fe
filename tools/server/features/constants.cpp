/*
 * Answers one request with the game's fixed settings and with flags for the heroes that the player
 * holds. The flags are the one part that differs between players; they come from the account's
 * Heroes state.
 */
#include "protocol/constants.h"

#include "server/features/features.h"
#include "server/heroes.h"

namespace tavimor::server {
namespace {

// As a real server does, so that the card book knows which heroes the player has had.
void MarkOwnedCards(const Heroes& heroes, CardObtainedFlags& flags) {
    // The bits go by templateId, not cardId, so two copies of a hero set the same bit. The bank is
    // read too, so storing a card does not unmark its hero.
    for (const std::vector<CardInfo>* cards : {&heroes.bag, &heroes.bank})
        for (const CardInfo& card : *cards) flags.SetBit(card.templateId);
}

void SendConstants(Account& account, const PktCS_ReqDynamicInfo&, PktSC_AckDynamicInfo& answer) {
    constexpr BagExpansion kExpansion{.step = 5, .price = 20};
    answer.result = 0;
    answer.expandBag = {kExpansion, kExpansion, kExpansion, kExpansion};
    answer.max_card_bag = answer.max_expend_bag = 120;
    answer.breach1_modulus = 1.1f;
    answer.breach2_modulus = 1.2f;
    answer.breach3_modulus = 1.3f;

    VipTabInfo vipLevel;
    vipLevel.buyDia = "50|50|50";
    answer.vipCount = 2;
    // The list is sized from vipCount, so the count sent and the entries stay in step.
    answer.vip_tab_info.assign(answer.vipCount, vipLevel);
    MarkOwnedCards(account.State<Heroes>(), answer.cardObtained);
}

}  // namespace

void ServeConstants(GameServer& server) { server.On(SendConstants); }

}  // namespace tavimor::server
