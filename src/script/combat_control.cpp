/*
 * Gives scripts control of the battle that Combat() holds: the place of the playback, auto battle,
 * timed events, revivals and the formation. The functions for these share that one object, so a
 * value set by one is what the others and the game see next. Before a new round, a script sets the
 * places and the cards to revive, and then calls RequestNextRoundCombatData, which works on the
 * same formation. The revival costs come from tables instead, and the label function keeps a list
 * of its own.
 */
#include <algorithm>

#include "combat/dispatcher.h"
#include "core/game_tables.h"
#include "core/tables/combat.h"
#include "engine/lua/object_class.h"
#include "engine/text/bitmap_label.h"
#include "protocol/combat.h"

// Steering the replay, and what the player may do between rounds.
namespace tavimor {
namespace {

// Six pairs of card id and server id. A bad argument leaves the slots before it set.
void SetFormation(lua::Rest ids) {
    // Arguments count from 0 and a slot takes two of them: slot 2 reads numbers 4 and 5, the fifth
    // and sixth that the script passed. Empty places need their pair too, or the later cards would
    // move forward.
    for (int slot = 0; slot < static_cast<int>(kLineupSize); ++slot) {
        // Both halves are read before the slot is set, so a bad server id leaves its slot as it
        // was and not half changed.
        const int32_t card = *ids.get<int32_t>(2 * slot);
        const int32_t server = *ids.get<int32_t>(2 * slot + 1);
        Combat().formation.SetFormation(slot, {card, server});
    }
}

// The last row holds for all later revivals.
template <Table Costs, const auto& kCosts>
std::optional<int32_t> GetReviveCost(int32_t times) {
    // Rows are numbered from 0, so the last is RowCount - 1. With five rows, times 2 reads row 2
    // and times 9 reads row 4. An empty table makes the number -1, which finds no row and ends in
    // nullopt. Only the upper end is capped; a negative times goes to FindRow unchanged.
    const TableRow row = FindRow(Costs, std::min(times, RowCount(Costs) - 1));
    return row ? std::optional(row.Int(kCosts["cost"])) : std::nullopt;
}

// Scripts take these labels off the stage and use them again later, so each is kept for good.
std::optional<engine::BitmapLabel*> GetCombatFont(engine::Node& parent, std::string_view fontFile,
                                                  std::string_view text) {
    // Made at the first call and never deleted, so no static destructor releases the labels while
    // the program ends. The list grows with each successful call, so a script should reuse a label
    // it has instead of asking for the same one again.
    static auto& labels = *new std::vector<engine::Ref<engine::BitmapLabel>>;
    const auto label = engine::makeRef<engine::BitmapLabel>(text, fontFile);
    // Has to come before the next two steps: a label without a font is then held by nothing but
    // the local reference, and goes away on return.
    if (!label->hasFont()) return std::nullopt;
    parent.addChild(label);
    // The script gets a bare pointer, which stays valid because the list holds a reference. Growth
    // of the list moves the references, not the labels.
    return labels.emplace_back(label).get();
}

}  // namespace

void RegisterCombatControlFunctions(ScriptClass& combat) {
    // Changes the round alone. The action keeps its number, so a script that jumps to the start of
    // another round also has to call SetCurrAction.
    combat.def("SetCurrRound", "round", [](int32_t round) { Combat().currRound = round; })
        .describe("Moves the playback to that round, from 0, without a check; loading a battle sets it to 0.");
    combat.def("GetCurrRound", "-> round", [] { return Combat().currRound; })
        .describe("The round that the playback is at (see SetCurrRound).");
    combat.def("SetCurrAction", "action", [](int32_t action) { Combat().currAction = action; })
        .describe(
            "Moves the playback to that action of the round, from 0, without a check; loading a battle sets it "
            "to 0.");
    combat.def("GetCurrAction", "-> action", [] { return Combat().currAction; })
        .describe("The action that the playback is at (see SetCurrAction).");
    combat.def("SetAutoState", "isAuto", [](bool on) { Combat().autoState = on; })
        .describe("Turns auto battle on or off; it stays from battle to battle.");
    combat.def("GetAutoState", "-> isAuto", [] { return Combat().autoState; })
        .describe("Whether auto battle is on; the game turns it off when a dungeon battle cannot be asked for.");

    combat
        .def("SetCombatScheduling", "seconds", [](float seconds) { Combat().scheduling.SetCombatScheduling(seconds); })
        .describe(
            "Raises GED_COMABT_SCHEDULING once after that many seconds of frames (counted from the second frame "
            "after the call; 0 or less: not at all), and, as a watchdog, every 8 seconds while the playback's round "
            "is before the battle's last.");
    combat
        .def("AddCombatDelayHitEvent", "a, b, target, seconds",
             [](int32_t first, int32_t second, int32_t target, float seconds) {
                 Combat().delayedHits.AddCombatDelayHitEvent(first, second, target, seconds);
             })
        .describe(
            "Raises GED_COMBAT_DELAY_HIT with a, b and target (as texts) after that many seconds, for a hit that "
            "lands later than its action. A hit with a, b or target -1 never comes; loading a battle drops those "
            "still waiting.");
    combat
        .def("GetTargetDelayHitDuration", "target -> seconds",
             [](int32_t target) { return Combat().delayedHits.GetTargetDelayHitDuration(target); })
        .describe("The longest time in seconds until a delayed hit on that target comes; 0 when none waits.");
    combat.def<GetCombatFont>("GetCombatFont", "node, fontFile, text -> label")
        .describe(
            "A new label that shows the text in that bitmap font file, added to the node. The game keeps every such "
            "label for good, so one taken off the stage can be used again. Nothing when the font cannot be read.");

    // Replaces the count and does not add to it: 3 after 2 leaves 3.
    combat.def("SetCurrMemberReliveCount", "count", [](int32_t count) { Combat().reliveCount = count; })
        .describe(
            "Sets how many times members may still be brought back to life in this battle; a dungeon battle's "
            "answer sets it too.");
    combat.def("GetCurrReliveCount", "-> count", [] { return Combat().reliveCount; })
        .describe(
            "How many times members may still be brought back to life in this battle (see "
            "SetCurrMemberReliveCount).");
    // Cards are named by the pair of ids here, not by their place in the formation, and one call
    // adds one card.
    combat
        .def("SetMemberRelive", "cardId, serverId",
             [](int32_t card, int32_t server) {
                 Combat().formation.SetMemberRelive({card, server});
             })
        .describe(
            "Adds that card to those to bring back to life with the next round's request (the first five "
            "count).");
    // The table and its columns are separate template arguments and have to be paired by hand:
    // ReviveCosts with kReviveCosts here, TeamReviveCosts with kTeamReviveCosts below.
    combat.def<GetReviveCost<Table::ReviveCosts, kReviveCosts>>("GetResurgeCost", "times -> cost")
        .describe(
            "The cost of bringing a member back to life that many times, from the revival cost table; past "
            "its end, the last row's. Nothing while the table is not loaded.");
    combat.def<GetReviveCost<Table::TeamReviveCosts, kTeamReviveCosts>>("GetProresurgeCost", "times -> cost")
        .describe(
            "The cost of bringing the team back to life that many times, from the team revival cost table; "
            "past its end, the last row's. Nothing while the table is not loaded.");
    combat.def<SetFormation>("SetFormation", "cardAndServerIds...")
        .describe(
            "Sets the six places of the player's formation for the next round: six pairs of card id and server id "
            "(twelve numbers); a pair 0, 0 or -1, -1 empties its place. A bad argument raises an error and keeps "
            "the places before it.");
    // The battle is handed over at the moment of the call. SetFormation and SetMemberRelive change
    // the same formation object, so they have to be called before this to count for the round
    // asked for.
    combat
        .def("RequestNextRoundCombatData", "payWithGems",
             [](bool payWithGems) { Combat().formation.RequestNextRoundCombatData(Combat().battle, payWithGems); })
        .sends({PktCS_ReqCombat::kId})
        .describe("Asks the server for the next round of the battle; payWithGems is true to pay for it with diamonds.");
}

}  // namespace tavimor
