#include "core/number_list.h"
#include "core/tables/cards.h"
#include "core/tables/monsters.h"
#include "player/card_attributes.h"
#include "script/getters.h"
#include "script/table_cells.h"

// The card table and its companions.
namespace tavimor {
namespace {

using lua::Results;

// The misspellings are the scripts'.
Results GetCard(int32_t templateId, std::string_view key) {
    using enum CardColumn;
    static const Attribute kAttributes[] = {
        {"id", {IntAt(0)}},
        {"name", {TextAt(Name)}},
        {"desc", {TextAt(2)}},
        {"headicon_coord", {TextAt(HeadIcon)}},
        {"thinbody_img", {TextAt(4)}},
        {"halfbody_img", {TextAt(5)}},
        {"fullbody_img", {TextAt(6)}},
        {"prof_icon", {TextAt(ProfessionIcon)}},
        {"smallcardframe", {TextAt(8)}},
        {"bigcardframe", {TextAt(9)}},
        {"force", {IntAt(Force)}},
        {"gain_source", {TextAt(11)}},
        {"quality", {IntAt(Quality)}},
        {"max_quality", {IntAt(13)}},
        {"max_breach", {IntAt(15)}},
        {"army_id", {IntAt(16)}},
        {"prof", {TextAt(17)}},
        {"prof_id", {IntAt(Profession)}},
        {"need_forage", {IntAt(19)}},
        {"exp_type", {IntAt(ExperienceType)}},
        {"decompose_credit", {IntAt(21)}},
        {"effect_id", {IntAt(22)}},
        {"terrain_id", {TextAt(23)}},
        {"general_skill", {TextAt(24)}},
        {"general_skill_rate", {TextAt(25)}},
        {"prof_skill", {FirstAt(ProfessionSkills)}},
        {"prof_skill_rate", {TextAt(27)}},
        {"hero_skill", {FirstAt(GeneralSkills)}},
        {"hero_skill_rate", {TextAt(29)}},
        {"leader_skill", {FirstAt(CaptainSkills)}},
        {"leader_skill_rate", {TextAt(31)}},
        {"combin_skill_id", {IntAt(ComboId)}},
        {"max_level", {FirstAt(MaxLevelByStage)}},
        {"hpbase", {FloatAt(HpBase)}},
        {"attackbase", {FloatAt(AttackBase)}},
        {"hpadd_levelup", {FloatAt(HpGrowth)}},
        {"attackadd_levelup", {FloatAt(AttackGrowth)}},
        {"defendbase", {FloatAt(DefenseBase)}},
        {"magic_defendbase", {FloatAt(MagicDefenseBase)}},
        {"byphysical_damage_revise", {FloatAt(44)}},
        {"bymagic_damage_revise", {FloatAt(45)}},
        {"curebase", {IntAt(46)}},
        {"cure_revise", {IntAt(47)}},
        {"hitbase", {IntAt(HitRate)}},
        {"dodgebase", {IntAt(DodgeRate)}},
        {"celertiybase", {FloatAt(CelerityBase)}},
        {"criticalbase", {IntAt(CriticalRate)}},
        {"prof_modulus", {FloatAt(DefenseFactor)}},
        {"physical_modulus", {FloatAt(54)}},
        {"force_modulus", {FloatAt(55)}},
        {"intelligence_modulus", {FloatAt(56)}},
        {"celerity2hit_modulus", {FloatAt(57)}},
        {"celerity2dodge_modulus", {FloatAt(58)}},
        {"celerity2speed_modulus", {FloatAt(59)}},
        {"celerity2critical_modulus", {FloatAt(60)}},
        {"shortname", {TextAt(ShortName)}},
        {"canDecompose", {IntAt(66)}},
        {"cardgrade", {IntAt(68)}},
        {"cardtype", {IntAt(69)}},
        {"annmial_id", {IntAt(72)}},
    };
    const TableRow card = FindRow(Table::Cards, templateId);
    return string_split(card.Text(MaxLevelByStage)).empty() ? Results() : ReadAttribute(card, kAttributes, key);
}

Results BaseAttributes(TableRow card) {
    using enum CardColumn;
    const auto base = [&](CardColumn column) { return RoundAttribute(card.Float(column)); };
    const int32_t attack = AttackKindOf(card) == AttackKind::None ? 0 : base(AttackBase);
    return {base(HpBase), attack, base(DefenseBase), base(MagicDefenseBase), base(CelerityBase)};
}

std::optional<int32_t> GetLevelCell(int32_t level, int32_t column) {
    const TableRow row = FindRow(Table::CardLevels, level);
    const std::span<const TabEleData> cells = row.Cells();
    return ElementAt(cells, column) ? std::optional(row.Int(column)) : std::nullopt;
}

// Whatever the key.
Results GetMonsterName(int32_t monsterId, std::string_view) {
    const TableRow monster = FindRow(Table::Monsters, monsterId);
    const TableRow card = monster ? FindRow(Table::Cards, monster.Int(MonsterColumn::CardId)) : TableRow();
    return card ? Results{card.Text(CardColumn::Name)} : Results();
}

auto StageGetter(CardColumn column) {
    return [=](int32_t templateId, int32_t stage) {
        return ValueForStage(FindRow(Table::Cards, templateId), column, stage);
    };
}

// 1 when the first has the advantage, 2 when the second has, else 0.
std::optional<int32_t> GetRestriction(int32_t first, int32_t second) {
    enum class RestrictionColumn { Beats = 1 };
    const TableRow firstRow = FindRow(Table::Restrictions, first);
    const TableRow secondRow = FindRow(Table::Restrictions, second);
    if (!firstRow || !secondRow) return std::nullopt;
    if (firstRow.Int(RestrictionColumn::Beats) == second) return 1;
    return secondRow.Int(RestrictionColumn::Beats) == first ? 2 : 0;
}

}  // namespace

void RegisterCardTableFunctions(ScriptClass& global) {
    using enum CardEvolutionColumn;
    global.def<GetCard>("GetTableData_Card", "templateId, key -> value");
    global.def("GetTableData_CardInfo", "templateId -> hpBase, attackBase, defenseBase, magicDefenseBase, celerityBase",
               RowGetter(Table::Cards, BaseAttributes));
    global.def("GetMaxLevelByBreakPoint", "templateId, stage -> maxLevel", StageGetter(CardColumn::MaxLevelByStage));
    global.def("GetCardSoulByBreakPoint", "templateId, stage -> cardSoul", StageGetter(CardColumn::SoulByStage));
    global.def<GetLevelCell>("GetTableData_CardLevelUp", "level, column -> value");
    global.def<GetMonsterName>("GetTableData_Monster", "monsterId, key -> name");
    global.def("GetTableData_CardEvolution", "templateId, key -> value",
               AttributeGetter(Table::CardEvolution, {{"evolved_card_id", {IntAt(EvolvedId)}},
                                                      {"evolved_money_modulus", {IntAt(EvolveMoneyModulus)}},
                                                      {"skillup_money_modulus", {IntAt(SkillUpMoneyModulus)}}}));
    global.def("GetTableData_CardFightStand", "id -> value", CellGetter(Table::CardFightStands, WholeRow("i")));
    global.def<GetRestriction>("GetRestriction", "first, second -> advantage");
}

}  // namespace tavimor
