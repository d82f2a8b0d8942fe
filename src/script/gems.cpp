/*
 * Gives scripts the player's gems and the rows of the gem table, and sends gem requests to the
 * server. Owned gems are kept in one list per type, and a gem's stoneId is what links it to its
 * table row. GemsOf finds the list and GemAt an entry in it; where there is no list, the getters
 * give no result. The functions that start with Request only ask the server.
 */
#include "player/gems.h"

#include "base/lists.h"
#include "core/tables/gems.h"
#include "engine/lua/script_class.h"
#include "player/equipment.h"
#include "protocol/gems.h"
#include "script/table_cells.h"

namespace tavimor {
namespace {

using lua::Results;

// Runs while compiling, so finding a column by its name costs nothing when a script calls.
consteval CellRef GemCell(std::string_view name) { return CellAt(kGems[name]); }

// The same lines feed AttributeGetter and the key list of the reference. attr_type is the one key
// with two cells, so it gives two values where the others give one.
const std::vector<Attribute> kGemInfo = {
    {"stone_icon", {GemCell("stone_icon")}, "the gem's icon, a text"},
    {"stone_name", {GemCell("stone_name")}, "the gem's name, a text"},
    {"stone_composeCost", {GemCell("stone_composeCost")}, "what composing the gem costs, a number"},
    {"stone_composeToId", {GemCell("stone_composeToId")}, "the id of the gem that this one composes into"},
    {"stone_bigicon", {GemCell("stone_bigicon")}, "the gem's large icon, a text"},
    {"attr_type",
     {GemCell("attributeIds"), GemCell("attributeValues")},
     "two texts: the ids of the gem's attributes and their values, each a list separated by \"|\""},
};

const Gems::List* GemsOf(int32_t type) { return Player<Gems>().GetStoneDataOfType(type); }

// An unknown type and a position outside the list both become null, so callers need a single test.
const PropertyStone* GemAt(int32_t type, int32_t position) {
    return GemsOf(type) ? ElementAt(*GemsOf(type), position) : nullptr;
}

// A type without a list gives no result, while a list that is there but empty gives 0.
std::optional<int32_t> GetStoneCountOfType(int32_t type) {
    if (!GemsOf(type)) return std::nullopt;
    return CountOf(*GemsOf(type));
}

// Only the list of the given type is searched. A gem that is not in it counts as 0, even if the
// player has it under another type; no list at all gives no result.
std::optional<int32_t> GetStoneCountOfId(int32_t type, int32_t stoneId) {
    if (!GemsOf(type)) return std::nullopt;
    const PropertyStone* gem = FindBy(*GemsOf(type), &PropertyStone::stoneId, stoneId);
    return gem ? gem->count : 0;
}

std::optional<int32_t> GetStoneIDOfType(int32_t type, int32_t position) {
    const PropertyStone* gem = GemAt(type, position);
    return gem ? std::optional(gem->stoneId) : std::nullopt;
}

// Stricter than GetStoneIDOfType: the gem must also have a row in the gem table, so an id from
// here can be used for a table lookup.
Results GetStoneList(int32_t type, int32_t position) {
    const PropertyStone* gem = GemAt(type, position);
    if (!gem || !FindRow(Table::Gems, gem->stoneId)) return {};
    return {gem->stoneId, gem->count};
}

// Searches the gem table, not the player's gems. It tries ids 0 to 31 in turn and skips gaps, so
// the ids come out in rising order; a row with id 32 or above lies outside the search.
std::vector<int32_t> GetStoneIdOfPart(int32_t type) {
    constexpr int32_t kIdsSearched = 32;
    std::vector<int32_t> ids;
    for (int32_t id = 0; id < kIdsSearched; ++id) {
        if (const TableRow row = FindRow(Table::Gems, id); row && row.Int(kGems["type"]) == type) ids.push_back(id);
    }
    return ids;
}

void EnchaseStones(int32_t equipId, int32_t count, int32_t gem1, int32_t gem2, int32_t gem3, int32_t gem4) {
    const std::array gems{gem1, gem2, gem3, gem4};
    // Taking more than four from the span would be undefined, so a count outside 0 to 4 sends
    // nothing. A count of 2 passes on gem1 and gem2 and ignores the rest; a count of 0 passes on
    // an empty span.
    if (count >= 0 && count <= CountOf(gems)) RequestEnchaseStone(equipId, std::span(gems).first(count));
}

}  // namespace

void RegisterGemFunctions(ScriptClass& global) {
    global.def<GetStoneCountOfType>("GetStoneCountOfType", "type -> count");
    global.def<GetStoneCountOfId>("GetStoneCountOfId", "type, stoneId -> count");
    // Scripts know this function as GetStoneTypeID, though what it returns is a stone id.
    global.def<GetStoneIDOfType>("GetStoneTypeID", "type, position -> stoneId").reportAs("GetStoneIDOfType");
    global.def<GetStoneList>("GetStoneList", "type, position -> stoneId, count");
    global.def<GetStoneIdOfPart>("GetStoneIdOfPart", "part -> stoneIds...");
    global.def("GetStoneInfo", "stoneId, key -> values...", AttributeGetter(Table::Gems, kGemInfo))
        .takesKeys(KeysOf(kGemInfo));
    global.def("GetStoneInfo_Ex", "number, key", [](int32_t, std::string_view) {})
        .takesKeys({{"", "nothing: the function only checks that it gets a number and a text"}});
    // The cells stand in the order of the names in the signature; moving one would shift the
    // values that scripts receive.
    global.def("GetDiamondInfo", "stoneId -> name, icon, grade, bigIcon",
               CellGetter(Table::Gems,
                          {GemCell("stone_name"), GemCell("stone_icon"), GemCell("grade"), GemCell("stone_bigicon")}));

    global.def<RequestStoneInfo>("RequestStoneInfo")
        .sends({PktCS_ReqStoneInfo::kId})
        .describe("Asks the server for the gems.");
    global.def<RequestStoneCompose>("RequestStoneCompose", "gemId")
        .sends({PktCS_ReqComposeStone::kId})
        .describe("Asks the server to compose gems of that id into one of the next level.");
    global.def<RequestOpenHole>("RequestOpenHole", "equipId")
        .sends({PktCS_ReqOpenHole::kId})
        .describe(
            "Asks the server to open a gem hole in the piece of equipment of that id; an unknown piece sends nothing.");
    global.def<EnchaseStones>("RequestEnchaseStone", "equipId, count, gem1, gem2, gem3, gem4")
        .sends({PktCS_ReqEnchaseStone::kId})
        .describe(
            "Sets up to four gems, by their ids, into the holes of a piece of equipment; count says how many of the "
            "four are used. An unknown piece sends nothing.");
}

}  // namespace tavimor
