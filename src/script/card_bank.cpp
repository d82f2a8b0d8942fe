/*
 * Lets scripts look through the card bank and move cards between it and the bag. Moves change the
 * lists on this device first and gather as pending until ReqMoveBankCardInfo sends them together.
 * Reading draws on two places: a card's fields come from the bank's list, while its attributes are
 * reckoned from the card of the same id in the bag.
 */
#include "player/card_bank.h"

#include "engine/lua/script_class.h"
#include "player/requests.h"
#include "protocol/card_bank.h"
#include "script/card_values.h"

namespace tavimor {
namespace {

CardBank& Bank() { return Player<CardBank>(); }

// Shared by GetStorageCardByIndex and StorageCardKeys, so that reading and reference stop at the
// same key.
constexpr Total kLastTotal = Total::CriticalRate;

// The bank shows no magic defence.
bool Shows(Total total) { return total != Total::MagicDefense; }

lua::Results GetStorageCardByIndex(int32_t index, std::string_view key) {
    const sCardData* card = ElementAt(Bank().List(), index);
    // An index with no card gives no results at all, unlike a banked card that the bag lacks,
    // whose attributes read 0.
    if (!card) return {};
    const std::optional<Total> total = TotalNamed(key, kLastTotal);
    // The magic defence key is known to TotalNamed but not shown, so it is looked up as a card
    // field like any key that names no total.
    if (!total || !Shows(*total)) return ReadCardField(*card, key);
    // Only cards in the bag have attributes.
    const sCardData* inBag = FindCard(card->id);
    return inBag ? ReadTotal(*inBag, *total, {}) : lua::Results{0};
}

std::vector<lua::Key> StorageCardKeys() {
    std::vector<lua::Key> keys = CardFieldKeys();
    // total counts along with the keys, which therefore have to come in the order of the enum from
    // 0. The increment sits inside the test so that it also happens for a skipped key: at magic
    // defence, the fourth, total goes from 3 to 4 though nothing is pushed.
    for (int total = 0; const lua::Key& key : TotalKeys(kLastTotal)) {
        if (Shows(static_cast<Total>(total++)))
            keys.push_back({key.name, key.gives, "0 unless the bag holds the card too"});
    }
    return keys;
}

}  // namespace

void RegisterCardBankFunctions(ScriptClass& global) {
    global.def("GetStorageCardCount", "-> count", [] { return CountOf(Bank().List()); })
        .describe(
            "How many cards the card bank holds, as this device sees it: the server's bank list at login, "
            "with the moves made since.");
    global.def<GetStorageCardByIndex>("GetStorageCardByIndex", "index, key -> values...")
        .describe(
            "What the key reads of the bank's card at that index, from 0; the bank is kept strongest first "
            "(by quality, breach stage and level), so a move may change every index.")
        .takesKeys(StorageCardKeys());
    // The index counts in the card list here and in the bank for MoveBankCardToBag. A move may
    // shift both lists, so a script that moves several cards has to look up each index again after
    // the move before.
    global.def("MoveBagCardToBank", "index", [](int32_t index) { Bank().MoveBagCardToBank(index); })
        .describe(
            "Moves the card at that index of the card list into the bank on this device at once, and notes "
            "the move for ReqMoveBankCardInfo; a move that undoes a noted one cancels it.");
    global.def("MoveBankCardToBag", "index", [](int32_t index) { Bank().MoveBankCardToBag(index); })
        .describe("Moves the bank's card at that index into the card list, as MoveBagCardToBank.");
    global.def("GetBankCardCount", "-> count", [] { return CountOf(Bank().PendingMoves()); })
        .describe("How many moves between the bag and the bank wait to be sent; not the bank's card count.");
    global.def("ReqMoveBankCardInfo", [] { Bank().ReqMoveBankCardInfo(); })
        .describe(
            "Sends the noted moves to the server. On success GED_STORAGE_MOVECARD follows and the moves are "
            "forgotten; otherwise GED_SHOW_PROMPT names the fault (\"eMoveCardResult_NotFindCard\" after five "
            "tries, \"eMoveCardResult_CardInTeam\", \"eMoveCardResult_BagNoSpace\", "
            "\"eMoveCardResult_BankNoSpace\") and the moves stay noted.")
        .sends({PktCS_ReqMoveCard::kId});
    global.def("ReqBuyBankCardInfo", [] { SendRequest<PktCS_ReqBuyBank>(); })
        .describe(
            "Asks the server to enlarge the bank. On success the bank holds 5 more at once, "
            "GED_STORAGE_EXTENSION and GED_SHOW_PROMPT \"s_shop_buy_success\" follow, and the user data is "
            "asked again; a failure raises nothing.")
        .sends({PktCS_ReqBuyBank::kId});
}

}  // namespace tavimor
