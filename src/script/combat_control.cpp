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
    for (int slot = 0; slot < static_cast<int>(kLineupSize); ++slot) {
        const int32_t card = *ids.get<int32_t>(2 * slot);
        const int32_t server = *ids.get<int32_t>(2 * slot + 1);
        Combat().formation.SetFormation(slot, {card, server});
    }
}

// The last row holds for all later revivals.
template <Table Costs, const auto& kCosts>
std::optional<int32_t> GetReviveCost(int32_t times) {
    const TableRow row = FindRow(Costs, std::min(times, RowCount(Costs) - 1));
    return row ? std::optional(row.Int(kCosts["cost"])) : std::nullopt;
}

// Scripts take these labels off the stage and use them again later, so each is kept for good.
std::optional<engine::BitmapLabel*> GetCombatFont(engine::Node& parent, std::string_view fontFile,
                                                  std::string_view text) {
    static auto& labels = *new std::vector<engine::Ref<engine::BitmapLabel>>;
    const auto label = engine::makeRef<engine::BitmapLabel>(text, fontFile);
    if (!label->hasFont()) return std::nullopt;
    parent.addChild(label);
    return labels.emplace_back(label).get();
}

}  // namespace

void RegisterCombatControlFunctions(ScriptClass& combat) {
    combat.def("SetCurrRound", "round", [](int32_t round) { Combat().currRound = round; });
    combat.def("GetCurrRound", "-> round", [] { return Combat().currRound; });
    combat.def("SetCurrAction", "action", [](int32_t action) { Combat().currAction = action; });
    combat.def("GetCurrAction", "-> action", [] { return Combat().currAction; });
    combat.def("SetAutoState", "isAuto", [](bool on) { Combat().autoState = on; });
    combat.def("GetAutoState", "-> isAuto", [] { return Combat().autoState; });

    combat.def("SetCombatScheduling", "seconds",
               [](float seconds) { Combat().scheduling.SetCombatScheduling(seconds); });
    combat.def("AddCombatDelayHitEvent", "a, b, target, seconds",
               [](int32_t first, int32_t second, int32_t target, float seconds) {
                   Combat().delayedHits.AddCombatDelayHitEvent(first, second, target, seconds);
               });
    combat.def("GetTargetDelayHitDuration", "target -> seconds",
               [](int32_t target) { return Combat().delayedHits.GetTargetDelayHitDuration(target); });
    combat.def<GetCombatFont>("GetCombatFont", "node, fontFile, text -> label");

    combat.def("SetCurrMemberReliveCount", "count", [](int32_t count) { Combat().reliveCount = count; });
    combat.def("GetCurrReliveCount", "-> count", [] { return Combat().reliveCount; });
    combat.def("SetMemberRelive", "cardId, serverId", [](int32_t card, int32_t server) {
        Combat().formation.SetMemberRelive({card, server});
    });
    combat.def<GetReviveCost<Table::ReviveCosts, kReviveCosts>>("GetResurgeCost", "times -> cost");
    combat.def<GetReviveCost<Table::TeamReviveCosts, kTeamReviveCosts>>("GetProresurgeCost", "times -> cost");
    combat.def<SetFormation>("SetFormation", "cardAndServerIds...");
    combat
        .def("RequestNextRoundCombatData", "payWithGems",
             [](bool payWithGems) { Combat().formation.RequestNextRoundCombatData(Combat().battle, payWithGems); })
        .sends({PktCS_ReqCombat::kId})
        .describe("Asks the server for the next round of the battle; payWithGems is true to pay for it with diamonds.");
}

}  // namespace tavimor
