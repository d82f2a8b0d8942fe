#include "answers/answers.h"

namespace tavimor {

void RegisterAnswers() {
    RegisterAccountAnswers();
    RegisterConstantAnswers();
    RegisterLoginAnswers();
    RegisterNoticeAnswers();
    RegisterStaminaAnswers();
    RegisterUserDataAnswers();
}

}  // namespace tavimor
