#include "player/card_bank.h"

#include "engine/lua/script_class.h"
#include "player/requests.h"
#include "script/card_values.h"

namespace tavimor {
namespace {

CardBank& Bank() { return Player<CardBank>(); }

lua::Results GetStorageCardByIndex(int32_t index, std::string_view key) {
    const sCardData* card = ElementAt(Bank().List(), index);
    if (!card) return {};
    const std::optional<Total> total = TotalNamed(key, Total::CriticalRate);
    if (!total || total == Total::MagicDefense) return ReadCardField(*card, key);
    // Only cards in the bag have attributes.
    const sCardData* inBag = FindCard(card->id);
    return inBag ? ReadTotal(*inBag, *total, {}) : lua::Results{0};
}

}  // namespace

void RegisterCardBankFunctions(ScriptClass& global) {
    global.def("GetStorageCardCount", "-> count", [] { return CountOf(Bank().List()); });
    global.def<GetStorageCardByIndex>("GetStorageCardByIndex", "index, key -> values...");
    global.def("MoveBagCardToBank", "index", [](int32_t index) { Bank().MoveBagCardToBank(index); });
    global.def("MoveBankCardToBag", "index", [](int32_t index) { Bank().MoveBankCardToBag(index); });
    global.def("GetBankCardCount", "-> count", [] { return CountOf(Bank().PendingMoves()); });
    global.def("ReqMoveBankCardInfo", [] { Bank().ReqMoveBankCardInfo(); });
    global.def("ReqBuyBankCardInfo", [] { SendRequest<PktCS_ReqBuyBank>(); });
}

}  // namespace tavimor
