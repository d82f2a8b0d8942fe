/*
 * Handles the cards that an operation is to use up, from picking them to the card exchange.
 * Scripts share one MaterialSelection, whose two sets of card indexes get the same four functions
 * from RegisterMaterialSet. A screen can fill the working copy with InitMaterialCardListTemp, then
 * edit and count it while the selection stays as it was. The Can... checks do not look at the
 * selection: they search the player's free cards. As the sets hold indexes and not card ids, a
 * change of the card list can leave them pointing at other cards.
 */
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

// What the reference says of the four functions of each selection.
struct MaterialSetTexts {
    const char* get;
    const char* clear;
    const char* add;
    const char* remove;
};

// The texts are matched by position: get, clear, add, remove. All four have the same type, so a
// swapped pair would still compile and merely describe the wrong function.
constexpr MaterialSetTexts kMaterialSetTexts{
    "The card indexes that the screen has picked as materials, lowest first, after their count. The selection is "
    "kept only here and is not moved when the card list changes.",
    "Empties the material selection.",
    "Adds that card index to the material selection, once; the card is not checked.",
    "Takes that card index out of the material selection.",
};

constexpr MaterialSetTexts kWorkingCopyTexts{
    "As GetMaterialCardList, for the working copy of the selection that a screen may discard; "
    "InitMaterialCardListTemp fills it from the selection.",
    "Empties the working copy of the material selection.",
    "Adds that card index to the working copy of the material selection.",
    "Takes that card index out of the working copy of the material selection.",
};

// The pointer to member picks the set, and the suffix makes the names, such as
// GetMaterialCardListTemp. The lambdas capture the pointer by value, since they outlive this call,
// and ask Selection() anew each time they run, so none of them holds on to a particular set.
void RegisterMaterialSet(ScriptClass& global, const std::string& suffix, std::set<int32_t> MaterialSelection::*set,
                         const MaterialSetTexts& texts) {
    // The count and the indexes become separate results. As a std::set is sorted, adding 5 and
    // then 2 gives 2, 2, 5: the count first, then both indexes.
    global
        .def("GetMaterialCardList" + suffix, "-> count, indexes...",
             [=] { return std::pair(CountOf(Selection().*set), Selection().*set); })
        .describe(texts.get);
    global.def("ClearMaterialCardList" + suffix, [=] { (Selection().*set).clear(); }).describe(texts.clear);
    // A std::set takes an index once, so adding it again changes nothing, just as erasing an
    // absent one does below.
    global.def("AddMaterialCard" + suffix, "index", [=](int32_t index) { (Selection().*set).insert(index); })
        .describe(texts.add);
    global.def("RemoveMaterialCard" + suffix, "index", [=](int32_t index) { (Selection().*set).erase(index); })
        .describe(texts.remove);
}

// How many cards of the working copy have at least that quality, and the highest among them.
lua::Results GetMaterialCardHigherCertainStarAmount(int32_t quality) {
    int32_t count = 0;
    // Starts at the quality asked, so that lower cards cannot pull it down. For quality 3, cards
    // of 2, 4 and 5 give 2 and 5; two cards of quality 2 give 0 and 3.
    int32_t highest = quality;
    for (const int32_t index : Selection().materialCardSetTemp) {
        const sCardData* card = CardAt(index);
        // One index without a card ends the whole call without results, even if other cards were
        // already counted.
        if (!card) return {};
        if (card->quality >= quality) ++count;
        highest = std::max(highest, card->quality);
    }
    return {count, highest};
}

void AddEvolveMaterial(int32_t slot, lua::Untested<int32_t> index) {
    // A slot that the list lacks is ignored, and the caller is not told.
    if (int32_t* place = ElementAt(Selection().evolveMaterialList, slot)) *place = index;
}

int32_t GetEvolveMaterialByIndex(int32_t slot) {
    const int32_t* index = ElementAt(Selection().evolveMaterialList, slot);
    // The same -1 stands for a slot that does not exist and for one that was emptied.
    return index ? *index : -1;
}

// A script function that says whether another free card of the same template and quality can serve as material.
auto MaterialCheck(bool (*suits)(const sCardData& target, const sCardData& material)) {
    // suits is a plain function pointer, so only lambdas without captures can be passed for it. It
    // is copied into the returned function, which runs long after this call has ended.
    return [=](int32_t index) -> std::optional<bool> {
        const sCardData* target = CardAt(index);
        // An index without a card gives no result, which a script can tell from false, the answer
        // when no material is found.
        if (!target) return std::nullopt;
        return std::ranges::any_of(FreeCards(), [&](int32_t other) {
            // FreeCards gives indexes into the card list, and the pointer is used untested because
            // the list does not change between the two calls.
            const sCardData& material = *CardAt(other);
            // The target may be free itself, so without the first test it would count as its own
            // material. Template and quality are compared for all users of this function, and
            // suits only adds to them.
            return other != index && material.templateId == target->templateId && material.quality == target->quality &&
                   suits(*target, material);
        });
    };
}

void RegisterChecks(ScriptClass& global) {
    using Card = const sCardData&;
    global.def("CanHeroResolve", "-> canResolve", [] { return !FreeCards().empty(); })
        .describe("Whether any card could be broken up: one in no team, not in the arena and not protected.");
    // For a target at breach stage 2, a material at stage 1 or 2 will do and one at stage 3 will
    // not.
    global
        .def("CanHeroBreach", "index -> canBreach",
             MaterialCheck([](Card target, Card material) { return material.breakPoint <= target.breakPoint; }))
        .describe(
            "Whether another free card (in no team and neither locked) of the same template and quality, and "
            "a breach stage no higher, could serve as the breach material of the card at that index.");
    global
        .def("CanHeroQualityUp", "index -> canQualityUp", MaterialCheck([](Card target, Card material) {
                 // Both must be equal, not merely no higher: a target at stage 2 and level 40 is
                 // not served by a material at stage 2 and level 39.
                 return material.breakPoint == target.breakPoint && material.level == target.level;
             }))
        .describe("As CanHeroBreach, for a material of the same template, quality, breach stage and level.");
    // Adds no condition of its own, so a material of a higher breach stage or another level also
    // counts.
    global.def("CanHeroSkillUp", "index -> canSkillUp", MaterialCheck([](Card, Card) { return true; }))
        .describe("As CanHeroBreach, for a material of the same template and quality.");
}

std::optional<int32_t> GetCardExchangeProgress(int32_t slot) {
    constexpr int16_t kComplete = 100;
    const int16_t* progress = ElementAt(GetUserInfo().cardExchangeProgress, slot);
    if (!progress) return std::nullopt;
    // 99 reads as 99 but 100 as 0, so a script cannot tell a finished slot from one not begun, not
    // even just after setting it to 100.
    return *progress == kComplete ? 0 : *progress;
}

void SetCardExchangeProgress(int32_t slot, int16_t value) {
    // value has already been cut to 16 bits here: 65636 arrives as 100 and then reads back as 0. A
    // slot outside the list is ignored.
    if (int16_t* progress = ElementAt(GetUserInfo().cardExchangeProgress, slot)) *progress = value;
}

void RegisterExchange(ScriptClass& global) {
    global
        .def("GetCardExchangeInfo", "id -> column1, column2, column3, column4",
             CellGetter(Table::CardExchanges, DeclaredCells(kCardExchanges)))
        .describe(
            "Columns 1 to 4 of that row of the card exchange table: a number, a text and two numbers, whose "
            "meaning the game's data gives.");
    // Counts the whole list that ExchangeableCards returns, so a template of which the player has
    // no such card gives 0 and not an empty result.
    global
        .def("GetHeroCardNumById", "templateId -> count",
             [](int32_t templateId) { return CountOf(ExchangeableCards(templateId)); })
        .describe(
            "How many of the player's cards of that template could be given in an exchange: those in no "
            "team and not protected by the player.");
    global.def<GetExchangeStuffCardById>("GetExchangeStuffCardById", "templateId -> index")
        .describe(
            "The card index of the least valuable of those cards (lowest quality, breach stage and level), "
            "or -1 when there is none.");
    global.def<ReqExchangeCard>("ReqCardExchange", "exchangeId, firstIndex, secondIndex, thirdIndex, value")
        .describe(
            "Asks the server for that exchange, giving the three cards at those card indexes and the last "
            "number as they are; nothing is sent when one of them has no card. On success the card list is asked again "
            "and GED_CARD_EXCHANGE_SUCCESS follows "
            "with the answer's value; OnCardExChangeFinished removes the cards given at once. A refusal raises "
            "nothing.")
        .sends({PktCS_ReqCardExchange::kId});
    global.def<GetCardExchangeProgress>("GetCardExchangeProgress", "slot -> progress")
        .describe("The progress of exchange slot 0 to 3, from the player's record at login; 100, done, reads as 0.");
    global.def<SetCardExchangeProgress>("SetCardExchangeProgress", "slot, value")
        .describe(
            "Sets the progress of exchange slot 0 to 3 on this device (its low 16 bits), until the next user "
            "data.");
    // The indexes go over in one call because each removal moves the later cards down. Taking
    // "0|1|2" one by one from the cards A, B, C and D would remove A, then C, then find nothing at
    // 2, and so leave B behind.
    global
        .def("OnCardExChangeFinished", "indexes",
             [](std::string_view indexes) { Player<Cards>().RemoveCardsAt(string_split(indexes)); })
        .describe(
            "Removes the cards at those indexes, a text such as \"0|1|2\", all as they stood before the "
            "call; an index with no card is skipped.");
}

}  // namespace

void RegisterCardMaterialFunctions(ScriptClass& global) {
    // Each member has to go with its own suffix and texts; a mix-up would still compile, and
    // scripts would edit the other set.
    RegisterMaterialSet(global, "", &MaterialSelection::materialCardSet, kMaterialSetTexts);
    RegisterMaterialSet(global, "Temp", &MaterialSelection::materialCardSetTemp, kWorkingCopyTexts);
    // Looks in the selection alone; an index added only to the working copy is not found.
    global
        .def("HasMaterialCard", "index -> hasCard",
             [](int32_t index) { return Selection().materialCardSet.contains(index); })
        .describe("Whether that card index is in the material selection.");
    // Replaces the whole working copy, so earlier edits to it are lost. The two sets are separate
    // afterwards, and a change to one does not reach the other.
    global.def("InitMaterialCardListTemp", [] { Selection().materialCardSetTemp = Selection().materialCardSet; })
        .describe("Makes the working copy a copy of the material selection.");
    global
        .def<GetMaterialCardHigherCertainStarAmount>("GetMaterialCardHigherCertainStarAmount",
                                                     "quality -> count, highestQuality")
        .describe(
            "How many cards of the working copy have at least that quality, and the highest quality among "
            "them (the quality asked when none has). Nothing when an index of the copy has no card.");
    global.def<AddEvolveMaterial>("AddEvolveMaterial", "slot, index")
        .describe(
            "Puts that card index into an evolution material slot; the game makes no slots, so this does "
            "nothing.");
    global.def("RemoveEvolveMaterial", "slot", [](int32_t slot) { AddEvolveMaterial(slot, {{-1}}); })
        .describe("Empties an evolution material slot (-1); as AddEvolveMaterial, it does nothing.");
    global.def<GetEvolveMaterialByIndex>("GetEvolveMaterialByIndex", "slot -> index")
        .describe("The card index in that evolution material slot: always -1, as there are no slots.");
    RegisterChecks(global);
    RegisterExchange(global);
}

}  // namespace tavimor
