/*
 * Turns the server's answers about chips into changes of the player's shared records and into
 * events for the listening screens. Composing and lighting arrive in one packet, so a single
 * handler tells them apart by the answer's mode and passes the count of lit pieces to
 * UpdateLitPieces. State is written before the matching success event goes out, so a listener that
 * reads the records at once sees the new values. RegisterChipAnswers pairs the handlers with
 * tables of outcomes, which have to be kept in step with the branches above them.
 */
#include "player/chips.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "base/numbers.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/active_tasks.h"
#include "player/cards.h"
#include "player/play_clock.h"
#include "player/user_data.h"
#include "protocol/cards.h"
#include "protocol/stamina.h"
#include "protocol/user_data.h"

namespace tavimor {
namespace {

void OnChips(const PktSC_AckChipInfo& answer) {
    // A refused answer leaves the earlier list and protection time as they were.
    if (answer.result != 0) return;
    Chips& chips = Player<Chips>();
    chips.list = answer.chips;
    chips.SortPlunderChipInfo();
    Player<PlayClock>().plunderProtectedTime = answer.protectTime;
    // Raised last, after the list is sorted and the protection time is set. The owner's id isn't
    // in the answer; it is the one already held in Chips.
    RaiseEvent<GED_UPDATE_PLUNDERCHIP_SUCCESS>(chips.ownerId);
}

// Composing uses the lit pieces up. The counts held come with the next chip list.
void UpdateLitPieces(const PktSC_AckPlunderCompose& answer) {
    // Goes through the stored list by reference and doesn't stop at a match: two entries with the
    // same template would both change and raise the event twice. With no match nothing happens.
    for (CHIP_INFO& chip : Player<Chips>().list) {
        if (chip.templateId != answer.chipTemplateId) continue;
        // Lighting takes a count of 2 to 3; composing sets it to 0 whatever it was.
        chip.litCount = answer.mode == ChipComposeMode::Light ? WrappingAdd(chip.litCount, 1) : 0;
        RaiseEvent<GED_PLUNDER_LIGHT_SUCCESS>();
    }
}

// Result values count from kDone = 0 to kBadData = 3. A failed lighting ends at the mode check
// without an event, so the prompts below belong to composing alone.
void OnComposeOrLight(const PktSC_AckPlunderCompose& answer) {
    enum Result { kDone, kTooFewChips, kCardBagFull, kBadData };
    if (answer.mode == ChipComposeMode::Light && answer.result == kDone) UpdateLitPieces(answer);
    if (answer.mode != ChipComposeMode::Compose) return;
    switch (answer.result) {
        case kDone:
            RequestCardInfo(0);
            // Comes before the success event, so that listeners find the pieces already used up.
            UpdateLitPieces(answer);
            RaiseEvent<GED_PLUNDERCOMPOSE_SUCCESS>();
            return Player<ActiveTasks>().SetActiveTaskProgress(kComposeChipTask, 1);
        case kTooFewChips: return RaiseEvent<GED_PLUNDERCOMPOSE_FAILED_NOTCHIPS>();
        case kCardBagFull: return RaiseEvent<GED_SHOW_PROMPT>("HeroBoxHaveBenfullToCantInstance");
        case kBadData: return RaiseEvent<GED_SHOW_PROMPT>("DataError");
    }
}

// The kind of protection changes only on success; both failures leave it alone and just tell the
// player.
void OnProtect(const PktSC_AckPlunderProtect& answer) {
    enum Result { kProtected, kTooLittleMoney, kBadData };
    switch (answer.result) {
        case kProtected:
            RequestUserInfo();
            Player<Chips>().protectKind = answer.protectKind;
            return RaiseEvent<GED_PROTECT_SUCCEED>();
        case kTooLittleMoney: return RaiseEvent<GED_PLUNDERPROTEC_MONEYNOTENOUGH>();
        case kBadData: return RaiseEvent<GED_SHOW_PROMPT>("DataError");
    }
}

// Passes the result on unchecked, so the listener has to tell success from refusal.
void OnDecompose(const PktSC_AckChipDeComPose& answer) { RaiseEvent<GED_DECOMPOSE_RESULT>(answer.result); }

}  // namespace

void RegisterChipAnswers() {
    HandleAnswer(
        OnChips,
        {{0, "sent", {{GED_UPDATE_PLUNDERCHIP_SUCCESS}}, {}, "the chips and the time of the protection are replaced"},
         {-1, "refused", {}}});
    // Results 0 and 1 are listed twice because their effect depends on the mode; the lambdas set
    // the mode to Light for the second pair.
    HandleAnswer(
        OnComposeOrLight,
        {{0,
          "composed",
          {{GED_PLUNDERCOMPOSE_SUCCESS}},
          {PktCS_ReqCardInfo::kId},
          "the chip's lit pieces are used up, with GED_PLUNDER_LIGHT_SUCCESS where the chip is listed; the card comes "
          "with the card list"},
         {1, "too few chips", {{GED_PLUNDERCOMPOSE_FAILED_NOTCHIPS}}},
         {2, "card bag full", {{GED_SHOW_PROMPT, "HeroBoxHaveBenfullToCantInstance"}}},
         {3, "wrong data", {{GED_SHOW_PROMPT, "DataError"}}},
         {0,
          "lit",
          {},
          {},
          "one more piece of the chip is lit, with GED_PLUNDER_LIGHT_SUCCESS where the chip is listed",
          With<PktSC_AckPlunderCompose>([](PktSC_AckPlunderCompose& answer) { answer.mode = ChipComposeMode::Light; })},
         {1, "not lit", {}, {}, {}, With<PktSC_AckPlunderCompose>([](PktSC_AckPlunderCompose& answer) {
              answer.mode = ChipComposeMode::Light;
          })}});
    HandleAnswer(OnProtect, {{0,
                              "protected",
                              {{GED_PROTECT_SUCCEED}},
                              {PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId},
                              "the kind of protection changes"},
                             {1, "too little money", {{GED_PLUNDERPROTEC_MONEYNOTENOUGH}}},
                             {2, "wrong data", {{GED_SHOW_PROMPT, "DataError"}}}});
    HandleAnswer(OnDecompose,
                 {{kAnyResult, "decomposed or refused", {{GED_DECOMPOSE_RESULT}}, {}, "the event carries the result"}});
}

}  // namespace tavimor
