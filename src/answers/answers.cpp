#include "answers/answers.h"

namespace tavimor {

void RegisterAnswers() {
    RegisterAccountAnswers();
    RegisterBattleAnswers();
    RegisterConstantAnswers();
    RegisterDungeonAnswers();
    RegisterDungeonHelperAnswers();
    RegisterEquipmentAnswers();
    RegisterFriendAnswers();
    RegisterGemAnswers();
    RegisterInvitationAnswers();
    RegisterItemAnswers();
    RegisterLoginAnswers();
    RegisterMailAnswers();
    RegisterNoticeAnswers();
    RegisterPaymentAnswers();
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
