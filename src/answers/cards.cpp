#include "player/cards.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "base/console.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/card_collection.h"
#include "player/items.h"
#include "player/requests.h"
#include "player/user_data.h"
#include "protocol/card_bank.h"
#include "protocol/cards.h"

// The answers to card operations leave the cards alone: scripts patch them when they hear of a success.
namespace tavimor {
namespace {

void OnCards(const PktSC_AckCardInfo& answer) {
    if (answer.result != 0) return;
    Cards& cards = Player<Cards>();
    if (answer.fullList) cards.ClearAllCards();
    for (const CardInfo& sent : answer.cards) {
        if (const int32_t index = answer.fullList ? -1 : cards.GetCardIndexById(sent.cardId); index != -1) {
            cards.SetCardData(index, CardDataFromWire(sent));
        } else {
            Player<CardCollection>().AddCardCollectionByTableID(sent.templateId, true);
            cards.AddCard(CardDataFromWire(sent));
        }
    }
    RaiseEvent<GED_CARD_EXCHANGE_UPDATE_CARD>();
    EnterGameAnswerArrived(answer);
}

template <class Answer, GameEvent kEvent>
void OnResult(const Answer& answer) {
    RaiseEvent<kEvent>(answer.result);
}

enum class Spends { NoItems, Items };

template <class Answer, GameEvent kEvent, uint16_t QuestParams::*kCounter, Spends kSpends = Spends::NoItems>
void OnRaised(const Answer& answer) {
    RaiseEvent<kEvent>(answer.result);
    if (answer.result != 0) return;
    ++(GetUserInfo().questParams.*kCounter);
    if (kSpends == Spends::Items) RequestExpendInfo();
}

void OnExchange(const PktSC_AckCardExchange& answer) {
    if (answer.result != 0) return PrintLine("pvp error");
    RequestCardInfo(0);
    RaiseEvent<GED_CARD_EXCHANGE_SUCCESS>(answer.value);
}

}  // namespace

void RegisterCardAnswers() {
    HandleAnswer(OnCards, {{0,
                            "sent",
                            {{GED_CARD_EXCHANGE_UPDATE_CARD}},
                            {},
                            "a full list replaces the cards, a partial one updates those it names and adds the others "
                            "to the cards and the card book"},
                           {-1, "refused", {}}});
    HandleAnswer(OnRaised<PktSC_ReqLevelUpCard, GED_CARD_LEVELUP_RESULT, &QuestParams::levelUpCount>);
    HandleAnswer(OnRaised<PktSC_ReqCardBreach, GED_CARD_BREACH_RESULT, &QuestParams::breachCount>);
    HandleAnswer(OnRaised<PktSC_ReqCardStarUp, GED_CARD_QUALITYUP_RESULT, &QuestParams::starUpCount, Spends::Items>);
    HandleAnswer(OnRaised<PktSC_ReqCardSkillUp, GED_CARD_SKILLUP_RESULT, &QuestParams::skillUpCount, Spends::Items>);
    HandleAnswer(OnResult<PktSC_ReqCardAllotPoint, GET_CARD_ALLOT_POINT_RESULT>);
    HandleAnswer(OnResult<PktSC_AckCardResetPoint, GED_RESET_POINT_RESULT>);
    HandleAnswer(OnResult<PktSC_AckCardLock, GED_CARD_LOCK_RESULT>);
    HandleAnswer(OnExchange, {{0,
                               "exchanged",
                               {{GED_CARD_EXCHANGE_SUCCESS}},
                               {PktCS_ReqCardInfo::kId},
                               "the cards change as the card list comes"},
                              {-1, "refused", {}}});
}

}  // namespace tavimor
