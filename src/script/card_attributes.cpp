/*
 * Answers scripts that ask for a card's attributes, present or hypothetical, without changing the
 * card. The usual path turns an index into a card and a key into a Total, then lets ReadTotal
 * reckon the value from a set of options and an equipment bonus. ReadUnequipped and ReadEquipped
 * hold those shared lookups, and the previews of points, levels and breach differ only in the
 * options that they pass. GetHeroAttrByQualityUp goes through PreviewEvolution instead, and
 * GetValueUseEquip sums its own equipment bonus.
 */
#include <algorithm>
#include <iterator>

#include "core/number_list.h"
#include "engine/lua/script_class.h"
#include "player/equipment.h"
#include "script/card_values.h"

// A card's attributes, as they are and as they would be.
namespace tavimor {
namespace {

using lua::Results;

// last is the highest Total that the calling function answers for, itself included; a key beyond
// it counts as unknown and gives no results. The card's table row is not tested here as it is in
// ReadEquipped, so a card without one still reaches ReadTotal.
Results ReadUnequipped(const sCardData* card, std::string_view key, Total last, const AttributeOptions& options) {
    const std::optional<Total> total = TotalNamed(key, last);
    return card && total ? ReadTotal(*card, *total, {.options = options}) : Results();
}

// depth is taken by value because its equipment is filled in here. Whatever bonus a caller put
// there is overwritten by the card's own, which is why GetValueUseEquip calls ReadTotal directly.
Results ReadEquipped(int32_t index, std::string_view key, Total last, Depth depth = {.options = kFullDepth}) {
    const sCardData* card = CardAt(index);
    const std::optional<Total> total = TotalNamed(key, last);
    if (!card || !card->Row() || !total) return {};
    depth.equipment = GetTeamMemberEquipAddById(card->id);
    return ReadTotal(*card, *total, depth);
}

// Tries three sources: the highest level, which returns alone, then the card's own fields, then
// the totals. The last two are appended, so a key known to both would give the field's value first
// and the total after it.
Results GetHeroBaseInfo(int32_t index, std::string_view key) {
    const sCardData* card = CardAt(index);
    if (!card) return {};
    if (key == kMaxLevelKey.name) return {GetMaxLevelByCardInfo(*card)};
    return ReadCardField(*card, key).append(ReadUnequipped(card, key, Total::CriticalRate, {}));
}

// Has to list the same three sources that GetHeroBaseInfo reads, up to the same last Total, or the
// reference and the function drift apart.
std::vector<lua::Key> BaseInfoKeys() {
    std::vector<lua::Key> keys = CardFieldKeys();
    keys.push_back(kMaxLevelKey);
    std::ranges::copy(TotalKeys(Total::CriticalRate), std::back_inserter(keys));
    return keys;
}

Results GetHeroBaseInfo_Inherit(int32_t index, std::string_view key) {
    return ReadUnequipped(CardAt(index), key, Total::Celerity, kFullDepth);
}

// The limit here is not the one of GetHeroBaseInfo_Inherit, so the two functions do not answer the
// same set of keys.
Results GetHeroBaseInfoEx(int32_t index, std::string_view key) {
    return ReadEquipped(index, key, Total::DeCriticalRate);
}

Results GetHeroEvolveBaseInfo(int32_t index, std::string_view key) {
    return ReadEquipped(index, key, Total::MagicDefense);
}

// Four extra points, and a fifth number that is 1 for no points at all. This screen divides the rates itself.
Results GetHeroAttrByAllotPoint(int32_t index, std::string_view key, std::string_view text) {
    const std::vector<int32_t> numbers = string_split(text);
    // Starts from the default options and not from kFullDepth, which keeps the treasures' points
    // out; only the post bonus is switched on.
    AttributeOptions options{.usePostBonus = true};
    // The smaller of the two sizes bounds the copy, so a long text cannot write past extra and a
    // short one leaves the remaining places as they were. "3|0|2" fills three places and leaves
    // celerity without extra points.
    std::copy_n(numbers.begin(), std::min(numbers.size(), options.extra.size()), options.extra.begin());
    // Only a text of exactly five numbers can set this: "5|0|0|0|1" does, while in "5|0|0|1" the 1
    // is the fourth number and counts as celerity. The size is tested first, so back() is not
    // called on an empty list.
    options.noPoints = numbers.size() == options.extra.size() + 1 && numbers.back() == 1;
    // With a divisor of 1, an equipment hit figure of 250 adds 250 here, where GetHeroBaseInfoEx
    // adds 2.5.
    return ReadEquipped(index, key, Total::CriticalRate, {.options = options, .rateDivisor = 1});
}

// Copies the shared keys, since the notes are changed for this function alone.
std::vector<lua::Key> AllotPointKeys() {
    const std::span<const lua::Key> totals = TotalKeys(Total::CriticalRate);
    std::vector<lua::Key> keys(totals.begin(), totals.end());
    // Uses a Total as a position in the list, so the keys must stand in the order of the enum. All
    // keys from HitRate to the end are taken for rates, which holds as long as the list stops at
    // CriticalRate.
    for (size_t rate = static_cast<size_t>(Total::HitRate); rate < keys.size(); ++rate)
        keys[rate].note = "with its equipment's part not divided by 100";
    return keys;
}

// levels is handed on as given; nothing here holds it to the card's highest level.
Results GetHeroAttrByUpgrade(int32_t index, std::string_view key, int32_t levels) {
    AttributeOptions options = kFullDepth;
    options.levelAdd = levels;
    return ReadEquipped(index, key, Total::MagicDefense, {.options = options});
}

Results GetHeroAttrByBreach(int32_t index, std::string_view key) {
    AttributeOptions options = kFullDepth;
    // A card at stage 2 is reckoned as if at stage 3, and its own breakPoint stays 2. WrappingAdd
    // avoids signed overflow at the largest value. Without a card the option stays unset, and
    // ReadEquipped then finds no card either and gives nothing.
    if (const sCardData* card = CardAt(index)) options.breachOverride = WrappingAdd(card->breakPoint, 1);
    return ReadEquipped(index, key, Total::Attack, {.options = options});
}

std::optional<int32_t> GetHeroAttrByQualityUp(int32_t index, std::string_view key) {
    const sCardData* card = CardAt(index);
    const std::optional<Total> total = TotalNamed(key, Total::Attack);
    // The preview is reckoned only once both the card and the key are known; a failed lookup and a
    // failed preview end in the same empty result.
    const std::optional<EvolvedAttributes> evolved = card && total ? PreviewEvolution(*card) : std::nullopt;
    if (!evolved) return std::nullopt;
    // Two cases are enough, because the limit Total::Attack above lets only hp and attack through.
    return total == Total::Hp ? evolved->hp : evolved->attack;
}

Results GetValueUseEquip(int32_t index, lua::IntAsText weapon, int32_t book, int32_t clothes, int32_t horse) {
    const sCardData* card = CardAt(index);
    if (!card || !card->Row()) return {};
    EquipmentBonus bonus;
    // The pieces are found by id among the player's equipment, whoever wears them. The ids are not
    // compared with each other, so one given twice is added twice.
    for (const int32_t equipId : {weapon.value, book, clothes, horse}) {
        if (const sEquipmentInfo* piece = Player<Equipment>().Find(equipId)) bonus.Add(*piece);
    }
    using enum Total;
    Results results;
    // This order is that of the results in the registered signature. Scripts take them by
    // position, so a Total moved or inserted here changes what they read.
    for (const Total total :
         {Hp, Attack, Defense, MagicDefense, HitRate, DodgeRate, CriticalRate, DeCriticalRate, Celerity})
        results.append(ReadTotal(*card, total, {.options = kFullDepth, .equipment = bonus}));
    return results;
}

}  // namespace

// The limit in each TotalKeys call below repeats the one that the function itself passes, such as
// Total::Attack for GetHeroAttrByBreach. If only one of the two is changed, the reference lists a
// key that reads nothing or hides one that works.
void RegisterCardAttributeFunctions(ScriptClass& global) {
    global.def<GetHeroBaseInfo>("GetHeroBaseInfo", "index, key -> values...")
        .describe(
            "What the key reads of the card at that index of the card list: its own fields, as the server's card "
            "list sent them, and its attributes at the shallowest of three depths, from the card table's bases and "
            "growth at its level and breach stage with only its allotted points; defence and magic defence include "
            "the bonus of the player's post, hp and attack do not. GetHeroBaseInfo_Inherit adds the treasures' "
            "points and the post bonus, GetHeroBaseInfoEx the equipment. The rates are the card table's.")
        .takesKeys(BaseInfoKeys());
    global.def<GetHeroBaseInfo_Inherit>("GetHeroBaseInfo_Inherit", "index, key -> value")
        .describe(
            "The card's attributes at the middle depth: its allotted points and the points that the "
            "treasures add, with the bonus of the player's post; no equipment.")
        .takesKeys(TotalKeys(Total::Celerity));
    global.def<GetHeroBaseInfoEx>("GetHeroBaseInfoEx", "index, key -> value")
        .describe(
            "The card's attributes at the deepest depth, as it fights: GetHeroBaseInfo_Inherit's with what its "
            "equipment adds; the equipment's hit, dodge and critical figures are added divided by 100 (250 "
            "adds 2.5). Nothing when the card's row is missing from the card table.")
        .takesKeys(TotalKeys(Total::DeCriticalRate));
    global.def<GetHeroEvolveBaseInfo>("GetHeroEvolveBaseInfo", "index, key -> value")
        .describe("The same as GetHeroBaseInfoEx, for the four keys that the evolution screen shows.")
        .takesKeys(TotalKeys(Total::MagicDefense));
    global.def<GetHeroAttrByAllotPoint>("GetHeroAttrByAllotPoint", "index, key, points -> value")
        .describe(
            "What the card's attribute would be with extra points allotted, with the post bonus and its "
            "equipment: points is a text \"force|intelligence|physique|celerity\", a missing number counting "
            "0; a fifth number 1 leaves all points out. The treasures' points are not counted.")
        .takesKeys(AllotPointKeys());
    global.def<GetHeroAttrByUpgrade>("GetHeroAttrByUpgrade", "index, key, levels -> value")
        .describe(
            "What the card's attribute would be that many levels higher, as GetHeroBaseInfoEx reckons it; a "
            "card at its highest level shows its present value.")
        .takesKeys(TotalKeys(Total::MagicDefense));
    global.def<GetHeroAttrByBreach>("GetHeroAttrByBreach", "index, key -> value")
        .describe("What the card's hp or attack would be after its next breach, as GetHeroBaseInfoEx reckons it.")
        .takesKeys(TotalKeys(Total::Attack));
    global.def<GetHeroAttrByQualityUp>("GetHeroAttrByQualityUp", "index, key -> value")
        .describe(
            "What the card's hp or attack would be once evolved: the evolved template's bases and growth at "
            "the card's level, with its allotted points and the post bonus, rounded; no breach factor, treasure "
            "or equipment. Nothing when the evolved template, the profession or the post has no row.")
        .takesKeys(TotalKeys(Total::Attack));
    global
        .def<GetValueUseEquip>("GetValueUseEquip",
                               "index, weaponId, bookId, clothesId, horseId -> hp, attack, defense, magicDefense, "
                               "hitRate, dodgeRate, criticalRate, criticalResistance, celerity")
        .describe(
            "The card's attributes as GetHeroBaseInfoEx reckons them, but with the four pieces of equipment "
            "of those ids in place of its own, to compare a change; an id that the bag lacks adds nothing.");
}

}  // namespace tavimor
