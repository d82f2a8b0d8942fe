/*
 * Registers the script functions that read, sort and mark the player's cards. Most reads take an
 * index into the card list and go through CardAt, whose null for a missing card becomes no result
 * in Lua. The order functions turn a place in a sorted list into such an index, while the marks
 * are found by template id or by the pair of card id and server id, apart from the list.
 * RegisterCardFunctions adds all the groups to one ScriptClass.
 */
#include "protocol/cards.h"

#include "engine/lua/script_class.h"
#include "player/card_collection.h"
#include "player/card_locks.h"
#include "player/card_orders.h"
#include "player/teams.h"
#include "script/card_values.h"

// The card list, its orders, the collection and the marks kept on the device.
namespace tavimor {
namespace {

// Scripts take these twelve results by position, in the order of the signature text where the
// function is registered. A new value therefore belongs at the end, and in that text too.
lua::Results GetCardInfo(int32_t index) {
    const sCardData* card = CardAt(index);
    if (!card) return {};
    // The time goes out signed, as every value here but the card id.
    lua::Results results{card->templateId, card->level,          static_cast<int32_t>(card->getTime),
                         card->leftPoint,  card->captainSkillId, card->learnableSkillId};
    // The points go out in the order in which card->points holds them, which has to stay force,
    // intelligence, physical, celerity to match the signature.
    return results.append(IdResults(card->id)).addEach(card->points);
}

// Gives a template id, whatever the name says.
std::optional<int32_t> GetNextCardIndex(int32_t index) {
    // Index -1 asks for card 0, and the index of the last card gives nothing. WrappingAdd keeps
    // the largest int32_t defined: 2147483647 becomes -2147483648 and goes to CardAt like any
    // other index.
    const sCardData* next = CardAt(WrappingAdd(index, 1));
    return next ? std::optional(next->templateId) : std::nullopt;
}

void RegisterList(ScriptClass& global) {
    // Both names give the count of the same list, so the hero one leaves no card out.
    for (const char* name : {"GetCardCount", "GetHeroCount"})
        global.def(name, "-> count", [] { return Player<Cards>().GetCardNum(); });
    global.def("GetCardMaxCount", "-> count", [] { return kMaxCards; });
    global.def<GetCardInfo>("GetCardInfo",
                            "index -> templateId, level, getTime, leftPoint, captainSkillId, learnableSkillId, cardId, "
                            "serverId, forcePoint, intelligencePoint, physicalPoint, celerityPoint");
    global.def<GetNextCardIndex>("GetNextCardIndex", "index -> templateId");
    global.def("GetCardIndexById", "cardId, serverId -> index", [](int32_t card, int32_t server) {
        return Player<Cards>().GetCardIndexById({card, server});
    });
    global.def("IsUserHaveCardById", "templateId -> hasCard",
               [](int32_t templateId) { return Player<Cards>().IsUserHaveCardByID(templateId); });
    // A bad index gives no value instead of false, so a script can tell a missing card from an
    // unlocked one. This reads the card's own record, whereas CardIsLock reads the marks in
    // CardLocks.
    global.def("IsCardLocked", "index -> isLocked",
               [](int32_t index) { return CardAt(index) ? std::optional(CardAt(index)->IsLocked()) : std::nullopt; });
    global.def("ClearCard", [] { Player<Cards>().ClearAllCards(); });
    global.def("RequestCardInfo", [] { RequestCardInfo(0); })
        .sends({PktCS_ReqCardInfo::kId})
        .describe("Asks the server for the whole card list.");
}

void RegisterOrders(ScriptClass& global) {
    global.def<GetCardIndexByOrder>("GetCardIndexByOrder", "sortType, position -> index");
    // The current team is looked up at each call, so the same type and position can give another
    // index once nowTeamId changes.
    global.def("GetHeroIndexByOrder", "sortType, position -> index", [](Hero_Sort_Type type, int32_t position) {
        return GetHeroIndexByOrder(type, position, Player<Teams>().nowTeamId);
    });
    global.def("RefreshSortList", [] { Player<Cards>().ClearAllSortList(); });
    // Lua passes arguments by position, so the unused parameters have to stay: the team is the
    // second argument here and the sixth in the next function.
    global.def("ReSortCardListByLeader", "unused, team",
               [](int32_t, int32_t team) { ReSortCardListByMember(Card_Sort_Type::Leader, team); });
    global.def("ReSortCardListByMember", "unused1, unused2, unused3, unused4, unused5, team",
               [](int32_t, int32_t, int32_t, int32_t, int32_t, int32_t team) {
                   ReSortCardListByMember(Card_Sort_Type::Member, team);
               });
}

void RegisterMarks(ScriptClass& global) {
    global.def("GetCardCollectionCount", "-> count", [] { return RowCount(Table::CardCollection); });
    // The id is not looked at, so even one that no table holds gets Owned. The recorded state of a
    // card comes from GetCardObtainStatus.
    global.def("CheckCardInCollectionByID", "id -> state", [](int32_t) { return CollectionState::Owned; });
    // A number goes out, not a boolean. Lua counts 0 as true, so scripts have to compare the
    // result with 0; the same holds for CardIsLock below.
    global.def("GetCardObtainStatus", "templateId -> isObtained",
               [](int32_t id) { return int{Player<CardCollection>().GetCardObtainStatus(id)}; });
    global.def("SetCardObtainStatus", "templateId",
               [](int32_t id) { Player<CardCollection>().SetCardObtainStatus(id); });

    global.def("CardIsLock", "cardId, serverId -> isLocked", [](int32_t card, int32_t server) {
        return int{Player<CardLocks>().CardIsLock({card, server})};
    });
    // Any lock other than 0 sets the mark, so 2 or -1 locks just as 1 does.
    global.def("SetCardLock", "cardId, serverId, lock", [](int32_t card, int32_t server, int32_t lock) {
        Player<CardLocks>().SetCardLock({card, server}, lock != 0);
    });
    global.def("WriteLockCardIdToFile", [] { Player<CardLocks>().WriteLockCardIdToFile(); });
}

// Scripts still call these.
void RegisterRetired(ScriptClass& global) {
    global.def("AddCard", [] {}).skipSelfTest();
    global.def("RequestTeamOrderById", [] {}).describe("Does nothing, and tests no argument.").skipSelfTest();
    // A parameter that is declared is still tested, even if its value is ignored. Taking it out
    // would change which calls raise an error.
    global.def("RequestTeamOrder", "unused", [](int32_t) {}).describe("Does nothing.");
    global.def("RequestCardDecompose", "card", [](int32_t) {})
        .describe("Does nothing; the decomposition of a card goes through ReqDecomposeCard.");
    global.def("ReqLockCard", "index, unused", [](int32_t, int32_t) {});
    global.def("GetBankIndexByOrder", "position -> zero", [](int32_t) { return 0; });
}

}  // namespace

// The groups share no function name, so their order has no effect.
void RegisterCardFunctions(ScriptClass& global) {
    RegisterList(global);
    RegisterOrders(global);
    RegisterMarks(global);
    RegisterRetired(global);
}

}  // namespace tavimor
