#include "answers/answers.h"

namespace tavimor {

void RegisterAnswers() {
    RegisterAccountAnswers();
    RegisterArenaAnswers();
    RegisterBattleAnswers();
    RegisterChipAnswers();
    RegisterCardAnswers();
    RegisterCardBankAnswers();
    RegisterConstantAnswers();
    RegisterCrusadeAnswers();
    RegisterDungeonAnswers();
    RegisterDungeonHelperAnswers();
    RegisterEquipmentAnswers();
    RegisterFriendAnswers();
    RegisterGemAnswers();
    RegisterInvitationAnswers();
    RegisterItemAnswers();
    RegisterLoginAnswers();
    RegisterMailAnswers();
    RegisterNearbyAnswers();
    RegisterNoticeAnswers();
    RegisterPaymentAnswers();
    RegisterPlunderAnswers();
    RegisterPvpAnswers();
    RegisterPeerageAnswers();
    RegisterQuestAnswers();
    RegisterRaffleAnswers();
    RegisterRewardAnswers();
    RegisterShopAnswers();
    RegisterSocialNetworkAnswers();
    RegisterStaminaAnswers();
    RegisterTeamAnswers();
    RegisterTreasureAnswers();
    RegisterTutorialAnswers();
    RegisterUserDataAnswers();
}

}  // namespace tavimor
