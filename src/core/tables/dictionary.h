#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// Table::Strings: the texts that scripts ask for by key. Of several rows with one key, the first counts.
inline constexpr TableColumns kStrings{
    "by the key in column 1, at start-up",
    {
        {1,
         "key",
         kString,
         "the key that scripts ask for the text by",
         "GetStrByDic, GetAnalyseStrByDic",
         {},
         Found::ByPosition,
         kKeysRows},
        {2, "text", kString,
         "the text; \\n in it is a line break where a script asks for marks. The library asks for some keys itself: "
         "\"Clearance\", \"qungen\", \"wugen\", \"shugen\" and \"weigen\" for the places of daily quests, and "
         "\"PhonecardTemplateID\" for the card whose chips the chip list shows first (523 without it)",
         "GetStrByDic, GetAnalyseStrByDic, GetTaskInfo, GetPlunderChipInfo, GetPlunderChipInfoByForce"},
    }};

// Table::MessageBoxes: boxes that scripts show, found by key. Of several rows with one key, the first counts. Only
// the scripts know what the cells after the key mean; the library hands them over in the order of the function's
// results.
inline constexpr TableColumns kMessageBoxes{
    "by the key in column 1, at start-up",
    {
        {1,
         "key",
         kString,
         "the key that scripts ask for the box by",
         "GetMassageBoxDataByDic",
         {},
         Found::ByPosition,
         kKeysRows},
        {2, "text", kString, "a text; the tips are the distinct texts of this column over all rows, in byte order",
         "GetMassageBoxDataByDic, GetMassageTipsNum, GetMassageTipsByIndex"},
        {3, "number3", kInt, "a number for the scripts", "GetMassageBoxDataByDic"},
        {4, "text4", kString, "a text for the scripts", "GetMassageBoxDataByDic"},
        {5, "text5", kString, "a text for the scripts", "GetMassageBoxDataByDic"},
        {6, "text6", kString, "a text for the scripts", "GetMassageBoxDataByDic"},
        {7, "text7", kString, "a text for the scripts", "GetMassageBoxDataByDic"},
        {8, "text8", kString, "a text for the scripts", "GetMassageBoxDataByDic"},
        {9, "text9", kString, "a text for the scripts", "GetMassageBoxDataByDic"},
        {10, "text10", kString, "a text for the scripts, the 11th result", "GetMassageBoxDataByDic"},
        {11, "text11", kString, "a text for the scripts, the 9th result", "GetMassageBoxDataByDic"},
        {12, "text12", kString, "a text for the scripts, the 12th result", "GetMassageBoxDataByDic"},
        {13, "text13", kString, "a text for the scripts, the 10th result", "GetMassageBoxDataByDic"},
        {14, "text14", kString, "a text for the scripts", "GetMassageBoxDataByDic"},
        {15, "number15", kInt, "a number for the scripts", "GetMassageBoxDataByDic"},
    }};

}  // namespace tavimor
