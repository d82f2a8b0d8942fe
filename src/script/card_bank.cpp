#include "player/card_bank.h"

#include "engine/lua/script_class.h"
#include "player/requests.h"
#include "protocol/card_bank.h"
#include "script/card_values.h"

namespace tavimor {
namespace {

CardBank& Bank() { return Player<CardBank>(); }

constexpr Total kLastTotal = Total::CriticalRate;

// The bank shows no magic defence.
bool Shows(Total total) { return total != Total::MagicDefense; }

lua::Results GetStorageCardByIndex(int32_t index, std::string_view key) {
    const sCardData* card = ElementAt(Bank().List(), index);
    if (!card) return {};
    const std::optional<Total> total = TotalNamed(key, kLastTotal);
    if (!total || !Shows(*total)) return ReadCardField(*card, key);
    // Only cards in the bag have attributes.
    const sCardData* inBag = FindCard(card->id);
    return inBag ? ReadTotal(*inBag, *total, {}) : lua::Results{0};
}

std::vector<lua::Key> StorageCardKeys() {
    std::vector<lua::Key> keys = CardFieldKeys();
    for (int total = 0; const lua::Key& key : TotalKeys(kLastTotal)) {
        if (Shows(static_cast<Total>(total++)))
            keys.push_back({key.name, key.gives, "0 unless the bag holds the card too"});
    }
    return keys;
}

}  // namespace

void RegisterCardBankFunctions(ScriptClass& global) {
    global.def("GetStorageCardCount", "-> count", [] { return CountOf(Bank().List()); });
    global.def<GetStorageCardByIndex>("GetStorageCardByIndex", "index, key -> values...").takesKeys(StorageCardKeys());
    global.def("MoveBagCardToBank", "index", [](int32_t index) { Bank().MoveBagCardToBank(index); });
    global.def("MoveBankCardToBag", "index", [](int32_t index) { Bank().MoveBankCardToBag(index); });
    global.def("GetBankCardCount", "-> count", [] { return CountOf(Bank().PendingMoves()); });
    global.def("ReqMoveBankCardInfo", [] { Bank().ReqMoveBankCardInfo(); }).sends({PktCS_ReqMoveCard::kId});
    global.def("ReqBuyBankCardInfo", [] { SendRequest<PktCS_ReqBuyBank>(); }).sends({PktCS_ReqBuyBank::kId});
}

}  // namespace tavimor
