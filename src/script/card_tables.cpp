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
using enum CardColumn;

// The misspellings are the scripts'.
const std::vector<Attribute> kCard = {
    {"id", {IntAt(0)}, "the template id, a number"},
    {"name", {TextAt(Name)}, "the card's name, a text"},
    {"desc", {TextAt(2)}, "its description, a text"},
    {"headicon_coord", {TextAt(HeadIcon)}, "its head icon, a text"},
    {"thinbody_img", {TextAt(4)}, "its slim body image, a text"},
    {"halfbody_img", {TextAt(5)}, "its half-body image, a text"},
    {"fullbody_img", {TextAt(6)}, "its full-body figure, a text"},
    {"prof_icon", {TextAt(ProfessionIcon)}, "its profession's icon, a text"},
    {"smallcardframe", {TextAt(8)}, "its small card frame, a text"},
    {"bigcardframe", {TextAt(9)}, "its big card frame, a text"},
    {"force", {IntAt(Force)}, "the force that it belongs to, a number"},
    {"gain_source", {TextAt(11)}, "where it can be gained, a text"},
    {"quality", {IntAt(Quality)}, "its star quality, a number"},
    {"max_quality", {IntAt(13)}, "its highest star quality, a number"},
    {"max_breach", {IntAt(15)}, "its highest breach stage, a number"},
    {"army_id", {IntAt(16)}, "its army, a number"},
    {"prof", {TextAt(17)}, "its profession's name, a text"},
    {"prof_id", {IntAt(Profession)}, "its profession, a number: 0 to 5 fight with physical attack, 6 to 9 with magic"},
    {"need_forage", {IntAt(19)}, "the forage that it needs, a number"},
    {"exp_type", {IntAt(ExperienceType)}, "its experience type, a number from 1 to 4"},
    {"decompose_credit", {IntAt(21)}, "the credit that decomposing it gives, a number"},
    {"effect_id", {IntAt(22)}, "its effect, a number"},
    {"terrain_id", {TextAt(23)}, "its terrains, a text"},
    {"general_skill", {TextAt(24)}, "its general skills, a text"},
    {"general_skill_rate", {TextAt(25)}, "the rates of its general skills, a text"},
    {"prof_skill", {FirstAt(ProfessionSkills)}, "the id of its profession skill, a number"},
    {"prof_skill_rate", {TextAt(27)}, "the rates of its profession skills, a text"},
    {"hero_skill", {FirstAt(GeneralSkills)}, "the id of its hero skill, a number"},
    {"hero_skill_rate", {TextAt(29)}, "the rates of its hero skills, a text"},
    {"leader_skill", {FirstAt(CaptainSkills)}, "the id of its captain skill, a number"},
    {"leader_skill_rate", {TextAt(31)}, "the rates of its captain skills, a text"},
    {"combin_skill_id", {IntAt(ComboId)}, "its combo id, which combos list among their members, a number"},
    {"max_level", {FirstAt(MaxLevelByStage)}, "its highest level at breach stage 1, a number"},
    {"hpbase", {FloatAt(HpBase)}, "its hp at level 1, a number"},
    {"attackbase", {FloatAt(AttackBase)}, "its attack at level 1, a number"},
    {"hpadd_levelup", {FloatAt(HpGrowth)}, "the hp that it gains per level, a number"},
    {"attackadd_levelup", {FloatAt(AttackGrowth)}, "the attack that it gains per level, a number"},
    {"defendbase", {FloatAt(DefenseBase)}, "its defence at level 1, a number"},
    {"magic_defendbase", {FloatAt(MagicDefenseBase)}, "its magic defence at level 1, a number"},
    {"byphysical_damage_revise", {FloatAt(44)}, "the factor on the physical damage that it takes, a number"},
    {"bymagic_damage_revise", {FloatAt(45)}, "the factor on the magic damage that it takes, a number"},
    {"curebase", {IntAt(46)}, "its base healing, a number"},
    {"cure_revise", {IntAt(47)}, "its healing factor, a number"},
    {"hitbase", {IntAt(HitRate)}, "its hit rate, a number"},
    {"dodgebase", {IntAt(DodgeRate)}, "its dodge rate, a number"},
    {"celertiybase", {FloatAt(CelerityBase)}, "its celerity at level 1, a number"},
    {"criticalbase", {IntAt(CriticalRate)}, "its critical rate, a number"},
    {"prof_modulus", {FloatAt(DefenseFactor)}, "its profession factor, which scales its defence, a number"},
    {"physical_modulus", {FloatAt(54)}, "its factor for physical points, a number"},
    {"force_modulus", {FloatAt(55)}, "its factor for force points, a number"},
    {"intelligence_modulus", {FloatAt(56)}, "its factor for intelligence points, a number"},
    {"celerity2hit_modulus", {FloatAt(57)}, "its factor from celerity to hit rate, a number"},
    {"celerity2dodge_modulus", {FloatAt(58)}, "its factor from celerity to dodge rate, a number"},
    {"celerity2speed_modulus", {FloatAt(59)}, "its factor from celerity to speed, a number"},
    {"celerity2critical_modulus", {FloatAt(60)}, "its factor from celerity to critical rate, a number"},
    {"shortname", {TextAt(ShortName)}, "its short name, a text"},
    {"canDecompose", {IntAt(66)}, "whether it can be decomposed, a number"},
    {"cardgrade", {IntAt(68)}, "its grade, a number"},
    {"cardtype", {IntAt(69)}, "its type, a number"},
    {"annmial_id", {IntAt(72)}, "its animal, a number"},
};

Results GetCard(int32_t templateId, std::string_view key) {
    const TableRow card = FindRow(Table::Cards, templateId);
    return string_split(card.Text(MaxLevelByStage)).empty() ? Results() : ReadAttribute(card, kCard, key);
}

Results BaseAttributes(TableRow card) {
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

const std::vector<Attribute> kEvolution = {
    {"evolved_card_id",
     {IntAt(CardEvolutionColumn::EvolvedId)},
     "the template id that the card evolves into, -1 for none"},
    {"evolved_money_modulus",
     {IntAt(CardEvolutionColumn::EvolveMoneyModulus)},
     "the factor for the gold that evolving it costs, a number"},
    {"skillup_money_modulus",
     {IntAt(CardEvolutionColumn::SkillUpMoneyModulus)},
     "the factor for the gold that raising its skill costs, a number"},
};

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
    global.def<GetCard>("GetTableData_Card", "templateId, key -> value").takesKeys(KeysOf(kCard));
    global.def("GetTableData_CardInfo", "templateId -> hpBase, attackBase, defenseBase, magicDefenseBase, celerityBase",
               RowGetter(Table::Cards, BaseAttributes));
    global.def("GetMaxLevelByBreakPoint", "templateId, stage -> maxLevel", StageGetter(CardColumn::MaxLevelByStage));
    global.def("GetCardSoulByBreakPoint", "templateId, stage -> cardSoul", StageGetter(CardColumn::SoulByStage));
    global.def<GetLevelCell>("GetTableData_CardLevelUp", "level, column -> value");
    global.def<GetMonsterName>("GetTableData_Monster", "monsterId, key -> name")
        .takesKeys({{"", "the name of the card that the monster is, a text"}});
    global
        .def("GetTableData_CardEvolution", "templateId, key -> value",
             AttributeGetter(Table::CardEvolution, kEvolution))
        .takesKeys(KeysOf(kEvolution));
    global.def("GetTableData_CardFightStand", "id -> value", CellGetter(Table::CardFightStands, WholeRow("i")));
    global.def<GetRestriction>("GetRestriction", "first, second -> advantage");
}

}  // namespace tavimor
