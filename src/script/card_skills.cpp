#include "core/number_list.h"
#include "core/tables/cards.h"
#include "core/tables/skills.h"
#include "engine/lua/script_class.h"
#include "player/cards.h"
#include "player/team_skills.h"
#include "player/teams.h"
#include "script/table_cells.h"

namespace tavimor {
namespace {

using lua::Results;

std::vector<TableRow> CombosOf(TableRow card) {
    return card ? GetCardComboSkill(card.Int(CardColumn::ComboId)) : std::vector<TableRow>();
}

// Two of the kinds give the skill's id instead of a count.
Results GetHeroSkillCount(int32_t templateId, std::string_view kind) {
    static const Attribute kIds[] = {{"hero_skill", {FirstAt(CardColumn::GeneralSkills)}},
                                     {"leader_skill", {FirstAt(CardColumn::CaptainSkills)}}};
    const TableRow card = FindRow(Table::Cards, templateId);
    if (card && kind == "prof_skill") return {CountOf(string_split(card.Text(CardColumn::ProfessionSkills)))};
    if (card && kind == "combo_skill") return {CountOf(CombosOf(card))};
    return ReadAttribute(card, kIds, kind);
}

// A skill that its table lacks has empty texts.
template <class SkillColumn>
Results ReadSkillText(Table table, std::string_view skillList, std::string_view key) {
    const std::vector<int32_t> skills = string_split(skillList);
    if (skills.empty() || (key != "name" && key != "desc")) return {};
    return {FindRow(table, skills[0]).Text(key == "name" ? SkillColumn::Name : SkillColumn::Description)};
}

Results ReadCaptainSkill(std::string_view skillList, std::string_view key) {
    using enum CaptainSkillColumn;
    static const Attribute kAttributes[] = {{"name", {TextAt(Name)}},
                                            {"desc", {TextAt(Description)}},
                                            {"prof_skill_level", {IntAt(Grade)}},
                                            {"AttributeFactor0", {FirstAt(Factors)}}};
    const std::vector<int32_t> skills = string_split(skillList);
    return skills.empty() ? Results() : ReadAttribute(FindRow(Table::CaptainSkillBonuses, skills[0]), kAttributes, key);
}

Results ReadCombo(TableRow card, int32_t comboIndex, std::string_view key) {
    using enum ComboSkillColumn;
    static const Attribute kAttributes[] = {{"name", {TextAt(Name)}},
                                            {"shortname", {TextAt(ShortName)}},
                                            {"desc", {TextAt(Description)}},
                                            {"condition", {TextAt(Condition)}},
                                            {"combo_skill_Image", {TextAt(Image)}}};
    const TableRow combo = ValueAt(CombosOf(card), comboIndex);
    if (string_split(combo.Text(Candidates)).empty()) return {};
    return key == "ids" ? Results().addEach(ComboPartners(combo, card)) : ReadAttribute(combo, kAttributes, key);
}

Results GetHeroSkillInfo(int32_t templateId, std::string_view kind, int32_t comboIndex, std::string_view key) {
    using enum CardColumn;
    const TableRow card = FindRow(Table::Cards, templateId);
    if (kind == "prof_skill")
        return ReadSkillText<ActiveSkillColumn>(Table::ActiveSkills, card.Text(ProfessionSkills), key);
    if (kind == "hero_skill")
        return ReadSkillText<GeneralSkillColumn>(Table::GeneralSkills, card.Text(GeneralSkills), key);
    if (kind == "leader_skill") return ReadCaptainSkill(card.Text(CaptainSkills), key);
    return kind == "combo_skill" ? ReadCombo(card, comboIndex, key) : Results();
}

// Here the teams count from 1.
std::optional<int32_t> GetHeroComboSkillColorByIndex(int32_t templateId, int32_t comboIndex, int32_t teamKind) {
    const TableRow combo = ValueAt(CombosOf(FindRow(Table::Cards, templateId)), comboIndex);
    if (!combo) return std::nullopt;
    return IsComboComplete(combo, WrappingSub(teamKind, 1));
}

int32_t TeamOfKind(int32_t kind) { return kind == 0 ? kPvETeam : kPvPTeam; }

bool HasComboIdInTeam(int32_t comboId, int32_t kind, int32_t skipCaptain) {
    return CardIsSameComboSkillIdWithTeam(comboId, skipCaptain != 0 ? TeamOfKind(kind) : kind, skipCaptain != 0);
}

template <int32_t sCardData::*kSkill>
void SetCardSkill(int32_t index, int32_t skill) {
    if (sCardData* card = CardAt(index)) card->*kSkill = skill;
}

const std::vector<Attribute> kCaptainSkill = {
    {"Name", {TextAt(CaptainSkillColumn::Name)}, "the skill's name, a text"},
    {"Describe", {TextAt(CaptainSkillColumn::Description)}, "its description, a text"},
    {"SkillGrade", {IntAt(CaptainSkillColumn::Grade)}, "its grade, a number"},
    {"AttributeType",
     {FirstAt(CaptainSkillColumn::AttributeTypes)},
     "the first attribute type that it raises, a number"},
    {"szAttributeFactor0",
     {FirstAt(CaptainSkillColumn::Factors)},
     "its bonus when no other team member has the skill, a number"},
};

const std::vector<Attribute> kProfessionSkill = {
    {"skill_Type", {IntAt(1)}, "the skill's type, a number"},
    {"name", {TextAt(ActiveSkillColumn::Name)}, "its name, a text"},
    {"desc", {TextAt(ActiveSkillColumn::Description)}, "its description, a text"},
    {"level_limit", {IntAt(5)}, "its level limit, a number"},
    {"skill_AttackType", {IntAt(10)}, "its attack type, a number"},
    {"skill_DamageModify", {FloatAt(11)}, "its damage modifier, a number"},
    {"skill_EnmityModify", {FloatAt(12)}, "its enmity modifier, a number"},
    {"skill_DescBak", {TextAt(16)}, "its backup description, a text"},
};

void RegisterSkillTables(ScriptClass& global) {
    global
        .def("GetTableData_CaptainSkill", "skillId, key -> value",
             AttributeGetter(Table::CaptainSkillBonuses, kCaptainSkill))
        .takesKeys(KeysOf(kCaptainSkill));
    global
        .def("GetTableData_ProfSkill", "skillId, key -> value", AttributeGetter(Table::ActiveSkills, kProfessionSkill))
        .takesKeys(KeysOf(kProfessionSkill));
}

}  // namespace

void RegisterCardSkillFunctions(ScriptClass& global) {
    RegisterSkillTables(global);
    global.def<GetHeroSkillCount>("GetHeroSkillCount", "templateId, kind -> countOrId");
    // The kind chooses the skill, and the keys that it has.
    global.def<GetHeroSkillInfo>("GetHeroSkillInfo", "templateId, kind, comboIndex, key -> values...")
        .takesKeys({
            {"name", "the skill's name, a text (\"\" for a profession or general skill that its table lacks)"},
            {"desc", "its description, a text"},
            {"prof_skill_level", "with \"leader_skill\": its grade, a number"},
            {"AttributeFactor0", "with \"leader_skill\": its bonus when no other team member has the skill, a number"},
            {"shortname", "with \"combo_skill\": the short name of the card's combo at comboIndex, a text"},
            {"condition", "with \"combo_skill\": the combo's condition, a text"},
            {"combo_skill_Image", "with \"combo_skill\": the combo's image, a text"},
            {"ids",
             "with \"combo_skill\": several values: templateId, then the template id of a partner card for each "
             "other member of the combo that has one"},
        });
    global.def<GetHeroComboSkillColorByIndex>("GetHeroComboSkillColorByIndex",
                                              "templateId, comboIndex, teamKind -> isLit");
    global.def<HasComboIdInTeam>("CardIsSameComboSkillIdWithTeam", "comboSkillId, kind, skipCaptain -> isMatch");

    global.def("GetCaptainSkillPercent", "kind -> bonus",
               [](int32_t kind) { return GetCaptainSkillPercent(TeamOfKind(kind)); });
    global.def<RequestCaptainLearnSkill>("RequestCaptainLearnSkill", "index");
    global.def<ResetCaptainLearnSkill>("ResetCaptainLearnSkill", "index, value");
    global.def<SetCardSkill<&sCardData::captainSkillId>>("SetCardCaptainSkill", "index, skillId");
    global.def<SetCardSkill<&sCardData::learnableSkillId>>("SetCardLearnableSkill", "index, skillId");
}

}  // namespace tavimor
