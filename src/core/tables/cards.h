/*
 * Describes the card tables as constant data: each entry gives a column's position counted from 0,
 * its name, its type, its meaning and the script functions that depend on it. Positions may have
 * gaps, as columns that nothing reads are left out. The tables hang together by ids: a card's
 * prof_id picks its row of kProfessions, kCardEvolution leads from one card to the next and
 * through materialSet to a row of kSuits, and exp_type picks columns of kCardLevels. For type 3
 * these are credit3 in column 3 and points3 in column 7, which is 4 plus the type.
 */
#pragma once

#include "core/tables/attribute_functions.h"
#include "resources/table_columns.h"

namespace tavimor {

// Table::Cards: the card templates. The names are the keys of GetTableData_Card, whose misspellings are the scripts';
// the columns that it has no key for have names of their own. A skill column is a "|" list of skill ids, of which
// the first counts; a column "per breach stage" is a "|" list with an entry for each stage from 1 to 3, and a stage
// beyond the list reads 0.
inline constexpr TableColumns kCards{
    "by the template id in column 0, on each call; GetTabCardCount, GetTabCardInfoByMapIndex and GetMapCardsByForce "
    "walk them in file order, the monsters' rows too, and the first two leave out a row whose name is \"0\", a "
    "placeholder; the card book's own entries are the rows of book.tsv",
    {
        {0, "id", kInt, "the template id, which owned cards, chips, drops and prizes name",
         "GetTableData_Card(id), GetMapCardInfoByMapIndex(id)"},
        {1, "name", kString,
         "the card's name; \"0\" marks a placeholder that GetTabCardCount and GetTabCardInfoByMapIndex leave out",
         "GetTableData_Card(name), GetTableData_Monster, GetOpenBoxInfo, GetDropByFBNodeID, GetTabCardCount, "
         "GetTabCardInfoByMapIndex"},
        {2, "desc", kString, "its description", "GetTableData_Card(desc)"},
        ColumnSpec{3, "headicon_coord", kString,
                   "its head icon, shown for it in lists, drops and friends' and nearby players' cards",
                   "GetTableData_Card(headicon_coord), GetTabCardInfoByMapIndex(headicon), "
                   "GetMapCardInfoByMapIndex(headicon_coord), GetInviteFriendPrizeImage, GetDropByFBNodeID"}
            .Naming(kPictures),
        ColumnSpec{4, "thinbody_img", kString, "its slim body image", "GetTableData_Card(thinbody_img)"}.Naming(
            kPictures),
        ColumnSpec{5, "halfbody_img", kString, "its half-body image",
                   "GetTableData_Card(halfbody_img), GetInviteFriendPrizeImage"}
            .Naming(kPictures),
        {6, "fullbody_img", kString, "its full-body figure", "GetTableData_Card(fullbody_img)"},
        ColumnSpec{
            7, "prof_icon", kString, "its profession's icon",
            "GetTableData_Card(prof_icon), GetTabCardInfoByMapIndex(proficon), GetMapCardInfoByMapIndex(prof_icon)"}
            .Naming(kPictures),
        ColumnSpec{8, "smallcardframe", kString, "its small card frame", "GetTableData_Card(smallcardframe)"}.Naming(
            kPictures),
        ColumnSpec{9, "bigcardframe", kString, "its big card frame", "GetTableData_Card(bigcardframe)"}.Naming(
            kPictures),
        {10, "force", kInt, "the force that it belongs to, by which the card book and the chip lists pick cards",
         "GetTableData_Card(force), GetMapCardInfoByMapIndex(force), GetMapCardsByForce, GetMapCardCountByForce, "
         "GetInSkillReadyInfoById, GetPlunderChipInfoCountByForce, GetPlunderChipInfoByForce"},
        {11, "gain_source", kString, "where it can be gained", "GetTableData_Card(gain_source)"},
        {12, "quality", kInt,
         "its star quality: copied into a card as it arrives, and the order of chips, drops and combo partners",
         "GetTableData_Card(quality), GetTabCardInfoByMapIndex(quality), GetMapCardInfoByMapIndex(quality), "
         "GetMapCardsByForce, GetInviteFriendPrizeImage, GetDropByFBNodeID, OnCardQualityUp, GetHeroSkillInfo(ids)"},
        {13, "max_quality", kInt, "its highest star quality", "GetTableData_Card(max_quality)"},
        {14, "attributeFactor", kFloat,
         "the factor on its hp, attack, defence and magic defence, which an empty cell makes 0; 1 leaves them as they "
         "are",
         kHpAndAttackFunctions},
        {15, "max_breach", kInt, "its highest breach stage", "GetTableData_Card(max_breach)"},
        {16, "army_id", kInt, "its army", "GetTableData_Card(army_id)"},
        {17, "prof", kString, "its profession's name", "GetTableData_Card(prof)"},
        {18, "prof_id", kInt,
         "its profession, the id of its row of profparam: 0 to 5 attack with force points, 6 to 9 with intelligence "
         "points, any other has no attack",
         kJoined<"GetTableData_Card(prof_id), GetTableData_CardInfo, ", kHpAndAttackFunctions>,
         Ids("profparam", "professions")},
        {19, "need_forage", kInt, "the forage that it needs", "GetTableData_Card(need_forage)"},
        {20, "exp_type", kInt,
         "its experience type, 1 to 4: the column of cardlevelup that its levels cost; any other "
         "cannot level",
         "GetTableData_Card(exp_type), GetHeroUpgradeNeedCredit, GetHeroCanUpgradeMax, GetHeroUpgradeSpecialLevel, "
         "OnCardLevelUp"},
        {21, "decompose_credit", kInt, "the credit that decomposing it gives", "GetTableData_Card(decompose_credit)"},
        {22, "effect_id", kInt, "its effect", "GetTableData_Card(effect_id)"},
        {23, "terrain_id", kString, "its terrains", "GetTableData_Card(terrain_id)"},
        {24, "general_skill", kString, "its general skills", "GetTableData_Card(general_skill)"},
        {25, "general_skill_rate", kString, "the rates of its general skills", "GetTableData_Card(general_skill_rate)"},
        {26, "prof_skill", kString,
         "its profession skills, a \"|\" list whose first entry is its skill of initiativeskill; the skill kind "
         "\"prof_skill\" counts the entries",
         "GetTableData_Card(prof_skill), GetHeroSkillCount, GetHeroSkillInfo",
         Ids("initiativeskill", "skills").FirstOnly()},
        {27, "prof_skill_rate", kString, "the rates of its profession skills", "GetTableData_Card(prof_skill_rate)"},
        {28, "hero_skill", kString, "its hero skills, a \"|\" list whose first entry is its skill of genskill",
         "GetTableData_Card(hero_skill), GetHeroSkillCount, GetHeroSkillInfo", Ids("genskill", "skills").FirstOnly()},
        {29, "hero_skill_rate", kString, "the rates of its hero skills", "GetTableData_Card(hero_skill_rate)"},
        {30, "leader_skill", kString, "its captain skills, a \"|\" list whose first entry is its skill of captainskill",
         "GetTableData_Card(leader_skill), GetHeroSkillCount, GetHeroSkillInfo",
         Ids("captainskill", "skills").FirstOnly()},
        {31, "leader_skill_rate", kString, "the rates of its captain skills", "GetTableData_Card(leader_skill_rate)"},
        {32, "combin_skill_id", kInt,
         "its combo id, which combo skills list among their members, and its row of hero_inskill_ready",
         "GetTableData_Card(combin_skill_id), GetInSkillReadyInfoById, CardIsSameComboSkillIdWithTeam, "
         "GetHeroSkillCount, GetHeroSkillInfo, GetHeroComboSkillColorByIndex",
         Ids("hero_inskill_ready", "combos")},
        {33, "max_level", kString,
         "its highest level per breach stage; a card whose list is empty has no values for GetTableData_Card",
         "GetTableData_Card(max_level), GetMaxLevelByBreakPoint, GetHeroBaseInfo(max_level), GetFriendHeroBaseInfo, "
         "GetHeroCanUpgradeMax, GetHeroAttrByUpgrade"},
        {34, "hpbase", kFloat,
         "its hp at level 1, before the points, the post's bonus, attributeFactor and the breach stage's modulus, "
         "which "
         "the server sends, add to it or multiply it. A card's hp, attack, defence and magic defence read 0 unless "
         "post.tsv has the row of the player's post, which for a new account of the stand-in server is post 0",
         kJoined<"GetTableData_Card(hpbase), GetTableData_CardInfo, ", kHpAndAttackFunctions>},
        {35, "attackbase", kFloat, "its attack at level 1",
         kJoined<"GetTableData_Card(attackbase), GetTableData_CardInfo, ", kHpAndAttackFunctions>},
        {36, "hpadd_levelup", kFloat, "the hp that it gains per level above 1",
         kJoined<"GetTableData_Card(hpadd_levelup), ", kHpAndAttackFunctions>},
        {37, "attackadd_levelup", kFloat, "the attack that it gains per level above 1",
         kJoined<"GetTableData_Card(attackadd_levelup), ", kHpAndAttackFunctions>},
        {38, "defendbase", kFloat, "its defence at level 1",
         kJoined<"GetTableData_Card(defendbase), GetTableData_CardInfo, ", kDefenseFunctions>},
        {39, "defenseGrowth", kFloat, "the defence that it gains per level above 1", kDefenseFunctions},
        {40, "magic_defendbase", kFloat, "its magic defence at level 1",
         kJoined<"GetTableData_Card(magic_defendbase), GetTableData_CardInfo, ", kDefenseFunctions>},
        {41, "magicDefenseGrowth", kFloat, "the magic defence that it gains per level above 1", kDefenseFunctions},
        {44, "byphysical_damage_revise", kFloat, "the factor on the physical damage that it takes",
         "GetTableData_Card(byphysical_damage_revise)"},
        {45, "bymagic_damage_revise", kFloat, "the factor on the magic damage that it takes",
         "GetTableData_Card(bymagic_damage_revise)"},
        {46, "curebase", kInt, "its base healing", "GetTableData_Card(curebase)"},
        {47, "cure_revise", kInt, "its healing factor", "GetTableData_Card(cure_revise)"},
        {48, "hitbase", kInt, "its hit rate", kJoined<"GetTableData_Card(hitbase), ", kRateFunctions>},
        {49, "dodgebase", kInt, "its dodge rate", kJoined<"GetTableData_Card(dodgebase), ", kRateFunctions>},
        {50, "celertiybase", kFloat, "its celerity at level 1",
         kJoined<"GetTableData_Card(celertiybase), GetTableData_CardInfo, ", kCelerityFunctions>},
        {51, "celerityGrowth", kFloat, "the celerity that it gains per level above 1", kCelerityFunctions},
        {52, "criticalbase", kInt, "its critical rate", kJoined<"GetTableData_Card(criticalbase), ", kRateFunctions>},
        {53, "prof_modulus", kFloat, "the factor on its defence as its quality rises",
         "GetTableData_Card(prof_modulus)"},
        {54, "physical_modulus", kFloat, "its factor for physical points", "GetTableData_Card(physical_modulus)"},
        {55, "force_modulus", kFloat, "its factor for force points", "GetTableData_Card(force_modulus)"},
        {56, "intelligence_modulus", kFloat, "its factor for intelligence points",
         "GetTableData_Card(intelligence_modulus)"},
        {57, "celerity2hit_modulus", kFloat, "its factor from celerity to hit rate",
         "GetTableData_Card(celerity2hit_modulus)"},
        {58, "celerity2dodge_modulus", kFloat, "its factor from celerity to dodge rate",
         "GetTableData_Card(celerity2dodge_modulus)"},
        {59, "celerity2speed_modulus", kFloat, "its factor from celerity to speed",
         "GetTableData_Card(celerity2speed_modulus)"},
        {60, "celerity2critical_modulus", kFloat, "its factor from celerity to critical rate",
         "GetTableData_Card(celerity2critical_modulus)"},
        {65, "shortname", kString, "its short name",
         "GetTableData_Card(shortname), GetTabCardInfoByMapIndex(shortname), GetMapCardInfoByMapIndex(shortname)"},
        {66, "canDecompose", kInt, "whether it can be decomposed", "GetTableData_Card(canDecompose)"},
        {68, "cardgrade", kInt, "its grade", "GetTableData_Card(cardgrade)"},
        {69, "cardtype", kInt, "its type", "GetTableData_Card(cardtype)"},
        {71, "cardSoul", kString, "the card soul that refining it gives per breach stage", "GetCardSoulByBreakPoint"},
        {72, "annmial_id", kInt, "its animal", "GetTableData_Card(annmial_id)"},
    }};

// Table::CardEvolution: what raising a card's star quality makes of it.
inline constexpr TableColumns kCardEvolution{
    "by the card's template id in column 0, on each call",
    {
        {0, "id", kInt, "the template id of the card that evolves"},
        {1, "evolved_card_id", kInt, "the template id that it evolves into; -1 for a card that evolves no further",
         "GetTableData_CardEvolution(evolved_card_id), GetHeroAttrByQualityUp, OnCardQualityUp",
         Ids("cards", "cards").NoneIs(-1)},
        {2, "evolved_money_modulus", kInt, "the factor for the gold that evolving it costs",
         "GetTableData_CardEvolution(evolved_money_modulus)"},
        {3, "skillup_money_modulus", kInt, "the factor for the gold that raising its skill costs",
         "GetTableData_CardEvolution(skillup_money_modulus)"},
        {4, "materialSet", kInt, "the id of its row of suit that lists the cards that evolving it uses up",
         "GetEvoluteNeedCardNum, GetEvoluteNeedCardInfo", Ids("suit", "material sets")},
    }};

// Table::Suits: the suits of items, whose rows are also the material sets of evolutions. In both lists -1 is an
// empty place, which the sets put last.
inline constexpr TableColumns kSuits{
    "by id, on each call",
    {
        {0, "id", kInt, "the suit's id, or the material set's that cardevolution names"},
        {1, "itemId", kString,
         "a \"|\" list: the ids of the suit's items, given only when there are exactly five; for a material set the "
         "template ids of the cards that it uses up",
         "GetTableData_Suit(itemId), GetEvoluteNeedCardNum, GetEvoluteNeedCardInfo"},
        {2, "itemCount", kString,
         "a \"|\" list: the suit's item counts, given only when there are exactly five; for a material set how many "
         "cards of each template, which must be as many entries as the templates have",
         "GetTableData_Suit(itemCount), GetEvoluteNeedCardInfo"},
        {3, "desc1", kString, "the suit's first description", "GetTableData_Suit(desc)"},
        {4, "desc2", kString, "the suit's second description", "GetTableData_Suit(desc)"},
    }};

// Table::Professions: what one attribute point is worth in each profession.
inline constexpr TableColumns kProfessions{
    "by the profession id in column 0, which a card's prof_id names, on each calculation",
    {
        {0, "id", kInt, "the profession id"},
        {8, "hpPerPoint", kFloat, "the hp of a physical point", kHpAndAttackFunctions},
        {9, "physicalAttackPerPoint", kFloat, "the attack of a force point, for professions 0 to 5",
         kHpAndAttackFunctions},
        {10, "defensePerPoint", kFloat, "the defence of a force point", kDefenseFunctions},
        {11, "magicAttackPerPoint", kFloat, "the attack of an intelligence point, for professions 6 to 9",
         kHpAndAttackFunctions},
        {12, "magicDefensePerPoint", kFloat, "the magic defence of an intelligence point", kDefenseFunctions},
        {13, "celerityPerPoint", kFloat, "the celerity of a celerity point", kCelerityFunctions},
    }};

// Table::CardLevels: what each level of a card costs, in a column for each experience type of the card table.
// GetTableData_CardLevelUp hands scripts any column that they ask for, as a number.
inline constexpr TableColumns kCardLevels{
    "by the level in column 0, on each call",
    {
        {0, "id", kInt, "the level"},
        {1, "credit1", kInt, "the credit that the next level costs a card of experience type 1",
         "GetTableData_CardLevelUp, GetHeroUpgradeNeedCredit, GetHeroCanUpgradeMax, GetHeroUpgradeSpecialLevel"},
        {2, "credit2", kInt, "the same for experience type 2",
         "GetTableData_CardLevelUp, GetHeroUpgradeNeedCredit, GetHeroCanUpgradeMax, GetHeroUpgradeSpecialLevel"},
        {3, "credit3", kInt, "the same for experience type 3",
         "GetTableData_CardLevelUp, GetHeroUpgradeNeedCredit, GetHeroCanUpgradeMax, GetHeroUpgradeSpecialLevel"},
        {4, "credit4", kInt, "the same for experience type 4",
         "GetTableData_CardLevelUp, GetHeroUpgradeNeedCredit, GetHeroCanUpgradeMax, GetHeroUpgradeSpecialLevel"},
        {5, "points1", kInt, "the attribute points that the next level gives a card of experience type 1",
         "GetTableData_CardLevelUp, GetHeroCanUpgradeMax, GetHeroUpgradeSpecialLevel"},
        {6, "points2", kInt, "the same for experience type 2",
         "GetTableData_CardLevelUp, GetHeroCanUpgradeMax, GetHeroUpgradeSpecialLevel"},
        {7, "points3", kInt, "the same for experience type 3",
         "GetTableData_CardLevelUp, GetHeroCanUpgradeMax, GetHeroUpgradeSpecialLevel"},
        {8, "points4", kInt, "the same for experience type 4",
         "GetTableData_CardLevelUp, GetHeroCanUpgradeMax, GetHeroUpgradeSpecialLevel"},
    }};

// Table::CardFightStands: a number for the scripts.
inline constexpr TableColumns kCardFightStands{
    "by id, on each call",
    {
        {0, "id", kInt, "the row's id"},
        {1, "stand", kInt, "the number that scripts get", "GetTableData_CardFightStand"},
    }};

// Table::Restrictions: which row has the advantage over which.
inline constexpr TableColumns kRestrictions{
    "by id, on each call",
    {
        {0, "id", kInt, "the row's id"},
        {1, "beats", kInt, "the id of the row of this table that this row has the advantage over", "GetRestriction",
         Ids("restriction", "rows")},
    }};

// Table::CardBook: the entries of the card book, each a card template.
inline constexpr TableColumns kCardBook{
    "in file order, each line an entry of the card book, which GetMapCardCount counts (0 without this table); by id "
    "for GetTableData_CardBook and for the column found by its name",
    {
        {0, "id", kInt, "the entry's id"},
        {1, "cardsID", kInt,
         "the template id of the entry's card; the card book finds the column by this name, GetTableData_CardBook "
         "reads column 1",
         "GetTableData_CardBook(template_id), GetMapCardInfoByMapIndex, GetMapCardCountByForce", Ids("cards", "cards"),
         Found::ByName},
    }};

// Table::CardExchanges: the exchanges of cards. Only the scripts know what the cells mean.
inline constexpr TableColumns kCardExchanges{
    "by id, on each call",
    {
        {0, "id", kInt, "the exchange's id, which the exchange request sends"},
        {1, "number1", kInt, "a number for the scripts", "GetCardExchangeInfo"},
        {2, "text2", kString, "a text for the scripts", "GetCardExchangeInfo"},
        {3, "number3", kInt, "a number for the scripts", "GetCardExchangeInfo"},
        {4, "number4", kInt, "a number for the scripts", "GetCardExchangeInfo"},
    }};

// Table::CardCollection, which the game never loads, so that both of its functions find no rows.
inline constexpr TableColumns kCardCollection{
    "in file order, on each call",
    {
        {1, "number1", kInt, "a number for the scripts", "GetTableData_CardMap"},
    }};

// Declared as a view with no columns, the type that TableDeclaration stores, so that the table can
// stand in the array of declarations like the others. The load list's macro forms the constant's
// name from the table's name, so a table listed there needs such a constant even if nothing is
// read from it. With an empty list, the check of references has nothing to test here. A column
// added later would need the form of the other tables, with its position, name, type and meaning.
inline constexpr TableColumnsView kBaseAttributes{"none: the library reads no column of it", {}};

}  // namespace tavimor
