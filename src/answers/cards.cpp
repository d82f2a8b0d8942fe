/*
 * Applies the card lists that the server sends and passes the results of card operations on as
 * events. Of the handlers here, only OnCards writes the player's cards. Most operations share two
 * templates, OnResult and OnRaised, which take the answer type and the event as arguments, so an
 * operation of the same kind needs only a registration. An exchange asks for the card list again,
 * and its cards change when that answer reaches OnCards.
 */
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
#include "protocol/items.h"

// The answers to card operations leave the cards alone: scripts patch them when they hear of a success.
namespace tavimor {
namespace {

void OnCards(const PktSC_AckCardInfo& answer) {
    if (answer.result != 0) return;
    Cards& cards = Player<Cards>();
    // Clearing first is what drops cards the server no longer lists. With cards 5 and 6 held, a
    // full list of 6 and 9 leaves those two; a partial one updates 6, adds 9 and keeps 5.
    if (answer.fullList) cards.ClearAllCards();
    for (const CardInfo& sent : answer.cards) {
        // A full list skips the lookup and adds each card, so a card id that it named twice would
        // be added twice.
        if (const int32_t index = answer.fullList ? -1 : cards.GetCardIndexById(sent.cardId); index != -1) {
            cards.SetCardData(index, CardDataFromWire(sent));
        } else {
            // Takes the template's id, not the card's own, and only for cards that are added; an
            // update leaves the collection alone.
            Player<CardCollection>().AddCardCollectionByTableID(sent.templateId, true);
            cards.AddCard(CardDataFromWire(sent));
        }
    }
    // Raised once after the whole list, even an empty one.
    RaiseEvent<GED_CARD_EXCHANGE_UPDATE_CARD>();
    // Comes last, when the cards are in place. A refused answer returns above and never gets here.
    EnterGameAnswerArrived(answer);
}

// Raises the event for refusals as well, so listeners have to read the result it carries.
template <class Answer, GameEvent kEvent>
void OnResult(const Answer& answer) {
    RaiseEvent<kEvent>(answer.result);
}

enum class Spends { NoItems, Items };

// kCounter names the quest counter to raise, so each registration picks its own at compile time;
// kSpends says whether a success also asks for the items again.
template <class Answer, GameEvent kEvent, uint16_t QuestParams::*kCounter, Spends kSpends = Spends::NoItems>
void OnRaised(const Answer& answer) {
    // Goes out first and for any result; the count and the request follow only on success.
    RaiseEvent<kEvent>(answer.result);
    if (answer.result != 0) return;
    // The parentheses are needed, as ++ binds tighter than .* and would otherwise apply to
    // questParams itself. The counter has 16 bits and goes from 65535 to 0.
    ++(GetUserInfo().questParams.*kCounter);
    if (kSpends == Spends::Items) RequestExpendInfo();
}

void OnExchange(const PktSC_AckCardExchange& answer) {
    if (answer.result != 0) return PrintLine("pvp error");
    RequestCardInfo(0);
    // Raised while the requested list is still on its way, so the player's cards are the old ones
    // at this point. GED_CARD_EXCHANGE_UPDATE_CARD, from OnCards, tells when they have changed.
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
    // Types named PktSC_Req are answers here like the PktSC_Ack ones. Without a fourth argument no
    // items are requested, which is why this row lists no request.
    HandleAnswer(OnRaised<PktSC_ReqLevelUpCard, GED_CARD_LEVELUP_RESULT, &QuestParams::levelUpCount>,
                 {{0,
                   "done",
                   {{{GED_CARD_LEVELUP_RESULT, "0"}}},
                   {},
                   "the card changes only as scripts patch it; the quests' count rises"},
                  {1, "refused", {{GED_CARD_LEVELUP_RESULT, "1"}}}});
    HandleAnswer(OnRaised<PktSC_ReqCardBreach, GED_CARD_BREACH_RESULT, &QuestParams::breachCount>,
                 {{0,
                   "done",
                   {{{GED_CARD_BREACH_RESULT, "0"}}},
                   {},
                   "the card changes only as scripts patch it; the quests' count rises"},
                  {1, "refused", {{GED_CARD_BREACH_RESULT, "1"}}}});
    // Spends::Items is what puts the request into the row of result 0; the two have to agree.
    HandleAnswer(OnRaised<PktSC_ReqCardStarUp, GED_CARD_QUALITYUP_RESULT, &QuestParams::starUpCount, Spends::Items>,
                 {{0,
                   "done",
                   {{{GED_CARD_QUALITYUP_RESULT, "0"}}},
                   {PktCS_ReqExpendInfo::kId},
                   "the card changes only as scripts patch it; the quests' count rises; the bag comes with its answer"},
                  {1, "refused", {{GED_CARD_QUALITYUP_RESULT, "1"}}}});
    HandleAnswer(OnRaised<PktSC_ReqCardSkillUp, GED_CARD_SKILLUP_RESULT, &QuestParams::skillUpCount, Spends::Items>,
                 {{0,
                   "done",
                   {{{GED_CARD_SKILLUP_RESULT, "0"}}},
                   {PktCS_ReqExpendInfo::kId},
                   "the card changes only as scripts patch it; the quests' count rises; the bag comes with its answer"},
                  {1, "refused", {{GED_CARD_SKILLUP_RESULT, "1"}}}});
    // One row is enough, since OnResult does not branch on the result.
    HandleAnswer(OnResult<PktSC_ReqCardAllotPoint, GET_CARD_ALLOT_POINT_RESULT>,
                 {{kAnyResult,
                   "done or refused",
                   {{GET_CARD_ALLOT_POINT_RESULT}},
                   {},
                   "the event carries the result; the card changes only as scripts patch it"}});
    HandleAnswer(OnResult<PktSC_AckCardResetPoint, GED_RESET_POINT_RESULT>,
                 {{kAnyResult,
                   "done or refused",
                   {{GED_RESET_POINT_RESULT}},
                   {},
                   "the event carries the result; the card changes only as scripts patch it"}});
    HandleAnswer(OnResult<PktSC_AckCardLock, GED_CARD_LOCK_RESULT>,
                 {{kAnyResult,
                   "done or refused",
                   {{GED_CARD_LOCK_RESULT}},
                   {},
                   "the event carries the result; the card changes only as scripts patch it"}});
    // The update event is missing from this row because it belongs to the answer to the card list
    // that OnExchange requests.
    HandleAnswer(OnExchange, {{0,
                               "exchanged",
                               {{GED_CARD_EXCHANGE_SUCCESS}},
                               {PktCS_ReqCardInfo::kId},
                               "the cards change as the card list comes"},
                              {-1, "refused", {}}});
}

}  // namespace tavimor
