#include "player/chips.h"

#include <algorithm>

#include "core/tables/cards.h"
#include "engine/lua/script_class.h"
#include "script/table_cells.h"

namespace tavimor {
namespace {

using lua::Results;

const std::vector<CHIP_INFO>& ChipList() { return Player<Chips>().list; }

TableRow CardOf(const CHIP_INFO& chip) { return FindRow(Table::Cards, chip.templateId); }

int32_t ForceOf(const CHIP_INFO& chip) { return CardOf(chip).Int(CardColumn::Force); }

// Nothing when the card table lacks any chip's card.
std::optional<int32_t> CountChips(auto matches) {
    if (!std::ranges::all_of(ChipList(), [](const CHIP_INFO& chip) { return bool(CardOf(chip)); })) return std::nullopt;
    return static_cast<int32_t>(std::ranges::count_if(ChipList(), matches));
}

std::optional<int32_t> GetPlunderChipInfoCountByForce(int32_t force) {
    return CountChips([=](const CHIP_INFO& chip) { return ForceOf(chip) == force; });
}

std::optional<int32_t> GetPlunderChipComposeCount(int32_t force) {
    constexpr int32_t kAnyForce = -1;
    return CountChips(
        [=](const CHIP_INFO& chip) { return (force == kAnyForce || ForceOf(chip) == force) && IsComplete(chip); });
}

Results GetPlunderChipInfo(int32_t index) {
    const CHIP_INFO* chip = ElementAt(ChipList(), index);
    if (!chip) return {};
    return {chip->templateId, chip->count, chip->protectTime, Player<Chips>().protectKind};
}

// Past the force's last chip the screens get the list's last, with the length of the list as its index.
Results GetPlunderChipInfoByForce(int32_t force, int32_t wanted) {
    const auto& chips = ChipList();
    if (chips.empty()) return {};
    size_t index = 0;
    for (int32_t seen = 0; index < chips.size(); ++index) {
        if (!CardOf(chips[index])) return {};
        if (ForceOf(chips[index]) == force && seen++ == wanted) break;
    }
    const CHIP_INFO& chip = chips[std::min(index, chips.size() - 1)];
    return {chip.templateId, chip.count, chip.protectTime, index, chip.litCount};
}

}  // namespace

void RegisterChipFunctions(ScriptClass& global) {
    global.def<RequestPlunderChipInfo>("RequestPlunderChipInfo");
    global.def("GetPlunderChipInfoCount", [] { return CountOf(ChipList()); });
    global.def<GetPlunderChipInfo>("GetPlunderChipInfo");
    global.def<GetPlunderChipInfoCountByForce>("GetPlunderChipInfoCountByForce");
    global.def<GetPlunderChipInfoByForce>("GetPlunderChipInfoByForce");
    global.def<GetPlunderChipComposeCount>("GetPlunderChipComposeCount");

    global.def("RequestPlunderCompose", [](int32_t id) { RequestChipCompose(id, ChipComposeMode::Compose); });
    global.def("RequestPlunderLightChip", [](int32_t id) { RequestChipCompose(id, ChipComposeMode::Light); });
    global.def("RequestPlunderProtect",
               [](int32_t kind, lua::Untested<int32_t> value) { RequestPlunderProtect(kind, value); });

    global.def("GetChipNum", [] { return RowCount(Table::PlunderChips); });
    global.def("GetChipInfo", CellGetter(Table::PlunderChips, {IntAt(0), IntAt(1)}));
    global.def("GetChipProtectNum", [] { return RowCount(Table::ChipProtection); });
    global.def("GetChipProtectInfo",
               CellGetter(Table::ChipProtection, {IntAt(0), TextAt(1), TextAt(2), IntAt(3), IntAt(4), IntAt(5)}));

    // Older screens still call these, and expect no more than this.
    global.def("GetNeedChipCount", [](int32_t) { return 10; });
    global.def("GetCardChipInfoCount", [] {});
    global.def("GetCardChipItemInfoByIndex", [](int32_t) {});
}

}  // namespace tavimor
