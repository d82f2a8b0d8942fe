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

lua::Results GetCardInfo(int32_t index) {
    const sCardData* card = CardAt(index);
    if (!card) return {};
    // The time goes out signed, as every value here but the card id.
    lua::Results results{card->templateId, card->level,          static_cast<int32_t>(card->getTime),
                         card->leftPoint,  card->captainSkillId, card->learnableSkillId};
    return results.append(IdResults(card->id)).addEach(card->points);
}

// Gives a template id, whatever the name says.
std::optional<int32_t> GetNextCardIndex(int32_t index) {
    const sCardData* next = CardAt(WrappingAdd(index, 1));
    return next ? std::optional(next->templateId) : std::nullopt;
}

void RegisterList(ScriptClass& global) {
    for (const char* name : {"GetCardCount", "GetHeroCount"})
        global.def(name, "-> count", [] { return Player<Cards>().GetCardNum(); })
            .describe(
                "How many cards the player's card list holds, from the server's card list after login; the "
                "bank's cards are not counted.");
    global.def("GetCardMaxCount", "-> count", [] { return kMaxCards; })
        .describe("How many cards the card bag holds at most: always 120, whatever the player owns.");
    global
        .def<GetCardInfo>("GetCardInfo",
                          "index -> templateId, level, getTime, leftPoint, captainSkillId, learnableSkillId, cardId, "
                          "serverId, forcePoint, intelligencePoint, physicalPoint, celerityPoint")
        .describe(
            "The card at that index of the player's card list, counted from 0 in the order that the server sent them "
            "(the card list comes after the login): its template id, level, obtain time, free attribute points, "
            "captain skill id (-1 for none) and learnable captain skill id, its two id halves, and the points "
            "allotted to force, intelligence, physique and celerity. The server's card list does not fill the "
            "obtain time.");
    global.def<GetNextCardIndex>("GetNextCardIndex", "index -> templateId")
        .describe("The template id of the card after that index in the card list, not an index; nothing for the last.");
    global
        .def("GetCardIndexById", "cardId, serverId -> index",
             [](int32_t card, int32_t server) {
                 return Player<Cards>().GetCardIndexById({card, server});
             })
        .describe(
            "The index in the card list of the card with that id, given as its two halves; -1 when the player has "
            "no such card.");
    global
        .def("IsUserHaveCardById", "templateId -> hasCard",
             [](int32_t templateId) { return Player<Cards>().IsUserHaveCardByID(templateId); })
        .describe("Whether any card of the player's card list has that template id; the bank's cards do not count.");
    global
        .def("IsCardLocked", "index -> isLocked",
             [](int32_t index) { return CardAt(index) ? std::optional(CardAt(index)->IsLocked()) : std::nullopt; })
        .describe(
            "Whether the player protected the card at that index from use as material, as the server's card "
            "list says (its \"ui_locked\" flag); not the device's marks of CardIsLock.");
    global.def("ClearCard", [] { Player<Cards>().ClearAllCards(); })
        .describe("Empties the player's card list on this device, until the server sends it again.");
    global.def("RequestCardInfo", [] { RequestCardInfo(0); })
        .sends({PktCS_ReqCardInfo::kId})
        .describe("Asks the server for the whole card list.");
}

void RegisterOrders(ScriptClass& global) {
    global.def<GetCardIndexByOrder>("GetCardIndexByOrder", "sortType, position -> index")
        .describe(
            "The index in the card list of the card at that position, from 0, of a sorted order: 0 strongest first "
            "(quality, breach stage, level, then lower template id), 1 weakest first (fodder), 2 for a level-up "
            "and 6 for a skill reset (both as 0), 3 for an evolution (cards ready for it first), 4 for a breach "
            "(unprotected cards first, then higher level), 5 by skill level, 7 for a captain and 8 for a team "
            "member (as 0 without the template id), 9 for a quality-up (unprotected first, then fewer free "
            "points), 10 unprotected first, then lower level, 11 as received, 12 protected cards first, then as "
            "0, 13 lowest card soul of the breach stage first. Orders 0, 2, 3, 5, 6 and 12 put the team's members "
            "first, the arena team's before them, and 8 the team's. The order is built on first use and again "
            "after any change to the cards; cards that compare equal keep the list's order. -1 for another "
            "sortType or a position past the end.");
    global
        .def("GetHeroIndexByOrder", "sortType, position -> index",
             [](Hero_Sort_Type type, int32_t position) {
                 return GetHeroIndexByOrder(type, position, Player<Teams>().nowTeamId);
             })
        .describe(
            "As GetCardIndexByOrder, for the hero gallery's orders, each highest first and by star quality before "
            "anything else: 0 by template id, 1 by obtain time, 2 by hp, 3 by level, 4 by attack, 5 by defence; "
            "the current team's members come first. -1 for another sortType or a position past the end.");
    global.def("RefreshSortList", [] { Player<Cards>().ClearAllSortList(); })
        .describe("Throws away every sorted order, so that each is built afresh at its next use.");
    global
        .def("ReSortCardListByLeader", "unused, team",
             [](int32_t, int32_t team) { ReSortCardListByMember(Card_Sort_Type::Leader, team); })
        .describe(
            "Moves the members of that team to the front of the captain order (sortType 7), keeping their "
            "team order: team 0 the team, 1 the arena team; builds that order first when it is not built.");
    global
        .def("ReSortCardListByMember", "unused1, unused2, unused3, unused4, unused5, team",
             [](int32_t, int32_t, int32_t, int32_t, int32_t, int32_t team) {
                 ReSortCardListByMember(Card_Sort_Type::Member, team);
             })
        .describe(
            "As ReSortCardListByLeader, for the team member order (sortType 8); the first five numbers are "
            "checked and not read.");
}

void RegisterMarks(ScriptClass& global) {
    global.def("GetCardCollectionCount", "-> count", [] { return RowCount(Table::CardCollection); })
        .describe(
            "The number of rows of the card collection table, which the game never loads: always 0. The card "
            "book's size is GetMapCardCount's.");
    global.def("CheckCardInCollectionByID", "templateId -> state", [](int32_t) { return CollectionState::Owned; })
        .describe(
            "2, \"owned\", for every id, also one that no table has; whether the player ever had a hero is "
            "GetCardObtainStatus's.");
    global
        .def("GetCardObtainStatus", "templateId -> isObtained",
             [](int32_t id) { return int{Player<CardCollection>().GetCardObtainStatus(id)}; })
        .describe(
            "1 when the player ever obtained a card of that template id, else 0 (also outside 0 to 1023). The "
            "flags come with the server's constants after the login, which replace what the card list marked "
            "before them; a card gained later sets its own.");
    global
        .def("SetCardObtainStatus", "templateId", [](int32_t id) { Player<CardCollection>().SetCardObtainStatus(id); })
        .describe(
            "Marks that template id as obtained, until the server's constants next replace the flags (nothing outside "
            "0 to 1023).");

    global
        .def("CardIsLock", "cardId, serverId -> isLocked",
             [](int32_t card, int32_t server) {
                 return int{Player<CardLocks>().CardIsLock({card, server})};
             })
        .describe(
            "1 when the card with that id, given as its two halves, has the lock mark kept on this device for "
            "the account, else 0; the marks are read from the device at login.");
    global
        .def("SetCardLock", "cardId, serverId, lock",
             [](int32_t card, int32_t server, int32_t lock) {
                 Player<CardLocks>().SetCardLock({card, server}, lock != 0);
             })
        .describe(
            "Sets (lock other than 0) or clears the device's lock mark of the card with that id; "
            "WriteLockCardIdToFile keeps it.");
    global.def("WriteLockCardIdToFile", [] { Player<CardLocks>().WriteLockCardIdToFile(); })
        .describe("Writes the lock marks into the account's file on the device, for the next login.");
}

// Scripts still call these.
void RegisterRetired(ScriptClass& global) {
    global.def("AddCard", [] {}).describe("Does nothing; kept for old scripts.").skipSelfTest();
    global.def("RequestTeamOrderById", [] {}).describe("Does nothing, and tests no argument.").skipSelfTest();
    global.def("RequestTeamOrder", "unused", [](int32_t) {}).describe("Does nothing.");
    global.def("RequestCardDecompose", "card", [](int32_t) {})
        .describe("Does nothing; the decomposition of a card goes through ReqDecomposeCard.");
    global.def("ReqLockCard", "index, unused", [](int32_t, int32_t) {})
        .describe("Does nothing and sends nothing; kept for old scripts.");
    global.def("GetBankIndexByOrder", "position -> zero", [](int32_t) { return 0; })
        .describe("Always 0; kept for old scripts. The bank's cards are GetStorageCardByIndex's.");
}

}  // namespace

void RegisterCardFunctions(ScriptClass& global) {
    RegisterList(global);
    RegisterOrders(global);
    RegisterMarks(global);
    RegisterRetired(global);
}

}  // namespace tavimor
