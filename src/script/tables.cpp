#include "base/numbers.h"
#include "core/number_list.h"
#include "core/tables/cards.h"
#include "core/tables/online_rewards.h"
#include "engine/lua/script_class.h"
#include "script/table_cells.h"

// Tables whose content only the scripts use.
namespace tavimor {
namespace {

lua::Results GetSuit(int32_t id, std::string_view key) {
    using enum SuitColumn;
    constexpr size_t kItemsPerSuit = 5;
    const TableRow row = FindRow(Table::Suits, id);
    if (row && key == "desc") return {row.Text(FirstDescription), row.Text(SecondDescription)};
    if (key != "itemId" && key != "itemCount") return {};
    const std::vector<int32_t> list = string_split(row.Text(key == "itemId" ? ItemIds : ItemCounts));
    return list.size() == kItemsPerSuit ? lua::Results().addEach(list) : lua::Results();
}

std::optional<int32_t> GetOnlineCardId(int32_t id, lua::IntAsText position) {
    const TableRow row = FindRow(Table::OnlineRewards, id);
    if (!row) return std::nullopt;
    const std::vector<int32_t> ids = string_split(row.Text(OnlineRewardColumn::CardIds));
    return ElementAt(ids, position.value) ? ids[position] : -1;
}

lua::Results GetArenaReward(int32_t id, std::string_view key) {
    static const Attribute kAttributes[] = {{"RewardType", {IntAt(1)}},
                                            {"RewardArg", {IntAt(2)}},
                                            {"IconPic", {TextAt(3)}},
                                            {"IconFramePic", {TextAt(4)}},
                                            {"RewardCondition", {IntAt(5)}}};
    if (key == "AllRewardNum" && IsLoaded(Table::ArenaRewards)) return {RowCount(Table::ArenaRewards)};
    return ReadAttribute(FindRow(Table::ArenaRewards, id), kAttributes, key);
}

std::vector<Attribute> SkillEffectAttributes(std::initializer_list<Attribute> more) {
    std::vector<Attribute> attributes{
        {"TargetFirstEffect", {TextAt(3)}},    {"TargetFirstAnim", {TextAt(4)}}, {"DamageHitEffect", {TextAt(10)}},
        {"DamageHitAnim", {TextAt(11)}},       {"HealHitEffect", {TextAt(12)}},  {"HealHitAnim", {TextAt(13)}},
        {"HitPointType", {IntAt(16)}},         {"HitSound", {TextAt(23)}},       {"BeforeSkillInterval", {FloatAt(25)}},
        {"AfterSkillInterval", {FloatAt(26)}},
    };
    attributes.insert(attributes.end(), more);
    return attributes;
}

// What is shown as a hero gets ready for a combo skill.
lua::Results GetInSkillReadyInfoById(int32_t cardId) {
    const TableRow card = FindRow(Table::Cards, cardId);
    const TableRow scene = card ? FindRow(Table::SkillReadyScenes, card.Int(CardColumn::ComboId)) : TableRow();
    if (!scene) return {};
    return lua::Results{card.Int(CardColumn::Force)}.append(ReadCells(scene, WholeRow("ttt")));
}

}  // namespace

void RegisterTableFunctions(ScriptClass& global) {
    const auto define = [&](std::string_view name, Table table, std::vector<Attribute> attributes) {
        global.def(name, "id, key -> values...", AttributeGetter(table, std::move(attributes)));
    };
    define("GetTableData_CombatScene", Table::CombatScenes,
           {{"BeginAreaImage", {TextAt(1)}},
            {"BackgroundImage", {TextAt(2)}},
            {"EndAreaImage", {TextAt(3)}},
            {"WinAreaImage", {TextAt(4)}},
            {"PushBGMFile", {TextAt(5)}},
            {"FinalBGMFile", {TextAt(6)}}});
    define("GetTableData_Post", Table::Posts, {{"title", {TextAt(1)}}});
    define("GetTableData_Condition", Table::Conditions,
           {{"Icon", {TextAt(2)}}, {"Effect", {TextAt(3)}}, {"All", {TextAt(2), TextAt(3)}}});
    define("GetTableData_PassiveSkill", Table::PassiveSkills, {{"Name", {TextAt(1)}}, {"Describe", {TextAt(2)}}});
    define("GetTableData_OnlineCards", Table::OnlineRewards,
           {{"CoolDown", {IntAt(OnlineRewardColumn::Minutes)}},
            {"Type", {IntAt(OnlineRewardColumn::Kind)}},
            {"Times", {IntAt(OnlineRewardColumn::Count)}}});
    define("GetTableData_SkillEffect", Table::SkillEffects,
           SkillEffectAttributes({{"All", WholeRow("ttttittfitt--fiittftttttff")}}));
    define(
        "GetTableData_GenSkillEffect", Table::GeneralSkillEffects,
        SkillEffectAttributes(
            {{"SkillName", {TextAt(27)}}, {"Order", {IntAt(28)}}, {"All", WholeRow("ttttittfittttfiittftttttffti")}}));

    global.def("GetTableData_Player", "id -> cell1, cell2, cell3, cell4, cell5",
               CellGetter(Table::PlayerLevels, WholeRow("iiiii")));
    global.def("GetTableData_CardMap", "line -> cell1",
               [](int32_t line) { return ReadCells(RowAt(Table::CardCollection, line), WholeRow("i")); });
    global.def<GetOnlineCardId>("GetTableData_OnlineCardsID", "id, position -> cardId");
    global.def<GetInSkillReadyInfoById>("GetInSkillReadyInfoById", "cardId -> force, column1, column2, column3");
    global.def<GetSuit>("GetTableData_Suit", "id, key -> values...");
    global.def<GetArenaReward>("GetTableData_ArenaReward", "id, key -> value");
}

}  // namespace tavimor
