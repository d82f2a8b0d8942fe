#include "answers/answers.h"

namespace tavimor {

void RegisterAnswers() {
    RegisterAccountAnswers();
    RegisterBattleAnswers();
    RegisterConstantAnswers();
    RegisterDungeonAnswers();
    RegisterEquipmentAnswers();
    RegisterGemAnswers();
    RegisterItemAnswers();
    RegisterLoginAnswers();
    RegisterNoticeAnswers();
    RegisterPaymentAnswers();
    RegisterQuestAnswers();
    RegisterRaffleAnswers();
    RegisterRewardAnswers();
    RegisterShopAnswers();
    RegisterStaminaAnswers();
    RegisterTreasureAnswers();
    RegisterTutorialAnswers();
    RegisterUserDataAnswers();
}

}  // namespace tavimor
