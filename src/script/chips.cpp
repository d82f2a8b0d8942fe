/*
 * Lets scripts read the plunder chips held in Player<Chips> and send the requests to compose,
 * light and protect them. RequestPlunderChipInfo has to come first, since the readers only look at
 * the list that its answer leaves there. A chip does not carry its force: that is found through
 * the row of its card, so what filters by force also depends on the card table. The getters
 * registered near the end read constant tables and ignore the list.
 */
#include "player/chips.h"

#include <algorithm>

#include "core/tables/cards.h"
#include "core/tables/chips.h"
#include "engine/lua/script_class.h"
#include "protocol/plunder.h"
#include "script/table_cells.h"

namespace tavimor {
namespace {

using lua::Results;

const std::vector<CHIP_INFO>& ChipList() { return Player<Chips>().list; }

TableRow CardOf(const CHIP_INFO& chip) { return FindRow(Table::Cards, chip.templateId); }

// Reads the row without testing it, so callers make sure first that CardOf finds one.
int32_t ForceOf(const CHIP_INFO& chip) { return CardOf(chip).Int(kCards["force"]); }

// Nothing when the card table lacks any chip's card.
std::optional<int32_t> CountChips(auto matches) {
    // Every row is tested before matches runs, because the matchers call ForceOf. One chip without
    // a card row gives up the whole count instead of being left out: nine good chips and one such
    // give nothing, not 9. An empty list passes the test and counts 0.
    if (!std::ranges::all_of(ChipList(), [](const CHIP_INFO& chip) { return bool(CardOf(chip)); })) return std::nullopt;
    return static_cast<int32_t>(std::ranges::count_if(ChipList(), matches));
}

std::optional<int32_t> GetPlunderChipInfoCountByForce(int32_t force) {
    // Counts entries of the list, not the chips in them: an entry whose count is 5 adds 1.
    return CountChips([=](const CHIP_INFO& chip) { return ForceOf(chip) == force; });
}

// With -1 the force is not compared, yet a chip without a card row still makes the answer nothing,
// since CountChips tests the rows first.
std::optional<int32_t> GetPlunderChipComposeCount(int32_t force) {
    constexpr int32_t kAnyForce = -1;
    return CountChips(
        [=](const CHIP_INFO& chip) { return (force == kAnyForce || ForceOf(chip) == force) && IsComplete(chip); });
}

// The third result, which the signature calls chipValue, is the protectTime of the chip. The
// fourth is kept once beside the list, so it is the same for every index.
Results GetPlunderChipInfo(int32_t index) {
    const CHIP_INFO* chip = ElementAt(ChipList(), index);
    if (!chip) return {};
    return {chip->templateId, chip->count, chip->protectTime, Player<Chips>().protectKind};
}

// Past the force's last chip the screens get the list's last, with the length of the list as its index.
Results GetPlunderChipInfoByForce(int32_t force, int32_t wanted) {
    const auto& chips = ChipList();
    // An empty list has to leave here: size() - 1 below would wrap around to the largest size_t,
    // and there is no chip to fall back on.
    if (chips.empty()) return {};
    size_t index = 0;
    for (int32_t seen = 0; index < chips.size(); ++index) {
        // Only the rows up to the chip that is found are tested, so a missing card after it does
        // no harm here, unlike in CountChips.
        if (!CardOf(chips[index])) return {};
        // seen grows only on a chip of the right force, as && skips the rest otherwise. With
        // forces 1, 2, 1, 1, asking for force 1 and wanted 1 stops at index 2. Wanted 5 runs to
        // the end, so the chip at 3 goes out with index 4, and an index equal to the list's length
        // tells a script that nothing matched. A negative wanted ends the same way.
        if (ForceOf(chips[index]) == force && seen++ == wanted) break;
    }
    const CHIP_INFO& chip = chips[std::min(index, chips.size() - 1)];
    return {chip.templateId, chip.count, chip.protectTime, index, chip.litCount};
}

}  // namespace

void RegisterChipFunctions(ScriptClass& global) {
    global.def<RequestPlunderChipInfo>("RequestPlunderChipInfo", "ownerId")
        .sends({PktCS_ReqChipInfo::kId})
        .describe("Asks the server for the chips of the player of that id; GetPlunderChipInfo then reads them.");
    global.def("GetPlunderChipInfoCount", "-> count", [] { return CountOf(ChipList()); });
    global.def<GetPlunderChipInfo>("GetPlunderChipInfo", "index -> templateId, count, chipValue, protectKind");
    global.def<GetPlunderChipInfoCountByForce>("GetPlunderChipInfoCountByForce", "force -> count");
    global.def<GetPlunderChipInfoByForce>("GetPlunderChipInfoByForce",
                                          "force, n -> templateId, count, chipValue, index, litCount");
    global.def<GetPlunderChipComposeCount>("GetPlunderChipComposeCount", "force -> count");

    // Composing and lighting share one packet, and only the mode tells them apart.
    global
        .def("RequestPlunderCompose", "templateId",
             [](int32_t id) { RequestChipCompose(id, ChipComposeMode::Compose); })
        .sends({PktCS_ReqPlunderCompose::kId})
        .describe("Composes the card of that template from its chips.");
    global
        .def("RequestPlunderLightChip", "templateId",
             [](int32_t id) { RequestChipCompose(id, ChipComposeMode::Light); })
        .sends({PktCS_ReqPlunderCompose::kId})
        .describe("Lights one more chip of the card of that template.");
    global
        .def("RequestPlunderProtect", "kind, value",
             [](int32_t kind, lua::Untested<int32_t> value) { RequestPlunderProtect(kind, value); })
        .sends({PktCS_ReqPlunderProtect::kId})
        .describe("Buys protection from plunder: kind 1 or more, and a value for the server, 0 when left out.");

    global.def("GetChipNum", "-> count", [] { return RowCount(Table::PlunderChips); });
    global.def("GetChipInfo", "templateId -> templateId, chipsNeeded",
               CellGetter(Table::PlunderChips, {CellAt(kPlunderChips["id"]), CellAt(kPlunderChips["chipsNeeded"])}));
    global.def("GetChipProtectNum", "-> count", [] { return RowCount(Table::ChipProtection); });
    // Being consteval, this finds the columns while compiling, so no call from a script searches
    // for a column by name.
    static constexpr auto protection = [](std::string_view name) consteval { return CellAt(kChipProtection[name]); };
    global.def("GetChipProtectInfo", "rowId -> id, text1, text2, value3, value4, value5",
               CellGetter(Table::ChipProtection, {protection("id"), protection("text1"), protection("text2"),
                                                  protection("value3"), protection("value4"), protection("value5")}));

    // Older screens still call these, and expect no more than this.
    global.def("GetNeedChipCount", "unused -> count", [](int32_t) { return 10; });
    // These two give no results at all, which a Lua assignment turns into nil, not 0.
    global.def("GetCardChipInfoCount", [] {});
    global.def("GetCardChipItemInfoByIndex", "index", [](int32_t) {});
}

}  // namespace tavimor
