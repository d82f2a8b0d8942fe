/*
 * Gives scripts the text of a game settings row by its id, and the first two numbers of a list
 * written as text. The two functions share no state; a script may pass the text from one to the
 * other.
 */
#include "core/tables/game_config.h"

#include "core/game_tables.h"
#include "core/number_list.h"
#include "engine/lua/script_class.h"

namespace tavimor {
namespace {

// Needs no test for a missing row, since the text of such a row reads as empty.
std::string_view GetGameConfig(int32_t id) { return FindRow(Table::GameConfig, id).Text(kGameConfig["value"]); }

// The first two numbers of a list such as "3|7".
std::pair<int32_t, int32_t> GetStringFromSplit(std::string_view list) {
    const std::vector<int32_t> numbers = string_split(list);
    // Guards both reads below. A list of one number, such as "3", gives 0 and 0, not 3 and 0.
    if (numbers.size() < 2) return {0, 0};
    return {numbers[0], numbers[1]};
}

}  // namespace

void RegisterGameConfigFunctions(ScriptClass& global) {
    global.def<GetGameConfig>("GetTableData_GameConfig", "id -> text")
        .describe("The value text of that row of the game settings table; \"\" for a row that it lacks.");
    global.def<GetStringFromSplit>("GetStringFromSplit", "list -> first, second")
        .describe(
            "The first two numbers of a list such as \"3|7|9\" (3 and 7), empty places skipped; 0 and 0 when "
            "it holds fewer than two.");
}

}  // namespace tavimor
