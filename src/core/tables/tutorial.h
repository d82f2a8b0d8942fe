#pragma once

#include "resources/table_columns.h"

// The tables of the newcomer tutorial. Only the scripts know what most of the cells mean; some have a variant for
// 16:9 screens, which is given on such a screen in their place.
namespace tavimor {

// Table::Newcomer: the tutorial's scripted steps.
inline constexpr TableColumns kNewcomer{"by id, on each call; GetNewComerNum counts them",
                                        {
                                            {0, "id", kInt, "the step's id, the first result", "GetNewComerInfo"},
                                            {1, "number1", kInt, "a number for the scripts", "GetNewComerInfo"},
                                            {2, "text2", kString, "a text for the scripts", "GetNewComerInfo"},
                                            {5, "text5", kString, "a text for the scripts", "GetNewComerInfo"},
                                            {6, "text6", kString, "a text for the scripts", "GetNewComerInfo"},
                                            {7, "text6Wide", kString, "text6 on a 16:9 screen", "GetNewComerInfo"},
                                            {8, "text8", kString, "a text for the scripts", "GetNewComerInfo"},
                                            {9, "text8Wide", kString, "text8 on a 16:9 screen", "GetNewComerInfo"},
                                            {10, "number10", kInt, "a number for the scripts", "GetNewComerInfo"},
                                            {11, "text11", kString, "a text for the scripts", "GetNewComerInfo"},
                                            {12, "text12", kString, "a text for the scripts", "GetNewComerInfo"},
                                            {13, "text12Wide", kString, "text12 on a 16:9 screen", "GetNewComerInfo"},
                                        }};

// Table::NewHandSteps: the steps of the guide's parts, each a text and three places on the screen. A place is two
// numbers separated by "|"; a step that gives one with fewer gives nothing.
inline constexpr TableColumns kNewHandSteps{
    "by id, on each call",
    {
        {0, "id", kInt, "the step's id, the first result of a step that points somewhere", "GetTableData_NewHandSteps"},
        {1, "text", kString, "the step's short text", "GetTableData_NewHandSteps"},
        {2, "firstPlace", kString, "the first place", "GetTableData_NewHandSteps"},
        {3, "firstPlaceWide", kString,
         "the first place on a 16:9 screen; on any screen, a text that reads as the number -1 makes the step point "
         "nowhere, and only -1 is given",
         "GetTableData_NewHandSteps"},
        {4, "secondPlace", kString, "the second place", "GetTableData_NewHandSteps"},
        {5, "thirdPlace", kString, "the third place", "GetTableData_NewHandSteps"},
        {6, "thirdPlaceWide", kString, "the third place on a 16:9 screen", "GetTableData_NewHandSteps"},
        {7, "number7", kInt, "a number of the step's notice", "GetTableData_NewHandStepsNotice"},
        {8, "text8", kString, "a text of the step's notice", "GetTableData_NewHandStepsNotice"},
        {9, "number9", kInt, "a number of the step's notice", "GetTableData_NewHandStepsNotice"},
        {10, "number10", kInt, "a number of the step's notice", "GetTableData_NewHandStepsNotice"},
        {11, "text11", kString, "a text of the step's notice", "GetTableData_NewHandStepsNotice"},
        {12, "number12", kInt, "a number of the step's notice", "GetTableData_NewHandStepsNotice"},
        {13, "text13", kString, "a text of the step's notice", "GetTableData_NewHandStepsNotice"},
    }};

// Table::NewHandParts: the parts of the guide.
inline constexpr TableColumns kNewHandParts{
    "by id, on each call",
    {
        {0, "id", kInt, "the part's id"},
        {1, "number1", kInt, "a number for the scripts", "GetTableData_NewHandPart"},
        {2, "text2", kString, "a text for the scripts", "GetTableData_NewHandPart"},
        {3, "text3", kString, "a text for the scripts", "GetTableData_NewHandPart"},
        {4, "stepIds", kString,
         "numbers for the scripts, separated by \"|\": their count and the first are given, and a part without "
         "any gives nothing",
         "GetTableData_NewHandPart"},
    }};

inline constexpr TableColumnsView kNewHandEvents{"none: the library reads no column of it", {}};

// Table::StudyTips: the tips shown while the player waits, in groups.
inline constexpr TableColumns kStudyTips{"in file order, on each call: one row of the group, taken at random",
                                         {
                                             {1, "text", kString, "the tip", "GetStudyInfo"},
                                             {2, "group", kInt, "the group that the tip belongs to", "GetStudyInfo"},
                                         }};

}  // namespace tavimor
