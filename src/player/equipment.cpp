/*
 * Holds the bag as one sorted list, from which a map of equipId to position and a list for selling
 * are derived. Both are rebuilt whenever pieces are sorted or removed, because positions shift
 * then. SetPieces looks up each piece's wearer in config, so config has to be filled before it.
 */
#include "player/equipment.h"

#include <algorithm>
#include <tuple>

#include "base/lists.h"
#include "core/game_tables.h"
#include "core/tables/equipment.h"

namespace tavimor {
namespace {

TableRow RowOf(const CardEquipInfo& piece) { return FindRow(Table::Equipment, piece.template_id); }

auto DisplayRank(const sEquipmentInfo& piece) {
    return std::tuple(piece.IsWorn(), RowOf(piece).Int(kEquipment["star_level"]), piece.strength_level);
}

// Among complete chips the count plays no part.
auto ChipRank(const EquipChip& chip) {
    // A chip with 25 of 20 needed ranks (true, 0, id), one with 7 of 20 ranks (false, 7, id). In
    // falling order, complete chips come first by template id, then the others by count. A chip
    // without a table row counts as incomplete.
    const TableRow row = FindRow(Table::Equipment, chip.templateId);
    const bool complete = row && chip.count >= row.Int(kEquipment["chipsNeeded"]);
    return std::tuple(complete, complete ? 0 : chip.count, chip.templateId);
}

}  // namespace

std::span<const int32_t> sEquipmentInfo::OpenHoles() const {
    // The count becomes the length of the span, so it is clamped: a negative one gives no holes,
    // one above kMaxHoles stops at the end of the array.
    return std::span(holeStones).first(static_cast<size_t>(std::clamp<int>(holeCount, 0, kMaxHoles)));
}

void Equipment::SetPieces(std::span<const CardEquipInfo> pieces) {
    equipCount = static_cast<uint16_t>(pieces.size());
    equipList_.clear();
    for (const CardEquipInfo& piece : pieces) AddPiece(piece);
    DoSort();
}

void Equipment::AddPiece(const CardEquipInfo& piece) {
    // The wearer is read from config now and not refreshed by a later SetEquipConfig. The piece
    // goes in unindexed, so PositionOf and Find miss it until DoSort.
    equipList_.push_back({piece, RowOf(piece).Int(kEquipment["body_part"]), WearerOf(piece.equip_id)});
}

void Equipment::RemovePieces(std::span<const int32_t> equipIds) {
    for (const int32_t equipId : equipIds) {
        // Pieces are first marked with an empty id and erased afterwards, since erasing inside the
        // loop would shift positions that the map still refers to.
        if (sEquipmentInfo* piece = ElementAt(equipList_, PositionOf(equipId))) piece->equip_id = {};
    }
    std::erase_if(equipList_, [](const sEquipmentInfo& piece) { return !piece.equip_id.IsValid(); });
    RebuildIndexes();
}

void Equipment::SetStrengthLevel(int32_t equipId, uint16_t level) {
    // The piece's rank changes with its level, but its position stays the same until the next
    // DoSort.
    if (sEquipmentInfo* piece = ElementAt(equipList_, PositionOf(equipId))) piece->strength_level = level;
}

void Equipment::DoSort() {
    std::ranges::stable_sort(equipList_, std::greater(), DisplayRank);
    RebuildIndexes();
}

int32_t Equipment::PositionOf(int32_t equipId) const {
    const auto entry = equipIndexById_.find(equipId);
    return entry == equipIndexById_.end() ? -1 : entry->second;
}

int32_t Equipment::GetEquipIndexById(cardequip_id_t id) const {
    return PositionBy(equipList_, &sEquipmentInfo::equip_id, id);
}

const sEquipmentInfo* Equipment::Find(int32_t equipId) const { return ElementAt(equipList_, PositionOf(equipId)); }

cardequip_id_t Equipment::FullId(int32_t equipId) const { return ValueAt(equipList_, PositionOf(equipId)).equip_id; }

void Equipment::SetEquipConfig(int32_t bodyPart, int32_t teamSlot, cardequip_id_t id) {
    EquipConfig* worn = ElementAt(config, teamSlot);
    if (cardequip_id_t* place = worn ? ElementAt(worn->ids, bodyPart) : nullptr) *place = id;
}

void Equipment::AddEquipInfo(const EquipInfo& suit) {
    if (EquipInfo* known = FindBy(equipSuitList, &EquipInfo::suitId, suit.suitId))
        *known = suit;
    else
        equipSuitList.push_back(suit);
}

void Equipment::SetChips(std::vector<EquipChip> chips) {
    equipChips = std::move(chips);
    std::ranges::stable_sort(equipChips, std::greater(), ChipRank);
}

int8_t Equipment::WearerOf(cardequip_id_t id) const {
    for (int slot = 0; slot < CountOf(config); ++slot) {
        if (std::ranges::count(config[slot].ids, id) > 0) return static_cast<int8_t>(slot);
    }
    return -1;
}

void Equipment::RebuildIndexes() {
    equipIndexById_.clear();
    saleList_.clear();
    for (int32_t position = 0; const sEquipmentInfo& piece : equipList_) {
        // Pieces without a table row are counted and indexed too, but do not reach the sale list.
        equipIndexById_[piece.equip_id.equipId] = position++;
        if (const TableRow row = RowOf(piece))
            saleList_.push_back({piece.equip_id.equipId, static_cast<int8_t>(row.Int(kEquipment["star_level"]))});
    }
    std::ranges::stable_sort(saleList_, {}, &sEquipmentSaleInfo::starLevel);
}

}  // namespace tavimor
