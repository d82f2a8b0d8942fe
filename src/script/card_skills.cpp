/*
 * Answers scripts' questions about the skills and combos of a card and sets two skill ids on the
 * player's own cards. A question about a template starts at its card row, takes an id from one of
 * the skill lists there, and finds that skill's row in the table for the kind. The row then goes
 * to the kind's list of keys, where the entry named by the script reads the value. Combos are
 * picked by position from CombosOf instead, and the team questions first translate the script's
 * team number, each in its own way.
 */
#include <array>

#include "core/number_list.h"
#include "core/tables/cards.h"
#include "core/tables/skills.h"
#include "engine/lua/script_class.h"
#include "player/cards.h"
#include "player/team_skills.h"
#include "player/teams.h"
#include "protocol/teams.h"
#include "script/getters.h"
#include "script/table_cells.h"

namespace tavimor {
namespace {

using lua::Results;

// A missing card gives an empty list, so callers can count it or index into it without a test of
// their own.
std::vector<TableRow> CombosOf(TableRow card) {
    return card ? GetCardComboSkill(card.Int(kCards["combin_skill_id"])) : std::vector<TableRow>();
}

// Two of the kinds give the skill's id instead of a count.
Results GetHeroSkillCount(int32_t templateId, std::string_view kind) {
    // These two kinds are read like any other attribute, by name from a list of cells. FirstAt
    // takes the first number of a list cell: a hero_skill of 12|15 gives 12.
    static const Attribute kIds[] = {{"hero_skill", {FirstAt(kCards["hero_skill"])}},
                                     {"leader_skill", {FirstAt(kCards["leader_skill"])}}};
    const TableRow card = FindRow(Table::Cards, templateId);
    // The test of the card keeps an unknown template apart from a card without skills. The second
    // gives 0, while the first falls through to ReadAttribute, whose list has neither of the
    // counted kinds.
    if (card && kind == "prof_skill") return {CountOf(string_split(card.Text(kCards["prof_skill"])))};
    if (card && kind == "combo_skill") return {CountOf(CombosOf(card))};
    return ReadAttribute(card, kIds, kind);
}

// The rows that GetHeroSkillInfo reads: the skill's, and the asking card's for the partners of a combo.
struct SkillRows {
    // An empty row here means that the card lists a skill which the table lacks. The readers still
    // run on it, except where GetHeroSkillInfo turns it away.
    TableRow skill;
    // Filled for combos only; FirstSkill leaves it empty. A key that reads it therefore belongs in
    // kComboSkillKeys.
    TableRow card;
};

using Skill = const SkillRows&;

// Every kind of skill has these two, each in the columns of its own table.
struct SkillTexts {
    Column name;
    Column description;
};

// The key templates below take these objects by reference as template arguments, so they have to
// stay constants with static storage.
constexpr SkillTexts kProfessionSkillTexts{kActiveSkills["name"], kActiveSkills["desc"]};
constexpr SkillTexts kGeneralSkillTexts{kGeneralSkills["name"], kGeneralSkills["desc"]};
constexpr SkillTexts kCaptainSkillTexts{kCaptainSkillBonuses["Name"], kCaptainSkillBonuses["Describe"]};
constexpr SkillTexts kComboSkillTexts{kComboSkills["name"], kComboSkills["desc"]};

// One definition serves all four kinds. The columns come in as a template argument and not as a
// capture, so the lambda carries no state and the whole entry can be a constant.
template <const SkillTexts& kTexts>
constexpr Keyed<SkillRows> kNameOf{
    "name", [](Skill s) -> Results { return {s.skill.Text(kTexts.name)}; },
    "the skill's name, a text (\"\" for a profession or general skill that its table lacks)"};
template <const SkillTexts& kTexts>
constexpr Keyed<SkillRows> kDescriptionOf{"desc", [](Skill s) -> Results { return {s.skill.Text(kTexts.description)}; },
                                          "its description, a text"};

constexpr Keyed<SkillRows> kProfessionSkillKeys[] = {kNameOf<kProfessionSkillTexts>,
                                                     kDescriptionOf<kProfessionSkillTexts>};

constexpr Keyed<SkillRows> kGeneralSkillKeys[] = {kNameOf<kGeneralSkillTexts>, kDescriptionOf<kGeneralSkillTexts>};

constexpr Keyed<SkillRows> kCaptainSkillKeys[] = {
    kNameOf<kCaptainSkillTexts>,
    kDescriptionOf<kCaptainSkillTexts>,
    {"prof_skill_level", [](Skill s) -> Results { return {s.skill.Int(kCaptainSkillBonuses["SkillGrade"])}; },
     "with \"leader_skill\": its grade, a number"},
    {"AttributeFactor0",
     [](Skill s) { return ReadCells(s.skill, std::array{FirstAt(kCaptainSkillBonuses["szAttributeFactor0"])}); },
     "with \"leader_skill\": its bonus when no other team member has the skill, a number"},
};

// The only kind whose keys need both rows: ids reads the combo's members from the skill row and
// the asking card from the other, and spreads the partners out as separate values.
constexpr Keyed<SkillRows> kComboSkillKeys[] = {
    kNameOf<kComboSkillTexts>,
    {"shortname", [](Skill s) -> Results { return {s.skill.Text(kComboSkills["shortname"])}; },
     "with \"combo_skill\": the short name of the card's combo at comboIndex, a text"},
    kDescriptionOf<kComboSkillTexts>,
    {"condition", [](Skill s) -> Results { return {s.skill.Text(kComboSkills["condition"])}; },
     "with \"combo_skill\": the combo's condition, a text"},
    {"combo_skill_Image", [](Skill s) -> Results { return {s.skill.Text(kComboSkills["combo_skill_Image"])}; },
     "with \"combo_skill\": the combo's image, a text"},
    {"ids", [](Skill s) { return Results().addEach(ComboPartners(s.skill, s.card)); },
     "with \"combo_skill\": several values: templateId, then the template id of a partner card for each other member "
     "of the combo that has one"},
};

// The first skill of the card's list; none for an empty list.
std::optional<SkillRows> FirstSkill(Table table, std::string_view skillList) {
    // Two failures stay apart here. An empty list gives no SkillRows at all, while a listed id
    // without a table row gives SkillRows with an empty skill. For 12|15 only 12 is looked up.
    const std::vector<int32_t> skills = string_split(skillList);
    return skills.empty() ? std::nullopt : std::optional(SkillRows{FindRow(table, skills[0])});
}

// A profession or general skill that its table lacks has empty texts; a captain skill gives nothing then.
Results GetHeroSkillInfo(int32_t templateId, std::string_view kind, int32_t comboIndex, std::string_view key) {
    const TableRow card = FindRow(Table::Cards, templateId);
    // The pointer given to ReadByKey is good only during this call, because the optional behind it
    // is often a temporary of the calling line. Null stands for a kind that the card does not
    // have.
    const auto read = [key](const auto& keys, const std::optional<SkillRows>& skill) {
        return ReadByKey(keys, key, skill ? &*skill : nullptr);
    };
    if (kind == "prof_skill")
        return read(kProfessionSkillKeys, FirstSkill(Table::ActiveSkills, card.Text(kCards["prof_skill"])));
    if (kind == "hero_skill")
        return read(kGeneralSkillKeys, FirstSkill(Table::GeneralSkills, card.Text(kCards["hero_skill"])));
    if (kind == "leader_skill") {
        std::optional<SkillRows> skill = FirstSkill(Table::CaptainSkillBonuses, card.Text(kCards["leader_skill"]));
        // An id without a row is made to look like an empty list, so that this kind answers
        // nothing where the two above answer with empty texts.
        if (skill && !skill->skill) skill.reset();
        return read(kCaptainSkillKeys, skill);
    }
    if (kind != "combo_skill") return {};
    const SkillRows combo{ValueAt(CombosOf(card), comboIndex), card};
    // A comboIndex outside the list and a combo without candidates both end here with an empty
    // list, and so both give nothing. The combo object is local and outlives the read that points
    // to it.
    const bool hasCandidates = !string_split(combo.skill.Text(kComboSkills["candidates"])).empty();
    return ReadByKey(kComboSkillKeys, key, hasCandidates ? &combo : nullptr);
}

// Here the teams count from 1.
std::optional<int32_t> GetHeroComboSkillColorByIndex(int32_t templateId, int32_t comboIndex, int32_t teamKind) {
    // The combo is looked up from the template, so the card need not be one that the player owns.
    const TableRow combo = ValueAt(CombosOf(FindRow(Table::Cards, templateId)), comboIndex);
    if (!combo) return std::nullopt;
    // The team code counts from 0, so a script's 1 becomes 0 and its 2 becomes 1. The answer goes
    // out as a number; nothing at all means that there is no such combo.
    return IsComboComplete(combo, WrappingSub(teamKind, 1));
}

// Any kind but 0 means the PvP team, so scripts may pass 1, 2 or another number to the same
// effect.
int32_t TeamOfKind(int32_t kind) { return kind == 0 ? kPvETeam : kPvPTeam; }

// What kind means depends on skipCaptain. With skipCaptain 1, a kind of 3 is mapped to kPvPTeam;
// with 0, the 3 goes through unchanged as the team itself.
bool HasComboIdInTeam(int32_t comboId, int32_t kind, int32_t skipCaptain) {
    return CardIsSameComboSkillIdWithTeam(comboId, skipCaptain != 0 ? TeamOfKind(kind) : kind, skipCaptain != 0);
}

// Changes only the card held here and sends nothing. The skill id is stored unchecked, and an
// index without a card is ignored.
template <int32_t sCardData::*kSkill>
void SetCardSkill(int32_t index, int32_t skill) {
    if (sCardData* card = CardAt(index)) card->*kSkill = skill;
}

// Keys for a captain skill asked for by its own id, not through a card. The bonus is called
// szAttributeFactor0 here but AttributeFactor0 in GetHeroSkillInfo; both read the same column, so
// neither name can replace the other in a script.
const std::vector<Attribute> kCaptainSkill = {
    {"Name", {CellAt(kCaptainSkillBonuses["Name"])}, "the skill's name, a text"},
    {"Describe", {CellAt(kCaptainSkillBonuses["Describe"])}, "its description, a text"},
    {"SkillGrade", {CellAt(kCaptainSkillBonuses["SkillGrade"])}, "its grade, a number"},
    {"AttributeType",
     {FirstAt(kCaptainSkillBonuses["AttributeType"])},
     "the first attribute type that it raises, a number"},
    {"szAttributeFactor0",
     {FirstAt(kCaptainSkillBonuses["szAttributeFactor0"])},
     "its bonus when no other team member has the skill, a number"},
};

// Offers more than the name and description that GetHeroSkillInfo gives for the same table, and
// needs the skill's id to start from.
const std::vector<Attribute> kProfessionSkill = {
    {"skill_Type", {CellAt(kActiveSkills["skill_Type"])}, "the skill's type, a number"},
    {"name", {CellAt(kActiveSkills["name"])}, "its name, a text"},
    {"desc", {CellAt(kActiveSkills["desc"])}, "its description, a text"},
    {"level_limit", {CellAt(kActiveSkills["level_limit"])}, "its level limit, a number"},
    {"skill_AttackType", {CellAt(kActiveSkills["skill_AttackType"])}, "its attack type, a number"},
    {"skill_DamageModify", {CellAt(kActiveSkills["skill_DamageModify"])}, "its damage modifier, a number"},
    {"skill_EnmityModify", {CellAt(kActiveSkills["skill_EnmityModify"])}, "its enmity modifier, a number"},
    {"skill_DescBak", {CellAt(kActiveSkills["skill_DescBak"])}, "its backup description, a text"},
};

// Each list goes in twice, to read the values and to declare the keys, so a key added to the list
// is both answered and documented.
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
    global.def<GetHeroSkillCount>("GetHeroSkillCount", "templateId, kind -> countOrId")
        .describe(
            "For the card of that template id, by kind: \"prof_skill\" the number of its profession skills, "
            "\"hero_skill\" the id of its first general skill, \"leader_skill\" the id of its first captain skill, "
            "\"combo_skill\" the number of its combo skills. Any other kind gives nothing.");
    // The kind chooses the skill, and the keys that it has.
    global.def<GetHeroSkillInfo>("GetHeroSkillInfo", "templateId, kind, comboIndex, key -> values...")
        .describe(
            "What the key reads of a skill of the card of that template id, which kind chooses: \"prof_skill\" its "
            "first profession skill, \"hero_skill\" its first general skill, \"leader_skill\" its first captain "
            "skill, \"combo_skill\" its combo skill at comboIndex, counted from 0, which only that kind reads. Any "
            "other kind gives nothing.")
        .takesKeys(KeysOf(kProfessionSkillKeys, kGeneralSkillKeys, kCaptainSkillKeys, kComboSkillKeys));
    global.def<GetHeroComboSkillColorByIndex>("GetHeroComboSkillColorByIndex",
                                              "templateId, comboIndex, teamKind -> isLit");
    // The wrapper is registered under the name of the player function that it calls, so that
    // scripts use the mapping of kind above.
    global.def<HasComboIdInTeam>("CardIsSameComboSkillIdWithTeam", "comboSkillId, kind, skipCaptain -> isMatch");

    // Here kind is always mapped by TeamOfKind, unlike in the combo questions, which count from 1
    // or take the number as it is.
    global.def("GetCaptainSkillPercent", "kind -> bonus",
               [](int32_t kind) { return GetCaptainSkillPercent(TeamOfKind(kind)); });
    global.def<RequestCaptainLearnSkill>("RequestCaptainLearnSkill", "cardIndex")
        .sends({PktCS_ReqLearnCaptainSkill::kId})
        .describe("Asks the server to teach the captain skill to the card at that position of the card list.");
    global.def<ResetCaptainLearnSkill>("ResetCaptainLearnSkill", "index, value")
        .sends({PktCS_ReqReSetCaptainSkill::kId});
    // Two registrations of one setter, differing only in the field that the template argument
    // names.
    global.def<SetCardSkill<&sCardData::captainSkillId>>("SetCardCaptainSkill", "index, skillId");
    global.def<SetCardSkill<&sCardData::learnableSkillId>>("SetCardLearnableSkill", "index, skillId");
}

}  // namespace tavimor
