#pragma once

#include "core/tables/attribute_functions.h"
#include "resources/table_columns.h"

namespace tavimor {

// Table::Posts, from the lowest post upward. A bonus is a fraction: 0.1 adds a tenth to a card's attribute.
inline constexpr TableColumns kPosts{
    "by id, on each call: the player's post, or the one asked for",
    {
        {0, "id", kInt,
         "the post's id, from 0 for the lowest. Without the row of the player's post every card's hp, attack, defence "
         "and magic defence read 0; a new account of the stand-in server holds post 0"},
        {1, "title", kString, "the post's title", "GetTableData_Post(title), GetPostNowInfo, GetPostBaseInfo"},
        {4, "text4", kString, "a text for the scripts", "GetPostNowInfo, GetPostBaseInfo"},
        {5, "text5", kString, "a text for the scripts", "GetPostNowInfo, GetPostBaseInfo"},
        {6, "requirement", kInt, "what the post requires; GetPostNowInfo gives the next post's, 0 on the last",
         "GetPostNowInfo, GetPostBaseInfo"},
        {7, "number7", kInt, "a number for the scripts", "GetPostNowInfo, GetPostBaseInfo"},
        {9, "number9", kInt, "a number for the scripts", "GetPostNowInfo, GetPostBaseInfo"},
        {10, "hpBonus", kFloat, "the bonus to a card's HP",
         kJoined<"GetPostNowInfo, GetPostBaseInfo, ", kHpAndAttackFunctions>},
        {11, "physicalAttackBonus", kFloat, "the bonus to a physical attacker's attack",
         kJoined<"GetPostNowInfo, GetPostBaseInfo, ", kHpAndAttackFunctions>},
        {12, "magicAttackBonus", kFloat, "the bonus to a magic attacker's attack", kHpAndAttackFunctions},
        {13, "defenseBonus", kFloat, "the bonus to a card's defence",
         kJoined<"GetPostNowInfo, GetPostBaseInfo, ", kDefenseFunctions>},
        {14, "magicDefenseBonus", kFloat, "the bonus to a card's magic defence", kDefenseFunctions},
        {15, "number15", kInt, "a number for the scripts", "GetPostNowInfo, GetPostBaseInfo"},
    }};

// Table::Peerages: the post file again, which one getter hands over whole. The names are those of Table::Posts.
inline constexpr TableColumns kPeerages{
    "by id, on each call",
    {
        {0, "id", kInt, "the peerage's id"},
        {1, "title", kString, "the title", "GetPeeragesInfo"},
        {2, "text2", kString, "a text for the scripts", "GetPeeragesInfo"},
        {3, "text3", kString, "a text for the scripts", "GetPeeragesInfo"},
        {4, "text4", kString, "a text for the scripts", "GetPeeragesInfo"},
        {5, "text5", kString, "a text for the scripts", "GetPeeragesInfo"},
        {6, "requirement", kInt, "what the post requires", "GetPeeragesInfo"},
        {7, "number7", kInt, "a number for the scripts", "GetPeeragesInfo"},
        {8, "number8", kInt, "a number for the scripts", "GetPeeragesInfo"},
        {9, "number9", kInt, "a number for the scripts", "GetPeeragesInfo"},
        {10, "hpBonus", kFloat, "the bonus to a card's HP", "GetPeeragesInfo"},
        {11, "physicalAttackBonus", kFloat, "the bonus to a physical attacker's attack", "GetPeeragesInfo"},
        {12, "magicAttackBonus", kFloat, "the bonus to a magic attacker's attack", "GetPeeragesInfo"},
        {13, "defenseBonus", kFloat, "the bonus to a card's defence", "GetPeeragesInfo"},
        {14, "magicDefenseBonus", kFloat, "the bonus to a card's magic defence", "GetPeeragesInfo"},
    }};

}  // namespace tavimor
