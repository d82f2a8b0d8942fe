#include "player/card_materials.h"

#include <algorithm>

#include "core/number_list.h"
#include "core/tables/cards.h"
#include "player/user_data.h"
#include "protocol/card_bank.h"
#include "script/getters.h"
#include "script/table_cells.h"

// Picking the cards that an operation uses up, and the card exchange.
namespace tavimor {
namespace {

MaterialSelection& Selection() { return Player<MaterialSelection>(); }

void RegisterMaterialSet(ScriptClass& global, const std::string& suffix, std::set<int32_t> MaterialSelection::*set) {
    global.def("GetMaterialCardList" + suffix, "-> count, indexes...",
               [=] { return std::pair(CountOf(Selection().*set), Selection().*set); });
    global.def("ClearMaterialCardList" + suffix, [=] { (Selection().*set).clear(); });
    global.def("AddMaterialCard" + suffix, "index", [=](int32_t index) { (Selection().*set).insert(index); });
    global.def("RemoveMaterialCard" + suffix, "index", [=](int32_t index) { (Selection().*set).erase(index); });
}

// How many cards of the working copy have at least that quality, and the highest among them.
lua::Results GetMaterialCardHigherCertainStarAmount(int32_t quality) {
    int32_t count = 0;
    int32_t highest = quality;
    for (const int32_t index : Selection().materialCardSetTemp) {
        const sCardData* card = CardAt(index);
        if (!card) return {};
        if (card->quality >= quality) ++count;
        highest = std::max(highest, card->quality);
    }
    return {count, highest};
}

void AddEvolveMaterial(int32_t slot, lua::Untested<int32_t> index) {
    if (int32_t* place = ElementAt(Selection().evolveMaterialList, slot)) *place = index;
}

int32_t GetEvolveMaterialByIndex(int32_t slot) {
    const int32_t* index = ElementAt(Selection().evolveMaterialList, slot);
    return index ? *index : -1;
}

// A script function that says whether another free card of the same template and quality can serve as material.
auto MaterialCheck(bool (*suits)(const sCardData& target, const sCardData& material)) {
    return [=](int32_t index) -> std::optional<bool> {
        const sCardData* target = CardAt(index);
        if (!target) return std::nullopt;
        return std::ranges::any_of(FreeCards(), [&](int32_t other) {
            const sCardData& material = *CardAt(other);
            return other != index && material.templateId == target->templateId && material.quality == target->quality &&
                   suits(*target, material);
        });
    };
}

void RegisterChecks(ScriptClass& global) {
    using Card = const sCardData&;
    global.def("CanHeroResolve", "-> canResolve", [] { return !FreeCards().empty(); });
    global.def("CanHeroBreach", "index -> canBreach",
               MaterialCheck([](Card target, Card material) { return material.breakPoint <= target.breakPoint; }));
    global.def("CanHeroQualityUp", "index -> canQualityUp", MaterialCheck([](Card target, Card material) {
                   return material.breakPoint == target.breakPoint && material.level == target.level;
               }));
    global.def("CanHeroSkillUp", "index -> canSkillUp", MaterialCheck([](Card, Card) { return true; }));
}

std::optional<int32_t> GetCardExchangeProgress(int32_t slot) {
    constexpr int16_t kComplete = 100;
    const int16_t* progress = ElementAt(GetUserInfo().cardExchangeProgress, slot);
    if (!progress) return std::nullopt;
    return *progress == kComplete ? 0 : *progress;
}

void SetCardExchangeProgress(int32_t slot, int16_t value) {
    if (int16_t* progress = ElementAt(GetUserInfo().cardExchangeProgress, slot)) *progress = value;
}

void RegisterExchange(ScriptClass& global) {
    global.def("GetCardExchangeInfo", "id -> column1, column2, column3, column4",
               CellGetter(Table::CardExchanges, DeclaredCells(kCardExchanges)));
    global.def("GetHeroCardNumById", "templateId -> count",
               [](int32_t templateId) { return CountOf(ExchangeableCards(templateId)); });
    global.def<GetExchangeStuffCardById>("GetExchangeStuffCardById", "templateId -> index");
    global.def<ReqExchangeCard>("ReqCardExchange", "exchangeId, first, second, third, value")
        .sends({PktCS_ReqCardExchange::kId});
    global.def<GetCardExchangeProgress>("GetCardExchangeProgress", "slot -> progress");
    global.def<SetCardExchangeProgress>("SetCardExchangeProgress", "slot, value");
    global.def("OnCardExChangeFinished", "indexes",
               [](std::string_view indexes) { Player<Cards>().RemoveCardsAt(string_split(indexes)); });
}

}  // namespace

void RegisterCardMaterialFunctions(ScriptClass& global) {
    RegisterMaterialSet(global, "", &MaterialSelection::materialCardSet);
    RegisterMaterialSet(global, "Temp", &MaterialSelection::materialCardSetTemp);
    global.def("HasMaterialCard", "index -> hasCard",
               [](int32_t index) { return Selection().materialCardSet.contains(index); });
    global.def("InitMaterialCardListTemp", [] { Selection().materialCardSetTemp = Selection().materialCardSet; });
    global.def<GetMaterialCardHigherCertainStarAmount>("GetMaterialCardHigherCertainStarAmount",
                                                       "quality -> count, highestQuality");
    global.def<AddEvolveMaterial>("AddEvolveMaterial", "slot, index");
    global.def("RemoveEvolveMaterial", "slot", [](int32_t slot) { AddEvolveMaterial(slot, {{-1}}); });
    global.def<GetEvolveMaterialByIndex>("GetEvolveMaterialByIndex", "slot -> index");
    RegisterChecks(global);
    RegisterExchange(global);
}

}  // namespace tavimor
