#include "answers/answers.h"

namespace tavimor {

void RegisterAnswers() {
    RegisterAccountAnswers();
    RegisterBattleAnswers();
    RegisterConstantAnswers();
    RegisterDungeonAnswers();
    RegisterLoginAnswers();
    RegisterNoticeAnswers();
    RegisterPaymentAnswers();
    RegisterStaminaAnswers();
    RegisterUserDataAnswers();
}

}  // namespace tavimor
