/*
 * Moves the tutorial on as the server confirms its steps. The stage is kept in the same
 * newHandInfo that each successful user data answer replaces, so a later record overrides what is
 * set here. Finishing the whole tutorial is noted separately, in the player's record.
 */
#include "player/tutorial.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/user_data.h"
#include "protocol/quests.h"

namespace tavimor {
namespace {

constexpr int kStageStep = 0;
constexpr int kPartStep = 1;
// Finishing this part moves the player on to that stage without a step of its own.
constexpr int kClosingPart = 6;
constexpr int8_t kStageAfterClosingPart = 2;

void OnStep(const PktSC_AckTeach& answer) {
    // Results 0 and 3 are both taken as confirmation; the kind and value of the step, not the
    // result, decide what happens next.
    if (answer.result != 0 && answer.result != 3) return;
    int8_t& stage = Player<Tutorial>().newHandInfo.newhand_state;
    if (answer.stepKind == kStageStep) {
        // The value becomes the stage as it is, so it has to fit in eight signed bits, up to 127.
        // The stage is set before the event so that listeners see the new one.
        stage = static_cast<int8_t>(answer.stepValue);
        RaiseEvent<GED_NEWHAND_SHOW>();
    } else if (answer.stepKind == kPartStep && answer.stepValue == kClosingPart) {
        // No event follows here, and parts other than 6 leave the stage unchanged.
        stage = kStageAfterClosingPart;
    }
}

void OnFinished(const PktSC_AckFinishTeach& answer) {
    if (answer.result == 0) GetUserInfo().newcomerFinished = 1;
}

}  // namespace

void RegisterTutorialAnswers() {
    HandleAnswer(OnStep, {{0,
                           "a stage reached",
                           {{GED_NEWHAND_SHOW}},
                           {},
                           "the tutorial's stage is the step's value",
                           With<PktSC_AckTeach>([](PktSC_AckTeach& answer) {
                               answer.stepKind = 0;
                               answer.stepValue = 1;
                           })},
                          {3,
                           "a part done",
                           {},
                           {},
                           "after part 6 the tutorial's stage is 2",
                           With<PktSC_AckTeach>([](PktSC_AckTeach& answer) {
                               answer.stepKind = 1;
                               answer.stepValue = 6;
                           })},
                          {1, "refused", {}}});
    HandleAnswer(OnFinished, {{0, "finished", {}, {}, "the tutorial is noted as finished"}, {1, "refused", {}}});
}

}  // namespace tavimor
