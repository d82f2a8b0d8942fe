/*
 * Registers script getters for tables such as battle scenes, posts, skill effects, suits and
 * online rewards. Most are described by data alone: a list of attributes, each a key with its
 * cells and a reference text, from which one local helper makes both the getter and its documented
 * keys. Getters that check a list, join two tables or count rows are functions of their own. Each
 * call looks its row up afresh and keeps nothing for the next one.
 */
#include "base/numbers.h"
#include "core/number_list.h"
#include "core/tables/arena.h"
#include "core/tables/cards.h"
#include "core/tables/combat.h"
#include "core/tables/online_rewards.h"
#include "core/tables/player_levels.h"
#include "core/tables/posts.h"
#include "core/tables/skill_effects.h"
#include "core/tables/skills.h"
#include "engine/lua/script_class.h"
#include "script/getters.h"
#include "script/table_cells.h"

// Tables whose content only the scripts use.
namespace tavimor {
namespace {

// Nothing unless the list has exactly five numbers.
lua::Results SuitItems(TableRow suit, Column column) {
    constexpr size_t kItemsPerSuit = 5;
    const std::vector<int32_t> list = string_split(suit.Text(column));
    // A list of four gives no values at all rather than four, so a script that unpacks five gets
    // either the full set or five nils.
    return list.size() == kItemsPerSuit ? lua::Results().addEach(list) : lua::Results();
}

// Each entry joins a key, its reader and its reference text; ReadByKey in GetSuit and KeysOf at
// the registration share this table, so a new key needs one entry here and nothing else. Readers
// are used in place of plain cells because the item columns must pass the length check of
// SuitItems.
constexpr Keyed<TableRow> kSuit[] = {
    {"itemId", [](auto& suit) { return SuitItems(suit, kSuits["itemId"]); },
     "five numbers: the ids of the suit's items; nothing unless the table lists exactly five"},
    {"itemCount", [](auto& suit) { return SuitItems(suit, kSuits["itemCount"]); },
     "five numbers: the suit's item counts; nothing unless the table lists exactly five"},
    {"desc",
     [](auto& suit) -> lua::Results {
         return {suit.Text(kSuits["desc1"]), suit.Text(kSuits["desc2"])};
     },
     "two texts: the suit's two descriptions"},
};

lua::Results GetSuit(int32_t id, std::string_view key) {
    const TableRow suit = FindRow(Table::Suits, id);
    // The row is a local object whose address is never null, so a missing row has to be turned
    // into a null pointer by hand. The pointer is good only for the length of this call.
    return ReadByKey(kSuit, key, suit ? &suit : nullptr);
}

// Tells two failures apart for the script: no value when the row is missing, -1 when the row
// exists but its list has no such place.
std::optional<int32_t> GetOnlineCardId(int32_t id, lua::IntAsText position) {
    const TableRow row = FindRow(Table::OnlineRewards, id);
    if (!row) return std::nullopt;
    const std::vector<int32_t> ids = string_split(row.Text(kOnlineRewards["cardIds"]));
    // The vector's own [] checks no bounds, so ElementAt has to approve the place first. With a
    // list of three ids, places 0 to 2 give an id, while 3 and -1 both give -1.
    return ElementAt(ids, position.value) ? ids[position] : -1;
}

// Stands outside kArenaRewardKeys because it reads no cell of a row: GetArenaReward answers it on
// its own, and the registration adds it to the documented keys.
constexpr lua::Key kArenaRewardCount{
    "AllRewardNum",
    "how many rewards the table holds, whatever the id (the game loads no arena-reward "
    "table, so this function gives nothing)"};

// Cannot be constexpr as kSuit is: an Attribute owns a vector, and the memory of a filled vector
// may not live on in a compile-time constant.
const Attribute kArenaRewardKeys[] = {
    {"RewardType", {CellAt(kArenaRewards["RewardType"])}, "the reward's type, a number"},
    {"RewardArg", {CellAt(kArenaRewards["RewardArg"])}, "the number that goes with the reward's type"},
    {"IconPic", {CellAt(kArenaRewards["IconPic"])}, "the reward's icon, a text"},
    {"IconFramePic", {CellAt(kArenaRewards["IconFramePic"])}, "the frame around the reward's icon, a text"},
    {"RewardCondition", {CellAt(kArenaRewards["RewardCondition"])}, "the condition for the reward, a number"},
};

lua::Results GetArenaReward(int32_t id, std::string_view key) {
    // Comes before the row lookup since the count does not depend on the id, which may name no
    // row. While the table is not loaded, the key falls through to ReadAttribute, where no
    // attribute has that name, and the result is empty.
    if (key == kArenaRewardCount.name && IsLoaded(Table::ArenaRewards)) return {RowCount(Table::ArenaRewards)};
    return ReadAttribute(FindRow(Table::ArenaRewards, id), kArenaRewardKeys, key);
}

// The keys that both effect tables have, in the columns of `kEffects`.
template <const auto& kEffects>
std::vector<Attribute> SkillEffectAttributes(std::initializer_list<Attribute> more) {
    // Columns are looked up by name in the declaration given as template argument, so the same key
    // may sit in a different column of each effect table.
    std::vector<Attribute> attributes{
        {"TargetFirstEffect", {CellAt(kEffects["TargetFirstEffect"])}, "the effect first shown on the target, a text"},
        {"TargetFirstAnim", {CellAt(kEffects["TargetFirstAnim"])}, "the animation first shown on the target, a text"},
        {"DamageHitEffect",
         {CellAt(kEffects["DamageHitEffect"])},
         "the effect shown where a damaging hit lands, a text"},
        {"DamageHitAnim",
         {CellAt(kEffects["DamageHitAnim"])},
         "the animation shown where a damaging hit lands, a text"},
        {"HealHitEffect", {CellAt(kEffects["HealHitEffect"])}, "the effect shown where a heal lands, a text"},
        {"HealHitAnim", {CellAt(kEffects["HealHitAnim"])}, "the animation shown where a heal lands, a text"},
        {"HitPointType", {CellAt(kEffects["HitPointType"])}, "the hit-point type, a number"},
        {"HitSound", {CellAt(kEffects["HitSound"])}, "the sound of the hit, a text"},
        {"BeforeSkillInterval", {CellAt(kEffects["BeforeSkillInterval"])}, "the pause before the skill, a number"},
        {"AfterSkillInterval", {CellAt(kEffects["AfterSkillInterval"])}, "the pause after the skill, a number"},
    };
    // The keys of the single table follow the shared ones, and the Lua reference gets them in that
    // order.
    attributes.insert(attributes.end(), more);
    return attributes;
}

// What is shown as a hero gets ready for a combo skill.
lua::Results GetInSkillReadyInfoById(int32_t cardId) {
    // Joins two tables: the card's row holds the combo id, and that id finds the row of the scene.
    const TableRow card = FindRow(Table::Cards, cardId);
    // An empty row stands in for a missing card, so the one test below covers a missing card and a
    // missing scene alike.
    const TableRow scene = card ? FindRow(Table::SkillReadyScenes, card.Int(kCards["combin_skill_id"])) : TableRow();
    if (!scene) return {};
    // The force comes from the card and must stay first, as scripts take the values by place. The
    // rest follow the declaration of the scenes table, so a column declared there in addition
    // would reach the scripts too.
    return lua::Results{card.Int(kCards["force"])}.append(ReadCells(scene, DeclaredCells(kSkillReadyScenes)));
}

}  // namespace

void RegisterTableFunctions(ScriptClass& global) {
    // For getters whose keys only read cells of one row. The getter keeps its own copy of the
    // attributes, so it goes on working after this function has returned.
    const auto define = [&](std::string_view name, Table table, std::string_view description,
                            std::vector<Attribute> attributes) {
        // Has to run before the attributes are moved into the getter, which may leave the list
        // empty. The keys stay valid after the move because they view the literals, not the list.
        std::vector<lua::Key> keys = KeysOf(attributes);
        global.def(name, "id, key -> values...", AttributeGetter(table, std::move(attributes)))
            .describe(description)
            .takesKeys(keys);
    };
    define("GetTableData_CombatScene", Table::CombatScenes, "Pictures and music of a battle scene's row.",
           {{"BeginAreaImage",
             {CellAt(kCombatScenes["BeginAreaImage"])},
             "the picture of the area where the battle begins, a text"},
            {"BackgroundImage", {CellAt(kCombatScenes["BackgroundImage"])}, "the picture behind the battle, a text"},
            {"EndAreaImage",
             {CellAt(kCombatScenes["EndAreaImage"])},
             "the picture of the area where the battle ends, a text"},
            {"WinAreaImage", {CellAt(kCombatScenes["WinAreaImage"])}, "the picture of the area shown on a win, a text"},
            {"PushBGMFile",
             {CellAt(kCombatScenes["PushBGMFile"])},
             "the music file played as the battle advances, a text"},
            {"FinalBGMFile", {CellAt(kCombatScenes["FinalBGMFile"])}, "the music file of the final fight, a text"}});
    define("GetTableData_Post", Table::Posts, "The title of a post, the rank that GetUserPeeragesInfo names.",
           {{"title", {CellAt(kPosts["title"])}, "the post's title, a text"}});
    // "All" hands on whatever the declaration lists, so its reference text has to change together
    // with the declared columns.
    define("GetTableData_Condition", Table::Conditions, "How a battle state is shown: its icon and its effect.",
           {{"Icon", {CellAt(kConditions["Icon"])}, "the condition's icon, a text"},
            {"Effect", {CellAt(kConditions["Effect"])}, "the condition's effect, a text"},
            {"All", DeclaredCells(kConditions), "two texts: the icon and the effect"}});
    // With no row to find, ReadCells stops at its first test and the script gets no values;
    // without this entry the same call would fail on a nil function.
    define("GetTableData_PassiveSkill", Table::PassiveSkills,
           "Nothing for any id: the game loads no passive-skill table.",
           {{"Name",
             {CellAt(kPassiveSkills["Name"])},
             "the skill's name, a text (the game loads no passive-skill table, so this function gives nothing)"},
            {"Describe", {CellAt(kPassiveSkills["Describe"])}, "the skill's description, a text"}});
    define("GetTableData_OnlineCards", Table::OnlineRewards, "A line of the rewards for time spent online.",
           {{"CoolDown", {CellAt(kOnlineRewards["CoolDown"])}, "the interval of the reward line, in minutes"},
            {"Type", {CellAt(kOnlineRewards["Type"])}, "the kind of the reward line, 0 or 1"},
            {"Times", {CellAt(kOnlineRewards["Times"])}, "how many rewards the line gives, a number"}});
    // Leaving out columns 12 and 13 shifts the values behind them by two: column 11 is value 11,
    // but column 14 is value 12 and column 26 is value 24. The two left out can still be read by
    // their own keys.
    define("GetTableData_SkillEffect", Table::SkillEffects, "How a profession skill looks and sounds as it hits.",
           SkillEffectAttributes<kSkillEffects>(
               {{"All", DeclaredCells(kSkillEffects, {"HealHitEffect", "HealHitAnim"}),
                 "24 values: the row's columns 1 to 26 in order, without the heal effect and "
                 "animation (columns 12 and 13)"}}));
    // "All" leaves nothing out here, so value n is column n. Scripts cannot unpack it with the
    // places used for GetTableData_SkillEffect, where the later values sit two places lower.
    define("GetTableData_GenSkillEffect", Table::GeneralSkillEffects,
           "How a general skill looks and sounds as it hits, its name and its order.",
           SkillEffectAttributes<kGeneralSkillEffects>(
               {{"SkillName", {CellAt(kGeneralSkillEffects["SkillName"])}, "the skill's name, a text"},
                {"Order", {CellAt(kGeneralSkillEffects["Order"])}, "the skill's order, a number"},
                {"All", DeclaredCells(kGeneralSkillEffects), "28 values: the row's columns 1 to 28 in order"}}));

    // Takes no key, so the list of cells is made once, at registration, and kept in the getter.
    global
        .def("GetTableData_Player", "id -> number1, number2, number3, number4, number5",
             CellGetter(Table::PlayerLevels, DeclaredCells(kPlayerLevels)))
        .describe("Cells 1 to 5 of that row of the player levels table, as numbers; the tables page names them.");
    // Finds its row with RowAt, by line, where CellGetter would search by record id; hence the
    // lambda.
    global
        .def("GetTableData_CardMap", "line -> number1",
             [](int32_t line) { return ReadCells(RowAt(Table::CardCollection, line), DeclaredCells(kCardCollection)); })
        .describe("Nothing for any line: the game loads no card-collection table.");
    global.def<GetOnlineCardId>("GetTableData_OnlineCardsID", "id, position -> cardId")
        .describe(
            "The card id at that place, from 0, of the online-reward line's card list; -1 past its end or "
            "below 0, and nothing for a line that the table lacks.");
    global.def<GetInSkillReadyInfoById>("GetInSkillReadyInfoById", "cardId -> force, text1, text2, text3")
        .describe(
            "For the card of that template id: its force, then the three texts of the skill-ready scenes "
            "row of its combo id, which the library only hands on; nothing without a card or a row.");
    global.def<GetSuit>("GetTableData_Suit", "id, key -> values...")
        .describe("An equipment suit's items, their counts or its descriptions.")
        .takesKeys(KeysOf(kSuit));
    std::vector<lua::Key> arenaRewardKeys = KeysOf(kArenaRewardKeys);
    // Put at the front, the count leads the documented keys, ahead of those that need a row.
    arenaRewardKeys.insert(arenaRewardKeys.begin(), kArenaRewardCount);
    global.def<GetArenaReward>("GetTableData_ArenaReward", "id, key -> value")
        .describe("Nothing for any id or key: the game loads no arena-reward table.")
        .takesKeys(arenaRewardKeys);
}

}  // namespace tavimor
