#include "answers/answers.h"

namespace tavimor {

void RegisterAnswers() {
    RegisterAccountAnswers();
    RegisterArenaAnswers();
    RegisterBattleAnswers();
    RegisterChipAnswers();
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
    RegisterQuestAnswers();
    RegisterRaffleAnswers();
    RegisterRewardAnswers();
    RegisterShopAnswers();
    RegisterSocialNetworkAnswers();
    RegisterStaminaAnswers();
    RegisterTreasureAnswers();
    RegisterTutorialAnswers();
    RegisterUserDataAnswers();
}

}  // namespace tavimor
