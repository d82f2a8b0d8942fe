/*
 * Fills small tables and calls the Lua helpers for guide rows and text parsing, comparing the
 * returned values as text joined by spaces.
 */
#include "support/game/game_test.h"

namespace tavimor::test {
namespace {

using GuideAndText = GameTest;

TEST_F(GuideAndText, GuideRowsGiveNothingWhenAListFallsShort) {
    SetTable(Table::NewHandSteps, {{1, {{1, "Tap"}, {2, "1|2"}, {3, "1|2"}, {4, "3|4"}, {5, "5|6"}, {6, "5|6"}}},
                                   {2, {{3, "-1"}}},
                                   {3, {{2, "1"}, {3, "1"}}}});
    SetTable(Table::NewHandParts, {{1, {{1, 7}, {2, "a"}, {3, "b"}, {4, "30|31"}}}, {2, {}}});
    SetTable(Table::DungeonNodes, {{1, {{13, 1}, {14, "Look"}}}, {2, {{13, 2}, {14, "Hidden"}}}});
    SetTable(Table::StudyTips, {{1, {{1, "One"}, {2, 4}}}, {2, {{1, "Two"}, {2, 5}}}});
    // Two calls in one list read as follows: Lua cuts the first to one value, and the last adds
    // nothing if it returns nothing, so steps 2 and 3 give just "-1".
    ExpectCalls({
        {"Global:GetTableData_NewHandSteps(1)", "1 Tap 1 2 3 4 5 6"},
        {"Global:GetTableData_NewHandSteps(2), Global:GetTableData_NewHandSteps(3)", "-1"},
        {"Global:GetTableData_NewHandPart(1)", "7 a b 2 30"},
        {"Global:GetTableData_NewHandPart(2)", ""},
        {"Global:GetNewComerCombatInfo(1), #Global:GetNewComerCombatInfo(2), Global:GetIsShowNewComer(2)",
         "Look 0 false"},
        {"Global:GetStudyInfo(5), Global:GetStudyInfo(6)", "Two"},
    });
}

TEST_F(GuideAndText, TextsAreTakenApart) {
    // A colour is three pairs of hex digits from the first character on, each read up to its first
    // bad one: '#f', 'f8', '00' give 0, 248, 0.
    ExpectCalls({
        {"Global:ColorFromString('#ff8000')", "0 248 0"},
        {"Global:ColorFromString('abc')", "255 255 255"},
        {"Global:ColorFromString('-1 fAz')", "0 0 10"},
        {"Global:GetStringComponentsSeperatededByChar(44, 'a,,b,')", "3 a  b"},
        {"Global:GetStringComponentsSeperatededByChar(44, '')", "0"},
        {"Global:GetIsPureNumber('0123'), Global:GetIsPureNumber('-5'), Global:GetIsPureNumber('')", "true false true"},
    });
}

}  // namespace
}  // namespace tavimor::test
