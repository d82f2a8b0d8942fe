/*
 * Lets scripts read the card table and the tables beside it, for levels, evolution, monsters,
 * fight stands and restrictions. A call finds a row by its id and then picks a value by key, by
 * column number or by breach stage. The lists of keys do double duty: they tell the getter which
 * cell to read, and they declare to the script side which keys exist. None of the functions keeps
 * anything between calls, so scripts may use them in any order.
 */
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
const std::vector<Attribute> kCard = {
    {"id", {CellAt(kCards["id"])}, "the template id, a number"},
    {"name", {CellAt(kCards["name"])}, "the card's name, a text"},
    {"desc", {CellAt(kCards["desc"])}, "its description, a text"},
    {"headicon_coord", {CellAt(kCards["headicon_coord"])}, "its head icon, a text"},
    {"thinbody_img", {CellAt(kCards["thinbody_img"])}, "its slim body image, a text"},
    {"halfbody_img", {CellAt(kCards["halfbody_img"])}, "its half-body image, a text"},
    {"fullbody_img", {CellAt(kCards["fullbody_img"])}, "its full-body figure, a text"},
    {"prof_icon", {CellAt(kCards["prof_icon"])}, "its profession's icon, a text"},
    {"smallcardframe", {CellAt(kCards["smallcardframe"])}, "its small card frame, a text"},
    {"bigcardframe", {CellAt(kCards["bigcardframe"])}, "its big card frame, a text"},
    {"force", {CellAt(kCards["force"])}, "the force that it belongs to, a number"},
    {"gain_source", {CellAt(kCards["gain_source"])}, "where it can be gained, a text"},
    {"quality", {CellAt(kCards["quality"])}, "its star quality, a number"},
    {"max_quality", {CellAt(kCards["max_quality"])}, "its highest star quality, a number"},
    {"max_breach", {CellAt(kCards["max_breach"])}, "its highest breach stage, a number"},
    {"army_id", {CellAt(kCards["army_id"])}, "its army, a number"},
    {"prof", {CellAt(kCards["prof"])}, "its profession's name, a text"},
    {"prof_id",
     {CellAt(kCards["prof_id"])},
     "its profession, a number: 0 to 5 fight with physical attack, 6 to 9 with magic"},
    {"need_forage", {CellAt(kCards["need_forage"])}, "the forage that it needs, a number"},
    {"exp_type", {CellAt(kCards["exp_type"])}, "its experience type, a number from 1 to 4"},
    {"decompose_credit", {CellAt(kCards["decompose_credit"])}, "the credit that decomposing it gives, a number"},
    {"effect_id", {CellAt(kCards["effect_id"])}, "its effect, a number"},
    {"terrain_id", {CellAt(kCards["terrain_id"])}, "its terrains, a text"},
    {"general_skill", {CellAt(kCards["general_skill"])}, "its general skills, a text"},
    {"general_skill_rate", {CellAt(kCards["general_skill_rate"])}, "the rates of its general skills, a text"},
    {"prof_skill", {FirstAt(kCards["prof_skill"])}, "the id of its profession skill, a number"},
    {"prof_skill_rate", {CellAt(kCards["prof_skill_rate"])}, "the rates of its profession skills, a text"},
    {"hero_skill", {FirstAt(kCards["hero_skill"])}, "the id of its hero skill, a number"},
    {"hero_skill_rate", {CellAt(kCards["hero_skill_rate"])}, "the rates of its hero skills, a text"},
    {"leader_skill", {FirstAt(kCards["leader_skill"])}, "the id of its captain skill, a number"},
    {"leader_skill_rate", {CellAt(kCards["leader_skill_rate"])}, "the rates of its captain skills, a text"},
    {"combin_skill_id",
     {CellAt(kCards["combin_skill_id"])},
     "its combo id, which combos list among their members, a number"},
    {"max_level", {FirstAt(kCards["max_level"])}, "its highest level at breach stage 1, a number"},
    {"hpbase", {CellAt(kCards["hpbase"])}, "its hp at level 1, a number"},
    {"attackbase", {CellAt(kCards["attackbase"])}, "its attack at level 1, a number"},
    {"hpadd_levelup", {CellAt(kCards["hpadd_levelup"])}, "the hp that it gains per level, a number"},
    {"attackadd_levelup", {CellAt(kCards["attackadd_levelup"])}, "the attack that it gains per level, a number"},
    {"defendbase", {CellAt(kCards["defendbase"])}, "its defence at level 1, a number"},
    {"magic_defendbase", {CellAt(kCards["magic_defendbase"])}, "its magic defence at level 1, a number"},
    {"byphysical_damage_revise",
     {CellAt(kCards["byphysical_damage_revise"])},
     "the factor on the physical damage that it takes, a number"},
    {"bymagic_damage_revise",
     {CellAt(kCards["bymagic_damage_revise"])},
     "the factor on the magic damage that it takes, a number"},
    {"curebase", {CellAt(kCards["curebase"])}, "its base healing, a number"},
    {"cure_revise", {CellAt(kCards["cure_revise"])}, "its healing factor, a number"},
    {"hitbase", {CellAt(kCards["hitbase"])}, "its hit rate, a number"},
    {"dodgebase", {CellAt(kCards["dodgebase"])}, "its dodge rate, a number"},
    {"celertiybase", {CellAt(kCards["celertiybase"])}, "its celerity at level 1, a number"},
    {"criticalbase", {CellAt(kCards["criticalbase"])}, "its critical rate, a number"},
    {"prof_modulus", {CellAt(kCards["prof_modulus"])}, "its profession factor, which scales its defence, a number"},
    {"physical_modulus", {CellAt(kCards["physical_modulus"])}, "its factor for physical points, a number"},
    {"force_modulus", {CellAt(kCards["force_modulus"])}, "its factor for force points, a number"},
    {"intelligence_modulus", {CellAt(kCards["intelligence_modulus"])}, "its factor for intelligence points, a number"},
    {"celerity2hit_modulus",
     {CellAt(kCards["celerity2hit_modulus"])},
     "its factor from celerity to hit rate, a number"},
    {"celerity2dodge_modulus",
     {CellAt(kCards["celerity2dodge_modulus"])},
     "its factor from celerity to dodge rate, a number"},
    {"celerity2speed_modulus",
     {CellAt(kCards["celerity2speed_modulus"])},
     "its factor from celerity to speed, a number"},
    {"celerity2critical_modulus",
     {CellAt(kCards["celerity2critical_modulus"])},
     "its factor from celerity to critical rate, a number"},
    {"shortname", {CellAt(kCards["shortname"])}, "its short name, a text"},
    {"canDecompose", {CellAt(kCards["canDecompose"])}, "whether it can be decomposed, a number"},
    {"cardgrade", {CellAt(kCards["cardgrade"])}, "its grade, a number"},
    {"cardtype", {CellAt(kCards["cardtype"])}, "its type, a number"},
    {"annmial_id", {CellAt(kCards["annmial_id"])}, "its animal, a number"},
};

// The key must be one of the names in kCard, spelled as it is there. Entries made with FirstAt
// give only the first number of a list, so a max_level of 40|50|60 reads as 40; the later stages
// come from GetMaxLevelByBreakPoint.
Results GetCard(int32_t templateId, std::string_view key) {
    const TableRow card = FindRow(Table::Cards, templateId);
    // This one test covers two cases, as a template without a row has no max_level list either. A
    // row with an empty list is treated as no card at all, even for keys that have nothing to do
    // with levels.
    return string_split(card.Text(kCards["max_level"])).empty() ? Results() : ReadAttribute(card, kCard, key);
}

// The order of the five values is the contract with the scripts, which receive them by position.
// It has to match the signature text given at the registration.
Results BaseAttributes(TableRow card) {
    // The columns are read as fractions and rounded one by one, so 102.5 goes out as 103. GetCard
    // gives the same cells without this rounding step, and the two answers can differ.
    const auto base = [&](Column column) { return RoundAttribute(card.Float(column)); };
    // The attack depends on the profession as well as on its column: with a profession of 12, an
    // attackbase of 80 still gives 0. Zero is returned in its place, and not left out, so that the
    // defences behind it keep their positions.
    const int32_t attack = AttackKindOf(card) == AttackKind::None ? 0 : base(kCards["attackbase"]);
    return {base(kCards["hpbase"]), attack, base(kCards["defendbase"]), base(kCards["magic_defendbase"]),
            base(kCards["celertiybase"])};
}

// Column numbers come straight from the script. For experience type 3, the credit is in column 3
// and the points are in column 7, which is 4 + 3.
std::optional<int32_t> GetLevelCell(int32_t level, int32_t column) {
    const TableRow row = FindRow(Table::CardLevels, level);
    const std::vector<TabEleData> cells = row.Cells();
    // ElementAt serves only to prove that the column exists; the value itself is read through the
    // row, as a whole number. Without the test, a column past the end would reach Int unchecked.
    return ElementAt(cells, column) ? std::optional(row.Int(column)) : std::nullopt;
}

// Whatever the key.
Results GetMonsterName(int32_t monsterId, std::string_view) {
    // A monster has no name of its own here. Its cardId leads to a card row, and that card's name
    // is the answer: a monster with cardId 1203 is called what card 1203 is called. If either row
    // is missing the script gets nothing, not an empty text.
    const TableRow monster = FindRow(Table::Monsters, monsterId);
    const TableRow card = monster ? FindRow(Table::Cards, monster.Int(kMonsters["cardId"])) : TableRow();
    return card ? Results{card.Text(kCards["name"])} : Results();
}

// The rows are found by the template id of the card before it evolves. The two factors only scale
// a price, so a script has to bring the base amount itself, and it must look for -1 before using
// evolved_card_id as a template id.
const std::vector<Attribute> kEvolution = {
    {"evolved_card_id",
     {CellAt(kCardEvolution["evolved_card_id"])},
     "the template id that the card evolves into, -1 for none"},
    {"evolved_money_modulus",
     {CellAt(kCardEvolution["evolved_money_modulus"])},
     "the factor for the gold that evolving it costs, a number"},
    {"skillup_money_modulus",
     {CellAt(kCardEvolution["skillup_money_modulus"])},
     "the factor for the gold that raising its skill costs, a number"},
};

// Makes the getter for a column that holds one number per breach stage. The column is copied into
// the lambda, which has to be so: the getter is kept and called long after this function has
// returned, when a reference to its parameter would be dead.
auto StageGetter(Column column) {
    return [=](int32_t templateId, int32_t stage) {
        // Stages count from 1: in a list of 40|50|60, stage 2 gives 50 and stage 4 gives 0. A
        // script should therefore take 0 to mean that there is no value for the stage.
        return ValueForStage(FindRow(Table::Cards, templateId), column, stage);
    };
}

// 1 when the first has the advantage, 2 when the second has, else 0.
std::optional<int32_t> GetRestriction(int32_t first, int32_t second) {
    const TableRow firstRow = FindRow(Table::Restrictions, first);
    const TableRow secondRow = FindRow(Table::Restrictions, second);
    // Both rows are needed, even when the first alone would settle it. That keeps an unknown id,
    // which gives nothing, apart from two known rows without an advantage, which give 0.
    if (!firstRow || !secondRow) return std::nullopt;
    // Say row 1 beats 2 and row 2 beats 3. Then 1 against 2 gives 1, 2 against 1 gives 2, and 1
    // against 3 gives 0 unless row 3 beats 1. The order of the two tests decides when each row
    // names the other: the first one wins.
    if (firstRow.Int(kRestrictions["beats"]) == second) return 1;
    return secondRow.Int(kRestrictions["beats"]) == first ? 2 : 0;
}

}  // namespace

// Functions with logic of their own are registered as template arguments, while plain reads get a
// getter built from a table and a list of keys or cells. The argument text beside each name shows
// scripts the order of arguments and results.
void RegisterCardTableFunctions(ScriptClass& global) {
    global.def<GetCard>("GetTableData_Card", "templateId, key -> value")
        .describe(
            "What the key reads of the card table's row of that template id. Nothing for any key when the "
            "row's max_level list is empty.")
        .takesKeys(KeysOf(kCard));
    // RowGetter finds the card's row by template id and passes it to BaseAttributes, which
    // therefore does no lookup itself.
    global
        .def("GetTableData_CardInfo", "templateId -> hpBase, attackBase, defenseBase, magicDefenseBase, celerityBase",
             RowGetter(Table::Cards, BaseAttributes))
        .describe(
            "The card table's five bases of that template, each rounded half up; the attack is 0 for a "
            "profession outside 0 to 9.");
    // Both stage functions come from StageGetter and differ in the column alone, so a change to
    // how stages are read affects the highest level and the card soul alike.
    global.def("GetMaxLevelByBreakPoint", "templateId, stage -> maxLevel", StageGetter(kCards["max_level"]))
        .describe(
            "The highest level of that template at breach stage 1, 2 or 3, from its max_level list; 0 for "
            "another stage or a list too short. Nothing when the list is empty.");
    global.def("GetCardSoulByBreakPoint", "templateId, stage -> cardSoul", StageGetter(kCards["cardSoul"]))
        .describe("As GetMaxLevelByBreakPoint, from the template's card soul list: the card soul of that stage.");
    global.def<GetLevelCell>("GetTableData_CardLevelUp", "level, column -> value")
        .describe(
            "That column of the card level-up table's row of that level, a whole number: columns 1 to 4 the "
            "credit from this level to the next for experience types 1 to 4, 5 to 8 the level-up points for "
            "them. Nothing for a column that the row lacks.");
    // The key is accepted and ignored, so that scripts can call this with the same two arguments
    // as the other table getters.
    global.def<GetMonsterName>("GetTableData_Monster", "monsterId, key -> name")
        .describe("The name of the card that the monster table's row of that id stands for.")
        .takesKeys({{"", "the name of the card that the monster is, a text"}});
    // An evolution row is separate from the card row of the same template id, so a template can be
    // found by GetTableData_Card and still give nothing here.
    global
        .def("GetTableData_CardEvolution", "templateId, key -> value",
             AttributeGetter(Table::CardEvolution, kEvolution))
        .describe("What the key reads of the card evolution table's row of that template id.")
        .takesKeys(KeysOf(kEvolution));
    global
        .def("GetTableData_CardFightStand", "id -> stand",
             CellGetter(Table::CardFightStands, DeclaredCells(kCardFightStands)))
        .describe(
            "Column 1 of the fight stand table's row of that id, a number whose meaning the game's data "
            "gives.");
    // The answer says which argument wins, not which id: swapping the arguments turns 1 into 2,
    // except when both rows name each other.
    global.def<GetRestriction>("GetRestriction", "first, second -> advantage")
        .describe(
            "Which of two rows of the restriction table has the advantage: 1 when the first's \"beats\" "
            "names the second (asked first), 2 when the second's names the first, else 0.");
}

}  // namespace tavimor
